/*
 * Paints a rectangle with an optional opening. Paint and Covers both ask Opening, so the hole that
 * is seen is the one that lets the pointer through.
 */
#include "ui/widgets/SuperImage.h"

#include "engine/reflection/Registry.h"
#include "engine/widgets/Painter.h"

void SuperImage::Register(engine::Registry& types) {
  types.Class<SuperImage, engine::Graphic>("SuperImage")
      .Field("hole", &SuperImage::hole)
      .Field("margin", &SuperImage::margin);
}

void SuperImage::UpdateVertices(engine::Frame* target, engine::Insets around) {
  hole = target;
  margin = around;
}

engine::Rect SuperImage::Opening() const {
  if (!hole) return {};
  // Shrinking by a negated margin widens: 10 on each side turns a target of 100 by 40 into 120 by
  // 60, which is then cut to this frame.
  return engine::Intersection((margin * -1).Shrink(hole->RectIn(Owner())), GetFrame().LocalRect());
}

void SuperImage::Paint(engine::Painter& painter) {
  const engine::Rect all = GetFrame().LocalRect();
  const engine::Rect open = Opening();
  if (engine::IsEmpty(open)) return painter.Fill(all, color);

  // Two strips across the full width, then two beside the hole. They do not overlap, so a
  // translucent colour stays even.
  painter.Fill({all.min, {all.max.x, open.min.y}}, color);
  painter.Fill({{all.min.x, open.max.y}, all.max}, color);
  painter.Fill({{all.min.x, open.min.y}, open.UpperLeft()}, color);
  painter.Fill({{open.max.x, open.min.y}, {all.max.x, open.max.y}}, color);
}
