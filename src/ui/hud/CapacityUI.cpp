/*
 * Feeds the bulb counter to data binding: the count comes from the current city's factory, the
 * limit from an injected parameter. OnCreate injects first and raises the change second, because
 * BulbString dereferences that parameter.
 */
#include "ui/hud/CapacityUI.h"

#include "city/factory/BulbFactory.h"
#include "city/root/City.h"
#include "economy/cities/Cities.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"

void CapacityUI::Register(engine::Registry& types) {
  types.Class<CapacityUI, engine::Component>("CapacityUI")
      .Field("BulbCapacityFinal", &CapacityUI::bulbCapacityFinal)
      .With(InjectParameterAttribute{Names::BulbCapacityFinal})
      .Property("BulbString", &CapacityUI::BulbString)
      .Method("OnBulbChange", &CapacityUI::OnBulbChange);
}

std::string CapacityUI::BulbString() const {
  // With no current city the count reads 0, so a capacity of 7 gives "0/7".
  const int walking = City::Current() ? City::Current()->BulbFactory().Count() : 0;
  return engine::Format("{0:0}/{1:0}", walking, bulbCapacityFinal->Value().Floor());
}

void CapacityUI::OnCreate() {
  Cities::Current().Parameters().Inject(*this);
  OnBulbChange();
}
