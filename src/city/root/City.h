#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers/SecuredDouble.h"
#include "engine/scene/Component.h"

class Block;
class Building;
class BuildingPreview;
class BulbFactory;
class BulbKingController;
class CameraController;
class CitizenFactory;
class CityData;
class CityPathData;
class FOWCamera;
class PrestigePreviewCamera;
class ShadowCaster;

/// The root of a city's view, and the place where a session is saved, prestiged and left.
class City : public engine::Component {
public:
  enum class CityState { None, Shown };

  static void Register(engine::Registry& types);

  /// None while no city scene is up.
  static City* Current() { return current; }
  static void SetCurrent(City* city) { current = city; }

  void Init();
  void Show();
  void Pause();
  /// With `delayAds`, a return from an ad offers no offline gold.
  void Resume(bool delayAds);
  void CheckOfflineBonus(bool delayAds);
  /// Writes every file of the game. A file that cannot be written is logged; it never stops the caller.
  void Save();
  /// What a save point writes: the shown city's save, or the profile's when no city is shown.
  static void SaveShown();
  /// When true, game time stands still until the caller has reloaded the scene.
  bool Prestige();
  /// Buys the cells with diamonds, and keeps the city.
  bool PrestigePlus();
  /// Before the other city's scene is loaded.
  void ShutDown();
  void OnQuit();
  CityState State() const { return state; }

  void ZoomOutCamera();
  /// The mist costs a pass over the whole screen, so it goes with the last of the fog.
  void RefreshMist();
  /// Shows what a product of that city (none: of any) has brought. It credits nothing.
  void PlayPurchasedEffects(const ::CityData* data, bool hasGold, bool hasDiamond, bool hasCandy,
                            bool hasTicket);

  // Where bulbs can go. Each choice is none when no building expects any.
  std::vector<Building*> GetCanEnterBuildings() const;
  Building* GetRandomCanEnterBuilding() const;
  Building* GetCanEnterBuildingWithSmallestDuration() const;
  /// The one that this much power goes furthest to fill, with the least wasted.
  Building* GetCanEnterBuildingWithPower(SecuredDouble power) const;
  Building* GetBuildingByID(std::string_view id) const;

  /// The dearest ordinary block that is unlocked.
  Block* LatestBlock() const;
  /// In order of price.
  const std::vector<engine::Handle<Block>>& Blocks() const { return blocks; }
  const std::vector<engine::Handle<Building>>& Buildings() const { return buildings; }
  /// The corners of the area that holds the camera.
  engine::Vec3 Min() const { return Owner().Position() + center - size / 2.0f; }
  engine::Vec3 Max() const { return Owner().Position() + center + size / 2.0f; }

  ::CameraController& CameraController() const { return *cameraController; }
  ::ShadowCaster& ShadowCaster() const { return *shadowCaster; }
  FOWCamera& FowCamera() const { return *fowCamera; }
  ::BuildingPreview& BuildingPreview() const { return *buildingPreview; }
  ::PrestigePreviewCamera& PrestigePreviewCamera() const { return *prestigePreviewCamera; }
  ::BulbFactory& BulbFactory() const { return *bulbFactory; }
  ::CitizenFactory& CitizenFactory() const { return *citizenFactory; }
  BulbKingController& KingController() const { return *kingController; }
  ::CityData& CityData() const { return *cityData; }
  CityPathData& PathData() const { return *pathData; }

private:
  void OnApplicationPause(bool paused) override;
  void OnLit();
  void IndexBuildings();
  /// Logs the refusal when a prestige is already under way.
  bool MayPrestige(std::string_view operation) const;
  void DoPrestige();
  void DoPrestigePlus();

  static inline engine::Handle<City> current;

  engine::Handle<::CameraController> cameraController;
  engine::Handle<::ShadowCaster> shadowCaster;
  engine::Handle<FOWCamera> fowCamera;
  engine::Handle<::BuildingPreview> buildingPreview;
  engine::Handle<::PrestigePreviewCamera> prestigePreviewCamera;
  engine::Handle<::BulbFactory> bulbFactory;
  engine::Handle<::CitizenFactory> citizenFactory;
  engine::Handle<BulbKingController> kingController;
  std::vector<engine::Handle<Block>> blocks;  ///< Found below the root, like `buildings`.
  std::vector<engine::Handle<Building>> buildings;
  engine::Handle<::CityData> cityData;
  engine::Handle<CityPathData> pathData;
  engine::Handle<engine::SceneObject> mist;
  engine::Vec3 size{0};
  engine::Vec3 center{0};

  std::map<std::string, engine::Handle<Building>, std::less<>> buildingDict;
  CityState state = CityState::None;
};
