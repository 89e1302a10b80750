/*
 * Drives the employee list, the employee sheet and the windows reached from them by script, then
 * checks their fields, the messages shown and the records left on disk. A test first writes its
 * data files and sets the globals the windows share with it, such as DOLGOZOKrek, BelepesAllapot
 * and PELTArek, and only then runs a window through kit::Drive. A window that opens from inside
 * another gets its own script by h::OnShow, registered before the click that opens it. Answers to
 * questions are queued in the same way, ahead of the click that asks. Many tests compare the
 * file's bytes before and after, so a write that changes anything shows up.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/files/AdatFajlok.h"
#include "core/runtime/RunState.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "ui/HeadlessBeillesztes.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/employees/DolgozoAdatok.h"
#include "masterdata/employees/TDRform.h"
#include "masterdata/employees/TDRlapForm.h"
#include "masterdata/datasheets/TAdatbeForm.h"
#include "masterdata/relationships/TJVvalForm.h"
#include "core/company/Kezelok.h"
#include "core/print/NyomtUnit.h"
#include "core/text/QFuggvenyekUnit.h"

namespace h = ui::headless;

namespace {

// Starts from the global DOLGOZOKrek as DOLGOZOKalapertek() leaves it, so each call also disturbs
// that global. A test that needs DOLGOZOKrek filled assigns it after building its file records.
// The default tax id is ten blanks, the form in which an empty one is stored.
DOLGOZOKtype Dolgozo(int32_t ssz, const std::string& vez, const std::string& adoazon = "          ") {
  DOLGOZOKalapertek();
  DOLGOZOKtype d = DOLGOZOKrek;
  d.ssz = ssz;
  // Padded to 40, as the first test expects a typed name to be stored.
  d.vez_nev1 = ui::binding::Padded(vez, 40);
  d.ker_nev1 = ui::binding::Padded("Anna", 40);
  d.adoazon = adoazon;
  d.szulido = UresDatum;
  d.allamp = "HU";
  return d;
}

// Reads the file back from disk, so the tests see what was really stored and not what a window
// holds. An empty file gives an empty vector.
std::vector<DOLGOZOKtype> Dolgozok() {
  std::vector<DOLGOZOKtype> v;
  auto b = kit::ReadBytes(EvFajl("DOLGOZOK.DTA"));
  // The bound leaves out a tail shorter than one record, so FromBytes is never handed fewer than
  // kSize bytes.
  for (size_t i = 0; i + DOLGOZOKtype::kSize <= b.size(); i += DOLGOZOKtype::kSize) {
    DOLGOZOKtype r;
    r.FromBytes(&b[i]);
    v.push_back(r);
  }
  return v;
}

// The company is made after the base class's SetUp, and each test then adds the data files it
// needs to it.
class DolgozoAblakok : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    // The tests about rights replace this with 5, the same operator number they pass to
    // JogTarolas.
    BelepesAllapot = 101;
  }
};

}  // namespace

// The sheet goes through four attempts to save: the wrong tax id is declined, then confirmed but
// found to be a duplicate, then a bad percentage is refused, and the last attempt stores the
// record.
TEST_F(DolgozoAblakok, NewEmployeeTypedIntoTheSheetIsStoredFieldByFieldRule) {
  // Both values matter later: code 4 makes the sheet propose 5, and the same tax id typed for the
  // new employee meets the duplicate check.
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(4, "Régi", "8123456789")});
  kit::Drive<TDRform>([](TDRform& l) {
    EXPECT_EQ(l.Lista.Items.Count(), 1);
    // Only registered here; it runs when the click on HozzaadGomb below opens the sheet.
    h::OnShow<TDRlapForm>([](TDRlapForm& f) {
      EXPECT_EQ(f.Essz.Text, "5");
      EXPECT_EQ(f.Eallamp.Text.substr(0, 2), "HU");  // a new employee is proposed Hungarian
      h::Fill(f.Evez_nev1, "Kovács");
      EXPECT_EQ(f.Evez_nev3.Text, "Kovács");  // the birth name follows while they were the same
      h::Fill(f.Eker_nev1, "Péter");
      // The city of this address is carried over to the two other addresses while they are still
      // empty.
      h::Fill(f.Eall_varos, "Győr");
      EXPECT_EQ(f.Eth_varos.Text, "Győr");
      EXPECT_EQ(f.Elev_varos.Text, "Győr");
      // Typed as eight digits without dots; the stored form checked at the end is "1990.01.01".
      h::Fill(f.Eszulido, "19900101");
      h::Fill(f.Eadoazon, "8123456789");
      h::Click(f.Etajszam);  // leaving the tax id checks it
      EXPECT_TRUE(h::WasShown("Hibás adóazonosító!"));
      // Typed in small letters and left by the next click; the record must hold "DE".
      h::Fill(f.Eallamp, "de");
      h::Click(f.Etelefon);
      // The wrong tax id is stored only when the clerk confirms it once more.
      h::QueueNo();
      h::Click(f.RogzitesGomb);
      EXPECT_TRUE(h::WasShownContaining("Hibás adóazonosító!\rHIBA! Az adószám szerinti születési dátum:"));
      EXPECT_TRUE(f.Showing());
      // With the question confirmed, the save gets as far as the search for the same tax id, which
      // no answer can override.
      h::QueueYes();
      h::Click(f.RogzitesGomb);
      // A tax id already in the file: the sheet stays open with everything typed.
      EXPECT_TRUE(h::WasShown("Már létezik ez az adóazonosító a listában!"));
      EXPECT_TRUE(f.Showing());
      EXPECT_EQ(f.Evez_nev1.Text, "Kovács");
      // An empty tax id ends both the question and the duplicate. What remains is the notice
      // checked after the window has closed, for which no answer is queued.
      h::Fill(f.Eadoazon, "");
      // A percentage that is no number is refused, not stored as 0.
      h::Fill(f.Ebetegszaz, "abc");
      h::Click(f.RogzitesGomb);
      EXPECT_TRUE(h::WasShown("A(z) \"Betegszabadság %\" mezőbe 0 és 100 közötti számot írjon!"));
      EXPECT_TRUE(f.Showing());
      h::Fill(f.Ebetegszaz, "0");
      h::Click(f.RogzitesGomb);
    });
    // Returns only after the sheet's whole script has run, so the count below already includes the
    // new line.
    h::Click(l.HozzaadGomb);
    EXPECT_EQ(l.Lista.Items.Count(), 2);
  });
  EXPECT_TRUE(h::WasShown(
      "Nem adott meg adóazonosítót. Amennyiben kifelejtette, kérem pótolja, ha ez így jó, továbbmehet."));
  // The new record comes after the old one in the file, hence index 1.
  auto d = Dolgozok();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[1].ssz, 5);
  EXPECT_EQ(d[1].vez_nev1, ui::binding::Padded("Kovács", 40));
  EXPECT_EQ(d[1].all_varos, "Győr");
  EXPECT_EQ(d[1].lev_varos, "Győr");
  EXPECT_EQ(d[1].szulido, "1990.01.01");
  // Nothing typed is stored as blanks of the field's width, and the untouched adoszam keeps its
  // hyphens among the blanks.
  EXPECT_EQ(d[1].adoazon, "          ");
  EXPECT_EQ(d[1].adoszam, "        - -  ");
  EXPECT_EQ(d[1].allamp, "DE");
  EXPECT_EQ(d[1].betegszaz, 0);
  EXPECT_TRUE(kit::AllAnswered());
}

// Two grades of fault: a birth date after the data year is refused outright, while a missing name,
// a short TAJ number and a short postcode are gathered into one question.
TEST_F(DolgozoAblakok, IdentifiersThatFailTheirChecksAreStoredOnlyWhenConfirmed) {
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(1, "Egy")});
  // The sheet is driven here without the list, so the test itself supplies the employee in
  // DOLGOZOKrek and the record's position in pozicio.
  DOLGOZOKrek = Dolgozo(1, "Egy");
  const auto elotte = kit::ReadBytes(EvFajl("DOLGOZOK.DTA"));
  kit::Drive<TDRlapForm>([](TDRlapForm& f) {
    f.pozicio = 0;
    // Born after the data year: no question, refused.
    h::Fill(f.Eszulido, "20160101");
    h::Click(f.RogzitesGomb);
    EXPECT_TRUE(h::WasShown("Hibás a születési dátum: 2016.01.01! Nem lehet 2015 utáni."));
    // A good date goes back first, so that the next attempt gets past the refusal and reaches the
    // question.
    h::Fill(f.Eszulido, "19900101");
    h::Fill(f.Evez_nev1, "");
    // Eight digits, one fewer than a TAJ number has; the postcode below has two of its four.
    h::Fill(f.Etajszam, "12345678");
    h::Fill(f.Eall_irsz, "12");
    h::QueueNo();
    h::Click(f.RogzitesGomb);
    // The three faults stand in one message, separated by \r, so the single No queued above
    // answers them together.
    EXPECT_TRUE(h::WasShownContaining("Nincs megadva a dolgozó vezetékneve!\rHibás a TAJ szám hossza!\r"
                                      "Hibás a(z) állandó lakcím irányítószáma: \"12\"!"));
    EXPECT_TRUE(f.Showing());
    h::Click(f.MegseGomb);
  });
  EXPECT_EQ(kit::ReadBytes(EvFajl("DOLGOZOK.DTA")), elotte);
  EXPECT_TRUE(kit::AllAnswered());
}

// The 30th of February has the right form but is no day of the calendar. Unlike a date after the
// data year, it is caught by the field itself, which keeps the focus, so the click on the save
// button does not get through.
TEST_F(DolgozoAblakok, ImpossibleBirthDateIsRefusedAndNothingIsWritten) {
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(1, "Egy")});
  DOLGOZOKrek = Dolgozo(1, "Egy");
  kit::Drive<TDRlapForm>([](TDRlapForm& f) {
    f.pozicio = 0;
    h::Fill(f.Eszulido, "19900230");
    h::Click(f.RogzitesGomb);  // the field is not let go, so nothing is stored
    EXPECT_TRUE(h::WasShown("A(z) \"Születési idő\" mezőben hibás a dátum: \"1990.02.30\" (éééé.hh.nn)"));
    EXPECT_TRUE(f.Eszulido.Focused());
    EXPECT_TRUE(f.Showing());
    h::Click(f.MegseGomb);
  });
  // Still the empty date that Dolgozo() wrote.
  EXPECT_EQ(Dolgozok()[0].szulido, UresDatum);
}

TEST_F(DolgozoAblakok, ListSearchesOrdersAndDeletesAfterTheQuestion) {
  // File order 2, 10, 3 differs from the order by code and from the order by name, so a line's
  // index and its record number can be told apart.
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(2, "Zöld"), Dolgozo(10, "Barna"), Dolgozo(3, "Fehér")});
  kit::Drive<TDRform>([](TDRform& l) {
    ASSERT_EQ(l.Lista.Items.Count(), 3);
    EXPECT_EQ(l.Lista.Items[0].substr(0, 10), "    2 Zöld");
    EXPECT_EQ(l.Lista.Items[0].find('['), std::string::npos);  // the record number is the line's, unseen
    EXPECT_EQ(l.Lista.Items.Tail(0), "[0]");
    EXPECT_FALSE(l.BankszamlakGomb.Enabled);
    // The search ignores case and looks into the name: "BAR" finds Barna, last in the list because
    // its code 10 is the highest.
    h::Type(l.Lista, "BAR");
    EXPECT_EQ(l.Lista.ItemIndex, 2);
    EXPECT_EQ(l.KeresoLabel.Caption, "Keressük: BAR");
    h::Type(l.Lista, "Q");  // nothing holds it: ignored
    EXPECT_EQ(l.kereso, "BAR");
    h::Press(l.Lista, ui::VK_ESCAPE);
    EXPECT_EQ(l.kereso, "");
    // Reorders the lines by name, so Barna moves from index 2 to index 0. The deletion below
    // therefore removes the file's middle record through the list's first line.
    h::Select(l.CBrsz, 1);
    EXPECT_EQ(l.Lista.Items[0].substr(0, 5), "Barna");
    h::Select(l.Lista, 0);
    h::QueueYes();
    h::Click(l.TorlesGomb);
    EXPECT_EQ(l.Lista.Items.Count(), 2);
  });
  // The index chosen in CBrsz, 1, as a four-byte integer with the low byte first.
  EXPECT_EQ(kit::ReadBytes(P + "/CEG1/DOLGREND.DTA"), (std::vector<uint8_t>{1, 0, 0, 0}));
  auto d = Dolgozok();
  ASSERT_EQ(d.size(), 2u);
  // The records on both sides of the deleted one keep their order in the file.
  EXPECT_EQ(d[0].ssz, 2);
  EXPECT_EQ(d[1].ssz, 3);
  EXPECT_TRUE(kit::AllAnswered());
}

// An employee with a recorded calculation cannot be deleted: the clerk hears so before being
// asked whether to delete.
TEST_F(DolgozoAblakok, AnEmployeeWithARecordedCalculationIsRefusedBeforeTheQuestion) {
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(2, "Zöld")});
  // One record of zeros except for the employee code: byte 0 set to 2 reads as the integer 2 with
  // the low byte first, which is the employee written above.
  std::vector<uint8_t> berj(672, 0);
  berj[0] = 2;  // the employee code, the record's first integer
  kit::WriteBytes(EvFajl("BERJ03.DTA"), berj);
  kit::Drive<TDRform>([](TDRform& l) {
    h::Select(l.Lista, 0);
    // No answer is queued for this click: the refusal has to come without any question.
    h::Click(l.TorlesGomb);
    EXPECT_EQ(l.Lista.Items.Count(), 1);
    h::Click(l.BezarasGomb);
  });
  EXPECT_TRUE(h::WasShown(
      "Nem törölhető a dolgozó, mert van rögzített számfejtése. Először vonja vissza azt, ezután törölheti a "
      "dolgozót!"));
  EXPECT_FALSE(h::WasShownContaining("Biztosan töröljem a dolgozót és összes jogviszonyát?"));
  EXPECT_EQ(Dolgozok().size(), 1u);
  EXPECT_TRUE(kit::AllAnswered());
}

// Calls the printing directly with a record in memory, so no DOLGOZOK.DTA is written. Accounts,
// relationships and job entries come from their files and have to be picked out by the employee's
// code, 7.
TEST_F(DolgozoAblakok, MasterSheetWithTwoAccountsAndTwoRelationships) {
  // Set before the print, since the preview it opens would otherwise stay open with no script to
  // close it.
  kit::PreviewClosesAtOnce();
  // This city goes into the dated line at the foot, "Kelt: Szeged, 2015.03.10".
  PELTArek.varos = "Szeged";
  DOLGOZOKtype d = Dolgozo(7, "Kiss");
  d.szulido = "1980.02.03";
  d.szulhely = ui::binding::Padded("Pécs", 40);
  d.isk_vegz = 4;
  DBtype b1, b2, mas;
  b1.ssz = 7, b1.szla = "11111111-22222222-33333333", b1.kezd = "2015.01.01", b1.vege = "2015.06.30";
  mas.ssz = 8, mas.szla = "99999999-99999999-99999999";
  b2.ssz = 7, b2.szla = "44444444-55555555-66666666", b2.kezd = "2015.07.01", b2.vege = "2015.12.31";
  // The account of employee 8 lies between the two of employee 7: the reading must skip it and
  // still go on to the second one.
  kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {b1, mas, b2});
  JVtype j1, j2;
  // The first relationship is open, with an empty leaving date, and the second has ended; both are
  // expected on the sheet.
  j1.ssz = 7, j1.jvssz = 1, j1.belep = "2015.01.05", j1.kilep = UresDatum, j1.jelleg = 1;
  j2.ssz = 7, j2.jvssz = 2, j2.belep = "2015.03.01", j2.kilep = "2015.09.30", j2.jelleg = 1;
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {j1, j2});
  JVMtype m;
  m.ssz = 7, m.jvssz = 1, m.FEOR = "4131", m.munkakor = "Könyvelő", m.hetiora = 40, m.JVMkezd = "2015.01.05";
  m.JVMvege = UresDatum;
  // The one job entry belongs to relationship 1; the line expected for relationship 2 shows the
  // same FEOR, hours and job title.
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {m});
  TorzslapIras(d, {"0 - Nem nyugdíjas", "Személyi igazolvány", "HU Magyarország "});
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("Dolgozó törzslapja"), std::string::npos);
  // The label stands before the first account only; the second begins its line without it.
  EXPECT_NE(t.find("<b>Bankszámlák          : </b>11111111-22222222-33333333 Érvényes: 2015.01.01-2015.06.30 \n"
                   "44444444-55555555-66666666 Érvényes: 2015.07.01-2015.12.31 \n"),
            std::string::npos);
  EXPECT_EQ(t.find("99999999"), std::string::npos);
  EXPECT_NE(t.find("  1 4131     40,00 Könyvelő"), std::string::npos);
  EXPECT_NE(t.find("  2 4131     40,00 Könyvelő"), std::string::npos);
  EXPECT_NE(t.find("Kelt: Szeged, 2015.03.10"), std::string::npos);
  EXPECT_NE(t.find("<b>Születési idő és hely: </b>1980.02.03, Pécs"), std::string::npos);
}

// The record number kept in a list line is just a first guess. The employee is identified by code,
// so after the file has changed the sheet must open the right person at the new position, or say
// that the person is gone.
TEST_F(DolgozoAblakok, StaleLineOpensTheEmployeeItNamesAndAGoneOneIsTold) {
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(1, "Egy"), Dolgozo(2, "Kettő")});
  kit::Drive<TDRform>([](TDRform& l) {
    // Another workstation turned the file round after the list was read.
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(2, "Kettő"), Dolgozo(1, "Egy")});
    h::Select(l.Lista, 0);  // employee 1, still "[0]" in its line
    h::OnShow<TDRlapForm>([](TDRlapForm& f) {
      EXPECT_EQ(f.Essz.Text, "1");
      // The position found anew: employee 1 now lies at index 1, and the save has to go there.
      // Saving to the remembered 0 would overwrite employee 2.
      EXPECT_EQ(f.pozicio, 1);
      h::Fill(f.Eker_nev1, "Béla");
      h::Click(f.RogzitesGomb);
    });
    h::Click(l.ModositGomb);
    // Employee 1 is no longer in the file, though the list still shows the line with the new first
    // name, which the message quotes.
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(3, "Három")});
    h::Select(l.Lista, 0);
    h::Click(l.ModositGomb);
    // The comparison covers the whole message log, so it also proves that the first modification
    // passed without a message.
    EXPECT_EQ(h::Messages(), std::vector<std::string>{"A kijelölt dolgozó időközben törlődött a listából.\n\n1 Egy Béla"});
    // Down from two lines: the list was read again after the message.
    EXPECT_EQ(l.Lista.Items.Count(), 1);
  });
  EXPECT_TRUE(kit::AllAnswered());
}

// The opening data of a relationship are employee data: an operator without right 15 can neither
// see the button enabled nor get through its handler to "ADATLAP2015.DTA".
TEST_F(DolgozoAblakok, OpeningDataNeedTheRightToChangeEmployees) {
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(4, "Kovács")});
  // The same pattern as in Dolgozo(): defaults into the global, then a copy to fill in.
  JOGVISZalapertek();
  JVtype jv = JOGVISZrek;
  jv.ssz = 4;
  jv.jvssz = 1;
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {jv});
  BelepesAllapot = 5;
  // Right 16 stays denied in both rounds, and JVgomb is expected to be disabled in both, whatever
  // right 15 says.
  JogTarolas(5, PELTArek.cegkod, 16, false);
  TABLADEFtype sor;
  sor.kod = "1       ";
  kit::WriteRecords<TABLADEFtype>(W + "/ADATLAP2015.DEF", {sor});
  for (bool jog : {false, true}) {
    SCOPED_TRACE(jog ? "right 15 granted" : "right 15 denied");
    JogTarolas(5, PELTArek.cegkod, 15, jog);
    kit::Drive<TDRform>([jog](TDRform& l) {
      h::Select(l.Lista, 0);
      EXPECT_EQ(l.NyitoGomb.Enabled, jog);
      EXPECT_EQ(l.SzabGomb.Enabled, jog);
      EXPECT_FALSE(l.JVgomb.Enabled);
      if (jog) {
        // Two windows follow one another after the click on NyitoGomb, first the choice of the
        // relationship and then its data, so both scripts are registered beforehand.
        h::OnShow<TJVvalForm>([](TJVvalForm& v) {
          h::Select(v.JVlista, 0);
          h::Click(v.RendbenGomb);
        });
        h::OnShow<TAdatbeForm>([](TAdatbeForm& a) {
          EXPECT_EQ(a.Caption, "Dolgozó jogviszonyhoz tartozó nyitó adatai");
          EXPECT_EQ(a.fnev, "ADATLAP2015");
          h::QueueYes();  // leaving without storing
          h::Click(a.BezarasGomb);
        });
        h::Click(l.NyitoGomb);
      } else {
        l.NyitoGombClick();  // as a shortcut key would, past the disabled button
      }
      h::Click(l.BezarasGomb);
    });
    // With the right: the list, the choice of relationship and the data window. Without it: the
    // list alone.
    EXPECT_EQ(h::ShownWindows().size(), jog ? 3u : 1u) << kit::ShownLog();
    EXPECT_TRUE(kit::AllAnswered());
    // Clears the record of shown windows; without this the second round would count four instead
    // of three.
    h::ResetWindows();
  }
  // Checked after both rounds: the round with the right leaves without storing, so it creates no
  // file either.
  EXPECT_FALSE(kit::Exists(EvFajl("ADATLAP2015.DTA")));
}

// Without right 15 no way leads to the editable sheet: neither the buttons past their grey, nor a
// double-click or Enter in the list; a deletion is refused. A right taken away on another
// workstation while the sheet is open stops its "Rögzítés".
TEST_F(DolgozoAblakok, WithoutTheRightToChangeEmployeesNoWayOpensTheSheetOrWrites) {
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(4, "Kovács")});
  const auto elotte = kit::ReadBytes(EvFajl("DOLGOZOK.DTA"));
  BelepesAllapot = 5;
  JogTarolas(5, PELTArek.cegkod, kDolgozoJog, false);
  const std::string hiany = "Ehhez nincs jogosultsága: \"Dolgozók adatainak módosítása\".";
  // One way to the sheet or to a write: a name for the failure trace and the step to take in the
  // open list.
  struct Ut {
    const char* nev;
    std::function<void(TDRform&)> lepes;
  } utak[] = {
      {"double-click", [](TDRform& l) { h::DblClick(l.Lista); }},
      {"Enter in the list", [](TDRform& l) { h::Press(l.Lista, ui::VK_RETURN); }},
      {"modify past the grey button", [](TDRform& l) { l.ModositGombClick(); }},
      {"add past the grey button", [](TDRform& l) { l.HozzaadGombClick(); }},
      {"delete past the grey button", [](TDRform& l) { l.TorlesGombClick(); }},
  };
  for (const Ut& u : utak) {
    SCOPED_TRACE(u.nev);
    kit::Drive<TDRform>([&](TDRform& l) {
      h::Select(l.Lista, 0);
      EXPECT_FALSE(l.ModositGomb.IsEnabled());
      // The last three steps call the handler itself, which must check the right on its own, as
      // the button's state does not stop such a call.
      u.lepes(l);
      h::Click(l.BezarasGomb);
    });
    // One window means the list alone: the sheet did not even open.
    EXPECT_EQ(h::ShownWindows().size(), 1u) << kit::ShownLog();
    EXPECT_TRUE(h::WasShown(hiany)) << kit::ShownLog();
    EXPECT_EQ(kit::ReadBytes(EvFajl("DOLGOZOK.DTA")), elotte);
    EXPECT_TRUE(kit::AllAnswered());
    // Without clearing the log, the message from one way would satisfy the check of the next.
    h::Reset();
  }

  JogTarolas(5, PELTArek.cegkod, kDolgozoJog, true);
  kit::Drive<TDRform>([](TDRform& l) {
    h::Select(l.Lista, 0);
    h::OnShow<TDRlapForm>([](TDRlapForm& f) {
      h::Fill(f.Eker_nev1, "Béla");
      // The right is withdrawn while the sheet is open, so the save must ask for it again and not
      // rely on the check made at opening.
      JogTarolas(5, PELTArek.cegkod, kDolgozoJog, false);
      h::Click(f.RogzitesGomb);
      EXPECT_TRUE(f.Showing());
      h::Click(f.MegseGomb);
    });
    h::DblClick(l.Lista);
    h::Click(l.BezarasGomb);
  });
  EXPECT_TRUE(h::WasShown(hiany)) << kit::ShownLog();
  EXPECT_EQ(kit::ReadBytes(EvFajl("DOLGOZOK.DTA")), elotte);

  // Access to the company taken with the right still given: the employee's own windows are
  // greyed, and a deletion is refused.
  JogTarolas(5, PELTArek.cegkod, kDolgozoJog, true);
  PELTArek.cegkod = 7;
  // Right 0 is the access to the company itself; denying it brings the message about the company
  // instead of the one about the missing right.
  JogTarolas(5, 7, 0, false);
  h::Reset();
  kit::Drive<TDRform>([](TDRform& l) {
    h::Select(l.Lista, 0);
    for (ui::Button* b : {&l.BankszamlakGomb, &l.SzabGomb, &l.NyugdijGomb, &l.EgeszsegPgomb, &l.TartkotGomb,
                          &l.HozzaadGomb, &l.ModositGomb, &l.TorlesGomb})
      EXPECT_FALSE(b->Enabled) << b->Name();
    l.TorlesGombClick();
    h::Click(l.BezarasGomb);
  });
  EXPECT_TRUE(h::WasShown("Ön nem fér hozzá az aktuális céghez. Kérem, lépjen be újra a rendszerbe!")) << kit::ShownLog();
  EXPECT_EQ(kit::ReadBytes(EvFajl("DOLGOZOK.DTA")), elotte);
  EXPECT_TRUE(kit::AllAnswered());
}

// The employee sheet stores no text a field would refuse, however the field is left: pasted into
// the family name (an edit), a title or the citizenship (editable lists) and left by Tab, a click
// elsewhere, Alt+R or Enter, then saved by Alt+R, the text is named and DOLGOZOK.DTA keeps what it
// held; mended, it is stored.
TEST_F(DolgozoAblakok, APastedNameIsNotStoredHoweverTheFieldIsLeft) {
  // One field under test. Control and record field are given as pointers, as the form is at hand
  // only inside the driven script, and one loop can then serve an edit and two editable lists.
  struct Mezo {
    const char* nev;
    ui::Control& (*mezo)(TDRlapForm&);
    std::string javitott;
    std::string DOLGOZOKtype::*tarolt;
  };
  const Mezo mezok[] = {
      {"family name", [](TDRlapForm& f) -> ui::Control& { return f.Evez_nev1; }, "Kovács Ivó", &DOLGOZOKtype::vez_nev1},
      {"title", [](TDRlapForm& f) -> ui::Control& { return f.Etitulus1; }, "dr.", &DOLGOZOKtype::titulus1},
      {"citizenship", [](TDRlapForm& f) -> ui::Control& { return f.Eallamp; }, "HU", &DOLGOZOKtype::allamp},
  };
  // Runs each field with each bad paste and each way of leaving. Every combination starts from a
  // fresh file, a fresh DOLGOZOKrek and an empty log, so none can profit from what an earlier one
  // left.
  for (const Mezo& m : mezok) {
    SCOPED_TRACE(m.nev);
    for (const kit::RosszBeillesztes& p : kit::RosszBeillesztesek("Kovács")) {
      for (const kit::Elhagyas e : kit::kElhagyasok) {
        h::Reset();
        kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(1, "Egy")});
        DOLGOZOKrek = Dolgozo(1, "Egy");
        const auto elotte = kit::ReadBytes(EvFajl("DOLGOZOK.DTA"));
        ui::Ablak<TDRlapForm>().pozicio = 0;
        kit::Drive<TDRlapForm>([&](TDRlapForm& f) {
          kit::RosszBeillesztesMentese(f, m.mezo(f), f.Etelefon, 'r', p, e);
          // Compared while the sheet is still open and again after it is cancelled, so a write on
          // leaving the field is told apart from one on closing.
          EXPECT_EQ(kit::ReadBytes(EvFajl("DOLGOZOK.DTA")), elotte);
          h::Click(f.MegseGomb);
        });
        EXPECT_EQ(kit::ReadBytes(EvFajl("DOLGOZOK.DTA")), elotte);
      }
    }
    // Mended, the same paste is stored.
    h::Reset();
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(1, "Egy")});
    DOLGOZOKrek = Dolgozo(1, "Egy");
    ui::Ablak<TDRlapForm>().pozicio = 0;
    kit::Drive<TDRlapForm>([&](TDRlapForm& f) {
      // The paste carries a trailing tab; Fill then replaces it with the clean text, and the sheet
      // saves and closes.
      h::Paste(m.mezo(f), m.javitott + "\t");
      h::Fill(m.mezo(f), m.javitott);
      h::AltKey(f, 'r');
      EXPECT_FALSE(f.Showing()) << kit::ShownLog();
    });
    const std::vector<DOLGOZOKtype> d = Dolgozok();
    ASSERT_EQ(d.size(), 1u);
    // Compares only the beginning, since the stored value may go on after the typed text.
    EXPECT_EQ(Levag(d[0].*m.tarolt).substr(0, m.javitott.size()), m.javitott);
  }
}
