#pragma once

#include "core/AppState.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParameterPanel.h"
#include "params/grid/ParameterView.h"

#include <QLineEdit>
#include <QtTest>
#include <functional>
#include <memory>

namespace pabx::test {

// A parameter panel on screen with one table view plugged in, and the operator's hands on it.
class ViewPanel {
public:
    using ViewMaker = std::function<std::unique_ptr<ParameterView>(ParameterPanel&)>;

    ViewPanel(const ViewMaker& makeView, QSize size) {
        std::unique_ptr<ParameterView> view = makeView(panel);
        code_ = view->viewCode();
        panel.addView(std::move(view));
        panel.resize(size);
        panel.show();
    }

    // Waits until the panel is on screen, then opens the view as the ribbon command does.
    bool open() {
        if (!QTest::qWaitForWindowActive(&panel))
            return false;
        panel.showView(code_);
        return true;
    }
    FlexGrid& grid() { return panel.grid(); }

    // A double-click on the cell and Enter with the text typed into the editor it opened.
    void type(int row, int col, const QString& text) {
        grid().setCursor(row, col);
        panel.beginEdit();
        QVERIFY(panel.editorVisible());
        panel.editor().setText(text);
        QTest::keyClick(&panel.editor(), Qt::Key_Return);
    }

    ParameterPanel panel;

private:
    int code_ = View::None;
};

} // namespace pabx::test
