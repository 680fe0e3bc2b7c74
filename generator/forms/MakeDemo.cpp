#include "forms/AddDemoMaker.h"
#include "forms/DataModuleTemplates.h"
#include "forms/ModiDemoMaker.h"
#include "forms/QryDemoMaker.h"
#include "model/FieldType.h"
#include "model/Table_Model.h"
#include "text/TemplateText.h"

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
        maker->SetTblname(FTablename);
    }

    for (const TDField* field : Fields()) {
        const QString& name = field->FieldName();
        const QString& remark = field->Remark();
        switch (field->Dtype()) {
        case FieldType::ftAutoInc:
        case FieldType::ftGuid:
            break;
        case FieldType::ftDate:
        case FieldType::ftDateTime:
            FAddMaker->AddDateTime(name, remark);
            FModiMaker->AddDateTime(name, remark);
            FqryMaker->AddDateTime(name, remark);
            break;
        default:
            FAddMaker->AddLabelEdit(name, remark);
            FModiMaker->AddLabelEdit(name, remark);
            FqryMaker->AddLabelEdit(name, remark);
            break;
        }
    }

    // A later key of the same kind replaces an earlier one.
    for (const TDField* key : KeyFields()) {
        const QString& name = key->FieldName();
        switch (key->Dtype()) {
        case FieldType::ftGuid:
            FAddMaker->SetguidField(name);
            FModiMaker->SetguidField(name);
            FqryMaker->SetguidField(name);
            break;
        case FieldType::ftAutoInc:
            FModiMaker->SetKeyField(name);
            FqryMaker->SetKeyField(name);
            break;
        default:
            // The add form fills only a GUID key itself; any other key is typed in.
            FModiMaker->SetguidField(name);
            FqryMaker->SetguidField(name);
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
