// Keys on the values a level file brings, as the designer meets them: a strength off the tenths
// steps a tenth from where it is, a node's marker on a diagonal cell turns onto a side, and a
// battery's colour change changes its whole look (the minus sign belongs to blue only).
#include <gtest/gtest.h>

#include "editor/StringEditors.h"
#include "engine/core/GameObject.h"
#include "pieces/Battery.h"
#include "tests/editor/EditorFixture.h"

namespace lk::test {
namespace {

using eng::Key;

const std::string kHead =
    "GRID_TYPE,1,\r\nCHARGE,1,2,3,\r\nCHARGE,2,4,3,\r\nBATTERY_COLORS,2,1,2,1,1,2,1,3,\r\n"
    "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\r\nBULB,3,3,\r\n";

TEST(EditorLoadedValues, AStrengthStepsATenthFromWhereItIsWithinHalfToThree) {
  struct Case {
    float loaded;
    Key key;
    float expected;
  };
  const Case cases[] = {
      {0.75f, Key::F2, 0.85f}, {0.75f, Key::F3, 0.65f}, {0.25f, Key::F2, 0.5f}, {3.5f, Key::F3, 3.0f},
      {2.95f, Key::F2, 3.0f},  {1.25f, Key::F3, 1.15f}, {0.55f, Key::F3, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.loaded));
    EditorFixture f;
    f.WriteLevel("lone", kHead + "LONE_CHARGE_STATIC,5,5,1," + std::to_string(c.loaded) + ",\r\n" +
                             "LONE_CHARGE_VARY_FIELD,6,1,2,1 ," + std::to_string(c.loaded) + ",\r\n");
    ASSERT_TRUE(f.Load("lone")) << f.editor().m_strMessage;
    f.Select(*f.editor().m_listLoneStatic.at(0));
    f.Press(c.key);
    f.Select(*f.editor().m_listLoneVary.at(0));
    f.Press(c.key);
    const LevelDescription d = f.editor().DescribeLevel();
    EXPECT_EQ(d.loneStatics.at(0).fieldStrength, c.expected);
    EXPECT_EQ(d.loneVaries.at(0).fieldStrengthTarget, c.expected);
    EXPECT_EQ(d.loneVaries.at(0).fieldStrengthStart, 1.0f);
  }
}

TEST(EditorLoadedValues, ANodesDiagonalMarkerTurnsOntoTheNextSide) {
  EditorFixture f;
  // Red cell up and left of the node, blue cell up and right: both diagonal.
  f.WriteLevel("diag", kHead + "NODE,5,3,4,2,4,4,\r\n");
  ASSERT_TRUE(f.Load("diag"));
  f.Select(*f.editor().m_listNode.at(0));
  auto node = [&] { return f.editor().DescribeLevel().nodes.at(0); };
  f.Press(Key::F1);  // from up-left to left
  EXPECT_EQ(node(), (NodeRecord{5, 3, 5, 2, 4, 4}));
  f.Press(Key::F1);  // on to down
  EXPECT_EQ(node(), (NodeRecord{5, 3, 6, 3, 4, 4}));
  f.Press(Key::F2);  // blue: from up-right to up
  EXPECT_EQ(node(), (NodeRecord{5, 3, 6, 3, 4, 3}));
  for (int i = 0; i < 3; ++i) f.Press(Key::F2);  // left, down, right
  EXPECT_EQ(node(), (NodeRecord{5, 3, 6, 3, 5, 4}));
}

TEST(EditorLoadedValues, ABatterysSignFollowsItsColour) {
  EditorFixture f;
  EditorTool& e = f.editor();
  e.CreateLevel_6x6();  // battery 0 blue, battery 1 red
  auto showsSign = [](const eng::GameObject& battery) {
    const eng::GameObject* sign = battery.FindPath("sign");
    return sign && sign->ActiveSelf();
  };
  eng::GameObject& blue = *e.m_listBatteries.at(0);
  eng::GameObject& red = *e.m_listBatteries.at(1);
  EXPECT_TRUE(showsSign(blue));
  EXPECT_FALSE(showsSign(red));
  f.Select(blue);
  f.Press(Key::F1);  // blue to prop
  EXPECT_EQ(blue.GetComponent<Battery>()->m_color, 3);
  EXPECT_FALSE(showsSign(blue));
  f.Press(Key::F1);  // prop to red
  EXPECT_FALSE(showsSign(blue));
  f.Press(Key::F1);  // red to blue
  EXPECT_TRUE(showsSign(blue));
  f.Select(red);
  f.Press(Key::F1);  // red to blue: a battery that never had a sign gets one
  EXPECT_EQ(red.GetComponent<Battery>()->m_color, 2);
  EXPECT_TRUE(showsSign(red));
  // And the look matches that of a blue battery read from a file.
  const eng::GameObject* sign = red.FindPath("sign");
  const eng::GameObject* fileSign = blue.FindPath("sign");
  EXPECT_EQ(sign->LocalPosition().x, fileSign->LocalPosition().x);
}

}  // namespace
}  // namespace lk::test
