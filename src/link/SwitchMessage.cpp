/*
 * Classifies lines from the switch by their frame: repairs a line with one stray leading
 * character, reads the two-character type that follows "CC", and tells supervision, sign-of-life
 * and command-shaped lines apart.
 */
#include "link/SwitchMessage.h"

#include <algorithm>

namespace pabx {

std::optional<QString> correctedFrame(const QString& line) {
    if (line.startsWith(FrameStart))
        return line;
    // Example: "\nCC0909" has "CC" at index 1 and becomes "CC0909"; two stray characters give
    // nullopt.
    if (QStringView(line).mid(1, 2) == FrameStart)
        return line.mid(1);
    return std::nullopt;
}

QString messageTypeOf(const QString& frame) {
    return frame.size() < 4 ? QString() : frame.mid(2, 2);
}

bool isSignOfLife(const QString& frame) {
    // A keep-alive must match exactly, so "CC0912" counts as supervision here but is not a sign of
    // life.
    return frame == KeepAliveLine || messageTypeOf(frame) == QLatin1String("13");
}

bool isSupervisionLine(const QString& frame) {
    return frame.startsWith(QLatin1String("CC13")) || frame.startsWith(QLatin1String("CC09"));
}

namespace {
bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
bool isAsciiLetterOrDigit(QChar c) {
    return isAsciiDigit(c) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}
} // namespace

bool isCommandFrame(const QString& line) {
    return line.size() >= 4 && line.startsWith(FrameStart) && isAsciiDigit(line.at(2)) &&
           isAsciiDigit(line.at(3)) && std::all_of(line.cbegin(), line.cend(), isAsciiLetterOrDigit);
}

} // namespace pabx
