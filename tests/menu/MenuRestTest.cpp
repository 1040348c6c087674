// The menu with the window loop's rests (the frames in which nothing would change slept through):
// each step of a player's way through its pages ends on the very picture that a frame every 1/60 s
// gives, and the pages that stand still are slept through.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "screens/Menu.h"
#include "tests/support/MenuHarness.h"

using lk::test::MenuHarness;

namespace {

size_t PixelsApart(const std::vector<eng::Pixel>& a, const std::vector<eng::Pixel>& b) {
  if (a.size() != b.size()) return std::max(a.size(), b.size());
  size_t apart = 0;
  for (size_t i = 0; i < a.size(); ++i) apart += a[i] == b[i] ? 0 : 1;
  return apart;
}

TEST(MenuRests, AWayThroughThePagesEndsEachStepOnThePictureOfEveryFrame) {
  struct Step {
    const char* what;
    std::function<void(MenuHarness&)> act;
    bool restsOnIt;  // the page it ends on stands still
  };
  const Step steps[] = {
      {"the first start's choice of a language", [](MenuHarness& h) { h.Wait(3); }, true},
      {"another language",
       [](MenuHarness& h) {
         h.Tap("btn_lang_right");
         h.Wait(2);
       },
       true},
      {"the main page",
       [](MenuHarness& h) {
         h.Tap("btn_back_settings");
         h.Wait(3);
       },
       true},
      {"the locations",
       [](MenuHarness& h) {
         h.Tap("main_bottom/btn_play");
         h.Wait(2);
       },
       true},
      {"a swipe to the next location, its dot following",
       [](MenuHarness& h) {
         h.Drag({900, 900}, {200, 900}, 0.3f);
         h.Wait(2);
       },
       true},
      {"that location's levels",
       [](MenuHarness& h) {
         h.Tap("location_strip/content/location_2");
         h.Wait(2);
       },
       false},
      {"back to the main page",
       [](MenuHarness& h) {
         h.Back();
         h.Wait(2);
         h.Back();
         h.Wait(3);
       },
       true},
  };
  MenuHarness everyFrame(true), resting(true);
  // The window draws every frame: the pictures it keeps depend on what was drawn before.
  everyFrame.SetPace(eng::HeadlessRunner::Pace::Drawn);
  resting.SetPace(eng::HeadlessRunner::Pace::Resting);
  everyFrame.OpenMenu();
  resting.OpenMenu();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const int restsBefore = resting.Rests();
    step.act(everyFrame);
    step.act(resting);
    EXPECT_EQ(PixelsApart(everyFrame.Picture(), resting.Picture()), 0u);
    if (step.restsOnIt) {
      EXPECT_GT(resting.Rests(), restsBefore) << "the still page was slept through";
    }
  }
  EXPECT_EQ(everyFrame.menu()->m_pageType, resting.menu()->m_pageType);
}

}  // namespace
