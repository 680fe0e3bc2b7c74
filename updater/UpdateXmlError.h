#pragma once

#include <QString>
#include <stdexcept>

namespace vorlan::updater {

// Why Update.xml cannot be used. The updater tells the user by kind; the message names the fault.
class UpdateXmlError : public std::runtime_error {
  public:
    enum class Kind {
        // Missing, unreadable or not well-formed XML.
        CannotOpen,
        // Well-formed, but an entry cannot be used.
        BadFormat,
    };

    UpdateXmlError(Kind kind, const QString& message)
        : std::runtime_error(message.toStdString()), FKind(kind), FMessage(message) {}
    Kind ErrorKind() const { return FKind; }
    const QString& Message() const { return FMessage; }

  private:
    Kind FKind;
    QString FMessage;
};

} // namespace vorlan::updater
