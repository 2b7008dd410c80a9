/*
 * Checks how LineState turns raw text lines into extension cells, trunk cells, overview slots and
 * indicator flags. The helpers below build type-91 lines whose fields are hex digits, and each
 * test feeds them through ShowLineEvent or ShowIndicator on a fresh fixture. Results are then read
 * back through extCell, trunkCell, overview and indicatorOn. Signal spies confirm that an ignored
 * or refused line emits nothing, and that the overview stops emitting once every slot is taken.
 */
#include "LineFixture.h"
#include "monitor/LineColors.h"

#include <QSignalSpy>
#include <QtTest>

using namespace pabx;

namespace {
// Type-91 lines: "CC91", two unused characters, the event code, then the code's fields.
QString line91(const QString& code, const QString& fields) {
    return QStringLiteral("CC9100") + code + fields;
}
QString call(int a, int b) {
    // Event 04 is an internal call between two ports, each as four lower-case hex digits; call(5,
    // 7) yields the fields 00050007.
    return line91("04", QStringLiteral("%1%2").arg(a, 4, 16, QChar('0')).arg(b, 4, 16, QChar('0')));
}
QString outgoing(int ext, int trunk, const QString& digits) {
    // Event 13 carries the extension, the trunk, four filler zeros, then the dialled digits.
    return line91("13", QStringLiteral("%1%2").arg(ext, 4, 16, QChar('0')).arg(trunk, 4, 16, QChar('0')) +
                            QStringLiteral("0000") + digits);
}
QString incoming(int trunk, int ext, const QString& caller) {
    // Event 23 writes the trunk as two hex digits after 00, then the extension, four zeros and the
    // caller number.
    return line91("23", QStringLiteral("00%1%2").arg(trunk, 2, 16, QChar('0')).arg(ext, 4, 16, QChar('0')) +
                            QStringLiteral("0000") + caller);
}
QString trunkFreed(int trunk) {
    return line91("20", QStringLiteral("%1").arg(trunk, 4, 16, QChar('0')));
}

// Trailing empty slots are dropped so a test lists only up to the last slot in use, while empty
// slots in between stay as empty strings.
QStringList overviewTexts(const LineState& state) {
    QStringList texts;
    for (int slot = 0; slot < LineState::OverviewSlots; ++slot)
        texts.append(state.overview(slot).text);
    while (!texts.isEmpty() && texts.last().isEmpty())
        texts.removeLast();
    return texts;
}
} // namespace

class LineStateTest : public QObject {
    Q_OBJECT
private slots:
    void extensionEvents_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        // Positions in the row names count characters of the whole line from 1: after the eight
        // characters up to the event code come positions 9-12, then 13-16.
        QTest::newRow("01 off-hook") << line91("01", "0005") << 5 << "805" << LineColor::OffHook;
        QTest::newRow("03 ringing, port at 13-16")
            << line91("03", "FFFF0007") << 7 << "807" << LineColor::Ringing;
        QTest::newRow("00 idle, no text") << line91("00", "0005") << 5 << "" << LineColor::Idle;
        // 0x012C = 300 is past 255, so it lies on the second page; its text is 800 + 300.
        QTest::newRow("page 2 port") << line91("01", "012C") << 300 << "1100" << LineColor::OffHook;
        // Hex digits are read in either case: 00ff is 255.
        QTest::newRow("lower-case hex") << line91("01", "00ff") << 255 << "1055" << LineColor::OffHook;
    }
    void extensionEvents() {
        QFETCH(QString, line);
        QFETCH(int, port);
        QFETCH(QString, text);
        QFETCH(QColor, color);
        test::LineFixture f;
        f.state.ShowLineEvent(line);
        QCOMPARE(f.state.extCell(port), (LineCell{text, color}));
    }

    void trunkEvents_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("trunk");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        // A trunk's text is its number plus one followed by W; event 12 reads the trunk from
        // characters 15-16, event 22 from 9-12.
        QTest::newRow("12 trunk at 15-16") << line91("12", "00000002") << 2 << "3W" << LineColor::OffHook;
        QTest::newRow("22 trunk at 9-12") << line91("22", "001F") << 31 << "32W" << LineColor::OffHook;
        QTest::newRow("20 clears the text") << trunkFreed(0) << 0 << "" << LineColor::Idle;
        // Event 24 marks the trunk in characters 9-12 as talking.
        QTest::newRow("24 talking") << line91("24", "00010005") << 1 << "2W" << LineColor::Talking;
    }
    void trunkEvents() {
        QFETCH(QString, line);
        QFETCH(int, trunk);
        QFETCH(QString, text);
        QFETCH(QColor, color);
        test::LineFixture f;
        f.state.ShowLineEvent(line);
        QCOMPARE(f.state.trunkCell(trunk), (LineCell{text, color}));
    }

    void internalCallIsListedAndEndsWithEitherParty() {
        test::LineFixture f;
        // Both parties turn Talking and one slot lists them by directory number, first -> second.
        f.state.ShowLineEvent(call(5, 7));
        QCOMPARE(f.state.extCell(5), (LineCell{"805", LineColor::Talking}));
        QCOMPARE(f.state.extCell(7), (LineCell{"807", LineColor::Talking}));
        QCOMPARE(overviewTexts(f.state), QStringList{"805 -> 807"});
        // Port 7 going idle ends the call although it was the second party: the slot is freed and
        // its text emptied.
        f.state.ShowLineEvent(line91("00", "0007"));
        QCOMPARE(f.state.extCell(7), (LineCell{"", LineColor::Idle}));
        QVERIFY(!f.state.overview(0).inUse);
        QCOMPARE(f.state.overview(0).text, QString());
    }

    void outgoingCallListsTheDigitsWithoutFill() {
        test::LineFixture f;
        // The trailing F fill is cut from the digits, and the trunk is named with 2 + 1 = 3.
        f.state.ShowLineEvent(outgoing(5, 2, "123FFFFFFFFF"));
        QCOMPARE(overviewTexts(f.state), QStringList{"805 -> 外线3 -> 123"});
        QCOMPARE(f.state.trunkCell(2), (LineCell{"3W", LineColor::Talking}));
        QCOMPARE(f.state.extCell(5), (LineCell{"805", LineColor::Talking}));
        // The slot records the port and trunk it names so later events can find it; -1 marks an
        // absent second extension.
        const OverviewSlot slot = f.state.overview(0);
        QCOMPARE(slot.firstExt, 5);
        QCOMPARE(slot.secondExt, -1);
        QCOMPARE(slot.trunk, 2);
    }

    void incomingCallNamesTheCallerWhenKnown_data() {
        QTest::addColumn<QString>("caller");
        QTest::addColumn<QString>("listed");
        // The caller appears only when the field holds something other than F; an all-F or missing
        // field leaves trunk -> extension.
        QTest::newRow("all F") << "FFFFFFFFFFFFFF"
                               << "外线3 -> 807";
        QTest::newRow("caller") << "13800138000FFF"
                                << "13800138000 -> 外线3 -> 807";
        QTest::newRow("line ends early") << ""
                                         << "外线3 -> 807";
    }
    void incomingCallNamesTheCallerWhenKnown() {
        QFETCH(QString, caller);
        QFETCH(QString, listed);
        test::LineFixture f;
        f.state.ShowLineEvent(incoming(2, 7, caller));
        QCOMPARE(overviewTexts(f.state), QStringList{listed});
        QCOMPARE(f.state.trunkCell(2), (LineCell{"3W", LineColor::Ringing}));
        QCOMPARE(f.state.extCell(7), (LineCell{"807", LineColor::Ringing}));
        // Answering keeps the listed call.
        f.state.ShowLineEvent(line91("24", "00020007"));
        // Answering recolours the extension without touching the listed call.
        QCOMPARE(f.state.extCell(7).color, std::optional<QColor>(LineColor::Talking));
        QCOMPARE(overviewTexts(f.state), QStringList{listed});
    }

    void freedTrunkClearsEverySlotNamingIt() {
        test::LineFixture f;
        // Slots 0 and 1 take the two outgoing calls, slot 2 the incoming one on trunk 2; freeing
        // trunk 2 empties slots 0 and 2 and leaves slot 1.
        f.state.ShowLineEvent(outgoing(5, 2, "123"));
        f.state.ShowLineEvent(outgoing(6, 3, "456"));
        f.state.ShowLineEvent(incoming(2, 7, "FFFFFFFFFFFFFF"));
        f.state.ShowLineEvent(trunkFreed(2));
        QCOMPARE(overviewTexts(f.state), (QStringList{"", "806 -> 外线4 -> 456"}));
        QCOMPARE(f.state.trunkCell(2), (LineCell{"", LineColor::Idle}));
        // The lowest free slot is taken again.
        QCOMPARE(f.state.AddOverview(1, 2, -1, "x"), 0);
    }

    void the34thCallIsNotListed() {
        test::LineFixture f;
        // Each listed call emits overviewChanged once; the loop runs OverviewSlots times and
        // expects 33 emissions, so the 34th call finds no slot and emits nothing.
        QSignalSpy changes(&f.state, &LineState::overviewChanged);
        for (int n = 0; n < LineState::OverviewSlots; ++n)
            f.state.ShowLineEvent(call(2 * n, 2 * n + 1));
        QCOMPARE(changes.size(), 33);
        f.state.ShowLineEvent(call(100, 101));
        QCOMPARE(changes.size(), 33);
        // The last listed call, n = 32, joined ports 64 and 65.
        QCOMPARE(f.state.overview(32).text, QStringLiteral("864 -> 865"));
        QCOMPARE(f.state.extCell(100).text, QStringLiteral("900")); // the cells still follow
        // Port 0x0A = 10 belonged to call n = 5, so its going idle frees slot 5, which the
        // repeated call then takes.
        f.state.ShowLineEvent(line91("00", "000A"));
        QVERIFY(!f.state.overview(5).inUse);
        f.state.ShowLineEvent(call(100, 101));
        QCOMPARE(f.state.overview(5).text, QStringLiteral("900 -> 901"));
    }

    void indicators_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<bool>>("lit");
        const QList<bool> none(8, false);
        QList<bool> third = none;
        third[3] = true;
        QList<bool> last = none;
        last[7] = true;
        // Characters 5-6 give the indicator number in hex and 7-8 the state; only 01 lights it,
        // only 0-7 exist, and a non-hex or short line changes nothing.
        QTest::newRow("on") << "CC920301" << third;
        QTest::newRow("other state is off") << "CC920302" << none;
        QTest::newRow("last") << "CC920701" << last;
        QTest::newRow("8 ignored") << "CC920801" << none;
        QTest::newRow("not hex") << "CC92Z301" << none;
        QTest::newRow("short") << "CC9203" << none;
    }
    void indicators() {
        QFETCH(QString, line);
        QFETCH(QList<bool>, lit);
        test::LineFixture f;
        f.state.ShowIndicator(line);
        for (int n = 0; n < LineState::Indicators; ++n)
            QCOMPARE(f.state.indicatorOn(n), lit[n]);
    }

    void malformedAndOutOfRangeLinesChangeNothing_data() {
        QTest::addColumn<QString>("line");
        QTest::newRow("empty") << "";
        QTest::newRow("no code") << "CC91";
        QTest::newRow("port missing") << line91("01", "00");
        QTest::newRow("port not hex") << line91("01", "00G5");
        QTest::newRow("second port missing") << line91("04", "0005");
        QTest::newRow("trunk field missing") << line91("13", "000500");
        // Trunks run 0-31, so trunk 32 is out of range for each of the three events that names
        // one.
        QTest::newRow("trunk 32 of 13") << outgoing(5, 32, "123");
        QTest::newRow("trunk 32 of 20") << trunkFreed(32);
        QTest::newRow("trunk 32 of 23") << incoming(32, 7, "FFFF");
        // 0x0200 = 512 is one past the last port.
        QTest::newRow("port beyond 511") << line91("01", "0200");
        QTest::newRow("unknown code") << line91("77", "0005");
        QTest::newRow("02 and 05 do nothing") << line91("02", "0005");
    }
    void malformedAndOutOfRangeLinesChangeNothing() {
        QFETCH(QString, line);
        test::LineFixture f;
        QSignalSpy ext(&f.state, &LineState::extCellChanged);
        QSignalSpy trunks(&f.state, &LineState::trunkCellChanged);
        QSignalSpy overview(&f.state, &LineState::overviewChanged);
        f.state.ShowLineEvent(line);
        // For every row, none of the three signals may fire.
        QCOMPARE(ext.size() + trunks.size() + overview.size(), 0);
    }
};

// No widgets are created here, so a core application suffices.
QTEST_GUILESS_MAIN(LineStateTest)
#include "tst_LineState.moc"
