#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {
class Sprite;
}

/// The publisher's other games, which this one promotes.
class CPSettings final : public engine::Asset {
public:
  /// In a link, "banner_name" stands for the name of the picture that led to it.
  struct Links {
    std::string ios;
    std::string android;
  };

  struct Game {
    std::string MenuLink() const;
    std::string PopupLink() const;
    /// It has had its banner.
    bool Promoted() const;
    void SetPromoted(bool value) const;

    std::string name;
    engine::Sprite* banner = nullptr;
    engine::Sprite* poster = nullptr;
    Links popupLinks;
    Links menuLinks;
  };

  using List = std::vector<const Game*>;

  static void Register(engine::Registry& types);
  static CPSettings& Instance();

  /// Those that can be installed on this platform.
  List Games() const;
  List PromotableGames() const { return GamesWhere(false); }
  List PromotedGames() const { return GamesWhere(true); }
  /// A random one of those still to be promoted, or none.
  const Game* AnyPromotion() const { return AnyOf(PromotableGames()); }
  const Game* AnyGame() const { return AnyOf(Games()); }

  std::vector<Game> games;
  std::string developerId;  ///< The publisher's, in the store.

private:
  static const Game* AnyOf(const List& list);
  List GamesWhere(bool promoted) const;
};
