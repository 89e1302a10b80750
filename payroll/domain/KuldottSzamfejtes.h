#pragma once
// What the month's calculation numbers owe to the money sent: a number that named a payment is
// never given again, not even after a restore brought back month files older than the record of
// what was sent. `KovetkezoHanyadik` of the month and the recording both count it.
#include <cstdint>
#include <functional>

// The highest calculation number of the relationship's month that a record of money sent names
// (0: none); the bank export's record answers it (connected at start-up). Throws IoError when the
// record cannot be read.
inline std::function<int32_t(int honap, int32_t ssz, int32_t jvssz)> SzamfejtesKuldottSzama;
// Its answer, 0 when it is not connected.
inline int32_t KuldottSzamfejtesSzam(int honap, int32_t ssz, int32_t jvssz) {
  return SzamfejtesKuldottSzama ? SzamfejtesKuldottSzama(honap, ssz, jvssz) : 0;
}
