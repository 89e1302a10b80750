#pragma once
// The calculation's wage-item lines: which wage table a calculation draws on, the work file built
// from the relationship's standing items, the table, the blocked items, the fund memberships and
// the weekly advances of the month, and the base of a line by its method `szamol`.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/files/DolgozoRekordHelyek.h"
#include "core/files/FajlbolKepzett.h"
#include "masterdata/Rekordok.h"
#include "payroll/engine/HetiVisszavonas.h"
#include "payroll/engine/SzamfejtesKornyezet.h"

// Where the payroll's fields lie in a weekly advance record ("HETIBER.DTA"); the record itself
// belongs to the pay-out files, so the payroll reads and settles only these, at their places.
namespace hetieloleg {
inline constexpr int kMeret = 152;
inline constexpr size_t Ssz = 0, Jvssz = 4, Sorszam = 8, Datum = 12, Elszam = 24, Levonas = 32, Visszavont = 40,
                        VvDatum = 48, Utalva = 64, Adojarulek = 120;
}  // namespace hetieloleg

// A weekly advance as the work file needs it ("HETIBER.DTA" of the year folder).
struct HetiEloleg {
  int32_t ssz = 0;
  int32_t jvssz = 0;
  std::string datum;        // yyyy.mm.dd
  double elszamolt = 0;     // settled amount
  double levonas = 0;       // deducted from the pay-out
  double visszavont = 0;    // already taken back by the monthly payroll
  double adojarulek = 0;    // tax and contributions charged on it
  double utalva = 0;        // its bank part
  int32_t sorszam = 0;      // its serial in the relationship
};

// What the work files of the company's calculations are built from. Read once, it serves any
// number of calculations of the month (a whole company's run reads the files a single time).
struct MunkaForras {
  using Kulcs = std::tuple<int32_t, int32_t, int32_t>;  // ssz, jvssz, JVMssz
  std::map<Kulcs, std::vector<JRtype>> allando;          // "BERTABLA.DTA"
  // A whole company's run keeps in `allando` only the standing items of the employee calculated
  // last, read from where they lie when the employee's first relationship is calculated: the
  // whole file decoded does not fit in memory in a large office. The run reads the file in
  // pieces as it goes and looks at its stamp once a piece, not once an employee: an item changed
  // meanwhile counts from the next piece on, where reading the file at the run's start missed it.
  std::optional<DolgozoRekordHelyek> allandoHelyek;
  std::optional<int32_t> allandoDolgozo;
  std::map<Kulcs, std::vector<std::string>> tiltott;     // "BERTILTO.DTA": codes padded to 8
  std::vector<JRtype> katalogus;                         // the company's "JOGC<year>.DTA"
  std::map<int32_t, std::vector<NYPtype>> nyugdijPenztar;
  std::map<int32_t, std::vector<EGPtype>> egeszsegPenztar;
  std::vector<HetiEloleg> elolegek;
  HetiKuldottek elkuldottElolegek;                       // what the weekly bank export sent of the advances
  std::map<std::string, std::vector<JRtype>> bertablak;  // by path, read when first needed
  // The advances of each relationship (ssz, jvssz), places in `elolegek` in file order: made at
  // the first calculation of the advances read, so that a run does not pass over all of them for
  // every relationship.
  std::map<std::pair<int32_t, int32_t>, std::vector<size_t>> elolegHelyek;
  size_t elolegHelyekDb = 0;  // the advances the places were made of
};
// Reads the standing and blocked items, the catalogue, the memberships and the advances of the
// company year (files missing are taken as empty); with `csakDolgozo` only those of that employee,
// as a single calculation needs them.
MunkaForras MunkaForrasBetoltes(int32_t csakDolgozo = 0);

// The path of the wage table of the calculation (`k.bertablaTetel`, the relationship's special
// employment kind `jvfajt` and kind `jelleg`); empty, after the message, when the kind has none.
std::string JRfileNevBeall(SzamfejtesKornyezet& k);

// Builds the work file of a new calculation from `forras` into `k.tetelek`, every line checked.
// It is not written here: whoever shows the lines writes them (the calculation window), and a
// calculation made straight on writes them valued when it ends, once.
void JRmunkaFeltolt(SzamfejtesKornyezet& k, MunkaForras& forras);

// Writes `k.tetelek` over this copy's "JRMUNKA.DTA" of the program folder (`Utvonal(kJRMUNKAfajl)`).
void JRmunkaIras(const SzamfejtesKornyezet& k);

// The base of line `i` of the work file by its method, rounded to 2 decimals (half away from
// zero). May ask for a constant value (method 8), the daily absence fee (14) and the average
// earnings (15..17), and stores what it learns into the line or the result.
double JogcimAlapSzamitas(SzamfejtesKornyezet& k, size_t i);

// A line the calculation writes itself (sick pay, allowances): a wage-item line's defaults with
// the calculation's keys, `alapjc`, the code padded to 8, the name padded to 50, method 8
// ("Állandó érték") and multiplier 1; nothing of another line is carried over.
JRtype SzamitottJogcim(const SzamfejtesKornyezet& k, const std::string& kod, const std::string& nev);
// Appends `t` to the work file, unchecked: the operator sees it, the steps do not value it.
void SzamitottJogcimHozzaadas(SzamfejtesKornyezet& k, const JRtype& t);

// The records of one employee in a file of wage-item lines or of results (missing: none); the
// other employees' records are passed over without decoding them.
std::vector<JRtype> DolgozoTetelei(const std::string& ut, int32_t ssz);
std::vector<BJtype> DolgozoEredmenyei(const std::string& ut, int32_t ssz);
std::vector<HMIDtype> DolgozoMunkaidoi(const std::string& ut, int32_t ssz);
std::vector<JVMtype> DolgozoMunkai(const std::string& ut, int32_t ssz);
std::vector<JVtype> DolgozoJogviszonyai(const std::string& ut, int32_t ssz);
// Relationship (`ssz`, `jvssz`) as the year's file holds it now, found through the employee's
// kept places: an act on one relationship never reads and decodes the whole year's file for it.
// None when the file has it no more, or for employee 0 (no employee's).
std::optional<JVtype> JogviszonyMost(int32_t ssz, int32_t jvssz);
// Employee `ssz` as the master file holds it now, read through the employee's kept places; none
// when the file has it no more, or for employee 0.
std::optional<DOLGOZOKtype> DolgozoMost(int32_t ssz);
std::vector<TKtype> DolgozoLetiltasai(const std::string& ut, int32_t ssz);
std::vector<TKBtype> DolgozoBontasai(const std::string& ut, int32_t ssz);
// The records of employee `ssz` in file `ut` of `meret`-byte records, as the engine's reads return
// them (a calculation being made notes them among its inputs).
std::vector<std::vector<uint8_t>> DolgozoRekordjaiMost(const std::string& ut, int meret, int32_t ssz);
// A calculation reads the company's files as of one moment. While an `OlvasasPillanat` lives, every
// read of an employee's records notes the file it looked at with the stamp the read stood on (a file
// found missing through its unchanged folder: the folder's stamp). `Egyben` tells whether each still
// has that stamp: then every file held at the last read what was read of it, and that read was made
// under the company's shared lock, so nothing read is of a colleague's change half made or made
// between two reads. One look per file, none per record. One at a time: a nested one notes alone.
class OlvasasPillanat {
 public:
  OlvasasPillanat();
  ~OlvasasPillanat();
  OlvasasPillanat(const OlvasasPillanat&) = delete;
  OlvasasPillanat& operator=(const OlvasasPillanat&) = delete;
  bool Egyben() const;

  struct Jegyzet {
    std::string ut;
    std::optional<FajlPecset> pecset;  // none: missing
  };
  std::vector<Jegyzet> jegyzetek;
  uint64_t azon = 0;

 private:
  OlvasasPillanat* elozo_;
};
// Called before every read of an employee's records with the file and the employee: the seam
// through which a test plays another workstation changing the files between two reads of one
// calculation. Empty: nothing is called.
void OlvasasElottiHorog(std::function<void(const std::string& ut, int32_t ssz)> horog);
// How many times file `ut` has been read through whole to find an employee's records (no places
// kept of it, or the kept ones no longer its own): the seam through which a test sees that a
// look-up reads only the employee's records.
uint64_t DolgozoHelyekAtolvasasai(const std::string& ut);
// The employee's weekly items of the year ("HETIBER.DTA"), raw (`hetieloleg` places), in file order.
std::vector<std::vector<uint8_t>> DolgozoElolegei(int32_t ssz);
// The employee's first leave record, as a look-up by code finds it (the only one a calculation reads:
// its children); none when the file has none of the employee.
std::optional<DOLGSZABtype> DolgozoElsoSzabadsaga(const std::string& ut, int32_t ssz);

// A code's leading digits: whether the stored code begins with `elotag`. Every step asks it of
// every line many times over, so it is inline and makes no text of its own.
inline bool KodKezdete(const std::string& kod, const char* elotag) {
  const size_t n = std::char_traits<char>::length(elotag);
  return kod.size() >= n && kod.compare(0, n, elotag, n) == 0;
}
// A code blank-padded to 8 characters, as codes are stored and compared whole.
std::string Kod8(const std::string& kod);
