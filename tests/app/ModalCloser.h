#pragma once

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace pabx::test {

// Closes every modal window as soon as it is shown and remembers its caption, so commands that
// open modal dialogs can run inside a test.
class ModalCloser {
public:
    ModalCloser() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                titles.append(modal->windowTitle());
                modal->close();
            }
        });
        timer_.start();
    }
    QStringList titles;

private:
    QTimer timer_;
};

} // namespace pabx::test
