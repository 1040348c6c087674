// The menu's location strip, level lists and objective page.
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "progress/LevelSets.h"
#include "progress/UnlockManager.h"
#include "scenes/MenuScene.h"
#include "screens/Menu.h"
#include "screens/PageMotion.h"
#include "screens/UiBuild.h"
#include "text_audio/LocalisationManager.h"

namespace lk::menu_scene {

using namespace ui;

namespace {

// Tiles are 210 high and 300 apart, so at least 90 stays free between one tile and the next, which
// is where the 56 high progress row hangs.
constexpr float kTileSize = 210;
constexpr float kTileStep = 300;  // vertical distance between two tiles
constexpr float kListTop = 330;   // the first tile's distance from the list's top, room for the marker above it
/// The path winds left and right down the list.
constexpr float kTileX[8] = {0, 240, 330, 240, 0, -240, -330, -240};

// Tile 0 lands at (0, -330), tile 1 at (240, -630), and tile 8 starts the winding again at (0,
// -2730). The index must not be negative, since the remainder would then read in front of the
// table.
eng::Vec2 TileSpot(int index) { return {kTileX[index % 8], -(kListTop + kTileStep * static_cast<float>(index))}; }

/// One tile: its connector to the next tile (drawn first, under it), its face, its number, the
/// three objective ticks or the trophy, and for a set's first tile the lock of the coins offer.
eng::GameObject* BuildTile(eng::Scene& scene, eng::GameObject* content, const std::string& name,
                           const std::string& number, int index, bool hasNext) {
  const eng::Vec2 spot = TileSpot(index);
  eng::GameObject* tile = Element(scene, content, name, {{0.5f, 1}, spot, {kTileSize, kTileSize}});
  if (hasNext) {
    // The connector is as long as the straight line between the two tile centres. From tile 0 to
    // tile 1 the difference is (240, -300), which gives a length of about 384.
    const eng::Vec2 d = TileSpot(index + 1) - spot;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    auto* thread =
        Picture(scene, tile, "thread", {{0.5f, 0.5f}, {0, 0}, {length, 26}, {0, 0.5f}}, "", {0.5f, 0.5f, 0.5f, 1});
    // The picture's pivot is the middle of its left end, so it turns about this tile's centre and
    // its other end meets the next one. atan2 gives radians and keeps the quadrant: (240, -300)
    // becomes about -51 degrees, and (-90, -300), from tile 2 to tile 3, about -107.
    thread->gameObject().SetLocalRotation(std::atan2(d.y, d.x) * 180.0f / 3.14159265f);
  }
  Picture(scene, tile, "face", Fill(), "Sprites/Menu/tile");
  Label(scene, tile, "number", {{0.5f, 0.5f}, {0, 12}, {150, 110}}, number, 78, kInk);
  // The pivot is on the row's top edge, so the row hangs below the tile and overlaps its bottom by
  // 6.
  eng::GameObject* progress = Element(scene, tile, "progress", {{0.5f, 0}, {0, 6}, {180, 56}, {0.5f, 1}});
  // A plate of its own, so that the empty slots read on the darkest walls.
  Picture(scene, progress, "plate", Fill({22, 12}), "Sprites/Menu/totals_plate")->preserveAspect = false;
  for (int k = 1; k <= 3; ++k) {
    // The offsets come out as -58, 0 and 58. The empty slot stays visible, and the slightly larger
    // tick of the same number is laid over it, hidden until that objective is shown as done.
    Picture(scene, progress, "slot_" + std::to_string(k), {{0.5f, 0.5f}, {(k - 2) * 58.0f, 0}, {50, 50}},
            "Sprites/Menu/tick_empty");
    Picture(scene, progress, "progress_" + std::to_string(k) + "_tick", {{0.5f, 0.5f}, {(k - 2) * 58.0f, 0}, {54, 54}},
            "Sprites/Menu/tick")
        ->gameObject()
        .SetActive(false);
  }
  Picture(scene, tile, "trophy", {{0.5f, 0}, {0, 0}, {96, 96}}, "Sprites/Menu/trophy")->gameObject().SetActive(false);
  // Every tile gets this padlock, and it starts visible, unlike the trophy. The lock of the coins
  // offer is a separate child named "set_lock", which BuildLevelPage adds.
  Picture(scene, tile, "lock", {{1, 1}, {-30, -30}, {80, 80}}, "Sprites/Menu/lock");
  return tile;
}

/// A location's tile layer: its room around the level list, the ceiling with its window at the
/// top, the walls down the sides and the floor with its furniture at the bottom. It is the page's
/// height plus the distance it rises while the list scrolls.
eng::GameObject* BuildTileLayer(eng::Scene& scene, eng::GameObject* page, int location) {
  // The pieces join around the part's name: for location 3 the ceiling is
  // "Sprites/Location_3/filler_top_location_3".
  const std::string art = "Sprites/Location_" + std::to_string(location) + "/filler_";
  const std::string suffix = "_location_" + std::to_string(location);
  eng::GameObject* layer = Element(scene, page, "tiles_location_" + std::to_string(location),
                                   {{0.5f, 1}, {0, 0}, {0, Menu::TILE_LAYER_TRAVEL}, {0.5f, 1}, true});
  // The brick wall, three pictures high and wide enough for a desktop window's width, behind
  // everything of the room; neighbours overlap a little so no seam shows between them.
  constexpr float kWallWidth = 330, kWallHeight = 1490, kEndHeight = 750;
  constexpr int kWallColumns = 11;
  for (int column = 0; column < kWallColumns; ++column)
    for (int row = 0; row < 3; ++row) {
      // The value serves as both anchor and pivot: 1 for the top row, 0.5 for the middle and 0 for
      // the bottom. The outer rows therefore stay flush with the layer's ends whatever its height,
      // and the middle row stays centred.
      const float y = 1.0f - 0.5f * static_cast<float>(row);
      // With eleven columns x runs from -1650 to 1650 in steps of 330. The middle column lands on
      // 0 and counts as right, so five columns use the left picture and six the right one.
      const float x = (static_cast<float>(column) - (kWallColumns - 1) * 0.5f) * kWallWidth;
      Picture(scene, layer, "wall_" + std::to_string(column + 1) + "_" + std::to_string(row + 1),
              {{0.5f, y}, {x, 0}, {kWallWidth + 4, kWallHeight + 4}, {0.5f, y}},
              art + (x < 0 ? "left" : "right") + suffix)
          ->preserveAspect = false;
    }
  // Ceiling and floor are made after the walls so that they lie over them.
  Picture(scene, layer, "ceiling", {{0.5f, 1}, {0, 0}, {1660, kEndHeight}, {0.5f, 1}}, art + "top" + suffix);
  Picture(scene, layer, "floor", {{0.5f, 0}, {0, 0}, {1660, kEndHeight}, {0.5f, 0}}, art + "bottom" + suffix);
  // Each layer starts hidden, and BuildLevelPage puts its handle into the slot for its location.
  layer->SetActive(false);
  return layer;
}

}  // namespace

void BuildLocationPage(eng::Scene& scene, eng::GameObject* canvas, Menu& menu, UnlockManager& unlocks) {
  eng::GameObject* page = Element(scene, canvas, "locations", Fill());
  AddPageMotion(*page, PageMotion::Panel({0, -2600}));
  menu.m_animLocSelect = page->Self();
  eng::GameObject* strip = Element(scene, page, "location_strip", {{0.5f, 0.5f}, {0, 60}, {1080, 1160}});
  auto* list = strip->AddComponent<eng::ScrollList>();
  list->horizontal = true;
  // Letting go of the strip calls the menu's SnapStrip, through the same guarded handle as the
  // buttons use.
  list->onDragEnd = OnMenu(menu, &Menu::SnapStrip);
  menu.m_locStrip = list->RefTo<eng::ScrollList>();
  unlocks.m_locationSelection = strip->Self();
  // The content is one 1080 wide view plus one spacing for each further card. With the card
  // centres starting at 540, the first and the last card both keep 540 to their end of the strip,
  // so each of them can be centred in the view.
  const float width = Menu::LOCATION_SPACING * (Menu::LOCATIONS - 1) + 1080;
  eng::GameObject* content = Element(scene, strip, "content", {{0, 0.5f}, {0, 0}, {width, 1160}, {0, 0.5f}});
  eng::GameObject* fx = Element(scene, page, "location_fx", Fill());
  fx->SetActive(false);
  menu.m_locUI_FX_GO = fx->Self();
  Picture(scene, fx, "glow", {{0.5f, 0.5f}, {0, 60}, {1060, 1160}}, "Sprites/Menu/location_glow");
  for (int n = 1; n <= Menu::LOCATIONS; ++n) {
    const float x = 540 + Menu::LOCATION_SPACING * static_cast<float>(n - 1);
    eng::GameObject* card = Element(scene, content, "location_" + std::to_string(n), {{0, 0.5f}, {x, 0}, {900, 1120}});
    // The number is captured by value, so each card keeps its own n after the loop has moved on.
    Button(*card, OnMenu(menu, [n](Menu& m) { m.OnLocationClick(n); }));
    Picture(scene, card, "frame", Fill(), "Sprites/Menu/location_frame")->preserveAspect = false;
    // The location's room in little: its walls, the ceiling with its window, the furniture in
    // front, and the board's floor of cells between them.
    const std::string art = "Sprites/Location_" + std::to_string(n) + "/";
    const std::string suffix = "_location_" + std::to_string(n);
    eng::GameObject* room = Element(scene, card, "room", {{0.5f, 0.5f}, {0, -40}, {740, 860}});
    // Column 0 is anchored and pivoted at the left edge and column 1 at the right. At 370 each
    // they fill the room's width of 740 exactly.
    for (int column = 0; column < 2; ++column)
      Picture(scene, room, "wall_" + std::to_string(column + 1),
              {{column * 1.0f, 0.5f}, {0, 0}, {370, 860}, {column * 1.0f, 0.5f}},
              art + (column == 0 ? "filler_left" : "filler_right") + suffix)
          ->preserveAspect = false;
    Picture(scene, room, "ceiling", {{0.5f, 1}, {0, 0}, {740, 333}, {0.5f, 1}}, art + "filler_top" + suffix);
    Picture(scene, room, "floor", {{0.5f, 0}, {0, 0}, {740, 333}, {0.5f, 0}}, art + "filler_bottom" + suffix);
    // Ceiling and floor leave 860 - 2 * 333 = 194 of the room's height free. The grid is 330 high,
    // so it reaches 68 over each of them, and it is made last so that it lies on top.
    Picture(scene, room, "grid", {{0.5f, 0.5f}, {0, 0}, {330, 330}}, art + "grid" + suffix);
    auto* title = Label(scene, card, "title", {{0.5f, 1}, {0, -80}, {780, 110}}, "", 66, kCream);
    if (LocalisationManager* t = LocalisationManager::Instance(scene)) {
      // The table has seven entries and is indexed with n - 1, so Menu::LOCATIONS must not go
      // above 7 unless a field is added here. Pointers to the handles are stored so that the
      // assignment below reaches the manager's own fields.
      eng::Ref<eng::UiText>* fields[] = {&t->m_txtLoc1, &t->m_txtLoc2, &t->m_txtLoc3, &t->m_txtLoc4,
                                         &t->m_txtLoc5, &t->m_txtLoc6, &t->m_txtLoc7};
      *fields[n - 1] = title->gameObject().GetRef<eng::UiText>();
    }
    // The first location has no "lock" child at all, so code that looks one up by name has to
    // allow for location 1.
    if (n >= 2) {
      eng::GameObject* lock = Element(scene, card, "lock", Fill());
      Picture(scene, lock, "shade", Fill({-20, -20}), "", {0.08f, 0.04f, 0.14f, 0.55f});
      Picture(scene, lock, "padlock", {{0.5f, 0.5f}, {0, -20}, {300, 300}}, "Sprites/Menu/lock");
    }
  }
  eng::GameObject* dots = Element(scene, page, "dots", {{0.5f, 0.5f}, {0, -570}, {7 * 60.0f, 60}});
  for (int j = 0; j < Menu::LOCATIONS; ++j) {
    // The offset of 3 centres exactly seven dots, from -180 to 180. It and the 7 in the row's
    // width are written out, so both have to follow a change of Menu::LOCATIONS.
    const eng::Vec2 at{(j - 3) * 60.0f, 0};
    Picture(scene, dots, "dot_" + std::to_string(j + 1), {{0.5f, 0.5f}, at, {34, 34}}, "Sprites/Menu/dot");
    auto* lit =
        Picture(scene, dots, "dot_on_" + std::to_string(j + 1), {{0.5f, 0.5f}, at, {46, 46}}, "Sprites/Menu/dot_on");
    lit->gameObject().SetActive(false);
    // Just the lit dot is handed to Menu. The plain dot beneath it stays visible, so showing or
    // hiding the lit one is enough to mark a location.
    menu.m_loc_dot[j] = lit->gameObject().Self();
  }
}

void BuildLevelPage(eng::Scene& scene, eng::GameObject* canvas, Menu& menu, UnlockManager& unlocks) {
  eng::GameObject* page = Element(scene, canvas, "levels", Fill());
  AddPageMotion(*page, PageMotion::Panel({0, -2600}));
  menu.m_levelSelection = page->Self();
  // Menu and UnlockManager both point at this same page object.
  unlocks.m_levelSelection = page->Self();
  Picture(scene, page, "background", Fill(), "Sprites/Menu/levels_background")->preserveAspect = false;
  // The rooms are made before the title and the lists, so they stay behind both.
  for (int n = 1; n <= Menu::LOCATIONS; ++n) menu.m_levelTIles_GO[n - 1] = BuildTileLayer(scene, page, n)->Self();
  // The location's name on a plate of its own, over the room's busy ceiling.
  eng::GameObject* title =
      Picture(scene, page, "title", {{0.5f, 1}, {0, -250}, {820, 130}}, "Sprites/Menu/totals_plate")
          ->gameObject()
          .Self()
          .get();
  title->GetComponent<eng::UiImage>()->preserveAspect = false;
  menu.m_txtLevelsTitle =
      Label(scene, title, "Text", Fill({-60, -20}), "", 64, kCream)->gameObject().GetRef<eng::UiText>();
  for (int n = 1; n <= Menu::LOCATIONS; ++n) {
    const std::string loc = std::to_string(n);
    // The list runs from under the title to above the bottom buttons, whatever the screen's height.
    eng::GameObject* view = scene.CreateObject("levels_location_" + loc, page);
    auto* rect = view->AddComponent<eng::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    // With the anchors at the page's corners, the height is the page's minus 570. The shift of -25
    // below splits that into 310 at the top and 260 at the bottom, the latter being the height of
    // the bar that BuildLocationButtons makes. A page 1920 high leaves a list of 1350.
    rect->sizeDelta = {0, -570};
    view->SetLocalPosition({0, -25, 0});
    auto* list = view->AddComponent<eng::ScrollList>();
    menu.m_levelLists[n - 1] = list->RefTo<eng::ScrollList>();
    // Location 1 has two tutorial tiles in front of its fifteen levels. The 15 is written out and
    // must match Menu::LEVELS_PER_LOCATION, or the content's height no longer fits the tiles
    // placed in it.
    const int tiles = n == 1 ? 17 : 15;
    // Counting kListTop twice leaves the same room below the last tile as above the first.
    // Location 1 comes to 660 + 16 * 300 = 5460 and the others to 660 + 14 * 300 = 4860.
    const float height = kListTop * 2 + kTileStep * static_cast<float>(tiles - 1);
    eng::GameObject* content =
        Element(scene, view, "content_location_" + loc, {{0.5f, 1}, {0, 0}, {1080, height}, {0.5f, 1}});
    // The position index runs on from the tutorial tiles into the levels. In location 1, level 1
    // therefore has index 2 and stands at (330, -930), while in the other locations the first
    // level has index 0.
    int index = 0;
    if (n == 1) {
      eng::GameObject* a1 = BuildTile(scene, content, "a_1", "A1", index++, true);
      eng::GameObject* b1 = BuildTile(scene, content, "b_1", "B1", index++, true);
      for (eng::GameObject* t : {a1, b1}) {
        t->FindChild("progress")->SetActive(false);
        t->FindChild("face")->GetComponent<eng::UiImage>()->image = "Sprites/Menu/tile_tutorial";
      }
      // The tutorial tiles report -1 and 0, which keeps them apart from the levels, whose numbers
      // start at 1.
      Button(*a1, OnMenu(menu, [](Menu& m) { m.OnLevelClicked(-1); }));
      Button(*b1, OnMenu(menu, [](Menu& m) { m.OnLevelClicked(0); }));
      SetTileSelectable(a1, true);
      SetTileSelectable(b1, false);
      menu.m_level_A1_GO = a1->Self();
      menu.m_level_B1_GO = b1->Self();
      // This child exists because a_1 was built with a following tile. Built as a last tile it
      // would have no "thread" to find.
      unlocks.m_threadImage_A1 = a1->FindChild("thread")->GetRef<eng::UiImage>();
    }
    for (int t = 1; t <= Menu::LEVELS_PER_LOCATION; ++t) {
      // The level number runs through all locations while t starts again in each: with 15 per
      // location, tile 4 of location 3 is level 34. The tile shows the level but is named after t.
      const int level = Menu::LEVELS_PER_LOCATION * (n - 1) + t;
      eng::GameObject* tile =
          BuildTile(scene, content, std::to_string(t), std::to_string(level), index++, t < Menu::LEVELS_PER_LOCATION);
      // The click passes t and not the running level number, so the menu has to combine it with
      // the location it is showing.
      Button(*tile, OnMenu(menu, [t](Menu& m) { m.OnLevelClicked(t); }));
      SetTileSelectable(tile, false);  // the unlock display opens the tiles up to the player's frontier
      // Zero means that no set starts at this level, and then the tile gets no "set_lock" child.
      if (int set = LevelSetStartingAt(level)) {
        // At 230 the lock is larger than the 210 tile, and it is added last, so it covers the
        // tile's face while shown.
        eng::GameObject* lock =
            IconButton(scene, tile, "set_lock", {{0.5f, 0.5f}, {0, 0}, {230, 230}}, "Sprites/Menu/coin",
                       OnMenu(menu, [set](Menu& m) { m.OnClickLevelSet(set); }), {"Sprites/Menu/set_lock"});
        lock->SetActive(false);
      }
    }
  }
  // Every list starts hidden, like the room layers, so the page opens empty until a location's
  // list and layer are activated.
  for (int i = 0; i < Menu::LOCATIONS; ++i) menu.m_levelLists[i]->gameObject().SetActive(false);
  // The marker belongs to the page, not to a list, so one marker serves every location. It does
  // not scroll along by itself and has to be moved to its tile.
  eng::GameObject* marker = Picture(scene, page, "marker", {{0.5f, 0.5f}, {0, 0}, {150, 150}}, "Sprites/Menu/marker")
                                ->gameObject()
                                .Self()
                                .get();
  menu.m_levelMarker = marker->Self();
}

void BuildLocationButtons(eng::Scene& scene, eng::GameObject* canvas, Menu& menu) {
  eng::GameObject* bottom = Element(scene, canvas, "location_bottom", {{0.5f, 0}, {0, 0}, {1080, 260}, {0.5f, 0}});
  AddPageMotion(*bottom, PageMotion::Panel({0, -400}));
  menu.m_animLocBottomPan = bottom->Self();
  IconButton(scene, bottom, "btn_back", {{0.5f, 0}, {-190, 120}, {160, 160}}, "Sprites/Menu/icon_back",
             OnMenu(menu, &Menu::OnBackClick));
  // The memento button and the spin button below both call OnLaterClick, so the menu cannot tell
  // from the call which one was pressed.
  IconButton(scene, bottom, "btn_memento", {{0.5f, 0}, {0, 120}, {160, 160}}, "Sprites/Menu/icon_memento",
             OnMenu(menu, &Menu::OnLaterClick));
  IconButton(scene, bottom, "btn_spin", {{0.5f, 0}, {190, 120}, {160, 160}}, "Sprites/Menu/icon_spin",
             OnMenu(menu, &Menu::OnLaterClick));
}

void BuildObjectivePage(eng::Scene& scene, eng::GameObject* canvas, Menu& menu) {
  eng::GameObject* page = Element(scene, canvas, "objectives", Fill());
  AddPageMotion(*page, PageMotion::Panel({0, -2600}));
  menu.m_animObjectives = page->Self();
  // The moving page and the objective selection are one object under two handles, so a change
  // through either affects both.
  menu.m_objectiveSelection = page->Self();
  Picture(scene, page, "dim", Fill(), "", {0.06f, 0.03f, 0.12f, 0.55f}, true);
  eng::GameObject* card = Element(scene, page, "card", {{0.5f, 0.5f}, {0, 0}, {980, 1360}});
  Picture(scene, card, "plate", Fill(), "Sprites/Menu/panel_objectives");
  menu.m_txtLevelNum = Label(scene, card, "title", {{0.5f, 1}, {0, -110}, {700, 120}}, "", 80, kCream)
                           ->gameObject()
                           .GetRef<eng::UiText>();
  menu.m_btnObjBack_GO =
      IconButton(scene, card, "btn_back", {{0, 1}, {125, -125}, {150, 150}}, "Sprites/Menu/icon_back",
                 OnMenu(menu,
                        [](Menu& m) {
                          // The button is looked up through the menu's handle at press time,
                          // because it does not exist yet when this lambda is made. The common
                          // click handling runs before the page is cancelled.
                          m.ClickCommonAction(m.m_btnObjBack_GO.get());
                          m.OnObjectivesCancelled();
                        }))
          ->Self();
  struct Kind {
    const char* button;
    const char* highlight;
    const char* panel;
    const char* icon;
    void (Menu::*action)();
    float x;
  };
  const Kind kinds[3] = {
      {"btn_general", "cat_general", "objective_general", "Sprites/Collectable/star_general",
       &Menu::OnObjectiveGeneralClick, -270},
      {"btn_colored", "cat_colored", "objective_colored", "Sprites/Menu/icon_colored", &Menu::OnObjectiveColoredClick,
       0},
      {"btn_timer", "cat_timer", "objective_timer", "Sprites/Menu/icon_timer", &Menu::OnObjectiveTimerClick, 270}};
  // These two tables run parallel to kinds: entry k of each belongs to the same objective.
  // Reordering one means reordering the others, and also the tests for k == 1 and k == 2 below.
  eng::Ref<eng::GameObject>* highlights[3] = {&menu.m_catGeneral_GO, &menu.m_catColored_GO, &menu.m_catTimer_GO};
  eng::Ref<eng::GameObject>* panels[3] = {&menu.m_objectiveGeneral, &menu.m_objectiveColored, &menu.m_objectiveTimer};
  for (int k = 0; k < 3; ++k) {
    const Kind& kind = kinds[k];
    // The highlight is made before its button and shares its centre. At 250 against 190 it shows
    // as a rim 30 wide around the button.
    eng::GameObject* highlight =
        Picture(scene, card, kind.highlight, {{0.5f, 1}, {kind.x, -330}, {250, 250}}, "Sprites/Menu/highlight")
            ->gameObject()
            .Self()
            .get();
    *highlights[k] = highlight->Self();
    eng::GameObject* button = IconButton(scene, card, kind.button, {{0.5f, 1}, {kind.x, -330}, {190, 190}}, kind.icon,
                                         OnMenu(menu, kind.action));
    // Menu gets handles to the coloured and the timer button, but none to the general one.
    if (k == 1) menu.m_btnColored = button->Self();
    if (k == 2) menu.m_btnTimer = button->Self();
    // The three panels lie on the same spot and none is hidden here. Menu gets a handle to each so
    // that it can show the one that is chosen.
    eng::GameObject* panel = Element(scene, card, kind.panel, {{0.5f, 0.5f}, {0, -80}, {860, 440}});
    *panels[k] = panel->Self();
    // The bar and its filling are the scoreboard's, so a level's progress reads the same in both.
    auto* bar = Picture(scene, panel, "progress_bar", {{0.5f, 1}, {0, -30}, {740, 96}}, "Sprites/UI/bar_back");
    bar->preserveAspect = false;
    auto* filler = Picture(scene, &bar->gameObject(), "filler", Fill(), "Sprites/UI/bar_fill");
    filler->preserveAspect = false;
    filler->fill = eng::FillMethod::Horizontal;
    // The bar starts empty and grows horizontally as this fraction rises.
    filler->fillAmount = 0;
    for (int r = 1; r <= 3; ++r) {
      eng::GameObject* group =
          Element(scene, panel, "reward_" + std::to_string(r), {{0.5f, 0.5f}, {(r - 2) * 280.0f, 0}, {260, 100}});
      for (int s = 1; s <= r; ++s) {
        // The row of r stars is centred on its group: one star sits at 0, two at -40 and 40, three
        // at -80, 0 and 80.
        const eng::Vec2 at{(s - (r + 1) * 0.5f) * 80.0f, 0};
        Picture(scene, group, "slot_" + std::to_string(s), {{0.5f, 0.5f}, at, {78, 78}}, "Sprites/Menu/star_empty");
        // A single star has no second number in its name: reward 1 gives "reward_1_filled", while
        // the second star of reward 3 gives "reward_3_2_filled". Code that finds the stars by name
        // has to build it the same way.
        const std::string filled =
            r == 1 ? "reward_1_filled" : "reward_" + std::to_string(r) + "_" + std::to_string(s) + "_filled";
        Picture(scene, group, filled, {{0.5f, 0.5f}, at, {84, 84}}, "Sprites/Collectable/star_general")
            ->gameObject()
            .SetActive(false);
      }
    }
  }
  menu.m_txtObjective = Label(scene, card, "description", {{0.5f, 0.5f}, {0, -340}, {860, 200}}, "", 50, kCream)
                            ->gameObject()
                            .GetRef<eng::UiText>();
  menu.m_btnPlay = IconButton(scene, card, "btn_play", {{0.5f, 0}, {0, 140}, {420, 200}}, "",
                              OnMenu(menu, &Menu::OnPlayGameClick), {"Sprites/Menu/button_play"})
                       ->Self();
  // The sparkle is a child of the page and made after the card, so it lies over the card and does
  // not belong to it. It stays hidden until it is activated through the menu's handle.
  auto* sparkle = Picture(scene, page, "star_fx", {{0.5f, 0.5f}, {0, 640}, {900, 200}}, "Sprites/Menu/sparkles");
  sparkle->gameObject().SetActive(false);
  menu.m_starObjectives_fx = sparkle->gameObject().Self();
}

}  // namespace lk::menu_scene
