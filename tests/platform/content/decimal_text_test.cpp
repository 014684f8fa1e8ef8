#include <gtest/gtest.h>

#include "platform/content/decimal_text.h"

namespace pf {
namespace {

TEST(DecimalText, ReadsDecimalsAndNothingElse) {
    struct Case {
        const char* text;
        bool read;
        double value;
    } cases[] = {
        {"0", true, 0},         {"12", true, 12},      {"-3", true, -3},
        {"0.25", true, 0.25},   {".5", true, 0.5},     {"5.", true, 5},
        {"1e3", true, 1000},    {"2.5E-1", true, 0.25}, {"1e+2", true, 100},
        {"0.1", true, 0.1},     {"1.250", true, 1.25},
        {"", false, 0},         {"-", false, 0},       {".", false, 0},
        {"+1", false, 0},       {" 1", false, 0},      {"1 ", false, 0},
        {"1e", false, 0},       {"1e+", false, 0},     {"2s", false, 0},
        {"1,5", false, 0},      {"inf", false, 0},     {"nan", false, 0},
        {"0x10", false, 0},     {"--1", false, 0},     {"1.2.3", false, 0},
        {"1e999", false, 0},
    };
    for (const Case& c : cases) {
        double out = -42;
        EXPECT_EQ(parseDecimal(c.text, out), c.read) << '"' << c.text << '"';
        if (c.read) EXPECT_EQ(out, c.value) << '"' << c.text << '"';
        else EXPECT_EQ(out, -42) << "a text that is not read leaves the number alone: \"" << c.text << '"';
    }
}

}  // namespace
}  // namespace pf
