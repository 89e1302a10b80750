/*
 * Checks the print preview window and the ways out of it: paging, jumping and zooming, printing to
 * a chosen printer, saving as text and raw output with printer codes. A test writes a printout
 * with control bytes into the print file, shows TNyomt with a script, and then looks at what was
 * drawn, printed or written. Drawing goes to a surface that records texts and lines instead of
 * pixels, so positions can be worked out by hand. Jobs go either to the fixture's recording
 * printer or, once that is taken away, to a printer set in the window layer.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <stdexcept>

#include "core/files/AdatFajlok.h"
#include "core/print/DOSnyomtatas.h"
#include "core/print/NyomtUnit.h"
#include "core/print/NyomtatasFestes.h"
#include "core/runtime/RunState.h"
#include "core/print/TDOSnyForm.h"
#include "core/print/TNyomt.h"
#include "core/settings/Telepites.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "ui/Printer.h"

namespace h = ui::headless;

namespace {

// A drawing surface that records what is drawn. A character cell is the font size wide and
// twice the font size high.
class Rajzlap : public ui::Canvas {
 public:
  // Size and bold are copied at the moment of drawing, so a later change of font does not alter
  // what was recorded.
  struct Szoveg {
    int x, y, meret;
    bool felkover;
    std::string s;
  };
  struct Vonal {
    int x1, y1, x2, y2;
  };
  std::vector<Szoveg> szovegek;
  std::vector<Vonal> vonalak;
  ui::Font betu;

  int Width() const override { return 1000; }
  int Height() const override { return 1000; }
  void SetFont(const ui::Font& f) override { betu = f; }
  void SetPen(int32_t, int) override {}
  void SetBrush(int32_t) override {}
  void TextOut(int x, int y, const std::string& t) override { szovegek.push_back({x, y, betu.Size, betu.Bold, t}); }
  // Counts one cell per byte, which holds for the one-byte code page of the printouts: "egy" at
  // size 11 is 33 wide.
  int TextWidth(const std::string& t) override { return static_cast<int>(t.size()) * betu.Size; }
  int TextHeight(const std::string&) override { return 2 * betu.Size; }
  void Line(int x1, int y1, int x2, int y2) override { vonalak.push_back({x1, y1, x2, y2}); }
  void Rectangle(int, int, int, int) override {}
  void FillRect(int, int, int, int) override {}

  // Joins the texts drawn at exactly this height, in drawing order and without regard to x. A line
  // made of several font runs comes back whole, and pages drawn on one surface run together.
  std::string Sor(int y) const {
    std::string s;
    for (const auto& t : szovegek)
      if (t.y == y) s += t.s;
    return s;
  }
};

// A printer at 254 dots an inch whose one canvas keeps what each job draws.
class Papir : public ui::Printer {
 public:
  bool Setup(bool) override { return true; }
  ui::Canvas* BeginJob(const std::string&, bool) override { return &lap; }
  int Resolution() const override { return 254; }
  bool NewPage() override { return true; }
  bool EndJob() override { return true; }
  // Not cleared between pages or jobs: texts of later pages are added after those of earlier ones.
  Rajzlap lap;
};

// A printer that records each job.
class Nyomtato : public nyomt::Nyomtato {
 public:
  bool valaszt = true;
  int valasztasok = 0;
  std::vector<std::pair<size_t, nyomt::Kimenet>> munkak;   // pages printed, settings
  // Stands for the printer choice; with valaszt set to false it acts like a user who cancels.
  bool Valasztas(bool) override {
    ++valasztasok;
    return valaszt;
  }
  void Nyomtatas(const std::vector<nyomt::Oldal>& oldalak, const nyomt::Kimenet& k) override {
    // Records the pages left after the settings are applied, not the number handed over: with one
    // page asked for out of three it is 1.
    munkak.push_back({nyomt::NyomtatandoOldalak(oldalak, k).size(), k});
  }
};

// Three pages of which the last is not closed by a form feed. The literals are split after some
// escapes because a hex escape takes in every hex digit that follows it.
const std::string kHaromOldal = "egy\r\n\x07\x0C" "ketto\r\n\x07\x0C" "harom\r\n";

class TNyomtTest : public kit::TestEnv {
 protected:
  // The base set-up comes first, then the company, the default print settings and last the
  // recording printer; tests that change a setting do so after this.
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    NYCONFalapertek();
    nyomt::NyomtatoBeallitas(&nyomtato);
  }
  void TearDown() override {
    // The registered printer is a member of this fixture, so it is taken back before the fixture
    // goes away.
    nyomt::NyomtatoBeallitas(nullptr);
    kit::TestEnv::TearDown();
  }
  // Has to run before the window is shown, since the preview works from this file.
  void Nyomtatas(const std::string& bajtok) { kit::WriteText(NyomtatFajlNev(), bajtok); }
  // Calls the paint handler directly on a fresh surface, so the result holds just the page shown
  // at that moment.
  static Rajzlap Festes(TNyomt& f) {
    Rajzlap r;
    f.NyomtLista.OnPaint(r);
    return r;
  }
  Nyomtato nyomtato;
};

TEST_F(TNyomtTest, PagingShowsTheRightPageAndLabel) {
  Nyomtatas(kHaromOldal);
  kit::Drive<TNyomt>([](TNyomt& f) {
    EXPECT_EQ(f.Label2.Caption, "1. oldal");
    EXPECT_EQ(f.Eszazalek.Text, "100 %");
    // The first line of a page is drawn 8 pixels from the top of the picture.
    EXPECT_EQ(Festes(f).Sor(8), "egy");
    // There is no page before the first, so the click leaves the page at 1.
    h::Click(f.ElozoOldal);
    EXPECT_EQ(f.oldal, 1);
    h::Click(f.KovetkezoOldal);
    EXPECT_EQ(f.Label2.Caption, "Ez a 2. oldal");
    EXPECT_EQ(Festes(f).Sor(8), "ketto");
    h::Click(f.UtolsoOldal);
    EXPECT_EQ(f.Label2.Caption, "Ez a 3. oldal");
    EXPECT_EQ(Festes(f).Sor(8), "harom");
    h::Click(f.KovetkezoOldal);   // beyond the last page: empty
    EXPECT_TRUE(Festes(f).szovegek.empty());
    h::Click(f.ElsoOldal);
    EXPECT_EQ(f.Label2.Caption, "Ez a 1. oldal");
  });
  EXPECT_TRUE(kit::AllAnswered());
}

// The last page is found with or without a closing form feed, and a form feed at the very end does
// not open an empty page after it. A printout with no page break has nothing to jump to, so no
// page number is asked for.
TEST_F(TNyomtTest, LastPageAndJump) {
  struct Case {
    const char* name;
    std::string nyomtatas;
    int utolso;   // page after "Utolsó oldal" from page 1
    bool ugras;   // the jump asks for a page
  };
  const Case cases[] = {
      {"no page break: nothing to page to", "egy\r\n", 1, false},
      {"every page closed", "egy\r\n\x0C" "ketto\r\n\x0C", 2, true},
      {"last page not closed is still the last page", kHaromOldal, 3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Nyomtatas(c.nyomtatas);
    // An answer is queued only where the jump asks for one; a leftover answer would fail the
    // AllAnswered check below.
    if (c.ugras) h::QueueInput("2");
    kit::Drive<TNyomt>([&](TNyomt& f) {
      h::Click(f.UtolsoOldal);
      EXPECT_EQ(f.oldal, c.utolso);
      h::Click(f.ElsoOldal);
      h::Click(f.UgrasGomb);
      EXPECT_EQ(f.oldal, c.ugras ? 2 : 1);
    });
    if (c.ugras) {
      ASSERT_FALSE(h::Log().empty());
      EXPECT_EQ(h::Log().back().caption, "Oldalszám");
    }
    EXPECT_TRUE(kit::AllAnswered());
    // Clears the log and the queue, so that Log().back() in the next case is about that case.
    h::Reset();
  }
}

TEST_F(TNyomtTest, JumpPresetIsThePageCountAndATextShowsTheFirstPage) {
  Nyomtatas(kHaromOldal);
  h::QueueInput("abc");
  kit::Drive<TNyomt>([](TNyomt& f) {
    h::Click(f.UgrasGomb);
    // Text that is no number counts as page 0: the label says so, but the picture shows the first
    // page.
    EXPECT_EQ(f.oldal, 0);
    EXPECT_EQ(f.Label2.Caption, "0. oldal");
    EXPECT_EQ(Festes(f).Sor(8), "egy");
  });
  EXPECT_EQ(h::Log().back().text, "");   // empty prompt
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(TNyomtTest, ZoomScalesEverySizeAndStaysBetweenOneAndTwoHundred) {
  // Three runs in three sizes: "a" in the normal 11, "b" in the 8 set by the escape, "c" in the
  // medium size set by the control byte before it.
  Nyomtatas("a\\\\FONTSIZE=08\\b\x06" "c\r\n");
  kit::Drive<TNyomt>([](TNyomt& f) {
    int szel100 = f.NyomtLista.Width;
    h::Fill(f.Eszazalek, "150");
    h::Press(f.Eszazalek, ui::VK_RETURN);
    EXPECT_EQ(f.Eszazalek.Text, "150 %");
    EXPECT_GT(f.NyomtLista.Width, szel100);
    Rajzlap r = Festes(f);
    ASSERT_EQ(r.szovegek.size(), 3u);
    // 11 at 150 % is 16.5 and comes out as 16, while 9 at 150 % is 13.5 and comes out as 14.
    // Cutting off the fraction would give 13 for the second, and rounding halves up would give 17
    // for the first.
    EXPECT_EQ(r.szovegek[0].meret, 16);   // 11 at 150 %
    EXPECT_EQ(r.szovegek[1].meret, 12);   // the escape's 8
    EXPECT_EQ(r.szovegek[2].meret, 14);   // medium 9
    h::Fill(f.Eszazalek, "250");
    h::Press(f.Eszazalek, ui::VK_RETURN);
    EXPECT_EQ(f.Eszazalek.Text, "200 %");
    // The lower limit is 100, not 1: a typed 50 comes back as 100 %, just as 250 came back as 200
    // %.
    h::Fill(f.Eszazalek, "50");
    h::Press(f.Eszazalek, ui::VK_RETURN);
    EXPECT_EQ(f.Eszazalek.Text, "100 %");
  });
}

// A 10 MB line is laid out once and drawn only as far as the picture reaches.
TEST_F(TNyomtTest, ALongLineIsCutAtThePictureWidth) {
  std::string nyomtatas(10 << 20, 'x');
  nyomtatas += "\r\nvege\r\n";
  Nyomtatas(nyomtatas);
  kit::Drive<TNyomt>([](TNyomt& f) {
    // Painting is repeated to show that cutting the line for one picture does not alter the stored
    // page.
    for (int festes = 0; festes < 3; ++festes) {
      Rajzlap r = Festes(f);
      ASSERT_EQ(r.szovegek.size(), 2u);
      // Cells are 11 wide and start at 8, so (1000 - 8 + 10) / 11 = 91. The last one begins at 8 +
      // 90 * 11 = 998 and is drawn although it runs over the edge.
      EXPECT_EQ(r.szovegek[0].s.size(), static_cast<size_t>((1000 - 8 + 10) / 11));  // cells touching the picture
      // The second line starts at 34: the 8 at the top, 22 for a character at size 11 and 4
      // between lines.
      EXPECT_EQ(r.Sor(8 + 22 + 4), "vege");
    }
  });
}

TEST_F(TNyomtTest, EveryPageOfALongPrintoutIsReachedThroughTheIndex) {
  std::string s;
  // Odd pages switch bold on and even pages switch it off, so a page found at a wrong place would
  // also show the wrong weight: 5000 is plain and 4999 bold.
  for (int i = 1; i <= 5000; ++i) s += (i % 2 ? "\x01" : "\x02") + std::string("lap ") + std::to_string(i) + "\r\n\x0C";
  Nyomtatas(s);
  h::QueueInput("4321");
  kit::Drive<TNyomt>([](TNyomt& f) {
    h::Click(f.UtolsoOldal);
    EXPECT_EQ(f.oldal, 5000);
    Rajzlap r = Festes(f);
    EXPECT_EQ(r.Sor(8), "lap 5000");
    EXPECT_FALSE(r.szovegek[0].felkover);
    h::Click(f.ElozoOldal);
    r = Festes(f);
    EXPECT_EQ(r.Sor(8), "lap 4999");
    EXPECT_TRUE(r.szovegek[0].felkover);
    h::Click(f.UgrasGomb);
    EXPECT_EQ(Festes(f).Sor(8), "lap 4321");
  });
  EXPECT_EQ(h::Log().back().answer, "4321");
  EXPECT_TRUE(kit::AllAnswered());
}

// Pages further on in a long printout, the last page and a jump back come out with the font
// state carried from the start.
TEST_F(TNyomtTest, PagesOfALongPrintoutKeepTheFontStateFromTheStart) {
  std::string s;
  // Pages whose number divides by three are plain, the rest bold. The last page, 5000, is bold
  // (5000 = 3 * 1666 + 2), so going back from it to page 3 would show at once if the bold state
  // were carried over from the page left.
  for (int i = 1; i <= 5000; ++i) s += (i % 3 ? "\x01" : "\x02") + std::string("lap ") + std::to_string(i) + "\r\n\x0C";
  Nyomtatas(s);
  h::QueueInput("3");
  kit::Drive<TNyomt>([](TNyomt& f) {
    EXPECT_EQ(Festes(f).Sor(8), "lap 1");
    h::Click(f.KovetkezoOldal);
    h::Click(f.KovetkezoOldal);
    Rajzlap r = Festes(f);
    EXPECT_EQ(r.Sor(8), "lap 3");
    EXPECT_FALSE(r.szovegek[0].felkover);
    h::Click(f.UtolsoOldal);
    EXPECT_EQ(f.oldal, 5000);
    // Reaching the last page leaves one index entry for each page.
    EXPECT_EQ(f.index.size(), 5000u);
    h::Click(f.UgrasGomb);
    r = Festes(f);
    EXPECT_EQ(r.Sor(8), "lap 3");
    EXPECT_FALSE(r.szovegek[0].felkover);
  });
  EXPECT_EQ(h::Log().back().answer, "3");
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(TNyomtTest, BoxCellsOfConsecutiveLinesJoin) {
  Nyomtatas("\x14\r\n\x14\r\n");
  kit::Drive<TNyomt>([](TNyomt& f) {
    Rajzlap r = Festes(f);
    ASSERT_EQ(r.vonalak.size(), 2u);
    // The lower end of the first stroke is the upper end of the second, so the 4 pixels between
    // lines are bridged and a box has no gaps in its sides.
    EXPECT_EQ(r.vonalak[0].y2, r.vonalak[1].y1);
    // The stroke runs down the middle of the cell: 8 + 11 / 2 = 13 in whole numbers.
    EXPECT_EQ(r.vonalak[0].x1, 8 + 11 / 2);
  });
}

TEST_F(TNyomtTest, PrintsEveryPageOrTheShownOne) {
  Nyomtatas(kHaromOldal);
  // Changed from the default so that the second job can show that the margin setting really
  // travels to the printer.
  NYCONFrek.BalMargo = 12;
  kit::Drive<TNyomt>([](TNyomt& f) {
    h::Click(f.NyomtatGomb);
    h::Click(f.KovetkezoOldal);
    h::Click(f.KovetkezoOldal);
    // With the box ticked only the page on view is printed, here page 3 after two steps forward.
    // The first job ran before the tick and took all three.
    h::Check(f.EgyOldal, true);
    h::Click(f.NyomtatGomb);
  });
  ASSERT_EQ(nyomtato.munkak.size(), 2u);
  EXPECT_EQ(nyomtato.munkak[0].first, 3u);
  EXPECT_FALSE(nyomtato.munkak[0].second.egyOldal);
  EXPECT_EQ(nyomtato.munkak[1].first, 1u);
  EXPECT_EQ(nyomtato.munkak[1].second.oldal, 3);
  EXPECT_EQ(nyomtato.munkak[1].second.balMargo, 12);
  EXPECT_EQ(h::Messages(), (std::vector<std::string>{"Nyomtatás kész", "Nyomtatás kész"}));
}

// The window layer's printer gets every page on a canvas of its own, from the layout's margins,
// and the bar follows the pages.
TEST_F(TNyomtTest, PrintsThroughTheWindowLayersPrinter) {
  // Hides the outer Papir within this test. It also reads the window's progress bar at every page
  // end, for which it needs the window itself.
  class Papir : public ui::Printer {
   public:
    explicit Papir(TNyomt& f) : f_(f) {}
    bool Setup(bool fekvo) override {
      this->fekvo = fekvo;
      return true;
    }
    ui::Canvas* BeginJob(const std::string& cim, bool) override {
      this->cim = cim;
      lapok = 1;
      return &lap;
    }
    int Resolution() const override { return 254; }   // 1000 pixels are 100 mm: 10 pixels a millimetre
    bool NewPage() override {
      // The bar is read as a new page begins, so it holds the number of the page just finished;
      // EndJob does the same for the last page, which no NewPage follows.
      allasok.push_back(f_.ProgressBar1.Position);
      ++lapok;
      return true;
    }
    bool EndJob() override {
      allasok.push_back(f_.ProgressBar1.Position);
      return true;
    }
    Rajzlap lap;
    std::string cim;
    bool fekvo = false;
    int lapok = 0;
    std::vector<int> allasok;

   private:
    TNyomt& f_;
  } papir(ui::Ablak<TNyomt>());
  // With the fixture's printer removed, the job goes to the one set in the window layer on the
  // next line.
  nyomt::NyomtatoBeallitas(nullptr);
  ui::SetPrinter(&papir);
  Nyomtatas(kHaromOldal);
  NYCONFrek.BalMargo = 12;
  elforgatas = true;
  kit::Drive<TNyomt>([](TNyomt& f) { h::Click(f.NyomtatGomb); });
  // The printer is a local object, so the window layer has to let go of it before the test ends.
  ui::SetPrinter(nullptr);
  EXPECT_TRUE(papir.fekvo);
  EXPECT_EQ(papir.cim, "Salvix - nyomtatási eredmény");
  EXPECT_EQ(papir.lapok, 3);
  EXPECT_EQ(papir.allasok, (std::vector<int>{1, 2, 3}));
  ASSERT_FALSE(papir.lap.szovegek.empty());
  // The left margin of 12 millimetres at 10 pixels a millimetre.
  EXPECT_EQ(papir.lap.szovegek[0].x, 120);
  EXPECT_EQ(papir.lap.Sor(0), "egyketto" "harom");   // the pages, each from the top
  EXPECT_EQ(h::Messages(), (std::vector<std::string>{"Nyomtatás kész"}));
}

// A page taller than the paper prints smaller, every page alike, so its last line (a report's
// page totals) is not lost off the bottom; a page that fits keeps its size.
TEST_F(TNyomtTest, APageTallerThanThePaperPrintsSmallerToFit) {
  // Prints one text on a paper of its own and returns a copy of what was drawn, so the result
  // outlives the printer.
  auto nyomtat = [this](const std::string& bajtok) {
    Papir papir;
    nyomt::NyomtatoBeallitas(nullptr);
    ui::SetPrinter(&papir);
    Nyomtatas(bajtok);
    kit::Drive<TNyomt>([](TNyomt& f) { h::Click(f.NyomtatGomb); });
    ui::SetPrinter(nullptr);
    return papir.lap.szovegek;
  };
  std::string hosszu = "\x07";
  // Sixty lines at 22 + 4 pixels need 1560, well over the 1000 the paper has.
  for (int i = 1; i <= 60; ++i) hosszu += "sor " + std::to_string(i) + "\r\n";
  const auto sorok = nyomtat(hosszu + "\x0C" + "rovid\r\n");
  ASSERT_FALSE(sorok.empty());
  const auto utolso = std::find_if(sorok.begin(), sorok.end(), [](const auto& t) { return t.s == "sor 60"; });
  ASSERT_NE(utolso, sorok.end());
  // The lower edge of the last line, which is its top plus twice the font size, must still be on
  // the paper.
  EXPECT_LE(utolso->y + 2 * utolso->meret, 1000);
  EXPECT_LT(utolso->meret, 11);
  EXPECT_EQ(sorok.back().s, "rovid");
  EXPECT_EQ(sorok.back().meret, utolso->meret) << "every page of the job at one size";
  const auto rovid = nyomtat("\x07egy sor\r\n");
  ASSERT_EQ(rovid.size(), 1u);
  // A page that fits keeps the normal size 11, so the shrinking of the earlier job has left
  // nothing behind.
  EXPECT_EQ(rovid[0].meret, 11);
}

// Whether a page fits is decided by its lowest character, whatever the size its line ends move by:
// small-print lines that end in one large word reach lower than the lines alone.
TEST_F(TNyomtTest, APageFitsByItsLowestCharacterNotOnlyByItsLines) {
  // 54 small lines take the text down to 54 * (14 + 4) = 972 of the 1000 the paper has.
  std::string sorok = "\x03";
  for (int i = 0; i < 54; ++i) sorok += "s\r\n";
  struct Eset {
    const char* nev;
    std::string vege;
    bool kisebb;
  };
  // The word stands on the line that starts at 972. In the small size it is 14 high and ends at
  // 986, in the large size it is 44 high and would end at 1016. Only the second page has to
  // shrink, though both have the same number of lines.
  for (const Eset& e : {Eset{"a small last word ends at 986", "VEGE", false},
                        Eset{"a large last word would end at 1016", "\x08VEGE", true}}) {
    SCOPED_TRACE(e.nev);
    Papir papir;
    nyomt::NyomtatoBeallitas(nullptr);
    ui::SetPrinter(&papir);
    Nyomtatas(sorok + e.vege);
    // The sum above starts from the top of the paper, so the top margin must be 0.
    NYCONFrek.FentMargo = 0;
    kit::Drive<TNyomt>([](TNyomt& f) { h::Click(f.NyomtatGomb); });
    ui::SetPrinter(nullptr);
    ASSERT_FALSE(papir.lap.szovegek.empty());
    const auto& vege = papir.lap.szovegek.back();
    ASSERT_EQ(vege.s, "VEGE");
    EXPECT_LE(vege.y + 2 * vege.meret, 1000);
    // Small print is size 7 unscaled; a first character below that means the whole page was made
    // smaller.
    EXPECT_EQ(papir.lap.szovegek.front().meret < 7, e.kisebb);
  }
}

TEST_F(TNyomtTest, CancelledPrinterChoicePrintsNothing) {
  Nyomtatas(kHaromOldal);
  nyomtato.valaszt = false;
  kit::Drive<TNyomt>([](TNyomt& f) { h::Click(f.NyomtatGomb); });
  // The choice was offered once, and after the refusal neither a job nor the "ready" message
  // follows.
  EXPECT_EQ(nyomtato.valasztasok, 1);
  EXPECT_TRUE(nyomtato.munkak.empty());
  EXPECT_TRUE(h::Messages().empty());
}

TEST_F(TNyomtTest, PrinterErrorGoesToTheErrorHandler) {
  // Inherits the printer choice that says yes, so the error comes from the printing itself.
  class Hibas : public Nyomtato {
    void Nyomtatas(const std::vector<nyomt::Oldal>&, const nyomt::Kimenet&) override {
      throw std::runtime_error("A nyomtató nem válaszol");
    }
  } hibas;
  nyomt::NyomtatoBeallitas(&hibas);
  Nyomtatas(kHaromOldal);
  kit::Drive<TNyomt>([](TNyomt& f) {
    h::Click(f.NyomtatGomb);
    // The error ends the job but not the window: the user can try again from the same preview.
    EXPECT_TRUE(f.Showing());
  });
  EXPECT_TRUE(h::WasShownContaining("A nyomtató nem válaszol"));
  EXPECT_FALSE(h::WasShown("Nyomtatás kész"));
}

TEST_F(TNyomtTest, SaveAsText) {
  Nyomtatas("\x01" "Cím\x02\r\n\x07\x0C" "Lap 2\r\n");
  // Three clicks on the save button take these three answers in order: a good path, a cancel, and
  // a path in a folder that does not exist.
  h::QueueInput(CegFajl("eredmeny.txt"));   // the preset, confirmed
  h::QueueCancel();
  h::QueueInput(W + "/nincs/x.txt");
  kit::Drive<TNyomt>([](TNyomt& f) {
    h::Click(f.FilebaNyomtatGomb);
    h::Click(f.FilebaNyomtatGomb);
    h::Click(f.FilebaNyomtatGomb);
  });
  // The font control bytes are dropped from the text file, while the form feed between the pages
  // stays.
  EXPECT_EQ(kit::ReadText(CegFajl("eredmeny.txt")), "Cím\r\n\x0C" "Lap 2\r\n");
  const auto& log = h::Log();
  ASSERT_GE(log.size(), 1u);
  EXPECT_EQ(log[0].caption, "Nyomtatás mentése file-ba");
  EXPECT_EQ(log[0].text, "Hova:");
  // Two messages for three clicks: the cancelled save says nothing.
  EXPECT_EQ(h::Messages(), (std::vector<std::string>{"A mentés megtörtént.",
                                                     "A mentés nem sikerült, a fájl nem írható: " + W + "/nincs/x.txt"}));
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(TNyomtTest, ShowingAPrintoutClearsTheLandscapeFlagAfterwards) {
  Nyomtatas("a\r\n");
  elforgatas = true;
  bool fekvoAlatt = false;
  h::OnShow<TNyomt>([&](TNyomt& f) {
    // Copied out from inside the showing, because the flag is cleared by the time NyomtatasMutatas
    // returns.
    fekvoAlatt = elforgatas;
    EXPECT_EQ(f.Label1.Caption, "Nyomtatási eredmény");
    EXPECT_GT(f.NyomtLista.Width, f.NyomtLista.Height) << "landscape picture";
  });
  NyomtatasMutatas();
  EXPECT_TRUE(fekvoAlatt);
  EXPECT_FALSE(elforgatas);
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(TNyomtTest, RawOutputOfTheShownPageThenThePrinterForTheFile) {
  Nyomtatas(kHaromOldal);
  kit::Drive<TNyomt>([](TNyomt& f) {
    h::Click(f.KovetkezoOldal);
    h::Check(f.EgyOldal, true);
    // Registered from inside the preview's script, before the click that opens this second window
    // on top of the first.
    h::OnShow<TDOSnyForm>([](TDOSnyForm& d) {
      EXPECT_EQ(d.CBport.ItemIndex, 0);
      h::Click(d.RBepson);
      h::Select(d.CBport, 2);
      h::Click(d.NyomtatGomb);
      EXPECT_FALSE(d.Showing());
    });
    h::Click(f.DOSnyomtGomb);
  });
  // Only page 2 is written. With the Epson codes chosen, its size byte \x07 becomes ESC P, and the
  // form feed goes through unchanged.
  EXPECT_EQ(kit::ReadText(NyersFajlNev()), "ketto\r\n\x1BP\x0C");
  ASSERT_EQ(nyomtato.munkak.size(), 1u);
  EXPECT_TRUE(nyomtato.munkak[0].second.egyOldal);
  // The printer job made for the file keeps to the page shown in the preview too.
  EXPECT_EQ(nyomtato.munkak[0].second.oldal, 2);
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(TNyomtTest, RawOutputToAPortNeedsNoPrinter) {
  // Sends the first port to an ordinary file, so that the bytes can be read back. The settings
  // have to be loaded again after the file is written.
  kit::WriteText(P + "/telepites.txt", "lpt1=" + P + "/port\r\n");
  TelepitesiBeallitasokBetoltese();
  kit::WriteText(P + "/port", "");   // a port is there before anything is sent to it
  Nyomtatas("a\x01" "b\r\n");
  h::OnShow<TDOSnyForm>([](TDOSnyForm& d) { h::Click(d.NyomtatGomb); });
  ui::Ablak<TDOSnyForm>().ShowModal();
  // With the window's default codes the bold byte becomes the sequence ESC (s4B; the text around
  // it is passed on as it is.
  EXPECT_EQ(kit::ReadText(P + "/port"), "a\x1B(s4Bb\r\n");
  EXPECT_EQ(nyomtato.valasztasok, 0);
}

}  // namespace
