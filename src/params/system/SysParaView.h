#pragma once

#include "params/grid/ParameterView.h"

#include <functional>

namespace pabx {

class ParameterPanel;
class SystemParameters;
class UploadPacing;
class CommandSink;
struct SysParaValue;

// View 1, "综合参数": the switch's system parameters, one grid row per parameter, with the
// maintenance drop-down, read-all, bulk download, save and clock buttons.
class SysParaView final : public ParameterView {
public:
    // Button indexes of the tool bar.
    enum Button {
        MaintenanceButton = 1,
        ReadAllButton = 3,
        UploadButton = 4,
        SaveButton = 5,
        SyncTimeButton = 7
    };
    static constexpr int ValueColumn = 2;

    SysParaView(ParameterPanel& panel, SystemParameters& parameters, CommandSink& sink, UploadPacing& pacing,
                std::function<void()> syncSwitchTime);
    ~SysParaView() override;

    int viewCode() const override;
    void build() override;
    bool acceptsEdit(const GridCell& cell, int rows) const override;
    void beginEdit(const GridCell& cell) override;
    void commit(const GridCell& cell, const QString& text) override;
    void toolbarClicked(int index) override;
    void menuChosen(int index, const QString& entry) override;

    // "提取全部综合参数": marks every parameter the switch will send and asks for all of them.
    void readAll();
    // "下传全部综合参数", with its button disabled while it runs.
    void upload();

private:
    void showValue(const SysParaValue& value);

    ParameterPanel& panel_;
    SystemParameters& parameters_;
    CommandSink& sink_;
    UploadPacing& pacing_;
    std::function<void()> syncSwitchTime_;
    bool uploading_ = false;
};

} // namespace pabx
