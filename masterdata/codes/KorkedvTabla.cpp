#include "masterdata/codes/Kodtablak.h"

#include <cstdio>
#include <map>

namespace {
// The groups of the list: within a group the five-digit codes run without gaps.
struct Csoport {
  int elso;
  int utolso;
};
constexpr Csoport kCsoportok[] = {
    {1001, 1141},  {2001, 2006},   {3001, 3002},   {4001, 4005},   {5001, 5388},
    {6002, 6005},  {7001, 7013},   {8001, 8003},   {9001, 9001},   {10001, 10050},
    {11001, 11065}, {12001, 12023}, {13001, 13005}, {14001, 14032},
};
}  // namespace

const Kodtabla& KorkedvTabla() {
  // Only these titles are carried; every other entry is its job code alone, which is what the
  // readers of the records take from it.
  static const std::map<int, const char*> cimek = {
      {1001, "vájár"},
      {2001, "fúrómester (fúrótoronynál)"},
      {3001, "keszonos"},
      {4001, "zártcsatorna tisztító"},
      {5001, "adagoló (kohó- és gépipar)"},
      {6002, "kazántisztító"},
      {7001, "előfonó (minden textilipai (fésűs, kártolt, nyújtott) előfonó tevékenység)"},
      {7003, "fonó (minden fonó tevékenység: fésűs, kártolt, nyújtott eljárás, harangfonás, gyűrűs- és"},
      {8001, "magyar gőzös és platnis kemencénél lapátos vető"},
      {9001, "hűtőházi rakodó"},
      {10001, "Sugárzó, radioaktív anyagokkal és készítményekkel dolgozó orvos,"},
      {11001, "mozdonykísérő (közlekedésnél végzett munka)"},
      {12001, "repülőgép-vezető"},
      {13001, "iniciáló robbanóanyag gyártása: durranóhigany, ólomazid, talliumazid, tricinát, tetrazin, "
              "csappantyúelegy, gyutacselegy, kislőszerelegy"},
      {14001, "főtávírász"},
      {14032, "harcálláspont-technikus"},
  };
  static const Kodtabla t = [] {
    Kodtabla l{"Nem korkedvezményes munkakör"};
    for (const Csoport& cs : kCsoportok)
      for (int kod = cs.elso; kod <= cs.utolso; ++kod) {
        char szam[8];
        std::snprintf(szam, sizeof szam, "%05d", kod);
        auto c = cimek.find(kod);
        l.push_back(c == cimek.end() ? std::string(szam) : std::string(szam) + " " + c->second);
        // The title of 07003 ran over into an entry of its own; the stored positions of every
        // later entry count it, so it stays.
        if (kod == 7003) l.push_back("szelfaktorfonás)");
      }
    return l;
  }();
  return t;
}
