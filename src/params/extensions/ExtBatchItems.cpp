/*
 * Defines the rows of the extension batch dialog and turns a filled-in form into an
 * ExtBatchRequest. extBatchItems is a fixed list of rows; each row gives a caption, an item
 * number, how its value is encoded, its choices and its initial value. The form's values and
 * checked flags are indexed by position in that list. buildExtBatchRequest checks the port range,
 * then adds an entry for each checked row: the two-digit item number and, in "Unified" mode only,
 * the value that encode produces. A Stop outcome abandons the whole request; a Skip leaves out
 * just that item.
 */
#include "params/extensions/ExtBatchItems.h"

#include "core/Prompter.h"
#include "link/Codecs.h"
#include "link/Validation.h"
#include "params/extensions/ExtCodec.h"
#include "params/extensions/ExtItems.h"
#include "params/common/ExtLookup.h"
#include "params/extensions/ExtRules.h"
#include "params/extensions/ExtTexts.h"

#include <cmath>

namespace pabx {

namespace {

const QString Off = QStringLiteral("关");
const QString On = QStringLiteral("开");
constexpr double MaxBalance = 65535;
constexpr int MaxNumberDigits = 7;

QStringList numbers(int first, int last) {
    QStringList list;
    for (int n = first; n <= last; ++n)
        list.append(QString::number(n));
    return list;
}

// A switch row offers 关 and 开 and starts at 关 unless on is set. encode sends "01" for 开 and "00"
// for any other text.
ExtBatchItemDef switchItem(const char* caption, int item, bool on = false) {
    return {QString::fromUtf8(caption), item, BatchValue::Switch, {Off, On}, on ? On : Off};
}

ExtBatchItemDef textItem(const char* caption, int item, const char* initial,
                         BatchValue value = BatchValue::Text) {
    return {QString::fromUtf8(caption), item, value, {}, QString::fromUtf8(initial)};
}

ExtBatchItemDef choiceItem(const char* caption, int item, BatchValue value, const QStringList& choices,
                           const QString& initial) {
    return {QString::fromUtf8(caption), item, value, choices, initial};
}

// Value adds the item, Skip leaves out only this item, and Stop ends the whole request after a
// message has been shown.
struct Encoded {
    enum { Value, Skip, Stop } outcome = Value;
    QString value;
};

Encoded stop() {
    return {Encoded::Stop, {}};
}

Encoded encodeFirstNumber(const QString& text, const ExtBatchRequest& request) {
    const QString first = text.trimmed();
    // The last number is first + (nEnd - nStart). For example, "8000" over ports 10 to 25 gives
    // 8015. Non-digit text becomes 0 here, but the digit check below rejects it anyway.
    const qint64 last = first.toLongLong() + request.nEnd - request.nStart;
    // Both the first and the last number must fit in seven digits. For example, "9999990" over 20
    // ports fails, because its last number, 10000009, has eight.
    if (!IsDigits(first) || first.size() > MaxNumberDigits ||
        QString::number(last).size() > MaxNumberDigits) {
        showMessage(ExtText::FirstNumberFormat, MsgIcon::Information);
        return stop();
    }
    return {Encoded::Value, first};
}

Encoded encodeHotline(const QString& text, const ExtensionPorts& ports) {
    // The two fixed choices map to fixed codes. Any other text must be the number of an extension,
    // whose port is then encoded by hotlineToPort.
    if (text == ExtText::HotlineOutsideOption)
        return {Encoded::Value, QStringLiteral("B000")};
    if (text == ExtText::HotlineClear)
        return {Encoded::Value, QStringLiteral("FFFF")};
    if (!IsDigits(text.trimmed())) {
        showMessage(ExtText::HotlineNotNumeric, MsgIcon::Information);
        return stop();
    }
    const int port = ports.portOfNumber(text.trimmed(), BlankPort::Dialog);
    if (port < 0) {
        showMessage(ExtText::HotlineNoExtension, MsgIcon::Information);
        return stop();
    }
    return {Encoded::Value, hotlineToPort(port)};
}

Encoded encodeWake(const QString& time, const QString& count) {
    // An empty time sends "FFFF00". Otherwise the time must be four characters, split into hours
    // and minutes, so "0730" becomes "07" and "30".
    if (time.isEmpty())
        return {Encoded::Value, QStringLiteral("FFFF00")};
    if (time.size() != 4) {
        showMessage(ExtText::WakeTimeFormat, MsgIcon::Information);
        return stop();
    }
    const std::optional<QString> value = wakeValue(time.left(2), time.right(2), count.trimmed());
    return value ? Encoded{Encoded::Value, *value} : stop();
}

Encoded encodeBalance(const QString& text) {
    const std::optional<Money> amount = Money::fromText(text);
    const double value = amount ? amount->toDouble() : LeadingNumber(text);
    // Money text is kept as typed, trimmed; other text sends LeadingNumber's value. Beyond ±65535
    // the item is only skipped, whereas the other checks stop the request.
    if (std::fabs(value) > MaxBalance) {
        showMessage(ExtText::BalanceTooLarge, MsgIcon::Information);
        return {Encoded::Skip, {}};
    }
    return {Encoded::Value, amount ? text.trimmed() : QString::number(value)};
}

Encoded encode(const ExtBatchItemDef& def, int index, const ExtBatchForm& form,
               const ExtBatchRequest& request, const ExtensionPorts& ports) {
    const QString text = form.values.value(index);
    switch (def.value) {
    case BatchValue::FirstNumber:
        return encodeFirstNumber(text, request);
    case BatchValue::Switch:
        return {Encoded::Value, text == On ? QStringLiteral("01") : QStringLiteral("00")};
    case BatchValue::TwoDigits:
        // "3" becomes "03".
        return {Encoded::Value, text.trimmed().rightJustified(2, QLatin1Char('0'))};
    case BatchValue::Position:
        // The value sent is the chosen text's index among the choices, as two digits; "普通分机" gives
        // "01". A text that is not among the choices gives -1, which is clamped to "00".
        return {Encoded::Value, QString::number(std::max<qsizetype>(0, def.choices.indexOf(text)))
                                    .rightJustified(2, QLatin1Char('0'))};
    case BatchValue::Text: {
        const ExtItemDef* item = extItem(def.item);
        // Only items that extItem knows are checked against their column's input rules.
        if (item && !checkExtColumnInput(item->column, text.trimmed()))
            return stop();
        return {Encoded::Value, text.trimmed()};
    }
    case BatchValue::Fixed:
        return {Encoded::Value, def.fixed};
    case BatchValue::WakeTime:
        // The wake time row never adds an entry itself. Its text is read by the wake count row
        // through WakeTimeIndex, and both travel as item 18.
        return {Encoded::Skip, {}};
    case BatchValue::WakeCount:
        return encodeWake(form.values.value(WakeTimeIndex).trimmed(), text);
    case BatchValue::Hotline:
        return encodeHotline(text, ports);
    case BatchValue::DepositMode:
        // The deposit choice sends "00"; any other text sends "FF".
        return {Encoded::Value, text == ExtText::Deposit ? QStringLiteral("00") : QStringLiteral("FF")};
    case BatchValue::Cumulative: {
        const std::optional<Money> amount = Money::fromText(text);
        if (!amount) {
            showMessage(ExtText::AmountNotNumber, MsgIcon::Information);
            return stop();
        }
        return {Encoded::Value, FormatMoney(*amount)};
    }
    case BatchValue::Balance:
        return encodeBalance(text);
    case BatchValue::Padded8:
        return {Encoded::Value, PadRight(text.trimmed(), 8, QLatin1Char('F'))};
    case BatchValue::Hex2Number:
        // Text that toInt cannot read becomes 0.
        return {Encoded::Value, Hex2(text.trimmed().toInt())};
    }
    // Reached only for a value kind outside the enum; it stops the request.
    return stop();
}

} // namespace

const QList<ExtBatchItemDef>& extBatchItems() {
    using V = BatchValue;
    // Built once, on the first call. The position of each row, not its item number, links it to
    // the form: item numbers are out of order (34 before 17, 1 near the end), and item 18 appears
    // twice.
    static const QList<ExtBatchItemDef> items = [] {
        const QStringList grades = numbers(1, 7);
        const QStringList groups = numbers(0, 99);
        QList<ExtBatchItemDef> list = {
            textItem("分机弹编", 0, "8000", V::FirstNumber),
            switchItem("启用AB等级", 2),
            choiceItem("等级A", 3, V::TwoDigits, grades, "1"),
            choiceItem("等级B", 4, V::TwoDigits, grades, "1"),
            choiceItem("分机属性", 5, V::Position,
                       {QStringLiteral("特权分机"), QStringLiteral("普通分机"), QStringLiteral("跨组禁止"),
                        QStringLiteral("本组禁止"), QStringLiteral("分机关闭")},
                       QStringLiteral("普通分机")),
            choiceItem("组号", 6, V::Text, groups, "0"),
            switchItem("来显开关", 7, true),
            switchItem("本地网权", 8),
            switchItem("一般特许权", 9),
            switchItem("长途特许权", 10),
            switchItem("特服电话权", 11),
            switchItem("转接来话权", 12, true),
            switchItem("全局代挂权", 13),
            {QStringLiteral("通话限时"),
             14,
             V::Fixed,
             {QStringLiteral("全部不限")},
             QStringLiteral("全部不限")},
            switchItem("外线呼入权", 15),
            choiceItem("中继组", 34, V::Text, groups, "0"),
            {QStringLiteral("密码"),
             17,
             V::Fixed,
             {QStringLiteral("清除密码")},
             QStringLiteral("清除密码"),
             false,
             QStringLiteral("FFFF")},
            choiceItem("密码等级", 16, V::TwoDigits, grades, "1"),
            textItem("叫醒时间", 18, "0700", V::WakeTime),
            textItem("叫醒次数", 18, "1", V::WakeCount),
            switchItem("排队开关", 20),
            switchItem("排队标志", 21),
            {QStringLiteral("热线方式"),
             22,
             V::Hotline,
             {QStringLiteral("输入分机号码"), ExtText::HotlineOutsideOption, ExtText::HotlineClear},
             ExtText::HotlineClear,
             true},
            switchItem("遇忙转移", 23),
            switchItem("离位转移", 24),
            switchItem("久呼不应转移", 25),
            textItem("日服转移号码", 54, "8000"),
            textItem("夜服转移号码", 55, "8000"),
            switchItem("转接回收权", 26),
            choiceItem("转接方式", 19, V::Position, {QStringLiteral("二方通话"), QStringLiteral("三方通话")},
                       QStringLiteral("二方通话")),
            switchItem("来话提示音", 27),
            choiceItem("免打扰方式", 28, V::Position,
                       {QStringLiteral("全免"), QStringLiteral("内线"), QStringLiteral("外线"),
                        QStringLiteral("取消")},
                       QStringLiteral("取消")),
            switchItem("广播权", 30),
            switchItem("允许被广播权", 31),
            switchItem("来话追查", 33),
            switchItem("连选总机", 36),
            switchItem("报话费开关", 37),
            switchItem("全局代接权", 38),
            textItem("月租费", 41, "0"),
            textItem("来电显示费", 42, "0"),
            choiceItem("押金方式", 43, V::DepositMode, {ExtText::Deposit, ExtText::NoDeposit},
                       ExtText::NoDeposit),
            textItem("累计押金", 44, "0", V::Cumulative),
            textItem("押金余额", 45, "0", V::Balance),
            switchItem("计费开关", 47),
            switchItem("监听权", 48),
            switchItem("监听开关", 49),
            switchItem("呼叫保护", 50),
            switchItem("呼叫抢答", 1),
            switchItem("桥路分机", 52),
            textItem("排叉时长", 53, "60"),
            textItem("单键号码", 56, "", V::Padded8),
            choiceItem("热线时间", 57, V::Hex2Number, numbers(0, 7), "4"),
            choiceItem("夜服等级", 58, V::Hex2Number, grades, "1"),
        };
        return list;
    }();
    return items;
}

std::optional<ExtBatchRequest> buildExtBatchRequest(const ExtBatchForm& form, int extPortCount,
                                                    const ExtensionPorts& ports) {
    if (form.start.trimmed().isEmpty()) {
        showMessage(ExtText::NoStartPort, MsgIcon::Information);
        return std::nullopt;
    }
    if (form.end.trimmed().isEmpty()) {
        showMessage(ExtText::NoEndPort, MsgIcon::Information);
        return std::nullopt;
    }
    ExtBatchRequest request;
    // Only the leading number of each text is used.
    request.nStart = int(LeadingNumber(form.start));
    request.nEnd = int(LeadingNumber(form.end));
    if (request.nEnd < request.nStart) {
        showMessage(ExtText::EndBeforeStart, MsgIcon::Information);
        return std::nullopt;
    }
    // The end is clipped to the last port only after the order check. For example, an end of 300
    // with 256 ports becomes 255.
    request.nEnd = std::min(request.nEnd, extPortCount - 1);
    // A start outside the ports in use would put a negative or missing port on the wire.
    if (const std::optional<QString> problem = RangeProblem(form.start, 0, extPortCount - 1)) {
        showMessage(*problem, MsgIcon::Information);
        return std::nullopt;
    }
    request.sMode = form.sMode;
    const bool unified = form.sMode == ExtBatchMode::Unified;
    const QList<ExtBatchItemDef>& items = extBatchItems();
    for (int index = 0; index < items.size(); ++index) {
        const ExtBatchItemDef& def = items[index];
        // Unchecked rows and the wake time row never produce an entry.
        if (!form.checked.value(index) || def.value == BatchValue::WakeTime)
            continue;
        const QString number = QString::number(def.item).rightJustified(2, QLatin1Char('0'));
        if (!unified) {
            // In Read and Replace modes only item numbers travel. The cumulative deposit (44) is
            // left out because the batch engine has nothing to read or write for it outside
            // "Unified" mode.
            if (def.value != BatchValue::Cumulative)
                request.colContent.append(number);
            continue;
        }
        // The request is passed with nStart and nEnd already set, because encodeFirstNumber needs
        // the range.
        const Encoded encoded = encode(def, index, form, request, ports);
        if (encoded.outcome == Encoded::Stop)
            return std::nullopt;
        if (encoded.outcome == Encoded::Value)
            request.colContent.append(number + encoded.value);
    }
    return request;
}

} // namespace pabx
