#include "core/Gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace pabx {

// Qt reaches GBK through ICU; the codec is checked by the tests, so a build without ICU fails there
// rather than writing files in the wrong code page.
QByteArray toGbk(const QString& text) {
    QStringEncoder encoder("GBK");
    return encoder(text);
}

QString fromGbk(const QByteArray& bytes) {
    QStringDecoder decoder("GBK");
    return decoder(bytes);
}

} // namespace pabx
