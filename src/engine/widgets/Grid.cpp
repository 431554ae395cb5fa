/*
 * Lays items out in equal cells. `Shape` settles the number of columns and rows, `Extent` turns
 * that into a size, and both measuring and `Arrange` build on them, so the size asked for matches
 * the cells placed. Subclasses can supply another `Plan`.
 */
#include "engine/widgets/Grid.h"

#include <algorithm>
#include <cmath>

#include "engine/reflection/Registry.h"

namespace engine {

void Grid::Register(Registry& types) {
  types.Class<Grid, Layout>("engine.Grid")
      .Field("cell", &Grid::cell)
      .Field("spacing", &Grid::spacing)
      .Field("columns", &Grid::columns)
      .Field("rows", &Grid::rows);
}

glm::ivec2 Grid::Shape(const Plan& plan, Vec2 size) const {
  const int count = static_cast<int>(Items().size());
  // The axis whose count is settled first: 0 for columns, 1 for rows. Given columns outrank given
  // rows.
  const int fixed = plan.columns > 0 ? 0 : plan.rows > 0 || plan.downFirst ? 1 : 0;

  int cells = fixed == 0 ? plan.columns : plan.rows;
  if (cells <= 0) {
    // One spacing is added because n cells have n - 1 gaps; the 0.01 absorbs rounding. A width of
    // 320 with cells of 100 and gaps of 10 gives 330.01 / 110, so 3.
    const float room = (size - padding.Total() + plan.spacing)[fixed] + 0.01f;
    const float fitting = room / std::max((plan.cell + plan.spacing)[fixed], 1.0f);
    // Capped before the cast, since measuring passes an infinite size.
    cells = static_cast<int>(std::min(fitting, static_cast<float>(count)));
  }
  glm::ivec2 shape;
  // At least 1, so that an empty grid does not divide by zero.
  shape[fixed] = std::max(std::min(cells, count), 1);
  // Rounded up: 7 items in 3 columns take 3 rows.
  shape[1 - fixed] = (count + shape[fixed] - 1) / shape[fixed];
  return shape;
}

Vec2 Grid::Extent(const Plan& plan, Vec2 size) const {
  return glm::max(Vec2(Shape(plan, size)) * (plan.cell + plan.spacing) - plan.spacing, Vec2(0));
}

void Grid::Arrange(const Rect& rect) {
  const Plan plan = GetPlan();
  const glm::ivec2 shape = Shape(plan, rect.Size());
  const Rect room = padding.Shrink(rect);
  const Vec2 corner = room.min + (room.Size() - Extent(plan, rect.Size())) * align.Middle();

  int index = 0;
  for (Frame* item : Items()) {
    const int column = plan.downFirst ? index / shape.y : index % shape.x;
    const int row = plan.downFirst ? index % shape.y : index / shape.x;
    // Y points up, so the first row gets the highest step unless the plan starts from the bottom.
    const Vec2 steps(plan.fromRight ? shape.x - 1 - column : column,
                     plan.fromBottom ? row : shape.y - 1 - row);
    const Vec2 start = corner + steps * (plan.cell + plan.spacing);
    item->Occupy({start, start + plan.cell});
    ++index;
  }
}

std::optional<float> Grid::ContentWidth() const {
  return Extent(GetPlan(), Vec2(INFINITY)).x + padding.Total().x;
}

std::optional<float> Grid::ContentHeight(float width) const {
  return Extent(GetPlan(), {width, INFINITY}).y + padding.Total().y;
}

}  // namespace engine
