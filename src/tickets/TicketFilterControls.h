#pragma once

#include "tickets/TicketFilter.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;
class QTimeEdit;

namespace pabx {

// The filter controls of the ticket panel: number, time range, classes and settlement, in their
// initial state. Every change of any of them is reported as changed().
class TicketFilterControls final : public QWidget {
    Q_OBJECT
public:
    explicit TicketFilterControls(QWidget* parent = nullptr);

    TicketFilter filter() const;
    // The start and end dates become today (the panel is opened from the ribbon).
    void setDatesToToday();

    // The controls, for the panel's tests.
    QRadioButton* optNoLimit = nullptr;
    QRadioButton* optCalling = nullptr;
    QRadioButton* optCalled = nullptr;
    QLineEdit* txtQueryValue = nullptr;
    QCheckBox* chkTimeLimit = nullptr;
    QDateEdit* dtpStartDate = nullptr;
    QTimeEdit* dtpStartTime = nullptr;
    QDateEdit* dtpEndDate = nullptr;
    QTimeEdit* dtpEndTime = nullptr;
    std::array<QCheckBox*, TicketClassCount> chkTicketType{};
    QRadioButton* optAllFeetab = nullptr;
    QRadioButton* optSettleTicket = nullptr;
    QRadioButton* optNoSettleTicket = nullptr;

signals:
    void changed();

private:
    QWidget* buildNumberGroup();
    QWidget* buildTimeRange();
    QWidget* buildClassGroup();
    QWidget* buildSettlementGroup();
    void enableTimePickers(bool enabled);
};

} // namespace pabx
