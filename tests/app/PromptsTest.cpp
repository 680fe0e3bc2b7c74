#include "app/Prompts.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vorlan;

// The program's real message boxes show every text as it is: a version text or an error from a
// server with markup or a link shows the characters, never bold type or a link to follow.
TEST(Prompts, RealBoxesShowTextsAsPlainText) {
    SetPrompter(nullptr);
    const QString text = QStringLiteral("<b>新版本</b> <a href=\"http://127.0.0.1/\">下载</a>");
    Qt::TextFormat format = Qt::RichText;
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        format = box->textFormat();
        for (const QLabel* label : box->findChildren<QLabel*>())
            if (label->text() == text)
                shown = label->text();
        box->accept();
    });
    ShowMessage(text);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, text);
}
