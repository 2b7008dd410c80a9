#pragma once

#include <QDialog>
#include <functional>

class QTableWidget;

namespace pabx {

class CommandSink;
class ExtensionParameters;

// "通话限时": the eight talk limits of one port in minutes (0 = none). While it is open
// (bTalkLimitOpen) the switch's talk limit replies of that port update its grid; a double click
// opens frmLimitTime for the class under the cursor.
class frmTalkLimit final : public QDialog {
    Q_OBJECT
public:
    frmTalkLimit(int port, ExtensionParameters& table, CommandSink& sink, bool stayOnTop,
                 QWidget* parent = nullptr);
    ~frmTalkLimit() override;

    bool bTalkLimitOpen() const;
    QTableWidget& grid() const { return *MSFlexGrid1; }
    int port() const { return port_; }
    // A double click on a class: frmLimitTime for it.
    void editLimit(int callClass);

private:
    void showLimit(int callClass, int minutes);

    int port_;
    ExtensionParameters& table_;
    CommandSink& sink_;
    bool stayOnTop_;
    QTableWidget* MSFlexGrid1;
};

} // namespace pabx
