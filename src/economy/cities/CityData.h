#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "economy/buildings/BlockData.h"
#include "economy/cities/OfflineOffer.h"
#include "economy/cities/Parameters.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

class BoosterManager;
class CityDataStorage;
class IQuickableUpgrade;
class PowerUpManager;

/// One city: its design, its gold and cells, and the life cycle of everything in it. The model lasts for the
/// process; the city's scene binds to it anew at every boot.
class CityData final : public engine::Asset {
public:
  enum class State { None, Operating, Prestiging, ShuttingDown };

  struct PrestigeResult {
    SecuredDouble Cells;
  };

  /// A building, the level it could reach and what that costs.
  struct LevelUp {
    BuildingData* building = nullptr;
    SecuredDouble cost;
    int level = 0;
  };

  static void Register(engine::Registry& types);

  CityData();
  ~CityData() override;

  // Life cycle: the first three once a process, Operate at every boot of the city's scene.
  void Wakeup();
  void Load();
  void Launch();
  void Operate();
  void Save();
  void ShutDown();
  void AfterShutDown() { currentState = State::None; }
  State CurrentState() const { return currentState; }
  bool CanSave() const { return currentState != State::None; }
  /// Opens the city to the player, and writes its file.
  void Unlock();

  /// With its colour markup, and without.
  std::string Name() const { return Title(nameKey); }
  std::string PureName() const { return PlainTitle(nameKey); }
  /// A text that takes the city's two title colours: the bright one, then the plain one.
  std::string Title(std::string_view key) const;
  /// Such a text on one line, without its colours.
  static std::string PlainTitle(std::string_view key);
  int Index() const { return index; }
  void SetIndex(int value) { index = value; }
  bool IsCity1() const { return index == 0; }
  int RequiredTickets() const;
  bool TrueNoAds() const { return Parameters().TrueNoAds->IsOn(); }
  engine::Vec3 LastCamPos() const { return lastCamPos; }
  void SetLastCamPos(engine::Vec3 value) { lastCamPos = value; }
  /// Throws before Wakeup.
  ::Parameters& Parameters() const;
  bool HasParameters() const { return parameters != nullptr; }
  /// The city's file. A new one starts with the starter gold.
  CityDataStorage& DataStorage() const;

  // Currencies. Adding and spending round, and ignore amounts that are not above 0. Callers check the
  // balance.
  SecuredDouble Gold() const;
  void SetGold(SecuredDouble gold);
  void AddGold(SecuredDouble gold);
  void SpendGold(SecuredDouble gold);
  /// What the header's counter shows: the gold less what is still flying to it.
  SecuredDouble ShownGold() const;
  SecuredDouble Cell() const;
  void SetCell(SecuredDouble cells);
  void AddCell(SecuredDouble cells);
  void SpendCell(SecuredDouble cells);

  // Blocks and buildings
  /// In order of price.
  const std::vector<BlockData*>& Blocks() const;
  /// Block by block. Empty before Wakeup.
  const std::vector<BuildingData*>& Buildings() const { return buildings; }
  /// "Block 1", "Block 2" ...
  std::vector<std::string> GetIdentifiers() const;
  BlockData* Select(std::string_view identifier) const;
  int UnlockedBlockCount() const;
  bool HadLitBuilding() const { return LitBuildingCount() > 0; }
  int LitBuildingCount() const;
  int LitBuildingCountNoSpecial() const;
  int UnlockedPrestigeBuildingCountNoSpecial() const;
  /// Those that are unlocked and waiting for bulbs.
  std::vector<BuildingData*> GetUnlitBuildings() const;
  bool HasUnlitBuilding() const { return hasUnlitBuilding; }
  float NeededBulbs() const;
  SecuredDouble MaxRequiredBulbOfUnlitBuildings() const;
  /// Those that need more bulbs than are on their way.
  std::vector<BuildingData*> GetCanEnterBuildings() const;
  /// The number, from 1, of the last building in the unbroken run of those that were ever lit.
  int HighestBuildingEver() const;
  /// For the support mail.
  std::vector<std::pair<std::string, std::string>> Statistics() const;

  // Quick offers: each finds the dearest one whose cost lies in the range, or none.
  LevelUp Find(SecuredDouble min, SecuredDouble max) const;
  std::unique_ptr<IQuickableUpgrade> FindQuickUpgrade(SecuredDouble min, SecuredDouble max) const;
  std::unique_ptr<IQuickableUpgrade> FindQuickUnlock(SecuredDouble min, SecuredDouble max) const;
  std::unique_ptr<IQuickableUpgrade> RandomOne() const;

  // Products
  bool HasStarterPack() const;
  bool HasLittleStarterPack() const;
  bool IsStarterPack(std::string_view productId) const;
  bool IsLittleStarterPack(std::string_view productId) const;
  std::string StarterPackID() const;
  std::string RegularStarterPackID() const;
  void BindProduct(const IProduct& product);
  /// Pays out a pack's time travel.
  void HandleBuyPack(const IProduct& product);

  // Time away, by the device clock
  /// What the city earns by itself in that time. Video multipliers never count.
  SecuredDouble IncomeForPeriod(double seconds) const;
  std::string IncomeForPeriodString(double seconds) const;
  double TimeSinceLastActive() const;
  void SaveLastTimeActive();
  bool TimeCheatDetected() const;
  void DetectTimeCheat();
  bool ShouldCheckOffline(bool delayAds) const;
  std::optional<OfflineOffer> GetOfflineResult() const;
  /// Grants nothing by itself.
  std::optional<OfflineOffer> CheckOfflineBonus(bool delayAds) const;
  /// The offer on screen, kept in the city's file until its gold is credited: a game that dies in between
  /// makes it again at the next launch, where the absence that follows the last save adds to it.
  std::optional<OfflineOffer> KeptOfflineOffer() const;
  void KeepOfflineOffer(const OfflineOffer& offer);
  /// Forgets the kept offer in the same save that holds its gold. A late credit of an earlier offer leaves a
  /// later one alone.
  void OnOfflineOfferCredited(const OfflineOffer& offer);

  // Prestige
  PrestigeResult GetPrestigeResult() const;
  /// Trades the city for cells. It stays Prestiging until its scene has booted again.
  void Prestige();
  /// Grants the cells and resets nothing.
  void PrestigePlus();

  // For the debug tools
  void LightUpLastBlock();
  void LightUpLastBuilding();

  engine::Event<CityData&, std::string_view> OnChanged;  ///< "gold" or "cell".
  engine::Event<CityData&> OnLit;                        ///< Every block is lit.

  std::string id;
  std::string sceneName;
  std::string nameKey;  ///< Of a title.
  engine::Handle<engine::Sprite> icon;
  engine::Color titleColor;
  engine::Color titleColorBright;
  engine::Color titleOutlineColor;
  std::string dataName;  ///< The save file's name.
  bool oldData = false;  ///< An earlier version may have left that file in JSON.
  int requiredTickets = 0;
  int requiredTicketsFaster = 0;
  SecuredDouble starterGold = 10;
  engine::Handle<PowerUpManager> powerUpManager;
  engine::Handle<UpgradableManager> upgradableManager;
  engine::Handle<BoosterManager> boosterManager;
  std::vector<BlockData*> blocks;

private:
  void InjectParameters();
  void LinkBlocks();
  void BindInventory();
  void RefreshHasUnlitBuilding() { hasUnlitBuilding = !GetUnlitBuildings().empty(); }
  void OnBlockLit();
  SecuredDouble CellsAlreadyGranted() const;
  void RecordPrestige(SecuredDouble cells, bool isPlus);

  int index = 0;
  State currentState = State::None;
  std::unique_ptr<::Parameters> parameters;
  mutable std::unique_ptr<CityDataStorage> dataStorage;
  mutable std::vector<BlockData*> sortedBlocks;
  std::vector<BuildingData*> buildings;
  bool hasUnlitBuilding = false;
  engine::Vec3 lastCamPos{0};

  engine::Handle<IParameter> autoIncome;
  engine::Handle<IParameter> autoIncomePeriod;
  engine::Handle<IParameter> goldMultiplierNoVideo;
  engine::Handle<IParameter> offlineMaxDuration;
};
