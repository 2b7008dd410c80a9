/*
 * Holds every message the installer prints as a fixed string. Those with %1, %2 or %3 are filled
 * in with QString::arg where they are used, so the placeholder numbers must stay in step with the
 * arguments the callers pass.
 */
#pragma once

#include <QString>

// What the installer tells the person who runs it.
namespace pabx::install::InstallText {

// The two link forms shown here are the two prefixes parseLinkSpec accepts, tcp: and serial:.
inline const QString Usage = QStringLiteral(
    "Usage: pabx-install [--password ACCOUNT=PASSWORD ...] DIR\n"
    "       pabx-install --configure-link tcp:HOST:PORT|serial:N DIR\n"
    "\n"
    "Creates a fresh program directory DIR (Switch.Mdb, bill.mdb, corp.ini), or writes the\n"
    "console's link to the switch into the settings store of DIR.\n"
    "ACCOUNT is superuser (超级用户), admin (管理员) or operator (操作员). Passwords can also come\n"
    "from PABX_SUPERUSER_PASSWORD, PABX_ADMIN_PASSWORD and PABX_OPERATOR_PASSWORD; any not given\n"
    "is generated and printed once.\n");

inline const QString MissingDirectory = QStringLiteral("No program directory given.");
inline const QString TooManyArguments = QStringLiteral("Only one program directory can be given.");
inline const QString BadPasswordOption = QStringLiteral("--password expects ACCOUNT=PASSWORD.");
inline const QString UnknownAccount =
    QStringLiteral("Unknown account \"%1\": use superuser, admin or operator (超级用户, 管理员, 操作员).");
inline const QString EmptyPassword = QStringLiteral("The password of %1 must not be empty.");
inline const QString PasswordsWithLink =
    QStringLiteral("--password cannot be combined with --configure-link.");

inline const QString BadLinkSpec = QStringLiteral("The link must be tcp:HOST:PORT or serial:N.");
// The quoted ranges match the limits that LinkSettings.cpp checks: 1-65535 for TCP ports and 1-16
// for serial ports.
inline const QString BadTcpPort = QStringLiteral("The TCP port must be a number from 1 to 65535.");
inline const QString BadSerialPort = QStringLiteral("The serial port must be a number from 1 to 16.");
inline const QString BadHost = QStringLiteral("The host must be a name or address without blanks.");
inline const QString NoSuchDirectory = QStringLiteral("%1 is not a directory.");
inline const QString LinkNotStored = QStringLiteral("The link settings could not be written into %1.");
inline const QString LinkStored = QStringLiteral("Console link in %1: %2");

// Filled by refusal in Installation.cpp with the full path of the database it found.
inline const QString AlreadyInstalled =
    QStringLiteral("%1 already exists: an existing installation is never overwritten. Nothing was changed.");
// Filled with the leftover -wal or -journal path, for example Switch.Mdb-wal inside the program
// directory.
inline const QString LeftoverJournal = QStringLiteral(
    "%1 is left over from a former database: move it away before installing. Nothing was changed.");
inline const QString CannotCreateDirectory = QStringLiteral("Cannot create the directory %1.");
inline const QString CannotCreateFile = QStringLiteral("Cannot create the file %1.");
// Filled with the account's name from ReservedAccountInfo, as hashPasswords does.
inline const QString CannotHash = QStringLiteral("The password of %1 could not be hashed.");
// Filled by a two-argument arg call: %1 is the program directory and %2 the SQL error text. The
// single pass keeps a %1 inside that text from being replaced again.
inline const QString DatabaseFailed = QStringLiteral("Creating %1 failed: %2");
// Filled with the destination path that placeDatabases could not take.
inline const QString CannotPlace = QStringLiteral("Cannot put %1 into place.");
inline const QString CorpIniFailed = QStringLiteral("Cannot write %1.");

inline const QString Installed = QStringLiteral("Installed Switch.Mdb and bill.mdb in %1.");
inline const QString CorpIniWritten = QStringLiteral("Wrote corp.ini; edit it for your company's name.");
inline const QString CorpIniKept = QStringLiteral("Kept the existing corp.ini.");
inline const QString GeneratedHeader = QStringLiteral(
    "Initial passwords of the reserved operator accounts (shown only this once, note them now):");
inline const QString GeneratedLine = QStringLiteral("  %1 (%2): %3");
inline const QString DefaultLogin = QStringLiteral("The console opens logged in as %1 (%2).");

} // namespace pabx::install::InstallText
