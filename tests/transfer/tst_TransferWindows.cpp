/*
 * Drives frmOnlineUpgrade and frmVoiceDownload over a TransferFixture that owns the upgrade and
 * voice logic, a fake link and clock, a prompter and test files. Each test gets a fresh fixture
 * with upgrade reply mode on. window builds a form around the matching logic object and replaces
 * its file dialog with a recorder. echoFrames and linkDown shape the fake switch, and eachStep
 * callbacks sample the form while a blocking click runs. The last test uses a temporary
 * installation to read system parameter 42.
 */
#include "core/Databases.h"
#include "link/Codecs.h"
#include "params/system/SysParaStore.h"
#include "support/TempInstallation.h"
#include "transfer/TransferFixture.h"
#include "transfer/TransferProgressBar.h"
#include "transfer/TransferTexts.h"
#include "transfer/Transfers.h"
#include "transfer/frmOnlineUpgrade.h"
#include "transfer/frmVoiceDownload.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

using namespace pabx;

// The two windows over their transfers: what the operator sees and what the controls do.
class TransferWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TransferFixture> f;
    // Title and filter appended in pairs per chooser call; empty means the operator was never
    // asked for a file.
    QStringList chooserCalls;
    // Read by the chooser lambda when it is called, not when it is installed, so tests may set it
    // after building the window; init clears it.
    QString chosenFile;

    // The form is built over the fixture's logic object by reference, and the lambda captures
    // this, so the window must not outlive this test's fixture.
    template <typename Window> std::unique_ptr<Window> window() {
        auto w = std::make_unique<Window>(*windowLogic<Window>());
        w->setFileChooser([this](const QString& title, const QString& filter) {
            chooserCalls << title << filter;
            return chosenFile;
        });
        return w;
    }
    // Chosen at compile time: frmOnlineUpgrade gets the upgrade logic, and any other window type
    // gets the voice logic.
    template <typename Window> auto* windowLogic() {
        if constexpr (std::is_same_v<Window, frmOnlineUpgrade>)
            return &f->upgrade;
        else
            return &f->voice;
    }
    // Only writes of exactly FrameBytes count as frames; their first 8 characters, the frame
    // header, are fed back as a received line, so the upgrade sees each header returned.
    void echoFrames() {
        f->onWrite = [this](const QByteArray& write) {
            if (write.size() == FirmwareImage::FrameBytes)
                f->link.transport.feedLine(QString::fromLatin1(write.left(8)));
        };
    }
    // Advances the fake clock 40 and runs a link tick so the link is no longer up, then clears the
    // send queue so nothing queued reaches later checks of what was sent.
    void linkDown() {
        f->link.clock->advance(40);
        f->link.link.linkTick();
        f->link.link.ClearSendQueue();
    }

private slots:
    // Upgrade reply mode starts on, so type 03 reports reach the upgrade; tests that exercise the
    // voice state box turn it off.
    void init() {
        f = std::make_unique<test::TransferFixture>();
        f->replies.setUpgradeMode(true);
        chooserCalls.clear();
        chosenFile.clear();
    }
    void cleanup() { f.reset(); }

    // 262143 bytes pad to 262144, i.e. 16384 rows of 16 bytes; column 0 is the address and columns
    // 1 to 16 the bytes. Cell (row, c) holds byte row × 16 + c − 1: (1, 3) is byte 18 and (16383,
    // 16) is byte 262143, the one padding zero.
    void loadedImageShowsAsDump() {
        auto w = window<frmOnlineUpgrade>();
        QVERIFY(!w->cmdUpgrade->isEnabled());
        QCOMPARE(w->lblFileUrl->text(), TransferText::FileNotLoaded);
        chosenFile = f->file(262143);
        w->cmdLoadFile->click();

        QCOMPARE(chooserCalls, (QStringList{TransferText::OpenFirmwareTitle, TransferText::FirmwareFilter}));
        QCOMPARE(w->lblFileUrl->text(), chosenFile);
        QVERIFY(w->cmdUpgrade->isEnabled());
        const QAbstractItemModel* dump = w->msgFileInfo->model();
        QCOMPARE(dump->rowCount(), 16384);
        QCOMPARE(dump->columnCount(), 17);
        QCOMPARE(dump->headerData(0, Qt::Horizontal).toString(), TransferText::DumpAddress);
        QCOMPARE(dump->headerData(11, Qt::Horizontal).toString(), QStringLiteral("A"));
        QCOMPARE(dump->headerData(16, Qt::Horizontal).toString(), QStringLiteral("F"));
        QCOMPARE(dump->index(1, 0).data().toString(), QStringLiteral("H00000010"));
        QCOMPARE(dump->index(16383, 0).data().toString(), QStringLiteral("H0003FFF0"));
        const QByteArray& image = f->upgrade.image()->bytes();
        QCOMPARE(dump->index(1, 3).data().toString(), Hex2(quint8(image.at(18))));
        QCOMPARE(dump->index(16383, 15).data().toString(), Hex2(quint8(image.at(262142))));
        QCOMPARE(dump->index(16383, 16).data().toString(), QStringLiteral("00")); // the padding
    }

    // The link is checked before the chooser opens, so that row records no chooser call; size is
    // checked after a file is picked. 262144 is one byte over the largest accepted image.
    void refusedLoadsChangeNothing_data() {
        QTest::addColumn<bool>("linkUp");
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<QString>("message");
        QTest::newRow("link down") << false << qsizetype(10) << TransferText::LinkDown;
        QTest::newRow("file too large") << true << qsizetype(262144) << TransferText::FirmwareTooLarge;
    }
    void refusedLoadsChangeNothing() {
        QFETCH(bool, linkUp);
        QFETCH(qsizetype, size);
        QFETCH(QString, message);
        auto w = window<frmOnlineUpgrade>();
        if (!linkUp)
            linkDown();
        chosenFile = f->file(size);
        w->loadFile();
        QCOMPARE(f->prompter.texts(), QStringList{message});
        QCOMPARE(chooserCalls.isEmpty(), !linkUp);
        QCOMPARE(w->lblFileUrl->text(), TransferText::FileNotLoaded);
        QVERIFY(!w->cmdUpgrade->isEnabled());
        QCOMPARE(w->msgFileInfo->model()->rowCount(), 0);
    }

    // During the transfer the buttons rest and the progress bar shows; afterwards the counters
    // hold the totals.
    void upgradeShowsItsProgress() {
        auto w = window<frmOnlineUpgrade>();
        // 1000 / 256 + 1 gives four frames, which the counters and progress value must report at
        // the end.
        chosenFile = f->file(1000); // four frames
        w->loadFile();
        echoFrames();
        QList<bool> progressShown, buttonsEnabled;
        // Runs on each fixture step while the click is still inside the transfer, recording
        // whether the bar is shown and whether either button is usable.
        f->eachStep = [&] {
            progressShown << w->ProgressBar1->isVisibleTo(w.get());
            buttonsEnabled << (w->cmdUpgrade->isEnabled() || w->cmdLoadFile->isEnabled());
        };
        w->cmdUpgrade->click();
        QVERIFY(progressShown.contains(true));
        QVERIFY(!buttonsEnabled.contains(true));
        QVERIFY(!w->ProgressBar1->isVisibleTo(w.get()));
        QVERIFY(w->cmdUpgrade->isEnabled() && w->cmdLoadFile->isEnabled());
        QCOMPARE(w->lblTotalCount->text(), QStringLiteral("4"));
        QCOMPARE(w->lblHasBeenSent->text(), QStringLiteral("4"));
        QCOMPARE(w->lblSurplus->text(), QStringLiteral("0"));
        QCOMPARE(w->ProgressBar1->value(), 4);
    }

    // The window is closed from inside the transfer once two frames are out; settle then lets
    // pending work finish, and no further frame, suspended queue or message may follow.
    void closingTheWindowStopsTheUpgrade() {
        auto w = window<frmOnlineUpgrade>();
        w->show();
        chosenFile = f->file(2000);
        w->loadFile();
        echoFrames();
        f->eachStep = [&] {
            // Closes only once, since the step callback keeps firing after the window is hidden.
            if (f->frames().size() == 2 && w->isVisible())
                w->close();
        };
        w->cmdUpgrade->click();
        QVERIFY(!w->isVisible());
        f->settle();
        QCOMPARE(f->frames().size(), qsizetype(2));
        QVERIFY(!f->link.link.SendSuspended());
        QVERIFY(f->prompter.messages.isEmpty());
    }

    void voiceWindowOpensWithTheStoredChoice_data() {
        QTest::addColumn<bool>("selfRecorded");
        QTest::addColumn<QString>("line");
        QTest::newRow("self-recorded") << true << "CC124401";
        QTest::newRow("general") << false << "CC124400";
    }
    void voiceWindowOpensWithTheStoredChoice() {
        QFETCH(bool, selfRecorded);
        QFETCH(QString, line);
        auto w = window<frmVoiceDownload>();
        // Toggling first shows that prepare resets the kind: the button text is SendSelfRecorded
        // afterwards in both rows.
        w->toggleKind();
        w->prepare(selfRecorded);
        QCOMPARE(w->optSelfRecord->isChecked(), selfRecorded);
        QCOMPARE(w->optGeneralVoice->isChecked(), !selfRecorded);
        QCOMPARE(w->btnDownload->text(), TransferText::SendSelfRecorded);
        QCOMPARE(w->txtState->toPlainText(), TransferText::StateIdle + "\n");
        // prepare sends the stored choice to the switch: 01 for self-recorded, 00 for general.
        QCOMPARE(f->link.sent(), QStringList{line});
        (selfRecorded ? w->optGeneralVoice : w->optSelfRecord)->click();
        QCOMPARE(f->link.sent(), QStringList{selfRecorded ? "CC124400" : "CC124401"});
    }

    // F12 toggles the kind whichever child widget has the key, and a second press switches it
    // back.
    void f12SwitchesTheKind() {
        auto w = window<frmVoiceDownload>();
        w->prepare(false);
        QTest::keyClick(w->txtState, Qt::Key_F12);
        QCOMPARE(w->btnDownload->text(), TransferText::SendFixed);
        QCOMPARE(w->kind(), VoiceKind::Fixed);
        QTest::keyClick(w->btnDownload, Qt::Key_F12);
        QCOMPARE(w->btnDownload->text(), TransferText::SendSelfRecorded);
        QCOMPARE(w->kind(), VoiceKind::SelfRecorded);
    }

    // With reply mode off the reports reach the voice download; while hidden, the state text stays
    // put but the erase flag still updates.
    void stateBoxShowsReportsWhileShown() {
        f->replies.setUpgradeMode(false);
        auto w = window<frmVoiceDownload>();
        w->prepare(false);
        w->show();
        f->link.receive(QStringLiteral("CC030B02"));
        QCOMPARE(w->txtState->toPlainText(), TransferText::EraseStarted);
        w->hide();
        f->link.receive(QStringLiteral("CC030B02OK"));
        QCOMPARE(w->txtState->toPlainText(), TransferText::EraseStarted);
        QVERIFY(f->voice.eraseDone());
    }

    // With the link down the download stops at the prompt: no chooser, the button stays enabled,
    // and nothing is sent.
    void downloadNeedsTheLink() {
        auto w = window<frmVoiceDownload>();
        linkDown();
        w->btnDownload->click();
        QCOMPARE(f->prompter.texts(), QStringList{TransferText::LinkDown});
        QVERIFY(chooserCalls.isEmpty());
        QVERIFY(w->btnDownload->isEnabled());
        QVERIFY(f->link.sent().isEmpty());
    }

    // Parameter 42 holding "√" means the self-recorded prompt is chosen, and "-" means it is not.
    void promptChoiceIsReadFromTheSystemParameters() {
        test::TempInstallation installation;
        QVERIFY2(installation.ok(), qPrintable(installation.error()));
        QVERIFY(storeSysParaValue(switchDb(), 42, QStringLiteral("√")));
        QVERIFY(SelfRecordedPromptChosen());
        QVERIFY(storeSysParaValue(switchDb(), 42, QStringLiteral("-")));
        QVERIFY(!SelfRecordedPromptChosen());
    }
};

// QTEST_MAIN builds a full application object, which these widget tests need, unlike the GUI-less
// image and download tests.
QTEST_MAIN(TransferWindowsTest)
#include "tst_TransferWindows.moc"
