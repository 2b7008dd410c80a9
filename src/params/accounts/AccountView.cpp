/*
 * Connects the account grid to the account table, the command sink and the account dialogs. build
 * fills the grid from stored rows. beginEdit and commit turn the operator's activation or edit of
 * a cell into a sent line, a local store or a dialog, chosen per column, and the toolbar runs the
 * batch or the save command. Changes the table reports come back through the cell listener set in
 * the constructor and reach the panel through showCell.
 */
#include "params/accounts/AccountView.h"

#include "core/AppState.h"
#include "core/Prompter.h"
#include "link/CommandSink.h"
#include "params/accounts/AccountBatch.h"
#include "params/accounts/AccountColumns.h"
#include "params/accounts/AccountItems.h"
#include "params/accounts/AccountParameters.h"
#include "params/accounts/AccountRules.h"
#include "params/accounts/AccountTexts.h"
#include "params/accounts/AccountViewDialogs.h"
#include "params/common/BatchTexts.h"
#include "params/common/IndexedRows.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParamTexts.h"
#include "params/grid/ParameterPanel.h"

#include <limits>

namespace pabx {

namespace {
constexpr int HeaderHeightTwips = 600;
} // namespace

AccountView::AccountView(ParameterPanel& panel, AccountParameters& table, CommandSink& sink,
                         BatchLink& batchLink, AccountViewDialogs& dialogs)
    : panel_(panel), table_(table), sink_(sink), batchLink_(batchLink), dialogs_(dialogs),
      batch_(panel, View::Accounts, BatchButton) {
    // The listener captures this; the destructor clears it, so the table never calls into a
    // destroyed view.
    table_.setCellListener(
        [this](int account, int column, const QString& text) { showCell(account, column, text); });
}

AccountView::~AccountView() {
    table_.setCellListener({});
}

int AccountView::viewCode() const {
    return View::Accounts;
}

void AccountView::build() {
    panel_.clearToolbar();
    panel_.addButton(BatchText::Button, BatchText::ButtonTip);
    panel_.addButton(ParamText::SaveParameters, ParamText::SaveParametersTip);

    QList<QStringList> rows;
    // Rows are read from the lowest index up to AccountCount - 1, and each stored row becomes its
    // ten cell texts.
    for (const QStringList& row : indexedRows(table_.database(), AccountTable, accountColumnFields(),
                                              std::numeric_limits<int>::min(), appState().AccountCount - 1))
        rows.append(accountCellTexts(row, table_.directory()));
    layOutTableGrid(panel_.grid(), accountColumns(), HeaderHeightTwips, rows);
}

void AccountView::beginEdit(const GridCell& cell) {
    // A negative data index is not an account row and is ignored; commit has the same guard.
    if (cell.dataIndex() < 0)
        return;
    const int account = accountOfRow(cell.dataIndex());
    switch (accountColumnAction(cell.column)) {
    case AccountAction::None:
        return;
    case AccountAction::Toggle:
        send(accountToggleLine(account, cell.text));
        return;
    case AccountAction::Editor:
        panel_.ShowCellEditor();
        return;
    case AccountAction::Roam:
        // The cursor stays on the account the dialog works on.
        panel_.setSuppressRowAdvance(true);
        dialogs_.roam(account, cell.text);
        return;
    case AccountAction::Password:
        // The clearing line goes out only after a Yes.
        if (askDestructive(AccountText::ClearPasswordQuestion, MsgButtons::YesNo,
                           AccountText::ClearPasswordTitle) == MsgAnswer::Yes)
            send(clearAccountPasswordLine(account));
        return;
    case AccountAction::DepositMode:
        toggleDepositMode(account, cell.text);
        return;
    case AccountAction::Deposit:
        panel_.setSuppressRowAdvance(true);
        dialogs_.deposit(account);
        return;
    }
}

void AccountView::toggleDepositMode(int account, const QString& cellText) {
    const bool leaving = cellText == AccountText::Deposit;
    // The shown text decides the direction: only a cell showing Deposit asks first, and any other
    // text enters deposit mode without a question.
    if (leaving) {
        if (askDestructive(AccountText::CancelDepositQuestion, MsgButtons::YesNo,
                           AccountText::CancelDepositTitle) != MsgAnswer::Yes)
            return;
        // The cumulative deposit is cleared on the computer only after a Yes, and before the lines
        // go out; the balance is cleared by the second line.
        table_.setLocal(account, AccountColumn::Cumulative, AccountCumulativeField, QStringLiteral("0.00"));
    }
    for (const QString& line : accountDepositModeLines(account, leaving))
        send(line);
}

void AccountView::commit(const GridCell& cell, const QString& text) {
    if (cell.dataIndex() < 0)
        return;
    const int account = accountOfRow(cell.dataIndex());
    switch (cell.column) {
    // Columns 2 and 8 live on the computer and are stored, not sent. Every other edited column
    // becomes a setting line, and a failed check sends nothing.
    case AccountColumn::Info:
        if (checkAccountInfo(text))
            table_.setLocal(account, AccountColumn::Info, AccountInfoField, text);
        return;
    case AccountColumn::Cumulative:
        if (const std::optional<QString> amount = cumulativeDepositInput(text))
            table_.setLocal(account, AccountColumn::Cumulative, AccountCumulativeField, *amount);
        return;
    default:
        if (const std::optional<QString> line = accountCommitLine(account, cell.column, text))
            send(*line);
        return;
    }
}

void AccountView::toolbarClicked(int index) {
    if (index == BatchButton)
        runBatch();
    else if (index == SaveButton)
        send(ParamText::SaveCommand);
}

ColumnTip AccountView::columnTip(int column) const {
    return accountColumnTip(column);
}

void AccountView::runBatch() {
    // The batch helper opens the dialog and then runs the request; the callback lets
    // RunAccountBatch mark the columns and accounts first..last that are still pending.
    batch_.run([this] { return dialogs_.batch(); },
               [this](const BatchRequest& request) {
                   RunAccountBatch(request, batchLink_, table_.database(),
                                   [this](const QList<int>& columns, int first, int last) {
                                       batch_.showPending(columns, first, last);
                                   });
               });
}

void AccountView::send(const QString& line) {
    sink_.SendCommand(line);
}

void AccountView::showCell(int account, int column, const QString& text) {
    // Grid rows are one past the account number, so account 0 is written to row 1.
    panel_.writeShownCell(viewCode(), account + 1, column, text);
}

} // namespace pabx
