#pragma once

#include "tds/Fixture.h"

#include <QByteArray>
#include <QString>

namespace vorlan::tds {

// The token stream that answers an SQL batch: each statement's results and DONE, up to the first
// statement that fails. A batch holding a statement the server does not know gets only an error
// naming it, as a batch that does not compile. USE changes the current database given.
QByteArray AnswerBatch(const QString& sql, const Fixture& fixture, QString& database);

} // namespace vorlan::tds
