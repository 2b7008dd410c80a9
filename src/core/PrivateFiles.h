#pragma once

#include <QFile>
#include <QString>

// The program directory holds every call record, the operators' password hashes and the
// extension PINs (kept in clear because the switch needs them). What the installer and the
// console create there is for the owner alone, whatever the umask: files 0600, the directory 0700.
namespace pabx {

inline constexpr QFileDevice::Permissions PrivateFilePermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Creates the directory (and any missing parents) with the new directory itself 0700; a directory
// that already exists is left as it is. False when it cannot be created.
bool makePrivateDirectory(const QString& path);
// Creates a file that must not exist yet, 0600, and opens it in the mode; false when it exists or
// cannot be created.
bool createPrivateFile(QFile& file, QIODevice::OpenMode mode);
// True when every user of the machine may read the file (its read bit for others is set).
bool readableByOthers(const QString& path);

} // namespace pabx
