/*
 * Checks TProgressForm's fixed look and layout, that it is centred on the first show only, that
 * its StripedBar animates only while the form is visible, and that the frameless window can be
 * dragged with any mouse button.
 */
#include "app/ProgressUnit.h"

#include "app/StripedBar.h"

#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace vorlan {
namespace {

TEST(ProgressForm, IsAWhiteBorderlessTopmostWindowWithTheBarAndTheNote) {
    TProgressForm form;
    EXPECT_TRUE(form.isWindow());
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form.size(), QSize(388, 136));
    EXPECT_TRUE(form.autoFillBackground());
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(form.font().family(), QStringLiteral("宋体"));
    EXPECT_EQ(form.font().pixelSize(), 12);
    EXPECT_EQ(form.RxGIFAnimator1->geometry(), QRect(96, 48, 190, 14));
    EXPECT_EQ(form.lblNote->geometry(), QRect(8, 80, 361, 16));
    EXPECT_EQ(form.lblNote->alignment(), Qt::AlignCenter);
}

TEST(ProgressForm, IsCentredWhenFirstShownOnly) {
    TProgressForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect screen = form.screen()->availableGeometry();
    // Allows two pixels of rounding between the window's centre and the available screen area's
    // centre.
    EXPECT_LE((form.frameGeometry().center() - screen.center()).manhattanLength(), 2);

    // After a move, closing and showing again keeps the new position rather than centring again.
    form.move(form.pos() + QPoint(40, 30));
    const QPoint moved = form.pos();
    form.close();
    form.show();
    EXPECT_EQ(form.pos(), moved);
}

TEST(ProgressForm, AnimatesOnlyWhileShown) {
    TProgressForm form;
    StripedBar& bar = *form.RxGIFAnimator1;
    EXPECT_FALSE(bar.Running());
    form.show();
    EXPECT_TRUE(bar.Running());
    // The stripes move: four different pictures, the fifth the first again.
    QList<QImage> frames;
    // Grabs FrameCount + 1 pictures, indexed 0 to FrameCount, so the last one closes the cycle;
    // after each grab it waits up to two seconds for the frame to change.
    for (int i = 0; i <= StripedBar::FrameCount; ++i) {
        const int frame = bar.Frame();
        frames.append(bar.grab().toImage());
        QTRY_VERIFY_WITH_TIMEOUT(bar.Frame() != frame, 2000);
    }
    // Compares only neighbouring frames, not every pair.
    for (int i = 1; i < StripedBar::FrameCount; ++i)
        EXPECT_NE(frames[i], frames[i - 1]) << i;
    EXPECT_EQ(frames[StripedBar::FrameCount], frames[0]);

    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(bar.Running());
    const int stopped = bar.Frame();
    // Three frame intervals would have advanced a running animation.
    QTest::qWait(3 * StripedBar::FrameMs);
    EXPECT_EQ(bar.Frame(), stopped);

    form.show();
    EXPECT_TRUE(bar.Running());
    // Hiding stops the bar just as closing does.
    form.hide();
    EXPECT_FALSE(bar.Running());
}

TEST(ProgressForm, AnyMouseButtonDragsTheWindow) {
    TProgressForm form;
    form.lblNote->setText(QStringLiteral("正在生成，请稍等..."));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        const QPoint start = form.pos();
        // The mouse on the screen; the window follows it as it moves.
        const QPoint grip = form.mapToGlobal(QPoint(20, 110));
        // Each position is mapped from the same screen point again because the window moves
        // between events.
        QTest::mousePress(&form, button, {}, form.mapFromGlobal(grip));
        QTest::mouseMove(&form, form.mapFromGlobal(grip + QPoint(15, 10)));
        EXPECT_EQ(form.pos(), start + QPoint(15, 10)) << button;
        QTest::mouseMove(&form, form.mapFromGlobal(grip + QPoint(30, -20)));
        QTest::mouseRelease(&form, button, {}, form.mapFromGlobal(grip + QPoint(30, -20)));
        EXPECT_EQ(form.pos(), start + QPoint(30, -20)) << button;
        // Moving without a button does not drag.
        QTest::mouseMove(&form, form.mapFromGlobal(grip + QPoint(60, 60)));
        // After release the window stays where the drag ended.
        EXPECT_EQ(form.pos(), start + QPoint(30, -20)) << button;
    }
}

} // namespace
} // namespace vorlan
