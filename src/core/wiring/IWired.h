#pragma once

#include <string>
#include <vector>

/// Something that finds members, events or texts by name while the game runs. A name that leads nowhere
/// does not stop the game, so a test asks every asset for them.
class IWired {
public:
  virtual ~IWired() = default;

  /// A line for each name that does not resolve. Works on a template too.
  virtual std::vector<std::string> LooseEnds() const = 0;
};
