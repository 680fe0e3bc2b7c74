#include "BllUnitTemplate.h"
#include "FieldType.h"
#include "GeneratedFile.h"
#include "KeyExpressions.h"
#include "OrderedParallel.h"
#include "Table_Model.h"
#include "TemplateFill.h"

#include <span>
#include <string_view>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// Assembles the lines of one logic unit; the values fill %1 .. %5 of the template lines.
class BllUnitWriter {
  public:
    explicit BllUnitWriter(const TDTable& table) : FTable(table), FFields(table.Fields()) {}

    QString Text() {
        using namespace BllUnitTemplate;
        // Roughly what a unit takes: a fixed part and about seven hundred characters a column.
        FText.reserve(8192 + 768 * FFields.size());
        const QList<TDField*> keys = FTable.KeyFields();
        Append(InterfaceHead);
        for (const TDField* key : keys) {
            SetKey(key);
            Append(KeyDeclarations);
        }
        Append(InterfaceTail);
        Append(ConstructorsAndDestructor);
        Append(Add);
        for (const TDField* key : keys) {
            SetKey(key);
            Append(KeyMethods);
        }
        Append(Tail);
        return FText;
    }

  private:
    void SetKey(const TDField* key) {
        FValues[2] = key->FieldName();
        FValues[3] = GetPasTypeName(key->Dtype());
        FValues[4] = GetSqlValueExpr(key->Dtype(), key->FieldName());
    }

    // The template values with the column's name in place.
    const QStringList& ColumnValues(const TDField* field) {
        FValues[1] = field->FieldName();
        return FValues;
    }

    void Append(std::span<const char* const> lines) {
        using namespace BllUnitTemplate;
        for (const char* line : lines) {
            const std::string_view text(line);
            if (text == ConnectionPrologueMark)
                Append(ConnectionPrologue);
            else if (text == OpenQueryMark)
                Append(OpenQuery);
            else if (text == ExceptionEpilogueMark)
                Append(ExceptionEpilogue);
            else if (text == AddColumnsMark)
                AppendPerColumn(AddColumn);
            else if (text == GetModelValuesMark)
                AppendPerColumn({&GetModelValue, 1});
            else if (text == DeleteListColumnsMark)
                AppendPerColumn(DeleteListColumn);
            else if (text == DeleteListOrColumnsMark)
                AppendPerColumn(DeleteListOrColumn);
            else if (text == UpdateAssignmentsMark)
                AppendUpdateAssignments();
            else if (text.find(ColumnsMark) != std::string_view::npos)
                AppendColumnList(text);
            else {
                FillInto(FText, line, FValues);
                FText += kCrLf;
            }
        }
    }

    void AppendPerColumn(std::span<const char* const> group) {
        for (const TDField* field : FFields) {
            const QStringList& values = ColumnValues(field);
            for (const char* line : group) {
                FillInto(FText, line, values);
                FText += kCrLf;
            }
        }
    }

    // Every column after the start, a line break after each fifth one unless it is the last; the
    // final character (the last column's comma) gives way to the end.
    void AppendColumnList(std::string_view line) {
        using namespace BllUnitTemplate;
        const size_t mark = line.find(ColumnsMark);
        const QByteArray start(line.data(), qsizetype(mark));
        const QByteArray end(line.substr(mark + std::string_view(ColumnsMark).size()).data());
        QString list = Fill(start.constData(), FValues);
        for (qsizetype j = 0; j < FFields.size(); ++j) {
            list += FFields[j]->FieldName() + u',';
            if (j % 5 == 4 && j + 1 < FFields.size())
                list += QString::fromLatin1(ColumnsLineEnd) + kCrLf + QString::fromLatin1(ColumnsLineStart);
        }
        list.chop(1);
        FText += list + Fill(end.constData(), FValues) + kCrLf;
    }

    // One assignment per column that is not auto-increment; the last one ends in the WHERE clause
    // of the current key.
    void AppendUpdateAssignments() {
        using namespace BllUnitTemplate;
        QString assignments;
        for (const TDField* field : FFields) {
            if (field->Dtype() == FieldType::ftAutoInc)
                continue;
            assignments +=
                (assignments.isEmpty() ? QString() : kCrLf) + Fill(UpdateAssignment, ColumnValues(field));
        }
        if (assignments.isEmpty())
            return;
        assignments.chop(3);
        FText += QString::fromLatin1(UpdateLead) + assignments + Fill(UpdateWhere, FValues) + kCrLf;
    }

    const TDTable& FTable;
    const QList<TDField*> FFields;
    // Table name, column name, key name, key type and key value expression.
    QStringList FValues{FTable.Tablename(), QString(), QString(), QString(), QString()};
    QString FText;
};
} // namespace

QString TDTable::MakeBllUnit() const {
    return BllUnitWriter(*this).Text();
}

QString TDDatabase::MakeBllUnit() {
    const QString folder = GeneratedFile::PathIn(SavePath(), QStringLiteral("Bll"));
    GeneratedFile::EnsureFolder(folder);
    const QList<TDTable*> tables = Tables();
    ForEachInOrder(tables.size(), [&](qsizetype i) {
        const TDTable* table = tables[i];
        GeneratedFile::SaveLines(GeneratedFile::PathIn(folder, QStringLiteral("BLL") + table->Tablename() +
                                                                   QStringLiteral(".pas")),
                                 table->MakeBllUnit(), FEncoding);
    });
    return {};
}
