#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>
#include <vector>

namespace vorlan {

// A member of the snapshot as written, before its content is checked: its kind and, for a text,
// its UTF-8 with escapes resolved; for a number, its text as written, whether that is a whole number
// (no fraction, no exponent) and then its value if it fits in 64 bits; for a boolean, its value.
struct JsonValue {
    enum class Kind : quint8 { Missing, Null, Boolean, Number, Text, List, Object };
    Kind kind = Kind::Missing;
    std::string_view text;
    bool whole = false;
    std::optional<qint64> value;
    bool truth = false;
};

// The first member of an object that the snapshot format does not know, if any. Members named
// "x-..." are not counted: they hold other tools' own data.
using JsonUnknownMember = std::optional<std::string_view>;

// An entry of "columns": the members are read only when the entry is an object.
struct JsonColumn {
    JsonValue::Kind kind = JsonValue::Kind::Object;
    JsonValue name, type, size, remark, nullable, computed, hasDefault;
    JsonUnknownMember unknown;
};

struct JsonTable {
    JsonValue::Kind kind = JsonValue::Kind::Object;
    JsonValue name, schema, primaryKey, columns;
    // The entries of "primaryKey" when it is a list.
    std::vector<JsonValue> primaryKeyEntries;
    std::vector<JsonColumn> columnEntries;
    JsonUnknownMember unknown;
};

// The snapshot object's own members; its tables are given one by one.
struct JsonSnapshot {
    JsonValue::Kind kind = JsonValue::Kind::Object;
    JsonValue database, tables;
    JsonUnknownMember unknown;
};

// Takes the snapshot's members as the document is read. The texts they hold live during the call.
class SnapshotSink {
  public:
    virtual ~SnapshotSink() = default;
    // An entry of "tables" (index from 0), once read whole.
    virtual void Table(const JsonTable& table, size_t index) = 0;
    // The snapshot object's members, once the whole document is read and found to be JSON.
    virtual void Root(const JsonSnapshot& snapshot) = 0;
};

// Reads a snapshot's JSON with simdjson, strictly: RFC 8259 JSON in UTF-8, every value checked,
// those of unknown members included, no member twice in an object, nesting at most 256 deep. A UTF-8
// byte-order mark at the start is skipped (editors on Windows write one). Throws VorlanError naming
// the line and column of a fault; the tables read before it have gone to the sink.
void ReadSnapshotDocument(const QByteArray& json, const QString& sourceName, SnapshotSink& sink);

} // namespace vorlan
