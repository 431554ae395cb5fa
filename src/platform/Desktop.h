#pragma once

#include <string>
#include <vector>

namespace platform {

/// What surrounds the game: the browser, the player's language and the state of the network.
class Desktop {
public:
  virtual ~Desktop() = default;

  /// Shows an http or https link in the browser. Anything else is logged and refused.
  bool OpenLink(const std::string& url);

  /// Shows a notification now, where the desktop has a way to.
  virtual void Notify(const std::string& title, const std::string& message) = 0;

  /// Such as "en-GB" or "zh-CN"; "en" when the system names none.
  virtual std::string Language() const = 0;
  /// Whether a network is up, which does not promise that anything answers.
  virtual bool Reachable() const = 0;

  /// Such as "Linux 6.1.0".
  virtual std::string OperatingSystem() const = 0;
  virtual int MemoryMegabytes() const = 0;

private:
  virtual bool Browse(const std::string& url) = 0;
};

class SystemDesktop final : public Desktop {
public:
  void Notify(const std::string& title, const std::string& message) override;
  std::string Language() const override;
  bool Reachable() const override;
  std::string OperatingSystem() const override;
  int MemoryMegabytes() const override;

private:
  bool Browse(const std::string& url) override;
};

/// A desktop that answers as it is told and only notes the links and notifications.
class VirtualDesktop final : public Desktop {
public:
  void Notify(const std::string& title, const std::string& message) override {
    notifications.push_back(title + ": " + message);
  }
  std::string Language() const override { return language; }
  bool Reachable() const override { return reachable; }
  std::string OperatingSystem() const override { return "Linux"; }
  int MemoryMegabytes() const override { return 4096; }

  std::string language = "en-US";
  bool reachable = true;
  std::vector<std::string> openedLinks;
  std::vector<std::string> notifications;

private:
  bool Browse(const std::string& url) override;
};

}  // namespace platform
