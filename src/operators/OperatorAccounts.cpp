/*
 * Carries out logins and account changes on top of UserRightTable and the process-wide current
 * operator. Each public function first checks its inputs, and on a refusal it shows an information
 * or warning message and returns false or nothing. The writes come last and go through
 * reportIfNotStored, which turns a failed write into an error message. A login loads rights into
 * currentOperator() before setting its name. Writes that span several rows run inside the table's
 * transactions so they are stored together.
 */
#include "operators/OperatorAccounts.h"

#include "core/Prompter.h"
#include "operators/CurrentOperator.h"
#include "operators/OperatorTexts.h"
#include "operators/Rights.h"

namespace pabx {

namespace {
// Values of the InUse and Default rows, compared as text against what the table returns.
const QString Yes = QStringLiteral("1");
const QString No = QStringLiteral("0");

void inform(const QString& text) {
    showMessage(text, MsgIcon::Information);
}
void warn(const QString& text) {
    showMessage(text, MsgIcon::Warning);
}

// A write the database refused is said so: these operations are otherwise silent, and silence
// would read as success.
bool reportIfNotStored(bool stored) {
    if (!stored)
        showMessage(OperatorText::StoreFailed, MsgIcon::Error);
    return stored;
}

// Scans only slots in use, so a free slot still holding an old name never matches. When names
// repeat, the lowest matching slot wins.
std::optional<int> slotOfName(UserRightTable& table, const QString& name) {
    for (const OperatorEntry& entry : table.usedSlots()) {
        if (entry.name == name)
            return entry.slot;
    }
    return std::nullopt;
}
} // namespace

bool isReservedAccount(const QString& name) {
    return name == ReservedName::SuperUser || name == ReservedName::Administrator ||
           name == ReservedName::Operator;
}

void loadRightsOf(UserRightTable& table, int slot) {
    CurrentOperator& current = currentOperator();
    for (const RightEntry& entry : table.rights(slot)) {
        if (Right::isKnown(entry.name))
            current.rights.insert(entry.name, entry.granted);
    }
}

void loadDefaultOperator(UserRightTable& table) {
    CurrentOperator& current = currentOperator();
    const std::optional<int> slot = table.firstSlotWith(UserRightRow::Default, Yes);
    if (!slot) {
        // Resets both the name and the rights map, so no right stays held from an earlier login.
        current = {};
        return;
    }
    current.name = table.value(UserRightRow::Name, *slot);
    loadRightsOf(table, *slot);
}

std::optional<QString> logIn(UserRightTable& table, const QString& name, const QString& password) {
    const std::optional<int> slot = slotOfName(table, name);
    if (!slot) {
        warn(OperatorText::UnknownAccount);
        return std::nullopt;
    }
    if (!table.checkPassword(*slot, password)) {
        warn(OperatorText::WrongPassword);
        return std::nullopt;
    }
    // Rights load before the name is set. On the earlier returns neither is touched, so a failed
    // login leaves the previous operator in place.
    loadRightsOf(table, *slot);
    currentOperator().name = name;
    return operatorPaneText(name);
}

std::optional<int> slotForNewAccount(UserRightTable& table) {
    const std::optional<int> slot = table.firstSlotWith(UserRightRow::InUse, No);
    if (!slot)
        inform(OperatorText::NoFreeSlot);
    return slot;
}

bool addAccount(UserRightTable& table, int slot, const QString& name, const QString& password,
                const QString& confirmation, const QStringList& existingNames) {
    // Only the name is trimmed; the password is compared and stored exactly as typed. The
    // duplicate check uses the trimmed name, so " Bob" is refused when "Bob" is listed.
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        inform(OperatorText::NameMissing);
        return false;
    }
    if (password != confirmation) {
        inform(OperatorText::PasswordsDiffer);
        return false;
    }
    if (existingNames.contains(trimmed)) {
        inform(OperatorText::NameExists);
        return false;
    }
    // The password first: a slot is only marked in use once its hash is in place.
    return reportIfNotStored(table.storePassword(slot, password) &&
                             table.setValue(UserRightRow::Name, slot, trimmed) &&
                             table.setValue(UserRightRow::InUse, slot, Yes));
}

bool deleteAccount(UserRightTable& table, int slot, const QString& name) {
    // The -1 of an empty selection stops here, before any name check.
    if (!isValidSlot(slot)) {
        inform(OperatorText::NoneSelected);
        return false;
    }
    // Compared by name, so another slot that holds the logged-in operator's name is refused too.
    if (name == currentOperator().name) {
        inform(OperatorText::InUse);
        return false;
    }
    if (isReservedAccount(name)) {
        inform(OperatorText::reserved(name));
        return false;
    }
    // The slot is only marked free and not default. Its name, password hash and right rows stay
    // until addAccount reuses the slot.
    return reportIfNotStored(table.inTransaction([&] {
        return table.setValue(UserRightRow::Default, slot, No) &&
               table.setValue(UserRightRow::InUse, slot, No);
    }));
}

bool changePassword(UserRightTable& table, int slot, const QString& original, const QString& replacement) {
    // A clear-text original that matches is itself rehashed by checkPassword before the new
    // password is stored.
    if (!table.checkPassword(slot, original)) {
        inform(OperatorText::OriginalPasswordWrong);
        return false;
    }
    return reportIfNotStored(table.storePassword(slot, replacement));
}

bool saveRights(UserRightTable& table, int slot, const QString& name, const QList<RightEntry>& entries) {
    // Refused without a message when no valid slot is selected.
    if (!isValidSlot(slot))
        return false;
    // Checked by name only; the slot number is not compared.
    if (name == ReservedName::SuperUser) {
        warn(OperatorText::SuperUserFixed);
        return false;
    }
    return reportIfNotStored(table.saveRights(slot, entries));
}

bool setDefaultLogin(UserRightTable& table, int slot) {
    if (!isValidSlot(slot))
        return false;
    return reportIfNotStored(table.inTransaction([&] {
        // Every slot is rewritten, in use or not, so exactly one slot ends with "1" in the Default
        // row. If any write fails, the transaction rolls back and the previous default stays.
        for (int other = 0; other < OperatorSlotCount; ++other) {
            if (!table.setValue(UserRightRow::Default, other, other == slot ? Yes : No))
                return false;
        }
        return true;
    }));
}

bool clearDefaultLogin(UserRightTable& table) {
    return reportIfNotStored(table.inTransaction([&] {
        // Clears all ten slots in one transaction; one failed write leaves every flag as it was.
        for (int slot = 0; slot < OperatorSlotCount; ++slot) {
            if (!table.setValue(UserRightRow::Default, slot, No))
                return false;
        }
        return true;
    }));
}

} // namespace pabx
