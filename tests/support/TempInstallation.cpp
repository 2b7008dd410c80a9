/*
 * Builds one installation per test process the first time it is needed and copies its three files
 * into each instance's own temporary directory. The instance then points the program directory
 * there and opens the databases. The first failing step leaves its message in error_ and stops
 * construction, so ok() reports it. The destructor closes the databases before the directory is
 * removed.
 */
#include "support/TempInstallation.h"

#include "core/CorpIni.h"
#include "core/Databases.h"
#include "core/ProgramDirectory.h"
#include "install/Installation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

namespace pabx::test {

namespace {

// A name pattern for a temporary directory, in memory where the machine offers it.
QString scratchPattern() {
    // /dev/shm is used only when it is a writable directory; otherwise Qt's temporary path is
    // used. QTemporaryDir replaces the XXXXXX.
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    const QString root = memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
    return root + QStringLiteral("/pabx-test-XXXXXX");
}

struct Template {
    QTemporaryDir dir{scratchPattern()};
    QString error;
};

// The installation every instance copies, made on first use and removed when the process ends.
const Template& installedTemplate() {
    // A function-local static is built once, even with concurrent callers. Because it is held in a
    // unique_ptr, the template directory is removed when the process exits. A failure is stored
    // rather than thrown, so every later instance reports the same error.
    static const std::unique_ptr<Template> made = [] {
        auto t = std::make_unique<Template>();
        if (!t->dir.isValid()) {
            t->error = QStringLiteral("no temporary directory");
            return t;
        }
        install::InstallOptions options;
        options.directory = t->dir.path();
        options.hashStrength = PasswordHashStrength::Minimal;
        // Each reserved account is installed with its fixed password from password(), so tests can
        // sign in with known credentials.
        for (const install::ReservedAccountInfo& info : install::reservedAccounts())
            options.passwords.insert(info.account, TempInstallation::password(info.account));
        if (const install::InstallResult result = install::createInstallation(options); !result.ok())
            t->error = result.message;
        return t;
    }();
    return *made;
}

} // namespace

QString TempInstallation::password(install::ReservedAccount account) {
    switch (account) {
    case install::ReservedAccount::SuperUser:
        return QStringLiteral("Super-Test-1");
    case install::ReservedAccount::Administrator:
        return QStringLiteral("Admin-Test-1");
    case install::ReservedAccount::Operator:
        return QStringLiteral("Operator-Test-1");
    }
    // Reached only for a value outside the listed enumerators; it gives an empty password.
    return {};
}

TempInstallation::TempInstallation() : dir_(scratchPattern()) {
    const Template& source = installedTemplate();
    if (!source.error.isEmpty()) {
        error_ = source.error;
        return;
    }
    if (!dir_.isValid()) {
        error_ = QStringLiteral("no temporary directory");
        return;
    }
    // QFile::copy does not overwrite an existing file, which is why the copies go into a fresh
    // directory.
    for (const QString& name : {SwitchDbFile, BillDbFile, CorpIniFile}) {
        if (!QFile::copy(source.dir.filePath(name), dir_.filePath(name))) {
            error_ = QStringLiteral("cannot copy %1 into %2").arg(name, dir_.path());
            return;
        }
    }
    // The program directory is set before the databases are opened in that same directory.
    setProgramDirectory(dir_.path());
    const DatabaseOpenResult opened = openDatabases(dir_.path());
    if (!opened.ok())
        error_ = opened.message;
}

// The destructor body runs before dir_ is destroyed, so the database connections are closed before
// their files are deleted.
TempInstallation::~TempInstallation() {
    closeDatabases();
}

} // namespace pabx::test
