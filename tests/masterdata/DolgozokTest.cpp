/*
 * Checks how employees are numbered, recorded, changed, validated, listed and deleted, mostly by
 * writing small data files, calling the masterdata functions and reading the files back as bytes.
 * Records come from Dolgozo, Kodok reduces a file to its codes in file order, and Naplo gives the
 * usage log, so a test can show both what changed and what stayed untouched. The year's folder,
 * the code counter and the log belong to a company that the fixture creates before each of its
 * tests. The validation tests and some list tests need no company, as they work on values alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/files/AdatFajlok.h"
#include "core/files/IoError.h"
#include "core/files/Rekordok.h"
#include "core/runtime/HibaKezelo.h"
#include "core/runtime/RunState.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/employees/DolgozoAdatok.h"
#include "masterdata/employees/DolgozoLista.h"
#include "masterdata/employees/TDRform.h"
#include "masterdata/employees/TDRlapForm.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "ui/Headless.h"
#include "ui/Messages.h"
#include "core/text/KodlapokDatumok.h"

namespace h = ui::headless;

namespace {

// Starts from the defaults that DOLGOZOKalapertek puts into the global DOLGOZOKrek, then
// overwrites the fields a test cares about, so each call also resets that global. The default tax
// id is ten blanks, which counts as not given: many such employees can stand in one file without
// being taken for duplicates.
DOLGOZOKtype Dolgozo(int32_t ssz, const std::string& vez, const std::string& ker = "Anna",
                     const std::string& adoazon = "          ") {
  DOLGOZOKalapertek();
  DOLGOZOKtype d = DOLGOZOKrek;
  d.ssz = ssz;
  d.vez_nev1 = vez;
  d.ker_nev1 = ker;
  d.adoazon = adoazon;
  d.szulido = UresDatum;
  d.allamp = "HU";
  return d;
}

// A record of `meret` bytes whose first integer is the employee code (payroll month files).
std::vector<uint8_t> HaviRekord(int meret, int32_t ssz, uint8_t jel = 0) {
  // Every byte after the code is `jel`; `meret` must be at least 4, or the code would be written
  // past the end.
  std::vector<uint8_t> r(static_cast<size_t>(meret), jel);
  rec::PutI32(r.data(), ssz);
  return r;
}

// Reads the first integer of each `meret`-byte record, in file order. That is the employee code in
// the employee, relationship and month files, and the next code to hand out in SSZCONF.DTA, so the
// same helper serves them all.
std::vector<int32_t> Kodok(const std::string& utvonal, int meret) {
  std::vector<int32_t> k;
  auto b = kit::ReadBytes(utvonal);
  // A tail shorter than a record is passed over: with 1824-byte records a file of 3648 bytes gives
  // codes at 0 and 1824, and one of 3700 bytes gives the same two.
  for (size_t i = 0; i + static_cast<size_t>(meret) <= b.size(); i += static_cast<size_t>(meret))
    k.push_back(rec::GetI32(&b[i]));
  return k;
}

// The log's texts in the order written, without their trailing blanks. A log that has no path yet
// or was never created gives an empty list, which is how tests show that nothing was logged.
std::vector<std::string> Naplo() {
  std::vector<std::string> t;
  if (HNfile.Path().empty() || !kit::Exists(HNfile.Path())) return t;
  auto b = kit::ReadBytes(HNfile.Path());
  for (size_t i = 0; i + HNtype::kSize <= b.size(); i += HNtype::kSize) {
    HNtype r;
    r.FromBytes(&b[i]);
    // For an all-blank text find_last_not_of returns npos, and npos + 1 wraps to 0, so the result
    // is an empty string.
    t.push_back(r.szoveg.substr(0, r.szoveg.find_last_not_of(" ") + 1));
  }
  return t;
}

// Gives each test a new company with the operator logged in. Data files of the current year are
// reached through Ev, those of other years through CegFajl.
class Dolgozok : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    BelepesAllapot = 101;
  }
  std::string Ev(const std::string& n) { return EvFajl(n); }
  // Writes the counter file anew with a single record whose next code is `c`.
  void Szamlalo(int32_t c) {
    SSZCONFalapertek();
    SSZCONFrek.kovetkezo = c;
    kit::WriteRecords<SSZCONFtype>(Ev("SSZCONF.DTA"), {SSZCONFrek});
  }
};

}  // namespace

// --- Numbering and recording ---

TEST_F(Dolgozok, NewCodeStaysAboveCounterAndBothYearsFiles) {
  // The expected code is the largest of the counter, this year's highest code plus one and last
  // year's highest plus one. With counter 5 and highest codes 9 and 12 that is max(5, 10, 13) =
  // 13, and the counter is left at 14. A highest code of 0 means that year's file is not written
  // for the case.
  struct Case {
    const char* name;
    int32_t szamlalo, ideiMax, tavalyiMax, kod, kovetkezo;
  } cases[] = {
      {"fresh year", 1, 0, 0, 1, 2},
      {"last year's code is highest", 5, 9, 12, 13, 14},
      {"counter is highest", 20, 9, 9, 20, 21},
      // A code already handed out equal to the counter: the next one is above it.
      {"this year's code equals the counter", 9, 9, 0, 10, 11},
      {"last year's code equals the counter", 12, 0, 12, 13, 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The company is removed and rebuilt for each case, otherwise the codes recorded by the case
    // before would raise the next one's highest code.
    std::filesystem::remove_all(platform::Cp1250ToUtf8(CegUtvonal()));
    MakeCompany();
    std::filesystem::create_directories(platform::Cp1250ToUtf8(CegFajl("2014")));
    Szamlalo(c.szamlalo);
    // A lower code follows the highest one, so taking the last record's code instead of the
    // maximum would fail here.
    if (c.ideiMax) kit::WriteRecords<DOLGOZOKtype>(Ev("DOLGOZOK.DTA"), {Dolgozo(c.ideiMax, "Idei"), Dolgozo(2, "Régi")});
    if (c.tavalyiMax) kit::WriteRecords<DOLGOZOKtype>(CegFajl("2014/DOLGOZOK.DTA"), {Dolgozo(c.tavalyiMax, "Tavalyi")});
    // Asking for the proposal must not use the code up: the recording below gets the same one.
    EXPECT_EQ(DolgozoKodJavaslat(), c.kod);
    DOLGOZOKtype uj = Dolgozo(0, "Új");
    int64_t poz = -1;
    EXPECT_EQ(DolgozoRogzites(uj, poz), DolgozoRogzitesEredmeny::Felveve);
    EXPECT_EQ(uj.ssz, c.kod);
    EXPECT_EQ(Kodok(Ev("SSZCONF.DTA"), SSZCONFtype::kSize), std::vector<int32_t>{c.kovetkezo});
    EXPECT_EQ(Kodok(Ev("DOLGOZOK.DTA"), DOLGOZOKtype::kSize).back(), c.kod);
  }
}

// Last year's folder that cannot be looked at is not a first year: neither the proposal nor the
// recording may go on without last year's codes, and nothing is written.
TEST_F(Dolgozok, UnreadableLastYearFolderStopsNumberingAndWritesNothing) {
  std::filesystem::create_directories(platform::Cp1250ToUtf8(CegFajl("2014")));
  kit::WriteRecords<DOLGOZOKtype>(CegFajl("2014/DOLGOZOK.DTA"), {Dolgozo(12, "Tavalyi")});
  Szamlalo(5);
  kit::WriteRecords<DOLGOZOKtype>(Ev("DOLGOZOK.DTA"), {Dolgozo(3, "Idei")});
  // The bytes are kept from before the fault is set, so that the comparison at the end covers the
  // whole file and not just its codes.
  const auto elotte = kit::ReadBytes(Ev("DOLGOZOK.DTA"));
  const std::string tavaly = CegFajl("2014");
  // The hook fails just the Stat of last year's folder with EIO; returning 0 lets other operations
  // go ahead. An error other than "not found" is the point here, since a folder that does not
  // exist is an ordinary first year.
  platform::os::SetFaultHook([tavaly](platform::os::Op op, const std::string& ut) {
    return op == platform::os::Op::Stat && ut == tavaly ? EIO : 0;
  });
  EXPECT_THROW(DolgozoKodJavaslat(), IoError);
  DOLGOZOKtype uj = Dolgozo(0, "Új");
  int64_t poz = -1;
  EXPECT_THROW(DolgozoRogzites(uj, poz), IoError);
  // The fault has to be lifted before the last proposal, which expects the folder to answer again.
  platform::os::ClearFaults();
  EXPECT_EQ(kit::ReadBytes(Ev("DOLGOZOK.DTA")), elotte);
  EXPECT_EQ(Kodok(Ev("SSZCONF.DTA"), SSZCONFtype::kSize), std::vector<int32_t>{5});
  EXPECT_TRUE(Naplo().empty());
  // Once the folder answers, last year's highest code counts again.
  EXPECT_EQ(DolgozoKodJavaslat(), 13);
}

// Texts are checked where the record is written, not only by the window: an employee added or
// changed by code (a sheet saved by a key, an import, a take-over) with a pasted line end is
// refused naming the field, before the code counter moves or the log says anything; the files stay
// byte for byte as they were, and the clerk reads the refusal itself, not a fault to report.
TEST_F(Dolgozok, AnEmployeeWrittenByCodeWithAPastedLineEndIsRefusedAndNothingMoves) {
  Szamlalo(1);
  kit::WriteRecords<DOLGOZOKtype>(Ev("DOLGOZOK.DTA"), {Dolgozo(1, "Első")});
  const auto dolgozok = kit::ReadBytes(Ev("DOLGOZOK.DTA"));
  const auto szamlalo = kit::ReadBytes(Ev("SSZCONF.DTA"));
  const std::string vart = "A(z) \"DOLGOZOK.DTA\" fájl \"vez_nev1\" mezője vezérlőkaraktert (sortörést, tabulátort) "
                           "tartalmaz (Kovács Ify<CR><LF>). Kérem, törölje ki (beillesztett szöveg végén is lehet)! "
                           "Az adatot nem tároltam, semmi sem változott.";
  // Messages left by earlier tests are dropped first, because the whole message list is compared
  // below.
  ui::headless::Reset();
  // With the handler installed, an exception thrown inside Dispatch ends up as a message and a
  // false return, the way a clerk would meet it in a window.
  HibaKezeloTelepites();
  DOLGOZOKtype uj = Dolgozo(0, "Kovács Ify\r\n");
  int64_t poz = -1;
  EXPECT_FALSE(ui::Dispatch([&] { DolgozoRogzites(uj, poz); }));
  // A change needs the record as it was read before editing. The unmodified employee is given
  // here, so the line end in the new name is the one thing that can cause the refusal.
  OlvasottRekord<DOLGOZOKtype> olvasott;
  olvasott.Olvasva(Dolgozo(1, "Első"));
  DOLGOZOKtype atirt = Dolgozo(1, "Kovács Ify\r\n");
  poz = 0;
  EXPECT_FALSE(ui::Dispatch([&] { DolgozoVisszairas(atirt, poz, olvasott); }));
  // The handler is global, so it is taken off again before other tests run.
  ui::SetErrorHandler({});
  // The same text is expected twice, once for the new employee and once for the changed one, with
  // the line end shown as <CR><LF>.
  EXPECT_EQ(ui::headless::Messages(), (std::vector<std::string>{vart, vart}));
  EXPECT_EQ(kit::ReadBytes(Ev("DOLGOZOK.DTA")), dolgozok);
  EXPECT_EQ(kit::ReadBytes(Ev("SSZCONF.DTA")), szamlalo);
  EXPECT_TRUE(Naplo().empty());
}

// Follows one file through a refused addition, an accepted one, a change with a stale position and
// a change of an employee who is not there. The log is checked after the refusal and again at the
// end, where two lines must stand: one for the accepted addition and one for the successful
// change.
TEST_F(Dolgozok, DuplicateTaxIdIsRefusedBlankOnesAreNotAndChangesGoThroughTheCode) {
  Szamlalo(1);
  kit::WriteRecords<DOLGOZOKtype>(Ev("DOLGOZOK.DTA"), {Dolgozo(1, "Első", "A", "8123456789"), Dolgozo(2, "Második")});
  int64_t poz = -1;
  DOLGOZOKtype dupla = Dolgozo(0, "Dupla", "B", "8123456789");
  EXPECT_EQ(DolgozoRogzites(dupla, poz), DolgozoRogzitesEredmeny::MarLetezik);
  EXPECT_EQ(Kodok(Ev("DOLGOZOK.DTA"), DOLGOZOKtype::kSize), (std::vector<int32_t>{1, 2}));
  // The refused employee must not use up a code.
  EXPECT_EQ(Kodok(Ev("SSZCONF.DTA"), SSZCONFtype::kSize), std::vector<int32_t>{1});
  EXPECT_TRUE(Naplo().empty());

  DOLGOZOKtype ures = Dolgozo(0, "Üres");
  poz = -1;
  EXPECT_EQ(DolgozoRogzites(ures, poz), DolgozoRogzitesEredmeny::Felveve);
  // The counter still says 1, but codes 1 and 2 are in the file, so the new employee becomes 3.
  EXPECT_EQ(ures.ssz, 3);

  // The list said record 0, but employee 2 moved there meanwhile; the change finds record 1.
  OlvasottRekord<DOLGOZOKtype> olvasott;
  // The position is a hint and the code decides. Given 0, the write must find employee 2 in record
  // 1, report that position back through poz and leave employee 1's record alone.
  olvasott.Olvasva(Dolgozo(2, "Második"));
  DOLGOZOKtype masodik = Dolgozo(2, "Átírt");
  poz = 0;
  EXPECT_EQ(DolgozoVisszairas(masodik, poz, olvasott), VisszairasEredmeny::Irva);
  EXPECT_EQ(poz, 1);
  // Code 77 is in no record, so there is nothing to write over: the result is Eltunt and no log
  // line follows.
  DOLGOZOKtype eltunt = Dolgozo(77, "Nincs");
  olvasott.Olvasva(eltunt);
  poz = 0;
  EXPECT_EQ(DolgozoVisszairas(eltunt, poz, olvasott), VisszairasEredmeny::Eltunt);
  EXPECT_EQ(Naplo(), (std::vector<std::string>{"Új dolgozó felvitele: (3)", "Dolgozó adat módosítása: (2)"}));
  auto b = kit::ReadBytes(Ev("DOLGOZOK.DTA"));
  DOLGOZOKtype r;
  // Starting at kSize reads the second record, where employee 2 lies; record 0 is read after it to
  // show that the stale position was not written to.
  r.FromBytes(&b[DOLGOZOKtype::kSize]);
  EXPECT_EQ(r.vez_nev1, "Átírt");
  r.FromBytes(&b[0]);
  EXPECT_EQ(r.vez_nev1, "Első");
}

// Both faults of a tax id are reported together, check digit first. In 8123456789 the weighted sum
// is 8 + 2 + 6 + 12 + 20 + 30 + 42 + 56 + 72 = 248, and 248 mod 11 = 6 is not the last digit 9;
// its digits 12345 count days from 1867.01.01 and give 1900.10.20, not the birth date entered. A
// wrong length or a blank birth date yields its own message alone.
TEST(DolgozoEllenorzes, TaxIdAndTajMessages) {
  struct Case {
    const char* name;
    std::string adoazon, szulido;
    std::vector<std::string> uzenetek;
  } cases[] = {
      {"wrong check digit, then the birth date compare", "8123456789", "1990.01.01",
       {"Hibás adóazonosító!", "HIBA! Az adószám szerinti születési dátum:1900.10.20"}},
      {"nine digits", "812345678 ", "1990.01.01", {"Hibás az adóazonosító hossza!"}},
      // 1990.01.01 is day 44925 after 1867.01.01; 8 44925 123 weighs 1·8 + 2·4 + 3·4 + 4·9 + 5·2 +
      // 6·5 + 7·1 + 8·2 + 9·3 = 154, and 154 mod 11 = 0 is the check digit.
      {"valid, check digit 0", "8449251230", "1990.01.01", {}},
      // 1975.06.15 is day 39611; 8 39611 002 weighs 8 + 6 + 27 + 24 + 5 + 6 + 0 + 0 + 18 = 94, mod 11 = 6.
      {"valid, check digit 6", "8396110026", "1975.06.15", {}},
      {"valid but for the check digit", "8396110027", "1975.06.15", {"Hibás adóazonosító!"}},
      {"birth date blank", "8123456789", "    .  .  ",
       {"Először töltse ki a születési dátumot, anélkül nem tudm ellenőrizni az adóazonosítót!"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AdoazonEllenorzes(c.adoazon, c.szulido), c.uzenetek);
  }
  // Nine blanks fail on length. Eight ones, weighted 3 and 7 in turn, sum to 40, whose last digit
  // 0 is the check digit, so 111111110 passes and 111111111 does not.
  EXPECT_EQ(TAJszamEllenorzes("         "), std::vector<std::string>{"Hibás a TAJ szám hossza!"});
  EXPECT_EQ(TAJszamEllenorzes("111111111"), std::vector<std::string>{"Hibás TAJ szám! (Ellenőrző szám!)"});
  EXPECT_TRUE(TAJszamEllenorzes("111111110").empty());
  // A blank date counts as correct, so a field left empty raises no complaint here.
  EXPECT_TRUE(DatumHelyes("    .  .  "));
  EXPECT_TRUE(DatumHelyes("2000.02.29"));
  // In turn: a day February lacks, a month above 12, a blank inside the day's part of the mask,
  // and a year with two digits missing.
  for (const char* rossz : {"1990.02.30", "2015.13.01", "1990.1 .01", "19  .01.01"}) {
    SCOPED_TRACE(rossz);
    EXPECT_FALSE(DatumHelyes(rossz));
  }
}

// --- List lines and filters ---

TEST(DolgozoListaSzures, AgeFilterOf2015AndTheOtherFilters) {
  // In 2015 these people turn 25, 55 and 40: the filter keeps the younger and the older one and
  // drops the one between. Someone without a birth date is kept, so a missing date does not hide
  // an employee from the list.
  struct Case {
    const char* name;
    std::string szulido;
    bool atmegy;
  } cases[] = {{"born 1990", "1990.05.01", true},
               {"born 1960", "1960.05.01", true},
               {"born 1975", "1975.05.01", false},
               {"no birth date", "    .  .  ", true}};
  DolgozoSzuro kor;
  kor.korhatar = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DOLGOZOKtype d = Dolgozo(1, "Kiss");
    d.szulido = c.szulido;
    EXPECT_EQ(DolgozoMegfelelo(d, kor, 2015), c.atmegy);
  }
  // The names are padded to 40 characters as they lie in a record. "ISS" below matches "Kiss", so
  // letter case does not matter in the search.
  DOLGOZOKtype d = Dolgozo(1, ui::binding::Padded("Kiss", 40), ui::binding::Padded("Éva", 40));
  d.ny_fajta = 8;
  DolgozoSzuro sz;
  sz.nev = "KISS ÉVA";  // the stored padding stands between the two names
  EXPECT_FALSE(DolgozoMegfelelo(d, sz, 2015));
  sz.nev = "ISS";
  EXPECT_TRUE(DolgozoMegfelelo(d, sz, 2015));
  // The filter's number is one above the stored ny_fajta: 9 picks the employees with 8.
  sz.nyugdij = 9;
  EXPECT_TRUE(DolgozoMegfelelo(d, sz, 2015));
  // Filters narrow together. Name and pension status still match, but 2 asks for foreigners and
  // this employee is "HU", so the record drops out.
  sz.allampolgarsag = 2;
  EXPECT_FALSE(DolgozoMegfelelo(d, sz, 2015));
}

// Order 0 puts the code first, right-aligned in five places; order 1 puts the 40-character name
// first and the code after it. The rest of the line is the same in both, and the last argument
// appears in the brackets.
TEST(DolgozoListaSzures, LinesOfBothOrders) {
  DOLGOZOKtype d = Dolgozo(12, "Kiss", "Éva", "8123456789");
  d.adoszam = "        - -  ";
  d.tajszam = "111111110";
  const std::string nev = "Kiss Éva" + std::string(32, ' ');
  // The empty tax number shows blank, not as the mask's separators.
  const std::string vege = " 8123456789               111111110      [3]";
  EXPECT_EQ(DolgozoListaSor(d, 0, 3), "   12 " + nev + vege);
  EXPECT_EQ(DolgozoListaSor(d, 1, 3), nev + "    12" + vege);
}

// "Név szerint" puts accented names beside the plain ones, not after Z.
TEST_F(Dolgozok, ListByNameIsInHungarianNameOrder) {
  // The file is deliberately out of name order and holds a lower-case surname, which has to sort
  // among the B names rather than after the capitals.
  kit::WriteRecords<DOLGOZOKtype>(Ev("DOLGOZOK.DTA"), {Dolgozo(1, "Zoltai"), Dolgozo(2, "Érsek"), Dolgozo(3, "Fekete"),
                                                       Dolgozo(4, "bakos"), Dolgozo(5, "Ábel")});
  std::vector<std::string> nevek;
  // Order 1 begins a line with the name, so its first six characters are enough to recognise the
  // employee; "Ábel A" runs into the first name Anna.
  for (const auto& t : DolgozoListaKeszites(Ev("DOLGOZOK.DTA"), {}, 1, 2015)) nevek.push_back(t.sor.substr(0, 6));
  EXPECT_EQ(nevek, (std::vector<std::string>{"Ábel A", "bakos ", "Érsek ", "Fekete", "Zoltai"}));
  // A name equal but for its accents keeps one order, whichever file order it came in.
  EXPECT_TRUE(NevsorElobb("Abel", "Ábel"));
  // Asking both ways round shows that the pair has one fixed order, the plain letter first. If
  // both answers were true, the comparison would not be valid for sorting.
  EXPECT_FALSE(NevsorElobb("Ábel", "Abel"));
  EXPECT_TRUE(NevsorElobb("Őry", "Pál"));
  EXPECT_TRUE(NevsorElobb("Ütő", "Vass"));
}

// The list reads the fields its filters look at where they lie in the file: each filter picks out
// of the file the employees it picks out of the whole records.
TEST_F(Dolgozok, FiltersOverTheFileMatchTheWholeRecords) {
  // The four employees differ in title, tax id, social security number, citizenship, pension
  // status, age and reduced capacity, so that a filter on any of these separates them.
  std::vector<DOLGOZOKtype> dolgozok = {Dolgozo(1, "Kovács", "Éva", "8123456789"), Dolgozo(2, "Nagy", "Kovácsné"),
                                        Dolgozo(3, "Szabó", "Péter", "8000000001"), Dolgozo(4, "Tóth")};
  dolgozok[0].titulus1 = "dr.";
  dolgozok[0].szulido = "1992.03.04";
  dolgozok[0].tajszam = "111111110";
  dolgozok[1].allamp = "DE";
  dolgozok[1].ny_fajta = 3;
  dolgozok[1].szulido = "1975.01.01";
  dolgozok[2].csokkszaz = 40;
  dolgozok[2].szulido = "1950.12.31";
  dolgozok[3].tajszam = "222222220";
  kit::WriteRecords(Ev("DOLGOZOK.DTA"), dolgozok);
  struct Case {
    const char* name;
    DolgozoSzuro sz;
  };
  // Each case after the first sets one field of an otherwise default filter, so a failure points
  // at the field read wrongly.
  std::vector<Case> cases(9);
  cases[0].name = "none";
  cases[1] = {"name with title", {}};
  // The title takes part in the name search: "DR. KOV" finds "dr. Kovács", while "KOV" further
  // down finds two employees, the second by the first name Kovácsné.
  cases[1].sz.nev = "DR. KOV";
  cases[2] = {"tax id", {}};
  cases[2].sz.adoazon = "80000";
  cases[3] = {"social security", {}};
  cases[3].sz.taj = "2222";
  cases[4] = {"Hungarian", {}};
  cases[4].sz.allampolgarsag = 1;
  cases[5] = {"foreign", {}};
  cases[5].sz.allampolgarsag = 2;
  cases[6] = {"pension status", {}};
  // Matches the employee stored with ny_fajta 3, one below the filter's number.
  cases[6].sz.nyugdij = 4;
  cases[7] = {"age", {}};
  cases[7].sz.korhatar = true;
  cases[8] = {"reduced capacity", {}};
  cases[8].sz.csokkent = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int32_t> vart, kapott;
    for (const DOLGOZOKtype& d : dolgozok)
      if (DolgozoMegfelelo(d, c.sz, 2015)) vart.push_back(d.ssz);
    for (const auto& t : DolgozoListaKeszites(Ev("DOLGOZOK.DTA"), c.sz, 0, 2015)) kapott.push_back(t.ssz);
    // The expected codes are collected in ascending order, so the found ones are sorted and the
    // list's own order plays no part in the comparison.
    std::sort(kapott.begin(), kapott.end());
    EXPECT_EQ(kapott, vart);
    // Each filter leaves some out and keeps some, so a field read wrongly shows.
    if (c.name != std::string("none")) {
      EXPECT_TRUE(!vart.empty() && vart.size() < dolgozok.size());
    }
  }
  // A line shows the whole record, whatever its filter read.
  DolgozoSzuro kov;
  kov.nev = "KOV";
  const auto sorok = DolgozoListaKeszites(Ev("DOLGOZOK.DTA"), kov, 0, 2015);
  ASSERT_EQ(sorok.size(), 2u);
  EXPECT_EQ(sorok[0].sor, DolgozoListaSor(dolgozok[0], 0, 0));
}

// --- Deletion ---

class DolgozoTorlesTeszt : public Dolgozok {
 protected:
  // Employee 2, the one mostly deleted, stands in the middle of the file and has two relationships
  // with employee 1's between them, one job entry and a March working time record followed by
  // employee 3's. Removing 2 therefore has to pick scattered records and close the gaps without
  // losing a neighbour.
  void Ceg3Dolgozo() {
    kit::WriteRecords<DOLGOZOKtype>(Ev("DOLGOZOK.DTA"), {Dolgozo(1, "Első"), Dolgozo(2, "Második"), Dolgozo(3, "Harmadik")});
    JVtype j1, j2, j3;
    j1.ssz = 2, j1.jvssz = 1;
    j2.ssz = 1, j2.jvssz = 1;
    j3.ssz = 2, j3.jvssz = 2;
    kit::WriteRecords<JVtype>(Ev("JOGVISZ.DTA"), {j1, j2, j3});
    JVMtype m;
    m.ssz = 2;
    kit::WriteRecords<JVMtype>(Ev("JOGVMUNK.DTA"), {m});
    auto hmid = HaviRekord(1824, 2);
    auto masik = HaviRekord(1824, 3);
    hmid.insert(hmid.end(), masik.begin(), masik.end());
    kit::WriteBytes(Ev("HMID03.DTA"), hmid);
  }
};

// The arguments are the record position and the code. The removed records move to a store of their
// own: DOLGOZOK to TORLDOLG, JOGVISZ to TORLJOGV, JOGVMUNK to TORLJOGVMUNK and HMID03 to THMI03.
// The other employees keep their order, and a file that loses its last record stays behind with
// length 0.
TEST_F(DolgozoTorlesTeszt, WorkingTimeOnlyIsAllowedAndEverythingGoesToTheStores) {
  Ceg3Dolgozo();
  EXPECT_EQ(DolgozoTorles(1, 2), DolgozoTorlesEredmeny::Torolve);
  EXPECT_EQ(Kodok(Ev("DOLGOZOK.DTA"), DOLGOZOKtype::kSize), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(Kodok(Ev("TORLDOLG.DTA"), DOLGOZOKtype::kSize), std::vector<int32_t>{2});
  EXPECT_EQ(Kodok(Ev("JOGVISZ.DTA"), JVtype::kSize), std::vector<int32_t>{1});
  EXPECT_EQ(Kodok(Ev("TORLJOGV.DTA"), JVtype::kSize), (std::vector<int32_t>{2, 2}));
  EXPECT_EQ(kit::FileLength(Ev("JOGVMUNK.DTA")), 0);
  EXPECT_EQ(Kodok(Ev("TORLJOGVMUNK.DTA"), JVMtype::kSize), std::vector<int32_t>{2});
  EXPECT_EQ(Kodok(Ev("HMID03.DTA"), 1824), std::vector<int32_t>{3});
  EXPECT_EQ(Kodok(Ev("THMI03.DTA"), 1824), std::vector<int32_t>{2});
  EXPECT_EQ(Naplo(), std::vector<std::string>{"Dolgozó törlése: (2)"});
}

// The payroll record is put in month 12, so a search that ended before December would let the
// deletion through. The refusal has to come before the first record is moved, hence the checks
// that the relationships are unchanged and no employee store exists.
TEST_F(DolgozoTorlesTeszt, PayrollInDecemberRefusesAndChangesNothing) {
  Ceg3Dolgozo();
  kit::WriteBytes(Ev("BERJ12.DTA"), HaviRekord(672, 2));
  const auto elotte = kit::ReadBytes(Ev("JOGVISZ.DTA"));
  EXPECT_EQ(SzamfejtettHonap(2), 12);
  EXPECT_EQ(DolgozoTorles(1, 2), DolgozoTorlesEredmeny::Szamfejtett);
  EXPECT_EQ(Kodok(Ev("DOLGOZOK.DTA"), DOLGOZOKtype::kSize), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(kit::ReadBytes(Ev("JOGVISZ.DTA")), elotte);
  EXPECT_FALSE(kit::Exists(Ev("TORLDOLG.DTA")));
  EXPECT_TRUE(kit::Exists(Ev("BERJ01.DTA")));  // the months tested are created empty
}

// Position 0 holds employee 1, so trusting it would delete the wrong person. The repeated call
// finds code 3 nowhere and must leave the file alone instead of deleting whatever lies at the
// position.
TEST_F(DolgozoTorlesTeszt, StaleLineDeletesTheEmployeeByCodeOrNothing) {
  Ceg3Dolgozo();
  // The line still says record 0 for employee 3.
  EXPECT_EQ(DolgozoTorles(0, 3), DolgozoTorlesEredmeny::Torolve);
  EXPECT_EQ(Kodok(Ev("DOLGOZOK.DTA"), DOLGOZOKtype::kSize), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(DolgozoTorles(0, 3), DolgozoTorlesEredmeny::NemTalalhato);
  EXPECT_EQ(Kodok(Ev("DOLGOZOK.DTA"), DOLGOZOKtype::kSize), (std::vector<int32_t>{1, 2}));
}

// This test writes an employee file and nothing else, so the deletion has to succeed without
// relationships, job entries or working time to move. The emptied file must still exist.
TEST_F(DolgozoTorlesTeszt, OnlyEmployeeLeavesAnEmptyFile) {
  kit::WriteRecords<DOLGOZOKtype>(Ev("DOLGOZOK.DTA"), {Dolgozo(7, "Egyetlen")});
  EXPECT_EQ(DolgozoTorles(0, 7), DolgozoTorlesEredmeny::Torolve);
  EXPECT_EQ(kit::FileLength(Ev("DOLGOZOK.DTA")), 0);
  EXPECT_EQ(Kodok(Ev("TORLDOLG.DTA"), DOLGOZOKtype::kSize), std::vector<int32_t>{7});
}

// Running the deletion again must skip what is already stored and carry on with the rest. Employee
// 2 is in TORLDOLG before the call and has to be there once afterwards, not twice, while the job
// entry and the March record still get moved.
TEST_F(DolgozoTorlesTeszt, ADeletionStoppedHalfwayIsFinishedByRunningItAgain) {
  Ceg3Dolgozo();
  // A run that stopped after the relationships and after storing the employee, before the job
  // entries, the working time and the removal.
  kit::WriteRecords<JVtype>(Ev("JOGVISZ.DTA"), {[] {
                 JVtype j;
                 j.ssz = 1;
                 return j;
               }()});
  kit::WriteRecords<DOLGOZOKtype>(Ev("TORLDOLG.DTA"), {Dolgozo(2, "Második")});
  EXPECT_EQ(DolgozoTorles(1, 2), DolgozoTorlesEredmeny::Torolve);
  EXPECT_EQ(Kodok(Ev("DOLGOZOK.DTA"), DOLGOZOKtype::kSize), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(Kodok(Ev("TORLDOLG.DTA"), DOLGOZOKtype::kSize), std::vector<int32_t>{2});
  EXPECT_EQ(Kodok(Ev("TORLJOGVMUNK.DTA"), JVMtype::kSize), std::vector<int32_t>{2});
  EXPECT_EQ(Kodok(Ev("THMI03.DTA"), 1824), std::vector<int32_t>{2});
}
