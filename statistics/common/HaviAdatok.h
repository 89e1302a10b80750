#pragma once
// What the statistics tables read of a company's year, each file read once per run and indexed:
// the master data (employees, relationships, job entries) from this workstation's fresh local
// copies, and a month's working time, results and wage-item lines. A table walks the month's
// records once and looks everything else up here, never re-reading a file per record.
//
//   const TorzsAdatok torzs = TorzsOlvasas();
//   const HaviAdatok ho = HaviOlvasas(5);
//   for (const HMIDtype& m : ho.munkaido)
//     if (const JVMtype* b = torzs.Munka(m.ssz, m.jvssz, m.JVMssz)) ...
//
// A month file that is missing counts as empty and is never created: a table of a month nobody
// has recorded is a table of zeros, not a new file in the year folder.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "core/files/DolgozoRekordHelyek.h"
#include "core/files/MezoOlvaso.h"
#include "core/files/RecordIndex.h"
#include "statistics/common/KulcsIndex.h"
#include "masterdata/Rekordok.h"
#include "payroll/Rekordok.h"

using Kulcs2 = std::tuple<int32_t, int32_t>;
using Kulcs3 = std::tuple<int32_t, int32_t, int32_t>;

// What the reports print or test of an employee: a few dozen bytes where the whole record
// decoded is three kilobytes, so that a large office's employees stay in the processor's cache.
struct DolgozoKivonat {
  int32_t ssz = 0;
  std::string nev;  // `DolgozoNev`
  std::string adoazon, allamp, szulido;
  int32_t neme = 0;
};
DolgozoKivonat Kivonat(const DOLGOZOKtype& d);

struct TorzsAdatok {
  // The employees decoded whole, as a caller filled them; `TorzsOlvasas` leaves this empty and
  // looks each employee up in the file instead (`dolgozoFajl`).
  std::vector<DOLGOZOKtype> dolgozok;
  // The employees' file, each employee read and decoded when looked up: a large office's
  // employees decoded at once are three kilobytes each, taken from fresh memory.
  std::shared_ptr<DolgozoRekordHelyek> dolgozoFajl;
  // The employees' abstracts: read alone (`TorzsStatAdatok`, `dolgozok` left empty), or made
  // from `dolgozok` by `Indexeles`.
  std::vector<DolgozoKivonat> kivonatok;
  std::vector<JVtype> jogviszonyok;
  std::vector<JVMtype> munkak;
  // Set when the relationships and job entries were left in their files (`jogviszonyok` and
  // `munkak` stay empty and unindexed): `JogviszonyBejaras` walks the relationships there and
  // looks each employee's job entries up in theirs.
  std::string jogviszonyFajl;
  std::shared_ptr<DolgozoRekordHelyek> munkaFajl;
  KulcsIndex<int32_t> dolgozoIndex;
  KulcsIndex<int32_t> kivonatIndex;
  KulcsIndex<Kulcs2> jogviszonyIndex;   // employee, relationship
  KulcsIndex<Kulcs3> munkaIndex;        // employee, relationship, job entry
  KulcsIndex<int32_t> munkaDolgozoIndex;  // employee

  void Indexeles();
  // The employee's first record in file order; none when missing.
  std::optional<DOLGOZOKtype> Dolgozo(int32_t ssz) const;
  bool VanDolgozo(int32_t ssz) const;
  // The first matching record, or nullptr.
  const DolgozoKivonat* DolgozoAdatai(int32_t ssz) const;
  const JVtype* Jogviszony(int32_t ssz, int32_t jvssz) const;
  const JVMtype* Munka(int32_t ssz, int32_t jvssz, int32_t jvmssz) const;
  // `ErvenyesMunka` of `jv` on `datum` over the employee's job entries in file order (only those
  // of the relationship's number with `csakSajat`).
  JVMtype MunkaDatumra(const JVtype& jv, const std::string& datum, bool csakSajat = false) const;
  // `SzamfejtesMunkaja`: the entry of `jv` a calculation ran on, else the one in force on `datum`.
  JVMtype MunkaSzamfejtesre(const JVtype& jv, int32_t JVMssz, const std::string& datum) const;
  // Every relationship in file order with its employee's job entries in file order (what
  // `MunkaDatumra` looks at): those held, or those in the files when left there, read with the
  // fields `TorzsStatAdatok` reads.
  void JogviszonyBejaras(const std::function<void(const JVtype&, const std::vector<JVMtype>&)>& jogviszony) const;
  // How many relationships `JogviszonyBejaras` walks.
  size_t JogviszonySzama() const;

 private:
  // The employee's entries held, in file order (of `jv`'s number alone with `csakSajat`), gathered
  // for one look-up: a copy of every job entry grouped by employee would double a large office's
  // job entries in memory. Valid until the next call.
  const std::vector<JVMtype>& Bejegyzesei(const JVtype& jv, bool csakSajat) const;
};

// The fields the statistics read of a relationship and of a job entry (`TorzsStatAdatok`, and
// `JogviszonyBejaras` over the files).
const MezoOlvaso<JVtype>& StatJogviszonyMezok();
const MezoOlvaso<JVMtype>& StatMunkaMezok();

// DOLGOZOK.DTA, JOGVISZ.DTA and JOGVMUNK.DTA of the year, through their refreshed local copies.
TorzsAdatok TorzsOlvasas();

// What the labour reports add of a result: its keys, the gross, what sick pay takes off it and
// the calculation's method, a few dozen bytes where the whole record decoded is over a kilobyte.
struct EredmenyKivonat {
  int32_t ssz = 0, jvssz = 0, JVMssz = 0, hanyadik = 0, modszer = 0;
  double brutto = 0, betegsz = 0, tappenz = 0;
};
EredmenyKivonat Kivonat(const BJtype& e);

struct HaviAdatok {
  int honap = 0;
  std::vector<HMIDtype> munkaido;   // HMID<mm>.DTA
  std::vector<BJtype> eredmenyek;   // BERJ<mm>.DTA
  std::vector<JRtype> tetelek;      // BERD<mm>.DTA
  // Set when the calendars were left in their file (`munkaido` stays empty): `MunkaidoBejaras`
  // walks them there one at a time.
  std::string munkaidoFajl;
  // The same for the results (`eredmenyek` stays empty and unindexed): `EredmenyBejaras` walks
  // them in the file.
  std::string eredmenyFajl;
  KulcsIndex<Kulcs3> eredmenyIndex;   // employee, relationship, calculation number
  KulcsIndex<Kulcs3> tetelIndex;      // employee, relationship, calculation number
  // The results' abstracts: read alone (`HaviKivonatOlvasas`, `eredmenyek` left empty), or made
  // from `eredmenyek` by `KivonatIndexeles`.
  std::vector<EredmenyKivonat> kivonatok;
  KulcsIndex<Kulcs3> kivonatIndex;    // employee, relationship, calculation number

  void Indexeles();
  // Makes the abstracts from the results held, unless they were read alone, and indexes them.
  void KivonatIndexeles();
  // Every calendar of the month in file order: those read, or those in the file when left there.
  void MunkaidoBejaras(const std::function<void(const HMIDtype&)>& rekord) const;
  // How many calendars `MunkaidoBejaras` walks.
  size_t MunkaidoSzama() const;
  // Every result of the month in file order, and how many there are, the same way.
  void EredmenyBejaras(const std::function<void(const BJtype&)>& rekord) const;
  size_t EredmenySzama() const;
  std::span<const uint32_t> Eredmenyei(int32_t ssz, int32_t jvssz, int32_t hanyadik) const {
    return eredmenyIndex.All({ssz, jvssz, hanyadik});
  }
  std::span<const uint32_t> Kivonatai(int32_t ssz, int32_t jvssz, int32_t hanyadik) const {
    return kivonatIndex.All({ssz, jvssz, hanyadik});
  }
  std::span<const uint32_t> Tetelei(int32_t ssz, int32_t jvssz, int32_t hanyadik) const {
    return tetelIndex.All({ssz, jvssz, hanyadik});
  }
};

// Month `honap` of the year folder `evMappa` (W/C/Y by default): the working time and the
// results as they stand in the working folder, the wage-item lines through their refreshed local
// copy (`tetelekkel` false leaves them out). Any month number is taken; a missing file is empty.
HaviAdatok HaviOlvasas(int honap, bool tetelekkel = true);
// The same keeping only the wage-item lines whose code `tetelKell` takes, for a report that reads a
// few codes: a large office's month of lines decoded whole is hundreds of megabytes.
HaviAdatok HaviOlvasasSzurve(int honap, const std::function<bool(const std::string& kod)>& tetelKell,
                             bool munkaidovel = true);
// The same leaving the calendars in their file, for a table that keeps a few figures of each: a
// large office's month of calendars decoded at once is hundreds of megabytes.
HaviAdatok HaviOlvasasSzurveNaptarFajlban(int honap, const std::function<bool(const std::string& kod)>& tetelKell);
// The same with the results read as abstracts alone, for the reports that add a few fields of
// each: a large office's month of results decoded at once is tens of megabytes.
HaviAdatok HaviKivonatOlvasas(int honap, const std::function<bool(const std::string& kod)>& tetelKell);
HaviAdatok HaviOlvasasMappabol(int honap, const std::string& evMappa, bool naptarFajlban = false);
// The same without the working time and leaving the results in their file, for a table that walks
// the results once: a large office's month of results decoded at once is a hundred megabytes.
HaviAdatok HaviOlvasasSzurveEredmenyFajlban(int honap, const std::function<bool(const std::string& kod)>& tetelKell);
// The same without the working time, for the tables of money alone (the calendars are the
// largest records of a month).
HaviAdatok HaviEredmenyOlvasas(int honap, bool tetelekkel = true);
// Month `honap`'s working time in the working folder one record at a time, for a table that
// only sums it: a large office's month of calendars decoded at once is hundreds of megabytes.
void HaviMunkaidoBejaras(int honap, const std::function<void(const HMIDtype&)>& rekord);
