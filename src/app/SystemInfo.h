#pragma once

#include <QString>
#include <QStringList>

namespace pabx {

// System-information programs looked for, in this order.
const QStringList& systemInfoCandidates();

// The first candidate found in the search paths (the PATH when none are given); empty if none.
QString findSystemInfoProgram(const QStringList& searchPaths = {});

} // namespace pabx
