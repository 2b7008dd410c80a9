/*
 * Holds the one process-wide AppState, built on the first call to appState(). loadCapacities
 * copies four capacity values from the switch database's SysPara rows into it, matching each row
 * by its CsIndex.
 */
#include "core/AppState.h"

#include <QSqlQuery>
#include <QVariant>

namespace pabx {

AppState& appState() {
    static AppState state;
    return state;
}

void loadCapacities(const QSqlDatabase& switchDb, AppState& state) {
    QSqlQuery query(switchDb);
    query.setForwardOnly(true);
    // A failed query returns at once and leaves every field as it was.
    if (!query.exec(QStringLiteral("SELECT CsIndex, CsValue FROM SysPara WHERE CsIndex IN (1, 2, 3, 5)")))
        return;
    while (query.next()) {
        const int value = query.value(1).toInt();
        switch (query.value(0).toInt()) {
        case 1:
            state.ExtPortCount = value;
            break;
        case 2:
            state.AccountCount = value;
            break;
        case 3:
            state.TrunkCount = value;
            break;
        case 5:
            state.ExtNumberLength = value;
            break;
        }
    }
}

} // namespace pabx
