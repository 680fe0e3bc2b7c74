#include "text/TemplateFill.h"

#include <gtest/gtest.h>

using namespace vorlan;

// Named placeholders are filled in one pass; other brace text stays, and inserted text is never
// read again.
TEST(Fill, ReplacesNamedPlaceholdersOnly) {
    const QString table = QStringLiteral("订单{Column}");
    const QString column = QStringLiteral("$Key$ {Table}");
    const std::pair<const char*, const char*> cases[] = {
        {"Unit BLL{Table};", "Unit BLL订单{Column};"},
        {"{Table}.{Column}={Table}", "订单{Column}.$Key$ {Table}=订单{Column}"},
        {"{$R *.dfm} {TopUse} {Other}", "{$R *.dfm} {TopUse} {Other}"},
        {"{{Table}} {Table", "{订单{Column}} {Table"},
        {"//删除{Column}记录", "//删除$Key$ {Table}记录"},
        {"no placeholder", "no placeholder"},
        {"", ""},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(Fill(line, {{"Table", table}, {"Column", column}}), QString::fromUtf8(expected)) << line;
}
