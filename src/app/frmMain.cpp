#include "app/frmMain.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QStatusBar>

#include "core/AppState.h"
#include "core/CoreTexts.h"
#include "core/Prompter.h"

namespace pabx {

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(appState().programTitle);
    buildStatusBar();
}

void frmMain::buildStatusBar() {
    struct PaneSpec {
        int id;
        QString text;
    };
    const QString operatorText = QStringLiteral("登录帐号：未登录");
    const PaneSpec specs[] = {
        {8000, operatorText},
        {8001, QStringLiteral("通讯状态")},
        {8002, QStringLiteral("通讯端口")},
        {8003, QStringLiteral("转发话单关闭")},
        {0, QStringLiteral("就绪")},
        {8004, appState().companyName},
    };
    for (const PaneSpec& spec : specs) {
        auto* label = new QLabel(spec.text, this);
        label->setContentsMargins(6, 0, 6, 0);
        statusBar()->addWidget(label, spec.id == 0 ? 1 : 0);
        panes_.append(label);
        paneIds_.append(spec.id);
    }
}

void frmMain::setPaneText(int index, const QString& text) {
    if (index >= 0 && index < panes_.size())
        panes_[index]->setText(text);
}

QString frmMain::paneText(int index) const {
    return index >= 0 && index < panes_.size() ? panes_[index]->text() : QString();
}

int frmMain::paneId(int index) const { return index >= 0 && index < paneIds_.size() ? paneIds_[index] : -1; }

bool frmMain::confirmExit() {
    if (showMessage(CoreText::ConfirmExit, MsgIcon::Question, MsgButtons::OkCancel) != MsgAnswer::Ok)
        return false;
    endProgram();
    return true;
}

void frmMain::endProgram() {
    if (exitConfirmed_)
        return;
    exitConfirmed_ = true;
    if (exitAction_)
        exitAction_();
    close();
    // Other top-level windows (the signal monitor, dialogs) end with the program.
    QCoreApplication::quit();
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (exitConfirmed_ || confirmExit())
        event->accept();
    else
        event->ignore();
}

} // namespace pabx
