/*
 * Shows the discount periods in the panel's grid and turns edits into commands to the switch.
 * build lays out the columns from the field table and fills rows from the database. An edit writes
 * nothing locally: the switch's reply reaches Discounts, which stores it and calls showValue
 * through the listener set in the constructor, and only then does the cell change.
 */
#include "params/discounts/DiscountView.h"

#include "core/AppState.h"
#include "link/CommandSink.h"
#include "params/common/PeriodGrid.h"
#include "params/common/PeriodTimes.h"
#include "params/common/TypedChecks.h"
#include "params/discounts/DiscountStore.h"
#include "params/discounts/DiscountTexts.h"
#include "params/discounts/Discounts.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParamTexts.h"
#include "params/grid/ParameterPanel.h"

namespace pabx {

namespace {
constexpr int FieldWidthTwips = 1200;
constexpr int MaxPercent = 100;
} // namespace

DiscountView::DiscountView(ParameterPanel& panel, Discounts& discounts, CommandSink& sink)
    : panel_(panel), discounts_(discounts), sink_(sink) {
    discounts_.setListener([this](const DiscountReport& report) { showValue(report); });
}

DiscountView::~DiscountView() {
    // The listener lambda captures this, so it is cleared before the view goes away; otherwise
    // Discounts could call into a destroyed view.
    discounts_.setListener({});
}

int DiscountView::viewCode() const {
    return View::DiscountPeriods;
}

void DiscountView::build() {
    addPeriodButtons(panel_);
    // The index and period columns come first, then one column per field in code order, then info.
    // This order is what makes a field's grid column equal its code + 1.
    QList<PeriodColumn> columns = {{DiscountText::HeaderIndex, 1000}, {DiscountText::HeaderPeriod, 1200}};
    for (const DiscountField& field : discountFields())
        columns.append({field.header, FieldWidthTwips});
    columns.append({DiscountText::HeaderInfo, 4000});
    FlexGrid& grid = panel_.grid();
    grid.setUpdatesEnabled(false);
    layoutPeriodGrid(grid, columns);
    QList<QStringList> rows;
    for (const DiscountRow& row : loadDiscounts(discounts_.database())) {
        QStringList cells = {QString::number(row.period), periodLabel(row.period)};
        for (const DiscountField& field : discountFields())
            cells.append(discountCellText(field, row.values.value(field.code - 1)));
        cells.append(row.info);
        rows.append(cells);
    }
    grid.appendRows(rows);
    grid.setUpdatesEnabled(true);
    finishPeriodGrid(grid);
}

void DiscountView::beginEdit(const GridCell& cell) {
    const DiscountField* field = discountFieldAtColumn(cell.column);
    if (!field)
        return;
    // The type cell is never edited in place: a double-click sends the type that follows the shown
    // text, and the cell changes when the switch reports it.
    if (field->kind == DiscountKind::Type)
        sink_.SendCommand(discountTypeLine(cell.dataIndex(), cell.text));
    else
        panel_.ShowCellEditor();
}

void DiscountView::commit(const GridCell& cell, const QString& text) {
    const DiscountField* field = discountFieldAtColumn(cell.column);
    if (!field)
        return;
    if (field->kind == DiscountKind::Time) {
        // An empty time is midnight.
        const std::optional<ClockTime> time = text.isEmpty() ? std::optional(ClockTime{}) : typedTime(text);
        // A time that typedTime rejects sends nothing.
        if (time)
            sink_.SendCommand(discountTimeLine(cell.dataIndex(), *field, *time));
    } else if (field->kind == DiscountKind::Percent) {
        // Only whole numbers from 0 to MaxPercent (100) are sent.
        if (const std::optional<int> percent = typedWholeNumber(text, 0, MaxPercent, true))
            sink_.SendCommand(discountPercentLine(cell.dataIndex(), *field, *percent));
    }
}

void DiscountView::toolbarClicked(int index) {
    switch (index) {
    case PeriodButton::Extract:
        // Columns TypeColumn (2) to InfoColumn - 1 (14) are exactly the grid columns of codes 1 to
        // 13. They are marked before the extract, and the type-77 replies rewrite them.
        markPeriodsPending(panel_.grid(), TypeColumn, InfoColumn - 1);
        sink_.SendCommand(DiscountsExtract);
        break;
    case PeriodButton::Save:
        sink_.SendCommand(ParamText::SaveCommand);
        break;
    default:
        break;
    }
}

void DiscountView::showValue(const DiscountReport& report) {
    // Dereferenced without a check, so this relies on the decoders producing reports only for
    // known codes.
    const DiscountField& field = *discountField(report.code);
    // Period p is written to grid row p + 1; for example, period 0 goes on row 1.
    panel_.writeShownCell(viewCode(), report.period + 1, field.gridColumn(),
                          discountCellText(field, report.value));
}

} // namespace pabx
