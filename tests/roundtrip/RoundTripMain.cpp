/*
 * Reads the command line into RoundTripOptions, runs the round trip with its report on stdout, and
 * maps the outcome to an exit code: 0 when every table tried round-trips, 1 when one does not, 2
 * for a usage error or when the run throws. The tests folder always comes from the build's
 * VORLAN_TESTS_DIR, and the generator defaults to VORLAN_GEN.
 */
#include "model/VorlanError.h"
#include "roundtrip/RoundTrip.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

// vorlan-round-trip (--snapshot FILE [--merged] | --fixture FILE --database NAME) [--work DIR]
// [--vorlan-gen FILE]:
// serves the database from the fixture server, generates its project, and runs it as a user would.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Generates a project and runs its forms against the fixture server, table by table."));
    parser.addHelpOption();
    const QCommandLineOption snapshot(QStringLiteral("snapshot"), QStringLiteral("A schema snapshot."),
                                      QStringLiteral("FILE"));
    const QCommandLineOption fixture(QStringLiteral("fixture"),
                                     QStringLiteral("A fixture of the fixture server."),
                                     QStringLiteral("FILE"));
    const QCommandLineOption database(QStringLiteral("database"),
                                      QStringLiteral("The fixture's database to generate."),
                                      QStringLiteral("NAME"));
    const QCommandLineOption work(
        QStringLiteral("work"), QStringLiteral("Keep the work files in this folder."), QStringLiteral("DIR"));
    const QCommandLineOption generator(QStringLiteral("vorlan-gen"),
                                       QStringLiteral("Generate with this vorlan-gen."),
                                       QStringLiteral("FILE"), QStringLiteral(VORLAN_GEN));
    const QCommandLineOption merged(
        QStringLiteral("merged"),
        QStringLiteral(
            "With a snapshot: regenerate, keeping edits, over an edited tree of an earlier schema."));
    parser.addOptions({snapshot, fixture, database, work, generator, merged});
    parser.process(app);
    // Exactly one source must be given, and --database goes with --fixture only: --snapshot with
    // --database fails the second test, because isSet(fixture) is false while isSet(database) is
    // true.
    if (parser.isSet(snapshot) == parser.isSet(fixture) || parser.isSet(fixture) != parser.isSet(database)) {
        std::fprintf(
            stderr,
            "Usage: vorlan-round-trip (--snapshot FILE | --fixture FILE --database NAME) [--work DIR]\n");
        return 2;
    }
    vorlan::roundtrip::RoundTripOptions options;
    options.snapshot = parser.value(snapshot);
    options.fixture = parser.value(fixture);
    options.database = parser.value(database);
    options.workFolder = parser.value(work);
    options.vorlanGen = parser.value(generator);
    options.testsFolder = QStringLiteral(VORLAN_TESTS_DIR);
    options.merged = parser.isSet(merged);
    // QTextStream flushes when out is destroyed at return, so the lines already reported are
    // written even when RunRoundTrip throws partway.
    QTextStream out(stdout);
    try {
        return vorlan::roundtrip::RunRoundTrip(options, out) ? 0 : 1;
    } catch (const vorlan::VorlanError& error) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(error.Message()));
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
