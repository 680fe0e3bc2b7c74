#include "app/PasswordMask.h"

#include <gtest/gtest.h>

namespace vorlan {
namespace {

TEST(PasswordMask, ShowsNoPartOfThePassword) {
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        // As the connection dialog writes it: a ";" in the password stays hidden.
        {"Provider=SQLOLEDB.1;Password=a;b;Persist Security Info=True;User ID=sa;Data Source=h",
         "Provider=SQLOLEDB.1;Password=******;Persist Security Info=True;User ID=sa;Data Source=h"},
        {"Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;Data Source=h",
         "Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;Data Source=h"},
        // Written by hand, in any order, quoted or not.
        {"Data Source=h;pwd = secret;User ID=sa", "Data Source=h;pwd =******;User ID=sa"},
        {"User ID=sa;Password=\"a;b\"\"c\";Data Source=h", "User ID=sa;Password=******;Data Source=h"},
        {"User ID=sa;Password='a;b';Data Source=h", "User ID=sa;Password=******;Data Source=h"},
        {"User ID=sa;PWD={a;b};Data Source=h", "User ID=sa;PWD=******;Data Source=h"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MaskPassword(QString::fromUtf8(c.stored)), QString::fromUtf8(c.shown)) << c.stored;
}

} // namespace
} // namespace vorlan
