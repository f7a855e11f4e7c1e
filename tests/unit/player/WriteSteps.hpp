#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/native/FilePreferences.hpp"

namespace Testing {

// One step of a native file write, and whether the new value is already in place when that step
// fails or the process dies just before it: until the rename the file holds the old value, after
// it the new one. The store's tests and the player's save tests walk the same table.
struct WriteStep {
    Native::FileOp op;
    bool newInPlace;
};

inline auto EveryWriteStep() {
    using Native::FileOp;
    return ::testing::Values(WriteStep{FileOp::Open, false}, WriteStep{FileOp::Write, false},
                             WriteStep{FileOp::Fsync, false}, WriteStep{FileOp::Close, false},
                             WriteStep{FileOp::Rename, false}, WriteStep{FileOp::OpenDirectory, true},
                             WriteStep{FileOp::FsyncDirectory, true});
}

inline std::string WriteStepName(const ::testing::TestParamInfo<WriteStep>& step) {
    std::string name = Native::FileOpName(step.param.op);
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return name;
}

} // namespace Testing
