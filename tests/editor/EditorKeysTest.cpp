// The editor's mouse and keys, through real clicks and key presses: the palette's pieces, moves
// that stop at the board's edge, the F-keys and their limits, and what Delete removes.
#include <gtest/gtest.h>

#include <functional>

#include "editor/StringEditors.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "pieces/Battery.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/GameHarness.h"

namespace lk::test {
namespace {

using eng::Key;

// One row of the key test: the palette button to click, the keys to press one after another, and a
// check of the level that results.
struct KeyCase {
  const char* name;
  const char* button;  ///< the palette button that makes the selected piece
  std::vector<Key> keys;
  std::function<void(const LevelDescription&)> check;
};

std::vector<Key> Times(int n, Key key) { return std::vector<Key>(n, key); }
// Takes the first list by value and appends to that copy, so calls can be nested to build longer
// sequences.
std::vector<Key> Then(std::vector<Key> a, const std::vector<Key>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

using I2 = std::array<int, 2>;
using I4 = std::array<int, 4>;
using I5 = std::array<int, 5>;
using I6 = std::array<int, 6>;
using I7 = std::array<int, 7>;

// Pieces start where the palette puts them, (1,1) for those on cells here. Most sequences press a
// key once more than the board allows, so a missing limit shows up as a wrong cell. Whole lists
// are compared where possible, which also catches a stray second piece.
std::vector<KeyCase> KeyCases() {
  return {
      {"a piece on (1,1) goes neither up nor left",
       "btn_insulator_static",
       {Key::W, Key::Up, Key::A, Key::Left},
       [](const LevelDescription& d) {
         // The piece already stands in the first row and column, so the four presses are refused.
         EXPECT_EQ(d.insulatorStatics, std::vector<InsulatorStaticRecord>({{1, 1}}));
       }},
      {"WASD and the arrows move by one cell",
       "btn_insulator_static",
       {Key::S, Key::Down, Key::D, Key::Right, Key::W},
       [](const LevelDescription& d) {
         // Down twice to (3,1), right twice to (3,3), then up once to (2,3).
         EXPECT_EQ(d.insulatorStatics, std::vector<InsulatorStaticRecord>({{2, 3}}));
       }},
      {"a node's red and blue cells move with it",
       "btn_empty_node",
       {Key::D},
       [](const LevelDescription& d) {
         // The record holds the node's cell, then its red and its blue one. From {1,1, 1,2, 2,1}
         // one step right adds 1 to each of the three columns.
         EXPECT_EQ(d.emptyNodes, std::vector<EmptyNodeRecord>({{1, 2, 1, 3, 2, 2}}));
       }},
      {"a node's red cell may leave the board with it, the node may not", "btn_empty_node", Times(6, Key::D),
       [](const LevelDescription& d) {
         // Five presses bring the node from column 1 to 6 and the sixth is refused. Its red cell,
         // one to the right, ends in column 7, since only the node's own cell is held to the
         // board.
         EXPECT_EQ(d.emptyNodes, std::vector<EmptyNodeRecord>({{1, 6, 1, 7, 2, 6}}));
       }},
      {"a vertical blocker stops when its lower cell reaches the last row", "btn_blocker2", Times(5, Key::S),
       [](const LevelDescription& d) {
         // It starts on rows 1 and 2. Four presses put the lower cell on row 6, and the fifth
         // would need row 7.
         EXPECT_EQ(d.blockers2, std::vector<Blocker2Record>({{5, 1, 6, 1}}));
       }},
      {"F1 lays a blocker flat, and up again", "btn_blocker2", Then({Key::F1}, Then(Times(5, Key::D), {Key::F1})),
       [](const LevelDescription& d) {
         // Flat on columns 1 and 2, it takes four of the five steps and stops on 5 and 6. Upright
         // again, it keeps its first cell, (1,5), and gets (2,5) below it.
         EXPECT_EQ(d.blockers2, std::vector<Blocker2Record>({{1, 5, 2, 5}}));
       }},
      {"no flat blocker from the last column", "btn_blocker2", Then(Times(5, Key::D), {Key::F1}),
       [](const LevelDescription& d) {
         // Upright, it can reach column 6. Lying flat from there would need column 7, so F1
         // changes nothing.
         EXPECT_EQ(d.blockers2, std::vector<Blocker2Record>({{1, 6, 2, 6}}));
       }},
      {"no upright blocker from the last row", "btn_blocker2", Then({Key::F1}, Then(Times(5, Key::S), {Key::F1})),
       [](const LevelDescription& d) {
         // The same limit on the other axis: flat on row 6, standing up would need row 7.
         EXPECT_EQ(d.blockers2, std::vector<Blocker2Record>({{6, 1, 6, 2}}));
       }},
      {"a four-cell blocker keeps all four cells on the board", "btn_blocker4",
       Then(Times(5, Key::D), Times(5, Key::S)),
       [](const LevelDescription& d) {
         // Only the top left cell is recorded. At (5,5) the piece covers rows and columns 5 and 6,
         // so the fifth press each way is refused.
         EXPECT_EQ(d.blockers4, std::vector<Blocker4Record>({{5, 5}}));
       }},
      {"a target moves with F1 to F4 and stays on the board",
       "btn_insulator_vary",
       {Key::F1, Key::F1, Key::F1, Key::F1, Key::F4, Key::F3, Key::F2},
       [](const LevelDescription& d) {
         // An ASSERT in a check returns from the lambda only; here it guards the index on the next
         // line.
         ASSERT_EQ(d.insulatorVaries.size(), 1u);
         auto i = d.insulatorVaries[0];
         // The target starts at (1,3). F1 moves it right to column 6 and the fourth press is
         // refused; F4, up, is refused on row 1; F3 goes down to row 2 and F2 left to column 5.
         EXPECT_EQ((I4{i.row, i.col, i.targetRow, i.targetCol}), (I4{1, 1, 2, 5}));
         EXPECT_EQ(i.speed, 0.5f);
         EXPECT_EQ(i.waitTime, 1.0f);
       }},
      {"F12 turns a translator a quarter at a time, 270 back to 0", "btn_conductor_translator",
       Then(Times(4, Key::F12), Then(Times(3, Key::F12), {Key::F3})),
       [](const LevelDescription& d) {
         // Four turns come back to 0, three more give 270, and F3 moves the target from (1,3) down
         // to (2,3).
         EXPECT_EQ(d.conductorTranslators, std::vector<ConductorTranslatorRecord>({{1, 1, 2, 3, 270}}));
       }},
      {"a bender's bend cell takes F1 to F4, its target F5 to F8",
       "btn_conductor_bender",
       {Key::F1, Key::F5, Key::F8, Key::F8, Key::F8, Key::F7, Key::F6, Key::F12},
       [](const LevelDescription& d) {
         // F1 takes the bend cell from (1,3) to (1,4). The target starts at (3,3): F5 makes it
         // (3,4), F8 climbs to row 1 and is refused once, F7 goes down to row 2 and F6 back to
         // column 3.
         EXPECT_EQ(d.conductorBenders, std::vector<ConductorBenderRecord>({{1, 1, 1, 4, 2, 3, 90}}));
       }},
      {"a semiconductor translator's direction follows its target",
       "btn_semiconductor_translator",
       {Key::F3, Key::F2, Key::F2},
       [](const LevelDescription& d) {
         // The target goes from (1,3) to (2,3), then left twice to (2,1). Now it shares the
         // piece's column, and the direction turns from 1 to 2.
         EXPECT_EQ(d.semiconductorTranslators, std::vector<SemiconductorTranslatorRecord>({{1, 1, 2, 1, 2}}));
       }},
      {"a row-wise semiconductor translator",
       "btn_semiconductor_translator",
       {Key::F3},
       [](const LevelDescription& d) {
         // At (2,3) the target differs from the piece in both row and column, and the direction is
         // still 1.
         EXPECT_EQ(d.semiconductorTranslators, std::vector<SemiconductorTranslatorRecord>({{1, 1, 2, 3, 1}}));
       }},
      {"a lone charge's field stays between 0.5 and 3 in tenths", "btn_lone_static",
       Then({Key::F3, Key::F2}, {Key::F1}),
       [](const LevelDescription& d) {
         // F3 at the lower limit leaves 0.5, F2 then adds a tenth, and F1 changes the colour from
         // 1 to 2. The strength is compared exactly, so the step must land on 0.6f.
         ASSERT_EQ(d.loneStatics.size(), 1u);
         EXPECT_EQ(d.loneStatics[0].fieldStrength, 0.6f);
         EXPECT_EQ(d.loneStatics[0].color, 2);
       }},
      {"a lone charge's field tops out at 3", "btn_lone_static", Times(30, Key::F2),
       [](const LevelDescription& d) { EXPECT_EQ(d.loneStatics.at(0).fieldStrength, 3.0f); }},
      {"a varying field's end strength moves, its start does not", "btn_lone_vary", Then({Key::F2}, Times(10, Key::F3)),
       [](const LevelDescription& d) {
         ASSERT_EQ(d.loneVaries.size(), 1u);
         EXPECT_EQ(d.loneVaries[0].fieldStrengthStart, 0.5f);
         // The end strength starts at 1.0. Ten steps down in tenths would go well below 0.5, so
         // this shows the lower limit.
         EXPECT_EQ(d.loneVaries[0].fieldStrengthTarget, 0.5f);
       }},
      {"a collectable's colour runs 1 to 15 and round again", "btn_collectable", Times(15, Key::F1),
       [](const LevelDescription& d) {
         // Fourteen presses lead from 1 to 15, and the fifteenth wraps round to 1.
         EXPECT_EQ(d.collectables, std::vector<CollectableColoredRecord>({{1, 1, 1, 5}}));
       }},
      {"a collectable's last colour is memento 10", "btn_collectable", Times(14, Key::F1),
       [](const LevelDescription& d) {
         EXPECT_EQ(d.collectables, std::vector<CollectableColoredRecord>({{1, 1, 15, 5}}));
       }},
      {"a cage changes colour",
       "btn_cage",
       {Key::F1, Key::A},
       [](const LevelDescription& d) {
         ASSERT_TRUE(d.buttonCage);
         // The selected one of the pair starts at (1,2) and A moves it onto the other's cell,
         // (1,1). The last number is the colour, now 2.
         EXPECT_EQ(*d.buttonCage, (ButtonCageRecord{1, 1, 1, 1, 2}));
       }},
      {"F11 switches a wire between bend and straight, F12 turns it",
       "btn_conductor_filler",
       {Key::F11, Key::F12},
       [](const LevelDescription& d) {
         // From angle 0 and kind 0, F12 sets the third number to 90 and F11 the fourth to 1.
         EXPECT_EQ(d.conductorFillers, std::vector<ConductorBlockerRecord>({{1, 1, 90, 1}}));
       }},
      {"a body moves half a cell, over the board only, and cycles its type",
       "btn_semi_body",
       {Key::A, Key::W, Key::D, Key::S, Key::F11, Key::F11, Key::F11, Key::F11, Key::F12},
       [](const LevelDescription& d) {
         ASSERT_EQ(d.semiconductorBodies.size(), 1u);
         auto b = d.semiconductorBodies[0];
         EXPECT_EQ(b.x, -4.0f);
         EXPECT_EQ(b.y, 4.0f);
         EXPECT_EQ(b.angle, 90.0f);
         // The type starts at 0 and has three values, so four presses of F11 give 1, 2, 0, 1.
         EXPECT_EQ(b.type, 1);
       }},
      {"a conductor face turns back to 0 after four quarters", "btn_conductor_face", Then(Times(4, Key::F12), {Key::D}),
       [](const LevelDescription& d) {
         ASSERT_EQ(d.conductorFaces.size(), 1u);
         EXPECT_EQ(d.conductorFaces[0].angle, 0.0f);
         // Positions of faces are in scene units, where half a cell is 1.0: one press takes x from
         // -5 to -4.
         EXPECT_EQ(d.conductorFaces[0].x, -4.0f);
       }},
  };
}

// Clicking the palette button makes the piece and selects it, so the keys that follow act on it.
// The result is read through DescribeLevel, as level records, not from the scene objects.
TEST(EditorKeys, KeysActOnThePieceJustMadeWithinTheBoardsLimits) {
  for (const KeyCase& c : KeyCases()) {
    SCOPED_TRACE(c.name);
    // A new editor for each case, so no earlier piece or selection can affect the keys.
    EditorFixture f;
    f.editor().CreateLevel_6x6();
    f.Click(f.Named(c.button));
    ASSERT_TRUE(f.editor().m_selectedGO) << "the new piece is selected";
    for (Key key : c.keys) f.Press(key);
    c.check(f.editor().DescribeLevel());
  }
}

TEST(EditorKeys, ThePalettesPiecesStartWithTheirFixedValues) {
  EditorFixture f;
  f.editor().CreateLevel_6x6();
  // The cage button is in the list twice on purpose: the first click makes a button with its cage,
  // the second finds that pair in place and makes a cage alone.
  for (const char* button : {"btn_node_blue",
                             "btn_node_red",
                             "btn_blocker2",
                             "btn_blocker4",
                             "btn_collectable",
                             "btn_cage",
                             "btn_cage",
                             "btn_empty_node",
                             "btn_lone_static",
                             "btn_lone_vary",
                             "btn_insulator_static",
                             "btn_insulator_vary",
                             "btn_conductor_single",
                             "btn_conductor_filler",
                             "btn_conductor_translator",
                             "btn_conductor_bender",
                             "btn_conductor_face",
                             "btn_semiconductor_single",
                             "btn_semiconductor_filler",
                             "btn_semiconductor_translator",
                             "btn_semi_body"})
    f.Click(f.Named(button));
  LevelDescription d = f.editor().DescribeLevel();
  // The red-end node comes first in the chain: it was put at the red end.
  EXPECT_EQ(d.nodes, std::vector<NodeRecord>({{2, 3, 2, 4, 3, 3}, {4, 3, 4, 4, 5, 3}}));
  EXPECT_EQ(d.blockers2, std::vector<Blocker2Record>({{1, 1, 2, 1}}));
  EXPECT_EQ(d.blockers4, std::vector<Blocker4Record>({{1, 1}}));
  EXPECT_EQ(d.collectables, std::vector<CollectableColoredRecord>({{1, 1, 1, 5}}));
  ASSERT_TRUE(d.buttonCage);
  EXPECT_EQ(*d.buttonCage, (ButtonCageRecord{1, 1, 1, 2, 1}));
  EXPECT_EQ(d.cagesOnly, (std::vector<CageOnlyRecord>{{1, 1, 1}})) << "the second cage has no button";
  EXPECT_EQ(d.emptyNodes, std::vector<EmptyNodeRecord>({{1, 1, 1, 2, 2, 1}}));
  ASSERT_EQ(d.loneStatics.size(), 1u);
  // The 0 on both sides only fills up the four-element array, so three values can be compared at
  // once.
  EXPECT_EQ((I4{d.loneStatics[0].row, d.loneStatics[0].col, d.loneStatics[0].color, 0}), (I4{3, 3, 1, 0}));
  EXPECT_EQ(d.loneStatics[0].fieldStrength, 0.5f);
  ASSERT_EQ(d.loneVaries.size(), 1u);
  EXPECT_EQ(d.loneVaries[0].fieldStrengthStart, 0.5f);
  EXPECT_EQ(d.loneVaries[0].fieldStrengthTarget, 1.0f);
  EXPECT_EQ(d.insulatorStatics, std::vector<InsulatorStaticRecord>({{1, 1}}));
  ASSERT_EQ(d.insulatorVaries.size(), 1u);
  EXPECT_EQ((I4{d.insulatorVaries[0].row, d.insulatorVaries[0].col, d.insulatorVaries[0].targetRow,
                d.insulatorVaries[0].targetCol}),
            (I4{1, 1, 1, 3}));
  EXPECT_EQ(d.conductorSingles, std::vector<ConductorSingleRecord>({{1, 1}}));
  EXPECT_EQ(d.conductorFillers, std::vector<ConductorBlockerRecord>({{1, 1, 0, 0}}));
  EXPECT_EQ(d.conductorTranslators, std::vector<ConductorTranslatorRecord>({{1, 1, 1, 3, 0}}));
  EXPECT_EQ(d.conductorBenders, std::vector<ConductorBenderRecord>({{1, 1, 1, 3, 3, 3, 0}}));
  ASSERT_EQ(d.conductorFaces.size(), 1u);
  // Cell (1,1) in scene units: a cell is 2 wide, so the centres of six cells run from -5 to 5,
  // with y greatest at the top.
  EXPECT_EQ(d.conductorFaces[0].x, -5.0f);
  EXPECT_EQ(d.conductorFaces[0].y, 5.0f);
  EXPECT_EQ(d.semiconductorSingles, std::vector<SemiconductorSingleRecord>({{1, 1}}));
  EXPECT_EQ(d.semiconductorFillers, std::vector<SemiconductorBlockerRecord>({{1, 1}}));
  EXPECT_EQ(d.semiconductorTranslators, std::vector<SemiconductorTranslatorRecord>({{1, 1, 1, 3, 1}}));
  ASSERT_EQ(d.semiconductorBodies.size(), 1u);
  EXPECT_EQ(d.semiconductorBodies[0].type, 0);
}

TEST(EditorKeys, ASingleConductorOnTheBoardsEdgeIsWarnedAboutWherePlaced) {
  EditorFixture f;
  f.editor().CreateLevel_6x6();
  // A reference to the editor's own text, so it shows each new message. It is cleared between
  // steps, or an old warning could pass for a new one.
  std::string& message = f.editor().m_strMessage;
  f.Click(f.Named("btn_conductor_single"));  // made at (1,1), a corner
  EXPECT_NE(message.find("Conductor at (1,1) is on the edge"), std::string::npos) << message;
  EXPECT_TRUE(f.editor().m_messageIsError);
  message.clear();
  f.Press(eng::Key::D);  // (1,2): still the top row
  EXPECT_NE(message.find("(1,2)"), std::string::npos) << message;
  message.clear();
  f.Press(eng::Key::S);  // (2,2): inside, nothing to say
  EXPECT_EQ(message, "");
  // A level loaded with such a conductor says so along with the load.
  f.WriteLevel("edge", LevelFixture("conductor_edge.txt"));
  ASSERT_TRUE(f.Load("edge")) << message;
  // Both texts must be in the one message, so neither the load's report nor the warning may
  // replace the other.
  EXPECT_NE(message.find("Loaded edge"), std::string::npos) << message;
  EXPECT_NE(message.find("(3,1) is on the edge"), std::string::npos) << message;
}

// Each key is pressed for one full round, so the last value is also the one the battery started
// with: -1 volts and colour 2.
TEST(EditorKeys, BatteryKeysCycleColourAndVolts) {
  EditorFixture f;
  f.editor().CreateLevel_6x6();
  eng::GameObject& object = *f.editor().m_listBatteries[0];
  f.Select(object);
  // The battery is changed in place, so this reference shows the value after each key press.
  auto& battery = *object.GetComponent<Battery>();
  std::vector<int> volts;
  for (int i = 0; i < 8; ++i) {
    f.Press(Key::F2);
    volts.push_back(battery.m_volts);
  }
  EXPECT_EQ(volts, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, -1}));
  std::vector<int> colours;
  for (int i = 0; i < 3; ++i) {
    f.Press(Key::F1);
    colours.push_back(battery.m_color);
  }
  EXPECT_EQ(colours, (std::vector<int>{3, 1, 2})) << "battery 0 starts blue";
  f.Press(Key::Delete);
  EXPECT_EQ(f.editor().m_listBatteries.size(), 8u) << "batteries are never deleted";
}

TEST(EditorKeys, DeletingAButtonTakesItsCageAndThePaletteMakesAButtonCageAgain) {
  EditorFixture f;
  f.editor().CreateLevel_6x6();
  f.Click(f.Named("btn_cage"));
  // Selected by a click of its own, so that Delete is sure to act on the button and not on the
  // cage.
  f.Select(*f.editor().m_buttonGO);
  f.Press(Key::Delete);
  EXPECT_FALSE(f.editor().m_buttonGO);
  EXPECT_FALSE(f.editor().m_cageGO);
  EXPECT_FALSE(f.editor().m_selectedGO);
  f.Click(f.Named("btn_cage"));
  EXPECT_TRUE(f.editor().m_buttonGO && f.editor().m_cageGO);
  // With the old pair gone, the palette makes a full pair again; a leftover reference to either
  // would have led to a lone cage here.
  EXPECT_TRUE(f.editor().m_listCageOnly.empty());
}

TEST(EditorKeys, DeletingANodeRelinksTheStringAndABenderTakesItsHandles) {
  EditorFixture f;
  EditorTool& e = f.editor();
  e.CreateLevel_6x6();
  f.Click(f.Named("btn_node_blue"));
  // Taken before the delete, because the list entry goes with the node. The reference turns false
  // once the object is destroyed.
  eng::Ref<eng::GameObject> node = e.m_listNode.at(0);
  f.Press(Key::Delete);
  EXPECT_TRUE(e.m_listNode.empty());
  EXPECT_FALSE(node) << "destroyed";
  // The string is a chain of anchors from charge to charge. With its only node gone, the first
  // charge must point straight at the second.
  EXPECT_EQ(e.m_listCharge[0]->GetComponent<StringElementEditor>()->m_anchorGO.get(), e.m_listCharge[1].get());

  f.Click(f.Named("btn_conductor_bender"));
  // One handle for the bend cell and one for the target. They are kept in a list of their own,
  // which has to be emptied along with the bender's.
  ASSERT_EQ(e.m_listCondBendPoint.size(), 2u);
  f.Press(Key::Delete);
  EXPECT_TRUE(e.m_listCondBend.empty());
  EXPECT_TRUE(e.m_listCondBendPoint.empty());
}

// Delete is pressed on both kinds of piece and must do nothing. The moves go on for more steps
// than there are rows to cross, so the bulb ends on row 1 and the charge on row 6.
TEST(EditorKeys, ChargesAndTheBulbStayAndMoveOnlyOnTheBoard) {
  EditorFixture f;
  EditorTool& e = f.editor();
  e.CreateLevel_6x6();
  f.Select(*e.m_bulbGO);
  for (int i = 0; i < 4; ++i) f.Press(Key::W);
  f.Press(Key::Delete);
  ASSERT_TRUE(e.m_bulbGO);
  EXPECT_EQ(e.DescribeLevel().bulb, (BulbRecord{1, 3}));
  f.Select(*e.m_listCharge[1]);
  // Pressed before the moves, so the steps that follow also show that the charge is still there
  // and still selected.
  f.Press(Key::Delete);
  for (int i = 0; i < 5; ++i) f.Press(Key::S);
  EXPECT_EQ(e.DescribeLevel().charges, (std::vector<ChargeRecord>{{1, 2, 3}, {2, 6, 3}}));
}

TEST(EditorKeys, WithoutALevelClicksSelectNothingAndSaveAndPlayDoNothing) {
  EditorFixture f;
  EditorTool& e = f.editor();
  f.Click(f.Named("btn_blocker2"));
  EXPECT_FALSE(e.m_selectedGO);
  EXPECT_TRUE(e.m_listBlockers2.empty());
  // A usable name is set, so that the refusal comes from the missing board and not from the name.
  e.m_strLevelFile = "lvl";
  EXPECT_FALSE(e.SaveGameToFile());
  EXPECT_EQ(f.ReadLevel("lvl"), "");
  e.PlayLevel();
  // A few frames for a scene change to happen, if PlayLevel had asked for one.
  f.Step(3);
  EXPECT_EQ(f.engine().GetScene().Name(), "editor");
}

TEST(EditorKeys, KeysTypeIntoAnOpenNameFieldInsteadOfMovingTheSelection) {
  EditorFixture f;
  EditorTool& e = f.editor();
  e.CreateLevel_6x6();
  f.Click(f.Named("btn_insulator_static"));
  f.ClickUi(330, 30);  // "Save Level"
  ASSERT_TRUE(e.m_acceptingLevelNameForSave);
  f.Press(Key::D);
  f.Press(Key::F1);
  EXPECT_EQ(e.DescribeLevel().insulatorStatics, std::vector<InsulatorStaticRecord>({{1, 1}}));
  f.Press(Key::Back);  // Escape closes the field
  EXPECT_FALSE(e.m_acceptingLevelNameForSave);
  // The same key that was kept from the piece now moves it, so the selection outlived the open
  // field.
  f.Press(Key::D);
  EXPECT_EQ(e.DescribeLevel().insulatorStatics, std::vector<InsulatorStaticRecord>({{1, 2}}));
}

TEST(EditorKeys, ARefusedNameKeepsTheFieldOpenAndEscapeGivesTheOldNameBack) {
  EditorFixture f;
  EditorTool& e = f.editor();
  e.CreateLevel_6x6();
  f.ClickUi(330, 30);  // "Save Level"
  f.Step(2);
  // Typing is not checked: the slashes and dots go into the name as they are, and the refusal
  // comes with Return.
  f.Type("lvl/../x");
  EXPECT_EQ(e.m_strLevelFile, "lvl/../x");
  f.Press(Key::Return);
  EXPECT_TRUE(e.m_acceptingLevelNameForSave) << "a refused name keeps the field open";
  EXPECT_TRUE(e.m_messageIsError);
  f.Press(Key::Back);
  EXPECT_FALSE(e.m_acceptingLevelNameForSave);
  // Typing writes straight into the level's name, so Escape has to put back what was there when
  // the field opened, which is "?" for this new board.
  EXPECT_EQ(e.m_strLevelFile, "?");
}

TEST(EditorKeys, TheNameFieldTakesEightCharactersAndReturnSavesUnderThatName) {
  EditorFixture f;
  EditorTool& e = f.editor();
  f.CreateWinnableLevel();
  f.ClickUi(330, 30);  // "Save Level"
  f.Step(2);
  // Thirteen characters arrive in one text event, and the field keeps the first eight.
  f.Type("level_one_two");
  EXPECT_EQ(e.m_strLevelFile, "level_on") << "nothing past the eighth character is taken";
  f.Press(Key::Return);
  // The board's check runs on its own thread, so the file is read only after its verdict has been
  // picked up.
  f.SettleCheck();
  EXPECT_FALSE(e.m_acceptingLevelNameForSave);
  EXPECT_TRUE(f.ReadLevel("level_on").starts_with("GRID_TYPE,1,"));
}

TEST(EditorKeys, SelectionPulsesAndALoneChargeIsGreyInstead) {
  EditorFixture f;
  EditorTool& e = f.editor();
  e.CreateLevel_6x6();
  f.Click(f.Named("btn_insulator_static"));
  // Refers to the piece itself, not to the selection, so it still means the insulator after the
  // next click selects something else.
  eng::GameObject& insulator = *e.m_selectedGO;
  f.Step(10);
  EXPECT_NE(insulator.LocalScale().x, 1.0f) << "pulsing";
  f.Click(f.Named("btn_lone_static"));
  EXPECT_EQ(insulator.LocalScale().x, 1.0f) << "back to its size once deselected";
  eng::GameObject& lone = *e.m_selectedGO;
  f.Step(10);
  // The size equals the field's strength, 0.5 for a new lone charge. A pulse would make the size
  // misstate the field, so the exact value is expected even after ten frames of being selected.
  EXPECT_EQ(lone.LocalScale().x, 0.5f) << "a lone charge keeps the size of its field";
}

}  // namespace
}  // namespace lk::test
