#include "tds/ServerMessages.h"

namespace vorlan::tds {

ServerMessage NoSuchDatabase(const QString& name) {
    return {911,
            1,
            16,
            QStringLiteral("Database '%1' does not exist. Make sure that the name is entered correctly.")
                .arg(name),
            {}};
}

ServerMessage DatabaseChangedTo(const QString& name) {
    return {5701, 2, 0, QStringLiteral("Changed database context to '%1'.").arg(name), {}};
}

ServerMessage InvalidObject(const QString& name) {
    return {208, 1, 16, QStringLiteral("Invalid object name '%1'.").arg(name), {}};
}

ServerMessage InvalidColumn(const QString& name) {
    return {207, 1, 16, QStringLiteral("Invalid column name '%1'.").arg(name), {}};
}

ServerMessage SelectDenied(const QString& table, const QString& database, const QString& schema) {
    return {229,
            5,
            14,
            QStringLiteral("The SELECT permission was denied on the object '%1', database '%2', schema '%3'.")
                .arg(table, database, schema),
            {}};
}

ServerMessage UserMessage(const QString& text) {
    return {50000, 1, 16, text, {}};
}

} // namespace vorlan::tds
