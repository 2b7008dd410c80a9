#pragma once

#include "link/ProgressDisplay.h"

namespace pabx::test {

// A progress window the test reads and "closes" by clearing `shown`.
class FakeProgress final : public ProgressDisplay {
public:
    void showProgress(int max) override {
        shown = true;
        maximum_ = max;
        value_ = 0;
        ++shows;
    }
    void hideProgress() override { shown = false; }
    bool isShown() const override { return shown; }
    int value() const override { return value_; }
    int maximum() const override { return maximum_; }
    void setValue(int value) override {
        value_ = value;
        ++steps;
    }

    bool shown = false;
    int maximum_ = 100;
    int value_ = 0;
    int shows = 0; // times the window was shown
    int steps = 0; // times the bar moved
};

} // namespace pabx::test
