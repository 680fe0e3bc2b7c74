#pragma once

#include "model/GeneratedFile.h"

#include <QList>
#include <QString>

namespace vorlan {

class TDField;
class TDTable;

// Builds the add form of one table (unit and form text). Columns arrive one by one through
// AddLabelEdit and AddDateTime, which lay out their controls; MakeDemo then adds the buttons and
// returns the two files. The modify and query makers build on its state. A maker is used once.
class TAddDemoMaker {
  public:
    TAddDemoMaker() = default;
    virtual ~TAddDemoMaker() = default;
    TAddDemoMaker(const TAddDemoMaker&) = delete;
    TAddDemoMaker& operator=(const TAddDemoMaker&) = delete;

    // The table whose form is built; it and its columns outlive the maker.
    void SetTable(const TDTable* table) { FTable = table; }
    // The GUID key column, or another key column that is not auto-increment; nullptr if none.
    const TDField* guidField() const { return FGuidField; }
    void SetguidField(const TDField* key) { FGuidField = key; }

    void AddLabelEdit(const TDField& field);
    void AddDateTime(const TDField& field);
    GeneratedFiles MakeDemo();

  protected:
    // The add/modify templates filled with the column controls, the form's own button and the
    // cancel button, the declarations and the handlers; publicBlock and privateBlock (modify form)
    // fill the unit's {PublicFunction} and {PrivateFunction}, each staying when its block is null.
    // Returns the unit and form files.
    GeneratedFiles MakeFiles(const char* prefix, const char* buttonName, const char* buttonEvent,
                             const QString& formEvent, const QString& declarations, const QString& handlers,
                             const QString* publicBlock, const QString* privateBlock = nullptr);
    // The unit and form files named fileName + ".pas" and ".dfm", each text followed by CR LF.
    static GeneratedFiles Files(const QString& fileName, const QString& unit, const QString& form);

    const TDTable* FTable = nullptr;
    qint32 FControls = 0;
    // Declarations for the unit text and child objects for the form text, each line ending in CR LF.
    QString FPasDeclare;
    QString FDfmDeclare;
    const TDField* FGuidField = nullptr;
    // Columns shown as labelled edits and as date-time pickers, in the order added.
    QList<const TDField*> FlbledtFields;
    QList<const TDField*> FdatetimeFields;
};

} // namespace vorlan
