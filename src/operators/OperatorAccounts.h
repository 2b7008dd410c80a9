#pragma once

#include "operators/UserRightTable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Logins and the management of operator accounts. Each function shows its own messages through
// the prompter and leaves the stored accounts unchanged when it refuses.
namespace pabx {

namespace ReservedName {
inline const QString SuperUser = QStringLiteral("超级用户");
inline const QString Administrator = QStringLiteral("管理员");
inline const QString Operator = QStringLiteral("操作员");
} // namespace ReservedName

bool isReservedAccount(const QString& name);

// Reads the rights of the slot into the current operator: each known right gets the slot's
// value; rows with other names are skipped and rights without a row keep their value.
void loadRightsOf(UserRightTable& table, int slot);

// At start: the default operator (the first slot marked in row 4) becomes the current
// operator with its rights; without one nobody is logged in and no right is held.
void loadDefaultOperator(UserRightTable& table);

// "确认" of the login dialog: the name is looked up among the accounts in use and the password
// checked. On success the operator is the current one and the result is the status text
// "登录帐号：" + name; otherwise the warning has been shown and the result is empty.
std::optional<QString> logIn(UserRightTable& table, const QString& name, const QString& password);

// "新增帐号": the lowest free slot, or nothing after "已超出新增最大帐号数！".
std::optional<int> slotForNewAccount(UserRightTable& table);

// "确认" of the "新增帐号" dialog for the slot. The names already listed are refused. The slot's
// right rows are not touched, so a reused slot keeps its former holder's rights until saved.
bool addAccount(UserRightTable& table, int slot, const QString& name, const QString& password,
                const QString& confirmation, const QStringList& existingNames);

// "删除帐号" of the selected account (slot -1: none selected).
bool deleteAccount(UserRightTable& table, int slot, const QString& name);

// "确认" of the "修改密码" dialog: the original password must match; the new one may be empty.
bool changePassword(UserRightTable& table, int slot, const QString& original, const QString& replacement);

// "保存权限": refused for the super user; the rights of the operator logged in change only at
// that operator's next login.
bool saveRights(UserRightTable& table, int slot, const QString& name, const QList<RightEntry>& entries);

// "设置缺省登录" / "取消缺省登录".
bool setDefaultLogin(UserRightTable& table, int slot);
bool clearDefaultLogin(UserRightTable& table);

} // namespace pabx
