/*
 * Makes a file or directory unwritable for the running process and undoes it later. As root, it
 * sets the immutable attribute with the file system ioctl. Otherwise it clears the write bits and
 * keeps the original permissions so they can be restored exactly. readOnly_ records whether the
 * change is currently in effect.
 */
#include "support/ReadOnlyFile.h"

#include <QFile>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace pabx::test {

namespace {
constexpr QFileDevice::Permissions WriteBits =
    QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;

bool setImmutable(const QString& path, bool immutable) {
    // A read-only, non-blocking open is enough for the flag ioctls and also works on directories.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    // The current flags are read first so that only the immutable bit changes.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

} // namespace

// permissions_ is declared after path_, so it can be read from path_ here, and it is captured
// before anything is changed.
ReadOnlyFile::ReadOnlyFile(QString path) : path_(std::move(path)), permissions_(QFile::permissions(path_)) {
    readOnly_ = ::geteuid() == 0 ? setImmutable(path_, true)
                                 : QFile::setPermissions(path_, permissions_ & ~WriteBits);
}

ReadOnlyFile::~ReadOnlyFile() {
    makeWritable();
}

// If restoring fails, readOnly_ stays true so the destructor tries again. Once restored, further
// calls do nothing.
void ReadOnlyFile::makeWritable() {
    if (readOnly_)
        readOnly_ =
            !(::geteuid() == 0 ? setImmutable(path_, false) : QFile::setPermissions(path_, permissions_));
}

} // namespace pabx::test
