#pragma once

#include <QDialog>

class QLineEdit;

namespace pabx {

class CommandSink;

// "<class>通话限制时间设置": the talk limit of one call class of a port, 0-255 minutes.
class frmLimitTime final : public QDialog {
    Q_OBJECT
public:
    frmLimitTime(int port, int callClass, CommandSink& sink, bool stayOnTop, QWidget* parent = nullptr);

    QLineEdit* txtLimitTime;
    // "确认": sends the limit and closes, or shows the range message and stays.
    void confirm();

private:
    int port_;
    int callClass_;
    CommandSink& sink_;
};

} // namespace pabx
