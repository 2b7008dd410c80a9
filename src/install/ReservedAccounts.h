#pragma once

#include <QString>
#include <array>

// The three operator accounts every installation holds and nobody can delete. Their initial
// passwords are chosen at installation and stored only as Argon2id hashes.
namespace pabx::install {

enum class ReservedAccount { SuperUser, Administrator, Operator };

struct ReservedAccountInfo {
    ReservedAccount account;
    QString name;             // the operator name shown in the console
    QString alias;            // the same account on the installer's command line
    QString passwordVariable; // environment variable that may carry its initial password
    int slot;                 // column U0-U9 of UserRight
};

const std::array<ReservedAccountInfo, 3>& reservedAccounts();
const ReservedAccountInfo& reservedAccount(ReservedAccount account);

// By name or alias (the alias in any letter case); nullptr when it is none of the three.
const ReservedAccountInfo* findReservedAccount(const QString& nameOrAlias);

// The account a fresh console opens logged in with: the one with the fewest rights.
inline constexpr ReservedAccount DefaultLoginAccount = ReservedAccount::Operator;

} // namespace pabx::install
