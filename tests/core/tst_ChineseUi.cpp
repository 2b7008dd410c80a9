/*
 * Checks that installChineseUi switches Qt's standard button texts and the default QLocale to
 * Chinese. It also checks that DialogPrompter's real message box puts Enter on the button
 * MsgDefault names. Harmless makes Enter answer No or Cancel, and Affirmative makes it answer Yes
 * or Ok.
 */
#include "core/ChineseUi.h"
#include "core/Prompter.h"

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace pabx;

// The standard dialogs speak Chinese, and a question that changes something defaults to the
// harmless button in the real message box.
class tst_ChineseUi : public QObject {
    Q_OBJECT

private slots:
    // Installed once for the whole test case, before any box is built.
    void initTestCase() { QVERIFY(installChineseUi(*QCoreApplication::instance())); }

    void standardButtonsAndDatesAreChinese() {
        QMessageBox box(QMessageBox::Question, {}, {}, QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
        QCOMPARE(QLocale().language(), QLocale::Chinese);
        // The month name comes from the default QLocale, not from any dialog.
        QCOMPARE(QLocale().monthName(12), QStringLiteral("十二月"));
    }

    void defaultButtonOfTheRealBox_data() {
        QTest::addColumn<MsgButtons>("buttons");
        QTest::addColumn<MsgDefault>("defaultButton");
        QTest::addColumn<MsgAnswer>("enterAnswers");
        QTest::newRow("yes/no, destructive") << MsgButtons::YesNo << MsgDefault::Harmless << MsgAnswer::No;
        QTest::newRow("ok/cancel, destructive")
            << MsgButtons::OkCancel << MsgDefault::Harmless << MsgAnswer::Cancel;
        QTest::newRow("yes/no, ordinary") << MsgButtons::YesNo << MsgDefault::Affirmative << MsgAnswer::Yes;
        QTest::newRow("ok/cancel, ordinary")
            << MsgButtons::OkCancel << MsgDefault::Affirmative << MsgAnswer::Ok;
    }
    void defaultButtonOfTheRealBox() {
        QFETCH(MsgButtons, buttons);
        QFETCH(MsgDefault, defaultButton);
        QFETCH(MsgAnswer, enterAnswers);
        // Enter on the box as it opens.
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QTest::keyClick(box, Qt::Key_Return);
        });
        DialogPrompter dialogs;
        // message() blocks until the box closes, then returns the answer that Enter chose.
        QCOMPARE(dialogs.message({QStringLiteral("?"), {}, MsgIcon::Question, buttons, defaultButton}),
                 enterAnswers);
    }
};

QTEST_MAIN(tst_ChineseUi)
#include "tst_ChineseUi.moc"
