#pragma once

#include "params/grid/ParameterView.h"

#include <QStringList>

class QColor;

namespace pabx {

class BatchLink;
class CommandSink;
class ParameterPanel;
class RateParameters;
struct RateRecord;

// View 8, "主机费率参数": the switch's rate table as the console keeps it. Changes are staged
// in PabxFee (each changed record marked "√") and reach the switch with "费率下传"; "费率提取"
// asks the switch for its whole table and greys every row until the switch reports it.
class RateView final : public ParameterView {
public:
    enum Button { AddButton = 1, DeleteButton = 2, SaveButton = 3, DownloadButton = 4, ExtractButton = 5 };
    // The first rows of the table are the switch's default prefixes.
    static constexpr int DefaultRows = 5;

    RateView(ParameterPanel& panel, RateParameters& rates, CommandSink& sink, BatchLink& link);
    ~RateView() override;

    int viewCode() const override;
    void build() override;
    void beginEdit(const GridCell& cell) override;
    void commit(const GridCell& cell, const QString& text) override;
    void toolbarClicked(int index) override;
    void listChosen(const QString& entry) override;

private:
    void addRow();
    void deleteRow();
    void download();
    void extract();
    void commitPrefix(int row, const QString& prefix, const QString& text);
    // Stores a changed record, marked to be written unless only its name changed.
    void storeChange(int row, const QString& prefix, RateRecord record, bool mark);
    void showEntry(const RateRecord& record, bool added);
    void showRemoval(const QString& prefix);
    void paintRow(int row, const QColor& colour);

    ParameterPanel& panel_;
    RateParameters& rates_;
    CommandSink& sink_;
    BatchLink& link_;
    bool downloading_ = false;
};

} // namespace pabx
