#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace pabx {

// Reads a file to be sent to the switch, whole and once, before anything is sent: the bytes sent
// are exactly the bytes checked. `sizeAccepted` sees the file's size first and tells the operator
// itself why it refuses one. A file that cannot be opened or read, or whose size changes while it
// is read, is refused with a message. Nothing when refused.
std::optional<QByteArray> readTransferFile(const QString& path,
                                           const std::function<bool(qint64 size)>& sizeAccepted);

} // namespace pabx
