/*
 * Looks up a key of the "配置" section of corp.ini by decoding the whole file from GBK and scanning
 * it line by line. Nothing is cached, so each call reads the file again.
 */
#include "core/CorpIni.h"

#include <QFile>

#include "core/Gbk.h"
#include "core/ProgramDirectory.h"

namespace pabx {

namespace {
constexpr int MaxValueLength = 254;

QString cleanValue(QString value) {
    // Truncation comes before the NUL search and the trimming, so leading blanks count toward the
    // 254 characters.
    value.truncate(MaxValueLength);
    if (const qsizetype nul = value.indexOf(QChar(0)); nul >= 0)
        value.truncate(nul);
    return value.trimmed();
}
} // namespace

QString ReadCorpIni(const QString& directory, const QString& key, const QString& defaultValue) {
    QFile file(directory + QLatin1Char('/') + CorpIniFile);
    if (!file.open(QIODevice::ReadOnly))
        return defaultValue;
    const QStringList lines = fromGbk(file.readAll()).split(QLatin1Char('\n'));
    bool inSection = false;
    for (QString line : lines) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // Every header line resets inSection, so only lines under a "配置" header are searched.
            // The name is compared ignoring letter case and blanks inside the brackets.
            inSection = line.mid(1, line.size() - 2).trimmed().compare(CorpIniSection, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection || line.startsWith(QLatin1Char(';')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // equals <= 0 skips lines with no "=" and lines whose key would be empty. The first
        // matching line decides the result.
        if (equals <= 0 || line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) != 0)
            continue;
        const QString value = cleanValue(line.mid(equals + 1));
        return value.isEmpty() ? defaultValue : value;
    }
    return defaultValue;
}

QString ReadCorpIni(const QString& key, const QString& defaultValue) {
    return ReadCorpIni(programDirectory(), key, defaultValue);
}

} // namespace pabx
