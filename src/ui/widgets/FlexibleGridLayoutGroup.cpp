/*
 * Translates the corner, axis and constraint settings into the plan that the base grid works from.
 * Only the spacing is still taken from the base class.
 */
#include "ui/widgets/FlexibleGridLayoutGroup.h"

#include "engine/reflection/Registry.h"

void FlexibleGridLayoutGroup::Register(engine::Registry& types) {
  // The names stand in the order of the enumerators, so a new enumerator needs its name at the
  // same place.
  types.Enum<Corner>("FlexibleGridLayoutGroup.Corner",
                     {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"});
  types.Enum<Axis>("FlexibleGridLayoutGroup.Axis", {"Horizontal", "Vertical"});
  types.Enum<Constraint>("FlexibleGridLayoutGroup.Constraint",
                         {"Flexible", "FixedColumnCount", "FixedRowCount"});
  types.Class<FlexibleGridLayoutGroup, engine::Grid>("FlexibleGridLayoutGroup")
      .Field("startCorner", &FlexibleGridLayoutGroup::startCorner)
      .Field("startAxis", &FlexibleGridLayoutGroup::startAxis)
      .Field("cellSize", &FlexibleGridLayoutGroup::cellSize)
      .Field("constraint", &FlexibleGridLayoutGroup::constraint)
      .Field("constraintCount", &FlexibleGridLayoutGroup::constraintCount);
}

engine::Grid::Plan FlexibleGridLayoutGroup::GetPlan() const {
  // Zero stands for a count that is not fixed: FixedColumnCount with a count of 3 gives 3 columns
  // and 0 rows, and Flexible gives 0 for both. LowerRight sets both fromRight and fromBottom.
  return {.cell = cellSize,
          .spacing = Grid::GetPlan().spacing,
          .columns = constraint == Constraint::FixedColumnCount ? constraintCount : 0,
          .rows = constraint == Constraint::FixedRowCount ? constraintCount : 0,
          .downFirst = startAxis == Axis::Vertical,
          .fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight,
          .fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight};
}
