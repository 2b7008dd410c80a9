#pragma once

#include "monitor/LineState.h"
#include "params/common/ExtDirectory.h"

namespace pabx::test {

// A line picture over a directory in which port p has the number 800 + p.
struct LineFixture {
    LineFixture() {
        for (int port = 0; port < 512; ++port)
            directory.setCode(port, QString::number(800 + port));
    }
    ExtDirectory directory;
    LineState state{directory};
};

} // namespace pabx::test
