#pragma once

#include <QObject>

namespace pabx {

// The switch's notice that its firmware upgrade is complete (type 05): a warning box asking the
// operator to initialise the parameters again. The box opens after the receive tick, so reception
// goes on while the operator reads it, and one box at a time: a notice that arrives while the box
// is open (or about to open) is taken in by it rather than stacking a box of its own.
class UpgradeNotice final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // A type-05 line has arrived (inside the receive tick).
    void received();
    // A box is open or about to open.
    bool open() const { return open_; }

private:
    void show();

    bool open_ = false;
};

} // namespace pabx
