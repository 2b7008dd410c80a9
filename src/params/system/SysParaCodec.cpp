/*
 * Translates system parameters between grid texts and the switch's lines. Setting lines (CC12, a
 * two-digit code, the value from position 7) and group lines (CC16, a group digit 1-8, then fields
 * at each definition's position) are cut into fixed-width fields by kind and decoded to display
 * text. Outgoing lines are CC12, the code and an encoded field, built from a typed cell, a click
 * on a toggle or mode cell, or a stored value for upload. The SysParaDef table drives every step,
 * and sysFieldWidth and decodeSysField must agree for each kind.
 */
#include "params/system/SysParaCodec.h"

#include "core/Prompter.h"
#include "link/Codecs.h"
#include "link/Validation.h"
#include "params/grid/ParamTexts.h"

#include <algorithm>
#include <cmath>

namespace pabx {

namespace {

const QString SettingPrefix = QStringLiteral("CC12");
const QString GroupPrefix = QStringLiteral("CC16");
constexpr int FirstValuePosition = 7; // 1-based position of the value in a type-12 line
constexpr int ClockDateCode = 1;
constexpr int ClockTimeCode = 2;
// Row 7, the switch's special number: its hash key is shown as on the telephone.
constexpr int SpecialNumberIndex = 6;

// A typed or stored number as the switch receives it: the leading number, rounded halves to even
// as the range check does, kept within what a hexadecimal field can hold.
qint64 wholeNumber(const QString& text) {
    // Clamped to the 32-bit range and rounded to the nearest even on halves: 12.5 gives 12 and
    // 13.5 gives 14.
    return qint64(std::nearbyint(std::clamp(LeadingNumber(text), -2147483648.0, 2147483647.0)));
}

QString codeText(const SysParaDef& def) {
    // Code 5 becomes "05"; a code above 99 keeps all its digits.
    return QString::number(def.code()).rightJustified(2, QLatin1Char('0'));
}

QString settingLine(const SysParaDef& def, const QString& value) {
    // For code 5 the line starts "CC1205", followed by the encoded value.
    return SettingPrefix + codeText(def) + value;
}

QString numberField(SysKind kind, qint64 value) {
    // N4 takes four hexadecimal digits; every other number kind takes two.
    return kind == SysKind::N4 ? Hex4(value) : Hex2(value);
}

QString flagField(bool on) {
    return on ? QStringLiteral("01") : QStringLiteral("00");
}

QString digitsField(const QString& text) {
    return PadLeft(text, 2, QLatin1Char('F'));
}

QString dialField(const QString& text) {
    return PadLeft(DialToWire(text), 6, QLatin1Char('F'));
}

std::optional<QString> portField(const SysParaDef& def, const QString& number, const ExtensionPorts& ports,
                                 bool typed) {
    // A number without a port yields a negative result and no field.
    const int port = ports.portOfNumber(number, NoExtensionPort);
    if (port < 0)
        return std::nullopt;
    // The maxPort limit applies only to typed numbers; a negative maxPort sets no limit, and
    // uploads send any port found.
    if (typed && def.maxPort >= 0 && port > def.maxPort)
        return std::nullopt;
    return Hex4(port);
}

std::optional<QString> extensionAt(const QString& digits, const ExtensionPorts& ports) {
    const std::optional<qint32> port = HexValue(digits);
    // Digits that are not hexadecimal, or a port with no number, give nothing.
    return port ? ports.numberOfPort(*port) : std::nullopt;
}

std::optional<QString> hexDecimal(const QString& field) {
    const std::optional<qint32> value = HexValue(field);
    return value ? std::optional(QString::number(*value)) : std::nullopt;
}

QString modeText(QChar code) {
    // '0' is automatic, '1' day and any other character night, matching the 00/01/02 sent by the
    // upload and click lines.
    if (code == QLatin1Char('0'))
        return ParamText::ModeAuto;
    return code == QLatin1Char('1') ? ParamText::ModeDay : ParamText::ModeNight;
}

} // namespace

int sysFieldWidth(SysKind kind, bool groupLine) {
    switch (kind) {
    case SysKind::None:
        return 0;
    case SysKind::N1:
        return 1;
    case SysKind::Flag:
    case SysKind::Mode:
        return groupLine ? 1 : 2; // a group line carries only the character that is read
    case SysKind::N4:
    case SysKind::P4:
        return 4;
    case SysKind::D6:
    case SysKind::Version:
        return 6;
    case SysKind::N2:
    case SysKind::B2:
    case SysKind::D2:
    case SysKind::P2:
        return 2;
    }
    // Reached only by a value outside the listed kinds.
    return 0;
}

std::optional<QString> decodeSysField(SysKind kind, const QString& field, const ExtensionPorts& ports) {
    switch (kind) {
    case SysKind::None:
        return std::nullopt;
    case SysKind::N1:
    case SysKind::N2:
    case SysKind::N4:
        return hexDecimal(field);
    case SysKind::B2:
        // "FF" is an empty field, shown as a space.
        return field == QLatin1String("FF") ? std::optional(QStringLiteral(" ")) : hexDecimal(field);
    case SysKind::Flag: {
        // Only the last character is read: 1-9 is flagged, '0' or anything else is not; fieldAt
        // guarantees at least one character.
        const QChar last = field.back();
        return last >= QLatin1Char('1') && last <= QLatin1Char('9') ? ParamText::Flagged
                                                                    : ParamText::Unflagged;
    }
    case SysKind::Mode:
        return modeText(field.back());
    case SysKind::D2:
        return StripFill(field);
    case SysKind::D6:
        return WireToDial(StripFill(field));
    case SysKind::P2:
        return extensionAt(field, ports);
    case SysKind::P4:
        if (field == QLatin1String("FFFF"))
            return QStringLiteral(" ");
        return extensionAt(field, ports);
    case SysKind::Version:
        // For example "011234" gives "V01.1234".
        return QLatin1Char('V') + field.left(2) + QLatin1Char('.') + field.mid(2, 4);
    }
    return std::nullopt;
}

namespace {
// The field of a kind at a 1-based position of a line; nothing when the line ends before it.
std::optional<QString> fieldAt(const QString& line, int position, SysKind kind, bool groupLine,
                               const ExtensionPorts& ports) {
    const int width = sysFieldWidth(kind, groupLine);
    // Example: position 7 with width 4 needs at least 10 characters.
    if (width == 0 || position < 1 || line.size() < position - 1 + width)
        return std::nullopt;
    return decodeSysField(kind, line.mid(position - 1, width), ports);
}
} // namespace

std::optional<SysParaValue> decodeSysSetting(const QString& line, const ExtensionPorts& ports) {
    // The code sits at the fifth and sixth characters.
    if (!line.startsWith(SettingPrefix) || line.size() < FirstValuePosition - 1)
        return std::nullopt;
    const QString codeDigits = line.mid(4, 2);
    bool numeric = false;
    const int code = codeDigits.toInt(&numeric);
    // toInt accepts a sign or spaces, so both characters are checked as digits; the clock date and
    // time codes are not decoded here.
    if (!numeric || !codeDigits.at(0).isDigit() || !codeDigits.at(1).isDigit() || code == ClockDateCode ||
        code == ClockTimeCode)
        return std::nullopt;
    const SysParaDef* def = sysParaByCode(code);
    if (!def)
        return std::nullopt;
    const std::optional<QString> value = fieldAt(line, FirstValuePosition, def->kind, false, ports);
    if (!value)
        return std::nullopt;
    // A setting line shows its value unchanged; only group lines rewrite the special number.
    return SysParaValue{def->csIndex, *value, *value};
}

SysParaGroup decodeSysGroup(const QString& line, const ExtensionPorts& ports) {
    SysParaGroup result;
    // A line that is too short or not a group line gives the default-constructed result with no
    // values.
    if (!line.startsWith(GroupPrefix) || line.size() < 6)
        return result;
    const QChar digit = line.at(5);
    // The group digit is the sixth character and must be 1-8.
    if (digit < QLatin1Char('1') || digit > QLatin1Char('8'))
        return result;
    result.group = digit.digitValue();
    for (const SysParaDef& def : sysParaDefs()) {
        if (def.group != result.group)
            continue;
        // Group lines use each definition's own position and group kind; a field beyond the end of
        // the line is skipped, so a short line yields fewer values.
        const std::optional<QString> value = fieldAt(line, def.position, def.groupKind, true, ports);
        if (!value)
            continue;
        const QString cell = def.csIndex == SpecialNumberIndex
                                 ? QString(*value).replace(QLatin1Char('C'), QLatin1Char('#'))
                                 : *value;
        result.values.append({def.csIndex, *value, cell});
    }
    return result;
}

std::optional<QString> SysParaCommitLine(int gridRow, const QString& text, const ExtensionPorts& ports) {
    const SysParaDef* def = sysParaByGridRow(gridRow);
    if (!def)
        return std::nullopt;
    switch (def->edit) {
    case SysEdit::Number: {
        const qint64 value = wholeNumber(text);
        // A multipleOf of 0 sets no rule; the multiple is checked before the range, and a multiple
        // of 8 chooses the extension-count message, any other the account-count one.
        if (def->multipleOf && value % def->multipleOf != 0) {
            showMessage(def->multipleOf == 8 ? ParamText::ExtCountNotMultiple
                                             : ParamText::AccountCountNotMultiple,
                        MsgIcon::Information);
            return std::nullopt;
        }
        if (!CheckRange(text, def->low, def->high))
            return std::nullopt;
        return settingLine(*def, numberField(def->kind, value));
    }
    case SysEdit::Digits2:
    case SysEdit::DialString:
        // For these edits low and high bound the text's length.
        if (!CheckLength(text, def->low, def->high))
            return std::nullopt;
        return settingLine(*def, def->edit == SysEdit::Digits2 ? digitsField(text) : dialField(text));
    case SysEdit::Extension: {
        const std::optional<QString> port = portField(*def, text, ports, true);
        return port ? std::optional(settingLine(*def, *port)) : std::nullopt;
    }
    case SysEdit::ReadOnly:
    case SysEdit::Toggle:
    case SysEdit::ModeCycle:
        // These rows take no typed text; Toggle and ModeCycle are handled by SysParaClickLine.
        break;
    }
    return std::nullopt;
}

std::optional<QString> SysParaClickLine(int gridRow, const QString& cellText) {
    const SysParaDef* def = sysParaByGridRow(gridRow);
    if (!def)
        return std::nullopt;
    if (def->edit == SysEdit::Toggle)
        return settingLine(*def, flagField(cellText != ParamText::Flagged));
    if (def->edit == SysEdit::ModeCycle) {
        // Each click moves auto to day, day to night and anything else to auto, sent as 01, 02 and
        // 00.
        const QString next = cellText == ParamText::ModeAuto  ? QStringLiteral("01")
                             : cellText == ParamText::ModeDay ? QStringLiteral("02")
                                                              : QStringLiteral("00");
        return settingLine(*def, next);
    }
    return std::nullopt;
}

std::optional<QString> SysParaUploadLine(const SysParaDef& def, const QString& storedValue,
                                         const ExtensionPorts& ports) {
    switch (def.kind) {
    case SysKind::N2:
    case SysKind::N4:
        // Rounded as typed text is, but with no range or multiple check.
        return settingLine(def, numberField(def.kind, wholeNumber(storedValue)));
    case SysKind::D2:
        return settingLine(def, digitsField(storedValue.trimmed()));
    case SysKind::D6:
        return settingLine(def, dialField(storedValue.trimmed()));
    case SysKind::Mode: {
        // The reverse of modeText: automatic 00, day 01, anything else 02.
        const QString mode = storedValue == ParamText::ModeAuto  ? QStringLiteral("00")
                             : storedValue == ParamText::ModeDay ? QStringLiteral("01")
                                                                 : QStringLiteral("02");
        return settingLine(def, mode);
    }
    case SysKind::Flag:
        return settingLine(def, flagField(storedValue == ParamText::Flagged));
    case SysKind::P4: {
        // Not typed, so maxPort is not enforced.
        const std::optional<QString> port = portField(def, storedValue, ports, false);
        return port ? std::optional(settingLine(def, *port)) : std::nullopt;
    }
    case SysKind::None:
    case SysKind::N1:
    case SysKind::B2:
    case SysKind::P2:
    case SysKind::Version:
        // These kinds give no upload line.
        break;
    }
    return std::nullopt;
}

} // namespace pabx
