#pragma once

#include <string>

#include "core/binding/IDataProvider.h"
#include "monetisation/store/Inventory.h"
#include "ui/widgets/RippleBase.h"

// Marks for an editor: the field holds a product's id, a price tier or a store's id.
struct ProductIDAttribute {};
struct PriceTierAttribute {};
struct InAppIdAttribute {};

/// Takes one product of the catalogue, which is also the data of its bindings.
class ProductButton final : public RippleBase, public DataProvider {
public:
  static void Register(engine::Registry& types);

  const engine::Type* GetDataType() const override;
  engine::Value GetData() override { return Inventory::Instance().Find(productId); }

  const std::string& ProductId() const { return productId; }
  void Setup(std::string id);
  void UpdateView();
  void ForceUpdateView() { UpdateView(); }

private:
  void OnCreate() override { UpdateView(); }
  void OnClicked() override;

  std::string productId;
  const Inventory::Product* product = nullptr;
};

/// Names a product for an editor to show.
class ProductPreview final : public engine::Component {
public:
  static void Register(engine::Registry& types);

  std::string product;
};
