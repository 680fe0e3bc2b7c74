#include "app/CenterOnScreen.h"

#include <QScreen>
#include <QWidget>

namespace vorlan {

void CenterOnScreen(QWidget& window) {
    if (const QScreen* screen = window.screen())
        window.move(window.pos() + screen->availableGeometry().center() - window.frameGeometry().center());
}

} // namespace vorlan
