#pragma once

#include "engine/widgets/Grid.h"

/// A grid that may start from any corner and run along either axis.
class FlexibleGridLayoutGroup : public engine::Grid {
public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  static void Register(engine::Registry& types);

private:
  Plan GetPlan() const override;

  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  engine::Vec2 cellSize{100};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
};
