// Drag and drop with the mouse or a finger, through real drags: a palette piece dropped on a cell
// is placed there, a placed piece dragged to another cell moves there, and a cell it cannot take
// is refused with the reason on screen.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "tests/editor/EditorFixture.h"

namespace lk::test {
namespace {

/// A drag between two scene points, seen through the main camera.
void DragWorld(EditorFixture& f, eng::Vec3 from, eng::Vec3 to) {
  eng::Camera& camera = *f.engine().MainCamera();
  const float height = static_cast<float>(f.engine().ScreenHeight());
  auto window = [&](eng::Vec3 world) {  // window pixels, y down
    const eng::Vec2 screen = camera.WorldToScreen(world);
    return eng::Vec2{screen.x, height - screen.y};
  };
  f.runner().Drag(window(from), window(to), 6);
  while (f.runner().GesturesPending()) f.Step();
  f.Step();
}

TEST(EditorDrag, PiecesGoWhereTheyAreDropped) {
  EditorFixture f;
  EditorTool& e = f.editor();
  e.CreateLevel_6x6();
  f.Step(2);
  DragWorld(f, f.Named("btn_insulator_static").Position(), e.GetPosFromRowCol(5, 4));
  EXPECT_EQ(e.DescribeLevel().insulatorStatics, std::vector<InsulatorStaticRecord>({{5, 4}})) << "no more stacking at 1,1";
  DragWorld(f, e.GetPosFromRowCol(5, 4), e.GetPosFromRowCol(2, 6));
  EXPECT_EQ(e.DescribeLevel().insulatorStatics, std::vector<InsulatorStaticRecord>({{2, 6}}));
  DragWorld(f, f.Named("btn_blocker4").Position(), e.GetPosFromRowCol(6, 6));
  EXPECT_EQ(e.DescribeLevel().blockers4, std::vector<Blocker4Record>({{1, 1}})) << "its lower right cell would be off the board";
  EXPECT_TRUE(e.m_messageIsError);
  EXPECT_NE(e.m_strMessage.find("Not moved"), std::string::npos) << e.m_strMessage;
  f.Click(*e.m_listInsStatic.at(0));  // a plain click still only selects
  EXPECT_EQ(e.DescribeLevel().insulatorStatics, std::vector<InsulatorStaticRecord>({{2, 6}}));
}

}  // namespace
}  // namespace lk::test
