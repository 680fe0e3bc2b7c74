#pragma once

#include <QBasicTimer>
#include <QWidget>

namespace vorlan {

// A blue bar whose diagonal stripes move to the right: four frames in an endless loop, advanced by
// the bar's own timer while it runs.
class StripedBar : public QWidget {
    Q_OBJECT

  public:
    static constexpr int FrameCount = 4;
    static constexpr int FrameMs = 120;

    explicit StripedBar(QWidget* parent = nullptr);

    void Start();
    void Stop();
    bool Running() const { return FTimer.isActive(); }
    // The frame shown now, 0 to FrameCount - 1.
    int Frame() const { return FFrame; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

  private:
    QBasicTimer FTimer;
    int FFrame = 0;
};

} // namespace vorlan
