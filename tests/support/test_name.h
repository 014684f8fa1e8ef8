// A parameterised test's name from its case's `what`: letters and digits kept, the
// rest made underscores (what gtest accepts in a name).
#pragma once

#include <cctype>
#include <string>

#include <gtest/gtest.h>

namespace ft::testing {

template <class Case>
std::string nameFromWhat(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.what;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

}  // namespace ft::testing
