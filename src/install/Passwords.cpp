/*
 * Makes a twelve-character password from libsodium's random source, drawing each character
 * uniformly from the 56 letters and digits of Alphabet.
 */
#include "install/Passwords.h"

#include <sodium.h>

namespace pabx::install {

namespace {
constexpr int GeneratedLength = 12;
constexpr char Alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789";
} // namespace

QString generatePassword() {
    if (sodium_init() < 0)
        qFatal("libsodium cannot be initialised");
    QString password;
    for (int i = 0; i < GeneratedLength; ++i)
        password.append(QLatin1Char(Alphabet[randombytes_uniform(sizeof(Alphabet) - 1)]));
    return password;
}

} // namespace pabx::install
