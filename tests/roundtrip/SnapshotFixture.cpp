#include "roundtrip/SnapshotFixture.h"

#include "model/FieldType.h"
#include "model/Table_Model.h"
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
        for (const TDField* key : table->KeyFields())
            if (key->Dtype() != ftAutoInc || table->KeyFields().size() == 1)
                keys.append(key->FieldName());
        // An identity column is a key of the model; the server's key is the snapshot's.
        if (keys.isEmpty() && !table->KeyFields().isEmpty())
            keys.append(table->KeyFields().front()->FieldName());
        if (!keys.isEmpty())
            fixtureTable.insert(QStringLiteral("primaryKey"), keys);
        QJsonArray columns;
        for (const TDField* field : table->Fields()) {
            QJsonObject column = ServerType(*field);
            column.insert(QStringLiteral("name"), field->FieldName());
            if (!field->Remark().isEmpty())
                column.insert(QStringLiteral("description"), field->Remark());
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
            QJsonObject row;
            for (const tds::FixtureColumn& column : served->tables[t].columns)
                if (const std::optional<QString> value = SeedValue(column))
                    row.insert(column.name, *value);
            table.insert(QStringLiteral("rows"), QJsonArray{row});
            tables[t] = table;
        }
        fixtureDatabase.insert(QStringLiteral("tables"), tables);
        databases[d] = fixtureDatabase;
    }
    fixture.insert(QStringLiteral("databases"), databases);
    return fixture;
}

} // namespace vorlan::roundtrip
