#include "taxexport/m1508/Export1508.h"

#include "payroll/engine/LeadottHonapok.h"
#include "payroll/engine/SzamfejtesAlapja.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "core/files/AdatFajlok.h"
#include "core/files/CompanyLock.h"
#include "core/files/DolgozoRekordHelyek.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/OpenForBlock.h"
#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "core/files/TextFile.h"
#include "core/files/ValtozasNaplo.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/results/Eredmenyek.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "taxexport/AdatFajlok.h"
#include "taxexport/importfiles/ImportFejlec.h"
#include "taxexport/importfiles/ImportKiiras.h"
#include "taxexport/m1508/Dolgozo1508.h"
#include "taxexport/m1508/Egyszerusitett1508.h"
#include "taxexport/m1508/Jogviszony1508.h"
#include "taxexport/m1508/Kedvezmeny1508.h"
#include "taxexport/m1508/Munkaltato1508.h"
#include "ui/Messages.h"
#include "core/dialogs/SearchList.h"

namespace os = platform::os;

namespace {

// The export reads the local copies: one that could not be refreshed stops it. A run compares
// each copy with its source once; a month's files are large, and the run takes them as they
// were when it refreshed them (all of them under one moment of the company's shared lock).
class Frissitesek {
 public:
  void operator()(const std::string& utvonal) {
    if (frissitve_.insert(utvonal).second) HelyiMasolatKell(utvonal);
  }

 private:
  std::set<std::string> frissitve_;
};

// The employee's compulsory pension fund over the whole period, else the defaults.
void NyugdijpenztarBetoltes(const std::vector<NYPtype>& tagsagok, int32_t ssz, const ExportKornyezet& k) {
  for (const auto& t : tagsagok) {
    if (t.ssz != ssz || t.jelleg != 0 || t.kezd > k.Ekezd) continue;
    if (!DatumUres(t.vege) && t.vege < k.Evege) continue;
    DOLGNYPrek = t;
    return;
  }
  DOLGNYPalapertek();
}

// Where each employee's leave records lie: the export takes the employee's first one when it gets
// to the employee. The export goes through the employees as a run: the shared file is read a
// piece at a time and looked at once a piece, not once an employee.
DolgozoRekordHelyek SzabadsagHelyek() {
  DOLGSZABfile.Assign(EvFajl("DOLGSZAB.DTA"));
  DOLGSZABnyitas();
  OpenForBlock nyitva(DOLGSZABfile);
  nyitva.Close();
  return DolgozoRekordHelyek(EvFajl("DOLGSZAB.DTA"), DOLGSZABtype::kSize, DolgozoRekordHelyek::Mod::Futas);
}

void SzabadsagBetoltes(DolgozoRekordHelyek& helyek, int32_t ssz) {
  bool megvan = false;
  helyek.Rekordjai(ssz, [&](const uint8_t* p) {
    if (megvan) return;
    DOLGSZABtype r;
    r.FromBytes(p);
    DOLGSZABrek = std::move(r);
    megvan = true;
  });
  if (!megvan) DOLGSZABalapertek();
}

void Figyelmeztetesek(const Futas1508& f) {
  const std::string nev = DolgozoNev();
  const std::string& azon = f.jogviszony_azon;
  if (azon.size() != 16 || azon[2] != '-')
    ui::ShowMessage("FIGYELEM Hibás \"" + nev + "\" foglalkoztatás minősége kódja (jogviszony lapon)! Kérem, javítsa!");
  if ((JOGVISZrek.jelleg == 5 || JOGVISZrek.jelleg == 6) && DOLGOZOKrek.ny_fajta == 0)
    ui::ShowMessage("HIBA!\r" + nev + "\r" +
                    "Nyugdíjas bértábla van kiválasztva, de a magánszemélynél nincs megadva a nyugdíj jellege! Hibás "
                    "lesz az átadás! KÉREM JAVÍTSA!");
  if (Levag(azon.substr(0, 2)) != std::to_string(DOLGOZOKrek.ny_fajta))
    ui::ShowMessage("FIGYELEM! \r" + nev + "\r" +
                    "Nyugdíjasnak van beállítva a magánszemély, a jogviszony is ezt jelzi, de a \"foglalkoztatás "
                    "minősége kód\" első két karaktere eltér. Biztos jó ez így? Ha nem, javíthatja a jogviszony "
                    "lapon.");
}

// A list line as the clerk reads it: without its record number.
std::string ListaSorNeve(const std::string& sor) {
  return Levag(sor.substr(0, RecordTailStart(sor)));
}

// The unticked lines whose relationship had no calculation of the month when the list was made
// and has one now (a colleague recorded it meanwhile): the employer sheets, made from the month as
// it is, hold it, and an employee sheet must too. They are named and asked about before anything
// is written; "Igen" ticks them, "Nem" (Enter) exports nothing. A ticked line whose calculation
// has been deleted since stops the export the same way. Read from the copy of the month the
// export's sheets are made from.
// The relationships (`ssz`, `jvssz`) with a calculation in the month file `berj`.
std::set<std::pair<int32_t, int32_t>> SzamfejtettJogviszonyok(const std::string& berj) {
  static const size_t kSsz = rec::Field<BJtype>("ssz", rec::Kind::Int32).offset,
                      kJv = rec::Field<BJtype>("jvssz", rec::Kind::Int32).offset;
  std::set<std::pair<int32_t, int32_t>> szamfejtett;
  ForEachRecord(berj, BJtype::kSize, [](int64_t) {},
                [&](const uint8_t* p) { szamfejtett.insert({rec::GetI32(p + kSsz), rec::GetI32(p + kJv)}); });
  return szamfejtett;
}

// `dobozElott` runs before a box is shown: nothing of the company is held while the clerk reads it.
bool UjSzamfejtesekJovahagyasa(Valasztas1508& v, const std::set<std::pair<int32_t, int32_t>>& szamfejtett,
                               const std::string& jogviszonyok, const std::function<void()>& dobozElott) {
  // A relationship the list does not hold at all (taken up since it was made) has no line to tick:
  // the list is made again first. A sole trader's belongs to the other return.
  std::set<std::pair<int32_t, int32_t>> listazott;
  for (const JVlistaSor1508& s : v.jvlista) listazott.insert(ListaJogviszony(s));
  std::vector<std::string> listanKivul;
  if (!v.jvlista.empty())
    for (const JVtype& j : ReadAllRecords<JVtype>(jogviszonyok))
      if (szamfejtett.count({j.ssz, j.jvssz}) && !listazott.count({j.ssz, j.jvssz}) && !EgyeniVallalkozo(j.jelleg))
        listanKivul.push_back(std::to_string(j.ssz) + "/" + std::to_string(j.jvssz));
  if (!listanKivul.empty()) {
    dobozElott();
    ui::ShowMessage("A lista elkészítése óta számfejtés készült olyan jogviszonyra is, amely nincs a listában:\n" +
                    ui::Felsorolas(listanKivul, 20, "\n", "jogviszony") +
                    "\nA munkáltatói lapok tartalmaznák, a dolgozói lapja nem készülne el. Válassza ki újra a hónapot "
                    "a lista frissítéséhez, majd exportáljon újra! Az exportálás nem történt meg.");
    return false;
  }
  // A ticked line whose calculation the list knew and which has been deleted since would give the
  // employee a sheet without the pay the clerk ticked the line for: the choice is made again.
  std::vector<std::string> toroltek;
  for (const JVlistaSor1508& s : v.jvlista)
    if (s.jelolt && s.szamfejtett && !szamfejtett.count(ListaJogviszony(s)))
      toroltek.push_back(ListaSorNeve(s.szoveg));
  if (!toroltek.empty()) {
    dobozElott();
    ui::ShowMessage("A lista elkészítése óta törölték ezeknek a kijelölt jogviszonyoknak a havi számfejtését:\n" +
                    ui::Felsorolas(toroltek, 20, "\n", "jogviszony") +
                    "\nA dolgozói lapjuk bér nélkül készülne el. Válassza ki újra a hónapot a lista frissítéséhez, "
                    "majd exportáljon újra! Az exportálás nem történt meg.");
    return false;
  }
  std::vector<size_t> ujak;
  std::vector<std::string> nevek;
  for (size_t i = 0; i < v.jvlista.size(); ++i) {
    const JVlistaSor1508& s = v.jvlista[i];
    if (s.jelolt || !s.szamfejtetlen) continue;
    if (!szamfejtett.count(ListaJogviszony(s))) continue;
    ujak.push_back(i);
    nevek.push_back(ListaSorNeve(s.szoveg));
  }
  if (ujak.empty()) return true;
  dobozElott();
  if (!ui::YesNoDefaultNo("A lista elkészítése óta számfejtés készült ezekre a nem kijelölt jogviszonyokra:\n" +
                          ui::Felsorolas(nevek, 20, "\n", "jogviszony") +
                          "\nA munkáltatói lapok az összes számfejtést tartalmazzák, ezért a dolgozói lapjukat is el kell "
                          "készíteni. Kijelölöm és exportálom őket is? (Nem: az exportálás nem történik meg.)"))
    return false;
  for (size_t i : ujak) v.jvlista[i].jelolt = true;
  return true;
}

}  // namespace

int32_t ListaRekord(const std::string& sor) {
  return LineRecordNumber(sor);
}

int32_t ListaRekord(const JVlistaSor1508& s) { return s.rekord >= 0 ? s.rekord : ListaRekord(s.szoveg); }

std::pair<int32_t, int32_t> ListaJogviszony(const JVlistaSor1508& s) {
  return {s.ssz >= 0 ? s.ssz : ListaSorSzama(s.szoveg, 0), s.jvssz >= 0 ? s.jvssz : ListaSorSzama(s.szoveg, 1)};
}

void Egy1508(ExportKornyezet& k, const HaviAdat1508& h, Futas1508& f) {
  k.info1 = HaviInfo(k.honap);
  f.jogviszony_azon = FoglKodKijelzes(JOGVISZrek.azon);
  Figyelmeztetesek(f);
  const int32_t jelleg = JOGVISZrek.jelleg;
  if (!f.voltelolap) {
    // The contribution payer belongs to the relationship's page of its own kind of sheets.
    Melolap(k, EgyszerusitettFoglalkoztatas(jelleg) ? f.DlapAM : f.dlap, f.allampUzenve);
  }
  if (!EgyszerusitettFoglalkoztatas(jelleg) && !f.volt04_07) {
    f.volt04_07 = true;
    M04(k, h);
    M05(k, h);
    M06(k, h);
  }
  if (!EgyszerusitettFoglalkoztatas(jelleg)) {
    JogviszonyLapjai(k, h, f);
  } else {
    if (int utolso = M13(k, h, f.Munkak(), f.m13Utolso + 1, f.jogviszony_azon))
      f.m13Utolso = utolso;
  }
  f.voltelolap = true;
  if (const auto e = SzochoElteres(h, f.Munkak()))
    f.szochoElteres.push_back(DolgozoNev() + " " + std::to_string(JOGVISZrek.jvssz) + ". jogviszonya: bevallás " +
                              SzamTagol(0, '\'', e->first) + " Ft, számfejtés " + SzamTagol(0, '\'', e->second) + " Ft");
}

void Export1508(ExportKornyezet& k, Valasztas1508& v) {
  if (k.honap < 1 || k.honap > 12) {
    ui::ShowMessage("Válassza ki a hónapot!");
    return;
  }
  // The absences of every relationship are collected from the working time, which the export
  // does not change: one refresh of the copies serves every relationship. Only the absences
  // starting within the period reach a return, so only the months they can start in are read,
  // and the return's own month, whose working time the sheets read.
  const auto honapKell = [&k](int ho) { return ho == k.honap || IdoszakHonapja(ho, k.Ekezd, k.Evege); };
  // Every sheet is made from the month as of one moment: the results, their lines, the working
  // time and the relationships copied together under the company's shared lock. The lock is not
  // held while a question stands (a colleague may record or delete meanwhile): after an answer
  // the month is copied again, and one whose calculated relationships are no longer those the
  // answer was given on is asked about again; one that keeps changing is not exported. Without
  // local copies the run reads the files themselves, and holds the moment to its end.
  const bool masolatok = !platform::SameTextNoCase(ProgramKonyvtar, MunkaKonyvtar);
  std::optional<EgeszValtozasokPillanata> pillanat;
  std::optional<Frissitesek> frissitesek;
  std::set<std::pair<int32_t, int32_t>> megvalaszolt;
  for (int kor = 0;; ++kor) {
    pillanat.emplace(CegUtvonal());
    Frissitesek& frissites = frissitesek.emplace();
    frissites(BERJutvonal(k.honap));
    frissites(EvFajl("JOGVISZ.DTA"));
    // A month file that cannot be looked at stops the run: passed over, its stale local copy
    // would be read.
    for (int ho = 1; ho <= k.honap; ++ho)
      for (const std::string& f : {EvFajl("HMID" + HoSzoveg(ho) + ".DTA"), EvFajl("BERJ" + HoSzoveg(ho) + ".DTA")})
        if (FajlLetezik(f)) frissites(f);
    frissites(BERDutvonal(k.honap));
    MunkaidoMasolatok(std::ref(frissites), honapKell);
    for (const char* nev : {"DOLGOZOK.DTA", "DOLGNYP.DTA"}) frissites(EvFajl(nev));
    const auto szamfejtett = SzamfejtettJogviszonyok(HelyiMasolat(BERJutvonal(k.honap)));
    if (kor > 0 && szamfejtett == megvalaszolt) break;
    if (kor == 3) {
      pillanat.reset();
      ui::ShowMessage("A hónap számfejtései az exportálás kérdései közben egy másik munkaállomáson többször "
                      "megváltoztak. Próbálja újra, amikor a hónapban nem rögzítenek és nem törölnek! Az exportálás "
                      "nem történt meg.");
      return;
    }
    bool kerdezett = false;
    if (!UjSzamfejtesekJovahagyasa(v, szamfejtett, HelyiMasolat(EvFajl("JOGVISZ.DTA")), [&] {
          kerdezett = true;
          pillanat.reset();
        }))
      return;
    if (!kerdezett) break;
    megvalaszolt = szamfejtett;
  }
  // A calculation whose inputs moved since its recording would be bevallottFigurak with figures of no
  // state: the return waits until it is made again.
  if (const std::string u = ElavultHonapUzenet(k.honap, ElavultSzamfejtesek(k.honap, HelyiMasolat(BERJutvonal(k.honap))),
                                                   "Az exportálás nem történt meg"); !u.empty()) {
    pillanat.reset();
    ui::ShowMessage(u);
    return;
  }
  // The month's file as the return reads it: a change after this moment is named when the
  // return is kept.
  const std::optional<FajlPecset> olvasottPecset = FajlPecsetje(BERJutvonal(k.honap));
  if (masolatok) pillanat.reset();
  Frissitesek& frissites = *frissitesek;
  NyomtatasKezdes();
  k.Allapot("ÁNYK konfiguráció beolvasása");
  ABEVCONFbeolvasas();
  Futas1508 f;
  HaviAdat1508 h = HaviAdatBeolvasas(k.honap);

  k.mlista.Rewrite();
  Aelolap(k);
  // The employer sheets and the employee pass share the master data and the job entries read once.
  const Torzs1508 torzs = Torzs1508Beolvasas(std::ref(frissites));
  A0101(k, h, torzs);
  std::optional<MunkaBejegyzesek1508> munkaBejegyzesek;
  if (CONFIGrek.adomod != 1) {
    if (k.honap == 12) A0102Elszamolas(k);
    else A0102(k, h, torzs, munkaBejegyzesek.emplace(MunkaBejegyzesBeolvasas()));
  }
  bool mindKesz = ImportFajlKiadas(k, Fejlec1508A(Levag(PELTArek.nev), k.info1), "E1508A.TXT", Nev1508A(k.honap));
  const bool munkaltatoiKesz = mindKesz;
  std::set<std::pair<int32_t, int32_t>> bevallott;
  if (mindKesz) k.Allapot(EvKetJegy() + "08A export elkészült: " + Levag(ABEVCONFrek.cegnev) + " " + k.info1);

  // Only the runs the relationship sheets list are kept: a large office's every run of every
  // relationship, worked days included, is most of what the export would hold.
  MunkaidoBeolvasas(h, honapKell, KiesoTipus);
  {
    if (!munkaBejegyzesek) munkaBejegyzesek.emplace(MunkaBejegyzesBeolvasas());
    const MunkaBejegyzesek1508& jvm = *munkaBejegyzesek;
    f.munkak = &jvm;
    frissites(EvFajl("DOLGOZOK.DTA"));
    frissites(EvFajl("DOLGNYP.DTA"));
    const auto penztarak = ReadAllRecords<NYPtype>(HelyiMasolat(EvFajl("DOLGNYP.DTA")));
    // The list's relationships are read by their place when a ticked line asks for one: the lines
    // come in about the file's order, and a large office's file held whole is more than the
    // export needs. A missing file has none.
    const std::string jvlistaUt = v.jvlistaFajl.empty() ? Utvonal(kJOGVISZMfajl) : v.jvlistaFajl;
    RecordFile jvlista(JVtype::kSize);
    int64_t jvlistaDb = 0;
    if (FajlLetezik(jvlistaUt)) {
      jvlista.Assign(jvlistaUt);
      jvlista.OpenRead();
      jvlistaDb = jvlista.FileSize();
    }
    DolgozoRekordHelyek szabadsagok = SzabadsagHelyek();
    ImportListak listak;
    listak.Kezdes(k, ImplistNev(k.honap));
    // The list's lines by their employee code, top to bottom. A code of five digits or more runs
    // past its four characters: cut to four, employee 12345's line went to employee 1234's return.
    std::map<int32_t, std::vector<size_t>> listaSorai;
    for (size_t i = 0; i < v.jvlista.size(); ++i) listaSorai[ListaJogviszony(v.jvlista[i]).first].push_back(i);

    // The employees are decoded one at a time as the file is read: a large office's whole file
    // decoded at once is more than the export needs to hold.
    size_t dolgozoDb = 0, kovetkezo = 0;
    auto dolgozo = [&](const uint8_t* p) {
      const size_t i = kovetkezo++;
      DOLGOZOKtype d;
      d.FromBytes(p);
      DOLGOZOKrek = std::move(d);
      f.UjDolgozo();
      if (k.csik) k.csik(static_cast<int>(i * 100 / dolgozoDb));
      NyugdijpenztarBetoltes(penztarak, DOLGOZOKrek.ssz, k);
      SzabadsagBetoltes(szabadsagok, DOLGOZOKrek.ssz);

      k.mlista.Rewrite();
      const auto sajat = listaSorai.find(DOLGOZOKrek.ssz);
      std::vector<size_t> kiirtSorok;
      for (size_t s : sajat == listaSorai.end() ? std::vector<size_t>{} : sajat->second) {
        auto& sor = v.jvlista[s];
        if (!sor.jelolt) continue;
        const int32_t n = ListaRekord(sor);
        if (n < 0 || n >= jvlistaDb) continue;
        jvlista.Seek(n);
        JOGVISZrek.FromBytes(jvlista.ReadInPlace());
        JVMBetoltes(jvm, AdatEv + "." + HoSzoveg(k.honap) + ".31");
        if (EgyszerusitettFoglalkoztatas(JOGVISZrek.jelleg)) ++f.DlapAM;
        else ++f.dlap;
        const std::pair<int32_t, int32_t> jogviszony{JOGVISZrek.ssz, JOGVISZrek.jvssz};
        Egy1508(k, h, f);
        bevallott.insert(jogviszony);
        sor.jelolt = false;
        kiirtSorok.push_back(s);
      }
      k.mlista.Close();
      if (!f.voltelolap) return;
      ++k.szamlalo;
      if (!SzemelyiImportFajlKiadas(k, Fejlec1508M(DolgozoNev(), k.info1, f.hany10 != 0), "E1508M.TXT",
                                    Nev1508M(k.szamlalo), listak)) {
        for (size_t s : kiirtSorok) {
          v.jvlista[s].jelolt = true;
          bevallott.erase(ListaJogviszony(v.jvlista[s]));
        }
        mindKesz = false;
        return;
      }
      k.Allapot(EvKetJegy() + "08M export elkészült: " + DolgozoNev());
    };
    ForEachRecord(HelyiMasolat(EvFajl("DOLGOZOK.DTA")), DOLGOZOKtype::kSize,
                  [&](int64_t db) { dolgozoDb = static_cast<size_t>(db); }, dolgozo);
    f.munkak = nullptr;
  }
  if (k.csik) k.csik(0);

  // What the return bevallottFigurak is kept, so that a later change of the month names it at the act. The
  // record goes in with the return's files, under the company's exclusive lock: both or neither,
  // whatever stops the run, and none when the clerk keeps the folder's files.
  std::optional<ExclusiveLock> zar;
  HonapFigurai bevallottFigurak;
  const bool leadas = munkaltatoiKesz || !bevallott.empty();
  if (leadas) {
    bevallottFigurak = HonapFiguraiOlvasas(HelyiMasolat(BERJutvonal(k.honap)));
    std::erase_if(bevallottFigurak, [&](const auto& e) {
      return e.first != std::pair<int32_t, int32_t>{0, 0} ? !bevallott.count(e.first) : !munkaltatoiKesz;
    });
    k.kiseroFajlok = [&](TextFileSet& s) {
      pillanat.reset();
      zar.emplace(CegUtvonal());
      LeadasKeszletbe(s, Leadas::Bevallas1508, k.honap, MunkaDatum, bevallottFigurak);
    };
  }
  // The files are in: what fails after them (the folder's flush, the service-time list) is told
  // as that, and the export is not called done before they are through.
  std::string utana = ExportKimenetLezaras(k);
  k.kiseroFajlok = nullptr;
  std::vector<std::string> marMas;
  if (leadas && !k.elvetve) try {
      if (zar) {
        marMas = LeadasEltereseiMost(Leadas::Bevallas1508, k.honap, MunkaDatum, bevallottFigurak, olvasottPecset);
      } else {
        // Outside a run each file was written as it was made: the record follows them on its own.
        pillanat.reset();
        marMas = LeadasRogzitese(Leadas::Bevallas1508, k.honap, MunkaDatum, bevallottFigurak, nullptr, olvasottPecset);
      }
    } catch (const IoError& e) {
      utana += zar ? "\rA hónap mostani számfejtéseit nem tudtam összevetni a bevallottakkal.\r" + std::string(e.what())
                   : "\rA bevallás adatait nem tudtam feljegyezni, így a hónap későbbi változása nem figyelmeztet rá.\r" +
                         std::string(e.what());
    }
  zar.reset();
  bool lista = true;
  try {
    if (f.szolgIdo) f.szolgIdo->Finish();
    NyomtatasVege();
  } catch (const IoError& e) {
    lista = false;
    utana += "\rA nyomtatási lista (a szolgálati idők listája) nem készült el.\r" + std::string(e.what());
  }
  // A month whose sheet cannot carry what the payroll charged (below nothing beside an allowance)
  // is bevallottFigurak otherwise: the files are as the form allows, but the run is not done until the
  // clerk knows what they leave to a correction of the earlier month.
  std::string negativ;
  if (!f.szochoElteres.empty())
    negativ = "\r\rFIGYELEM! Ezeknek a jogviszonyoknak a havi szociális hozzájárulási adója a bevallásban más, mint "
              "a számfejtésben:\r" +
              ui::Felsorolas(f.szochoElteres, 20, "\r", "jogviszony") +
              "\rA különbözetet (a számfejtés negatív havi adóját) a helyesbített korábbi hónap önellenőrzésével "
              "rendezze!";
  ExportZaroUzenet(k, ui::ShowMessage, mindKesz, utana,
                      "Az exportálás sikeresen lezajlott.\rMiután betöltötte az ÁNYK-ba, beküldés előtt ellenőrizze az "
                      "adatokat (legalább a 1508A lapjának adatait a \"Mit hova utaljak\" listával) és ha szükséges, "
                      "állítsa be a +/- ezer Ft korrekciókat a megfelelő \"A\" lapokon!" + negativ);
  for (const std::string& u : marMas) ui::ShowMessage(u);
  if (lista && f.voltSzIdo) NyomtatasMutatas();
}
