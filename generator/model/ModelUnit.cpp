/*
 * Produces the model unit text of each table from template lines and saves it, together with one
 * shared BaseModel unit. MakeModelUnit goes over the fields once. Each field adds lines to four
 * separate sections: declarations, public properties, constructor and destructor. The sections are
 * then joined in a fixed order between the head and the tail. TDDatabase::MakeModelUnit writes
 * BaseModel first and then one unit per table through ForEachInOrder, so the files land in table
 * order.
 */
#include "FieldType.h"
#include "GeneratedFile.h"
#include "ModelUnitTemplate.h"
#include "OrderedParallel.h"
#include "PascalString.h"
#include "Table_Model.h"
#include "TemplateFill.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// Each template line is filled with values as %1, %2 and so on, and ends with CR LF; lines without
// placeholders get an empty value list.
template <size_t N>
void AppendLines(QString& text, const char* const (&lines)[N], const QStringList& values) {
    for (const char* line : lines) {
        FillInto(text, line, values);
        text += kCrLf;
    }
}
} // namespace

// These lines are read as UTF-8 and never filled, so any percent sign in them stays as written.
QString BaseModelText() {
    QString text;
    for (const char* line : ModelUnitTemplate::BaseModel)
        text += QString::fromUtf8(line) + kCrLf;
    return text;
}

QString TDTable::MakeModelUnit() const {
    using namespace ModelUnitTemplate;
    const QList<TDField*> fields = Fields();
    QString head, declarations, publicPart, constructorPart, destructorPart;
    AppendLines(head, Head, {FTablename});
    AppendLines(publicPart, PublicHead, {});
    AppendLines(constructorPart, ImplementationHead, {FTablename});
    AppendLines(destructorPart, DestructorHead, {FTablename});
    // These are capacity estimates per field; they only reserve space and do not limit what the
    // sections hold.
    declarations.reserve(32 * fields.size());
    publicPart.reserve(publicPart.size() + 80 * fields.size());
    constructorPart.reserve(constructorPart.size() + 128 * fields.size());
    destructorPart.reserve(destructorPart.size() + 32 * fields.size());
    const auto appendLine = [](QString& part, const char* line, std::initializer_list<QString> values) {
        FillInto(part, line, values);
        part += kCrLf;
    };
    for (const TDField* field : fields) {
        // Every line of a field gets the same three values: %1 the table name, %2 the field name,
        // %3 the remark passed through PascalString.
        const std::initializer_list<QString> values{FTablename, field->FieldName(),
                                                    PascalString(field->Remark())};
        appendLine(declarations, FieldDeclaration, values);
        appendLine(publicPart, Property, values);
        appendLine(constructorPart, CreateField, values);
        // Only auto-increment fields get the extra type line. Fields with an empty remark get no
        // remark assignment.
        if (field->Dtype() == FieldType::ftAutoInc)
            appendLine(constructorPart, AutoIncType, values);
        appendLine(constructorPart, FieldNameAssignment, values);
        if (!field->Remark().isEmpty())
            appendLine(constructorPart, RemarkAssignment, values);
        appendLine(destructorPart, FreeField, values);
    }
    // Every field contributes to every section, so the sections are kept apart while looping and
    // only joined here: head, declarations, public part, constructor, destructor, tail.
    QString text;
    text.reserve(head.size() + declarations.size() + publicPart.size() + constructorPart.size() +
                 destructorPart.size() + 64);
    text += head;
    text += declarations;
    text += publicPart;
    text += constructorPart;
    text += destructorPart;
    AppendLines(text, Tail, {});
    return text;
}

QString TDDatabase::MakeModelUnit() {
    const QString folder = GeneratedFile::PathIn(SavePath(), QStringLiteral("Model"));
    GeneratedFile::EnsureFolder(folder);
    GeneratedFile::SaveLines(GeneratedFile::PathIn(folder, QStringLiteral("BaseModel.pas")), BaseModelText(),
                             FEncoding);
    const QList<TDTable*> tables = Tables();
    // Each item builds its own table's text, so units can be built on several threads while still
    // being saved in table order.
    ForEachInOrder(tables.size(), [&](qsizetype i) {
        const TDTable* table = tables[i];
        GeneratedFile::SaveLines(
            GeneratedFile::PathIn(folder,
                                  QStringLiteral("DZModel") + table->Tablename() + QStringLiteral(".pas")),
            table->MakeModelUnit(), FEncoding);
    });
    return {};
}
