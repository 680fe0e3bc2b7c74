/*
 * Writes the project file, the main unit and the main form for the database. Each builder returns
 * a list of items, and SaveItems writes those items. The table names, in Tables() order, drive
 * everything that varies: the uses clause, the per-table form lines, one button declaration and
 * one handler per table, and a two-column grid of buttons on the form.
 */
#include "ButtonSnippet.h"
#include "GeneratedFile.h"
#include "ProjectUnitTemplate.h"
#include "Table_Model.h"
#include "TemplateFill.h"

#include <span>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// Each template line, filled with the single value as %1, becomes its own item.
void AppendItems(QStringList& items, std::span<const char* const> lines, const QString& value) {
    for (const char* line : lines)
        items << Fill(line, {value});
}

// The template filled once per table name.
QStringList PerTable(const char* line, const QStringList& tables) {
    QStringList lines;
    for (const QString& table : tables)
        lines << Fill(line, {table});
    return lines;
}

QStringList ProjectFile(const QString& database, const QStringList& tables) {
    using namespace ProjectUnitTemplate;
    QStringList items;
    AppendItems(items, ProjectHead, database);
    // Both branches leave the uses clause ending in exactly one semicolon; here the last character
    // of the last head item is swapped for it.
    if (tables.isEmpty()) {
        // No table units: the BaseModel line ends the uses clause.
        items.last().chop(1);
        items.last() += u';';
    } else {
        QString block;
        for (const QString& table : tables)
            for (const char* line : ProjectTableUnits)
                block += Fill(line, {table}) + kCrLf;
        // This drops the final CR LF and the one character before it, so the last unit line's
        // closing character gives way to the semicolon appended next.
        block.chop(3);
        items << block + u';';
    }
    AppendItems(items, ProjectBegin, database);
    for (const QString& table : tables)
        AppendItems(items, ProjectTableForms, table);
    AppendItems(items, ProjectEnd, database);
    return items;
}

QStringList MainUnit(const QStringList& tables) {
    using namespace ProjectUnitTemplate;
    QStringList items;
    AppendItems(items, MainUnitHead, {});
    // All button declarations form a single item joined by CR LF, with no break after the last
    // one. Without tables the item is empty.
    items << PerTable(ButtonDeclaration, tables).join(kCrLf);
    items << PerTable(HandlerDeclaration, tables).join(kCrLf);
    AppendItems(items, MainUnitMiddle, {});
    // Without tables there is no query unit to name.
    if (!tables.isEmpty())
        items << QString::fromLatin1(MainUnitUsesStart) + PerTable(MainUnitUsesUnit, tables).join(u',') +
                     QString::fromLatin1(MainUnitUsesEnd);
    AppendItems(items, MainUnitResources, {});
    QString handlers;
    // Unlike the joined declarations, every handler line ends with CR LF. With no tables this item
    // is an empty string.
    for (const QString& table : tables)
        for (const char* line : Handler)
            handlers += Fill(line, {table}) + kCrLf;
    items << handlers;
    items << QString::fromLatin1(MainUnitEnd);
    return items;
}

QStringList MainForm(const QStringList& tables) {
    using namespace ProjectUnitTemplate;
    QStringList items;
    AppendItems(items, MainFormHead, {});
    // Buttons are placed two per row, with i % 2 choosing the column and i / 2 the row. For i = 3
    // the button goes ButtonColumnStep right of ButtonLeft and ButtonRowStep below ButtonTop.
    for (qsizetype i = 0; i < tables.size(); ++i) {
        const QString& table = tables[i];
        const QString button = ButtonText(table, ButtonLeft + ButtonColumnStep * int(i % 2),
                                          ButtonTop + ButtonRowStep * int(i / 2), ButtonWidth,
                                          Fill(ButtonCaption, {table}), int(i), Fill(ButtonEvent, {table}));
        items << button;
    }
    items << QString::fromLatin1(MainFormEnd);
    return items;
}
} // namespace

QString TDDatabase::MakeProjectUnit() {
    QStringList tables;
    // The order of Tables() fixes the order of units, form lines, handlers and buttons in all
    // three files.
    for (const TDTable* table : Tables())
        tables << table->Tablename();
    const QString folder = SavePath();
    GeneratedFile::EnsureFolder(folder);
    // The project file is named after the database, and the two main files have fixed names.
    GeneratedFile::SaveItems(GeneratedFile::PathIn(folder, Fdbname + QStringLiteral(".dpr")),
                             ProjectFile(Fdbname, tables), FEncoding);
    GeneratedFile::SaveItems(GeneratedFile::PathIn(folder, QStringLiteral("Mainunit.pas")), MainUnit(tables),
                             FEncoding);
    GeneratedFile::SaveItems(GeneratedFile::PathIn(folder, QStringLiteral("Mainunit.dfm")), MainForm(tables),
                             FEncoding);
    return {};
}
