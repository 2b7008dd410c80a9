/*
 * Holds a fixed, ordered list of system-information program names, built once as a function-local
 * static. findSystemInfoProgram returns the first name that QStandardPaths finds as an executable,
 * so earlier names win, and returns an empty string when none is found.
 */
#include "app/SystemInfo.h"

#include <QStandardPaths>

namespace pabx {

const QStringList& systemInfoCandidates() {
    static const QStringList names{QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"),
                                   QStringLiteral("kinfocenter"), QStringLiteral("gnome-system-monitor"),
                                   QStringLiteral("xfce4-taskmanager")};
    return names;
}

QString findSystemInfoProgram(const QStringList& searchPaths) {
    for (const QString& name : systemInfoCandidates()) {
        const QString path = QStandardPaths::findExecutable(name, searchPaths);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

} // namespace pabx
