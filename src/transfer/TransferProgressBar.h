#pragma once

#include <QProgressBar>

namespace pabx {

// The progress bar of a transfer window: shown only while blocks or frames go out, its place kept
// meanwhile so the window does not jump.
class TransferProgressBar final : public QProgressBar {
    Q_OBJECT
public:
    explicit TransferProgressBar(QWidget* parent = nullptr);

    // Shows the bar at 0 of `steps`.
    void begin(int steps);
    void end() { setVisible(false); }
};

} // namespace pabx
