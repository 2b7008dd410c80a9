#pragma once

#include <QString>
#include <functional>
#include <system_error>

// Files that must survive a crash or a power cut: their data reaches the disk before anything
// relies on it, and a file is replaced by one atomic rename, so a reader sees either the old file
// or the new one, never a mix.
namespace pabx {

// Flushes the file's data to the disk.
std::error_code syncFile(const QString& path);

// Flushes the folder that holds the path, so a rename or a removal in it is on the disk.
std::error_code syncFolderOf(const QString& path);

// Renames from to to, replacing an existing file atomically, and syncs the folder.
std::error_code renameReplacing(const QString& from, const QString& to);

// The rename a replacement uses (renameReplacing unless a test makes it fail).
using FileRenamer = std::function<std::error_code(const QString& from, const QString& to)>;

// True when both names lead to the same file (links and "..", "." resolved); for a name that does
// not exist, when both clean absolute paths are equal.
bool sameFile(const QString& a, const QString& b);

// Removes the file when it exists; an error only when it exists and cannot be removed.
std::error_code removeIfPresent(const QString& path);

} // namespace pabx
