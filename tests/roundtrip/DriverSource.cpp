/*
 * Generates the Free Pascal program that drives a round trip through a generated project.
 * PartsOfProject takes the unit names and CreateForm lines from the project text. DriverSource
 * writes a program that uses those units and defines one Trip procedure for each plan that is not
 * skipped. Its main block creates the forms, sets the data module's connection string from an
 * environment variable and passes each Trip to RunTable. Each Trip emits calls that set expected
 * form input, click buttons, check messages and mark Step points, with identifiers spelt by
 * AsciiIdentifier to match the compiled copies.
 */
#include "roundtrip/DriverSource.h"

#include "model/Table_Model.h"
#include "roundtrip/AsciiIdentifiers.h"
#include "text/NameForms.h"

#include <QRegularExpression>

namespace vorlan::roundtrip {

namespace {
// A Pascal string literal of UTF-8 text (the program is compiled as UTF-8 source).
QString Literal(const QString& text) {
    // Quotes are doubled, so "it's" becomes 'it''s'. Each control character closes the literal and
    // adds its code, so "a" plus a line feed plus "b" becomes 'a'#10'b'.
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
    // which selects the add, modify or modifyAgain value of each column. Entries are
    // 'Ident=value'. With columns Name ("Bob") and Age ("3"), column 1 and replaced "12abc", the
    // result is ['Name=Bob', 'Age=12abc'].
    QStringList inputs;
    for (qsizetype i = 0; i < plan.columns.size(); ++i) {
        if (only >= 0 && i != only)
            continue;
        const ColumnTrip& trip = plan.columns[i];
        const std::optional<UserValue>& value = trip.plan.*which;
        // The replaced text is typed even when empty: the edit may hold an earlier attempt's.
        if (value && (!value->input.isEmpty() || i == column))
            inputs << Literal(AsciiIdentifier(trip.field->Ident()) + u'=' +
                              (i == column ? replaced : value->input));
    }
    return u'[' + inputs.join(QStringLiteral(", ")) + u']';
}

// Text one character longer than the column takes.
QString TooLong(const ColumnTrip& trip) {
    // A column declared with length 10 gives eleven x's.
    return QString(trip.column->declared.length + 1, u'x');
}

// The query's key fields as the logic unit's key parameters, each cast to its parameter's type so
// that no overload is chosen from a Variant.
QString KeyArguments(const TablePlan& plan, const QString& query) {
    // keyTypes is read at the same index as locate, so it must hold at least as many entries.
    QStringList arguments;
    for (qsizetype k = 0; k < plan.locate.size(); ++k) {
        const QString& type = plan.keyTypes[k];
        // A Variant converts to no date type; the field gives the date itself.
        const bool date = type.startsWith(QLatin1String("TDate"), Qt::CaseInsensitive) ||
                          type.compare(QLatin1String("TTime"), Qt::CaseInsensitive) == 0;
        const QString value = query + QStringLiteral(".FieldByName(") +
                              Literal(plan.columns[plan.locate[k]].field->FieldName()) + u')' +
                              (date ? QStringLiteral(".AsDateTime") : QStringLiteral(".Value"));
        // With type Integer this gives Integer(Q.FieldByName('ID').Value). A Variant parameter
        // takes the Value as it is. Types starting with TDate, or equal to TTime, cast AsDateTime.
        arguments << (type.compare(QLatin1String("Variant"), Qt::CaseInsensitive) == 0
                          ? value
                          : type + u'(' + value + u')');
    }
    return arguments.join(QStringLiteral(", "));
}

void Trip(QString& out, const TablePlan& plan) {
    const QString id = AsciiIdentifier(plan.table->Ident());
    const QString query = QStringLiteral("FormQuery") + id;
    const QString rows = query + QStringLiteral(".AdoQuery1");
    const auto line = [&out](const QString& text) { out += text + u'\n'; };
    const bool keyed = !plan.locate.isEmpty();
    // Empty when the table has no search column; typeSearch then types nothing.
    const QString search =
        plan.search >= 0 ? AsciiIdentifier(plan.columns[plan.search].field->Ident()) : QString();
    // typed true types the added row's search value, which requires an add value for the search
    // column. typed false types an empty literal. Either way the search is run and no message is
    // expected.
    const auto typeSearch = [&](bool typed) {
        if (plan.search >= 0)
            line(QStringLiteral("  TypeInto(%1, %2, %3);")
                     .arg(query, Literal(search),
                          Literal(typed ? plan.columns[plan.search].plan.add->input : QString())));
        line(QStringLiteral("  Click(%1, 'btnQuery');").arg(query));
        line(QStringLiteral("  ExpectMessages([]);"));
    };
    // Rows are picked by database field names, while Inputs names the form's fields by Ident.
    QStringList locateFields;
    for (const int column : plan.locate)
        locateFields << Literal(plan.columns[column].field->FieldName());
    const QString locateField = u'[' + locateFields.join(QStringLiteral(", ")) + u']';

    line(QStringLiteral("procedure Trip%1;").arg(id));
    line(QStringLiteral("var\n  Key, Seed, Other: string;\n  Bll: TBLL%1;\n  Model: TModel%1;").arg(id));
    line(QStringLiteral("begin"));
    // Key, Seed and Other hold what Step returns and are later passed to SelectRow to pick rows.
    line(QStringLiteral("  Seed := Step('start');"));
    if (plan.sharedKey)
        line(QStringLiteral("  Other := Step('other seed');"));
    line(QStringLiteral("  Click(Form1, 'btn%1');").arg(id));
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
    if (plan.missing >= 0) {
        line(QStringLiteral("  FormUser.Expect('BtnAdd', %1);")
                 .arg(Inputs(plan, &ColumnPlan::add, -1, plan.missing, QString())));
        line(QStringLiteral("  Click(%1, 'btnAdd');").arg(query));
        line(QStringLiteral("  ExpectMessageContaining(%1);")
                 .arg(Literal(QStringLiteral("Cannot insert the value NULL into column '%1'")
                                  .arg(plan.columns[plan.missing].column->name))));
        line(QStringLiteral("  Step('unchanged');"));
    }
    line(QStringLiteral("  FormUser.Expect('BtnAdd', %1);").arg(Inputs(plan, &ColumnPlan::add)));
    line(QStringLiteral("  Click(%1, 'btnAdd');").arg(query));
    // With the add refused, Key is the step taken after the refusal, and later steps that need the
    // added row are skipped.
    const bool addRefused = plan.unfilledKey >= 0;
    if (addRefused) {
        // The add leaves the key NULL, which the server refuses; the record is the one there before.
        line(QStringLiteral("  ExpectMessageContaining(%1);")
                 .arg(Literal(QStringLiteral("Cannot insert the value NULL into column '%1'")
                                  .arg(plan.columns[plan.unfilledKey].column->name))));
        line(QStringLiteral("  Key := Step('not added');"));
    } else {
        line(QStringLiteral("  ExpectMessages(['Add succ']);"));
        line(QStringLiteral("  Key := Step('added');"));
    }
    // An unkeyed table ends here. Its Model is filled from the selected row's stored columns and
    // removed with DeleteList.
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
                         .arg(AsciiIdentifier(NameForms::Ref(*trip.field)), rows,
                              Literal(trip.field->FieldName())));
        line(QStringLiteral("    if not Bll.DeleteList(Model) then raise "
                            "ERoundTripFailure.Create('DeleteList deleted no row');"));
        line(QStringLiteral("  finally\n    Bll.Free;\n    Model.Free;\n  end;"));
        line(QStringLiteral("  Step('deleted');"));
        line(QStringLiteral("end;\n"));
        return;
    }
    // The added value is searched for only when the add succeeded.
    typeSearch(!addRefused);
    line(QStringLiteral("  SelectRow(%1, %2, Key);").arg(rows, locateField));
    if (plan.modify >= 0) {
        line(QStringLiteral("  FormUser.Expect('BtnSave', %1);")
                 .arg(Inputs(plan, &ColumnPlan::modify, plan.modify)));
        line(QStringLiteral("  Click(%1, 'btnModify');").arg(query));
        line(QStringLiteral("  ExpectMessages(['Modify succ']);"));
        line(QStringLiteral("  Step('modified');"));
    }
    // Unchecking is skipped after a refused add.
    if (plan.uncheck >= 0 && !addRefused) {
        typeSearch(false);
        line(QStringLiteral("  SelectRow(%1, %2, Key);").arg(rows, locateField));
        line(QStringLiteral("  FormUser.Expect('BtnSave', [%1]);")
                 .arg(Literal(AsciiIdentifier(plan.columns[plan.uncheck].field->Ident()) +
                              QStringLiteral("=@"))));
        line(QStringLiteral("  Click(%1, 'btnModify');").arg(query));
        line(QStringLiteral("  ExpectMessages(['Modify succ']);"));
        line(QStringLiteral("  Step('unchecked');"));
    }
    if (plan.modify < 0) {
        // Nothing to change: saving the record as shown succeeds and writes nothing new.
        line(QStringLiteral("  FormUser.Expect('BtnSave', []);"));
        line(QStringLiteral("  Click(%1, 'btnModify');").arg(query));
        line(QStringLiteral("  ExpectMessages(['Modify succ']);"));
        line(QStringLiteral("  Step('saved');"));
    }
    // The second modify targets the Seed row and runs only when Step gave a non-empty Seed.
    if (plan.modify >= 0 && !addRefused) {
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
    // Other is deleted through the query form before Key, and exactly one message must appear.
    if (plan.sharedKey) {
        // The query form's delete takes the chosen row only, not the others of its first key value.
        typeSearch(false);
        line(QStringLiteral("  SelectRow(%1, %2, Other);").arg(rows, locateField));
        line(QStringLiteral("  Click(%1, 'btnDelete');").arg(query));
        line(QStringLiteral("  ExpectOneMessage;"));
        line(QStringLiteral("  Step('deleted other seed');"));
    }
    // The last delete goes through the logic unit, using the keys read from the selected row.
    typeSearch(false);
    line(QStringLiteral("  SelectRow(%1, %2, Key);").arg(rows, locateField));
    line(QStringLiteral("  Bll := TBLL%1.Create(DataModule1.Con1);").arg(id));
    line(QStringLiteral("  try"));
    line(QStringLiteral("    if not Bll.DeleteModel(%1) then raise ERoundTripFailure.Create('DeleteModel "
                        "deleted no row');")
             .arg(KeyArguments(plan, rows)));
    line(QStringLiteral("  finally\n    Bll.Free;\n  end;"));
    line(QStringLiteral("  Step('deleted');"));
    line(QStringLiteral("end;\n"));
}
} // namespace

// Only CRLF separates lines. A line such as "  Unit1 in 'Unit1.pas'," adds "Unit1"; a CreateForm
// line is kept whole, trimmed; other lines are ignored.
ProjectParts PartsOfProject(const QString& projectText) {
    ProjectParts parts;
    static const QRegularExpression unitLine(QStringLiteral(R"(^\s*(\S+) in ')"));
    static const QRegularExpression formLine(QStringLiteral(R"(^\s*Application\.CreateForm\(.*\);)"));
    for (const QString& line : projectText.split(QStringLiteral("\r\n"))) {
        if (const QRegularExpressionMatch unit = unitLine.match(line); unit.hasMatch())
            parts.units << unit.captured(1);
        else if (formLine.match(line).hasMatch())
            parts.createForms << line.trimmed();
    }
    return parts;
}

// The project units follow the driver's own units in one uses clause, so the join ends with the
// clause's semicolon.
QString DriverSource(const ProjectParts& parts, const QList<TablePlan>& plans) {
    QString out;
    out += QStringLiteral("program RoundTrip;\n{$mode delphi}{$H+}\n{$codepage utf8}\n");
    out += QStringLiteral("uses\n  cwstring, SysUtils, Classes, Variants, DB, Forms, RoundTripUser,\n  ");
    out += parts.units.join(QStringLiteral(",\n  "));
    out += QStringLiteral(";\n\n");
    for (const TablePlan& plan : plans)
        if (plan.skipped.isEmpty())
            Trip(out, plan);
    out += QStringLiteral("begin\n  UseUserLocale;\n  Application.Initialize;\n");
    for (const QString& line : parts.createForms) {
        out += QStringLiteral("  ") + line + u'\n';
        // The connection string is set right after the data module is created, before any later
        // form.
        if (line.contains(QLatin1String("TDataModule1")))
            out += QStringLiteral("  DataModule1.con1.ConnectionString := "
                                  "GetEnvironmentVariable('VORLAN_ROUNDTRIP_CONNECTION');\n");
    }
    out += QStringLiteral("  FormUser := TFormUser.Create;\n");
    // The same filter as the Trip definitions, so each RunTable names a procedure that was
    // written.
    for (const TablePlan& plan : plans)
        if (plan.skipped.isEmpty())
            out += QStringLiteral("  RunTable(Trip%1);\n").arg(AsciiIdentifier(plan.table->Ident()));
    out += QStringLiteral("  FormUser.Free;\n  WriteLn('done');\nend.\n");
    return out;
}

} // namespace vorlan::roundtrip
