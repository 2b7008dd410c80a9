// The settings store is read by other tools of the site too, so its files are checked byte by
// byte against the record layout rather than only read back through the same class.
#include <QTemporaryDir>
#include <QtTest>

#include "core/Gbk.h"
#include "core/SaveClass.h"
#include "support/TestFiles.h"

using namespace pabx;
using pabx::test::readFile;
using pabx::test::writeFile;

class SaveClassTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Every path resolves inside the one temporary directory that all test functions share.
    QString file(const QString& name) const { return dir_.filePath(name); }

private slots:
    // Runs before each test function: the shared directory is emptied so that files written by one
    // test cannot be read by the next.
    void init() {
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
    }

    // Kinds are passed as plain numbers and cast to SettingKind; going by the rows, 0 is boolean,
    // 1 long, 2 currency, and 3 to 5 text. Each row gives the bytes expected at the start of the
    // written slot's 128-byte record.
    void writesRecordsAtSlotOffsets_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QByteArray>("recordStart");
        QTest::newRow("boolean true is -1") << 0 << QVariant(true) << 1 << QByteArray("\xFF\xFF", 2);
        QTest::newRow("boolean false") << 0 << QVariant(false) << 2 << QByteArray("\x00\x00", 2);
        QTest::newRow("long little endian") << 1 << QVariant(0x01020304) << 3 << QByteArray("\x04\x03\x02\x01", 4);
        QTest::newRow("long negative") << 1 << QVariant(-1) << 1 << QByteArray("\xFF\xFF\xFF\xFF", 4);
        // The text is parsed as a number: 9001 is 0x2329, written low byte first as 29 23 00 00.
        QTest::newRow("long from text") << 1 << QVariant(QStringLiteral("9001")) << 13 << QByteArray("\x29\x23\x00\x00", 4);
        QTest::newRow("long rounds halves to even") << 1 << QVariant(2.5) << 2 << QByteArray("\x02\x00\x00\x00", 4);
        QTest::newRow("long rounds 3.5 up") << 1 << QVariant(3.5) << 2 << QByteArray("\x04\x00\x00\x00", 4);
        // 12.34 times 10000 is 123400, which is 0x1E208, stored as eight little-endian bytes: 08
        // E2 01 and five zeros.
        QTest::newRow("currency times 10000") << 2 << QVariant(12.34) << 2
                                              << QByteArray("\x08\xE2\x01\x00\x00\x00\x00\x00", 8);
        // Text records start with a 16-bit little-endian byte count and then the bytes, so "A5"
        // gives a count of 2.
        QTest::newRow("ascii text") << 3 << QVariant(QStringLiteral("A5")) << 2 << QByteArray("\x02\x00" "A5", 4);
        QTest::newRow("gbk text") << 4 << QVariant(QStringLiteral("配置")) << 1
                                  << QByteArray("\x04\x00\xC5\xE4\xD6\xC3", 6);
        QTest::newRow("empty text") << 5 << QVariant(QString()) << 1 << QByteArray("\x00\x00", 2);
    }
    void writesRecordsAtSlotOffsets() {
        QFETCH(int, kind);
        QFETCH(QVariant, value);
        QFETCH(int, slot);
        QFETCH(QByteArray, recordStart);
        const SaveClass store(dir_.path());
        store.SaveAllData(SettingKind(kind), value, slot, slot);
        const QByteArray bytes = readFile(file(SaveClass::fileName(SettingKind(kind))));
        // Writing slot n grows the file to n records of 128 bytes; slot 1 starts at offset 0, and
        // slot 3 ends at byte 384.
        QCOMPARE(bytes.size(), slot * 128);
        QCOMPARE(bytes.mid((slot - 1) * 128, recordStart.size()), recordStart);
        // Slots before the written one read as the empty value.
        if (slot > 1)
            QCOMPARE(bytes.left(128), QByteArray(128, '\0'));
    }

    void readsHandMadeRecords() {
        QByteArray longs(3 * 128, '\0');
        longs.replace(128, 4, QByteArray("\x39\x30\x00\x00", 4)); // slot 2 = 12345
        longs.replace(256, 4, QByteArray("\xFE\xFF\xFF\xFF", 4)); // slot 3 = -2
        writeFile(file("Long.sie"), longs);
        QByteArray strings(2 * 128, '\0');
        const QByteArray text = toGbk(QStringLiteral("话单"));
        // Slot 2 gets a count of 4 followed by the four GBK bytes of the two characters.
        strings.replace(128, 2 + text.size(), QByteArray("\x04\x00", 2) + text);
        writeFile(file("String.sie"), strings);
        QByteArray money(128, '\0');
        money.replace(0, 8, QByteArray("\x30\xF8\xFF\xFF\xFF\xFF\xFF\xFF", 8)); // -0.2
        writeFile(file("Currency.sie"), money);
        writeFile(file("Boolean.sie"), QByteArray("\xFF\xFF", 2));

        const SaveClass store(dir_.path());
        // Slot 1 of Long.sie is all zeros and reads as 0.
        QCOMPARE(store.readLong(1), 0);
        QCOMPARE(store.readLong(2), 12345);
        QCOMPARE(store.readLong(3), -2);
        QCOMPARE(store.readString(2), QStringLiteral("话单"));
        QCOMPARE(store.readString(1), QString());
        QCOMPARE(store.OpenAllData(SettingKind::Currency, 1).toDouble(), -0.2);
        QCOMPARE(store.OpenAllData(SettingKind::Boolean, 1).toBool(), true);
    }

    void missingOrShortFilesGiveEmptyValues() {
        const SaveClass store(dir_.path());
        QCOMPARE(store.readLong(7), 0);
        QCOMPARE(store.readString(2), QString());
        QCOMPARE(store.OpenAllData(SettingKind::Boolean, 1), QVariant(false));
        writeFile(file("Long.sie"), QByteArray("\x05\x00", 2)); // record cut short
        QCOMPARE(store.readLong(1), 0);
        writeFile(file("String.sie"), QByteArray("\x10\x00" "abc", 5)); // text cut short
        QCOMPARE(store.readString(1), QString());
        // Slot 0 and slot 256 lie outside the store and give 0 rather than failing.
        QCOMPARE(store.readLong(0), 0);
        QCOMPARE(store.readLong(256), 0);
    }

    void overlongTextIsNotStored() {
        const SaveClass store(dir_.path());
        store.writeString(3, QStringLiteral("old"));
        // 127 single-byte characters exceed the 126 bytes left after the length field, so the
        // write is dropped and the old text stays.
        store.writeString(3, QString(127, QLatin1Char('x')));
        QCOMPARE(store.readString(3), QStringLiteral("old"));
        // 63 Chinese characters are 126 bytes and fit; 64 do not.
        store.writeString(3, QString(63, QChar(0x8BDD)));
        QCOMPARE(store.readString(3), QString(63, QChar(0x8BDD)));
        store.writeString(3, QString(64, QChar(0x8BDD)));
        QCOMPARE(store.readString(3), QString(63, QChar(0x8BDD)));
    }

    void nonNumericTextIsNotStoredAsNumber() {
        const SaveClass store(dir_.path());
        store.writeLong(14, 3);
        // Text that is not a number is not stored, so slot 14 keeps its earlier value of 3.
        store.SaveAllData(SettingKind::Long, QStringLiteral("abc"), 14, 14);
        QCOMPARE(store.readLong(14), 3);
    }

    void rangeWritesEverySlotAndKeepsOthers() {
        const SaveClass store(dir_.path());
        store.writeLong(1, 7);
        // The range is inclusive: slots 2 to 4 take 9, slot 1 keeps 7, and slot 5 lies beyond the
        // four records written and reads 0.
        store.SaveAllData(SettingKind::Long, 9, 2, 4);
        QCOMPARE(store.readLong(1), 7);
        QCOMPARE(store.readLong(2), 9);
        QCOMPARE(store.readLong(4), 9);
        QCOMPARE(store.readLong(5), 0);
    }
};

QTEST_GUILESS_MAIN(SaveClassTest)
#include "tst_SaveClass.moc"
