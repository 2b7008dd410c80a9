/*
 * Reads or writes a whole file for tests. A file that cannot be opened reads as an empty array or
 * is left unwritten.
 */
#include "support/TestFiles.h"

#include <QFile>

namespace pabx::test {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

} // namespace pabx::test
