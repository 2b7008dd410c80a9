/*
 * Tests WakeRecordModel over WakeRecord rows that logReports inserts straight into the database.
 * ReadWakeupRecord learns the row count without loading any page, and a page of PageRows is loaded
 * only when one of its cells is asked for. Rows logged since the last read are appended with a
 * single rowsInserted and no reset. A table that was cleared is read with a model reset.
 */
#include "wakeup/WakeFixture.h"
#include "wakeup/WakeRecordModel.h"

#include <QSignalSpy>
#include <QtTest>

using namespace pabx;

namespace {
// Logs reports for ports first..first+count-1, every tenth one failed.
void logReports(int first, int count) {
    // All inserts share one transaction, so the rows are committed together.
    QSqlDatabase db = switchDb();
    QVERIFY(db.transaction());
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "INSERT INTO WakeRecord (CsWakeType, CsTime, CsIndex, CsCode, CsWakeTime) VALUES (?, ?, ?, ?, ?)"));
    for (int i = first; i < first + count; ++i) {
        // Indices ending in 9 get code 2 (failed) and the rest code 1; that is why row 2999 reads
        // 叫醒失败.
        query.addBindValue(i % 10 == 9 ? 2 : 1);
        query.addBindValue(QStringLiteral("2026-12-14 07:30:00"));
        query.addBindValue(i);
        query.addBindValue(QString::number(8000 + i));
        query.addBindValue(QStringLiteral("7:30"));
        QVERIFY(query.exec());
    }
    QVERIFY(db.commit());
}
} // namespace

// The log grid's model: rows in the order of arrival, read a page at a time, new reports appended
// without rebuilding, a cleared log rebuilt.
class WakeRecordModelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WakeFixture> fixture;

private slots:
    void init() {
        fixture = std::make_unique<test::WakeFixture>();
        QVERIFY2(fixture->installation.ok(), qPrintable(fixture->installation.error()));
    }
    void cleanup() { fixture.reset(); }

    void readsOnlyThePagesShown() {
        logReports(0, 3000);
        WakeRecordModel model(switchDb());
        model.ReadWakeupRecord();
        QCOMPARE(model.rowCount(), 3000);
        // Reading counts the rows but keeps no page yet.
        QCOMPARE(model.keptPages(), 0);
        QCOMPARE(model.index(2999, 2).data().toInt(), 2999);
        QCOMPARE(model.index(2999, 0).data().toString(), QStringLiteral("叫醒失败"));
        QCOMPARE(model.index(0, 3).data().toString(), QStringLiteral("8000"));
        QCOMPARE(model.index(300, 2).data().toInt(), 300);
        // Rows 2999, 0 and 300 lie in three different pages, each loaded once.
        QCOMPARE(model.keptPages(), 3);
    }

    void newReportsAreAppendedAndAClearedLogIsRebuilt() {
        logReports(0, WakeRecordModel::PageRows + 10);
        WakeRecordModel model(switchDb());
        model.ReadWakeupRecord();
        QCOMPARE(model.index(WakeRecordModel::PageRows + 9, 2).data().toInt(), WakeRecordModel::PageRows + 9);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

        // Indices 1000 to 1004 are logged after the first read, so they are new to the model.
        logReports(1000, 5);
        model.ReadWakeupRecord();
        QCOMPARE(resets.size(), 0);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(model.rowCount(), WakeRecordModel::PageRows + 15);
        // The page that ended with the log is read again with the new rows.
        QCOMPARE(model.index(WakeRecordModel::PageRows + 14, 2).data().toInt(), 1004);
        model.ReadWakeupRecord();
        // A read with nothing new inserts nothing.
        QCOMPARE(inserted.size(), 1);

        // After the clear, one reset follows and the two new rows form the whole log.
        QVERIFY(clearWakeRecords(switchDb()));
        logReports(2000, 2);
        model.ReadWakeupRecord();
        QCOMPARE(resets.size(), 1);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(1, 2).data().toInt(), 2001);
    }

    void aRowRemovedBehindTheModelShowsEmpty() {
        logReports(0, 3);
        WakeRecordModel model(switchDb());
        model.ReadWakeupRecord();
        // The row is deleted behind the model's back. The missing row reads as invalid and the
        // later rows do not shift up.
        QSqlQuery(switchDb()).exec(QStringLiteral("DELETE FROM WakeRecord WHERE CsIndex = 1"));
        QCOMPARE(model.index(0, 2).data().toInt(), 0);
        QVERIFY(!model.index(1, 2).data().isValid());
        QCOMPARE(model.index(2, 2).data().toInt(), 2);
    }
};

QTEST_MAIN(WakeRecordModelTest)
#include "tst_WakeRecordModel.moc"
