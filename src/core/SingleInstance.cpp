#include "core/SingleInstance.h"

namespace pabx {

SingleInstanceLock::SingleInstanceLock(const QString& directory)
    : lock_(std::make_unique<QLockFile>(directory + QStringLiteral("/PABX.lock"))) {
    lock_->setStaleLockTime(0); // only a dead owner makes the lock stale, never its age
}

bool SingleInstanceLock::acquire() { return lock_->tryLock(0); }

} // namespace pabx
