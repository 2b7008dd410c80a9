#pragma once

#include <QString>

// Initial operator passwords that nobody gave: generated at random, printed once, stored only as
// hashes (core/PasswordHash.h).
namespace pabx::install {

// Twelve characters from letters and digits that cannot be mistaken for one another.
QString generatePassword();

} // namespace pabx::install
