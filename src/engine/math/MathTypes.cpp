/*
 * Describes the math types to the registry, so that data can be read into them. Types with a
 * shorthand get a ReadWith function, which either builds the value itself or hands the node back
 * to the reader to be read field by field. Input of the wrong form is reported through the node's
 * Fail.
 */
#include "engine/math/MathTypes.h"

#include "engine/assets/Reader.h"
#include "engine/math/BezierPath.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/reflection/Registry.h"

namespace engine {
namespace {

// Returns the builder so that the longer vectors can chain z and w after x and y. The reading
// function runs only once data is read, when those fields are listed too.
template <class Vector>
ClassBuilder<Vector> RegisterVector(Registry& types, std::string_view name) {
  return types.Class<Vector>(name)
      .Field("x", &Vector::x)
      .Field("y", &Vector::y)
      .ReadWith([](Vector& vector, const Node& node, Reader& reader) {
        if (node.IsText()) {
          vector = Vector(reader.Get<float>(node));
        } else if (node.IsList() && std::ssize(node.items) != Vector::length()) {
          node.Fail("expected " + std::to_string(Vector::length()) + " numbers");
        } else {
          reader.ReadFields(node, vector);
        }
      });
}

void ReadColor(Color& color, const Node& node, Reader& reader) {
  if (!node.IsText()) return reader.ReadFields(node, color);
  const auto parsed = Color::Parse(node.text);
  if (!parsed) node.Fail("\"" + node.text + "\" is not a colour");
  color = *parsed;
}

void ReadCurve(Curve& curve, const Node& node, Reader& reader) {
  if (node.IsText()) {
    // One key is enough for a constant, since Evaluate returns its value before, at and after its
    // time.
    curve = Curve{{0, reader.Get<float>(node)}};
    return;
  }
  curve = Curve(reader.Get<std::vector<Curve::Key>>(node));
  // Equal times pass this test; they make the curve jump from one value to the next.
  if (!std::ranges::is_sorted(curve.Keys(), {}, &Curve::Key::time)) node.Fail("a curve's times must ascend");
}

}  // namespace

void RegisterMathTypes(Registry& types) {
  RegisterVector<Vec2>(types, "engine.Vec2");
  RegisterVector<Vec3>(types, "engine.Vec3").Field("z", &Vec3::z);
  RegisterVector<Vec4>(types, "engine.Vec4").Field("z", &Vec4::z).Field("w", &Vec4::w);
  // Data gives a rotation as angles in degrees, not as the four components.
  types.Class<Quat>("engine.Quat").ReadWith([](Quat& rotation, const Node& node, Reader& reader) {
    rotation = Euler(reader.Get<Vec3>(node));
  });
  types.Class<Rect>("engine.Rect").Field("min", &Rect::min).Field("max", &Rect::max);
  types.Class<Color>("engine.Color")
      .Field("r", &Color::r)
      .Field("g", &Color::g)
      .Field("b", &Color::b)
      .Field("a", &Color::a)
      .ReadWith(ReadColor);
  types.Class<Curve::Key>("engine.Curve.Key")
      .Field("time", &Curve::Key::time)
      .Field("value", &Curve::Key::value);
  types.Class<Curve>("engine.Curve").ReadWith(ReadCurve);
  types.Class<BezierPath>("engine.BezierPath")
      .ReadWith([](BezierPath& path, const Node& node, Reader& reader) {
        path = BezierPath(reader.Get<std::vector<Vec3>>(node));
      });
}

}  // namespace engine
