#pragma once

#include <QString>
#include <optional>

// Operator passwords are kept only as Argon2id hashes in libsodium's string form, which carries
// its own salt and cost, so a hash written with other settings still verifies.
namespace pabx {

enum class PasswordHashStrength {
    Interactive, // libsodium's cost for interactive logins; every real installation uses it
    Minimal,     // the cheapest valid cost, for test fixtures that hash many times
};

// Nothing when the hash cannot be computed (libsodium unavailable, not enough memory).
std::optional<QString> hashPassword(const QString& password,
                                    PasswordHashStrength strength = PasswordHashStrength::Interactive);

// True when the stored text is a password hash (as opposed to a clear text left by an older
// version of the console).
bool isPasswordHash(const QString& stored);

// True when the typed password matches the hash.
bool verifyPasswordHash(const QString& hash, const QString& typed);

// Comparison of two clear texts that takes the same time wherever they differ.
bool sameClearText(const QString& stored, const QString& typed);

} // namespace pabx
