#pragma once

#include "link/Codecs.h"
#include "params/common/ExtensionPorts.h"

#include <QString>
#include <QStringList>
#include <optional>

// What the operator's actions on the account view and its dialogs send: the rules of every
// column, checked before anything goes out. A failed check shows its message through the
// prompter and gives nothing to send.
namespace pabx {

// What double-click or Enter does on a column of the account view.
enum class AccountAction {
    None,
    Toggle,      // column 1: sends the opposite of the shown state
    Editor,      // free text, committed by accountCommitLine or locally
    Roam,        // frmRoamRangeSetup
    Password,    // clearing question
    DepositMode, // question when leaving deposit mode
    Deposit,     // frmAccountDeposit
};
AccountAction accountColumnAction(int column);

// The account a grid row's data index names on the wire (one byte).
int accountOfRow(int dataIndex);

// Column 1: "00" when the cell shows "√", else "01".
QString accountToggleLine(int account, const QString& cellText);
QString clearAccountPasswordLine(int account);
// Leaving deposit mode (the cell shows "押金": mode off and the balance cleared) or entering it.
QStringList accountDepositModeLines(int account, bool leavingDeposit);

// A typed amount; nothing after a message when the text is not a number with at most two decimals.
std::optional<Money> typedAmount(const QString& text);
// The wire value (Hex2) of typed text for the grade (column 3, 1-8) or the hold time (column 5,
// 5-99); nothing after the range message, or for another column.
std::optional<QString> typedColumnValue(int column, const QString& input);

// The setting line of typed text for the grade (column 3) or the hold time (column 5); nothing
// when the check fails or the column is not one of them.
std::optional<QString> accountCommitLine(int account, int column, const QString& input);
// Column 2: the user information, at most 12 characters.
bool checkAccountInfo(const QString& input);
// Column 8: the cumulative deposit as stored (two decimals); nothing after a message when the text
// is not an amount of 0 to 9999.
std::optional<QString> cumulativeDepositInput(const QString& input);

// frmRoamRangeSetup.
enum class RoamChoice { Global, Group, Extension };
struct RoamOpening {
    RoamChoice choice = RoamChoice::Global;
    QString text; // the group number or the extension number in the input box
};
// What the dialog shows for the roaming cell's text and the stored CsRoam.
RoamOpening roamOpening(const QString& cellText, const QString& storedRoam, const ExtensionPorts& ports);
// The setting line of the chosen range; nothing after a message when the group is not a number
// of 0 to 99, or the extension is blank, unknown (the lookup's message) or beyond port 255.
std::optional<QString> roamLine(int account, RoamChoice choice, const QString& input,
                                const ExtensionPorts& ports);

// frmAccountDeposit and frmDepositRemain.
enum class DepositChoice { Set, Add };
struct AccountDepositChange {
    QString cumulative; // the new CsIniFore, two decimals
    QString line;       // the balance setting for the switch
};
// Setting: the cumulative deposit becomes the amount and the switch's balance the amount. Adding:
// the cumulative deposit rises by the amount and the switch's balance becomes the stored balance
// plus the amount. Nothing after a message when the amount or a stored value it is added to is not
// a number, or the balance would not fit the wire.
std::optional<AccountDepositChange> accountDepositChange(int account, DepositChoice choice,
                                                         const QString& amount,
                                                         const QString& storedCumulative,
                                                         const QString& storedBalance);
// The extension deposit balance ("CC2245" set, "CC2246" add) of a port; nothing after a message
// when the amount is not a number of 0 to 999.
std::optional<QString> depositRemainLine(int port, DepositChoice choice, const QString& amount);

} // namespace pabx
