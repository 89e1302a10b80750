#include "payout/transfers/BankExport.h"

#include <map>
#include <tuple>

#include "core/files/FajlLetezes.h"
#include "core/files/AdatFajlok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/IoError.h"
#include "core/files/RecordFile.h"
#include "core/files/RecordIndex.h"
#include "core/files/SzovegFajl.h"
#include "core/files/TextFile.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Paginator.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payout/AdatFajlok.h"
#include "payroll/engine/HetiVisszavonas.h"
#include "payout/weekly/HetiBerTar.h"
#include "payout/Penzszabalyok.h"
#include "payout/transfers/CsoportosAtutalas.h"
#include "payout/transfers/UtalasOsszesito.h"

namespace {

const char* const kNullaSzamla = "00000000-00000000-00000000";

std::string Vag(const std::string& s, int n) { return BalraIgazit(s.substr(0, static_cast<size_t>(n)), n); }

std::string SzamlaJegyei(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c != '-') r += c;
  return JobbLevag(r);
}

// Whether one of the employee's accounts (positions `mik` in `szamlak`) takes a transfer of the
// month yyyy.mm for relationship `jv`.
bool ErvenyesSzamlaVan(const std::vector<DBtype>& szamlak, const std::vector<size_t>& mik, const JVtype& jv,
                       const std::string& honap) {
  for (size_t si : mik)
    if (BankszamlaErvenyes(szamlak[si], jv, honap)) return true;
  return false;
}

void EgySor(const std::string& ut, const std::string& sor) {
  ReplaceTextFile(ut, [&](TextFile& f) { f.WriteLn(sor); });
}

}  // namespace

std::string KuldoSzamlaBetoltes() {
  const std::string ut = Utvonal(kKuldoSzamlaFajl);
  std::string sor;
  if (const int hiba = ElsoSorOlvasas(ut, sor); hiba == 0) return sor;
  // Only a file that is not there gets the zero account: one that could not be read is kept.
  else if (FajlLetezik(ut)) throw IoError(hiba, ut);
  EgySor(ut, kNullaSzamla);
  return kNullaSzamla;
}

void KuldoSzamlaMentes(const std::string& szamla) { EgySor(Utvonal(kKuldoSzamlaFajl), szamla); }

std::string BankAlapUtvonal() { return JavasoltMappa("import"); }

UTALDTtype KimenetBetoltes() {
  const auto r = ReadAllRecords<UTALDTtype>(CegFajl("utalasdt.dta"));
  if (!r.empty()) {
    UTALDTtype t = r.front();
    if (WindowsMappa(Levag(t.utvonal))) t.utvonal = BankAlapUtvonal();
    return t;
  }
  UTALDTtype alap;
  alap.formatum = 1;
  alap.utvonal = BankAlapUtvonal();
  ReplaceFileByWriting(CegFajl("utalasdt.dta"), UTALDTtype::kSize, [&](RecordFile& f) { f.Write(alap); });
  return alap;
}

void KimenetMentes(int formatum, const std::string& utvonal) {
  UTALDTtype r;
  r.formatum = formatum;
  r.utvonal = utvonal.substr(0, 64);
  ReplaceFileByWriting(CegFajl("utalasdt.dta"), UTALDTtype::kSize, [&](RecordFile& f) { f.Write(r); });
}

std::string TelephelyBetoltes() {
  std::string sor;
  return ElsoSorOlvasas(CegFajl("bank_exp_tazon.txt"), sor) == 0 ? Levag(sor) : std::string();
}

std::string ValaszthatoSor(const DUTALtype& d) {
  return JobbraIgazit(std::to_string(d.ssz), 4) + " " + JobbraIgazit(std::to_string(d.jvssz), 2) + " " +
         BalraIgazitVag(d.nev, 26) + " " + BalraIgazitVag(d.munkakor, 16) + " " + Vag(SzamlaszamKiirva(d.szla), 26) + " " +
         SzamFormaz(10, 0, d.osszeg);
}

bool ValaszthatoEgyezik(const std::string& sor, const std::string& kulcs, const DUTALtype& d) {
  // The account and the amount are the last two fields, as the export takes the line apart.
  const size_t tab2 = sor.rfind('\t');
  if (tab2 == std::string::npos || tab2 == 0) return false;
  const size_t tab1 = sor.rfind('\t', tab2 - 1);
  if (tab1 == std::string::npos) return false;
  const bool penz = SzamlaJegyei(sor.substr(tab1 + 1, tab2 - tab1 - 1)) == SzamlaJegyei(d.szla) &&
                    SzovegbolSzam(sor.substr(tab2 + 1)) == d.osszeg;
  if (!kulcs.empty()) return penz && kulcs == SzamitasKulcs(d.ssz, d.jvssz, d.hanyadik);
  // The transfer list keeps 35 characters of a name, the employees' file 40: both are compared
  // as the list has it, so that a long name still finds its entry.
  return penz && Levag(sor.substr(0, tab1)) == Levag(d.nev.substr(0, kAtutalasNevHossz));
}

AtutalasiLista SzelektivSorok(const AtutalasiLista& lista, const std::vector<DUTALtype>& valaszthatok,
                              const std::vector<bool>& jelolt, std::vector<bool>* talalt) {
  if (talalt) talalt->assign(valaszthatok.size(), false);
  double osszesen = 0;
  const std::string vonal = KarakterIsmetles(27, 102);
  Paginator lap(
      LapKeret(NYCONFrek), 10,
      [&](int oldal) {
        FejlecIras();
        NyomtatFile.WriteLn("Dátum: " + MunkaDatum + NyomtKod1 + Kozepre("Utalások lakossági bankszámlára", 56) +
                            NyomtKod2 + " Oldal: " + JobbraIgazit(std::to_string(oldal), 2));
        NyomtatFile.WriteLn(NyomtKod6);
        NyomtatFile.WriteLn(
            "SSz. JV Dolgozó neve                        Munkakör             Bankszámla                Utalandó Ft");
        NyomtatFile.WriteLn(vonal);
      },
      [&] {
        NyomtatFile.WriteLn(vonal);
        NyomtatFile.WriteLn(BalraIgazit("Összesen: ", 86) + SzamFormaz(16, 0, osszesen));
      });
  AtutalasiLista r;
  // An entry stands for one line: found once, it is no longer looked for.
  std::vector<bool> megvan(valaszthatok.size(), false);
  for (size_t s = 0; s < lista.sorok.size(); ++s) {
    const std::string& sor = lista.sorok[s];
    const std::string kulcs = s < lista.kulcsok.size() ? lista.kulcsok[s] : std::string();
    bool van = false;
    for (size_t i = 0; i < valaszthatok.size() && i < jelolt.size() && !van; ++i) {
      const DUTALtype& d = valaszthatok[i];
      if (megvan[i] || !ValaszthatoEgyezik(sor, kulcs, d)) continue;
      // The entry of an unticked employee keeps his line out, even when a ticked one's looks alike.
      megvan[i] = true;
      if (!jelolt[i]) break;
      van = true;
      if (talalt) (*talalt)[i] = true;
      lap.Open();
      lap.Line(JobbraIgazit(std::to_string(d.ssz), 4) + " " + JobbraIgazit(std::to_string(d.jvssz), 2) + " " +
               BalraIgazitVag(d.nev, 35) + " " + BalraIgazitVag(d.munkakor, 20) + " " + Vag(SzamlaszamKiirva(d.szla), 26) + " " +
               SzamFormaz(10, 0, d.osszeg));
      osszesen += d.osszeg;
      lap.BreakIfFull();
    }
    if (!van) continue;
    r.sorok.push_back(sor);
    r.kulcsok.push_back(kulcs);
  }
  lap.Finish();
  return r;
}

std::string HetiTetelKulcs(const HBtype& t) {
  return std::to_string(t.ssz) + ";" + std::to_string(t.jvssz) + ";" + std::to_string(t.sorszam);
}

std::string HetiFeladasSor(const HBtype& t, const std::string& feladva, const std::string& fajl) {
  return HetiTetelKulcs(t) + ";" + t.datum + ";" + UtalasiOsszeg(t.utalva) + ";" + feladva + ";" + fajl;
}

double HetiBankonJar(const HBtype& t, double kuldott) {
  const double keszpenz = HetiKeszpenz(t);
  // Once the month has taken back what was paid, it has paid the rest of the advance itself: a
  // difference sent then would be paid twice.
  if (t.visszavont > 0 && Kerekit(0, t.visszavont) >= Kerekit(0, keszpenz + kuldott)) return t.visszavont - keszpenz;
  return t.utalva;
}

std::vector<HetiKorabbiTetel> HetiMarFeladottak(const std::string& kezd, const std::string& vege) {
  const std::string naplo = Utvonal(kHetiFeladasFajl);
  if (!FajlLetezik(naplo)) return {};
  // Every sending of an item, in the order they went: what each sent, when and in which batch.
  std::map<std::string, std::string> feladva;
  for (const std::string& sor : SzovegSorai(ReadFilePatiently(naplo, false))) {
    std::vector<std::string> m;
    for (size_t p = 0;;) {
      const size_t q = sor.find(';', p);
      m.push_back(sor.substr(p, q == std::string::npos ? std::string::npos : q - p));
      if (q == std::string::npos) break;
      p = q + 1;
    }
    if (m.size() < 7) continue;
    // An amount that does not read as one is shown as the record holds it: the item was sent all the same.
    std::string osszeg = m[4];
    try {
      osszeg = SzamTagol(0, '\'', SzovegbolSzam(m[4]));
    } catch (const ConversionError&) {
    }
    std::string& s = feladva[m[0] + ";" + m[1] + ";" + m[2]];
    s += (s.empty() ? "" : ", ") + osszeg + " Ft (" + m[3] + ", feladva " + m[5] + ", " + m[6] + ")";
  }
  if (feladva.empty()) return {};
  // What went, summed by the rule the monthly payroll takes advances back by.
  const HetiKuldottek kuldott = HetiElkuldottTetelek();
  const auto tetelek = ReadAllRecords<HBtype>(FrissHelyiMasolat(EvFajl("HETIBER.DTA")));
  const auto jogviszonyok = ReadAllRecords<JVtype>(FrissHelyiMasolat(EvFajl("JOGVISZ.DTA")));
  const auto dolgozok = ReadAllRecords<DOLGOZOKtype>(FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA")));
  using JvKulcs = std::tuple<int32_t, int32_t>;
  const RecordIndex<JvKulcs> jvIndex(jogviszonyok, [](const JVtype& j) { return JvKulcs{j.ssz, j.jvssz}; });
  const RecordIndex<int32_t> dolgozoIndex(dolgozok, [](const DOLGOZOKtype& d) { return d.ssz; });
  std::vector<HetiKorabbiTetel> r;
  std::set<std::string> volt;
  for (const HBtype& t : tetelek) {
    if (t.datum < kezd || t.datum > vege || !jvIndex.First(JvKulcs{t.ssz, t.jvssz})) continue;
    // An item is its serial: an advance corrected and stored again under it is the money already
    // sent, whatever its amount or date now, its bank part taken away included.
    const std::string kulcs = HetiTetelKulcs(t);
    const auto f = feladva.find(kulcs);
    if (f == feladva.end() || !volt.insert(kulcs).second) continue;
    const auto k = kuldott.find({t.ssz, t.jvssz, t.sorszam});
    const double ment = k == kuldott.end() ? 0 : k->second.value_or(t.utalva);
    HetiKorabbiTetel e;
    e.kulcs = kulcs;
    const auto d = dolgozoIndex.First(t.ssz);
    e.nev = Levag(d ? DolgozoNev(dolgozok[*d]) : std::string()) + " (" + std::to_string(t.ssz) + ") " + t.datum;
    e.kuldott = static_cast<int64_t>(Kerekit(0, ment));
    e.jar = static_cast<int64_t>(Kerekit(0, HetiBankonJar(t, ment)));
    e.utalva = static_cast<int64_t>(Kerekit(0, t.utalva));
    e.szoveg = e.nev + " már elküldve " + f->second + ", most " + SzamTagol(0, '\'', static_cast<double>(e.jar)) + " Ft";
    // Due by bank is not what the item says once the month has taken it back: the clerk is told why.
    if (t.visszavont > 0 && e.jar != e.utalva)
      e.szoveg += " (a tételen " + SzamTagol(0, '\'', t.utalva) + " Ft áll, de a hónap számfejtése a kifizetett " +
                  SzamTagol(0, '\'', t.visszavont) + " Ft-ot vonta vissza, a többit a havi bér fizette)";
    if (e.jar > e.kuldott) e.szoveg += ", különbözet " + SzamTagol(0, '\'', static_cast<double>(e.jar - e.kuldott)) + " Ft";
    if (e.jar < e.kuldott) e.szoveg += ", túlfizetés " + SzamTagol(0, '\'', static_cast<double>(e.kuldott - e.jar)) + " Ft";
    r.push_back(std::move(e));
  }
  return r;
}

std::map<std::string, HetiRogzitettTetel> HetiRogzitettHonapTetelei(const std::string& kezd, const std::string& vege) {
  const auto tetelek = ReadAllRecords<HBtype>(FrissHelyiMasolat(EvFajl("HETIBER.DTA")));
  const auto dolgozok = ReadAllRecords<DOLGOZOKtype>(FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA")));
  const RecordIndex<int32_t> dolgozoIndex(dolgozok, [](const DOLGOZOKtype& d) { return d.ssz; });
  std::map<int, std::map<std::pair<int32_t, int32_t>, std::string>> honapok;  // each month's file read once
  std::map<std::string, HetiRogzitettTetel> r;
  for (const HBtype& t : tetelek) {
    if (t.datum < kezd || t.datum > vege) continue;
    const int ho = HetiTetelHonapja(t);
    auto hm = honapok.find(ho);
    if (hm == honapok.end()) hm = honapok.emplace(ho, HetiHonapAkadalyai(ho)).first;
    const auto h = hm->second.find({t.ssz, t.jvssz});
    if (h == hm->second.end()) continue;
    const auto n = dolgozoIndex.First(t.ssz);
    r.try_emplace(HetiTetelKulcs(t),
                  HetiRogzitettTetel{Levag(n ? DolgozoNev(dolgozok[*n]) : std::string()) + " (" + std::to_string(t.ssz) +
                                         ") " + t.datum,
                                     t.utalva, h->second});
  }
  return r;
}

std::vector<std::string> HetiAtutalasiLista(const std::string& kezd, const std::string& vege,
                                            const std::function<void(int)>& csik, std::vector<std::string>* kimaradt,
                                            const std::set<std::string>* kihagy, std::vector<HBtype>* elkuldott,
                                            std::vector<std::string>* sorKulcsok,
                                            const std::map<std::string, int64_t>* kulonbozet) {
  for (const char* f : {"DOLGEGP.DTA", "DOLGNYP.DTA"}) FrissHelyiMasolat(EvFajl(f));
  const auto tetelek = ReadAllRecords<HBtype>(FrissHelyiMasolat(EvFajl("HETIBER.DTA")));
  const auto jogviszonyok = ReadAllRecords<JVtype>(FrissHelyiMasolat(EvFajl("JOGVISZ.DTA")));
  const auto dolgozok = ReadAllRecords<DOLGOZOKtype>(FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA")));
  const auto szamlak = ReadAllRecords<DBtype>(FrissHelyiMasolat(EvFajl("DOLGBANK.DTA")));
  using JvKulcs = std::tuple<int32_t, int32_t>;
  const RecordIndex<JvKulcs> jvIndex(jogviszonyok, [](const JVtype& j) { return JvKulcs{j.ssz, j.jvssz}; });
  const RecordIndex<int32_t> dolgozoIndex(dolgozok, [](const DOLGOZOKtype& d) { return d.ssz; });
  const RecordIndex<int32_t> szamlaIndex(szamlak, [](const DBtype& d) { return d.ssz; });

  std::vector<std::string> lista = {"[LAKOSSAGI]"};
  const std::string hetes = std::string(7, ' ');
  bool utolso = false;
  Paginator lap(
      NYCONFrek.Maxsor, 5,
      [&](int oldal) {
        FejlecIras();
        NyomtatFile.WriteLn(hetes + "Feladás bank programnak        Dátum: " + MunkaDatum + " Oldal: " +
                            JobbraIgazit(std::to_string(oldal), 3));
        NyomtatFile.WriteLn();
        NyomtatFile.WriteLn(hetes + "Név                            Bankszámla                  Összeg [Ft]");
        NyomtatFile.WriteLn(hetes + KarakterIsmetles(27, 70));
      },
      [&] {
        NyomtatFile.WriteLn(hetes + KarakterIsmetles(27, 70));
        if (utolso) NyomtatFile.WriteLn(hetes + "Vége a legyűjtésnek");
      });
  for (size_t k = 0; k < tetelek.size(); ++k) {
    if (csik) csik(static_cast<int>(k * 100 / tetelek.size()));
    HBtype t = tetelek[k];
    if (kulonbozet)
      if (const auto d = kulonbozet->find(HetiTetelKulcs(t)); d != kulonbozet->end()) t.utalva = static_cast<double>(d->second);
    lap.Open();
    const auto jv = jvIndex.First(JvKulcs{t.ssz, t.jvssz});
    if (t.datum >= kezd && t.datum <= vege && jv && t.utalva != 0 && !(kihagy && kihagy->count(HetiTetelKulcs(t)))) {
      const auto d = dolgozoIndex.First(t.ssz);
      const std::string nev = d ? DolgozoNev(dolgozok[*d]) : std::string();
      // An advance typed as transferred that reaches no account would be paid by nobody.
      if (kimaradt && !ErvenyesSzamlaVan(szamlak, szamlaIndex.All(t.ssz), jogviszonyok[*jv], t.datum.substr(0, 7)))
        kimaradt->push_back(Levag(nev) + " (" + std::to_string(t.ssz) + ") " + t.datum);
      std::vector<DBtype> ervenyes;
      for (size_t si : szamlaIndex.All(t.ssz))
        if (BankszamlaErvenyes(szamlak[si], jogviszonyok[*jv], t.datum.substr(0, 7))) ervenyes.push_back(szamlak[si]);
      // The advance is sent once, split over the accounts as the monthly net pay is.
      const auto reszek = HetiBankiFelosztas(t, ervenyes);
      if (elkuldott && !reszek.empty()) elkuldott->push_back(t);
      for (const SzamlaResz& resz : reszek) {
        const std::string& szla = ervenyes[resz.szamla].szla;
        lista.push_back(nev.substr(0, kAtutalasNevHossz) + "\t" + szla + "\t" + UtalasiOsszeg(resz.osszeg));
        if (sorKulcsok) {
          sorKulcsok->resize(lista.size() - 1);
          sorKulcsok->push_back(HetiTetelKulcs(t));
        }
        lap.Line(hetes + BalraIgazitVag(nev, 30) + " " + Vag(szla, 26) + " " + SzamFormaz(12, 0, resz.osszeg));
      }
    }
    if (k + 1 == tetelek.size()) {
      utolso = true;
      lista.push_back("[VEGE]");
    }
    lap.BreakIfFull();
  }
  lap.Finish();
  if (csik) csik(0);
  if (sorKulcsok) sorKulcsok->resize(lista.size());
  return lista;
}
