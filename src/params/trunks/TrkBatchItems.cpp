/*
 * Describes the thirty rows of the trunk batch dialog and turns the operator's ticks and entries
 * into a BatchRequest. trkBatchItems is the row table, indexed the same way as the form's checked
 * and values lists. buildTrkBatchRequest walks that table; in Unified mode it calls encode, which
 * looks up each row's trunk item through trkItem for its column and block width and checks typed
 * text with the trunk view's column rules.
 */
#include "params/trunks/TrkBatchItems.h"

#include "link/Codecs.h"
#include "params/common/ExtLookup.h"
#include "params/common/PortLines.h"
#include "params/trunks/TrkItems.h"
#include "params/trunks/TrkRules.h"
#include "params/trunks/TrkTexts.h"

namespace pabx {

namespace {

using V = TrkBatchValue;

// Decimal texts from first to last inclusive: numbers(0, 99) gives the 100 entries "0" to "99",
// and first > last gives an empty list.
QStringList numbers(int first, int last) {
    QStringList list;
    for (int n = first; n <= last; ++n)
        list.append(QString::number(n));
    return list;
}

// A two-way row encoded by position, so Off goes out as "00" and On as "01"; on only sets the
// initial choice.
TrkBatchItemDef switchItem(const char* caption, int item, bool on = false) {
    return {QString::fromUtf8(caption),      item,  V::Position, {TrkText::Off, TrkText::On},
            on ? TrkText::On : TrkText::Off, false, {}};
}

// choices must not be empty, as its first entry becomes the initial choice.
TrkBatchItemDef choiceItem(const char* caption, int item, const QStringList& choices) {
    return {QString::fromUtf8(caption), item, V::Position, choices, choices.first(), false, {}};
}

TrkBatchItemDef textItem(const char* caption, int item, V value, const char* initial,
                         const QString& tip = {}) {
    return {QString::fromUtf8(caption), item, value, {}, QString::fromUtf8(initial), false, tip};
}

TrkBatchItemDef numberItem(const char* caption, int item, V value, int last, const char* initial,
                           bool editable) {
    return {QString::fromUtf8(caption), item,     value, numbers(0, last),
            QString::fromUtf8(initial), editable, {}};
}

TrkBatchItemDef extensionItem(const char* caption, int item) {
    return {QString::fromUtf8(caption), item, V::Extension, {}, {}, true, {}};
}

// The encoded value of a ticked item; nothing when it is left out (after a message).
std::optional<QString> encode(const TrkBatchItemDef& def, const QString& text, const ExtensionPorts& ports) {
    const TrkItemDef& item = *trkItem(def.item);
    switch (def.value) {
    case V::Number:
        return text.trimmed();
    case V::Position:
        // A text not in the list falls back to position 0: with the dial mode choices "双音频" gives
        // "01", and an unknown text gives "00".
        return Hex2(std::max<qsizetype>(0, def.choices.indexOf(text)));
    case V::Digits:
        if (!checkTrkColumnInput(item.column, text.trimmed()))
            return std::nullopt;
        // Item 21 is 8 wide, so "123" goes out as "123FFFFF".
        return PadRight(text.trimmed(), item.blockWidth, QLatin1Char('F'));
    case V::Text:
        if (!checkTrkColumnInput(item.column, text.trimmed()))
            return std::nullopt;
        return text.trimmed();
    case V::Fixed:
        // Item 13 is 32 wide, so every one of the group call's slots goes out empty.
        return QString(item.blockWidth, QLatin1Char('F'));
    case V::Extension: {
        // A number no extension has would send port 0000: the lookup's message, and nothing sent.
        const int port = ports.portOfNumber(text, BlankPort::Dialog);
        if (port < 0)
            return std::nullopt;
        // Decimal and zero-padded: port 37 gives "0037".
        return QString::number(port).rightJustified(4, QLatin1Char('0'));
    }
    }
    // Reached only for a value outside the enum.
    return std::nullopt;
}

} // namespace

const QList<TrkBatchItemDef>& trkBatchItems() {
    // Row order is the dialog's order: HuntingMainIndex (25) must stay on "连选主号", and the form's
    // lists are read by these positions. Every item number here exists in trkItems, which encode
    // dereferences without a check.
    static const QList<TrkBatchItemDef> items = {
        numberItem("中继组号", 9, V::Number, 99, "0", false),
        switchItem("中继开关", 3),
        textItem("中继局号", 8, V::Digits, "0"),
        textItem("出局方式", 10, V::Digits, "", TrkText::OutTypeTip),
        choiceItem("中继类别", 2, TrkText::TrunkTypes),
        choiceItem("计费方式", 4, TrkText::FeeModes),
        choiceItem("发码方式", 5, {QStringLiteral("脉冲"), QStringLiteral("双音频")}),
        switchItem("计费开关", 24),
        {QStringLiteral("群呼分机"),
         13,
         V::Fixed,
         {TrkText::ClearGroupCall},
         TrkText::ClearGroupCall,
         false,
         {}},
        choiceItem("直拨遇忙", 15, TrkText::DirectBusy),
        choiceItem("转接遇忙", 14, TrkText::TransferBusy),
        choiceItem("日服方式", 18, TrkText::ServiceModes),
        choiceItem("夜服方式", 19, TrkText::ServiceModes),
        extensionItem("日服总机", 11),
        extensionItem("夜服总机", 12),
        switchItem("来电显示", 20),
        choiceItem("显示方式", 28, TrkText::ShowTypes),
        switchItem("通话保留", 25),
        choiceItem("外呼回应", 1, TrkText::OutCallAnswers),
        textItem("IP加发号码", 21, V::Digits, ""),
        choiceItem("IP加发方式", 22, TrkText::AddTypes),
        choiceItem("是否等位", 23, TrkText::EqualDigits),
        textItem("局向路由", 26, V::Text, "0"),
        textItem("外线连选号码", 27, V::Digits, ""),
        switchItem("中继连选", 30),
        switchItem("连选主号", 31),
        numberItem("铃流检测最大值", 33, V::Text, 255, "12", true),
        switchItem("超时不拨转总机", 40, true),
        switchItem("发送出局号", 41),
        numberItem("铃流检测最小值", 34, V::Text, 255, "2", true),
    };
    return items;
}

std::optional<BatchRequest> buildTrkBatchRequest(const BatchForm& form, int trunkCount,
                                                 const ExtensionPorts& ports) {
    const std::optional<BatchRange> range = batchRange(form.start, form.end, trunkCount, 1);
    if (!range)
        return std::nullopt;
    BatchRequest request{form.sMode, {}, range->nStart, range->nEnd};
    const bool read = form.sMode == BatchMode::Read;
    const bool unified = form.sMode == BatchMode::Unified;
    const QList<TrkBatchItemDef>& items = trkBatchItems();
    for (int index = 0; index < items.size(); ++index) {
        const TrkBatchItemDef& def = items[index];
        // A missing tick reads as unticked. The hunting main row is kept only when reading and
        // never goes into a write.
        if (!form.checked.value(index) || (index == HuntingMainIndex && !read))
            continue;
        const QString number = itemNumber(def.item);
        // Outside Unified mode only the item number is listed, with no value after it.
        if (!unified) {
            request.colContent.append(number);
            continue;
        }
        // An extension that fails its lookup drops only its own row, while any other failure drops
        // the whole request. Example: Unified with 发码方式 set to "双音频" appends itemNumber(5)
        // followed by "01".
        const std::optional<QString> value = encode(def, form.values.value(index), ports);
        if (!value && def.value != V::Extension)
            return std::nullopt; // a wrong typed value: the dialog stays open
        if (value)
            request.colContent.append(number + *value);
    }
    return request;
}

} // namespace pabx
