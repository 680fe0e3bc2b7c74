#include "model/FieldType.h"
#include "model/Table_Model.h"
#include "text/NameForms.h"
#include "text/PascalLiterals.h"
#include "text/TemplateFill.h"
#include "units/ModelUnitTemplate.h"
#include "units/PascalString.h"

namespace vorlan {

namespace {
const QString kCrLf = QStringLiteral("\r\n");

template <size_t N>
void AppendLines(QString& text, const char* const (&lines)[N], std::initializer_list<Placeholder> values) {
    for (const char* line : lines) {
        FillInto(text, line, values);
        text += kCrLf;
    }
}

// The field type as the generated code names it. Free Pascal 3.2.2 names the types up to
// ftWideMemo; a later one (never read from a catalog) is written by its ordinal, which Delphi reads
// as the same type.
QString FieldTypeText(quint8 code) {
    constexpr quint8 LastNamedByBoth = 39; // ftWideMemo
    return code <= LastNamedByBoth ? FieldType::Name(code) : QStringLiteral("TFieldType(%1)").arg(code);
}

QString BaseModelText() {
    QString text;
    for (const char* line : ModelUnitTemplate::BaseModel)
        text += QString::fromUtf8(line) + kCrLf;
    return text;
}
} // namespace

QString TDTable::MakeModelUnit() const {
    using namespace ModelUnitTemplate;
    const QList<TDField*> fields = Fields();
    QString head, declarations, publicPart, constructorPart, destructorPart;
    AppendLines(head, Head, {{"TableId", FIdent}});
    AppendLines(publicPart, PublicHead, {});
    AppendLines(constructorPart, ImplementationHead, {{"TableId", FIdent}});
    AppendLines(destructorPart, DestructorHead, {{"TableId", FIdent}});
    declarations.reserve(32 * fields.size());
    publicPart.reserve(publicPart.size() + 80 * fields.size());
    constructorPart.reserve(constructorPart.size() + 128 * fields.size());
    destructorPart.reserve(destructorPart.size() + 32 * fields.size());
    for (const TDField* field : fields) {
        const QString remark = PascalString(field->Remark());
        const QString ref = NameForms::Ref(*field);
        const QString text = NameForms::Text(*field);
        const QString fieldType = FieldTypeText(field->Dtype());
        const QString size = QString::number(field->Size());
        const Placeholder values[] = {{"ColumnId", field->Ident()}, {"ColumnRef", ref},
                                      {"ColumnText", text},         {"Remark", remark},
                                      {"FieldType", fieldType},     {"Size", size}};
        const auto appendLine = [&values](QString& part, const char* line) {
            FillInto(part, line, values);
            part += kCrLf;
        };
        appendLine(declarations, FieldDeclaration);
        appendLine(publicPart, Property);
        appendLine(constructorPart, CreateField);
        appendLine(constructorPart, FieldTypeAssignment);
        appendLine(constructorPart, SizeAssignment);
        appendLine(constructorPart, FieldNameAssignment);
        if (!field->Remark().isEmpty())
            appendLine(constructorPart, RemarkAssignment);
        appendLine(destructorPart, FreeField);
    }
    QString text;
    text.reserve(head.size() + declarations.size() + publicPart.size() + constructorPart.size() +
                 destructorPart.size() + 64);
    text += head;
    text += declarations;
    text += publicPart;
    text += constructorPart;
    text += destructorPart;
    AppendLines(text, Tail, {});
    return WithShortLiterals(std::move(text));
}

FileList TDDatabase::MakeModelUnit() const {
    FileList files;
    files.AddFolder(QStringLiteral("Model"));
    files.Add({QStringLiteral("Model/BaseModel.pas"), BaseModelText(), LineRule::EachLine});
    for (const TDTable* table : Tables())
        files.AddPart([table] {
            return GeneratedFiles{{QStringLiteral("Model/DZModel") + table->Ident() + QStringLiteral(".pas"),
                                   table->MakeModelUnit(), LineRule::EachLine}};
        });
    return files;
}

} // namespace vorlan
