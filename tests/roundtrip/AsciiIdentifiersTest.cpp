#include "roundtrip/AsciiIdentifiers.h"

#include <gtest/gtest.h>

using namespace vorlan::roundtrip;

// Identifiers outside ASCII are spelt the same wherever they stand; what is text to the program
// (SQL, captions, field names) and comments stay as generated.
TEST(AsciiIdentifiers, RenameIdentifiersOnlyAndTheSameEverywhere) {
    struct Case {
        const char* source;
        const char* compiled;
    };
    const Case cases[] = {
        {"TFormAdd客户 = class(TForm)", "TFormAddU5BA2U6237 = class(TForm)"},
        {"Sqlstr:='Insert into 客户(姓名)'+Value.姓名.ValueToString;",
         "Sqlstr:='Insert into 客户(姓名)'+Value.U59D3U540D.ValueToString;"},
        {"F姓名.FieldName:='it''s 姓名';//姓名", "FU59D3U540D.FieldName:='it''s 姓名';//姓名"},
        {"{ 客户 } (* 客户 *) 客户", "{ 客户 } (* 客户 *) U5BA2U6237"},
        {"object lbledt编号: TLabeledEdit\r\n  Caption = '编号'#13#10'x'",
         "object lbledtU7F16U53F7: TLabeledEdit\r\n  Caption = '编号'#13#10'x'"},
        {"F𠀀x:TDZModel;", "FU20000x:TDZModel;"},
        {"Plain_ASCII1 := 'unchanged';", "Plain_ASCII1 := 'unchanged';"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithAsciiIdentifiers(QString::fromUtf8(c.source)).toStdString(), c.compiled) << c.source;
    EXPECT_EQ(AsciiIdentifier(QStringLiteral("BLL客户")), QStringLiteral("BLLU5BA2U6237"));
}
