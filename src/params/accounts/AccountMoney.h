#pragma once

#include "link/Codecs.h"

#include <QString>
#include <optional>

// Deposit amounts of the account table, exact to the cent: read from the digits themselves, never
// through binary floating point.
namespace pabx {

// A decimal amount with at most two decimals ("20", "-3.5", "0.10", blanks around allowed);
// nothing for anything else.
std::optional<Money> accountAmount(const QString& text);

// Whether the amount fits the eight-character money form of the wire (whole part below 65536).
bool fitsMoneyField(Money amount);

} // namespace pabx
