/*
 * Sends saves through the binary, JSON and BSON serializers and checks what comes back. Most tests
 * build a SaveNode tree or a content map, serialize it, read it with ReadSave and compare the
 * typed values or the bytes of a second write. The others start from sample files in the corpus or
 * from bytes put together by hand. What a reader drops or replaces by a default is checked through
 * the log as well as through the values.
 */
#include "core/storage/formats/Serializers.h"

#include <filesystem>
#include <limits>

#include <gmock/gmock.h>

#include "app/AssetFolders.h"
#include "core/storage/CommonDataStorageExtension.h"
#include "platform/FileSystem.h"
#include "support/EngineTest.h"
#include "support/SampleSave.h"
#include "support/SaveBytes.h"
#include "support/SaveRoundTrip.h"

using namespace std::string_literals;
using support::ReadSave;
using support::SaveContent;

namespace {

const std::filesystem::path Corpus = app::SourceFolder() / "tests/fuzz/corpus";
const BinarySerializer binary;
const JsonSerializer json;
const BsonSerializer bson;
// The names are also the corpus folders that the last test walks. The pairs hold references, so
// the three serializers must live as long as this table.
const std::pair<std::string, const ISerializer&> Formats[] = {
    {"binary", binary}, {"json", json}, {"bson", bson}};

class Serializers : public EngineTest {
protected:
  // Runs before each test body, so that Street::Data can be written and read back as itself.
  // ToSaveNode throws on a record type that was not registered.
  Serializers() { Street::Register(types); }

  // Appending an absolute path with / replaces the left side, so the corpus test can hand in the
  // full paths of its directory iterator, provided that the source folder is absolute.
  std::string Sample(const std::filesystem::path& file) {
    return platform.files->Read(Corpus / file).value();
  }

  // Throws when the value is not held as a T, which ends the test with the type's name instead of
  // dereferencing an empty result.
  template <class T>
  static T Exactly(const engine::Value& value) {
    if (!value.Get<T>()) throw std::runtime_error("Not a " + engine::TypeOf<T>().name);
    return *value.Get<T>();
  }

  /// What Street.cs writes.
  static void ExpectMonosSample(SaveContent save) {
    // Counted before any lookup, since operator[] adds an entry for a key that is missing and
    // would hide the loss.
    EXPECT_EQ(save.size(), 9u);
    EXPECT_EQ(Exactly<SecuredDouble>(save["__gold__"]), 1500);
    EXPECT_EQ(Exactly<int>(save["count"]), 7);
    EXPECT_EQ(Exactly<std::int64_t>(save["taps"]), 1LL << 33);
    EXPECT_EQ(Exactly<float>(save["ratio"]), 0.1f);
    EXPECT_EQ(Exactly<double>(save["seconds"]), 1.5e9);
    // 200 characters are more than the 127 that fit a one-byte length prefix of seven bits, so
    // this covers a prefix of two bytes.
    EXPECT_EQ(Exactly<std::string>(save["long text"]), std::string(200, 'x'));
    EXPECT_TRUE(Exactly<bool>(save["flag"]));
    EXPECT_TRUE(save["nothing"].IsNone());

    const auto street = Exactly<Street::Data>(save["street"]);
    EXPECT_EQ(std::tuple(street.level.Value(), street.visits, street.lit, street.glow),
              std::tuple(12, 1LL << 40, true, 0.25f));
    EXPECT_THAT(street.route, testing::ElementsAre(3, 1, 4));
    // Stops before the indexing below could run past the end. It leaves only this function, and
    // the calling test goes on.
    ASSERT_EQ(street.lamps.size(), 3u);
    EXPECT_EQ(street.lamps[1].skin, "");
    EXPECT_EQ(street.lamps[2].skin, "café");
    EXPECT_EQ(street.lamps[2].mood, Street::Mood::Festive);
    EXPECT_EQ(street.lamps[2].power, 2.5);
  }
};

TEST_F(Serializers, ReadWhatMonoWroteAndWriteWhatMonoRead) {
  const SaveContent save = ReadSave(binary, Sample("binary/from-mono.dat"));
  ExpectMonosSample(save);
  // Compared byte for byte, so a change in the order or numbering of records fails here even if
  // the result could still be read.
  EXPECT_EQ(binary.Serialize(ToSaveNode(save)), Sample("binary/for-mono.dat"));
}

TEST_F(Serializers, KeepEveryTypeAndValue) {
  const SaveNode sample = ToSaveNode(ReadSave(binary, Sample("binary/from-mono.dat")));
  constexpr double Infinity = std::numeric_limits<double>::infinity();
  // A secured value is its key XOR its masked bits. Here the key is the inverted bits of 3.0 and
  // the masked part is all ones, so the XOR gives the bits of 3.0 again. All ones taken as a
  // double are a NaN, which JSON has no number for, and the value must still come back as 3.
  const SecuredDouble maskedAsNan(~std::bit_cast<std::int64_t>(3.0), ~std::uint64_t{0});
  // Json.NET uses the name "$type" to mark an object's type, so an entry that bears this name must
  // still be read as plain data.
  const SaveContent awkward = {{"$type", engine::Vec3(1, 2, 3)},
                               {"tint", engine::Color{0.5f, 0, 1, 1}},
                               {"far", -Infinity},
                               {"nan", maskedAsNan},
                               {"speed", SecuredFloat(0.1f)}};

  for (const auto& [name, format] : Formats) {
    SCOPED_TRACE(name);
    ExpectMonosSample(ReadSave(format, format.Serialize(sample)));
    SaveContent read = ReadSave(format, format.Serialize(ToSaveNode(awkward)));
    EXPECT_EQ(Exactly<engine::Vec3>(read["$type"]), engine::Vec3(1, 2, 3));
    EXPECT_EQ(Exactly<engine::Color>(read["tint"]).r, 0.5f);
    EXPECT_EQ(Exactly<double>(read["far"]), -Infinity);
    EXPECT_EQ(Exactly<SecuredDouble>(read["nan"]), 3);
    EXPECT_EQ(Exactly<SecuredFloat>(read["speed"]), 0.1f);
  }
}

TEST_F(Serializers, ReadAnOlderVersionsJsonWithFieldsMissingOrRetired) {
  SaveContent save = ReadSave(json, Sample("json/data.json"));
  EXPECT_EQ(Exactly<SecuredDouble>(save["__diamond__"]), 40);
  EXPECT_EQ(Exactly<SecuredLong>(save["__taps__"]), 1LL << 33);
  EXPECT_TRUE(Exactly<Street::Data>(save["street"]).lit);
  EXPECT_EQ(Exactly<Street::Data>(save["street"]).glow, 1);
}

TEST_F(Serializers, BuildNothingButSaveRecordsAndWriteAnyOtherEntryBackAsItWasRead) {
  using Object = SaveNode::Object;
  const SaveNode lamps{SaveNode::List{"Street+Lamp", {{Object{"Street+Lamp", {{"skin", {"café"s}}}}}}}};
  // None of these may become a typed entry: an unknown type, an engine type that is no save
  // record, a lamp outside a street, a secured value with a key but no masked part, a bare list
  // and a bare dictionary.
  const SaveNode intruders[] = {
      // JSON keeps the members of an object in alphabetical order only.
      {Object{"Unheard.Of",
              {{"lamps", lamps},
               {"route", {SaveNode::List{"System.Int32", {{3}}}}},
               {"visits", {std::int64_t{7}}}}}},
      {Object{"engine.Component"}},
      {Object{"Street+Lamp", {{"skin", {"café"s}}}}},
      {Object{"SecuredDouble", {{"key", {std::int64_t{1}}}}}},
      lamps,
      {SaveNode::Dictionary{{{"lit", {true}}}}},
  };
  for (const SaveNode& intruder : intruders) {
    // The plain number beside the intruder shows that the rest of the save still loads.
    const SaveNode save{SaveNode::Dictionary{{{"day", {3}}, {"entry", intruder}}}};
    for (const auto& [name, format] : Formats) {
      SCOPED_TRACE(name + " " + std::to_string(&intruder - intruders));
      const std::string bytes = format.Serialize(save);
      SaveContent read = ReadSave(format, bytes);
      EXPECT_EQ(Exactly<int>(read["day"]), 3);
      EXPECT_TRUE(read["entry"].Get<UnknownRecord>());
      EXPECT_EQ(format.Serialize(ToSaveNode(read)), bytes);
    }
  }
}

TEST_F(Serializers, KeepAMebibyteAtMostOfRecordsThatThisVersionDoesNotKnow) {
  // 256 references to one text of 4 KB, inside such a record.
  const std::string tree = Sample("binary/shared-tree.dat");
  // Repeated text counts each time it is referred to: 256 times 4096 bytes is 1,048,576, a full
  // mebibyte before any names are added. The entry is therefore dropped although the file stores
  // the text once.
  SaveContent read = ReadSave(binary, tree);
  EXPECT_EQ(Exactly<int>(read["day"]), 3);
  EXPECT_FALSE(read.contains("x"));
  EXPECT_EQ(Logged("[DataStorage] Dropping x, Unheard.Of: not known to this version"), 1);
  EXPECT_LT(binary.Serialize(ToSaveNode(read)).size(), tree.size());

  // The bound is on the whole file: the first that passes it is dropped.
  const SaveNode half{SaveNode::Object{"Unheard.Of", {{"text", {std::string(600'000, 'x')}}}}};
  read = ReadSave(binary, binary.Serialize({SaveNode::Dictionary{{{"a", half}, {"b", half}, {"c", {3}}}}}));
  EXPECT_TRUE(read["a"].Get<UnknownRecord>());
  EXPECT_FALSE(read.contains("b"));
  EXPECT_EQ(Exactly<int>(read["c"]), 3);
}

TEST_F(Serializers, AFieldSavedAsAnotherTypeKeepsItsDefaultAndTheRestLoads) {
  using Object = SaveNode::Object;
  const Object lamp{"Street+Lamp", {{"skin", {5}}, {"power", ToSaveNode(SecuredDouble(2.5))}}};
  const Object street{"Street+Data",
                      {{"level", {Object{"engine.Color"}}},
                       {"visits", {std::int64_t{5}}},
                       {"lit", {"yes"s}},
                       {"glow", {0.25f}},
                       {"route", {SaveNode::List{"System.Object", {{3}, {"x"s}}}}},
                       {"lamps", {SaveNode::List{"Street+Lamp", {{lamp}}}}}}};
  const SaveNode save{SaveNode::Dictionary{{{"one", {street}}, {"two", {street}}}}};

  for (const auto& [name, format] : Formats) {
    SCOPED_TRACE(name);
    // The counts below are for one format, so the lines of the format before it have to go.
    log.clear();
    SaveContent read = ReadSave(format, format.Serialize(save));
    for (const char* key : {"one", "two"}) {
      const auto data = Exactly<Street::Data>(read[key]);
      EXPECT_EQ(std::tuple(data.level.Value(), data.visits, data.lit, data.glow),
                std::tuple(0, 5, false, 0.25f));
      // Nothing of the list is kept, not even the 3 that would fit an int.
      EXPECT_TRUE(data.route.empty());
      ASSERT_EQ(data.lamps.size(), 1u);
      EXPECT_EQ(data.lamps[0].skin, "");
      // Defaults apply to single fields: the lamp whose skin was refused stays in the list and
      // keeps its saved power.
      EXPECT_EQ(data.lamps[0].power, 2.5);
    }
    // Two streets with four bad fields each give four lines and not eight. A field is reported
    // once, with the first entry that has it, which is why the lines below name "one".
    EXPECT_EQ(Logged("keeps its default"), 4);
    EXPECT_EQ(Logged("the save holds System.String where System.Boolean belongs"), 1);
    for (const char* field :
         {"Street.Data.level", "Street.Data.lit", "Street.Data.route", "Street.Lamp.skin"}) {
      EXPECT_EQ(Logged("[DataStorage] "s + field + " keeps its default in one: "), 1) << field;
    }
  }
}

TEST_F(Serializers, ANumberSavedAsAnotherKindLoadsWhereNothingIsLostAndElseKeepsItsDefault) {
  using namespace support::save_bytes;
  // Each kind swapped in is as wide as the one it replaces: one byte for lit, eight for visits,
  // four for key and masked. The bytes after it therefore still line up. A UInt64 loads as long as
  // its value fits an Int64: 5 does, while the bits of -1 read as unsigned are 2^64 - 1 and do
  // not. A DateTime is refused even with a value that would fit.
  const struct {
    const char* type;
    const char* member;
    Kind kind;
    std::int64_t visitsSaved;
    std::tuple<int, std::int64_t, bool> loaded;  // level, visits, lit
    const char* line;
  } cases[] = {
      {"Street+Data", "lit", Byte, 5, {12, 5, true}, nullptr},
      {"Street+Data", "lit", SByte, 5, {12, 5, true}, nullptr},
      {"Street+Data", "visits", UInt64, 5, {12, 5, true}, nullptr},
      {"Street+Data", "visits", UInt64, -1, {12, 0, true}, "System.UInt64 where System.Int64 belongs"},
      {"Street+Data", "visits", DateTime, 5, {12, 0, true}, "System.DateTime where System.Int64 belongs"},
      {"SecuredInt", "key", UInt32, 5, {12, 5, true}, nullptr},
      {"SecuredInt",
       "masked",
       Single,
       5,
       {0, 5, true},
       "System.Single as SecuredInt.masked where System.Int32 belongs"},
  };
  for (const auto& [type, member, kind, visitsSaved, loaded, line] : cases) {
    SCOPED_TRACE(testing::Message() << type << "." << member << " as " << static_cast<int>(kind) << ", "
                                    << visitsSaved);
    log.clear();
    Street::Data street;
    // 3 XOR 15 is 12, the level expected when both parts load. If masked is refused the level must
    // be 0 and not 3, which is what the key alone would give, so the secured value falls back as a
    // whole.
    street.level = SecuredInt(/*key*/ 3, /*masked*/ 15);
    street.visits = visitsSaved;
    street.lit = true;
    const SaveContent save = {{"day", 3}, {"street", street}};
    SaveContent read =
        ReadSave(binary, WithMemberKind(binary.Serialize(ToSaveNode(save)), type, member, kind));
    EXPECT_EQ(Exactly<int>(read["day"]), 3);
    const auto data = Exactly<Street::Data>(read["street"]);
    EXPECT_EQ(std::tuple(data.level.Value(), data.visits, data.lit), loaded);
    EXPECT_EQ(Logged("keeps its default"), line ? 1 : 0);
    if (line) EXPECT_EQ(Logged("the save holds "s + line), 1) << log.front();
  }
}

TEST_F(Serializers, ReadEveryPrimitiveKindOfTheBinaryFormatAndWriteItBackInItsKind) {
  using namespace support::save_bytes;
  // The text is how the tree holds the value, and the bytes are how the binary format stores it,
  // low byte first: -300 is 0xFED4 in sixteen bits, so D4 FE. The decimal is stored as text behind
  // its length, 6 for "-12.50". Literals with zero bytes need the s suffix, or they would end at
  // the first one.
  const struct {
    Kind kind;
    const char* type;
    std::string text;
    std::string bytes;
  } values[] = {
      {Byte, "System.Byte", "200", "\xC8"},
      {SByte, "System.SByte", "-5", "\xFB"},
      {Int16, "System.Int16", "-300", "\xD4\xFE"},
      {UInt16, "System.UInt16", "60000", "\x60\xEA"},
      {UInt32, "System.UInt32", "4000000000", "\x00\x28\x6B\xEE"s},
      {UInt64, "System.UInt64", "18446744073709551615", std::string(8, '\xFF')},
      {Char, "System.Char", "é", "\xC3\xA9"},
      {Decimal, "System.Decimal", "-12.50", "\x06-12.50"},
      {TimeSpan, "System.TimeSpan", "-2", "\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF"},
      {DateTime, "System.DateTime", "5249190080000000000", "\x00\x80\xE7\xFC\x90\xDE\xD8\x48"s},
  };
  for (const auto& [kind, type, text, bytes] : values) {
    SCOPED_TRACE(type);
    const SaveNode value{SaveNode::OtherPrimitive{type, text}};
    // Alone, in an array of its kind, and in a record that this version does not know.
    const SaveNode save{
        SaveNode::Dictionary{{{"alone", value},
                              {"array", {SaveNode::List{type, {value, value}, /*bare*/ true}}},
                              {"kept", {SaveNode::Object{"Unheard.Of", {{"value", value}}}}}}}};
    const std::string written = binary.Serialize(save);
    // A value on its own carries its kind directly before its bytes.
    EXPECT_THAT(written, testing::HasSubstr("\x08"s + static_cast<char>(kind) + bytes));
    // An array gives its length, 2, and its kind once, and the values follow with nothing between
    // them.
    EXPECT_THAT(written, testing::HasSubstr("\x02\x00\x00\x00"s + static_cast<char>(kind) + bytes + bytes));
    for (const auto& [name, format] : Formats) {
      SCOPED_TRACE(name);
      const std::string file = format.Serialize(save);
      const SaveContent read = ReadSave(format, file);
      ASSERT_TRUE(read.at("alone").Get<UnknownRecord>());
      const SaveNode& alone = read.at("alone").Get<UnknownRecord>()->node;
      EXPECT_EQ(alone.As<SaveNode::OtherPrimitive>().type, type);
      EXPECT_EQ(alone.As<SaveNode::OtherPrimitive>().text, text);
      EXPECT_EQ(format.Serialize(ToSaveNode(read)), file);
    }
  }
}

TEST_F(Serializers, KeepTheMembersOfAKnownRecordThatThisVersionDoesNotHaveAndWriteThemBack) {
  Street::Data street;
  street.lit = true;
  // With two lamps and an extra member on the second alone, a member written back to the wrong
  // lamp would show.
  street.lamps.resize(2);
  SaveNode record = ToSaveNode(engine::Value(street));
  // A later version's fields, after those that this one has: one of the record, one of the second lamp in
  // its list.
  auto& members = std::get<SaveNode::Object>(record.value).members;
  members.push_back({"since", {std::int64_t{1} << 40}});
  // Looked up only now, because the push_back above can invalidate an iterator into the members.
  const auto lampsField = std::ranges::find(members, "lamps", &SaveNode::Member::name);
  auto& lamp = std::get<SaveNode::Object>(std::get<SaveNode::List>(lampsField->node.value).items[1].value);
  lamp.members.push_back({"brand", {"Nova"s}});
  const SaveNode save{SaveNode::Dictionary{{{"day", {3}}, {"street", record}}}};

  for (const auto& [name, format] : Formats) {
    SCOPED_TRACE(name);
    const std::string bytes = format.Serialize(save);
    SaveContent read = ReadSave(format, bytes);
    EXPECT_TRUE(Exactly<Street::Data>(read["street"]).lit);
    // JSON gives the members back in the order of their names, so what it reads is what counts.
    const auto asRead = [&format](const std::string& written) {
      return format.Serialize(format.Deserialize(written));
    };
    EXPECT_EQ(asRead(format.Serialize(ToSaveNode(read))), asRead(bytes));
  }
}

TEST_F(Serializers, AValueOfOneTypeRefusesARecordItDoesNotKnowAndKeepsNothing) {
  Street::Data data;
  // An entry of a save can stay an UnknownRecord, but here the caller asks for a Street::Data, so
  // the mismatch has to surface as an exception.
  EXPECT_THROW(FromSaveNode({SaveNode::Object{"Unheard.Of"}}, data), SaveFormatError);
  EXPECT_EQ(Logged("Keeping"), 0);
}

TEST_F(Serializers, RefuseToWriteARecordThatCouldNotBeReadBack) {
  struct Unregistered : AbstractPersistentData {};
  const std::shared_ptr<AbstractPersistentData> record = std::make_shared<Unregistered>();
  // The failure comes while the data is still in memory, not at the next load.
  EXPECT_THROW(ToSaveNode(engine::Value(record)), SaveFormatError);
}

TEST_F(Serializers, BoundLengthsDepthAndReferences) {
  // Copies the four bytes as they lie in memory, which is low byte first on a little-endian
  // machine. The explicit length keeps zero bytes.
  const auto word = [](int number) { return std::string(reinterpret_cast<const char*>(&number), 4); };
  // Puts the same opening and closing bytes around the records, so the cases differ in their
  // records alone. Without the s suffix the leading zero byte would be lost.
  const auto file = [&](const std::string& records) {
    return "\0"s + word(1) + word(-1) + word(1) + word(0) + records + "\x0B";
  };
  const auto array = [&](int id, int length) { return "\x10" + word(id) + word(length); };
  const auto reference = [&](int id) { return "\x09" + word(id); };
  // Shows that the framing is accepted and that a reference may come before the array it names, so
  // the refusals below are due to the records themselves.
  ASSERT_NO_THROW(binary.Deserialize(file(array(1, 1) + reference(2) + array(2, 0))));

  std::string doubling, nesting;
  // Each array refers twice to the next one, so 29 of them would unfold into 2^29, or 536,870,912,
  // copies of the last.
  for (int id = 1; id < 30; ++id) doubling += array(id, 2) + reference(id + 1) + reference(id + 1);
  for (int id = 1; id < 100'000; ++id) nesting += array(id, 1);
  // In order: an array that contains itself, a reference to an id that no record has, the doubling
  // chain, arrays nested 99,999 deep, and an array that claims two billion items in 14 bytes of
  // records.
  for (const std::string& records :
       {array(1, 1) + reference(1), array(1, 1) + reference(2), doubling + array(30, 0), nesting,
        array(1, 2'000'000'000) + "\x0E" + word(2'000'000'000)}) {
    EXPECT_THROW(binary.Deserialize(file(records)), SaveFormatError);
  }

  EXPECT_THROW(json.Deserialize(std::string(100'000, '[') + std::string(100'000, ']')), SaveFormatError);
  std::string documents;
  // Each round opens a BSON document whose element k is again a document, which makes 100,000
  // levels.
  for (int i = 0; i < 100'000; ++i) documents += word(9) + "\x03k\0"s;
  EXPECT_THROW(bson.Deserialize(documents), SaveFormatError);
}

TEST_F(Serializers, SurviveTheFuzzersCorpusAndRefuseItCutShort) {
  for (const auto& [name, format] : Formats) {
    for (const auto& entry : std::filesystem::directory_iterator(Corpus / name)) {
      SCOPED_TRACE(entry.path());
      const std::string bytes = Sample(entry.path());
      // Two bools must differ here: a file ending in .refused has to be refused, and any other has
      // to survive.
      EXPECT_NE(support::SurvivesOrIsRefused(format, bytes), entry.path().extension() == ".refused");
      // Tries prefixes of 0, 3, 6 and so on bytes, and stops before the one that lacks just the
      // last byte: for 10 bytes the longest is 6. Adding to size instead of subtracting from
      // bytes.size() keeps an empty file from wrapping around.
      for (std::size_t size = 0; size + 1 < bytes.size(); size += 3) {
        ASSERT_FALSE(support::SurvivesOrIsRefused(format, bytes.substr(0, size))) << size;
      }
    }
  }
}

}  // namespace
