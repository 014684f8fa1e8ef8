// A screen size for the tests that run once per screen, and its part in the test's
// name ("1280x720"), so that a failure says at once which screen it was.
#pragma once

#include <string>

#include <gtest/gtest.h>

namespace ft::testing {

struct ScreenCase {
    int width, height;
};

inline std::string screenName(const ::testing::TestParamInfo<ScreenCase>& c) {
    return std::to_string(c.param.width) + "x" + std::to_string(c.param.height);
}

}  // namespace ft::testing
