#pragma once

#include <QString>

namespace pabx {

// What a batch over a switch table needs of the link: plain and confirmed sends, and the shared
// progress window whose closing (or a link going down) cancels the batch.
class BatchLink {
public:
    virtual ~BatchLink() = default;
    virtual void SendCommand(const QString& line) = 0;
    // Sends and waits for the switch's echo, up to four tries; false when it never came.
    virtual bool SendAndConfirm(const QString& line) = 0;
    virtual void ShowProgress(int maximum) = 0;
    virtual void HideProgress() = 0;
    virtual bool TransferCancelled() const = 0;
};

} // namespace pabx
