/*
 * Edits one trunk's group call list. The list starts from the stored field, or from all 'F' when
 * none is stored. Each add, remove or clear sends the whole new list at once as one item-13 line,
 * and the registered group call listener rebuilds the list from the switch's reply for this trunk.
 * Each entry carries its port in Qt::UserRole, which listedPorts reads back to build each line.
 * The listener is set in the constructor and removed in the destructor, and that is the state
 * bGroupCallOpen reports.
 */
#include "params/trunks/frmGroupCall.h"

#include "core/AppState.h"
#include "core/Prompter.h"
#include "link/CommandSink.h"
#include "params/common/ExtDirectory.h"
#include "params/common/ExtLookup.h"
#include "params/common/ExtValueTexts.h"
#include "params/common/IndexedRows.h"
#include "params/common/TrunkWire.h"
#include "params/trunks/TrkCodec.h"
#include "params/trunks/TrkItems.h"
#include "params/trunks/TrkTexts.h"
#include "params/trunks/TrunkParameters.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace pabx {

namespace {
constexpr int GroupCallItem = 13;
constexpr int MaxEntries = 8;
const QString GroupCallField = QStringLiteral("CsTrkGroupCall");
} // namespace

frmGroupCall::frmGroupCall(int trunk, TrunkParameters& table, CommandSink& sink, QWidget* parent)
    : QDialog(parent), trunk_(trunk), table_(table), sink_(sink) {
    setObjectName(QStringLiteral("frmGroupCall"));
    setWindowTitle(TrkText::GroupCallTitle);
    setModal(true);

    lstGroupCallNumber = new QListWidget();
    lstGroupCallNumber->setObjectName(QStringLiteral("lstGroupCallNumber"));
    connect(lstGroupCallNumber, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* entry) { removeEntry(entry); });
    txtAdd = new QLineEdit();
    txtAdd->setObjectName(QStringLiteral("txtAdd"));
    connect(txtAdd, &QLineEdit::returnPressed, this, [this] { addNumber(); });
    auto* btnClear = new QPushButton(TrkText::GroupCallClear);
    connect(btnClear, &QPushButton::clicked, this, [this] { clearAll(); });
    auto* btnClose = new QPushButton(TrkText::Close);
    // Neither button may be the auto default, or Enter in txtAdd would also press Close or Clear.
    btnClose->setAutoDefault(false);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    btnClear->setAutoDefault(false);

    auto* addNote = new QLabel(TrkText::GroupCallAddNote);
    addNote->setWordWrap(true);
    auto* removeNote = new QLabel(TrkText::GroupCallRemoveNote);
    removeNote->setWordWrap(true);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(btnClear);
    buttons->addStretch(1);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(TrkText::GroupCallListLabel));
    layout->addWidget(lstGroupCallNumber);
    layout->addWidget(new QLabel(TrkText::GroupCallAddLabel));
    layout->addWidget(txtAdd);
    layout->addWidget(addNote);
    layout->addWidget(removeNote);
    layout->addLayout(buttons);
    resize(400, 400);

    // Without a stored row, the list starts from 32 'F' characters, the fill of an unused list.
    sGroupCallData_ = indexedField(table_.database(), TrunkTable, trunk_, GroupCallField)
                          .value_or(QString(32, QLatin1Char('F')));
    GroupCallDataToNumber();
    // Only the replies of this trunk: another trunk's group call must not become this one's list.
    table_.setGroupCallListener([this](int replyTrunk, const QString& data) {
        if (replyTrunk != trunk_)
            return;
        sGroupCallData_ = data;
        GroupCallDataToNumber();
    });
}

frmGroupCall::~frmGroupCall() {
    table_.setGroupCallListener({});
}

bool frmGroupCall::bGroupCallOpen() const {
    return table_.groupCallListening();
}

void frmGroupCall::GroupCallDataToNumber() {
    lstGroupCallNumber->clear();
    for (int port : groupCallPorts(sGroupCallData_)) {
        // The entry shows the directory's code for the port, not the number that was typed when it
        // was added.
        auto* entry = new QListWidgetItem(table_.directory().code(port), lstGroupCallNumber);
        entry->setData(Qt::UserRole, port);
    }
}

QList<int> frmGroupCall::listedPorts() const {
    QList<int> ports;
    for (int row = 0; row < lstGroupCallNumber->count(); ++row)
        ports.append(lstGroupCallNumber->item(row)->data(Qt::UserRole).toInt());
    return ports;
}

void frmGroupCall::sendList(const QList<int>& ports) {
    sink_.SendCommand(trunkItemLine(GroupCallItem, trunk_, groupCallData(ports)));
}

void frmGroupCall::addNumber() {
    const QString number = txtAdd->text().trimmed();
    if (number.isEmpty())
        return; // would name the ports that have no number
    // The duplicate check compares the typed number with the shown text of each entry.
    if (!lstGroupCallNumber->findItems(number, Qt::MatchExactly).isEmpty()) {
        showMessage(TrkText::NumberListed, MsgIcon::Information);
        txtAdd->selectAll();
        return;
    }
    if (lstGroupCallNumber->count() >= MaxEntries) {
        showMessage(TrkText::GroupCallFull, MsgIcon::Information);
        return;
    }
    QList<int> ports = listedPorts();
    const std::optional<int> port = extPortOfNumber(number, table_.database());
    // A port at or beyond ExtPortCount is refused, with the port number appended to the message.
    if (port && *port >= appState().ExtPortCount) {
        showMessage(ExtText::NumberBeyondPorts + QString::number(*port), MsgIcon::Information);
        return;
    }
    // The new entry is shown at once and is replaced when the reply rebuilds the list; for an
    // unknown number, only the message is shown, and the unchanged list is still sent.
    if (port) {
        auto* entry = new QListWidgetItem(number, lstGroupCallNumber);
        entry->setData(Qt::UserRole, *port);
        txtAdd->selectAll();
        ports.append(*port);
    } else {
        showMessage(TrkText::NumberMissing, MsgIcon::Information);
    }
    sendList(ports);
}

void frmGroupCall::removeEntry(QListWidgetItem* entry) {
    if (!entry)
        return;
    // takeItem hands the entry over to the caller, so it is deleted here before the remaining
    // ports are sent.
    delete lstGroupCallNumber->takeItem(lstGroupCallNumber->row(entry));
    sendList(listedPorts());
}

void frmGroupCall::clearAll() {
    // The list on screen is not emptied here; it changes when the switch answers.
    sendList({});
}

} // namespace pabx
