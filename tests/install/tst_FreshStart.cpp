/*
 * Checks that a throwaway installation is enough for the console to start, and that each such
 * installation stands alone. The first test resets the shared appState() and starts a Console on
 * the installation's path while a ScriptedPrompter exists. It then expects no prompted messages,
 * and the capacities and company name read at start. The second test writes a bill row inside a
 * scoped installation. Once that scope ends, it expects both named connections gone, the directory
 * deleted, and a second installation at a new path with an empty Bill table.
 */
#include "app/Console.h"
#include "core/AppState.h"
#include "core/Databases.h"
#include "core/ProgramDirectory.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"

#include <QSqlQuery>
#include <QtTest>

using namespace pabx;

class FreshStartTest : public QObject {
    Q_OBJECT
private slots:
    void consoleStartsOnAFreshInstallation() {
        test::TempInstallation installation;
        QVERIFY2(installation.ok(), qPrintable(installation.error()));
        test::ScriptedPrompter prompter;
        // appState() outlives each test, so resetting it to a default AppState keeps values left
        // by an earlier start from passing the comparisons below.
        appState() = AppState();
        Console console(installation.path());
        QVERIFY(console.start());
        QVERIFY2(prompter.messages.isEmpty(), qPrintable(prompter.lastText()));
        QCOMPARE(appState().ExtPortCount, 256);
        QCOMPARE(appState().AccountCount, 128);
        QCOMPARE(appState().TrunkCount, 16);
        QCOMPARE(appState().ExtNumberLength, 4);
        QCOMPARE(appState().companyName, QStringLiteral("示例公司"));
    }

    void eachTempInstallationIsFreshAndItsOwn() {
        QString firstPath;
        {
            test::TempInstallation first;
            QVERIFY(first.ok());
            firstPath = first.path();
            QCOMPARE(programDirectory(), first.path());
            QCOMPARE(first.file(SwitchDbFile), first.path() + QStringLiteral("/Switch.Mdb"));
            QVERIFY(switchDb().isOpen() && billDb().isOpen());
            // This row exists only in the first installation; the zero count at the end shows the
            // second one did not inherit it.
            QVERIFY(QSqlQuery(billDb()).exec("INSERT INTO Bill (Caller) VALUES ('8001')"));
        }
        QVERIFY(!QSqlDatabase::contains(SwitchConnection) && !QSqlDatabase::contains(BillConnection));
        QVERIFY(!QFile::exists(firstPath));

        test::TempInstallation second;
        QVERIFY(second.ok());
        QVERIFY(second.path() != firstPath);
        QSqlQuery count(billDb());
        QVERIFY(count.exec("SELECT count(*) FROM Bill") && count.next());
        QCOMPARE(count.value(0).toInt(), 0);
    }
};

QTEST_MAIN(FreshStartTest)
#include "tst_FreshStart.moc"
