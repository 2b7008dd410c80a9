#pragma once

#include "params/grid/ParameterView.h"

namespace pabx {

class ParameterPanel;

// View 9, "话单字头参数": the destination prefixes that classify call tickets. Nothing is sent
// to the switch; every change is written to Dest at once, so the next ticket is classified by it.
class DestView final : public ParameterView {
public:
    enum Button { FindPrefixButton = 1, FindPlaceButton = 2, AddButton = 3, DeleteButton = 4 };
    enum Column { IndexColumn = 0, PrefixColumn = 1, PlaceColumn = 2, ClassColumn = 3 };

    explicit DestView(ParameterPanel& panel);

    int viewCode() const override;
    void build() override;
    void beginEdit(const GridCell& cell) override;
    void commit(const GridCell& cell, const QString& text) override;
    void toolbarClicked(int index) override;
    void listChosen(const QString& entry) override;

private:
    void find(int column, const QString& title, const QString& prompt, const QString& notFound);
    void addRow();
    void deleteRow();
    void commitPrefix(const GridCell& cell, const QString& prefix, const QString& text);

    ParameterPanel& panel_;
};

} // namespace pabx
