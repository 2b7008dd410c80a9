#include "BillRows.h"
#include "TicketLineBuilder.h"
#include "core/Databases.h"
#include "support/LinkFixture.h"
#include "support/ReadOnlyFile.h"
#include "support/TempInstallation.h"
#include "tickets/BillTicketStore.h"
#include "tickets/TicketDatabaseRecovery.h"

#include <QtTest>

using namespace pabx;
using test::countRows;
using test::ticketLine;

// bill.mdb could not be written when the console opened it, and can be written again later:
// tickets are neither stored nor acknowledged meanwhile, and storing resumes on its own with the
// next reopening of the database, without a restart and without anyone deleting a file.
class TicketRecoveryTest : public QObject {
    Q_OBJECT
private slots:
    void storingResumesOnceTheDatabaseCanBeWrittenAgain() {
        test::TempInstallation installation;
        QVERIFY2(installation.ok(), qPrintable(installation.error()));
        closeDatabases();
        test::ReadOnlyFile readOnly(installation.file(BillDbFile));
        if (!readOnly.ok())
            QSKIP("Files cannot be made read-only here");
        QVERIFY(openDatabases(installation.path()).ok()); // SQLite opens it for reading only

        test::LinkFixture console(LinkKind::Serial, installation.path());
        BillTicketStore store;
        console.dispatcher.setTicketStore(&store);
        TicketDatabaseRecovery recovery;
        QObject::connect(&console.dispatcher, &MessageDispatcher::ticketStoreFailed, &recovery,
                         &TicketDatabaseRecovery::storingFailed);
        QObject::connect(&console.dispatcher, &MessageDispatcher::ticketStoreRecovered, &recovery,
                         &TicketDatabaseRecovery::storingResumed);
        const QString ticket = ticketLine({.serial = "31"});

        console.receive(ticket);
        QVERIFY(console.sent().isEmpty());
        QVERIFY(recovery.retrying());
        QVERIFY(!recovery.retryNow()); // still read-only: the connection in use stays

        readOnly.makeWritable();
        console.receive(ticket); // the switch sends it again: the connection still cannot write
        QVERIFY(console.sent().isEmpty());

        QVERIFY(recovery.retryNow()); // what the 30 s timer does
        console.receive(ticket);
        QCOMPARE(console.sent(), QStringList{"CC6531"});
        QCOMPARE(countRows(billDb(), QStringLiteral("Bill")), 1);
        QVERIFY(!recovery.retrying());
    }
};

QTEST_GUILESS_MAIN(TicketRecoveryTest)
#include "tst_TicketRecovery.moc"
