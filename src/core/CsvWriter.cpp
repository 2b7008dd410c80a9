#include "core/CsvWriter.h"

#include "core/Gbk.h"

namespace pabx {

namespace {
// Text gathered before it is encoded and written.
constexpr qsizetype FlushSize = 1 << 16;
const QString LineEnd = QStringLiteral("\r\n");
} // namespace

CsvWriter::CsvWriter(const QString& path) : file_(path) {}

bool CsvWriter::open() {
    return file_.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void CsvWriter::writeLine(const QStringList& cells) {
    QString line;
    for (const QString& cell : cells) {
        line += cell;
        line += QLatin1Char(',');
    }
    writeText(line);
}

void CsvWriter::writeText(const QString& line) {
    pending_ += line;
    pending_ += LineEnd;
    if (pending_.size() >= FlushSize)
        flush();
}

void CsvWriter::flush() {
    const QByteArray bytes = toGbk(pending_);
    if (file_.write(bytes) != bytes.size())
        failed_ = true;
    pending_.clear();
}

bool CsvWriter::commit() {
    flush();
    if (failed_) {
        file_.cancelWriting();
        return false;
    }
    return file_.commit();
}

} // namespace pabx
