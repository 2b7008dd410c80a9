#pragma once

namespace pabx {

// The progress window of paced sending, as the sending logic sees it.
class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;
    // Shows the window with the bar at 0 of `maximum`.
    virtual void showProgress(int maximum) = 0;
    virtual void hideProgress() = 0;
    // False once hidden, also when the operator closed it (a request to cancel).
    virtual bool isShown() const = 0;
    virtual int value() const = 0;
    virtual int maximum() const = 0;
    virtual void setValue(int value) = 0;
};

} // namespace pabx
