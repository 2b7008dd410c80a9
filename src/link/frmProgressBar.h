#pragma once

#include "link/ProgressDisplay.h"

#include <QWidget>

class QProgressBar;

namespace pabx {

// "发送进度（关闭本窗口可中断传输过程）": one bar, always on top, not in the task bar. Closing it
// only hides it; paced sending takes that as the operator's request to cancel.
class frmProgressBar final : public QWidget, public ProgressDisplay {
    Q_OBJECT
public:
    explicit frmProgressBar(QWidget* parent = nullptr);

    void showProgress(int maximum) override;
    void hideProgress() override;
    bool isShown() const override;
    int value() const override;
    int maximum() const override;
    void setValue(int value) override;

private:
    void placeOnScreen();

    QProgressBar* pgrBar;
};

} // namespace pabx
