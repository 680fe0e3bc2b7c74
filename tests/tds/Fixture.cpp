/*
 * Parses the fixture JSON into Fixture, FixtureDatabase, FixtureTable and FixtureColumn, checking
 * every key and value and throwing VorlanError whose text is "Bad fixture: ", a location prefix,
 * then the fault. FromJson hands each database to ReadDatabase, which hands each table to
 * ReadTable, which reads the key names, then each column through ReadColumn and ReadDeclaredType,
 * and last the rows through ReadRows. The order matters: a database's collation, DATEFORMAT and
 * code page are set before its tables are read, and a table's columns and key before its rows,
 * because the later steps read them. Reader wraps one JSON object and carries the location prefix,
 * which Inside lengthens for each nested item. The only state shared between calls is the code
 * page cache behind SharedCodePage.
 */
#include "tds/Fixture.h"

#include "model/VorlanError.h"
#include "tds/RowRules.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QRegularExpression>
#include <cmath>

namespace vorlan::tds {

namespace {
// SQL Server's longest identifier.
constexpr int NameLimit = 128;
// The largest precision of decimal and numeric; the "precision" key must lie in 1 to 38.
constexpr int MaxPrecision = 38;
// The most fraction digits of a second that time, datetime2 and datetimeoffset keep; it is also
// the scale those types get when "scale" is absent.
constexpr int MaxFractionDigits = 7;

// where is joined to fault with nothing between them, so every place ends in ": ". For example,
// "database \"A\": table \"T\": " plus the fault gives "Bad fixture: database \"A\": table \"T\":
// a table has at least one column".
[[noreturn]] void Fail(const QString& where, const QString& fault) {
    throw VorlanError(ErrorKind::Other, QStringLiteral("Bad fixture: %1%2").arg(where, fault));
}

Qt::CaseSensitivity Casing(bool caseSensitive) {
    return caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

// A linear search that returns the first item whose name matches. It compares without letter case
// unless told otherwise, and Fixture uses that default for database names. The pointer pointing
// into the list is valid only while the list is unchanged.
template <typename T>
const T* ByName(const QList<T>& items, const QString& name, bool caseSensitive = false) {
    for (const T& item : items)
        if (item.name.compare(name, Casing(caseSensitive)) == 0)
            return &item;
    return nullptr;
}

// Reads one JSON object, refusing keys it does not know so that a misspelt key is not ignored.
class Reader {
  public:
    // Every nested item builds its own Reader, so a value that is not a JSON object fails here,
    // before any of its keys are read.
    Reader(const QJsonValue& value, QString where) : FWhere(std::move(where)) {
        if (!value.isObject())
            Fail(FWhere, QStringLiteral("expected an object"));
        FObject = value.toObject();
    }

    // Any key of the object that is not in keys fails. The fault names the first such key in the
    // object's key order, for example "databses".
    void Allow(std::initializer_list<const char*> keys) const {
        for (const QString& key : FObject.keys()) {
            bool known = false;
            for (const char* allowed : keys)
                known = known || key == QLatin1String(allowed);
            if (!known)
                Fail(FWhere, QStringLiteral("unknown key \"%1\"").arg(key));
        }
    }

    bool Has(const char* key) const { return FObject.contains(QLatin1String(key)); }
    // An absent key yields an undefined QJsonValue, which none of the typed accessors below
    // accept.
    QJsonValue Value(const char* key) const { return FObject.value(QLatin1String(key)); }

    // Serves both required and present keys: an absent key is undefined, not a string, so it fails
    // the same way a number would.
    QString String(const char* key) const {
        const QJsonValue value = Value(key);
        if (!value.isString())
            Fail(FWhere, QStringLiteral("\"%1\" must be a string").arg(QLatin1String(key)));
        return value.toString();
    }

    // An absent key gives nullopt. A key that is present but not a string fails, so "description":
    // 5 is refused, while "description": "" is kept as an empty string.
    std::optional<QString> OptionalString(const char* key) const {
        if (!Has(key))
            return std::nullopt;
        return String(key);
    }

    // A required string of 1 to 128 characters. It also reads "schema" when given that key.
    QString Name(const char* key = "name") const {
        const QString name = String(key);
        if (name.isEmpty() || name.size() > NameLimit)
            Fail(FWhere, QStringLiteral("a name has 1 to %1 characters").arg(NameLimit));
        return name;
    }

    int Integer(const char* key, int low, int high, int absent) const {
        if (!Has(key))
            return absent;
        const QJsonValue value = Value(key);
        const double number = value.toDouble();
        if (!value.isDouble() || number < low || number > high || number != std::floor(number))
            Fail(FWhere, QStringLiteral("\"%1\" must be a whole number from %2 to %3")
                             .arg(QLatin1String(key))
                             .arg(low)
                             .arg(high));
        return int(number);
    }

    bool Boolean(const char* key, bool absent) const {
        if (!Has(key))
            return absent;
        if (!Value(key).isBool())
            Fail(FWhere, QStringLiteral("\"%1\" must be true or false").arg(QLatin1String(key)));
        return Value(key).toBool();
    }

    // An absent key gives an empty array, so a fixture with no "tables" or "rows" simply has none.
    QJsonArray Array(const char* key) const {
        if (!Has(key))
            return {};
        if (!Value(key).isArray())
            Fail(FWhere, QStringLiteral("\"%1\" must be an array").arg(QLatin1String(key)));
        return Value(key).toArray();
    }

    const QString& Where() const { return FWhere; }

    // The same object, its faults placed inside the named item.
    Reader Inside(const QString& place) const {
        // Returns a copy, so the outer reader keeps its shorter prefix for faults that belong to
        // the enclosing item.
        Reader inside = *this;
        inside.FWhere += place;
        return inside;
    }

  private:
    QJsonObject FObject;
    QString FWhere;
};

QString Quoted(const QString& name) {
    return u'"' + name + u'"';
}

// Looks up the type name (the tests show it ignores letter case, e.g. "CHAR"). It refuses any
// sizing key the type's sizing does not use before it reads the keys that apply. "scale" belongs
// to both PrecisionScale and FractionDigits types, so decimal and datetimeoffset take it but float
// does not.
DeclaredType ReadDeclaredType(const Reader& reader) {
    const QString typeName = reader.String("type");
    const std::optional<SqlType> type = SqlTypes::FromName(typeName);
    if (!type)
        Fail(reader.Where(), QStringLiteral("unknown type %1").arg(Quoted(typeName)));
    DeclaredType declared;
    declared.type = *type;
    const TypeSizing sizing = SqlTypes::Sizing(*type);
    const QString name = SqlTypes::Name(*type);
    if (sizing != TypeSizing::Length && reader.Has("length"))
        Fail(reader.Where(), QStringLiteral("%1 takes no length").arg(name));
    if (sizing != TypeSizing::PrecisionScale && reader.Has("precision"))
        Fail(reader.Where(), QStringLiteral("%1 takes no precision").arg(name));
    if (sizing != TypeSizing::PrecisionScale && sizing != TypeSizing::FractionDigits && reader.Has("scale"))
        Fail(reader.Where(), QStringLiteral("%1 takes no scale").arg(name));
    switch (sizing) {
    case TypeSizing::Fixed:
        break;
    case TypeSizing::Length: {
        const QJsonValue length = reader.Value("length");
        // (max) is the string "max" in any case, or the number -1. toString of a number is empty,
        // so 4 never counts as "max". When (max) is chosen, Integer is never called, so -1 escapes
        // the 1-to-limit range check.
        const bool max = length.toString().compare(QLatin1String("max"), Qt::CaseInsensitive) == 0 ||
                         (length.isDouble() && length.toDouble() == -1);
        if (max && !SqlTypes::AllowsMax(*type))
            Fail(reader.Where(), QStringLiteral("%1 has no (max)").arg(name));
        declared.length = max ? -1 : reader.Integer("length", 1, SqlTypes::LengthLimit(*type), 1);
        break;
    }
    case TypeSizing::PrecisionScale:
        declared.precision = reader.Integer("precision", 1, MaxPrecision, 18);
        // The upper bound is the precision just read, so scale cannot exceed precision. For
        // example, precision 5 with scale 6 fails with "from 0 to 5"; with neither key given, the
        // result is (18, 0).
        declared.scale = reader.Integer("scale", 0, declared.precision, 0);
        break;
    case TypeSizing::FractionDigits:
        declared.scale = reader.Integer("scale", 0, MaxFractionDigits, MaxFractionDigits);
        break;
    }
    return declared;
}

// Whole-number types only: the four integer types, and decimal or numeric with scale 0.
bool TakesIdentity(const DeclaredType& declared) {
    switch (declared.type) {
    case SqlType::Int:
    case SqlType::BigInt:
    case SqlType::SmallInt:
    case SqlType::TinyInt:
        return true;
    case SqlType::Decimal:
    case SqlType::Numeric:
        return declared.scale == 0;
    default:
        return false;
    }
}

// Declared here because ReadColumn reads a column's "default" the same way ReadRows reads a value.
SqlLiteral LiteralOf(const QJsonValue& value, const FixtureColumn& column, const QString& where);

// keyNames are the table's "primaryKey" entries as written, matched under the table's collation.
// identity is read before nullable because the default of nullable depends on it.
FixtureColumn ReadColumn(const QJsonValue& value, const QString& where, const QStringList& keyNames,
                         bool caseSensitive) {
    const Reader reader(value, where);
    reader.Allow({"name", "type", "length", "precision", "scale", "identity", "nullable", "description",
                  "computed", "generatedAlways", "default"});
    FixtureColumn column;
    column.name = reader.Name();
    const Reader named = reader.Inside(QStringLiteral("column %1: ").arg(Quoted(column.name)));
    column.declared = ReadDeclaredType(named);
    column.identity = named.Boolean("identity", false);
    if (column.identity && !TakesIdentity(column.declared))
        Fail(named.Where(),
             QStringLiteral("%1 cannot be an identity").arg(SqlTypes::Name(column.declared.type)));
    const bool key = keyNames.contains(column.name, Casing(caseSensitive));
    // nullable defaults to false for identity and key columns and to true for all others. Saying
    // "nullable": true on either kind fails below.
    column.nullable = named.Boolean("nullable", !column.identity && !key);
    if (column.nullable && (column.identity || key))
        Fail(named.Where(), QStringLiteral("an identity or key column is not nullable"));
    column.description = named.OptionalString("description");
    column.computed = named.Boolean("computed", false);
    if (const std::optional<QString> period = named.OptionalString("generatedAlways")) {
        if (*period == QLatin1String("rowStart"))
            column.generatedAlways = FixtureColumn::Generated::RowStart;
        else if (*period == QLatin1String("rowEnd"))
            column.generatedAlways = FixtureColumn::Generated::RowEnd;
        else
            Fail(named.Where(), QStringLiteral("\"generatedAlways\" is \"rowStart\" or \"rowEnd\""));
    }
    // The default is checked last, after computed and generatedAlways are set, because
    // FilledByServer reads both. An explicit "default": null is stored as the empty literal
    // LiteralOf returns for null.
    const QJsonObject object = value.toObject();
    if (object.contains(QLatin1String("default"))) {
        // SQL Server takes no default on a column it fills itself.
        if (column.identity || column.FilledByServer())
            Fail(named.Where(), QStringLiteral("a column the server fills has no default"));
        column.defaultValue = LiteralOf(object.value(QLatin1String("default")), column,
                                        named.Where() + QStringLiteral("default: "));
    }
    return column;
}

// The types into which a string starting with "0x" is read as hexadecimal bytes instead of as
// text.
bool IsBinary(SqlType type) {
    switch (type) {
    case SqlType::Binary:
    case SqlType::VarBinary:
    case SqlType::Image:
    case SqlType::Timestamp:
    case SqlType::HierarchyId:
    case SqlType::Geometry:
    case SqlType::Geography:
        return true;
    default:
        return false;
    }
}

// A JSON value as the literal that gives it: a string as N'...' (0x... into binary columns),
// a number as written.
SqlLiteral LiteralOf(const QJsonValue& value, const FixtureColumn& column, const QString& where) {
    // For JSON null, the literal is returned as default-constructed, with no kind or text set.
    SqlLiteral literal;
    if (value.isNull())
        return literal;
    if (value.isString()) {
        const QString text = value.toString();
        // Only binary columns read "0x" as a prefix; into a char column "0x0A" stays a
        // four-character string. The empty pattern lets a bare "0x" through with no digits.
        if (IsBinary(column.declared.type) && text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
            literal.kind = SqlLiteral::Kind::Binary;
            literal.text = text.mid(2);
            static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]*$"));
            if (!hex.match(literal.text).hasMatch())
                Fail(where, QStringLiteral("%1 is not hexadecimal").arg(text));
            return literal;
        }
        literal.kind = SqlLiteral::Kind::String;
        literal.national = true;
        literal.text = text;
        return literal;
    }
    if (value.isDouble()) {
        const double number = value.toDouble();
        literal.kind = SqlLiteral::Kind::Number;
        // Whole numbers below 1e15 in magnitude print as integers, so 3 gives "3". Other numbers
        // use 17 significant digits: 12.5 gives "12.5" and 1e20 gives "1e+20".
        literal.text = number == std::floor(number) && std::fabs(number) < 1e15
                           ? QString::number(qint64(number))
                           : QString::number(number, 'g', 17);
        // Small fractions that 'g' prints with an exponent are rewritten in fixed form. For
        // example, 1e-5 first gives "1.0000000000000001e-05", then "0.000010000000000".
        if (literal.text.contains(u'e') && std::fabs(number) < 1e15)
            literal.text = QString::number(number, 'f', 15);
        return literal;
    }
    // true and false become the numbers 1 and 0.
    if (value.isBool()) {
        literal.kind = SqlLiteral::Kind::Number;
        literal.text = value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        return literal;
    }
    // Arrays and objects end here. Fail never returns, so no literal is needed after it.
    Fail(where, QStringLiteral("a value is null, a number or a string"));
}

// The listed rows, typed into their columns as INSERT types them.
void ReadRows(const Reader& reader, FixtureTable& table, const FixtureDatabase& database) {
    // Values are typed in the database's DATEFORMAT and code page, so for example "04/07/1996"
    // reads differently under mdy and dmy.
    const ConversionContext context{database.dateFormat, database.codePage.get()};
    // One set of counters serves all the rows of the table, and it is passed to NewRow for each
    // row in turn.
    RowCounters counters;
    int number = 0;
    for (const QJsonValue& item : reader.Array("rows")) {
        // number is incremented before use, so the first row is reported as "row 1: ".
        const QString where = reader.Where() + QStringLiteral("row %1: ").arg(++number);
        if (!item.isObject())
            Fail(where, QStringLiteral("expected an object"));
        const QJsonObject object = item.toObject();
        QList<GivenValue> given;
        for (auto member = object.begin(); member != object.end(); ++member) {
            // Keys are matched under the table's collation; a key that names no column fails.
            const qsizetype index = table.ColumnIndex(member.key());
            if (index < 0)
                Fail(where, QStringLiteral("no column %1").arg(Quoted(member.key())));
            const FixtureColumn& column = table.columns[index];
            const QString place = where + QStringLiteral("column %1: ").arg(Quoted(column.name));
            given << GivenValue{index,
                                TypeLiteral(LiteralOf(member.value(), column, place), *database.codePage)};
        }
        // NewRow receives only the values given, each paired with its column index, and it returns
        // either the full row in column order or a server-style error. The fixture fault then
        // shows that error's text and number.
        const BuiltRow row = NewRow(table, database.name, given, counters, context);
        if (row.error)
            Fail(where, QStringLiteral("%1 (%2)").arg(row.error->text).arg(row.error->number));
        table.rows << row.values;
    }
    // Duplicate keys are checked once, over all the rows, after every row is built.
    if (const std::optional<ServerMessage> duplicate =
            DuplicateKey(table, table.rows, database.caseSensitive))
        Fail(reader.Where(), QStringLiteral("rows: %1").arg(duplicate->text));
}

FixtureTable ReadTable(const QJsonValue& value, const QString& where, const FixtureDatabase& database) {
    const bool caseSensitive = database.caseSensitive;
    const Reader reader(value, where);
    reader.Allow({"name", "schema", "fail", "noSelect", "primaryKey", "columns", "rows"});
    FixtureTable table;
    table.name = reader.Name();
    // This must be set before the columns are read, because table.Column below compares under it.
    table.caseSensitive = caseSensitive;
    const Reader named = reader.Inside(QStringLiteral("table %1: ").arg(Quoted(table.name)));
    if (named.Has("schema"))
        table.schema = named.Name("schema");
    table.fail = named.OptionalString("fail");
    table.noSelect = named.Boolean("noSelect", false);
    const QString keyWhere = named.Where() + QStringLiteral("primaryKey: ");
    QStringList keyNames;
    // Key names are gathered as plain strings first, because ReadColumn needs them to decide
    // nullability before the key can be resolved to columns.
    for (const QJsonValue& item : named.Array("primaryKey")) {
        if (!item.isString())
            Fail(keyWhere, QStringLiteral("key columns are given by name"));
        keyNames << item.toString();
    }
    int identities = 0;
    for (const QJsonValue& item : named.Array("columns")) {
        FixtureColumn column = ReadColumn(item, named.Where(), keyNames, caseSensitive);
        // Under a case-insensitive collation, "C" and "c" clash here.
        if (table.Column(column.name))
            Fail(named.Where(), QStringLiteral("column %1 appears twice").arg(Quoted(column.name)));
        identities += column.identity ? 1 : 0;
        table.columns << std::move(column);
    }
    if (table.columns.isEmpty())
        Fail(named.Where(), QStringLiteral("a table has at least one column"));
    if (identities > 1)
        Fail(named.Where(), QStringLiteral("a table has at most one identity column"));
    // Each key name is resolved to its column and stored in the column's own spelling, so "key2"
    // is kept as "Key2". The duplicate test compares those spellings, so ["C", "c"] fails as
    // "column \"C\" appears twice".
    for (const QString& keyName : keyNames) {
        const FixtureColumn* column = table.Column(keyName);
        if (!column)
            Fail(keyWhere, QStringLiteral("no column %1").arg(Quoted(keyName)));
        if (table.primaryKey.contains(column->name))
            Fail(keyWhere, QStringLiteral("column %1 appears twice").arg(Quoted(column->name)));
        table.primaryKey << column->name;
    }
    ReadRows(named, table, database);
    return table;
}

// Collation, DATEFORMAT and code page are read before any table, because ReadTable and ReadRows
// use all three. Their defaults are "CI", mdy and 936.
FixtureDatabase ReadDatabase(const QJsonValue& value, const QString& where) {
    const Reader reader(value, where);
    reader.Allow({"name", "failTables", "collation", "dateformat", "codePage", "tables"});
    FixtureDatabase database;
    database.name = reader.Name();
    const Reader named = reader.Inside(QStringLiteral("database %1: ").arg(Quoted(database.name)));
    database.failTables = named.OptionalString("failTables");
    const QString collation = named.OptionalString("collation").value_or(QStringLiteral("CI"));
    if (collation != QLatin1String("CI") && collation != QLatin1String("CS"))
        Fail(named.Where(), QStringLiteral("\"collation\" is \"CI\" or \"CS\""));
    database.caseSensitive = collation == QLatin1String("CS");
    const QString dateFormat = named.OptionalString("dateformat").value_or(QStringLiteral("mdy"));
    const std::optional<DateFormat> format = DateFormatFromName(dateFormat);
    if (!format)
        Fail(named.Where(), QStringLiteral("\"dateformat\" is mdy, dmy, ymd, ydm, myd or dym"));
    database.dateFormat = *format;
    const int codePage = named.Integer("codePage", 1, 65535, 936);
    // SharedCodePage throws std::runtime_error for a code page it cannot build; the catch turns
    // that into a fixture fault naming the number.
    try {
        database.codePage = SharedCodePage(codePage);
    } catch (const std::runtime_error&) {
        Fail(named.Where(), QStringLiteral("no code page %1").arg(codePage));
    }
    for (const QJsonValue& item : named.Array("tables")) {
        FixtureTable table = ReadTable(item, named.Where(), database);
        // Tables clash when both schema and name match under the database's collation, so Sales.T
        // and dbo.T may both exist.
        if (database.Table(table.schema, table.name))
            Fail(named.Where(),
                 QStringLiteral("table %1.%2 appears twice").arg(Quoted(table.schema), Quoted(table.name)));
        database.tables << std::move(table);
    }
    return database;
}
} // namespace

// Identity is not included; ReadColumn refuses a default on identity columns by checking identity
// separately.
bool FixtureColumn::FilledByServer() const {
    return computed || declared.type == SqlType::Timestamp || generatedAlways != Generated::No;
}

const FixtureColumn* FixtureTable::Column(const QString& name) const {
    return ByName(columns, name, caseSensitive);
}

qsizetype FixtureTable::ColumnIndex(const QString& name) const {
    const FixtureColumn* column = Column(name);
    // The position is the pointer's distance from the start of columns' storage. A missing column
    // gives -1.
    return column ? column - columns.constData() : -1;
}

// Calls from any thread share one map under the mutex, so each code page number is constructed at
// most once while it succeeds. operator[] inserts an empty pointer first; if the constructor
// throws, that entry stays empty, and the next call with the same number tries again.
std::shared_ptr<const CodePage> SharedCodePage(int number) {
    static QMutex mutex;
    static QMap<int, std::shared_ptr<const CodePage>> codePages;
    const QMutexLocker lock(&mutex);
    std::shared_ptr<const CodePage>& codePage = codePages[number];
    if (!codePage)
        codePage = std::make_shared<const CodePage>(number);
    return codePage;
}

const FixtureTable* FixtureDatabase::Table(const QString& schema, const QString& name) const {
    for (const FixtureTable& table : tables)
        if (SameName(table.schema, schema) && SameName(table.name, name))
            return &table;
    return nullptr;
}

bool FixtureDatabase::SameName(const QString& a, const QString& b) const {
    return a.compare(b, Casing(caseSensitive)) == 0;
}

const FixtureDatabase* Fixture::Database(const QString& name) const {
    // A listed database called master (in any case) is found first by ByName. Only when there is
    // none does this built-in, table-less one answer.
    static const FixtureDatabase master{QStringLiteral("master"), std::nullopt, false, {}};
    if (const FixtureDatabase* database = ByName(databases, name))
        return database;
    return name.compare(master.name, Qt::CaseInsensitive) == 0 ? &master : nullptr;
}

Fixture Fixture::FromJson(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // The fault quotes Qt's parse message and the byte offset at which parsing stopped.
    if (error.error != QJsonParseError::NoError)
        Fail(QString(),
             QStringLiteral("not JSON (%1 at offset %2)").arg(error.errorString()).arg(error.offset));
    if (!document.isObject())
        Fail(QString(), QStringLiteral("expected an object"));
    const Reader reader(document.object(), QString());
    reader.Allow({"login", "delayMs", "databases"});
    Fixture fixture;
    // When present, login must hold both "user" and "password" as strings and nothing else.
    if (reader.Has("login")) {
        const Reader login(reader.Value("login"), QStringLiteral("login: "));
        login.Allow({"user", "password"});
        fixture.login = FixtureLogin{login.String("user"), login.String("password")};
    }
    fixture.delayMs = reader.Integer("delayMs", 0, 600000, 0);
    for (const QJsonValue& item : reader.Array("databases")) {
        FixtureDatabase database = ReadDatabase(item, QString());
        // Database names clash without regard to letter case, so "A" and "a" fail.
        if (ByName(fixture.databases, database.name))
            Fail(QString(), QStringLiteral("database %1 appears twice").arg(Quoted(database.name)));
        fixture.databases << std::move(database);
    }
    return fixture;
}

} // namespace vorlan::tds
