/*
 * Declares a small set of nested record types and registers them by name with the engine's
 * reflection. Between them they cover an enum, secured numbers, plain numbers, a flag, text, a
 * list of records, a list of integers and an inherited class. Register has to run before anything
 * looks these types up by name.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/numbers/SecuredDouble.h"
#include "core/numbers/SecuredInt.h"
#include "core/storage/IDataPersistent.h"
#include "engine/reflection/Registry.h"

/// Records with a field of every kind. The sample saves in tests/fuzz/corpus hold them, and Street.cs there
/// declares the same classes.
struct Street {
  enum class Mood { Dark, Lit, Festive };

  struct Lamp {
    Mood mood = Mood::Dark;
    SecuredDouble power;
    std::string skin;
  };

  struct Plot : AbstractPersistentData {
    SecuredInt level;
    std::int64_t visits = 0;
  };

  struct Data : Plot {
    bool lit = false;
    float glow = 1;
    std::vector<Lamp> lamps;
    std::vector<int> route;
  };

  static void Register(engine::Registry& types) {
    types.Class<Street>("Street");
    // The names stand in the order of the enumerators, so Dark is 0, Lit 1 and Festive 2.
    types.Enum<Mood>("Street.Mood", {"Dark", "Lit", "Festive"});
    types.Class<Lamp>("Street.Lamp")
        .Field("mood", &Lamp::mood)
        .Field("power", &Lamp::power)
        .Field("skin", &Lamp::skin);
    types.Class<Plot, AbstractPersistentData>("Street.Plot")
        .Field("level", &Plot::level)
        .Field("visits", &Plot::visits);
    // Naming Plot as the base brings in level and visits, so just the four fields that Data adds
    // are listed.
    types.Class<Data, Plot>("Street.Data")
        .Field("lit", &Data::lit)
        .Field("glow", &Data::glow)
        .Field("lamps", &Data::lamps)
        .Field("route", &Data::route);
  }
};
