#pragma once

#include "core/AppState.h"
#include "core/Databases.h"
#include "params/verification/VerificationRun.h"
#include "support/TempInstallation.h"

#include <QStringList>
#include <QtTest>

namespace pabx::test {

// A fresh installation and verification links that record every line in order ("send …",
// "confirm …", "upload") and play the switch's system-parameter replies: the completion mark is
// set after `repliesAfterPolls` polls of the wait, and the replies' capacities take effect then.
struct VerificationFixture {
    VerificationFixture() {
        appState().ExtPortCount = 2;
        appState().TrunkCount = 2;
    }

    VerificationLinks links(bool withTrunkConverter = true) {
        VerificationLinks made;
        made.sendCommand = [this](const QString& line) {
            lines.append(QStringLiteral("send ") + line);
            if (line == QLatin1String("CC16FFFF"))
                polls = 0;
        };
        made.sendAndConfirm = [this](const QString& line) {
            lines.append(QStringLiteral("confirm ") + line);
            if (onConfirm)
                onConfirm(line);
            return true;
        };
        made.waitSeconds = [this](double) {
            ++polls;
            if (onPoll)
                onPoll(polls);
            if (polls == repliesAfterPolls && replyCapacities) {
                appState().ExtPortCount = replyCapacities->first;
                appState().TrunkCount = replyCapacities->second;
            }
        };
        made.systemParametersRead = [this] {
            return polls >= repliesAfterPolls;
        };
        made.clearCompletionMarks = [this] {
            lines.append(QStringLiteral("clear marks"));
        };
        made.uploadSystemParameters = [this] {
            lines.append(QStringLiteral("upload"));
        };
        made.extensionValue = [](int item, const QString& stored) {
            return QStringLiteral("<E%1:%2>").arg(item).arg(stored);
        };
        if (withTrunkConverter)
            made.trunkValue = [](int column, const QString& stored) {
                return QStringLiteral("<T%1:%2>").arg(column).arg(stored);
            };
        made.db = switchDb();
        return made;
    }

    // The lines that went to the switch, without the marks and uploads.
    QStringList wire() const {
        QStringList sent;
        for (const QString& line : lines)
            if (line.startsWith(QLatin1String("send ")) || line.startsWith(QLatin1String("confirm ")))
                sent.append(line.section(QLatin1Char(' '), 1));
        return sent;
    }

    TempInstallation installation;
    QStringList lines;
    int polls = 0;
    int repliesAfterPolls = 3;
    std::optional<std::pair<int, int>> replyCapacities; // ExtPortCount, TrunkCount from the replies
    std::function<void(int poll)> onPoll;
    std::function<void(const QString& line)> onConfirm;
};

} // namespace pabx::test
