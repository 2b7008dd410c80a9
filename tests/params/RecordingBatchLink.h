#pragma once

#include "params/grid/BatchLink.h"

#include <QSet>
#include <QStringList>

namespace pabx::test {

// What every batch sends before its work, and the end of its record.
inline const QStringList BatchOpening = {"CC0600", "CC911000"};
inline const QStringList BatchClosing = {"CC911001", "CC0601", "hide"};

// Records the batch's sends and progress steps in order. The switch confirms every line except
// those in `unconfirmed`; the operator "closes the progress window" after a number of confirmed
// sends.
class RecordingBatchLink final : public BatchLink {
public:
    void SendCommand(const QString& line) override { entries.append(line); }
    bool SendAndConfirm(const QString& line) override {
        entries.append(QStringLiteral("confirm ") + line);
        if (unconfirmed.contains(line))
            return false;
        if (++confirmed == cancelAfter)
            shown = false;
        return true;
    }
    void ShowProgress(int maximum) override {
        shown = true;
        entries.append(QStringLiteral("show %1").arg(maximum));
    }
    void HideProgress() override {
        shown = false;
        entries.append(QStringLiteral("hide"));
    }
    bool TransferCancelled() const override { return !shown; }

    QStringList confirmedLines() const {
        QStringList lines;
        for (const QString& entry : entries)
            if (entry.startsWith(QLatin1String("confirm ")))
                lines.append(entry.mid(8));
        return lines;
    }

    QStringList entries;
    int confirmed = 0;
    int cancelAfter = -1;
    QSet<QString> unconfirmed;
    bool shown = false;
};

} // namespace pabx::test
