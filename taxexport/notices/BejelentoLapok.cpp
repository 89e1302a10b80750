#include "taxexport/notices/BejelentoLapok.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/files/SajatPeldanyFajl.h"
#include "core/files/AdatUnit.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RecordFile.h"
#include "core/files/RecordIndex.h"
#include "core/files/Rekordok.h"
#include "core/files/TextFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/AdatFajlok.h"
#include "payroll/Rekordok.h"
#include "payroll/domain/EgyszerusitettFajtak.h"
#include "taxexport/AdatFajlok.h"
#include "taxexport/importfiles/ImportFejlec.h"
#include "taxexport/importfiles/ImportKiiras.h"
#include "ui/Messages.h"
#include "core/dialogs/SearchList.h"

namespace {

constexpr const char* kAdoszamSablon = "        - -  ";

// The program-folder copies the window built or refreshed must be there: a missing one ends the
// export with the I/O error before any import file is written.
template <class R>
std::vector<R> Beolvasas(const std::string& ut) {
  RecordFile f(R::kSize);
  f.Assign(ut);
  f.OpenRead();
  OpenForBlock nyitva(f);
  std::vector<R> v = ReadAllRecords<R>(f);
  nyitva.Close();
  return v;
}

// The other employers of every relationship; the file is created when the company has none yet.
std::vector<TFtype> TobbesBeolvasas() {
  RecordFile f(TFtype::kSize);
  f.Assign(EvFajl("TOBBESFOGL_DOLG.DTA"));
  OpenOrCreate(f);
  OpenForBlock nyitva(f);
  std::vector<TFtype> v = ReadAllRecords<TFtype>(f);
  nyitva.Close();
  return v;
}

bool AdoszamMegadva(const std::string& adoszam) { return !Levag(adoszam).empty() && adoszam != kAdoszamSablon; }

// A given-name field holds the first name up to its first blank and any further names after it,
// the stored trailing blanks included.
std::string ElsoUtonev(const std::string& s) { return s.substr(0, s.find(' ')); }
bool VanTovabbiUtonev(const std::string& s) {
  const size_t b = s.find(' ');
  return b != std::string::npos && !Levag(s.substr(b + 1)).empty();
}
std::string TovabbiUtonev(const std::string& s) { return s.substr(s.find(' ') + 1); }

// The day of a date, characters 9-10 read as a typed number.
int Nap(const std::string& datum) {
  return static_cast<int>(SzamErtek(datum.size() >= 10 ? datum.substr(8, 2) : std::string()));
}

std::string HetiOra(double hora) { return NullaFeltolt(std::to_string(KerekitParosra(hora)), 2); }

// Field identifiers of the four rows of other employers on a page, by column 1-16.
constexpr std::array<std::array<int, 4>, 17> kTobbesMezok = {{
    {0, 0, 0, 0},
    {3464, 3495, 3510, 3527},  // tax number
    {3465, 3494, 3511, 3526},  // tax identifier
    {3466, 3480, 3496, 3512},  // name
    {3633, 3635, 3637, 3638},  // residence or seat
    {3467, 3481, 3497, 3513},  // postal code
    {3468, 3482, 3498, 3514},  // town
    {3469, 3483, 3499, 3515},  // public-space name
    {3470, 3484, 3500, 3516},  // public-space kind
    {3471, 3485, 3501, 3517},  // house number
    {3472, 3486, 3502, 3518},  // building
    {3473, 3487, 3503, 3519},  // staircase
    {3474, 3488, 3504, 3520},  // floor
    {3475, 3489, 3505, 3521},  // door
    {3476, 3490, 3506, 3522},  // open or closed
    {3478, 3492, 3508, 3524},  // validity start
    {3479, 3493, 3509, 3525},  // validity end
}};

void TobbesSor(SorIro& m, int lap, int sor, const TFtype& t) {
  auto mezo = [&](int oszlop, const std::string& ertek) { m.Mezo(kTobbesMezok[oszlop][sor - 1], lap, ertek); };
  if (Levag(t.adoazon).empty())
    mezo(1, BalraIgazitVag(t.adoszam, 13));
  else
    mezo(2, BalraIgazitVag(t.adoazon, 13));
  mezo(3, t.nev);
  mezo(4, t.lakohely ? "2" : "1");
  mezo(5, t.irsz);
  mezo(6, t.varos);
  mezo(7, t.utca);
  mezo(8, KodtablaTetel(KozteruletJellegTabla(), t.jell));
  mezo(9, t.hazsz);
  mezo(10, t.epul);
  mezo(11, t.lh);
  mezo(12, t.em);
  mezo(13, t.ajto);
  mezo(15, DatumErtek(t.kezd));
  if (DatumUres(t.vege)) {
    mezo(14, "U");
  } else {
    mezo(14, "V");
    mezo(16, DatumErtek(t.vege));
  }
}

// What both notices do around their person sheets: the company data read afresh, the work file
// and the name list started, and at the end the import file assembled and copied.
class Bejelento {
 public:
  Bejelento(ExportKornyezet& k, const AbevValasztas& v) : k_(k), v_(v) {
    k_.Allapot("ÁNYK konfiguráció beolvasása");
    ABEVCONFbeolvasas();
    k_.mlista.Assign(SajatPeldanyFajl(kMunkaFajl));
    k_.mlista.Rewrite();
  }

  SorIro& m() { return k_.mlista; }
  const ABEVCONFtype& a() const { return ABEVCONFrek; }

  // The ticked lines in list order, each with its person number. Only a person whose records were
  // found (`szemely` says so) takes a number: the header's count is the sheets the file holds.
  template <class F>
  void Szemelyek(const std::vector<JVtype>& jogviszonyok, F szemely) {
    for (const AbevJVsor& s : v_.jvlista) {
      if (!s.jelolt) continue;
      const int32_t i = s.rekord >= 0 ? s.rekord : LineRecordNumber(s.szoveg);  // a line without a key: its text
      if (i < 0 || static_cast<size_t>(i) >= jogviszonyok.size()) continue;
      JOGVISZrek = jogviszonyok[static_cast<size_t>(i)];
      if (szemely(n_ + 1)) ++n_;
    }
  }

  void Nevlista(const std::string& eleje) {
    const std::string sor = eleje + DOLGOZOKrek.adoazon + " " + DolgozoNev();
    nevlista_.push_back(sor);
  }
  void Allapot(const std::string& eleje) { k_.Allapot(eleje + DOLGOZOKrek.adoazon + " " + DolgozoNev()); }

  void Befejezes(const ImportFejlec& fejlec) {
    k_.mlista.Close();
    ReplaceTextFile(PFajl("nevlista.txt"), [&](TextFile& f) {
      for (const std::string& s : nevlista_) f.WriteLn(ImportErtek(s));
    });
    k_.Allapot("Export fájl összeállítás");
    const bool kesz = ImportFajlKiadas(k_, fejlec, "EXPORT.TXT", "IMPORT.IMP");
    const std::string utana = ExportKimenetLezaras(k_);
    ExportZaroUzenet(
        k_, ui::ShowMessage, kesz, utana,
        "Az exportálás sikeresen lezajlott.\rMiután betöltötte az ÁNYK-ba, beküldés előtt ellenőrizze az adatokat!",
        "Nem tudtam létrehozni az " + k_.Eutvonal + "IMPORT.IMP file-t.");
  }

  int n() const { return n_; }

 private:
  ExportKornyezet& k_;
  const AbevValasztas& v_;
  int n_ = 0;
  std::vector<std::string> nevlista_;
};

std::string Cegnev() { return Levag(PELTArek.nev); }

void Allampolgarsag(SorIro& m, int n, const DOLGOZOKtype& d) {
  if (d.allamp.size() >= 2)
    for (const std::string& e : AllampolgarsagTabla())
      if (e.compare(0, 2, d.allamp, 0, 2) == 0) {
        m.Mezo(3271, n, e.substr(0, 2));
        m.Mezo(3172, n, e.size() > 3 ? e.substr(3) : std::string());
        return;
      }
  ui::ShowMessage("Nincs beállítva az állampolgárság! Lépjen be \"" + DolgozoNev() +
                  "\" dolgozó adataiba és válassza ki a megfelelőt a legördülő listából!");
}

void Jogviszony15T1041(SorIro& m, int n, const JVtype& jv) {
  const bool oraIras = JOGVMUNKrek.hetiora != 0 && jv.jelleg != 4;
  if (DatumUres(jv.kilep)) {
    m.Mezo(3298, n, AlapberJogcim());
    m.Mezo(3300, n, Levag(JOGVMUNKrek.FEOR));
    m.Mezo(3202, n, "U");
    m.Mezo(3292, n, DatumErtek(jv.belep));
    if (oraIras) m.Mezo(3302, n, HetiOra(JOGVMUNKrek.hetiora));
  } else {
    m.Mezo(3297, n, AlapberJogcim());
    m.Mezo(3438, n, Levag(JOGVMUNKrek.FEOR));
    m.Mezo(3202, n, "V");
    m.Mezo(3291, n, DatumErtek(jv.belep));
    m.Mezo(3296, n, DatumErtek(jv.kilep));
    m.Mezo(3312, n, DatumErtek(jv.kilep));
    if (oraIras) m.Mezo(3301, n, HetiOra(JOGVMUNKrek.hetiora));
  }
}

void TobbesFoglalkoztatok(SorIro& m, const JVtype& jv, const DOLGOZOKtype& d, const std::vector<TFtype>& tobbes) {
  m.Mezo(3629, 1, d.adoazon);
  m.Mezo(3630, 1, d.tajszam);
  m.Mezo(3632, 1, DatumErtek(jv.belep));
  m.Mezo(3531, 1, "X");
  int sor = 1, lap = 1;
  for (const TFtype& t : tobbes) {
    if (t.dolgozo != jv.ssz || t.jogviszony != jv.jvssz) continue;
    TobbesSor(m, lap, sor, t);
    if (++sor > 4) {
      sor = 1;
      ++lap;
    }
  }
  ui::ShowMessage(DolgozoNev() +
                  " dolgozó esetében ellenőrizze a főoldalon a többes foglalkoztatás jelölését a 9-es blokkban! Ne "
                  "feledje, hogy dolgozónként külön 1041-et kell beadni!");
}

}  // namespace

std::string AlapberJogcim() {
  switch (JOGVISZrek.jelleg) {
    case 0: return JOGVISZrek.tobbesJV == 1 ? "1112" : "1101";
    case 1: return "1451";
    case 3: return "1452";
    case 4: return "1202";
    case 5: return "3110";
    case 6: return "1453";
    case 7: return "1341";
    case 54: return "1109";
    default: return {};
  }
}

void Lap15T1041(ExportKornyezet& k, const AbevValasztas& v) {
  Bejelento b(k, v);
  SorIro& m = b.m();
  const ABEVCONFtype& a = b.a();

  if (AdoszamMegadva(a.adoszam)) m.Mezo(3066, AdoszamErtek(a.adoszam));
  if (!Levag(a.adoazon).empty()) m.Mezo(1901, a.adoazon);
  m.Mezo(3434, "1");
  m.Mezo(1904, Levag(a.cegnev));
  m.Mezo(3319, Levag(a.all_irsz));
  m.Mezo(3320, Levag(a.all_varos));
  m.Mezo(3321, Levag(a.all_utca));
  if (a.all_jell > 0) m.Mezo(3322, Levag(KodtablaTetel(KozteruletJellegTabla(), a.all_jell)));
  m.Mezo(3323, Levag(a.all_hazsz));
  m.Mezo(3324, Levag(a.all_epul));
  m.Mezo(3325, Levag(a.all_lh));
  m.Mezo(3326, Levag(a.all_em));
  m.Mezo(3445, Levag(a.all_ajto));
  m.Mezo(3394, Levag(a.asz_nev));
  m.Mezo(3454, Levag(a.uinev));
  m.Mezo(1913, Levag(a.telefon));
  m.Mezo(3068, Levag(PELTArek.varos));
  m.Mezo(3069, Levag(DatumErtek(k.EKelt)));

  const auto jogviszonyok = Beolvasas<JVtype>(v.jvlistaFajl);
  const auto dolgozok = Beolvasas<DOLGOZOKtype>(HelyiMasolat(EvFajl("DOLGOZOK.DTA")));
  const auto munkak = Beolvasas<JVMtype>(FrissHelyiMasolat(EvFajl("JOGVMUNK.DTA")));
  const auto tobbes = TobbesBeolvasas();
  const RecordIndex<int32_t> dIndex(dolgozok, [](const DOLGOZOKtype& d) { return d.ssz; });
  std::unordered_map<int32_t, std::vector<JVMtype>> dolgozoMunkai;
  for (const JVMtype& r : munkak) dolgozoMunkai[r.ssz].push_back(r);

  b.Szemelyek(jogviszonyok, [&](int n) {
    const JVtype& jv = JOGVISZrek;
    bool talalt = false;
    static const std::vector<JVMtype> nincs;
    const auto mk = dolgozoMunkai.find(jv.ssz);
    JVMBetoltes(AdatEv + ".12.31", mk == dolgozoMunkai.end() ? nincs : mk->second);
    for (size_t i : dIndex.All(jv.ssz)) {
      talalt = true;
      DOLGOZOKrek = dolgozok[i];
      const DOLGOZOKtype& d = DOLGOZOKrek;
      m.Mezo(3154, n, std::to_string(n));
      m.Mezo(3155, n, d.adoazon);
      m.Mezo(3257, n, d.tajszam);
      b.Nevlista(DatumUres(jv.kilep) ? "Új bejelentés 15T1041 " : "Változás bej. 15T1041 ");
      struct Nev {
        int csalad, elso, tovabbi;
        const std::string &vez, &ker;
      };
      for (const Nev& nev : {Nev{3170, 3258, 3261, d.vez_nev1, d.ker_nev1}, Nev{3262, 3263, 3264, d.vez_nev3, d.ker_nev3},
                             Nev{3268, 3269, 3270, d.avez_nev, d.aker_nev}}) {
        m.Mezo(nev.csalad, n, nev.vez);
        m.Mezo(nev.elso, n, ElsoUtonev(nev.ker));
        if (VanTovabbiUtonev(nev.ker)) m.Mezo(nev.tovabbi, n, TovabbiUtonev(nev.ker));
      }
      m.Mezo(3171, n, d.szulhely);
      if (d.allamp.starts_with("HU")) m.Mezo(3158, n, "Magyarország");
      m.Mezo(3157, n, DatumErtek(d.szulido));
      Allampolgarsag(m, n, d);
      Jogviszony15T1041(m, n, jv);
      if (jv.tobbesJV == 1) TobbesFoglalkoztatok(m, jv, d, tobbes);
      b.Allapot("15T1041 ");
    }
    return talalt;
  });

  b.Befejezes(Fejlec15T1041(Cegnev(), b.n()));
}

void Lap15T1042E(ExportKornyezet& k, const AbevValasztas& v) {
  Bejelento b(k, v);
  SorIro& m = b.m();
  const ABEVCONFtype& a = b.a();

  if (AdoszamMegadva(a.adoszam)) m.Mezo(3497, AdoszamErtek(a.adoszam));
  if (!Levag(a.adoazon).empty()) m.Mezo(3495, a.adoazon);
  m.Mezo(1913, Levag(a.uinev));
  m.Mezo(3454, Levag(a.telefon));

  const auto jogviszonyok = Beolvasas<JVtype>(v.jvlistaFajl);
  const auto dolgozok = Beolvasas<DOLGOZOKtype>(HelyiMasolat(EvFajl("DOLGOZOK.DTA")));
  const auto berj = Beolvasas<BJtype>(HelyiMasolat(EvFajl("BERJ" + HoSzoveg(k.honap) + ".DTA")));
  const RecordIndex<int32_t> dIndex(dolgozok, [](const DOLGOZOKtype& d) { return d.ssz; });
  using Kulcs = std::tuple<int32_t, int32_t>;
  const RecordIndex<Kulcs> bIndex(berj, [](const BJtype& r) { return Kulcs{r.ssz, r.jvssz}; });

  b.Szemelyek(jogviszonyok, [&](int n) {
    const JVtype& jv = JOGVISZrek;
    bool talalt = false;
    for (size_t i : dIndex.All(jv.ssz)) {
      talalt = true;
      DOLGOZOKrek = dolgozok[i];
      const DOLGOZOKtype& d = DOLGOZOKrek;
      JOGVMUNKalapertek();
      if (const auto e = bIndex.First({jv.ssz, jv.jvssz})) {
        JOGVMUNKrek.FEOR = std::string(8, ' ');
        JOGVMUNKrek.munkakor = EgyszerusitettFajtaNev(berj[*e].efjell);
      }
      m.Mezo(3155, n, Levag(DolgozoNev()));
      m.Mezo(3650, n, Levag(d.adoazon));
      m.Mezo(3257, n, Levag(d.tajszam));
      if (jv.kulf_biz == 1) m.Mezo(3438, n, "X");
      m.Mezo(3202, n, "U");
      m.Mezo(3646, n, JOGVMUNKrek.munkakor.substr(0, 2));
      m.Mezo(3647, n, DatumErtek(jv.belep));
      m.Mezo(3648, n, std::to_string(Nap(jv.kilep) - Nap(jv.belep) + 1));
      b.Nevlista("Új bejelentés 15T1042E ");
      b.Allapot("15T1042E ");
    }
    return talalt;
  });

  b.Befejezes(Fejlec15T1042E(Cegnev(), b.n()));
}
