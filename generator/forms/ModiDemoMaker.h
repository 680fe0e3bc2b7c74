#pragma once

#include "forms/AddDemoMaker.h"

namespace vorlan {

// Builds the modify form of one table: the controls and layout of the add form, a public entity
// field that the query form fills, and a save handler that updates the record by its key.
class TModiDemoMaker : public TAddDemoMaker {
  public:
    // The auto-increment key column; empty if none.
    const QString& KeyField() const { return FkeyField; }
    void SetKeyField(const QString& name) { FkeyField = name; }

    GeneratedFiles MakeDemo();

  private:
    QString FkeyField;
};

} // namespace vorlan
