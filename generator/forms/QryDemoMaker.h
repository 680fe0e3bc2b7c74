#pragma once

#include "forms/AddDemoMaker.h"

namespace vorlan {

// Builds the query form of one table: search boxes for the first labelled-edit columns, a grid of
// all columns, and the handlers that open the add and modify forms, delete a row and query.
// It lays out nothing while columns arrive: it keeps the columns and builds its controls in
// MakeDemo, captioned by each column's description, or its name when that is blank.
class TQryDemoMaker : public TAddDemoMaker {
  public:
    // The auto-increment key column; nullptr if none.
    const TDField* KeyField() const { return FkeyField; }
    void SetKeyField(const TDField* key) { FkeyField = key; }

    void AddLabelEdit(const TDField& field);
    void AddDateTime(const TDField& field);
    GeneratedFiles MakeDemo();

  private:
    // The columns given search boxes: the first labelled-edit columns that hold no bytes.
    QList<const TDField*> SearchFields() const;
    // Their search boxes, into FDfmDeclare and FPasDeclare.
    void AddSearchBoxes();
    QString GridColumns() const;
    QString Handlers() const;

    const TDField* FkeyField = nullptr;
};

} // namespace vorlan
