/*
 * Stores typed settings as fixed-size records, one file per kind in the directory, where slot n
 * starts at byte (n-1)×RecordSize. Values are little-endian: booleans as 16-bit 0 or -1, longs as
 * 32-bit, currency as 64-bit ten-thousandths, and text as a 16-bit length followed by GBK bytes. A
 * bad slot, a missing file or a short record reads as the kind's empty value. A value that cannot
 * be encoded, or a bad slot range, makes a write do nothing, and a range is written slot by slot,
 * so a failed write stops partway.
 */
#include "core/SaveClass.h"

#include "core/Gbk.h"
#include "core/PrivateFiles.h"

#include <QFile>
#include <QtEndian>
#include <cmath>
#include <optional>

namespace pabx {

namespace {

// The three text kinds share one encoding and differ only in their file.
bool isText(SettingKind kind) {
    return kind == SettingKind::String || kind == SettingKind::HuaStr || kind == SettingKind::LastTicket;
}

// Returned for every unreadable slot, so a missing file reads as false, 0, 0.0 or empty text.
QVariant emptyValue(SettingKind kind) {
    switch (kind) {
    case SettingKind::Boolean:
        return false;
    case SettingKind::Long:
        return qint32(0);
    case SettingKind::Currency:
        return 0.0;
    default:
        return QString();
    }
}

// Declared ahead because valueSize needs it before its definition.
template <typename T> T readLittle(const QByteArray& record);

// Bytes of the record that the value occupies (for text: the length word and the text).
qsizetype valueSize(SettingKind kind, const QByteArray& record) {
    switch (kind) {
    case SettingKind::Boolean:
        return 2;
    case SettingKind::Long:
        return 4;
    case SettingKind::Currency:
        return 8;
    default:
        // A record too short to hold the length word asks for 2 bytes, so the size check fails; a
        // length word of 5 needs 7 bytes.
        return record.size() < 2 ? 2 : 2 + readLittle<quint16>(record);
    }
}

// Reads from the record's start; OpenAllData checks that the value's bytes are present before
// decode runs.
template <typename T> T readLittle(const QByteArray& record) { return qFromLittleEndian<T>(record.constData()); }

template <typename T> QByteArray littleBytes(T value) {
    QByteArray bytes(sizeof(T), '\0');
    qToLittleEndian<T>(value, bytes.data());
    return bytes;
}

// Numeric conversion of a setting value; text must be a whole number text, as a typed setting is.
std::optional<double> toNumber(const QVariant& value) {
    // Text " 12 " gives 12; text that is not a number gives nothing, so the write is dropped.
    if (value.typeId() == QMetaType::QString) {
        bool ok = false;
        const double number = value.toString().trimmed().toDouble(&ok);
        return ok ? std::optional(number) : std::nullopt;
    }
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? -1.0 : 0.0;
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

// The record bytes of one value, or nothing when the value cannot be held by the kind.
std::optional<QByteArray> encode(SettingKind kind, const QVariant& value) {
    if (isText(kind)) {
        const QByteArray text = toGbk(value.toString());
        // Text that is too long is refused whole rather than cut short.
        if (text.size() > SaveClass::MaxTextBytes)
            return std::nullopt;
        return littleBytes<quint16>(quint16(text.size())) + text;
    }
    const std::optional<double> number = toNumber(value);
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    switch (kind) {
    case SettingKind::Boolean:
        // Any nonzero number is stored as -1, so 2 reads back as true.
        return littleBytes<qint16>(*number != 0 ? -1 : 0);
    case SettingKind::Long: {
        // For example, 2.5 rounds to 2 and 3.5 rounds to 4.
        const double rounded = std::nearbyint(*number); // the default mode rounds halves to even
        if (rounded < -2147483648.0 || rounded > 2147483647.0)
            return std::nullopt;
        return littleBytes<qint32>(qint32(rounded));
    }
    default: {
        // For example, 1.23456 scales to 12345.6, which is stored as 12346 and reads back as
        // 1.2346.
        const double scaled = std::nearbyint(*number * 10000.0);
        // The bound stays below the largest qint64 (about 9.22e18), so the cast cannot overflow.
        if (std::fabs(scaled) > 9.2e18)
            return std::nullopt;
        return littleBytes<qint64>(qint64(scaled));
    }
    }
}

QVariant decode(SettingKind kind, const QByteArray& record) {
    switch (kind) {
    case SettingKind::Boolean:
        return readLittle<qint16>(record) != 0;
    case SettingKind::Long:
        return readLittle<qint32>(record);
    case SettingKind::Currency:
        return double(readLittle<qint64>(record)) / 10000.0;
    default: {
        const int length = readLittle<quint16>(record);
        // A length beyond the limit reads as empty text instead of decoding foreign bytes.
        if (length > SaveClass::MaxTextBytes)
            return QString();
        return fromGbk(record.mid(2, length));
    }
    }
}

} // namespace

SaveClass::SaveClass(QString directory) : directory_(std::move(directory)) {}

QString SaveClass::fileName(SettingKind kind) {
    switch (kind) {
    case SettingKind::Boolean:
        return QStringLiteral("Boolean.sie");
    case SettingKind::Long:
        return QStringLiteral("Long.sie");
    case SettingKind::Currency:
        return QStringLiteral("Currency.sie");
    case SettingKind::String:
        return QStringLiteral("String.sie");
    case SettingKind::HuaStr:
        return QStringLiteral("HuaStr.sie");
    case SettingKind::LastTicket:
        return QStringLiteral("LastTicket.sie");
    }
    return {};
}

QString SaveClass::path(SettingKind kind) const { return directory_ + QLatin1Char('/') + fileName(kind); }

QVariant SaveClass::OpenAllData(SettingKind kind, int slot) const {
    if (slot < 1 || slot > MaxSlot)
        return emptyValue(kind);
    QFile file(path(kind));
    // A slot past the end of the file reads no bytes, so it falls through to the empty value
    // below.
    if (!file.open(QIODevice::ReadOnly) || !file.seek(qint64(slot - 1) * RecordSize))
        return emptyValue(kind);
    const QByteArray record = file.read(RecordSize);
    // A short final record still holds its value when the value's own bytes are all there.
    if (record.size() < valueSize(kind, record))
        return emptyValue(kind);
    return decode(kind, record);
}

void SaveClass::SaveAllData(SettingKind kind, const QVariant& value, int firstSlot, int lastSlot) const {
    const std::optional<QByteArray> bytes = encode(kind, value);
    if (!bytes || firstSlot < 1 || lastSlot > MaxSlot || firstSlot > lastSlot)
        return;
    QByteArray record = *bytes;
    // Zero padding rewrites the whole slot, so the bytes of a longer earlier text do not remain.
    record.append(RecordSize - record.size(), '\0');
    QFile file(path(kind));
    // A new file is created 0600; when the file exists, the NewOnly create fails and the existing
    // file is opened with its permissions as they are.
    if (!createPrivateFile(file, QIODevice::ReadWrite) && !file.open(QIODevice::ReadWrite))
        return;
    for (int slot = firstSlot; slot <= lastSlot; ++slot) {
        // Writing past the end extends the file; a skipped gap reads back as zeros, which decode
        // as 0, false or empty text.
        if (!file.seek(qint64(slot - 1) * RecordSize) || file.write(record) != RecordSize)
            return;
    }
}

} // namespace pabx
