#include "model/Table_Model.h"
#include "naming/PascalIdent.h"
#include "text/ButtonSnippet.h"
#include "text/NameForms.h"
#include "text/TemplateFill.h"
#include "units/ProjectUnitTemplate.h"

#include <span>

namespace vorlan {

namespace {
const QString kCrLf = QStringLiteral("\r\n");

void AppendItems(QStringList& items, std::span<const char* const> lines,
                 std::initializer_list<Placeholder> values = {}) {
    for (const char* line : lines)
        items << Fill(line, values);
}

// The template filled once per table identifier.
QStringList PerTable(const char* line, const QStringList& tables) {
    QStringList lines;
    for (const QString& table : tables)
        lines << Fill(line, {{"TableId", table}});
    return lines;
}

QStringList ProjectFile(const QString& program, const QStringList& tables) {
    using namespace ProjectUnitTemplate;
    QStringList items;
    AppendItems(items, ProjectHead, {{"DatabaseRef", program}});
    if (tables.isEmpty()) {
        // No table units: the BaseModel line ends the uses clause.
        items.last().chop(1);
        items.last() += u';';
    } else {
        QString block;
        for (const QString& table : tables)
            for (const char* line : ProjectTableUnits)
                block += Fill(line, {{"TableId", table}}) + kCrLf;
        block.chop(3);
        items << block + u';';
    }
    AppendItems(items, ProjectBegin);
    for (const QString& table : tables)
        AppendItems(items, ProjectTableForms, {{"TableId", table}});
    AppendItems(items, ProjectEnd);
    return items;
}

// Delphi refuses a line longer than this (F2069).
constexpr qsizetype kLongestLine = 1023;

// The line as it is when it fits; otherwise broken after the last comma that keeps each piece
// within the longest line, the list going on at the start of the next line.
QString BrokenAtCommas(QString line) {
    QString broken;
    while (line.size() > kLongestLine) {
        qsizetype comma = line.lastIndexOf(u',', kLongestLine - 1);
        if (comma < 0)
            comma = line.indexOf(u',');
        if (comma < 0)
            break;
        broken += line.left(comma + 1) + kCrLf;
        line.remove(0, comma + 1);
    }
    return broken + line;
}

QStringList MainUnit(const QStringList& tables) {
    using namespace ProjectUnitTemplate;
    QStringList items;
    AppendItems(items, MainUnitHead);
    items << PerTable(ButtonDeclaration, tables).join(kCrLf);
    items << PerTable(HandlerDeclaration, tables).join(kCrLf);
    AppendItems(items, MainUnitMiddle);
    // Without tables there is no query unit to name.
    if (!tables.isEmpty())
        items << BrokenAtCommas(QString::fromLatin1(MainUnitUsesStart) +
                                PerTable(MainUnitUsesUnit, tables).join(u',') +
                                QString::fromLatin1(MainUnitUsesEnd));
    AppendItems(items, MainUnitResources);
    QString handlers;
    for (const QString& table : tables)
        for (const char* line : Handler)
            handlers += Fill(line, {{"TableId", table}}) + kCrLf;
    items << handlers;
    items << QString::fromLatin1(MainUnitEnd);
    return items;
}

// The tables' identifiers and, in the same order, their names shown on the buttons.
QStringList MainForm(const QStringList& tables, const QStringList& texts) {
    using namespace ProjectUnitTemplate;
    QStringList items;
    AppendItems(items, MainFormHead);
    for (qsizetype i = 0; i < tables.size(); ++i) {
        const QString& table = tables[i];
        items << ButtonText(table, ButtonLeft + ButtonColumnStep * int(i % 2),
                            ButtonTop + ButtonRowStep * int(i / 2), ButtonWidth,
                            Fill(ButtonCaption, {{"TableText", texts[i]}}), int(i),
                            Fill(ButtonEvent, {{"TableId", table}}));
    }
    items << QString::fromLatin1(MainFormEnd);
    return items;
}
} // namespace

FileList TDDatabase::MakeProjectUnit() const {
    QStringList tables, texts;
    for (const TDTable* table : Tables()) {
        tables << table->Ident();
        texts << NameForms::TableText(*table);
    }
    const QString program = PascalIdent::Ident(Fdbname);
    // Each file is a list of items, each followed by CR LF; line breaks inside an item stay.
    const auto items = [](const QString& path, const QStringList& list) {
        return GeneratedFile{path, list.join(kCrLf), LineRule::WholeText};
    };
    FileList files;
    files.Add(items(program + QStringLiteral(".dpr"), ProjectFile(PascalIdent::Standalone(program), tables)));
    files.Add(items(QStringLiteral("Mainunit.pas"), MainUnit(tables)));
    files.Add(items(QStringLiteral("Mainunit.dfm"), MainForm(tables, texts)));
    return files;
}

} // namespace vorlan
