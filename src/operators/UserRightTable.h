#pragma once

#include "core/Databases.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

namespace pabx {

// Rows of UserRight. Each of the columns U0-U9 is one operator slot; rows 1-4 hold the slot's
// attributes, rows 5 and up one right each (named in RightName).
namespace UserRightRow {
inline constexpr int Name = 1;
inline constexpr int Password = 2; // an Argon2id hash (clear text only in databases of older versions)
inline constexpr int InUse = 3;    // "1" used, "0" free
inline constexpr int Default = 4;  // "1" for the operator logged in at start
inline constexpr int FirstRight = 5;
} // namespace UserRightRow

inline constexpr int OperatorSlotCount = 10;

struct OperatorEntry {
    int slot = -1;
    QString name;
};

struct RightEntry {
    QString name;
    bool granted = false;
};

// The operator table of Switch.Mdb. Every value is bound; only the slot column (U0-U9, from a
// checked slot number) is part of the statement text.
class UserRightTable {
public:
    explicit UserRightTable(QSqlDatabase db = switchDb());

    // Value of one attribute row in a slot; empty for a missing row or a null value.
    QString value(int row, int slot) const;
    bool setValue(int row, int slot, const QString& value);

    // The slots in use (row 3 "1"), in slot order, with their names (row 1).
    QList<OperatorEntry> usedSlots() const;
    // The lowest slot whose value in the row equals the text.
    std::optional<int> firstSlotWith(int row, const QString& text) const;

    // The right rows in CsIndex order with the slot's grant ("1" granted).
    QList<RightEntry> rights(int slot) const;
    // Runs several writes as one: all of them are stored, or none when one fails.
    bool inTransaction(const std::function<bool()>& writes);

    // Writes "1"/"0" into the slot for every right row of each entry's name.
    bool saveRights(int slot, const QList<RightEntry>& entries);

    // Hashes the password and stores it in row 2, leaving no clear text behind in the file.
    bool storePassword(int slot, const QString& password);
    // Checks a typed password against row 2. A clear text from an older database that matches
    // is accepted and replaced by its hash.
    bool checkPassword(int slot, const QString& typed);

private:
    // Makes freed database pages hold no old values: overwritten content is zeroed and the
    // write-ahead log is folded into the file and emptied.
    void scrubOldValues();

    QSqlDatabase db_;
};

bool isValidSlot(int slot);

} // namespace pabx
