// A level argument chooses the level, location and objective the way the menu would.
#include <gtest/gtest.h>

#include "app/LevelChoice.h"

namespace {

// One row holds the level argument, the objective and `as` options beside it, and the three
// numbers that must then stand in the shared state. An empty `as` leaves the level argument itself
// to decide.
struct ChoiceCase {
  const char* level;
  int objective;  // --objective, 0 when absent
  const char* as;
  int wantLevel, wantLocation, wantObjective;
};

class LevelChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LevelChoice, FollowsTheFileName) {
  const ChoiceCase& c = GetParam();
  lk::Options o;
  o.objective = c.objective;
  o.as = c.as;
  lk::SharedState shared;
  lk::ApplyLevelChoice(shared, o, c.level);
  EXPECT_EQ(shared.m_currentLevel, c.wantLevel);
  EXPECT_EQ(shared.m_currentLocation, c.wantLocation);
  EXPECT_EQ(shared.m_currentObjective, c.wantObjective);
}

INSTANTIATE_TEST_SUITE_P(Names, LevelChoice,
                         ::testing::Values(ChoiceCase{"12_1", 0, "", 12, 1, 1}, ChoiceCase{"12_2", 0, "", 12, 1, 2},
                                           ChoiceCase{"12_2", 3, "", 12, 1, 3}, ChoiceCase{"16_1", 0, "", 16, 2, 1},
                                           ChoiceCase{"105_2", 0, "", 105, 7, 2}, ChoiceCase{"a_1", 3, "", -1, 1, 0},
                                           ChoiceCase{"b_1", 0, "", 0, 1, 0}, ChoiceCase{"/tmp/x.txt", 0, "", 1, 1, 1},
                                           ChoiceCase{"/tmp/x.txt", 0, "31_2", 31, 3, 2},
                                           ChoiceCase{"999_1", 0, "", 1, 1, 1}));

}  // namespace
