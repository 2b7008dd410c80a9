/*
 * Checks csvCell one text at a time, then a whole file written through CsvWriter between open and
 * commit. writeText puts a line out as it stands, while writeLine turns each text into a cell
 * followed by a comma. Lines end in CRLF and the file is GBK.
 */
#include "core/CsvWriter.h"
#include "core/Gbk.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace pabx;

// The one CSV writer of the exports: cells that would shift the columns are quoted, text that a
// spreadsheet would run as a formula is kept as text, and everything else is written as it stands.
class CsvWriterTest : public QObject {
    Q_OBJECT
private slots:
    void cells_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");
        QTest::newRow("plain text") << "北京"
                                    << "北京";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("number") << "8001"
                                << "8001";
        QTest::newRow("money") << "12.05"
                               << "12.05";
        // -0.50 and a lone "-" stay as they are while -2+3 gets an apostrophe, so a leading minus
        // alone does not make a cell a formula.
        QTest::newRow("negative money") << "-0.50"
                                        << "-0.50";
        QTest::newRow("duration") << "00:01:30"
                                  << "00:01:30";
        QTest::newRow("start time") << "2024-03-10 12:00:00"
                                    << "2024-03-10 12:00:00";
        QTest::newRow("flag off") << "-"
                                  << "-";
        // An apostrophe already at the start is kept as it is, not doubled.
        QTest::newRow("called number as text") << "'00123"
                                               << "'00123";
        QTest::newRow("comma") << "3号楼,201"
                               << "\"3号楼,201\"";
        // Inner quotes are doubled, and the whole cell is wrapped in quotes.
        QTest::newRow("double quote") << "the \"boss\""
                                      << "\"the \"\"boss\"\"\"";
        QTest::newRow("line feed") << "a\nb"
                                   << "\"a\nb\"";
        QTest::newRow("carriage return") << "a\rb"
                                         << "\"a\rb\"";
        QTest::newRow("formula") << "=2+3"
                                 << "'=2+3";
        // The apostrophe comes first, then the cell is quoted for its comma, so the quotes enclose
        // the apostrophe too.
        QTest::newRow("formula with a comma") << "=2+3,9"
                                              << "\"'=2+3,9\"";
        QTest::newRow("plus") << "+1 800 FLOWERS"
                              << "'+1 800 FLOWERS";
        QTest::newRow("minus") << "-2+3"
                               << "'-2+3";
        QTest::newRow("at") << "@SUM(A1:A9)"
                            << "'@SUM(A1:A9)";
        // An equals sign alone still gets the apostrophe.
        QTest::newRow("lone equals sign") << "="
                                          << "'=";
    }
    void cells() {
        QFETCH(QString, text);
        QFETCH(QString, cell);
        QCOMPARE(csvCell(text), cell);
    }

    void fileKeepsEveryRowInItsColumns() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.csv"));
        CsvWriter csv(path);
        QVERIFY(csv.open());
        // The header goes out as given, so its commas split columns and it has no trailing comma.
        csv.writeText(QStringLiteral("流水号,主叫,话费"));
        csv.writeLine({QStringLiteral("4"), QStringLiteral("=2+3,9"), QStringLiteral("-0.50")});
        csv.writeLine({QStringLiteral("5"), QStringLiteral("8001"), QStringLiteral("1.00")});
        // The file is read back only after commit succeeds.
        QVERIFY(csv.commit());
        QCOMPARE(test::readFile(path), toGbk(QStringLiteral("流水号,主叫,话费\r\n"
                                                            "4,\"'=2+3,9\",-0.50,\r\n"
                                                            "5,8001,1.00,\r\n")));
    }
};

QTEST_GUILESS_MAIN(CsvWriterTest)
#include "tst_CsvWriter.moc"
