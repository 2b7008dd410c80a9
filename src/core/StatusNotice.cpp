/*
 * Notices go through one process-wide sink held in a function-local static; a notice shown before
 * any sink is installed is dropped.
 */
#include "core/StatusNotice.h"

#include <QLocale>

namespace pabx {

namespace {
StatusNoticeSink& installedSink() {
    static StatusNoticeSink sink;
    return sink;
}
} // namespace

void setStatusNoticeSink(StatusNoticeSink sink) {
    installedSink() = std::move(sink);
}

void showStatusNotice(const QString& text) {
    if (installedSink())
        installedSink()(text);
}

QString groupedNumber(qint64 count) {
    // The English locale fixes the grouping regardless of the system locale, so 1234567 becomes
    // 1,234,567.
    return QLocale(QLocale::English).toString(count);
}

} // namespace pabx
