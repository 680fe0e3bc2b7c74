#include "app/StripedBar.h"

#include <QPainter>
#include <QPolygon>
#include <QTimerEvent>

namespace vorlan {

namespace {
// One light and one dark stripe; a frame moves them by a quarter of that.
constexpr int StripePeriod = 16;
} // namespace

StripedBar::StripedBar(QWidget* parent) : QWidget(parent) {}

void StripedBar::Start() {
    FTimer.start(FrameMs, this);
}

void StripedBar::Stop() {
    FTimer.stop();
}

void StripedBar::timerEvent(QTimerEvent* event) {
    if (event->timerId() != FTimer.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    FFrame = (FFrame + 1) % FrameCount;
    update();
}

void StripedBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), QColor(0x1E, 0x5A, 0xC8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x5A, 0x9B, 0xF0));
    const int shift = FFrame * StripePeriod / FrameCount;
    for (int x = -h - StripePeriod + shift; x < w; x += StripePeriod) {
        const QPolygon stripe({QPoint(x, h), QPoint(x + h, 0), QPoint(x + h + StripePeriod / 2, 0),
                               QPoint(x + StripePeriod / 2, h)});
        painter.drawPolygon(stripe);
    }
    painter.setPen(QColor(0x10, 0x3C, 0x8C));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace vorlan
