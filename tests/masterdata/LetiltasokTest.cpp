/*
 * Tests the register of garnishments, the splits that divide one garnishment, and the history of
 * amounts deducted. Each test writes small record files into a fresh company, calls the register's
 * functions or drives its windows without a screen, and then reads the files back. Splits and
 * movements point to their garnishment by employee number and decision number text, which is why
 * changes to that number are guarded. A record's position is only a hint, since the file may have
 * changed after it was read. The windows also depend on shared current records such as DOLGOZOKrek
 * and TARTKOTrek, which have to be set before a window opens.
 */
#include <gtest/gtest.h>

#include "core/files/IoError.h"
#include "core/files/Record.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/garnishments/Letiltasok.h"
#include "masterdata/garnishments/TartasiKotelezettsegek.h"
#include "masterdata/employees/TDRform.h"
#include "masterdata/garnishments/TTKBform.h"
#include "masterdata/garnishments/TTKBlapForm.h"
#include "masterdata/garnishments/TTKMlistaForm.h"
#include "masterdata/garnishments/TTKform.h"
#include "masterdata/garnishments/TTKlapForm.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace h = ui::headless;

namespace {

// Resets the shared TARTKOTrek to its defaults and returns a changed copy. Each call therefore
// wipes what TARTKOTrek held, so a test that needs a current garnishment has to assign it after
// its last call to this helper.
TKtype Tk(int32_t ssz, const std::string& hatsz, double ossz = 0, double hatra = 0, bool aktiv = true) {
  TARTKOTalapertek();
  TKtype t = TARTKOTrek;
  t.ssz = ssz;
  // The number goes through the same adjustment as the keys the tests search with, so that the two
  // compare equal. A test that needs another spelling overwrites the field afterwards.
  t.hatsz = HatszIgazitas(hatsz);
  t.kelte = "2015.01.10";
  t.ossz = ossz;
  t.hatra = hatra;
  t.aktiv = aktiv;
  return t;
}

// Works as Tk does, but through the shared TKBrek. A split takes either a percentage in szaz or a
// fixed amount in fixft, and nemcs marks one that does not reduce the debt. Passing 0 for bssz
// leaves the number to be given when the split is stored.
TKBtype Tkb(int32_t ssz, int32_t bssz, const std::string& hatsz, double szaz, double fixft, bool nemcs = false) {
  TKBalapertek();
  TKBtype b = TKBrek;
  b.ssz = ssz;
  b.bssz = bssz;
  b.hatsz = HatszIgazitas(hatsz);
  b.szaz = szaz;
  b.fixft = fixft;
  b.nemcs = nemcs;
  return b;
}

// Boils a file down to texts such as "7:A" in file order, so one comparison covers which records
// are there, whose they are and how they are ordered. Levag takes the padding off the number.
std::vector<std::string> Hatszok(const std::string& utvonal) {
  std::vector<std::string> v;
  for (const TKtype& t : kit::ReadRecords<TKtype>(utvonal)) v.push_back(std::to_string(t.ssz) + ":" + Levag(t.hatsz));
  return v;
}

// A movement record of `meret` bytes poked at the payroll's byte positions.
std::vector<uint8_t> Mozgas(int meret, int32_t ssz, int32_t ev, int32_t ho, const std::string& hatsz, double osszeg,
                            int32_t jvssz = 1, int32_t hanyadik = 1) {
  std::vector<uint8_t> r(static_cast<size_t>(meret), 0);
  rec::PutI32(r.data(), ssz);
  rec::PutI32(r.data() + 4, ev);
  rec::PutI32(r.data() + 8, ho);
  // The number fills bytes 12 to 31, and bytes 32 to 39 stay zero.
  rec::PutText(r.data() + 12, 20, HatszIgazitas(hatsz));
  rec::PutReal(r.data() + 40, osszeg);
  // The amount starts at 40 and the next field at 48, so a 48-byte record ends with the amount.
  // Writing the relationship and the calculation into it would run past the buffer; a 56-byte
  // record has room for both.
  if (meret >= 56) {
    rec::PutI32(r.data() + 48, jvssz);
    rec::PutI32(r.data() + 52, hanyadik);
  }
  return r;
}

// Writes the records end to end with no header or separator, so all records given for one file
// have to be of the same size.
void MozgasFajl(const std::string& utvonal, const std::vector<std::vector<uint8_t>>& rekordok) {
  std::vector<uint8_t> b;
  for (const auto& r : rekordok) b.insert(b.end(), r.begin(), r.end());
  kit::WriteBytes(utvonal, b);
}

// Gives each test its own company and makes Anna Kiss, number 7, the current employee. She exists
// only in the shared DOLGOZOKrek, so a test that opens the employee list has to write her to the
// file itself.
class Letiltasok : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    DOLGOZOKalapertek();
    DOLGOZOKrek.ssz = 7;
    DOLGOZOKrek.vez_nev1 = "Kiss";
    DOLGOZOKrek.ker_nev1 = "Anna";
  }
  std::string TkFajl() { return CegFajl("TARTASIKOT.DTA"); }
  std::string TkbFajl() { return CegFajl("TARTKOTBONTAS.DTA"); }
};

}  // namespace

// An inactive garnishment gets the deactivated text only while something could still be deducted:
// an open remainder, or, without a total, a percentage or a minimum. Once the total is paid off it
// shows its numbers and is marked instead. An active one shows its numbers without a mark.
TEST_F(Letiltasok, ListLines) {
  // Without a total a garnishment runs on its percentage or its minimum alone.
  TKtype szazalekos = Tk(7, "A1", 0, 0, false);
  szazalekos.hszaz = 33;
  TKtype minimumos = Tk(7, "A1", 0, 0, false);
  minimumos.hmin = 10000;
  struct Case {
    const char* name;
    TKtype t;
    bool deaktivalt, jelolt;
  } cases[] = {
      {"inactive, 40 000 still open: the deactivated text", Tk(7, "A1", 100000, 40000, false), true, false},
      {"inactive, nothing remaining: numbers, marked green", Tk(7, "A1", 100000, 0, false), false, true},
      {"inactive without total, percent or minimum: numbers", Tk(7, "A1", 0, 0, false), false, false},
      {"inactive percentage only: the deactivated text", szazalekos, true, false},
      {"inactive minimum only: the deactivated text", minimumos, true, false},
      {"active and open: numbers", Tk(7, "A1", 100000, 40000, true), false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Employee 8's record comes first, so the tested one lies at file position 1 although it is
    // the only line of the list. The "[1]" closing the line is thus the position in the file.
    kit::WriteRecords<TKtype>(TkFajl(), {Tk(8, "X"), c.t});
    const auto l = LetiltasLista(TkFajl(), 7);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].sor.find("*** DEAKTIVÁLT LETILTÁS! ***") != std::string::npos, c.deaktivalt);
    EXPECT_EQ(l[0].jeloles, c.jelolt);
    EXPECT_EQ(l[0].sor.substr(l[0].sor.size() - 8), "     [1]");
  }
  // The expected line piece by piece: "A1" is filled up to 20 characters with 18 blanks, then come
  // a blank, an empty column of 20 and another blank. Thousands are grouped with an apostrophe,
  // and the file position closes the line.
  EXPECT_EQ(LetiltasListaSor(Tk(7, "A1", 100000, 40000), 0),
            "2015.01.10 A1" + std::string(18 + 1 + 20 + 1, ' ') + "     100'000" + "       40'000" + "   0,0" +
                "        0" + "     [0]");
}

// A position of -1 asks for a new record, and after storing poz holds the place it got. The
// decision number must be filled in and must be unique among all employees, whatever its case.
TEST_F(Letiltasok, StoringChecksTheDecisionNumber) {
  kit::WriteRecords<TKtype>(TkFajl(), {Tk(8, "H-1"), Tk(7, "H-2")});
  int64_t poz = -1;
  TKtype uj = Tk(7, "");
  EXPECT_EQ(LetiltasRogzites(uj, poz), LetiltasRogzitesEredmeny::UresHatsz);
  uj.hatsz = "h-1";  // another employee's, typed in lower case
  EXPECT_EQ(LetiltasRogzites(uj, poz), LetiltasRogzitesEredmeny::MarLetezik);
  uj.hatsz = "H-3";
  EXPECT_EQ(LetiltasRogzites(uj, poz), LetiltasRogzitesEredmeny::Felveve);
  // Two records were on file at 0 and 1, so the new one lands at 2. The two refused attempts
  // before it added nothing.
  EXPECT_EQ(poz, 2);

  // The file moved since the list was read: the change lands on its own record.
  kit::WriteRecords<TKtype>(TkFajl(), {Tk(7, "H-2"), Tk(7, "H-3")});
  OlvasottRekord<TKtype> olvasott;
  // Keeps the record as it was read, so that it can be found again by its content. Position 2 no
  // longer exists in the shortened file, and the store corrects poz to 1.
  olvasott.Olvasva(kit::ReadRecords<TKtype>(TkFajl())[1]);
  TKtype valt = Tk(7, "H-3", 5000, 5000);
  poz = 2;
  EXPECT_EQ(LetiltasRogzites(valt, poz, &olvasott), LetiltasRogzitesEredmeny::Modositva);
  EXPECT_EQ(poz, 1);
  EXPECT_EQ(kit::ReadRecords<TKtype>(TkFajl())[1].ossz, 5000);
  // Renaming onto another's number is refused; a garnishment that is gone is not written.
  valt.hatsz = "H-2";
  EXPECT_EQ(LetiltasRogzites(valt, poz, &olvasott), LetiltasRogzitesEredmeny::MarLetezik);
  valt.hatsz = "H-9";
  // No record H-8 is on file, while position 0 holds a valid one, H-2. The change has to be
  // reported as not found and must not overwrite whatever lies at the given position.
  olvasott.Olvasva(Tk(7, "H-8"));
  poz = 0;
  EXPECT_EQ(LetiltasRogzites(valt, poz, &olvasott), LetiltasRogzitesEredmeny::NemTalalhato);
  EXPECT_EQ(Hatszok(TkFajl()), (std::vector<std::string>{"7:H-2", "7:H-3"}));
}

// A decision stored as "Vh.48117/2014" (an earlier version kept the case typed) with a split and a
// movement under that spelling. Saved again as the window shows it, upper-cased, the stored
// spelling stays: the split and the movement still find their garnishment. A real change of the
// number is refused while they name the old one; a garnishment nothing names may change it.
TEST_F(Letiltasok, ADecisionNumberKeepsItsSplitsAndMovements) {
  // BalraIgazit only pads the 13 characters to 20 and keeps the small "h", which the old spelling
  // needs.
  const std::string regi = BalraIgazit("Vh.48117/2014", 20);
  TKtype t = Tk(7, "");
  t.hatsz = regi;
  kit::WriteRecords<TKtype>(TkFajl(), {t, Tk(7, "H-2")});
  TKBtype b = Tkb(7, 1, "", 50, 0);
  b.hatsz = regi;
  kit::WriteRecords<TKBtype>(CegFajl("TARTKOTBONTAS.DTA"), {b});
  OlvasottRekord<TKtype> olvasott;
  olvasott.Olvasva(t);
  TKtype valt = t;
  // Differs from the stored number in case alone, so it counts as the same number. The new total
  // is saved, but the spelling on file stays, because the split and the movement are matched by
  // it.
  valt.hatsz = "VH.48117/2014";
  valt.ossz = 45195;
  int64_t poz = 0;
  EXPECT_EQ(LetiltasRogzites(valt, poz, &olvasott), LetiltasRogzitesEredmeny::Modositva);
  EXPECT_EQ(kit::ReadRecords<TKtype>(TkFajl())[0].hatsz, regi);
  EXPECT_EQ(BontasLista(CegFajl("TARTKOTBONTAS.DTA"), 7, kit::ReadRecords<TKtype>(TkFajl())[0].hatsz).tetelek.size(), 1u);

  // The save above changed the total, so the record is read again and the remembered copy agrees
  // with the file before the next change.
  olvasott.Olvasva(kit::ReadRecords<TKtype>(TkFajl())[0]);
  valt = kit::ReadRecords<TKtype>(TkFajl())[0];
  valt.hatsz = "VH.48118/2014";
  EXPECT_EQ(LetiltasRogzites(valt, poz, &olvasott), LetiltasRogzitesEredmeny::Hasznalt);
  // Only a movement names it: refused all the same.
  kit::WriteRecords<TKBtype>(CegFajl("TARTKOTBONTAS.DTA"), {});
  // Built with an empty number, because Mozgas would pass the old spelling through HatszIgazitas.
  // The block below puts the 20 characters into the file's bytes as they are.
  MozgasFajl(CegFajl("TARTKOTMOZG.DTA"), {Mozgas(56, 7, 2015, 3, "", 45195)});
  {
    auto m = kit::ReadBytes(CegFajl("TARTKOTMOZG.DTA"));
    rec::PutText(m.data() + 12, 20, regi);
    kit::WriteBytes(CegFajl("TARTKOTMOZG.DTA"), m);
  }
  valt.hatsz = "VH.48118/2014";
  EXPECT_EQ(LetiltasRogzites(valt, poz, &olvasott), LetiltasRogzitesEredmeny::Hasznalt);
  EXPECT_EQ(kit::ReadRecords<TKtype>(TkFajl())[0].hatsz, regi);
  // Another garnishment of the employee's, named by nothing, takes a new number.
  OlvasottRekord<TKtype> masik;
  masik.Olvasva(kit::ReadRecords<TKtype>(TkFajl())[1]);
  TKtype atnevez = kit::ReadRecords<TKtype>(TkFajl())[1];
  atnevez.hatsz = "H-9";
  poz = 1;
  EXPECT_EQ(LetiltasRogzites(atnevez, poz, &masik), LetiltasRogzitesEredmeny::Modositva);
  EXPECT_EQ(Hatszok(TkFajl()), (std::vector<std::string>{"7:Vh.48117/2014", "7:H-9"}));
}

// The deleted record is removed without disturbing the order of the others and is kept in a
// separate file of deleted garnishments.
TEST_F(Letiltasok, DeletingTheSecondOfThreeKeepsTheOrderAndStoresIt) {
  kit::WriteRecords<TKtype>(TkFajl(), {Tk(7, "A"), Tk(7, "B"), Tk(7, "C")});
  EXPECT_TRUE(LetiltasTorles(1, 7, HatszIgazitas("B")));
  EXPECT_EQ(Hatszok(TkFajl()), (std::vector<std::string>{"7:A", "7:C"}));
  EXPECT_EQ(Hatszok(CegFajl("TOROLTTARTASIKOT.DTA")), (std::vector<std::string>{"7:B"}));
  // Position 1 now holds "C". The employee and decision number no longer match it, so the repeated
  // call deletes nothing and returns false.
  EXPECT_FALSE(LetiltasTorles(1, 7, HatszIgazitas("B")));
}

TEST_F(Letiltasok, MovingSwapsOnlyTheTwoAndLeavesTheFirstAndLastAlone) {
  kit::WriteRecords<TKtype>(TkFajl(), {Tk(7, "A"), Tk(8, "X"), Tk(7, "B"), Tk(7, "C")});
  // The handler has to be registered before ShowModal, since it does the clicking and also closes
  // the window.
  h::OnShow<TTKform>([](TTKform& f) {
    h::Select(f.Lista, 0);
    h::Click(f.SorrendFel);  // the first line stays first
    h::Select(f.Lista, 2);
    h::Click(f.SorrendLe);   // the last line stays last
    h::Select(f.Lista, 1);
    h::Click(f.SorrendFel);
    // The selection follows the moved record, which is now the first line.
    EXPECT_EQ(f.listapoz, 0);
    f.Close();
  });
  ui::Ablak<TTKform>().ShowModal();
  EXPECT_EQ(Hatszok(TkFajl()), (std::vector<std::string>{"7:B", "8:X", "7:A", "7:C"}));
}

// The number typed for employee 7 already belongs to employee 8 and differs only in case. The
// sheet refuses it at once, before anything is stored.
TEST_F(Letiltasok, NewDecisionNumberOfAnyEmployeeEmptiesTheField) {
  kit::WriteRecords<TKtype>(TkFajl(), {Tk(8, "PK-123")});
  kit::Drive<TTKform>([](TTKform& f) {
    h::OnShow<TTKlapForm>([](TTKlapForm& lap) {
      h::Fill(lap.Ehatsz, "pk-123");
      h::Click(lap.Ekedvn);
      EXPECT_TRUE(h::WasShown("Már van ilyen határozat szám! Adjon meg különbözőt!"));
      EXPECT_EQ(lap.Ehatsz.Text, "");
      // Empties the log so that the exact comparison below sees only what the store button says; a
      // message given twice would fail it.
      h::ClearLog();
      h::Click(lap.RogzitesGomb);  // still empty: refused, nothing stored, said once
      EXPECT_EQ(h::Messages(), std::vector<std::string>{"Egyedi határozat számot kell megadni!"});
      h::Fill(lap.Ehatsz, "PK-124");
      // Typed with a blank between the thousands, and still stored as 100000.
      h::Fill(lap.Eossz, "100 000");
      h::Fill(lap.Ehatra, "100000");
      h::Click(lap.RogzitesGomb);
    });
    h::Click(f.HozzaadGomb);
    EXPECT_EQ(f.Lista.Items.Count(), 1);
    f.Close();
  });
  const auto t = kit::ReadRecords<TKtype>(TkFajl());
  ASSERT_EQ(t.size(), 2u);
  // Nobody typed the employee number; it comes from the current employee set up by the fixture.
  EXPECT_EQ(t[1].ssz, 7);
  EXPECT_EQ(t[1].hatsz, "PK-124              ");
  EXPECT_EQ(t[1].ossz, 100000);
  EXPECT_TRUE(t[1].aktiv);
}

// Within one garnishment the fixed amounts have to come before the percentages, and a percentage
// followed by a fixed amount is reported as a wrong order. Only splits of the same decision number
// are compared with each other.
TEST_F(Letiltasok, SplitOrderCheckAndSums) {
  struct Case {
    const char* name;
    std::vector<TKBtype> bontasok;
    bool hiba;
  } cases[] = {
      {"30 % then 5000 Ft", {Tkb(7, 1, "A", 30, 0), Tkb(7, 2, "A", 0, 5000)}, true},
      {"5000 Ft then 60 % and 40 %", {Tkb(7, 1, "A", 0, 5000), Tkb(7, 2, "A", 60, 0), Tkb(7, 3, "A", 40, 0)}, false},
      {"another garnishment's fixed amount does not count",
       {Tkb(7, 1, "A", 30, 0), Tkb(7, 1, "B", 0, 5000)}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    kit::WriteRecords<TKBtype>(TkbFajl(), c.bontasok);
    EXPECT_EQ(BontasLista(TkbFajl(), 7, HatszIgazitas("A")).sorrendHiba, c.hiba);
  }
  // The sum covers only the splits that do not reduce the debt: 25 % and 5000 Ft. The third
  // split's 75 % is left out and its line is not marked.
  kit::WriteRecords<TKBtype>(TkbFajl(), {Tkb(7, 1, "A", 0, 5000, true), Tkb(7, 2, "A", 25, 0, true), Tkb(7, 3, "A", 75, 0)});
  const auto e = BontasLista(TkbFajl(), 7, HatszIgazitas("A"));
  EXPECT_EQ(BontasOsszegSzoveg(e), "Nem csökkenti a tartozás összegét (ktg)   25,00% és    5'000 Ft");
  EXPECT_TRUE(e.tetelek[0].jeloles);
  EXPECT_FALSE(e.tetelek[2].jeloles);

  // The list window tells the broken order each time it is filled.
  kit::WriteRecords<TKBtype>(TkbFajl(), {Tkb(7, 1, "A", 30, 0), Tkb(7, 2, "A", 0, 5000)});
  // The split window shows the garnishment held in TARTKOTrek. Tk resets that record while
  // building its result, and the assignment then fills it.
  TARTKOTrek = Tk(7, "A");
  kit::Drive<TTKBform>([](TTKBform& f) { f.Close(); });
  EXPECT_TRUE(h::WasShown(kBontasSorrendHiba));
}

// A new split gets its number when it is stored, here 1 and then 2. After split 2 is deleted the
// next one becomes 3, although 1 is the highest number left on file.
TEST_F(Letiltasok, SplitNumbersAreNeverReusedAndAChangeFindsItsRecord) {
  const std::string a = HatszIgazitas("A");
  int64_t poz = -1;
  TKBtype b1 = Tkb(7, 0, "A", 0, 1000), b2 = Tkb(7, 0, "A", 50, 0);
  ASSERT_EQ(BontasRogzites(b1, poz), VisszairasEredmeny::Irva);
  // Set back before each new split, because a position of -1 is what asks for one to be added.
  poz = -1;
  ASSERT_EQ(BontasRogzites(b2, poz), VisszairasEredmeny::Irva);
  EXPECT_EQ(b2.bssz, 2);
  EXPECT_TRUE(BontasTorles(1, 7, 2, a));
  EXPECT_EQ(kit::ReadRecords<TKBtype>(CegFajl("TOROLTTARTKOTBONTAS.DTA")).size(), 1u);
  TKBtype b3 = Tkb(7, 0, "A", 50, 0);
  poz = -1;
  ASSERT_EQ(BontasRogzites(b3, poz), VisszairasEredmeny::Irva);
  EXPECT_EQ(b3.bssz, 3);

  // Another split came in front: the change still lands on split 1.
  auto v = kit::ReadRecords<TKBtype>(TkbFajl());
  // Moves split 1 from position 0 to 1, so the position 0 used below points at employee 8's
  // record, which must stay as it is.
  v.insert(v.begin(), Tkb(8, 1, "X", 10, 0));
  kit::WriteRecords<TKBtype>(TkbFajl(), v);
  OlvasottRekord<TKBtype> olvasott;
  olvasott.Olvasva(b1);
  b1.fixft = 2000;
  poz = 0;
  ASSERT_EQ(BontasRogzites(b1, poz, &olvasott), VisszairasEredmeny::Irva);
  EXPECT_EQ(poz, 1);
  EXPECT_EQ(kit::ReadRecords<TKBtype>(TkbFajl())[1].fixft, 2000);
  EXPECT_EQ(kit::ReadRecords<TKBtype>(TkbFajl())[0].ssz, 8);
  // A split that is gone is reported, and nothing is written.
  TKBtype elveszett = Tkb(7, 9, "A", 1, 0);
  olvasott.Olvasva(elveszett);
  poz = 0;
  EXPECT_EQ(BontasRogzites(elveszett, poz, &olvasott), VisszairasEredmeny::Eltunt);
  // Still three: employee 8's split and employee 7's splits 1 and 3. Position 0 was a valid place,
  // but the lost split was not written there.
  EXPECT_EQ(kit::ReadRecords<TKBtype>(TkbFajl()).size(), 3u);
}

// The history joins the movement files of earlier years with the current one and puts a heading
// above each period that has lines. It keeps one decision number of one employee and leaves out
// the months before the given entry date.
TEST_F(Letiltasok, HistorySectionsAndTheEntryMonth) {
  namespace os = platform::os;
  const std::string c = CegUtvonal();
  for (const char* ev : {"2011", "2012", "2013"}) os::MakeDir(os::Join(c, ev));
  // Month 103 is listed as 03. These 48-byte records carry no relationship or calculation, so
  // those columns stay blank, and "B" is another garnishment and does not appear.
  MozgasFajl(os::Join(os::Join(c, "2011"), "TARTKM.DTA"),
             {Mozgas(48, 7, 2011, 103, "A", 1500), Mozgas(48, 7, 2011, 4, "B", 99)});
  MozgasFajl(os::Join(os::Join(c, "2012"), "TARTKM.DTA"), {Mozgas(56, 7, 2012, 6, "A", 2000)});
  MozgasFajl(os::Join(os::Join(c, "2013"), "TARTKM.DTA"),
             {Mozgas(56, 7, 2013, 4, "A", 3000), Mozgas(56, 7, 2013, 5, "A", 3100, 2, 1)});
  // One file holds movements of two years. The year in each record decides its heading, so 2014
  // gets its own section ahead of the current year.
  MozgasFajl(CegFajl("TARTKOTMOZG.DTA"), {Mozgas(56, 7, 2014, 1, "A", 4000), Mozgas(56, 7, 2015, 2, "A", 5000)});
  const std::string a = HatszIgazitas("A");

  const auto mind = LetiltasTortenet(7, a, "2010.01.01");
  EXPECT_EQ(mind, (std::vector<std::string>{
                      "----------   Korábbi   -----------",
                      "2011.03        1'500,00       ",
                      "----------   2012. év  -----------",
                      "2012.06        2'000,00   1  1",
                      "----------   2013. év  -----------",
                      "2013.04        3'000,00   1  1",
                      "2013.05        3'100,00   2  1",
                      "----------   2014. év  -----------",
                      "2014.01        4'000,00   1  1",
                      "---------- Aktuális év -----------",
                      "2015.02        5'000,00   1  1",
                  }));
  // Starts from the defaults in the shared JOGVISZrek and overwrites it, as Tk does with its own
  // record.
  auto jv = [](int32_t ssz, const char* belep) {
    JOGVISZalapertek();
    JVtype j = JOGVISZrek;
    j.ssz = ssz;
    j.belep = belep;
    return j;
  };
  // The earliest date is neither first in the file nor the smallest text: employee 8's is older
  // but not hers, and a blank date would sort before any digit. The blank one has to be passed
  // over.
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {jv(8, "2010.01.01"), jv(7, "2014.02.01"), jv(7, "2013.05.10"), jv(7, "    .  .  ")});
  EXPECT_EQ(LegkorabbiBelepes(EvFajl("JOGVISZ.DTA"), 7), "2013.05.10");
  EXPECT_EQ(LegkorabbiBelepes(EvFajl("JOGVISZ.DTA"), 9), "");
  // The comparison goes by month: entry on 10 May keeps the whole of 2013.05 and drops 2013.04.
  // The sections for 2011 and 2012 have no lines left, so their headings go too.
  const auto kesobbi = LetiltasTortenet(7, a, "2013.05.10");
  EXPECT_EQ(kesobbi, (std::vector<std::string>{
                         "----------   2013. év  -----------",
                         "2013.05        3'100,00   2  1",
                         "----------   2014. év  -----------",
                         "2014.01        4'000,00   1  1",
                         "---------- Aktuális év -----------",
                         "2015.02        5'000,00   1  1",
                     }));
}

// A movement file of a year that cannot be looked at is no year without deductions: the history
// stops with the I/O error rather than leave the year out. Nor is this year's register one
// without records: the reload would take last year's garnishments in its place.
TEST_F(Letiltasok, AFileThatCannotBeLookedAtStopsTheHistoryAndTheReload) {
  namespace os = platform::os;
  const std::string c = CegUtvonal();
  for (const char* ev : {"2011", "2012", "2013"}) os::MakeDir(os::Join(c, ev));
  MozgasFajl(os::Join(os::Join(c, "2011"), "TARTKM.DTA"), {Mozgas(48, 7, 2011, 3, "A", 1500)});
  MozgasFajl(os::Join(os::Join(c, "2012"), "TARTKM.DTA"), {Mozgas(56, 7, 2012, 6, "A", 2000)});
  MozgasFajl(os::Join(os::Join(c, "2013"), "TARTKM.DTA"), {Mozgas(56, 7, 2013, 4, "A", 3000)});
  MozgasFajl(CegFajl("TARTKOTMOZG.DTA"), {Mozgas(56, 7, 2015, 2, "A", 5000)});
  const std::string a = HatszIgazitas("A");
  for (const char* ev : {"2011", "2012", "2013"}) {
    SCOPED_TRACE(ev);
    // Works only until the end of this pass of the loop, so one year's file fails at a time and
    // each of them is shown to stop the history.
    kit::LookFails nincsValasz(os::Join(os::Join(c, ev), "TARTKM.DTA"));
    EXPECT_THROW(LetiltasTortenet(7, a, "2010.01.01"), IoError);
  }
  {
    kit::LookFails nincsValasz(CegFajl("TARTKOTMOZG.DTA"));
    EXPECT_THROW(LetiltasTortenet(7, a, "2010.01.01"), IoError);
  }

  const std::vector<std::string> forrasok = TartasiKotRegiForrasai();  // this year's, then last year's
  os::MakeDir(os::DirName(forrasok[1]));
  kit::WriteRecords<TKtype>(forrasok[0], {Tk(7, "Idei")});
  kit::WriteRecords<TKtype>(forrasok[1], {Tk(7, "Tavalyi")});
  {
    kit::LookFails nincsValasz(forrasok[0]);
    EXPECT_THROW(RegiFajlForras(forrasok, TARTKOTfile, TARTKOTnyitas), IoError);
  }
  // Both sources exist and the failure has ended with its block, so this year's file is chosen.
  // The same call threw above only because the file could not be looked at.
  EXPECT_EQ(RegiFajlForras(forrasok, TARTKOTfile, TARTKOTnyitas), forrasok[0]);
}

// Walks the whole way a user would: employee list, garnishments, a new split, the history and a
// deletion. Each window's handler is registered just before the click that opens it and closes its
// own window, after which the outer handler goes on.
TEST_F(Letiltasok, FromTheEmployeeListThroughSplitsHistoryAndDeletion) {
  BelepesAllapot = 101;
  // The employee list is filled from this file, so the record prepared in memory has to be written
  // first.
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {DOLGOZOKrek});
  kit::WriteRecords<TKtype>(TkFajl(), {Tk(7, "A", 100000, 100000), Tk(7, "B")});
  MozgasFajl(CegFajl("TARTKOTMOZG.DTA"), {Mozgas(56, 7, 2015, 2, "A", 5000)});
  kit::Drive<TDRform>([](TDRform& l) {
    h::Select(l.Lista, 0);
    ASSERT_TRUE(l.TartkotGomb.Enabled);
    h::OnShow<TTKform>([](TTKform& f) {
      EXPECT_EQ(f.Caption, "Letiltások / tartási kötelezettségek (7) Kiss Anna");
      ASSERT_EQ(f.Lista.Items.Count(), 2);
      EXPECT_EQ(f.Lista.ItemIndex, 0);  // the remembered line
      h::Select(f.Lista, 0);
      h::OnShow<TTKBform>([](TTKBform& b) {
        h::OnShow<TTKBlapForm>([](TTKBlapForm& lap) {
          EXPECT_EQ(lap.Ehatsz.Text, "A");
          h::Fill(lap.Emegn, "Tartásdíj");
          h::Fill(lap.Eszaz, "100");
          h::Click(lap.RogzitesGomb);
        });
        h::Click(b.HozzaadGomb);
        EXPECT_EQ(b.Lista.Items.Count(), 1);
        h::Click(b.BezarasGomb);
      });
      h::Click(f.BontasGomb);
      h::Select(f.Lista, 0);
      h::OnShow<TTKMlistaForm>([](TTKMlistaForm& m) {
        EXPECT_EQ(m.Lista.Items[m.Lista.Items.Count() - 1], "2015.02        5'000,00   1  1");
        h::Click(m.BezarasGomb);
      });
      h::Click(f.ReszletekGomb);
      h::Select(f.Lista, 1);
      // The answer is queued before the click, because the question comes up while the click is
      // being handled.
      h::QueueYes();
      h::Click(f.TorlesGomb);
      EXPECT_EQ(f.Lista.Items.Count(), 1);
      h::Click(f.BezarasGomb);
    });
    h::Click(l.TartkotGomb);
  });
  EXPECT_TRUE(h::WasShownContaining("Biztosan törölni szeretné a bejegyzést?\n\n"));
  EXPECT_EQ(Hatszok(TkFajl()), (std::vector<std::string>{"7:A"}));
  const auto b = kit::ReadRecords<TKBtype>(TkbFajl());
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].bssz, 1);
  // The sheet showed the number as plain "A", yet the split is stored with the adjusted form, by
  // which the garnishment's splits are looked up.
  EXPECT_EQ(b[0].hatsz, HatszIgazitas("A"));
  EXPECT_EQ(b[0].szaz, 100);
  EXPECT_TRUE(kit::AllAnswered());
}
