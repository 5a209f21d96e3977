#pragma once

#include "model/state/AppVars.h"
#include "platform/time/ManualClock.h"
#include "support/Testing.h"

namespace qor::test {

/// Fresh global state, on Friday 20 December 2024 at 18:49:05.
class ModelTest : public testing::Test {
protected:
    ModelTest() { AppVars::reset(); }
    ~ModelTest() override { AppVars::reset(); }

    ManualClock clock{QDateTime(QDate(2024, 12, 20), QTime(18, 49, 5))};
};

} // namespace qor::test
