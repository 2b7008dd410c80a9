/*
 * Gives wake-up tests a temporary installation and sets 512 extension ports in the app state.
 * Static helpers read, update and delete InsideExt rows by CsIndex on switchDb, and read or select
 * list widget items by text. log reads the wake record rows over the widest possible time range.
 */
#pragma once

#include "core/AppState.h"
#include "core/Databases.h"
#include "support/TempInstallation.h"
#include "wakeup/WakeRecordStore.h"

#include <QListWidget>
#include <QSqlQuery>
#include <QVariant>
#include <QtTest>

namespace pabx::test {

// A fresh installation: 512 extension ports numbered 8000 upwards, no wake-up set, an empty log.
struct WakeFixture {
    // The installation member is already constructed when this body runs; only the port count is
    // set here.
    WakeFixture() { appState().ExtPortCount = 512; }

    // The column name is spliced into the SQL text and only the port is bound. A failed query or a
    // missing row yields "<no row>", so an absent row never compares equal to an empty field.
    static QString field(int port, const QString& name) {
        QSqlQuery query(switchDb());
        query.prepare(QStringLiteral("SELECT %1 FROM InsideExt WHERE CsIndex = ?").arg(name));
        query.addBindValue(port);
        return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("<no row>");
    }
    static void setWake(int port, const QString& time, const QString& days) {
        QSqlQuery query(switchDb());
        query.prepare(
            QStringLiteral("UPDATE InsideExt SET CsWakeTime = ?, CsWakeType = ? WHERE CsIndex = ?"));
        query.addBindValue(time);
        query.addBindValue(days);
        query.addBindValue(port);
        // QVERIFY returns only from this helper on failure; the calling test goes on running after
        // the failure is recorded.
        QVERIFY(query.exec());
    }
    static void removeRow(int port) {
        QSqlQuery query(switchDb());
        query.prepare(QStringLiteral("DELETE FROM InsideExt WHERE CsIndex = ?"));
        query.addBindValue(port);
        QVERIFY(query.exec());
    }
    // The texts of a list's items, and selecting the items with the given texts.
    static QStringList itemTexts(const QListWidget* list) {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts.append(list->item(row)->text());
        return texts;
    }
    // Clears first, then selects exactly the items whose text is listed, so if several items share
    // a listed text, all of them end up selected.
    static void selectItems(QListWidget* list, const QStringList& texts) {
        list->clearSelection();
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setSelected(texts.contains(list->item(row)->text()));
    }
    // Bounds 0 and the largest qint64 cover every record time.
    static QVector<WakeRecordRow> log() {
        return wakeRecordRows(switchDb(), 0, std::numeric_limits<qint64>::max());
    }

    TempInstallation installation;
};

} // namespace pabx::test
