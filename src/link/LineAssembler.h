#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace pabx {

// Assembles received bytes into CR-terminated lines. The protocol is plain ASCII; bytes map to
// characters one to one (Latin-1), so no byte is ever lost or merged in the conversion.
class LineAssembler {
public:
    // Characters kept without a CR before they are thrown away as garbage.
    static constexpr qsizetype DiscardLimit = 256;

    void append(const QByteArray& bytes);
    // The oldest complete line without its CR, taken off the front. When no CR is pending and
    // more than DiscardLimit characters have gathered, they are discarded and nothing is given.
    std::optional<QString> takeLine();
    void clear();
    // Characters received and not yet taken.
    qsizetype pending() const { return buffer_.size() - head_; }
    // The bytes received and not yet taken, for a reader of binary blocks between the lines.
    QByteArrayView pendingBytes() const { return QByteArrayView(buffer_).sliced(head_); }
    // Takes that many bytes (at most what is pending) off the front.
    void skip(qsizetype count);

private:
    QByteArray buffer_;
    qsizetype head_ = 0; // start of the unconsumed part; consumed bytes are dropped in bulk
};

} // namespace pabx
