#pragma once

#include <QSqlDatabase>
#include <QString>
#include <functional>

namespace pabx {

class ExtDirectory;
class MessageHandlers;

// The console's side of the trunk table, apart from any window: decodes the switch's type-41 and
// type-42 replies into TrkPara and tells the trunk view and the group call dialog what changed.
// A block reply (41) is stored whatever view is shown; a single reply (42) takes effect only while
// the trunk view is shown, and is dropped otherwise.
class TrunkParameters {
public:
    TrunkParameters(const ExtDirectory& directory, QSqlDatabase db);

    // Registers OnTrunkBlockReply (type 41) and OnTrunkItemReply (type 42) with the dispatcher.
    void registerHandlers(MessageHandlers& handlers);
    void OnTrunkItemReply(const QString& line);
    void OnTrunkBlockReply(const QString& line);

    // A cell of the trunk view (trunk, column) got a new text from the switch.
    using CellListener = std::function<void(int trunk, int column, const QString& text)>;
    void setCellListener(CellListener listener) { cellListener_ = std::move(listener); }
    // A group call reply (trunk, the 32 characters); set while the group call dialog is open.
    using GroupCallListener = std::function<void(int trunk, const QString& data)>;
    void setGroupCallListener(GroupCallListener listener) { groupCallListener_ = std::move(listener); }
    bool groupCallListening() const { return bool(groupCallListener_); }

    const ExtDirectory& directory() const { return directory_; }
    const QSqlDatabase& database() const { return db_; }

private:
    const ExtDirectory& directory_;
    QSqlDatabase db_;
    CellListener cellListener_;
    GroupCallListener groupCallListener_;
};

} // namespace pabx
