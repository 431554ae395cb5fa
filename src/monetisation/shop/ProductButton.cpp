/*
 * Sells one product of the catalogue through a button. The id is looked up in the inventory, the
 * result is kept for the click, and the bindings are told of the change. A click passes the
 * product's id to the store.
 */
#include "monetisation/shop/ProductButton.h"

#include <utility>

#include "core/logging/Logger.h"
#include "core/sound/SoundManager.h"
#include "engine/reflection/Registry.h"
#include "monetisation/store/Store.h"

void ProductButton::Register(engine::Registry& types) {
  types.Class<ProductButton, RippleBase>("ProductButton")
      .Field("productId", &ProductButton::productId)
      .With(ProductIDAttribute{})
      .Method("Setup", &ProductButton::Setup)
      .Method("UpdateView", &ProductButton::UpdateView);
}

const engine::Type* ProductButton::GetDataType() const { return &engine::TypeOf<Inventory::Product>(); }

void ProductButton::Setup(std::string id) {
  productId = std::move(id);
  UpdateView();
}

void ProductButton::UpdateView() {
  // The click uses this stored pointer while GetData searches afresh, so a new productId needs
  // UpdateView to reach both; Setup does that.
  product = Inventory::Instance().Find(productId);
  RaiseChanged();
}

void ProductButton::OnClicked() {
  // The last lookup found nothing, so the click ends here, without a purchase or a sound.
  if (!product) return Logger::Error<ProductButton>("No product id '{0}'", productId);
  Store::Instance().Purchase(product->id);
  SoundManager::Instance().PlayButtonSound();
}

void ProductPreview::Register(engine::Registry& types) {
  types.Class<ProductPreview, engine::Component>("ProductPreview")
      .Field("product", &ProductPreview::product)
      .With(ProductIDAttribute{});
}
