/*
 * Joins the arguments with single blanks, skips leading blanks and compares what remains with the
 * token exactly.
 */
#include "dbsafe/LaunchCheck.h"

#include "core/LaunchToken.h"

namespace pabx {

bool launchTokenAccepted(const QStringList& arguments) {
    QString text = arguments.join(QLatin1Char(' '));
    qsizetype blanks = 0;
    while (blanks < text.size() && text.at(blanks) == QLatin1Char(' '))
        ++blanks;
    return text.mid(blanks) == BackupToolLaunchToken;
}

} // namespace pabx
