/*
 * Holds the list of promoted games and answers which can be shown. Games() drops those without a
 * popup link, GamesWhere() splits the rest by a flag in the preferences, and AnyOf() draws one at
 * random. Links are built on each call from a pattern and a picture's name.
 */
#include "monetisation/promotion/CPSettings.h"

#include "core/profile/Settings.h"
#include "engine/assets/Assets.h"
#include "engine/math/Random.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Sprite.h"

namespace {

// With a picture named "fox", "id=banner_name" becomes "id=fox". Without a picture the placeholder
// is simply removed.
std::string LinkFrom(const CPSettings::Links& links, const engine::Sprite* picture) {
  constexpr std::string_view Placeholder = "banner_name";
  const std::string name = picture ? picture->name : "";
  std::string link = links.android;
  // The search resumes behind the inserted name, so a picture whose own name contains the
  // placeholder cannot cause an endless loop.
  for (auto at = link.find(Placeholder); at != std::string::npos;
       at = link.find(Placeholder, at + name.size())) {
    link.replace(at, Placeholder.size(), name);
  }
  return link;
}

}  // namespace

std::string CPSettings::Game::MenuLink() const { return LinkFrom(menuLinks, banner); }

std::string CPSettings::Game::PopupLink() const { return LinkFrom(popupLinks, poster); }

// The flag is stored under the game's name, so a renamed game counts as not yet promoted.
bool CPSettings::Game::Promoted() const { return Pellum::Settings::PrefsGetBool("cp-" + name, false); }

void CPSettings::Game::SetPromoted(bool value) const { Pellum::Settings::PrefsSetBool("cp-" + name, value); }

void CPSettings::Register(engine::Registry& types) {
  types.Class<Links>("CPSettings.Links").Field("ios", &Links::ios).Field("android", &Links::android);
  types.Class<Game>("CPSettings.Game")
      .Field("name", &Game::name)
      .Field("banner", &Game::banner)
      .Field("poster", &Game::poster)
      .Field("popupLinks", &Game::popupLinks)
      .Field("menuLinks", &Game::menuLinks);
  types.Class<CPSettings, engine::Asset>("CPSettings")
      .Field("games", &CPSettings::games)
      .Field("developerId", &CPSettings::developerId);
}

CPSettings& CPSettings::Instance() {
  static CPSettings& instance = engine::Assets::Load<CPSettings>("CPSettings");
  return instance;
}

// The pointers lead into the games vector and hold only as long as it is not resized.
CPSettings::List CPSettings::Games() const {
  List list;
  for (const Game& game : games) {
    if (!game.PopupLink().empty()) list.push_back(&game);
  }
  return list;
}

const CPSettings::Game* CPSettings::AnyOf(const List& list) {
  // The empty case is settled first, because there would be no valid index to draw.
  return list.empty() ? nullptr : list[engine::random::Range(0, static_cast<int>(list.size()))];
}

// Starts from Games(), so a game without a popup link is in neither the promoted nor the
// promotable list.
CPSettings::List CPSettings::GamesWhere(bool promoted) const {
  List list = Games();
  std::erase_if(list, [promoted](const Game* game) { return game->Promoted() != promoted; });
  return list;
}
