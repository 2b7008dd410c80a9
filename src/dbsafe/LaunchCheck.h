#pragma once

#include <QStringList>

namespace pabx {

// The tool runs only when the console starts it: the argument text (the command line after the
// program name, leading blanks removed) must be the launch token exactly.
bool launchTokenAccepted(const QStringList& arguments);

} // namespace pabx
