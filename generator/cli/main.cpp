// vorlan-gen: the generation job without windows.
#include "cli/Options.h"
#include "job/AsyncJobs.h"
#include "job/GenerationJob.h"
#include "job/RunRecord.h"
#include "model/VorlanError.h"
#include "output/EditedFilesError.h"
#include "output/WriteRecord.h"
#include "support/Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

using namespace vorlan;

namespace {

void Print(FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
}

// Tables loaded of all: a line that updates in place on a terminal, else a line per table.
void TellTablesLoaded(qsizetype loaded, qsizetype total) {
    static const bool terminal = isatty(fileno(stderr));
    const QString text = QStringLiteral("Tables loaded: %1 of %2").arg(loaded).arg(total);
    if (!terminal) {
        Print(stderr, text);
        return;
    }
    std::fputs(("\r" + text).toLocal8Bit().constData(), stderr);
    if (loaded == total)
        std::fputc('\n', stderr);
}

// The connection string: --connection, else VORLAN_CONNECTION (which keeps a password out of the
// process list); empty when neither is given.
QString ConnectionString(const QCommandLineParser& options) {
    if (options.isSet(QStringLiteral("connection")))
        return options.value(QStringLiteral("connection"));
    return qEnvironmentVariable("VORLAN_CONNECTION");
}

// With --regenerate, the settings the last run recorded in the output folder.
QJsonObject LastSettings(const QCommandLineParser& options) {
    if (!options.isSet(QStringLiteral("regenerate")))
        return {};
    if (!options.isSet(QStringLiteral("out")))
        throw VorlanError(ErrorKind::Other,
                          QStringLiteral("Give the output folder to regenerate with --out DIR."));
    const QString out = options.value(QStringLiteral("out"));
    const std::optional<WriteRecord> record = WriteRecord::Load(out);
    if (!record || record->settings.isEmpty())
        throw VorlanError(
            ErrorKind::Other,
            QStringLiteral("\"%1\" holds no record of an earlier run to regenerate with: give the "
                           "schema and the options.")
                .arg(QDir::toNativeSeparators(out)));
    return record->settings;
}

GenerationRequest Request(const QCommandLineParser& options) {
    // An option on the command line wins over what the last run recorded.
    const QJsonObject last = LastSettings(options);
    const QJsonObject lastSource = last.value(QLatin1String("source")).toObject();
    const auto given = [&](const char* name) { return options.isSet(QString::fromLatin1(name)); };
    const bool sourceGiven = given("snapshot") || given("connection") || given("database");
    const QString snapshot =
        given("snapshot")
            ? options.value(QStringLiteral("snapshot"))
            : (sourceGiven ? QString() : lastSource.value(QLatin1String("snapshot")).toString());
    const bool server = snapshot.isEmpty();
    const QString database = given("database") || sourceGiven
                                 ? options.value(QStringLiteral("database"))
                                 : lastSource.value(QLatin1String("database")).toString();
    if (server && ConnectionString(options).isEmpty() && !lastSource.isEmpty() && !sourceGiven)
        throw VorlanError(
            ErrorKind::Other,
            QStringLiteral("The last run read the database \"%1\" of the server %2; logins are never "
                           "recorded: give its connection string with --connection TEXT or "
                           "VORLAN_CONNECTION.")
                .arg(database, lastSource.value(QLatin1String("server")).toString()));
    if ((server && ConnectionString(options).isEmpty()) || (!server && given("connection")))
        throw VorlanError(ErrorKind::Other, QStringLiteral("Give the schema with either --snapshot FILE or "
                                                           "--connection TEXT --database NAME."));
    if (server && database.isEmpty())
        throw VorlanError(ErrorKind::Other, QStringLiteral("Give the database with --database NAME."));
    if (!given("out"))
        throw VorlanError(ErrorKind::Other, QStringLiteral("Give the output folder with --out DIR."));
    if (given("diff") && !given("check"))
        throw VorlanError(ErrorKind::Other, QStringLiteral("--diff goes with --check."));
    if (given("diff3") && !given("keep-edits"))
        throw VorlanError(ErrorKind::Other, QStringLiteral("--diff3 goes with --keep-edits."));
    if (given("force") && given("keep-edits"))
        throw VorlanError(ErrorKind::Other, QStringLiteral("--force does not go with --keep-edits."));

    const auto setting = [&](const char* name) {
        return given(name)
                   ? options.value(QString::fromLatin1(name))
                   : last.value(QLatin1String(name)).toString(options.value(QString::fromLatin1(name)));
    };
    GenerationRequest request;
    const bool tableByTable =
        given("table-by-table") || (!sourceGiven && lastSource.value(QLatin1String("tableByTable")).toBool());
    if (server)
        request.source = ServerSource{ConnectionString(options), database,
                                      tableByTable ? CatalogWay::TableByTable : CatalogWay::Bulk};
    else
        request.source = SnapshotSource{snapshot};
    request.outputFolder = options.value(QStringLiteral("out"));
    request.layers = GenerationLayers::Parse(setting("layers"));
    request.codePage = setting("encoding");
    request.saveSnapshot = options.value(QStringLiteral("save-snapshot"));
    request.keepEdits = given("keep-edits");
    request.force = given("force");
    request.showBase = given("diff3");
    request.prune = given("prune");
    const auto patterns = [&](const char* option) {
        const QString name = QString::fromLatin1(option);
        if (!options.isSet(name))
            return QStringList();
        // Blanks around the commas are no part of a pattern: "Orders, Customers".
        QStringList list = options.value(name).split(u',');
        for (QString& pattern : list)
            pattern = pattern.trimmed();
        return list;
    };
    request.tables = given("tables") || given("exclude")
                         ? TableChoice(patterns("tables"), patterns("exclude"))
                         : RecordedTables(last);
    request.progress = [](const QString& text) { Print(stderr, text); };
    request.tablesLoaded = TellTablesLoaded;
    return request;
}

int PrintDatabases(const QCommandLineParser& options) {
    if (ConnectionString(options).isEmpty())
        throw VorlanError(ErrorKind::Other, QStringLiteral("Give the server with --connection TEXT."));
    for (const QString& name : vorlan::ListDatabases(ConnectionString(options)))
        Print(stdout, name);
    return 0;
}

// 0: done; 3: done, with files left for the user (conflicting or unreadable), listed.
int Generate(const GenerationRequest& request) {
    const GenerationOutcome outcome = RunGeneration(request);
    Print(stdout, QStringLiteral("Generated files written to %1")
                      .arg(QDir::toNativeSeparators(QFileInfo(request.outputFolder).absoluteFilePath())));
    for (const QString& path : outcome.gone)
        Print(stderr, QStringLiteral("gone       ") + path +
                          (outcome.goneEdited.contains(path) ? QStringLiteral(" (edited)") : QString()));
    for (const QString& path : outcome.pruned)
        Print(stderr, QStringLiteral("removed    ") + path);
    for (const QString& path : outcome.unreadable)
        Print(stderr, QStringLiteral("unreadable ") + path);
    for (const QString& path : outcome.conflicting)
        Print(stderr, QStringLiteral("conflict   ") + path);
    if (request.keepEdits)
        Print(stderr,
              QStringLiteral("Kept edits: %1 merged, %2 conflicting%3, %4 gone.")
                  .arg(outcome.merged.size())
                  .arg(outcome.conflicting.size())
                  .arg(outcome.conflictPlaces.isEmpty()
                           ? QString()
                           : QStringLiteral(" (%1)").arg(outcome.conflictPlaces.join(QStringLiteral(", "))))
                  .arg(outcome.gone.size()));
    return outcome.conflicting.isEmpty() && outcome.unreadable.isEmpty() ? 0 : 3;
}

// 0: nothing to write; 1: files to write or merge; 3: some would conflict or cannot be read.
int CheckMerges(const GenerationRequest& request, bool withDiffs) {
    const QList<KeptFile> files = CheckKeepingEdits(request, withDiffs);
    bool conflicts = false;
    for (const KeptFile& file : files) {
        QString line;
        switch (file.kind) {
        case KeptFile::Kind::Written:
            line = QStringLiteral("write      ");
            break;
        case KeptFile::Kind::Merged:
            line = QStringLiteral("merge      ");
            break;
        case KeptFile::Kind::Conflicting:
            line = QStringLiteral("conflict   ");
            conflicts = true;
            break;
        case KeptFile::Kind::Unreadable:
            line = QStringLiteral("unreadable ");
            conflicts = true;
            break;
        case KeptFile::Kind::Gone:
            line = QStringLiteral("gone       ");
            break;
        }
        line += file.path;
        if (!file.reason.isEmpty())
            line += QStringLiteral(": ") + file.reason;
        Print(stdout, line);
        if (withDiffs)
            std::fputs(file.diff.toLocal8Bit().constData(), stdout);
    }
    const bool changes = std::any_of(files.begin(), files.end(), [](const KeptFile& file) {
        return file.kind == KeptFile::Kind::Written || file.kind == KeptFile::Kind::Merged;
    });
    if (conflicts)
        return 3;
    if (!changes)
        Print(stderr, QStringLiteral("Up to date."));
    return changes ? 1 : 0;
}

// 0: the folder holds what would be generated; 1: files to add or change, listed.
int Check(const GenerationRequest& request, bool withDiffs) {
    const QList<TreeDifference> differences = CheckGeneration(request, withDiffs);
    for (const TreeDifference& difference : differences) {
        const bool added = difference.kind == TreeDifference::Kind::Added;
        Print(stdout, (added ? QStringLiteral("added   ") : QStringLiteral("changed ")) + difference.path);
        if (withDiffs)
            std::fputs(difference.diff.toLocal8Bit().constData(), stdout);
    }
    if (differences.isEmpty())
        Print(stderr, QStringLiteral("Up to date."));
    else
        Print(stderr, QStringLiteral("%1 files to add or change.").arg(differences.size()));
    return differences.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vorlan-gen"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QCommandLineParser options;
    cli::AddOptions(options);
    // A mistake on the command line is an error like any other: exit code 2 under --check, where 1
    // means "files to add or change".
    QString mistake;
    if (!options.parse(app.arguments()))
        mistake = options.errorText();
    else if (const QString repeated = cli::RepeatedOption(options); !repeated.isEmpty())
        mistake = QStringLiteral("%1 is given more than once").arg(repeated);
    if (!mistake.isEmpty()) {
        Print(stderr, QStringLiteral("vorlan-gen: %1 (see --help)").arg(mistake));
        return app.arguments().contains(QStringLiteral("--check")) ? 2 : 1;
    }
    const bool check = options.isSet(QStringLiteral("check"));
    if (options.isSet(QStringLiteral("help"))) {
        std::fputs(cli::HelpText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (options.isSet(QStringLiteral("version"))) {
        Print(stdout, QStringLiteral("vorlan-gen %1").arg(QCoreApplication::applicationVersion()));
        return 0;
    }
    try {
        if (options.isSet(QStringLiteral("list-databases")))
            return PrintDatabases(options);
        const GenerationRequest request = Request(options);
        if (check && request.keepEdits)
            return CheckMerges(request, options.isSet(QStringLiteral("diff")));
        return check ? Check(request, options.isSet(QStringLiteral("diff"))) : Generate(request);
    } catch (const EditedFilesError& error) {
        // Its own exit code: nothing was written, and the user chooses to merge or to replace.
        Print(stderr, QStringLiteral("vorlan-gen: nothing was written: %1 changed since Vorlan last wrote "
                                     "them. Run again with --keep-edits to merge your edits, or with --force "
                                     "to replace them.")
                          .arg(error.Files().size() == 1
                                   ? QStringLiteral("1 file was")
                                   : QStringLiteral("%1 files were").arg(error.Files().size())));
        for (const QString& path : error.Files())
            Print(stderr, QStringLiteral("edited     ") + path);
        return 4;
    } catch (const VorlanError& error) {
        Print(stderr, QStringLiteral("vorlan-gen: ") + error.Message());
        return check ? 2 : 1;
    }
}
