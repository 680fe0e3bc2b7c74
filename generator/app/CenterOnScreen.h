#pragma once

class QWidget;

namespace vorlan {

// Moves the top-level window into the middle of the screen it is on, whatever window owns it.
void CenterOnScreen(QWidget& window);

} // namespace vorlan
