// Random maps of every kind of value survive writing, reading and writing
// again: the same bytes except the ids that reading renumbers, and the same
// model state.
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <fstream>
#include <random>

#include "tests/support/bytes.h"
#include "zorvan-map/map/map_file.h"
#include "zorvan-map/map/unit.h"
#include "zorvan-map/walls/ZorvanParts.h"
#include "zorvan-map/walls/registration.h"
#include "zorvan-map/walls/wall.h"

namespace {

using testing_support::Bytes;

// Makes a series of maps from one seed; the same seed gives the same maps in the same order, so a
// failing round can be repeated. All values come from one generator, so adding, dropping or moving
// a draw changes everything drawn after it.
class RandomMaps {
 public:
  explicit RandomMaps(std::uint64_t seed) : random_(seed) {}

  // Builds a map of 0 to 11 objects, about a third of them units. The map adopts its axes, so it
  // can be handed out alone.
  std::unique_ptr<TZRMap> Next() {
    auto map = std::make_unique<TZRMap>();
    auto axes = std::make_unique<TZRAxesSystem>();
    axes->SetOriginX(Int());
    axes->SetOriginY(Int());
    axes->SetScaleX(AnyDouble());
    axes->SetScaleY(AnyDouble());
    map->AdoptAxesSystem(std::move(axes));
    map->SetLocationSize(Int());
    map->SetMaxX(Int());
    map->SetMaxY(Int());
    const int objects = static_cast<int>(random_() % 12);
    for (int i = 0; i < objects; ++i) {
      if (random_() % 3 == 0) {
        map->Add(Unit());
      } else {
        map->Add(Wall());
      }
    }
    return map;
  }

 private:
  // Keeps the low 32 bits of a draw, so negative numbers come up as often as positive ones.
  std::int32_t Int() { return static_cast<std::int32_t>(random_()); }
  std::uint8_t Byte() { return static_cast<std::uint8_t>(random_()); }
  // Any bit pattern: NaNs, infinities, denormals and negative zero included.
  double AnyDouble() { return std::bit_cast<double>(random_()); }

  std::unique_ptr<TZRWall> Wall() {
    auto wall = std::make_unique<TZRWall>();
    wall->SetX(Int());
    wall->SetY(Int());
    wall->SetSides(TZRSides::FromByte(Byte()));
    const int doors = static_cast<int>(random_() % 4);
    for (int i = 0; i < doors; ++i) {
      auto door = std::make_unique<TZRDoor>();
      door->SetSides(TZRSides::FromByte(Byte()));
      door->SetClosed(random_() % 2 == 0);
      wall->Parts().AddPart(std::move(door));
    }
    return wall;
  }

  std::unique_ptr<TZRUnit> Unit() {
    auto unit = std::make_unique<TZRUnit>();
    unit->SetX(Int());
    unit->SetY(Int());
    unit->SetVelocityX(AnyDouble());
    unit->SetVelocityY(AnyDouble());
    unit->SetPositionX(AnyDouble());
    unit->SetPositionY(AnyDouble());
    return unit;
  }

  std::mt19937_64 random_;
};

// Zeroes the id and NextId fields of a map file written in the current
// version, which reading renumbers; everything else must be kept.
class IdMask {
 public:
  explicit IdMask(Bytes bytes) : bytes_(std::move(bytes)) {}

  // Walks the bytes in the order they were written: the map's header, its objects, 12 bytes of
  // numbers and one more header; what follows stays as it is. A field added to the format must be
  // stepped over here too, or the later zeroes land on the wrong bytes. The position is not set
  // back, so one mask serves one call.
  Bytes Masked() {
    Header();
    Container([this](const std::string& tag) { Object(tag); });
    pos_ += 12;  // MaxX, MaxY, LocationSize
    Header();
    return bytes_;
  }

 private:
  // Four bytes of length, then that many characters with no end mark: "TZRWall" takes 4 + 7 = 11
  // bytes.
  std::string Text() {
    const std::int32_t length = Int();
    std::string text(bytes_.begin() + static_cast<long>(pos_),
                     bytes_.begin() + static_cast<long>(pos_) + length);
    pos_ += static_cast<std::size_t>(length);
    return text;
  }
  // Lowest byte first: the bytes 1, 2, 0, 0 read as 1 + 2 * 256 = 513, and four bytes of 255 as
  // -1.
  std::int32_t Int() {
    std::int32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= bytes_[pos_ + i] << (8 * i);
    pos_ += 4;
    return value;
  }
  void ZeroInt() {
    for (int i = 0; i < 4; ++i) bytes_[pos_++] = 0;
  }
  // The four bytes between the text and the id are stepped over, not zeroed, so they are still
  // compared.
  void Header() {
    Text();
    pos_ += 4;
    ZeroInt();
  }
  template <class Child>
  void Container(Child child) {
    // The list begins with the index of its last item, not with a count: 2 means three items, and
    // at -1 the loop does not run.
    const std::int32_t last = Int();
    ZeroInt();
    for (std::int32_t i = 0; i <= last; ++i) child(Text());
  }
  // The tag decides how many bytes follow. A wall has its list of doors before its own sides;
  // anything else is taken for a unit, with four doubles of 8 bytes.
  void Object(const std::string& tag) {
    Header();
    pos_ += 8;  // X, Y
    if (tag == "TZRWall") {
      Header();
      Container([this](const std::string&) {
        Header();
        pos_ += 2;  // sides, closed
      });
      pos_ += 1;  // sides
    } else {
      pos_ += 32;  // velocity and exact position
    }
  }

  Bytes bytes_;
  std::size_t pos_ = 0;
};

TEST(RandomMaps, WritingReadingAndWritingAgainKeepsEverythingButIds) {
  RegisterZorvanClasses();
  RandomMaps maps(20261215);
  for (int round = 0; round < 300; ++round) {
    const auto original = maps.Next();
    const Bytes first = testing_support::Written(*original);
    const auto read = ReadMapBytes(first);
    const Bytes second = testing_support::Written(*read);
    ASSERT_EQ(IdMask(second).Masked(), IdMask(first).Masked()) << "round " << round;
    // An empty map is left out, as it has no objects whose ids could differ.
    if (original->Count() > 0) {
      ASSERT_NE(first, second) << "reading renumbers, so the ids differ";
    }

    ASSERT_EQ(read->Count(), original->Count());
    for (std::int32_t i = 0; i < read->Count(); ++i) {
      const TZRLocationObject& a = *original->GetItem(i);
      const TZRLocationObject& b = *read->GetItem(i);
      // The casts of b below rest on this check: with equal class names, b is a wall or a unit
      // whenever a is.
      ASSERT_STREQ(a.ClassName(), b.ClassName());
      ASSERT_EQ(a.X(), b.X());
      ASSERT_EQ(a.Y(), b.Y());
      if (const auto* wall = dynamic_cast<const TZRWall*>(&a)) {
        const auto& other = static_cast<const TZRWall&>(b);
        ASSERT_EQ(wall->Sides(), other.Sides());
        ASSERT_EQ(wall->Parts().Count(), other.Parts().Count());
        for (std::int32_t p = 0; p < wall->Parts().Count(); ++p) {
          const auto& door = static_cast<const TZRDoor&>(*wall->Parts().GetItem(p));
          const auto& other_door = static_cast<const TZRDoor&>(*other.Parts().GetItem(p));
          ASSERT_EQ(door.Sides(), other_door.Sides());
          ASSERT_EQ(door.Closed(), other_door.Closed());
          // A door that was read must name the list it now sits in as its owner.
          ASSERT_EQ(other_door.Owner(), &other.Parts());
        }
      } else {
        const auto& unit = static_cast<const TZRUnit&>(a);
        const auto& other = static_cast<const TZRUnit&>(b);
        for (auto field :
             {&TZRUnit::VelocityX, &TZRUnit::VelocityY, &TZRUnit::PositionX, &TZRUnit::PositionY}) {
          // Compared as bits, since a NaN is unequal even to itself, while negative zero would
          // pass for zero.
          ASSERT_EQ(std::bit_cast<std::uint64_t>((unit.*field)()),
                    std::bit_cast<std::uint64_t>((other.*field)()));
        }
      }
    }
  }
}

// A file larger than the buffer it is read through reads as its bytes do:
// atoms and names cross the points where the buffer is filled again.
TEST(RandomMaps, AFileReadsAsItsBytesDo) {
  RegisterZorvanClasses();
  RandomMaps maps(14);
  TZRAxesSystem axes;
  TZRMap map;
  map.SetAxesSystem(&axes);
  // Each random map's own bytes count what its objects add, so the map is
  // written once at the end.
  for (std::size_t size = 0; size < (std::size_t{5} << 19);) {
    const auto more = maps.Next();
    // The loop goes on until the sum reaches 5 * 2^19 = 2,621,440 bytes. A map without objects
    // still adds its own few bytes.
    size += testing_support::Written(*more).size();
    // Taken from the end, so the indices still to come stay valid as the map shrinks.
    for (std::int32_t i = more->Count() - 1; i >= 0; --i) {
      std::vector<std::unique_ptr<TZRNoun>> taken = more->Take({i});
      // Take gives back the base type, so the pointer is released and wrapped again at once as the
      // type Add wants; ownership passes on without a copy.
      map.Add(
          std::unique_ptr<TZRLocationObject>(static_cast<TZRLocationObject*>(taken[0].release())));
    }
  }
  const Bytes bytes = testing_support::Written(map);
  const std::string path = ::testing::TempDir() + "zr-random-map.zrm";
  {
    // The inner block closes the file, so that all bytes are written out before it is read.
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  // Both sides read the same bytes and so renumber them alike; no mask is needed.
  EXPECT_EQ(testing_support::Written(*ReadMapFile(path)),
            testing_support::Written(*ReadMapBytes(bytes)));
  std::remove(path.c_str());
}

}  // namespace
