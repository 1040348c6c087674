// The menu and its parts hold one another through handles: when one of them is destroyed while
// the others stay (the popup, the tips, a character, the products, the menu itself), the others
// read it as gone and carry on without it. Under the sanitizer a stale pointer here is a read of
// freed memory.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "screens/Menu.h"
#include "screens/PopupWindow.h"
#include "tests/support/MenuHarness.h"

namespace lk {
namespace {

using test::MenuHarness;
using Page = Menu::PAGE_TYPE;

struct GoneCase {
  const char* gone;                          ///< the object destroyed
  std::function<void(MenuHarness&)> before;  ///< what the player does first
  std::function<void(MenuHarness&)> after;   ///< what the player does then, and what it gives
};

void ToTheLocationPage(MenuHarness& h) {
  ASSERT_TRUE(h.Tap("main_bottom/btn_play"));
  h.Wait(1);
}

TEST(MenuPartsGone, TheOthersCarryOnWithoutIt) {
  const GoneCase cases[] = {
      {"PopupWindow", [](MenuHarness&) {},
       [](MenuHarness& h) {
         h.Back();  // the main page would ask whether to quit
         h.Wait(1);
         ASSERT_TRUE(h.Tap("main_bottom/btn_exit"));
         h.Wait(1);
         EXPECT_EQ(h.menu()->m_pageType, Page::MAIN);
         EXPECT_FALSE(h.engine().QuitRequested());
       }},
      {"Tips", ToTheLocationPage,
       [](MenuHarness& h) {
         ASSERT_TRUE(h.Tap("location_strip/content/location_1"));
         h.Wait(1);
         ASSERT_TRUE(h.Tap("content_location_1/a_1"));
         h.Wait(2.5f);
         EXPECT_EQ(h.scene().Name(), "game") << "the level loads without a tip";
       }},
      {"charge_red", [](MenuHarness&) {},
       [](MenuHarness& h) {
         ToTheLocationPage(h);
         EXPECT_EQ(h.menu()->m_pageType, Page::LOCATION_SELECTION);
         EXPECT_TRUE(h.Shown("charge_blue"));
       }},
      {"InApp", [](MenuHarness&) {},
       [](MenuHarness& h) {
         ASSERT_TRUE(h.AskToRestorePurchases());
         EXPECT_EQ(h.menu()->m_pageType, Page::SETTINGS) << "no products to restore: the page closes";
       }},
      {"Menu", [](MenuHarness&) {},
       [](MenuHarness& h) {
         EXPECT_EQ(h.menu(), nullptr);
         ASSERT_TRUE(h.Tap("main_bottom/btn_settings"));  // a button of the menu's canvas answers nothing
         h.Wait(1);
         h.popup()->ShowPopup(8);
         h.Wait(1);
         ASSERT_TRUE(h.Tap("popup/card/btn_yes"));
         h.Wait(0.5f);
         EXPECT_TRUE(h.engine().QuitRequested()) << "the popup's own answer needs no menu";
       }},
  };
  for (const GoneCase& c : cases) {
    SCOPED_TRACE(c.gone);
    MenuHarness h;
    h.OpenMenu();
    c.before(h);
    eng::GameObject* gone = h.scene().FindAnywhere(c.gone);
    ASSERT_NE(gone, nullptr);
    h.scene().Destroy(gone);
    h.Wait(0.1f);  // the frame's flush lets its memory go
    ASSERT_EQ(h.scene().FindAnywhere(c.gone), nullptr);
    c.after(h);
  }
}

}  // namespace
}  // namespace lk
