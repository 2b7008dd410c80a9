#pragma once

#include <QStringList>

// The tables and indexes of a fresh installation, as SQL statements run in order.
namespace pabx::install {

const QStringList& switchSchema();
const QStringList& billSchema();

} // namespace pabx::install
