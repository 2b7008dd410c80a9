#pragma once

#include "params/verification/VerificationRun.h"

#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace pabx {

// The verification window, opened once per program run when the link first comes up and the
// option is on. It counts down 30 seconds (the operator may start at once, or skip with
// "直接进入"), then runs the verification with the chosen direction per item and closes. While it
// is open the main window is disabled (the hold hook) and the system parameters' download leaves
// the shared progress window alone (the running hook).
class frmCheckParameter final : public QWidget, private VerificationDisplay {
    Q_OBJECT
public:
    static constexpr int CountdownSeconds = 30;
    static constexpr int TickMs = 1000;

    struct Hooks {
        std::function<void(bool open)> hold;       // disables / enables the main window
        std::function<void(bool running)> running; // VerificationRunning
    };

    frmCheckParameter(VerificationLinks links, Hooks hooks, QWidget* parent = nullptr);

    // Opening from the link supervision: countdown from 30, on top of the other windows.
    void open();
    // Timer1: shows the seconds left; at 0 starts the run.
    void countdownTick();
    // "立即进入校验", or the end of the countdown.
    void startVerification();
    // "直接进入".
    void enterNow();

    VerificationRun& run() { return run_; }
    VerifyChoices choices() const;
    int countdown() const { return countdown_; }

    std::array<QCheckBox*, VerifyItemCount> chkRead{};
    std::array<QCheckBox*, VerifyItemCount> chkWrite{};
    QLabel* lblTotal;
    QLabel* lblInfo;
    QProgressBar* pgrReceiptSignal;
    QPushButton* cmdCheckPara;
    QPushButton* cmdOK;
    QTimer* Timer1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showTotal(const QString& text) override;
    void showStep(const QString& text) override;
    void showProgress(int value, int maximum) override;
    QWidget* buildChoices(const QString& caption, std::array<QCheckBox*, VerifyItemCount>& boxes, bool read);
    void setChoicesEnabled(bool enabled);

    VerificationRun run_;
    Hooks hooks_;
    int countdown_ = CountdownSeconds;
    bool open_ = false;
};

} // namespace pabx
