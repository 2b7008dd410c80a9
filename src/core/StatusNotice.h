#pragma once

#include <QString>
#include <functional>

// What a quiet action did (an export, a settlement, a clock synchronisation) is said in the main
// window's status bar for a while. The main window installs the place it is shown; without one
// (tests, tools) a notice goes nowhere.
namespace pabx {

using StatusNoticeSink = std::function<void(const QString& text)>;

void setStatusNoticeSink(StatusNoticeSink sink);
void showStatusNotice(const QString& text);

// A count as the operators read it: 1,234.
QString groupedNumber(qint64 count);

} // namespace pabx
