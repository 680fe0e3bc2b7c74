#include "Table_Model.h"
#include "VorlanError.h"

QString TDTable::MakeBllUnit() const { throw VorlanError(QStringLiteral("The logic layer is not built yet.")); }
QString TDDatabase::MakeBllUnit() { throw VorlanError(QStringLiteral("The logic layer is not built yet.")); }
