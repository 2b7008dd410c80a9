#include "app/RibbonLayout.h"

#include "app/AppTexts.h"
#include "app/CommandIds.h"

#include <QFile>

// The pictures are compiled into this library; a static library needs its resources named once.
static void loadCommandPictures() {
    Q_INIT_RESOURCE(icons);
}

namespace pabx {

const QVector<RibbonTab>& ribbonLayout() {
    using namespace Command;
    static const QVector<RibbonTab> tabs{
        {QStringLiteral("开始"),
         {{QStringLiteral("常用"),
           {{Login, QStringLiteral("系统登录"), AppText::LoginToolTip},
            {LineMonitor, QStringLiteral("话务监视"), {}},
            {TicketPanel, QStringLiteral("话单管理"), {}},
            {QuickClass, QStringLiteral("快速等级"), {}},
            {QuickWakeup, QStringLiteral("快速叫醒"), {}},
            {About, QStringLiteral("关于我们"), {}},
            {Exit, QStringLiteral("退出系统"), {}}}}}},
        {QStringLiteral("参数设置"),
         {{QStringLiteral("主机参数"),
           {{SystemParameters, QStringLiteral("综合参数"), {}},
            {Extensions, QStringLiteral("分机参数"), {}},
            {Accounts, QStringLiteral("帐号参数"), {}},
            {Trunks, QStringLiteral("中继参数"), {}},
            {PrefixLists, QStringLiteral("字头参数"), {}},
            {NightTimes, QStringLiteral("夜服时段"), {}},
            {DiscountPeriods, QStringLiteral("折价时段"), {}}}},
          {QStringLiteral("费率参数"),
           {{RateTable, QStringLiteral("主机费率"), {}}, {Destinations, QStringLiteral("话单字头"), {}}}},
          {QStringLiteral("系统参数"),
           {{CommSettings, QStringLiteral("通讯设置"), {}},
            {VoiceDownload, QStringLiteral("语音下传"), {}},
            {FirmwareUpgrade, QStringLiteral("在线升级"), {}},
            {BackupRestore, QStringLiteral("备份恢复"), {}},
            {OperatorAdmin, QStringLiteral("权限设置"), {}}}}}},
    };
    return tabs;
}

QIcon commandIcon(int id) {
    static const bool loaded = (loadCommandPictures(), true);
    Q_UNUSED(loaded);
    const QString path = QStringLiteral(":/icons/%1.svg").arg(id);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

} // namespace pabx
