#include "params/ParameterTables.h"
#include "params/TickedSwitch.h"
#include "params/common/ExtDirectory.h"
#include "params/extensions/ExtensionParameters.h"
#include "params/grid/ParameterPanel.h"
#include "support/ScriptedPrompter.h"
#include "wakeup/WakeAlarmBar.h"
#include "wakeup/WakeFixture.h"
#include "wakeup/WakeService.h"
#include "wakeup/WakeTexts.h"
#include "wakeup/frmQuickWakeup.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QtTest>

using namespace pabx;

namespace {
const auto itemTexts = &test::WakeFixture::itemTexts;
} // namespace

// The quick wake-up window against the switch simulator over the console's own link, on a fake
// clock: wake-ups set for several extensions at once come back as confirmed settings, the
// simulator rings them at their time (every second attempt unanswered), the log and the list
// follow, a failure is announced, and a cancelled wake-up no longer rings.
class WakeEndToEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WakeFixture> fixture;
    std::unique_ptr<test::LinkFixture> link;
    std::unique_ptr<test::TickedSwitch> pabx;
    std::unique_ptr<PacedBatchLink> batchLink;
    std::unique_ptr<ExtensionParameters> extensions;
    std::unique_ptr<WakeService> service;
    std::unique_ptr<WakeAlarmBar> alarms;
    std::unique_ptr<frmQuickWakeup> window;
    test::ScriptedPrompter prompter;
    ExtDirectory directory;

    void run(double seconds) { pabx->run(seconds); }
    // The list of wake-ups once its refresh timer (a real 500 ms timer) has fired.
    QStringList wakeUsersAfterRefresh() {
        if (window->tmrRefreshWakeUser->isActive())
            window->refreshWakeUsers();
        return itemTexts(window->lstWakeUser);
    }

private slots:
    void init() {
        fixture = std::make_unique<test::WakeFixture>();
        QVERIFY2(fixture->installation.ok(), qPrintable(fixture->installation.error()));
        appState().ExtPortCount = 32;
        LoadExtDirectory(directory, switchDb());
        link = std::make_unique<test::LinkFixture>(LinkKind::Serial, fixture->installation.path());
        sim::SimOptions options;
        options.seed = 3;
        options.wakeSpeed = 60; // a minute of the switch's clock per second
        options.wakeFailEvery = 2;
        pabx = std::make_unique<test::TickedSwitch>(*link, options);
        batchLink = std::make_unique<PacedBatchLink>(link->link, pabx->paced);
        extensions = std::make_unique<ExtensionParameters>(directory, switchDb());
        extensions->registerHandlers(link->handlers);
        service = std::make_unique<WakeService>(switchDb());
        service->registerHandlers(link->handlers);
        extensions->setWakeListener([this](int) { service->wakeSettingEchoed(); });
        alarms = std::make_unique<WakeAlarmBar>();
        connect(service.get(), &WakeService::failureAnnounced, alarms.get(), &WakeAlarmBar::announce);
        window = std::make_unique<frmQuickWakeup>(*service, *batchLink, directory, [](bool) {});
        window->open();
    }
    void cleanup() {
        window.reset();
        alarms.reset();
        service.reset();
        extensions.reset();
        batchLink.reset();
        pabx.reset();
        link.reset();
        fixture.reset();
    }

    void wakeUpsAreSetRungLoggedAndCancelled() {
        // The switch's clock starts at the computer's time: 08:46:40.
        test::WakeFixture::selectItems(window->lstUser, {"8001", "8002", "8003"});
        window->txtWakeTime->setText(QStringLiteral("0849"));
        window->txtWakeCount->setText(QStringLiteral("2"));
        window->confirmSettings();
        QVERIFY(prompter.messages.isEmpty());
        run(0.6);
        QCOMPARE(wakeUsersAfterRefresh(), (QStringList{"8001 -> 8:49", "8002 -> 8:49", "8003 -> 8:49"}));
        QCOMPARE(fixture->field(2, "CsWakeTime"), QStringLiteral("0831"));
        QCOMPARE(fixture->field(2, "CsWakeType"), QStringLiteral("02"));
        QCOMPARE(window->grdWakeRecord->model()->rowCount(), 0);

        run(3); // 08:49 on the switch: three attempts, the second unanswered
        const QAbstractItemModel* log = window->grdWakeRecord->model();
        QCOMPARE(log->rowCount(), 3);
        QCOMPARE(log->index(0, 0).data().toString(), WakeText::Succeeded);
        QCOMPARE(log->index(1, 0).data().toString(), WakeText::Failed);
        QCOMPARE(log->index(1, 3).data().toString(), QStringLiteral("8002"));
        QCOMPARE(log->index(1, 4).data().toString(), QStringLiteral("8:49"));
        QCOMPARE(log->index(2, 0).data().toString(), WakeText::Succeeded);
        QCOMPARE(fixture->field(2, "CsWakeType"), QStringLiteral("01"));
        QCOMPARE(alarms->pending().size(), 1);
        QVERIFY(alarms->pending().first().startsWith(QStringLiteral("分机8002（物理地址2）8:49")));
        QVERIFY(!alarms->isHidden());

        test::WakeFixture::selectItems(window->lstWakeUser, {"8001 -> 8:49"});
        window->deleteSelectedWakeUps();
        run(0.6);
        QCOMPARE(wakeUsersAfterRefresh(), (QStringList{"8002 -> 8:49", "8003 -> 8:49"}));
        QCOMPARE(fixture->field(1, "CsWakeTime"), QStringLiteral("FFFF"));

        alarms->acknowledge();
        QVERIFY(alarms->isHidden());
        pabx->step(24 * 60); // a day later: the last day of 8002 and 8003, nothing for 8001
        run(0.6);
        QCOMPARE(log->rowCount(), 5);
        QCOMPARE(log->index(3, 2).data().toInt(), 2);
        QCOMPARE(log->index(4, 2).data().toInt(), 3);
        QCOMPARE(log->index(3, 0).data().toString(), WakeText::Failed); // the fourth attempt
        QCOMPARE(fixture->field(2, "CsWakeTime"), QStringLiteral("FFFF"));
        QCOMPARE(fixture->field(3, "CsWakeType"), QStringLiteral("00"));
        QVERIFY(wakeUsersAfterRefresh().isEmpty());
        QCOMPARE(alarms->pending().size(), 1);
    }
};

QTEST_MAIN(WakeEndToEndTest)
#include "tst_WakeEndToEnd.moc"
