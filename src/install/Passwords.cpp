#include "install/Passwords.h"

#include <QByteArray>
#include <sodium.h>

namespace pabx::install {

namespace {
constexpr int GeneratedLength = 12;
constexpr char Alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789";

bool sodiumReady() {
    return sodium_init() >= 0;
}
} // namespace

QString generatePassword() {
    if (!sodiumReady())
        qFatal("libsodium cannot be initialised");
    QString password;
    for (int i = 0; i < GeneratedLength; ++i)
        password.append(QLatin1Char(Alphabet[randombytes_uniform(sizeof(Alphabet) - 1)]));
    return password;
}

std::optional<QString> hashPassword(const QString& password, PasswordHashStrength strength) {
    if (!sodiumReady())
        return std::nullopt;
    const bool interactive = strength == PasswordHashStrength::Interactive;
    const unsigned long long opsLimit =
        interactive ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN;
    const size_t memLimit = interactive ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN;
    QByteArray clear = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    const int status = crypto_pwhash_str(hash, clear.constData(), size_t(clear.size()), opsLimit, memLimit);
    sodium_memzero(clear.data(), size_t(clear.size()));
    if (status != 0)
        return std::nullopt;
    return QString::fromLatin1(hash);
}

} // namespace pabx::install
