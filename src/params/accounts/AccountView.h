#pragma once

#include "params/common/ViewBatch.h"
#include "params/grid/ParameterView.h"

namespace pabx {

class AccountParameters;
class AccountViewDialogs;
class BatchLink;
class CommandSink;
class ParameterPanel;

// View 3, "帐号参数": one row per account below AccountCount, ten columns, with the batch and save
// buttons. Every switch value changes on the screen only when the switch answers
// (AccountParameters writes the cell); the user information and the cumulative deposit live on
// the computer and change at once.
class AccountView final : public ParameterView {
public:
    enum Button { BatchButton = 1, SaveButton = 2 };

    AccountView(ParameterPanel& panel, AccountParameters& table, CommandSink& sink, BatchLink& batchLink,
                AccountViewDialogs& dialogs);
    ~AccountView() override;

    int viewCode() const override;
    void build() override;
    void beginEdit(const GridCell& cell) override;
    void commit(const GridCell& cell, const QString& text) override;
    void toolbarClicked(int index) override;
    ColumnTip columnTip(int column) const override;

    // "批量处理": the batch dialog, then the batch it chose.
    void runBatch();

private:
    void send(const QString& line);
    void showCell(int account, int column, const QString& text);
    void toggleDepositMode(int account, const QString& cellText);

    ParameterPanel& panel_;
    AccountParameters& table_;
    CommandSink& sink_;
    BatchLink& batchLink_;
    AccountViewDialogs& dialogs_;
    ViewBatch batch_;
};

} // namespace pabx
