#include "compile/FpcRun.h"
#include "job/EmitFiles.h"
#include "model/FieldType.h"
#include "model/Table_Model.h"
#include "naming/PascalIdent.h"
#include "naming/PascalQuoted.h"
#include "naming/SqlName.h"
#include "output/FolderWriter.h"
#include "snapshot/Snapshot.h"
#include "tds/FixtureServer.h"
#include "tds/OdbcClient.h"
#include "tds/Statements.h"
#include "units/KeyExpressions.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorlan;

// The SQL that the generated logic units build at run time must run on SQL Server. A program that
// calls every function of the logic units is compiled with Free Pascal against the ADODB stand-in,
// which writes each statement out instead of running it; each statement then goes through the
// FreeTDS ODBC driver to the fixture server, which holds the same tables under a case-sensitive
// collation and checks the statement as SQL Server does.
namespace {
// One function call of the program ("<table> <function>"), the statement it built and the message
// of the exception it raised.
struct Call {
    QString function;
    QString sql;
    QString error;
};

// What a call's statement must be: its kind, the columns it writes or selects, and those it reads
// in its conditions.
struct Expected {
    tds::Statement::Kind kind;
    QStringList columns;
    QStringList readColumns;
};

// A value of a key parameter of this Pascal type, for a key column of that field type code.
QString ParameterSample(const QString& type, quint8 code) {
    if (code == FieldType::ftGuid)
        return QStringLiteral("'6F9619FF-8B86-D011-B42D-00C04FC964FF'");
    static const QStringList whole{"Smallint", "Integer", "Word", "Int64"};
    if (whole.contains(type))
        return QStringLiteral("7");
    if (type == QLatin1String("Boolean"))
        return QStringLiteral("True");
    if (type == QLatin1String("Double") || type == QLatin1String("Currency"))
        return QStringLiteral("2.5");
    if (type == QLatin1String("TDate") || type == QLatin1String("TDateTime"))
        return QStringLiteral("EncodeDate(2024, 1, 31)");
    return QStringLiteral("'k''1 值'");
}

bool IsWholeNumber(quint8 code) {
    return code == FieldType::ftSmallint || code == FieldType::ftInteger || code == FieldType::ftWord ||
           code == FieldType::ftAutoInc || code == FieldType::ftLargeint;
}

bool IsFraction(quint8 code) {
    return code == FieldType::ftFloat || code == FieldType::ftCurrency || code == FieldType::ftBCD;
}

// A value for a model's column of this field type code.
QString ColumnSample(quint8 code) {
    if (IsWholeNumber(code))
        return QStringLiteral("7");
    if (IsFraction(code))
        return QStringLiteral("2.5");
    if (code == FieldType::ftBoolean)
        return QStringLiteral("True");
    if (code == FieldType::ftDate || code == FieldType::ftTime || code == FieldType::ftDateTime)
        return QStringLiteral("EncodeDate(2024, 1, 31)");
    if (code == FieldType::ftGuid)
        return QStringLiteral("'6F9619FF-8B86-D011-B42D-00C04FC964FF'");
    return QStringLiteral("'it''s 值'");
}

// The declared type the fixture gives a column of this field type code.
QJsonObject ColumnDeclaration(const TDField& field) {
    QJsonObject column{{"name", field.FieldName()}};
    switch (field.Dtype()) {
    case FieldType::ftSmallint:
        column.insert("type", "smallint");
        break;
    case FieldType::ftInteger:
    case FieldType::ftWord:
        column.insert("type", "int");
        break;
    case FieldType::ftAutoInc:
        column.insert("type", "int");
        column.insert("identity", true);
        break;
    case FieldType::ftLargeint:
        column.insert("type", "bigint");
        break;
    case FieldType::ftBoolean:
        column.insert("type", "bit");
        break;
    case FieldType::ftFloat:
        column.insert("type", "float");
        break;
    case FieldType::ftCurrency:
        column.insert("type", "money");
        break;
    case FieldType::ftBCD:
        column.insert("type", "decimal");
        break;
    case FieldType::ftDate:
        column.insert("type", "date");
        break;
    case FieldType::ftTime:
        column.insert("type", "time");
        break;
    case FieldType::ftDateTime:
        column.insert("type", "datetime");
        break;
    case FieldType::ftMemo:
        column.insert("type", "ntext");
        break;
    case FieldType::ftGuid:
        column.insert("type", "uniqueidentifier");
        break;
    default:
        column.insert("type", "nvarchar");
        column.insert("length", 50);
        break;
    }
    return column;
}

// The fixture of the database's tables, under a case-sensitive collation.
QByteArray FixtureOf(const TDDatabase& database) {
    QJsonArray tables;
    for (const TDTable* table : database.Tables()) {
        QJsonArray columns;
        for (const TDField* field : table->Fields())
            columns.append(ColumnDeclaration(*field));
        QJsonObject entry{{"name", table->Name()}, {"columns", columns}};
        if (!table->Schema().isEmpty())
            entry.insert("schema", table->Schema());
        tables.append(entry);
    }
    const QJsonObject fixtureDatabase{{"name", database.DBNAME()}, {"collation", "CS"}, {"tables", tables}};
    return QJsonDocument(QJsonObject{{"databases", QJsonArray{fixtureDatabase}}}).toJson();
}

QStringList Names(const QList<TDField*>& fields, bool withAutoInc = true) {
    QStringList names;
    for (const TDField* field : fields)
        if (withAutoInc || field->Dtype() != FieldType::ftAutoInc)
            names << field->FieldName();
    return names;
}

// The condition and order a caller passes to GetDataSet and DeleteByWhere: on the first column.
QString CallerWhere(const TDField& field) {
    const QString value = IsWholeNumber(field.Dtype()) || IsFraction(field.Dtype()) ? QStringLiteral("7")
                                                                                    : QStringLiteral("'x'");
    return SqlName::Of(field.FieldName()) + QStringLiteral("=") + value;
}

// The calls the program makes on each table's logic object, and what each statement must be.
class LogicUnitProgram {
  public:
    explicit LogicUnitProgram(const TDDatabase& database) : FDatabase(database) {}

    QString Text() {
        QString uses = QStringLiteral("SysUtils, Variants, ADODB, BaseModel");
        QString declarations;
        QString body;
        int n = 0;
        for (const TDTable* table : FDatabase.Tables()) {
            if (table->Fields().isEmpty())
                continue;
            ++n;
            const QString id = table->Ident();
            uses += QStringLiteral(", DZModel%1, BLL%1").arg(id);
            declarations += QStringLiteral("  B%1: TBLL%2;\n  M%1, E%1: TModel%2;\n").arg(n).arg(id);
            FBody.clear();
            AddTable(*table, n);
            body += FBody;
        }
        return QStringLiteral("program LogicSql;\n"
                              "uses %1;\n"
                              "procedure Mark(const Call: string);\n"
                              "begin\n"
                              "  Write('@', Call, #0);\n"
                              "end;\n"
                              "var\n"
                              "  Qry: TADOQuery;\n"
                              "%2"
                              "begin\n"
                              "  RecordSql := True;\n"
                              "  Qry := TADOQuery.Create(nil);\n"
                              "%3"
                              "  Qry.Free;\n"
                              "end.\n")
            .arg(uses, declarations, body);
    }

    const QHash<QString, Expected>& Expectations() const { return FExpected; }
    // The table each call's statement must name.
    const QHash<QString, const TDTable*>& Tables() const { return FTables; }

  private:
    void AddTable(const TDTable& table, int n) {
        const QString b = QStringLiteral("B%1").arg(n);
        const QString m = QStringLiteral("M%1").arg(n);
        const QString e = QStringLiteral("E%1").arg(n);
        const QList<TDField*> fields = table.Fields();
        const QStringList all = Names(fields);
        const QString first = fields.first()->FieldName();
        const QString where = PascalQuoted(CallerWhere(*fields.first()));
        Line(QStringLiteral("%1 := TBLL%2.Create('Provider=SQLOLEDB.1');").arg(b, table.Ident()));
        Line(QStringLiteral("%1 := TModel%2.Create;").arg(m, table.Ident()));
        Line(QStringLiteral("%1 := TModel%2.Create;").arg(e, table.Ident()));
        for (const TDField* field : fields)
            Line(QStringLiteral("%1.%2.Value := %3;")
                     .arg(m, PascalIdent::Standalone(field->Ident()), ColumnSample(field->Dtype())));
        const QStringList written = Names(fields, false);
        Add(table, QStringLiteral("Add"), QStringLiteral("%1.Add(%2);").arg(b, m),
            {tds::Statement::Kind::Insert, written, {}});
        for (const TDField* key : table.KeyFields()) {
            const QString by = KeyFunctionSuffix(table, key);
            const QString value = ParameterSample(GetPasTypeName(key->Dtype()), key->Dtype());
            const QStringList keyName{key->FieldName()};
            Add(table, QStringLiteral("Exists") + by, QStringLiteral("%1.Exists%2(%3);").arg(b, by, value),
                {tds::Statement::Kind::Select, keyName, keyName});
            Add(table, QStringLiteral("GetModel") + by,
                QStringLiteral("%1.GetModel%2(%3).Free;").arg(b, by, value),
                {tds::Statement::Kind::Select, all, keyName});
            Add(table, QStringLiteral("DeleteModel") + by,
                QStringLiteral("%1.DeleteModel%2(%3);").arg(b, by, value),
                {tds::Statement::Kind::Delete, {}, keyName});
            Add(table, QStringLiteral("Update") + by,
                QStringLiteral("%1.Update%2(%3, %4);").arg(b, by, value, m),
                {tds::Statement::Kind::Update, written, keyName});
        }
        Add(table, QStringLiteral("GetDataSet"), QStringLiteral("%1.GetDataSet('', Qry);").arg(b),
            {tds::Statement::Kind::Select, all, {}});
        Add(table, QStringLiteral("GetDataSet where"),
            QStringLiteral("%1.GetDataSet('%2', Qry);").arg(b, where),
            {tds::Statement::Kind::Select, all, {first}});
        Add(table, QStringLiteral("GetDataSet top"),
            QStringLiteral("%1.GetDataSet(5, '%2', '%3', Qry);")
                .arg(b, where, PascalQuoted(SqlName::Of(first) + QStringLiteral(" DESC"))),
            {tds::Statement::Kind::Select, all, {first, first}});
        Add(table, QStringLiteral("DeleteList"), QStringLiteral("%1.DeleteList(%2);").arg(b, m),
            {tds::Statement::Kind::Delete, {}, all});
        Add(table, QStringLiteral("DeleteListOr"), QStringLiteral("%1.DeleteListOr(%2);").arg(b, m),
            {tds::Statement::Kind::Delete, {}, all});
        Add(table, QStringLiteral("DeleteList empty"), QStringLiteral("%1.DeleteList(%2);").arg(b, e),
            {tds::Statement::Kind::Delete, {}, {}});
        Add(table, QStringLiteral("DeleteByWhere"), QStringLiteral("%1.DeleteByWhere('%2');").arg(b, where),
            {tds::Statement::Kind::Delete, {}, {first}});
        Line(QStringLiteral("%1.Free;").arg(e));
        Line(QStringLiteral("%1.Free;").arg(m));
        Line(QStringLiteral("%1.Free;").arg(b));
    }

    void Add(const TDTable& table, const QString& function, const QString& statement,
             const Expected& expected) {
        const QString call = table.Tablename() + u' ' + function;
        Line(QStringLiteral("Mark('%1');").arg(PascalQuoted(call)));
        Line(statement);
        FExpected.insert(call, expected);
        FTables.insert(call, &table);
    }

    void Line(const QString& line) { FBody += QStringLiteral("  ") + line + u'\n'; }

    const TDDatabase& FDatabase;
    QString FBody;
    QHash<QString, Expected> FExpected;
    QHash<QString, const TDTable*> FTables;
};

class LogicUnitSql {
  public:
    explicit LogicUnitSql(TDDatabase& database) : FDatabase(database) {}

    // Generates the database's units, compiles the program against them and runs it; the calls in
    // the order it made them, none when the program did not compile or run. A chunk the program
    // writes that starts with "!" is the message of an exception a call raised.
    std::optional<QList<Call>> Run(const QString& program) {
        const QString fpc = QStandardPaths::findExecutable(QStringLiteral("fpc"));
        EXPECT_TRUE(FOut.isValid());
        const QString gen = FOut.filePath(QStringLiteral("gen"));
        const QString units = FOut.filePath(QStringLiteral("units"));
        FolderWriter::EnsureFolder(gen);
        FolderWriter writer(gen);
        EmitFiles(FDatabase.MakeModelUnit(), AnsiEncoder(), writer);
        EmitFiles(FDatabase.MakeBllUnit(), AnsiEncoder(), writer);
        EXPECT_TRUE(QDir().mkpath(units));
        const QString source = FOut.filePath(QStringLiteral("LogicSql.dpr"));
        QFile file(source);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(AnsiEncoder().Encode(program));
        file.close();
        const FpcResult compiled = RunFpc(fpc, source,
                                          {gen + QStringLiteral("/Model"), gen + QStringLiteral("/Bll"),
                                           QStringLiteral(VORLAN_TESTS_DIR "/compile")},
                                          units, {QStringLiteral("-FE") + units});
        if (!compiled.ran || compiled.exitCode != 0 || HasErrorLine(compiled.output)) {
            ADD_FAILURE() << compiled.output.toStdString();
            return std::nullopt;
        }
        const FpcResult run = RunProgram(units + QStringLiteral("/LogicSql"), {});
        if (!run.ran || run.exitCode != 0) {
            ADD_FAILURE() << run.output.toStdString();
            return std::nullopt;
        }
        // The program's text is in the generated files' code page, and so are the statements.
        QList<Call> calls;
        QByteArrayList chunks = run.data.split('\0');
        chunks.removeLast();
        for (const QByteArray& chunk : chunks) {
            const QString text = AnsiEncoder().Decode(chunk);
            if (text.startsWith(u'@'))
                calls << Call{text.mid(1), {}, {}};
            else if (text.startsWith(u'!') && !calls.isEmpty())
                calls.last().error = text.mid(1);
            else if (!calls.isEmpty() && calls.last().sql.isEmpty())
                calls.last().sql = text;
            else
                ADD_FAILURE() << "a statement no call made: " << text.toStdString();
        }
        return calls;
    }

  private:
    TDDatabase& FDatabase;
    QTemporaryDir FOut;
};

// Runs every logic unit function of the database and sends each statement to the fixture server
// holding the same tables: each must be accepted, be of the kind the function stands for, name
// the function's table and the columns it should, and answer as that kind does.
void ExpectStatementsRunOnTheServer(TDDatabase& database) {
    if (QStandardPaths::findExecutable(QStringLiteral("fpc")).isEmpty())
        GTEST_SKIP() << "fpc not found; scripts/setup.sh installs it";
    LogicUnitProgram program(database);
    LogicUnitSql run(database);
    const std::optional<QList<Call>> calls = run.Run(program.Text());
    if (!calls)
        return;
    EXPECT_EQ(calls->size(), program.Expectations().size());
    tds::FixtureServer server(FixtureOf(database));
    tds::OdbcConnection connection({server.Start(), "sa", "pw", database.DBNAME()});
    for (const Call& call : *calls) {
        SCOPED_TRACE(call.function.toStdString() + ": " + call.sql.toStdString());
        const Expected expected = program.Expectations().value(call.function);
        const TDTable* table = program.Tables().value(call.function);
        ASSERT_TRUE(table);
        const tds::ParsedBatch batch = tds::ParseBatch(call.sql);
        ASSERT_EQ(batch.statements.size(), 1);
        const tds::Statement& statement = batch.statements[0];
        EXPECT_EQ(statement.kind, expected.kind);
        EXPECT_EQ(statement.schema, table->Schema().isEmpty() ? QStringLiteral("dbo") : table->Schema());
        EXPECT_EQ(statement.name, table->Name());
        EXPECT_EQ(statement.columns, expected.columns);
        EXPECT_EQ(statement.readColumns, expected.readColumns);
        tds::OdbcReply reply;
        EXPECT_EQ(tds::ErrorOf([&] { reply = connection.Execute(call.sql); }).toStdString(), "");
        if (expected.kind == tds::Statement::Kind::Select) {
            ASSERT_EQ(reply.results.size(), 1);
            QStringList names;
            for (const tds::OdbcColumn& column : reply.results[0].columns)
                names << column.name;
            EXPECT_EQ(names, expected.columns);
        } else {
            // How many rows it changed depends on the calls before it; the round trip checks counts.
            EXPECT_EQ(reply.rowCounts.size(), 1);
        }
    }
}
} // namespace

TEST(LogicUnitSql, DemoTablesStatementsRunOnTheServer) {
    auto database = Snapshot::Load(QStringLiteral(VORLAN_SOURCE_DIR "/examples/demo.json"));
    ExpectStatementsRunOnTheServer(*database);
}

// A table of another schema whose names need brackets in SQL and "_" in Pascal: a blank, reserved
// keywords, a quote and a bracket; two integer keys (the second one's functions named "By...").
// No column has a Chinese name: Free Pascal takes only ASCII identifiers, and the generated units
// name a column's property after the column.
TEST(LogicUnitSql, OddNamesInASchemaRunOnTheServer) {
    auto database = Snapshot::Parse(R"({"database":"Odd Shop","tables":[
      {"name":"Order Details","schema":"Sales Data","primaryKey":"Line No","columns":[
        {"name":"Order ID","type":"ftAutoInc","size":4,"remark":""},
        {"name":"Line No","type":"ftInteger","size":4,"remark":""},
        {"name":"Schema","type":"ftString","size":20,"remark":""},
        {"name":"RowCount","type":"ftLargeint","size":8,"remark":""},
        {"name":"it's","type":"ftWideString","size":10,"remark":"它的"},
        {"name":"a]b","type":"ftBCD","size":5,"remark":""}]}]})",
                                    QStringLiteral("odd names"));
    ExpectStatementsRunOnTheServer(*database);
}

// Values keep their meaning on the way into SQL whatever the user's locale: the program runs with
// "," as decimal and "." as thousands separator and day-first dates. An edit's text is read in
// that locale, a value by its column's type; both are written as every SQL Server reads them, and
// the server stores what the user meant. Text that is no number stops the call before any SQL.
TEST(LogicUnitSql, ValuesKeepTheirMeaningInACommaDecimalLocale) {
    if (QStandardPaths::findExecutable(QStringLiteral("fpc")).isEmpty())
        GTEST_SKIP() << "fpc not found; scripts/setup.sh installs it";
    auto database = Snapshot::Parse(R"({"database":"Shop","tables":[
      {"name":"Prices","primaryKey":"ID","columns":[
        {"name":"ID","type":"ftAutoInc","size":4,"remark":""},
        {"name":"Qty","type":"ftInteger","size":4,"remark":""},
        {"name":"Price","type":"ftBCD","size":5,"remark":""},
        {"name":"Rate","type":"ftFloat","size":8,"remark":""},
        {"name":"Cost","type":"ftCurrency","size":8,"remark":""},
        {"name":"Day","type":"ftDate","size":3,"remark":""},
        {"name":"Moment","type":"ftDateTime","size":8,"remark":""},
        {"name":"Starts","type":"ftTime","size":4,"remark":""},
        {"name":"Name","type":"ftWideString","size":20,"remark":""},
        {"name":"Code","type":"ftString","size":10,"remark":""},
        {"name":"Active","type":"ftBoolean","size":1,"remark":""},
        {"name":"Big","type":"ftLargeint","size":8,"remark":""}]},
      {"name":"Rates","primaryKey":"Rate","columns":[
        {"name":"Rate","type":"ftFloat","size":8,"remark":""}]},
      {"name":"Days","primaryKey":"Day","columns":[
        {"name":"Day","type":"ftDate","size":3,"remark":""}]}]})",
                                    QStringLiteral("locale"));
    const QString program = QStringLiteral(R"(program LocaleSql;
uses SysUtils, Variants, ADODB, DZModelPrices, BLLPrices, BLLRates, BLLDays;
procedure Mark(const Call: string);
begin
  Write('@', Call, #0);
end;
var
  Prices: TBLLPrices;
  Rates: TBLLRates;
  Days: TBLLDays;
  Edits, Values, Bad: TModelPrices;
  Cost: Currency;
begin
  RecordSql := True;
  FormatSettings.DecimalSeparator := ',';
  FormatSettings.ThousandSeparator := '.';
  FormatSettings.DateSeparator := '/';
  FormatSettings.ShortDateFormat := 'dd/mm/yyyy';
  FormatSettings.TimeSeparator := ':';
  Prices := TBLLPrices.Create('Provider=SQLOLEDB.1');
  Rates := TBLLRates.Create('Provider=SQLOLEDB.1');
  Days := TBLLDays.Create('Provider=SQLOLEDB.1');
  Edits := TModelPrices.Create;
  Edits.Qty.Value := ' ';
  Edits.Price.Value := '32,38';
  Edits.Rate.Value := '-1234,5';
  Edits.Cost.Value := '12,3456';
  Edits.Day.Value := '31/01/2024';
  Edits.Moment.Value := '31/01/2024 10:30:15';
  Edits.Starts.Value := '10:30:15';
  Edits.Name.Value := 'it''s 值';
  Edits.Code.Value := 'a''b';
  Edits.Active.Value := 'True';
  Edits.Big.Value := '9007199254740993';
  Mark('Add edits');
  Prices.Add(Edits);
  Values := TModelPrices.Create;
  Values.Qty.Value := Null;
  Values.Price.Value := 32.38;
  Values.Rate.Value := 2.5;
  Cost := 12.3456;
  Values.Cost.Value := Cost;
  Values.Day.Value := EncodeDate(2024, 1, 31);
  Values.Moment.Value := EncodeDate(2024, 1, 31) + EncodeTime(10, 30, 15, 123);
  Values.Starts.Value := EncodeTime(10, 30, 15, 0);
  Values.Name.Value := 'x';
  Values.Code.Value := 'y';
  Values.Active.Value := False;
  Values.Big.Value := Int64(9007199254740993);
  Mark('Update values');
  Prices.Update(7, Values);
  Mark('DeleteList values');
  Prices.DeleteList(Values);
  Bad := TModelPrices.Create;
  Bad.Price.Value := 'abc';
  Mark('Add bad number');
  try
    Prices.Add(Bad);
  except
    on E: Exception do Write('!', E.Message, #0);
  end;
  Bad.Price.Value := '32.38';
  Mark('Add point in a comma locale');
  try
    Prices.Add(Bad);
  except
    on E: Exception do Write('!', E.Message, #0);
  end;
  Mark('Rates Exists');
  Rates.Exists(2.5);
  Mark('Days Exists');
  Days.Exists(EncodeDate(2024, 1, 31));
  Bad.Free;
  Values.Free;
  Edits.Free;
  Days.Free;
  Rates.Free;
  Prices.Free;
end.
)");
    LogicUnitSql run(*database);
    const std::optional<QList<Call>> calls = run.Run(program);
    ASSERT_TRUE(calls);
    const QString badNumber = QStringLiteral("字段Price的值“%1”不是有效的数字");
    const Call expected[] = {
        {"Add edits",
         "Insert into Prices(Qty,Price,Rate,Cost,Day,Moment,Starts,Name,Code,Active,Big)"
         "values(NULL,32.38,-1234.5,12.3456,'2024-01-31','2024-01-31T10:30:15.000','10:30:15.000',"
         "N'it''s 值','a''b',1,9007199254740993)",
         {}},
        {"Update values",
         "Update Prices Set Qty=NULL,Price=32.38,Rate=2.5,Cost=12.3456,Day='2024-01-31',"
         "Moment='2024-01-31T10:30:15.123',Starts='10:30:15.000',Name=N'x',Code='y',Active=0,"
         "Big=9007199254740993 Where ID=7",
         {}},
        {"DeleteList values",
         "Delete From Prices where(Price=32.38)and(Rate=2.5)and(Cost=12.3456)and(Day='2024-01-31')and("
         "Moment='2024-01-31T10:30:15.123')and(Starts='10:30:15.000')and(Name=N'x')and(Code='y')and("
         "Active=0)and(Big=9007199254740993)",
         {}},
        {"Add bad number", {}, badNumber.arg(QStringLiteral("abc"))},
        {"Add point in a comma locale", {}, badNumber.arg(QStringLiteral("32.38"))},
        {"Rates Exists", "Select Rate From Rates Where Rate=2.5", {}},
        {"Days Exists", "Select Day From Days Where Day='2024-01-31'", {}},
    };
    ASSERT_EQ(calls->size(), std::size(expected));
    for (qsizetype i = 0; i < calls->size(); ++i) {
        const Call& call = calls->at(i);
        EXPECT_EQ(call.function, expected[i].function);
        EXPECT_EQ(call.sql.trimmed().toStdString(), expected[i].sql.toStdString())
            << call.function.toStdString();
        EXPECT_EQ(call.error.toStdString(), expected[i].error.toStdString()) << call.function.toStdString();
    }

    // The server takes the literals into the columns' types and stores what the user typed.
    tds::FixtureServer server(R"({"databases":[{"name":"Shop","tables":[{"name":"Prices","columns":[
        {"name":"ID","type":"int","identity":true},
        {"name":"Qty","type":"int"},
        {"name":"Price","type":"decimal","precision":10,"scale":2},
        {"name":"Rate","type":"float"},
        {"name":"Cost","type":"money"},
        {"name":"Day","type":"date"},
        {"name":"Moment","type":"datetime"},
        {"name":"Starts","type":"time","scale":3},
        {"name":"Name","type":"nvarchar","length":20},
        {"name":"Code","type":"varchar","length":10},
        {"name":"Active","type":"bit"},
        {"name":"Big","type":"bigint"}]}]}]})");
    tds::OdbcConnection connection({server.Start(), "sa", "pw", "Shop"});
    tds::OdbcReply reply;
    EXPECT_EQ(tds::ErrorOf([&] { connection.Execute(calls->first().sql); }).toStdString(), "");
    ASSERT_EQ(tds::ErrorOf([&] {
                  reply = connection.Execute(QStringLiteral(
                      "Select Qty,Price,Rate,Cost,Day,Moment,Starts,Name,Code,Active,Big From Prices"));
              }).toStdString(),
              "");
    ASSERT_EQ(reply.results.size(), 1);
    ASSERT_EQ(reply.results[0].rows.size(), 1);
    const QList<std::optional<QString>> expectedRow{std::nullopt,
                                                    QStringLiteral("32.38"),
                                                    QStringLiteral("-1234.5"),
                                                    QStringLiteral("12.3456"),
                                                    QStringLiteral("2024-01-31"),
                                                    QStringLiteral("2024-01-31 10:30:15.000"),
                                                    QStringLiteral("10:30:15.000"),
                                                    QStringLiteral("it's 值"),
                                                    QStringLiteral("a'b"),
                                                    QStringLiteral("1"),
                                                    QStringLiteral("9007199254740993")};
    EXPECT_EQ(reply.results[0].rows[0], expectedRow);
}
