#pragma once

#include "params/grid/ParameterView.h"

namespace pabx {

class CommandSink;
class Discounts;
class ParameterPanel;
struct DiscountReport;

// View 7, "折价时段参数": the twelve periods in which the switch charges at a discount, each off
// or using one of two sets of five percentages. A double-click on the type sends the next type; a
// typed time or percentage is sent at once; every cell changes with the switch's report.
class DiscountView final : public ParameterView {
public:
    static constexpr int TypeColumn = 2;
    static constexpr int InfoColumn = 15;

    DiscountView(ParameterPanel& panel, Discounts& discounts, CommandSink& sink);
    ~DiscountView() override;

    int viewCode() const override;
    void build() override;
    void beginEdit(const GridCell& cell) override;
    void commit(const GridCell& cell, const QString& text) override;
    void toolbarClicked(int index) override;

private:
    void showValue(const DiscountReport& report);

    ParameterPanel& panel_;
    Discounts& discounts_;
    CommandSink& sink_;
};

} // namespace pabx
