#pragma once

#include "tests/support/bytes.h"

namespace testing_support {

// The empty map the editor holds right after start: 87 bytes.
inline Bytes StartUpMapFile() {
  return Hex(
      "06 00 00 00 'TZRMap' 04 00 00 00 00 00 00 00 FF FF FF FF 00 00 00 00"
      "28 00 00 00 28 00 00 00 1E 00 00 00"
      "0D 00 00 00 'TZRAxesSystem' 04 00 00 00 00 00 00 00"
      "00 00 00 00 91 01 00 00 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 F0 BF");
}

// The same map with one wall at (2, 3), sides left and top: 167 bytes.
inline Bytes OneWallMapFile() {
  return Hex(
      "06 00 00 00 'TZRMap' 04 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00"
      "07 00 00 00 'TZRWall' 07 00 00 00 'TZRWall' 04 00 00 00 00 00 00 00"
      "02 00 00 00 03 00 00 00"
      "15 00 00 00 'TZRWallPartsContainer' 04 00 00 00 00 00 00 00 FF FF FF FF 00 00 00 00"
      "05"
      "28 00 00 00 28 00 00 00 1E 00 00 00"
      "0D 00 00 00 'TZRAxesSystem' 04 00 00 00 00 00 00 00"
      "00 00 00 00 91 01 00 00 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 F0 BF");
}

// The map record of older writers, version 1: no Id, NextId, location size or
// axes record; the same wall inside, in the record of today: 116 bytes.
inline Bytes Version1MapFile() {
  return Hex(
      "06 00 00 00 'TZRMap' 01 00 00 00 00 00 00 00"
      "07 00 00 00 'TZRWall' 07 00 00 00 'TZRWall' 04 00 00 00 00 00 00 00"
      "02 00 00 00 03 00 00 00"
      "15 00 00 00 'TZRWallPartsContainer' 04 00 00 00 00 00 00 00 FF FF FF FF 00 00 00 00"
      "05"
      "28 00 00 00 28 00 00 00");
}

}  // namespace testing_support
