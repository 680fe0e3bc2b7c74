#include "roundtrip/DriverSource.h"

#include "model/Table_Model.h"
#include "text/NameForms.h"

#include <QRegularExpression>

namespace vorlan::roundtrip {

namespace {
// A Pascal string literal of UTF-8 text (the program is compiled as UTF-8 source).
QString Literal(const QString& text) {
    QString result = QStringLiteral("'");
    for (const QChar c : text) {
        if (c.unicode() < 32) {
            result += QStringLiteral("'#%1'").arg(c.unicode());
            continue;
        }
        if (c == u'\'')
            result += u'\'';
        result += c;
    }
    return result + u'\'';
}

// What the user enters: the values of the plan, of one column only when only is given, with the
// text of column instead when replaced is given.
QString Inputs(const TablePlan& plan, const std::optional<UserValue> ColumnPlan::*which, int only = -1,
               int column = -1, const QString& replaced = QString()) {
    QStringList inputs;
    for (qsizetype i = 0; i < plan.columns.size(); ++i) {
        if (only >= 0 && i != only)
            continue;
        const ColumnTrip& trip = plan.columns[i];
        const std::optional<UserValue>& value = trip.plan.*which;
        if (value && !value->input.isEmpty())
            inputs << Literal(trip.field->Ident() + u'=' + (i == column ? replaced : value->input));
    }
    return u'[' + inputs.join(QStringLiteral(", ")) + u']';
}

// Text one character longer than the column takes.
QString TooLong(const ColumnTrip& trip) {
    return QString(trip.column->declared.length + 1, u'x');
}

// Casts the query's key field to the type of the logic unit's key parameter, so that no overload
// is chosen from a Variant.
QString KeyArgument(const TablePlan& plan, const QString& query) {
    const QString value = query + QStringLiteral(".FieldByName(") +
                          Literal(plan.columns[plan.locate].field->FieldName()) + QStringLiteral(").Value");
    return plan.deleteKeyType.compare(QLatin1String("Variant"), Qt::CaseInsensitive) == 0
               ? value
               : plan.deleteKeyType + u'(' + value + u')';
}

void Trip(QString& out, const TablePlan& plan, bool mainForm) {
    const QString id = plan.table->Ident();
    const QString query = QStringLiteral("FormQuery") + id;
    const QString rows = query + QStringLiteral(".AdoQuery1");
    const auto line = [&out](const QString& text) { out += text + u'\n'; };
    const bool keyed = plan.locate >= 0 && !plan.deleteKeyType.isEmpty();
    const QString search = plan.search >= 0 ? plan.columns[plan.search].field->Ident() : QString();
    const auto typeSearch = [&](bool typed) {
        if (plan.search >= 0)
            line(QStringLiteral("  TypeInto(%1, %2, %3);")
                     .arg(query, Literal(search),
                          Literal(typed ? plan.columns[plan.search].plan.add->input : QString())));
        line(QStringLiteral("  Click(%1, 'btnQuery');").arg(query));
        line(QStringLiteral("  ExpectMessages([]);"));
    };
    const QString locateField =
        plan.locate >= 0 ? Literal(plan.columns[plan.locate].field->FieldName()) : QString();

    line(QStringLiteral("procedure Trip%1;").arg(id));
    line(QStringLiteral("var\n  Key, Seed: string;\n  Bll: TBLL%1;\n  Model: TModel%1;").arg(id));
    line(QStringLiteral("begin"));
    line(QStringLiteral("  Seed := Step('start');"));
    line(mainForm ? QStringLiteral("  Click(Form1, 'btn%1');").arg(id)
                  : QStringLiteral("  %1.Show;").arg(query));
    // Refused saves first: the form's own check, then the server's; neither may change a row.
    if (plan.notANumber >= 0) {
        line(QStringLiteral("  FormUser.Expect('BtnAdd', %1);")
                 .arg(Inputs(plan, &ColumnPlan::add, -1, plan.notANumber, QStringLiteral("12abc"))));
        line(QStringLiteral("  Click(%1, 'btnAdd');").arg(query));
        line(QStringLiteral("  ExpectMessageContaining(%1);")
                 .arg(Literal(plan.columns[plan.notANumber].field->FieldName())));
        line(QStringLiteral("  Step('unchanged');"));
    }
    if (plan.tooLong >= 0) {
        line(QStringLiteral("  FormUser.Expect('BtnAdd', %1);")
                 .arg(Inputs(plan, &ColumnPlan::add, -1, plan.tooLong, TooLong(plan.columns[plan.tooLong]))));
        line(QStringLiteral("  Click(%1, 'btnAdd');").arg(query));
        line(QStringLiteral("  ExpectMessageContaining('truncated');"));
        line(QStringLiteral("  Step('unchanged');"));
    }
    line(QStringLiteral("  FormUser.Expect('BtnAdd', %1);").arg(Inputs(plan, &ColumnPlan::add)));
    line(QStringLiteral("  Click(%1, 'btnAdd');").arg(query));
    line(QStringLiteral("  ExpectMessages(['Add succ']);"));
    line(QStringLiteral("  Key := Step('added');"));
    if (!keyed) {
        // No key: the modify button says so and opens nothing; the record goes with DeleteList.
        typeSearch(false);
        line(QStringLiteral("  SelectRowNumber(%1, Key);").arg(rows));
        line(QStringLiteral("  FormUser.Expect('', []);"));
        line(QStringLiteral("  Click(%1, 'btnModify');").arg(query));
        line(QStringLiteral("  ExpectOneMessage;"));
        line(QStringLiteral("  Step('unchanged');"));
        line(QStringLiteral("  Model := TModel%1.Create;").arg(id));
        line(QStringLiteral("  Bll := TBLL%1.Create(DataModule1.Con1);").arg(id));
        line(QStringLiteral("  try"));
        for (const ColumnTrip& trip : plan.columns)
            if (trip.plan.add && trip.plan.add->stored)
                line(QStringLiteral("    Model.%1.Value := %2.FieldByName(%3).Value;")
                         .arg(NameForms::Ref(*trip.field), rows, Literal(trip.field->FieldName())));
        line(QStringLiteral("    if not Bll.DeleteList(Model) then raise "
                            "ERoundTripFailure.Create('DeleteList deleted no row');"));
        line(QStringLiteral("  finally\n    Bll.Free;\n    Model.Free;\n  end;"));
        line(QStringLiteral("  Step('deleted');"));
        line(QStringLiteral("end;\n"));
        return;
    }
    typeSearch(true);
    line(QStringLiteral("  SelectRow(%1, %2, Key);").arg(rows, locateField));
    if (plan.modify >= 0) {
        line(QStringLiteral("  FormUser.Expect('BtnSave', %1);")
                 .arg(Inputs(plan, &ColumnPlan::modify, plan.modify)));
        line(QStringLiteral("  Click(%1, 'btnModify');").arg(query));
        line(QStringLiteral("  ExpectMessages(['Modify succ']);"));
        line(QStringLiteral("  Step('modified');"));
        line(QStringLiteral("  if Seed <> '' then\n  begin"));
        typeSearch(false);
        line(QStringLiteral("  SelectRow(%1, %2, Seed);").arg(rows, locateField));
        line(QStringLiteral("  FormUser.Expect('BtnSave', %1);")
                 .arg(Inputs(plan, &ColumnPlan::modifyAgain, plan.modify)));
        line(QStringLiteral("  Click(%1, 'btnModify');").arg(query));
        line(QStringLiteral("  ExpectMessages(['Modify succ']);"));
        line(QStringLiteral("  Step('modified seed');"));
        line(QStringLiteral("  end;"));
    }
    typeSearch(false);
    line(QStringLiteral("  SelectRow(%1, %2, Key);").arg(rows, locateField));
    line(QStringLiteral("  Bll := TBLL%1.Create(DataModule1.Con1);").arg(id));
    line(QStringLiteral("  try"));
    line(QStringLiteral("    if not Bll.DeleteModel(%1) then raise ERoundTripFailure.Create('DeleteModel "
                        "deleted no row');")
             .arg(KeyArgument(plan, rows)));
    line(QStringLiteral("  finally\n    Bll.Free;\n  end;"));
    line(QStringLiteral("  Step('deleted');"));
    line(QStringLiteral("end;\n"));
}
} // namespace

ProjectParts PartsOfProject(const QString& projectText, const QStringList& uncompiled) {
    ProjectParts parts;
    static const QRegularExpression unitLine(QStringLiteral(R"(^\s*(\S+) in ')"));
    static const QRegularExpression formLine(QStringLiteral(R"(^\s*Application\.CreateForm\(.*\);)"));
    // Free Pascal takes identifiers of ASCII letters only; a character the code page lacks is "?".
    const auto compilable = [&uncompiled](const QString& line) {
        for (const QString& name : uncompiled)
            if (line.contains(name + u' ', Qt::CaseInsensitive) ||
                line.contains(name + u',', Qt::CaseInsensitive))
                return false;
        return std::all_of(line.begin(), line.end(), [](QChar c) { return c.unicode() < 0x80 && c != u'?'; });
    };
    bool usesUncompilable = false;
    for (const QString& line : projectText.split(QStringLiteral("\r\n"))) {
        if (const QRegularExpressionMatch unit = unitLine.match(line); unit.hasMatch()) {
            if (compilable(unit.captured(1) + u' '))
                parts.units << unit.captured(1);
            else
                usesUncompilable = true;
        } else if (formLine.match(line).hasMatch() && compilable(line)) {
            parts.createForms << line.trimmed();
        }
    }
    parts.mainForm = !usesUncompilable;
    if (!parts.mainForm) {
        parts.units.removeIf([](const QString& unit) {
            return unit.compare(QLatin1String("MainUnit"), Qt::CaseInsensitive) == 0;
        });
        parts.createForms.removeIf(
            [](const QString& line) { return line.contains(QLatin1String("TForm1,")); });
    }
    return parts;
}

QString DriverSource(const ProjectParts& parts, const QList<TablePlan>& plans) {
    QString out;
    out += QStringLiteral("program RoundTrip;\n{$mode delphi}{$H+}\n{$codepage utf8}\n");
    out += QStringLiteral("uses\n  cwstring, SysUtils, Classes, Variants, DB, Forms, RoundTripUser,\n  ");
    out += parts.units.join(QStringLiteral(",\n  "));
    out += QStringLiteral(";\n\n");
    for (const TablePlan& plan : plans)
        if (plan.skipped.isEmpty())
            Trip(out, plan, parts.mainForm);
    out += QStringLiteral("begin\n  UseUserLocale;\n  Application.Initialize;\n");
    for (const QString& line : parts.createForms) {
        out += QStringLiteral("  ") + line + u'\n';
        if (line.contains(QLatin1String("TDataModule1")))
            out += QStringLiteral("  DataModule1.con1.ConnectionString := "
                                  "GetEnvironmentVariable('VORLAN_ROUNDTRIP_CONNECTION');\n");
    }
    out += QStringLiteral("  FormUser := TFormUser.Create;\n");
    for (const TablePlan& plan : plans)
        if (plan.skipped.isEmpty())
            out += QStringLiteral("  RunTable(Trip%1);\n").arg(plan.table->Ident());
    out += QStringLiteral("  FormUser.Free;\n  WriteLn('done');\nend.\n");
    return out;
}

} // namespace vorlan::roundtrip
