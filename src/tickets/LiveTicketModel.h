#pragma once

#include "tickets/BillTicketStore.h"

#include <QAbstractTableModel>
#include <QList>

namespace pabx {

// The newest tickets received in this run, newest first, at most a hundred: what the live grid
// shows. It starts empty and is never reloaded from Bill.
class LiveTicketModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int Capacity = 100;
    static constexpr int ColumnCount = 11;

    explicit LiveTicketModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Width of each column in twips.
    static int columnTwips(int column);

public slots:
    void addTicket(const pabx::StoredTicket& ticket);
    void clear();

private:
    QList<StoredTicket> tickets_;
};

} // namespace pabx
