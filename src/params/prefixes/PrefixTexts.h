/*
 * Holds the fixed user-facing strings of the prefix-list view as inline constants. The order of
 * KindNames doubles as the kind numbers, because the view maps a menu choice back to a kind by its
 * position in the list.
 */
#pragma once

#include <QString>
#include <QStringList>

// Texts of the prefix lists (view 5): the list names, tool bar, grid headers and messages.
namespace pabx::PrefixText {

// The eight lists in kind order 0-7; the menu of the first tool-bar button.
inline const QStringList KindNames = {QStringLiteral("本地网字头"),   QStringLiteral("绝对限拨字头"),
                                      QStringLiteral("特服字头"),     QStringLiteral("长途特许字头"),
                                      QStringLiteral("一般特许字头"), QStringLiteral("非限制号码"),
                                      QStringLiteral("缩位字头"),     QStringLiteral("黑名单")};

// Tool-tip of the kind button: a click adds a number, and the arrow opens the menu of lists.
inline const QString KindTip = QStringLiteral("点击按键可添加指定类型的字头，点下拉键头可选择类型");
inline const QString ExtractCurrent = QStringLiteral("提取当前字头");
inline const QString ExtractCurrentTip = QStringLiteral("从交换机上下载当前字头的数据");
inline const QString ExtractAll = QStringLiteral("提取全部字头");
inline const QString ExtractAllTip = QStringLiteral("从交换机上下载全部字头的数据");
inline const QString ClearCurrent = QStringLiteral("清除当前字头");
inline const QString ClearCurrentTip = QStringLiteral("清除当前字头的数据");
inline const QString ClearAll = QStringLiteral("清除全部字头");
inline const QString ClearAllTip = QStringLiteral("清除全部字头的数据");

// Grid headers: the index column and the prefix column.
inline const QString HeaderIndex = QStringLiteral("序号");
inline const QString HeaderNumber = QStringLiteral("字头");

// Asks for a number of 1 to 15 digits, the same limit as PrefixView::MaxAddedLength.
inline const QString AddPrompt = QStringLiteral("请输入号码，长度1-15位");
inline const QString AddTitle = QStringLiteral("字头输入");
// Shown instead of the add prompt when kind 6 is chosen, because its entries are changed in the
// grid.
inline const QString AbbreviatedEditInGrid = QStringLiteral("缩位号码直接在下方表格对应位置双击或回车修改");
// Same as above for the blacklist, kind 7.
inline const QString BlacklistEditInGrid = QStringLiteral("黑名单号码直接在下方表格对应位置双击或回车修改");
// Shown when the local copy already holds the number entered.
inline const QString NumberListed = QStringLiteral("字头已存在，请检查！");

} // namespace pabx::PrefixText
