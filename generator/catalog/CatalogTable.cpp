#include "catalog/CatalogTable.h"

namespace vorlan {

namespace {
// Only dbo itself: under a case-sensitive collation "DBO" is a schema of its own.
bool IsDbo(const QString& schema) {
    return schema == QLatin1String("dbo");
}
} // namespace

QString CatalogTable::ModelName() const {
    return IsDbo(schema) ? name : schema + u'.' + name;
}

QString CatalogTable::ModelSchema() const {
    return IsDbo(schema) ? QString() : schema;
}

} // namespace vorlan
