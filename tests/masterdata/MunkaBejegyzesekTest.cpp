/*
 * Exercises the storage routines, editor window, list window and occupation-code table for work
 * entries against real record files, then reads those files back to confirm what was stored. The
 * windows take their context from global records such as JOGVISZrek, DOLGOZOKrek and JOGVMUNKrek,
 * so a test fills these before it opens a form. A driven form is handled inside a lambda, where
 * answers to questions and handlers for nested windows have to be queued before the click or key
 * that triggers them. Most window tests end by checking that the queued answers were used up.
 */
#include <gtest/gtest.h>

#include "core/company/HasznalatiNaplo.h"
#include "core/files/AdatFajlok.h"
#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/jobentries/FeorTabla.h"
#include "masterdata/jobentries/MunkaBejegyzesek.h"
#include "masterdata/jobentries/TFEORform.h"
#include "masterdata/jobentries/TJVMform.h"
#include "masterdata/jobentries/TJVMlapForm.h"

namespace h = ui::headless;

namespace {

// Goes through the global JOGVMUNKrek: the defaults are loaded there and then copied, so each call
// wipes whatever a test had put in that record. Set extra fields after the call, as the tests do
// with mido and TamNFA. The validity starts on 2015.01.01 and has an open end.
JVMtype Munka(int32_t ssz, int32_t jvssz, int32_t JVMssz, int32_t egyedi = 0) {
  JOGVMUNKalapertek();
  JVMtype m = JOGVMUNKrek;
  m.ssz = ssz;
  m.jvssz = jvssz;
  m.JVMssz = JVMssz;
  m.egyediSsz = egyedi;
  m.JVMkezd = "2015.01.01";
  m.JVMvege = UresDatum;
  return m;
}

// Codes are expected padded to 8 characters and names to 60. The old code and old name are blank
// unless given, but ujkod and ujnev are taken as they come, so the caller does the padding.
FEORtype Feor(const std::string& ujkod, const std::string& ujnev, const std::string& regikod = "        ") {
  FEORtype r;
  r.regikod = regikod;
  r.reginev = std::string(60, ' ');
  r.ujkod = ujkod;
  r.ujnev = ujnev;
  return r;
}

// Returns the log texts in file order, or an empty list while no log file exists, which lets a
// test assert that nothing was logged. Trailing blanks are cut; for an all-blank text
// find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is an empty string.
std::vector<std::string> Naplo() {
  std::vector<std::string> t;
  if (HNfile.Path().empty() || !kit::Exists(HNfile.Path())) return t;
  for (const HNtype& r : kit::ReadRecords<HNtype>(HNfile.Path())) t.push_back(r.szoveg.substr(0, r.szoveg.find_last_not_of(" ") + 1));
  return t;
}

class MunkaBejegyzesek : public kit::TestEnv {
 protected:
  // Sets the context shared by the tests: person 7, relationship 1, valid from 2015.03.01 with an
  // open end. That start differs from the 2015.01.01 used by Munka, so a test can tell which of
  // the two a window took its date from.
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    BelepesAllapot = 101;
    JOGVMUNKfile.Assign(EvFajl("JOGVMUNK.DTA"));
    FEORTABLfile.Assign(WFajl("FEORTABL.DTA"));
    JOGVISZalapertek();
    JOGVISZrek.ssz = 7;
    JOGVISZrek.jvssz = 1;
    JOGVISZrek.azon = "0-20-150301-001";
    JOGVISZrek.JVkezd = "2015.03.01";
    JOGVISZrek.JVvege = UresDatum;
    DOLGOZOKalapertek();
    DOLGOZOKrek.ssz = 7;
    DOLGOZOKrek.vez_nev1 = "Kovács";
    DOLGOZOKrek.ker_nev1 = "Anna";
  }
  std::string MunkaFajl() { return EvFajl("JOGVMUNK.DTA"); }
};

}  // namespace

// --- Rules and routines ---

TEST_F(MunkaBejegyzesek, WeeklyHoursAndPositionFollowTheirFields) {
  // Weekly hours are five times the daily hours, written with at least two digits. Comma and point
  // are both accepted. The expected values agree with rounding halves to the even number: 7,5
  // gives 37.5 and "38", 7.3 gives 36.5 and "36", 0,5 gives 2.5 and "02", 19,9 gives 99.5 and
  // "100". From 20 upwards there is no result, so the caller keeps the old value.
  struct {
    const char* napi;
    const char* heti;  // nullptr: left as it is
  } const orak[] = {{"8", "40"}, {"7,5", "38"}, {"7.3", "36"}, {"0,5", "02"}, {"", "00"}, {"19,9", "100"},
                    {"20", nullptr}, {"25", nullptr}};
  for (const auto& e : orak) {
    SCOPED_TRACE(e.napi);
    const auto h = HetiOraNapibol(e.napi);
    if (e.heti) EXPECT_EQ(h, std::optional<std::string>(e.heti));
    else EXPECT_FALSE(h.has_value());
  }
  // The first digit decides, with the border between 4 and 5: 2521 and 4999 give 1, while 7111 and
  // a lone "5" give 0. A blank code gives no value at all, which differs from giving 0.
  EXPECT_EQ(FmodFeorbol("2521    "), std::optional<int>(1));  // "Szellemi"
  EXPECT_EQ(FmodFeorbol("4999"), std::optional<int>(1));
  EXPECT_EQ(FmodFeorbol("7111"), std::optional<int>(0));  // "Fizikai"
  EXPECT_EQ(FmodFeorbol("5"), std::optional<int>(0));
  EXPECT_FALSE(FmodFeorbol("        ").has_value());
}

TEST_F(MunkaBejegyzesek, NewEntryTakesSerialsAboveTheHighestAndAChangeIsWrittenOverItsEntry) {
  // The two serials count over different ranges. JVMssz continues within the same (ssz, jvssz):
  // the highest for (7, 1) is 2, so 3 follows, and the 5 of (8, 1) and the 9 of (7, 2) do not
  // matter. egyediSsz continues over the whole file: 40 gives 41. The returned position is
  // zero-based, so a fifth record is at 4.
  kit::WriteRecords<JVMtype>(MunkaFajl(), {Munka(7, 1, 1, 10), Munka(8, 1, 5, 40), Munka(7, 1, 2, 12), Munka(7, 2, 9, 3)});
  JVMtype uj = Munka(7, 1, 1);
  int64_t poz = -1;
  MunkaBejegyzesFelvetel(uj, poz);
  EXPECT_EQ(uj.JVMssz, 3);
  EXPECT_EQ(uj.egyediSsz, 41);
  EXPECT_EQ(poz, 4);
  JVMtype elso = Munka(8, 3, 1);
  poz = -1;
  MunkaBejegyzesFelvetel(elso, poz);
  EXPECT_EQ(elso.JVMssz, 1);  // a relationship without entries starts at 1
  EXPECT_EQ(elso.egyediSsz, 42);

  // Another workstation removed the first record: the change still reaches entry 2 of (7, 1).
  auto m = kit::ReadRecords<JVMtype>(MunkaFajl());
  // Six records become five, and entry 2 of (7, 1) moves from position 2 to 1. The test passes the
  // outdated 2 on purpose: the write has to find the entry by its keys and correct poz, otherwise
  // it would overwrite (7, 2, 9), which now stands at 2.
  m.erase(m.begin());
  kit::WriteRecords<JVMtype>(MunkaFajl(), m);
  OlvasottRekord<JVMtype> olvasott;
  olvasott.Olvasva(m[1]);
  JVMtype valt = m[1];
  valt.munkakor = "hegesztő";
  poz = 2;
  EXPECT_EQ(MunkaBejegyzesVisszairas(valt, poz, olvasott), VisszairasEredmeny::Irva);
  EXPECT_EQ(poz, 1);
  m = kit::ReadRecords<JVMtype>(MunkaFajl());
  EXPECT_EQ(m[1].munkakor, "hegesztő");
  EXPECT_EQ(m[0].JVMssz, 5);
  // An entry that is no longer in the file must not be written anywhere, neither over position 0
  // nor as a new record at the end; the count therefore stays at five.
  JVMtype eltunt = Munka(9, 9, 9);
  olvasott.Olvasva(eltunt);
  poz = 0;
  EXPECT_EQ(MunkaBejegyzesVisszairas(eltunt, poz, olvasott), VisszairasEredmeny::Eltunt);
  EXPECT_EQ(kit::ReadRecords<JVMtype>(MunkaFajl()).size(), 5u);
}

TEST_F(MunkaBejegyzesek, DeletionIsRefusedWhileAMonthNamesTheEntryAndLoggedOnlyWhenDone) {
  kit::WriteRecords<JVMtype>(MunkaFajl(), {Munka(7, 1, 1, 1), Munka(7, 1, 2, 2), Munka(7, 1, 3, 3)});
  // Writes a zero-filled monthly file of the given size whose first twelve bytes hold person 7,
  // relationship 1 and the entry's serial as three 32-bit integers. The size has to be at least 12
  // for these writes to stay inside the buffer.
  auto havi = [](const std::string& nev, int meret, int32_t JVMssz) {
    std::vector<uint8_t> r(static_cast<size_t>(meret), 0);
    rec::PutI32(r.data(), 7);
    rec::PutI32(r.data() + 4, 1);
    rec::PutI32(r.data() + 8, JVMssz);
    kit::WriteBytes(EvFajl(nev), r);
  };
  havi("BERJ04.DTA", 672, 3);   // another entry of the relationship
  havi("HMID06.DTA", 1824, 2);
  // Entry 2 is named in the June file, so the deletion stops and reports month 6. The April file
  // belongs to the same relationship but names entry 3, and so must not be reported. A refusal
  // leaves the records, the log and the file of deleted entries untouched.
  auto e = MunkaBejegyzesTorles(1, 7, 1, 2, "0-20-150301-001");
  EXPECT_EQ(e.allapot, MunkaTorlesEredmeny::Rogzitett);
  EXPECT_EQ(e.honap, 6);
  EXPECT_EQ(kit::ReadRecords<JVMtype>(MunkaFajl()).size(), 3u);
  EXPECT_TRUE(Naplo().empty());
  EXPECT_FALSE(kit::Exists(EvFajl("TORLJOGVMUNK.DTA")));

  // No month names entry 1, so it is removed, a copy goes to TORLJOGVMUNK.DTA and one log line is
  // written.
  e = MunkaBejegyzesTorles(0, 7, 1, 1, "0-20-150301-001");
  EXPECT_EQ(e.allapot, MunkaTorlesEredmeny::Torolve);
  auto m = kit::ReadRecords<JVMtype>(MunkaFajl());
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].JVMssz, 2);
  EXPECT_EQ(m[1].JVMssz, 3);
  auto t = kit::ReadRecords<JVMtype>(EvFajl("TORLJOGVMUNK.DTA"));
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].JVMssz, 1);
  EXPECT_EQ(Naplo(), std::vector<std::string>{"JV kieg. törlése: (7) 0-20-150301-001"});
  // Position 0 now holds entry 2. The keys asked for are those of entry 1, so the call must report
  // it as not found instead of deleting whatever stands at that position.
  EXPECT_EQ(MunkaBejegyzesTorles(0, 7, 1, 1, "x").allapot, MunkaTorlesEredmeny::NemTalalhato);
}

TEST_F(MunkaBejegyzesek, ListLineColumns) {
  JVMtype m = Munka(7, 1, 2);
  m.FEOR = "2521    ";
  // The leading blanks are there to be dropped: the name has to start right at its column, one
  // blank after the 8-character code.
  m.munkakor = "  könyvelő" + std::string(30, ' ');
  m.hetiora = 40;
  m.mhirsz = "1111";
  m.mhnev = "Budapest iroda";
  EXPECT_EQ(MunkaListaSor(m, 5),
            "   2 2015.01.01            2521     könyvelő                40,00 1111     Budapest iroda"
            "                   [5]");
}

// --- Editor ---

TEST_F(MunkaBejegyzesek, EditorLoadsFollowsItsFieldsAndSaves) {
  PELTArek.irsz = "1111";
  PELTArek.nev = "Minta Kft.";
  JVMtype m = Munka(7, 1, 1, 1);
  // An empty date in this text field is shown as an empty box and is stored as an empty string on
  // saving, as checked at the end.
  m.ktsghely = UresDatum;
  m.korkedv = 551;
  // Contradicts the code on purpose: 2521 belongs to position 1, and the editor has to show 1 in
  // spite of the stored 0.
  m.fmod = 0;
  m.FEOR = "2521    ";
  m.mido = 1;
  m.bermod = 3;
  m.mkeret = 160;
  m.mkido = 4;
  kit::WriteRecords<JVMtype>(MunkaFajl(), {m});
  JOGVMUNKrek = m;
  // Position 0 makes the editor change the existing record, where -1 would add a new one. It has
  // to agree with the entry placed in JOGVMUNKrek.
  ui::Ablak<TJVMlapForm>().pozicio = 0;
  kit::Drive<TJVMlapForm>([](TJVMlapForm& f) {
    EXPECT_EQ(f.Caption, "Jogviszony kiegészítő adatlapja (Kovács Anna, 1. jogviszony)");
    EXPECT_EQ(f.EJVMssz.Text, "1");
    EXPECT_EQ(f.Ektsghely.Text, "");
    EXPECT_EQ(f.CBkorkedv.Current().substr(0, 5), "07004");
    EXPECT_EQ(f.CBfmod.ItemIndex, 1);  // the code decides the position shown
    EXPECT_EQ(f.Emhirsz.Text, "1111");  // the company's, the entry has none
    EXPECT_EQ(f.Emhnev.Text, "Minta Kft.");
    EXPECT_TRUE(f.Emkido.Enabled);
    EXPECT_EQ(f.Emkeret.Text, "160");
    EXPECT_FALSE(f.CBvegzIgeny.Enabled);
    EXPECT_FALSE(f.CBTamNFA.Enabled);
    EXPECT_EQ(f.FEORcimke.Caption, "FEOR");
    // Leaving wage mode 3 disables Emkido and resets the frame from 160 to 0; the saved record
    // must show that 0 as well.
    h::Select(f.CBbermod, 0);
    EXPECT_FALSE(f.Emkido.Enabled);
    EXPECT_EQ(f.Emkeret.Text, "0");
    h::Fill(f.EFEOR, "7111");
    EXPECT_EQ(f.CBfmod.ItemIndex, 0);
    h::Fill(f.ENapiOra, "7,5");
    EXPECT_EQ(f.EHora.Text, "38");
    // 25 is out of range and yields no weekly hours, so the 38 worked out from 7,5 has to stay.
    f.ENapiOra.Text = "25";
    ui::input::Changed(f.ENapiOra);
    EXPECT_EQ(f.EHora.Text, "38");
    h::Fill(f.ENapiOra, "x");  // the weekly hours follow: "00", which full time questions
    // No means carry on in spite of the warning. Saving then reaches the range check on the daily
    // hours, which refuses the "x" and keeps the window open.
    h::QueueNo();
    h::Click(f.RogzitesGomb);
    EXPECT_TRUE(h::WasShown("A(z) \"Napi óra\" mezőbe 0 és 24 közötti számot írjon!"));
    EXPECT_TRUE(f.Showing());
    EXPECT_TRUE(h::WasShown("Amennyiben ezt a mezőt 0 értéken hagyja, a 08M-09 lapra nem kerül átadásra adat!"));
    h::Fill(f.ENapiOra, "7,5");
    // Moving on to another field completes the code to its stored width of 8 characters.
    h::Click(f.EMKor);
    EXPECT_EQ(f.EFEOR.Text, "7111    ");
    h::Fill(f.EMKor, "hegesztő");
    // A code cut short and an impossible validity are refused before anything is stored.
    h::Fill(f.EFEOR, "12");
    h::Click(f.RogzitesGomb);
    EXPECT_TRUE(h::WasShown("Hibás a FEOR kód: \"12\"! Legalább 4 számjegyet írjon!"));
    EXPECT_TRUE(f.Showing());
    h::Fill(f.EFEOR, "7111");
    f.EErvKezd.Text = "2015.13.01";
    h::Click(f.RogzitesGomb);
    EXPECT_TRUE(h::WasShown("A(z) \"Érv.kezd\" mezőben hibás a dátum: \"2015.13.01\" (éééé.hh.nn)"));
    EXPECT_TRUE(f.Showing());
    f.EErvKezd.Text = "2015.01.01";
    // No answer is queued here or for the two refused saves before it: at 38 hours the full-time
    // question is not expected, unlike at 0 or 30.
    h::Click(f.RogzitesGomb);
  });
  auto v = kit::ReadRecords<JVMtype>(MunkaFajl());
  ASSERT_EQ(v.size(), 1u) << kit::ShownLog();
  EXPECT_EQ(v[0].FEOR, "7111    ");
  EXPECT_EQ(v[0].fmod, 0);
  // The 8 letters are filled up with 22 blanks to 30 characters.
  EXPECT_EQ(v[0].munkakor, "hegesztő" + std::string(22, ' '));
  EXPECT_EQ(v[0].napiora, 7.5);
  EXPECT_EQ(v[0].hetiora, 38);
  EXPECT_EQ(v[0].ktsghely, "");
  EXPECT_EQ(v[0].korkedv, 551);
  EXPECT_EQ(v[0].mhirsz, "1111");
  EXPECT_EQ(v[0].mkeret, 0);
  // A change keeps the entry's unique number; new numbers are given to new entries.
  EXPECT_EQ(v[0].egyediSsz, 1);
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(MunkaBejegyzesek, EditorRulesByKind) {
  // One row per kind of relationship: idoEng covers both the working-time and the wage-mode box,
  // tamEng and vegzEng one check box each, and cimke is the caption beside the code field.
  struct Eset {
    const char* nev;
    int jelleg;
    bool idoEng, tamEng, vegzEng;
    const char* cimke;
  } const esetek[] = {
      {"employment", 20, true, false, false, "FEOR"},
      {"simplified employment", 48, false, false, true, "FEOR"},
      {"property rental", 50, false, false, false, "FEOR"},
      {"supported", 55, true, true, false, "FEOR"},
      {"sole trader", 7, true, false, true, "TEÁOR"},
      {"partnership member", 3, true, false, true, "FEOR"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    JOGVISZrek.jelleg = e.jelleg;
    JOGVMUNKrek = Munka(7, 1, 1);
    // Both values are non-zero so that clearing can be seen. A kind that disables working time
    // must show item 0 instead of 2, and the TamNFA tick may survive just for kind 55.
    JOGVMUNKrek.mido = 2;
    JOGVMUNKrek.TamNFA = 1;
    kit::Drive<TJVMlapForm>([&e](TJVMlapForm& f) {
      // Position -1 stands for a new entry. Its serial is given out at saving, so the box shows a
      // word in place of a number until then.
      f.pozicio = -1;
      EXPECT_EQ(f.EJVMssz.Text, "ÚJ!");
      EXPECT_EQ(f.CBmido.Enabled, e.idoEng);
      EXPECT_EQ(f.CBbermod.Enabled, e.idoEng);
      if (!e.idoEng) {
        EXPECT_EQ(f.CBmido.ItemIndex, 0);
      }
      EXPECT_EQ(f.CBTamNFA.Enabled, e.tamEng);
      EXPECT_EQ(f.CBTamNFA.Checked, e.tamEng);
      EXPECT_EQ(f.CBvegzIgeny.Enabled, e.vegzEng);
      EXPECT_EQ(f.FEORcimke.Caption, e.cimke);
      h::Click(f.MegseGomb);
    });
  }
  // A sole trader's code leaves the position alone.
  JOGVISZrek.jelleg = 22;
  JOGVMUNKrek = Munka(7, 1, 1);
  JOGVMUNKrek.fmod = 0;
  kit::Drive<TJVMlapForm>([](TJVMlapForm& f) {
    // 2521 maps to position 1 in FmodFeorbol, so a position that stays 0 shows that the code was
    // not applied.
    h::Fill(f.EFEOR, "2521");
    EXPECT_EQ(f.CBfmod.ItemIndex, 0);
    h::Click(f.MegseGomb);
  });
  // All the windows above were closed with the cancel button, so nothing may have reached the
  // file.
  EXPECT_TRUE(kit::ReadRecords<JVMtype>(MunkaFajl()).empty());
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(MunkaBejegyzesek, EditorChecksBeforeWriting) {
  // Simplified employment: no working-time kind to choose, the entry is written.
  JOGVISZrek.jelleg = 48;
  JOGVMUNKrek = Munka(7, 1, 1);
  kit::Drive<TJVMlapForm>([](TJVMlapForm& f) {
    f.pozicio = -1;
    h::Click(f.RogzitesGomb);
  });
  ASSERT_EQ(kit::ReadRecords<JVMtype>(MunkaFajl()).size(), 1u) << kit::ShownLog();

  // Kind 4: no working-time kind becomes occasional work, with the message.
  JOGVISZrek.jelleg = 4;
  JOGVMUNKrek = Munka(7, 1, 1);
  JOGVMUNKrek.mido = 1;
  kit::Drive<TJVMlapForm>([](TJVMlapForm& f) {
    h::Select(f.CBmido, 0);
    EXPECT_EQ(f.CBmido.ItemIndex, 3);
    EXPECT_TRUE(h::WasShown(
        "A munkaidőnél eseti mmukavégzést állítottam, így nem lesz M08 lap átadás. Amennyiben kell, állítsa be a "
        "munkaidőt ennek megfelelően."));
    h::Click(f.MegseGomb);
  });

  // An employment: the working-time kind is required; full time at 30 hours is questioned.
  JOGVISZrek.jelleg = 20;
  JOGVMUNKrek = Munka(7, 1, 1);
  kit::Drive<TJVMlapForm>([](TJVMlapForm& f) {
    f.pozicio = -1;
    h::Click(f.RogzitesGomb);
    EXPECT_TRUE(h::WasShown("A munkaidő típust mindenképpen ki kell választania!"));
    EXPECT_TRUE(f.CBmido.Focused());
    // Choosing full time fills in the usual 8 daily and 40 weekly hours. The 30 typed next
    // contradicts that choice and so brings up the question.
    h::Select(f.CBmido, 1);
    EXPECT_EQ(f.ENapiOra.Text, "08,00");
    EXPECT_EQ(f.EHora.Text, "40");
    h::Fill(f.EHora, "30");
    h::QueueYes();
    h::Click(f.RogzitesGomb);
    EXPECT_TRUE(f.Showing());  // Yes: the operator corrects
    // The full-time question comes before the number check: the queued No gets past it, and then
    // "abc" is refused as a weekly value.
    h::Fill(f.EHora, "abc");
    h::QueueNo();
    h::Click(f.RogzitesGomb);
    EXPECT_TRUE(h::WasShown("A(z) \"Heti óra\" mezőbe 0 és 168 közötti egész számot írjon!"));
    h::Fill(f.EHora, "30");
    // With a valid 30, the No accepts the unusual hours and the entry is written.
    h::QueueNo();
    h::Click(f.RogzitesGomb);
  });
  auto v = kit::ReadRecords<JVMtype>(MunkaFajl());
  // The first part saved one entry and the second was cancelled, so this one is the second record
  // and takes 2 for both serials.
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[1].JVMssz, 2);
  EXPECT_EQ(v[1].egyediSsz, 2);
  EXPECT_EQ(v[1].hetiora, 30);
  EXPECT_EQ(v[1].mido, 1);
  EXPECT_TRUE(kit::AllAnswered());
}

// --- List ---

TEST_F(MunkaBejegyzesek, ListAddsDeletesAndOpensTheWageTableOnlyWhereItMay) {
  kit::WriteRecords<JVMtype>(MunkaFajl(), {Munka(7, 1, 1, 1), Munka(8, 1, 1, 2), Munka(7, 1, 2, 3)});
  int bertabla = 0;
  JogviszonyBertablaMegnyitas = [&bertabla] { ++bertabla; };
  for (int jelleg : {20, 48}) {
    SCOPED_TRACE(jelleg);
    JOGVISZrek.jelleg = jelleg;
    auto& f = ui::Ablak<TJVMform>();
    f.ok = true;
    kit::Drive<TJVMform>([jelleg](TJVMform& l) {
      EXPECT_EQ(l.Caption, "Jogviszony munkavégzésre vonatkozó adatai (Kovács Anna) 1. jogv.");
      ASSERT_EQ(l.Lista.Items.Count(), 2);
      EXPECT_EQ(l.Lista.ItemIndex, 0);
      EXPECT_EQ(l.BertablaGomb.Enabled, jelleg == 20);
      h::Click(l.BezarasGomb);
    });
  }
  JOGVISZrek.jelleg = 20;
  kit::Drive<TJVMform>([](TJVMform& l) {
    // The wage table works on JOGVMUNKrek, so the selected entry has to be loaded there before the
    // table is opened.
    h::Select(l.Lista, 1);
    h::Click(l.BertablaGomb);
    EXPECT_EQ(JOGVMUNKrek.JVMssz, 2);
    // Registered before the click, because the add button opens the editor and the steps inside it
    // must already be known by then.
    h::OnShow<TJVMlapForm>([](TJVMlapForm& f) {
      EXPECT_EQ(f.EErvKezd.Text, "2015.03.01");  // the relationship's validity
      h::Select(f.CBmido, 1);
      h::Click(f.RogzitesGomb);
    });
    h::Click(l.HozzaadGomb);
    ASSERT_EQ(l.Lista.Items.Count(), 3);
    EXPECT_EQ(l.Lista.Items[2].substr(0, 4), "   3");
    EXPECT_EQ(l.Lista.Items[2].find('['), std::string::npos);  // the record number is the line's, unseen
    EXPECT_EQ(l.Lista.Items.Tail(2), "[3]");  // its place in the file
    EXPECT_EQ(l.Lista.ItemIndex, 1);  // the line selected before
    h::QueueNo();
    h::Click(l.TorlesGomb);
    EXPECT_EQ(l.Lista.Items.Count(), 3);
    h::QueueYes();
    h::Click(l.TorlesGomb);
    EXPECT_EQ(l.Lista.Items.Count(), 2);
    h::Press(l.Lista, ui::VK_ESCAPE);
  });
  EXPECT_EQ(bertabla, 1);
  // The hook is global and captures a local counter by reference, so it has to be cleared before
  // the test ends. It stands before the ASSERT below, which could leave the function early.
  JogviszonyBertablaMegnyitas = nullptr;
  auto v = kit::ReadRecords<JVMtype>(MunkaFajl());
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[2].JVMssz, 3);
  // The highest unique number in the file was 3, held by the entry deleted later; the new entry
  // was added before that and so got 4.
  EXPECT_EQ(v[2].egyediSsz, 4);
  EXPECT_EQ(kit::ReadRecords<JVMtype>(EvFajl("TORLJOGVMUNK.DTA"))[0].JVMssz, 2);
  // The entry added logs no line of its own: the write layer gives it one, the window's caption
  // cut so that the act ("Rögzítés") fits in the entry's 50 characters.
  EXPECT_EQ(Naplo(), (std::vector<std::string>{"Jogviszony kiegészítő adatlapja (Kovács: Rögzítés",
                                               "JV kieg. törlése: (7) 0-20-150301-001"}));
  EXPECT_TRUE(kit::AllAnswered());
}

// --- Occupation codes ---

TEST_F(MunkaBejegyzesek, OccupationImportAddsNewCodesOnceCutsLongNamesAndNamesRefusedLines) {
  // An empty table (as shipped) imports; a code already there or repeated is added once.
  const std::string hosszu = "Egyéb, máshova nem sorolható szakképzettséget nem igénylő mun";  // 61
  // Holds when each accented letter is a single byte. With two-byte letters the literal would be
  // 68 bytes long, and the column widths expected below would no longer fit.
  ASSERT_EQ(hosszu.size(), 61u);
  // The third column is the code and the fourth the name; further columns are ignored. The
  // repeated 1234 is passed over without counting as an error and keeps its first name, the blanks
  // around 2521 are trimmed, and the empty last line is not counted. That leaves 4 additions and 3
  // refusals, reported by their line numbers in the text file.
  kit::WriteText(PFajl("FEORKONV.TXT"),
                 "x\ty\t1234\tAsztalos\r\n"
                 "x\ty\t1234\tMásodszor\r\n"
                 "x\ty\t 2521 \tKönyvelő\r\n"
                 "x\ty\r\n"
                 "x\ty\tABC\tBetűs kód\r\n"
                 "x\ty\t123456789\tHosszú kód\r\n"
                 "x\ty\t9329\t" + hosszu + "\tmore\r\n"
                 "x\ty\t3333\r\n"
                 "\r\n");
  auto e = FeorImport(PFajl("FEORKONV.TXT"));
  EXPECT_EQ(e.felvitt, 4);
  EXPECT_EQ(e.hibas, 3);
  EXPECT_EQ(FeorImportUzenet(e),
            "4 tételt felvittem. 3 hibás sort kihagytam:\r4. sor: nincs benne kód\r"
            "5. sor: a kód nem csak számjegyekből áll (ABC)\r6. sor: a kód 8 karakternél hosszabb (123456789)");
  auto t = kit::ReadRecords<FEORtype>(WFajl("FEORTABL.DTA"));
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].ujkod, "1234    ");
  EXPECT_EQ(t[0].ujnev, "Asztalos" + std::string(52, ' '));
  EXPECT_EQ(t[0].regikod, std::string(8, ' '));
  EXPECT_EQ(t[0].reginev, std::string(60, ' '));
  EXPECT_EQ(t[1].ujkod, "2521    ");
  EXPECT_EQ(t[2].ujkod, "9329    ");
  EXPECT_EQ(t[2].ujnev, hosszu.substr(0, 60));  // cut to the table's width, never refused
  EXPECT_EQ(t[3].ujkod, "3333    ");            // a code without a name is still a code
  EXPECT_EQ(t[3].ujnev, std::string(60, ' '));
  // The line begins with a blank, the old code (8), a blank, the old name cut to 40 and a blank,
  // which makes 51 characters here, all blank. Then come the new code (8), a blank and the new
  // name, also cut to 40: 8 letters and 32 blanks.
  EXPECT_EQ(FeorListaSor(t[0]), std::string(51, ' ') + "1234     Asztalos" + std::string(32, ' '));

  // A long list of refusals is counted past the first fifteen.
  std::string sok;
  // The codes run from A0 to A16, so the fifteenth line shown is A14 and two remain to be counted.
  for (int i = 0; i < 17; ++i) sok += "x\ty\tA" + std::to_string(i) + "\tBetű\r\n";
  kit::WriteText(PFajl("SOK.TXT"), sok);
  const std::string u = FeorImportUzenet(FeorImport(PFajl("SOK.TXT")));
  EXPECT_NE(u.find("\r15. sor: a kód nem csak számjegyekből áll (A14)\r... és még 2 sor."), std::string::npos) << u;

  // Importing codes that are already present must leave the table identical byte for byte, and so
  // must a text file that cannot be read.
  const auto elotte = kit::ReadBytes(WFajl("FEORTABL.DTA"));
  kit::WriteText(PFajl("FEORKONV.TXT"), "a\tb\t1234\tAsztalos\r\na\tb\t2521\tKönyvelő\r\n");
  e = FeorImport(PFajl("FEORKONV.TXT"));
  EXPECT_EQ(FeorImportUzenet(e), "0 tételt felvittem.");
  EXPECT_EQ(kit::ReadBytes(WFajl("FEORTABL.DTA")), elotte);

  e = FeorImport(PFajl("NINCSILYEN.TXT"));
  EXPECT_FALSE(e.olvashato);
  EXPECT_EQ(kit::ReadBytes(WFajl("FEORTABL.DTA")), elotte);
}

TEST_F(MunkaBejegyzesek, OccupationWindowSearchesChoosesAndFeedsTheEditor) {
  const std::string hosszu = "Szoftverfejlesztő és alkalmazásprogramozó mérnök";
  // The three rows differ in what they test: the first has an old code, the second is found by
  // name, and the third has a 48-character name that exceeds the 40 characters passed to the
  // editor.
  kit::WriteRecords<FEORtype>(WFajl("FEORTABL.DTA"), {Feor("2521    ", "Könyvelő" + std::string(52, ' '), "3611    "),
                                           Feor("7111    ", "Kőműves" + std::string(53, ' ')),
                                           Feor("2512    ", hosszu + std::string(60 - hosszu.size(), ' '))});
  kit::Drive<TFEORform>([](TFEORform& f) {
    ASSERT_EQ(f.Lista.Items.Count(), 3);
    EXPECT_EQ(f.Label2.Caption, "0/3 tétel");
    EXPECT_EQ(f.Lista.Items[0].substr(0, 10), " 3611     ");
    h::Click(f.KivalasztGomb);
    EXPECT_TRUE(h::WasShown("Először válasszon ki egy sort!"));
    // Typing searches the names without regard to upper and lower case: "kőm" passes over Könyvelő
    // and stops at Kőműves.
    h::Type(f.Lista, "kőm");
    EXPECT_EQ(f.Lista.ItemIndex, 1);
    EXPECT_EQ(f.KeresoLabel.Caption, "Keressük: kőm");
    // The first Esc clears the search text and leaves the window open.
    h::Press(f.Lista, ui::VK_ESCAPE);
    EXPECT_EQ(f.kereso, "");
    h::Press(f.Lista, ui::VK_ESCAPE);  // a second Esc closes with no result
  });
  EXPECT_EQ(ui::Ablak<TFEORform>().eredmeny, "");

  // F1 in the editor's code field takes the chosen code and name.
  JOGVISZrek.jelleg = 20;
  JOGVMUNKrek = Munka(7, 1, 1);
  kit::Drive<TJVMlapForm>([&hosszu](TJVMlapForm& m) {
    h::OnShow<TFEORform>([](TFEORform& f) {
      h::Type(f.Lista, "2512");
      EXPECT_EQ(f.Lista.ItemIndex, 2);
      // Esc clears the search but keeps the line found, so Enter still chooses it. The result is
      // the code (8), a blank and the name cut to 40, 49 characters in all, from which the editor
      // fills both of its fields.
      h::Press(f.Lista, ui::VK_ESCAPE);
      h::Press(f.Lista, ui::VK_RETURN);
      EXPECT_EQ(f.eredmeny.size(), 49u);
    });
    h::Press(m.EFEOR, ui::VK_F1);
    EXPECT_EQ(m.EFEOR.Text, "2512    ");
    EXPECT_EQ(m.EMKor.Text, hosszu.substr(0, 40));
    // A code taken from the table sets the position just as a typed one does: 2512 gives 1.
    EXPECT_EQ(m.CBfmod.ItemIndex, 1);
    h::Click(m.MegseGomb);
  });

  // The import of the window reports and reloads; a missing text file changes nothing.
  kit::Drive<TFEORform>([](TFEORform& f) {
    // The text file does not exist yet, so this first click has to report it and keep the table.
    // The second click, after the file is written, adds one code to the three, and the open list
    // must show four.
    h::Click(f.TablaLetrehozGomb);
    EXPECT_TRUE(h::WasShown("A(z) " + PFajl("FEORKONV.TXT") + " fájl nem olvasható, a tábla nem változott."));
    kit::WriteText(PFajl("FEORKONV.TXT"), "a\tb\t9999\tÚj foglalkozás\r\n");
    h::Click(f.TablaLetrehozGomb);
    EXPECT_TRUE(h::WasShown("1 tételt felvittem."));
    EXPECT_EQ(f.Lista.Items.Count(), 4);
    h::Click(f.BezarasGomb);
  });
  EXPECT_TRUE(kit::AllAnswered());
}
