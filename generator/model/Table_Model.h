#pragma once

#include "model/GeneratedFile.h"
#include "model/HashTable.h"

#include <QSet>
#include <QString>
#include <QVariant>
#include <memory>

namespace vorlan {

class TDTable;
class TDDatabase;
class TAddDemoMaker;
class TModiDemoMaker;
class TQryDemoMaker;

// One column of a table.
class TDField {
  public:
    TDTable* Table() const { return FTable; }
    void SetTable(TDTable* table) { FTable = table; }
    QVariant Value() const { return Fvalue; }
    void SetValue(const QVariant& value) {
        Fvalue = value;
        FIsnull = false;
    }
    quint8 Dtype() const { return FType; }
    void SetDtype(quint8 type) { FType = type; }
    bool IsNull() const { return FIsnull; }
    const QString& FieldName() const { return FFieldName; }
    void SetFieldName(const QString& name) { FFieldName = name; }
    const QString& Remark() const { return Fremark; }
    void SetRemark(const QString& remark) { Fremark = remark; }
    qint32 Size() const { return Fsize; }
    void SetSize(qint32 size) { Fsize = size; }
    // The column's Pascal identifier, unique in its table (ignoring letter case) and apart from the
    // names the generated code declares; set when the table takes the column.
    const QString& Ident() const { return FIdent; }
    void SetIdent(const QString& ident) { FIdent = ident; }
    // The column as the server defines it: whether it takes NULL, whether the server fills it
    // (computed, rowversion, a GENERATED ALWAYS period column; identity is told by its type code),
    // whether it has a default.
    bool Nullable() const { return FNullable; }
    void SetNullable(bool nullable) { FNullable = nullable; }
    bool Computed() const { return FComputed; }
    void SetComputed(bool computed) { FComputed = computed; }
    bool HasDefault() const { return FHasDefault; }
    void SetHasDefault(bool hasDefault) { FHasDefault = hasDefault; }

  private:
    TDTable* FTable = nullptr;
    QVariant Fvalue;
    quint8 FType = 0;
    bool FIsnull = false;
    QString FFieldName;
    QString Fremark;
    qint32 Fsize = 0;
    QString FIdent;
    bool FNullable = true;
    bool FComputed = false;
    bool FHasDefault = false;
};

// One table: its columns in column order and, among them, its key columns.
class TDTable {
  public:
    TDTable();
    virtual ~TDTable();
    TDTable(const TDTable&) = delete;
    TDTable& operator=(const TDTable&) = delete;

    const QString& Tablename() const { return FTablename; }
    void SetTablename(const QString& name) { FTablename = name; }
    // The schema of a table outside dbo (Tablename is then "schema.name"); empty for dbo.
    const QString& Schema() const { return FSchema; }
    void SetSchema(const QString& schema) { FSchema = schema; }
    // The table's own name, without its schema.
    QString Name() const;
    // The table as SQL names it: T, [T], S.T, [S].[T]...
    QString SqlName() const;
    // The base of the table's Pascal identifiers (Tablename made an identifier), unique among the
    // tables of its database ignoring letter case; set when the database takes the table.
    const QString& Ident() const { return FIdent; }
    void SetIdent(const QString& ident) { FIdent = ident; }
    const QString& SavePath() const { return FsavePath; }
    void SetSavePath(const QString& path) { FsavePath = path; }
    TDDatabase* Database() const { return Fdatabase; }
    void SetDatabase(TDDatabase* database) { Fdatabase = database; }

    // Takes the column; an auto-increment column also becomes a key column.
    TDField* AddField(std::unique_ptr<TDField> F);
    // Marks a column already added as key, once.
    void AddKeyField(TDField* F);
    // Appends a column already added to the primary key, once; the loaders give every primary-key
    // column in key order (AddKeyField still takes only the first).
    void AddPrimaryKeyField(TDField* F);

    // Columns and key columns in the order they were added.
    QList<TDField*> Fields() const { return Ffields.Items(); }
    QList<TDField*> KeyFields() const { return FkeyFields.Items(); }
    // The primary key's columns in key order; empty without a primary key.
    const QList<TDField*>& PrimaryKey() const { return FPrimaryKey; }

    // The text of the table's entity unit and logic unit.
    QString MakeModelUnit() const;
    QString MakeBllUnit() const;
    // The add, modify and query forms: unit and form text of each.
    GeneratedFiles MakeDemo();
    // Drops the form makers once their forms are built: they are spent, and a large database
    // would otherwise keep the text of every form in memory.
    void ReleaseDemoMakers();

  private:
    QString FTablename;
    QString FSchema;
    QString FIdent;
    // The columns' identifiers and their entity fields (F + identifier), folded.
    QSet<QString> FFieldIdents;
    QString FsavePath;
    THashTable<TDField> FkeyFields;
    THashTable<TDField> Ffields;
    QList<TDField*> FPrimaryKey;
    TDDatabase* Fdatabase = nullptr;
    // Form makers, created by the first MakeDemo; shared_ptr keeps their types out of the model.
    std::shared_ptr<TAddDemoMaker> FAddMaker;
    std::shared_ptr<TModiDemoMaker> FModiMaker;
    std::shared_ptr<TQryDemoMaker> FqryMaker;
};

// One database: its tables in the order they were added, and the output folder.
class TDDatabase {
  public:
    explicit TDDatabase(const QString& Dname);
    virtual ~TDDatabase() = default;
    TDDatabase(const TDDatabase&) = delete;
    TDDatabase& operator=(const TDDatabase&) = delete;

    const QString& DBNAME() const { return Fdbname; }
    void SetDBNAME(const QString& name) { Fdbname = name; }

    // Always ends in a separator: one is appended to the stored text when missing.
    const QString& SavePath();
    void SetSavePath(const QString& path) { FsavePath = path; }

    // Takes the table unless one of the same name is present; returns it, or nullptr when it was
    // refused (and released).
    TDTable* AddTable(std::unique_ptr<TDTable> tbl);
    QList<TDTable*> Tables() const { return FTables.Items(); }

    // The files of each layer, paths relative to the output folder: Model/, Bll/, the forms with
    // the data module, and the project.
    FileList MakeModelUnit() const;
    FileList MakeBllUnit() const;
    FileList MakeProjectUnit() const;
    FileList MakeDemo();

  private:
    QString Fdbname;
    THashTable<TDTable> FTables;
    // The tables' identifiers, folded.
    QSet<QString> FTableIdents;
    QString FsavePath;
};

} // namespace vorlan
