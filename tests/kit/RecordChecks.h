#pragma once
// Checks over every registered record layout, shared by the test programs of each library (each
// sees the layouts of the libraries it links), and byte builders for expected record images.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/files/Record.h"

namespace kit {

// Every field lies inside its record and no two fields overlap.
void CheckRegisteredLayouts();

// Every registered type, fed random bytes: re-encoding over the bytes read gives them back
// unchanged, and encoding the decoded values over a blank record stores every field's value at
// its own place (texts cut to capacity, flags as 0/1) and nothing anywhere else.
void CheckRegisteredRoundTrips();

// One row of a record type's field table: a field (or an array of `count` fields named
// "name[i]", `stride` bytes apart; with `cols` a row-major matrix "name[i][j]") at its offset,
// its width in bytes and its kind. A text of capacity n is n + 1 bytes wide.
struct FieldRow {
  const char* name;
  int offset;
  int width;
  rec::Kind kind;
  int count = 1;
  int stride = 0;  // 0: the width
  int cols = 0;
};
// The registered layout of `type` holds exactly the fields of the table, each at its offset,
// width and kind: a field moved by one byte, widened, retyped, added or dropped fails.
void CheckFieldTable(const std::string& type, int size, const std::vector<FieldRow>& table);

// Expected record images: a blank record of `size` bytes with the listed pieces at their offsets.
struct Piece {
  int offset;
  std::vector<uint8_t> bytes;
};
std::vector<uint8_t> Image(int size, const std::vector<Piece>& pieces);
std::vector<uint8_t> TextBytes(const std::string& s);  // length byte and characters
std::vector<uint8_t> I32Bytes(int32_t v);
std::vector<uint8_t> RealBytes(double v);

}  // namespace kit
