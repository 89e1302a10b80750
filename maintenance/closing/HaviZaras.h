#pragma once
// The monthly closing: every result of the month that has no closing date gets the working
// date, so that it can no longer be deleted nor repaired by the monthly data check. Results
// closed before keep their date; nothing else of the file changes.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// A result as the data check saw it: employee, relationship, calculation number and recording
// time. A result recorded again (deleted and redone) has another recording time.
using ZarasKulcs = std::tuple<int32_t, int32_t, int32_t, std::string>;
// The results of month `honap` as the shared file holds them now.
std::set<ZarasKulcs> HaviEredmenyKulcsok(int honap);

struct HaviZarasEredmeny {
  int64_t lezarva = 0;     // results stamped
  int64_t kimaradt = 0;    // open results the check did not see (recorded after it): left open
  // Open calculations whose inputs moved since their recording, in the clerk's words: the month
  // is not closed at all while one is there.
  std::vector<std::string> elavult;
};
// Stamps `datum` (its first 10 characters) into the open results of month `honap` (1..12) as one
// change of the company: either every result stamped gets it or none does. With `latott`, only
// the results among them are stamped, decided under the closing's lock: a calculation a colleague
// recorded after the data check stays open and is counted. A month holding a stale calculation
// (ElavultSzamfejtesek) is not closed: its figures would be closed as no state gave them. `csik` hears the progress 0..100.
HaviZarasEredmeny HaviZaras(int honap, const std::string& datum, const std::function<void(int)>& csik = {},
                            const std::set<ZarasKulcs>* latott = nullptr);
