/*
 * A fixed table of the seven account items, with lookups by item number or by view column.
 */
#include "params/accounts/AccountItems.h"

namespace pabx {

const QList<AccountItemDef>& accountItems() {
    using K = AccountKind;
    // Built once, on the first call; the lookups hand out pointers into it, and these stay valid
    // for the rest of the program.
    static const QList<AccountItemDef> items = {
        {1, QStringLiteral("CsOnOff"), AccountColumn::OnOff, 2, K::OnOff},
        {2, QStringLiteral("CsLevelA"), AccountColumn::Grade, 2, K::Grade},
        {4, AccountRoamField, AccountColumn::Roam, 4, K::Roam},
        {5, QStringLiteral("CsKeep"), AccountColumn::HoldTime, 2, K::HoldTime},
        {6, QStringLiteral("CsPass"), AccountColumn::Password, 4, K::Password},
        {7, QStringLiteral("CsForeMode"), AccountColumn::DepositMode, 2, K::DepositMode},
        {10, AccountBalanceField, AccountColumn::Balance, 8, K::Balance},
    };
    return items;
}

const AccountItemDef* accountItem(int item) {
    for (const AccountItemDef& def : accountItems())
        if (def.item == item)
            return &def;
    return nullptr;
}

// Linear scan, first match wins; columns 0, 2 and 8 have no entry, so they give nullptr.
const AccountItemDef* accountItemOfColumn(int column) {
    for (const AccountItemDef& def : accountItems())
        if (def.column == column)
            return &def;
    return nullptr;
}

} // namespace pabx
