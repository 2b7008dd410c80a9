#pragma once

#include <QString>
#include <QStringList>

// The destructive one-line commands that act on the switch as a whole, offered behind the
// drop-down button of the system parameter view, each behind its own question.
namespace pabx {

class CommandSink;

struct MaintenanceCommand {
    QString caption;
    QString command;
    QString question;
};

const QList<MaintenanceCommand>& maintenanceCommands();
// The captions in menu order.
QStringList maintenanceCaptions();
// The caption of the drop-down button: the command chosen last (String slot 3), or the first.
QString rememberedMaintenanceCaption();
void rememberMaintenanceCaption(const QString& caption);

// Asks the command's question (Yes / No) and on Yes sends the command; a caption that names no
// command does nothing.
void RunMaintenanceCommand(const QString& caption, CommandSink& sink);

} // namespace pabx
