#pragma once

#include <string>
#include <vector>

#include "city/buildings/BuildingDataWrapper.h"
#include "core/binding/IDataProvider.h"
#include "core/popups/Popup.h"

namespace engine {
class ParticleSystem;
}

/// The screen of a lit building, which sells its levels. Its data is the `Building`.
class BuildingPopup : public Popup, public DataProvider {
public:
  static void Register(engine::Registry& types);

  Filters BindingFilters() const override { return {"info", "progress", "upgrade"}; }

  ::Building* Building() const { return building; }
  BuildingData& Data() const;
  std::string Title() const;
  std::string Cost() const;
  virtual bool Enabled() const;
  virtual bool Disabled() const { return !Enabled(); }
  /// The building's share of `cityIncome`.
  SecuredDouble IncomePercent() const;
  bool IsSpecialBuilding() const;
  bool EnableReduceLabel() const;
  std::string ReduceLabel() const;
  /// The next milestone changes the building's model.
  bool IsEvolvedLevel() const;

  // Stepping through the lit buildings
  bool ShowNav() const;
  bool HasNext() const;
  bool HasPrevious() const;
  void Next();
  void Previous();

  // Buying: a tap buys one level, and holding keeps buying.
  BuildingDataWrapper::UpgradeResult DoUpgrade(int levels, bool free);
  void Upgrade() { DoUpgrade(1, false); }
  void OnPointerDown();
  void OnPointerUp();
  void StopUpgradeRoutine();

  // Free levels for a video, offered while the next one is too dear
  bool ShouldOfferVideo() const { return shouldOfferVideo; }
  int VideoOfferLevels() const { return videoOfferLevels; }
  std::string VideoOfferLevelsString() const;
  void VideoUpgrade();

  static void Toggle(engine::SceneObject& object) { object.SetActive(!object.ActiveSelf()); }
  void OnGoldChanged() { RaiseChanged("info", "progress"); }
  void OnBuildingLit() { RaiseChanged(); }

private:
  void OnBeginShow(const engine::Value& data, bool animated) override;
  void OnBeginDismiss(bool animated, float duration) override;

  void Present(::Building& shown);
  void Unsubscribe();
  /// What the building earns is read from the formula graph, which a booster, a power-up or the prestige
  /// cells change without a word to the building; several changes in a frame refresh the figures once.
  void OnEarningsChanged() { earningsChanged = true; }
  void OnLateUpdate() override;
  void OnUpgraded();
  void CheckVideoOffer();
  engine::Routine KeepUpgrading();
  void VibrateIfAffordable() const;

  /// Words the next milestone, in whatever language is chosen while it is shown.
  void ShowNextMilestone(engine::Text& text) const;
  engine::Text& MilestoneText(int slide) const { return *microDes[slide % microDes.size()]; }
  void ResetMilestone();
  void SlideMilestone();

  engine::Handle<engine::SceneObject> progress;
  engine::Handle<engine::Frame> levelLabel;
  engine::Handle<engine::Frame> anchorMax;  ///< The label's place once every milestone has been reached.
  engine::Handle<engine::Frame> anchorNormal;
  std::vector<engine::Handle<engine::Text>> microDes;  ///< These show the next milestone in turn.
  engine::Handle<engine::ParticleSystem> evolvedParticle;
  engine::Handle<engine::Image> portrait;
  SecuredDouble cityIncome = 1;
  SecuredDouble cityIncomeShown = 1;  ///< The divisor of the share on the screen.
  bool earningsChanged = false;       ///< Since the figures were last refreshed.

  engine::Handle<::Building> building;
  std::vector<engine::Handle<::Building>> evolvedBuildings;  ///< They grow in the city once it closes.
  int loopTime = 0;                                          ///< How many slides have run.
  bool holdUpgrade = false;
  engine::RoutineHandle upgradeRoutine;
  bool shouldOfferVideo = false;
  int videoOfferLevels = 0;
};
