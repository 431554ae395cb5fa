/*
 * Decides which bulb skins are unlocked, listed and worn. Wakeup gives the skins their starting
 * flags, Load restores the saved ones and applies the current key again, and Save writes nothing
 * before that. The chosen key lives in the settings, while each skin mirrors it in a flag, and
 * SetCurrentSkinKey updates the two together. The random entry is a skin object outside the list
 * whose key may be chosen like the others; ActiveSkinKey turns it into a real skin.
 */
#include "economy/skins/SkinManager.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <stdexcept>

#include "core/logging/Logger.h"
#include "core/profile/Settings.h"
#include "core/storage/SettingsDataStorage.h"
#include "engine/assets/Assets.h"
#include "engine/math/Random.h"
#include "engine/reflection/Registry.h"
#include "monetisation/store/Store.h"

void SkinManager::Register(engine::Registry& types) {
  types.Class<SkinManager, engine::Asset>("SkinManager")
      .Field("random", &SkinManager::random)
      .Field("skins", &SkinManager::skins)
      .Field("superSkins", &SkinManager::superSkins)
      .Field("scarySkin", &SkinManager::scarySkin)
      .Field("christmasSkin", &SkinManager::christmasSkin)
      .Property("Instance", &SkinManager::Instance)
      .Property("CurrentSkinKey", &SkinManager::CurrentSkinKey, &SkinManager::SetCurrentSkinKey)
      .Property("ActiveSkinKey", &SkinManager::ActiveSkinKey)
      .Property("UnlockedSkins", &SkinManager::UnlockedSkins)
      .Property("VisibleSkins", &SkinManager::VisibleSkins)
      .Property("SuperSkins", &SkinManager::SuperSkins);
}

SkinManager& SkinManager::Instance() {
  if (!instance) instance = &engine::Assets::Load<SkinManager>("SkinManager");
  return *instance;
}

IGameSettings& SkinManager::Storage() { return Pellum::Settings::DataStorage(); }

void SkinManager::OnLoaded() {
  const auto require = [](bool holds, const std::string& rule) {
    if (!holds) throw std::invalid_argument(rule);
  };
  // Comes first because the checks below read random->id and the packs. Later code also uses these
  // members without testing them.
  require(random && scarySkin && christmasSkin && !superSkins.empty(),
          "random, superSkins, scarySkin and christmasSkin must be given");
  // DefaultSkin dereferences its search result directly and relies on this rule.
  require(std::ranges::any_of(skins, &BulbSkinData::isDefault), "skins must hold one with isDefault");
  // Random's id is put in beforehand, so a skin that shares it fails as a duplicate. Load and
  // ActiveSkinKey recognise random by its key alone.
  std::set<std::string> ids{"", random->id};
  for (const BulbSkinData* skin : skins) {
    require(ids.insert(skin->id).second, skin->name + ".id must be given, and unique");
    // There are three ways to get a skin: it is the default, its building is lit, or it comes in a
    // pack.
    require(skin->isDefault || skin->targetBuilding || InPack(*skin),
            skin->name + ".targetBuilding is missing, so it can never be had");
  }
}

void SkinManager::Wakeup() {
  for (BulbSkinData* skin : skins) skin->Wakeup();
  // Random is not in skins, so it is neither loaded nor stored, and its flags are set here each
  // time.
  random->MarkAsRandom();
}

void SkinManager::Load() {
  for (BulbSkinData* skin : skins) {
    Storage().Load(*skin);
    // Start reads the flags, so it must follow the load of the same skin.
    skin->Start();
  }
  // Grant calls Save, which does nothing until this is set.
  loaded = true;

  const std::string key = CurrentSkinKey();
  // Nothing has been chosen yet, so the default skin is unlocked and put on.
  if (key.empty()) {
    DefaultSkin().Unlock();
    SetCurrentSkinKey(DefaultSkin().id);
  } else if (key == random->id || std::ranges::count(skins, key, &BulbSkinData::id) > 0) {
    // Writing the same key back is not idle: isCurrent is not part of a skin's record, and this
    // call marks the right one.
    SetCurrentSkinKey(key);
  }
  if (Store::HasBoughtSkinPack()) HandleBuySuperSkins(false);
}

void SkinManager::Save() {
  // Before Load the skins hold only their starting flags, and storing those would overwrite the
  // saved progress.
  if (!loaded) return;
  for (BulbSkinData* skin : skins) Storage().Store(*skin);
}

void SkinManager::MigrateData(const AbstractDataStorage& oldStorage) {
  for (const BulbSkinData* skin : skins) {
    // Without an old record the carrier would store two false flags, so such a skin is left out.
    if (!dynamic_cast<const BulbSkinData::Data*>(oldStorage.GetData(skin->id))) continue;
    // A temporary skin with the same id takes the record across, so the flags of the live skins
    // are not touched.
    BulbSkinData carrier;
    carrier.id = skin->id;
    oldStorage.Load(carrier);
    Storage().Store(carrier);
  }
  constexpr std::string_view Key = SettingsDataStorage::CurrentSkinKey;
  if (oldStorage.HasData(Key)) Storage().SetCurrentSkin(oldStorage.Read<std::string>(Key));
}

std::string SkinManager::CurrentSkinKey() const { return Storage().CurrentSkin(); }

void SkinManager::SetCurrentSkinKey(const std::string& key) {
  // Stored before the flags change, so a listener to OnChanged or OnSkinChanged already reads the
  // new key. Whether the skin is unlocked is not tested here; ActivateSkin does that.
  Storage().SetCurrentSkin(key);
  for (BulbSkinData* skin : skins) skin->SetIsCurrent(skin->id == key);
  random->SetIsCurrent(random->id == key);
  OnSkinChanged.Raise();
}

std::string SkinManager::ActiveSkinKey() const {
  if (std::string key = CurrentSkinKey(); key != random->id) return key;
  // Each call draws again, so two calls may give different skins, and a caller that needs one look
  // has to keep the result. The list holds at least the default skin, so there is something to
  // draw from.
  const auto choices = UnlockedSkins();
  return choices[engine::random::Range(0, static_cast<int>(choices.size()))]->id;
}

void SkinManager::ActivateSkin(const BulbSkinData& skin) {
  if (!skin.Unlocked()) return Logger::Error<SkinManager>("Skin {0} not unlocked", skin.ModelName());
  // Choosing the skin already worn raises no OnSkinChanged.
  if (CurrentSkinKey() != skin.id) SetCurrentSkinKey(skin.id);
}

BulbSkinData& SkinManager::DefaultSkin() const {
  return **std::ranges::find_if(skins, &BulbSkinData::isDefault);
}

bool SkinManager::InPack(const BulbSkinData& skin) const {
  return &skin == christmasSkin || std::ranges::count(superSkins, &skin) > 0;
}

std::vector<BulbSkinData*> SkinManager::UnlockedSkins() const {
  auto unlocked = skins;
  // The default skin counts as unlocked whatever its flags say, which keeps the result from being
  // empty.
  std::erase_if(unlocked, [](const BulbSkinData* skin) { return !skin->Unlocked() && !skin->isDefault; });
  return unlocked;
}

std::vector<BulbSkinData*> SkinManager::VisibleSkins() const {
  std::vector<BulbSkinData*> visible;
  // Random is offered only when there are at least two skins to choose between.
  if (UnlockedSkins().size() > 1) visible.push_back(random);
  visible.push_back(&DefaultSkin());
  std::ranges::copy_if(superSkins, std::back_inserter(visible), &BulbSkinData::Unlocked);
  if (christmasSkin->Unlocked()) visible.push_back(christmasSkin);
  for (BulbSkinData* skin : skins) {
    // The default skin has its place above, and a pack skin stays hidden until it is unlocked.
    if (skin == &DefaultSkin() || InPack(*skin)) continue;
    // A candy skin is listed outside Halloween only if it is owned or can be paid for now. At a
    // cost of 50 it is hidden with 40 candies and shown with 50. Skins in other currencies are
    // listed all year.
    if (!skin->IsCandies() || Pellum::Settings::IsHalloween() || skin->Unlocked() || skin->HaveEnoughMoney())
      visible.push_back(skin);
  }
  return visible;
}

bool SkinManager::CanAffordCandySkin() const {
  return std::ranges::any_of(skins, [](const BulbSkinData* skin) {
    return skin->IsCandies() && !skin->Unlocked() && skin->HaveEnoughMoney();
  });
}

void SkinManager::Grant(const std::vector<BulbSkinData*>& pack, bool activeNow) {
  for (BulbSkinData* skin : pack) skin->UnlockByDollar();
  // The pack is stored before a skin is put on, so the listeners run after the grant has been
  // saved.
  Save();
  // The pack must not be empty here. Its first skin has just been unlocked, so ActivateSkin
  // accepts it.
  if (activeNow) ActivateSkin(*pack.front());
}

void SkinManager::LogEventNames() const {
  std::string names;
  for (const BulbSkinData* skin : skins) {
    // Two names for each skin: an analyticsName of Gold gives Skin_UnlockedGold and
    // Skin_BoughtGold. The leading line break is left out for the first skin.
    names +=
        engine::Format("{0}Skin_Unlocked{1}\nSkin_Bought{1}", names.empty() ? "" : "\n", skin->analyticsName);
  }
  platform::log::Info(names);
}
