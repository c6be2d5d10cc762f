#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

// The four sides of a location. Bottom lies at the location's lower y: the
// map's y axis points upward.
enum TZRSide : std::uint8_t { sideLeft = 0, sideRight = 1, sideTop = 2, sideBottom = 3 };

// Every side, in the order sides are listed, drawn and described.
inline constexpr std::array<TZRSide, 4> kAllSides = {sideLeft, sideRight, sideTop, sideBottom};

// A set of sides held in one byte, bit n for the side with ordinal n. Bits 4
// to 7 are kept as read, so a byte from a file is written back unchanged;
// every test of a side looks only at that side's bit.
class TZRSides {
 public:
  constexpr TZRSides() = default;
  constexpr TZRSides(std::initializer_list<TZRSide> sides) {
    for (TZRSide side : sides) bits_ = static_cast<std::uint8_t>(bits_ | Bit(side));
  }
  static constexpr TZRSides FromByte(std::uint8_t byte) {
    TZRSides sides;
    sides.bits_ = byte;
    return sides;
  }

  constexpr std::uint8_t Byte() const { return bits_; }
  constexpr bool Contains(TZRSide side) const { return (bits_ & Bit(side)) != 0; }

  friend constexpr bool operator==(TZRSides, TZRSides) = default;

 private:
  static constexpr std::uint8_t Bit(TZRSide side) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(side));
  }

  std::uint8_t bits_ = 0;
};

// The state of the door a side shows.
enum TZRDoorState : std::uint8_t { doorOpen = 0, doorClosed = 1, doorNone = 2 };

// "Слева ", "Справа ", "Сверху ", "Снизу " for the sides in the set, in side
// order; each ends in a blank. The empty text for no side.
std::string SidesText(TZRSides sides);
