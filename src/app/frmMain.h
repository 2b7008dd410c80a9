#pragma once

#include <QMainWindow>
#include <QVector>

#include <functional>

class QLabel;

namespace pabx {

// Status bar panes by index.
namespace Pane {
inline constexpr int Operator = 0;
inline constexpr int LinkState = 1;
inline constexpr int LinkPort = 2;
inline constexpr int Forwarding = 3;
inline constexpr int Ready = 4;
inline constexpr int Company = 5;
} // namespace Pane

// The console's only top-level window.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);

    void setPaneText(int index, const QString& text);
    QString paneText(int index) const;
    int paneId(int index) const;

    // Runs when the operator has confirmed the exit, before the window closes.
    void setExitAction(std::function<void()> action) { exitAction_ = std::move(action); }
    // Asks "确定退出系统吗？"; on OK ends the program. False when the operator cancelled.
    bool confirmExit();
    // Runs the exit action and ends the program without asking.
    void endProgram();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildStatusBar();

    QVector<QLabel*> panes_;
    QVector<int> paneIds_;
    std::function<void()> exitAction_;
    bool exitConfirmed_ = false;
};

} // namespace pabx
