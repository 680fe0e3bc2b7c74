#include "naming/GeneratedNames.h"
#include "naming/PascalIdent.h"
#include "naming/PascalQuoted.h"
#include "naming/SqlName.h"

#include <gtest/gtest.h>

using namespace vorlan;

TEST(PascalIdent, NamesBecomeIdentifiers) {
    const std::pair<const char*, const char*> cases[] = {
        {"Users", "Users"},
        {"_x1", "_x1"},
        {"客户资料", "客户资料"},
        {"Order Details", "Order_Details"},
        {"2019Sales", "_2019Sales"},
        {"Person.Address", "Person_Address"},
        {"a-b$c#d'e]f", "a_b_c_d_e_f"},
        {"line\nbreak", "line_break"},
        {"9", "_9"},
        {"", "_"},
        {"Type", "Type"},
    };
    for (const auto& [name, ident] : cases)
        EXPECT_EQ(PascalIdent::Ident(QString::fromUtf8(name)), QString::fromUtf8(ident)) << name;
}

TEST(PascalIdent, ReservedWordsStandingAloneGetAnAmpersand) {
    for (const char* word : {"Type", "end", "Object", "Class", "BEGIN", "string", "Private", "operator"})
        EXPECT_EQ(PascalIdent::Standalone(QLatin1String(word)), u'&' + QLatin1String(word)) << word;
    for (const char* word : {"Types", "Name", "Value", "Ends"})
        EXPECT_EQ(PascalIdent::Standalone(QLatin1String(word)), QLatin1String(word)) << word;
}

TEST(PascalIdent, UniqueNumbersTheLaterOfEqualIdentifiers) {
    QSet<QString> taken;
    QStringList given;
    for (const char* name : {"Name", "name", "NAME", "Name_2", "Other"}) {
        given << PascalIdent::Unique(QLatin1String(name), taken);
        taken.insert(PascalIdent::Folded(given.last()));
    }
    EXPECT_EQ(given, (QStringList{"Name", "name_2", "NAME_3", "Name_2_2", "Other"}));
    EXPECT_EQ(PascalIdent::Unique(QStringLiteral("create"), GeneratedNames()), "create_2");
    EXPECT_EQ(PascalIdent::Unique(QStringLiteral("Sqlstr"), GeneratedNames()), "Sqlstr_2");
}

TEST(PascalQuoted, QuotesAndControlCharacters) {
    EXPECT_EQ(PascalQuoted(QStringLiteral("plain 表")), "plain 表");
    EXPECT_EQ(PascalQuoted(QStringLiteral("it's")), "it''s");
    EXPECT_EQ(PascalQuoted(QStringLiteral("a\r\nb")), "a'#13#10'b");
    // The template's own quotes close and open around it: 'a'#10'' and ''#9'b'.
    EXPECT_EQ(PascalQuoted(QStringLiteral("a\n")), "a'#10'");
    EXPECT_EQ(PascalQuoted(QStringLiteral("\tb'")), "'#9'b''");
}

TEST(SqlName, RegularNamesStayPlainOthersAreBracketed) {
    const std::pair<const char*, const char*> cases[] = {
        {"Users", "Users"},
        {"_a$1#@", "_a$1#@"},
        {"客户", "客户"},
        {"Order Details", "[Order Details]"},
        {"Schema", "[Schema]"},
        {"rowcount", "[rowcount]"},
        {"2019Sales", "[2019Sales]"},
        {"a]b", "[a]]b]"},
        {"@var", "[@var]"},
        {"#temp", "[#temp]"},
        {"it's", "[it's]"},
        {"", "[]"},
    };
    for (const auto& [name, sql] : cases)
        EXPECT_EQ(SqlName::Of(QString::fromUtf8(name)), QString::fromUtf8(sql)) << name;
    EXPECT_EQ(SqlName::OfTable(QString(), QStringLiteral("Users")), "Users");
    EXPECT_EQ(SqlName::OfTable(QStringLiteral("Sales"), QStringLiteral("Order Details")),
              "Sales.[Order Details]");
    EXPECT_EQ(SqlName::OfTable(QStringLiteral("x.y"), QStringLiteral("T")), "[x.y].T");
}
