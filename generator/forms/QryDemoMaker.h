#pragma once

#include "forms/AddDemoMaker.h"

namespace vorlan {

// Builds the query form of one table: search boxes for the first labelled-edit columns, a grid of
// all columns, and the handlers that open the add and modify forms, delete a row and query.
// It lays out nothing while columns arrive: it keeps each column's caption source (its
// description, or its name when that is blank) and builds its controls in MakeDemo.
class TQryDemoMaker : public TAddDemoMaker {
  public:
    // The auto-increment key column; empty if none.
    const QString& KeyField() const { return FkeyField; }
    void SetKeyField(const QString& name) { FkeyField = name; }

    void AddLabelEdit(const QString& Fieldname, const QString& Remark);
    void AddDateTime(const QString& Fieldname, const QString& Remark);
    GeneratedFiles MakeDemo();

  private:
    // The first labelled-edit columns as search boxes, into FDfmDeclare and FPasDeclare.
    void AddSearchBoxes();
    QString GridColumns() const;
    QString Handlers() const;

    QString FkeyField;
};

} // namespace vorlan
