#pragma once

#include <QString>
#include <stdexcept>

namespace vorlan {

// What failed, so that a front end can choose how to show it without reading the message.
enum class ErrorKind {
    // A schema snapshot that cannot be read or is not one.
    Snapshot,
    // The output folder or a generated file.
    Output,
    // A database server: connecting, a statement, the catalog.
    Connection,
    // Anything else: options, code pages, ...
    Other,
};

// The one error type of the generator: a message a user can act on, and its kind.
class VorlanError : public std::runtime_error {
  public:
    explicit VorlanError(const QString& message) : VorlanError(ErrorKind::Other, message) {}
    VorlanError(ErrorKind kind, const QString& message)
        : std::runtime_error(message.toStdString()), FKind(kind), FMessage(message) {}
    ErrorKind Kind() const { return FKind; }
    const QString& Message() const { return FMessage; }

  private:
    ErrorKind FKind;
    QString FMessage;
};

} // namespace vorlan
