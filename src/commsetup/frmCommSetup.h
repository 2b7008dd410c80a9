#pragma once

#include "commsetup/CommSettings.h"
#include "commsetup/ModuleSetup.h"
#include "commsetup/NetworkAdapters.h"
#include "core/SaveClass.h"

#include <QDialog>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace pabx {

class TicketForwarder;

// "通讯设置" (command 5010): how the console reaches the switch, the switch's network module, and
// ticket forwarding. It edits the settings store, which takes effect at the next start; only the
// forwarding's transport and content modes change at once. While it is open the main window takes
// no input and the dialog stays on top.
class frmCommSetup final : public QDialog {
    Q_OBJECT
public:
    struct Links {
        SaveClass settings;
        TicketForwarder* forwarder = nullptr; // the running forwarding, when there is one
        ModulePorts modulePorts{};
        std::function<std::vector<NetworkAdapter>()> listAdapters = listNetworkAdapters;
    };

    explicit frmCommSetup(Links links, QWidget* parent = nullptr);

    // Shows the stored settings and the computer's adapters (the first one chosen), and opens.
    void open() override;
    // "确认": checks and stores every setting, says that a restart is needed, and closes; an
    // address or port that cannot be used keeps the dialog open after its message.
    void confirm();
    // "搜索设备", a double-click on a device line, "绑定设备", "修改参数".
    void searchDevices();
    void readDevice(QTreeWidgetItem* item);
    void bindDevice();
    void modifyDevice();

    // What the controls hold now.
    CommSettings settingsShown() const;

    QTabWidget* tabs;
    // Tab "通讯连接设置".
    QRadioButton* OptCom;
    QRadioButton* OptNet;
    QComboBox* cboCom;
    QLineEdit* txtIPAddr;
    QLineEdit* txtNetPort;
    QCheckBox* chkDownloadIntegratedParameter;
    // Tab "交换机内置网卡设置".
    QComboBox* cboNetAdapter;
    QLabel* lblLocalIP;
    QTreeWidget* ListView1;
    QLineEdit* txtDeviceName;
    QLineEdit* txtDeviceIP;
    QLineEdit* txtDevicePort;
    QPushButton* btnSearch;
    QPushButton* btnBindDevice;
    QPushButton* btnModify;
    // Tab "转发设置".
    QRadioButton* rbnNoRetrans;
    QRadioButton* rbnComRetrans;
    QRadioButton* rbnNetRetrans;
    QComboBox* cboRetransCommPort;
    QComboBox* cboBaud;
    QComboBox* cboParity;
    QComboBox* cboDataBit;
    QComboBox* cboStopBit;
    QLineEdit* txtRetransIP;
    QLineEdit* txtRetransPort;
    QRadioButton* rbnTicketOnly;
    QRadioButton* rbnAcceptParam;
    QRadioButton* rbnExtForm;

private:
    QWidget* buildConnectionTab();
    QWidget* buildModuleTab();
    QWidget* buildForwardTab();
    void showSettings(const CommSettings& settings);
    void listAdapters();
    void showAdapter(int index);
    const NetworkAdapter* chosenAdapter() const;
    void addDevice(const FoundModule& module);
    void clearDevices();

    Links links_;
    ModuleSetup module_;
    std::vector<NetworkAdapter> adapters_;
};

} // namespace pabx
