/*
 * Holds the one process-wide current operator and formats the status-pane text from an operator
 * name.
 */
#include "operators/CurrentOperator.h"

#include "operators/OperatorTexts.h"

namespace pabx {

CurrentOperator& currentOperator() {
    // A function-local static, created on the first call and shared by every caller.
    static CurrentOperator current;
    return current;
}

QString operatorPaneText(const QString& name) {
    return name.isEmpty() ? OperatorText::PaneNobody : OperatorText::PanePrefix + name;
}

} // namespace pabx
