#pragma once

#include <vector>

#include "engine/widgets/Widget.h"

namespace engine {

/// Places the frames of its active children, except floating ones.
class Layout : public Widget {
public:
  static void Register(Registry& types);

  /// Gives every child its place within `rect`.
  virtual void Arrange(const Rect& rect) = 0;

protected:
  std::vector<Frame*> Items() const;

  Insets padding;
  Anchor align;  ///< Where the children gather when there is room to spare.

private:
  void OnChildrenChanged() override { GetFrame().InvalidateContent(); }
};

/// A row or a column. A child with `grow` shares the spare room; one whose anchor stretches across the line
/// is as thick as the line.
class LineLayout : public Layout {
public:
  static void Register(Registry& types);

protected:
  float Gaps(std::size_t count) const { return count > 1 ? spacing * static_cast<float>(count - 1) : 0; }
  /// Adds the spare room to the lengths of the items that grow.
  void Spread(const std::vector<Frame*>& items, std::vector<float>& lengths, float room) const;
  float Length(const std::vector<float>& lengths) const;

  float spacing = 0;
};

/// Lines its children up from left to right. When they are too wide, those that fit their content give way.
class Row : public LineLayout {
public:
  static void Register(Registry& types);

  void Arrange(const Rect& rect) override;
  std::optional<float> ContentWidth() const override;
  std::optional<float> ContentHeight(float width) const override;

private:
  std::vector<float> Widths(const std::vector<Frame*>& items, float room) const;
};

/// Stacks its children from the top down.
class Column : public LineLayout {
public:
  static void Register(Registry& types);

  void Arrange(const Rect& rect) override;
  std::optional<float> ContentWidth() const override;
  std::optional<float> ContentHeight(float width) const override;

private:
  static float WidthOf(const Frame& item, float room);
  std::vector<float> Heights(const std::vector<Frame*>& items, float width) const;
};

}  // namespace engine
