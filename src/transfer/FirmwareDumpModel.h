#pragma once

#include <QAbstractTableModel>
#include <QByteArray>

namespace pabx {

// The hexadecimal dump of a firmware image: one row per 16 bytes, the address "H" + eight
// hexadecimal digits, then the 16 bytes as two digits each. Cells are made as the view paints
// them, so a 256 KB image (16,384 rows) shows at once.
class FirmwareDumpModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int BytesPerRow = 16;

    using QAbstractTableModel::QAbstractTableModel;

    void setImage(const QByteArray& bytes);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QByteArray bytes_;
};

} // namespace pabx
