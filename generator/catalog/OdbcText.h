#pragma once

#include <QList>
#include <QString>
#include <sqltypes.h>

namespace vorlan {

// Text between QString and the driver manager's wide characters (UTF-16 code units).
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t));

// The text with a terminating zero.
QList<SQLWCHAR> ToOdbcText(const QString& text);
QString FromOdbcText(const SQLWCHAR* text, qsizetype length);

} // namespace vorlan
