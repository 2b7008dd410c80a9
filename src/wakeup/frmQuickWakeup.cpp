/*
 * Runs the quick wake-up window, which has three frames side by side: extension choice with time
 * and days, extensions that have a wake-up, and the log grid. Confirm and delete both go through
 * runBatch. It calls QuickWakeupWithCount for each number over BatchLink with a progress window,
 * then lists the numbers not found or not confirmed. open sets the service's window flag, and
 * closeEvent and the destructor clear it. While the flag is set, recordLogged reloads the log.
 * recordLogged, wakeUsersChanged and each batch step restart the single-shot timer that reloads
 * the wake-up list from the database.
 */
#include "wakeup/frmQuickWakeup.h"

#include "core/AppState.h"
#include "core/Prompter.h"
#include "core/SaveClass.h"
#include "link/Codecs.h"
#include "link/Twips.h"
#include "params/common/ExtDirectory.h"
#include "params/grid/BatchLink.h"
#include "wakeup/WakeInput.h"
#include "wakeup/WakeRecordModel.h"
#include "wakeup/WakeService.h"
#include "wakeup/WakeTexts.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace pabx {

namespace {
// The timer is restarted on each event, so a burst of events gives a single reload of the wake-up
// list, 500 ms after the last one.
constexpr int RefreshDelayMs = 500;
// Both an "HHMM" time and the cancel value "FFFF" are four characters long.
constexpr int TimeChars = 4;

// Texts come back in row order, not in the order they were clicked.
QStringList selectedTexts(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected())
            texts.append(list->item(row)->text());
    return texts;
}

// The extension number of an item of the wake-up list ("8005 -> 7:30").
QString numberOfWakeItem(const QString& text) {
    // This returns the text before the first separator, or the whole text if there is no
    // separator.
    return text.section(WakeText::WakeUserSeparator, 0, 0);
}

// A frame with a list or grid over its one button.
QGroupBox* frameOver(const QString& caption, QWidget* view, QPushButton* button, QWidget* parent) {
    auto* frame = new QGroupBox(caption, parent);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(view, 1);
    layout->addWidget(button);
    return frame;
}

QPushButton* button(const QString& text, const QString& tip, QWidget* parent) {
    auto* pushButton = new QPushButton(text, parent);
    pushButton->setToolTip(tip);
    return pushButton;
}
} // namespace

frmQuickWakeup::frmQuickWakeup(WakeService& service, BatchLink& link, const ExtDirectory& directory,
                               std::function<void(bool open)> hold, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      service_(service), link_(link), directory_(directory), hold_(std::move(hold)),
      records_(new WakeRecordModel(service.database(), this)) {
    setWindowTitle(WakeText::Caption);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildParamsFrame(), 3);
    layout->addWidget(buildWakeUsersFrame(), 2);
    layout->addWidget(buildLogFrame(), 6);

    tmrRefreshWakeUser = new QTimer(this);
    tmrRefreshWakeUser->setSingleShot(true);
    tmrRefreshWakeUser->setInterval(RefreshDelayMs);
    connect(tmrRefreshWakeUser, &QTimer::timeout, this, &frmQuickWakeup::refreshWakeUsers);
    // A logged report reloads the log at once. The wake-up list follows after the delay, since the
    // report can change an extension's wake-up fields.
    connect(&service_, &WakeService::recordLogged, this, [this] {
        ReadWakeupRecord();
        tmrRefreshWakeUser->start();
    });
    // qOverload picks the argument-less QTimer::start, which is overloaded.
    connect(&service_, &WakeService::wakeUsersChanged, tmrRefreshWakeUser, qOverload<>(&QTimer::start));
    resize(1180, 560);
}

// Clears the flag even if the window is destroyed without a close event, so the service stops
// emitting window signals.
frmQuickWakeup::~frmQuickWakeup() {
    service_.setWindowOpen(false);
}

QWidget* frmQuickWakeup::buildParamsFrame() {
    auto* frame = new QGroupBox(WakeText::ParamsFrame, this);
    lstUser = new QListWidget(frame);
    lstUser->setSelectionMode(QAbstractItemView::ExtendedSelection);
    txtPositionUser = new QLineEdit(frame);
    txtWakeTime = new QLineEdit(frame);
    txtWakeTime->setToolTip(WakeText::TimeTip);
    txtWakeCount = new QLineEdit(frame);
    txtWakeCount->setToolTip(WakeText::DaysTip);
    cmdSetDefault = button(WakeText::SetDefault, WakeText::SetDefaultTip, frame);
    cmdConfirm = button(WakeText::Confirm, WakeText::ConfirmTip, frame);
    cmdHelp = new QPushButton(frame);
    cmdHelp->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(WakeText::SearchLabel, frame), 0, 0);
    fields->addWidget(txtPositionUser, 0, 1);
    fields->addWidget(new QLabel(WakeText::TimeLabel, frame), 1, 0);
    fields->addWidget(txtWakeTime, 1, 1);
    fields->addWidget(new QLabel(WakeText::DaysLabel, frame), 2, 0);
    fields->addWidget(txtWakeCount, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSetDefault);
    buttons->addWidget(cmdConfirm);
    buttons->addWidget(cmdHelp);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(new QLabel(WakeText::UsersLabel, frame));
    layout->addWidget(lstUser, 1);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    // Locating runs on every keystroke in the search field.
    connect(txtPositionUser, &QLineEdit::textChanged, this, &frmQuickWakeup::locateUser);
    connect(cmdSetDefault, &QPushButton::clicked, this, &frmQuickWakeup::saveDefaults);
    connect(cmdConfirm, &QPushButton::clicked, this, &frmQuickWakeup::confirmSettings);
    connect(cmdHelp, &QPushButton::clicked, this, &frmQuickWakeup::showHelp);
    return frame;
}

QWidget* frmQuickWakeup::buildWakeUsersFrame() {
    lstWakeUser = new QListWidget(this);
    lstWakeUser->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cmdDeleteWake = new QPushButton(WakeText::DeleteSelected, this);
    connect(cmdDeleteWake, &QPushButton::clicked, this, &frmQuickWakeup::deleteSelectedWakeUps);
    return frameOver(WakeText::WakeUsersFrame, lstWakeUser, cmdDeleteWake, this);
}

QWidget* frmQuickWakeup::buildLogFrame() {
    grdWakeRecord = new QTableView(this);
    grdWakeRecord->setModel(records_);
    grdWakeRecord->verticalHeader()->hide();
    grdWakeRecord->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdWakeRecord->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdWakeRecord->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdWakeRecord->horizontalHeader()->setStretchLastSection(true);
    grdWakeRecord->setWordWrap(false);
    // At least its 2000 twips, and wide enough for a whole date and time.
    const QString sampleTime =
        QDateTime(QDate(2000, 12, 31), QTime(23, 59, 59)).toString(WakeRecordTimeFormat);
    // The sample uses two digits in every field, so its width covers any time formatted the same
    // way. The 16 pixels are padding.
    grdWakeRecord->setColumnWidth(WakeRecordModel::TimeColumn,
                                  std::max(twipsToPixelsX(WakeRecordModel::TimeColumnTwips, grdWakeRecord),
                                           grdWakeRecord->fontMetrics().horizontalAdvance(sampleTime) + 16));
    cmdClearRecord = new QPushButton(WakeText::ClearLog, this);
    connect(cmdClearRecord, &QPushButton::clicked, this, &frmQuickWakeup::clearRecords);
    return frameOver(WakeText::LogFrame, grdWakeRecord, cmdClearRecord, this);
}

void frmQuickWakeup::open() {
    // A second open only brings the window forward. Nothing is reloaded.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    // The flag is set and the timer started before the lists load, so the wake-up list fills in
    // after the delay.
    service_.setWindowOpen(true);
    tmrRefreshWakeUser->start();
    fillUsers();
    const SaveClass settings;
    txtWakeTime->setText(settings.readString(StringSlot::WakeTime));
    txtWakeCount->setText(QString::number(settings.readLong(LongSlot::WakeDays)));
    ReadWakeupRecord();
    // The window is centred using the size from resize, before it is first shown.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    if (hold_)
        hold_(true);
}

void frmQuickWakeup::closeEvent(QCloseEvent* event) {
    // The flag is cleared and the main window released on every close.
    service_.setWindowOpen(false);
    if (hold_)
        hold_(false);
    QWidget::closeEvent(event);
}

// Every extension number of the ports in use, in port order. A port without a number cannot be
// named, so it is not listed.
void frmQuickWakeup::fillUsers() {
    lstUser->clear();
    // The larger of the two counts is never read past, so a short directory is not overrun.
    const int ports = std::min(appState().ExtPortCount, directory_.size());
    for (int port = 0; port < ports; ++port)
        if (!directory_.code(port).isEmpty())
            lstUser->addItem(directory_.code(port));
}

// Empty search text leaves the selection as it is. Otherwise the first number containing the text
// is selected and scrolled to the top. If nothing matches, the selection stays cleared.
void frmQuickWakeup::locateUser(const QString& text) {
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return;
    lstUser->clearSelection();
    for (int row = 0; row < lstUser->count(); ++row) {
        if (lstUser->item(row)->text().contains(wanted)) {
            lstUser->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            lstUser->scrollToItem(lstUser->item(row), QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

void frmQuickWakeup::ReadWakeupRecord() {
    records_->ReadWakeupRecord();
    grdWakeRecord->scrollToBottom(); // the newest report in view
}

void frmQuickWakeup::refreshWakeUsers() {
    // The timer is stopped so a direct call also drops a pending timeout.
    tmrRefreshWakeUser->stop();
    lstWakeUser->clear();
    for (const WakeUser& user : wakeUsers(service_.database())) {
        auto* item =
            new QListWidgetItem(user.number + WakeText::WakeUserSeparator + cnvPABXWakeTime(user.wakeTime));
        // The port is kept on the item, but deletion reads the number back from the item's text.
        item->setData(Qt::UserRole, user.port);
        lstWakeUser->addItem(item);
    }
}

void frmQuickWakeup::confirmSettings() {
    const QString time = txtWakeTime->text().trimmed();
    // The time must be four characters and either "FFFF" or a valid time. The days are checked
    // even when "FFFF" cancels.
    if (time.size() != TimeChars || (time != NoWakeTime && !parseWakeTime(time))) {
        showMessage(WakeText::TimeNotSet, MsgIcon::Information);
        return;
    }
    if (!parseWakeDays(txtWakeCount->text())) {
        showMessage(WakeText::DaysNotSet, MsgIcon::Information);
        return;
    }
    const QStringList numbers = selectedTexts(lstUser);
    if (numbers.isEmpty()) {
        showMessage(WakeText::NoneSelected, MsgIcon::Information);
        return;
    }
    runBatch(numbers, time, txtWakeCount->text());
}

void frmQuickWakeup::deleteSelectedWakeUps() {
    QStringList numbers;
    for (const QString& text : selectedTexts(lstWakeUser))
        numbers.append(numberOfWakeItem(text));
    if (numbers.isEmpty()) {
        showMessage(WakeText::NoneSelectedToDelete, MsgIcon::Information);
        return;
    }
    // The days "00" do not matter here, because wakeLineOf never parses days for an "FFFF" time.
    runBatch(numbers, NoWakeTime, QStringLiteral("00"));
}

void frmQuickWakeup::runBatch(const QStringList& numbers, const QString& time, const QString& days) {
    // Each line is sent and waits for the switch's echo through BatchLink.
    const ConfirmedSend send = [this](const QString& line) {
        return link_.SendAndConfirm(line);
    };
    QStringList notFound;
    QStringList notSet;
    // The progress window counts one step per number.
    link_.ShowProgress(int(numbers.size()));
    for (const QString& number : numbers) {
        // A closed progress window or a lost link stops the batch: the rest are not set.
        if (link_.TransferCancelled()) {
            notSet.append(number);
            continue;
        }
        // Each number is looked up on its own. Refused and NotConfirmed both end up in notSet.
        const WakeSetResult result = QuickWakeupWithCount(number, time, days, send, service_.database());
        if (result == WakeSetResult::NotFound)
            notFound.append(number);
        else if (result != WakeSetResult::Confirmed)
            notSet.append(number);
        // Restarting after each number delays the list reload until RefreshDelayMs after the last
        // restart.
        tmrRefreshWakeUser->start();
    }
    link_.HideProgress();
    // A batch that sets every number shows no message.
    QStringList report;
    if (!notFound.isEmpty())
        report.append(WakeText::NumbersNotFound + notFound.join(QStringLiteral("、")));
    if (!notSet.isEmpty())
        report.append(WakeText::NotConfirmed + notSet.join(QStringLiteral("、")));
    if (!report.isEmpty())
        showMessage(report.join(QStringLiteral("\n\n")), MsgIcon::Information);
}

void frmQuickWakeup::saveDefaults() {
    // Time and days are checked and saved independently, so a valid one is saved even when the
    // other is rejected.
    const SaveClass settings;
    const QString time = txtWakeTime->text().trimmed();
    if (time.size() != TimeChars)
        showMessage(WakeText::DefaultTimeLength, MsgIcon::Information);
    else if (!parseWakeTime(time))
        showMessage(WakeText::DefaultTimeOutOfRange, MsgIcon::Information);
    else
        settings.writeString(StringSlot::WakeTime, time);
    if (const std::optional<int> days = parseWakeDays(txtWakeCount->text(), 1))
        settings.writeLong(LongSlot::WakeDays, *days);
    else
        showMessage(WakeText::DefaultDaysRange, MsgIcon::Information);
}

void frmQuickWakeup::clearRecords() {
    // The grid is reloaded whether or not the operator confirmed the clear.
    if (askDestructive(WakeText::ConfirmClear, MsgButtons::OkCancel) == MsgAnswer::Ok)
        clearWakeRecords(service_.database());
    ReadWakeupRecord();
}

void frmQuickWakeup::showHelp() {
    // The help text is shown in an information box.
    showMessage(WakeText::Help, MsgIcon::Information);
}

} // namespace pabx
