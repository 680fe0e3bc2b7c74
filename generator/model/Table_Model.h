#pragma once

#include "AnsiEncoder.h"
#include "HashTable.h"

#include <QString>
#include <QVariant>
#include <memory>

class TDTable;
class TDDatabase;
class TAddDemoMaker;
class TModiDemoMaker;
class TQryDemoMaker;

// The fixed text of Model/BaseModel.pas, each line followed by CR LF.
QString BaseModelText();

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

  private:
    TDTable* FTable = nullptr;
    QVariant Fvalue;
    quint8 FType = 0;
    bool FIsnull = false;
    QString FFieldName;
    QString Fremark;
    qint32 Fsize = 0;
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
    const QString& SavePath() const { return FsavePath; }
    void SetSavePath(const QString& path) { FsavePath = path; }
    TDDatabase* Database() const { return Fdatabase; }
    void SetDatabase(TDDatabase* database) { Fdatabase = database; }

    // Takes the column; an auto-increment column also becomes a key column.
    TDField* AddField(std::unique_ptr<TDField> F);
    // Marks a column already added as key, once.
    void AddKeyField(TDField* F);

    // Columns and key columns in the order they were added.
    QList<TDField*> Fields() const { return Ffields.Items(); }
    QList<TDField*> KeyFields() const { return FkeyFields.Items(); }

    QString MakeModelUnit() const;
    QString MakeBllUnit() const;
    void MakeDemo();
    // Drops the form makers once their forms are written: they are spent, and a large database
    // would otherwise keep the text of every form in memory.
    void ReleaseDemoMakers();

    // The output encoding of the database the table belongs to (the default one without).
    const AnsiEncoder& Encoding() const;

  private:
    QString FTablename;
    QString FsavePath;
    THashTable<TDField> FkeyFields;
    THashTable<TDField> Ffields;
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

    const AnsiEncoder& Encoding() const { return FEncoding; }
    void SetEncoding(const AnsiEncoder& encoding) { FEncoding = encoding; }

    QString MakeModelUnit();
    QString MakeBllUnit();
    QString MakeProjectUnit();
    void MakeDemo();

  private:
    QString Fdbname;
    THashTable<TDTable> FTables;
    QString FsavePath;
    AnsiEncoder FEncoding;
};
