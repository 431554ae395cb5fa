#pragma once

#include <string>

#include "core/binding/IDataProvider.h"
#include "engine/scene/Component.h"

namespace engine {
class Frame;
class Image;
class Text;
}  // namespace engine

/// Counts the videos that have paid, and gives diamonds for enough of them, once a day.
class VideoNotification final : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  void GetDiamond();

  std::string WatchVideosText() const;
  std::string NextRewardText() const;
  int MaxVideo() const;
  int DiamondReward() const;
  /// Seconds until midnight.
  double Remain() const;

private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void Init();
  engine::Routine ReopenEachDay();
  void OnCompleteVideo();
  void UpdateUI();

  engine::Vec2 Above(engine::Vec2 rest) const;
  void SlideIn(engine::Frame& panel, engine::Vec2 rest, bool autoHide);
  void SlideOutAfter(engine::Frame& panel, engine::Vec2 rest, float seconds);
  void HideAllNoti();

  engine::Handle<engine::Frame> groupCollect;
  engine::Handle<engine::Frame> groupFinish;
  engine::Handle<engine::Frame> comeback;
  engine::Handle<engine::Text> descriptionCollect;
  engine::Handle<engine::Text> descriptionFinish;
  engine::Handle<engine::Text> diamondCollect;
  engine::Handle<engine::Text> diamondFinish;
  engine::Handle<engine::Image> progress;
  float distanceY = 1.5f;  ///< How far a panel slides, in tenths of the design's height.
  float slideDuration = 1;
  float aliveTime = 4;
  float comeBackAliveTime = 4;

  engine::Vec2 originCollectPos{0};
  engine::Vec2 originFinishPos{0};
  engine::Vec2 originComebackPos{0};
  engine::RoutineHandle slideRoutine;
  bool showingFinishNoti = false;
};
