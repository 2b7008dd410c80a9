/*
 * Checks how the trunk batch form becomes a BatchRequest, and how frmTrkBatchPara sets itself up
 * per mode and fills its request on confirm. It also checks how frmGroupCall shows, edits and
 * refreshes one trunk's group call list. Each test gets a fresh installation, a scripted prompter
 * that records the messages shown, and a TrunkParameters table whose handlers sit in the local
 * MessageHandlers. Group call dialogs send their lines to the recording sink. receive feeds a line
 * back as the switch's reply, so the handlers route it to the table and to any open dialog.
 */
#include "core/AppState.h"
#include "core/Databases.h"
#include "link/MessageHandlers.h"
#include "params/FakeExtensionPorts.h"
#include "params/common/BatchTexts.h"
#include "params/trunks/TrkBatchItems.h"
#include "params/trunks/TrkFixture.h"
#include "params/trunks/TrunkParameters.h"
#include "params/trunks/frmGroupCall.h"
#include "params/trunks/frmTrkBatchPara.h"
#include "support/RecordingSink.h"
#include "support/ScriptedPrompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

using namespace pabx;

namespace {

// The dialog's form with its initial values and the given boxes ticked.
BatchForm defaultForm(const QString& mode, const QList<int>& ticked, const QString& start = "1",
                      const QString& end = "32") {
    // checked and values are filled in item order, one entry per batch item.
    BatchForm form{mode, start, end, {}, {}};
    for (int index = 0; index < TrkBatchItemCount; ++index) {
        const TrkBatchItemDef& def = trkBatchItems()[index];
        form.checked.append(ticked.contains(index));
        // Each value is what the dialog would start with: 8000 for extension items, the first
        // choice where an item has choices but no initial text, and otherwise its initial text.
        form.values.append(def.value == TrkBatchValue::Extension             ? QStringLiteral("8000")
                           : def.initial.isEmpty() && !def.choices.isEmpty() ? def.choices.first()
                                                                             : def.initial);
    }
    return form;
}

QList<int> allItems() {
    QList<int> all;
    for (int index = 0; index < TrkBatchItemCount; ++index)
        all.append(index);
    return all;
}

const QString Fill32 = QString(32, 'F');

} // namespace

// The trunk batch dialog (its choice turned into the batch, the modes and the range) and the group
// call dialog (its list, what adding and removing send, its limits and its refresh from the
// switch's replies).
class TrkDialogsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TrkFixture> fixture;
    std::unique_ptr<test::ScriptedPrompter> prompter;
    std::unique_ptr<TrunkParameters> table;
    MessageHandlers handlers;
    test::RecordingSink sink;

    // The handler is found by the two characters after CC, 42 for the lines sent here. The result
    // of find is used unchecked, so only lines with a registered code may be passed.
    void receive(const QString& line) { (*handlers.find(line.mid(2, 2)))(line); }
    static QStringList entries(const frmGroupCall& dialog) {
        QStringList texts;
        for (int row = 0; row < dialog.list().count(); ++row)
            texts.append(dialog.list().item(row)->text());
        return texts;
    }
    // Return in the add box triggers the add, as typing and confirming would.
    static void add(frmGroupCall& dialog, const QString& number) {
        dialog.addBox().setText(number);
        QTest::keyClick(&dialog.addBox(), Qt::Key_Return);
    }

private slots:
    void init() {
        fixture = std::make_unique<test::TrkFixture>();
        QVERIFY2(fixture->installation.ok(), qPrintable(fixture->installation.error()));
        prompter = std::make_unique<test::ScriptedPrompter>();
        // Registering the handlers lets replies passed to receive reach the table and any open
        // group call dialog.
        table = std::make_unique<TrunkParameters>(fixture->directory, switchDb());
        table->registerHandlers(handlers);
        sink.lines.clear();
    }
    void cleanup() {
        table.reset();
        prompter.reset();
        fixture.reset();
    }

    void readAndReplaceNameTheItems() {
        // Read names every ticked item by its code in dialog order, 30 codes for 30 items. Index
        // 25 is code 31, and replace below leaves it out.
        const std::optional<BatchRequest> read =
            buildTrkBatchRequest(defaultForm(BatchMode::Read, allItems()), 32, test::fakeExtensionPorts());
        QVERIFY(read);
        QCOMPARE(read->colContent, (QStringList{"09", "03", "08", "10", "02", "04", "05", "24", "13", "15",
                                                "14", "18", "19", "11", "12", "20", "28", "25", "01", "21",
                                                "22", "23", "26", "27", "30", "31", "33", "40", "41", "34"}));
        const std::optional<BatchRequest> replace = buildTrkBatchRequest(
            defaultForm(BatchMode::Replace, {24, 25, 26}), 32, test::fakeExtensionPorts());
        QCOMPARE(replace->colContent, (QStringList{"30", "33"})); // the hunting main number is not written
    }

    void unifiedEncodesEveryValue() {
        // Each entry is the item code followed by the value as the form turns it, not yet in wire
        // form: group 0 stays 090 and route 0 stays 260, while the IP prefix and hunting number
        // are already filled with F. Index 25 yields nothing, which leaves 29 entries, and no
        // message is shown.
        const std::optional<BatchRequest> request =
            buildTrkBatchRequest(defaultForm(BatchMode::Unified, allItems()), 32, test::fakeExtensionPorts());
        QVERIFY(request);
        QCOMPARE(request->colContent,
                 (QStringList{"090",  "0300",       "080F",        "10FF", "0200", "0400",
                              "0500", "2400",       "13" + Fill32, "1500", "1400", "1800",
                              "1900", "110000",     "120000",      "2000", "2800", "2500",
                              "0100", "21FFFFFFFF", "2200",        "2300", "260",  "27" + QString(16, 'F'),
                              "3000", "3312",       "4001",        "4100", "342"}));
        QVERIFY(prompter->texts().isEmpty());
    }

    // Each value with the group number ticked before it: a value left out leaves the group number,
    // a wrong value keeps the dialog open.
    void unifiedValues_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("items"); // nothing: the dialog stays open
        QTest::addColumn<QString>("message");
        const QStringList open;
        // Index 0 is ticked in every row, so each request starts with 090 unless the row sets the
        // group number itself.
        QTest::newRow("group 12") << 0 << "12" << QStringList{"0912"} << "";
        QTest::newRow("trunk on") << 1 << "开" << QStringList{"090", "0301"} << "";
        // The exchange is trimmed and filled with F to two characters. Prefix 0 becomes 0F the
        // same way.
        QTest::newRow("exchange 5") << 2 << " 5 " << QStringList{"090", "085F"} << "";
        QTest::newRow("exchange too long") << 2 << "099" << open << "局号最长不能超过2位";
        QTest::newRow("prefix 0") << 3 << "0" << QStringList{"090", "100F"} << "";
        QTest::newRow("prefix not digits") << 3 << "a" << open << "间局字头只能输入数字！";
        QTest::newRow("charging mixed") << 5 << "混合" << QStringList{"090", "0403"} << "";
        QTest::newRow("dialling tone") << 6 << "双音频" << QStringList{"090", "0501"} << "";
        QTest::newRow("night snatch") << 12 << "抢答" << QStringList{"090", "1904"} << "";
        // An extension becomes its port as four decimal digits, so 8300 gives 0300. A blank
        // extension becomes port 255. An unknown one is dropped with a message, while the request
        // still goes ahead.
        QTest::newRow("day extension") << 13 << "8001" << QStringList{"090", "110001"} << "";
        QTest::newRow("day extension beyond a byte") << 13 << "8300" << QStringList{"090", "110300"} << "";
        QTest::newRow("blank extension is port 255") << 14 << "" << QStringList{"090", "120255"} << "";
        QTest::newRow("unknown extension left out")
            << 14 << "8999" << QStringList{"090"} << "弹性号码不存在，请核对！";
        QTest::newRow("IP prefix") << 19 << "17951" << QStringList{"090", "2117951FFF"} << "";
        QTest::newRow("IP prefix too long") << 19 << "123456789" << open << "IP加发号码最长不能超过8位";
        QTest::newRow("route 3") << 22 << "3" << QStringList{"090", "263"} << "";
        QTest::newRow("route beyond a byte") << 22 << "300" << open << "参数只能在0到255之间";
        QTest::newRow("hunting number") << 23 << "8888" << QStringList{"090", "278888FFFFFFFFFFFF"} << "";
        // The hunting main value is never written, so only the group number remains.
        QTest::newRow("hunting main is not written") << 25 << "开" << QStringList{"090"} << "";
        QTest::newRow("ring maximum 50") << 26 << "50" << QStringList{"090", "3350"} << "";
        QTest::newRow("ring minimum beyond 255") << 29 << "256" << open << "参数只能在0到255之间";
    }
    void unifiedValues() {
        QFETCH(int, index);
        QFETCH(QString, value);
        QFETCH(QStringList, items);
        QFETCH(QString, message);
        // Ticking item 0 as well means a value that is left out still yields a request.
        BatchForm form = defaultForm(BatchMode::Unified, {0, index});
        form.values[index] = value;
        const std::optional<BatchRequest> request =
            buildTrkBatchRequest(form, 32, test::fakeExtensionPorts());
        // A request exists exactly when the row lists items. A rejected value shows its message
        // and yields none.
        QCOMPARE(request.has_value(), !items.isEmpty());
        if (request)
            QCOMPARE(request->colContent, items);
        QCOMPARE(prompter->texts(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    void range_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("message");
        QTest::newRow("1-based") << "1"
                                 << "8" << 0 << 7 << "";
        // The fields are one-based and the request is zero-based. An end beyond the 16 trunks
        // passed below is lowered to the last one, so 40 becomes 15, while a start outside 1 to 16
        // is refused.
        QTest::newRow("end lowered") << "3"
                                     << "40" << 2 << 15 << "";
        QTest::newRow("no start") << ""
                                  << "8" << -1 << -1 << BatchText::NoStartPort;
        QTest::newRow("no end") << "1"
                                << " " << -1 << -1 << BatchText::NoEndPort;
        QTest::newRow("end before start") << "5"
                                          << "4" << -1 << -1 << BatchText::EndBeforeStart;
        QTest::newRow("start 0") << "0"
                                 << "4" << -1 << -1 << "参数只能在1到16之间";
        QTest::newRow("start beyond") << "17"
                                      << "20" << -1 << -1 << "参数只能在1到16之间";
    }
    void range() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, message);
        const std::optional<BatchRequest> request = buildTrkBatchRequest(
            defaultForm(BatchMode::Read, {0}, start, end), 16, test::fakeExtensionPorts());
        QCOMPARE(request.has_value(), first >= 0);
        if (request) {
            QCOMPARE(request->nStart, first);
            QCOMPARE(request->nEnd, last);
        }
        QCOMPARE(prompter->texts(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    void batchDialog() {
        // Sixteen trunks set the default end, and the two numbers fill the extension choices.
        frmTrkBatchPara dialog(16, {"8000", "8001"}, test::fakeExtensionPorts());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("中继参数批处理"));
        QCOMPARE(dialog.mode(), BatchMode::Read);
        QCOMPARE(dialog.startBox().text(), QStringLiteral("1"));
        QCOMPARE(dialog.endBox().text(), QStringLiteral("16"));
        QCOMPARE(dialog.item(0).text(), QStringLiteral("中继组号"));
        QCOMPARE(dialog.item(29).text(), QStringLiteral("铃流检测最小值"));
        // Value box 0 stays hidden until unified mode, the only mode that sends values.
        QVERIFY(dialog.value(0).isHidden());
        QVERIFY(dialog.item(HuntingMainIndex).isEnabled());
        dialog.selectAll(true);
        QVERIFY(dialog.item(HuntingMainIndex).isChecked());

        // Switching to replace unticks and disables the hunting main item, and select all then
        // leaves it unticked, since replace never writes it.
        dialog.setMode(BatchMode::Replace);
        QVERIFY(dialog.value(0).isHidden());
        QVERIFY(!dialog.item(HuntingMainIndex).isChecked());
        QVERIFY(!dialog.item(HuntingMainIndex).isEnabled());
        dialog.selectAll(true);
        QVERIFY(!dialog.item(HuntingMainIndex).isChecked());

        dialog.setMode(BatchMode::Unified);
        QVERIFY(!dialog.value(0).isHidden());
        // In unified mode the hunting main's value box is disabled. Extension box 13 is editable
        // and offers the two given numbers, and ring maximum box 26 is editable and starts at 12.
        QVERIFY(!dialog.value(HuntingMainIndex).isEnabled());
        QCOMPARE(dialog.value(13).currentText(), QStringLiteral("8000"));
        QVERIFY(dialog.value(13).isEditable());
        QCOMPARE(dialog.value(13).count(), 2);
        QCOMPARE(dialog.value(27).currentText(), QStringLiteral("开"));
        QCOMPARE(dialog.value(26).currentText(), QStringLiteral("12"));
        QVERIFY(dialog.value(26).isEditable());
        QVERIFY(!dialog.value(0).isEditable());
        QCOMPARE(dialog.value(3).toolTip(), QStringLiteral("输入间局字头即可设为间局，清空设为直局"));

        dialog.selectAll(false);
        dialog.item(29).setChecked(true);
        dialog.value(29).setEditText(QStringLiteral("50"));
        // Fields 2 and 3 become trunks 1 and 2, and item 29's 50 gives 3450. Confirm accepts the
        // dialog and keeps the request.
        dialog.startBox().setText(QStringLiteral("2"));
        dialog.endBox().setText(QStringLiteral("3"));
        dialog.confirm();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.request()->colContent, QStringList{"3450"});
        QCOMPARE(dialog.request()->nStart, 1);
        QCOMPARE(dialog.request()->nEnd, 2);
    }

    void groupCallListsTheTrunksExtensions() {
        // Slots 0001 and 0003 show as 8001 and 8003 through the fixture's directory.
        test::TrkFixture::setField(1, "CsTrkGroupCall", "00010003" + QString(24, 'F'));
        frmGroupCall dialog(1, *table, sink);
        QVERIFY(dialog.bGroupCallOpen());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("群呼分机"));
        QCOMPARE(entries(dialog), (QStringList{"8001", "8003"}));
        // Adding sends the whole list in one line, with the new port last and the rest filled to
        // 32 characters. It updates the list without waiting for a reply and selects the typed
        // number, ready for the next entry.
        add(dialog, QStringLiteral("8005"));
        QCOMPARE(sink.lines, QStringList{"CC42130001000100030005" + QString(20, 'F')});
        QCOMPARE(entries(dialog), (QStringList{"8001", "8003", "8005"}));
        QCOMPARE(dialog.addBox().selectedText(), QStringLiteral("8005"));
    }

    void groupCallRefusals_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("listed"); // extensions already in the list (ports 0, 1, ...)
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("message");
        QTest::newRow("already listed") << "8001" << 2 << QStringList{} << "号码已存在！";
        QTest::newRow("ninth") << "8009" << 8 << QStringList{} << "不能添加超过8个群呼分机";
        QTest::newRow("beyond the ports in use")
            << "8100" << 1 << QStringList{} << "弹性号码超出系统可用端口，请核对！端口是：100";
        // An unknown number shows its message, yet still sends the list as it was.
        QTest::newRow("unknown sends the list unchanged")
            << "9999" << 1 << QStringList{"CC421300020000" + QString(28, 'F')} << "分机号码不存在！";
        QTest::newRow("blank does nothing") << " " << 1 << QStringList{} << "";
    }
    void groupCallRefusals() {
        QFETCH(QString, number);
        QFETCH(int, listed);
        QFETCH(QStringList, lines);
        QFETCH(QString, message);
        // With 64 ports in use, 8100 names port 100, which lies beyond them.
        appState().ExtPortCount = 64;
        QList<int> ports;
        for (int port = 0; port < listed; ++port)
            ports.append(port);
        QString data;
        // Ports are stored as four hex digits. For ports 0 to 7, as used here, that equals the
        // decimal form.
        for (int port : ports)
            data += QStringLiteral("%1").arg(port, 4, 16, QLatin1Char('0')).toUpper();
        test::TrkFixture::setField(2, "CsTrkGroupCall", data.leftJustified(32, 'F'));
        frmGroupCall dialog(2, *table, sink);
        add(dialog, number);
        QCOMPARE(sink.lines, lines);
        QCOMPARE(dialog.list().count(), listed);
        QCOMPARE(prompter->texts(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    void removingAndClearingSendTheRest() {
        test::TrkFixture::setField(0, "CsTrkGroupCall", "0001" + QString(28, 'F'));
        frmGroupCall dialog(0, *table, sink);
        // Removing sends the remaining ports, here all fill, and empties the list at once.
        dialog.removeEntry(dialog.list().item(0));
        QCOMPARE(sink.lines, QStringList{"CC42130000" + Fill32});
        QCOMPARE(dialog.list().count(), 0);
        test::TrkFixture::setField(0, "CsTrkGroupCall", "00010002" + QString(24, 'F'));
        frmGroupCall again(0, *table, sink);
        // Clearing also sends all fill, but keeps the list until the switch answers. Feeding the
        // sent line back as the reply then empties it.
        again.clearAll();
        QCOMPARE(sink.lines.last(), "CC42130000" + Fill32);
        QCOMPARE(again.list().count(), 2); // until the switch answers
        receive(sink.lines.last());
        QCOMPARE(again.list().count(), 0);
    }

    void repliesOfItsTrunkRebuildTheList() {
        {
            frmGroupCall dialog(3, *table, sink);
            QCOMPARE(dialog.list().count(), 0);
            // A reply for the dialog's own trunk rebuilds its list and its data, and port 000A
            // shows as 8010.
            receive(QStringLiteral("CC42130003000A") + QString(28, 'F'));
            QCOMPARE(entries(dialog), QStringList{"8010"});
            QCOMPARE(dialog.sGroupCallData(), "000A" + QString(28, 'F'));
            // A reply for trunk 4 leaves this dialog unchanged, but it is still stored in trunk
            // 4's row.
            receive(QStringLiteral("CC421300040001") + QString(28, 'F'));
            QCOMPARE(entries(dialog), QStringList{"8010"});
            QCOMPARE(test::TrkFixture::field(4, "CsTrkGroupCall"), "0001" + QString(28, 'F'));
        }
        // Once the dialog is destroyed at the end of the block, the table stops listening for
        // group call replies.
        QVERIFY(!table->groupCallListening());
    }
};

QTEST_MAIN(TrkDialogsTest)
#include "tst_TrkDialogs.moc"
