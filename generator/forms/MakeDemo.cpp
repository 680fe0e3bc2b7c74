#include "forms/AddDemoMaker.h"
#include "forms/DataModuleTemplates.h"
#include "forms/ModiDemoMaker.h"
#include "forms/QryDemoMaker.h"
#include "model/ColumnRoles.h"
#include "model/FieldType.h"
#include "model/Table_Model.h"
#include "text/TemplateText.h"
#include "units/KeyExpressions.h"

#include <iterator>

namespace vorlan {

GeneratedFiles TDTable::MakeDemo() {
    if (!FAddMaker)
        FAddMaker = std::make_shared<TAddDemoMaker>();
    if (!FModiMaker)
        FModiMaker = std::make_shared<TModiDemoMaker>();
    if (!FqryMaker)
        FqryMaker = std::make_shared<TQryDemoMaker>();
    for (TAddDemoMaker* maker : {FAddMaker.get(), static_cast<TAddDemoMaker*>(FModiMaker.get()),
                                 static_cast<TAddDemoMaker*>(FqryMaker.get())}) {
        maker->SetTable(this);
    }

    for (const TDField* field : Fields()) {
        const bool date = field->Dtype() == FieldType::ftDate || field->Dtype() == FieldType::ftDateTime;
        // Bytes are no text and what the server fills is not entered: the grid only. Identity and
        // GUID columns are in no form.
        const bool entered = HasFormControl(*field);
        if (!entered && !HoldsBytes(field->Dtype()) && !field->Computed())
            continue;
        if (date) {
            if (entered) {
                FAddMaker->AddDateTime(*field);
                FModiMaker->AddDateTime(*field);
            }
            FqryMaker->AddDateTime(*field);
        } else {
            if (entered) {
                FAddMaker->AddLabelEdit(*field);
                FModiMaker->AddLabelEdit(*field);
            }
            FqryMaker->AddLabelEdit(*field);
        }
    }

    // A later key of the same kind replaces an earlier one.
    for (const TDField* key : KeyFields()) {
        switch (key->Dtype()) {
        case FieldType::ftGuid:
            FAddMaker->SetguidField(key);
            FModiMaker->SetguidField(key);
            FqryMaker->SetguidField(key);
            break;
        case FieldType::ftAutoInc:
            // An identity inside a primary key of several columns: the forms find a record by that
            // key, which the key's first column stands for.
            if (PrimaryKey().size() > 1 && PrimaryKey().contains(key)) {
                if (PrimaryKey().first() == key) {
                    FModiMaker->SetguidField(key);
                    FqryMaker->SetguidField(key);
                }
            } else {
                FModiMaker->SetKeyField(key);
                FqryMaker->SetKeyField(key);
            }
            break;
        default:
            // The add form fills only a GUID key itself; any other key is typed in.
            FModiMaker->SetguidField(key);
            FqryMaker->SetguidField(key);
            break;
        }
    }

    GeneratedFiles files = FAddMaker->MakeDemo();
    const auto append = [&files](GeneratedFiles more) {
        std::move(more.begin(), more.end(), std::back_inserter(files));
    };
    append(FModiMaker->MakeDemo());
    append(FqryMaker->MakeDemo());
    return files;
}

void TDTable::ReleaseDemoMakers() {
    FAddMaker.reset();
    FModiMaker.reset();
    FqryMaker.reset();
}

FileList TDDatabase::MakeDemo() {
    FileList files;
    for (TDTable* table : Tables()) {
        table->SetSavePath(SavePath());
        files.AddPart([table] {
            GeneratedFiles forms = table->MakeDemo();
            table->ReleaseDemoMakers();
            return forms;
        });
    }
    using namespace DataModuleTemplates;
    files.Add({QString::fromUtf8(UnitFileName), TemplateText::Joined(Unit), LineRule::WholeText});
    files.Add({QString::fromUtf8(FormFileName), TemplateText::Joined(Form), LineRule::WholeText});
    return files;
}

} // namespace vorlan
