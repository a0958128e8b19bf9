/*
 * Checks how numbers become text and text becomes numbers, with tables of inputs and expected
 * results.
 */
#include "platform/number_text.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(NumberText, AmountsHaveNoExponentAndNoMinusZero) {
    // In full, -0.001 keeps its sign; with two decimals it rounds to zero and loses it.
    const struct {
        double value;
        const char* plain;
        const char* with_decimals;
    } cases[] = {
        {1500, "1500", "1500.00"},   {477.5, "477.5", "477.50"}, {100000, "100000", "100000.00"},
        {1e-7, "0.0000001", "0.00"}, {-0.0, "0", "0.00"},        {-0.001, "-0.001", "0.00"},
    };
    for (const auto& [value, plain, with_decimals] : cases) {
        EXPECT_EQ(plain_number(value), plain);
        EXPECT_EQ(two_decimals(value), with_decimals);
    }
}

TEST(NumberText, OnlyFiniteDecimalTextsAreNumbers) {
    EXPECT_EQ(parse_number(" 1250.5 "), 1250.5);
    EXPECT_EQ(parse_number("+7"), 7);
    // C's strtod would accept nan and inf and stop quietly after the 12 of 12abc; 1e999 is too
    // large for a double.
    for (const char* text : {"", "12abc", "nan", "inf", "1e999", "true"}) {
        EXPECT_FALSE(parse_number(text)) << text;
    }
}

}  // namespace
}  // namespace quorvel
