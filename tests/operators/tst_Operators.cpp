/*
 * Tests operator accounts: password hashing, logging in, adding and deleting accounts, saving
 * rights, the default-login mark, and the login and rights dialogs. Each test sets up a temporary
 * installation whose parameter database holds the UserRight table, which UserRightTable reads and
 * writes. That table has one row per setting or right, keyed by CsIndex, and one text column
 * U0..U9 per account slot. ScriptedPrompter captures the messages the code would show, so tests
 * check their text and icon. currentOperator() is process-wide and is reset before every test, and
 * some tests write SQL directly or add SQLite triggers that make updates fail.
 */
#include "core/Databases.h"
#include "core/PasswordHash.h"
#include "operators/CurrentOperator.h"
#include "operators/OperatorAccounts.h"
#include "operators/OperatorTexts.h"
#include "operators/Rights.h"
#include "operators/frmLogin.h"
#include "operators/frmRights.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlQuery>
#include <QtTest>

using namespace pabx;
using install::ReservedAccount;

namespace {
// Slots 0-2 hold the three reserved accounts; new accounts start at slot 3.
constexpr int SuperUserSlot = 0;
constexpr int AdminSlot = 1;
constexpr int OperatorSlot = 2;

// Reserved passwords come from the temporary installation rather than from literals here.
QString passwordOf(ReservedAccount account) {
    return test::TempInstallation::password(account);
}

// Every byte of the parameter database on disk, its write-ahead log included.
QByteArray databaseBytes(const test::TempInstallation& installation) {
    QByteArray bytes;
    // SQLite can keep recent writes only in the -wal file until a checkpoint, so both files are
    // searched; a file that cannot be opened adds nothing.
    for (const QString& name : {SwitchDbFile, SwitchDbFile + "-wal"}) {
        QFile file(installation.file(name));
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll();
    }
    return bytes;
}

bool storedInClear(const test::TempInstallation& installation, const QString& password) {
    const QByteArray bytes = databaseBytes(installation);
    // A clear password could sit on disk as UTF-8 or as UTF-16 in host byte order, two bytes per
    // unit, so both encodings are searched.
    return bytes.contains(password.toUtf8()) ||
           bytes.contains(QByteArray(reinterpret_cast<const char*>(password.utf16()), password.size() * 2));
}

// Writes straight into column U<slot> of the row with CsIndex = row, bypassing UserRightTable, so
// a test can plant a raw value.
void writeRaw(int row, int slot, const QString& value) {
    QSqlQuery query(switchDb());
    query.prepare(QStringLiteral("UPDATE UserRight SET U%1 = ? WHERE CsIndex = ?").arg(slot));
    query.addBindValue(value);
    query.addBindValue(row);
    QVERIFY(query.exec());
}

// The result keeps the order in which table.rights lists the rows, not the order the rights were
// saved in.
QStringList grantedRights(UserRightTable& table, int slot) {
    QStringList granted;
    for (const RightEntry& entry : table.rights(slot)) {
        if (entry.granted)
            granted.append(entry.name);
    }
    return granted;
}

// Fills the slots 3 and up with accounts "用户3", "用户4", ...
void fillSlots(UserRightTable& table, int upTo) {
    for (int slot = 3; slot <= upTo; ++slot) {
        // Values are stored as text, so the in-use mark is the string 1.
        table.setValue(UserRightRow::Name, slot, QStringLiteral("用户%1").arg(slot));
        table.setValue(UserRightRow::InUse, slot, QStringLiteral("1"));
    }
}

using AccountWrite = std::function<bool(UserRightTable&)>;
} // namespace

// QTest data columns need a registered metatype, so the std::function alias is declared here.
Q_DECLARE_METATYPE(AccountWrite)

class OperatorsTest : public QObject {
    Q_OBJECT
private slots:
    // currentOperator() lives across test functions, so it is emptied first to keep one test's
    // login from leaking into the next.
    void init() { currentOperator() = {}; }

    void passwordHashes() {
        const QString hash = *hashPassword(QStringLiteral("Geheim-42"));
        QVERIFY(isPasswordHash(hash));
        QVERIFY(!hash.contains(QStringLiteral("Geheim-42")));
        QVERIFY(verifyPasswordHash(hash, QStringLiteral("Geheim-42")));
        QVERIFY(!verifyPasswordHash(hash, QStringLiteral("geheim-42")));
        // Because two hashes of the same password differ, verification must check against the
        // stored hash rather than compare hashes.
        QVERIFY(*hashPassword(QStringLiteral("Geheim-42")) != hash); // salted
        QVERIFY(!isPasswordHash(QStringLiteral("plain")));
        // An empty password still yields a hash that verifies.
        QVERIFY(verifyPasswordHash(*hashPassword(QString()), QString()));
        QVERIFY(sameClearText(QStringLiteral("密码"), QStringLiteral("密码")));
        // sameClearText compares exactly: one trailing space makes the texts differ.
        QVERIFY(!sameClearText(QStringLiteral("密码"), QStringLiteral("密码 ")));
    }

    void defaultOperatorIsLoggedInAtStart() {
        test::TempInstallation installation;
        QVERIFY2(installation.ok(), qPrintable(installation.error()));
        UserRightTable table;
        // In a fresh installation the operator account carries the default mark, so loading logs
        // it in with its stored rights.
        loadDefaultOperator(table);
        QCOMPARE(currentOperator().name, QStringLiteral("操作员"));
        QVERIFY(currentOperator().has(Right::TicketPanel));
        QVERIFY(currentOperator().has(Right::QuickClass));
        QVERIFY(!currentOperator().has(Right::RateTable));
        QVERIFY(!currentOperator().has(Right::OperatorAdmin));
    }

    void withoutDefaultNobodyIsLoggedIn() {
        test::TempInstallation installation;
        UserRightTable table;
        // With no slot marked default, loading must also drop what was logged in before, rights
        // included.
        clearDefaultLogin(table);
        currentOperator().name = QStringLiteral("earlier");
        currentOperator().rights.insert(Right::RateTable, true);
        loadDefaultOperator(table);
        QVERIFY(!currentOperator().loggedIn());
        for (const QString& right : Right::all())
            QVERIFY(!currentOperator().has(right));
        QCOMPARE(operatorPaneText(currentOperator().name), QStringLiteral("登录帐号：未登录"));
    }

    void logIn_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("message");
        // result is the status pane text a successful logIn returns; an empty result means logIn
        // returned no value.
        QTest::newRow("right password")
            << "管理员" << passwordOf(ReservedAccount::Administrator) << "登录帐号：管理员"
            << "";
        QTest::newRow("wrong password") << "管理员"
                                        << "admin-test-1"
                                        << "" << OperatorText::WrongPassword;
        // The super user does not accept an empty password.
        QTest::newRow("empty password") << "超级用户"
                                        << ""
                                        << "" << OperatorText::WrongPassword;
        QTest::newRow("unknown account") << "访客"
                                         << "x"
                                         << "" << OperatorText::UnknownAccount;
    }
    void logIn() {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, result);
        QFETCH(QString, message);
        test::TempInstallation installation;
        UserRightTable table;
        // The default operator is logged in first so that a failed attempt can be seen to keep it.
        loadDefaultOperator(table);
        test::ScriptedPrompter prompter;
        QCOMPARE(pabx::logIn(table, name, password).value_or(QString()), result);
        QCOMPARE(prompter.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty())
            QCOMPARE(prompter.messages.first().icon, MsgIcon::Warning);
        // A failed login leaves the operator logged in before.
        QCOMPARE(currentOperator().name, result.isEmpty() ? QStringLiteral("操作员") : name);
        // Only the administrator holds RateTable here, so this right shows whose rights are
        // active.
        QCOMPARE(currentOperator().has(Right::RateTable), !result.isEmpty());
    }

    void clearTextFromAnOlderDatabaseIsReplacedByItsHash() {
        test::TempInstallation installation;
        UserRightTable table;
        const QString legacy = QStringLiteral("Legacy-Pw-9137");
        // Plants the administrator's password as unhashed text.
        writeRaw(UserRightRow::Password, AdminSlot, legacy);
        test::ScriptedPrompter prompter;
        // Clear text is compared case for case, so this attempt fails and the stored value stays
        // as it was.
        QVERIFY(!pabx::logIn(table, QStringLiteral("管理员"), QStringLiteral("legacy-pw-9137")));
        QCOMPARE(table.value(UserRightRow::Password, AdminSlot), legacy); // a failure changes nothing
        // A correct login against clear text rewrites the cell with a hash, after which the old
        // bytes are gone from both database files.
        QVERIFY(pabx::logIn(table, QStringLiteral("管理员"), legacy));
        QVERIFY(isPasswordHash(table.value(UserRightRow::Password, AdminSlot)));
        QVERIFY(!storedInClear(installation, legacy));
        QVERIFY(pabx::logIn(table, QStringLiteral("管理员"), legacy)); // now through the hash
    }

    void addAccountTakesTheLowestFreeSlot() {
        test::TempInstallation installation;
        UserRightTable table;
        test::ScriptedPrompter prompter;
        const std::optional<int> slot = slotForNewAccount(table);
        QCOMPARE(slot, std::optional<int>(3));
        const QString password = QStringLiteral("Zs-Secret-7781");
        // Spaces around the name are trimmed; the last argument lists names already taken, against
        // which duplicates are refused.
        QVERIFY(addAccount(table, *slot, QStringLiteral(" 张三 "), password, password,
                           {"超级用户", "管理员", "操作员"}));
        // A successful add shows no message.
        QVERIFY(prompter.messages.isEmpty());
        QCOMPARE(table.value(UserRightRow::Name, 3), QStringLiteral("张三"));
        QCOMPARE(table.value(UserRightRow::InUse, 3), QStringLiteral("1"));
        QVERIFY(!storedInClear(installation, password));
        QVERIFY(pabx::logIn(table, QStringLiteral("张三"), password));
        QCOMPARE(slotForNewAccount(table), std::optional<int>(4));
    }

    void addAccountRefusals_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("message");
        // A name of spaces only is empty after trimming.
        QTest::newRow("no name") << "  "
                                 << "a"
                                 << "a" << OperatorText::NameMissing;
        QTest::newRow("confirmation differs") << "张三"
                                              << "a"
                                              << "b" << OperatorText::PasswordsDiffer;
        QTest::newRow("name exists") << "管理员"
                                     << "a"
                                     << "a" << OperatorText::NameExists;
    }
    void addAccountRefusals() {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        QFETCH(QString, message);
        test::TempInstallation installation;
        UserRightTable table;
        test::ScriptedPrompter prompter;
        // Every refusal shows one information message and leaves slot 3 unused.
        QVERIFY(!addAccount(table, 3, name, password, confirmation, {"超级用户", "管理员", "操作员"}));
        QCOMPARE(prompter.texts(), QStringList{message});
        QCOMPARE(prompter.messages.first().icon, MsgIcon::Information);
        QCOMPARE(table.value(UserRightRow::InUse, 3), QStringLiteral("0"));
    }

    void tenAccountsLeaveNoFreeSlot() {
        test::TempInstallation installation;
        UserRightTable table;
        // Slots 3-9 plus the three reserved ones put all ten slots in use.
        fillSlots(table, 9);
        test::ScriptedPrompter prompter;
        QVERIFY(!slotForNewAccount(table));
        QCOMPARE(prompter.texts(), QStringList{OperatorText::NoFreeSlot});
    }

    void deleteRefusals_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // -1 means no slot is selected.
        QTest::newRow("none selected") << -1 << "" << OperatorText::NoneSelected;
        // The account currently logged in cannot be deleted.
        QTest::newRow("logged in") << 3 << "用户3" << OperatorText::InUse;
        // Reserved accounts are refused with a message naming the account in braces.
        QTest::newRow("super user") << SuperUserSlot << "超级用户"
                                    << "{超级用户}帐号是系统保留的帐号，不能删除！";
        QTest::newRow("administrator") << AdminSlot << "管理员"
                                       << "{管理员}帐号是系统保留的帐号，不能删除！";
        QTest::newRow("operator") << OperatorSlot << "操作员"
                                  << "{操作员}帐号是系统保留的帐号，不能删除！";
    }
    void deleteRefusals() {
        QFETCH(int, slot);
        QFETCH(QString, name);
        QFETCH(QString, message);
        test::TempInstallation installation;
        UserRightTable table;
        fillSlots(table, 3);
        currentOperator().name = QStringLiteral("用户3");
        test::ScriptedPrompter prompter;
        QVERIFY(!deleteAccount(table, slot, name));
        QCOMPARE(prompter.texts(), QStringList{message});
        // A given slot stays in use after the refusal.
        if (slot >= 0)
            QCOMPARE(table.value(UserRightRow::InUse, slot), QStringLiteral("1"));
    }

    void deletedSlotIsReusedWithTheFormerRights() {
        test::TempInstallation installation;
        UserRightTable table;
        test::ScriptedPrompter prompter;
        // An empty list of taken names lets any name through.
        QVERIFY(addAccount(table, 3, QStringLiteral("张三"), QStringLiteral("p1"), QStringLiteral("p1"), {}));
        QVERIFY(
            saveRights(table, 3, QStringLiteral("张三"), {{Right::RateTable, true}, {Right::Trunks, true}}));
        QVERIFY(setDefaultLogin(table, 3));
        // Deleting clears the in-use and default marks and ends the login, but leaves the slot's
        // right cells as they were.
        QVERIFY(deleteAccount(table, 3, QStringLiteral("张三")));
        QCOMPARE(table.value(UserRightRow::InUse, 3), QStringLiteral("0"));
        QCOMPARE(table.value(UserRightRow::Default, 3), QStringLiteral("0"));
        QVERIFY(!pabx::logIn(table, QStringLiteral("张三"), QStringLiteral("p1")));

        QCOMPARE(slotForNewAccount(table), std::optional<int>(3));
        QVERIFY(addAccount(table, 3, QStringLiteral("李四"), QStringLiteral("p2"), QStringLiteral("p2"), {}));
        // The new account inherits those rights, listed in table row order: Trunks before
        // RateTable.
        QCOMPARE(grantedRights(table, 3), (QStringList{Right::Trunks, Right::RateTable}));
    }

    void changePassword() {
        test::TempInstallation installation;
        UserRightTable table;
        test::ScriptedPrompter prompter;
        const QString old = passwordOf(ReservedAccount::Administrator);
        QVERIFY(
            !pabx::changePassword(table, AdminSlot, QStringLiteral("wrong"), QStringLiteral("New-Pw-5521")));
        // A wrong original password is refused with one message.
        QCOMPARE(prompter.texts(), QStringList{OperatorText::OriginalPasswordWrong});
        QVERIFY(pabx::changePassword(table, AdminSlot, old, QStringLiteral("New-Pw-5521")));
        QVERIFY(!storedInClear(installation, QStringLiteral("New-Pw-5521")));
        QVERIFY(pabx::logIn(table, QStringLiteral("管理员"), QStringLiteral("New-Pw-5521")));
        QVERIFY(!pabx::logIn(table, QStringLiteral("管理员"), old));
        // The new password may be empty.
        QVERIFY(pabx::changePassword(table, AdminSlot, QStringLiteral("New-Pw-5521"), QString()));
        // The empty new password was hashed like any other, so logging in with it works.
        QVERIFY(pabx::logIn(table, QStringLiteral("管理员"), QString()));
    }

    void savedRightsApplyAtTheNextLogin() {
        test::TempInstallation installation;
        UserRightTable table;
        test::ScriptedPrompter prompter;
        QVERIFY(pabx::logIn(table, QStringLiteral("管理员"), passwordOf(ReservedAccount::Administrator)));
        QVERIFY(currentOperator().has(Right::RateTable));
        // Saving changes only the stored rights; the logged-in operator keeps those read at login.
        QVERIFY(saveRights(table, AdminSlot, QStringLiteral("管理员"), {{Right::RateTable, false}}));
        QVERIFY(currentOperator().has(Right::RateTable));
        QVERIFY(pabx::logIn(table, QStringLiteral("管理员"), passwordOf(ReservedAccount::Administrator)));
        // The next login reads them: RateTable is now off, while Trunks, absent from the saved
        // map, stays granted.
        QVERIFY(!currentOperator().has(Right::RateTable));
        QVERIFY(currentOperator().has(Right::Trunks));
        QVERIFY(prompter.messages.isEmpty());
    }

    void superUserRightsCannotBeChanged() {
        test::TempInstallation installation;
        UserRightTable table;
        test::ScriptedPrompter prompter;
        // The super user's rights are fixed: saving is refused with a warning and the RateTable
        // grant remains.
        QVERIFY(!saveRights(table, SuperUserSlot, QStringLiteral("超级用户"), {{Right::RateTable, false}}));
        QCOMPARE(prompter.texts(), QStringList{OperatorText::SuperUserFixed});
        QCOMPARE(prompter.messages.first().icon, MsgIcon::Warning);
        QVERIFY(grantedRights(table, SuperUserSlot).contains(Right::RateTable));
    }

    void defaultLoginMark() {
        test::TempInstallation installation;
        UserRightTable table;
        // Setting a default writes every slot's Default cell, leaving exactly one 1.
        QVERIFY(setDefaultLogin(table, AdminSlot));
        for (int slot = 0; slot < OperatorSlotCount; ++slot)
            QCOMPARE(table.value(UserRightRow::Default, slot), QString(slot == AdminSlot ? "1" : "0"));
        loadDefaultOperator(table);
        QCOMPARE(currentOperator().name, QStringLiteral("管理员"));
        QVERIFY(!setDefaultLogin(table, -1)); // nothing selected: nothing changes
        QCOMPARE(table.value(UserRightRow::Default, AdminSlot), QStringLiteral("1"));
        // Clearing writes 0 into every slot, so no slot is found with 1.
        QVERIFY(clearDefaultLogin(table));
        QCOMPARE(table.firstSlotWith(UserRightRow::Default, QStringLiteral("1")), std::nullopt);
    }

    // With the operator table refusing every change, the operations that are otherwise silent say
    // so instead of looking as if they had succeeded, and nothing changes.
    void refusedWritesAreReported_data() {
        QTest::addColumn<AccountWrite>("write");
        // Each row wraps one operation as a callable, so the same refusing database is tried
        // against all four.
        QTest::newRow("保存权限") << AccountWrite([](UserRightTable& t) {
            return saveRights(t, OperatorSlot, QStringLiteral("操作员"), {{Right::RateTable, true}});
        });
        QTest::newRow("删除帐号") << AccountWrite(
            [](UserRightTable& t) { return deleteAccount(t, 3, QStringLiteral("用户3")); });
        QTest::newRow("设置缺省登录")
            << AccountWrite([](UserRightTable& t) { return setDefaultLogin(t, 3); });
        QTest::newRow("取消缺省登录") << AccountWrite([](UserRightTable& t) { return clearDefaultLogin(t); });
    }
    void refusedWritesAreReported() {
        QFETCH(AccountWrite, write);
        test::TempInstallation installation;
        UserRightTable table;
        fillSlots(table, 3);
        // An SQLite trigger aborts every UPDATE on UserRight, so each write fails inside the
        // database.
        QVERIFY(QSqlQuery(switchDb())
                    .exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON UserRight BEGIN SELECT "
                                         "RAISE(ABORT, 'refused'); END")));
        test::ScriptedPrompter prompter;
        QVERIFY(!write(table));
        // The failure is reported once, with the error icon.
        QCOMPARE(prompter.texts(), QStringList{OperatorText::StoreFailed});
        QCOMPARE(prompter.messages.first().icon, MsgIcon::Error);
        // The table still reports the old state: slot 3 in use, the operator slot default, and no
        // RateTable for it.
        QCOMPARE(table.value(UserRightRow::InUse, 3), QStringLiteral("1"));
        QCOMPARE(table.firstSlotWith(UserRightRow::Default, QStringLiteral("1")),
                 std::optional<int>(OperatorSlot));
        QVERIFY(!grantedRights(table, OperatorSlot).contains(Right::RateTable));
    }

    // Operations that write several cells store all of them or none.
    void aWriteRefusedHalfwayChangesNothing() {
        test::TempInstallation installation;
        UserRightTable table;
        fillSlots(table, 3);
        test::ScriptedPrompter prompter;
        QSqlQuery sql(switchDb());
        // The last slot refuses: the default mark of slots 0-8 would already have moved.
        QVERIFY(sql.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF U9 ON UserRight BEGIN "
                                        "SELECT RAISE(ABORT, 'refused'); END")));
        QVERIFY(!setDefaultLogin(table, 3));
        // The writes before the refused one are undone, so the default mark is still on the
        // operator slot.
        QCOMPARE(table.firstSlotWith(UserRightRow::Default, QStringLiteral("1")),
                 std::optional<int>(OperatorSlot));

        // The in-use row refuses: the default mark cleared first must come back.
        QVERIFY(sql.exec(QStringLiteral("DROP TRIGGER refuse")));
        // Slot 3 is made default so that deletion has a mark to clear.
        QVERIFY(setDefaultLogin(table, 3));
        QVERIFY(
            sql.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON UserRight WHEN NEW.CsIndex = 3 "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        QVERIFY(!deleteAccount(table, 3, QStringLiteral("用户3")));
        // Deletion fails, and the Default cell, cleared before the refused write, reads 1 again.
        QCOMPARE(table.value(UserRightRow::Default, 3), QStringLiteral("1"));
        QCOMPARE(table.value(UserRightRow::InUse, 3), QStringLiteral("1"));
        // Each of the two failed operations showed one store-failed message.
        QCOMPARE(prompter.texts(), QStringList(2, OperatorText::StoreFailed));
    }

    void unknownRightRowsGrantNothing() {
        test::TempInstallation installation;
        QSqlQuery insert(switchDb());
        // Adds a right row with a name the program does not know, granted in the administrator's
        // column U1.
        QVERIFY(insert.exec("INSERT INTO UserRight (CsIndex, RightName, U1) VALUES (99, '远程操作', '1')"));
        UserRightTable table;
        QVERIFY(pabx::logIn(table, QStringLiteral("管理员"), passwordOf(ReservedAccount::Administrator)));
        // Logging in grants nothing for it, while table.rights still lists it after the known
        // rows.
        QVERIFY(!currentOperator().rights.contains(QStringLiteral("远程操作")));
        QCOMPARE(table.rights(AdminSlot).last().name, QStringLiteral("远程操作"));
    }

    void loginDialog() {
        test::TempInstallation installation;
        UserRightTable table;
        test::ScriptedPrompter prompter;
        frmLogin dialog(table);
        // The combo lists the three accounts in use, starting with the super user.
        QCOMPARE(dialog.cboOperator()->count(), 3);
        QCOMPARE(dialog.cboOperator()->currentText(), QStringLiteral("超级用户"));
        QCOMPARE(dialog.txtPassword()->echoMode(), QLineEdit::Password);
        dialog.txtPassword()->setText(QStringLiteral("nope"));
        // A wrong password shows the warning and leaves the dialog's result empty.
        dialog.confirm();
        QCOMPARE(prompter.lastText(), OperatorText::WrongPassword);
        QVERIFY(dialog.result().isEmpty());
        // Index 1 selects the administrator.
        dialog.cboOperator()->setCurrentIndex(1);
        dialog.txtPassword()->setText(passwordOf(ReservedAccount::Administrator));
        dialog.confirm();
        QCOMPARE(dialog.result(), QStringLiteral("登录帐号：管理员"));
    }

    void rightsDialogListsTheRightsOfTheSelectedAccount() {
        test::TempInstallation installation;
        UserRightTable table;
        frmRights dialog(table);
        QCOMPARE(dialog.cboOperator()->count(), 3);
        // The rights list stays empty until an account is selected.
        QCOMPARE(dialog.List1()->count(), 0);
        // Selecting slot 2 lists every right, with the operator's grants shown as check states.
        dialog.selectOperator(2);
        QCOMPARE(dialog.List1()->count(), Right::all().size());
        QCOMPARE(dialog.List1()->item(0)->text(), Right::TicketPanel);
        QCOMPARE(dialog.List1()->item(0)->checkState(), Qt::Checked);
        QCOMPARE(dialog.List1()->item(4)->checkState(), Qt::Unchecked);
        // Item 4 is the system-parameters right; checking it and saving stores the grant in the
        // operator slot.
        dialog.List1()->item(4)->setCheckState(Qt::Checked);
        dialog.saveRights();
        QVERIFY(grantedRights(table, OperatorSlot).contains(Right::SystemParameters));
    }
};

// QTEST_MAIN provides the QApplication the dialogs need.
QTEST_MAIN(OperatorsTest)
#include "tst_Operators.moc"
