#include "snapshot/Snapshot.h"

#include "model/FieldType.h"
#include "model/VorlanError.h"
#include "snapshot/SnapshotData.h"
#include "snapshot/SnapshotFastReader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace vorlan {

namespace {

// Where in the snapshot a member sits, for messages: file, table "T", column "C". The text is
// built only when a message needs it; a place refers to its parent, which must outlive it.
class Place {
  public:
    explicit Place(const QString& file) : FName(file) {}
    Place Table(const QString& name) const { return Place(this, Kind::Table, name, 0); }
    Place Column(const QString& name) const { return Place(this, Kind::Column, name, 0); }
    Place Item(const char* what, qsizetype index) const {
        Place item(this, Kind::Item, QString(), index);
        item.FWhat = what;
        return item;
    }
    [[noreturn]] void Fail(const QString& problem) const {
        throw VorlanError(ErrorKind::Snapshot, Text() + QStringLiteral(": ") + problem);
    }

  private:
    enum class Kind { File, Table, Column, Item };
    Place(const Place* parent, Kind kind, const QString& name, qsizetype index)
        : FParent(parent), FKind(kind), FName(name), FIndex(index) {}

    QString Text() const {
        switch (FKind) {
        case Kind::File:
            return FName;
        case Kind::Table:
            return FParent->Text() + QStringLiteral(", table \"%1\"").arg(FName);
        case Kind::Column:
            return FParent->Text() + QStringLiteral(", column \"%1\"").arg(FName);
        case Kind::Item:
            break;
        }
        return FParent->Text() + QStringLiteral(", %1 %2").arg(QLatin1String(FWhat)).arg(FIndex + 1);
    }

    const Place* FParent = nullptr;
    Kind FKind = Kind::File;
    QString FName;
    const char* FWhat = "";
    qsizetype FIndex = 0;
};

QString TypeOf(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QStringLiteral("a boolean");
    case QJsonValue::Double:
        return QStringLiteral("a number");
    case QJsonValue::String:
        return QStringLiteral("a text");
    case QJsonValue::Array:
        return QStringLiteral("a list");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("missing");
}

QString RequiredText(const QJsonObject& object, const char* member, const Place& place) {
    const QJsonValue value = object.value(QLatin1String(member));
    if (!value.isString())
        place.Fail(QStringLiteral("\"%1\" must be a text, not %2").arg(QLatin1String(member), TypeOf(value)));
    return value.toString();
}

QString OptionalText(const QJsonObject& object, const char* member, const Place& place) {
    if (!object.contains(QLatin1String(member)))
        return {};
    return RequiredText(object, member, place);
}

QJsonArray RequiredList(const QJsonObject& object, const char* member, const Place& place) {
    const QJsonValue value = object.value(QLatin1String(member));
    if (!value.isArray())
        place.Fail(QStringLiteral("\"%1\" must be a list, not %2").arg(QLatin1String(member), TypeOf(value)));
    return value.toArray();
}

QJsonObject RequiredObject(const QJsonValue& value, const Place& place) {
    if (!value.isObject())
        place.Fail(QStringLiteral("must be an object, not %1").arg(TypeOf(value)));
    return value.toObject();
}

bool IsWhole(double number, double low, double high) {
    return number == double(qint64(number)) && number >= low && number <= high;
}

quint8 FieldTypeOf(const QJsonObject& column, const Place& place) {
    const QJsonValue value = column.value(QLatin1String("type"));
    if (value.isString()) {
        if (auto code = FieldType::FromName(value.toString()))
            return *code;
        place.Fail(QStringLiteral("unknown type name \"%1\"").arg(value.toString()));
    }
    if (value.isDouble()) {
        if (IsWhole(value.toDouble(), 0, FieldType::Count - 1))
            return quint8(value.toInt());
        place.Fail(QStringLiteral("type code %1 is outside 0 to %2")
                       .arg(value.toDouble())
                       .arg(FieldType::Count - 1));
    }
    place.Fail(QStringLiteral("\"type\" must be a field type code or name, not %1").arg(TypeOf(value)));
}

qint32 SizeOf(const QJsonObject& column, const Place& place) {
    const QJsonValue value = column.value(QLatin1String("size"));
    if (value.isUndefined())
        return 0;
    if (!value.isDouble() || !IsWhole(value.toDouble(), INT32_MIN, INT32_MAX))
        place.Fail(QStringLiteral("\"size\" must be a whole number, not %1").arg(TypeOf(value)));
    return qint32(value.toDouble());
}

} // namespace

std::unique_ptr<TDDatabase> Snapshot::Load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VorlanError(
            ErrorKind::Snapshot,
            QStringLiteral("Cannot read the snapshot \"%1\": %2").arg(path, file.errorString()));
    return Parse(file.readAll(), path);
}

namespace {
SnapshotData ReadSnapshot(const QByteArray& json, const QString& sourceName) {
    const Place file(sourceName);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        file.Fail(
            QStringLiteral("not valid JSON at offset %1: %2").arg(error.offset).arg(error.errorString()));
    if (!document.isObject())
        file.Fail(QStringLiteral("the snapshot must be a JSON object"));
    const QJsonObject root = document.object();

    SnapshotData data;
    data.database = RequiredText(root, "database", file);
    const QJsonArray tables = RequiredList(root, "tables", file);
    data.tables.reserve(tables.size());
    for (qsizetype t = 0; t < tables.size(); ++t) {
        const QJsonObject tableObject = RequiredObject(tables[t], file.Item("table", t));
        SnapshotTable& table = data.tables.emplace_back();
        table.name = RequiredText(tableObject, "name", file.Item("table", t));
        const Place tablePlace = file.Table(table.name);
        table.primaryKey = OptionalText(tableObject, "primaryKey", tablePlace);
        const QJsonArray columns = RequiredList(tableObject, "columns", tablePlace);
        table.columns.reserve(columns.size());
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const QJsonObject columnObject = RequiredObject(columns[c], tablePlace.Item("column", c));
            SnapshotColumn& column = table.columns.emplace_back();
            column.name = RequiredText(columnObject, "name", tablePlace.Item("column", c));
            const Place columnPlace = tablePlace.Column(column.name);
            column.type = FieldTypeOf(columnObject, columnPlace);
            column.remark = OptionalText(columnObject, "remark", columnPlace);
            column.size = SizeOf(columnObject, columnPlace);
        }
    }
    return data;
}

} // namespace

std::unique_ptr<TDDatabase> Snapshot::Parse(const QByteArray& json, const QString& sourceName) {
    // Well-formed snapshots are read directly; anything else by the general reader, whose messages
    // name the place of the fault.
    if (std::optional<SnapshotData> data = ReadWellFormedSnapshot(json))
        return BuildModel(*data);
    return BuildModel(ReadSnapshot(json, sourceName));
}

QByteArray Snapshot::ToJson(const TDDatabase& database) {
    QJsonArray tables;
    for (const TDTable* table : database.Tables()) {
        // The key columns are the auto-increment ones plus the primary key, if that is another.
        QString primaryKey;
        for (const TDField* key : table->KeyFields())
            if (key->Dtype() != FieldType::ftAutoInc)
                primaryKey = key->FieldName();
        QJsonArray columns;
        for (const TDField* field : table->Fields())
            columns.append(QJsonObject{{QStringLiteral("name"), field->FieldName()},
                                       {QStringLiteral("type"), int(field->Dtype())},
                                       {QStringLiteral("size"), field->Size()},
                                       {QStringLiteral("remark"), field->Remark()}});
        tables.append(QJsonObject{{QStringLiteral("name"), table->Tablename()},
                                  {QStringLiteral("primaryKey"), primaryKey},
                                  {QStringLiteral("columns"), columns}});
    }
    const QJsonObject root{{QStringLiteral("database"), database.DBNAME()},
                           {QStringLiteral("tables"), tables}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

void Snapshot::Save(const TDDatabase& database, const QString& path) {
    QSaveFile file(path);
    const QByteArray json = ToJson(database);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.commit())
        throw VorlanError(
            ErrorKind::Snapshot,
            QStringLiteral("Cannot write the snapshot \"%1\": %2").arg(path, file.errorString()));
}

} // namespace vorlan
