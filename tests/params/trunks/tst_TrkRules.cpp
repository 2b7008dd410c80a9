/*
 * Checks the trunk view's rules as pure functions, before any line is sent. It covers which action
 * each grid column takes, the line a toggle column sends for the cell's current text, and the line
 * or refusal message a typed column yields on commit. A refused or inapplicable input gives an
 * empty optional, compared here as an empty string. Messages go through the scripted prompter,
 * which is rebuilt for every test.
 */
#include "core/AppState.h"
#include "params/FakeExtensionPorts.h"
#include "params/trunks/TrkRules.h"
#include "support/ScriptedPrompter.h"

#include <QtTest>

using namespace pabx;

// What activating and committing each column of the trunk view sends, or refuses with which
// message, before anything reaches the switch.
class TrkRulesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ScriptedPrompter> prompter;

private slots:
    // A fresh prompter per test, so texts and lastText see only this test's messages.
    void init() { prompter = std::make_unique<test::ScriptedPrompter>(); }
    void cleanup() { prompter.reset(); }

    // Columns 1 to 31 each get exactly one action: eleven open an editor, column 10 opens the
    // group call dialog and the other nineteen toggle. Columns 0 and 32 lie outside the view and
    // take none.
    void actions_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("action");
        for (int column : {1, 3, 4, 5, 15, 16, 21, 24, 25, 29, 30})
            QTest::addRow("%d editor", column) << column << int(TrkAction::Editor);
        for (int column : {2, 6, 7, 8, 9, 11, 12, 13, 14, 17, 18, 19, 20, 22, 23, 26, 27, 28, 31})
            QTest::addRow("%d toggle", column) << column << int(TrkAction::Toggle);
        QTest::newRow("10 group call") << 10 << int(TrkAction::GroupCall);
        QTest::newRow("0 nothing") << 0 << int(TrkAction::None);
        QTest::newRow("32 nothing") << 32 << int(TrkAction::None);
    }
    void actions() {
        QFETCH(int, column);
        QFETCH(int, action);
        QCOMPARE(int(trkColumnAction(column)), action);
    }

    // The cell's current text decides the next value. On/off columns flip between √ and -, and
    // multi-choice columns step to the following choice, wrapping back to the first.
    void toggles_data() {
        QTest::addColumn<int>("trunk");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("line"); // empty: nothing is sent
        // Trunk 0 is encoded as 0000; every other row uses trunk 5, 0005.
        QTest::newRow("2 on to off, trunk 0") << 0 << 2 << "√"
                                              << "CC4203000000";
        QTest::newRow("2 off to on") << 5 << 2 << "-"
                                     << "CC4203000501";
        // Columns map to items that don't match the column number, such as column 9 to item 24 and
        // column 17 to item 20.
        QTest::newRow("9 charging") << 5 << 9 << "√"
                                    << "CC4224000500";
        QTest::newRow("17 caller display") << 5 << 17 << "-"
                                           << "CC4220000501";
        QTest::newRow("19 hold") << 5 << 19 << "√"
                                 << "CC4225000500";
        QTest::newRow("26 hunting") << 5 << 26 << "-"
                                    << "CC4230000501";
        QTest::newRow("27 hunting main") << 5 << 27 << "√"
                                         << "CC4231000500";
        QTest::newRow("28 to the operator") << 5 << 28 << "-"
                                            << "CC4240000501";
        QTest::newRow("31 exchange number") << 5 << 31 << "√"
                                            << "CC4241000500";
        QTest::newRow("6 wireless to loop") << 5 << 6 << "无线中继"
                                            << "CC4202000500";
        QTest::newRow("6 loop to wireless") << 5 << 6 << "环路中继"
                                            << "CC4202000501";
        QTest::newRow("7 delay") << 5 << 7 << "延时"
                                 << "CC4204000501";
        QTest::newRow("7 reversal") << 5 << 7 << "反极"
                                    << "CC4204000502";
        QTest::newRow("7 smart") << 5 << 7 << "智能"
                                 << "CC4204000503";
        // After its last choice, and for any text it does not know, column 7 starts again at value
        // 00.
        QTest::newRow("7 mixed back to delay") << 5 << 7 << "混合"
                                               << "CC4204000500";
        QTest::newRow("7 unknown to delay") << 5 << 7 << "错误"
                                            << "CC4204000500";
        QTest::newRow("8 tone to pulse") << 5 << 8 << "音频"
                                         << "CC4205000500";
        QTest::newRow("8 pulse to tone") << 5 << 8 << "脉冲"
                                         << "CC4205000501";
        // Column 11 sends the choice after the current text: 送忙音 sends 01, 转总机 sends 02 and 允许重拨
        // wraps to 00.
        QTest::newRow("11 busy tone") << 5 << 11 << "送忙音"
                                      << "CC4215000501";
        QTest::newRow("11 operator") << 5 << 11 << "转总机"
                                     << "CC4215000502";
        QTest::newRow("11 redial") << 5 << 11 << "允许重拨"
                                   << "CC4215000500";
        QTest::newRow("12 busy tone") << 5 << 12 << "送忙音"
                                      << "CC4214000501";
        QTest::newRow("12 return") << 5 << 12 << "返回"
                                   << "CC4214000500";
        QTest::newRow("13 direct") << 5 << 13 << "直拨"
                                   << "CC4218000501";
        QTest::newRow("13 queue") << 5 << 13 << "排队"
                                  << "CC4218000504";
        // Unlike column 7, column 13 sends nothing for a text it does not know.
        QTest::newRow("13 snatch back to direct") << 5 << 13 << "抢答"
                                                  << "CC4218000500";
        QTest::newRow("13 unknown sends nothing") << 5 << 13 << "错误"
                                                  << "";
        QTest::newRow("14 group call") << 5 << 14 << "群呼"
                                       << "CC4219000503";
        QTest::newRow("18 FSK to DTMF") << 5 << 18 << "FSK"
                                        << "CC4228000500";
        QTest::newRow("18 DTMF to FSK") << 5 << 18 << "DTMF"
                                        << "CC4228000501";
        QTest::newRow("20 ring-back to music") << 5 << 20 << "回铃音"
                                               << "CC4201000500";
        QTest::newRow("20 music to ring-back") << 5 << 20 << "听音乐"
                                               << "CC4201000501";
        QTest::newRow("22 long distance off") << 5 << 22 << "长途加发"
                                              << "CC4222000500";
        QTest::newRow("22 on") << 5 << 22 << "不加发"
                               << "CC4222000501";
        QTest::newRow("23 equal off") << 5 << 23 << "等位"
                                      << "CC4223000500";
        QTest::newRow("23 on") << 5 << 23 << "不等位"
                               << "CC4223000501";
        // Typed columns and the dialog column have no toggle line.
        QTest::newRow("1 is typed") << 5 << 1 << "0"
                                    << "";
        QTest::newRow("10 is a dialog") << 5 << 10 << "-"
                                        << "";
    }
    void toggles() {
        QFETCH(int, trunk);
        QFETCH(int, column);
        QFETCH(QString, cell);
        QFETCH(QString, line);
        QCOMPARE(trkToggleLine(trunk, column, cell).value_or(QString()), line);
    }

    // Every commit is for trunk 12, so the lines carry 000C. A refused input sends nothing and
    // must raise exactly the given message.
    void commits_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("line");    // empty: nothing is sent
        QTest::addColumn<QString>("message"); // empty: none shown
        QTest::newRow("1 group") << 1 << "12"
                                 << "CC4209000C0C"
                                 << "";
        QTest::newRow("1 beyond 99") << 1 << "100"
                                     << ""
                                     << "参数只能在0到99之间";
        // A one-digit exchange is padded with F to two characters, and an empty one becomes FF.
        QTest::newRow("4 exchange") << 4 << "5"
                                    << "CC4208000C5F"
                                    << "";
        QTest::newRow("4 empty") << 4 << ""
                                 << "CC4208000CFF"
                                 << "";
        // Column 4 checks the 0 to 99 range before the length. So 123 gets the range message,
        // while 099, which is in range, is refused for having three characters.
        QTest::newRow("4 beyond 99") << 4 << "123"
                                     << ""
                                     << "参数只能在0到99之间";
        QTest::newRow("4 three characters") << 4 << "099"
                                            << ""
                                            << "局号最长不能超过2位";
        QTest::newRow("4 not digits") << 4 << "1a"
                                      << ""
                                      << "局号只能输入数字！";
        // Column 5 checks only digits and length, so 123 gets the length message rather than a
        // range one.
        QTest::newRow("5 via exchange") << 5 << "0"
                                        << "CC4210000C0F"
                                        << "";
        QTest::newRow("5 empty is direct") << 5 << ""
                                           << "CC4210000CFF"
                                           << "";
        QTest::newRow("5 prefix too long") << 5 << "123"
                                           << ""
                                           << "间局字头最长不能超过2位";
        QTest::newRow("5 not digits") << 5 << "*9"
                                      << ""
                                      << "间局字头只能输入数字！";
        QTest::newRow("15 extension") << 15 << "8001"
                                      << "CC4211000C0001"
                                      << "";
        // Extension codes become port numbers through the given ports and go out as four hex
        // digits. For example 8300 is sent as 012C, that is 300, which needs more than one byte.
        QTest::newRow("15 beyond a byte") << 15 << "8300"
                                          << "CC4211000C012C"
                                          << "";
        // An empty night extension is sent as port 255.
        QTest::newRow("16 empty is port 255") << 16 << ""
                                              << "CC4212000C00FF"
                                              << "";
        QTest::newRow("16 unknown") << 16 << "8999"
                                    << ""
                                    << "弹性号码不存在，请核对！";
        // IP prefixes are padded with F to 8 characters and hunting numbers to 16; an empty prefix
        // is all F.
        QTest::newRow("21 IP prefix") << 21 << "17951"
                                      << "CC4221000C17951FFF"
                                      << "";
        QTest::newRow("21 empty") << 21 << ""
                                  << "CC4221000CFFFFFFFF"
                                  << "";
        QTest::newRow("21 too long") << 21 << "123456789"
                                     << ""
                                     << "IP加发号码最长不能超过8位";
        QTest::newRow("21 not digits") << 21 << "179#"
                                       << ""
                                       << "IP加发号码只能输入数字！";
        QTest::newRow("24 route") << 24 << "3"
                                  << "CC4226000C03"
                                  << "";
        QTest::newRow("24 beyond a byte") << 24 << "256"
                                          << ""
                                          << "参数只能在0到255之间";
        QTest::newRow("25 hunting number") << 25 << "88881234"
                                           << "CC4227000C88881234FFFFFFFF"
                                           << "";
        QTest::newRow("25 too long") << 25 << "12345678901234567"
                                     << ""
                                     << "外线连选号码最长不能超过16位";
        QTest::newRow("25 not digits") << 25 << "8888-1234"
                                       << ""
                                       << "外线连选号码只能输入数字！";
        // Ring detection values go out as two hex digits, 50 as 32 and 200 as C8, and values above
        // 255 such as 300 are refused.
        QTest::newRow("29 fifty") << 29 << "50"
                                  << "CC4234000C32"
                                  << "";
        QTest::newRow("29 beyond 255") << 29 << "300"
                                       << ""
                                       << "参数只能在0到255之间";
        QTest::newRow("30 maximum") << 30 << "200"
                                    << "CC4233000CC8"
                                    << "";
        QTest::newRow("2 is no typed column") << 2 << "1"
                                              << ""
                                              << "";
    }
    void commits() {
        QFETCH(int, column);
        QFETCH(QString, input);
        QFETCH(QString, line);
        QFETCH(QString, message);
        appState().ExtPortCount = 512;
        QCOMPARE(trkCommitLine(12, column, input, test::fakeExtensionPorts()).value_or(QString()), line);
        // The prompter must hold the expected message alone, or nothing when none is expected.
        QCOMPARE(prompter->texts(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    void informationLength() {
        // Column 3 takes up to twelve characters of any kind. Twelve copies of a character beyond
        // ASCII pass, while thirteen plain letters fail with the range message.
        QVERIFY(checkTrkColumnInput(3, QString(12, QChar(0x4E2D))));
        QVERIFY(!checkTrkColumnInput(3, QString(13, 'x')));
        QCOMPARE(prompter->lastText(), QStringLiteral("该字符个数只能在0到12之间"));
    }
};

QTEST_MAIN(TrkRulesTest)
#include "tst_TrkRules.moc"
