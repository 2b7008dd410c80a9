#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace pabx {

class CommandSink;
class TrunkParameters;

// "群呼分机": the up to eight extensions that ring together when the trunk receives a call in group
// call mode. Every change is sent at once ("CC4213" + trunk + the ports, filled with "F" to 32
// characters); the list follows the switch: while the dialog is open (bGroupCallOpen) each
// group call reply for its trunk rebuilds it.
class frmGroupCall final : public QDialog {
    Q_OBJECT
public:
    frmGroupCall(int trunk, TrunkParameters& table, CommandSink& sink, QWidget* parent = nullptr);
    ~frmGroupCall() override;

    bool bGroupCallOpen() const;
    const QString& sGroupCallData() const { return sGroupCallData_; }
    // Rebuilds the list from sGroupCallData: one entry per set slot, showing the extension's number.
    void GroupCallDataToNumber();

    QListWidget& list() const { return *lstGroupCallNumber; }
    QLineEdit& addBox() const { return *txtAdd; }
    // Enter in txtAdd: adds the extension of the typed number.
    void addNumber();
    // A double click on an entry: removes it.
    void removeEntry(QListWidgetItem* entry);
    // "清除该分机全部群呼分机".
    void clearAll();

private:
    QList<int> listedPorts() const;
    void sendList(const QList<int>& ports);

    int trunk_;
    TrunkParameters& table_;
    CommandSink& sink_;
    QString sGroupCallData_;
    QListWidget* lstGroupCallNumber;
    QLineEdit* txtAdd;
};

} // namespace pabx
