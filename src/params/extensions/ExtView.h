#pragma once

#include "params/extensions/ExtBatch.h"
#include "params/grid/ParameterView.h"

namespace pabx {

class BatchLink;
class CommandSink;
class ExtViewDialogs;
class ExtensionParameters;
class ParameterPanel;

// View 2, "分机参数": one row per extension port below ExtPortCount, 55 columns, with the batch,
// save, find, batch numbering and export buttons. Every switch value changes on the screen only
// when the switch answers (ExtensionParameters writes the cell); the user information and the
// cumulative deposit live on the computer and change at once.
class ExtView final : public ParameterView {
public:
    enum Button { BatchButton = 1, SaveButton = 2, FindButton = 3, NumberingButton = 4, ExportButton = 6 };

    ExtView(ParameterPanel& panel, ExtensionParameters& table, CommandSink& sink, BatchLink& batchLink,
            ExtViewDialogs& dialogs);
    ~ExtView() override;

    int viewCode() const override;
    void build() override;
    void beginEdit(const GridCell& cell) override;
    void commit(const GridCell& cell, const QString& text) override;
    void toolbarClicked(int index) override;
    ColumnTip columnTip(int column) const override;

    // The steps of the tool bar.
    void runBatch();
    void find();
    void numberPorts();
    void exportCsv();

private:
    void send(const QString& line);
    void showCell(int port, int column, const QString& text);
    void setLocal(int port, int column, const QString& field, const QString& value);
    void askWakeUp(int port);
    void toggleDepositMode(const GridCell& cell);
    ExtBatchGrid batchGrid();

    ParameterPanel& panel_;
    ExtensionParameters& table_;
    CommandSink& sink_;
    BatchLink& batchLink_;
    ExtViewDialogs& dialogs_;
    bool batchRunning_ = false;
};

} // namespace pabx
