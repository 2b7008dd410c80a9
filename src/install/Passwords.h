#pragma once

#include <QString>
#include <optional>

// Initial operator passwords: generated at random when none is given, stored only as the
// self-describing Argon2id string of libsodium (salt and cost inside).
namespace pabx::install {

enum class PasswordHashStrength {
    Interactive, // libsodium's cost for interactive logins; every real installation uses it
    Minimal,     // the cheapest valid cost, for test fixtures that install many times
};

// Twelve characters from letters and digits that cannot be mistaken for one another.
QString generatePassword();

// Nothing when the hash cannot be computed (out of memory).
std::optional<QString> hashPassword(const QString& password, PasswordHashStrength strength);

} // namespace pabx::install
