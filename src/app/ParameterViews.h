#pragma once

#include <QString>
#include <QVector>

namespace pabx {

// The ribbon commands that open a switch table in the parameter view: command id, view code
// (CurrentView), the right needed and the caption of the view.
struct ParameterViewCommand {
    int command;
    int view;
    QString right;
    QString caption;
};

const QVector<ParameterViewCommand>& parameterViewCommands();

// Caption of the parameter view for a view code; empty for an unknown code.
QString parameterViewCaption(int view);

} // namespace pabx
