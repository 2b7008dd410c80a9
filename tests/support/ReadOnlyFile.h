#pragma once

#include <QFileDevice>
#include <QString>

namespace pabx::test {

// Makes a file impossible to write for this process, as a read-only file is for the console's
// user: for root, whom permissions do not stop, by the file system's immutable flag; for anyone
// else by taking away its write permissions. makeWritable() (or the destructor) undoes it. Works
// on directories too.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(QString path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // False when the file could not be made read-only here (a file system without the flag).
    bool ok() const { return readOnly_; }
    void makeWritable();

private:
    QString path_;
    QFileDevice::Permissions permissions_;
    bool readOnly_ = false;
};

} // namespace pabx::test
