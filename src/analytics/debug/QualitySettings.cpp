/*
 * Gathers the level, finish and shadow settings behind static properties that the quality panel
 * can reach by name. Nothing is cached for the city: each call looks up its camera or shadow
 * caster, and without a city the getters give false or 0 and the setters do nothing. The level
 * lives in the current renderer, or in a variable here while there is none.
 */
#include "analytics/debug/QualitySettings.h"

#include "city/camera/CameraController.h"
#include "city/root/City.h"
#include "city/shading/ShadowCaster.h"
#include "core/binding/Providers.h"
#include "engine/reflection/Registry.h"

using engine::Quality;
using engine::Renderer;

namespace {

class QualitySettingDataProvider : public StaticDataProvider {
  const engine::Type* GetDataType() const override { return &engine::TypeOf<QualitySettings>(); }
};

// Holds the level only while no renderer exists. It is not copied into a renderer that appears
// later.
Quality levelWithoutRenderer = Quality::High;
// Keeps the finish that was switched off, so that switching it on again can put the same material
// back.
engine::Handle<engine::Material> lastFinish;

engine::Camera* CityCamera() {
  return City::Current() ? &City::Current()->CameraController().Camera() : nullptr;
}

ShadowCaster* Shadows() { return City::Current() ? &City::Current()->ShadowCaster() : nullptr; }

}  // namespace

void QualitySettings::Register(engine::Registry& types) {
  types.Enum<Quality>("Quality", {"Low", "Medium", "High"});
  types.Class<QualitySettings>("QualitySettings")
      .Property("Level", &Level, &SetLevel)
      .Property("Finish", &Finish, &SetFinish)
      .Property("ShadowBias", &ShadowBias, &SetShadowBias)
      .Property("ShadowResolution", &ShadowResolution, &SetShadowResolution);
  types.Class<QualitySettingDataProvider, engine::Component>("QualitySettingDataProvider");
}

Quality QualitySettings::Level() {
  return Renderer::Current() ? Renderer::Current()->quality : levelWithoutRenderer;
}

// Both branches name a variable of the same type, so the conditional picks the place to write to.
// It matches the choice in Level, so a level reads back as it was set.
void QualitySettings::SetLevel(Quality level) {
  (Renderer::Current() ? Renderer::Current()->quality : levelWithoutRenderer) = level;
}

bool QualitySettings::Finish() { return CityCamera() && CityCamera()->finish; }

void QualitySettings::SetFinish(bool on) {
  // Leaving when nothing would change also protects the kept finish: a second switch-off would
  // otherwise overwrite it with the empty one.
  if (!CityCamera() || on == Finish()) return;
  if (!on) lastFinish = CityCamera()->finish;
  CityCamera()->finish = on ? lastFinish : nullptr;
}

float QualitySettings::ShadowBias() { return Shadows() ? Shadows()->Bias() : 0; }

void QualitySettings::SetShadowBias(float bias) {
  if (Shadows()) Shadows()->SetBias(bias);
}

int QualitySettings::ShadowResolution() { return Shadows() ? Shadows()->Resolution() : 0; }

void QualitySettings::SetShadowResolution(int pixels) {
  if (Shadows()) Shadows()->SetResolution(pixels);
}
