// The communication settings dialog: what it shows from the settings store, what it stores, what
// it refuses, and the network module tab's adapters and buttons.
#include "ModuleFixture.h"
#include "commsetup/CommSetupTexts.h"
#include "commsetup/frmCommSetup.h"
#include "core/SaveClass.h"
#include "link/LinkTexts.h"
#include "link/TicketForwarder.h"
#include "support/LinkFixture.h"
#include "support/ScriptedPrompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

using namespace pabx;

namespace {
struct Slots {
    QList<QPair<int, qint32>> longs;
    QList<QPair<int, QString>> strings;
};

// Every slot the dialog edits, with values none of which is a default.
void fillStore(const SaveClass& store) {
    // -1 selects the network link in the dialog; 0 selects the serial link.
    store.writeLong(LongSlot::LinkKind, -1);
    // Serial port 7 shows as COM7.
    store.writeLong(LongSlot::SerialPort, 7);
    store.writeString(StringSlot::SwitchHost, QStringLiteral("192.168.0.100"));
    store.writeLong(LongSlot::NetworkPort, 20108);
    store.writeLong(LongSlot::VerifyAtStart, 1);
    // Transport 2 selects forwarding over the network; eachControlStoresItsSlot shows that 1 means
    // serial and 0 means off.
    store.writeLong(LongSlot::ForwardTransport, 2);
    store.writeLong(LongSlot::ForwardSerialPort, 4);
    // The line settings read as baud, parity letter, data bits and stop bits, so this row shows
    // 9600, Odd, 7 and 2.
    store.writeString(StringSlot::ForwardLineSettings, QStringLiteral("9600,O,7,2"));
    store.writeString(StringSlot::ForwardPeerHost, QStringLiteral("192.168.100.8"));
    store.writeLong(LongSlot::ForwardPeerPort, 8800);
    // Content 1 selects rbnAcceptParam; 2 selects rbnExtForm and 0 selects tickets only.
    store.writeLong(LongSlot::ForwardContent, 1);
}

// The dialog on a settings store of its own, with the adapters the test gives.
struct DialogFixture {
    // By default the dialog sees only the loopback adapter and no forwarder. The lambda returns
    // its own copy of the given adapter list on every call.
    explicit DialogFixture(std::vector<NetworkAdapter> adapters = {test::loopbackAdapter()},
                           TicketForwarder* forwarder = nullptr)
        : store(dir.path()), dialog(frmCommSetup::Links{store, forwarder, ModulePorts{0, 9}, [adapters] {
                                                            return adapters;
                                                        }}) {}

    // Members are built in declaration order, so dir must come before store, which is built from
    // dir's path. The prompter exists before the dialog can show anything.
    QTemporaryDir dir;
    SaveClass store;
    test::ScriptedPrompter prompter;
    frmCommSetup dialog;
};
} // namespace

class CommSetupTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheStoredSettings() {
        DialogFixture f;
        fillStore(f.store);
        f.dialog.open();
        QVERIFY(f.dialog.isVisible());
        // open() shows the dialog window-modal, not application-modal.
        QCOMPARE(f.dialog.windowModality(), Qt::WindowModal);
        QVERIFY(f.dialog.OptNet->isChecked());
        QCOMPARE(f.dialog.cboCom->currentText(), QStringLiteral("COM7"));
        QCOMPARE(f.dialog.txtIPAddr->text(), QStringLiteral("192.168.0.100"));
        QCOMPARE(f.dialog.txtNetPort->text(), QStringLiteral("20108"));
        QVERIFY(f.dialog.chkDownloadIntegratedParameter->isChecked());
        QVERIFY(f.dialog.rbnNetRetrans->isChecked());
        QCOMPARE(f.dialog.cboRetransCommPort->currentText(), QStringLiteral("COM4"));
        QCOMPARE(f.dialog.cboBaud->currentText(), QStringLiteral("9600"));
        QCOMPARE(f.dialog.cboParity->currentText(), QStringLiteral("Odd"));
        QCOMPARE(f.dialog.cboDataBit->currentText(), QStringLiteral("7"));
        QCOMPARE(f.dialog.cboStopBit->currentText(), QStringLiteral("2"));
        QCOMPARE(f.dialog.txtRetransIP->text(), QStringLiteral("192.168.100.8"));
        QCOMPARE(f.dialog.txtRetransPort->text(), QStringLiteral("8800"));
        QVERIFY(f.dialog.rbnAcceptParam->isChecked());
        QCOMPARE(f.dialog.rbnExtForm->toolTip(), CommSetupText::ContentByNumberTip);
    }

    // The stored values are shown, not fixed defaults.
    void showsAnEmptyStoreAsItIs() {
        // A store with no files shows the serial link on COM1, forwarding off on COM2 at 2400 with
        // no parity, empty addresses and port fields of 0.
        DialogFixture f;
        f.dialog.open();
        QVERIFY(f.dialog.OptCom->isChecked());
        QCOMPARE(f.dialog.cboCom->currentText(), QStringLiteral("COM1"));
        QCOMPARE(f.dialog.txtIPAddr->text(), QString());
        QCOMPARE(f.dialog.txtNetPort->text(), QStringLiteral("0"));
        QVERIFY(!f.dialog.chkDownloadIntegratedParameter->isChecked());
        QVERIFY(f.dialog.rbnNoRetrans->isChecked());
        QCOMPARE(f.dialog.cboRetransCommPort->currentText(), QStringLiteral("COM2"));
        QCOMPARE(f.dialog.cboBaud->currentText(), QStringLiteral("2400"));
        QCOMPARE(f.dialog.cboParity->currentText(), QStringLiteral("None"));
        QCOMPARE(f.dialog.txtRetransIP->text(), QString());
        QCOMPARE(f.dialog.txtRetransPort->text(), QStringLiteral("0"));
        QVERIFY(f.dialog.rbnTicketOnly->isChecked());
    }

    // Confirming without a change stores every slot as it was.
    void confirmKeepsEverySetting() {
        DialogFixture f;
        fillStore(f.store);
        f.dialog.open();
        // Confirming shows the restart note, closes the dialog and writes every slot.
        f.dialog.confirm();
        QCOMPARE(f.prompter.texts(), QStringList{CommSetupText::RestartNote});
        QCOMPARE(f.prompter.messages.first().icon, MsgIcon::Information);
        QVERIFY(!f.dialog.isVisible());
        QTemporaryDir expectedDir;
        const SaveClass expected(expectedDir.path());
        fillStore(expected);
        // Slots 1 to 14 of both kinds are compared raw against a store filled the same way, so any
        // slot that confirm changes or adds fails the test.
        for (const SettingKind kind : {SettingKind::Long, SettingKind::String})
            for (int slot = 1; slot <= 14; ++slot)
                QCOMPARE(f.store.OpenAllData(kind, slot), expected.OpenAllData(kind, slot));
    }

    void eachControlStoresItsSlot() {
        DialogFixture f;
        f.dialog.open();
        f.dialog.OptNet->setChecked(true);
        // Combo index 15 is stored as port 16, and index 2 of the forwarding port is stored as 3:
        // the stored port is the index plus one.
        f.dialog.cboCom->setCurrentIndex(15);
        // Spaces around both addresses are dropped before storing.
        f.dialog.txtIPAddr->setText(QStringLiteral("  10.0.0.9 "));
        f.dialog.txtNetPort->setText(QStringLiteral("10001"));
        f.dialog.chkDownloadIntegratedParameter->setChecked(true);
        f.dialog.rbnComRetrans->setChecked(true);
        f.dialog.cboRetransCommPort->setCurrentIndex(2);
        f.dialog.cboBaud->setCurrentText(QStringLiteral("9600"));
        f.dialog.cboParity->setCurrentText(QStringLiteral("Odd"));
        f.dialog.cboDataBit->setCurrentText(QStringLiteral("7"));
        f.dialog.cboStopBit->setCurrentText(QStringLiteral("2"));
        f.dialog.txtRetransIP->setText(QStringLiteral(" 10.0.0.20"));
        f.dialog.txtRetransPort->setText(QStringLiteral("8800"));
        f.dialog.rbnExtForm->setChecked(true);
        f.dialog.confirm();
        QCOMPARE(f.store.readLong(LongSlot::LinkKind), -1);
        QCOMPARE(f.store.readLong(LongSlot::SerialPort), 16);
        QCOMPARE(f.store.readString(StringSlot::SwitchHost), QStringLiteral("10.0.0.9"));
        QCOMPARE(f.store.readLong(LongSlot::NetworkPort), 10001);
        QCOMPARE(f.store.readLong(LongSlot::VerifyAtStart), 1);
        QCOMPARE(f.store.readLong(LongSlot::ForwardTransport), 1);
        QCOMPARE(f.store.readLong(LongSlot::ForwardSerialPort), 3);
        // The four combos are joined into one string, with the parity stored as its first letter.
        QCOMPARE(f.store.readString(StringSlot::ForwardLineSettings), QStringLiteral("9600,O,7,2"));
        QCOMPARE(f.store.readString(StringSlot::ForwardPeerHost), QStringLiteral("10.0.0.20"));
        QCOMPARE(f.store.readLong(LongSlot::ForwardPeerPort), 8800);
        // rbnExtForm stores content 2 and serial forwarding stores transport 1.
        QCOMPARE(f.store.readLong(LongSlot::ForwardContent), 2);

        // And back: serial link, check box off, forwarding off, tickets only.
        f.dialog.open();
        f.dialog.OptCom->setChecked(true);
        f.dialog.chkDownloadIntegratedParameter->setChecked(false);
        f.dialog.rbnNoRetrans->setChecked(true);
        f.dialog.rbnTicketOnly->setChecked(true);
        f.dialog.confirm();
        // The reverse choices store 0 in each of these four slots.
        QCOMPARE(f.store.readLong(LongSlot::LinkKind), 0);
        QCOMPARE(f.store.readLong(LongSlot::VerifyAtStart), 0);
        QCOMPARE(f.store.readLong(LongSlot::ForwardTransport), 0);
        QCOMPARE(f.store.readLong(LongSlot::ForwardContent), 0);
    }

    // The address and port of a connection in use must be usable; nothing is stored otherwise.
    void unusableAddressOrPortIsRefused_data() {
        // The same address and port go into both the link fields and the forwarding fields, so
        // each row tests whichever connection uses the network.
        QTest::addColumn<bool>("networkLink");
        QTest::addColumn<bool>("networkForwarding");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("message"); // empty: stored
        QTest::newRow("link: usable") << true << false << "192.168.0.100"
                                      << "20108"
                                      << "";
        // Only a numeric address passes: an empty address, a host name and a part above 255 are
        // all refused.
        QTest::newRow("link: empty address") << true << false << ""
                                             << "20108" << CommSetupText::AddressInvalid;
        QTest::newRow("link: host name") << true << false << "switch"
                                         << "20108" << CommSetupText::AddressInvalid;
        // Ports 0 and 65536 are refused, as is any port with letters in it.
        QTest::newRow("link: port 0") << true << false << "192.168.0.100"
                                      << "0" << CommSetupText::PortInvalid;
        QTest::newRow("link: port 65536") << true << false << "192.168.0.100"
                                          << "65536" << CommSetupText::PortInvalid;
        QTest::newRow("link: port with text") << true << false << "192.168.0.100"
                                              << "20108a" << CommSetupText::PortInvalid;
        QTest::newRow("forwarding: port with text") << false << true << "192.168.100.8"
                                                    << "88oo" << CommSetupText::PortInvalid;
        QTest::newRow("forwarding: address part 256") << false << true << "192.168.100.256"
                                                      << "8800" << CommSetupText::AddressInvalid;
        // With neither connection on the network nothing is checked, and the empty address is
        // stored as typed.
        QTest::newRow("neither in use: stored as typed") << false << false << ""
                                                         << "abc"
                                                         << "";
    }
    void unusableAddressOrPortIsRefused() {
        QFETCH(bool, networkLink);
        QFETCH(bool, networkForwarding);
        QFETCH(QString, address);
        QFETCH(QString, port);
        QFETCH(QString, message);
        DialogFixture f;
        f.dialog.open();
        (networkLink ? f.dialog.OptNet : f.dialog.OptCom)->setChecked(true);
        (networkForwarding ? f.dialog.rbnNetRetrans : f.dialog.rbnNoRetrans)->setChecked(true);
        f.dialog.txtIPAddr->setText(address);
        f.dialog.txtNetPort->setText(port);
        f.dialog.txtRetransIP->setText(address);
        f.dialog.txtRetransPort->setText(port);
        f.dialog.confirm();
        // An empty message column means the row expects the settings to be stored.
        if (message.isEmpty()) {
            QCOMPARE(f.prompter.texts(), QStringList{CommSetupText::RestartNote});
            QCOMPARE(f.store.readString(StringSlot::SwitchHost), address);
            return;
        }
        QCOMPARE(f.prompter.texts(), QStringList{message});
        QVERIFY(f.dialog.isVisible());
        // A refused confirm shows one message, keeps the dialog open and never creates the long
        // settings file.
        QVERIFY(!QFile::exists(f.dir.filePath(SaveClass::fileName(SettingKind::Long))));
    }

    // The forwarding takes the transport and content modes at once.
    void confirmSetsTheForwardingModes() {
        test::LinkFixture link;
        // The forwarder starts from a default configuration on the fixture's link, so any change
        // comes from the dialog.
        TicketForwarder forwarder(RetransConfig{}, nullptr, link.link, {});
        DialogFixture f({test::loopbackAdapter()}, &forwarder);
        f.dialog.open();
        f.dialog.rbnNetRetrans->setChecked(true);
        f.dialog.txtRetransIP->setText(QStringLiteral("10.0.0.20"));
        f.dialog.txtRetransPort->setText(QStringLiteral("8800"));
        f.dialog.rbnAcceptParam->setChecked(true);
        f.dialog.confirm();
        QCOMPARE(forwarder.config().transport, RetransTransport::Network);
        // rbnAcceptParam maps to PassLines on the running forwarder.
        QCOMPARE(forwarder.config().content, RetransContent::PassLines);
        QCOMPARE(forwarder.config().peerHost, QString()); // the rest waits for the next start
    }

    void cancelStoresNothing() {
        DialogFixture f;
        f.dialog.open();
        f.dialog.OptNet->setChecked(true);
        // Rejecting discards the changed option: no message is shown and no settings file appears.
        f.dialog.reject();
        QVERIFY(f.prompter.messages.isEmpty());
        QVERIFY(!QFile::exists(f.dir.filePath(SaveClass::fileName(SettingKind::Long))));
    }

    void adapters() {
        NetworkAdapter wired{QStringLiteral("eth0"),
                             QStringLiteral("192.168.1.20"),
                             QStringLiteral("255.255.255.0"),
                             QStringLiteral("00:11:22:33:44:55"),
                             2,
                             false};
        DialogFixture f({wired, test::loopbackAdapter()});
        f.dialog.open();
        QCOMPARE(f.dialog.cboNetAdapter->count(), 2);
        // The first adapter in the list is selected on opening, and the local address label
        // follows it.
        QCOMPARE(f.dialog.cboNetAdapter->currentText(), QStringLiteral("eth0"));
        QCOMPARE(f.dialog.lblLocalIP->text(), CommSetupText::LocalAddressPrefix + "192.168.1.20");
        QCOMPARE(f.dialog.cboNetAdapter->toolTip(), CommSetupText::AdapterTip);
        // Choosing the loopback entry updates the label at once.
        f.dialog.cboNetAdapter->setCurrentIndex(1);
        QCOMPARE(f.dialog.lblLocalIP->text(), CommSetupText::LocalAddressPrefix + "127.0.0.1");
    }

    void searchWithoutAnAdapter() {
        DialogFixture f(std::vector<NetworkAdapter>{});
        f.dialog.open();
        // With no adapters the label shows only its prefix, and searching reports that no adapter
        // exists.
        QCOMPARE(f.dialog.lblLocalIP->text(), CommSetupText::LocalAddressPrefix);
        f.dialog.btnSearch->click();
        QCOMPARE(f.prompter.texts(), QStringList{CommSetupText::NoAdapter});
    }

    // "绑定设备" copies the module's address and port into the connection tab; nothing is stored.
    void bindCopiesIntoTheConnection() {
        DialogFixture f;
        f.dialog.open();
        f.dialog.txtDeviceIP->setText(QStringLiteral("192.168.1.50"));
        f.dialog.txtDevicePort->setText(QStringLiteral("20108"));
        // Binding also switches the dialog to the network link before copying the module's address
        // and port.
        f.dialog.btnBindDevice->click();
        QVERIFY(f.dialog.OptNet->isChecked());
        QCOMPARE(f.dialog.txtIPAddr->text(), QStringLiteral("192.168.1.50"));
        QCOMPARE(f.dialog.txtNetPort->text(), QStringLiteral("20108"));
        QVERIFY(!QFile::exists(f.dir.filePath(SaveClass::fileName(SettingKind::Long))));
    }

    void moduleTabTexts() {
        DialogFixture f;
        // The three tabs appear in this order: connection, module, forwarding.
        QCOMPARE(f.dialog.tabs->count(), 3);
        QCOMPARE(f.dialog.tabs->tabText(0), CommSetupText::ConnectionTab);
        QCOMPARE(f.dialog.tabs->tabText(1), CommSetupText::ModuleTab);
        QCOMPARE(f.dialog.tabs->tabText(2), CommSetupText::ForwardTab);
        QCOMPARE(f.dialog.ListView1->headerItem()->text(2), QStringLiteral("设备Mac"));
        QStringList labels;
        // The notes are searched among all the dialog's labels, so the test does not depend on
        // where they sit.
        for (const QLabel* label : f.dialog.findChildren<QLabel*>())
            labels << label->text();
        QVERIFY(labels.contains(CommSetupText::ConnectionNote));
        QVERIFY(labels.contains(CommSetupText::DeviceListLabel));
    }
};

QTEST_MAIN(CommSetupTest)
#include "tst_CommSetup.moc"
