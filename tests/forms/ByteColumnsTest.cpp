#include "model/FieldType.h"
#include "support/TableFixture.h"

#include <gtest/gtest.h>

using namespace vorlan;

// Columns of bytes (binary, varbinary, image, timestamp, CLR types) have no text to show or take:
// no edit on the add and modify forms, no search box on the query form, whose grid still lists
// them; the search boxes go to the first columns that hold text.
TEST(ByteColumns, GetNoEditButStayInTheGrid) {
    constexpr quint8 ftTypedBinary = 21;
    const QStringList byteColumns{"Raw", "Hash", "Photo", "Logo", "Typed"};
    TDDatabase database(QStringLiteral("Db"));
    TDTable* table = AddFixtureTable(database, QStringLiteral("T"),
                                     {{QStringLiteral("ID"), FieldType::ftAutoInc, {}},
                                      {QStringLiteral("Raw"), FieldType::ftBytes, {}},
                                      {QStringLiteral("Hash"), FieldType::ftVarBytes, {}},
                                      {QStringLiteral("A"), FieldType::ftString, {}},
                                      {QStringLiteral("Photo"), FieldType::ftBlob, {}},
                                      {QStringLiteral("B"), FieldType::ftInteger, {}},
                                      {QStringLiteral("Logo"), FieldType::ftGraphic, {}},
                                      {QStringLiteral("C"), FieldType::ftWideString, {}},
                                      {QStringLiteral("Typed"), ftTypedBinary, {}},
                                      {QStringLiteral("D"), FieldType::ftFloat, {}},
                                      {QStringLiteral("E"), FieldType::ftMemo, {}}});
    QMap<QString, QString> forms;
    for (const GeneratedFile& file : table->MakeDemo())
        forms.insert(file.path, file.text);
    for (const char* path : {"UnitAddT.pas", "UnitAddT.dfm", "UnitModiFyT.pas", "UnitModiFyT.dfm",
                             "UnitQueryT.pas", "UnitQueryT.dfm"}) {
        const QString text = forms.value(QString::fromLatin1(path));
        ASSERT_FALSE(text.isEmpty()) << path;
        for (const QString& column : byteColumns)
            EXPECT_FALSE(text.contains(QStringLiteral("lbledt") + column))
                << path << " " << column.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("lbledtA"))) << path;
    }
    const QString query = forms.value(QStringLiteral("UnitQueryT.pas"));
    for (const char* box : {"A", "B", "C", "D"})
        EXPECT_TRUE(query.contains(QStringLiteral("    lbledt%1:TlabeledEdit;\r\n").arg(QLatin1String(box))))
            << box;
    EXPECT_FALSE(query.contains(QStringLiteral("lbledtE")));
    const QString grid = forms.value(QStringLiteral("UnitQueryT.dfm"));
    for (const QString& column : byteColumns)
        EXPECT_TRUE(grid.contains(QStringLiteral("          FieldName='%1'\r\n").arg(column)))
            << column.toStdString();
}
