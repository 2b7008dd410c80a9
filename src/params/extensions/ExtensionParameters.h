#pragma once

#include "params/extensions/ExtCodec.h"

#include <QSqlDatabase>
#include <array>
#include <functional>

namespace pabx {

class ExtDirectory;
class MessageHandlers;

// The console's side of the extension table, apart from any window: decodes the switch's
// type-22 and type-21 replies into InsideExt and the extension directory, and tells the view,
// the talk limit dialog and the wake-up window what changed. Replies are applied whatever view is
// shown; the view writes its cells only while it is shown.
class ExtensionParameters {
public:
    // The three extension reads of the verification at start.
    static constexpr int ReadMarkCount = 3;

    ExtensionParameters(ExtDirectory& directory, QSqlDatabase db);

    // Registers OnExtItemReply (type 22) and OnExtBlockReply (type 21) with the dispatcher.
    void registerHandlers(MessageHandlers& handlers);
    void OnExtItemReply(const QString& line);
    void OnExtBlockReply(const QString& line);

    // A cell of the extension view (port, column) got a new text from the switch.
    using CellListener = std::function<void(int port, int column, const QString& text)>;
    void setCellListener(CellListener listener) { cellListener_ = std::move(listener); }
    // A talk limit reply (port, class, minutes); set while the talk limit dialog is open.
    using TalkLimitListener = std::function<void(int port, int callClass, int minutes)>;
    void setTalkLimitListener(TalkLimitListener listener) { talkLimitListener_ = std::move(listener); }
    bool talkLimitListening() const { return bool(talkLimitListener_); }
    // A wake-up reply (item 18) of a port; the quick wake-up window refreshes its list on it.
    void setWakeListener(std::function<void(int port)> listener) { wakeListener_ = std::move(listener); }

    // Set by the block reply of the last eight ports, whatever item it carries.
    bool readFinished(int mark) const { return mark >= 0 && mark < ReadMarkCount && readMarks_[mark]; }
    void clearReadMarks() { readMarks_.fill(false); }

    ExtDirectory& directory() { return directory_; }
    const QSqlDatabase& database() const { return db_; }
    // The stored text of a field, for the decoders.
    ExtCurrentValue currentValue() const;

private:
    void apply(const QList<ExtChange>& changes);
    void showCells(const ExtChange& change);

    ExtDirectory& directory_;
    QSqlDatabase db_;
    CellListener cellListener_;
    TalkLimitListener talkLimitListener_;
    std::function<void(int)> wakeListener_;
    std::array<bool, ReadMarkCount> readMarks_{};
};

} // namespace pabx
