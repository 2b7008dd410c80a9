#pragma once

#include "params/grid/ParameterView.h"

namespace pabx {

class ParameterPanel;
class PrefixLists;

// View 5, "字头参数": one of the switch's eight prefix lists at a time, chosen from the menu of
// the first tool-bar button (whose click adds a number to the list shown). Every add, entry
// change, extract and clear is a command to the switch; the list changes with its reports.
class PrefixView final : public ParameterView {
public:
    enum Button {
        KindButton = 1,
        ExtractButton = 3,
        ExtractAllButton = 4,
        ClearButton = 5,
        ClearAllButton = 6,
        SaveButton = 7
    };
    enum Column { IndexColumn = 0, NumberColumn = 1 };
    // The longest number the add prompt takes (its text says so); an entry may fill the field.
    static constexpr int MaxAddedLength = 15;
    static constexpr int MaxEntryLength = 16;

    PrefixView(ParameterPanel& panel, PrefixLists& lists);
    ~PrefixView() override;

    int viewCode() const override;
    void build() override;
    bool acceptsEdit(const GridCell& cell, int rows) const override;
    void beginEdit(const GridCell& cell) override;
    void commit(const GridCell& cell, const QString& text) override;
    void toolbarClicked(int index) override;
    void menuChosen(int index, const QString& entry) override;

    // CurrentPrefixKind: the list shown and addressed.
    int kind() const { return kind_; }

private:
    void showList();
    void addNumber();

    ParameterPanel& panel_;
    PrefixLists& lists_;
    int kind_ = 0;
};

} // namespace pabx
