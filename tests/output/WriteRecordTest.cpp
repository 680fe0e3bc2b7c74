/*
 * Checks that a WriteRecord survives ToJson and Parse unchanged, and that Parse throws VorlanError
 * on malformed entries and malformed JSON.
 */
#include "output/WriteRecord.h"

#include "model/VorlanError.h"

#include <gtest/gtest.h>

using namespace vorlan;

TEST(WriteRecord, ReadsWhatItWritesAndRefusesBadEntries) {
    WriteRecord record;
    record.generator = QStringLiteral("0.1");
    record.settings = {{QStringLiteral("layers"), QStringLiteral("model")}};
    // The path holds a quote, a backslash and a tab for JSON escaping. The stamp's second value
    // exceeds 2^53, more than a JSON double holds exactly, and the checksum is the largest 32-bit
    // value.
    record.files.insert(QStringLiteral("Model/\"odd\"\\name\t.pas"),
                        {{12, 1765000000123456789}, 4294967295u, false});
    // A negative second stamp value with gone set.
    record.files.insert(QStringLiteral("Gone.pas"), {{0, -1}, 0, true});
    const WriteRecord again = WriteRecord::Parse(record.ToJson(), QStringLiteral("written.json"));
    EXPECT_EQ(again.generator, record.generator);
    EXPECT_EQ(again.settings, record.settings);
    ASSERT_EQ(again.files.size(), 2);
    for (auto it = record.files.cbegin(); it != record.files.cend(); ++it) {
        const RecordedFile read = again.files.value(it.key());
        EXPECT_EQ(read.stamp, it->stamp);
        EXPECT_EQ(read.checksum, it->checksum);
        EXPECT_EQ(read.gone, it->gone);
    }

    // In turn these are refused: a negative checksum, a fractional first value, a checksum past 32
    // bits, a numeric middle value, non-numeric middle text, a fourth element, a top-level array
    // and truncated JSON.
    for (const char* bad :
         {R"({"files":{"a":[1,"2",-3]}})", R"({"files":{"a":[1.5,"2",3]}})",
          R"({"files":{"a":[1,"2",4294967296]}})", R"({"files":{"a":[1,2,3]}})",
          R"({"files":{"a":[1,"x",3]}})", R"({"files":{"a":[1,"2",3,"went"]}})", "[]", "{"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(WriteRecord::Parse(bad, QStringLiteral("written.json")), VorlanError);
    }
}
