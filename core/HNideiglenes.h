/*
 * Describes the 176-byte HNtype record with one shared buffer and file, and opens a separate file
 * for each month of the work date.
 */
#pragma once
// TEMPORARY stand-in until the log record type lands on main; removed on rebase.
#include "core/AdatUnit.h"
#include "core/Record.h"
struct HNtype : rec::Record<HNtype, 176> {
  int32_t kezelo = 0;
  std::string kezelonev;
  int32_t cegkod = 0;
  std::string cegnev;
  std::string cegkonyvt;
  std::string munkaido;
  std::string rendszerido;
  std::string szoveg;
  // The offsets fix the place of each field in the file. A text field takes one byte more than its
  // length: cegnev at 40 with length 20 is followed by cegkonyvt at 61.
  static const rec::Layout<HNtype>& layout() {
    static const auto L = rec::Layout<HNtype>("HNtype", 176)
                              .i32("kezelo", 0, &HNtype::kezelo)
                              .text("kezelonev", 4, 30, &HNtype::kezelonev)
                              .i32("cegkod", 36, &HNtype::cegkod)
                              .text("cegnev", 40, 20, &HNtype::cegnev)
                              .text("cegkonyvt", 61, 20, &HNtype::cegkonyvt)
                              .text("munkaido", 82, 19, &HNtype::munkaido)
                              .text("rendszerido", 102, 19, &HNtype::rendszerido)
                              .text("szoveg", 122, 50, &HNtype::szoveg);
    return L;
  }
};
inline HNtype HNrek;
inline RecordFile HNfile(HNtype::kSize);
#include "core/RunState.h"
inline void HNnyitas() {
  // The separator at position 4 is skipped: "2024.03.15" gives "HN202403.dta".
  HNfile.Assign(WFajl("HN" + MunkaDatum.substr(0, 4) + MunkaDatum.substr(5, 2) + ".dta"));
  NyitasVagyLetrehozas(HNfile);
}
