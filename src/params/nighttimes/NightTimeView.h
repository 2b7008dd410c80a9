#pragma once

#include "params/grid/ParameterView.h"

namespace pabx {

class CommandSink;
class NightTimes;
class ParameterPanel;
struct NightTimeReport;

// View 6, "自动夜服时间参数": the twelve periods in which the switch runs its night service.
// A typed begin or end time is sent at once; the cell changes with the switch's report.
class NightTimeView final : public ParameterView {
public:
    enum Column { IndexColumn = 0, PeriodColumn = 1, BeginColumn = 2, EndColumn = 3, InfoColumn = 4 };

    NightTimeView(ParameterPanel& panel, NightTimes& times, CommandSink& sink);
    ~NightTimeView() override;

    int viewCode() const override;
    void build() override;
    void beginEdit(const GridCell& cell) override;
    void commit(const GridCell& cell, const QString& text) override;
    void toolbarClicked(int index) override;
    ColumnTip columnTip(int column) const override;

private:
    void showTime(const NightTimeReport& report);

    ParameterPanel& panel_;
    NightTimes& times_;
    CommandSink& sink_;
};

} // namespace pabx
