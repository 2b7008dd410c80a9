/*
 * Exercises the extension view's dialog logic both through the pure builders and through the real
 * forms. buildExtBatchRequest turns a filled ExtBatchForm into the engine's request, or returns
 * nothing after reporting through the scripted prompter, whose recorded texts each test compares.
 * init clears those texts and resets the port count, so messages never carry from one row into the
 * next. Batch numbering is checked as batchNumbers, which generates candidate numbers, and as
 * assignBatchNumbers, which writes them to the fixture's database. The talk limit, limit time and
 * hotline dialogs are driven by setting their widgets and calling confirm, then checking the lines
 * that reach a RecordingSink.
 */
#include "core/AppState.h"
#include "core/Databases.h"
#include "params/extensions/BatchNumbering.h"
#include "params/extensions/ExtBatchItems.h"
#include "params/extensions/ExtFixture.h"
#include "params/extensions/ExtTexts.h"
#include "params/extensions/ExtensionParameters.h"
#include "params/FakeExtensionPorts.h"
#include "params/extensions/frmBatchNumber.h"
#include "params/extensions/frmExtBatchPara.h"
#include "params/extensions/frmHotTypeSetup.h"
#include "params/extensions/frmLimitTime.h"
#include "params/extensions/frmTalkLimit.h"
#include "support/RecordingSink.h"
#include "support/ScriptedPrompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

using namespace pabx;

namespace {

// Builds a form for ports 0 to 15 with every item at its initial value and only the given indices
// ticked. checked and values are filled in table order, so index i lines up with
// extBatchItems()[i].
ExtBatchForm defaultForm(const QString& mode, const QList<int>& ticked) {
    ExtBatchForm form{mode, QStringLiteral("0"), QStringLiteral("15"), {}, {}};
    for (int index = 0; index < ExtBatchItemCount; ++index) {
        form.checked.append(ticked.contains(index));
        form.values.append(extBatchItems()[index].initial);
    }
    return form;
}

// Every batch item index, for tests that tick all items.
QList<int> allItems() {
    QList<int> all;
    for (int index = 0; index < ExtBatchItemCount; ++index)
        all.append(index);
    return all;
}

} // namespace

// The dialogs of the extension view: the batch dialog's choices as the engine receives them,
// batch numbering, the talk limit dialogs and the hotline dialog.
class ExtDialogsTest : public QObject {
    Q_OBJECT

    test::ScriptedPrompter prompter;

private slots:
    void init() {
        prompter.messages.clear();
        appState().ExtPortCount = 512;
    }

    // With every item ticked at its initial value, each entry is the item number followed by its
    // encoded value, in table order. The wake-up time and count join into the single entry
    // 18070001, and the first number starts at 8000.
    void unifiedEncodesEveryItem() {
        const std::optional<ExtBatchRequest> request = buildExtBatchRequest(
            defaultForm(ExtBatchMode::Unified, allItems()), 512, test::fakeExtensionPorts());
        QVERIFY(request);
        QCOMPARE(request->colContent,
                 (QStringList{"008000", "0200",       "0301",     "0401", "0501", "060",    "0701", "0800",
                              "0900",   "1000",       "1100",     "1201", "1300", "14",     "1500", "340",
                              "17FFFF", "1601",       "18070001", "2000", "2100", "22FFFF", "2300", "2400",
                              "2500",   "548000",     "558000",   "2600", "1900", "2700",   "2803", "3000",
                              "3100",   "3300",       "3600",     "3700", "3800", "410",    "420",  "43FF",
                              "440.00", "450",        "4700",     "4800", "4900", "5000",   "0100", "5200",
                              "5360",   "56FFFFFFFF", "5704",     "5801"}));
        // The initial values all pass validation, so no message is shown.
        QVERIFY(prompter.messages.isEmpty());
    }

    // Read and replace carry item numbers without values; ticked index 19 sends as item 18 and
    // index 22 as item 22.
    void readAndReplaceSendItemsOnly() {
        const std::optional<ExtBatchRequest> read = buildExtBatchRequest(
            defaultForm(ExtBatchMode::Read, {0, 18, 41, 52}), 512, test::fakeExtensionPorts());
        QVERIFY(read);
        QCOMPARE(read->sMode, QStringLiteral("Read"));
        QCOMPARE(read->colContent,
                 (QStringList{"00", "58"})); // no cumulative deposit, no second wake-up item
        const std::optional<ExtBatchRequest> replace = buildExtBatchRequest(
            defaultForm(ExtBatchMode::Replace, {19, 22}), 512, test::fakeExtensionPorts());
        QCOMPARE(replace->colContent, (QStringList{"18", "22"}));
    }

    // Each row ticks one index, sets its value, and expects either the encoded content or the
    // messages shown. For index 19 the value holds the time and count split at |. Time 0730
    // becomes 071E, hour and minute in hex, and a hotline to 8300 becomes port 300, A12C.
    void values_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("content");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("wake-up 07:30 twice") << 19 << "0730|2" << QStringList{"18071E02"} << QStringList{};
        QTest::newRow("wake-up cleared") << 19 << "|2" << QStringList{"18FFFF00"} << QStringList{};
        QTest::newRow("wake-up hour 25")
            << 19 << "2500|1" << QStringList{} << QStringList{ExtText::WakeHourRange};
        QTest::newRow("wake-up three digits")
            << 19 << "730|1" << QStringList{} << QStringList{ExtText::WakeTimeFormat};
        QTest::newRow("wake-up count 256")
            << 19 << "0730|256" << QStringList{} << QStringList{ExtText::WakeCountRange};
        QTest::newRow("hotline to an extension") << 22 << "8300" << QStringList{"22A12C"} << QStringList{};
        QTest::newRow("hotline outside") << 22 << "自动出局" << QStringList{"22B000"} << QStringList{};
        QTest::newRow("hotline not numeric")
            << 22 << "输入分机号码" << QStringList{} << QStringList{ExtText::HotlineNotNumeric};
        QTest::newRow("hotline unknown") << 22 << "7777" << QStringList{}
                                         << QStringList{ExtText::NumberUnknown, ExtText::HotlineNoExtension};
        // The balance is passed on as typed and encoded later by the engine. 65536 is too large
        // while -65535 is still accepted.
        QTest::newRow("balance") << 42 << "1234.56" << QStringList{"451234.56"} << QStringList{};
        QTest::newRow("balance too large")
            << 42 << "65536" << QStringList{} << QStringList{ExtText::BalanceTooLarge};
        QTest::newRow("balance most negative") << 42 << "-65535" << QStringList{"45-65535"} << QStringList{};
        QTest::newRow("cumulative") << 41 << "12.5" << QStringList{"4412.50"} << QStringList{};
        QTest::newRow("cumulative not a number")
            << 41 << "abc" << QStringList{} << QStringList{ExtText::AmountNotNumber};
        QTest::newRow("first number") << 0 << "8100" << QStringList{"008100"} << QStringList{};
        QTest::newRow("first number not digits")
            << 0 << "81a" << QStringList{} << QStringList{ExtText::FirstNumberFormat};
        QTest::newRow("numbers beyond seven digits")
            << 0 << "9999990" << QStringList{} << QStringList{ExtText::FirstNumberFormat};
        // Range checks report their bounds in a generic message, so rent 100 and flash 3 name the
        // allowed span instead of a fixed text.
        QTest::newRow("rent") << 38 << "20" << QStringList{"4120"} << QStringList{};
        QTest::newRow("rent 100") << 38 << "100" << QStringList{} << QStringList{"参数只能在0到99之间"};
        QTest::newRow("flash 3") << 49 << "3" << QStringList{} << QStringList{"参数只能在4到240之间"};
        QTest::newRow("day forward too long")
            << 26 << "1234567890123456" << QStringList{} << QStringList{"该字符个数只能在0到15之间"};
        // The one-key number is trimmed and then padded with F.
        QTest::newRow("one-key") << 50 << " 78009 " << QStringList{"5678009FFF"} << QStringList{};
        QTest::newRow("attribute") << 4 << "分机关闭" << QStringList{"0504"} << QStringList{};
        QTest::newRow("do not disturb, all") << 31 << "全免" << QStringList{"2800"} << QStringList{};
        QTest::newRow("three-party") << 29 << "三方通话" << QStringList{"1901"} << QStringList{};
        QTest::newRow("deposit") << 40 << "押金" << QStringList{"4300"} << QStringList{};
        QTest::newRow("switch on") << 47 << "开" << QStringList{"0101"} << QStringList{};
        QTest::newRow("hotline delay") << 51 << "7" << QStringList{"5707"} << QStringList{};
    }
    // For the wake-up row both boxes are ticked and filled, because the count is sent only
    // together with a time.
    void values() {
        QFETCH(int, index);
        QFETCH(QString, value);
        QFETCH(QStringList, content);
        QFETCH(QStringList, messages);
        ExtBatchForm form = defaultForm(ExtBatchMode::Unified, {index});
        if (index == WakeCountIndex) {
            form.checked[WakeTimeIndex] = true;
            form.values[WakeTimeIndex] = value.section('|', 0, 0);
            form.values[WakeCountIndex] = value.section('|', 1);
        } else {
            form.values[index] = value;
        }
        const std::optional<ExtBatchRequest> request =
            buildExtBatchRequest(form, 512, test::fakeExtensionPorts());
        // A wrong value stops the dialog, except a balance out of range, which is only left out.
        const bool stops = !messages.isEmpty() && index != 42;
        QCOMPARE(request.has_value(), !stops);
        if (request)
            QCOMPARE(request->colContent, content);
        QCOMPARE(prompter.texts(), messages);
    }

    // With 64 ports an end past the last port is clamped, so 600 becomes 63. A missing start or
    // end, an end before the start, or a start outside 0 to 63 is refused with its own message.
    void range_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("nStart");
        QTest::addColumn<int>("nEnd");
        QTest::addColumn<QString>("message");
        QTest::newRow("range") << "8"
                               << "15" << 8 << 15 << "";
        QTest::newRow("one port") << "8"
                                  << "8" << 8 << 8 << "";
        QTest::newRow("end beyond the ports") << "0"
                                              << "600" << 0 << 63 << "";
        QTest::newRow("no start") << " "
                                  << "15" << -1 << -1 << ExtText::NoStartPort;
        QTest::newRow("no end") << "0"
                                << "" << -1 << -1 << ExtText::NoEndPort;
        QTest::newRow("end before start") << "9"
                                          << "8" << -1 << -1 << ExtText::EndBeforeStart;
        QTest::newRow("negative start") << "-5"
                                        << "8" << -1 << -1 << QStringLiteral("参数只能在0到63之间");
        QTest::newRow("start beyond the ports") << "100"
                                                << "200" << -1 << -1 << QStringLiteral("参数只能在0到63之间");
    }
    // Builds with 64 ports, so clamping and the range message both show at 63.
    void range() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(int, nStart);
        QFETCH(int, nEnd);
        QFETCH(QString, message);
        ExtBatchForm form = defaultForm(ExtBatchMode::Read, {2});
        form.start = start;
        form.end = end;
        const std::optional<ExtBatchRequest> request =
            buildExtBatchRequest(form, 64, test::fakeExtensionPorts());
        QCOMPARE(prompter.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(request.has_value(), message.isEmpty());
        if (request) {
            QCOMPARE(request->nStart, nStart);
            QCOMPARE(request->nEnd, nEnd);
        }
    }

    // The dialog opens in Read mode with the end box at the last port and the value boxes hidden.
    // The cumulative deposit can be ticked only in Unified mode; select all leaves it out in Read
    // mode, and a switch back to Read unticks it.
    void batchDialogBoxes() {
        frmExtBatchPara dialog(64, test::fakeExtensionPorts());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("分机参数批处理"));
        QCOMPARE(dialog.mode(), QStringLiteral("Read"));
        QCOMPARE(dialog.endBox().text(), QStringLiteral("63"));
        QCOMPARE(dialog.item(0).text(), QStringLiteral("分机弹编"));
        QCOMPARE(dialog.item(52).text(), QStringLiteral("夜服等级"));
        QVERIFY(dialog.value(3).isHidden());
        QVERIFY(!dialog.item(CumulativeIndex).isEnabled());
        dialog.selectAll(true);
        QVERIFY(dialog.item(0).isChecked());
        QVERIFY(!dialog.item(CumulativeIndex).isChecked());

        dialog.setMode(ExtBatchMode::Unified);
        QVERIFY(!dialog.value(3).isHidden());
        QVERIFY(dialog.item(CumulativeIndex).isEnabled());
        QCOMPARE(dialog.value(4).currentText(), QStringLiteral("普通分机"));
        QVERIFY(dialog.value(22).isEditable());
        QVERIFY(!dialog.value(2).isEditable());
        dialog.selectAll(false);
        dialog.item(CumulativeIndex).setChecked(true);
        dialog.setMode(ExtBatchMode::Read);
        QVERIFY(!dialog.item(CumulativeIndex).isChecked());

        // The two wake-up boxes go together.
        dialog.item(WakeCountIndex).setChecked(true);
        QVERIFY(dialog.item(WakeTimeIndex).isChecked());
        dialog.item(WakeTimeIndex).setChecked(false);
        QVERIFY(!dialog.item(WakeCountIndex).isChecked());

        // Confirm accepts the dialog and keeps the built request, here the joined wake-up entry
        // 18071E02 in Unified mode.
        dialog.setMode(ExtBatchMode::Unified);
        dialog.item(WakeTimeIndex).setChecked(true);
        dialog.value(WakeTimeIndex).setEditText(QStringLiteral("0730"));
        dialog.value(WakeCountIndex).setEditText(QStringLiteral("2"));
        dialog.confirm();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.request()->colContent, QStringList{"18071E02"});
        QCOMPARE(dialog.request()->sMode, QStringLiteral("Unified"));
    }

    // An unknown hotline number shows both messages and leaves no request, and the dialog stays
    // open with its result still Rejected. Rejecting afterwards still gives no request.
    void batchDialogStaysOpenOnAnError() {
        frmExtBatchPara dialog(64, test::fakeExtensionPorts());
        dialog.setMode(ExtBatchMode::Unified);
        dialog.item(22).setChecked(true);
        dialog.value(22).setEditText(QStringLiteral("7777"));
        dialog.confirm();
        QVERIFY(!dialog.request());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(prompter.texts(), (QStringList{ExtText::NumberUnknown, ExtText::HotlineNoExtension}));
        dialog.reject();
        QVERIFY(!dialog.request());
    }

    // Checking the fourth digit against the unwanted 4 drops 8004 and 8014, so ports 0 to 15 end
    // at 8017. Assignment writes to the database: port 4 gets the fifth number 8005, port 16 keeps
    // its factory 8016, and the loaded directory still shows 8004.
    void numberingSkipsUnwantedDigits() {
        BatchNumberingInput input{"0", "15", "8000", "8999", {}, {}};
        input.skipAt[3] = true;
        input.removed[1] = QStringLiteral("4");
        const std::optional<QStringList> numbers = batchNumbers(input);
        QVERIFY(numbers);
        QCOMPARE(numbers->mid(0, 16),
                 (QStringList{"8000", "8001", "8002", "8003", "8005", "8006", "8007", "8008", "8009", "8010",
                              "8011", "8012", "8013", "8015", "8016", "8017"}));
        test::ExtFixture fixture;
        const QList<QPair<int, QString>> assigned = assignBatchNumbers(switchDb(), 0, 15, *numbers);
        QCOMPARE(assigned.size(), 16);
        QCOMPARE(assigned.last(), (QPair<int, QString>{15, "8017"}));
        QCOMPARE(test::ExtFixture::field(4, "CsCode"), QStringLiteral("8005"));
        QCOMPARE(test::ExtFixture::field(16, "CsCode"), QStringLiteral("8016"));
        QCOMPARE(fixture.directory.code(4), QStringLiteral("8004")); // the directory follows the switch
    }

    void numberingUsable_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<bool>("usable");
        QTest::newRow("other digit") << "8123" << 2 << "4" << true;
        QTest::newRow("unwanted digit") << "8143" << 3 << "4" << false;
        // A number shorter than the checked position is not usable: 812 has no fourth digit.
        QTest::newRow("short number, empty box") << "812" << 4 << "" << false;
        // Position 0 ticks no skipAt box, so the unwanted digit is not checked.
        QTest::newRow("position not checked") << "8143" << 0 << "4" << true;
    }
    void numberingUsable() {
        QFETCH(QString, number);
        QFETCH(int, position);
        QFETCH(QString, removed);
        QFETCH(bool, usable);
        BatchNumberingInput input;
        input.removed = {QStringLiteral("9"), removed, QStringLiteral("9"), QStringLiteral("9")};
        // Positions in the rows count from 1, while skipAt counts from 0.
        if (position > 0)
            input.skipAt[position - 1] = true;
        QCOMPARE(numberUsable(number, input), usable);
    }

    // Begin and end numbers must have the same length, at most seven characters, all digits, and
    // the end port must lie above the begin port. Any failure shows the one numbering-format
    // message.
    void numberingFormat_data() {
        QTest::addColumn<QString>("beginPort");
        QTest::addColumn<QString>("endPort");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("good") << "0"
                              << "9"
                              << "0800"
                              << "0899" << true;
        QTest::newRow("lengths differ") << "0"
                                        << "9"
                                        << "800"
                                        << "8999" << false;
        QTest::newRow("eight digits") << "0"
                                      << "9"
                                      << "80000000"
                                      << "80000009" << false;
        QTest::newRow("not digits") << "0"
                                    << "9"
                                    << "80a0"
                                    << "8099" << false;
        QTest::newRow("end port not above") << "9"
                                            << "9"
                                            << "8000"
                                            << "8099" << false;
    }
    void numberingFormat() {
        QFETCH(QString, beginPort);
        QFETCH(QString, endPort);
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(bool, accepted);
        const std::optional<QStringList> numbers = batchNumbers({beginPort, endPort, begin, end, {}, {}});
        QCOMPARE(numbers.has_value(), accepted);
        QCOMPARE(prompter.texts(), accepted ? QStringList() : QStringList{ExtText::NumberingFormat});
        // A leading zero is kept, so 0800 stays the first number.
        if (accepted)
            QCOMPARE(numbers->first(), QStringLiteral("0800"));
    }

    // Confirm trims the begin port box and assigns 600 and 601 to ports 2 and 3. Later, with port
    // 10's row deleted and only two numbers for ports 10 to 12, assignment returns nothing and
    // port 11 keeps 8011.
    void numberingDialog() {
        test::ExtFixture fixture;
        frmBatchNumber dialog(64, switchDb());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("批量建立分机号码"));
        QCOMPARE(dialog.txtEndAddr->text(), QStringLiteral("63"));
        dialog.txtBeginAddr->setText(QStringLiteral(" 2 "));
        dialog.txtEndAddr->setText(QStringLiteral("3"));
        dialog.txtBeginNumber->setText(QStringLiteral("600"));
        dialog.txtEndNumber->setText(QStringLiteral("601"));
        dialog.confirm();
        QCOMPARE(dialog.txtBeginAddr->text(), QStringLiteral("2"));
        QCOMPARE(dialog.assigned(), (QList<QPair<int, QString>>{{2, "600"}, {3, "601"}}));
        test::ExtFixture::removeRow(10);
        QVERIFY(assignBatchNumbers(switchDb(), 10, 12, {"1", "2"}).isEmpty());
        QCOMPARE(test::ExtFixture::field(11, "CsCode"), QStringLiteral("8011"));
    }

    // Port 5's CsCallLimit fills row 1 class by class from hex pairs: 0A shows 10 and FF shows
    // 255.
    void talkLimitDialogFollowsItsPort() {
        test::ExtFixture fixture;
        test::ExtFixture::setField(5, "CsCallLimit", "000A00000000FF00");
        ExtensionParameters table(fixture.directory, switchDb());
        test::RecordingSink sink;
        {
            frmTalkLimit dialog(5, table, sink, false);
            QCOMPARE(dialog.windowTitle(), QStringLiteral("通话限时"));
            QVERIFY(dialog.bTalkLimitOpen());
            QTableWidget& grid = dialog.grid();
            QCOMPARE(grid.columnCount(), 8);
            QCOMPARE(grid.item(0, 0)->text(), QStringLiteral("内线"));
            QCOMPARE(grid.item(0, 7)->text(), QStringLiteral("呼入"));
            QCOMPARE(grid.item(1, 1)->text(), QStringLiteral("10"));
            QCOMPARE(grid.item(1, 6)->text(), QStringLiteral("255"));
            // A reply for port 5 sets class 3 to 30, while the reply for port 6 leaves class 4 at
            // 0. Once the dialog is destroyed, the table stops listening.
            table.OnExtItemReply(QStringLiteral("CC22140300051E"));
            table.OnExtItemReply(QStringLiteral("CC2214040006"
                                                "1E"));
            QCOMPARE(grid.item(1, 3)->text(), QStringLiteral("30"));
            QCOMPARE(grid.item(1, 4)->text(), QStringLiteral("0"));
        }
        QVERIFY(!table.talkLimitListening());
    }

    void limitTime_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("message");
        QTest::newRow("30 minutes") << "30" << QStringList{"CC221402012C1E"} << "";
        QTest::newRow("no limit") << "0" << QStringList{"CC221402012C00"} << "";
        QTest::newRow("300 refused") << "300" << QStringList{} << "参数只能在0到255之间";
    }
    // The dialog for port 300, class 2 starts at 0 with the text selected. Confirming sends one
    // line with the minutes in hex, 30 as 1E. 300 is refused with the 0 to 255 message, sends no
    // line and leaves the dialog rejected.
    void limitTime() {
        QFETCH(QString, typed);
        QFETCH(QStringList, lines);
        QFETCH(QString, message);
        test::RecordingSink sink;
        frmLimitTime dialog(300, 2, sink, false);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("国内通话限制时间设置"));
        QCOMPARE(dialog.txtLimitTime->text(), QStringLiteral("0"));
        QCOMPARE(dialog.txtLimitTime->selectedText(), QStringLiteral("0"));
        dialog.txtLimitTime->setText(typed);
        dialog.confirm();
        QCOMPARE(sink.lines, lines);
        QCOMPARE(prompter.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(dialog.result(), int(message.isEmpty() ? QDialog::Accepted : QDialog::Rejected));
    }

    void hotline_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("extension") << "inside"
                                   << " 8001 " << QStringList{"CC22220007A001"} << QStringList{};
        QTest::newRow("extension beyond one byte")
            << "inside"
            << "8300" << QStringList{"CC22220007A12C"} << QStringList{};
        QTest::newRow("unknown extension") << "inside"
                                           << "7777" << QStringList{} << QStringList{ExtText::NumberUnknown};
        QTest::newRow("blank number") << "inside"
                                      << " " << QStringList{} << QStringList{ExtText::NumberUnknown};
        QTest::newRow("outside line") << "outside"
                                      << "" << QStringList{"CC22220007B000"} << QStringList{};
        QTest::newRow("clear") << "clear"
                               << "8001" << QStringList{"CC22220007FFFF"} << QStringList{};
    }
    // The number box shows only for an inside hotline. Its number is trimmed and looked up, so
    // 8001 is port 1 and gives A001. Outside sends B000 and clear sends FFFF, ignoring the number.
    // An unknown or blank number sends nothing and leaves the dialog rejected.
    void hotline() {
        QFETCH(QString, option);
        QFETCH(QString, number);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, messages);
        test::RecordingSink sink;
        frmHotTypeSetup dialog(7, sink, test::fakeExtensionPorts());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("热线方式设置"));
        (option == "inside"    ? dialog.optInside
         : option == "outside" ? dialog.optOutside
                               : dialog.optClear)
            ->setChecked(true);
        QCOMPARE(dialog.txtNumber->isHidden(), option != "inside");
        dialog.txtNumber->setText(number);
        dialog.confirm();
        QCOMPARE(sink.lines, lines);
        QCOMPARE(prompter.texts(), messages);
        QCOMPARE(dialog.result(), int(lines.isEmpty() ? QDialog::Rejected : QDialog::Accepted));
    }
};

QTEST_MAIN(ExtDialogsTest)
#include "tst_ExtDialogs.moc"
