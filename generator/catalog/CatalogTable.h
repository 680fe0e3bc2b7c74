#pragma once

#include <QString>

namespace vorlan {

// A user table as the catalog lists it: its schema and its own name.
struct CatalogTable {
    QString schema;
    QString name;

    // The name the model, the tree and messages give it: T for dbo.T, "S.T" otherwise.
    QString ModelName() const;
    // Empty for dbo, as the model and the snapshot keep it.
    QString ModelSchema() const;

    bool operator==(const CatalogTable&) const = default;
};

} // namespace vorlan
