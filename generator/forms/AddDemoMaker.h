#pragma once

#include "model/AnsiEncoder.h"
#include "model/HashTable.h"

#include <QString>

// Writes the add form of one table (unit and form text). Columns arrive one by one through
// AddLabelEdit and AddDateTime, which lay out their controls; MakeDemo then adds the buttons and
// writes the files. The modify and query makers build on its state. A maker is used once.
class TAddDemoMaker {
  public:
    TAddDemoMaker();
    virtual ~TAddDemoMaker() = default;
    TAddDemoMaker(const TAddDemoMaker&) = delete;
    TAddDemoMaker& operator=(const TAddDemoMaker&) = delete;

    const QString& Tblname() const { return Ftblname; }
    void SetTblname(const QString& name) { Ftblname = name; }
    // The output folder, ending in a separator; it must exist.
    const QString& SavePath() const { return Fsavepath; }
    void SetSavePath(const QString& path) { Fsavepath = path; }
    // The GUID key column, or another key column that is not auto-increment; empty if none.
    const QString& guidField() const { return FGuidField; }
    void SetguidField(const QString& name) { FGuidField = name; }
    const AnsiEncoder& Encoding() const { return FEncoding; }
    void SetEncoding(const AnsiEncoder& encoding) { FEncoding = encoding; }

    void AddLabelEdit(const QString& Fieldname, const QString& Remark);
    void AddDateTime(const QString& Fieldname, const QString& Remark);
    void MakeDemo();

  protected:
    struct FormTexts {
        QString Form;
        QString Unit;
    };
    // The add/modify templates with the column controls, the two buttons and the declarations in
    // place; what is left to fill is the unit's {PublicFunction} and {DoFunction}.
    FormTexts MakeFormTexts(const QString& prefix, const QString& buttonName, const QString& buttonEvent,
                            const QString& formEvent, const QString& declarations);
    // Writes text + CR LF into the output folder.
    void Save(const QString& fileName, const QString& text) const;

    QString Ftblname;
    QString Fsavepath;
    qint32 FControls = 0;
    // Declarations for the unit text and child objects for the form text, each line ending in CR LF.
    QString FPasDeclare;
    QString FDfmDeclare;
    QString FGuidField;
    // Insertion-ordered column names; only the query maker stores a text (its caption source).
    THashTable<QString> FlbledtTable;
    THashTable<QString> FdatetimeTable;
    AnsiEncoder FEncoding;
};
