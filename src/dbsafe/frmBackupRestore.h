#pragma once

#include "dbsafe/BackupRestore.h"

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace pabx {

class FileChooser;

// The backup tool's only window, "交换机备份恢复工具": backup and restore of either database,
// compaction of both, and the status line Label1. Each button is disabled while its operation
// runs, and enabled again at its end, whatever the outcome.
class frmBackupRestore : public QWidget {
    Q_OBJECT
public:
    // files: the file dialogs (Qt's own unless a test passes its own).
    explicit frmBackupRestore(const QString& directory, FileChooser* files = nullptr,
                              QWidget* parent = nullptr);
    ~frmBackupRestore() override;

    QPushButton* cmdBackupBill() const { return cmdBackupBill_; }
    QPushButton* cmdBackupSwitch() const { return cmdBackupSwitch_; }
    QPushButton* cmdRestoreBill() const { return cmdRestoreBill_; }
    QPushButton* cmdRestoreSwitch() const { return cmdRestoreSwitch_; }
    QPushButton* cmdRepair() const { return cmdRepair_; }
    QLabel* Label1() const { return label1_; }
    BackupRestore& operations() { return *operations_; }

private:
    void setStatus(const QString& text);
    void connectButton(QPushButton* button, std::function<void()> operation);

    std::unique_ptr<FileChooser> ownFiles_;
    QPushButton* cmdBackupBill_;
    QPushButton* cmdBackupSwitch_;
    QPushButton* cmdRestoreBill_;
    QPushButton* cmdRestoreSwitch_;
    QPushButton* cmdRepair_;
    QLabel* label1_;
    std::unique_ptr<BackupRestore> operations_;
};

} // namespace pabx
