#pragma once

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

namespace pabx {

class ExtDirectory;
class MessageHandlers;
struct AccountChange;

// The console's side of the account table, apart from any window: decodes the switch's type-32
// and type-31 replies into Account and tells the view what changed, and keeps the values that
// live on the computer only (user information, cumulative deposit). Replies are applied whatever
// view is shown; the view writes its cells only while it is shown.
class AccountParameters {
public:
    AccountParameters(const ExtDirectory& directory, QSqlDatabase db);

    // Registers OnAccountItemReply (type 32) and OnAccountBlockReply (type 31) with the dispatcher.
    void registerHandlers(MessageHandlers& handlers);
    void OnAccountItemReply(const QString& line);
    void OnAccountBlockReply(const QString& line);

    // A cell of the account view (account, column) got a new text.
    using CellListener = std::function<void(int account, int column, const QString& text)>;
    void setCellListener(CellListener listener) { cellListener_ = std::move(listener); }

    // A field of an account as text (null as empty); nothing when the account has no row.
    std::optional<QString> field(int account, const QString& name) const;
    // Stores a value that lives on the computer at once and shows it in its column.
    void setLocal(int account, int column, const QString& field, const QString& value);
    // The same value for the accounts first..last.
    void setLocalRange(int first, int last, int column, const QString& field, const QString& value);

    const ExtDirectory& directory() const { return directory_; }
    const QSqlDatabase& database() const { return db_; }

private:
    void apply(const QList<AccountChange>& changes);
    void showCell(int account, int column, const QString& text);

    const ExtDirectory& directory_;
    QSqlDatabase db_;
    CellListener cellListener_;
};

// The table the account parameters live in.
inline const QString AccountTable = QStringLiteral("Account");

} // namespace pabx
