/*
 * Fixed texts of operator logins and account management: the status-pane prefix and its logged-out
 * form, the dialog titles, and the warnings and notices shown by the account functions.
 */
#pragma once

#include <QString>

// What the operator sees of logins, accounts and rights.
namespace pabx::OperatorText {

inline const QString PanePrefix = QStringLiteral("登录帐号：");
// Already contains the prefix, so it is shown as it is rather than appended to PanePrefix.
inline const QString PaneNobody = QStringLiteral("登录帐号：未登录");

inline const QString LoginTitle = QStringLiteral("系统登录");
inline const QString RightsTitle = QStringLiteral("权限设置");
inline const QString AddTitle = QStringLiteral("新增帐号");
inline const QString ChangePasswordTitle = QStringLiteral("修改密码");

inline const QString UnknownAccount = QStringLiteral("不存在的帐号，请检查！");
inline const QString WrongPassword = QStringLiteral("密码错误！");
inline const QString SuperUserFixed =
    QStringLiteral("超级用户权限不能修改，默认开放所有权限，以免误操作导致不能修改其它帐号！");
inline const QString NoFreeSlot = QStringLiteral("已超出新增最大帐号数！");
// Shown by frmRights after the add dialog is accepted.
inline const QString Added = QStringLiteral("帐户新增成功！请继续修改新增帐号的权限。");
inline const QString NameMissing = QStringLiteral("请输入帐号名称！");
inline const QString PasswordsDiffer = QStringLiteral("密码输入框和确认密码输入框内容不同，请检查！");
inline const QString NameExists = QStringLiteral("输入的帐号名称已存在！");
inline const QString NoneSelected = QStringLiteral("未选择帐号，请先选择一个帐号！");
inline const QString InUse = QStringLiteral("不能删除正在使用的帐号，如确要删除，请登录其它帐号删除！");
// Puts the name in braces ahead of the notice; it is built on each call because the name varies.
inline QString reserved(const QString& name) {
    return QStringLiteral("{") + name + QStringLiteral("}帐号是系统保留的帐号，不能删除！");
}
inline const QString OriginalPasswordWrong = QStringLiteral("原始密码验证失败，请重新输入！");
// The single error shown for any refused database write.
inline const QString StoreFailed = QStringLiteral("帐号数据保存失败，请检查数据库！");

} // namespace pabx::OperatorText
