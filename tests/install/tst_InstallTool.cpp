/*
 * Runs the pabx-install executable as a child process and checks its exit codes, its output and
 * the files it leaves behind. runTool strips the reserved accounts' password variables from the
 * environment, so only variables a test passes reach the tool. storedHash reads a reserved
 * account's hash back through its own SQLite connection, and verifies checks that hash with
 * libsodium. Bad command lines must exit with 2 and create nothing. A full install prints only the
 * passwords it generates, and a second install must leave every file byte-identical.
 * --configure-link writes link slots, read back through SaveClass, without touching the databases.
 */
#include "core/Databases.h"
#include "core/SaveClass.h"
#include "install/InstallTexts.h"
#include "install/ReservedAccounts.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <sodium.h>

using namespace pabx;
using install::ReservedAccount;

namespace {

// Outcome of one tool run. A run that does not finish keeps exitCode at -1 and empty output, so
// every exitCode comparison then fails.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// pabx-install, built into the same folder as this test, with a clean environment plus the given
// variables.
Run runTool(const QStringList& arguments, const QMap<QString, QString>& environment = {},
            const QString& workingDirectory = QDir::tempPath()) {
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    // Starts from the caller's environment but removes each reserved account's password variable,
    // so a password exported in the shell running the tests cannot change which passwords the tool
    // generates.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const install::ReservedAccountInfo& info : install::reservedAccounts())
        env.remove(info.passwordVariable);
    // The given variables are inserted after the removal, so a test can still supply any of them.
    for (auto it = environment.begin(); it != environment.end(); ++it)
        env.insert(it.key(), it.value());
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/pabx-install"), arguments);
    // One-minute limit; on timeout the default Run is returned and no output is read.
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QString storedHash(const QString& directory, ReservedAccount account) {
    QString hash;
    {
        // A named connection of its own keeps this lookup apart from the tool's files. The inner
        // scope destroys query and db before removeDatabase, which Qt requires for a connection to
        // be removed without it still being in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(directory + QStringLiteral("/Switch.Mdb"));
        if (db.open()) {
            QSqlQuery query(db);
            // Row CsIndex 2 of UserRight holds the password hashes, one column per reserved
            // account; an account with slot 2 is read from column U2. If the open or the query
            // fails, the empty hash returned never verifies.
            query.exec(QStringLiteral("SELECT U%1 FROM UserRight WHERE CsIndex = 2")
                           .arg(install::reservedAccount(account).slot));
            if (query.next())
                hash = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return hash;
}

bool verifies(const QString& hash, const QString& password) {
    const QByteArray h = hash.toLatin1();
    const QByteArray p = password.toUtf8();
    // crypto_pwhash_str_verify returns 0 only when the password matches the encoded hash string.
    // That string is ASCII, so converting it to Latin-1 keeps it intact.
    return crypto_pwhash_str_verify(h.constData(), p.constData(), size_t(p.size())) == 0;
}

// SHA-256 of a file's bytes, taken before and after a run to show the run did not rewrite the
// file.
QByteArray digest(const QString& path) {
    return QCryptographicHash::hash(test::readFile(path), QCryptographicHash::Sha256);
}

} // namespace

class InstallToolTest : public QObject {
    Q_OBJECT
private slots:
    // Each row is a command line the tool must reject before touching the disk, paired with text
    // expected on stderr. The trailing "d" supplies the directory, so only the named fault
    // remains. Serial ports 0 and 17 lie outside the accepted range, and 70000 exceeds any TCP
    // port. --password cannot be combined with --configure-link.
    void badCommandLinesShowWhatIsWrong_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("no directory") << QStringList{} << install::InstallText::MissingDirectory;
        QTest::newRow("two directories") << QStringList{"a", "b"} << install::InstallText::TooManyArguments;
        QTest::newRow("unknown account")
            << QStringList{"--password", "root=x", "d"} << install::InstallText::UnknownAccount.arg("root");
        QTest::newRow("no account") << QStringList{"--password", "secret", "d"}
                                    << install::InstallText::BadPasswordOption;
        // The expected message names the account by the text passed to EmptyPassword, not by the
        // option's word admin.
        QTest::newRow("empty password")
            << QStringList{"--password", "admin=", "d"} << install::InstallText::EmptyPassword.arg("管理员");
        QTest::newRow("unknown link")
            << QStringList{"--configure-link", "usb:1", "d"} << install::InstallText::BadLinkSpec;
        QTest::newRow("serial port 0")
            << QStringList{"--configure-link", "serial:0", "d"} << install::InstallText::BadSerialPort;
        QTest::newRow("serial port 17")
            << QStringList{"--configure-link", "serial:17", "d"} << install::InstallText::BadSerialPort;
        QTest::newRow("tcp without port")
            << QStringList{"--configure-link", "tcp:host", "d"} << install::InstallText::BadLinkSpec;
        QTest::newRow("tcp port 70000")
            << QStringList{"--configure-link", "tcp:host:70000", "d"} << install::InstallText::BadTcpPort;
        QTest::newRow("tcp without host")
            << QStringList{"--configure-link", "tcp::9100", "d"} << install::InstallText::BadLinkSpec;
        QTest::newRow("passwords with link")
            << QStringList{"--configure-link", "serial:1", "--password", "admin=x", "d"}
            << install::InstallText::PasswordsWithLink;
    }
    // Exit code 2 marks a usage error. The working directory is the empty temporary dir, so a tool
    // that went on would create the relative "d" there, which the last check rules out. The "no
    // account" row passes secret as the whole option value, and that value must not be echoed.
    void badCommandLinesShowWhatIsWrong() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const Run run = runTool(arguments, {}, dir.path());
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(!run.err.contains("secret"));
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // Given passwords come from the command line before the environment and are never printed;
    // the others are generated, printed once and stored only as their hash.
    void installsWithGivenAndGeneratedPasswords() {
        QTemporaryDir dir;
        const QString target = dir.filePath("home");
        // The command-line operator password overrides PABX_OPERATOR_PASSWORD. So Env-Lost-3 must
        // appear nowhere, and the operator hash must verify only against Cli-Secret-2.
        const Run run =
            runTool({"--password", "operator=Cli-Secret-2", target},
                    {{"PABX_ADMIN_PASSWORD", "Env-Secret-1"}, {"PABX_OPERATOR_PASSWORD", "Env-Lost-3"}});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(!run.out.contains("Secret") && !run.err.contains("Secret") && !run.out.contains("Env-Lost"));

        // Matches lines made of two spaces, an account name, a parenthesised word, a colon and a
        // password. Only generated passwords are printed this way, so exactly one such line, for
        // the super user, is expected, and its third capture is that password.
        const QRegularExpression line(QStringLiteral("^  (\\S+) \\((\\w+)\\): (\\S+)$"),
                                      QRegularExpression::MultilineOption);
        QStringList printedAccounts;
        QString superUserPassword;
        for (auto it = line.globalMatch(run.out); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            printedAccounts.append(match.captured(1));
            superUserPassword = match.captured(3);
        }
        QCOMPARE(printedAccounts, QStringList{"超级用户"});
        // The operator's password was given, so instead of a generated password the output carries
        // the default-login line for that account.
        QVERIFY(run.out.contains(install::InstallText::DefaultLogin.arg("操作员", "operator")));

        QVERIFY(verifies(storedHash(target, ReservedAccount::SuperUser), superUserPassword));
        QVERIFY(verifies(storedHash(target, ReservedAccount::Administrator), "Env-Secret-1"));
        QVERIFY(verifies(storedHash(target, ReservedAccount::Operator), "Cli-Secret-2"));
        // The generated password must not appear anywhere in the raw database bytes, not merely
        // outside the hash column.
        QVERIFY(!test::readFile(target + "/Switch.Mdb").contains(superUserPassword.toUtf8()));
        QVERIFY(QFile::exists(target + "/corp.ini"));
    }

    // A completed install is followed by a second run into the same directory. That run must
    // refuse with a message naming Switch.Mdb, print nothing to stdout, and leave all three files'
    // SHA-256 digests unchanged.
    void refusesAnExistingInstallationAndTouchesNothing() {
        QTemporaryDir dir;
        QCOMPARE(runTool({dir.path()}).exitCode, 0);
        const QByteArray switchBefore = digest(dir.filePath("Switch.Mdb"));
        const QByteArray billBefore = digest(dir.filePath("bill.mdb"));
        const QByteArray corpBefore = digest(dir.filePath("corp.ini"));

        const Run again = runTool({"--password", "admin=Another-1", dir.path()});
        QVERIFY(again.exitCode != 0);
        QVERIFY2(again.err.contains("Switch.Mdb already exists"), qPrintable(again.err));
        QVERIFY(again.out.isEmpty());
        QCOMPARE(digest(dir.filePath("Switch.Mdb")), switchBefore);
        QCOMPARE(digest(dir.filePath("bill.mdb")), billBefore);
        QCOMPARE(digest(dir.filePath("corp.ini")), corpBefore);
    }

    // Expected slot values for each spec: LinkKind is -1 for tcp and 0 for serial, the unused port
    // stays 0, and the host stays empty for serial. The IPv6 row shows the brackets are removed
    // from the stored host.
    void configureLinkWritesTheSlots_data() {
        QTest::addColumn<QString>("spec");
        QTest::addColumn<int>("linkKind");
        QTest::addColumn<int>("serialPort");
        QTest::addColumn<int>("networkPort");
        QTest::addColumn<QString>("host");
        QTest::newRow("tcp") << "tcp:127.0.0.1:9100" << -1 << 0 << 9100 << "127.0.0.1";
        QTest::newRow("tcp by name") << "tcp:pabx.local:4001" << -1 << 0 << 4001 << "pabx.local";
        QTest::newRow("tcp IPv6") << "tcp:[::1]:9100" << -1 << 0 << 9100 << "::1";
        QTest::newRow("serial") << "serial:3" << 0 << 3 << 0 << "";
    }
    void configureLinkWritesTheSlots() {
        QFETCH(QString, spec);
        QFETCH(int, linkKind);
        QFETCH(int, serialPort);
        QFETCH(int, networkPort);
        QFETCH(QString, host);
        QTemporaryDir dir;
        // Runs on an empty directory: the slots are written, but neither database is created.
        const Run run = runTool({"--configure-link", spec, dir.path()});
        QCOMPARE(run.exitCode, 0);
        const SaveClass store(dir.path());
        QCOMPARE(store.readLong(LongSlot::LinkKind), linkKind);
        QCOMPARE(store.readLong(LongSlot::SerialPort), serialPort);
        QCOMPARE(store.readLong(LongSlot::NetworkPort), networkPort);
        QCOMPARE(store.readString(StringSlot::SwitchHost), host);
        QVERIFY(!QFile::exists(dir.filePath("Switch.Mdb")));
        QVERIFY(!QFile::exists(dir.filePath("bill.mdb")));
    }

    void configureLinkLeavesTheDatabasesAlone() {
        QTemporaryDir dir;
        QCOMPARE(runTool({dir.path()}).exitCode, 0);
        const QByteArray switchBefore = digest(dir.filePath("Switch.Mdb"));
        // Switching to serial and then to tcp ends with LinkKind -1 while SerialPort keeps 2. The
        // unchanged Switch.Mdb digest shows neither run rewrote the database.
        QCOMPARE(runTool({"--configure-link", "serial:2", dir.path()}).exitCode, 0);
        QCOMPARE(runTool({"--configure-link", "tcp:10.0.0.5:4001", dir.path()}).exitCode, 0);
        QCOMPARE(digest(dir.filePath("Switch.Mdb")), switchBefore);
        const SaveClass store(dir.path());
        QCOMPARE(store.readLong(LongSlot::LinkKind), -1);
        QCOMPARE(store.readLong(LongSlot::SerialPort), 2); // the serial choice stays for a later switch back
    }

    void configureLinkNeedsAnExistingDirectory() {
        QTemporaryDir dir;
        // A missing directory gives exit code 1, unlike the usage errors' 2, and the tool must not
        // create it.
        const Run run = runTool({"--configure-link", "serial:1", dir.filePath("missing")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(!QFile::exists(dir.filePath("missing")));
    }
};

QTEST_GUILESS_MAIN(InstallToolTest)
#include "tst_InstallTool.moc"
