#include "AddDemoMaker.h"
#include "DataModuleTemplates.h"
#include "ModiDemoMaker.h"
#include "QryDemoMaker.h"
#include "TemplateText.h"
#include "model/FieldType.h"
#include "model/GeneratedFile.h"
#include "model/OrderedParallel.h"
#include "model/Table_Model.h"

void TDTable::MakeDemo() {
    if (!FAddMaker)
        FAddMaker = std::make_shared<TAddDemoMaker>();
    if (!FModiMaker)
        FModiMaker = std::make_shared<TModiDemoMaker>();
    if (!FqryMaker)
        FqryMaker = std::make_shared<TQryDemoMaker>();
    for (TAddDemoMaker* maker : {FAddMaker.get(), static_cast<TAddDemoMaker*>(FModiMaker.get()),
                                 static_cast<TAddDemoMaker*>(FqryMaker.get())}) {
        maker->SetTblname(FTablename);
        maker->SetSavePath(FsavePath);
        maker->SetEncoding(Encoding());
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

    FAddMaker->MakeDemo();
    FModiMaker->MakeDemo();
    FqryMaker->MakeDemo();
}

void TDTable::ReleaseDemoMakers() {
    FAddMaker.reset();
    FModiMaker.reset();
    FqryMaker.reset();
}

void TDDatabase::MakeDemo() {
    const QList<TDTable*> tables = Tables();
    for (TDTable* table : tables)
        table->SetSavePath(SavePath());
    ForEachInOrder(tables.size(), [&](qsizetype i) {
        tables[i]->MakeDemo();
        tables[i]->ReleaseDemoMakers();
    });
    using namespace DataModuleTemplates;
    GeneratedFile::SaveText(GeneratedFile::PathIn(SavePath(), QString::fromUtf8(UnitFileName)),
                            TemplateText::Joined(Unit), FEncoding);
    GeneratedFile::SaveText(GeneratedFile::PathIn(SavePath(), QString::fromUtf8(FormFileName)),
                            TemplateText::Joined(Form), FEncoding);
}
