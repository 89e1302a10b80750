// The leave usage summary.
#include "statistics/leave/SzabadsagFelhasznalas.h"

#include <optional>
#include <algorithm>
#include <cmath>
#include <map>

#include "core/files/AdatFajlok.h"
#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Tablazat.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/NyersRekordok.h"
#include "payroll/Rekordok.h"
#include "statistics/common/HaviAdatok.h"
#include "ui/Messages.h"

namespace {

// The day counters of paid leave and of the other leave kind counted as taken.
constexpr int kFizetettSzabadsagSzamlalo = 2, kSzabadsagSzamlalo2 = 3;
// Places in the working-time record: relationship, calculation number, the day counters.
constexpr size_t kJogviszonyHely = 4, kSzamfejtesHely = 12, kSzamlaloHely = 1704;

std::string Jobbra(int64_t n, int szel) { return JobbraIgazit(std::to_string(n), szel); }

std::string Vonalak(char kozep) {
  return std::string(71, doboz::kVizszintes) + kozep + std::string(24, doboz::kVizszintes);
}

int Fejlec(int oldal, const std::string& irsz) {
  FejlecIras();
  NyomtatFile.WriteLn("Dolgozók szabadság felhasználása       Dátum: " + MunkaDatum + " Oldal: " + Jobbra(oldal, 2));
  NyomtatFile.WriteLn("");
  int sor = 6;
  if (!irsz.empty()) {
    NyomtatFile.WriteLn(Kozepre("A kimutatás szűkítve \"" + irsz + "\" irányítószámra", 80));
    NyomtatFile.WriteLn("");
    sor += 2;
  }
  NyomtatFile.WriteLn(NyomtKod6 + "Kód Dolgozó neve                            Áthozat Alap Kor és  Egyéb " +
                      doboz::kFuggoleges + "  Össz.  Kivett  Maradék");
  NyomtatFile.WriteLn(std::string("                                                    szab gyermek kieg. ") +
                      doboz::kFuggoleges + " arányos         arányos");
  NyomtatFile.WriteLn(Vonalak(doboz::kKereszt));
  return sor;
}

std::string SorSzoveg(const SzabFelhSor& s) {
  std::string nev = s.nev;
  nev.erase(0, std::min(nev.size(), nev.find_first_not_of(' ')));
  return Jobbra(s.ssz, 3) + " " + BalraIgazitVag(nev, 40) + " " + Jobbra(s.athozat, 6) + "   20 " +
         Jobbra(s.korGyermek, 7) + " " + Jobbra(s.egyeb, 5) + " " + doboz::kFuggoleges + " " +
         Jobbra(s.osszArany, 7) + " " + Jobbra(s.kivett, 6) + "  " + Jobbra(s.maradek, 7);
}

bool KilepettAzIdoszakig(const JVtype& j, int vege) {
  if (DatumUres(j.kilep)) return false;
  return j.kilep.substr(0, 7) < AdatEv + "." + HoSzoveg(vege + 1);
}

}  // namespace

bool SzabadsagNelkuliJelleg(int32_t jelleg) {
  static constexpr int32_t kinds[] = {1, 4, 6, 7, 22, 23, 24, 25, 26, 27, 29, 30, 47, 48, 50, 51, 52, 53};
  return std::find(std::begin(kinds), std::end(kinds), jelleg) != std::end(kinds);
}

SzabFelhEredmeny SzabadsagFelhasznalas(const SzabFelhOpciok& o, const std::function<void(int)>& allas) {
  const TorzsAdatok torzs = TorzsOlvasas();
  // The job entries by employee as places in the master data, and the leave records as their
  // bytes, each decoded when its relationship comes: copies of every entry and every decoded
  // leave record of a large office outgrow the processor's caches and slow the run down far more
  // than in proportion.
  const RendezettHelyek<int32_t> bejegyzesek(torzs.munkak.size(), [&](size_t i) { return torzs.munkak[i].ssz; });
  // An employee's first leave record counts.
  const NyersRekordok<DOLGSZABtype> szabadsagok(Utvonal(kDOLGSZABfajl));
  static const size_t kSzabSsz = EgeszMezoHelye<DOLGSZABtype>("ssz");
  const RendezettHelyek<int32_t> szabadsagIndex(szabadsagok.size(),
                                                [&](size_t i) { return szabadsagok.Egesz(i, kSzabSsz); });

  // The period's months read once each; a record not tied to a calculation took no leave.
  // Only four fields of each record are needed: decoding the whole calendar of every record of
  // twelve months would cost more than the rest of the report.
  // The days are summed in the place of the relationship they belong to (its first record when
  // the file holds it twice); days of a relationship no longer on file are never printed.
  std::vector<int64_t> kivett(torzs.jogviszonyok.size(), 0);
  for (int ho = o.kezd; ho <= o.vege; ++ho)
    ForEachRecord(
        EvFajl("HMID" + HoSzoveg(ho) + ".DTA"), HMIDtype::kSize, [](int64_t) {},
        [&](const uint8_t* p) {
          if (rec::GetI32(p + kSzamfejtesHely) == 0) return;
          const auto hely = torzs.jogviszonyIndex.First({rec::GetI32(p), rec::GetI32(p + kJogviszonyHely)});
          if (!hely) return;
          kivett[*hely] += rec::GetI32(p + kSzamlaloHely + 4 * kFizetettSzabadsagSzamlalo) +
                           rec::GetI32(p + kSzamlaloHely + 4 * kSzabadsagSzamlalo2);
        });

  SzabFelhEredmeny e;
  e.jogviszonyDb = torzs.jogviszonyok.size();
  std::vector<JVMtype> sajatMunkak;
  DOLGSZABtype szabadsag;
  for (size_t i = 0; i < e.jogviszonyDb; ++i) {
    if (allas) allas(static_cast<int>(std::lround(static_cast<double>(i + 1) / static_cast<double>(e.jogviszonyDb) * 100)));
    const JVtype& j = torzs.jogviszonyok[i];
    if (SzabadsagNelkuliJelleg(j.jelleg)) continue;
    sajatMunkak.clear();
    for (auto [m, vege] = bejegyzesek.Mind(j.ssz); m != vege; ++m) sajatMunkak.push_back(torzs.munkak[m->second]);
    const JVMtype munka = ErvenyesMunka(j, AdatEv + ".12.31", sajatMunkak);
    const std::optional<DOLGOZOKtype> d = torzs.Dolgozo(j.ssz);
    if (!d) {
      ui::ShowMessage("Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!");
      continue;
    }
    if ((!o.kilepettIs && KilepettAzIdoszakig(j, o.vege)) || !j.aktiv) continue;
    if (!o.irsz.empty() && munka.mhirsz.compare(0, o.irsz.size(), o.irsz) != 0) continue;
    DOLGOZOKrek = *d;
    JOGVISZrek = j;
    const int64_t sz = szabadsagIndex.Elso(j.ssz);
    if (sz >= 0) szabadsag.FromBytes(szabadsagok.Bajtok(static_cast<size_t>(sz)));
    const int64_t aranyos = KerekitParosra(EvesSzabadsag(sz >= 0 ? &szabadsag : nullptr));
    SzabFelhSor s;
    s.ssz = j.ssz;
    s.jvssz = j.jvssz;
    s.jogviszony = i;
    s.nev = DolgozoNev(*d);
    s.athozat = DOLGSZABrek.nyito;
    s.korGyermek = DOLGSZABrek.alapszab - 20 + DOLGSZABrek.GYkieg;
    s.egyeb = DOLGSZABrek.kieg;
    s.osszArany = s.athozat + aranyos + s.egyeb;
    s.kivett = DOLGSZABrek.kivettszab + kivett[*torzs.jogviszonyIndex.First({j.ssz, j.jvssz})];
    s.maradek = s.osszArany - s.kivett;
    e.sorok.push_back(std::move(s));
  }
  return e;
}

void SzabadsagFelhasznalasNyomtatas(const SzabFelhEredmeny& e, const std::string& irsz, double lapsor) {
  int oldal = 1, sor = 0;
  size_t k = 0;
  for (size_t i = 0; i < e.jogviszonyDb; ++i) {
    if (sor == 0) sor = Fejlec(oldal, irsz);
    for (; k < e.sorok.size() && e.sorok[k].jogviszony == i; ++k) {
      NyomtatFile.WriteLn(SorSzoveg(e.sorok[k]));
      ++sor;
    }
    if (sor >= lapsor || i + 1 == e.jogviszonyDb) {
      NyomtatFile.WriteLn(Vonalak(doboz::kAlsoT));
      NyomtatFile.Lapdobas(NyomtKod7);
      ++oldal;
      sor = 0;
    }
  }
}

void DolgSzabLista(const SzabFelhOpciok& o, const std::function<void(int)>& allas) {
  const auto e = SzabadsagFelhasznalas(o, allas);
  NyomtatasKezdes();
  const double kozep = NYCONFrek.kozepMeret ? NYCONFrek.kozepMeret : 9;
  const double normal = NYCONFrek.normalMeret ? NYCONFrek.normalMeret : 11;
  const double maxsor = NYCONFrek.Maxsor ? NYCONFrek.Maxsor : 56;
  SzabadsagFelhasznalasNyomtatas(e, o.irsz, maxsor * normal / kozep);
  NyomtatasVege();
  if (allas) allas(0);
  NyomtatasMutatas();
}
