// A win pays the coins of each star it newly earns, for the objective played, with its stars.
#include "progress/WinRecord.h"
#include "tests/progress/ProgressFixture.h"

namespace lk::test {
namespace {

// The price depends on both the objective and the star, and each star has its own price rather
// than a running total: objective 1 pays 10, 15 and 25.
TEST(WinCoins, EachObjectiveAndStarHasItsPrice) {
  const int table[3][3] = {{10, 15, 25}, {20, 25, 30}, {25, 30, 50}};
  for (int objective = 1; objective <= 3; ++objective)
    for (int star = 1; star <= 3; ++star) EXPECT_EQ(GetCoinsToAddBy(objective, star), table[objective - 1][star - 1]);
  // An objective or star outside 1 to 3, on either side, gets 100 instead of an error or zero.
  for (auto [objective, star] : {std::pair{0, 1}, {4, 2}, {1, 0}, {2, 4}})
    EXPECT_EQ(GetCoinsToAddBy(objective, star), 100);
}

class WinRecordCoins : public ProgressTest {};

TEST_F(WinRecordCoins, OnlyNewlyEarnedStarsPay) {
  struct Case {
    int objective, stored, won;
    int coins, stars;
  };
  // Winning 3 stars over a stored 1 pays stars 2 and 3, 15 + 25; a win at or below the stored
  // count pays nothing.
  for (const Case c : {Case{1, 1, 3, 15 + 25, 2}, Case{2, 0, 2, 20 + 25, 2}, Case{3, 2, 3, 50, 1}, Case{1, 3, 2, 0, 0},
                       Case{3, 3, 3, 0, 0}}) {
    progress.SetLevelProgressObjective(12, c.objective, c.stored);
    // Read after the stored stars are set, since totals carry over from case to case and only the
    // win's own share counts.
    const int coinsBefore = progress.GetTotalCoinsCollected(), starsBefore = progress.GetTotalStarsCollected();
    // The return value is the star count from before the win.
    EXPECT_EQ(RecordLevelWon(progress, 12, c.objective, c.won), c.stored);
    EXPECT_EQ(progress.GetTotalCoinsCollected() - coinsBefore, c.coins)
        << c.objective << " " << c.stored << "->" << c.won;
    EXPECT_EQ(progress.GetTotalStarsCollected() - starsBefore, c.stars);
    EXPECT_EQ(progress.GetLevelProgressObjective(12, c.objective), std::max(c.stored, c.won));
  }
}

}  // namespace
}  // namespace lk::test
