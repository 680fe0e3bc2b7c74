#include "FieldType.h"
#include "GeneratedFile.h"
#include "ModelUnitTemplate.h"
#include "OrderedParallel.h"
#include "PascalString.h"
#include "Table_Model.h"
#include "TemplateFill.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");

template <size_t N>
void AppendLines(QString& text, const char* const (&lines)[N], const QStringList& values) {
    for (const char* line : lines) {
        FillInto(text, line, values);
        text += kCrLf;
    }
}
} // namespace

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
    for (const TDField* field : fields) {
        const QStringList values{FTablename, field->FieldName(), PascalString(field->Remark())};
        declarations += Fill(FieldDeclaration, values) + kCrLf;
        publicPart += Fill(Property, values) + kCrLf;
        constructorPart += Fill(CreateField, values) + kCrLf;
        if (field->Dtype() == FieldType::ftAutoInc)
            constructorPart += Fill(AutoIncType, values) + kCrLf;
        constructorPart += Fill(FieldNameAssignment, values) + kCrLf;
        if (!field->Remark().isEmpty())
            constructorPart += Fill(RemarkAssignment, values) + kCrLf;
        destructorPart += Fill(FreeField, values) + kCrLf;
    }
    QString text = head + declarations + publicPart + constructorPart + destructorPart;
    AppendLines(text, Tail, {});
    return text;
}

QString TDDatabase::MakeModelUnit() {
    const QString folder = GeneratedFile::PathIn(SavePath(), QStringLiteral("Model"));
    GeneratedFile::EnsureFolder(folder);
    GeneratedFile::SaveLines(GeneratedFile::PathIn(folder, QStringLiteral("BaseModel.pas")), BaseModelText(),
                             FEncoding);
    const QList<TDTable*> tables = Tables();
    ForEachInOrder(tables.size(), [&](qsizetype i) {
        const TDTable* table = tables[i];
        GeneratedFile::SaveLines(
            GeneratedFile::PathIn(folder,
                                  QStringLiteral("DZModel") + table->Tablename() + QStringLiteral(".pas")),
            table->MakeModelUnit(), FEncoding);
    });
    return {};
}
