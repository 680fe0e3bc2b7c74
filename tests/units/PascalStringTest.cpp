#include "units/PascalString.h"

#include <gtest/gtest.h>

using namespace vorlan;

TEST(PascalString, QuotesDoubledControlCharactersAsCodes) {
    const std::pair<const char*, const char*> cases[] = {
        {"User name", "'User name'"},
        {"it's", "'it''s'"},
        {"a\r\nb", "'a'#13#10'b'"},
        {"\tx", "#9'x'"},
        {"x\n", "'x'#10"},
        {"\r\n", "#13#10"},
        {"'", "''''"},
        {"姓名", "'姓名'"},
    };
    for (const auto& [text, expression] : cases)
        EXPECT_EQ(PascalString(QString::fromUtf8(text)), QString::fromUtf8(expression)) << text;
}
