#include "snapshot/SnapshotReader.h"

#include "model/FieldType.h"
#include "model/VorlanError.h"
#include "snapshot/JsonFault.h"
#include "snapshot/NearestName.h"
#include "snapshot/SnapshotDocument.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

namespace vorlan {

namespace {

using Kind = JsonValue::Kind;

// A name of the snapshot in a message: a line break in it would break the message's line.
QString Shown(const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    return JsonFault::Shown(std::string_view(utf8.constData(), size_t(utf8.size())));
}

// Where in the snapshot a member sits, for messages: file, table "T", column "C". The text is
// built only when a message needs it; a place refers to its parent, which must outlive it.
class Place {
  public:
    explicit Place(const QString& file) : FName(file) {}
    Place Table(const QString& name) const { return Place(this, Level::Table, name, 0); }
    Place Column(const QString& name) const { return Place(this, Level::Column, name, 0); }
    Place Item(const char* what, size_t index) const {
        Place item(this, Level::Item, QString(), index);
        item.FWhat = what;
        return item;
    }
    [[noreturn]] void Fail(const QString& problem) const {
        throw VorlanError(ErrorKind::Snapshot, Text() + QStringLiteral(": ") + problem);
    }

  private:
    enum class Level { File, Table, Column, Item };

    Place(const Place* parent, Level level, const QString& name, size_t index)
        : FParent(parent), FLevel(level), FName(name), FIndex(index) {}

    QString Text() const {
        switch (FLevel) {
        case Level::File:
            return FName;
        case Level::Table:
            return FParent->Text() + QStringLiteral(", table \"%1\"").arg(Shown(FName));
        case Level::Column:
            return FParent->Text() + QStringLiteral(", column \"%1\"").arg(Shown(FName));
        case Level::Item:
            break;
        }
        return FParent->Text() + QStringLiteral(", %1 %2").arg(QLatin1String(FWhat)).arg(FIndex + 1);
    }

    const Place* FParent = nullptr;
    Level FLevel = Level::File;
    QString FName;
    const char* FWhat = "";
    size_t FIndex = 0;
};

QString KindText(Kind kind) {
    switch (kind) {
    case Kind::Null:
        return QStringLiteral("null");
    case Kind::Boolean:
        return QStringLiteral("a boolean");
    case Kind::Number:
        return QStringLiteral("a number");
    case Kind::Text:
        return QStringLiteral("a text");
    case Kind::List:
        return QStringLiteral("a list");
    case Kind::Object:
        return QStringLiteral("an object");
    case Kind::Missing:
        break;
    }
    return QStringLiteral("missing");
}

// UTF-8 to UTF-16. QString::fromUtf8 drops a byte-order mark at the start; here it is a character
// of the text, so such a text goes through a decoder told to keep it.
QString Decoded(std::string_view utf8) {
    const QByteArrayView bytes(utf8.data(), qsizetype(utf8.size()));
    if (!utf8.starts_with("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes);
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// The code of a field type name, compared as UTF-8.
std::optional<quint8> TypeNamed(std::string_view name) {
    static const std::array<QByteArray, FieldType::Count> names = [] {
        std::array<QByteArray, FieldType::Count> all;
        for (int code = 0; code < FieldType::Count; ++code)
            all[size_t(code)] = FieldType::Name(code).toUtf8();
        return all;
    }();
    for (size_t code = 0; code < names.size(); ++code)
        if (std::string_view(names[code].constData(), size_t(names[code].size())) == name)
            return quint8(code);
    return std::nullopt;
}

// A number as the snapshot writes it.
QString Written(const JsonValue& number) {
    return JsonFault::Shown(number.text);
}

// The members of the snapshot object, of a table and of a column.
constexpr std::string_view kSnapshotMembers[] = {"database", "tables"};
constexpr std::string_view kTableMembers[] = {"name", "schema", "primaryKey", "columns"};
constexpr std::string_view kColumnMembers[] = {"name",     "type",     "size",      "remark",
                                               "nullable", "computed", "hasDefault"};

// A member that is not of the format is refused rather than passed over: a misspelt "primaryKey"
// would silently leave the table without its key.
void RefuseUnknown(const JsonUnknownMember& unknown, std::span<const std::string_view> members,
                   const Place& place) {
    if (!unknown)
        return;
    QString problem = QStringLiteral("unknown member \"%1\"").arg(JsonFault::Shown(*unknown));
    if (const std::optional<std::string_view> meant = NearestName(*unknown, members))
        problem += QStringLiteral("; did you mean \"%1\"?").arg(QLatin1String(*meant));
    place.Fail(problem);
}

// Checks the members the document gives and builds the snapshot's data. The first bad table is
// told once the whole document is known to be JSON, after the snapshot object's own members.
class ContentReader final : public SnapshotSink {
  public:
    explicit ContentReader(const QString& sourceName) : FFile(sourceName) {}

    void Table(const JsonTable& entry, size_t index) override {
        if (FFault)
            return;
        try {
            FData.tables.push_back(ReadTable(entry, index));
        } catch (const VorlanError& fault) {
            FFault = fault;
        }
    }

    void Root(const JsonSnapshot& json) override {
        if (json.kind != Kind::Object)
            FFile.Fail(QStringLiteral("the snapshot must be a JSON object"));
        RefuseUnknown(json.unknown, kSnapshotMembers, FFile);
        FData.database = Name(json.database, "database", FFile);
        RequireList(json.tables, "tables", FFile);
        if (FFault)
            throw *FFault;
    }

    SnapshotData Take() { return std::move(FData); }

  private:
    SnapshotTable ReadTable(const JsonTable& entry, size_t index) {
        const Place item = FFile.Item("table", index);
        RequireObject(entry.kind, item);
        // A misspelt "name" is told as such, not as a missing name.
        if (entry.name.kind != Kind::Text)
            RefuseUnknown(entry.unknown, kTableMembers, item);
        SnapshotTable table;
        table.name = Name(entry.name, "name", item);
        if (entry.schema.kind != Kind::Missing)
            table.schema = Schema(entry.schema, FFile.Table(table.name));
        const Place place = FFile.Table(table.ModelName());
        RefuseUnknown(entry.unknown, kTableMembers, place);
        if (entry.primaryKey.kind != Kind::Missing)
            table.primaryKey = PrimaryKey(entry, place);
        RequireList(entry.columns, "columns", place);
        table.columns.reserve(qsizetype(entry.columnEntries.size()));
        for (size_t c = 0; c < entry.columnEntries.size(); ++c)
            table.columns.push_back(Column(entry.columnEntries[c], place, place.Item("column", c)));
        for (const QString& key : table.primaryKey)
            if (std::none_of(table.columns.begin(), table.columns.end(),
                             [&](const SnapshotColumn& column) { return column.name == key; }))
                place.Fail(QStringLiteral("\"primaryKey\" names \"%1\", which is no column of the table")
                               .arg(Shown(key)));
        return table;
    }

    // One column as a text, several in key order as a list. An empty text is no key: the writer
    // gives it to a table without one.
    QStringList PrimaryKey(const JsonTable& entry, const Place& place) {
        const JsonValue& value = entry.primaryKey;
        if (value.kind == Kind::Text) {
            const QString key = Name(value, "primaryKey", place);
            return key.isEmpty() ? QStringList() : QStringList{key};
        }
        if (value.kind != Kind::List)
            place.Fail(QStringLiteral("\"primaryKey\" must be a text or a list of texts, not %1")
                           .arg(KindText(value.kind)));
        if (entry.primaryKeyEntries.empty())
            place.Fail(QStringLiteral(
                "\"primaryKey\" must not be an empty list; leave it out for a table without a key"));
        QStringList keys;
        for (size_t k = 0; k < entry.primaryKeyEntries.size(); ++k) {
            const JsonValue& key = entry.primaryKeyEntries[k];
            if (key.kind != Kind::Text)
                place.Fail(QStringLiteral("\"primaryKey\" entry %1 must be a text, not %2")
                               .arg(k + 1)
                               .arg(KindText(key.kind)));
            const QString name = Name(key, "primaryKey", place);
            if (name.isEmpty())
                place.Fail(QStringLiteral("\"primaryKey\" entry %1 must not be empty").arg(k + 1));
            if (keys.contains(name))
                place.Fail(QStringLiteral("\"primaryKey\" names \"%1\" twice").arg(Shown(name)));
            keys << name;
        }
        return keys;
    }

    SnapshotColumn Column(const JsonColumn& entry, const Place& table, const Place& item) {
        RequireObject(entry.kind, item);
        if (entry.name.kind != Kind::Text)
            RefuseUnknown(entry.unknown, kColumnMembers, item);
        SnapshotColumn column;
        column.name = Name(entry.name, "name", item);
        const Place place = table.Column(column.name);
        RefuseUnknown(entry.unknown, kColumnMembers, place);
        column.type = TypeCode(entry.type, place);
        if (entry.remark.kind != Kind::Missing)
            column.remark = Text(entry.remark, "remark", place);
        column.size = Size(entry.size, place);
        column.nullable = Flag(entry.nullable, "nullable", column.nullable, place);
        column.computed = Flag(entry.computed, "computed", column.computed, place);
        column.hasDefault = Flag(entry.hasDefault, "hasDefault", column.hasDefault, place);
        return column;
    }

    bool Flag(const JsonValue& value, const char* member, bool missing, const Place& place) {
        if (value.kind == Kind::Missing)
            return missing;
        if (value.kind != Kind::Boolean)
            place.Fail(QStringLiteral("\"%1\" must be true or false, not %2")
                           .arg(QLatin1String(member), KindText(value.kind)));
        return value.truth;
    }

    QString Text(const JsonValue& value, const char* member, const Place& place) {
        if (value.kind != Kind::Text)
            place.Fail(QStringLiteral("\"%1\" must be a text, not %2")
                           .arg(QLatin1String(member), KindText(value.kind)));
        return Decoded(value.text);
    }

    // A name is taken as the catalog can give it: line breaks, tabs and other control characters
    // included. Only NUL is refused in a name (a remark may hold it).
    QString Name(const JsonValue& value, const char* member, const Place& place) {
        if (value.text.find('\0') != std::string_view::npos)
            place.Fail(QStringLiteral("\"%1\" must not hold the character NUL: \"%2\"")
                           .arg(QLatin1String(member), JsonFault::Shown(value.text)));
        return Text(value, member, place);
    }

    // dbo's tables keep their plain names; any other schema is taken as written, letter case
    // included, as a case-sensitive database would.
    QString Schema(const JsonValue& value, const Place& place) {
        const QString schema = Name(value, "schema", place);
        if (schema.isEmpty())
            place.Fail(QStringLiteral("\"schema\" must not be empty; leave it out for dbo"));
        return schema == QLatin1String("dbo") ? QString() : schema;
    }

    void RequireList(const JsonValue& value, const char* member, const Place& place) {
        if (value.kind != Kind::List)
            place.Fail(QStringLiteral("\"%1\" must be a list, not %2")
                           .arg(QLatin1String(member), KindText(value.kind)));
    }

    void RequireObject(Kind kind, const Place& place) {
        if (kind != Kind::Object)
            place.Fail(QStringLiteral("must be an object, not %1").arg(KindText(kind)));
    }

    quint8 TypeCode(const JsonValue& value, const Place& place) {
        if (value.kind == Kind::Text) {
            if (const std::optional<quint8> code = TypeNamed(value.text))
                return *code;
            place.Fail(QStringLiteral("unknown type name \"%1\"").arg(JsonFault::Shown(value.text)));
        }
        if (value.kind == Kind::Number) {
            if (!value.whole)
                place.Fail(
                    QStringLiteral("type code %1 is not written as a whole number").arg(Written(value)));
            if (!value.value || *value.value < 0 || *value.value >= FieldType::Count)
                place.Fail(QStringLiteral("type code %1 is outside 0 to %2")
                               .arg(Written(value))
                               .arg(FieldType::Count - 1));
            return quint8(*value.value);
        }
        place.Fail(
            QStringLiteral("\"type\" must be a field type code or name, not %1").arg(KindText(value.kind)));
    }

    qint32 Size(const JsonValue& value, const Place& place) {
        using Limits = std::numeric_limits<qint32>;
        if (value.kind == Kind::Missing)
            return 0;
        if (value.kind != Kind::Number)
            place.Fail(QStringLiteral("\"size\" must be a whole number, not %1").arg(KindText(value.kind)));
        if (!value.whole)
            place.Fail(QStringLiteral("size %1 is not written as a whole number").arg(Written(value)));
        if (!value.value || *value.value < Limits::min() || *value.value > Limits::max())
            place.Fail(QStringLiteral("size %1 is outside %2 to %3")
                           .arg(Written(value))
                           .arg(Limits::min())
                           .arg(Limits::max()));
        return qint32(*value.value);
    }

    const Place FFile;
    SnapshotData FData;
    std::optional<VorlanError> FFault;
};

} // namespace

SnapshotData ReadSnapshot(const QByteArray& json, const QString& sourceName) {
    ContentReader reader(sourceName);
    ReadSnapshotDocument(json, sourceName, reader);
    return reader.Take();
}

} // namespace vorlan
