#include "core/SingleInstance.h"

#include "core/PrivateFiles.h"

namespace pabx {

SingleInstanceLock::SingleInstanceLock(const QString& directory)
    : path_(directory + QStringLiteral("/PABX.lock")), lock_(std::make_unique<QLockFile>(path_)) {
    lock_->setStaleLockTime(0); // only a dead owner makes the lock stale, never its age
}

bool SingleInstanceLock::acquire() {
    if (!lock_->tryLock(0))
        return false;
    QFile::setPermissions(path_, PrivateFilePermissions);
    return true;
}

} // namespace pabx
