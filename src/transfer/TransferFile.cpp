/*
 * Reads a transfer file in one pass and lets the caller veto its size before any byte is read.
 */
#include "transfer/TransferFile.h"

#include "core/Prompter.h"
#include "transfer/TransferTexts.h"

#include <QDir>
#include <QFile>

namespace pabx {

std::optional<QByteArray> readTransferFile(const QString& path,
                                           const std::function<bool(qint64 size)>& sizeAccepted) {
    QFile file(path);
    const QString shownName = QDir::toNativeSeparators(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showMessage(TransferText::FileUnreadable.arg(shownName, file.errorString()));
        return std::nullopt;
    }
    const qint64 size = file.size();
    if (!sizeAccepted(size))
        return std::nullopt;
    // One byte more than announced shows a file that grew meanwhile.
    const QByteArray bytes = file.read(size + 1);
    // A read error is reported with the system's description, the same way as a failed open.
    if (file.error() != QFileDevice::NoError) {
        showMessage(TransferText::FileUnreadable.arg(shownName, file.errorString()));
        return std::nullopt;
    }
    // A short read means the file shrank, and size + 1 bytes means it grew; either way the bytes
    // no longer match the checked size.
    if (bytes.size() != size) {
        showMessage(TransferText::FileChanged.arg(shownName), MsgIcon::Warning);
        return std::nullopt;
    }
    return bytes;
}

} // namespace pabx
