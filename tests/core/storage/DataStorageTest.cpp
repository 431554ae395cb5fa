/*
 * Checks save files from the disk up: how a storage writes, what is left when a write breaks off,
 * how objects get their records back, and how saves of other versions are read and written again.
 * The fixture puts a FaultyFileSystem in place of the platform's disk; tests plant files on it,
 * open a storage, which loads as it is constructed, save, and compare the contents. Beside a save
 * may stand companions ending in -tmp, -bak and -bad. One test runs the whole game on a real
 * folder instead.
 */
#include "core/storage/DataStorage.h"

#include <optional>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/AssetFolders.h"
#include "core/storage/CityDataStorage.h"
#include "core/storage/LegacyDataStorages.h"
#include "core/storage/SettingsDataStorage.h"
#include "economy/buildings/BuildingData.h"
#include "engine/format/FormatError.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "support/EngineTest.h"
#include "support/FaultyFileSystem.h"
#include "support/SampleSave.h"
#include "support/SaveBytes.h"
#include "support/Shell.h"

using namespace CommonDataStorageExtension;
using support::FaultyFileSystem;
using testing::HasSubstr;
using testing::Pair;

namespace {

class DataStorageTest : public EngineTest {
protected:
  DataStorageTest() { FreshDisk(); }
  // The preferences still refer to the real disk.
  ~DataStorageTest() override { platform.files = std::move(realDisk); }

  // Discards the previous disk with all its files. The platform owns the new one; disk only points
  // to it and has to be renewed together with it.
  void FreshDisk() {
    auto fresh = std::make_unique<FaultyFileSystem>();
    disk = fresh.get();
    platform.files = std::move(fresh);
  }

  static std::string SaveOf(int day) {
    return BinarySerializer().Serialize({SaveNode::Dictionary{{{"day", {day}}}}});
  }

  // Opens a new storage at each call, so the day comes from the disk and not from memory. It is 0
  // if neither the save nor its backup can be read.
  static int LoadedDay() { return GetInt(BinaryPersistentDataStorage(File), "day", 0); }

  /// False when the save failed.
  static bool SaveDay(PersistentDataStorage& storage, int day) {
    SetInt(storage, "day", day);
    try {
      storage.Save();
      return true;
    } catch (const platform::FileError&) {
      return false;
    }
  }

  static inline const std::string File = "/saves/city";
  // Taken over while the members are initialised, before the constructor's body installs the fresh
  // disk. In the other order the real disk would be destroyed.
  std::unique_ptr<platform::FileSystem> realDisk = std::move(platform.files);
  FaultyFileSystem* disk = nullptr;
};

TEST_F(DataStorageTest, CreatesNoFileUntilSavedAndLeavesNoCompanions) {
  BinaryPersistentDataStorage storage(File);
  EXPECT_TRUE(disk->Contents().empty());
  SaveDay(storage, 1);
  // The second save replaces an existing file. The exact list below shows that no temporary file
  // or backup is left beside it afterwards.
  SaveDay(storage, 2);
  EXPECT_THAT(disk->Contents(), testing::ElementsAre(Pair(File, SaveOf(2))));
  EXPECT_TRUE(log.empty());
}

TEST_F(DataStorageTest, WhereverASaveBreaksTheNextLoadFindsTheOldStateOrTheNew) {
  using Names = FaultyFileSystem::Names;
  // In every beginning the state to find is 1: alone, beside an outdated backup that must not win,
  // only in the backup next to a half-written file, and in the backup of an unreadable save.
  const std::map<std::string, std::string> beginnings[] = {
      {{File, SaveOf(1)}},
      {{File, SaveOf(1)}, {File + "-bak", SaveOf(-1)}},
      {{File + "-bak", SaveOf(1)}, {File + "-tmp", "half"}},
      {{File, "garbage"}, {File + "-bak", SaveOf(1)}},
  };
  for (const auto& files : beginnings) {
    // Either one operation fails or the power goes. Both are tried with each way in which the
    // reboot may treat the names of files.
    for (const auto fault : {&FaultyFileSystem::FailAfter, &FaultyFileSystem::CutPowerAfter}) {
      for (const Names names : {Names::Lost, Names::Kept}) {
        // n is the number of operations that succeed before the fault. The loop ends with the
        // first save that the fault no longer reaches, so each operation is struck in turn without
        // the test knowing how many there are.
        for (int n = 0, struck = true; struck; ++n) {
          SCOPED_TRACE(testing::Message() << "beginning " << &files - beginnings << ", operation " << n);
          FreshDisk();
          for (const auto& [path, bytes] : files) disk->Plant(path, bytes);
          // Opened before the fault is set, so the strike hits the save and not the loading or
          // recovery.
          BinaryPersistentDataStorage storage(File);
          (disk->*fault)(n);
          const bool saved = SaveDay(storage, 2);
          struck = disk->Struck();
          // A fault must be reported as a failed save, and without one the save must succeed.
          EXPECT_NE(saved, struck);
          disk->Reboot(names);
          // Once a save has reported success, only the new day will do. After a failure both are
          // right, since the fault may come before or after the new file took its place.
          EXPECT_THAT(LoadedDay(), testing::AnyOf(2, saved ? 2 : 1));
        }
      }
    }
  }
  EXPECT_GT(Logged("[DataStorage] Saving /saves/city error"), 0);
}

TEST_F(DataStorageTest, AnUnreadableSaveIsKeptAsideAndItsBackupTakesOver) {
  disk->Plant(File, "garbage");
  // The name for the unreadable save is already in use, so it has to become -bad-2; the earlier
  // one may not be overwritten. The backup then takes the place of the save, and no -bak remains.
  disk->Plant(File + "-bad", "earlier garbage");
  disk->Plant(File + "-bak", SaveOf(1));

  EXPECT_EQ(LoadedDay(), 1);
  EXPECT_THAT(disk->Contents(),
              testing::ElementsAre(Pair(File, SaveOf(1)), Pair(File + "-bad", "earlier garbage"),
                                   Pair(File + "-bad-2", "garbage")));
  EXPECT_EQ(Logged("[DataStorage] Exception deserialize /saves/city as Dictionary<string, object>: "), 1);
  EXPECT_EQ(Logged("[DataStorage] Recover /saves/city from /saves/city-bak"), 1);
}

TEST_F(DataStorageTest, ASaveThatCouldBeNeitherReadNorMovedIsStillNotOverwritten) {
  disk->Plant(File, SaveOf(1));
  // No operation succeeds while the storage is opened, so it can neither read the save nor move it
  // aside. The file itself is sound, and the next successful save must put it aside before
  // writing.
  disk->CutPowerAfter(0);
  BinaryPersistentDataStorage storage(File);
  disk->Reboot();
  ASSERT_TRUE(SaveDay(storage, 2));
  EXPECT_THAT(disk->Contents(), testing::ElementsAre(Pair(File, SaveOf(2)), Pair(File + "-bad", SaveOf(1))));
}

TEST_F(DataStorageTest, AnObjectGetsItsRecordBackAndIsLeftAloneWithoutOne) {
  struct Plot : IDataPersistent {
    std::string Key() const override { return "plot"; }
    std::shared_ptr<AbstractPersistentData> GetPersistentData() override {
      return std::make_shared<Street::Plot>(state);
    }
    void BindPersistentData(const AbstractPersistentData& data) override {
      state = dynamic_cast<const Street::Plot&>(data);
    }
    Street::Plot state;
  } saved, loaded;
  Street::Register(types);
  saved.state.level = 3;
  loaded.state.level = 1;

  JsonPersistentDataStorage storage(File);
  // A plain number under the object's key is no record, so Load leaves the object with its level
  // of 1.
  SetInt(storage, "plot", 9);
  storage.Load(loaded);
  EXPECT_EQ(loaded.state.level, 1);

  storage.Store(saved);
  storage.Save();
  // A new storage reads the file, so the level of 3 has been through the serializer and back.
  JsonPersistentDataStorage(File).Load(loaded);
  EXPECT_EQ(loaded.state.level, 3);
}

TEST_F(DataStorageTest, ASaveOfALaterVersionLoadsWhatThisOneKnowsAndKeepsTheRestForIt) {
  // Real saves, in each of which a record's type was then renamed.
  const auto sample = [this](std::string_view name) {
    return realDisk->Read(app::SourceFolder() / "tests/fuzz/corpus/binary" / name).value();
  };
  const auto settingsFile = FileUtils::GetDocumentPath(SettingsDataStorage::FileName);
  const auto cityFile = FileUtils::GetDocumentPath("city1");
  disk->Plant(settingsFile, sample("later-settings.dat"));
  disk->Plant(cityFile, sample("later-city.dat"));
  // The city as a version before binary saves wrote it.
  const JsonSerializer json;
  const std::string jsonCity = json.Serialize(BinarySerializer().Deserialize(sample("later-city.dat")));
  disk->Plant(FileUtils::GetDocumentPath("city2"), jsonCity);

  // Everything this version knows must load although one record in the file has an unknown type.
  SettingsDataStorage settings(settingsFile, std::make_unique<BinarySerializer>());
  EXPECT_EQ(std::tuple(settings.Diamond(), settings.Candies(), settings.XP()), std::tuple(40, 7, 123));
  EXPECT_EQ(std::tuple(settings.Level(), settings.Taps(), settings.NotFirstTime(), settings.CurrentSkin()),
            std::tuple(7, 321, true, "default"));
  const auto city = CityDataStorage::CreateBinaryStorage("city1");
  EXPECT_EQ(std::tuple(city->Gold(), city->Unlocked()), std::tuple(10, true));
  const auto jsonStorage = CityDataStorage::CreateJsonStorage("city2");
  EXPECT_EQ(std::tuple(jsonStorage->Gold(), jsonStorage->Unlocked()), std::tuple(10, true));
  EXPECT_EQ(Logged("[DataStorage] Keeping halloween-2027 as it was read"), 1);
  // Two lines, because both the binary city and its JSON twin hold this record.
  EXPECT_EQ(Logged("[DataStorage] Keeping bulb-factory as it was read"), 2);

  // JSON gives the members back in the order of their names, so its content is compared.
  const std::tuple<PersistentDataStorage&, std::string, std::string, const ISerializer*> files[] = {
      {settings, "halloween-2027", sample("later-settings.dat"), nullptr},
      {*city, "bulb-factory", sample("later-city.dat"), nullptr},
      {*jsonStorage, "bulb-factory", jsonCity, &json}};
  for (const auto& [storage, renamed, bytes, content] : files) {
    for (const auto& [key, value] : storage) {
      // Only the renamed record is held as an UnknownRecord. GetData has nothing to give for it,
      // nor for the plain values, whose keys begin with an underscore.
      EXPECT_EQ(value.Get<UnknownRecord>() != nullptr, key == renamed) << key;
      EXPECT_EQ(!storage.GetData(key), key == renamed || key.starts_with('_')) << key;
    }
    storage.Save();
    const std::string saved = disk->Contents()[storage.Path()];
    if (content) {
      EXPECT_EQ(content->Serialize(content->Deserialize(saved)),
                content->Serialize(content->Deserialize(bytes)));
    } else {
      // Binary saves must come back byte for byte, which also proves that the order of entries and
      // the unknown record are untouched.
      EXPECT_EQ(saved, bytes);
    }
  }
  // Still the three planted files: nothing was put aside as unreadable and no backup remains.
  EXPECT_EQ(disk->Contents().size(), 3u);
}

TEST_F(DataStorageTest, ACityWhoseNumbersAreSavedAsOtherKindsLoadsAndKeepsThemSo) {
  using namespace support::save_bytes;
  const std::string city =
      realDisk->Read(app::SourceFolder() / "tests/fuzz/corpus/binary/later-city.dat").value();
  const auto file = FileUtils::GetDocumentPath("city1");
  // Each edit changes the stored kind of a number and leaves the rest of the save alone: a flag as
  // a byte, a key as unsigned, another flag as a signed byte and an enum with an unsigned base.
  std::string edited = WithEntryKind(city, CityDataStorage::UnlockedKey, Byte);
  edited = WithMemberKind(edited, "SecuredDouble", "key", UInt64);
  edited = WithMemberKind(edited, "BuildingData+Data", "lit", SByte);
  edited = WithMemberKind(edited, "BulbData+BulbType", "value__", UInt32);  // an enum of another width
  disk->Plant(file, edited);

  const auto storage = CityDataStorage::CreateBinaryStorage("city1");
  EXPECT_EQ(std::tuple(storage->Gold(), storage->Unlocked()), std::tuple(10, true));
  const auto* building = dynamic_cast<const BuildingData::Data*>(storage->GetData("c1-a1"));
  ASSERT_TRUE(building);
  EXPECT_TRUE(building->lit);
  // Of the city's secured doubles, only the power-up's two times have keys below 0, which no unsigned
  // number holds.
  EXPECT_EQ(Logged("keeps its default"), 2);
  EXPECT_EQ(Logged("the save holds System.UInt64 as SecuredDouble.key where System.Int64 belongs"), 2);
  // A key that does not fit costs only that member its value; no entry as a whole is given up.
  EXPECT_EQ(Logged("Ignoring"), 0);

  // A value of this version's is saved as such; one that it only reads stays as the file had it.
  storage->Save();
  EXPECT_EQ(disk->Contents().size(), 1u);
  EXPECT_THAT(disk->Contents()[file], HasSubstr(Named(CityDataStorage::UnlockedKey) + "\x08\x02"));
  EXPECT_TRUE(CityDataStorage::CreateBinaryStorage("city1")->Unlocked());
}

TEST_F(DataStorageTest, ARecordKeepsTheFieldsOfALaterVersionWhenItsObjectStoresAFreshOne) {
  struct Plot : IDataPersistent {
    std::string Key() const override { return "plot"; }
    std::shared_ptr<AbstractPersistentData> GetPersistentData() override {
      auto record = std::make_shared<Street::Data>();
      record->level = level;
      record->lamps.resize(2);  // built afresh, as the bulb factory builds its bulbs
      return record;
    }
    void BindPersistentData(const AbstractPersistentData& data) override {
      level = dynamic_cast<const Street::Data&>(data).level;
    }
    int level = 0;
  } plot;
  Street::Register(types);
  Street::Data sample;
  sample.lamps.resize(2);
  // The record is built as nodes, because a member that Street::Data does not have cannot be set
  // on the object itself.
  SaveNode record = ToSaveNode(engine::Value(sample));
  auto& read = std::get<SaveNode::Object>(record.value);
  read.members.push_back({"since", {std::int64_t{1} << 40}});
  // A lamp's member of a later version could land on another lamp of the list made afresh.
  auto& lamps =
      std::get<SaveNode::List>(std::ranges::find(read.members, "lamps", &SaveNode::Member::name)->node.value);
  std::get<SaveNode::Object>(lamps.items.at(0).value).members.push_back({"hue", {7}});
  disk->Plant(File, BinarySerializer().Serialize({SaveNode::Dictionary{{{"plot", record}}}}));

  BinaryPersistentDataStorage storage(File);
  storage.Load(plot);
  plot.level = 4;
  // The record that is stored here knows nothing of "since". The storage has to take that member
  // over from the record it read, while the level comes from the new one.
  storage.Store(plot);
  storage.Save();

  const SaveNode saved = BinarySerializer().Deserialize(disk->Contents()[File]);
  const auto& members = saved.As<SaveNode::Dictionary>().entries.at(0).node.As<SaveNode::Object>();
  EXPECT_EQ(members.At("since").As<std::int64_t>(), std::int64_t{1} << 40);
  // Three members are a lamp's own. A fourth would be the hue, carried over to a lamp that may not
  // be the one it belonged to.
  for (const SaveNode& lamp : members.At("lamps").As<SaveNode::List>().items)
    EXPECT_EQ(lamp.As<SaveNode::Object>().members.size(), 3u);
  Street::Data loaded;
  FromSaveNode(saved.As<SaveNode::Dictionary>().entries.at(0).node, loaded);
  EXPECT_EQ(loaded.level, 4);
}

// Runs the replay program on copies of two later saves. In the game real objects store their
// records on their own, which is when an unknown record under the same key could be lost.
TEST(GameSave, KeepsTheRecordsOfALaterVersionThatItsOwnObjectsWouldStoreUnderTheirKeys) {
  const platform::TemporaryFolder data;
  platform::DiskFileSystem disk;
  const auto corpus = app::SourceFolder() / "tests/fuzz/corpus/binary";
  disk.Write(data.Path() / "settings.dat", disk.Read(corpus / "later-settings.dat").value());
  disk.Write(data.Path() / "city1.dat", disk.Read(corpus / "later-city.dat").value());
  const auto log = data.Path() / "log";

  // The commands reach the program through its standard input. The restart in the middle makes two
  // runs, so the second one reads what the first has saved.
  const auto [exitCode, output] = support::Shell(
      fmt::format("harrowby-replay --data-dir {} --log {} - <<'END'\nwait 5\nrestart\nwait 1\nEND",
                  data.Path().string(), log.string()));
  ASSERT_EQ(exitCode, 0) << output;
  EXPECT_THAT(disk.Read(data.Path() / "settings.dat").value(), HasSubstr("HalloweenEvent+HauntingsData"));
  EXPECT_THAT(disk.Read(data.Path() / "city1.dat").value(), HasSubstr("BulbFactoryData+Line"));
  const std::string logged = disk.Read(log).value();
  for (const std::string_view key : {"halloween-2027", "bulb-factory"}) {
    const std::string line = fmt::format("{} keeps the other version's record", key);
    std::size_t lines = 0;
    // Counts the occurrences by searching again from one character after each hit.
    for (auto at = logged.find(line); at != std::string::npos; at = logged.find(line, at + 1)) ++lines;
    EXPECT_EQ(lines, 2u) << "once in each of the two runs";
  }
}

TEST_F(DataStorageTest, TypedAccessConvertsPlainValuesOnly) {
  BinaryPersistentDataStorage storage(File);
  SetLong(storage, "small", 2);
  SetLong(storage, "large", 1LL << 40);
  SetString(storage, "text", "12");
  SetSecuredDouble(storage, "gold", 5);

  // Plain values are converted as long as they fit: the long 2 reads as an int and as the mood
  // with that number, and the text "12" as a double. 1 << 40 is too large for an int, and "12" is
  // no bool.
  EXPECT_EQ(GetInt(storage, "small", 0), 2);
  EXPECT_EQ(GetDouble(storage, "text", 0), 12);
  EXPECT_EQ(Get(storage, "small", Street::Mood::Dark), Street::Mood::Festive);
  EXPECT_TRUE(GetBool(storage, "absent", true));
  EXPECT_THROW(GetInt(storage, "large", 0), std::overflow_error);
  EXPECT_THROW(GetBool(storage, "text", false), engine::FormatError);
  // Secured and plain numbers do not stand in for each other, in either direction.
  EXPECT_THROW(GetDouble(storage, "gold", 0), InvalidCastError);
  EXPECT_THROW(GetSecuredDouble(storage, "small", 0), InvalidCastError);
}

TEST_F(DataStorageTest, ACityOfAnEarlierVersionStaysInJsonEvenAfterAnInterruptedSave) {
  const auto old = FileUtils::GetDocumentPath("town");
  // While there is no file of either kind, the flag alone decides between the plain name and the
  // one with .dat.
  EXPECT_EQ(CityDataStorageResolver::Resolve("town", false)->Path(), old);
  EXPECT_EQ(CityDataStorageResolver::Resolve("town", true)->Path(), old.string() + ".dat");

  const auto first = CityDataStorage::CreateJsonStorage("town");
  first->SetGold(25);
  first->Save();
  // Leaves the disk as an interrupted save would, with only the backup. The resolver has to notice
  // it, or it would choose an empty binary city and the gold would be gone.
  disk->Rename(old, CityDataStorage::BackupPath(old));

  const auto city = CityDataStorageResolver::Resolve("town", true);
  EXPECT_EQ(city->Gold(), 25);
  city->Save();
  // The city goes back to its old name in JSON, although binary was asked for.
  EXPECT_THAT(disk->Contents()[old], testing::HasSubstr(R"("$type": "SecuredDouble)"));
}

TEST_F(DataStorageTest, WhileOnlyChangesAreSavedAFileIsWrittenWhenMoreThanItsTimeOfSaveDiffers) {
  // written tells whether the change alone is reason enough to write while only changes are saved.
  const struct {
    const char* change;
    void (*apply)(CityDataStorage&);
    bool written;
  } cases[] = {
      {"nothing", [](CityDataStorage&) {}, false},
      {"the time of the save", [](CityDataStorage& city) { city.SetLastActiveTime(160); }, false},
      {"the gold, and the time",
       [](CityDataStorage& city) {
         city.SetGold(26);
         city.SetLastActiveTime(160);
       },
       true},
  };
  for (const auto& [change, apply, written] : cases) {
    // Any other save, a pause's or a shut-down's, writes whatever changed: the time is what offline gold
    // needs.
    for (const bool changesOnly : {true, false}) {
      for (const bool reloaded : {false, true}) {
        SCOPED_TRACE(testing::Message() << change << (reloaded ? ", after a launch" : "")
                                        << (changesOnly ? "" : ", saving everything"));
        FreshDisk();
        auto city = CityDataStorage::CreateBinaryStorage("town");
        city->SetGold(25);
        city->SetLastActiveTime(100);
        city->Save();
        // A reloaded city has to compare itself with what it read, where the other one compares
        // itself with what it last wrote.
        if (reloaded) city = CityDataStorage::CreateBinaryStorage("town");
        apply(*city);
        const auto applied = city->LastActiveTime();
        // The bytes of an unchanged city are the same, so the file is marked to see whether it was written.
        const std::string before = disk->Contents()[city->Path()];
        disk->Plant(city->Path(), "unwritten");
        {
          // The mode holds for as long as the object lives, so the optional limits it to the one
          // save below.
          std::optional<SaveFile::ChangesOnly> scope;
          if (changesOnly) scope.emplace();
          city->Save();
        }
        const bool wrote = disk->Contents()[city->Path()] != "unwritten";
        // The mark is no readable save, so the real bytes have to return before the city is opened
        // again below.
        if (!wrote) disk->Plant(city->Path(), before);
        EXPECT_EQ(wrote, written || !changesOnly);
        // Once written, the new time is what a later change is compared with.
        city->SetLastActiveTime(220);
        // Only the time differs now, so this save must not write. The file keeps the time of the
        // save above, or 100 if that one wrote nothing.
        const SaveFile::ChangesOnly later;
        city->Save();
        EXPECT_EQ(CityDataStorage::CreateBinaryStorage("town")->LastActiveTime(), wrote ? applied : 100);
      }
    }
  }
}

TEST_F(DataStorageTest, WhileOnlyChangesAreSavedAFileNeverWrittenIsWritten) {
  const SaveFile::ChangesOnly changesOnly;
  // Nothing has been changed, but without a file there is nothing to compare with, so the save has
  // to create one.
  CityDataStorage::CreateBinaryStorage("town")->Save();
  EXPECT_EQ(disk->Contents().size(), 1);
}

TEST_F(DataStorageTest, TheFirstVersionsProfileMigratesOnce) {
  EXPECT_FALSE(JsonDataStorage::AwaitsMigration());
  const auto legacy = FileUtils::GetDocumentPath(JsonDataStorage::FileName);
  // The unreadable experience must not keep the other entries from being copied. With a key of 0
  // the masked 40 is the value itself.
  disk->Plant(legacy, R"({"$type": "System.Collections.Generic.Dictionary`2",
                          "__notfirsttime__": true, "__xp__": "lots",
                          "__diamond__": {"$type": "SecuredDouble", "key": 0, "masked": 40}})");
  ASSERT_TRUE(JsonDataStorage::AwaitsMigration());

  auto& profile = SettingsDataStorage::Instance();
  JsonDataStorage(legacy).CopyProfileTo(profile);
  EXPECT_EQ(profile.Diamond(), 40);
  EXPECT_TRUE(profile.NotFirstTime());
  // An entry missing from the old profile stays missing instead of being stored with a default.
  EXPECT_FALSE(profile.HasData("__taps__"));

  profile.Save();
  // The old file is still there, and of the new profile only the backup is left, as after an
  // interrupted save. That must count as migrated, or the old values would replace the newer ones.
  disk->Rename(profile.Path(), SaveFile::BackupPath(profile.Path()));
  EXPECT_FALSE(JsonDataStorage::AwaitsMigration());
}

}  // namespace
