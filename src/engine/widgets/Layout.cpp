/*
 * Measures and places child frames along a line, across for Row and downwards for Column. Both
 * take their children from Items and keep lengths in a list that matches it index by index. Widths
 * are settled before heights, because a height is measured for a given width. The Content methods
 * use the same measuring to say how much room the line wants, padding included.
 */
#include "engine/widgets/Layout.h"

#include <algorithm>
#include <numeric>

#include "engine/reflection/Registry.h"

namespace engine {

void Layout::Register(Registry& types) {
  types.Class<Layout, Widget>("engine.Layout")
      .Field("padding", &Layout::padding)
      .Field("align", &Layout::align);
}

std::vector<Frame*> Layout::Items() const {
  std::vector<Frame*> items;
  for (const auto& child : Owner().Children()) {
    auto* frame = child->ActiveSelf() ? child->Get<Frame>() : nullptr;
    if (frame && !frame->IsFloating()) items.push_back(frame);
  }
  return items;
}

void LineLayout::Register(Registry& types) {
  types.Class<LineLayout, Layout>("engine.LineLayout").Field("spacing", &LineLayout::spacing);
}

float LineLayout::Length(const std::vector<float>& lengths) const {
  // The sum starts from the gaps: lengths 10, 20 and 30 with a spacing of 5 make 70.
  return std::accumulate(lengths.begin(), lengths.end(), Gaps(lengths.size()));
}

void LineLayout::Spread(const std::vector<Frame*>& items, std::vector<float>& lengths, float room) const {
  float shares = 0;
  for (const Frame* item : items) shares += item->Grow();
  // Without a growing item there is nothing to share, and the division below would be by zero.
  if (shares <= 0) return;

  // What a growing item holds has no say, so that equal shares come out equal.
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i]->Grow() > 0) lengths[i] = 0;
  }
  // In a room of 320 with a fixed item of 60 and gaps of 20, 240 is spare: items growing by 1 and
  // 2 get 80 and 160. An overfull line gives them 0.
  const float spare = std::max(room - Length(lengths), 0.0f);
  for (std::size_t i = 0; i < items.size(); ++i) lengths[i] += spare * items[i]->Grow() / shares;
}

void Row::Register(Registry& types) { types.Class<Row, LineLayout>("engine.Row"); }

std::vector<float> Row::Widths(const std::vector<Frame*>& items, float room) const {
  std::vector<float> widths;
  widths.reserve(items.size());
  for (const Frame* item : items) widths.push_back(item->MeasureWidth());
  Spread(items, widths, room);

  float yielding = 0;
  for (std::size_t i = 0; i < items.size(); ++i) yielding += items[i]->Fits(0) ? widths[i] : 0;
  const float excess = Length(widths) - room;
  for (std::size_t i = 0; i < items.size() && excess > 0 && yielding > 0; ++i) {
    // Those that can fit shrink in proportion to their widths. With 150 fixed and 100 yielding in
    // a room of 200, the excess of 50 halves the 100. If the excess is more than they have, they
    // reach 0 and the row still overflows.
    if (items[i]->Fits(0)) widths[i] *= std::max(1 - excess / yielding, 0.0f);
  }
  return widths;
}

void Row::Arrange(const Rect& rect) {
  const Rect room = padding.Shrink(rect);
  const std::vector<Frame*> items = Items();
  const std::vector<float> widths = Widths(items, room.Size().x);
  // When the row overflows, the difference is negative, and the alignment decides which side it
  // runs over.
  float left = room.min.x + (room.Size().x - Length(widths)) * align.Middle().x;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const float height =
        items[i]->GetAnchor().Stretches(1) ? room.Size().y : items[i]->MeasureHeight(widths[i]);
    const float bottom = room.min.y + (room.Size().y - height) * align.Middle().y;
    items[i]->Occupy({{left, bottom}, {left + widths[i], bottom + height}});
    left += widths[i] + spacing;
  }
}

std::optional<float> Row::ContentWidth() const {
  std::vector<float> widths;
  for (const Frame* item : Items()) widths.push_back(item->MeasureWidth());
  return Length(widths) + padding.Total().x;
}

std::optional<float> Row::ContentHeight(float width) const {
  const std::vector<Frame*> items = Items();
  const std::vector<float> widths = Widths(items, width - padding.Total().x);
  float height = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // A stretching item takes its height from the row, so it has no say in what that height is.
    if (!items[i]->GetAnchor().Stretches(1)) height = std::max(height, items[i]->MeasureHeight(widths[i]));
  }
  return height + padding.Total().y;
}

void Column::Register(Registry& types) { types.Class<Column, LineLayout>("engine.Column"); }

float Column::WidthOf(const Frame& item, float room) {
  if (item.GetAnchor().Stretches(0)) return room;
  // An item that fits its content is held to the room; any other keeps its measured width, even
  // past the sides.
  return item.Fits(0) ? std::min(item.MeasureWidth(), room) : item.MeasureWidth();
}

std::vector<float> Column::Heights(const std::vector<Frame*>& items, float width) const {
  std::vector<float> heights;
  heights.reserve(items.size());
  for (const Frame* item : items) heights.push_back(item->MeasureHeight(WidthOf(*item, width)));
  return heights;
}

void Column::Arrange(const Rect& rect) {
  const Rect room = padding.Shrink(rect);
  const std::vector<Frame*> items = Items();
  std::vector<float> heights = Heights(items, room.Size().x);
  Spread(items, heights, room.Size().y);
  // y points up, so the stack starts at the top edge when the middle is 1, and half the spare room
  // lower when it is 0.5. Unlike a row, an overfull column shrinks nothing.
  float top = room.max.y - (room.Size().y - Length(heights)) * (1 - align.Middle().y);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const float width = WidthOf(*items[i], room.Size().x);
    const float left = room.min.x + (room.Size().x - width) * align.Middle().x;
    items[i]->Occupy({{left, top - heights[i]}, {left + width, top}});
    top -= heights[i] + spacing;
  }
}

std::optional<float> Column::ContentWidth() const {
  float width = 0;
  for (const Frame* item : Items()) width = std::max(width, item->MeasureWidth());
  return width + padding.Total().x;
}

std::optional<float> Column::ContentHeight(float width) const {
  // Growing items count at their measured height here, since there is no spare room to share out
  // yet.
  return Length(Heights(Items(), width - padding.Total().x)) + padding.Total().y;
}

}  // namespace engine
