#pragma once
// Shared set-up of the framework tests: the Qt application on the offscreen platform, and a bound
// on every wait.
#include <gtest/gtest.h>

#include "platform/ui/WinApp.h"

inline constexpr int kWaitMs = 5000;

class UiTest : public ::testing::Test {
protected:
    void SetUp() override { UiEnsureApplication(); }
    void TearDown() override { UiPumpEvents(); }
};
