/*
 * Declares whole-file read and write helpers for tests.
 */
#pragma once

#include <QByteArray>
#include <QString>

namespace pabx::test {

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

} // namespace pabx::test
