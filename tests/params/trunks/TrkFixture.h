#pragma once

#include "core/AppState.h"
#include "core/Databases.h"
#include "params/common/ExtDirectory.h"
#include "params/common/IndexedRows.h"
#include "params/trunks/TrkItems.h"
#include "support/TempInstallation.h"

#include <QSqlQuery>
#include <QVariant>
#include <QtTest>

namespace pabx::test {

// A fresh installation (32 trunks at their factory values, 512 extension ports numbered 8000
// upwards) with its extension directory loaded, all trunks and ports in use and the trunk view
// shown.
struct TrkFixture {
    TrkFixture() {
        appState().ExtPortCount = 512;
        appState().TrunkCount = 32;
        appState().CurrentView = View::Trunks;
        LoadExtDirectory(directory, switchDb());
    }

    static QString field(int trunk, const QString& name) {
        return indexedField(switchDb(), TrunkTable, trunk, name).value_or(QStringLiteral("<no row>"));
    }
    static void setField(int trunk, const QString& name, const QVariant& value) {
        storeIndexedFields(switchDb(), TrunkTable, {{trunk, {{name, value}}}});
    }
    static void removeRow(int trunk) {
        QSqlQuery query(switchDb());
        query.prepare(QStringLiteral("DELETE FROM TrkPara WHERE CsIndex = ?"));
        query.addBindValue(trunk);
        QVERIFY(query.exec());
    }

    TempInstallation installation;
    ExtDirectory directory;
};

} // namespace pabx::test
