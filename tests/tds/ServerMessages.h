#pragma once

#include "tds/TdsTokens.h"

#include <QString>

namespace vorlan::tds {

// SQL Server's messages that several of the fixture's answers give, worded as the server words them.

// "Database '<name>' does not exist. ..." (911).
ServerMessage NoSuchDatabase(const QString& name);
// "Changed database context to '<name>'." (5701), an information message.
ServerMessage DatabaseChangedTo(const QString& name);
// "Invalid object name '<name>'." (208).
ServerMessage InvalidObject(const QString& name);
// "Invalid column name '<name>'." (207).
ServerMessage InvalidColumn(const QString& name);
// "The SELECT permission was denied on the object 'T', database 'D', schema 'S'." (229).
ServerMessage SelectDenied(const QString& table, const QString& database, const QString& schema);
// The text a RAISERROR with a message of its own gives (50000), as a fixture's "fail" asks.
ServerMessage UserMessage(const QString& text);

} // namespace vorlan::tds
