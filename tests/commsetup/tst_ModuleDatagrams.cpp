// The network module's datagrams byte for byte, and the text forms of its addresses.
#include "commsetup/ModuleDatagrams.h"
#include "core/Gbk.h"

#include <QtTest>

using namespace pabx;

namespace {
// The MAC of every datagram in this file; its six bytes are also spelled out in the expectations,
// so any change in byte order in the encoder fails a test.
const MacAddress Mac{0x84, 0xC2, 0xE4, 0x0A, 0x1B, 0x2C};

// Gives the 17-byte head: the 15-character flag, a NUL, then the command. Payload fields therefore
// start at offset 17, and the command sits at offset 16.
QByteArray header(quint8 command) {
    return QByteArrayLiteral("CH9121_CFG_FLAG") + '\0' + char(command);
}

// Takes ints so bytes above 127 can be written as plain numbers; char() keeps only the low byte.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray result;
    for (const int value : values)
        result.append(char(value));
    return result;
}

// A read reply of 285 bytes whose every byte from offset 17 on is its offset's low byte plus 1,
// so each byte the write keeps from it can be told apart.
QByteArray readReply() {
    QByteArray reply = header(0x82);
    // The byte at offset k is k+1 cut to a byte, so offset 255 holds 0 and the values repeat from
    // there.
    while (reply.size() < 285)
        reply.append(char(reply.size() + 1));
    return reply;
}

// The default name and port are the ones the write rows expect; 20108 is 0x4E8C.
ModuleWrite aWrite(const QString& name = QStringLiteral("PABX Net")) {
    return ModuleWrite{Mac, name, Ipv4Address{192, 168, 1, 50}, Ipv4Address{255, 255, 255, 0}, 20108};
}

// A search reply: MAC, length, address, name bytes, version.
QByteArray searchReply(const QByteArray& nameField, int version, int lengthOverride = -1) {
    // Offsets 17-22 hold the MAC and 23-28 stay zero. The length byte is at 29 and the address at
    // 30-33, then come the name and one version byte, padded with zeros to 285.
    QByteArray reply = header(0x84) + bytes({0x84, 0xC2, 0xE4, 0x0A, 0x1B, 0x2C}) + QByteArray(6, '\0');
    // The length counts the four address bytes plus the name; a lengthOverride of 0 or more
    // replaces it to build broken replies.
    reply.append(char(lengthOverride >= 0 ? lengthOverride : 4 + nameField.size()));
    reply.append(bytes({192, 168, 1, 50}));
    reply.append(nameField);
    reply.append(char(version));
    reply.append(QByteArray(285 - reply.size(), '\0'));
    return reply;
}
} // namespace

class ModuleDatagramsTest : public QObject {
    Q_OBJECT
private slots:
    void searchAndRead() {
        // A search names no module, so everything after the head is zero.
        const QByteArray search = searchDatagram();
        QCOMPARE(search.size(), 285);
        QCOMPARE(search.left(17), header(0x04));
        QCOMPARE(search.mid(17), QByteArray(268, '\0'));

        // A read addresses one module by the MAC at offsets 17-22.
        const QByteArray read = readDatagram(Mac);
        QCOMPARE(read.size(), 285);
        QCOMPARE(read.left(17), header(0x02));
        QCOMPARE(read.mid(17, 6), bytes({0x84, 0xC2, 0xE4, 0x0A, 0x1B, 0x2C}));
        QCOMPARE(read.mid(23), QByteArray(262, '\0'));
    }

    // Every field of the write record, against a read reply that filled all 234 bytes it gives.
    void writeRecord_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("flag, 0, write") << 0 << header(0x01);
        QTest::newRow("MAC") << 17 << bytes({0x84, 0xC2, 0xE4, 0x0A, 0x1B, 0x2C});
        // In the read reply the byte at offset k is k+1, so 24 to 29 show that offsets 23-28 were
        // copied rather than rebuilt.
        QTest::newRow("23-28 from the read reply") << 23 << bytes({24, 25, 26, 27, 28, 29});
        QTest::newRow("fixed 29-34") << 29 << bytes({0xCC, 0x21, 0x21, 0x01, 0x02, 0x05});
        QTest::newRow("name, NUL, zeros") << 35 << QByteArray("PABX Net") + QByteArray(13, '\0');
        QTest::newRow("MAC again") << 56 << bytes({0x84, 0xC2, 0xE4, 0x0A, 0x1B, 0x2C});
        QTest::newRow("address") << 62 << bytes({192, 168, 1, 50});
        QTest::newRow("gateway") << 66 << bytes({192, 168, 1, 1});
        QTest::newRow("mask") << 70 << bytes({255, 255, 255, 0});
        QTest::newRow("fixed 74-76") << 74 << bytes({0x00, 0x50, 0x00});
        QTest::newRow("zeros 77-93") << 77 << QByteArray(17, '\0');
        QTest::newRow("fixed 94-95") << 94 << bytes({0xFF, 0x00});
        QTest::newRow("fixed 96-103") << 96 << QByteArray(8, char(0xFF));
        QTest::newRow("104 from the read reply") << 104 << bytes({105});
        QTest::newRow("168 from the read reply") << 168 << bytes({169});
        QTest::newRow("fixed 169-172") << 169 << bytes({0x01, 0x01, 0x00, 0x00});
        // 20108 = 0x4E8C, written low byte first as 0x8C then 0x4E.
        QTest::newRow("port, little-endian") << 173 << bytes({0x8C, 0x4E});
        QTest::newRow("175-180 from the read reply") << 175 << bytes({176, 177, 178, 179, 180, 181});
        // 115200 = 0x0001C200, written as four bytes with the low byte first.
        QTest::newRow("baud 115200") << 181 << bytes({0x00, 0xC2, 0x01, 0x00});
        QTest::newRow("fixed 185-192") << 185 << bytes({8, 1, 4, 1, 0, 4, 0, 0});
        QTest::newRow("zeros 193-227") << 193 << QByteArray(35, '\0');
        QTest::newRow("228-233 from the read reply") << 228 << bytes({229, 230, 231, 232, 233, 234});
        // The read reply holds non-zero bytes here, so zeros show the record took none of them.
        QTest::newRow("zeros 234-284") << 234 << QByteArray(51, '\0');
    }
    void writeRecord() {
        QFETCH(int, offset);
        QFETCH(QByteArray, expected);
        ModuleConfigRecord record;
        QVERIFY(record.takeReadReply(readReply()));
        // Starts true, so the check below shows that writeDatagram clears the flag rather than
        // leaving it as it was.
        bool nameTooLong = true;
        const QByteArray datagram = record.writeDatagram(aWrite(), &nameTooLong);
        QVERIFY(!nameTooLong);
        QCOMPARE(datagram.size(), 285);
        // Each row compares only its own slice, so a failing field shows up under its own row
        // name.
        QCOMPARE(datagram.mid(offset, expected.size()), expected);
    }

    // Bytes the read reply does not give (234 on) are never taken from it.
    void readReplyFillsOnlyItsPart() {
        ModuleConfigRecord record;
        // A 233-byte reply, one short of the 234 bytes taken, is refused and leaves all 285 bytes
        // of the record zero.
        QVERIFY(!record.takeReadReply(readReply().left(233)));
        QCOMPARE(record.bytes(), QByteArray(285, '\0'));
        QVERIFY(record.takeReadReply(readReply()));
        QCOMPARE(record.bytes().left(234), readReply().left(234));
        QCOMPARE(record.bytes().mid(234), QByteArray(51, '\0'));
        // Offsets 173 and 174 hold the values 174 and 175, so the port read low byte first is
        // 175*256+174 = 44974.
        QCOMPARE(record.port(), (174 + 1) * 256 + (173 + 1)); // bytes 174 and 175, little-endian
    }

    void moduleName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("field"); // offsets 35-55
        QTest::addColumn<bool>("tooLong");
        // A blank or all-space name is written as the default "PABX Net" rather than as an empty
        // field.
        QTest::newRow("empty") << "" << QByteArray("PABX Net") + QByteArray(13, '\0') << false;
        QTest::newRow("blanks") << "   " << QByteArray("PABX Net") + QByteArray(13, '\0') << false;
        // The field has 21 bytes: at most 20 name bytes and then a NUL. A 21-byte name leaves the
        // whole field zero and sets the flag.
        QTest::newRow("20 bytes") << "ABCDEFGHIJKLMNOPQRST" << QByteArray("ABCDEFGHIJKLMNOPQRST") + '\0'
                                  << false;
        QTest::newRow("21 bytes") << "ABCDEFGHIJKLMNOPQRSTU" << QByteArray(21, '\0') << true;
        // GBK takes two bytes for each of these characters, so ten fill exactly 20 bytes and
        // eleven need 22.
        QTest::newRow("ten Chinese characters")
            << "前台总机前台总机前台" << toGbk(QStringLiteral("前台总机前台总机前台")) + '\0' << false;
        QTest::newRow("eleven Chinese characters")
            << "前台总机前台总机前台总" << QByteArray(21, '\0') << true;
    }
    void moduleName() {
        QFETCH(QString, name);
        QFETCH(QByteArray, field);
        QFETCH(bool, tooLong);
        // No read reply is taken, so the name field must come out right even from an all-zero
        // record.
        ModuleConfigRecord record;
        // Starts opposite to the expected result, so a call that never touches the flag fails.
        bool nameTooLong = !tooLong;
        const QByteArray datagram = record.writeDatagram(aWrite(name), &nameTooLong);
        QCOMPARE(nameTooLong, tooLong);
        QCOMPARE(datagram.mid(35, 21), field);
        QCOMPARE(datagram.at(56), char(0x84)); // the field never runs into the MAC
    }

    // A long name after a short one leaves nothing of the short one behind.
    void writeAfterWrite() {
        ModuleConfigRecord record;
        bool nameTooLong = false;
        // The record keeps its bytes between calls, so the second write must clear every byte the
        // 20-byte name left behind.
        record.writeDatagram(aWrite(QStringLiteral("ABCDEFGHIJKLMNOPQRST")), &nameTooLong);
        const QByteArray datagram = record.writeDatagram(aWrite(QStringLiteral("PBX")), &nameTooLong);
        QCOMPARE(datagram.mid(35, 21), QByteArray("PBX") + QByteArray(18, '\0'));
    }

    void searchReplies_data() {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("version");
        QTest::newRow("name with NUL padding")
            << searchReply(QByteArray("PABX Net") + QByteArray(13, '\0'), 5) << true << "PABX Net" << 5;
        QTest::newRow("blanks trimmed")
            << searchReply(QByteArray("  Front desk  "), 12) << true << "Front desk" << 12;
        QTest::newRow("NUL bytes only") << searchReply(QByteArray(21, '\0'), 1) << true << "" << 1;
        QTest::newRow("Chinese name")
            << searchReply(toGbk(QStringLiteral("前台")) + QByteArray(3, '\0'), 2) << true << "前台" << 2;
        QTest::newRow("no name") << searchReply(QByteArray(), 7) << true << "" << 7;
        // A length of 3 cannot hold the four address bytes.
        QTest::newRow("length shorter than the address")
            << searchReply(QByteArray(), 7, 3) << false << "" << 0;
        // A length of 250 puts the end at offset 30+250 = 280, past a reply cut to 100 bytes.
        QTest::newRow("length beyond the datagram")
            << searchReply(QByteArray("PABX"), 7, 250).left(100) << false << "" << 0;
    }
    void searchReplies() {
        QFETCH(QByteArray, datagram);
        QFETCH(bool, valid);
        QFETCH(QString, name);
        QFETCH(int, version);
        // The command is found even in replies that fail to parse, since it depends only on the
        // head.
        QCOMPARE(datagramCommand(datagram), std::optional<quint8>(0x84));
        const std::optional<FoundModule> module = parseSearchReply(datagram);
        QCOMPARE(module.has_value(), valid);
        if (!valid)
            return;
        QCOMPARE(module->name, name);
        QCOMPARE(module->version, version);
        QCOMPARE(addressText(module->address), QStringLiteral("192.168.1.50"));
        QCOMPARE(macText(module->mac), QStringLiteral("84-C2-E4-0A-1B-2C"));
    }

    void foreignDatagramsHaveNoCommand() {
        // The flag alone lacks the NUL and the command byte. A one-letter change in the flag, or a
        // datagram of the right size with no flag, gives no command either.
        QVERIFY(!datagramCommand(QByteArray("CH9121_CFG_FLAG")));
        QVERIFY(!datagramCommand(QByteArray("CH9121_CFG_FLAX") + '\0' + char(0x84)));
        QVERIFY(!datagramCommand(QByteArray(285, 'x')));
        // Three bytes after the head are too few for a six-byte MAC.
        QVERIFY(!datagramMac(header(0x81) + "abc"));
    }

    void addressTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "192.168.1.50" << true;
        QTest::newRow("blanks around") << " 10.0.0.1 " << true;
        QTest::newRow("part above 255") << "192.168.1.256" << false;
        QTest::newRow("three parts") << "192.168.1" << false;
        QTest::newRow("five parts") << "1.2.3.4.5" << false;
        QTest::newRow("sign") << "192.168.+1.5" << false;
        QTest::newRow("empty part") << "192..1.5" << false;
        QTest::newRow("host name") << "switch.local" << false;
        // Four digits are refused even when their value is below 256.
        QTest::newRow("four digits") << "0192.168.1.5" << false;
    }
    void addressTexts() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const std::optional<Ipv4Address> address = parseAddress(text);
        QCOMPARE(address.has_value(), valid);
        // The text of a parsed address equals the input without its blanks, so these cases leave
        // no other spelling.
        if (valid)
            QCOMPARE(addressText(*address), text.trimmed());
    }

    void macTexts() {
        QCOMPARE(macText(Mac), QStringLiteral("84-C2-E4-0A-1B-2C"));
        // Parsing takes lower-case hex, while macText writes upper case with dashes.
        QCOMPARE(parseMacText(QStringLiteral("84-c2-e4-0a-1b-2c")), std::optional<MacAddress>(Mac));
        QVERIFY(!parseMacText(QStringLiteral("84-C2-E4-0A-1B")));
        QVERIFY(!parseMacText(QStringLiteral("84-C2-E4-0A-1B-2G")));
        // The right number of hex digits in the wrong grouping is refused.
        QVERIFY(!parseMacText(QStringLiteral("84C2-E4-0A-1B-2C-00")));
    }
};

QTEST_MAIN(ModuleDatagramsTest)
#include "tst_ModuleDatagrams.moc"
