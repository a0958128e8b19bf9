/*
 * Checks exact balances after staking and taking back: plain double subtraction of 1000 from
 * 1024.1 gives 24.0999..., not 24.1.
 */
#include "games/common/stakes.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(Stakes, ABalanceWithAFractionKeepsItsDigits) {
    double balance = 1024.1;
    Stakes stakes(balance, {5000}, [](int) {});
    stakes.place(0, 1000);
    EXPECT_EQ(balance, 24.1);
    stakes.take_back_all();
    EXPECT_EQ(balance, 1024.1);
}

}  // namespace
}  // namespace quorvel
