#pragma once

#include <string>

#include "core/binding/IDataProvider.h"
#include "engine/scene/Component.h"

class Block;
class BlockData;

/// The sign over a locked block, which sells it.
class UnlockBlock : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  void WakeUp(Block& owner);
  void OnBlockShown(const BlockData&) { RaiseChanged("info"); }
  void OnBlockUnlocked(const BlockData&) { RaiseChanged("info"); }
  void OnPrevBlockLit(const BlockData&) { RaiseChanged("info"); }
  Filters BindingFilters() const override { return {"info", "progress", "upgrade"}; }

  /// The gold is there, and the block before it is lit.
  bool EnoughUnlockGold() const;
  bool NotEnoughUnlockGold() const { return !EnoughUnlockGold(); }
  /// It is the next block to buy.
  bool NotUnlocked() const;

  void OnUnlockClick();
  void OnLanguageChanged();

private:
  void UpdateText();

  engine::Handle<Block> block;
  engine::Handle<BlockData> data;
  std::string titleBlockName;
  std::string descriptionUnlock;
};
