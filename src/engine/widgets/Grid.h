#pragma once

#include "engine/widgets/Layout.h"

namespace engine {

/// Puts its children in equal cells, as many to a line as fit unless `columns` or `rows` says how many.
class Grid : public Layout {
public:
  static void Register(Registry& types);

  void Arrange(const Rect& rect) override;
  std::optional<float> ContentWidth() const override;
  std::optional<float> ContentHeight(float width) const override;

protected:
  struct Plan {
    Vec2 cell{100};
    Vec2 spacing{0};
    int columns = 0;
    int rows = 0;
    bool downFirst = false;
    bool fromRight = false;
    bool fromBottom = false;
  };

  virtual Plan GetPlan() const { return {cell, spacing, columns, rows}; }

private:
  /// Columns and rows, in a frame of the given size.
  glm::ivec2 Shape(const Plan& plan, Vec2 size) const;
  Vec2 Extent(const Plan& plan, Vec2 size) const;

  Vec2 cell{100};
  Vec2 spacing{0};
  int columns = 0;
  int rows = 0;
};

}  // namespace engine
