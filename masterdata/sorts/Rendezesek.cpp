#include "masterdata/sorts/Rendezesek.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>
#include <vector>

#include "core/files/CompanyLock.h"
#include "core/files/AdatUnit.h"
#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "core/files/RekordRendezes.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/sorts/TRendezForm.h"
#include "platform/Encoding.h"
#include "ui/Form.h"
#include "ui/Messages.h"

namespace {

std::string RendezesSzam(const uint8_t* p, int szel) { return NullaFeltolt(std::to_string(rec::GetI32(p)), szel); }

// RendezesSzam's text written at `cel`, returning its end: the month files' keys are made for every
// record of the year at each sort. A number that fits its width (every code in use) has its digits
// put in place; any other is written as RendezesSzam writes it.
char* SzamIde(char* cel, const uint8_t* p, int szel) {
  static constexpr int32_t kHatar[] = {1, 10, 100, 1000, 10000, 100000};
  const int32_t v = rec::GetI32(p);
  if (szel < 6 && v >= 0 && v < kHatar[szel]) {
    uint32_t x = static_cast<uint32_t>(v);
    for (int i = szel - 1; i >= 0; --i, x /= 10) cel[i] = static_cast<char>('0' + x % 10);
    return cel + szel;
  }
  char b[16];
  const char* vege = std::to_chars(b, b + sizeof b, v).ptr;
  const int n = static_cast<int>(vege - b);
  for (int i = n; i < szel; ++i) *cel++ = '0';
  return std::copy(b, b + n, cel);
}

// The payroll-result file's record size: it is a payroll record, read here by byte position.
constexpr int kBJmeret = 672;

void DolgozoRendezes(const std::function<std::string(const DOLGOZOKtype&)>& kulcs, const std::string& uzenet) {
  {
    ExclusiveLock zar(CegUtvonal());
    DOLGOZOKfile.Assign(EvFajl("DOLGOZOK.DTA"));
    DOLGOZOKnyitas();
    SortRecordFile<DOLGOZOKtype>(DOLGOZOKfile, 1, kulcs, &DOLGOZOKrek);
  }
  ui::Ablak<TRendezForm>().Close();
  ui::ShowMessage(uzenet);
}

}  // namespace

std::string DolgozoNevKulcs(const DOLGOZOKtype& d) {
  const std::string t = Levag(d.titulus1) + " " + Levag(EkezetNelkul(d.vez_nev1)) + " " + Levag(EkezetNelkul(d.ker_nev1));
  return platform::UpperCase(Levag(t));
}

std::string HaviKulcs(const uint8_t* r) {
  char k[4 * 11];  // four numbers of at most 11 characters each
  char* v = SzamIde(k, r, 5);
  v = SzamIde(v, r + 4, 2);
  v = SzamIde(v, r + 8, 2);
  v = SzamIde(v, r + 12, 2);
  return std::string(k, v);
}

void JogvmunkRendezes() {
  // A shared file is held while it is replaced; the lists' local copy needs nobody's lock.
  ExclusiveLock zar(LockFolderFor(JOGVMUNKfile.Path()));
  JOGVMUNKnyitas();
  SortRecordFile(JOGVMUNKfile, 1, [](const uint8_t* p) { return RendezesSzam(p, 5) + RendezesSzam(p + 4, 5) + RendezesSzam(p + 8, 5); });
}

void DolgozoSorszamRendezes() {
  DolgozoRendezes([](const DOLGOZOKtype& d) { return NullaFeltolt(std::to_string(d.ssz), 5); },
                  "A dolgozók sorszámra rendezése megtörtént.");
}

void DolgozoNevsorRendezes() { DolgozoRendezes(DolgozoNevKulcs, "A dolgozók névsorba rendezése megtörtént."); }

void BerjRendezesKodra(const std::string& path) {
  ExclusiveLock zar(LockFolderFor(path));
  RecordFile f(kBJmeret);
  f.Assign(path);
  OpenOrCreate(f);
  SortRecordFile(f, 2, HaviKulcs);
}

void BerjRendezesNevre(const std::string& path, const std::string& dolgozok) {
  // The first employee of each code names its results; a code of no employee gives an empty name.
  std::unordered_map<int32_t, std::string> nevek;
  for (const DOLGOZOKtype& d : ReadAllRecords<DOLGOZOKtype>(dolgozok)) {
    if (nevek.count(d.ssz)) continue;
    nevek[d.ssz] = Levag(Levag(d.titulus1) + " " + Levag(d.vez_nev1) + " " + Levag(d.ker_nev1));
  }
  ExclusiveLock zar(LockFolderFor(path));
  RecordFile f(kBJmeret);
  f.Assign(path);
  OpenOrCreate(f);
  SortRecordFile(f, 2, [&nevek](const uint8_t* p) {
    auto it = nevek.find(rec::GetI32(p));
    const std::string nev = it == nevek.end() ? std::string() : it->second;
    // In the name order of every other list, so the pay lists put "Ábel" before "Bakos".
    return BalraIgazitVag(NevsorKulcs(nev), 30) + RendezesSzam(p + 4, 2) + RendezesSzam(p + 8, 2) + RendezesSzam(p + 12, 2);
  });
}

JogviszonyRendezesEredmeny JogviszonyRendezes() {
  ExclusiveLock zar(CegUtvonal());
  JogviszonyRendezesEredmeny e;
  DOLGOZOKnyitas();
  std::vector<int32_t> kodok;
  std::unordered_map<int32_t, int> hanyszor;
  for (const auto& raw : ReadAllRecordsRaw(DOLGOZOKfile)) {
    const int32_t ssz = rec::GetI32(raw.data());
    if (hanyszor[ssz]++ == 0) kodok.push_back(ssz);
  }
  DOLGOZOKfile.Close();
  JOGVISZnyitas();
  const auto jv = ReadAllRecordsRaw(JOGVISZfile);
  JOGVISZfile.Close();
  if (!jv.empty()) JOGVISZrek.FromBytes(jv.back().data());

  std::unordered_map<int32_t, std::vector<size_t>> dolgozonkent;
  for (size_t k = 0; k < jv.size(); ++k) {
    const int32_t ssz = rec::GetI32(jv[k].data());
    auto it = hanyszor.find(ssz);
    if (it == hanyszor.end() || it->second == 0) {
      ++e.arva;
      e.arvaKodok += (e.arvaKodok.empty() ? "" : "; ") + std::to_string(ssz);
      continue;
    }
    e.duplikalt += it->second - 1;
    dolgozonkent[ssz].push_back(k);
  }
  // Copying back with both an orphan and a repeated code would put duplicates in the place of
  // the lost relationships, even where the two counts come out equal.
  if (e.arva > 0 || e.duplikalt > 0) return e;

  std::vector<size_t> sorrend;
  for (int32_t ssz : kodok)
    for (size_t k : dolgozonkent[ssz]) sorrend.push_back(k);
  bool rendben = true;
  for (size_t k = 0; k < sorrend.size() && rendben; ++k) rendben = sorrend[k] == k;
  if (!rendben)
    ReplaceFileByWriting(JOGVISZfile.Path(), JVtype::kSize, [&](RecordFile& uj) {
      for (size_t k : sorrend) uj.WriteRaw(jv[k].data());
    });
  e.rendezve = true;
  return e;
}

std::string JogviszonyRendezesUzenet(const JogviszonyRendezesEredmeny& e) {
  if (e.rendezve) return {};
  if (e.duplikalt > e.arva || e.arva == 0)
    return "Sérült a dolgozó lista. Egy dolgozó kód többször szerepel! Ezzel az üzenettel kérjen segítséget az "
           "Ügyfélszolgálattól!";
  return "Hiba! Nem tudom rendezni a jogviszonyokat! Olyan jogviszonyt találtam (" + std::to_string(e.arva) +
         " db), ami nincs dolgozóhoz rendelve(Sorszám:" + e.arvaKodok + ")!";
}
