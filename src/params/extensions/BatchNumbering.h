#pragma once

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// Batch numbering of extensions on the computer: a run of numbers, without those that carry an
// unwanted digit at chosen positions, assigned to a run of ports in InsideExt. Nothing is sent:
// the numbers reach the switch through a "Replace" batch of item 00.
namespace pabx {

struct BatchNumberingInput {
    QString beginPort;
    QString endPort;
    QString beginNumber;
    QString endNumber;
    std::array<bool, 7> skipAt{};     // position 1-7 is checked for unwanted digits
    std::array<QString, 4> removed{}; // the unwanted digits (one character each, may be empty)
};

// Whether a number is used: not when, at a checked position, its character equals one of the
// unwanted digits; an empty box matches a missing character, so a number shorter than a checked
// position is dropped while a box is empty.
bool numberUsable(const QString& number, const BatchNumberingInput& input);

// The usable numbers from the begin number to the end number, ascending, at their common length;
// nothing after "开始号码或结束号码格式错误，请修改！" when the numbers are not 1-7 digits of
// the same length or the end port is not above the begin port.
std::optional<QStringList> batchNumbers(const BatchNumberingInput& input);

// Writes the numbers as CsCode of the rows from the begin port on, in port order, up to the end
// port or until the numbers run out; the ports and numbers written. Nothing when the begin port
// has no row.
QList<QPair<int, QString>> assignBatchNumbers(const QSqlDatabase& db, int beginPort, int endPort,
                                              const QStringList& numbers);

} // namespace pabx
