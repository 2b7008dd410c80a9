/*
 * Builds the ticket panel's filter widgets and reads them back as a TicketFilter. The constructor
 * stacks four groups, each made by a build method that creates its widgets, stores them in the
 * public members and connects each user change to changed(). Only after every group exists are the
 * dates set to today and the time pickers disabled, because both steps use widgets made in
 * buildTimeRange. filter() reads the current state of every control into a fresh TicketFilter,
 * ready for BuildTicketFilter.
 */
#include "tickets/TicketFilterControls.h"

#include "core/ClassNames.h"
#include "core/Clock.h"
#include "tickets/TicketLine.h"
#include "tickets/TicketTexts.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace pabx {

namespace {

// The caller's layout gives the button its parent widget once that layout is installed. Radio
// buttons with the same parent are mutually exclusive, so the number and settlement groups each
// keep one choice.
QRadioButton* radio(const QString& text, QLayout* layout) {
    auto* button = new QRadioButton(text);
    layout->addWidget(button);
    return button;
}

} // namespace

TicketFilterControls::TicketFilterControls(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildNumberGroup());
    layout->addWidget(buildTimeRange());
    layout->addWidget(buildClassGroup());
    layout->addWidget(buildSettlementGroup());
    // This replaces the pickers' own default date. The dateChanged signals it fires reach
    // changed() before any outside receiver can have connected.
    setDatesToToday();
    // This matches the unchecked time-limit box; from then on its toggled handler keeps the
    // pickers in step.
    enableTimePickers(false);
}

QWidget* TicketFilterControls::buildNumberGroup() {
    auto* group = new QGroupBox(TicketText::NumberGroup);
    auto* layout = new QVBoxLayout(group);
    auto* options = new QHBoxLayout;
    optNoLimit = radio(TicketText::NoLimit, options);
    optCalling = radio(TicketText::Calling, options);
    optCalled = radio(TicketText::Called, options);
    // This is set before the toggled connections below exist, so the initial choice emits no
    // changed().
    optCalling->setChecked(true);
    layout->addLayout(options);
    auto* valueRow = new QHBoxLayout;
    valueRow->addWidget(new QLabel(TicketText::QueryValue));
    txtQueryValue = new QLineEdit(TicketText::InitialQueryValue);
    valueRow->addWidget(txtQueryValue);
    layout->addLayout(valueRow);
    // Switching from one option to another toggles both buttons, so a single click emits changed()
    // twice.
    for (QRadioButton* option : {optNoLimit, optCalling, optCalled})
        connect(option, &QRadioButton::toggled, this, &TicketFilterControls::changed);
    connect(txtQueryValue, &QLineEdit::textChanged, this, &TicketFilterControls::changed);
    return group;
}

QWidget* TicketFilterControls::buildTimeRange() {
    auto* box = new QWidget;
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    chkTimeLimit = new QCheckBox(TicketText::TimeLimit);
    layout->addWidget(chkTimeLimit, 0, 0, 1, 4);
    // Dates are picked from a calendar popup; times are typed, starting at the whole-day bounds
    // given below.
    const auto dateEdit = [] {
        auto* edit = new QDateEdit;
        edit->setDisplayFormat(TicketText::DatePickerFormat);
        edit->setCalendarPopup(true);
        return edit;
    };
    const auto timeEdit = [](const QTime& time) {
        auto* edit = new QTimeEdit(time);
        edit->setDisplayFormat(TicketText::TimePickerFormat);
        return edit;
    };
    dtpStartDate = dateEdit();
    dtpStartTime = timeEdit(QTime(0, 0, 0));
    dtpEndDate = dateEdit();
    dtpEndTime = timeEdit(QTime(23, 59, 59));
    layout->addWidget(new QLabel(TicketText::From), 1, 0);
    layout->addWidget(dtpStartDate, 1, 1);
    layout->addWidget(dtpStartTime, 1, 2);
    layout->addWidget(new QLabel(TicketText::FromSuffix), 1, 3);
    layout->addWidget(new QLabel(TicketText::To), 2, 0);
    layout->addWidget(dtpEndDate, 2, 1);
    layout->addWidget(dtpEndTime, 2, 2);
    layout->addWidget(new QLabel(TicketText::ToSuffix), 2, 3);
    layout->setColumnStretch(1, 1);
    // The pickers are enabled exactly when timeLimit is checked. filter() still reads their dates
    // while they are disabled; only timeLimit decides whether BuildTicketFilter uses them.
    connect(chkTimeLimit, &QCheckBox::toggled, this, [this](bool on) {
        enableTimePickers(on);
        emit changed();
    });
    for (QDateEdit* edit : {dtpStartDate, dtpEndDate})
        connect(edit, &QDateEdit::dateChanged, this, &TicketFilterControls::changed);
    for (QTimeEdit* edit : {dtpStartTime, dtpEndTime})
        connect(edit, &QTimeEdit::timeChanged, this, &TicketFilterControls::changed);
    return box;
}

QWidget* TicketFilterControls::buildClassGroup() {
    auto* group = new QGroupBox(TicketText::ClassGroup);
    auto* layout = new QGridLayout(group);
    for (int i = 0; i < TicketClassCount; ++i) {
        chkTicketType[i] = new QCheckBox(TicketClassName(i));
        chkTicketType[i]->setChecked(true);
        // The grid has two columns: class i goes to row i / 2, column i % 2. For example, class 7
        // lands on row 3, column 1. Each box is checked before its connection, so no signal fires.
        layout->addWidget(chkTicketType[i], i / 2, i % 2);
        connect(chkTicketType[i], &QCheckBox::toggled, this, &TicketFilterControls::changed);
    }
    return group;
}

QWidget* TicketFilterControls::buildSettlementGroup() {
    auto* group = new QGroupBox(TicketText::SettlementGroup);
    auto* layout = new QVBoxLayout(group);
    optAllFeetab = radio(TicketText::AllTickets, layout);
    optSettleTicket = radio(TicketText::SettledTickets, layout);
    optNoSettleTicket = radio(TicketText::UnsettledTickets, layout);
    // Unsettled is checked first, the same default that TicketFilter uses.
    optNoSettleTicket->setChecked(true);
    for (QRadioButton* option : {optAllFeetab, optSettleTicket, optNoSettleTicket})
        connect(option, &QRadioButton::toggled, this, &TicketFilterControls::changed);
    return group;
}

void TicketFilterControls::enableTimePickers(bool enabled) {
    // The explicit QWidget* list is needed because the pickers have two different types, from
    // which a plain braced list cannot deduce one element type.
    for (QWidget* picker :
         std::initializer_list<QWidget*>{dtpStartDate, dtpStartTime, dtpEndDate, dtpEndTime})
        picker->setEnabled(enabled);
}

void TicketFilterControls::setDatesToToday() {
    // Today comes from clock(), the same source the panel uses for report and export dates.
    const QDate today = clock().currentDateTime().date();
    dtpStartDate->setDate(today);
    dtpEndDate->setDate(today);
}

TicketFilter TicketFilterControls::filter() const {
    TicketFilter filter;
    // The chain falls through to Called whenever neither of the first two buttons is checked.
    filter.target = optNoLimit->isChecked()   ? NumberTarget::NoLimit
                    : optCalling->isChecked() ? NumberTarget::Calling
                                              : NumberTarget::Called;
    filter.value = txtQueryValue->text();
    filter.timeLimit = chkTimeLimit->isChecked();
    filter.startDate = dtpStartDate->date();
    filter.startTime = dtpStartTime->time();
    filter.endDate = dtpEndDate->date();
    filter.endTime = dtpEndTime->time();
    for (int i = 0; i < TicketClassCount; ++i)
        filter.classes[i] = chkTicketType[i]->isChecked();
    // Likewise, Unsettled is chosen whenever neither All nor Settled is checked.
    filter.settlement = optAllFeetab->isChecked()      ? Settlement::All
                        : optSettleTicket->isChecked() ? Settlement::Settled
                                                       : Settlement::Unsettled;
    return filter;
}

} // namespace pabx
