#include "naming/GeneratedNames.h"

#include "naming/PascalIdent.h"

namespace vorlan {

const QSet<QString>& GeneratedNames() {
    static const QSet<QString> names = [] {
        QSet<QString> folded;
        for (const char* name :
             {// Entity and logic classes: constructor, destructor, routine parameters and locals.
              "Create", "Destroy", "Value", "Result", "Sqlstr", "values", "Valued", "strwhere",
              // The fixed units and their types.
              "BaseModel", "TDZModel", "DMUnit", "Mainunit",
              // The logic unit's Add reads the columns unqualified inside "with Value do", where a
              // property would hide what the block uses; the entity constructor uses ftAutoInc.
              "True", "Delete", "Length", "ftAutoInc",
              // A key column is the parameter of its logic functions, whose bodies use the class's
              // own members, the constants and the routines that give the key's SQL text.
              "FadoConnection", "Fadoqry", "False", "Exception", "IntToStr", "QuotedStr", "BoolToStr",
              "FloatToStr", "DateTimeToStr",
              // The modify form declares its key columns as members and uses them unqualified in
              // its handlers: the form's own members, the inherited ones the handlers use through
              // Self, the handlers' parameter and local, and what they take from other units.
              "Model", "BtnSave", "BtnCancel", "OnSaveClick", "OnCancelClick", "FormShow", "ModalResult",
              "Close", "Sender", "Bll", "DataModule1", "Mrok", "VarToStr", "Exit", "TObject"})
            folded.insert(PascalIdent::Folded(QLatin1String(name)));
        return folded;
    }();
    return names;
}

} // namespace vorlan
