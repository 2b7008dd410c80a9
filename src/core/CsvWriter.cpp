/*
 * Formats cells for a spreadsheet and writes lines through a QSaveFile, so the target appears only
 * on a successful commit. Text gathers in pending_ until it reaches FlushSize characters; then it
 * is converted to GBK and written in one block. A short write only sets failed_, and commit() then
 * cancels the save, leaving any existing file untouched. open() must succeed before lines are
 * written.
 */
#include "core/CsvWriter.h"

#include "core/Gbk.h"

#include <QRegularExpression>

namespace pabx {

namespace {
// Text gathered before it is encoded and written.
constexpr qsizetype FlushSize = 1 << 16;
const QString LineEnd = QStringLiteral("\r\n");
const QString FormulaGuard = QStringLiteral("'");

bool looksLikeFormula(const QString& text) {
    static const QRegularExpression plainNumber(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    static const QString triggers = QStringLiteral("=+-@");
    if (text.isEmpty() || !triggers.contains(text.front()))
        return false;
    // "-0.50", "+86" and a lone "-" pass unguarded. "=SUM(A1)", "-1+2" and "@x" get the leading
    // apostrophe.
    return text != QLatin1String("-") && !plainNumber.match(text).hasMatch();
}

bool needsQuotes(const QString& text) {
    for (const QChar c : text)
        if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\r') ||
            c == QLatin1Char('\n'))
            return true;
    return false;
}
} // namespace

QString csvCell(const QString& text) {
    // The guard is added before quoting. So "=a,b" becomes "'=a,b" and is then quoted as a whole,
    // apostrophe included.
    QString cell = looksLikeFormula(text) ? FormulaGuard + text : text;
    if (!needsQuotes(cell))
        return cell;
    cell.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + cell + QLatin1Char('"');
}

CsvWriter::CsvWriter(const QString& path) : file_(path) {}

bool CsvWriter::open() {
    return file_.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void CsvWriter::writeLine(const QStringList& cells) {
    QString line;
    for (const QString& cell : cells) {
        line += csvCell(cell);
        line += QLatin1Char(',');
    }
    writeText(line);
}

void CsvWriter::writeText(const QString& line) {
    pending_ += line;
    pending_ += LineEnd;
    // Flushing at 65536 characters bounds memory for large exports. flush() empties pending_, so
    // each line is encoded exactly once.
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
    // Any earlier short write makes the whole file fail, even if this final flush succeeded.
    if (failed_) {
        file_.cancelWriting();
        return false;
    }
    return file_.commit();
}

} // namespace pabx
