#include "text/TemplateText.h"

#include "text/ButtonSnippet.h"

#include <gtest/gtest.h>

using namespace vorlan;

using namespace TemplateText;

TEST(DecimalText, WritesTheNumber) {
    for (const int value : {0, 7, 356, -12, 2147483647})
        EXPECT_EQ(QStringView(DecimalText(value)), QString::number(value)) << value;
}

// The button snippet is filled in one pass: a name or caption holding a token's text stays as it is.
TEST(ButtonText, FillsItsTokensOnce) {
    EXPECT_EQ(ButtonText(QStringLiteral("Save{Left}"), 12, 34, 75, QStringLiteral("'{Event} $Order$'"), 2,
                         QStringLiteral("OnClick = Save{Top}")),
              QStringLiteral("  object BtnSave{Left}: TButton\r\n"
                             "    Left = 12\r\n"
                             "    Top = 34\r\n"
                             "    Width = 75\r\n"
                             "    Height = 25\r\n"
                             "    Caption = '{Event} $Order$'\r\n"
                             "    TabOrder = 2\r\n"
                             "    OnClick = Save{Top}\r\n"
                             "  end\r\n"));
}
