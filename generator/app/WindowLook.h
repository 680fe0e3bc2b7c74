#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>

namespace vorlan {

// The program's fonts: a face at height -12, that is 12 pixels.
inline QFont WindowFont(const QString& family) {
    QFont font(family);
    font.setPixelSize(12);
    return font;
}

// A dialog border whose title bar offers only the system menu.
inline constexpr Qt::WindowFlags kDialogBorder = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Tab moves through the widgets in this order.
inline void SetKeyboardOrder(const QList<QWidget*>& widgets) {
    for (qsizetype i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

} // namespace vorlan
