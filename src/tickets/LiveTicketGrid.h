#pragma once

#include <QTableView>

namespace pabx {

class LiveTicketModel;

// The live ticket grid of the line-monitoring view (MSFlexGrid1(3)): the newest tickets, newest
// first. A right-button release opens the menu "显示缓冲话单管理" with "清除话单显示".
class LiveTicketGrid final : public QTableView {
    Q_OBJECT
public:
    explicit LiveTicketGrid(LiveTicketModel* model, QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    LiveTicketModel* model_;
};

} // namespace pabx
