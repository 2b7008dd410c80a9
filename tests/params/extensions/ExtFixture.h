#pragma once

#include "core/AppState.h"
#include "core/Databases.h"
#include "params/common/ExtDirectory.h"
#include "params/extensions/ExtStore.h"
#include "support/TempInstallation.h"

#include <QSqlQuery>
#include <QVariant>
#include <QtTest>

namespace pabx::test {

// A fresh installation (512 extension ports numbered 8000 upwards, every port at its factory
// values) with its extension directory loaded and all 512 ports in use.
struct ExtFixture {
    ExtFixture() {
        appState().ExtPortCount = 512;
        LoadExtDirectory(directory, switchDb());
    }

    static QString field(int port, const QString& name) {
        return extFieldValue(switchDb(), port, name).value_or(QStringLiteral("<no row>"));
    }
    static void setField(int port, const QString& name, const QVariant& value) {
        storeExtFields(switchDb(), {{port, {{name, value}}}});
    }
    static void removeRow(int port) {
        QSqlQuery query(switchDb());
        query.prepare(QStringLiteral("DELETE FROM InsideExt WHERE CsIndex = ?"));
        query.addBindValue(port);
        QVERIFY(query.exec());
    }

    TempInstallation installation;
    ExtDirectory directory;
};

} // namespace pabx::test
