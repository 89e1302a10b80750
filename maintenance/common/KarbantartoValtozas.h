#pragma once
// What the maintenance routines share: they read whole record files, decide what each file
// becomes, and hand that to one change of the company (the change journal), taken under the
// company's exclusive lock, so that a failure leaves the files as before or as after and never
// half-filtered. A routine that would touch a month already closed asks first.
#include <cstdint>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/files/CompanyLock.h"
#include "core/files/Record.h"
#include "core/files/ValtozasNaplo.h"

using NyersRekordok = std::vector<std::vector<uint8_t>>;

template <class R>
std::vector<R> Dekodolas(const NyersRekordok& nyers) {
  std::vector<R> v(nyers.size());
  for (size_t i = 0; i < nyers.size(); ++i) v[i].FromBytes(nyers[i].data());
  return v;
}
template <class R>
std::vector<uint8_t> Nyers(const R& r) {
  const auto b = r.ToBytes();
  return {b.begin(), b.end()};
}

// The company held exclusively for one maintenance change, after a change a failure left
// committed has been finished: the routine reads the files as the last change left them.
class KarbantartoZar {
 public:
  KarbantartoZar();

 private:
  ExclusiveLock zar_;
};

// A repair's owner file (the employees of the relationships, the relationships of the results)
// that is missing or holds no record while a file naming its records holds some: every naming
// record would be taken for an orphan and archived or removed. The text names both files and says
// that nothing changed.
class GazdaFajlHiba : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// A file naming the owner's records, with its record size.
struct HivatkozoFajl {
  std::string utvonal;
  int meret = 0;
};
// Throws GazdaFajlHiba when `gazda` holds no whole record and one of `hivatkozok` does; a size that
// cannot be looked at throws IoError naming the file, never read as "empty". Called under the
// repair's lock, before it reads anything else.
void GazdaFajlKell(const std::string& gazda, int gazdaMeret, const std::vector<HivatkozoFajl>& hivatkozok);

// A file's records split by a test: those that stay, in their order, and those that go.
struct Szetvalogatas {
  NyersRekordok marad, megy;
};
Szetvalogatas Szetvalogat(const NyersRekordok& rekordok, const std::function<bool(const std::vector<uint8_t>&)>& marad);
// How many records of the file at `utvonal` the test turns away (0 when the file is missing). The
// file is read once, record by record, keeping no copy of each: most files keep every record, and
// a copy per record of a year's lines costs far more than the reading.
int64_t Kimaradok(const std::string& utvonal, int meret, const std::function<bool(const std::vector<uint8_t>&)>& marad);
// The same with a test that reads the record where it lies in the file's block, with no copy.
int64_t KimaradokHelyben(const std::string& utvonal, int meret, bool (*marad)(const uint8_t*));

// Records `uj` appended at the end of `utvonal` (created when missing) within the change. One
// append per file and change: the end is read from the file as it is on the disk.
void Hozzafuzes(TobbFajlosValtozas& v, const std::string& utvonal, int meret, const NyersRekordok& uj);

// The file filtered in place within the change: the records `marad` accepts stay in their order,
// the others are appended to the archive `archiv`. Returns how many went; a file that keeps
// every record is left alone (not even created).
int64_t SzuresArchivba(TobbFajlosValtozas& v, const std::string& utvonal, const std::string& archiv, int meret,
                       const std::function<bool(const std::vector<uint8_t>&)>& marad);

// The question asked before a routine changes the records of closed months; true to go on.
// No closed month: no question, true. The months are named, in order.
// Of the months given, those whose results include one with a closing date.
std::set<int> LezartHonapok(const std::set<int>& honapok);
using Kerdes = std::function<bool(const std::string&)>;
std::string LezartHonapokKerdese(const std::set<int>& honapok);
bool LezartHonapokJovahagyasa(const std::set<int>& honapok, const Kerdes& kerdes);
