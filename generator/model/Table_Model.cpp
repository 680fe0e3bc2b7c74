#include "model/Table_Model.h"

#include "model/FieldType.h"
#include "naming/GeneratedNames.h"
#include "naming/PascalIdent.h"
#include "naming/SqlName.h"
#include "support/ProgramFolder.h"

#include <QDir>

namespace vorlan {

TDTable::TDTable() {
    FkeyFields.SetSize(10);
    Ffields.SetSize(100);
}

TDTable::~TDTable() {
    // The key map only refers to columns that Ffields owns: detach them before it goes.
    for (const QString& key : FkeyFields.Keys())
        FkeyFields.Modify(key, nullptr);
}

QString TDTable::Name() const {
    return FSchema.isEmpty() ? FTablename : FTablename.mid(FSchema.size() + 1);
}

QString TDTable::SqlName() const {
    return SqlName::OfTable(FSchema, Name());
}

TDField* TDTable::AddField(std::unique_ptr<TDField> F) {
    // A column's identifier X also names the entity class's field FX: neither may meet another
    // column's identifier or field, nor X a name the generated code declares.
    const auto taken = [this](const QString& ident) {
        const QString folded = PascalIdent::Folded(ident);
        return GeneratedNames().contains(folded) || FFieldIdents.contains(folded) ||
               FFieldIdents.contains(PascalIdent::Folded(u'F' + ident));
    };
    F->SetIdent(PascalIdent::Unique(PascalIdent::Ident(F->FieldName()), taken));
    FFieldIdents.insert(PascalIdent::Folded(F->Ident()));
    FFieldIdents.insert(PascalIdent::Folded(u'F' + F->Ident()));
    TDField* field = F.release();
    Ffields.Put(field->FieldName(), field);
    if (field->Dtype() == FieldType::ftAutoInc && !FkeyFields.Get(field->FieldName()))
        FkeyFields.Put(field->FieldName(), field);
    return field;
}

void TDTable::AddKeyField(TDField* F) {
    if (!FkeyFields.Get(F->FieldName()))
        FkeyFields.Put(F->FieldName(), F);
}

void TDTable::AddPrimaryKeyField(TDField* F) {
    if (!FPrimaryKey.contains(F))
        FPrimaryKey.append(F);
}

TDDatabase::TDDatabase(const QString& Dname) : Fdbname(Dname), FsavePath(ProgramFolder()) {
    FTables.SetSize(100);
}

const QString& TDDatabase::SavePath() {
    if (!FsavePath.endsWith(QLatin1Char('/')) && !FsavePath.endsWith(QDir::separator()))
        FsavePath += QDir::separator();
    return FsavePath;
}

TDTable* TDDatabase::AddTable(std::unique_ptr<TDTable> tbl) {
    if (FTables.Get(tbl->Tablename()))
        return nullptr;
    tbl->SetSavePath(SavePath());
    tbl->SetIdent(PascalIdent::Unique(PascalIdent::Ident(tbl->Tablename()), FTableIdents));
    FTableIdents.insert(PascalIdent::Folded(tbl->Ident()));
    TDTable* table = tbl.release();
    FTables.Put(table->Tablename(), table);
    return table;
}

} // namespace vorlan
