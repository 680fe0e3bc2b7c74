#pragma once

#include "model/GeneratedFile.h"
#include "model/HashTable.h"

#include <QString>

namespace vorlan {

// Builds the add form of one table (unit and form text). Columns arrive one by one through
// AddLabelEdit and AddDateTime, which lay out their controls; MakeDemo then adds the buttons and
// returns the two files. The modify and query makers build on its state. A maker is used once.
class TAddDemoMaker {
  public:
    TAddDemoMaker();
    virtual ~TAddDemoMaker() = default;
    TAddDemoMaker(const TAddDemoMaker&) = delete;
    TAddDemoMaker& operator=(const TAddDemoMaker&) = delete;

    const QString& Tblname() const { return Ftblname; }
    void SetTblname(const QString& name) { Ftblname = name; }
    // The GUID key column, or another key column that is not auto-increment; empty if none.
    const QString& guidField() const { return FGuidField; }
    void SetguidField(const QString& name) { FGuidField = name; }

    void AddLabelEdit(const QString& Fieldname, const QString& Remark);
    void AddDateTime(const QString& Fieldname, const QString& Remark);
    GeneratedFiles MakeDemo();

  protected:
    struct FormTexts {
        QString Form;
        QString Unit;
    };
    // The add/modify templates with the column controls, the two buttons and the declarations in
    // place; what is left to fill is the unit's {PublicFunction} and {DoFunction}.
    FormTexts MakeFormTexts(const QString& prefix, const QString& buttonName, const QString& buttonEvent,
                            const QString& formEvent, const QString& declarations);
    // The unit and form files named fileName + ".pas" and ".dfm", each text followed by CR LF.
    static GeneratedFiles Files(const QString& fileName, const QString& unit, const QString& form);

    QString Ftblname;
    qint32 FControls = 0;
    // Declarations for the unit text and child objects for the form text, each line ending in CR LF.
    QString FPasDeclare;
    QString FDfmDeclare;
    QString FGuidField;
    // Insertion-ordered column names; only the query maker stores a text (its caption source).
    THashTable<QString> FlbledtTable;
    THashTable<QString> FdatetimeTable;
};

} // namespace vorlan
