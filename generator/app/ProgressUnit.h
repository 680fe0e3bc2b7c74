#pragma once

#include <QPoint>
#include <QWidget>

class QLabel;

namespace vorlan {

class StripedBar;

// The borderless, topmost window shown while a generation job runs: a moving striped bar and a
// note the main window sets. Any mouse button drags it.
class TProgressForm : public QWidget {
    Q_OBJECT

  public:
    explicit TProgressForm(QWidget* parent = nullptr);

    QLabel* lblNote;
    StripedBar* RxGIFAnimator1;

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool FPlaced = false;
    bool FDragging = false;
    // Where the window's top left corner lies from the mouse while it is dragged by hand.
    QPoint FDragOffset;
};

} // namespace vorlan
