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
              "BaseModel", "TDZModel", "DMUnit", "Mainunit"})
            folded.insert(PascalIdent::Folded(QLatin1String(name)));
        return folded;
    }();
    return names;
}

} // namespace vorlan
