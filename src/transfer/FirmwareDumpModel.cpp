/*
 * Serves a firmware image to a table view. Each cell is computed from the stored bytes only when
 * the view asks for it, and setImage resets the model so every view reads the new image again.
 */
#include "transfer/FirmwareDumpModel.h"

#include "link/Codecs.h"
#include "transfer/TransferTexts.h"

namespace pabx {

namespace {
constexpr int AddressDigits = 8;
} // namespace

void FirmwareDumpModel::setImage(const QByteArray& bytes) {
    beginResetModel();
    bytes_ = bytes;
    endResetModel();
}

int FirmwareDumpModel::rowCount(const QModelIndex& parent) const {
    // Rounds up to whole rows: 257 bytes give (257 + 15) / 16 = 17 rows, and the last row holds
    // one byte.
    return parent.isValid() ? 0 : int((bytes_.size() + BytesPerRow - 1) / BytesPerRow);
}

int FirmwareDumpModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : BytesPerRow + 1;
}

QVariant FirmwareDumpModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    const qint64 rowStart = qint64(index.row()) * BytesPerRow;
    if (index.column() == 0)
        return QStringLiteral("H") +
               PadLeft(QString::number(rowStart, 16).toUpper(), AddressDigits, QLatin1Char('0'));
    // Column 0 is the address, so column c shows byte rowStart + c − 1; row 2, column 1 is byte
    // 32, at address H00000020.
    const qint64 offset = rowStart + index.column() - 1;
    // Cells past the end of a short last row stay blank.
    if (offset >= bytes_.size())
        return {};
    return Hex2(quint8(bytes_.at(offset)));
}

QVariant FirmwareDumpModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? TransferText::DumpAddress : QString::number(section - 1, 16).toUpper();
}

} // namespace pabx
