/*
 * Runs the round-trip test: it serves a fixture database, generates the project with vorlan-gen
 * and plans a check for each table. It then compiles a driver program with Free Pascal and lets
 * that program act as the user, while this side reads the server's rows after each step. Play and
 * CheckStep talk to the driver over its standard input and output, answering each step line with
 * one go or fail line. Per-table progress lives in TableState, which points into the plan list.
 * The report prints one line per table in the model's order.
 */
#include "roundtrip/RoundTrip.h"

#include "compile/FpcRun.h"
#include "compile/PascalCopies.h"
#include "model/Table_Model.h"
#include "model/VorlanError.h"
#include "roundtrip/AsciiIdentifiers.h"
#include "roundtrip/DriverSource.h"
#include "roundtrip/MergedTree.h"
#include "roundtrip/SnapshotFixture.h"
#include "roundtrip/TableRows.h"
#include "snapshot/Snapshot.h"
#include "tds/CodePage.h"
#include "tds/FixtureServer.h"
#include "tds/OdbcClient.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace vorlan::roundtrip {

namespace {
// Bounds on the program that plays the user: a step of it, and its start.
constexpr int StepTimeoutMs = 60000;

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VorlanError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        throw VorlanError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
}

// A table's name on one line.
QString Printable(const QString& name) {
    // Characters below 32 are written as \x and two hex digits, so a tab in a name prints as \x09
    // and the report keeps one line per table.
    QString result;
    for (const QChar c : name)
        result +=
            c.unicode() < 32 ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0')) : QString(c);
    return result;
}

const tds::FixtureTable* ServedTable(const tds::FixtureDatabase& database, const TDTable& table) {
    // A table with no schema is looked up under dbo.
    const QString schema = table.Schema().isEmpty() ? QStringLiteral("dbo") : table.Schema();
    return database.Table(schema, table.Name());
}

// A name of the table (its own, its schema's or a column's) that code page 936 cannot write, or
// none.
QString NameOutsideCodePage(const TDTable& table) {
    // Static, so the code page is built once. A name that does not survive Narrow unchanged cannot
    // be written in code page 936.
    static const tds::CodePage codePage(936);
    QStringList names{table.Name(), table.Schema()};
    for (const TDField* field : table.Fields())
        names << field->FieldName();
    for (const QString& name : names)
        if (codePage.Narrow(name) != name)
            return name;
    return QString();
}

// Runs vorlan-gen, throwing its output when it fails.
void Generate(const RoundTripOptions& options, const QStringList& arguments) {
    const FpcResult result = RunProgram(options.vorlanGen, arguments);
    // A program that never ran counts as a failure just like a non-zero exit.
    if (!result.ran || result.exitCode != 0)
        throw VorlanError(QStringLiteral("vorlan-gen failed: %1").arg(result.output));
}

// One table's progress through the steps the program reports.
struct TableState {
    // Points into the plans list of RunRoundTrip, which must not grow or be reordered while states
    // exist.
    TablePlan* plan = nullptr;
    Rows rows;
    // Indexes into rows, -1 when no such row is known; newRow follows the record the program added
    // or took instead.
    int seedRow = -1;
    int newRow = -1;
    // Empty when the table passed; none until the program reports it.
    std::optional<QString> failure;
};

// The values of the row's key columns, each after a unit separator (0x1F) but the first.
QString LocateText(const TablePlan& plan, const Row& row) {
    // A null value adds an empty string. Key values 7 and a give 7, 0x1F, a.
    QStringList values;
    for (const int column : plan.locate)
        values << row[column].value_or(QString());
    return values.join(QChar(0x1F));
}

// Checks a step of the table against the rows now there; returns the reply to the program.
QString CheckStep(const QString& step, TableState& state, tds::OdbcConnection& reader) {
    const TablePlan& plan = *state.plan;
    Rows now;
    try {
        // A read error fails only this step; the reply carries the error as one line.
        now = ReadRows(reader, plan);
    } catch (const VorlanError& error) {
        return QStringLiteral("fail the table cannot be read: ") + error.Message().simplified();
    }
    QString fault;
    QString value;
    if (step == QLatin1String("start")) {
        // The seed is the first row there at the start, or none when the table is empty.
        state.seedRow = now.isEmpty() ? -1 : 0;
        if (state.seedRow >= 0)
            value = LocateText(plan, now[state.seedRow]);
    } else if (step == QLatin1String("other seed")) {
        // The second row that is there before, sharing the first key column.
        if (now.size() < 2)
            fault = QStringLiteral("no second row is there before");
        else
            value = LocateText(plan, now[1]);
    } else if (step == QLatin1String("added")) {
        fault = RowChecks::Added(state.rows, now, plan);
        // The new row is taken to be the last one read. With three rows before and four now,
        // newRow is 3.
        state.newRow = int(now.size()) - 1;
        // The record is found by its key, or without one by its place among the rows.
        if (fault.isEmpty())
            value = !plan.locate.isEmpty() ? LocateText(plan, now.back()) : QString::number(now.size());
    } else if (step == QLatin1String("not added")) {
        // The add was refused: the record is the row there before.
        fault = RowChecks::Unchanged(state.rows, now, plan);
        state.newRow = state.seedRow;
        if (fault.isEmpty() && state.seedRow < 0)
            fault = QStringLiteral("no row is there before");
        else if (fault.isEmpty())
            value = LocateText(plan, now[state.seedRow]);
    } else if (step == QLatin1String("deleted other seed")) {
        fault = RowChecks::Deleted(state.rows, now, 1, plan);
        // Deleting row 1 moves every later row down by one. A new row at index 2 becomes index 1,
        // while a record at index 0 or 1 keeps its index.
        if (state.newRow > 1)
            --state.newRow;
    } else if (step == QLatin1String("modified")) {
        fault = RowChecks::Changed(state.rows, now, state.newRow, plan.modify,
                                   plan.columns[plan.modify].plan.modify->stored, plan);
    } else if (step == QLatin1String("unchecked")) {
        fault = RowChecks::Changed(state.rows, now, state.newRow, plan.uncheck, std::nullopt, plan);
    } else if (step == QLatin1String("saved")) {
        fault = RowChecks::Changed(state.rows, now, state.newRow, -1, std::nullopt, plan);
    } else if (step == QLatin1String("modified seed")) {
        fault = RowChecks::Changed(state.rows, now, state.seedRow, plan.modify,
                                   plan.columns[plan.modify].plan.modifyAgain->stored, plan);
    } else if (step == QLatin1String("unchanged")) {
        fault = RowChecks::Unchanged(state.rows, now, plan);
    } else if (step == QLatin1String("deleted")) {
        fault = RowChecks::Deleted(state.rows, now, state.newRow, plan);
    } else {
        fault = QStringLiteral("unknown step ") + step;
    }
    // Every step compares against the rows left by the step before it, so each check sees only
    // that step's change.
    state.rows = now;
    // The reply is go followed by the value the program needs, possibly empty, or fail followed by
    // the reason.
    return fault.isEmpty() ? QStringLiteral("go ") + value : QStringLiteral("fail ") + fault;
}

// Runs the program, answering its steps; fills each table's failure ("" when it passed).
void Play(const QString& program, const QProcessEnvironment& environment, QList<TableState>& states,
          tds::OdbcConnection& reader) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, {});
    if (!process.waitForStarted())
        throw VorlanError(QStringLiteral("Cannot start %1: %2").arg(program, process.errorString()));
    // current is the index of the table being played; it starts at -1 and each start step advances
    // it, so the first table is 0.
    qsizetype current = -1;
    QString log;
    bool done = false;
    const auto failRest = [&](const QString& why) {
        // Only tables from the current one on that have no result yet are marked; tables already
        // reported keep theirs.
        for (qsizetype i = std::max<qsizetype>(current, 0); i < states.size(); ++i)
            if (!states[i].failure)
                states[i].failure = why;
    };
    while (!done) {
        // Waits up to StepTimeoutMs for a line. On timeout or end of the program, the current and
        // later tables fail with either the last 2000 characters of its error output or a timeout
        // message.
        if (!process.canReadLine() && !process.waitForReadyRead(StepTimeoutMs)) {
            log += QString::fromUtf8(process.readAllStandardError());
            failRest(process.state() == QProcess::NotRunning
                         ? QStringLiteral("the program stopped: ") + log.right(2000).simplified()
                         : QStringLiteral("the program did not answer in time"));
            break;
        }
        while (process.canReadLine()) {
            // chopped(1) drops the newline that canReadLine guarantees.
            const QString line = QString::fromUtf8(process.readLine()).chopped(1);
            if (line.startsWith(QLatin1String("step "))) {
                const QString step = line.mid(5);
                if (step == QLatin1String("start"))
                    ++current;
                // A start past the last planned table is refused with this reply instead of
                // indexing past states.
                QString reply = QStringLiteral("fail the program ran more tables than planned");
                if (current < states.size())
                    reply = CheckStep(step, states[current], reader);
                process.write((reply + u'\n').toUtf8());
                // The program waits for the reply before its next step, so the write is flushed at
                // once.
                process.waitForBytesWritten();
            } else if (line.startsWith(QLatin1String("result "))) {
                if (current >= 0 && current < states.size())
                    states[current].failure = line == QLatin1String("result ok") ? QString() : line.mid(12);
            } else if (line == QLatin1String("done")) {
                done = true;
            } else {
                // Other output is kept as a log and quoted when a table has no result.
                log += line + u'\n';
            }
        }
    }
    process.closeWriteChannel();
    if (!process.waitForFinished(StepTimeoutMs))
        process.kill();
    // From index 0, so every table still without a result after the program ends is failed with
    // the log tail.
    current = 0;
    failRest(QStringLiteral("the program did not report it: ") + log.right(2000).simplified());
}
} // namespace

bool RunRoundTrip(const RoundTripOptions& options, QTextStream& out) {
    QTemporaryDir temporary;
    // Without a work folder a temporary folder is used and removed with temporary. Either way, the
    // folder's old contents are deleted first.
    const QString work = options.workFolder.isEmpty() ? temporary.path() : options.workFolder;
    const QString gen = work + QStringLiteral("/gen");
    QDir(work).removeRecursively();
    if (!QDir().mkpath(gen))
        throw VorlanError(QStringLiteral("Cannot create %1").arg(gen));

    // The fixture, and the database in it.
    QJsonObject fixtureJson;
    QString databaseName = options.database;
    std::unique_ptr<TDDatabase> model;
    // With a snapshot, the fixture and the database name come from the snapshot's model. Otherwise
    // they come from the fixture file and options.database, and the model is loaded after
    // generating.
    if (!options.snapshot.isEmpty()) {
        model = Snapshot::Load(options.snapshot);
        fixtureJson = FixtureOfSnapshot(*model);
        databaseName = model->DBNAME();
    } else {
        fixtureJson = QJsonDocument::fromJson(ReadFile(options.fixture)).object();
    }
    // Seed rows are added before the fixture is written and served, so the program finds rows
    // there before it adds any.
    fixtureJson = WithSeedRows(fixtureJson, databaseName);
    const QByteArray fixtureText = QJsonDocument(fixtureJson).toJson();
    WriteFile(work + QStringLiteral("/fixture.json"), fixtureText);
    const tds::Fixture fixture = tds::Fixture::FromJson(fixtureText);
    const tds::FixtureDatabase* served = fixture.Database(databaseName);
    if (!served)
        throw VorlanError(QStringLiteral("The fixture has no database %1").arg(databaseName));
    // Without a login in the fixture, the server and the reader use sa and pw.
    const QString user = fixture.login ? fixture.login->user : QStringLiteral("sa");
    const QString password = fixture.login ? fixture.login->password : QStringLiteral("pw");

    tds::FixtureServer server(fixtureText);
    // The server listens on the port Start returns, and the connection string the generated
    // project uses points at it on 127.0.0.1.
    const quint16 port = server.Start();
    const QString connection =
        QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=True;User ID=%1;Password=%2;"
                       "Initial Catalog=%3;Data Source=127.0.0.1,%4")
            .arg(user, password, databaseName)
            .arg(port);

    // The generated project, as vorlan-gen writes it.
    if (!options.snapshot.isEmpty() && options.merged) {
        MakeMergedTree(options.snapshot, work, gen,
                       [&](const QStringList& arguments) { Generate(options, arguments); });
    } else if (!options.snapshot.isEmpty()) {
        Generate(options, {QStringLiteral("--snapshot"), options.snapshot, QStringLiteral("--out"), gen});
    } else {
        const QString saved = work + QStringLiteral("/model.json");
        Generate(options,
                 {QStringLiteral("--connection"), connection, QStringLiteral("--database"), databaseName,
                  QStringLiteral("--out"), gen, QStringLiteral("--save-snapshot"), saved});
        // Live generation saves the snapshot it read, and that snapshot becomes the model the
        // plans are made from.
        model = Snapshot::Load(saved);
    }

    // The plan of every table.
    QList<TablePlan> plans;
    QMap<const TDTable*, QString> skipped;
    // Tables without columns, which SQL Server cannot hold: their units are compiled only.
    QList<const TDTable*> columnless;
    for (const TDTable* table : model->Tables()) {
        const tds::FixtureTable* servedTable = ServedTable(*served, *table);
        // Columnless tables are set aside before the served-table test, so they are reported even
        // when the server lacks them.
        if (table->Fields().isEmpty()) {
            columnless << table;
            continue;
        }
        if (!servedTable) {
            skipped.insert(table, QStringLiteral("the server has no such table"));
            continue;
        }
        if (const QString lacking = NameOutsideCodePage(*table); !lacking.isEmpty()) {
            skipped.insert(table, QStringLiteral("the name %1 holds characters code page 936 lacks, which "
                                                 "the generated text (code page 936) writes as \"?\": "
                                                 "its SQL names no such object")
                                      .arg(lacking));
            continue;
        }
        // The table's generated BLL unit is read as Latin-1 and given to PlanTable with the table
        // and its served copy.
        const QString bll = QString::fromLatin1(
            ReadFile(gen + QStringLiteral("/Bll/BLL") + table->Ident() + QStringLiteral(".pas")));
        plans.append(PlanTable(*table, *servedTable, *served, bll));
        // PlanTable may itself decline a table; its reason is reported like the others.
        if (!plans.back().skipped.isEmpty())
            skipped.insert(table, plans.back().skipped);
    }

    // The program: the project's units with the user's steps, compiled as the project is.
    const QString src = work + QStringLiteral("/src");
    const QString units = work + QStringLiteral("/units");
    // The project is compiled from copies: sources in UTF-8 with ASCII identifiers and forms
    // likewise, leaving gen as vorlan-gen wrote it.
    CopyPascalSourcesAsUtf8(gen, src);
    UseAsciiIdentifiersInSources(src);
    const QString forms = work + QStringLiteral("/forms");
    CopyFormsWithAsciiIdentifiers(gen, forms);
    QDir().mkpath(units);
    const QStringList projects = QDir(gen).entryList({QStringLiteral("*.dpr")}, QDir::Files);
    if (projects.isEmpty())
        throw VorlanError(QStringLiteral("vorlan-gen wrote no project file"));
    // The first .dpr file is decoded from code page 936 and given the same ASCII identifiers as
    // the copies, so its units and forms match them.
    const ProjectParts parts = PartsOfProject(
        WithAsciiIdentifiers(tds::CodePage(936).Decode(ReadFile(gen + u'/' + projects.front()))));
    QList<TableState> states;
    // Only plans without a skip reason get a state, in plan order; Play relies on that order
    // matching the program's start steps.
    for (TablePlan& plan : plans)
        if (plan.skipped.isEmpty())
            states.append({&plan, {}, -1, -1, std::nullopt});
    WriteFile(src + QStringLiteral("/roundtrip.dpr"), DriverSource(parts, plans).toUtf8());
    const QString fpc = QStandardPaths::findExecutable(QStringLiteral("fpc"));
    if (fpc.isEmpty())
        throw VorlanError(QStringLiteral("fpc not found; scripts/setup.sh tests installs it"));
    const FpcResult compiled = RunFpc(fpc, src + QStringLiteral("/roundtrip.dpr"),
                                      {options.testsFolder + QStringLiteral("/runtime"),
                                       options.testsFolder + QStringLiteral("/compile/vcl"),
                                       options.testsFolder + QStringLiteral("/roundtrip"), src,
                                       src + QStringLiteral("/model"), src + QStringLiteral("/bll")},
                                      units, {QStringLiteral("-FE") + units, QStringLiteral("-FcUTF8")});
    QString compileFailure;
    // A failed compile fails every planned table with at most five Error or Fatal lines, joined by
    // semicolons; the program is not run.
    if (!compiled.ran || compiled.exitCode != 0 || HasErrorLine(compiled.output)) {
        QStringList errors;
        for (const QString& line : compiled.output.split(u'\n'))
            if (line.contains(QLatin1String("Error:")) || line.contains(QLatin1String("Fatal:")))
                errors << line.trimmed();
        compileFailure =
            QStringLiteral("the project does not compile: ") + errors.mid(0, 5).join(QStringLiteral("; "));
        for (TableState& state : states)
            state.failure = compileFailure;
    } else {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VORLAN_DFM_DIR"), forms);
        environment.insert(QStringLiteral("VORLAN_ROUNDTRIP_CONNECTION"), connection);
        // VORLAN_DFM_DIR and VORLAN_ROUNDTRIP_CONNECTION are passed to the program through the
        // environment, with a UTF-8 locale.
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        tds::OdbcLogin login;
        login.port = port;
        login.user = user;
        login.password = password;
        login.database = databaseName;
        // The reader is a separate ODBC connection to the same server, used by CheckStep to see
        // the rows the program left.
        tds::OdbcConnection reader(login);
        Play(units + QStringLiteral("/roundtrip"), environment, states, reader);
    }

    // One line per table in the model's order.
    int passed = 0;
    int tried = 0;
    for (const TDTable* table : model->Tables()) {
        const QString name = Printable(table->Tablename());
        if (skipped.contains(table)) {
            out << "skipped " << name << ": " << skipped.value(table) << '\n';
            continue;
        }
        if (columnless.contains(table)) {
            // A columnless table counts as tried and passes exactly when the project compiled.
            ++tried;
            if (compileFailure.isEmpty()) {
                ++passed;
                out << "ok " << name << ": no columns; its units compile\n";
            } else {
                out << "FAIL " << name << ": " << compileFailure << '\n';
            }
            continue;
        }
        for (const TableState& state : states) {
            if (state.plan->table != table)
                continue;
            ++tried;
            // A pass needs a reported empty failure; a table never reported holds none and fails
            // with an empty reason.
            if (state.failure && state.failure->isEmpty()) {
                ++passed;
                out << "ok " << name
                    << (state.plan->note.isEmpty() ? QString() : QStringLiteral(": ") + state.plan->note)
                    << '\n';
            } else {
                out << "FAIL " << name << ": " << state.failure.value_or(QString()) << '\n';
            }
        }
    }
    out << passed << " of " << tried << " tables round-trip\n";
    out.flush();
    // True only when every tried table passed, which includes the case where no table was tried.
    return passed == tried;
}

} // namespace vorlan::roundtrip
