/*
 * Registers the authoring aids with the reflection registry and carries out the font replacement,
 * which itself works through reflection.
 */
#include "analytics/debug/AuthoringAids.h"

#include "engine/reflection/Registry.h"
#include "engine/widgets/Text.h"

void RegisterAuthoringAids(engine::Registry& types) {
  types.Class<ObjectInspector, engine::Component>("ObjectInspector")
      .Field("target", &ObjectInspector::target);
  types.Class<FontReplace, engine::Component>("FontReplace")
      .Field("font", &FontReplace::font)
      .Method("Replace", &FontReplace::Replace);
  types.Class<IDChecker, engine::Asset>("IDChecker")
      .Field("objects", &IDChecker::objects)
      .Method("Verify", &IDChecker::Verify);
  types.Class<SpriteAtlasTool, engine::Asset>("SpriteAtlasTool").Field("atlases", &SpriteAtlasTool::atlases);
}

void FontReplace::Replace() const {
  // The result is dereferenced at once, so Text must already be registered with a member called
  // font when this runs.
  const engine::Member& field = *engine::TypeOf<engine::Text>().FindMember("font");
  for (engine::Text* text : Owner().GetAllInChildren<engine::Text>(engine::Search::All))
    field.Set(text, font);
}
