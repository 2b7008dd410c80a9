/*
 * Writes a starter corp.ini into a program directory, but only when no file or link of that name
 * is already there. corpIniText builds one section holding the title, company and backup-tool
 * keys, with CRLF line ends. writeDefaultCorpIni encodes that text as GBK into a newly created
 * private file and reports Written only when every byte is written and flushed.
 */
#include "install/CorpIniWriter.h"

#include "core/CorpIni.h"
#include "core/Gbk.h"
#include "core/PrivateFiles.h"

#include <QFile>
#include <QFileInfo>

namespace pabx::install {

namespace {
QString corpIniText() {
    const QString lineEnd = QStringLiteral("\r\n");
    return QLatin1Char('[') + CorpIniSection + QLatin1Char(']') + lineEnd +       //
           CorpKey::Title + QLatin1Char('=') + CorpDefault::Title + lineEnd +     //
           CorpKey::Company + QLatin1Char('=') + CorpIniDemo::Company + lineEnd + //
           CorpKey::BackupTool + QLatin1Char('=') + CorpIniDemo::BackupTool + lineEnd;
}
} // namespace

CorpIniOutcome writeDefaultCorpIni(const QString& directory) {
    const QString path = directory + QLatin1Char('/') + CorpIniFile;
    // isSymLink also catches a dangling link, which exists() reports as absent because it follows
    // the link.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return CorpIniOutcome::AlreadyPresent;
    QFile file(path);
    if (!createPrivateFile(file, QIODevice::WriteOnly))
        return CorpIniOutcome::Failed;
    const QByteArray bytes = toGbk(corpIniText());
    return file.write(bytes) == bytes.size() && file.flush() ? CorpIniOutcome::Written
                                                             : CorpIniOutcome::Failed;
}

} // namespace pabx::install
