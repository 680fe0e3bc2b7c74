#include "roundtrip/SnapshotFixture.h"

#include "model/FieldType.h"
#include "model/Table_Model.h"
#include "roundtrip/TablePlan.h"
#include "roundtrip/ValuePlan.h"
#include "tds/Fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace vorlan::roundtrip {

namespace {
using namespace FieldType;

QJsonObject Typed(const char* type) {
    return {{QStringLiteral("type"), QLatin1String(type)}};
}

QJsonObject Sized(const char* type, int length) {
    QJsonObject column = Typed(type);
    column.insert(QStringLiteral("length"),
                  length > 0 ? QJsonValue(length) : QJsonValue(QStringLiteral("max")));
    return column;
}

// Adds the name to the set; false when it held the name in another letter case already.
bool Unique(QSet<QString>& names, const QString& name) {
    const QString folded = name.toCaseFolded();
    if (names.contains(folded))
        return false;
    names.insert(folded);
    return true;
}

// The server type whose catalog reading gives back this field type and size.
QJsonObject ServerType(const TDField& field) {
    const qint32 size = field.Size();
    switch (field.Dtype()) {
    case ftString:
        return Sized("varchar", size);
    case ftWideString:
        return Sized("nvarchar", size);
    case ftMemo:
        return Sized("nvarchar", 0);
    case ftSmallint:
        return Typed("smallint");
    case ftInteger:
        return Typed("int");
    case ftWord:
        return Typed("tinyint");
    case ftLargeint:
        return Typed("bigint");
    case ftBoolean:
        return Typed("bit");
    case ftFloat:
        return Typed(size == 4 ? "real" : "float");
    case ftCurrency:
        return Typed(size == 4 ? "smallmoney" : "money");
    case ftBCD: {
        QJsonObject column = Typed("decimal");
        column.insert(QStringLiteral("precision"), size <= 5 ? 9 : size <= 9 ? 19 : size <= 13 ? 28 : 38);
        column.insert(QStringLiteral("scale"), 2);
        return column;
    }
    case ftDate:
        return Typed("date");
    case ftTime:
        return Typed("time");
    case ftDateTime:
        return Typed(size == 4 ? "smalldatetime" : "datetime");
    case ftBytes:
        return Sized("binary", size);
    case ftVarBytes:
        return Sized("varbinary", size);
    case ftBlob:
    case ftGraphic:
        return Sized("varbinary", 0);
    case ftGuid:
        return Typed("uniqueidentifier");
    case ftAutoInc: {
        QJsonObject column = Typed(size == 8 ? "bigint" : "int");
        column.insert(QStringLiteral("identity"), true);
        return column;
    }
    default:
        return Sized("nvarchar", 50);
    }
}
bool IsPeriodColumn(const TDField& field) {
    return field.Computed() && field.Dtype() == ftDateTime;
}

// Whether the computed date and time column starts a period: another such column follows it.
bool IsPeriodStart(const QList<TDField*>& fields, const TDField* field) {
    if (!IsPeriodColumn(*field))
        return false;
    const qsizetype at = fields.indexOf(field);
    return std::any_of(fields.begin() + at + 1, fields.end(),
                       [](const TDField* later) { return IsPeriodColumn(*later); });
}

// A column the server fills: an 8-byte binary is a rowversion, computed date and time columns
// pair up as a system-versioned table's period (start, then end), any other is computed.
// periodOpen tells whether a period's start came before; it is updated.
void ServeComputed(const TDField& field, QJsonObject& column, bool pairable, bool& periodOpen) {
    if (field.Dtype() == ftBytes && field.Size() == 8) {
        column.insert(QStringLiteral("type"), QStringLiteral("timestamp"));
        column.remove(QStringLiteral("length"));
    } else if (IsPeriodColumn(field) && pairable) {
        column.insert(QStringLiteral("type"), QStringLiteral("datetime2"));
        column.insert(QStringLiteral("generatedAlways"),
                      periodOpen ? QStringLiteral("rowEnd") : QStringLiteral("rowStart"));
        periodOpen = !periodOpen;
    } else {
        column.insert(QStringLiteral("computed"), true);
    }
}

// A default of the column's server type, unlike any value the round trip types.
QJsonValue DefaultValue(const QJsonObject& column) {
    const QString type = column.value(QStringLiteral("type")).toString();
    const int length = column.value(QStringLiteral("length")).toInt(-1);
    if (type == QLatin1String("varchar") || type == QLatin1String("nvarchar") ||
        type == QLatin1String("char") || type == QLatin1String("nchar"))
        return QStringLiteral("dflt").left(length < 0 ? 4 : length);
    if (type == QLatin1String("date") || type == QLatin1String("datetime") ||
        type == QLatin1String("smalldatetime") || type == QLatin1String("datetime2"))
        return QStringLiteral("2000-01-31T12:00:00");
    if (type == QLatin1String("time"))
        return QStringLiteral("01:02:03");
    if (type == QLatin1String("uniqueidentifier"))
        return QStringLiteral("0E984725-C51C-4BF4-9960-E1C80E27ABA0");
    if (type == QLatin1String("binary") || type == QLatin1String("varbinary"))
        return QStringLiteral("0x0D");
    if (type == QLatin1String("bit"))
        return 1;
    return 5;
}
// The value the user adds to the first column of a key of more columns, as "rows" give it; none
// when the user types none.
std::optional<QString> SharedKeyValue(const tds::FixtureTable& table) {
    if (table.primaryKey.size() < 2)
        return std::nullopt;
    const tds::FixtureColumn& first = *table.Column(table.primaryKey.front());
    const ColumnPlan plan = PlanColumn(first, IsPickerType(first.declared.type), false);
    if (!plan.add || plan.add->input.isEmpty() || !plan.add->stored)
        return std::nullopt;
    // Date and time in the form no DATEFORMAT reads otherwise.
    return IsPickerType(first.declared.type) ? QString(*plan.add->stored).replace(u' ', u'T')
                                             : *plan.add->stored;
}

// One row; with a key of more columns, two that share its first column's value with the record
// the user adds.
QJsonArray SeedRows(const tds::FixtureTable& table) {
    const std::optional<QString> shared = SharedKeyValue(table);
    QJsonArray rows;
    for (int variant = 0; variant < (shared ? 2 : 1); ++variant) {
        QJsonObject row;
        for (const tds::FixtureColumn& column : table.columns)
            if (const std::optional<QString> value = SeedValue(column, variant))
                row.insert(column.name, *value);
        if (shared)
            row.insert(table.primaryKey.front(), *shared);
        rows.append(row);
    }
    return rows;
}
} // namespace

QJsonObject FixtureOfSnapshot(const TDDatabase& database) {
    QJsonArray tables;
    // Names that differ only in letter case need a case-sensitive collation, as on a real server.
    bool caseSensitive = false;
    QSet<QString> tableNames;
    for (const TDTable* table : database.Tables()) {
        caseSensitive = caseSensitive || !Unique(tableNames, table->Tablename());
        QSet<QString> columnNames;
        for (const TDField* field : table->Fields())
            caseSensitive = caseSensitive || !Unique(columnNames, field->FieldName());
        // A server table has at least one column.
        if (table->Fields().isEmpty())
            continue;
        QJsonObject fixtureTable{{QStringLiteral("name"), table->Name()}};
        if (!table->Schema().isEmpty())
            fixtureTable.insert(QStringLiteral("schema"), table->Schema());
        QJsonArray keys;
        for (const TDField* key : table->PrimaryKey())
            keys.append(key->FieldName());
        // Without a primary key in the snapshot, an identity column is the model's key.
        if (keys.isEmpty()) {
            for (const TDField* key : table->KeyFields())
                if (key->Dtype() != ftAutoInc || table->KeyFields().size() == 1)
                    keys.append(key->FieldName());
            if (keys.isEmpty() && !table->KeyFields().isEmpty())
                keys.append(table->KeyFields().front()->FieldName());
        }
        if (!keys.isEmpty())
            fixtureTable.insert(QStringLiteral("primaryKey"), keys);
        QJsonArray columns;
        bool periodStarted = false;
        const QList<TDField*> fields = table->Fields();
        for (const TDField* field : fields) {
            QJsonObject column = ServerType(*field);
            column.insert(QStringLiteral("name"), field->FieldName());
            if (!field->Remark().isEmpty())
                column.insert(QStringLiteral("description"), field->Remark());
            if (!field->Nullable())
                column.insert(QStringLiteral("nullable"), false);
            if (field->Computed()) {
                ServeComputed(*field, column, periodStarted || IsPeriodStart(fields, field), periodStarted);
            } else if (field->HasDefault() && field->Dtype() != ftAutoInc) {
                column.insert(QStringLiteral("default"), DefaultValue(column));
            }
            columns.append(column);
        }
        fixtureTable.insert(QStringLiteral("columns"), columns);
        tables.append(fixtureTable);
    }
    QJsonObject fixtureDatabase{{QStringLiteral("name"), database.DBNAME()},
                                {QStringLiteral("tables"), tables}};
    if (caseSensitive)
        fixtureDatabase.insert(QStringLiteral("collation"), QStringLiteral("CS"));
    return {{QStringLiteral("login"), QJsonObject{{QStringLiteral("user"), QStringLiteral("sa")},
                                                  {QStringLiteral("password"), QStringLiteral("pw")}}},
            {QStringLiteral("databases"), QJsonArray{fixtureDatabase}}};
}

QJsonObject WithSeedRows(QJsonObject fixture, const QString& database) {
    const tds::Fixture read = tds::Fixture::FromJson(QJsonDocument(fixture).toJson());
    QJsonArray databases = fixture.value(QStringLiteral("databases")).toArray();
    for (qsizetype d = 0; d < databases.size(); ++d) {
        QJsonObject fixtureDatabase = databases[d].toObject();
        const tds::FixtureDatabase* served =
            read.Database(fixtureDatabase.value(QStringLiteral("name")).toString());
        if (!served || !served->SameName(served->name, database))
            continue;
        QJsonArray tables = fixtureDatabase.value(QStringLiteral("tables")).toArray();
        for (qsizetype t = 0; t < tables.size() && t < served->tables.size(); ++t) {
            QJsonObject table = tables[t].toObject();
            if (table.contains(QStringLiteral("rows")))
                continue;
            table.insert(QStringLiteral("rows"), SeedRows(served->tables[t]));
            tables[t] = table;
        }
        fixtureDatabase.insert(QStringLiteral("tables"), tables);
        databases[d] = fixtureDatabase;
    }
    fixture.insert(QStringLiteral("databases"), databases);
    return fixture;
}

} // namespace vorlan::roundtrip
