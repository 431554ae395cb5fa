#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace wex {

/// Told of the object that has just been filled.
template <class T>
using OnDataFetched = std::function<void(T& data)>;

/// Keeps an object's fields on a web server, as lines of `name=value`. The last text that came is kept in the
/// preferences, so the object has its values also while the server cannot be reached.
class RemoteFileSync : public engine::Component {
public:
  static void Register(engine::Registry& types);

  /// Fills the target from the kept text at once, then asks the server. An answer is kept, fills the target
  /// again and is reported; without an address or an answer nothing more happens.
  void Sync(OnDataFetched<engine::Object> onFetched = {});

  /// Sets the fields that the text names; names the target lacks are skipped, and so are lines without `=`.
  static void Fill(engine::Object& target, std::string_view text);

private:
  void Fetched(const std::string& text, const OnDataFetched<engine::Object>& onFetched);

  std::string url;
  std::string prefsKey;  ///< Where the last answer is kept.
  engine::Handle<engine::Object> target;
};

}  // namespace wex
