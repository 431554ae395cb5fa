/*
 * Gives bindings two effects on a text: a choice between two colours, and one factor that drives
 * scale and outline together.
 */
#include "ui/widgets/TextEffects.h"

#include "engine/reflection/Registry.h"

void TextChangeColor::Register(engine::Registry& types) {
  types.Class<TextChangeColor, engine::Component>("TextChangeColor")
      .Field("text", &TextChangeColor::text)
      .Field("color1", &TextChangeColor::color1)
      .Field("color2", &TextChangeColor::color2)
      .Method("ChangeColor", &TextChangeColor::ChangeColor);
}

void CompoundAnim::Register(engine::Registry& types) {
  types.Class<CompoundAnim, engine::Component>("CompoundAnim")
      .Field("text", &CompoundAnim::text)
      .Field("outline", &CompoundAnim::outline)
      .Field("scale", &CompoundAnim::scale)
      .Field("alpha", &CompoundAnim::alpha)
      .Property("Factor", &CompoundAnim::Factor, &CompoundAnim::SetFactor);
}

void CompoundAnim::SetFactor(float value) {
  factor = value;
  // With the default scale of 1.03 and alpha of 0.7, a factor of 0.5 gives a scale of 1.015 and an
  // outline opacity of 0.35.
  text->Owner().SetLocalScale(engine::Vec3(engine::Lerp(1.0f, scale, factor)));
  engine::Text& outlined = outline ? *outline : *text;
  // Clamped, so an animation that overshoots 1 cannot push the opacity past alpha.
  outlined.SetOutlineColor(outlined.OutlineColor().WithAlpha(alpha * engine::Clamp01(factor)));
}
