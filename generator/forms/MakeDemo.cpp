#include "model/Table_Model.h"
#include "model/VorlanError.h"

void TDTable::MakeDemo() { throw VorlanError(QStringLiteral("The UI layer is not built yet.")); }
void TDDatabase::MakeDemo() { throw VorlanError(QStringLiteral("The UI layer is not built yet.")); }
