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

// A wall at column -1, row -1 with all four sides, on a map whose locations
// are 2147483647 pixels wide and whose origin lies on row 200 of the image:
// the wall's right side runs down column 0 from two billion pixels above the
// image to row 200, its top side along row 200 from two billion pixels to the
// left. 167 bytes.
inline Bytes HugeWallMapFile() {
  return Hex(
      "06 00 00 00 'TZRMap' 04 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00"
      "07 00 00 00 'TZRWall' 07 00 00 00 'TZRWall' 04 00 00 00 00 00 00 00"
      "FF FF FF FF FF FF FF FF"
      "15 00 00 00 'TZRWallPartsContainer' 04 00 00 00 00 00 00 00 FF FF FF FF 00 00 00 00"
      "0F"
      "28 00 00 00 28 00 00 00 FF FF FF 7F"
      "0D 00 00 00 'TZRAxesSystem' 04 00 00 00 00 00 00 00"
      "00 00 00 00 C8 00 00 00 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 F0 BF");
}

}  // namespace testing_support
