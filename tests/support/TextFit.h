// The fit check of the screenshot tests: every text a window shows now, the ones the program set at run
// time included, must fit where it is shown. A test calls it before it saves a screenshot.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/TestDriver.h"

namespace testsupport {

inline void ExpectTextsFit(HWND hWnd, const std::string& what) {
    uitest::Render(hWnd);  // every control has drawn itself and said where its text goes
    const auto misfits = uitest::TextMisfits(hWnd, true);
    EXPECT_TRUE(misfits.empty()) << what << ": texts that do not fit:\n" << uitest::DescribeMisfits(misfits);
}

}  // namespace testsupport
