#include "text/TemplateFill.h"

#include <QStringList>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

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

// The same lines as text taken apart once: names given or not, braces inside names, and text of
// every UTF-8 length around the slots.
TEST(Fill, CompiledLinesKeepEveryBraceAndCharacter) {
    const QString table = QStringLiteral("T");
    const struct {
        const char* line;
        std::vector<Placeholder> values;
        const char* expected;
    } cases[] = {
        {"{Missing} {Table}", {{"Table", table}}, "{Missing} T"},
        {"{Table} {Missing}", {}, "{Table} {Missing}"},
        {"{a{Table}", {{"Table", table}}, "{aT"},
        {"{a{Table}", {{"a{Table", table}}, "T"},
        {"{Table}{Table}}{", {{"Table", table}}, "TT}{"},
        {"}{}{Table", {{"", table}, {"Table", table}}, "}T{Table"},
        {"名{Table}称{Missing}。", {{"Table", table}}, "名T称{Missing}。"},
        {"é{Table}€{Table}𠀀{Table}𠀀", {{"Table", table}}, "éT€T𠀀T𠀀"},
        {"{Table}", {{"Table", QStringView()}}, ""},
    };
    for (const auto& test : cases)
        EXPECT_EQ(Fill(test.line, std::span<const Placeholder>(test.values)),
                  QString::fromUtf8(test.expected))
            << test.line;
}

// A line held at an address that later holds another line is filled from the text it has then.
TEST(Fill, ReadsTheTextAtAnAddressAgain) {
    char line[] = "A{Table}B";
    EXPECT_EQ(Fill(line, {{"Table", u"1"}}), QStringLiteral("A1B"));
    std::strcpy(line, "{Table}C");
    EXPECT_EQ(Fill(line, {{"Table", u"2"}}), QStringLiteral("2C"));
    std::strcpy(line, "{Tab}");
    EXPECT_EQ(Fill(line, {{"Table", u"3"}}), QStringLiteral("{Tab}"));
}

// Filling appends to what out holds, and within the room reserved for it.
TEST(Fill, AppendsWithinReservedRoom) {
    QString out = QStringLiteral("前");
    out.reserve(64);
    const QChar* data = out.constData();
    FillInto(out, "名{Table}称{Missing}", {{"Table", u"订单"}});
    FillInto(out, "no placeholder", {});
    EXPECT_EQ(out, QStringLiteral("前名订单称{Missing}no placeholder"));
    EXPECT_EQ(out.constData(), data);
}

// Threads fill the same lines with values of their own at once.
TEST(Fill, SameLinesFromSeveralThreads) {
    static const char* const lines[] = {"Unit BLL{Table};", "//删除{Column}记录 {Other}", "{$R *.dfm}"};
    const auto fill = [](int thread, QStringList& results) {
        const QString table = QStringLiteral("表%1").arg(thread);
        for (int round = 0; round < 200; ++round) {
            const QString column = QString::number(round);
            for (const char* line : lines)
                results << Fill(line, {{"Table", table}, {"Column", column}});
        }
    };
    std::vector<QStringList> results(4);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < int(results.size()); ++thread)
        threads.emplace_back(fill, thread, std::ref(results[thread]));
    for (std::thread& thread : threads)
        thread.join();
    for (int thread = 0; thread < int(results.size()); ++thread) {
        ASSERT_EQ(results[thread].size(), 600);
        for (int round = 0; round < 200; ++round) {
            EXPECT_EQ(results[thread][3 * round], QStringLiteral("Unit BLL表%1;").arg(thread));
            EXPECT_EQ(results[thread][3 * round + 1], QStringLiteral("//删除%1记录 {Other}").arg(round));
            EXPECT_EQ(results[thread][3 * round + 2], QStringLiteral("{$R *.dfm}"));
        }
    }
}

// A value may view the text it is appended to.
TEST(Fill, TakesAValueFromOutItself) {
    QString out = QStringLiteral("订单");
    FillInto(out, "{A}-{A}", {{"A", out}});
    EXPECT_EQ(out, QStringLiteral("订单订单-订单"));
    out.squeeze();
    FillInto(out, "[{A}]", {{"A", QStringView(out).sliced(2, 2)}});
    EXPECT_EQ(out, QStringLiteral("订单订单-订单[订单]"));
}
