#include "support/XmlLimits.h"

#include <gtest/gtest.h>

using namespace vorlan;

namespace {
QByteArray Nested(int depth) {
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}
} // namespace

// Depth and element count are checked while reading, so that a document nested 100,000 deep is
// refused without a call per level.
TEST(XmlLimits, RefusesDocumentsPastTheLimits) {
    struct Case {
        const char* what;
        QByteArray document;
        bool refused;
    };
    const Case cases[] = {
        {"at the depth limit", Nested(32), false},
        {"one level deeper", Nested(33), true},
        {"100,000 levels", Nested(100000), true},
        {"unclosed 100,000 levels", QByteArray("<a>").repeated(100000), true},
        {"many siblings within the count", "<r>" + QByteArray("<e/>").repeated(99999) + "</r>", false},
        {"more elements than allowed", "<r>" + QByteArray("<e/>").repeated(100000) + "</r>", true},
        {"not well-formed", "<r><e></r>", true},
        {"empty", QByteArray(), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!XmlLimitFault(c.document).isEmpty(), c.refused) << c.what;
}
