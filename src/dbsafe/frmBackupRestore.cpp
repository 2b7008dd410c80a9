/*
 * Builds the backup tool's window: two group boxes of ticket and parameter buttons, a compaction
 * button and the status label, and wires each button to one BackupRestore operation. The window
 * owns a DialogFileChooser only when no chooser is passed in, and gives BackupRestore a status
 * callback that writes Label1 and processes pending events.
 */
#include "dbsafe/frmBackupRestore.h"

#include "dbsafe/DbsafeTexts.h"
#include "dbsafe/DialogFileChooser.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pabx {

namespace {

QGroupBox* buttonGroup(const QString& title, QPushButton* tickets, QPushButton* parameters) {
    auto* group = new QGroupBox(title);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(tickets);
    layout->addWidget(parameters);
    return group;
}

QPushButton* button(const QString& name, const QString& caption) {
    auto* created = new QPushButton(caption);
    created->setObjectName(name);
    created->setMinimumHeight(32);
    return created;
}

} // namespace

// ownFiles_ is declared before operations_, so it already exists when *ownFiles_ is bound as
// BackupRestore's chooser; the header's member order must keep that. The buttons and label start
// without a parent.
frmBackupRestore::frmBackupRestore(const QString& directory, FileChooser* files, QWidget* parent)
    : QWidget(parent), ownFiles_(files ? nullptr : std::make_unique<DialogFileChooser>(this)),
      cmdBackupBill_(button(QStringLiteral("cmdBackupBill"), DbsafeText::TicketButton)),
      cmdBackupSwitch_(button(QStringLiteral("cmdBackupSwitch"), DbsafeText::ParameterButton)),
      cmdRestoreBill_(button(QStringLiteral("cmdRestoreBill"), DbsafeText::TicketButton)),
      cmdRestoreSwitch_(button(QStringLiteral("cmdRestoreSwitch"), DbsafeText::ParameterButton)),
      cmdRepair_(button(QStringLiteral("cmdRepair"), DbsafeText::RepairButton)), label1_(new QLabel),
      operations_(std::make_unique<BackupRestore>(directory, files ? *files : *ownFiles_,
                                                  [this](const QString& text) { setStatus(text); })) {
    setWindowTitle(DbsafeText::Caption);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setFrameShape(QFrame::StyledPanel);
    label1_->setMinimumHeight(28);

    auto* groups = new QHBoxLayout;
    groups->addWidget(buttonGroup(DbsafeText::BackupGroup, cmdBackupBill_, cmdBackupSwitch_));
    groups->addWidget(buttonGroup(DbsafeText::RestoreGroup, cmdRestoreBill_, cmdRestoreSwitch_));
    // Constructed with this, the layout belongs to the window; adding the groups and widgets
    // reparents the parentless buttons and label to the window, which then deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(cmdRepair_);
    layout->addWidget(label1_);
    setMinimumWidth(420);

    connectButton(cmdBackupBill_, [this] { operations_->backup(ticketDatabase()); });
    connectButton(cmdBackupSwitch_, [this] { operations_->backup(parameterDatabase()); });
    connectButton(cmdRestoreBill_, [this] { operations_->restore(ticketDatabase()); });
    connectButton(cmdRestoreSwitch_, [this] { operations_->restore(parameterDatabase()); });
    connectButton(cmdRepair_, [this] { operations_->compactAll(); });
}

frmBackupRestore::~frmBackupRestore() = default;

void frmBackupRestore::connectButton(QPushButton* button, std::function<void()> operation) {
    // The operation runs synchronously inside the slot; disabling the button first keeps a second
    // click, which processEvents in setStatus could deliver mid-operation, from starting it again.
    connect(button, &QPushButton::clicked, this, [button, operation = std::move(operation)] {
        button->setEnabled(false);
        operation();
        button->setEnabled(true);
    });
}

void frmBackupRestore::setStatus(const QString& text) {
    label1_->setText(text);
    // The status line shows before the long step that follows.
    QCoreApplication::processEvents();
}

} // namespace pabx
