#include "tds/FixtureServer.h"
#include "tds/TerminationSignals.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <exception>

// vorlan-tds-fixture --fixture FILE [--port N] [--rows-out FILE]: serves the fixture until SIGTERM
// or SIGINT. The first line on stdout is the port; at the end, stderr says how many requests were
// served, and the rows of every table as the clients left them go to the --rows-out file as JSON.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A TDS server that answers from a fixture, for tests."));
    parser.addHelpOption();
    const QCommandLineOption fixtureOption(QStringLiteral("fixture"), QStringLiteral("The fixture JSON."),
                                           QStringLiteral("FILE"));
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("The port; 0 or none: any free one."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption rowsOption(
        QStringLiteral("rows-out"), QStringLiteral("Where to write every table's rows at the end, as JSON."),
        QStringLiteral("FILE"));
    parser.addOption(fixtureOption);
    parser.addOption(portOption);
    parser.addOption(rowsOption);
    parser.process(app);
    bool portValid = false;
    const uint port = parser.value(portOption).toUInt(&portValid);
    if (!parser.isSet(fixtureOption) || !portValid || port > 65535) {
        std::fprintf(stderr, "Usage: vorlan-tds-fixture --fixture FILE [--port N] [--rows-out FILE]\n");
        return 2;
    }
    QFile file(parser.value(fixtureOption));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Cannot read the fixture \"%s\": %s\n", qUtf8Printable(file.fileName()),
                     qUtf8Printable(file.errorString()));
        return 1;
    }
    try {
        vorlan::tds::FixtureServer server(file.readAll());
        const vorlan::tds::TerminationSignals termination([&] {
            std::fprintf(stderr, "requests served: %d\n", server.RequestsServed());
            if (parser.isSet(rowsOption)) {
                QFile rows(parser.value(rowsOption));
                if (!rows.open(QIODevice::WriteOnly) || rows.write(server.RowsJson()) < 0)
                    std::fprintf(stderr, "Cannot write the rows to \"%s\": %s\n",
                                 qUtf8Printable(rows.fileName()), qUtf8Printable(rows.errorString()));
            }
            std::fflush(stderr);
            app.quit();
        });
        std::printf("%u\n", unsigned(server.Start(quint16(port))));
        std::fflush(stdout);
        return app.exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
