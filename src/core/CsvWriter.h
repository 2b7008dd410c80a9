#pragma once

#include <QSaveFile>
#include <QString>
#include <QStringList>

namespace pabx {

// A cell as a spreadsheet must read it back. A cell holding a comma, a double quote, CR or LF is
// enclosed in double quotes with its quotes doubled (RFC 4180). Text that a spreadsheet would
// take for a formula (starting with "=", "+", "-" or "@") gets a leading "'", as the called
// numbers of the ticket export have, so that it stays text; a plain number such as a money amount
// "-0.50", and a lone "-" (a flag that is off), cannot be a formula and stay as they are.
QString csvCell(const QString& text);

// A list written for a spreadsheet: one line per row, every cell followed by ",", lines ending in
// CR LF, the text in the Chinese code page (GBK). The file appears whole or not at all.
class CsvWriter {
public:
    explicit CsvWriter(const QString& path);
    // False when the file cannot be created (or an existing one cannot be replaced).
    bool open();
    // The cells (each as csvCell writes it), each followed by a comma.
    void writeLine(const QStringList& cells);
    // A line written as it stands (a header line without the trailing comma).
    void writeText(const QString& line);
    // False when the file could not be written; nothing is left behind then.
    bool commit();

private:
    void flush();

    QSaveFile file_;
    QString pending_;
    bool failed_ = false;
};

} // namespace pabx
