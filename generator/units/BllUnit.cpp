#include "model/ColumnRoles.h"
#include "model/FieldType.h"
#include "model/Table_Model.h"
#include "text/NameForms.h"
#include "text/PascalLiterals.h"
#include "text/TemplateFill.h"
#include "units/BllUnitTemplate.h"
#include "units/KeyExpressions.h"

#include <QHash>
#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace vorlan {

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// Assembles the lines of one logic unit.
class BllUnitWriter {
  public:
    explicit BllUnitWriter(const TDTable& table)
        : FTable(table), FFields(table.Fields()), FTableSql(NameForms::TableSql(table)),
          FTableText(NameForms::TableText(table)) {
        FColumns.reserve(FFields.size());
        for (const TDField* field : FFields) {
            FColumns.push_back(NamesOf(field));
            FWritesNothing = FWritesNothing && FilledByServer(*field);
            FFormsEnterNothing = FFormsEnterNothing && !HasFormControl(*field);
        }
    }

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
    // A column's name in its three forms: standing alone in Pascal, in SQL and shown, the last two
    // as they stand between the quotes of a Pascal string.
    struct ColumnNames {
        QString ref, sql, text;
    };

    static ColumnNames NamesOf(const TDField* field) {
        return {NameForms::Ref(*field), NameForms::Sql(*field), NameForms::Text(*field)};
    }

    // The key of this key column: its first column's name in SQL, the functions' suffix, and the
    // parameters and WHERE test of all its columns.
    void SetKey(const TDField* key) {
        using namespace BllUnitTemplate;
        FKeySql = NameForms::Sql(*key);
        FKeyBy = KeyFunctionSuffix(FTable, key);
        FKeyParameters.clear();
        FKeyWhere.clear();
        FKeyArguments.clear();
        for (const TDField* column : KeyColumns(FTable, key)) {
            const QString ref = NameForms::Ref(*column);
            const QString type = GetPasTypeName(*column);
            const QString sql = NameForms::Sql(*column);
            const QString value = GetSqlValueExpr(column->Dtype(), ref);
            const std::initializer_list<Placeholder> values{
                {"KeyRef", ref}, {"KeyType", type}, {"KeySql", sql}, {"KeyValue", value}};
            if (!FKeyParameters.isEmpty()) {
                FKeyParameters += QLatin1String(KeyParameterSeparator);
                FKeyWhere += QLatin1String(KeyTestSeparator);
                FKeyArguments += QLatin1String(KeyArgumentSeparator);
            }
            FillInto(FKeyParameters, KeyParameter, values);
            FillInto(FKeyWhere, KeyTest, values);
            FillInto(FKeyArguments, KeyArgument, values);
        }
    }

    // The template values, with the current column and key.
    std::array<Placeholder, 11> Values(const ColumnNames* column = nullptr) const {
        return {{{"TableId", FTable.Ident()},
                 {"TableSql", FTableSql},
                 {"TableText", FTableText},
                 {"ColumnRef", column ? QStringView(column->ref) : QStringView()},
                 {"ColumnSql", column ? QStringView(column->sql) : QStringView()},
                 {"ColumnText", column ? QStringView(column->text) : QStringView()},
                 {"KeySql", FKeySql},
                 {"KeyBy", FKeyBy},
                 {"KeyParameters", FKeyParameters},
                 {"KeyWhere", FKeyWhere},
                 {"KeyArguments", FKeyArguments}}};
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
                AppendPerColumn(AddColumn, /*writtenOnly=*/true);
            else if (text == GetModelValuesMark)
                AppendGetModelValues();
            else if (text == DeleteListColumnsMark)
                AppendPerColumn(DeleteListColumn);
            else if (text == DeleteListOrColumnsMark)
                AppendPerColumn(DeleteListOrColumn);
            else if (text == UpdateAssignmentsMark)
                AppendUpdateAssignments();
            else if (text == AddListsEndMark)
                Append(FFormsEnterNothing ? std::span<const char* const>(AddListsEndOrDefaultValues)
                                          : std::span<const char* const>(AddListsEnd));
            else if (text == UpdateMethodMark)
                Append(FWritesNothing ? std::span<const char* const>(UpdateNothing)
                                      : std::span<const char* const>(UpdateMethod));
            else if (text.find(ColumnsMark) != std::string_view::npos)
                AppendColumnList(text);
            else {
                FillInto(FText, line, Values());
                FText += kCrLf;
            }
        }
    }

    // The group once per column; with writtenOnly, not for the columns the server fills.
    void AppendPerColumn(std::span<const char* const> group, bool writtenOnly = false) {
        for (qsizetype j = 0; j < FFields.size(); ++j) {
            if (writtenOnly && FFields[j]->Computed())
                continue;
            const auto values = Values(&FColumns[size_t(j)]);
            for (const char* line : group) {
                FillInto(FText, line, values);
                FText += kCrLf;
            }
        }
    }

    void AppendGetModelValues() {
        using namespace BllUnitTemplate;
        const QList<bool> shared = SharedFoldedNames();
        for (qsizetype j = 0; j < FFields.size(); ++j) {
            const auto values = Values(&FColumns[size_t(j)]);
            if (!shared[j]) {
                FillInto(FText, GetModelValue, values);
            } else {
                std::array<Placeholder, 12> placed;
                std::copy(values.begin(), values.end(), placed.begin());
                const QString place = QString::number(j);
                placed.back() = {"ColumnPlace", place};
                FillInto(FText, GetModelValueByPlace, placed);
            }
            FText += kCrLf;
        }
    }

    // For each column, whether another column of the table has its name in other letters.
    QList<bool> SharedFoldedNames() const {
        QHash<QString, int> count;
        QStringList folded;
        folded.reserve(FFields.size());
        for (const TDField* field : FFields) {
            folded << field->FieldName().toCaseFolded();
            ++count[folded.back()];
        }
        QList<bool> shared;
        shared.reserve(FFields.size());
        for (const QString& name : folded)
            shared << (count.value(name) > 1);
        return shared;
    }

    // Every column after the start, a line break after each fifth one unless it is the last; the
    // final character (the last column's comma) gives way to the end.
    void AppendColumnList(std::string_view line) {
        using namespace BllUnitTemplate;
        const size_t mark = line.find(ColumnsMark);
        const QByteArray start(line.data(), qsizetype(mark));
        const QByteArray end(line.substr(mark + std::string_view(ColumnsMark).size()).data());
        QString list = Fill(start.constData(), Values());
        for (qsizetype j = 0; j < FFields.size(); ++j) {
            list += FColumns[size_t(j)].sql + u',';
            if (j % 5 == 4 && j + 1 < FFields.size())
                list += QString::fromLatin1(ColumnsLineEnd) + kCrLf + QString::fromLatin1(ColumnsLineStart);
        }
        list.chop(1);
        FText += list + Fill(end.constData(), Values()) + kCrLf;
    }

    // One assignment per column the server does not fill (identity, computed, rowversion, period);
    // the last one ends in the WHERE clause of the current key.
    void AppendUpdateAssignments() {
        using namespace BllUnitTemplate;
        QString assignments;
        for (qsizetype j = 0; j < FFields.size(); ++j) {
            if (FFields[j]->Dtype() == FieldType::ftAutoInc || FFields[j]->Computed())
                continue;
            assignments += (assignments.isEmpty() ? QString() : kCrLf) +
                           Fill(UpdateAssignment, Values(&FColumns[size_t(j)]));
        }
        if (assignments.isEmpty())
            return;
        assignments.chop(3);
        FText += QString::fromLatin1(UpdateLead) + assignments + Fill(UpdateWhere, Values()) + kCrLf;
    }

    const TDTable& FTable;
    const QList<TDField*> FFields;
    // The names of the columns, in column order.
    std::vector<ColumnNames> FColumns;
    const QString FTableSql, FTableText;
    // The key whose methods are being written: see SetKey.
    QString FKeySql, FKeyBy, FKeyParameters, FKeyWhere, FKeyArguments;
    // Every column is filled by the server (Update has nothing to write); no column is entered on
    // the forms (Add with nothing assigned inserts the server's values).
    bool FWritesNothing = true;
    bool FFormsEnterNothing = true;
    QString FText;
};
} // namespace

QString TDTable::MakeBllUnit() const {
    return WithShortLiterals(BllUnitWriter(*this).Text());
}

FileList TDDatabase::MakeBllUnit() const {
    FileList files;
    files.AddFolder(QStringLiteral("Bll"));
    for (const TDTable* table : Tables())
        files.AddPart([table] {
            return GeneratedFiles{{QStringLiteral("Bll/BLL") + table->Ident() + QStringLiteral(".pas"),
                                   table->MakeBllUnit(), LineRule::EachLine}};
        });
    return files;
}

} // namespace vorlan
