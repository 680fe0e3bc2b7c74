#include "app/TreeImages.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vorlan {

namespace {

const QColor kOutline(40, 60, 90);
const QColor kScreen(90, 160, 230);
const QColor kCase(200, 205, 215);
const QColor kGold(230, 180, 60);

// A small computer: screen at (x, y), w x h, with its foot below.
void Computer(QPainter& painter, int x, int y, int w, int h) {
    painter.setPen(kOutline);
    painter.setBrush(kCase);
    painter.drawRect(x, y, w, h);
    painter.setBrush(kScreen);
    painter.drawRect(x + 1, y + 1, w - 2, h - 2);
    painter.setBrush(kCase);
    painter.drawRect(x + w / 2 - 2, y + h + 1, 4, 1);
}

QPixmap Blank(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap Group() {
    QPixmap pixmap = Blank(16);
    QPainter painter(&pixmap);
    Computer(painter, 0, 1, 8, 6);
    Computer(painter, 7, 5, 8, 6);
    painter.setPen(kOutline);
    painter.drawLine(3, 10, 3, 14);
    painter.drawLine(3, 14, 11, 14);
    return pixmap;
}

QPixmap Server() {
    QPixmap pixmap = Blank(16);
    QPainter painter(&pixmap);
    Computer(painter, 1, 1, 13, 9);
    painter.setPen(QPen(kGold, 2));
    painter.drawLine(9, 12, 15, 12);
    painter.drawLine(12, 9, 12, 15);
    return pixmap;
}

QPixmap Cylinder() {
    QPixmap pixmap = Blank(16);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(kOutline);
    painter.setBrush(kGold);
    painter.drawRect(QRectF(2.5, 4, 11, 9));
    painter.drawEllipse(QRectF(2.5, 10, 11, 5));
    painter.setPen(Qt::NoPen);
    painter.drawRect(QRectF(3, 4, 10, 8.5));
    painter.setPen(kOutline);
    painter.setBrush(kGold.lighter(130));
    painter.drawEllipse(QRectF(2.5, 1.5, 11, 5));
    return pixmap;
}

QPixmap Grid(int size) {
    QPixmap pixmap = Blank(size);
    QPainter painter(&pixmap);
    const int cell = size / 4;
    const int right = cell * 4 - 1;
    painter.fillRect(0, 0, right, right, Qt::white);
    painter.fillRect(0, 0, right, cell, kScreen);
    painter.setPen(kOutline);
    for (int line = 0; line <= 4; ++line) {
        painter.drawLine(0, line * cell, right, line * cell);
        painter.drawLine(line * cell, 0, line * cell, right);
    }
    return pixmap;
}

} // namespace

QIcon TreeImage(int level) {
    switch (level) {
    case 0:
        return QIcon(Group());
    case 1:
        return QIcon(Server());
    case 2:
        return QIcon(Cylinder());
    default:
        return QIcon(Grid(16));
    }
}

QIcon ProgramIcon() {
    QPixmap pixmap = Blank(64);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(2, 14, Grid(32));
    painter.setPen(QPen(kOutline, 2));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(40, 6, 22, 52));
    painter.setPen(QPen(kScreen, 3));
    for (int line = 0; line < 5; ++line)
        painter.drawLine(QPointF(44, 14 + line * 9), QPointF(line % 2 ? 54 : 58, 14 + line * 9));
    painter.setPen(QPen(kGold, 4));
    painter.drawLine(QPointF(20, 52), QPointF(36, 52));
    painter.drawLine(QPointF(30, 46), QPointF(36, 52));
    painter.drawLine(QPointF(30, 58), QPointF(36, 52));
    return QIcon(pixmap);
}

} // namespace vorlan
