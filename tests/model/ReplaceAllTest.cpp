#include "model/ReplaceAll.h"

#include <gtest/gtest.h>

using namespace vorlan;

TEST(ReplaceAll, ReplacesLeftToRightWithoutRescanning) {
    struct Case {
        const char *text, *pattern, *replacement, *expected;
    };
    const Case cases[] = {
        {"$A$ and $A$", "$A$", "x", "x and x"}, {"$A$", "$A$", "$A$$A$", "$A$$A$"}, {"aaa", "aa", "b", "ba"},
        {"{Event}", "{Event}", "", ""},         {"abc", "B", "x", "abc"},           {"", "x", "y", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceAll(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern),
                             QString::fromUtf8(c.replacement)),
                  QString::fromUtf8(c.expected))
            << c.text;
}
