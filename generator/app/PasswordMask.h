#pragma once

#include <QString>

namespace vorlan {

// The connection string as it may be shown: the value of its Password (or PWD) key replaced by
// "******". A string made for SQL Server authentication masks everything up to the first
// ";Persist Security Info=True;User ID=" that follows, since the password itself may hold a ";".
QString MaskPassword(const QString& connectionString);

} // namespace vorlan
