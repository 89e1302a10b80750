/*
 * Works out the code of a new employee, checks identifiers and dates, stores employee records,
 * prints the master sheet and lists stored texts that typing would refuse. A code comes from three
 * sources: the counter record, last year's employee file and this year's. The suggestion merely
 * reads them, while recording moves the counter under a lock. The checks return messages and store
 * nothing. Storing and printing go through program-wide file objects and record buffers, so a path
 * for the data year is assigned before an open, and the sheet fills the buffers before the text
 * helpers and tables read them.
 */
#include "masterdata/employees/DolgozoAdatok.h"

#include <algorithm>
#include <map>
#include <string>

#include "core/company/HasznalatiNaplo.h"
#include "core/files/AdatFajlok.h"
#include "core/files/AdatUnit.h"
#include "core/files/FajlLetezes.h"
#include "ui/SzovegSzabaly.h"
#include "ui/Messages.h"
#include "core/files/RecordFile.h"
#include "core/files/IoError.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RekordMuveletek.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/print/NyomtathatoSzoveg.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"

namespace {

// Data year "2024" gives the company's "2023/DOLGOZOK.DTA". A data year that is not a whole number
// from 1 to 9999 gives an empty path, which `DolgozoKodok` takes as a file without codes.
std::string ElozoEvDolgozoFajl() {
  int64_t ev = 0;
  if (!ReadWholeNumber(AdatEv, 1, 9999, ev)) return {};
  return CegFajl(std::to_string(ev - 1) + "/DOLGOZOK.DTA");
}

// Reads the counter without moving it, so two calls in a row can return the same number. The
// record stays in `SSZCONFrek` afterwards.
int32_t SzamlaloOlvasas() {
  SSZCONFfile.Assign(EvFajl("SSZCONF.DTA"));
  SSZCONFnyitas();
  OpenForBlock z(SSZCONFfile);
  SSZCONFfile.Seek(0);
  SSZCONFfile.Read(SSZCONFrek);
  return SSZCONFrek.kovetkezo;
}

}  // namespace

// One pass is enough in whatever order the codes come, because c can only rise: from 5 with codes
// 3, 5, 9 it goes 5, 6, 10. Gaps below the highest code are not filled, and an empty list leaves c
// as it was.
int32_t KodFelett(int32_t c, const std::vector<int32_t>& kodok) {
  for (int32_t k : kodok)
    if (k >= c) c = k + 1;
  return c;
}

std::vector<int32_t> DolgozoKodok(const std::string& utvonal) {
  std::vector<int32_t> kodok;
  // The company's first year has no folder for the year before. A folder that cannot be looked at
  // is no first year: taken for one, a new employee could get a code last year already gave.
  if (utvonal.empty() || !MappaLetezik(utvonal.substr(0, utvonal.rfind('/')))) return kodok;
  // A local file object, so the path and position of the shared `DOLGOZOKfile` are not disturbed.
  RecordFile f(DOLGOZOKtype::kSize);
  f.Assign(utvonal);
  if (!OpenExisting(f)) return kodok;
  OpenForBlock z(f);
  // Only the code of each record is read, where it lies in the file's block: a copy of every
  // record of a large company's employee file, one allocation each, cost a new employee or a
  // take-over many times the reading.
  const int64_t n = f.FileSize();
  kodok.reserve(static_cast<size_t>(n));
  f.Seek(0);
  // The code is read from the first bytes of the record, so it has to stay the first field of the
  // layout. The number is taken out at once, since the pointer refers to the block and not to a
  // copy.
  for (int64_t i = 0; i < n; ++i) kodok.push_back(rec::GetI32(f.ReadInPlace()));
  return kodok;
}

// With the counter at 12, last year's highest code 14 and this year's 13, the suggestion is 15.
// Nothing is reserved by it: `DolgozoRogzites` works the code out afresh, so the stored one may
// differ from the one shown.
int32_t DolgozoKodJavaslat() {
  int32_t c = SzamlaloOlvasas();
  c = KodFelett(c, DolgozoKodok(ElozoEvDolgozoFajl()));
  return KodFelett(c, DolgozoKodok(EvFajl("DOLGOZOK.DTA")));
}

// A missing birth date or a wrong length ends the check with that single message, the date first.
// After that the check digit and the birth date are judged separately, so both messages can appear
// together.
std::vector<std::string> AdoazonEllenorzes(const std::string& adoazon, const std::string& szulido) {
  const std::string t = SzamTisztit(adoazon);
  // The sum below subtracts '0' from the characters and reads up to t[9], so exactly ten digits
  // must be assured first.
  const bool tizJegy = t.size() == 10 && std::all_of(t.begin(), t.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
  if (DatumUres(szulido))
    return {"Először töltse ki a születési dátumot, anélkül nem tudm ellenőrizni az adóazonosítót!"};
  if (!tizJegy) return {"Hibás az adóazonosító hossza!"};
  std::vector<std::string> uzenetek;
  int s = 0;
  // The first nine digits are weighted by their position 1 to 9. For 812345678 the sum is
  // 8+2+6+12+20+30+42+56+72 = 248, and 248 % 11 = 6, so the tenth digit must be 6. A remainder of
  // 10 matches no digit, so such a number fails.
  for (int i = 1; i <= 9; ++i) s += i * (t[static_cast<size_t>(i - 1)] - '0');
  if (s % 11 != t[9] - '0') uzenetek.push_back("Hibás adóazonosító!");
  const std::string d = SzulDatumAdoazonbol(t);
  // The dates are compared as texts, so `szulido` must be written the same way as
  // `SzulDatumAdoazonbol` writes its result.
  if (d != szulido) uzenetek.push_back("HIBA! Az adószám szerinti születési dátum:" + d);
  return uzenetek;
}

// Gives one message at most. Nine characters with a letter among them pass the length test and get
// the check digit message, because `TAJellenorzes` refuses them.
std::vector<std::string> TAJszamEllenorzes(const std::string& taj) {
  const std::string t = SzamTisztit(taj);
  if (t.size() != 9) return {"Hibás a TAJ szám hossza!"};
  if (!TAJellenorzes(t)) return {"Hibás TAJ szám! (Ellenőrző szám!)"};
  return {};
}

bool DatumHelyes(const std::string& d) { return DatumUres(d) || NaptariDatum(d); }

std::string DatumHiba(const DOLGOZOKtype& r) {
  if (!DatumHelyes(r.szulido)) return "Hibás a születési dátum! (éééé.hh.nn)";
  // The years are compared as text, which gives the right order while both have four digits; the
  // check above has already refused a malformed date. A birth within the data year itself passes.
  if (!DatumUres(r.szulido) && r.szulido.substr(0, 4) > AdatEv)
    return "Hibás a születési dátum: " + r.szulido + "! Nem lehet " + AdatEv + " utáni.";
  if (!DatumHelyes(r.orvFelulv)) return "Hibás a következő felülvizsgálat dátuma! (éééé.hh.nn)";
  return {};
}

// Collects the warnings instead of stopping at the first. Blank identifiers and postcodes are
// passed over; a blank family name is reported.
std::vector<std::string> RogzitesElottiFigyelmeztetesek(const DOLGOZOKtype& r) {
  std::vector<std::string> f;
  if (Levag(r.vez_nev1).empty()) f.push_back("Nincs megadva a dolgozó vezetékneve!");
  // A tax number filled in beside a blank birth date also warns here, since `AdoazonEllenorzes`
  // then asks for the date.
  if (!Levag(r.adoazon).empty())
    for (const std::string& u : AdoazonEllenorzes(r.adoazon, r.szulido)) f.push_back(u);
  if (!Levag(r.tajszam).empty())
    for (const std::string& u : TAJszamEllenorzes(r.tajszam)) f.push_back(u);
  const std::pair<const std::string*, const char*> irszek[] = {
      {&r.all_irsz, "állandó lakcím"}, {&r.th_irsz, "tartózkodási hely"}, {&r.lev_irsz, "levelezési cím"}};
  for (const auto& [irsz, mi] : irszek) {
    const std::string t = Levag(*irsz);
    // "1234" passes, while "123" and "H-1234" are reported. Blanks around the postcode are cut off
    // first.
    if (!t.empty() && (t.size() != 4 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })))
      f.push_back("Hibás a(z) " + std::string(mi) + " irányítószáma: \"" + t + "\"!");
  }
  return f;
}

// The code is copied before the write, so the search key and the log line use the code `r` had at
// the call. A result other than `Irva` goes back to the caller without a log entry.
VisszairasEredmeny DolgozoVisszairas(DOLGOZOKtype& r, int64_t& pozicio, OlvasottRekord<DOLGOZOKtype>& olvasott) {
  DOLGOZOKfile.Assign(EvFajl("DOLGOZOK.DTA"));
  DOLGOZOKnyitas();
  const int32_t ssz = r.ssz;
  VisszairasEredmeny e;
  {
    OpenForBlock z(DOLGOZOKfile);
    e = RekordVisszairas(DOLGOZOKfile, pozicio, r,
                         Kulcs<DOLGOZOKtype>([ssz](const DOLGOZOKtype& d) { return d.ssz == ssz; }), olvasott);
  }
  if (e == VisszairasEredmeny::Irva) HNirasValtozasUtan("Dolgozó adat módosítása: (" + std::to_string(ssz) + ")");
  return e;
}

// The lock is held from the duplicate check until the function returns, so the scan, the counter
// and the append belong together. A duplicate returns before the counter moves and uses up no
// code. On success `r.ssz` and `pozicio` are filled in for the caller.
DolgozoRogzitesEredmeny DolgozoRogzites(DOLGOZOKtype& r, int64_t& pozicio) {
  DOLGOZOKfile.Assign(EvFajl("DOLGOZOK.DTA"));
  // A text the record write would refuse is refused before anything moves: the counter, the log
  // line that says an employee was added.
  TarolhatoRekord(r, DOLGOZOKfile.Path());
  // The starting point is one above last year's highest code, or 1 when there is none. The scan
  // below raises it further: 40 last year and 43 this year make 44.
  int32_t a = KodFelett(1, DolgozoKodok(ElozoEvDolgozoFajl()));
  const bool vanAdoazon = !Levag(r.adoazon).empty();
  // The tax id's check, the code and the append are one step: two workstations adding one person
  // at once must not both find the tax id free.
  ExclusiveLock zar(LockFolderFor(DOLGOZOKfile.Path()));
  DOLGOZOKnyitas();
  {
    OpenForBlock z(DOLGOZOKfile);
    for (const auto& raw : ReadAllRecordsRaw(DOLGOZOKfile)) {
      DOLGOZOKtype d;
      d.FromBytes(raw.data());
      // The tax numbers are compared exactly as stored. Employees without one are not duplicates
      // of each other.
      if (vanAdoazon && d.adoazon == r.adoazon) return DolgozoRogzitesEredmeny::MarLetezik;
      if (d.ssz >= a) a = d.ssz + 1;
    }
  }
  // The counter moves first, under the company's lock: a failure after it wastes a code, and two
  // workstations adding at once never get the same one.
  SSZCONFfile.Assign(EvFajl("SSZCONF.DTA"));
  // `a` is what the employee files require; the code to store is the one the counter returns, so
  // `a` must not be used in its place.
  r.ssz = SSZCONFkovetkezo(a);
  HNirasValtozasUtan("Új dolgozó felvitele: (" + std::to_string(r.ssz) + ")");
  // Opened again because the block of the scan above has ended its own use of the file.
  DOLGOZOKnyitas();
  OpenForBlock z(DOLGOZOKfile);
  pozicio = RekordHozzafuzes(DOLGOZOKfile, r);
  return DolgozoRogzitesEredmeny::Felveve;
}

namespace {

std::string CimkeSor(const std::string& cimke) { return NyomtKod1 + cimke + NyomtKod2; }

// Cut and padded to `n`, leading blanks kept (a blank date keeps its shape).
std::string DolgozoMezo(const std::string& s, int n) { return BalraIgazit(s.substr(0, static_cast<size_t>(n)), n); }

// The blank between the two parts is written even when one or both are empty.
std::string NevParos(const std::string& a, const std::string& b) { return Levag(a) + " " + Levag(b); }

// The job entry in force at the end of the year, for the relationship table.
void EvVegiMunkakor(int32_t ssz) {
  // `JVMBetoltes` receives just a date, so the employee and relationship numbers are set in
  // `JOGVISZrek` before the call. `JogviszonyTabla` then takes the job entry from `JOGVMUNKrek`.
  JOGVISZalapertek();
  JOGVISZrek.ssz = ssz;
  JOGVISZrek.jvssz = 0;
  JOGVMUNKfile.Assign(EvFajl("JOGVMUNK.DTA"));
  JOGVMUNKnyitas();
  OpenForBlock z(JOGVMUNKfile);
  JVMBetoltes(AdatEv + ".12.31");
}

// The label is written without a line end, so the first account stands beside it and further ones
// on lines of their own. With no account, the empty `WriteLn` at the end closes the label's line.
void DolgozoBankszamlak(int32_t ssz) {
  NyomtatFile.Write(CimkeSor("Bankszámlák          : "));
  DOLGBANKfile.Assign(EvFajl("DOLGBANK.DTA"));
  DOLGBANKnyitas();
  OpenForBlock z(DOLGBANKfile);
  bool volt = false;
  for (const auto& raw : ReadAllRecordsRaw(DOLGBANKfile)) {
    DBtype b;
    b.FromBytes(raw.data());
    if (b.ssz != ssz) continue;
    NyomtatFile.WriteLn(BalraIgazitVag(SzamlaszamKiirva(b.szla), 26) + " Érvényes: " + b.kezd + "-" + b.vege + " ");
    volt = true;
  }
  if (!volt) NyomtatFile.WriteLn();
}

// Needs `EvVegiMunkakor` to have run: occupation code, weekly hours and job title come from
// `JOGVMUNKrek`, while the dates and the two kinds come from the relationship records.
void JogviszonyTabla(int32_t ssz) {
  const std::string vonal = KarakterIsmetles(27, 115) + NyomtKod7;
  NyomtatFile.WriteLn(CimkeSor("Megnyitott jogviszony(ok)"));
  NyomtatFile.Betumeret(8);
  NyomtatFile.WriteLn(
                      "SSz FEOR     H.óra Munkakör                        Belépés    Kilépés   "
                      "Foglalkoztatás módja Foglalkoztatás jellege" +
                      NyomtKod7);
  NyomtatFile.Betumeret(8);
  NyomtatFile.WriteLn(vonal);
  const JVMtype munka = JOGVMUNKrek;
  RecordFile f(JVtype::kSize);
  f.Assign(EvFajl("JOGVISZ.DTA"));
  // A missing relationship file is created here, and the table is then printed with its heading
  // and no rows.
  OpenOrCreate(f);
  {
    OpenForBlock z(f);
    for (const auto& raw : ReadAllRecordsRaw(f)) {
      JVtype jv;
      jv.FromBytes(raw.data());
      if (jv.ssz != ssz) continue;
      NyomtatFile.Betumeret(8);
      // The column widths belong to the heading literal above; changing one means changing the
      // other.
      NyomtatFile.WriteLn(JobbraIgazit(std::to_string(jv.jvssz), 3) + " " + BalraIgazitVag(munka.FEOR, 8) +
                          " " + SzamFormaz(5, 2, munka.hetiora) + " " + BalraIgazitVag(munka.munkakor, 30) + " " +
                          DolgozoMezo(jv.belep, 10) + " " + DolgozoMezo(jv.kilep, 10) + " " +
                          BalraIgazitVag(KodtablaTetel(JvFajtaTabla(), jv.jvfajt), 20) + " " +
                          BalraIgazitVag(KodtablaTetel(JellegTabla(), jv.jelleg), 20));
      NyomtatFile.Write(NyomtKod7);
    }
  }
  NyomtatFile.Betumeret(8);
  NyomtatFile.WriteLn(vonal);
  NyomtatFile.WriteLn();
}

}  // namespace

// Overwrites `DOLGOZOKrek`, `JOGVISZrek` and `JOGVMUNKrek`, so a caller must not count on their
// earlier contents. The output has to stay between `NyomtatasKezdes` and `NyomtatasVege`.
void TorzslapIras(const DOLGOZOKtype& r, const TorzslapSzovegek& szovegek) {
  DOLGOZOKrek = r;  // the person texts read the buffer
  EvVegiMunkakor(r.ssz);
  NyomtatasKezdes();
  NyomtatFile.Write(NyomtKod7);
  FejlecIras();
  NyomtatFile.WriteLn(NyomtKod8 + Kozepre("Dolgozó törzslapja", 40) + NyomtKod9);
  NyomtatFile.WriteLn();
  NyomtatFile.WriteLn();
  // The label alone goes between the print codes; the value follows them. Rows with two labels pad
  // the first value to 20 so that the second label lines up.
  auto sor = [](const std::string& cimke, const std::string& ertek) { NyomtatFile.WriteLn(CimkeSor(cimke) + ertek); };
  sor("Dolgozó sorszáma     : ", std::to_string(r.ssz));
  sor("Dolgozó neve         : ", DolgozoNev());
  sor("Előző neve           : ", Levag(r.titulus2) + " " + NevParos(r.vez_nev2, r.ker_nev2));
  sor("Születési név        : ", NevParos(r.vez_nev3, r.ker_nev3));
  sor("Anyja leánykori neve : ", NevParos(r.avez_nev, r.aker_nev));
  sor("Születési idő és hely: ", DolgozoMezo(r.szulido, 10) + ", " + r.szulhely);
  sor("Adóazonosító         : ", BalraIgazitVag(r.adoazon, 20) + CimkeSor(" Adószám: ") + r.adoszam);
  sor("TAJ szám             : ", r.tajszam);
  sor("Nyugdíjas törzsszáma : ", BalraIgazitVag(r.torzs_sz, 20) + CimkeSor(" Nyugdíjas? ") + szovegek.nyugdijas);
  sor("Igazolvány szám      : ", BalraIgazitVag(r.szigszam, 20) + CimkeSor(" Okmány: ") + szovegek.okmany);
  sor("Állampolgárság       : ", szovegek.allampolgar);
  sor("Állandó lakóhelye    : ", AllandoLakcim());
  sor("Tartózkod. helye     : ", TartozkodasiCim());
  sor("Iskolai végzettség   : ", KodtablaTetel(IskVegzTabla(), r.isk_vegz));
  NyomtatFile.WriteLn();
  DolgozoBankszamlak(r.ssz);
  JogviszonyTabla(r.ssz);
  NyomtatFile.WriteLn(BalraIgazit("Kelt: " + NyomtathatoSzoveg(PELTArek.varos) + ", " + MunkaDatum, 69));
  NyomtatFile.WriteLn();
  NyomtatFile.WriteLn("A fenti adatok a valóságnak megfelelnek. Dolgozó aláírása: _________________________");
  NyomtatasVege();
}

// --- Texts of before the rule ---

namespace {

// A message box holds so many lines of a list.
constexpr size_t kMaxJavitandoSor = 20;

std::string JavitandoCimResz(const char* mi) {
  static const std::map<std::string, std::string> kReszek = {
      {"irsz", "Irsz."},        {"varos", "Város"},  {"utca", "Közterület"}, {"hazsz", "Hsz."},
      {"epul", "Épület"},       {"lh", "Lépcsőház"}, {"em", "Emelet"},       {"ajto", "Ajtó"}};
  const auto r = kReszek.find(mi);
  return r == kReszek.end() ? std::string(mi) : r->second;
}

}  // namespace

// Whole field names are looked up first, then the address prefixes: "th_irsz" is not in the table,
// matches "th_" and becomes "Tartózk. hely (Irsz.)".
std::string DolgozoMezoFelirata(const std::string& mezo) {
  static const std::map<std::string, std::string> kFeliratok = {
      {"titulus1", "Dolgozó neve (titulus)"},      {"vez_nev1", "Dolgozó neve (vezetéknév)"},
      {"ker_nev1", "Dolgozó neve (keresztnév)"},   {"titulus2", "Előző név (titulus)"},
      {"vez_nev2", "Előző név (vezetéknév)"},      {"ker_nev2", "Előző név (keresztnév)"},
      {"vez_nev3", "Születési név (vezetéknév)"},  {"ker_nev3", "Születési név (keresztnév)"},
      {"avez_nev", "Anyja leánykori neve (vezetéknév)"}, {"aker_nev", "Anyja leánykori neve (keresztnév)"},
      {"szulhely", "Születési hely"},              {"szulido", "Születési idő"},
      {"adoazon", "Adóazonosító"},                 {"tajszam", "TAJ szám"},
      {"adoszam", "Adószám"},                      {"ostermsz", "Őstermelői ig. szám"},
      {"torzs_sz", "Nyugdíjas törzsszám"},         {"csalgazd", "Családi gazdaság"},
      {"reg_szam", "Reg. szám"},                   {"kulf_all", "Állam"},
      {"allamp", "Államp."},                       {"tul_adosz", "Tulajdonközösség adószáma"},
      {"szigszam", "Igazolvány szám"},             {"okt_azon", "Oktatási azonosító"},
      {"IDkartya", "Belépőkártya száma"},          {"telefon", "Telefon"},
      {"mobil", "Mobil"}};
  if (const auto f = kFeliratok.find(mezo); f != kFeliratok.end()) return f->second;
  // The three addresses' parts, as the sheet's address rows head them.
  static const std::pair<const char*, const char*> kCimek[] = {
      {"all_", "Állandó lakás"}, {"th_", "Tartózk. hely"}, {"lev_", "Levelezési cím"}};
  for (const auto& [elotag, cim] : kCimek)
    if (mezo.rfind(elotag, 0) == 0) return std::string(cim) + " (" + JavitandoCimResz(mezo.c_str() + std::string(elotag).size()) + ")";
  return mezo;
}

std::vector<JavitandoSzoveg> JavitandoDolgozoSzovegek(const std::string& ut) {
  std::vector<JavitandoSzoveg> v;
  // The fields come from the record's layout, so a text field added there is examined without a
  // change here.
  const auto& mezok = DOLGOZOKtype::layout().fields();
  ForEachRecord(ut, DOLGOZOKtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
    DOLGOZOKtype d;
    bool dekodolva = false;
    for (const rec::FieldInfo& m : mezok) {
      if (m.kind != rec::Kind::Text) continue;
      // The text is taken straight from the raw bytes, so a record whose texts all pass is never
      // decoded in full.
      const std::string szoveg = rec::GetText(p + m.offset, m.capacity);
      std::string hiba = ui::SzovegHiba({}, szoveg, false);
      if (hiba.empty()) continue;
      // The code and the name need the decoded record; the flag keeps this to once per record,
      // however many of its fields fail. An employee gets one entry for each failing field.
      if (!dekodolva) d.FromBytes(p);
      dekodolva = true;
      v.push_back({d.ssz, DolgozoNev(d), DolgozoMezoFelirata(m.name), szoveg, Levag(hiba)});
    }
  });
  return v;
}

std::string JavitandoSzovegekUzenete(const std::vector<JavitandoSzoveg>& v) {
  if (v.empty()) return {};
  std::vector<std::string> sorok;
  for (const JavitandoSzoveg& j : v) {
    // The kind of fault is recognised by the wording of the rule's message. If that wording
    // changes in `ui::SzovegHiba`, this phrase must follow, or such texts will be reported as
    // holding a control character.
    const bool kodlapon = j.hiba.find("nem tud tárolni") != std::string::npos;
    sorok.push_back(std::to_string(j.ssz) + " " + ui::VezerlokLathatoan(Levag(j.dolgozo)) + ": \"" + j.mezo + "\" (\"" +
                    ui::VezerlokLathatoan(Levag(j.szoveg)) + "\") " +
                    (kodlapon ? "olyan karaktert tartalmaz, amelyet a program nem tud tárolni" : "vezérlőkaraktert tartalmaz"));
  }
  // The limit of 20 counts fields, not employees, since a person with several faulty texts takes
  // several rows.
  return "Ezek a dolgozói adatok korábban kerültek be, és olyan karaktert tartalmaznak, amelyet a program ma már nem "
         "fogad el beírva. Átvettem őket változatlanul; kérem, javítsa ki őket a dolgozó adatlapján:\n" +
         ui::Felsorolas(sorok, kMaxJavitandoSor, "\n", "mező");
}

// The act named by `mi` is already done, so a read failure becomes part of the message instead of
// an exception that would make the act look failed. Exceptions other than `IoError` still reach
// the caller.
std::string JavitandoSzovegekUzenete(const std::string& ut, const std::string& mi) {
  try {
    return JavitandoSzovegekUzenete(JavitandoDolgozoSzovegek(ut));
  } catch (const IoError& e) {
    return mi + " megtörtént, de a dolgozói adatok szövegeit nem tudtam átnézni: " + e.what();
  }
}
