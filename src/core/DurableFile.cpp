/*
 * Wraps flushing, atomic replacement, file identity and removal in error codes, converting QString
 * paths to native paths. renameReplacing renames and then flushes the target's folder through
 * syncFolderOf, which on POSIX opens the folder itself with syncFile.
 */
#include "core/DurableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace pabx {

namespace {

std::filesystem::path fsPath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    // encodeName gives the local 8-bit bytes the system expects for a file name.
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

std::error_code lastSystemError() {
    // Must be called straight after the failing call, before anything else can change errno.
    return std::error_code(errno, std::generic_category());
}

} // namespace

std::error_code syncFile(const QString& path) {
#ifdef Q_OS_WIN
    const int fd = _wopen(reinterpret_cast<const wchar_t*>(path.utf16()), _O_RDWR | _O_BINARY);
    if (fd < 0)
        return lastSystemError();
    const int result = _commit(fd);
    const std::error_code error = result == 0 ? std::error_code() : lastSystemError();
    _close(fd);
    return error;
#else
    // A read-only open is enough for fsync, and it also works on a folder, which syncFolderOf
    // relies on.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return lastSystemError();
    const int result = ::fsync(fd);
    // The error is taken before close so that close cannot overwrite errno.
    const std::error_code error = result == 0 ? std::error_code() : lastSystemError();
    ::close(fd);
    return error;
#endif
}

std::error_code syncFolderOf(const QString& path) {
#ifdef Q_OS_WIN
    // NTFS keeps its directory entries in its own journal; a folder cannot be opened for a flush.
    Q_UNUSED(path);
    return {};
#else
    return syncFile(QFileInfo(path).absolutePath());
#endif
}

std::error_code renameReplacing(const QString& from, const QString& to) {
    std::error_code error;
    // The error_code overload reports failure instead of throwing, and the rename replaces an
    // existing target.
    std::filesystem::rename(fsPath(from), fsPath(to), error);
    if (error)
        return error;
    // When the rename succeeded but the folder flush failed, the flush error is returned even
    // though the file has already moved.
    return syncFolderOf(to);
}

bool sameFile(const QString& a, const QString& b) {
    std::error_code error;
    if (std::filesystem::equivalent(fsPath(a), fsPath(b), error))
        return true;
    // equivalent reports an error when either path is missing, so the check falls back to
    // comparing cleaned absolute paths.
    if (!error)
        return false; // both exist and are different files
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
           QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

std::error_code removeIfPresent(const QString& path) {
    std::error_code error;
    // A missing file gives no error, since remove then simply returns false.
    std::filesystem::remove(fsPath(path), error);
    return error;
}

} // namespace pabx
