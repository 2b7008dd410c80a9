#pragma once

#include <QByteArray>
#include <QString>

// The switch's own files and the operators' spreadsheets use the Chinese ANSI code page (GBK):
// corp.ini, the text slots of the settings store and every CSV export.
namespace pabx {

QByteArray toGbk(const QString& text);
QString fromGbk(const QByteArray& bytes);

} // namespace pabx
