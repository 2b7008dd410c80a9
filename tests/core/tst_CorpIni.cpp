/*
 * Writes corp.ini in GBK into one shared temporary directory and reads single keys back through
 * ReadCorpIni with a fallback. The cases cover a missing file and keys outside the section. They
 * also cover blanks around keys and values, empty values, comment lines, a NUL inside a value and
 * a value that is too long.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "core/CorpIni.h"
#include "core/Gbk.h"
#include "support/TestFiles.h"

using namespace pabx;

class CorpIniTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Every file is encoded as GBK, the form ReadCorpIni must decode.
    void writeIni(const QString& text) { test::writeFile(dir_.filePath("corp.ini"), toGbk(text)); }
    QString read(const QString& key, const QString& fallback = QStringLiteral("默认")) {
        return ReadCorpIni(dir_.path(), key, fallback);
    }

private slots:
    void gbkEncodingIsAvailable() { QCOMPARE(toGbk(QStringLiteral("配置")), QByteArray("\xC5\xE4\xD6\xC3")); }

    void missingFileGivesDefaults() {
        // The directory is shared by every test, so a file left by an earlier one is removed
        // first.
        QFile::remove(dir_.filePath("corp.ini"));
        QCOMPARE(read(CorpKey::Title, CorpDefault::Title), QStringLiteral("程控用户交换机管理系统"));
        QCOMPARE(read(CorpKey::BackupTool, CorpDefault::BackupTool), QStringLiteral("dbsafe.exe"));
    }

    void readsGbkValuesOfItsSectionOnly() {
        writeIni(QStringLiteral("[其他]\r\n程序标题=别处\r\n[配置]\r\n程序标题 =  宾馆话务台  \r\n公司名称=\r\n"
                                "; 公司名称=注释\r\n数据修复工具=tools/dbsafe\r\n"));
        // Only the [配置] section counts; 程序标题 in [其他] is ignored, and both key and value lose their
        // blanks.
        QCOMPARE(read(CorpKey::Title), QStringLiteral("宾馆话务台"));
        QCOMPARE(read(CorpKey::Company), QStringLiteral("默认")); // empty value gives the default
        QCOMPARE(read(CorpKey::BackupTool), QStringLiteral("tools/dbsafe"));
        QCOMPARE(read(QStringLiteral("没有")), QStringLiteral("默认"));
    }

    void valueIsCutAtNulAndAt254Characters() {
        QByteArray bytes = toGbk(QStringLiteral("[配置]\n公司名称=前段"));
        bytes += '\0';
        bytes += toGbk(QStringLiteral("后段\n程序标题=") + QString(300, QLatin1Char('a')) + QStringLiteral("\n"));
        test::writeFile(dir_.filePath("corp.ini"), bytes);
        QCOMPARE(read(CorpKey::Company), QStringLiteral("前段"));
        // 300 characters are cut to 254, and the NUL ends 公司名称's value even though more text
        // follows on its line.
        QCOMPARE(read(CorpKey::Title), QString(254, QLatin1Char('a')));
    }
};

QTEST_GUILESS_MAIN(CorpIniTest)
#include "tst_CorpIni.moc"
