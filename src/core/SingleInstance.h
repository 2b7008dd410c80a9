#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace pabx {

// One console per program directory: a lock file there, so two installations on one machine
// (or tests running side by side) never block each other. A lock left by a crashed console is
// recognised as stale and taken over. The lock file is the owner's alone, as every file there.
class SingleInstanceLock {
public:
    explicit SingleInstanceLock(const QString& directory);
    // True when this process now holds the lock.
    bool acquire();

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace pabx
