#pragma once

#include <string>

#include "core/binding/IDataProvider.h"
#include "engine/scene/Component.h"

class Block;
class BlockData;

/// The sign over a locked block, which offers it for gold.
class UnlockBlock : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  Filters BindingFilters() const override { return {"info", "progress", "upgrade"}; }

  void WakeUp(Block& owner);
  void OnBlockShown(BlockData& /*blockData*/) { Refresh(); }
  void OnBlockUnlocked(BlockData& /*blockData*/) { Refresh(); }
  void OnPrevBlockLit(BlockData& /*blockData*/) { Refresh(); }

  /// The gold is in hand, and the block before is lit.
  bool EnoughUnlockGold() const;
  bool NotEnoughUnlockGold() const { return !EnoughUnlockGold(); }
  /// This is the next block to buy.
  bool NotUnlocked() const;

  void OnUnlockClick();
  void OnLanguageChanged();

private:
  void UpdateText();
  void Refresh() { RaiseChanged("info"); }

  engine::Handle<Block> block;
  engine::Handle<BlockData> data;
  std::string titleBlockName;
  std::string descriptionUnlock;
};
