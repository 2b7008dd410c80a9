/*
 * A dialog with three tabs: the link to the switch, the network module tools and ticket
 * forwarding. open() shows the stored settings in the widgets and refreshes the adapter list.
 * confirm() reads the widgets back into CommSettings, checks them, stores them and updates the
 * forwarder. The module tab is a front end to a ModuleSetup: a search fills the device list
 * through moduleFound, a double-click reads a module whose port then arrives through
 * configurationRead, and Modify writes the typed fields back. Bind copies a device's address and
 * port into the connection tab without storing them.
 */
#include "commsetup/frmCommSetup.h"

#include "commsetup/CommSetupTexts.h"
#include "core/DialogButtons.h"
#include "core/Prompter.h"
#include "link/LinkSettings.h"
#include "link/TicketForwarder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace pabx {

namespace T = CommSetupText;

namespace {
// The number of entries in each serial port list. Port n sits at index n - 1 both when settings
// are shown and when they are read back.
constexpr int SerialPorts = 16;
// Stored values are matched to these lists by text, and parity by its first letter.
const QStringList Bauds = {"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"};
const QStringList Parities = {"Even", "Mark", "None", "Odd", "Space"};
const QStringList DataBits = {"7", "8"};
const QStringList StopBits = {"1", "2"};
// The column order of the device list, which addDevice fills in the same order.
enum DeviceColumn { NameColumn, AddressColumn, MacColumn, VersionColumn };

// "COM1" to "COM16"; each entry's tip names the device it opens.
QComboBox* serialPortList() {
    auto* list = new QComboBox;
    for (int port = 1; port <= SerialPorts; ++port) {
        list->addItem(QStringLiteral("COM%1").arg(port));
        // Tooltips are set by index port - 1, so COM1 at index 0 gets the device name of port 1.
        list->setItemData(port - 1, serialDeviceName(port), Qt::ToolTipRole);
    }
    return list;
}

QComboBox* fixedList(const QStringList& items) {
    auto* list = new QComboBox;
    list->addItems(items);
    return list;
}

// Selects the entry with this text, or the entry `fallback` when there is none.
void selectText(QComboBox* list, const QString& text, const QString& fallback) {
    const int index = list->findText(text);
    // When neither text is in the list, findText gives -1 and the list shows no selection.
    list->setCurrentIndex(index >= 0 ? index : list->findText(fallback));
}

QLineEdit* addressField() {
    auto* field = new QLineEdit;
    field->setMaximumWidth(180);
    return field;
}

QLineEdit* portField() {
    auto* field = new QLineEdit;
    field->setMaximumWidth(90);
    return field;
}

QGroupBox* group(const QString& caption, QLayout* contents) {
    auto* box = new QGroupBox(caption);
    box->setLayout(contents);
    return box;
}

// Radio buttons side by side, one choice among them.
QLayout* radioRow(std::initializer_list<QRadioButton*> options) {
    auto* row = new QHBoxLayout;
    // The group is owned by the row layout and makes these buttons a single choice, whichever
    // widget ends up as their parent.
    auto* choice = new QButtonGroup(row);
    for (QRadioButton* option : options) {
        choice->addButton(option);
        row->addWidget(option);
    }
    row->addStretch(1);
    return row;
}

QLabel* wrappedLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}
} // namespace

// Builds the tabs first and then wires ModuleSetup's signals. module_ talks on the ports given in
// links.
frmCommSetup::frmCommSetup(Links links, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), links_(std::move(links)),
      module_(links_.modulePorts) {
    setObjectName(QStringLiteral("frmCommSetup"));
    setWindowTitle(T::Caption);
    tabs = new QTabWidget;
    tabs->addTab(buildConnectionTab(), T::ConnectionTab);
    tabs->addTab(buildModuleTab(), T::ModuleTab);
    tabs->addTab(buildForwardTab(), T::ForwardTab);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Confirm runs confirm(), which closes the dialog only after storing settings that passed the
    // check.
    addConfirmButtons(buttons, this, T::Confirm, T::Cancel, [this] { confirm(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);
    resize(860, 500);

    connect(&module_, &ModuleSetup::moduleFound, this, &frmCommSetup::addDevice);
    // A read reply fills only the port field; readDevice has already taken the name and address
    // from the list row.
    connect(&module_, &ModuleSetup::configurationRead, this,
            [this](int port) { txtDevicePort->setText(QString::number(port)); });
    // The box is shown once the socket's handler has returned.
    connect(
        &module_, &ModuleSetup::configurationWritten, this,
        [] { showMessage(T::ModifyDone, MsgIcon::Information); }, Qt::QueuedConnection);
}

QWidget* frmCommSetup::buildConnectionTab() {
    // OptCom and OptNet end up in different group boxes, so auto-exclusion alone would not tie
    // them together; the kind group below does that.
    OptCom = new QRadioButton(T::SerialOption);
    OptNet = new QRadioButton(T::NetworkOption);
    cboCom = serialPortList();
    txtIPAddr = addressField();
    txtNetPort = portField();
    chkDownloadIntegratedParameter = new QCheckBox(T::VerifyAtStart);

    auto* serial = new QFormLayout;
    serial->addRow(OptCom);
    serial->addRow(T::SerialPortLabel, cboCom);
    auto* network = new QFormLayout;
    network->addRow(OptNet);
    network->addRow(T::AddressLabel, txtIPAddr);
    network->addRow(T::PortLabel, txtNetPort);
    auto* kind = new QButtonGroup(this); // the two choices stand in separate boxes
    kind->addButton(OptCom);
    kind->addButton(OptNet);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(group(QString(), serial));
    kinds->addWidget(group(QString(), network), 1);

    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(kinds);
    layout->addWidget(chkDownloadIntegratedParameter);
    layout->addStretch(1);
    layout->addWidget(wrappedLabel(T::ConnectionNote));
    return tab;
}

QWidget* frmCommSetup::buildModuleTab() {
    cboNetAdapter = new QComboBox;
    cboNetAdapter->setToolTip(T::AdapterTip);
    lblLocalIP = new QLabel;
    btnSearch = new QPushButton(T::SearchButton);
    // A flat device list: with setRootIsDecorated(false), no branch indicators are drawn.
    ListView1 = new QTreeWidget;
    ListView1->setHeaderLabels(T::DeviceColumns);
    ListView1->setRootIsDecorated(false);
    ListView1->setColumnWidth(NameColumn, 170);
    ListView1->setColumnWidth(AddressColumn, 120);
    ListView1->setColumnWidth(MacColumn, 150);
    txtDeviceName = new QLineEdit;
    txtDeviceIP = addressField();
    txtDevicePort = portField();
    btnBindDevice = new QPushButton(T::BindButton);
    btnModify = new QPushButton(T::ModifyButton);

    auto* adapter = new QHBoxLayout;
    adapter->addWidget(cboNetAdapter, 1);
    adapter->addWidget(lblLocalIP);
    adapter->addWidget(btnSearch);
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(T::DeviceNameLabel), 0, 0);
    fields->addWidget(txtDeviceName, 0, 1);
    fields->addWidget(new QLabel(T::DeviceAddressLabel), 0, 2);
    fields->addWidget(txtDeviceIP, 0, 3);
    fields->addWidget(new QLabel(T::DevicePortLabel), 0, 4);
    fields->addWidget(txtDevicePort, 0, 5);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    actions->addWidget(btnBindDevice);
    actions->addWidget(btnModify);
    auto* devices = new QVBoxLayout;
    devices->addLayout(adapter);
    devices->addWidget(new QLabel(T::DeviceListLabel));
    devices->addWidget(ListView1, 1);
    devices->addLayout(fields);
    devices->addLayout(actions);

    // Carriage returns are removed from the steps text so only '\n' breaks the lines.
    auto* steps = wrappedLabel(QString(T::ModuleSteps).remove(QLatin1Char('\r')));
    steps->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    steps->setFixedWidth(260);
    auto* tab = new QWidget;
    auto* layout = new QHBoxLayout(tab);
    layout->addWidget(steps);
    layout->addLayout(devices, 1);

    // The local address label follows whichever adapter is chosen in the box.
    connect(cboNetAdapter, &QComboBox::currentIndexChanged, this, &frmCommSetup::showAdapter);
    connect(btnSearch, &QPushButton::clicked, this, &frmCommSetup::searchDevices);
    // A double-click on a device row reads that module's configuration.
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &frmCommSetup::readDevice);
    connect(btnBindDevice, &QPushButton::clicked, this, &frmCommSetup::bindDevice);
    connect(btnModify, &QPushButton::clicked, this, &frmCommSetup::modifyDevice);
    return tab;
}

QWidget* frmCommSetup::buildForwardTab() {
    rbnNoRetrans = new QRadioButton(T::ForwardOff);
    rbnComRetrans = new QRadioButton(T::ForwardSerial);
    rbnNetRetrans = new QRadioButton(T::ForwardNetwork);
    cboRetransCommPort = serialPortList();
    cboBaud = fixedList(Bauds);
    cboParity = fixedList(Parities);
    cboDataBit = fixedList(DataBits);
    cboStopBit = fixedList(StopBits);
    txtRetransIP = addressField();
    txtRetransPort = portField();
    rbnTicketOnly = new QRadioButton(T::ContentTicketsOnly);
    rbnAcceptParam = new QRadioButton(T::ContentPassLines);
    rbnExtForm = new QRadioButton(T::ContentByNumber);
    rbnExtForm->setToolTip(T::ContentByNumberTip);

    auto* serial = new QFormLayout;
    serial->addRow(T::ForwardPortLabel, cboRetransCommPort);
    serial->addRow(T::BaudLabel, cboBaud);
    serial->addRow(T::ParityLabel, cboParity);
    serial->addRow(T::DataBitsLabel, cboDataBit);
    serial->addRow(T::StopBitsLabel, cboStopBit);
    auto* network = new QFormLayout;
    network->addRow(T::PeerAddressLabel, txtRetransIP);
    network->addRow(T::PeerPortLabel, txtRetransPort);
    auto* settings = new QHBoxLayout;
    settings->addWidget(group(T::ForwardSerial, serial));
    settings->addWidget(group(T::ForwardNetwork, network), 1);

    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(
        group(T::ForwardTransportCaption, radioRow({rbnNoRetrans, rbnComRetrans, rbnNetRetrans})));
    layout->addLayout(settings);
    layout->addWidget(group(T::ForwardContentCaption, radioRow({rbnTicketOnly, rbnAcceptParam, rbnExtForm})));
    layout->addStretch(1);
    return tab;
}

void frmCommSetup::open() {
    // The settings are shown before the dialog opens. Each opening starts with an empty device
    // list and a fresh adapter list.
    showSettings(loadCommSettings(links_.settings));
    clearDevices();
    listAdapters();
    QDialog::open(); // returns at once; the main window takes no input meanwhile
    raise();
    activateWindow();
}

void frmCommSetup::showSettings(const CommSettings& settings) {
    (settings.linkKind == LinkKind::Network ? OptNet : OptCom)->setChecked(true);
    cboCom->setCurrentIndex(settings.serialPort - 1);
    txtIPAddr->setText(settings.switchHost);
    txtNetPort->setText(settings.switchPort);
    chkDownloadIntegratedParameter->setChecked(settings.verifyAtStart);

    QRadioButton* const transports[] = {rbnNoRetrans, rbnComRetrans, rbnNetRetrans};
    // The enum value indexes the array directly, so its values must be 0, 1 and 2 in the button
    // order Off, Serial, Network, the order settingsShown maps them back in.
    transports[int(settings.forwardTransport)]->setChecked(true);
    cboRetransCommPort->setCurrentIndex(settings.forwardSerialPort - 1);
    // A baud that is not in the list, such as 300, falls back to 2400.
    selectText(cboBaud, QString::number(settings.forwardLine.baud), QStringLiteral("2400"));
    // The stored parity is a single character matched against each name's first letter, so 'N'
    // selects "None". An unknown letter finds nothing, and the empty text then falls back to
    // "None".
    const auto parity = std::find_if(Parities.cbegin(), Parities.cend(), [&](const QString& name) {
        return name.at(0) == settings.forwardLine.parity;
    });
    selectText(cboParity, parity != Parities.cend() ? *parity : QString(), QStringLiteral("None"));
    selectText(cboDataBit, QString::number(settings.forwardLine.dataBits), QStringLiteral("8"));
    selectText(cboStopBit, QString::number(settings.forwardLine.stopBits), QStringLiteral("1"));
    txtRetransIP->setText(settings.peerHost);
    txtRetransPort->setText(settings.peerPort);
    QRadioButton* const contents[] = {rbnTicketOnly, rbnAcceptParam, rbnExtForm};
    contents[int(settings.forwardContent)]->setChecked(true);
}

CommSettings frmCommSetup::settingsShown() const {
    CommSettings settings;
    // Any state in which OptNet is unchecked reads back as a serial link.
    settings.linkKind = OptNet->isChecked() ? LinkKind::Network : LinkKind::Serial;
    settings.serialPort = cboCom->currentIndex() + 1;
    settings.switchHost = txtIPAddr->text();
    settings.switchPort = txtNetPort->text();
    settings.verifyAtStart = chkDownloadIntegratedParameter->isChecked();
    // With neither the serial nor the network button checked, forwarding reads back as Off.
    settings.forwardTransport = rbnComRetrans->isChecked()   ? RetransTransport::Serial
                                : rbnNetRetrans->isChecked() ? RetransTransport::Network
                                                             : RetransTransport::Off;
    settings.forwardSerialPort = cboRetransCommPort->currentIndex() + 1;
    // Parity is stored as the first letter of the list text, so "Odd" gives 'O'.
    settings.forwardLine = SerialLine{cboBaud->currentText().toInt(), cboParity->currentText().at(0),
                                      cboDataBit->currentText().toInt(), cboStopBit->currentText().toInt()};
    settings.peerHost = txtRetransIP->text();
    settings.peerPort = txtRetransPort->text();
    settings.forwardContent = rbnAcceptParam->isChecked() ? RetransContent::PassLines
                              : rbnExtForm->isChecked()   ? RetransContent::ByNumber
                                                          : RetransContent::TicketsOnly;
    return settings;
}

void frmCommSetup::confirm() {
    const CommSettings settings = settingsShown();
    // While commSettingsProblem reports a problem, nothing is stored and the dialog stays open.
    if (const std::optional<QString> problem = commSettingsProblem(settings)) {
        showMessage(*problem, MsgIcon::Warning);
        return;
    }
    storeCommSettings(links_.settings, settings);
    // The forwarder may be absent; when it is present, it takes the new forwarding modes at once.
    if (links_.forwarder)
        links_.forwarder->setModes(settings.forwardTransport, settings.forwardContent);
    showMessage(T::RestartNote, MsgIcon::Information);
    accept();
}

void frmCommSetup::listAdapters() {
    adapters_ = links_.listAdapters();
    // Signals are blocked so that clearing and refilling the box do not call showAdapter on every
    // change; it is called once below.
    const QSignalBlocker quiet(cboNetAdapter);
    cboNetAdapter->clear();
    for (const NetworkAdapter& adapter : adapters_)
        cboNetAdapter->addItem(adapter.description);
    // With no adapters the index is -1, and the label then shows only its prefix.
    cboNetAdapter->setCurrentIndex(adapters_.empty() ? -1 : 0);
    showAdapter(cboNetAdapter->currentIndex());
}

void frmCommSetup::showAdapter(int index) {
    const bool valid = index >= 0 && size_t(index) < adapters_.size();
    lblLocalIP->setText(T::LocalAddressPrefix + (valid ? adapters_[size_t(index)].address : QString()));
}

const NetworkAdapter* frmCommSetup::chosenAdapter() const {
    const int index = cboNetAdapter->currentIndex();
    // A pointer into adapters_ that stays valid only until listAdapters replaces the vector; it is
    // null when nothing is selected.
    return index >= 0 && size_t(index) < adapters_.size() ? &adapters_[size_t(index)] : nullptr;
}

void frmCommSetup::searchDevices() {
    const NetworkAdapter* adapter = chosenAdapter();
    // The list is kept when no adapter is chosen, because search then only shows a warning.
    if (adapter)
        clearDevices();
    module_.search(adapter); // without an adapter it tells the operator
}

void frmCommSetup::clearDevices() {
    // Clears the list and the three device fields, but leaves module_'s chosen module and record
    // as they are.
    ListView1->clear();
    txtDeviceName->clear();
    txtDeviceIP->clear();
    txtDevicePort->clear();
}

void frmCommSetup::addDevice(const FoundModule& module) {
    // The columns follow DeviceColumn, and readDevice later reads the MAC back from its column's
    // text.
    ListView1->addTopLevelItem(new QTreeWidgetItem(QStringList{
        module.name, addressText(module.address), macText(module.mac), QString::number(module.version)}));
}

void frmCommSetup::readDevice(QTreeWidgetItem* item) {
    if (!item)
        return;
    // A row whose MAC text does not parse is ignored.
    const std::optional<MacAddress> mac = parseMacText(item->text(MacColumn));
    if (!mac)
        return;
    txtDeviceName->setText(item->text(NameColumn));
    txtDeviceIP->setText(item->text(AddressColumn));
    // With no adapter chosen, readConfiguration shows its warning and sends nothing.
    module_.readConfiguration(chosenAdapter(), *mac);
}

void frmCommSetup::bindDevice() {
    // Copies the device's address and port into the connection tab and selects the network link.
    // Nothing is stored until Confirm.
    txtIPAddr->setText(txtDeviceIP->text());
    txtNetPort->setText(txtDevicePort->text());
    OptNet->setChecked(true);
}

void frmCommSetup::modifyDevice() {
    // The raw texts are passed on; ModuleSetup checks them and shows any warning itself.
    module_.modify(chosenAdapter(), txtDeviceName->text(), txtDeviceIP->text(), txtDevicePort->text());
}

} // namespace pabx
