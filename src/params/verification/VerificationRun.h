#pragma once

#include "params/verification/VerificationItems.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace pabx {

// What the run needs of the link and of the tables it brings into line. The console wires them;
// the verification knows no table's code.
struct VerificationLinks {
    std::function<void(const QString& line)> sendCommand;
    // Sends and waits for the switch's echo, up to four tries; false when it never came.
    std::function<bool(const QString& line)> sendAndConfirm;
    // Waits while window events (and the link's ticks) go on.
    std::function<void(double seconds)> waitSeconds;
    // The completion mark the type-16 reply of group 8 sets.
    std::function<bool()> systemParametersRead;
    // Clears the system-parameter mark and the extension-read marks.
    std::function<void()> clearCompletionMarks;
    // UploadSysParameter while the verification runs (no progress window of its own).
    std::function<void()> uploadSystemParameters;
    // The wire value of a stored extension text (item number, stored text).
    std::function<QString(int item, const QString& stored)> extensionValue;
    // The wire value of a stored trunk text (converter column, stored text). Without it the trunk
    // parameters cannot be written, only read.
    std::function<QString(int column, const QString& stored)> trunkValue;
    QSqlDatabase db;
};

// Where the run shows how far it is.
class VerificationDisplay {
public:
    virtual ~VerificationDisplay() = default;
    virtual void showTotal(const QString& text) = 0;
    virtual void showStep(const QString& text) = 0;
    virtual void showProgress(int value, int maximum) = 0;
};

// Per item: read from the switch, or write to it (never both).
struct VerifyChoice {
    bool read = false;
    bool write = false;
};
using VerifyChoices = std::array<VerifyChoice, VerifyItemCount>;

// The choices the window starts with: the items marked read by default, nothing written.
VerifyChoices defaultVerifyChoices();

// The verification run: reads the chosen items from the switch, then writes the chosen items to
// it, item by item in index order, inside the opening and closing pairs. The cancel flag is
// tested before every line, and while it waits for the system parameters; a cancelled run still
// sends the closing pair.
class VerificationRun {
public:
    static constexpr double PollSeconds = 0.1;

    explicit VerificationRun(VerificationLinks links) : links_(std::move(links)) {}

    // False for the trunk parameters' write when no trunk converter is wired.
    bool canWrite(int item) const;

    // Whether the item is read or written; the number of chosen items and the sum of their steps
    // (the progress maximum).
    bool chosen(const VerifyChoices& choices, int item) const;
    int chosenItems(const VerifyChoices& choices) const;
    int totalSteps(const VerifyChoices& choices) const;

    // The whole run. Sends nothing when nothing is chosen.
    void run(const VerifyChoices& choices, VerificationDisplay& display);

    void cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_; }

private:
    bool runSteps(const QString& doing, const QStringList& names, const std::function<bool(int step)>& action,
                  VerificationDisplay& display);
    bool read(const VerifyItem& item, VerificationDisplay& display);
    bool write(const VerifyItem& item, VerificationDisplay& display);
    bool writeRows(const VerifyItem& item, const VerifyWrite& step);
    bool waitForSystemParameters();
    void advance(VerificationDisplay& display);
    QString label(const QString& text) const;

    VerificationLinks links_;
    bool cancelled_ = false;
    int k_ = 0;
    int n_ = 0;
    int value_ = 0;
    int maximum_ = 0;
};

} // namespace pabx
