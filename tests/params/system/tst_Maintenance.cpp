/*
 * Checks the maintenance commands run by caption. Each of the five captions asks its own Yes/No
 * question with the harmless default and sends its command only after Yes; an unknown caption asks
 * nothing and sends nothing. The remembered caption starts as 出厂初始化 and follows
 * rememberMaintenanceCaption. init points the program directory at the temporary directory before
 * each test.
 */
#include "core/ProgramDirectory.h"
#include "params/system/Maintenance.h"
#include "support/RecordingSink.h"
#include "support/ScriptedPrompter.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace pabx;

class MaintenanceTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void init() { setProgramDirectory(dir.path()); }

    // Each command asks its own question and is sent only after Yes.
    void commands_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("command");
        // Each row's caption serves both as the test name and as the caption handed to
        // RunMaintenanceCommand.
        const auto row = [](const char* caption, const char* question, const char* command) {
            QTest::newRow(caption) << QString::fromUtf8(caption) << QString::fromUtf8(question)
                                   << QString::fromLatin1(command);
        };
        row("出厂初始化", "该操作将把交换机恢复为出厂状态，是否继续？", "CC3901");
        row("一般初始化", "该操作将对交换机进行一般初始化，是否继续？", "CC3804");
        row("主机复位", "该操作将中断当前所有通话，将主机状态复位，是否继续？", "CC3801");
        row("主机话单清空", "该操作将清空交换机存储的话单，是否继续？", "CC3802");
        row("主机弹编初始化", "该操作将把交换机弹性编码恢复为成出厂状态，是否继续？", "CC3803");
    }
    void commands() {
        QFETCH(QString, caption);
        QFETCH(QString, question);
        QFETCH(QString, command);
        test::ScriptedPrompter prompter;
        test::RecordingSink sink;
        // Queued so that the first call is refused and the second is accepted.
        prompter.answers << MsgAnswer::No << MsgAnswer::Yes;
        RunMaintenanceCommand(caption, sink);
        QVERIFY(sink.lines.isEmpty());
        RunMaintenanceCommand(caption, sink);
        QCOMPARE(sink.lines, QStringList{command});
        // Both calls ask the same question, including the call that was refused.
        QCOMPARE(prompter.texts(), (QStringList{question, question}));
        QCOMPARE(prompter.messages.first().icon, MsgIcon::Question);
        QCOMPARE(prompter.messages.first().buttons, MsgButtons::YesNo);
        // A reflex Enter answers No.
        QCOMPARE(prompter.messages.first().defaultButton, MsgDefault::Harmless);
    }

    // The caption is not among the five, so nothing is asked and nothing is sent.
    void unknownCaptionDoesNothing() {
        test::ScriptedPrompter prompter;
        test::RecordingSink sink;
        RunMaintenanceCommand(QStringLiteral("同步时间"), sink);
        QVERIFY(sink.lines.isEmpty());
        QVERIFY(prompter.messages.isEmpty());
    }

    // Before anything is remembered the first caption is returned.
    void captionIsRemembered() {
        QCOMPARE(rememberedMaintenanceCaption(), QStringLiteral("出厂初始化"));
        rememberMaintenanceCaption(QStringLiteral("主机复位"));
        QCOMPARE(rememberedMaintenanceCaption(), QStringLiteral("主机复位"));
        QCOMPARE(maintenanceCaptions().size(), 5);
    }
};

QTEST_GUILESS_MAIN(MaintenanceTest)
#include "tst_Maintenance.moc"
