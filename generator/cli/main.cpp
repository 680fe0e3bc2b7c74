// vorlan-gen: the generation job without windows.
#include "job/GenerationLayers.h"
#include "model/AnsiEncoder.h"
#include "model/GeneratedFile.h"
#include "model/Snapshot.h"
#include "model/VorlanError.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {

void Print(FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
}

int Run(const QCommandLineParser& options) {
    if (options.isSet(QStringLiteral("connection")))
        throw VorlanError(QStringLiteral("--connection: loading from a server is not built yet; use --snapshot."));
    if (!options.isSet(QStringLiteral("snapshot")))
        throw VorlanError(QStringLiteral("Give the schema with --snapshot FILE."));
    if (!options.isSet(QStringLiteral("out")))
        throw VorlanError(QStringLiteral("Give the output folder with --out DIR."));

    const GenerationLayers layers = GenerationLayers::Parse(options.value(QStringLiteral("layers")));
    const AnsiEncoder encoding(options.value(QStringLiteral("encoding")));
    const QString snapshot = options.value(QStringLiteral("snapshot"));
    std::unique_ptr<TDDatabase> database = Snapshot::Load(snapshot);
    database->SetEncoding(encoding);
    Print(stderr, QStringLiteral("Loaded %1 tables of %2 from %3")
                      .arg(database->Tables().size())
                      .arg(database->DBNAME(), snapshot));

    const QString out = QFileInfo(options.value(QStringLiteral("out"))).absoluteFilePath();
    GeneratedFile::EnsureFolder(out);
    database->SetSavePath(QDir::toNativeSeparators(out));
    RunEmitters(*database, layers);
    Print(stdout, QStringLiteral("Generated files written to %1").arg(QDir::toNativeSeparators(out)));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vorlan-gen"));
    QCommandLineParser options;
    options.setApplicationDescription(
        QStringLiteral("Writes the Object Pascal source tree of one database: entity units, logic units, forms, "
                       "data module and project."));
    options.addHelpOption();
    options.addOptions({
        {QStringLiteral("snapshot"), QStringLiteral("Schema snapshot (JSON) to generate from."), QStringLiteral("FILE")},
        {QStringLiteral("out"), QStringLiteral("Output folder, created when missing."), QStringLiteral("DIR")},
        {QStringLiteral("layers"), QStringLiteral("Layers to write: model,bll,ui (default all)."),
         QStringLiteral("LIST"), QStringLiteral("model,bll,ui")},
        {QStringLiteral("encoding"), QStringLiteral("Code page of the generated files (default windows-936)."),
         QStringLiteral("NAME"), QString::fromLatin1(AnsiEncoder::DefaultCodePage)},
        {QStringLiteral("connection"), QStringLiteral("OLE DB connection string of a server."), QStringLiteral("TEXT")},
    });
    options.process(app);
    try {
        return Run(options);
    } catch (const VorlanError& error) {
        Print(stderr, QStringLiteral("vorlan-gen: ") + error.Message());
        return 1;
    }
}
