// The records of a level file, declared once: one struct per record kind with its fields in file
// order, and one table that gives each kind its keyword and how its fields are read and written.
// The parser, the writer and every builder of a level work from this table.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>

namespace lk {

struct GridRecord {
  int gridType;
  bool operator==(const GridRecord&) const = default;
};
struct ChargeRecord {
  int color, row, col;
  bool operator==(const ChargeRecord&) const = default;
};
struct BulbRecord {
  int row, col;
  bool operator==(const BulbRecord&) const = default;
};
/// A node of the string (listed in string order from the red end) and the cells that unhook it.
struct NodeRecord {
  int row, col, redRow, redCol, blueRow, blueCol;
  bool operator==(const NodeRecord&) const = default;
};
struct EmptyNodeRecord {
  int row, col, redRow, redCol, blueRow, blueCol;
  bool operator==(const EmptyNodeRecord&) const = default;
};
struct Blocker2Record {
  int row, col, row2, col2;
  bool operator==(const Blocker2Record&) const = default;
};
struct Blocker4Record {
  int row, col;
  bool operator==(const Blocker4Record&) const = default;
};
struct CollectableColoredRecord {
  int row, col, color, points;
  bool operator==(const CollectableColoredRecord&) const = default;
};
struct ButtonCageRecord {
  int buttonRow, buttonCol, cageRow, cageCol, chargeColor;
  bool operator==(const ButtonCageRecord&) const = default;
};
struct CageOnlyRecord {
  int row, col, color;
  bool operator==(const CageOnlyRecord&) const = default;
};
struct LoneChargeStaticRecord {
  int row, col, color;
  float fieldStrength;
  bool operator==(const LoneChargeStaticRecord&) const = default;
};
struct LoneChargeVaryFieldRecord {
  int row, col, color;
  float fieldStrengthStart, fieldStrengthTarget;
  bool operator==(const LoneChargeVaryFieldRecord&) const = default;
};
struct InsulatorStaticRecord {
  int row, col;
  bool operator==(const InsulatorStaticRecord&) const = default;
};
struct InsulatorTwoPointRecord {
  int row, col, targetRow, targetCol;
  float speed, waitTime;
  bool operator==(const InsulatorTwoPointRecord&) const = default;
};
struct ConductorSingleRecord {
  int row, col;
  bool operator==(const ConductorSingleRecord&) const = default;
};
struct ConductorBlockerRecord {
  int row, col, angle, type;
  bool operator==(const ConductorBlockerRecord&) const = default;
};
struct ConductorTranslatorRecord {
  int row, col, targetRow, targetCol, angle;
  bool operator==(const ConductorTranslatorRecord&) const = default;
};
struct ConductorBenderRecord {
  int row, col, benderRow, benderCol, targetRow, targetCol, angle;
  bool operator==(const ConductorBenderRecord&) const = default;
};
struct ConductorFaceRecord {
  float x, y, angle;
  bool operator==(const ConductorFaceRecord&) const = default;
};
struct SemiconductorSingleRecord {
  int row, col;
  bool operator==(const SemiconductorSingleRecord&) const = default;
};
struct SemiconductorBlockerRecord {
  int row, col;
  bool operator==(const SemiconductorBlockerRecord&) const = default;
};
struct SemiconductorTranslatorRecord {
  int row, col, targetRow, targetCol, dir;
  bool operator==(const SemiconductorTranslatorRecord&) const = default;
};
struct SemiconductorBodyRecord {
  float x, y, angle;
  int type;
  bool operator==(const SemiconductorBodyRecord&) const = default;
};

/// How one record kind stands in a file: its keyword and its fields (int or float members) in
/// file order. Checks of single fields belong here beside the fields they concern.
template <class R, class... T>
struct RecordFormat {
  using Record = R;
  std::string_view keyword;
  std::tuple<T R::*...> fields;
  /// The piece's own cell, which must lie on the board (none for pieces placed by position).
  int R::*cellRow = nullptr;
  int R::*cellCol = nullptr;
  /// The piece's other cells (targets, second cells), which must lie on the board too: row and
  /// column members in pairs, otherCellCount of them.
  std::array<int R::*, 6> otherCells{};
  int otherCellCount = 0;
  /// Cells only compared with the charges' cells (where a charge unhooks a node), which may also
  /// lie in the ring of cells around the board: pairs as above.
  std::array<int R::*, 4> nearCells{};
  int nearCellCount = 0;
  /// The field after which the writer puts " ," instead of "," (-1: none).
  int spacedField = -1;

  constexpr RecordFormat OnCell(int R::*row, int R::*col) const {
    RecordFormat f = *this;
    f.cellRow = row;
    f.cellCol = col;
    return f;
  }
  constexpr RecordFormat AlsoOnCell(int R::*row, int R::*col) const {
    RecordFormat f = *this;
    f.otherCells[2 * f.otherCellCount] = row;
    f.otherCells[2 * f.otherCellCount + 1] = col;
    ++f.otherCellCount;
    return f;
  }
  constexpr RecordFormat NearCell(int R::*row, int R::*col) const {
    RecordFormat f = *this;
    f.nearCells[2 * f.nearCellCount] = row;
    f.nearCells[2 * f.nearCellCount + 1] = col;
    ++f.nearCellCount;
    return f;
  }
  constexpr RecordFormat SpaceAfter(int field) const {
    RecordFormat f = *this;
    f.spacedField = field;
    return f;
  }
};

template <class R, class... T>
constexpr RecordFormat<R, T...> Format(std::string_view keyword, T R::*... fields) {
  return {keyword, {fields...}};
}

/// Every record a level file can hold, in the order the editor writes them (the two battery
/// arrays and HINTS are not pieces: the parser keeps them apart).
inline constexpr auto kLevelRecords = std::make_tuple(
    Format("GRID_TYPE", &GridRecord::gridType),
    Format("CHARGE", &ChargeRecord::color, &ChargeRecord::row, &ChargeRecord::col)
        .OnCell(&ChargeRecord::row, &ChargeRecord::col),
    Format("BULB", &BulbRecord::row, &BulbRecord::col).OnCell(&BulbRecord::row, &BulbRecord::col),
    Format("NODE", &NodeRecord::row, &NodeRecord::col, &NodeRecord::redRow, &NodeRecord::redCol, &NodeRecord::blueRow,
           &NodeRecord::blueCol)
        .OnCell(&NodeRecord::row, &NodeRecord::col)
        .NearCell(&NodeRecord::redRow, &NodeRecord::redCol)
        .NearCell(&NodeRecord::blueRow, &NodeRecord::blueCol),
    Format("BLOCKER_2", &Blocker2Record::row, &Blocker2Record::col, &Blocker2Record::row2, &Blocker2Record::col2)
        .OnCell(&Blocker2Record::row, &Blocker2Record::col)
        .AlsoOnCell(&Blocker2Record::row2, &Blocker2Record::col2),
    Format("BLOCKER_4", &Blocker4Record::row, &Blocker4Record::col).OnCell(&Blocker4Record::row, &Blocker4Record::col),
    Format("COLLECTABLE_COLORED", &CollectableColoredRecord::row, &CollectableColoredRecord::col,
           &CollectableColoredRecord::color, &CollectableColoredRecord::points)
        .OnCell(&CollectableColoredRecord::row, &CollectableColoredRecord::col),
    Format("BUTTON_CAGE", &ButtonCageRecord::buttonRow, &ButtonCageRecord::buttonCol, &ButtonCageRecord::cageRow,
           &ButtonCageRecord::cageCol, &ButtonCageRecord::chargeColor)
        .OnCell(&ButtonCageRecord::buttonRow, &ButtonCageRecord::buttonCol)
        .AlsoOnCell(&ButtonCageRecord::cageRow, &ButtonCageRecord::cageCol),
    Format("CAGE_ONLY", &CageOnlyRecord::row, &CageOnlyRecord::col, &CageOnlyRecord::color)
        .OnCell(&CageOnlyRecord::row, &CageOnlyRecord::col),
    Format("EMPTY_NODE", &EmptyNodeRecord::row, &EmptyNodeRecord::col, &EmptyNodeRecord::redRow,
           &EmptyNodeRecord::redCol, &EmptyNodeRecord::blueRow, &EmptyNodeRecord::blueCol)
        .OnCell(&EmptyNodeRecord::row, &EmptyNodeRecord::col)
        .NearCell(&EmptyNodeRecord::redRow, &EmptyNodeRecord::redCol)
        .NearCell(&EmptyNodeRecord::blueRow, &EmptyNodeRecord::blueCol),
    Format("LONE_CHARGE_STATIC", &LoneChargeStaticRecord::row, &LoneChargeStaticRecord::col,
           &LoneChargeStaticRecord::color, &LoneChargeStaticRecord::fieldStrength)
        .OnCell(&LoneChargeStaticRecord::row, &LoneChargeStaticRecord::col),
    Format("LONE_CHARGE_VARY_FIELD", &LoneChargeVaryFieldRecord::row, &LoneChargeVaryFieldRecord::col,
           &LoneChargeVaryFieldRecord::color, &LoneChargeVaryFieldRecord::fieldStrengthStart,
           &LoneChargeVaryFieldRecord::fieldStrengthTarget)
        .OnCell(&LoneChargeVaryFieldRecord::row, &LoneChargeVaryFieldRecord::col)
        .SpaceAfter(3),
    Format("CONDUCTOR_SINGLE", &ConductorSingleRecord::row, &ConductorSingleRecord::col)
        .OnCell(&ConductorSingleRecord::row, &ConductorSingleRecord::col),
    Format("CONDUCTOR_BLOCKER", &ConductorBlockerRecord::row, &ConductorBlockerRecord::col,
           &ConductorBlockerRecord::angle, &ConductorBlockerRecord::type)
        .OnCell(&ConductorBlockerRecord::row, &ConductorBlockerRecord::col),
    Format("CONDUCTOR_TRANSLATOR", &ConductorTranslatorRecord::row, &ConductorTranslatorRecord::col,
           &ConductorTranslatorRecord::targetRow, &ConductorTranslatorRecord::targetCol,
           &ConductorTranslatorRecord::angle)
        .OnCell(&ConductorTranslatorRecord::row, &ConductorTranslatorRecord::col)
        .AlsoOnCell(&ConductorTranslatorRecord::targetRow, &ConductorTranslatorRecord::targetCol),
    Format("CONDUCTOR_BENDER", &ConductorBenderRecord::row, &ConductorBenderRecord::col,
           &ConductorBenderRecord::benderRow, &ConductorBenderRecord::benderCol, &ConductorBenderRecord::targetRow,
           &ConductorBenderRecord::targetCol, &ConductorBenderRecord::angle)
        .OnCell(&ConductorBenderRecord::row, &ConductorBenderRecord::col)
        .AlsoOnCell(&ConductorBenderRecord::benderRow, &ConductorBenderRecord::benderCol)
        .AlsoOnCell(&ConductorBenderRecord::targetRow, &ConductorBenderRecord::targetCol),
    Format("CONDUCTOR_FACE", &ConductorFaceRecord::x, &ConductorFaceRecord::y, &ConductorFaceRecord::angle),
    Format("SEMICONDUCTOR_SINGLE", &SemiconductorSingleRecord::row, &SemiconductorSingleRecord::col)
        .OnCell(&SemiconductorSingleRecord::row, &SemiconductorSingleRecord::col),
    Format("SEMICONDUCTOR_BLOCKER", &SemiconductorBlockerRecord::row, &SemiconductorBlockerRecord::col)
        .OnCell(&SemiconductorBlockerRecord::row, &SemiconductorBlockerRecord::col),
    Format("SEMICONDUCTOR_TRANSLATOR", &SemiconductorTranslatorRecord::row, &SemiconductorTranslatorRecord::col,
           &SemiconductorTranslatorRecord::targetRow, &SemiconductorTranslatorRecord::targetCol,
           &SemiconductorTranslatorRecord::dir)
        .OnCell(&SemiconductorTranslatorRecord::row, &SemiconductorTranslatorRecord::col)
        .AlsoOnCell(&SemiconductorTranslatorRecord::targetRow, &SemiconductorTranslatorRecord::targetCol),
    Format("SEMICONDUCTOR_BODY", &SemiconductorBodyRecord::x, &SemiconductorBodyRecord::y,
           &SemiconductorBodyRecord::angle, &SemiconductorBodyRecord::type),
    Format("INSULATOR_STATIC", &InsulatorStaticRecord::row, &InsulatorStaticRecord::col)
        .OnCell(&InsulatorStaticRecord::row, &InsulatorStaticRecord::col),
    Format("INSULATOR_TWO_POINT", &InsulatorTwoPointRecord::row, &InsulatorTwoPointRecord::col,
           &InsulatorTwoPointRecord::targetRow, &InsulatorTwoPointRecord::targetCol, &InsulatorTwoPointRecord::speed,
           &InsulatorTwoPointRecord::waitTime)
        .OnCell(&InsulatorTwoPointRecord::row, &InsulatorTwoPointRecord::col)
        .AlsoOnCell(&InsulatorTwoPointRecord::targetRow, &InsulatorTwoPointRecord::targetCol));

namespace detail {
template <class Table>
struct PieceOf;
template <class... F>
struct PieceOf<std::tuple<F...>> {
  using type = std::variant<typename F::Record...>;
};
}  // namespace detail

/// One record of any kind.
using LevelPiece = detail::PieceOf<std::remove_const_t<decltype(kLevelRecords)>>::type;

/// The table's entry for a record kind.
template <class R, size_t I = 0>
constexpr const auto& FormatOf() {
  if constexpr (std::is_same_v<std::variant_alternative_t<I, LevelPiece>, R>)
    return std::get<I>(kLevelRecords);
  else
    return FormatOf<R, I + 1>();
}

/// Calls visit(format) for every entry of the table, in table order.
template <class Visit>
constexpr void ForEachFormat(Visit&& visit) {
  std::apply([&](const auto&... format) { (visit(format), ...); }, kLevelRecords);
}

/// Calls visit(index, member) for every field of a record, in file order.
template <class R, class Visit>
void ForEachField(R& record, Visit&& visit) {
  std::apply(
      [&](auto... member) {
        size_t index = 0;
        (visit(index++, record.*member), ...);
      },
      FormatOf<std::remove_const_t<R>>().fields);
}

/// The keyword of a record.
inline std::string_view KeywordOf(const LevelPiece& piece) {
  return std::visit([](const auto& r) { return FormatOf<std::decay_t<decltype(r)>>().keyword; }, piece);
}

}  // namespace lk
