/*
 * Holds the fixed table of the three reserved accounts, built once as a function-local static, and
 * finds an entry by enum value or by name or alias.
 */
#include "install/ReservedAccounts.h"

#include "operators/OperatorAccounts.h"

namespace pabx::install {

const std::array<ReservedAccountInfo, 3>& reservedAccounts() {
    static const std::array<ReservedAccountInfo, 3> accounts = {{
        {ReservedAccount::SuperUser, ReservedName::SuperUser, QStringLiteral("superuser"),
         QStringLiteral("PABX_SUPERUSER_PASSWORD"), 0},
        {ReservedAccount::Administrator, ReservedName::Administrator, QStringLiteral("admin"),
         QStringLiteral("PABX_ADMIN_PASSWORD"), 1},
        {ReservedAccount::Operator, ReservedName::Operator, QStringLiteral("operator"),
         QStringLiteral("PABX_OPERATOR_PASSWORD"), 2},
    }};
    return accounts;
}

const ReservedAccountInfo& reservedAccount(ReservedAccount account) {
    // The enum value indexes the array, so entries must stay in enum order; at() throws
    // std::out_of_range outside 0-2.
    return reservedAccounts().at(static_cast<size_t>(account));
}

const ReservedAccountInfo* findReservedAccount(const QString& nameOrAlias) {
    for (const ReservedAccountInfo& info : reservedAccounts()) {
        // Names must match exactly; only the alias ignores letter case.
        if (nameOrAlias == info.name || nameOrAlias.compare(info.alias, Qt::CaseInsensitive) == 0)
            return &info;
    }
    return nullptr;
}

} // namespace pabx::install
