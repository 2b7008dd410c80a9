#include "link/LineAssembler.h"

namespace pabx {

namespace {
// Consumed bytes are removed from the front only once they outweigh what is left, so taking
// many short lines from one large read stays linear.
constexpr qsizetype CompactThreshold = 4096;
} // namespace

void LineAssembler::append(const QByteArray& bytes) {
    buffer_.append(bytes);
}

std::optional<QString> LineAssembler::takeLine() {
    const qsizetype cr = buffer_.indexOf('\r', head_);
    if (cr < 0) {
        if (pending() > DiscardLimit)
            clear();
        return std::nullopt;
    }
    QString line = QString::fromLatin1(buffer_.constData() + head_, cr - head_);
    skip(cr + 1 - head_);
    return line;
}

void LineAssembler::skip(qsizetype count) {
    head_ += qMin(count, pending());
    if (head_ == buffer_.size()) {
        clear();
    } else if (head_ > CompactThreshold && head_ > pending()) {
        buffer_.remove(0, head_);
        head_ = 0;
    }
}

void LineAssembler::clear() {
    buffer_.clear();
    head_ = 0;
}

} // namespace pabx
