#include "Table_Model.h"
#include "VorlanError.h"

QString TDDatabase::MakeProjectUnit() { throw VorlanError(QStringLiteral("The project files are not built yet.")); }
