/*
 * Tests the verification window against the fixture's recording links. Two hooks record every hold
 * flag and running flag the window reports. The checks cover the read and write tick boxes and
 * their defaults, the 30-second countdown driven by countdownTick, and the run it starts. They
 * also cover the labels and progress of the run, and the ways the window can be closed without
 * running.
 */
#include "params/verification/VerificationFixture.h"
#include "params/verification/VerificationTexts.h"
#include "params/verification/frmCheckParameter.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace pabx;

// The verification window: the choices and their exclusions, the countdown, the run's labels and
// progress, and closing it at any point.
class CheckParameterWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::VerificationFixture> f;
    // The window is rebuilt by make, so a test can recreate it without the trunk converter.
    std::unique_ptr<frmCheckParameter> window;
    // Records each value passed to the window's first hook: true on open, false on close.
    QList<bool> holds;
    // Records each value passed to the second hook, which marks whether a verification is in
    // progress.
    QList<bool> running;

    void make(bool withTrunkConverter = true) {
        window = std::make_unique<frmCheckParameter>(
            f->links(withTrunkConverter), frmCheckParameter::Hooks{[this](bool open) { holds << open; },
                                                                   [this](bool on) {
                                                                       running << on;
                                                                   }});
    }

private slots:
    void init() {
        f = std::make_unique<test::VerificationFixture>();
        QVERIFY2(f->installation.ok(), qPrintable(f->installation.error()));
        holds.clear();
        running.clear();
        make();
    }
    void cleanup() {
        window.reset();
        f.reset();
    }

    void choicesStartAtTheDefaults() {
        const bool readByDefault[] = {true, true, false, false, true};
        for (int item = 0; item < VerifyItemCount; ++item) {
            QCOMPARE(window->chkRead[item]->isChecked(), readByDefault[item]);
            QVERIFY(!window->chkWrite[item]->isChecked());
            QCOMPARE(window->chkRead[item]->text(), verifyItems()[item].caption);
            QVERIFY(window->chkWrite[item]->isEnabled());
        }
        // Without a trunk converter the trunk item cannot be written, but it can still be read.
        make(false);
        QVERIFY(!window->chkWrite[TrunksItem]->isEnabled());
        QVERIFY(window->chkRead[TrunksItem]->isEnabled());
    }

    void readAndWriteOfAnItemExcludeEachOther_data() {
        QTest::addColumn<int>("item");
        for (int item = 0; item < VerifyItemCount; ++item)
            QTest::newRow(qPrintable(verifyItems()[item].caption)) << item;
    }
    void readAndWriteOfAnItemExcludeEachOther() {
        QFETCH(int, item);
        window->chkRead[item]->setChecked(true);
        window->chkWrite[item]->setChecked(true);
        QVERIFY(!window->chkRead[item]->isChecked());
        window->chkRead[item]->setChecked(true);
        QVERIFY(!window->chkWrite[item]->isChecked());
        // The next item, wrapping around, shows that the exclusion applies only within one item.
        const int other = (item + 1) % VerifyItemCount;
        window->chkWrite[other]->setChecked(true);
        QVERIFY(window->chkRead[item]->isChecked()); // other items are left alone
    }

    void countdownFromThirtyThenTheRun() {
        // Unticking item 1 leaves the default reads of items 0 and 4.
        window->chkRead[1]->setChecked(false); // items 0 and 4
        window->open();
        QVERIFY(window->isVisible());
        QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(holds, QList<bool>{true});
        QCOMPARE(running, QList<bool>{true});
        QVERIFY(window->Timer1->isActive());
        QCOMPARE(window->Timer1->interval(), 1000);
        // The first tick shows 30 and each later tick counts down by one. The run starts only on
        // the 31st tick.
        window->countdownTick();
        QCOMPARE(window->lblInfo->text(), QStringLiteral("30") + VerifyText::CountdownSuffix);
        for (int tick = 2; tick <= 30; ++tick)
            window->countdownTick();
        QCOMPARE(window->lblInfo->text(), QStringLiteral("1") + VerifyText::CountdownSuffix);
        QVERIFY(f->wire().isEmpty());

        window->countdownTick(); // the 31st tick runs
        QCOMPARE(f->wire().first(), QStringLiteral("CC0600"));
        // The run sends its opening lines, then the reads of the two items, then the closing pair.
        QCOMPARE(f->wire().size(), 2 + 1 + 29 + 2);
        QCOMPARE(window->pgrReceiptSignal->maximum(), 30);
        QCOMPARE(window->pgrReceiptSignal->value(), 30);
        QCOMPARE(window->lblTotal->text(), QStringLiteral("合计要操作2个项目"));
        // After the run the label still names the last item read.
        QCOMPARE(window->lblInfo->text(),
                 QStringLiteral("2 of 2 个操作正在进行中，当前正在读取发送出局号参数"));
        QVERIFY(!window->cmdCheckPara->isEnabled());
        QCOMPARE(window->cmdCheckPara->text(), VerifyText::Checking);
        QVERIFY(!window->Timer1->isActive());
        QVERIFY(!window->isVisible());
        QCOMPARE(holds, (QList<bool>{true, false}));
        QCOMPARE(running, (QList<bool>{true, false}));
    }

    void checkNowStartsAtOnce() {
        window->open();
        // The check runs on every poll of the wait, so the label and the disabled tick boxes are
        // checked while the run is waiting. The first of the three default items is the one in
        // progress.
        f->onPoll = [&](int) {
            QCOMPARE(window->lblInfo->text(),
                     QStringLiteral("1 of 3 个操作正在进行中，当前正在读取综合参数"));
            QVERIFY(!window->chkRead[0]->isEnabled());
        };
        window->cmdCheckPara->click();
        // The fixture reports completion after three polls by default. Each poll here comes from a
        // single wait.
        QCOMPARE(f->polls, 3);
        QCOMPARE(f->wire().last(), QStringLiteral("CC0601"));
        QVERIFY(!window->isVisible());
    }

    void closingWhileWaitingSendsTheClosingPair() {
        window->open();
        // The completion mark never arrives, so the wait would continue until the window is
        // closed.
        f->repliesAfterPolls = 1000;
        f->onPoll = [&](int poll) {
            if (poll == 4)
                window->close(); // the close box
        };
        window->startVerification();
        // Closing at the fourth poll stops the run after its opening lines and still sends the
        // closing pair.
        QCOMPARE(f->wire(), (QStringList{"CC0600", "CC911000", "CC16FFFF", "CC911001", "CC0601"}));
        QCOMPARE(holds, (QList<bool>{true, false}));
        QCOMPARE(running, (QList<bool>{true, false}));
    }

    void enterNowDuringTheCountdownSendsNothing() {
        window->open();
        window->countdownTick();
        // Pressing Enter during the countdown closes the window and stops the timer before any
        // line is sent.
        window->cmdOK->click();
        QVERIFY(!window->isVisible());
        QVERIFY(!window->Timer1->isActive());
        QVERIFY(f->wire().isEmpty());
        QCOMPARE(running, (QList<bool>{true, false}));
        QCOMPARE(window->cmdOK->toolTip(), VerifyText::EnterNowTip);
    }

    void nothingTickedClosesWithoutSending() {
        for (QCheckBox* box : window->chkRead)
            box->setChecked(false);
        window->open();
        // With nothing ticked, the check closes the window, sends nothing and leaves the label
        // empty.
        window->cmdCheckPara->click();
        QVERIFY(f->wire().isEmpty());
        QVERIFY(!window->isVisible());
        QCOMPARE(window->lblInfo->text(), QString());
    }
};

QTEST_MAIN(CheckParameterWindowTest)
#include "tst_CheckParameterWindow.moc"
