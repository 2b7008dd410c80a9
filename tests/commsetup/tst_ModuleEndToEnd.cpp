// The dialog against the simulator's network module over UDP on loopback: find it, read it,
// give it a new name, address and port, find it again and bind the console's link to it.
#include "ModuleFixture.h"
#include "SimNetworkModule.h"
#include "commsetup/CommSetupTexts.h"
#include "commsetup/frmCommSetup.h"
#include "core/SaveClass.h"
#include "support/ScriptedPrompter.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

using namespace pabx;

namespace {
// Timeout for each QTRY wait on a UDP round trip to the simulator.
constexpr int WaitMs = 5000;
} // namespace

class ModuleEndToEndTest : public QObject {
    Q_OBJECT
private slots:
    void findAndReaddressTheSimulatorsModule() {
        sim::SimModuleState initial;
        // Starts from a port other than the one written later, so the change can be seen.
        initial.port = 20001;
        sim::SimNetworkModule module(initial);
        // Port 0 lets the system pick a free port; the dialog is given the port actually bound.
        QVERIFY(module.listen(QHostAddress::LocalHost, 0));
        QTemporaryDir dir;
        const SaveClass store(dir.path());
        test::ScriptedPrompter prompter;
        // The adapter list holds only the loopback adapter, so searches and writes go out on it.
        frmCommSetup dialog(frmCommSetup::Links{store, nullptr, ModulePorts{0, module.port()}, [] {
                                                    return std::vector{test::loopbackAdapter()};
                                                }});
        dialog.open();

        dialog.btnSearch->click();
        // The search reply comes back asynchronously, so the list is polled until the one module
        // appears.
        QTRY_COMPARE_WITH_TIMEOUT(dialog.ListView1->topLevelItemCount(), 1, WaitMs);
        QTreeWidgetItem* line = dialog.ListView1->topLevelItem(0);
        QCOMPARE(line->text(0), QStringLiteral("PABX Net"));
        QCOMPARE(line->text(1), QStringLiteral("127.0.0.1"));
        QCOMPARE(line->text(2), QStringLiteral("84-C2-E4-5A-12-06"));
        QCOMPARE(line->text(3), QStringLiteral("5"));

        emit dialog.ListView1->itemDoubleClicked(line, 0);
        // Name and address are filled at once from the list line, but the port needs the read
        // reply, hence the wait below.
        QCOMPARE(dialog.txtDeviceName->text(), QStringLiteral("PABX Net"));
        QCOMPARE(dialog.txtDeviceIP->text(), QStringLiteral("127.0.0.1"));
        QTRY_COMPARE_WITH_TIMEOUT(dialog.txtDevicePort->text(), QStringLiteral("20001"), WaitMs);

        dialog.txtDeviceName->setText(QStringLiteral("前台总机"));
        dialog.txtDeviceIP->setText(QStringLiteral("127.0.0.2"));
        dialog.txtDevicePort->setText(QStringLiteral("20108"));
        dialog.btnModify->click();
        // The simulator's state is checked only after the done message has been prompted.
        QTRY_COMPARE_WITH_TIMEOUT(prompter.texts(), QStringList{CommSetupText::ModifyDone}, WaitMs);
        QCOMPARE(module.state().name, QStringLiteral("前台总机"));
        QCOMPARE(addressText(module.state().address), QStringLiteral("127.0.0.2"));
        QCOMPARE(module.state().port, 20108);

        dialog.btnSearch->click();
        // A new search empties the port field at once, so the later port can only come from a new
        // read.
        QCOMPARE(dialog.txtDevicePort->text(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(dialog.ListView1->topLevelItemCount(), 1, WaitMs);
        QCOMPARE(dialog.ListView1->topLevelItem(0)->text(0), QStringLiteral("前台总机"));
        QCOMPARE(dialog.ListView1->topLevelItem(0)->text(1), QStringLiteral("127.0.0.2"));
        emit dialog.ListView1->itemDoubleClicked(dialog.ListView1->topLevelItem(0), 0);
        QTRY_COMPARE_WITH_TIMEOUT(dialog.txtDevicePort->text(), QStringLiteral("20108"), WaitMs);

        dialog.btnBindDevice->click();
        // The stored link is checked after confirm and holds the bound module's new address and
        // port.
        dialog.confirm();
        QCOMPARE(store.readLong(LongSlot::LinkKind), -1);
        QCOMPARE(store.readString(StringSlot::SwitchHost), QStringLiteral("127.0.0.2"));
        QCOMPARE(store.readLong(LongSlot::NetworkPort), 20108);
    }

    // The module's own bytes of its read reply travel back in the write unchanged.
    void writeCarriesTheReadReplysOwnBytes() {
        sim::SimNetworkModule module(sim::SimModuleState{});
        // answer() is called directly, with no sockets.
        const QByteArray read = module.answer(readDatagram(module.state().mac));
        ModuleConfigRecord record;
        QVERIFY(record.takeReadReply(read));
        bool nameTooLong = false;
        const QByteArray write = record.writeDatagram(
            ModuleWrite{
                module.state().mac, QStringLiteral("PABX Net"), {127, 0, 0, 1}, {255, 0, 0, 0}, 20001},
            &nameTooLong);
        QCOMPARE(write.mid(228, 6), read.mid(228, 6));
        // Without this, an all-zero copy on both sides would pass the comparison.
        QVERIFY(write.mid(228, 6) != QByteArray(6, '\0'));
        // Offset 16 holds the reply's command, 0x81 for a write.
        QCOMPARE(module.answer(write).at(16), char(0x81));
        // Another module's MAC is not answered.
        MacAddress other = module.state().mac;
        // Flipping the lowest bit of the last byte gives a MAC the module does not own.
        other[5] ^= 1;
        QVERIFY(module.answer(readDatagram(other)).isEmpty());
    }
};

QTEST_MAIN(ModuleEndToEndTest)
#include "tst_ModuleEndToEnd.moc"
