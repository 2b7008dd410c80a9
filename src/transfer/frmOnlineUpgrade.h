#pragma once

#include "transfer/FileChooser.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;

namespace pabx {

class FirmwareDumpModel;
class TransferProgressBar;
class FirmwareUpgrade;

// "在线升级交换机固件": loads a firmware image, shows it as a hexadecimal dump and sends it to the
// switch with FirmwareUpgrade. Closing the window stops a running upgrade.
class frmOnlineUpgrade final : public QDialog {
    Q_OBJECT
public:
    explicit frmOnlineUpgrade(FirmwareUpgrade& upgrade, QWidget* parent = nullptr);

    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

    // "加载文件" and "开始升级".
    void loadFile();
    void startUpgrade();
    // Every way of closing the window ends here: a running upgrade stops.
    void done(int result) override;

    QPushButton* cmdLoadFile;
    QPushButton* cmdUpgrade;
    QLabel* lblFileUrl;
    QLabel* lblTotalCount;
    QLabel* lblHasBeenSent;
    QLabel* lblSurplus;
    TransferProgressBar* ProgressBar1;
    QTableView* msgFileInfo;

private:
    QLayout* buildCounters();
    void buildDump();
    void showCounts(int sent);
    void setTransferring(bool transferring);

    FirmwareUpgrade& upgrade_;
    FirmwareDumpModel* dump_;
    FileChooser chooseFile_;
    int totalFrames_ = 0;
};

} // namespace pabx
