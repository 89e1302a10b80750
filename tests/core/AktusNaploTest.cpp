// A window's act that changes data the usage log follows and writes no line of its own gets one
// line from the log, whichever write of the file layer made the change; an act that logged its
// own gets no second one, and an act that wrote nothing gets none.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "core/print/NyomtUnit.h"
#include "core/company/HasznalatiNaplo.h"
#include "core/files/AdatFajlKatalogus.h"
#include "core/files/AdatFajlok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/FajlValtozasJelzes.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RekordMuveletek.h"
#include "core/files/TextFile.h"
#include "core/files/ValtozasNaplo.h"
#include "core/runtime/RunState.h"
#include "kit/Naplo.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "platform/Os.h"
#include "ui/CheckListBox.h"
#include "ui/Form.h"
#include "ui/Headless.h"
#include "ui/Messages.h"
#include "ui/NyitottJogNelkul.h"

namespace {

namespace h = ui::headless;
namespace os = platform::os;

// A text file of the year that the log follows, as a layer would register it.
const AdatFajl kNaplozottSzoveg{"NAPLOPR.TXT", 0, Szint::Ev, Idoszak::Eves, kCsakHelyben, true};
// The call is made for its effect: it runs while static objects are initialized, so NAPLOPR.TXT is
// in the catalogue before the first test body runs.
const bool kRegisztralva = AdatFajlokRegisztralasa({&kNaplozottSzoveg});

// A window of data: "Rögzítés" runs what the test gives it, "Nézet" only reads, "Új" opens a
// second window whose "Rögzítés" runs what the test gives that one.
class TProbaForm : public ui::Form {
 public:
  TProbaForm() : ui::Form("TProbaForm") {
    Caption = "Próba adatok";
    Nezet.Irhat = ui::Control::Iras::Olvas;
    // Asked before a writing act. With szabad false it shows its message and returns false, and
    // the handler must then not run: the refused case below has ConfigIras behind the button and
    // still expects an empty log.
    IrasEngedely = [this] {
      if (!szabad) ui::ShowMessage("Nincs jogosultsága.");
      return szabad;
    };
    Rogzites.OnClick = [this] { iras(); };
    // Runs the same function as "Rögzítés", so a test that presses this button must hand over a
    // body that just reads.
    Nezet.OnClick = [this] { iras(); };
    Uj.OnClick = [] { ui::Ablak<TBelsoForm>().ShowModal(); };
    Jelolo.Items.Assign({"egy", "kettő"});
    Jelolo.OnClickCheck = [this] { iras(); };
    Lista.Items.Assign({"egy", "kettő"});
    // Keys other than Delete fall through without a write, so moving about in the list is no act
    // that changes data.
    Lista.OnKeyDown = [this](int& k, ui::Shift) {
      if (k == ui::VK_DELETE) iras();
    };
  }
  bool szabad = true;
  // Empty until a test sets it. Calling an empty std::function throws, so it has to be set before
  // a button, tick or key that runs it is used.
  std::function<void()> iras;
  ui::Button Rogzites{*this, "Rogzites", "&Rögzítés"}, Nezet{*this, "Nezet", "&Nézet"}, Uj{*this, "Uj", "Ú&j"};
  ui::CheckListBox Jelolo{*this, "Jelolo"};
  ui::ListBox Lista{*this, "Lista"};

  class TBelsoForm : public ui::Form {
   public:
    TBelsoForm() : ui::Form("TBelsoForm") {
      Caption = "Belső adatlap";
      IrasEngedely = ui::SajatJoguAblak;
      Rogzites.OnClick = [this] { iras(); };
    }
    std::function<void()> iras;
    ui::Button Rogzites{*this, "Rogzites", "&Rögzítés"};
  };
};

std::string Config() { return EvFajl("CONFIG.DTA"); }
// Joins the records in order with nothing between them, which is the layout the tests write
// straight to disk. An empty vector gives an empty buffer.
std::vector<uint8_t> Bajtok(const std::vector<CONFIGtype>& v) {
  std::vector<uint8_t> b;
  for (const CONFIGtype& r : v) {
    const auto x = r.ToBytes();
    b.insert(b.end(), x.begin(), x.end());
  }
  return b;
}

class AktusNaplo : public kit::TestEnv {
 protected:
  // The company, year, date and operator come before Alaphelyzet, which needs them for its paths.
  // The operator's name opens each expected log line, and the year is part of the log's file name
  // that the fault hook below looks for.
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    AdatEv = "2015";
    MunkaDatum = "2015.03.10";
    BelepesAllapot = 2;
    KezeloNev = "Kovács Éva";
    Alaphelyzet();
  }
  // Two records of the year's settings file, which the log follows, and no text file.
  static void Alaphelyzet() {
    // The two keys differ so that a key test can pick one record: ElsoE matches "1111" and leaves
    // "2222" alone.
    CONFIGtype a, b;
    a.teaor = "1111";
    b.teaor = "2222";
    kit::WriteBytes(Config(), Bajtok({a, b}));
    // With the text file gone at the start, finding it after a case proves that the case wrote it.
    os::RemoveFile(Utvonal(kNaplozottSzoveg));
  }
  void TearDown() override {
    // Faults go first, so a test that stopped early with its hook still set does not make the base
    // class's cleanup fail.
    os::ClearFaults();
    kit::TestEnv::TearDown();
  }
  // Pushes "Rögzítés" in the window with `iras` behind it.
  static void Rogzit(const std::function<void()>& iras) {
    // The write runs from the button's click and not directly, because the log gives its line to a
    // running act. Close ends the window, without which Drive would not come back.
    kit::Drive<TProbaForm>([&](TProbaForm& f) {
      f.iras = iras;
      h::Click(f.Rogzites);
      f.Close();
    });
  }
};

// Its key is neither "1111" nor "2222", so putting it over either baseline record changes the
// file's bytes.
CONFIGtype Harmadik() {
  CONFIGtype r;
  r.teaor = "3333";
  return r;
}
// Works on the raw bytes of one record, as the record routines hand them over, and decodes them to
// compare the key.
bool ElsoE(const uint8_t* p) {
  CONFIGtype r;
  r.FromBytes(p);
  return r.teaor == "1111";
}

// Each case starts from the same two records, makes one write through a different routine of the
// file layer, and must leave one more log line than before. A new writing routine belongs in this
// table too.
TEST_F(AktusNaplo, EveryWriteOfTheFileLayerGivesTheActOneLineNamingItsWindowActAndFile) {
  struct Case {
    const char* name;
    std::function<void()> iras;
    const char* fajl;
  } cases[] = {
      {"a record written back over its key",
       [] {
         RecordFile f(CONFIGtype::kSize);
         f.Assign(Config());
         f.Open();
         int64_t hely = 0;
         CONFIGtype r = Harmadik();
         // A failed ASSERT inside these lambdas leaves the lambda, not the test. The failure is
         // still recorded and the loop goes on to its own checks.
         ASSERT_TRUE(RekordVisszairas(f, hely, r, KulcsEgyezes(ElsoE)));
         f.Close();
       },
       "CONFIG.DTA"},
      {"a record written back over what the window read",
       [] {
         RecordFile f(CONFIGtype::kSize);
         f.Assign(Config());
         f.Open();
         CONFIGtype r;
         f.Read(r);
         OlvasottRekord<CONFIGtype> o;
         // The record is handed over while it is still as read, and teaor changes after that. In
         // the other order o would hold "9999", which the file does not contain, and the
         // write-back would see a difference.
         o.Olvasva(r);
         r.teaor = "9999";
         int64_t hely = 0;
         ASSERT_EQ(RekordVisszairas(f, hely, r, KulcsEgyezes(), o), VisszairasEredmeny::Irva);
         f.Close();
       },
       "CONFIG.DTA"},
      {"a record appended",
       [] {
         RecordFile f(CONFIGtype::kSize);
         f.Assign(Config());
         f.Open();
         CONFIGtype r = Harmadik();
         RekordHozzafuzes(f, r);
         f.Close();
       },
       "CONFIG.DTA"},
      {"a record deleted",
       [] {
         RecordFile f(CONFIGtype::kSize);
         f.Assign(Config());
         f.Open();
         ASSERT_TRUE(RekordTorlesKulccsal(f, 0, KulcsEgyezes(ElsoE)));
         f.Close();
       },
       "CONFIG.DTA"},
      {"a record deleted from the file by its path",
       [] { ASSERT_TRUE(RekordTorlesFajlbol(Config(), CONFIGtype::kSize, 0, KulcsEgyezes(ElsoE))); }, "CONFIG.DTA"},
      {"records taken out",
       [] {
         RecordFile f(CONFIGtype::kSize);
         f.Assign(Config());
         f.Open();
         // One of the two baseline records has the key "1111", hence a count of 1.
         ASSERT_EQ(RekordokKivetele(f, KulcsEgyezes(ElsoE)), 1);
         f.Close();
       },
       "CONFIG.DTA"},
      {"the file written anew beside and renamed in",
       [] {
         // The callback supplies the whole new content: one record where there were two.
         ReplaceFileByWriting(Config(), CONFIGtype::kSize, [](RecordFile& uj) {
           CONFIGtype r = Harmadik();
           uj.Write(r);
         });
       },
       "CONFIG.DTA"},
      {"a change of several files committed",
       [] {
         TobbFajlosValtozas v(CegUtvonal(), "próba");
         v.Iras(Config(), CONFIGtype::kSize, 2, Bajtok({Harmadik()}));
         v.Vegrehajtas();
       },
       "CONFIG.DTA"},
      {"a copy over the file",
       [this] {
         // The source is a file of the test's own and does not appear in the expected line; the
         // target of the copy is what the act changed.
         const std::string forras = P + "/forras.dta";
         kit::WriteBytes(forras, Bajtok({Harmadik()}));
         ASSERT_TRUE(FileMasolas(forras, Config(), true));
       },
       "CONFIG.DTA"},
      {"a text file replaced",
       [] { ReplaceTextFile(Utvonal(kNaplozottSzoveg), [](TextFile& t) { t.WriteLn("sor"); }); }, "NAPLOPR.TXT"},
      {"a text file rewritten in place",
       [] {
         TextFile t;
         t.Assign(Utvonal(kNaplozottSzoveg));
         t.Rewrite();
         t.WriteLn("sor");
         t.Close();
       },
       "NAPLOPR.TXT"},
      {"a set of text files committed",
       [] {
         TextFileSet s;
         s.Add(Utvonal(kNaplozottSzoveg), [](TextFile& t) { t.WriteLn("sor"); });
         // This second file is not one the log follows. The expected line names NAPLOPR.TXT alone,
         // so a set with mixed files must not list this one.
         s.Add(EvUtvonal() + "/kimenet.txt", [](TextFile& t) { t.WriteLn("más"); });
         s.Commit();
       },
       "NAPLOPR.TXT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Alaphelyzet();
    const auto elotte = kit::ReadBytes(Config());
    // The log keeps growing from case to case, so the check is made against the count just before
    // the press and not against 1.
    const size_t sorok = kit::NaploSorok().size();
    Rogzit(c.iras);
    // Guards the table itself: a case that wrote nothing would otherwise fail with a missing line
    // and point at the log instead of at the case.
    EXPECT_TRUE(kit::Exists(Utvonal(kNaplozottSzoveg)) || kit::ReadBytes(Config()) != elotte) << "nothing written";
    const auto most = kit::NaploSorok();
    EXPECT_EQ(most.size(), sorok + 1);
    // back() on an empty vector is undefined, so the text is compared when a line has really been
    // added.
    if (most.size() > sorok) {
      // The parts are operator, window caption, button caption without its "&", and the file in
      // brackets.
      EXPECT_EQ(most.back(), std::string("Kovács Éva: Próba adatok: Rögzítés (") + c.fajl + ")");
    }
  }
  EXPECT_TRUE(kit::AllAnswered());
}

// The year's settings file written through a file variable: what a window's handler does.
void ConfigIras() {
  RecordFile f(CONFIGtype::kSize);
  f.Assign(Config());
  f.Open();
  CONFIGtype r = Harmadik();
  // Overwrites the first record in place: "1111" becomes "3333", the second record and the file's
  // length stay.
  f.Seek(0);
  f.Write(r);
  f.Close();
}

TEST_F(AktusNaplo, AnActWithALineOfItsOwnOrWithNothingFollowedWrittenGetsNoneFromTheLog) {
  struct Case {
    const char* name;
    // Does the whole pressing and not just the write, because some cases must queue an answer,
    // take the right away or press another button.
    std::function<void(TProbaForm&)> nyomas;
    // The complete log expected after the case, not what was added to it, so the log has to be
    // empty when the case starts.
    std::vector<std::string> sorok;
  } cases[] = {
      {"logs its own line",
       [](TProbaForm& f) {
         f.iras = [] {
           ConfigIras();
           HNirasValtozasUtan("Beállítás módosítása: 3333");
         };
         h::Click(f.Rogzites);
       },
       {"Kovács Éva: Beállítás módosítása: 3333"}},
      {"answered no at its question",
       [](TProbaForm& f) {
         f.iras = [] {
           if (ui::YesNo("Rögzíthetem?")) ConfigIras();
         };
         // The question comes up during the click, so its answer must be waiting before it.
         h::QueueNo();
         h::Click(f.Rogzites);
       },
       {}},
      {"refused its right",
       [](TProbaForm& f) {
         f.szabad = false;
         f.iras = ConfigIras;
         h::Click(f.Rogzites);
         EXPECT_TRUE(h::WasShown("Nincs jogosultsága."));
         // Given back so that the refusal does not carry over to a later case if the window object
         // is used again.
         f.szabad = true;
       },
       {}},
      {"only reads",
       [](TProbaForm& f) {
         f.iras = [] { EXPECT_EQ(ReadAllRecords<CONFIGtype>(Config()).size(), 2u); };
         h::Click(f.Nezet);
       },
       {}},
      {"writes only what the log does not follow: a counter, the print file, a work file",
       [](TProbaForm& f) {
         f.iras = [] {
           kit::WriteBytes(EvFajl("SSZCONF.DTA"), {});
           ReplaceFileByWriting(EvFajl("SSZCONF.DTA"), SSZCONFtype::kSize, [](RecordFile& uj) {
             SSZCONFtype r;
             uj.Write(r);
           });
           TextFile t;
           t.Assign(NyomtatFajlNev());
           t.Rewrite();
           t.WriteLn("lista");
           t.Close();
           ReplaceTextFile(ProgramKonyvtar + "/munka.txt", [](TextFile& m) { m.WriteLn("x"); });
         };
         h::Click(f.Rogzites);
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Alaphelyzet();
    // Removes the log files left by the case before, those whose names begin with "HN", so that
    // the comparison with the full list holds.
    for (const std::string& hn : os::ListDir(W))
      if (hn.rfind("HN", 0) == 0) os::RemoveFile(W + "/" + hn);
    kit::Drive<TProbaForm>([&](TProbaForm& f) {
      c.nyomas(f);
      f.Close();
    });
    EXPECT_EQ(kit::NaploSorok(), c.sorok);
  }
  EXPECT_TRUE(kit::AllAnswered());
}

// A tick in a check list and an acting key are acts as a push is.
TEST_F(AktusNaplo, ATickAndAKeyAreActsOfTheirOwn) {
  kit::Drive<TProbaForm>([](TProbaForm& f) {
    f.iras = ConfigIras;
    h::ClickCheck(f.Jelolo, 1);
    // This press writes the same bytes the tick has just written, and a line is still expected:
    // the log goes by the write, not by a difference in content. A tick adds no act name, a key
    // adds its own, "Del".
    h::Press(f.Lista, ui::VK_DELETE);
    f.Close();
  });
  EXPECT_EQ(kit::NaploSorok(), (std::vector<std::string>{"Kovács Éva: Próba adatok (CONFIG.DTA)",
                                                         "Kovács Éva: Próba adatok: Del (CONFIG.DTA)"}));
}

// A push in a window another push opened is an act of its own, named by its own window; the act
// that opened it gets a line only for what it wrote itself.
TEST_F(AktusNaplo, AnActInsideAnotherIsLoggedUnderItsOwnWindow) {
  // Set on the window object that Uj's handler opens later through the same ui::Ablak call, so it
  // is in place when the inner button is pressed.
  ui::Ablak<TProbaForm::TBelsoForm>().iras = ConfigIras;
  kit::Drive<TProbaForm>([](TProbaForm& f) {
    // Must be registered before the click: ShowModal runs inside it, and the click does not return
    // until the inner window is closed.
    h::OnShow<TProbaForm::TBelsoForm>([](TProbaForm::TBelsoForm& b) {
      h::Click(b.Rogzites);
      b.Close();
    });
    h::Click(f.Uj);
    EXPECT_EQ(kit::NaploSorok(), std::vector<std::string>{"Kovács Éva: Belső adatlap: Rögzítés (CONFIG.DTA)"});
    // Now the outer act writes too, after the inner window has closed. Its line comes last and
    // names NAPLOPR.TXT alone, as CONFIG.DTA was already logged under the inner act.
    f.Uj.OnClick = [] {
      ui::Ablak<TProbaForm::TBelsoForm>().ShowModal();
      ReplaceTextFile(Utvonal(kNaplozottSzoveg), [](TextFile& t) { t.WriteLn("sor"); });
    };
    h::OnShow<TProbaForm::TBelsoForm>([](TProbaForm::TBelsoForm& b) {
      h::Click(b.Rogzites);
      b.Close();
    });
    h::Click(f.Uj);
    f.Close();
  });
  EXPECT_EQ(kit::NaploSorok(), (std::vector<std::string>{"Kovács Éva: Belső adatlap: Rögzítés (CONFIG.DTA)",
                                                         "Kovács Éva: Belső adatlap: Rögzítés (CONFIG.DTA)",
                                                         "Kovács Éva: Próba adatok: Új (NAPLOPR.TXT)"}));
  EXPECT_TRUE(kit::AllAnswered());
}

// The change is made before its line is written: a log that cannot be written is told, and the
// change stays.
TEST_F(AktusNaplo, ALogThatCannotBeWrittenAfterTheChangeIsToldAndTheChangeStays) {
  Rogzit([] {
    ConfigIras();
    // Installed after ConfigIras, so the data write goes through. The log's line is written when
    // the handler is done and meets EACCES on opening; a 0 lets other operations pass.
    os::SetFaultHook([](os::Op op, const std::string& ut) {
      return op == os::Op::Open && ut.find("/HN2015") != std::string::npos ? EACCES : 0;
    });
  });
  // Cleared before the checks, which read the log themselves and would meet the same fault.
  os::ClearFaults();
  EXPECT_EQ(ReadAllRecords<CONFIGtype>(Config()).at(0).teaor, "3333");
  EXPECT_TRUE(kit::NaploSorok().empty());
  ASSERT_EQ(h::Messages().size(), 1u);
  // Position 0 means the message begins with this text; what follows it is left open.
  EXPECT_EQ(h::Messages()[0].find("A változás megtörtént, csak a használati naplóba nem sikerült beírni a bejegyzését "
                                  "(\"Próba adatok: Rögzítés (CONFIG.DTA)\")."),
            0u)
      << h::Messages()[0];
}

// A loop of writes over one file tells the log of the file once: the record write itself builds no
// path and looks nothing up.
TEST_F(AktusNaplo, ALoopOfWritesTellsTheFileOnce) {
  // The observer is a plain function pointer, so its lambda cannot capture. The counter and the
  // saved pointer are static for that reason.
  static int hivasok = 0;
  static void (*eredeti)(const std::string&) = nullptr;
  eredeti = fajlValtozasFigyeles.figyelo;
  fajlValtozasFigyeles.figyelo = [](const std::string& ut) {
    ++hivasok;
    // Passes the call on, so the log still works and the expected line can be checked beside the
    // count.
    eredeti(ut);
  };
  hivasok = 0;
  Rogzit([] {
    RecordFile f(CONFIGtype::kSize);
    f.Assign(Config());
    f.Open();
    CONFIGtype r = Harmadik();
    for (int i = 0; i < 1000; ++i) f.Write(r);
    f.Close();
  });
  fajlValtozasFigyeles.figyelo = eredeti;
  EXPECT_EQ(hivasok, 1);
  EXPECT_EQ(kit::NaploSorok(), std::vector<std::string>{"Kovács Éva: Próba adatok: Rögzítés (CONFIG.DTA)"});
  // No act running, nothing is told.
  hivasok = 0;
  // Counts without passing on: ConfigIras is called here with no window's act around it, and the
  // count must stay 0.
  fajlValtozasFigyeles.figyelo = [](const std::string&) { ++hivasok; };
  ConfigIras();
  fajlValtozasFigyeles.figyelo = eredeti;
  EXPECT_EQ(hivasok, 0);
}

// The limit is 50, one byte a letter. "Éves szabadság beállítás: Alapra (DOLGSZAB.DTA)" takes 47,
// and ", DOLGOZOK.DTA" would make it 61, so the second file is dropped whole. For the long caption
// ": Rögzítés" keeps its 10, the caption is cut to 40 and loses its trailing space, giving 49,
// with no room for a file.
TEST(HNalapSor, TheActKeepsItsRoomAndTheFilesComeAsFarAsTheyFitWhole) {
  struct Case {
    const char* name;
    std::string ablak, aktus;
    std::vector<std::string> fajlok;
    std::string sor;
  } cases[] = {
      {"all fits", "Dolgozók", "Törlés", {"DOLGOZOK.DTA", "TORLDOLG.DTA"}, "Dolgozók: Törlés (DOLGOZOK.DTA, TORLDOLG.DTA)"},
      {"the second file would not fit", "Éves szabadság beállítás", "Alapra", {"DOLGSZAB.DTA", "DOLGOZOK.DTA"},
       "Éves szabadság beállítás: Alapra (DOLGSZAB.DTA)"},
      {"a long caption is cut before the act",
       "Jogviszony kiegészítő adatlapja (Kovács Anna, 1. jogv.)",
       "Rögzítés",
       {"JOGVMUNK.DTA"},
       "Jogviszony kiegészítő adatlapja (Kovács: Rögzítés"},
      {"an act without a caption", "Heti bérek", "", {"HETIBER.DTA"}, "Heti bérek (HETIBER.DTA)"},
      {"a menu item's act, no window named: whole, with its file", "", "Dolgozók átállítása önadózóra",
       {"JOGVISZ.DTA"}, "Dolgozók átállítása önadózóra (JOGVISZ.DTA)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string sor = HNalapSor(c.ablak, c.aktus, c.fajlok);
    EXPECT_EQ(sor, c.sor);
    EXPECT_LE(sor.size(), 50u);
  }
}

}  // namespace
