#pragma once

#include <QColor>
#include <QString>

// Texts of the switch rate table (view 8): tool bar, grid headers and messages.
namespace pabx::RateText {

inline const QString AddButton = QStringLiteral("新增字头");
inline const QString DeleteButton = QStringLiteral("删除字头");
inline const QString SaveButton = QStringLiteral("保存字头");
inline const QString DownloadButton = QStringLiteral("费率下传");
inline const QString DownloadTip = QStringLiteral("将需要同步的费率字头下传到交换机");
inline const QString ExtractButton = QStringLiteral("费率提取");
inline const QString ExtractTip = QStringLiteral("从交换机上提取全部费率字头");

inline const QString HeaderIndex = QStringLiteral("序号");
inline const QString HeaderPrefix = QStringLiteral("费率字头");
inline const QString HeaderName = QStringLiteral("字头名称");
inline const QString HeaderClass = QStringLiteral("字头类型");
inline const QString HeaderFirstSeconds = QStringLiteral("首次时长(秒)");
inline const QString HeaderFirstPrice = QStringLiteral("首次费率");
inline const QString HeaderNextSeconds = QStringLiteral("计次时长(秒)");
inline const QString HeaderNextPrice = QStringLiteral("计次费率");
inline const QString HeaderHandFee = QStringLiteral("手续费");
inline const QString HeaderAddFee = QStringLiteral("附加费");
inline const QString HeaderAddPercent = QStringLiteral("附加百分比");
inline const QString HeaderState = QStringLiteral("需要同步");

inline const QString DefaultRowProtected =
    QStringLiteral("默认费率字头、名称、类型不能删除和编辑，但可以修改费率、手续费等参数");
inline const QString DefaultRowNoDelete = QStringLiteral("默认费率字头不能删除！");
inline const QString DeleteAfterDownload = QStringLiteral("删除的字头在费率下传和交换机同步数据后删除。");
// A fee that the four-digit field cannot carry.
inline const QString FeeRange = QStringLiteral("参数只能在0.00到255.99之间（最多两位小数）");

// Cells of a row the switch did not report after an extract.
inline const QColor NotReportedColour = QColor(192, 192, 192);

} // namespace pabx::RateText
