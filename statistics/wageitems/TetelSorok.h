#pragma once
// The few fields the wage-item tables take of a month's item lines. Decoding whole 400-byte lines
// of twelve months costs many times the reading of the files, so only these are read.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TetelSor {
  int32_t ssz = 0, jvssz = 0, JVMssz = 0;
  std::string kod, nev;
  double sz_ert = 0;
  double sz_alap = 0;   // the base the line's amount was reckoned from
};

// The item lines of month `honap` through the refreshed local copy of BERD<mm>.DTA; a missing
// file is empty. `kell`, when given, keeps only the lines of the relationships it accepts.
std::vector<TetelSor> HaviTetelSorok(int honap, const std::function<bool(int32_t ssz, int32_t jvssz)>& kell = {});
// The same keeping only the lines whose code `kodja` accepts: the others are never built.
std::vector<TetelSor> HaviTetelSorokSzurve(int honap, const std::function<bool(int32_t ssz, int32_t jvssz)>& kell,
                                          const std::function<bool(const std::string& kod)>& kodja);
// The lines of month `honap` whose code `kodja` accepts, read where BERD<mm>.DTA lies: a table of a
// few codes over the whole year reads every line of twelve months and builds only the ones it keeps.
std::vector<TetelSor> HaviTetelSorokKodra(int honap, const std::function<bool(const std::string& kod)>& kodja);
// The lines of month `honap` through the refreshed local copy of BERD<mm>.DTA, each handed to
// `sor` as it is read, without a list of them; `kodja`, when given, passes over the lines whose code
// it refuses before the rest of the line is read, and `db` first hears how many lines there are.
void HaviTetelSorBejaras(int honap, const std::function<bool(const std::string& kod)>& kodja,
                         const std::function<void(const TetelSor&)>& sor, const std::function<void(int64_t)>& db = {});
