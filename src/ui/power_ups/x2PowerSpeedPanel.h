#pragma once

#include "core/binding/IDataProvider.h"
#include "engine/scene/Component.h"

class LockUI;
class VideoPowerupPanel;

/// Decides when double power and double speed are on offer: one at a time, each after a wait of its own. The
/// waits start when the offers' gate first opens, and go on while the tutorial holds the interface: the lock
/// only keeps an offer from showing, so it sits above the gate, which the lock closes.
class x2PowerSpeedPanel final : public engine::Component, public DataProvider {
public:
  static constexpr float OfferSeconds = 15;

  static void Register(engine::Registry& types);

  Filters BindingFilters() const override { return {"info", "progress", "upgrade"}; }

  void OnAdsChange(bool available) { adsAvailable = available; }
  void OnWatchVideoButton() { HideX2(); }

  /// Whichever offer is due; the toss of a coin when both are.
  void Show();
  void ShowX2Power() { Present(*videoX2Power, power); }
  void ShowX2Speed() { Present(*videoX2Speed, speed); }
  void HideX2();
  void HideX2Immediately();

  /// The share of its time that the offer has left.
  float CountDownRatio() const { return (OfferSeconds - countdown) / OfferSeconds; }
  VideoPowerupPanel* VideoX2Power() const { return videoX2Power; }
  VideoPowerupPanel* VideoX2Speed() const { return videoX2Speed; }

private:
  /// The wait for one kind of offer, in seconds.
  struct Wait {
    bool IsOver() const { return countdown >= nextTime; }
    void Draw();

    float countdown = 0;
    float nextTime = 0;
  };

  void OnUpdate() override;
  /// Takes charge of both offers and draws both waits.
  void Begin();
  void Present(VideoPowerupPanel& offer, Wait& wait);

  engine::Handle<VideoPowerupPanel> videoX2Power;
  engine::Handle<VideoPowerupPanel> videoX2Speed;
  engine::Handle<LockUI> gate;  ///< The offers'.

  Wait power;
  Wait speed;
  float countdown = 0;  ///< Seconds that the offer has been up.
  bool adsAvailable = false;
  bool begun = false;
};
