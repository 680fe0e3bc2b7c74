#include "snapshot/SnapshotDocument.h"

#include "model/VorlanError.h"
#include "snapshot/JsonFault.h"

#include <array>
#include <simdjson.h>
#include <unordered_set>

namespace vorlan {

namespace od = simdjson::ondemand;

namespace {

constexpr int kMostNesting = 256;

// The names of one object's members so far, to refuse a member written twice. Most objects have a
// few members: those are compared in place, a set is made only for more.
class MemberNames {
  public:
    // False for a name already added.
    bool Add(std::string_view name) {
        if (FCount < FFew.size()) {
            for (size_t i = 0; i < FCount; ++i)
                if (FFew[i] == name)
                    return false;
            FFew[FCount++] = name;
            return true;
        }
        if (FMany.empty())
            FMany.insert(FFew.begin(), FFew.end());
        return FMany.insert(name).second;
    }

  private:
    std::array<std::string_view, 8> FFew;
    size_t FCount = 0;
    std::unordered_set<std::string_view> FMany;
};

JsonValue::Kind KindOf(od::json_type type) {
    switch (type) {
    case od::json_type::object:
        return JsonValue::Kind::Object;
    case od::json_type::array:
        return JsonValue::Kind::List;
    case od::json_type::string:
        return JsonValue::Kind::Text;
    case od::json_type::number:
        return JsonValue::Kind::Number;
    case od::json_type::boolean:
        return JsonValue::Kind::Boolean;
    case od::json_type::null:
        break;
    }
    return JsonValue::Kind::Null;
}

// Walks the whole document in order with simdjson's On-Demand parser, reading every value so that
// every value is checked (the parser checks only what is read), and gives the snapshot's members to
// the sink.
class Walker {
  public:
    Walker(od::document& document, std::string_view text, const QString& sourceName, SnapshotSink& sink)
        : FDocument(document), FText(text), FSource(sourceName), FSink(sink) {}

    void Root() {
        JsonSnapshot snapshot;
        od::json_type type{};
        Check(FDocument.type().get(type), nullptr);
        // A text, number, ... is not taken as a value by the parser; it is no snapshot either way.
        if (type != od::json_type::object && type != od::json_type::array) {
            snapshot.kind = KindOf(type);
            FSink.Root(snapshot);
            return;
        }
        // Taken as a value rather than with get_object(), which refuses a file that does not end in
        // "}" before reading it and so cannot say where the fault is. Read this way the parser stops
        // at the fault; past the last token it meets the zeros of the padding, which end any value.
        od::value root;
        Check(FDocument.get_value().get(root), nullptr);
        snapshot.kind = ObjectOf(root, 1, [&](std::string_view name, od::value& value) {
            if (name == "database")
                snapshot.database = Value(value, 2);
            else if (name == "tables")
                snapshot.tables = ListOf(value, 2, [&](od::value& entry) {
                    Table(entry, 3);
                    FSink.Table(FTable, FTables++);
                });
            else
                Unknown(snapshot.unknown, name, value, 2);
        });
        const char* rest = nullptr;
        if (!FDocument.current_location().get(rest))
            Refuse(QStringLiteral("not valid JSON"), rest,
                   QStringLiteral("more follows the snapshot object"));
        FSink.Root(snapshot);
    }

  private:
    // Into FTable, whose list of columns keeps its room from table to table.
    void Table(od::value& entry, int depth) {
        JsonTable& table = FTable;
        table.name = table.schema = table.primaryKey = table.columns = JsonValue();
        table.primaryKeyEntries.clear();
        table.columnEntries.clear();
        table.unknown.reset();
        table.kind = ObjectOf(entry, depth, [&](std::string_view name, od::value& value) {
            if (name == "name")
                table.name = Value(value, depth + 1);
            else if (name == "schema")
                table.schema = Value(value, depth + 1);
            else if (name == "primaryKey")
                table.primaryKey = ListOf(value, depth + 1, [&](od::value& key) {
                    table.primaryKeyEntries.push_back(Value(key, depth + 2));
                });
            else if (name == "columns")
                table.columns = ListOf(value, depth + 1, [&](od::value& column) {
                    table.columnEntries.push_back(Column(column, depth + 2));
                });
            else
                Unknown(table.unknown, name, value, depth + 1);
        });
    }

    JsonColumn Column(od::value& entry, int depth) {
        JsonColumn column;
        column.kind = ObjectOf(entry, depth, [&](std::string_view name, od::value& value) {
            if (name == "name")
                column.name = Value(value, depth + 1);
            else if (name == "type")
                column.type = Value(value, depth + 1);
            else if (name == "size")
                column.size = Value(value, depth + 1);
            else if (name == "remark")
                column.remark = Value(value, depth + 1);
            else if (name == "nullable")
                column.nullable = Value(value, depth + 1);
            else if (name == "computed")
                column.computed = Value(value, depth + 1);
            else if (name == "hasDefault")
                column.hasDefault = Value(value, depth + 1);
            else
                Unknown(column.unknown, name, value, depth + 1);
        });
        return column;
    }

    // A member the format does not know: its value is checked all the same, and the first such name
    // kept for the content to refuse.
    void Unknown(JsonUnknownMember& first, std::string_view name, od::value& value, int depth) {
        Value(value, depth);
        if (!first && !name.starts_with("x-"))
            first = name;
    }

    // An object's members in order, member(name, value) reading each value; any other value is
    // read as it is, and its kind given.
    template <typename Member> JsonValue::Kind ObjectOf(od::value& value, int depth, Member member) {
        const char* at = Start(value);
        if (TypeOf(value, at) != od::json_type::object)
            return Value(value, depth).kind;
        Nested(depth, at);
        od::object object;
        Check(value.get_object().get(object), at);
        MemberNames names;
        for (auto result : object) {
            od::field field;
            Check(std::move(result).get(field), nullptr);
            const char* nameAt = field.key().raw() - 1;
            std::string_view name;
            Check(field.unescaped_key().get(name), nameAt);
            if (!names.Add(name))
                Refuse(QStringLiteral("a member written twice"), nameAt,
                       QStringLiteral("\"%1\"").arg(JsonFault::Shown(name)));
            member(name, field.value());
        }
        return JsonValue::Kind::Object;
    }

    template <typename Entry> JsonValue ListOf(od::value& value, int depth, Entry entry) {
        const char* at = Start(value);
        if (TypeOf(value, at) != od::json_type::array)
            return Value(value, depth);
        Nested(depth, at);
        od::array array;
        Check(value.get_array().get(array), at);
        for (auto result : array) {
            od::value item;
            Check(std::move(result).get(item), nullptr);
            entry(item);
        }
        JsonValue list;
        list.kind = JsonValue::Kind::List;
        return list;
    }

    // Any value, read whole.
    JsonValue Value(od::value& value, int depth) {
        const char* at = Start(value);
        JsonValue read;
        read.kind = KindOf(TypeOf(value, at));
        switch (read.kind) {
        case JsonValue::Kind::Object:
            ObjectOf(value, depth, [&](std::string_view, od::value& member) { Value(member, depth + 1); });
            break;
        case JsonValue::Kind::List:
            ListOf(value, depth, [&](od::value& item) { Value(item, depth + 1); });
            break;
        case JsonValue::Kind::Text:
            Check(value.get_string().get(read.text), at);
            break;
        case JsonValue::Kind::Number:
            Number(value, at, read);
            break;
        case JsonValue::Kind::Boolean:
            Check(value.get_bool().get(read.truth), at);
            break;
        case JsonValue::Kind::Null: {
            bool null = false;
            Check(value.is_null().get(null), at);
            if (!null)
                Check(simdjson::N_ATOM_ERROR, at);
            break;
        }
        case JsonValue::Kind::Missing:
            break;
        }
        return read;
    }

    void Number(od::value& value, const char* at, JsonValue& read) {
        std::string_view written = value.raw_json_token();
        while (!written.empty() && (written.back() == ' ' || written.back() == '\t' ||
                                    written.back() == '\n' || written.back() == '\r'))
            written.remove_suffix(1);
        read.text = written;
        od::number number;
        Check(value.get_number().get(number), at);
        switch (number.get_number_type()) {
        case simdjson::ondemand::number_type::signed_integer:
            read.whole = true;
            read.value = number.get_int64();
            break;
        case simdjson::ondemand::number_type::unsigned_integer:
            read.whole = true;
            break;
        case simdjson::ondemand::number_type::floating_point_number:
            break;
        }
    }

    od::json_type TypeOf(od::value& value, const char* at) {
        od::json_type type{};
        Check(value.type().get(type), at);
        return type;
    }

    const char* Start(od::value& value) {
        const char* at = nullptr;
        return value.current_location().get(at) ? nullptr : at;
    }

    void Nested(int depth, const char* at) {
        if (depth > kMostNesting)
            Refuse(QStringLiteral("nested too deep"), at,
                   QStringLiteral("more than %1 objects and lists").arg(kMostNesting));
    }

    // at: where the value or name being read starts; null for a fault in the structure, which is
    // where the parser stopped.
    void Check(simdjson::error_code error, const char* at) {
        if (!error)
            return;
        if (!at && FDocument.current_location().get(at))
            at = FText.data() + FText.size();
        Throw(QStringLiteral("not valid JSON"), JsonFault::Describe(FText, error, Offset(at)));
    }

    [[noreturn]] void Refuse(const QString& fault, const char* at, const QString& detail) {
        Throw(fault, JsonFault::Position(FText, Offset(at)) + QStringLiteral(": ") + detail);
    }

    // "s.json: not valid JSON at line 3, column 14: a comma before "]"".
    [[noreturn]] void Throw(const QString& fault, const QString& placeAndDetail) {
        throw VorlanError(ErrorKind::Snapshot,
                          QStringLiteral("%1: %2 at %3").arg(FSource, fault, placeAndDetail));
    }

    size_t Offset(const char* at) const {
        return at ? std::min(size_t(at - FText.data()), FText.size()) : FText.size();
    }

    od::document& FDocument;
    std::string_view FText;
    const QString& FSource;
    SnapshotSink& FSink;
    JsonTable FTable;
    size_t FTables = 0;
};

} // namespace

void ReadSnapshotDocument(const QByteArray& json, const QString& sourceName, SnapshotSink& sink) {
    const std::string_view bom("\xEF\xBB\xBF");
    std::string_view text(json.constData(), size_t(json.size()));
    if (text.starts_with(bom))
        text.remove_prefix(bom.size());
    const simdjson::padded_string padded(text);
    od::parser parser;
    od::document document;
    if (const simdjson::error_code error = parser.iterate(padded).get(document))
        throw VorlanError(ErrorKind::Snapshot,
                          QStringLiteral("%1: not valid JSON at %2")
                              .arg(sourceName, JsonFault::Describe(padded, error, JsonFault::Unknown)));
    Walker(document, padded, sourceName, sink).Root();
}

} // namespace vorlan
