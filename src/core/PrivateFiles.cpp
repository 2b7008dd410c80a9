#include "core/PrivateFiles.h"

#include <QDir>
#include <QFileInfo>

namespace pabx {

namespace {
constexpr QFileDevice::Permissions PrivateDirectoryPermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
} // namespace

bool makePrivateDirectory(const QString& path) {
    if (QFileInfo(path).isDir())
        return true;
    // The umask may take bits away from the mode asked for, never add: set it exactly afterwards.
    return QDir().mkpath(path) && QFile::setPermissions(path, PrivateDirectoryPermissions);
}

bool createPrivateFile(QFile& file, QIODevice::OpenMode mode) {
    if (!file.open(mode | QIODevice::NewOnly, PrivateFilePermissions))
        return false;
    if (!file.setPermissions(PrivateFilePermissions)) {
        file.close();
        file.remove();
        return false;
    }
    return true;
}

bool readableByOthers(const QString& path) {
    return QFileInfo(path).permission(QFileDevice::ReadOther);
}

} // namespace pabx
