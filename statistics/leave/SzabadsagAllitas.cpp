// The leave adjustment and its list "Éves alap- és kiegészítő szabadságok".
#include "statistics/leave/SzabadsagAllitas.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/company/HasznalatiNaplo.h"
#include "core/files/AdatFajlok.h"
#include "core/files/CompanyLock.h"
#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "core/files/ValtozasNaplo.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Tablazat.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/Rekordok.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/NyersRekordok.h"
#include "ui/Messages.h"

namespace fs = std::filesystem;

namespace {

// Field offsets of the leave record, written into the raw record so that nothing else of it
// can change on the way back.
constexpr size_t kNyitoHely = 892, kAlapHely = 896, kGyermekHely = 904;

std::string Fajl(const std::string& mappa, const char* nev) { return (fs::path(mappa) / nev).string(); }

bool Kilepett(const std::string& kilep) {
  return kilep.find_first_not_of(" .") != std::string::npos;
}

bool Minosul(const JVtype& j) { return j.aktiv && j.jelleg != 47 && j.jelleg != 48 && !Kilepett(j.kilep); }

std::string Jobbra(int32_t n, int szel) { return JobbraIgazit(std::to_string(n), szel); }

std::string Vonal() { return "    " + std::string(79, doboz::kVizszintes); }

void Fejlec(int oldal) {
  FejlecIras();
  NyomtatFile.WriteLn(NyomtKod1 + Kozepre("Éves alap- és kiegészítő szabadságok", 86) + NyomtKod2);
  NyomtatFile.WriteLn("    Dátum: " + MunkaDatum + std::string(50, ' ') + " Oldal: " + Jobbra(oldal, 2));
  NyomtatFile.WriteLn("    SSz. JV. Dolgozó neve                   Nyitó  Alap + kor  Kieg.   Gyermek");
  NyomtatFile.WriteLn("                                             áth.  előző idei  szab.  előző idei");
  NyomtatFile.WriteLn(Vonal());
}

std::string SorSzoveg(const SzabadsagAllitasSor& s) {
  std::string nev = s.nev;
  nev.erase(0, std::min(nev.size(), nev.find_first_not_of(' ')));
  return "    " + Jobbra(s.ssz, 4) + " " + Jobbra(s.jvssz, 3) + " " + BalraIgazitVag(nev, 30) + " " +
         Jobbra(s.nyito, 5) + "  " + Jobbra(s.alapElozo, 5) + " " + Jobbra(s.alapIdei, 4) + "  " +
         Jobbra(s.kieg, 5) + "  " + Jobbra(s.gyermekElozo, 5) + " " + Jobbra(s.gyermekIdei, 4) + " " +
         (s.elter ? "*" : " ");
}

}  // namespace

std::string SzabadsagMentesFajl(const std::string& evMappa) { return Fajl(evMappa, "DOLGSZAB.ELO"); }

bool SzabadsagMentesVisszaallitas(const std::string& evMappa) {
  const std::string mentes = SzabadsagMentesFajl(evMappa);
  std::error_code hiba;
  if (!fs::exists(mentes, hiba)) return false;
  const std::string cel = Fajl(evMappa, "DOLGSZAB.DTA");
  ExclusiveLock zar(LockFolderFor(cel));
  const auto nyers = ReadAllRecordsRaw(mentes, DOLGSZABtype::kSize);
  ReplaceFileByWriting(cel, DOLGSZABtype::kSize, [&](RecordFile& f) {
    for (const auto& r : nyers) f.WriteRaw(r.data());
  });
  return true;
}

SzabadsagAllitasEredmeny SzabadsagAllitas(bool modositas, bool alapra, const std::string& evMappa,
                                          const std::function<void(int)>& allas) {
  const std::string szabFajl = Fajl(evMappa, "DOLGSZAB.DTA");
  const bool iras = modositas || alapra;
  // The whole run holds the company, so no workstation writes a leave record in between the
  // reading and the replacing of the file.
  std::optional<ExclusiveLock> zar;
  if (iras) zar.emplace(LockFolderFor(szabFajl));

  // The files are kept as their bytes and each record decoded when its turn comes, into the one
  // record the leave rules read: a large office's employees decoded at once take hundreds of
  // megabytes, and the run slows down far more than in proportion as it outgrows the caches.
  const NyersRekordok<JVtype> jogviszonyok(Fajl(evMappa, "JOGVISZ.DTA"));
  const NyersRekordok<DOLGOZOKtype> dolgozok(Fajl(evMappa, "DOLGOZOK.DTA"));
  std::vector<uint8_t> szabadsagok;
  ForEachRecord(
      szabFajl, DOLGSZABtype::kSize,
      [&](int64_t n) { szabadsagok.reserve(static_cast<size_t>(n) * DOLGSZABtype::kSize); },
      [&](const uint8_t* p) { szabadsagok.insert(szabadsagok.end(), p, p + DOLGSZABtype::kSize); });
  const size_t szabDb = szabadsagok.size() / DOLGSZABtype::kSize;
  static const size_t kDolgozoSsz = EgeszMezoHelye<DOLGOZOKtype>("ssz"),
                      kSzabSsz = EgeszMezoHelye<DOLGSZABtype>("ssz");
  const RendezettHelyek<int32_t> dolgozoHely(dolgozok.size(), [&](size_t i) { return dolgozok.Egesz(i, kDolgozoSsz); });
  const RendezettHelyek<int32_t> szabHely(
      szabDb, [&](size_t i) { return rec::GetI32(szabadsagok.data() + i * DOLGSZABtype::kSize + kSzabSsz); });

  SzabadsagAllitasEredmeny e;
  e.jogviszonyDb = jogviszonyok.size();
  bool valtozott = false;
  const size_t db = jogviszonyok.size();
  JVtype j;
  for (size_t i = 0; i < db; ++i) {
    if (allas) allas(static_cast<int>(std::lround(static_cast<double>(i + 1) / static_cast<double>(db) * 100)));
    j.FromBytes(jogviszonyok.Bajtok(i));
    if (!Minosul(j)) continue;
    const int64_t d = dolgozoHely.Elso(j.ssz);
    if (d < 0) {
      ui::ShowMessage("Súlyos hiba! Nem találom a dolgozó alapadatait (" + std::to_string(j.ssz) + ")");
      continue;
    }
    const int64_t sz = szabHely.Elso(j.ssz);
    if (sz < 0) continue;
    uint8_t* nyers = szabadsagok.data() + static_cast<size_t>(sz) * DOLGSZABtype::kSize;
    DOLGOZOKrek.FromBytes(dolgozok.Bajtok(static_cast<size_t>(d)));
    DOLGSZABrek.FromBytes(nyers);
    SzabadsagAllitasSor s;
    s.ssz = j.ssz;
    s.jvssz = j.jvssz;
    s.jogviszony = i;
    s.nev = DolgozoNev(DOLGOZOKrek);
    s.nyito = DOLGSZABrek.nyito;
    s.alapElozo = DOLGSZABrek.alapszab;
    s.alapIdei = EletkorSzabadsag();
    s.kieg = DOLGSZABrek.kieg;
    s.gyermekElozo = DOLGSZABrek.GYkieg;
    s.gyermekIdei = GyermekPotszabadsag();
    s.elter = s.alapElozo != s.alapIdei || s.gyermekElozo != s.gyermekIdei;
    e.sorok.push_back(s);
    if (modositas) {
      rec::PutI32(nyers + kAlapHely, s.alapIdei);
      rec::PutI32(nyers + kGyermekHely, s.gyermekIdei);
    }
    if (alapra) rec::PutI32(nyers + kNyitoHely, 0);
    valtozott = valtozott || iras;
  }
  if (valtozott) {
    // The operator's way back from a run made by mistake is the file as it stood before; the copy
    // and the file change in one journalled change, so a copy of the new days is never left to
    // be taken for the way back.
    std::string naploMappa = LockFolderFor(szabFajl);
    if (naploMappa.empty()) naploMappa = evMappa;
    FuggoValtozasBefejezese(naploMappa);
    TobbFajlosValtozas v(naploMappa, "SZABADSAG");
    const int meret = DOLGSZABtype::kSize;
    v.UjValtozatIrasa(SzabadsagMentesFajl(evMappa), meret, [&](const TobbFajlosValtozas::RekordAtado& tesz) {
      for (const auto& r : ReadAllRecordsRaw(szabFajl, meret)) tesz(r.data());
    });
    v.UjValtozatIrasa(szabFajl, meret, [&](const TobbFajlosValtozas::RekordAtado& tesz) {
      for (size_t i = 0; i < szabDb; ++i) tesz(szabadsagok.data() + i * DOLGSZABtype::kSize);
    });
    v.Vegrehajtas();
  }
  return e;
}

void SzabadsagAllitasNyomtatas(const SzabadsagAllitasEredmeny& e, int lapsor) {
  if (lapsor < 7) lapsor = 56;
  int oldal = 1, sor = 0;
  size_t k = 0;
  for (size_t i = 0; i < e.jogviszonyDb; ++i) {
    if (sor == 0) {
      Fejlec(oldal);
      sor = 6;
    }
    for (; k < e.sorok.size() && e.sorok[k].jogviszony == i; ++k) {
      NyomtatFile.WriteLn(SorSzoveg(e.sorok[k]));
      ++sor;
    }
    if (sor >= lapsor || i + 1 == e.jogviszonyDb) {
      NyomtatFile.WriteLn(Vonal());
      NyomtatFile.Lapdobas();
      ++oldal;
      sor = 0;
    }
  }
}

void SzabadsagAllitasLista(bool modositas, bool alapra, const std::function<void(int)>& allas) {
  const std::string mappa = fs::path(EvFajl("DOLGSZAB.DTA")).parent_path().string();
  const auto e = SzabadsagAllitas(modositas, alapra, mappa, allas);
  if (modositas || alapra)
    HNirasValtozasUtan("Éves szabadság alapra állítása: " + std::to_string(e.sorok.size()) + " jogviszony");
  NyomtatasKezdes();
  SzabadsagAllitasNyomtatas(e, NYCONFrek.Maxsor);
  NyomtatasVege();
  if (allas) allas(0);
  NyomtatasMutatas();
}
