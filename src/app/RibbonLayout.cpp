/*
 * Describes the fixed ribbon: a start tab with the everyday commands and a parameter tab with
 * host, rate and system groups. Each tab and each button carries its Alt key. The layout is a
 * function-local static built on the first call and shared by every caller. commandIcon looks up a
 * command's picture among the compiled resources, registering those resources once on its first
 * call.
 */
#include "app/RibbonLayout.h"

#include "app/AppTexts.h"
#include "app/CommandIds.h"

#include <QFile>

// The pictures are compiled into this library; a static library needs its resources named once.
static void loadCommandPictures() {
    // Qt does not allow Q_INIT_RESOURCE inside a namespace, which is why this helper sits at file
    // scope.
    Q_INIT_RESOURCE(icons);
}

namespace pabx {

const QVector<RibbonTab>& ribbonLayout() {
    using namespace Command;
    // Button letters are all different across both tabs, and the tab keys are digits. This matters
    // because every Alt shortcut is active in the whole window.
    static const QVector<RibbonTab> tabs{
        {QStringLiteral("开始"),
         QChar('1'),
         {{QStringLiteral("常用"),
           {{Login, QStringLiteral("系统登录"), AppText::LoginToolTip, QChar('L')},
            {LineMonitor, QStringLiteral("话务监视"), {}, QChar('W')},
            {TicketPanel, QStringLiteral("话单管理"), {}, QChar('T')},
            {QuickClass, QStringLiteral("快速等级"), {}, QChar('G')},
            {QuickWakeup, QStringLiteral("快速叫醒"), {}, QChar('J')},
            {About, QStringLiteral("关于我们"), {}, QChar('A')},
            {Exit, QStringLiteral("退出系统"), {}, QChar('Q')}}}}},
        {QStringLiteral("参数设置"),
         QChar('2'),
         {{QStringLiteral("主机参数"),
           {{SystemParameters, QStringLiteral("综合参数"), {}, QChar('Z')},
            {Extensions, QStringLiteral("分机参数"), {}, QChar('E')},
            {Accounts, QStringLiteral("帐号参数"), {}, QChar('C')},
            {Trunks, QStringLiteral("中继参数"), {}, QChar('U')},
            {PrefixLists, QStringLiteral("字头参数"), {}, QChar('P')},
            {NightTimes, QStringLiteral("夜服时段"), {}, QChar('N')},
            {DiscountPeriods, QStringLiteral("折价时段"), {}, QChar('D')}}},
          {QStringLiteral("费率参数"),
           {{RateTable, QStringLiteral("主机费率"), {}, QChar('F')},
            {Destinations, QStringLiteral("话单字头"), {}, QChar('H')}}},
          {QStringLiteral("系统参数"),
           {{CommSettings, QStringLiteral("通讯设置"), {}, QChar('M')},
            {VoiceDownload, QStringLiteral("语音下传"), {}, QChar('V')},
            {FirmwareUpgrade, QStringLiteral("在线升级"), {}, QChar('Y')},
            {BackupRestore, QStringLiteral("备份恢复"), {}, QChar('B')},
            {OperatorAdmin, QStringLiteral("权限设置"), {}, QChar('O')}}}}},
    };
    return tabs;
}

QIcon commandIcon(int id) {
    // Initialising a local static runs the resource registration exactly once, on the first icon
    // request. Q_UNUSED only silences the unused-variable warning.
    static const bool loaded = (loadCommandPictures(), true);
    Q_UNUSED(loaded);
    // For example, id 5010 gives ":/icons/5010.svg". The existence check returns a null icon for a
    // missing file instead of an icon with no picture.
    const QString path = QStringLiteral(":/icons/%1.svg").arg(id);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

} // namespace pabx
