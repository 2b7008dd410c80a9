#pragma once

#include "params/grid/FlexGrid.h"
#include "params/grid/ParameterPanel.h"

#include <QLineEdit>
#include <QtTest>

// What the operator does on the parameter grid, for the view tests.
namespace pabx::test {

// A double-click on a cell that shows the text.
inline void activateCell(ParameterPanel& panel, int row, int column, const QString& text) {
    panel.grid().setText(row, column, text);
    panel.grid().setCursor(row, column);
    panel.beginEdit();
}

// A double-click on a cell that opens the editor, the text typed and Enter.
inline void typeIntoCell(ParameterPanel& panel, int row, int column, const QString& text) {
    panel.grid().setCursor(row, column);
    panel.beginEdit();
    QVERIFY(panel.editorVisible());
    panel.editor().setText(text);
    QTest::keyClick(&panel.editor(), Qt::Key_Return);
}

} // namespace pabx::test
