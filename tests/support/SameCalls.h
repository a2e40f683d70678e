// Comparing recorded GL calls with expected ones in GoogleTest.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "GlRecorder.h"

namespace GlRecorder {

// Both sequences call for call; on failure the first differing call is
// shown with its index.
inline ::testing::AssertionResult sameCalls(const std::vector<Call>& actual, const std::vector<Call>& expected) {
    const std::size_t n = std::min(actual.size(), expected.size());
    for (std::size_t k = 0; k < n; ++k)
        if (!(actual[k] == expected[k]))
            return ::testing::AssertionFailure() << "call " << k << ": got " << show(actual[k]) << ", want "
                                                 << show(expected[k]);
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " calls, want " << expected.size()
                                             << "; first unmatched: "
                                             << show(actual.size() > n ? actual[n] : expected[n]);
    return ::testing::AssertionSuccess();
}

}  // namespace GlRecorder
