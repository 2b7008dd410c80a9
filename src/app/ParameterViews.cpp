/*
 * Holds the one table that ties each parameter-view command to its view code, the right it needs
 * and its caption. The table is a function-local static built on the first call, so every caller
 * shares the same vector of nine entries. parameterViewCaption walks that table to name a view.
 */
#include "app/ParameterViews.h"

#include "app/CommandIds.h"
#include "core/AppState.h"
#include "operators/Rights.h"

namespace pabx {

const QVector<ParameterViewCommand>& parameterViewCommands() {
    static const QVector<ParameterViewCommand> commands{
        {Command::SystemParameters, View::SystemParameters, Right::SystemParameters,
         QStringLiteral("综合参数")},
        {Command::Extensions, View::Extensions, Right::Extensions, QStringLiteral("分机参数")},
        {Command::Accounts, View::Accounts, Right::Accounts, QStringLiteral("帐号参数")},
        {Command::Trunks, View::Trunks, Right::Trunks, QStringLiteral("中继参数")},
        {Command::PrefixLists, View::PrefixLists, Right::PrefixLists, QStringLiteral("字头参数")},
        {Command::NightTimes, View::NightTimes, Right::NightTimes, QStringLiteral("自动夜服时间参数")},
        {Command::DiscountPeriods, View::DiscountPeriods, Right::DiscountPeriods,
         QStringLiteral("折价时段参数")},
        {Command::RateTable, View::RateTable, Right::RateTable, QStringLiteral("主机费率参数")},
        {Command::Destinations, View::Destinations, Right::Destinations, QStringLiteral("话单字头参数")},
    };
    return commands;
}

QString parameterViewCaption(int view) {
    // Linear search over the nine entries; the first entry whose view matches supplies the
    // caption. An unknown code falls through to an empty string.
    for (const ParameterViewCommand& command : parameterViewCommands()) {
        if (command.view == view)
            return command.caption;
    }
    return {};
}

} // namespace pabx
