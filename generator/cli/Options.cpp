#include "cli/Options.h"

#include "output/AnsiEncoder.h"

#include <QStringList>

namespace vorlan::cli {
namespace {

struct Option {
    QStringList names;
    QString value; // empty for a switch
    QString text;  // one line of help
    QString defaultValue;
};

Option Switch(const QStringList& names, const QString& text) {
    return {names, {}, text, {}};
}

Option Valued(const QString& name, const QString& value, const QString& text,
              const QString& defaultValue = {}) {
    return {{name}, value, text, defaultValue};
}

const QList<Option>& Table() {
    const QString codePage = QString::fromLatin1(AnsiEncoder::DefaultCodePage);
    static const QList<Option> options{
        Valued(QStringLiteral("snapshot"), QStringLiteral("FILE"),
               QStringLiteral("Generate from a schema snapshot (JSON).")),
        Valued(QStringLiteral("connection"), QStringLiteral("TEXT"),
               QStringLiteral("Generate from a server: its OLE DB connection string.")),
        Valued(QStringLiteral("database"), QStringLiteral("NAME"),
               QStringLiteral("With a server: the database to generate.")),
        Switch({QStringLiteral("list-databases")},
               QStringLiteral("With a server: print its databases and stop.")),
        Switch({QStringLiteral("table-by-table")},
               QStringLiteral("With a server: read the catalog table by table.")),
        Valued(QStringLiteral("save-snapshot"), QStringLiteral("FILE"),
               QStringLiteral("Also save the schema that was read as a snapshot.")),
        Valued(QStringLiteral("out"), QStringLiteral("DIR"),
               QStringLiteral("Output folder, made when missing.")),
        Valued(QStringLiteral("layers"), QStringLiteral("LIST"),
               QStringLiteral("Layers to write: model,bll,ui (default: all three)."),
               QStringLiteral("model,bll,ui")),
        Valued(QStringLiteral("encoding"), QStringLiteral("NAME"),
               QStringLiteral("Code page of the files (default: %1).").arg(codePage), codePage),
        Valued(QStringLiteral("tables"), QStringLiteral("PATTERNS"),
               QStringLiteral("Only tables matching the patterns, e.g. order*,sales.*")),
        Valued(QStringLiteral("exclude"), QStringLiteral("PATTERNS"),
               QStringLiteral("Leave out the tables matching; wins over --tables.")),
        Switch({QStringLiteral("keep-edits")},
               QStringLiteral("Keep your edits: merge them into the new files.")),
        Switch({QStringLiteral("diff3")},
               QStringLiteral("With --keep-edits: conflict markers show the base too.")),
        Switch({QStringLiteral("prune")}, QStringLiteral("Remove unedited files of tables no longer there.")),
        Switch({QStringLiteral("regenerate")},
               QStringLiteral("With --out: the last run's schema and options there.")),
        Switch({QStringLiteral("force")},
               QStringLiteral("Replace the files you changed since (else: exit 4).")),
        Switch({QStringLiteral("check")}, QStringLiteral("Write nothing; list the files to add or change.")),
        Switch({QStringLiteral("diff")}, QStringLiteral("With --check: show each change as a unified diff.")),
        Switch({QStringLiteral("v"), QStringLiteral("version")},
               QStringLiteral("Print the version and stop.")),
        Switch({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Print this help and stop.")),
    };
    return options;
}

QString Names(const Option& option) {
    QStringList names;
    for (const QString& name : option.names)
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString text = names.join(QStringLiteral(", "));
    if (!option.value.isEmpty())
        text += u' ' + option.value;
    return text;
}

} // namespace

void AddOptions(QCommandLineParser& parser) {
    for (const Option& option : Table())
        parser.addOption(QCommandLineOption(option.names, option.text, option.value, option.defaultValue));
}

QString RepeatedOption(const QCommandLineParser& parser) {
    for (const Option& option : Table())
        if (!option.value.isEmpty() && parser.values(option.names.first()).size() > 1)
            return QStringLiteral("--") + option.names.first();
    return {};
}

QString HelpText() {
    QString text =
        QStringLiteral("Usage: vorlan-gen --snapshot FILE --out DIR [options]\n"
                       "       vorlan-gen --out DIR --regenerate [options]\n"
                       "       vorlan-gen --connection TEXT --database NAME --out DIR [options]\n"
                       "       vorlan-gen --connection TEXT --list-databases\n"
                       "\n"
                       "Writes the Object Pascal source tree of one database: entity units, logic\n"
                       "units, forms, data module and project.\n"
                       "\n"
                       "Options:\n");
    for (const Option& option : Table())
        text += QStringLiteral("  %1 %2\n").arg(Names(option), -22).arg(option.text);
    text += QStringLiteral("\n"
                           "The connection string may come from VORLAN_CONNECTION instead, which keeps a\n"
                           "password out of the process list, e.g.\n"
                           "  \"Provider=SQLOLEDB.1;Data Source=host,1433;User ID=user;Password=secret\"\n"
                           "\n"
                           "Exit codes: 0 done or up to date; 1 an error, or with --check files to add or\n"
                           "change; 2 an error with --check; 3 with --keep-edits, files left conflicting\n"
                           "or unreadable; 4 files changed since Vorlan wrote them would be replaced,\n"
                           "nothing written (--keep-edits merges them, --force replaces them).\n");
    return text;
}

} // namespace vorlan::cli
