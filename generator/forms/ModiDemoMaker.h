#pragma once

#include "forms/AddDemoMaker.h"

namespace vorlan {

// Builds the modify form of one table: the controls and layout of the add form, a public entity
// field that the query form fills, and a save handler that updates the record by its key.
class TModiDemoMaker : public TAddDemoMaker {
  public:
    // The auto-increment key column; nullptr if none.
    const TDField* KeyField() const { return FkeyField; }
    void SetKeyField(const TDField* key) { FkeyField = key; }

    GeneratedFiles MakeDemo();

  private:
    const TDField* FkeyField = nullptr;
};

} // namespace vorlan
