/*
 * Holds the fixed list of switch-wide maintenance commands and the caption of the one chosen last.
 * The list is built once, on the first call, and its order is the menu order. The remembered
 * caption is kept in a SaveClass string slot and falls back to the first command when nothing is
 * stored. RunMaintenanceCommand finds a caption in the list and sends its command only when the
 * question is answered Yes.
 */
#include "params/system/Maintenance.h"

#include "core/Prompter.h"
#include "core/SaveClass.h"
#include "link/CommandSink.h"

namespace pabx {

const QList<MaintenanceCommand>& maintenanceCommands() {
    static const QList<MaintenanceCommand> commands = {
        {QStringLiteral("出厂初始化"), QStringLiteral("CC3901"),
         QStringLiteral("该操作将把交换机恢复为出厂状态，是否继续？")},
        {QStringLiteral("一般初始化"), QStringLiteral("CC3804"),
         QStringLiteral("该操作将对交换机进行一般初始化，是否继续？")},
        {QStringLiteral("主机复位"), QStringLiteral("CC3801"),
         QStringLiteral("该操作将中断当前所有通话，将主机状态复位，是否继续？")},
        {QStringLiteral("主机话单清空"), QStringLiteral("CC3802"),
         QStringLiteral("该操作将清空交换机存储的话单，是否继续？")},
        {QStringLiteral("主机弹编初始化"), QStringLiteral("CC3803"),
         QStringLiteral("该操作将把交换机弹性编码恢复为成出厂状态，是否继续？")},
    };
    return commands;
}

QStringList maintenanceCaptions() {
    QStringList captions;
    for (const MaintenanceCommand& command : maintenanceCommands())
        captions.append(command.caption);
    return captions;
}

QString rememberedMaintenanceCaption() {
    const QString stored = SaveClass().readString(StringSlot::MaintenanceCommand);
    // A stored caption is not checked against the list; one that names no command makes
    // RunMaintenanceCommand do nothing.
    return stored.isEmpty() ? maintenanceCommands().first().caption : stored;
}

void rememberMaintenanceCaption(const QString& caption) {
    SaveClass().writeString(StringSlot::MaintenanceCommand, caption);
}

void RunMaintenanceCommand(const QString& caption, CommandSink& sink) {
    for (const MaintenanceCommand& command : maintenanceCommands()) {
        if (command.caption != caption)
            continue;
        if (askDestructive(command.question, MsgButtons::YesNo) == MsgAnswer::Yes)
            sink.SendCommand(command.command);
        // Returns at the first match, whether or not the command was sent.
        return;
    }
}

} // namespace pabx
