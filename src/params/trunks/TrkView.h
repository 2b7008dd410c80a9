#pragma once

#include "params/common/ExtensionPorts.h"
#include "params/common/ViewBatch.h"
#include "params/grid/ParameterView.h"

namespace pabx {

class BatchLink;
class CommandSink;
class ParameterPanel;
class TrkViewDialogs;
class TrunkParameters;

// View 4, "中继参数": one row per trunk below TrunkCount, 32 columns, with the batch, save and
// export buttons. Every switch value changes on the screen only when the switch answers
// (TrunkParameters writes the cell); the trunk information lives on the computer and changes at
// once.
class TrkView final : public ParameterView {
public:
    enum Button { BatchButton = 1, SaveButton = 2, ExportButton = 4 };

    TrkView(ParameterPanel& panel, TrunkParameters& table, CommandSink& sink, BatchLink& batchLink,
            TrkViewDialogs& dialogs, ExtensionPorts ports);
    ~TrkView() override;

    int viewCode() const override;
    void build() override;
    void beginEdit(const GridCell& cell) override;
    void commit(const GridCell& cell, const QString& text) override;
    void toolbarClicked(int index) override;
    ColumnTip columnTip(int column) const override;

    // The steps of the tool bar.
    void runBatch();
    void exportCsv();

private:
    void send(const QString& line);
    void showCell(int trunk, int column, const QString& text);

    ParameterPanel& panel_;
    TrunkParameters& table_;
    CommandSink& sink_;
    BatchLink& batchLink_;
    TrkViewDialogs& dialogs_;
    ExtensionPorts ports_;
    ViewBatch batch_;
};

} // namespace pabx
