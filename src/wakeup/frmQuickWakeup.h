#pragma once

#include <QWidget>
#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;
class QTimer;

namespace pabx {

class BatchLink;
class ExtDirectory;
class WakeRecordModel;
class WakeService;

// The quick wake-up window (command 5015): sets one wake-up time and number of days for any
// number of extensions in one paced batch, lists the extensions that have a wake-up and cancels
// selected ones, and shows the log of the switch's wake-up reports. While it is open the main
// window is disabled and minimised (the hold hook does that).
class frmQuickWakeup final : public QWidget {
    Q_OBJECT
public:
    // hold(true) when the window opens, hold(false) when it closes.
    frmQuickWakeup(WakeService& service, BatchLink& link, const ExtDirectory& directory,
                   std::function<void(bool open)> hold, QWidget* parent = nullptr);
    ~frmQuickWakeup() override;

    // Opens the window (or brings it to the front when it is open).
    void open();

    // The buttons.
    void confirmSettings();       // "确认设置"
    void deleteSelectedWakeUps(); // "删除选择的叫醒"
    void saveDefaults();          // "设为默认值"
    void clearRecords();          // "清除叫醒记录"
    void showHelp();
    // tmrRefreshWakeUser: the list of extensions with a wake-up, from InsideExt.
    void refreshWakeUsers();

    QListWidget* lstUser;
    QLineEdit* txtPositionUser;
    QLineEdit* txtWakeTime;
    QLineEdit* txtWakeCount;
    QPushButton* cmdSetDefault;
    QPushButton* cmdConfirm;
    QPushButton* cmdHelp;
    QListWidget* lstWakeUser;
    QPushButton* cmdDeleteWake;
    QTableView* grdWakeRecord;
    QPushButton* cmdClearRecord;
    QTimer* tmrRefreshWakeUser;

    WakeRecordModel& records() { return *records_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildParamsFrame();
    QWidget* buildWakeUsersFrame();
    QWidget* buildLogFrame();
    void fillUsers();
    void locateUser(const QString& text);
    void ReadWakeupRecord();
    // QuickWakeupWithCount for every number, in a paced batch; reports the numbers not set.
    void runBatch(const QStringList& numbers, const QString& time, const QString& days);

    WakeService& service_;
    BatchLink& link_;
    const ExtDirectory& directory_;
    std::function<void(bool)> hold_;
    WakeRecordModel* records_;
};

} // namespace pabx
