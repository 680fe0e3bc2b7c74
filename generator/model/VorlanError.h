#pragma once

#include <QString>
#include <stdexcept>

// The one error type of the generator: a message a user can act on.
class VorlanError : public std::runtime_error {
  public:
    explicit VorlanError(const QString& message)
        : std::runtime_error(message.toStdString()), FMessage(message) {}
    const QString& Message() const { return FMessage; }

  private:
    QString FMessage;
};
