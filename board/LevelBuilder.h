// What builds a level from its records: the game's board, the editor's board and the solver's
// model each implement it. One operation per record kind, so a new kind of piece is one compile
// error in every builder until it says what the piece means to it.
#pragma once

#include <vector>

#include "board/LevelFile.h"

namespace lk {

class LevelBuilder {
 public:
  virtual ~LevelBuilder() = default;

  /// Called before each record with its line in the file; false stops the building there.
  virtual bool NextRecord(int /*line*/) { return true; }

  virtual void Build(const GridRecord& r) = 0;
  virtual void Build(const ChargeRecord& r) = 0;
  virtual void Build(const BulbRecord& r) = 0;
  virtual void Build(const NodeRecord& r) = 0;
  virtual void Build(const EmptyNodeRecord& r) = 0;
  virtual void Build(const Blocker2Record& r) = 0;
  virtual void Build(const Blocker4Record& r) = 0;
  virtual void Build(const CollectableColoredRecord& r) = 0;
  virtual void Build(const ButtonCageRecord& r) = 0;
  virtual void Build(const CageOnlyRecord& r) = 0;
  virtual void Build(const LoneChargeStaticRecord& r) = 0;
  virtual void Build(const LoneChargeVaryFieldRecord& r) = 0;
  virtual void Build(const InsulatorStaticRecord& r) = 0;
  virtual void Build(const InsulatorTwoPointRecord& r) = 0;
  virtual void Build(const ConductorSingleRecord& r) = 0;
  virtual void Build(const ConductorBlockerRecord& r) = 0;
  virtual void Build(const ConductorTranslatorRecord& r) = 0;
  virtual void Build(const ConductorBenderRecord& r) = 0;
  virtual void Build(const ConductorFaceRecord& r) = 0;
  virtual void Build(const SemiconductorSingleRecord& r) = 0;
  virtual void Build(const SemiconductorBlockerRecord& r) = 0;
  virtual void Build(const SemiconductorTranslatorRecord& r) = 0;
  virtual void Build(const SemiconductorBodyRecord& r) = 0;

  /// After the last record, when the file has a HINTS line: battery and tap count pairs.
  virtual void BuildHints(const std::vector<int>& hints) { (void)hints; }
  /// Last of all: the battery of every slot, from the two battery records.
  virtual void BuildBatteries(const std::vector<int>& colors, const std::vector<int>& volts) = 0;
};

/// Hands a checked level to a builder: every record in file order, the hints, the batteries.
inline void BuildLevel(const LevelFile& file, LevelBuilder& builder) {
  for (const LevelRecord& record : file.records) {
    if (!builder.NextRecord(record.line)) return;
    std::visit([&](const auto& r) { builder.Build(r); }, record.piece);
  }
  if (file.hasHints) builder.BuildHints(file.hints);
  builder.BuildBatteries(file.batteryColors, file.batteryVolts);
}

}  // namespace lk
