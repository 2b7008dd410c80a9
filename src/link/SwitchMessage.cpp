#include "link/SwitchMessage.h"

namespace pabx {

std::optional<QString> correctedFrame(const QString& line) {
    if (line.startsWith(FrameStart))
        return line;
    if (QStringView(line).mid(1, 2) == FrameStart)
        return line.mid(1);
    return std::nullopt;
}

QString messageTypeOf(const QString& frame) {
    return frame.size() < 4 ? QString() : frame.mid(2, 2);
}

bool isSignOfLife(const QString& frame) {
    return frame == KeepAliveLine || messageTypeOf(frame) == QLatin1String("13");
}

bool isSupervisionLine(const QString& frame) {
    return frame.startsWith(QLatin1String("CC13")) || frame.startsWith(QLatin1String("CC09"));
}

} // namespace pabx
