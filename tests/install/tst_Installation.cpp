/*
 * Checks the databases, settings file and file modes that install::createInstallation produces.
 * init builds a fresh test::TempInstallation before each test and cleanup drops it; the query
 * helpers read that installation through switchDb() and billDb(). Tests that install into their
 * own directory reset it first and open, then close, their own databases. Data-driven tests pin
 * the exact table set, column layouts, row counts, contiguous keys and delivered values. The
 * remaining tests cover password hashing, refusal to overwrite, directory creation, permissions
 * under several umasks, WAL mode, corp.ini in GBK, and Bill and Print table behaviour.
 */
#include "core/CorpIni.h"
#include "core/Databases.h"
#include "core/Gbk.h"
#include "core/SaveClass.h"
#include "install/DeliveredRows.h"
#include "install/Installation.h"
#include "operators/Rights.h"
#include "support/TempInstallation.h"
#include "support/TestFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>
#include <sodium.h>
#include <sys/stat.h>

using namespace pabx;
using install::ReservedAccount;

namespace {

// Only "bill" selects the bill database; any other name, including "Switch", gets the switch
// database.
QSqlDatabase database(const QString& which) {
    return which == QLatin1String("bill") ? billDb() : switchDb();
}

// Every value of the first column, joined by "|".
QString column(const QString& which, const QString& sql) {
    QSqlQuery query(database(which));
    // A failed query returns the error text prefixed with "error: ", so a failed comparison shows
    // the SQLite message instead of an empty string.
    if (!query.exec(sql))
        return QStringLiteral("error: ") + query.lastError().text();
    QStringList values;
    while (query.next())
        values.append(query.value(0).toString());
    // No rows, or a single NULL or empty value, both give an empty string.
    return values.join(QLatin1Char('|'));
}

// "name TYPE" per column in table order, " PK" after the key.
QString tableLayout(const QString& which, const QString& table) {
    QSqlQuery query(database(which));
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        return query.lastError().text();
    QStringList columns;
    while (query.next()) {
        QString text = query.value(QStringLiteral("name")).toString() + QLatin1Char(' ') +
                       query.value(QStringLiteral("type")).toString();
        if (query.value(QStringLiteral("pk")).toInt() > 0)
            text += QStringLiteral(" PK");
        columns.append(text);
    }
    return columns.join(QStringLiteral(", "));
}

QString storedPasswordHash(ReservedAccount account) {
    // Reads the hash from row CsIndex 2, column U<slot>, of the currently open switch database.
    const int slot = install::reservedAccount(account).slot;
    return column(QStringLiteral("Switch"),
                  QStringLiteral("SELECT U%1 FROM UserRight WHERE CsIndex = 2").arg(slot));
}

bool verifies(const QString& hash, const QString& password) {
    const QByteArray h = hash.toLatin1();
    const QByteArray p = password.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), p.constData(), size_t(p.size())) == 0;
}

QStringList directoryListing(const QString& path) {
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Minimal hash strength keeps Argon2id cheap in tests; realInstallationsHashAtInteractiveCost
// checks the default cost separately.
install::InstallOptions quickOptions(const QString& directory) {
    install::InstallOptions options;
    options.directory = directory;
    options.hashStrength = PasswordHashStrength::Minimal;
    return options;
}

// The right names in UserRight row order from CsIndex 5 on. They are also compared with
// Right::all(), so the delivered rows and the code's list must agree in names and order.
const QStringList RightsInOrder = {
    QStringLiteral("话单管理"), QStringLiteral("快速等级"), QStringLiteral("快速叫醒"),
    QStringLiteral("叫醒记录"), QStringLiteral("综合参数"), QStringLiteral("分机参数"),
    QStringLiteral("帐号参数"), QStringLiteral("中继参数"), QStringLiteral("字头参数"),
    QStringLiteral("夜服时段"), QStringLiteral("折价时段"), QStringLiteral("主机费率"),
    QStringLiteral("话单字头"), QStringLiteral("通讯设置"), QStringLiteral("语音下传"),
    QStringLiteral("在线升级"), QStringLiteral("备份恢复"), QStringLiteral("权限设置"),
};

} // namespace

class InstallationTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Each test gets a new installation with freshly opened connections, so writes in one
        // test, such as the Bill inserts, never reach another.
        installation_ = std::make_unique<test::TempInstallation>();
        QVERIFY2(installation_->ok(), qPrintable(installation_->error()));
    }
    void cleanup() { installation_.reset(); }

    // Lists each database's own tables in name order, excluding SQLite's internal sqlite_ tables,
    // so any extra or missing table fails.
    void eachDatabaseHoldsExactlyItsTables_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("tables");
        QTest::newRow("Switch.Mdb")
            << "Switch"
            << "Account|AutoTimes|Dest|HeadDisplace|HeadDisplace1|HeadNumber|InsideExt|"
               "PabxFee|PabxTimes|SysPara|TrkPara|UserRight|Variant|WakeRecord";
        QTest::newRow("bill.mdb") << "bill"
                                  << "Bill|BillRejected|Print";
    }
    void eachDatabaseHoldsExactlyItsTables() {
        QFETCH(QString, which);
        QFETCH(QString, tables);
        QCOMPARE(column(which,
                        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                        "ORDER BY name"),
                 tables);
    }

    // Each layout is the string tableLayout builds: declared types as stored, and PK only on the
    // key column. HeadNumber, PabxFee, Dest, WakeRecord and Print have no key column at all, and
    // Print's columns carry Chinese names.
    void tablesHaveTheirColumns_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("layout");
        QTest::newRow("Variant") << "Switch"
                                 << "Variant"
                                 << "CsIndex INTEGER PK, Value INTEGER";
        QTest::newRow("SysPara") << "Switch"
                                 << "SysPara"
                                 << "CsIndex INTEGER PK, CsInfo TEXT, CsValue TEXT, CsDefine TEXT";
        QTest::newRow("InsideExt")
            << "Switch"
            << "InsideExt"
            << "CsIndex INTEGER PK, CsCode TEXT, CsInfo TEXT, CsABGradeIn TEXT, CsGradeA TEXT, CsGradeB "
               "TEXT, "
               "CsNightGrade INTEGER, CsType TEXT, CsDept TEXT, CsShowCall TEXT, CsGradeLand TEXT, "
               "CsGradeCommOnly TEXT, CsGradeDDD TEXT, CsGradeSever TEXT, CsCallInTrans TEXT, CsCallOut "
               "TEXT, "
               "CsCallLimit TEXT, CsCalln TEXT, CsTrkGroup TEXT, CsPass TEXT, CsPassGrade TEXT, CsWakeTime "
               "TEXT, "
               "CsWakeType TEXT, CsLine TEXT, CsLineInfo TEXT, CsHotType TEXT, CsHotTime TEXT, CsBusyCall "
               "TEXT, "
               "CsLeaveCall TEXT, CsLongCall TEXT, CsTransNumber1 TEXT, CsTransNumber2 TEXT, CsSingleNumber "
               "TEXT, "
               "CsGetTrans TEXT, CsTransBack TEXT, CsInCallHint TEXT, CsNoFaze TEXT, CsZoomOut TEXT, "
               "CsStrongInto TEXT, CsLookInCall TEXT, CsUniChief TEXT, CsBillReport TEXT, CsAgentAll TEXT, "
               "CsRent TEXT, CsShowIdFee TEXT, CsCreType TEXT, CsIniFore TEXT, CsFore TEXT, CsFee TEXT, "
               "CsListen TEXT, CsListenIn TEXT, CsCallProtect TEXT, CsCallRob TEXT, CsHighWayExt TEXT, "
               "CsFlashTime TEXT";
        QTest::newRow("TrkPara")
            << "Switch"
            << "TrkPara"
            << "CsIndex INTEGER PK, CsTrkGroup TEXT, CsOnOff TEXT, CsTrkInfo TEXT, CsOutNumber TEXT, "
               "CsTrkOutType TEXT, CsTrkType TEXT, CsTrkFee TEXT, CsSendType TEXT, CsFeeSwitch TEXT, "
               "CsTrkGroupCall TEXT, CsTrkBusyCall TEXT, CsTrkConnectBusyCall TEXT, CsTrkDayConnect TEXT, "
               "CsTrkNightConnect TEXT, CsTrkInside1 TEXT, CsTrkInside2 TEXT, CsTrkShowCall TEXT, CsShowType "
               "TEXT, "
               "CsCallKeep TEXT, CsTrkInCall TEXT, CsAddIP TEXT, CsAddType TEXT, CsEqptCall TEXT, "
               "CsTrkAutoWay TEXT, CsTrkOutLinkNumber TEXT, CsLxCheck TEXT, CsLxGroupShowId TEXT, "
               "CsTrkInNoDialToSwitchBoard TEXT, CsTrkRingDetecMin TEXT, CsTrkRingDetecMax TEXT, CsSendOutNo "
               "TEXT";
        QTest::newRow("Account")
            << "Switch"
            << "Account"
            << "CsIndex INTEGER PK, CsOnOff TEXT, CsInfo TEXT, CsLevelA TEXT, CsRoam TEXT, "
               "CsKeep TEXT, CsPass TEXT, CsForeMode TEXT, CsIniFore TEXT, CsFore TEXT";
        QTest::newRow("HeadNumber") << "Switch"
                                    << "HeadNumber"
                                    << "CsHeadType TEXT, CsNumber TEXT";
        QTest::newRow("HeadDisplace") << "Switch"
                                      << "HeadDisplace"
                                      << "CsIndex INTEGER PK, CsDisplaceNumber TEXT";
        QTest::newRow("HeadDisplace1") << "Switch"
                                       << "HeadDisplace1"
                                       << "CsIndex INTEGER PK, CsDisplaceNumber TEXT";
        QTest::newRow("AutoTimes") << "Switch"
                                   << "AutoTimes"
                                   << "CsIndex INTEGER PK, TimeBegin TEXT, TimeEnd TEXT, CsInfo TEXT";
        QTest::newRow("PabxTimes")
            << "Switch"
            << "PabxTimes"
            << "CsIndex INTEGER PK, DayTime TEXT, TimeBegin TEXT, TimeEnd TEXT, InnerPercent1 INTEGER, "
               "NationPercent1 INTEGER, LanPercent1 INTEGER, CityPercent1 INTEGER, MobilPercent1 INTEGER, "
               "InnerPercent2 INTEGER, NationPercent2 INTEGER, LanPercent2 INTEGER, CityPercent2 INTEGER, "
               "MobilPercent2 INTEGER, CsInfo TEXT";
        QTest::newRow("PabxFee")
            << "Switch"
            << "PabxFee"
            << "HeadStr TEXT, HeadName TEXT, HeadType INTEGER, FirstTimes INTEGER, "
               "FirstRation REAL, TimeLen INTEGER, TimeRation REAL, HandFee REAL, AddFee REAL, "
               "AddPercent INTEGER, State INTEGER";
        QTest::newRow("Dest") << "Switch"
                              << "Dest"
                              << "csPre TEXT, csDest TEXT, csType INTEGER";
        QTest::newRow("WakeRecord")
            << "Switch"
            << "WakeRecord"
            << "CsWakeType INTEGER, CsTime TEXT, CsIndex INTEGER, CsCode TEXT, CsWakeTime TEXT";
        QTest::newRow("UserRight")
            << "Switch"
            << "UserRight"
            << "CsIndex INTEGER PK, RightName TEXT, U0 TEXT, U1 TEXT, U2 TEXT, U3 TEXT, "
               "U4 TEXT, U5 TEXT, U6 TEXT, U7 TEXT, U8 TEXT, U9 TEXT";
        QTest::newRow("Bill")
            << "bill"
            << "Bill"
            << "ID INTEGER PK, Caller TEXT, Acc TEXT, Recver TEXT, Dest TEXT, TShCls INTEGER, "
               "StartTime TEXT, TimeLen INTEGER, Feeratio REAL, Total REAL, Inf TEXT, Paid INTEGER";
        QTest::newRow("BillRejected") << "bill"
                                      << "BillRejected"
                                      << "ID INTEGER PK, RawLine TEXT, ReceivedTime TEXT";
        QTest::newRow("Print") << "bill"
                               << "Print"
                               << "主叫 TEXT, 话单条数 INTEGER, 合计时长 TEXT, 合计金额 REAL";
    }
    void tablesHaveTheirColumns() {
        QFETCH(QString, which);
        QFETCH(QString, table);
        QFETCH(QString, layout);
        QCOMPARE(tableLayout(which, table), layout);
    }

    void rowCounts_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("rows");
        // Delivered row counts; HeadNumber, WakeRecord and all three bill tables start empty.
        const QList<std::tuple<const char*, const char*, int>> counts = {
            {"Switch", "Variant", 1},
            {"Switch", "SysPara", 90},
            {"Switch", "InsideExt", 512},
            {"Switch", "TrkPara", 32},
            {"Switch", "Account", 256},
            {"Switch", "HeadNumber", 0},
            {"Switch", "HeadDisplace", 100},
            {"Switch", "HeadDisplace1", 100},
            {"Switch", "AutoTimes", 12},
            {"Switch", "PabxTimes", 12},
            {"Switch", "PabxFee", 5},
            {"Switch", "Dest", 5},
            {"Switch", "WakeRecord", 0},
            {"Switch", "UserRight", 22},
            {"bill", "Bill", 0},
            {"bill", "BillRejected", 0},
            {"bill", "Print", 0},
        };
        // The table name doubles as the row name, which is unique across both databases.
        for (const auto& [which, table, rows] : counts)
            QTest::newRow(table) << which << table << rows;
    }
    void rowCounts() {
        QFETCH(QString, which);
        QFETCH(QString, table);
        QFETCH(int, rows);
        QCOMPARE(column(which, QStringLiteral("SELECT count(*) FROM %1").arg(table)), QString::number(rows));
    }

    // First and last key of each table. HeadDisplace, HeadDisplace1 and UserRight start at 1; the
    // others start at 0.
    void keysRunWithoutGaps_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("range");
        QTest::newRow("SysPara") << "SysPara"
                                 << "0-89";
        QTest::newRow("InsideExt") << "InsideExt"
                                   << "0-511";
        QTest::newRow("TrkPara") << "TrkPara"
                                 << "0-31";
        QTest::newRow("Account") << "Account"
                                 << "0-255";
        QTest::newRow("HeadDisplace") << "HeadDisplace"
                                      << "1-100";
        QTest::newRow("HeadDisplace1") << "HeadDisplace1"
                                       << "1-100";
        QTest::newRow("AutoTimes") << "AutoTimes"
                                   << "0-11";
        QTest::newRow("PabxTimes") << "PabxTimes"
                                   << "0-11";
        QTest::newRow("UserRight") << "UserRight"
                                   << "1-22";
    }
    void keysRunWithoutGaps() {
        QFETCH(QString, table);
        QFETCH(QString, range);
        // HAVING drops the single aggregate row unless max - min + 1 equals count, so any gap in
        // the keys gives an empty string. For example, SysPara with keys 0 to 89 and 90 rows gives
        // "0-89".
        const QString sql =
            QStringLiteral(
                "SELECT min(CsIndex) || '-' || max(CsIndex) FROM %1 HAVING max(CsIndex) - min(CsIndex) + 1 = "
                "count(*)")
                .arg(table);
        QCOMPARE(column(QStringLiteral("Switch"), sql), range);
    }

    // Values the console reads at start or shows first, in the stored forms of the reply decoding.
    void deliveredValues_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("expected");
        // Each pair is a query and its first-column values joined by "|". A DISTINCT query
        // returning one value shows every row holds it; for example, every InsideExt row shares
        // FFFF,00,0000000000000000,FFFF,60,1. SysPara rows 1, 2, 3 and 5 hold 256, 128, 16 and 4,
        // the numbers FreshStartTest expects in AppState after start. The switch-flag rows may
        // hold only the tick or the dash.
        const QList<std::pair<const char*, const char*>> cases = {
            {"SELECT Value FROM Variant WHERE CsIndex = 3", "3"},
            {"SELECT CsValue FROM SysPara WHERE CsIndex IN (1, 2, 3, 5) ORDER BY CsIndex", "256|128|16|4"},
            {"SELECT CsValue FROM SysPara WHERE CsIndex = 8", "智能"},
            {"SELECT count(*) FROM SysPara WHERE CsIndex IN (16, 17, 41, 42, 52, 87, 88, 89) "
             "AND CsValue NOT IN ('√', '-')",
             "0"},
            {"SELECT count(*) FROM SysPara WHERE CsIndex BETWEEN 53 AND 68 AND CsValue NOT IN ('√', '-')",
             "0"},
            {"SELECT CsValue FROM SysPara WHERE CsIndex = 0", "V00.0000"},
            {"SELECT CsCode FROM InsideExt WHERE CsIndex IN (0, 511) ORDER BY CsIndex", "8000|8511"},
            {"SELECT DISTINCT CsWakeTime || ',' || CsWakeType || ',' || CsCallLimit || ',' || CsPass || ',' "
             "|| "
             "CsFlashTime || ',' || CsNightGrade FROM InsideExt",
             "FFFF,00,0000000000000000,FFFF,60,1"},
            {"SELECT DISTINCT CsTrkGroupCall FROM TrkPara", "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"},
            {"SELECT DISTINCT CsRoam || ',' || CsPass || ',' || CsForeMode || ',' || CsFore FROM Account",
             "FFFF,FFFF,FF,0.00"},
            {"SELECT DISTINCT CsDisplaceNumber FROM HeadDisplace", " "},
            {"SELECT DISTINCT CsDisplaceNumber FROM HeadDisplace1", " "},
            {"SELECT DISTINCT TimeBegin || ',' || TimeEnd FROM AutoTimes", "FFFF,FFFF"},
            {"SELECT DISTINCT DayTime FROM PabxTimes", "0"},
            {"SELECT csPre || ':' || csType FROM Dest", "0:1|00:0|B:9|C:9|D:7"},
            {"SELECT HeadStr FROM PabxFee", "00|0|13|15|18"},
            {"SELECT DISTINCT State FROM PabxFee", "0"},
            {"SELECT U0 || U1 || U2 FROM UserRight WHERE CsIndex = 1", "超级用户管理员操作员"},
            {"SELECT U0 || U1 || U2 || U3 || U4 || U5 || U6 || U7 || U8 || U9 FROM UserRight WHERE CsIndex "
             "IN (3, 4) "
             "ORDER BY CsIndex",
             "1110000000|0010000000"},
            {"SELECT U3 || U4 || U5 || U6 || U7 || U8 || U9 FROM UserRight WHERE CsIndex = 1", ""},
        };
        // The SQL text itself is the row name.
        for (const auto& [sql, expected] : cases)
            QTest::newRow(sql) << QString::fromUtf8(sql) << QString::fromUtf8(expected);
    }
    void deliveredValues() {
        QFETCH(QString, sql);
        QFETCH(QString, expected);
        QCOMPARE(column(QStringLiteral("Switch"), sql), expected);
    }

    void everySystemParameterIsNamedAndDescribed() {
        // trim catches values that are only spaces, so a row with a blank name or description
        // fails as well as an empty one.
        QCOMPARE(
            column("Switch", "SELECT count(*) FROM SysPara WHERE trim(CsInfo) = '' OR trim(CsDefine) = ''"),
            QStringLiteral("0"));
    }

    // The capacities name no more ports than the tables hold, in the steps their edits allow, and
    // every extension-port parameter names an existing extension or is blank.
    void systemParametersFitTheDeliveredRows() {
        QSqlQuery query(switchDb());
        // Rows 1 to 3 are the capacities checked below, against the 512 InsideExt, 256 Account and
        // 32 TrkPara rows. The delivered 256, 128 and 16 pass: 256 % 8 == 0, 128 % 16 == 0, and 2
        // <= 16 <= 32.
        QVERIFY(query.exec("SELECT CsValue FROM SysPara WHERE CsIndex IN (1, 2, 3) ORDER BY CsIndex"));
        QList<int> capacity;
        while (query.next())
            capacity.append(query.value(0).toInt());
        QCOMPARE(capacity.size(), 3);
        QVERIFY(capacity[0] % 8 == 0 && capacity[0] <= 512);
        QVERIFY(capacity[1] % 16 == 0 && capacity[1] <= 256);
        QVERIFY(capacity[2] >= 2 && capacity[2] <= 32);
        // SysPara rows 29 to 40 and 73 to 81 are the extension-port parameters. Blank means a
        // single space, so an empty string there would not count as blank and would fail this
        // check.
        QCOMPARE(column("Switch",
                        "SELECT count(*) FROM SysPara WHERE (CsIndex BETWEEN 29 AND 40 OR CsIndex BETWEEN "
                        "73 AND 81) AND CsValue <> ' ' AND CsValue NOT IN (SELECT CsCode FROM InsideExt)"),
                 QStringLiteral("0"));
    }

    void rightRowsAndWhoHoldsThem() {
        // Rows above 4 are rights. U0 and U1 must hold 1 in every one of them, U2 only in the
        // first four, and rows 3 onward must hold 0 in U3 to U9.
        QCOMPARE(column("Switch", "SELECT RightName FROM UserRight WHERE CsIndex > 4 ORDER BY CsIndex"),
                 RightsInOrder.join(QLatin1Char('|')));
        QCOMPARE(Right::all(), RightsInOrder);
        QCOMPARE(
            column("Switch", "SELECT count(*) FROM UserRight WHERE CsIndex > 4 AND (U0 <> '1' OR U1 <> '1')"),
            QStringLiteral("0"));
        QCOMPARE(column("Switch",
                        "SELECT RightName FROM UserRight WHERE CsIndex > 4 AND U2 = '1' ORDER BY CsIndex"),
                 QStringLiteral("话单管理|快速等级|快速叫醒|叫醒记录"));
        QCOMPARE(column("Switch", "SELECT count(*) FROM UserRight WHERE CsIndex > 2 AND "
                                  "U3 || U4 || U5 || U6 || U7 || U8 || U9 <> '0000000'"),
                 QStringLiteral("0"));
    }

    void reservedPasswordsAreStoredOnlyAsArgon2idHashes() {
        // Each reserved account's hash must carry the Argon2id prefix, verify the TempInstallation
        // password, and reject that password with one extra character. After that, the raw
        // Switch.Mdb bytes must contain none of the plain passwords.
        for (const install::ReservedAccountInfo& info : install::reservedAccounts()) {
            const QString hash = storedPasswordHash(info.account);
            const QString password = test::TempInstallation::password(info.account);
            QVERIFY2(hash.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX)), qPrintable(hash));
            QVERIFY(verifies(hash, password));
            QVERIFY(!verifies(hash, password + QLatin1Char('x')));
        }
        const QByteArray bytes = test::readFile(installation_->file(SwitchDbFile));
        QVERIFY(!bytes.isEmpty());
        for (const install::ReservedAccountInfo& info : install::reservedAccounts())
            QVERIFY(!bytes.contains(test::TempInstallation::password(info.account).toUtf8()));
    }

    void missingPasswordsAreGeneratedAndReported() {
        installation_.reset();
        QTemporaryDir dir;
        install::InstallOptions options = quickOptions(dir.path());
        // Only the administrator password is given, so the other two are generated, reported in
        // the order SuperUser then Operator, and must differ from each other.
        options.passwords.insert(ReservedAccount::Administrator, QStringLiteral("given-secret"));
        const install::InstallResult result = install::createInstallation(options);
        QVERIFY2(result.ok(), qPrintable(result.message));
        QCOMPARE(result.generatedPasswords.size(), 2);
        QCOMPARE(result.generatedPasswords[0].account, ReservedAccount::SuperUser);
        QCOMPARE(result.generatedPasswords[1].account, ReservedAccount::Operator);
        QVERIFY(result.generatedPasswords[0].password != result.generatedPasswords[1].password);

        // Opens the new installation's databases so storedPasswordHash reads from them;
        // closeDatabases releases them at the end.
        QVERIFY(openDatabases(dir.path()).ok());
        for (const install::GeneratedPassword& generated : result.generatedPasswords) {
            QCOMPARE(generated.password.size(), 12);
            QVERIFY(verifies(storedPasswordHash(generated.account), generated.password));
        }
        QVERIFY(verifies(storedPasswordHash(ReservedAccount::Administrator), QStringLiteral("given-secret")));
        closeDatabases();
    }

    void realInstallationsHashAtInteractiveCost() {
        installation_.reset();
        QTemporaryDir dir;
        install::InstallOptions options;
        options.directory = dir.path();
        // Default options leave hashStrength at its default. crypto_pwhash_str_needs_rehash
        // returns 0 only when the hash's parameters match the interactive limits exactly.
        QVERIFY(install::createInstallation(options).ok());
        QVERIFY(openDatabases(dir.path()).ok());
        const QByteArray hash = storedPasswordHash(ReservedAccount::Operator).toLatin1();
        QCOMPARE(crypto_pwhash_str_needs_rehash(hash.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                                crypto_pwhash_MEMLIMIT_INTERACTIVE),
                 0);
        closeDatabases();
    }

    // An existing database, or a leftover -wal or -journal file of one, counts as an installation,
    // so each is refused.
    void neverOverwritesAnExistingDatabase_data() {
        QTest::addColumn<QString>("existing");
        QTest::newRow("Switch.Mdb") << "Switch.Mdb";
        QTest::newRow("bill.mdb") << "bill.mdb";
        QTest::newRow("journal of a removed Switch.Mdb") << "Switch.Mdb-wal";
        QTest::newRow("journal of a removed bill.mdb") << "bill.mdb-journal";
    }
    void neverOverwritesAnExistingDatabase() {
        QFETCH(QString, existing);
        installation_.reset();
        QTemporaryDir dir;
        const QByteArray content("operator's data");
        test::writeFile(dir.filePath(existing), content);
        const QStringList before = directoryListing(dir.path());

        // The refusal must name the file that caused it, report no passwords, add nothing to the
        // directory, and keep the file's bytes.
        const install::InstallResult result = install::createInstallation(quickOptions(dir.path()));
        QCOMPARE(result.status, install::InstallResult::AlreadyInstalled);
        QVERIFY2(result.message.contains(existing), qPrintable(result.message));
        QVERIFY(result.generatedPasswords.isEmpty());
        QCOMPARE(directoryListing(dir.path()), before);
        QCOMPARE(test::readFile(dir.filePath(existing)), content);
    }

    void createsAMissingDirectoryAndLeavesNoStagingBehind() {
        installation_.reset();
        QTemporaryDir dir;
        // The target path is two missing levels deep. The listing must show only the three
        // delivered files, so no staging file may remain.
        const QString target = dir.filePath(QStringLiteral("a/b"));
        QVERIFY(install::createInstallation(quickOptions(target)).ok());
        QCOMPARE(directoryListing(target), (QStringList{"Switch.Mdb", "bill.mdb", "corp.ini"}));
    }

    void aDirectoryThatCannotBeMadeIsReported() {
        installation_.reset();
        QTemporaryDir dir;
        test::writeFile(dir.filePath("plain-file"), "x");
        // A path below a plain file cannot become a directory. The result is Failed with no
        // passwords reported, and the parent still holds only plain-file.
        const install::InstallResult result =
            install::createInstallation(quickOptions(dir.filePath("plain-file/home")));
        QCOMPARE(result.status, install::InstallResult::Failed);
        QVERIFY(result.generatedPasswords.isEmpty());
        QCOMPARE(directoryListing(dir.path()), QStringList{"plain-file"});
    }

    // Call records, password hashes and PINs: the program directory and every file in it are the
    // owner's alone, whatever the umask of whoever installs.
    void filesAreTheOwnersAloneWhateverTheUmask_data() {
        // 000 masks nothing, 022 masks write for group and others, and 0277 also masks the owner's
        // write bit; each case must still give the modes below.
        QTest::addColumn<int>("umask");
        QTest::newRow("000") << 0000;
        QTest::newRow("022") << 0022;
        QTest::newRow("277") << 0277;
    }
    void filesAreTheOwnersAloneWhateverTheUmask() {
        QFETCH(int, umask);
        installation_.reset();
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("home"));
        // ::umask returns the previous mask, which is restored before any QVERIFY can end the test
        // early, so later tests run with the original mask.
        const mode_t before = ::umask(mode_t(umask));
        const bool installed = install::createInstallation(quickOptions(target)).ok();
        // Writing a LongSlot creates Long.sie, so the check also covers a file SaveClass writes
        // after installing.
        SaveClass(target).writeLong(LongSlot::LinkKind, -1);
        ::umask(before);
        QVERIFY(installed);
        const QFileDevice::Permissions all =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        // The directory must be 0700 and every file 0600, with no group or other bits set.
        QCOMPARE(QFile::permissions(target) & all,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QStringList files = directoryListing(target);
        QCOMPARE(files, (QStringList{"Long.sie", "Switch.Mdb", "bill.mdb", "corp.ini"}));
        for (const QString& name : files)
            QCOMPARE(QFile::permissions(QDir(target).filePath(name)) & all,
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void bothDatabasesAreInWalMode() {
        // Both connections must report wal as their journal mode.
        QCOMPARE(column("Switch", "PRAGMA journal_mode"), QStringLiteral("wal"));
        QCOMPARE(column("bill", "PRAGMA journal_mode"), QStringLiteral("wal"));
    }

    void corpIniIsWrittenInGbkWithTheThreeKeys() {
        const QByteArray bytes = test::readFile(installation_->file(CorpIniFile));
        // The exact bytes are GBK with CRLF line ends and three keys under one section;
        // ReadCorpIni must then read each key back, and the title equals CorpDefault::Title.
        QCOMPARE(bytes,
                 toGbk(QStringLiteral("[配置]\r\n程序标题=程控用户交换机管理系统\r\n公司名称=示例公司\r\n"
                                      "数据修复工具=dbsafe\r\n")));
        QCOMPARE(ReadCorpIni(installation_->path(), CorpKey::Title, QString()), CorpDefault::Title);
        QCOMPARE(ReadCorpIni(installation_->path(), CorpKey::Company, QString()), QStringLiteral("示例公司"));
        QCOMPARE(ReadCorpIni(installation_->path(), CorpKey::BackupTool, QString()),
                 QStringLiteral("dbsafe"));
    }

    void anExistingCorpIniIsKept() {
        installation_.reset();
        QTemporaryDir dir;
        const QByteArray own = toGbk(QStringLiteral("[配置]\r\n公司名称=东方大酒店\r\n"));
        test::writeFile(dir.filePath(CorpIniFile), own);
        // An existing corp.ini is reported as AlreadyPresent and left byte-identical, while the
        // install itself still succeeds.
        const install::InstallResult result = install::createInstallation(quickOptions(dir.path()));
        QVERIFY(result.ok());
        QCOMPARE(result.corpIni, install::CorpIniOutcome::AlreadyPresent);
        QCOMPARE(test::readFile(dir.filePath(CorpIniFile)), own);
    }

    void billNumbersAreNeverReused() {
        // In SQLite, an insert into an emptied table with a plain INTEGER PRIMARY KEY would get 1
        // again. Expecting 2 requires the key to keep its highest value, as AUTOINCREMENT does.
        // Paid must default to 0.
        QSqlQuery query(billDb());
        QVERIFY(query.exec("INSERT INTO Bill (Caller) VALUES ('8001')"));
        QVERIFY(query.exec("DELETE FROM Bill"));
        QVERIFY(query.exec("INSERT INTO Bill (Caller) VALUES ('8002')"));
        QCOMPARE(column("bill", "SELECT ID || ':' || Paid FROM Bill"), QStringLiteral("2:0"));
    }

    void ticketQueriesUseAnIndex_data() {
        QTest::addColumn<QString>("condition");
        QTest::newRow("calling number and time") << "Caller='8001' AND StartTime >= '2024-03-01 08:00:00'";
        QTest::newRow("called number") << "Recver='013912345678'";
        QTest::newRow("time range")
            << "StartTime >= '2024-03-01 00:00:00' AND StartTime <= '2024-03-31 23:59:59'";
    }
    void ticketQueriesUseAnIndex() {
        QFETCH(QString, condition);
        QSqlQuery query(billDb());
        // Each EXPLAIN QUERY PLAN row carries its plan text in column 3, and each condition must
        // be served by an index rather than a full scan.
        QVERIFY(query.exec("EXPLAIN QUERY PLAN SELECT * FROM Bill WHERE " + condition));
        QStringList plan;
        while (query.next())
            plan.append(query.value(3).toString());
        QVERIFY2(plan.join(' ').contains("USING INDEX"), qPrintable(plan.join(' ')));
    }

    void printHoldsOnlyShortCallersButAnyDuration() {
        QSqlQuery query(billDb());
        // 主叫 accepts the 8-character caller. 合计时长 keeps a duration over 99 hours as written.
        QVERIFY(query.exec("INSERT INTO Print (主叫, 话单条数, 合计时长, 合计金额) VALUES ('80018002', 3, "
                           "'100:01:02', 1.5)"));
        // The 9-character caller must be rejected, so Print holds only the first row afterwards.
        QVERIFY(!query.exec(
            "INSERT INTO Print (主叫, 话单条数, 合计时长, 合计金额) VALUES ('800180023', 1, '00:00:01', 0)"));
        QCOMPARE(
            column("bill", "SELECT 主叫 || ',' || 话单条数 || ',' || 合计时长 || ',' || 合计金额 FROM Print"),
            QStringLiteral("80018002,3,100:01:02,1.5"));
    }

private:
    // init rebuilds it for each test; tests that install elsewhere reset it first.
    std::unique_ptr<test::TempInstallation> installation_;
};

QTEST_GUILESS_MAIN(InstallationTest)
#include "tst_Installation.moc"
