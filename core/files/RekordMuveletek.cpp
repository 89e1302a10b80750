#include "core/files/RekordMuveletek.h"

#include <algorithm>
#include <vector>

#include "core/files/AdatUnit.h"
#include "core/files/CompanyLock.h"
#include "core/files/OpenForBlock.h"
#include "core/text/QFuggvenyekUnit.h"
#include "ui/SzovegSzabaly.h"

namespace {
bool Tartalmaz(RecordFile& f, int64_t n) { return n >= 0 && n < f.FileSize(); }

bool Egyezik(RecordFile& f, int64_t n, const KulcsEgyezes& egyezik) {
  std::vector<uint8_t> buf(static_cast<size_t>(f.RecordSize()));
  f.Seek(n);
  f.ReadRaw(buf.data());
  return egyezik(buf.data());
}

// Replaces the file of `f` by the records `marad` keeps, with `f` left open or closed as it was.
void Ujrairas(RecordFile& f, const std::vector<std::vector<uint8_t>>& rekordok, const std::vector<bool>& marad) {
  const bool nyitva = f.IsOpen();
  if (nyitva) f.Close();
  ReplaceFileByWriting(f.Path(), f.RecordSize(), [&](RecordFile& uj) {
    for (size_t i = 0; i < rekordok.size(); ++i)
      if (marad[i]) uj.WriteRaw(rekordok[i].data());
  });
  if (nyitva) f.Open();
}

// Appends the records at the end of the store, creating it when missing.
void TarbaFuz(const std::string& tarUtvonal, int recordSize, const std::vector<const uint8_t*>& rekordok) {
  RecordFile tar(recordSize);
  tar.Assign(tarUtvonal);
  OpenOrCreate(tar);
  // Two workstations storing at once each get a place of their own.
  RekordIrasLepes lepes(tar);
  tar.Seek(tar.FileSize());
  for (const uint8_t* r : rekordok) tar.WriteRaw(r);
  tar.Close();
}

std::vector<std::vector<uint8_t>> MindenRekord(RecordFile& f) {
  const bool nyitva = f.IsOpen();
  if (!nyitva) f.Open();
  auto rekordok = ReadAllRecordsRaw(f);
  if (!nyitva) f.Close();
  return rekordok;
}
}  // namespace

int64_t RekordUjrakeres(RecordFile& f, int64_t pozicio, const KulcsEgyezes& egyezik) {
  if (Tartalmaz(f, pozicio) && Egyezik(f, pozicio, egyezik)) return pozicio;
  const int64_t n = f.FileSize();
  for (int64_t i = 0; i < n; ++i)
    if (i != pozicio && Egyezik(f, i, egyezik)) return i;
  return -1;
}

namespace {
bool MezoAzonos(const rec::FieldInfo& m, const uint8_t* a, const uint8_t* b) {
  if (m.kind == rec::Kind::Text)
    return Levag(rec::GetText(a + m.offset, m.capacity)) == Levag(rec::GetText(b + m.offset, m.capacity));
  return std::equal(a + m.offset, a + m.offset + m.width, b + m.offset);
}
}  // namespace

void MezokFrissre(const std::vector<rec::FieldInfo>& mezok, const uint8_t* olvasott, const uint8_t* beirt,
                  uint8_t* friss, int meret) {
  for (const rec::FieldInfo& m : mezok)
    if (m.offset >= 0 && m.offset + m.width <= meret && !MezoAzonos(m, olvasott, beirt))
      std::copy(beirt + m.offset, beirt + m.offset + m.width, friss + m.offset);
}

bool RekordTorles(RecordFile& f, int64_t n) {
  auto rekordok = MindenRekord(f);
  if (n < 0 || n >= static_cast<int64_t>(rekordok.size())) return false;
  std::vector<bool> marad(rekordok.size(), true);
  marad[static_cast<size_t>(n)] = false;
  Ujrairas(f, rekordok, marad);
  return true;
}

bool RekordTorlesKulccsal(RecordFile& f, int64_t pozicio, const KulcsEgyezes& egyezik) {
  const int64_t n = RekordUjrakeres(f, pozicio, egyezik);
  return n >= 0 && RekordTorles(f, n);
}

void TarbaIras(const std::string& tarUtvonal, int recordSize, const uint8_t* rekord) {
  TarbaFuz(tarUtvonal, recordSize, {rekord});
}

void TarbaIrasEgyszer(const std::string& tarUtvonal, int recordSize, const uint8_t* rekord) {
  RecordFile f(recordSize);
  f.Assign(tarUtvonal);
  if (OpenExisting(f)) {
    const int64_t db = f.FileSize();
    bool marBenne = false;
    if (db > 0) {
      std::vector<uint8_t> utolso(static_cast<size_t>(recordSize));
      f.Seek(db - 1);
      f.ReadRaw(utolso.data());
      marBenne = std::equal(utolso.begin(), utolso.end(), rekord);
    }
    f.Close();
    if (marBenne) return;
  }
  TarbaIras(tarUtvonal, recordSize, rekord);
}

int64_t RekordokKivetele(RecordFile& f, const KulcsEgyezes& kivesz, const std::string& tarUtvonal) {
  auto rekordok = MindenRekord(f);
  std::vector<bool> marad(rekordok.size(), true);
  std::vector<const uint8_t*> kivettek;
  for (size_t i = 0; i < rekordok.size(); ++i)
    if (kivesz(rekordok[i].data())) {
      marad[i] = false;
      kivettek.push_back(rekordok[i].data());
    }
  if (kivettek.empty()) return 0;
  if (!tarUtvonal.empty()) TarbaFuz(tarUtvonal, f.RecordSize(), kivettek);
  Ujrairas(f, rekordok, marad);
  return static_cast<int64_t>(kivettek.size());
}

bool RekordCsereKulccsal(RecordFile& f, int64_t a, const KulcsEgyezes& egyezikA, int64_t b,
                         const KulcsEgyezes& egyezikB) {
  RekordIrasLepes lepes(f);
  a = RekordUjrakeres(f, a, egyezikA);
  b = RekordUjrakeres(f, b, egyezikB);
  if (a < 0 || b < 0) return false;
  RekordCsere(f, a, b);
  return true;
}

bool RekordTorlesFajlbol(const std::string& utvonal, int recordSize, int64_t pozicio, const KulcsEgyezes& egyezik) {
  // Closing the gap rewrites the file: nobody may write into it meanwhile.
  ExclusiveLock zar(LockFolderFor(utvonal));
  RecordFile f(recordSize);
  f.Assign(utvonal);
  OpenOrCreate(f);
  OpenForBlock nyitva(f);
  const bool torolve = RekordTorlesKulccsal(f, pozicio, egyezik);
  nyitva.Close();
  return torolve;
}

void TarolhatoSzovegek(const std::vector<rec::FieldInfo>& mezok, const uint8_t* uj, const uint8_t* regi,
                       const std::string& fajl) {
  for (const rec::FieldInfo& m : mezok) {
    if (m.kind != rec::Kind::Text) continue;
    const uint8_t* p = uj + m.offset;
    const std::string szoveg = rec::GetText(p, m.capacity);
    if (regi && szoveg == rec::GetText(regi + m.offset, m.capacity)) continue;
    const std::string nev = fajl.substr(fajl.find_last_of('/') + 1);
    const std::string hiba = ui::SzovegHiba("A(z) \"" + nev + "\" fájl \"" + m.name + "\" mezője", szoveg, false);
    if (!hiba.empty()) throw SzovegTarolasHiba(hiba + " Az adatot nem tároltam, semmi sem változott.");
  }
}
