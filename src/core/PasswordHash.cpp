/*
 * Hashes and checks operator passwords with libsodium. Every entry point passes through
 * sodiumReady, which initialises the library once and remembers the result; when that fails,
 * hashing gives nothing and every check gives false. Typed passwords are converted to UTF-8 and
 * their buffers are zeroed after use, and hashes travel as libsodium's NUL-terminated ASCII
 * strings held as Latin-1 text.
 */
#include "core/PasswordHash.h"

#include <QByteArray>
#include <sodium.h>

namespace pabx {

namespace {
bool sodiumReady() {
    // A function-local static is initialised once and thread-safely, so sodium_init runs only on
    // the first call.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

const QByteArray HashPrefix = QByteArrayLiteral("$argon2id$");
} // namespace

std::optional<QString> hashPassword(const QString& password, PasswordHashStrength strength) {
    if (!sodiumReady())
        return std::nullopt;
    const bool interactive = strength == PasswordHashStrength::Interactive;
    const unsigned long long opsLimit =
        interactive ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN;
    const size_t memLimit = interactive ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN;
    QByteArray plain = password.toUtf8();
    // STRBYTES includes the terminating NUL, at which fromLatin1 stops.
    char hash[crypto_pwhash_STRBYTES];
    const int result = crypto_pwhash_str(hash, plain.constData(), quint64(plain.size()), opsLimit, memLimit);
    // Zeroed whether or not the hashing succeeded.
    sodium_memzero(plain.data(), size_t(plain.size()));
    if (result != 0)
        return std::nullopt;
    return QString::fromLatin1(hash);
}

bool isPasswordHash(const QString& stored) {
    // Only a text that starts with "$argon2id$" counts as a hash; anything else is handled as
    // clear text.
    return stored.toLatin1().startsWith(HashPrefix);
}

bool verifyPasswordHash(const QString& hash, const QString& typed) {
    if (!sodiumReady() || !isPasswordHash(hash))
        return false;
    const QByteArray stored = hash.toLatin1();
    QByteArray plain = typed.toUtf8();
    // The salt and cost are read from the stored string, so Minimal-cost hashes verify as well.
    const bool match =
        crypto_pwhash_str_verify(stored.constData(), plain.constData(), quint64(plain.size())) == 0;
    sodium_memzero(plain.data(), size_t(plain.size()));
    return match;
}

bool sameClearText(const QString& stored, const QString& typed) {
    if (!sodiumReady())
        return false;
    // Equal-length digests make the comparison independent of where the texts differ.
    const QByteArray a = stored.toUtf8();
    const QByteArray b = typed.toUtf8();
    unsigned char da[crypto_generichash_BYTES];
    unsigned char db[crypto_generichash_BYTES];
    // Unkeyed generichash gives a fixed-size digest whatever the input length, so texts of
    // different lengths are still compared over the same number of bytes.
    crypto_generichash(da, sizeof da, reinterpret_cast<const unsigned char*>(a.constData()), size_t(a.size()),
                       nullptr, 0);
    crypto_generichash(db, sizeof db, reinterpret_cast<const unsigned char*>(b.constData()), size_t(b.size()),
                       nullptr, 0);
    return sodium_memcmp(da, db, sizeof da) == 0;
}

} // namespace pabx
