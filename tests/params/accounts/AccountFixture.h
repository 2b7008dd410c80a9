/*
 * Gives each account test a fresh installation. The constructor sets the shared account and
 * extension-port counts, then loads the extension directory from the switch database. Static
 * helpers read, write and delete rows of the account table by account index.
 */
#pragma once

#include "core/AppState.h"
#include "core/Databases.h"
#include "params/accounts/AccountParameters.h"
#include "params/common/ExtDirectory.h"
#include "params/common/IndexedRows.h"
#include "support/TempInstallation.h"

#include <QSqlQuery>
#include <QVariant>
#include <QtTest>

namespace pabx::test {

// A fresh installation (256 accounts at their factory values, 128 of them in use, extension ports
// numbered 8000 upwards) with its extension directory loaded.
struct AccountFixture {
    AccountFixture() {
        appState().AccountCount = 128;
        appState().ExtPortCount = 512;
        LoadExtDirectory(directory, switchDb());
    }

    // A missing row reads as "<no row>", so a test can compare a deleted account like any other
    // text.
    static QString field(int account, const QString& name) {
        return indexedField(switchDb(), AccountTable, account, name).value_or(QStringLiteral("<no row>"));
    }
    static void setField(int account, const QString& name, const QString& value) {
        storeIndexedFields(switchDb(), AccountTable, {{account, {{name, value}}}});
    }
    static void removeRow(int account) {
        QSqlQuery query(switchDb());
        query.prepare(QStringLiteral("DELETE FROM Account WHERE CsIndex = ?"));
        query.addBindValue(account);
        QVERIFY(query.exec());
    }

    TempInstallation installation;
    ExtDirectory directory;
};

} // namespace pabx::test
