#pragma once

#include <QString>
#include <optional>

// The frame of one line from the switch: "CC", the two-digit message type, the payload.
namespace pabx {

inline const QString FrameStart = QStringLiteral("CC");
inline const QString KeepAliveLine = QStringLiteral("CC0909");

// The line with its frame start at the front: the line itself when it begins "CC", the line
// without its first character when one stray character (such as the LF of a CR LF pair) stands
// before "CC"; nothing when the line has no frame start at either place.
std::optional<QString> correctedFrame(const QString& line);

// Characters 3-4 of a corrected line; empty when the line is shorter than four characters.
QString messageTypeOf(const QString& frame);

// Keep-alive (type 09) and sign-of-life (type 13) lines never count as a reply to a command.
bool isSupervisionLine(const QString& frame);
// What keeps the link up: the exact keep-alive "CC0909", or any type-13 line.
bool isSignOfLife(const QString& frame);

// A line fit to go to the switch as a command: "CC", two decimal digits, then only ASCII letters
// and digits (the payload's hexadecimal, dial or decimal digits).
bool isCommandFrame(const QString& line);

} // namespace pabx
