// The text of a level file as the editor and the level tools write it: a level description in,
// the exact bytes out. Records come in a fixed order, each ends with "," and CR LF, and HINTS
// comes last. The reading side is board/LevelFile.h; both follow board/LevelRecords.h.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/LevelRecords.h"

namespace lk {

/// Every value a level file holds, grouped by record kind; list order is file order.
struct LevelDescription {
  int gridType = 1;
  std::vector<ChargeRecord> charges;
  std::vector<int> batteryColors;
  std::vector<int> batteryVolts;
  BulbRecord bulb{};
  std::vector<NodeRecord> nodes;
  std::vector<Blocker2Record> blockers2;
  std::vector<Blocker4Record> blockers4;
  std::vector<CollectableColoredRecord> collectables;
  std::optional<ButtonCageRecord> buttonCage;
  std::vector<CageOnlyRecord> cagesOnly;
  std::vector<EmptyNodeRecord> emptyNodes;
  std::vector<LoneChargeStaticRecord> loneStatics;
  std::vector<LoneChargeVaryFieldRecord> loneVaries;
  std::vector<ConductorSingleRecord> conductorSingles;
  std::vector<ConductorBlockerRecord> conductorFillers;
  std::vector<ConductorTranslatorRecord> conductorTranslators;
  std::vector<ConductorBenderRecord> conductorBenders;
  std::vector<ConductorFaceRecord> conductorFaces;
  std::vector<SemiconductorSingleRecord> semiconductorSingles;
  std::vector<SemiconductorBlockerRecord> semiconductorFillers;
  std::vector<SemiconductorTranslatorRecord> semiconductorTranslators;
  std::vector<SemiconductorBodyRecord> semiconductorBodies;
  std::vector<InsulatorStaticRecord> insulatorStatics;
  std::vector<InsulatorTwoPointRecord> insulatorVaries;
  /// Recorded hints (battery index, tap count); when empty, hintsLineFromFile is written instead.
  std::vector<std::pair<int, int>> hints;
  /// The HINTS line of the file the level was loaded from, without its line end ("" for none).
  std::string hintsLineFromFile;
};

/// The level file's text, byte for byte.
std::string WriteLevelFile(const LevelDescription& level);

/// One record as a line of the file, without its line end: "KEYWORD,a,b,c,".
std::string RecordText(const LevelPiece& piece);

/// A real number in its shortest form that reads back as the same float ("0.5", "1", "-4.5").
std::string FormatReal(float value);

}  // namespace lk
