#pragma once

#include <string>
#include <string_view>

#include "core/profile/CachedValue.h"
#include "engine/scene/Event.h"

namespace engine {
class Registry;
}

/// How a spin is paid for.
enum class SpinOffer { None, Video, Free, Gem };

/// The player's allowance of spins.
class ISpinCounter : public engine::Object {
public:
  static void Register(engine::Registry& types);

  virtual int MaxSpins() const = 0;
  virtual int CurrentSpins() const = 0;
  virtual void SetCurrentSpins(int spins) = 0;
  /// Seconds; negative once it is due.
  virtual double TimeToNextSpin() const = 0;
  virtual bool ShowCountdown() const = 0;
  virtual void Spin() = 0;
  /// Brings the next refill to a few seconds from now.
  virtual void Reset() = 0;
  /// How a spin is paid for while there are spins left, and when there are none.
  virtual SpinOffer FreeSpinOffer() const = 0;
  virtual SpinOffer ExtraSpinOffer() const = 0;
  virtual void Step(float dt) = 0;

  engine::Event<std::string_view> OnChanged;  ///< "spin" for the count, "progress" for the countdown.
};

/// A count and the start of its wait, kept in the secured preferences.
class StoredSpinCounter : public ISpinCounter {
public:
  int MaxSpins() const override { return maxSpins; }
  int CurrentSpins() const override { return count.Value(); }
  double TimeToNextSpin() const override;
  void Spin() override { SetCurrentSpins(CurrentSpins() - 1); }
  void Reset() override;

protected:
  StoredSpinCounter(int maxSpins, double interval, const std::string& countKey, const std::string& timeKey);

  void StoreCount(int spins);
  void RestartWait();

private:
  int maxSpins;
  double interval;
  Pellum::PlayerPrefsValue<int> count;
  Pellum::PlayerPrefsValue<double> resetTime;
};

/// With ads: five spins for a video each, which all come back four hours after the last.
class DefaultSpinCounter final : public StoredSpinCounter {
public:
  static constexpr int MaxSpinCount = 5;
  static constexpr double FreeSpinInterval = 14400;

  static DefaultSpinCounter& Instance();

  void SetCurrentSpins(int spins) override;
  bool ShowCountdown() const override { return CurrentSpins() == 0; }
  SpinOffer FreeSpinOffer() const override { return SpinOffer::Video; }
  SpinOffer ExtraSpinOffer() const override { return SpinOffer::None; }
  void Step(float dt) override;

private:
  DefaultSpinCounter();
};

/// Without ads: three free spins, one back every hour, and more for diamonds.
class FreeSpinCounter final : public StoredSpinCounter {
public:
  static constexpr int MaxSpinCount = 3;
  static constexpr double FreeSpinInterval = 3600;

  static FreeSpinCounter& Instance();

  void SetCurrentSpins(int spins) override;
  bool ShowCountdown() const override { return CurrentSpins() < MaxSpinCount; }
  SpinOffer FreeSpinOffer() const override { return SpinOffer::Free; }
  SpinOffer ExtraSpinOffer() const override { return SpinOffer::Gem; }
  void Step(float dt) override;

private:
  FreeSpinCounter();
};
