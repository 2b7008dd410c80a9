#pragma once

#include "install/CorpIniWriter.h"
#include "core/PasswordHash.h"
#include "install/Passwords.h"
#include "install/ReservedAccounts.h"

#include <QList>
#include <QMap>
#include <QString>

// Creates a fresh installation in a program directory: Switch.Mdb and bill.mdb with every table
// and delivered row, and a corp.ini where there is none. Existing databases are never touched.
namespace pabx::install {

struct InstallOptions {
    QString directory; // created when missing
    // Initial passwords of the reserved accounts; an account without one (or with an empty one)
    // gets a generated password.
    QMap<ReservedAccount, QString> passwords;
    PasswordHashStrength hashStrength = PasswordHashStrength::Interactive;
};

struct GeneratedPassword {
    ReservedAccount account;
    QString password;
};

struct InstallResult {
    enum Status { Ok, AlreadyInstalled, Failed };
    Status status = Ok;
    QString message; // why nothing was installed
    QList<GeneratedPassword> generatedPasswords;
    CorpIniOutcome corpIni = CorpIniOutcome::AlreadyPresent;
    bool ok() const { return status == Ok; }
};

InstallResult createInstallation(const InstallOptions& options);

} // namespace pabx::install
