#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "ui/Form.h"
#include "ui/Headless.h"
#include "ui/HeadlessBeillesztes.h"

namespace h = ui::headless;

namespace {

// A small data sheet: two fields, a check box, a combo, a list and the usual buttons.
class TProbaForm : public ui::Form {
 public:
  TProbaForm() : ui::Form("TProbaForm") {
    Caption = "Próba";
    ENev.MaxLength = 5;
    EDatum.EditMask = "!9999.99.99;1; ";
    RogzitesGomb.Default = true;
    MegseGomb.Cancel = true;
    MegseGomb.ModalResult = ui::mrCancel;
    CBjelleg.Items.Assign({"Alma", "Barack", "Birs"});
    Lista.Items.Assign({"egy", "kettő", "három"});
    RogzitesGomb.OnClick = On(&TProbaForm::RogzitesGombClick);
    HibasGomb.OnClick = On(&TProbaForm::HibasGombClick);
    ENev.OnEnter = [this] { naplo.push_back("enter ENev"); };
    ENev.OnExit = [this] { naplo.push_back("exit ENev"); };
    EDatum.OnEnter = [this] { naplo.push_back("enter EDatum"); };
    Lista.OnClick = [this] { naplo.push_back("lista " + std::to_string(Lista.ItemIndex)); };
    auto& l = Layout();
    l.Fields().Field("Név:", ENev).Field("Dátum:", EDatum).Field("Jelleg:", CBjelleg).Field(CBaktiv);
    l.Add(Lista, 1);
    l.Buttons().Add(HibasGomb).Add(RogzitesGomb).Add(MegseGomb);
  }
  ui::Edit ENev{*this, "ENev"};
  ui::Edit EDatum{*this, "EDatum"};
  ui::ComboBox CBjelleg{*this, "CBjelleg"};
  ui::CheckBox CBaktiv{*this, "CBaktiv", "Aktív"};
  ui::ListBox Lista{*this, "Lista"};
  ui::Button HibasGomb{*this, "HibasGomb", "Hibás"};
  ui::Button RogzitesGomb{*this, "RogzitesGomb", "&Rögzítés"};
  ui::Button MegseGomb{*this, "MegseGomb", "&Mégse"};

  int rogzitve = 0;
  std::vector<std::string> naplo;

  void RogzitesGombClick() {
    if (ENev.Text.empty()) {
      ui::ShowMessage("Adja meg a nevet!");
      ENev.SetFocus();
      return;
    }
    ++rogzitve;
    ModalResult = ui::mrOk;
  }
  void HibasGombClick() { throw std::runtime_error("'abc' is not a valid integer value"); }
};

class TBelsoForm : public ui::Form {
 public:
  TBelsoForm() : ui::Form("TBelsoForm") { Caption = "Belső"; }
};

class Windows : public kit::TestEnv {};

}  // namespace

TEST_F(Windows, ExceptionInAClickEndsThatActionWithTheErrorMessageAndTheWindowGoesOn) {
  int result = kit::Drive<TProbaForm>([](TProbaForm& f) {
    h::Click(f.HibasGomb);
    EXPECT_TRUE(f.Showing());
    h::Fill(f.ENev, "Kiss");
    h::Click(f.RogzitesGomb);
  });
  EXPECT_EQ(result, ui::mrOk);
  EXPECT_EQ(ui::Ablak<TProbaForm>().rogzitve, 1);
  ASSERT_EQ(h::Messages().size(), 1u);
  EXPECT_NE(h::Messages()[0].find("Üzenet: \"'abc' is not a valid integer value\""), std::string::npos);
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(Windows, EnterClicksTheDefaultButtonAndEscTheCancelButton) {
  int result = kit::Drive<TProbaForm>([](TProbaForm& f) {
    h::Press(f.ENev, ui::VK_RETURN);   // empty name: refused with a message, focus back on the name
    EXPECT_TRUE(f.Showing());
    EXPECT_TRUE(f.ENev.Focused());
    h::Press(f.ENev, ui::VK_ESCAPE);
  });
  EXPECT_EQ(result, ui::mrCancel);
  EXPECT_TRUE(h::WasShown("Adja meg a nevet!"));
  EXPECT_EQ(ui::Ablak<TProbaForm>().rogzitve, 0);
}

TEST_F(Windows, KeyPreviewSeesKeysFirstAndCanTakeThem) {
  // The data sheets' convention: Enter moves to the next field, Shift+Enter back.
  auto& f = ui::Ablak<TProbaForm>();
  f.KeyPreview = true;
  f.OnKeyDown = [&f](int& key, ui::Shift s) {
    if (key != ui::VK_RETURN) return;
    f.SelectNext(f.ActiveControl(), !s.shift);
    key = 0;
  };
  kit::Drive<TProbaForm>([](TProbaForm& f) {
    h::Press(f.ENev, ui::VK_RETURN);
    EXPECT_TRUE(f.EDatum.Focused());
    h::PressOnFocused(ui::VK_RETURN, {.shift = true});
    EXPECT_TRUE(f.ENev.Focused());
    EXPECT_EQ(f.rogzitve, 0);     // the default button never saw the Enter
  });
  EXPECT_EQ(f.naplo, (std::vector<std::string>{"enter ENev", "exit ENev", "enter EDatum", "enter ENev"}));
}

TEST_F(Windows, TypingHonoursMaskLengthAndReadOnly) {
  struct Case {
    const char* name;
    const char* mask;
    int maxLength;
    bool readOnly;
    const char* typed;
    const char* text;
  } cases[] = {
      {"date digits only", "!9999.99.99;1; ", 0, false, "20150310", "2015.03.10"},
      {"date with its points", "!9999.99.99;1; ", 0, false, "2015.03.10", "2015.03.10"},
      {"letters do not fit a date", "!9999.99.99;1; ", 0, false, "2015ab03", "2015.03.  "},
      {"too long a date", "!9999.99.99;1; ", 0, false, "201503101", "2015.03.10"},
      {"the date separator is the point", "!0000/00/00;8;_", 0, false, "20150708", "2015.07.08"},
      {"literals left out of the text", "00-00;0;_", 0, false, "1234", "1234"},
      {"upper case mask", ">LL;1;_", 0, false, "ab", "AB"},
      {"accented letters count as letters", "LL;1;_", 0, false, "őű", "őű"},
      {"maximum length", "", 3, false, "abcdef", "abc"},
      {"read only", "", 0, true, "abc", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui::Form f("TForm");
    ui::Edit e{f, "E"};
    e.EditMask = c.mask;
    e.MaxLength = c.maxLength;
    e.ReadOnly = c.readOnly;
    int changes = 0;
    e.OnChange = [&] { ++changes; };
    h::Type(e, c.typed);
    EXPECT_EQ(e.Text, c.text);
    EXPECT_EQ(changes > 0, !c.readOnly);
  }
}

TEST_F(Windows, BackspaceTakesBackTheLastInputOfAMask) {
  ui::Form f("TForm");
  ui::Edit e{f, "E"};
  e.EditMask = "!9999.99.99;1; ";
  h::Type(e, "201503");
  h::Press(e, ui::VK_BACK);
  EXPECT_EQ(e.Text, "2015.0 .  ");
}

TEST_F(Windows, CloseQueryCanKeepTheWindowOpen) {
  auto& f = ui::Ablak<TProbaForm>();
  int asked = 0;
  f.OnCloseQuery = [&](bool& can) { can = ++asked > 1; };
  int result = kit::Drive<TProbaForm>([](TProbaForm& f) {
    h::Click(f.MegseGomb);
    EXPECT_TRUE(f.Showing());
    EXPECT_EQ(f.ModalResult, ui::mrNone);
    h::Click(f.MegseGomb);
    EXPECT_FALSE(f.Showing());
  });
  EXPECT_EQ(result, ui::mrCancel);
  EXPECT_EQ(asked, 2);
}

TEST_F(Windows, NestedWindowsRunTheirOwnScriptsAndAnUnscriptedWindowIsReported) {
  auto& f = ui::Ablak<TProbaForm>();
  int inner = 0;
  f.RogzitesGomb.OnClick = [&] { inner = ui::Ablak<TBelsoForm>().ShowModal(); };
  kit::Drive<TProbaForm>([](TProbaForm& f) {
    h::OnShow<TBelsoForm>([](TBelsoForm& b) { b.ModalResult = ui::mrYes; b.Close(); });
    h::Click(f.RogzitesGomb);
    h::Click(f.RogzitesGomb);   // no script the second time
  });
  EXPECT_EQ(inner, ui::mrCancel);
  EXPECT_EQ(h::ShownWindows(), (std::vector<std::string>{"Próba", "Belső", "Belső"}));
  EXPECT_EQ(h::UnansweredCount(), 1);
  EXPECT_FALSE(kit::AllAnswered());
}

TEST_F(Windows, DisabledOrHiddenControlsCannotBeUsedAndAreSkippedByTab) {
  auto& f = ui::Ablak<TProbaForm>();
  f.EDatum.Enabled = false;
  f.CBjelleg.Visible = false;
  EXPECT_THROW(h::Click(f.EDatum), std::logic_error);
  h::Press(f.ENev, ui::VK_TAB);
  EXPECT_TRUE(f.CBaktiv.Focused());
  h::Press(f.CBaktiv, ui::VK_TAB, {.shift = true});
  EXPECT_TRUE(f.ENev.Focused());
}

TEST_F(Windows, ListsAndChoicesFollowTheKeyboard) {
  auto& f = ui::Ablak<TProbaForm>();
  h::Press(f.Lista, ui::VK_DOWN);
  h::Press(f.Lista, ui::VK_END);
  h::Press(f.Lista, ui::VK_DOWN);    // already at the end: nothing happens
  h::Type(f.Lista, "k");             // the list's own first-letter jump
  EXPECT_EQ(f.naplo, (std::vector<std::string>{"lista 0", "lista 2", "lista 1"}));
  h::Type(f.CBjelleg, "bb");
  EXPECT_EQ(f.CBjelleg.Current(), "Birs");
  h::Check(f.CBaktiv, true);
  h::Check(f.CBaktiv, true);
  EXPECT_TRUE(f.CBaktiv.Checked);
}

TEST_F(Windows, RadioButtonsOfAGroupExcludeEachOther) {
  ui::Form f("TForm");
  ui::RadioButton a{f, "RBa", "A"}, b{f, "RBb", "B"}, c{f, "RBc", "C", 1};
  a.Checked = true;
  c.Checked = true;
  h::Click(b);
  EXPECT_FALSE(a.Checked);
  EXPECT_TRUE(b.Checked);
  EXPECT_TRUE(c.Checked);
}

TEST_F(Windows, OneInstancePerWindowClassUntilTheTestEnds) {
  auto& a = ui::Ablak<TProbaForm>();
  a.rogzitve = 7;
  EXPECT_EQ(&ui::Ablak<TProbaForm>(), &a);
  h::Reset();
  EXPECT_EQ(ui::Ablak<TProbaForm>().rogzitve, 0);
}

TEST_F(Windows, FileAndFolderChoicesAreAnsweredFromTheQueue) {
  h::QueueFile("/tmp/export.csv");
  h::QueueCancel();
  std::string name = "alap.csv";
  EXPECT_TRUE(ui::SaveFileDialog("Mentés", "CSV fájl (*.csv)|*.csv", name));
  EXPECT_EQ(name, "/tmp/export.csv");
  std::string folder = "/";
  EXPECT_FALSE(ui::SelectFolder("Könyvtár", folder));
  EXPECT_EQ(folder, "/");
  EXPECT_TRUE(kit::AllAnswered());
  EXPECT_FALSE(ui::OpenFileDialog("Megnyitás", "", name));
  EXPECT_EQ(h::UnansweredCount(), 1);
}

TEST_F(Windows, StringGridCellsAreTypedAndTheMoveCanBeRefused) {
  ui::Form f("TForm");
  ui::StringGrid g{f, "Racs"};
  g.SetColCount(3);
  g.SetRowCount(3);
  g.Editing = true;
  std::vector<std::string> set;
  g.OnSetEditText = [&](int c, int r, const std::string& v) { set.push_back(std::to_string(c) + std::to_string(r) + v); };
  g.OnSelectCell = [](int c, int, bool& can) { can = c != 2; };
  h::SetCell(g, 1, 2, "12");
  EXPECT_EQ(g.Cell(1, 2), "12");
  EXPECT_FALSE(h::SelectCell(g, 2, 1));
  EXPECT_EQ(g.Col, 1);
  EXPECT_FALSE(h::SelectCell(g, 0, 1));   // fixed column
  g.SetColCount(2);
  EXPECT_EQ(g.Cell(1, 2), "12");          // cells survive a resize
  EXPECT_EQ(set, (std::vector<std::string>{"1212"}));
}

TEST_F(Windows, MenuItemsRunTheirHandlersAndOnlyWhenEnabled) {
  ui::Form f("TForm");
  ui::MainMenu menu{f, "MainMenu1"};
  ui::MenuItem torzs{menu, "Torzsadatok1", "&Törzsadatok"};
  ui::MenuItem dolgozok{torzs, "Dolgozok1", "&Dolgozók", "F2"};
  int n = 0;
  dolgozok.OnClick = [&] { ++n; };
  h::Choose(dolgozok);
  torzs.Enabled = false;
  EXPECT_THROW(h::Choose(dolgozok), std::logic_error);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(f.Menu, &menu);
}

namespace {

// Records which windows the backend was asked to bring up to date, and lets a test act inside
// a modal loop as a person would.
class FelvevoBackend final : public ui::FormBackend {
 public:
  std::function<void(ui::Form&)> modalban;
  std::vector<std::string> szinkron;
  void RunModal(ui::Form& f) override {
    if (modalban) modalban(f);
  }
  void Show(ui::Form&) override {}
  void Closed(ui::Form&) override {}
  void Sync(ui::Form& f) override { szinkron.push_back(f.Caption); }
  void Destroyed(ui::Form&) override {}
};

class TMasodikForm : public ui::Form {
 public:
  TMasodikForm() : ui::Form("TMasodikForm") {
    Caption = "belső";
    Gomb.OnClick = [this] { Cimke.Caption = "kész"; };
    Bezar.ModalResult = ui::mrOk;
    Layout().Add(Cimke).Add(Gomb).Add(Bezar);
  }
  ui::Button Bezar{*this, "Bezar", "Bezár"};
  ui::Label Cimke{*this, "Cimke", ""};
  ui::Button Gomb{*this, "Gomb", "Gomb"};
};

class TElsoForm : public ui::Form {
 public:
  TElsoForm() : ui::Form("TElsoForm") {
    Caption = "külső";
    Nyito.OnClick = [] { ui::Ablak<TMasodikForm>().ShowModal(); };
    Layout().Add(Nyito);
  }
  ui::Button Nyito{*this, "Nyito", "Nyit"};
};

}  // namespace

TEST(FormEvents, AWindowOpenedFromAHandlerUpdatesItsScreenAfterEachEvent) {
  ui::headless::Reset();
  FelvevoBackend b;
  ui::SetFormBackend(&b);
  auto& belso = ui::Ablak<TMasodikForm>();
  b.modalban = [&](ui::Form& f) {
    if (&f != &belso) return;
    b.szinkron.clear();
    ui::input::Click(belso.Gomb);
    EXPECT_EQ(b.szinkron, (std::vector<std::string>{"külső", "belső"}));
    ui::input::Click(belso.Bezar);
  };
  auto& kulso = ui::Ablak<TElsoForm>();
  b.modalban = [&, inner = b.modalban](ui::Form& f) {
    if (&f == &kulso) ui::input::Click(kulso.Nyito);
    else inner(f);
  };
  kulso.ShowModal();
  ui::SetFormBackend(nullptr);
  EXPECT_EQ(belso.Cimke.Caption, "kész");
  ui::headless::Reset();
}

TEST_F(Windows, ADateFieldRefusesADayTheCalendarHasNotWhenLeftButLetsItGoForCancel) {
  int result = kit::Drive<TProbaForm>([](TProbaForm& f) {
    h::Fill(f.ENev, "Kiss");
    h::Fill(f.EDatum, "20150230");
    h::Press(f.EDatum, ui::VK_TAB);
    EXPECT_TRUE(f.EDatum.Focused());
    // A click on a button is a leave as well: the focus stays and the button does nothing.
    h::Click(f.RogzitesGomb);
    EXPECT_TRUE(f.EDatum.Focused());
    EXPECT_EQ(f.rogzitve, 0);
    // Half a date is no date either; a blank one may be left (the window decides on storing).
    h::Fill(f.EDatum, "2015.02");
    h::Press(f.EDatum, ui::VK_TAB);
    EXPECT_TRUE(f.EDatum.Focused());
    h::Fill(f.EDatum, "");
    h::Press(f.EDatum, ui::VK_TAB);
    EXPECT_FALSE(f.EDatum.Focused());
    h::Fill(f.EDatum, "20150230");
    h::Click(f.MegseGomb);
  });
  EXPECT_EQ(result, ui::mrCancel);
  EXPECT_EQ(h::Messages(), (std::vector<std::string>{
                               "A(z) \"Dátum\" mezőben hibás a dátum: \"2015.02.30\" (éééé.hh.nn)",
                               "A(z) \"Dátum\" mezőben hibás a dátum: \"2015.02.30\" (éééé.hh.nn)",
                               "A(z) \"Dátum\" mezőben hibás a dátum: \"2015.02.  \" (éééé.hh.nn)"}));
  // The window's own leave handler ran only when the field was really left.
  const auto& naplo = ui::Ablak<TProbaForm>().naplo;
  EXPECT_EQ(std::count(naplo.begin(), naplo.end(), "enter EDatum"), 2);
}

TEST_F(Windows, TheDateCheckNamesTheFieldByItsCaptionAndAFieldMayBringItsOwnCheck) {
  ui::Form f("TForm");
  ui::Label LKelte{f, "LKelte", "&Kelte:"};
  ui::Edit EKelte{f, "EKelte"}, EKezd{f, "EKezd"}, EVege{f, "EVege"}, EKod{f, "EKod"}, ESajat{f, "ESajat"};
  ui::Label LVege{f, "LVege", "Vége"};
  ui::Button Gomb{f, "Gomb", "Tovább"};
  for (ui::Edit* e : {&EKelte, &EKezd, &EVege, &ESajat}) e->EditMask = "!0000/00/00;8;_";
  EKod.EditMask = "99999999;1; ";  // eight digits are no date
  ESajat.ExitCheck = [](const std::string& t) { return t == "9999.99.99" ? std::string() : "Saját: " + t; };
  auto& g = f.Layout().Fields().Field(LKelte, EKelte).Field("Kezdete:", EKezd).Field(ESajat).Grid();
  g.Cell(0, 0, LVege).Cell(0, 1, EVege);
  f.Layout().Add(EKod).Add(Gomb);
  struct Case {
    const char* name;
    ui::Edit& e;
    const char* typed;
    std::string message;
  } cases[] = {
      {"label of the row", EKelte, "20150230", "A(z) \"Kelte\" mezőben hibás a dátum: \"2015.02.30\" (éééé.hh.nn)"},
      {"caption of the row", EKezd, "20151301", "A(z) \"Kezdete\" mezőben hibás a dátum: \"2015.13.01\" (éééé.hh.nn)"},
      {"label of the grid cell on the left", EVege, "00000000",
       "A(z) \"Vége\" mezőben hibás a dátum: \"0000.00.00\" (éééé.hh.nn)"},
      {"a leap day of 2015", EVege, "20150229", "A(z) \"Vége\" mezőben hibás a dátum: \"2015.02.29\" (éééé.hh.nn)"},
      {"a real day", EVege, "20160229", ""},
      {"not a date field", EKod, "20150230", ""},
      {"the field's own check", ESajat, "20150230", "Saját: 2015.02.30"},
      {"the field's own check lets its bound go", ESajat, "99999999", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    h::Reset();
    h::Fill(c.e, c.typed);
    h::Click(Gomb);
    EXPECT_EQ(c.e.Focused(), !c.message.empty());
    EXPECT_EQ(h::Messages(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    c.e.Clear();  // the next case leaves it
  }
}

TEST_F(Windows, AFieldThatSelectsItsTextOnEntryHasItReplacedByWhatIsTyped) {
  ui::Form f("TForm");
  ui::Edit EAdoszam{f, "EAdoszam"}, EKonyvtar{f, "EKonyvtar"};
  EKonyvtar.AutoSelect = true;
  EKonyvtar.OnEnter = [&] {
    if (EKonyvtar.Text.empty()) EKonyvtar.Text = EAdoszam.Text.substr(0, 8);
  };
  h::Fill(EAdoszam, "12345678-2-07");
  h::Type(EKonyvtar, "PROBA");
  EXPECT_EQ(EKonyvtar.Text, "PROBA");
  h::Type(EKonyvtar, "1");  // already in the field: typing goes on
  EXPECT_EQ(EKonyvtar.Text, "PROBA1");
}

namespace {

// A sheet with a text field of every kind a clerk can paste into, and a default button that
// stores. Its fields have captions, so a refusal names them.
class TBeillesztoForm : public ui::Form {
 public:
  TBeillesztoForm() : ui::Form("TBeillesztoForm") {
    Caption = "Beillesztés";
    CBtitulus.Style = ui::ComboBox::Styles::DropDown;
    CBtitulus.Items.Assign({"dr.", "ifj."});
    RogzitesGomb.Default = true;
    MegseGomb.Cancel = true;
    MegseGomb.ModalResult = ui::mrCancel;
    RogzitesGomb.OnClick = [this] { ++rogzitve; };
    auto& l = Layout();
    l.Fields().Field("Név:", ENev).Field("Titulus:", CBtitulus).Field("Záradék:", MZaradek).Field("Egyéb:", EEgyeb);
    l.Buttons().Add(RogzitesGomb).Add(MegseGomb);
  }
  ui::Edit ENev{*this, "ENev"};
  ui::ComboBox CBtitulus{*this, "CBtitulus"};
  ui::Memo MZaradek{*this, "MZaradek"};
  ui::Edit EEgyeb{*this, "EEgyeb"};
  ui::Button RogzitesGomb{*this, "RogzitesGomb", "&Rögzítés"};
  ui::Button MegseGomb{*this, "MegseGomb", "&Mégse"};
  int rogzitve = 0;
};

}  // namespace

// A text is refused wherever it would be stored from, however the clerk leaves the field: by Tab,
// by a click elsewhere, by Alt and the save button's letter, by Enter reaching the default button.
// The last two leave no field, so the layer checks every text field before any act that writes.
// A memo keeps its line breaks; a TAB or a character the code page has no place for is refused in
// it as anywhere. Cancel always goes, and a mended text is stored.
TEST_F(Windows, APastedTextIsRefusedHoweverTheFieldIsLeftOrTheSaveIsReached) {
  enum class Hogyan { Tab, Kattintas, AltBetu, Enter };
  struct Eset {
    const char* nev;
    std::function<ui::Control&(TBeillesztoForm&)> mezo;
    std::string beillesztett;
    bool kodlaponKivul;
    std::string uzenet;
  };
  const std::string vezerlo = " mező vezérlőkaraktert (sortörést, tabulátort) tartalmaz (";
  const std::string kodlap = " mező olyan karaktert tartalmaz, amelyet a program nem tud tárolni (például cirill betűt).";
  const std::vector<Eset> esetek = {
      {"edit, CR LF at the end", [](TBeillesztoForm& f) -> ui::Control& { return f.ENev; }, "Kovács Ify\r\n", false,
       "A(z) \"Név\"" + vezerlo + "Kovács Ify<CR><LF>)"},
      {"edit, Cyrillic", [](TBeillesztoForm& f) -> ui::Control& { return f.ENev; }, "????", true, "A(z) \"Név\"" + kodlap},
      {"editable combo, TAB", [](TBeillesztoForm& f) -> ui::Control& { return f.CBtitulus; }, "dr.\t", false,
       "A(z) \"Titulus\"" + vezerlo + "dr.<TAB>)"},
      {"editable combo, Cyrillic", [](TBeillesztoForm& f) -> ui::Control& { return f.CBtitulus; }, "??.", true,
       "A(z) \"Titulus\"" + kodlap},
      {"memo, TAB inside a line", [](TBeillesztoForm& f) -> ui::Control& { return f.MZaradek; }, "Első sor\r\nkét\tmező",
       false, "A(z) \"Záradék\"" + vezerlo + "két<TAB>mező)"},
      {"memo, Cyrillic", [](TBeillesztoForm& f) -> ui::Control& { return f.MZaradek; }, "???????", true,
       "A(z) \"Záradék\"" + kodlap},
  };
  const std::vector<std::pair<const char*, Hogyan>> modok = {
      {"Tab", Hogyan::Tab}, {"click", Hogyan::Kattintas}, {"Alt+R", Hogyan::AltBetu}, {"Enter", Hogyan::Enter}};
  for (const Eset& e : esetek) {
    for (const auto& [modNev, mod] : modok) {
      // Enter in a memo starts a new line: it reaches no button there.
      if (mod == Hogyan::Enter && std::string(e.nev).rfind("memo", 0) == 0) continue;
      SCOPED_TRACE(std::string(e.nev) + " / " + modNev);
      ui::headless::Reset();
      kit::Drive<TBeillesztoForm>([&](TBeillesztoForm& f) {
        f.rogzitve = 0;
        ui::Control& mezo = e.mezo(f);
        h::Paste(mezo, e.beillesztett, e.kodlaponKivul);
        switch (mod) {
          case Hogyan::Tab: h::Press(mezo, ui::VK_TAB); break;
          case Hogyan::Kattintas: h::Click(f.RogzitesGomb); break;
          case Hogyan::AltBetu: h::AltKey(f, 'r'); break;
          case Hogyan::Enter: h::Press(mezo, ui::VK_RETURN); break;
        }
        EXPECT_EQ(f.rogzitve, 0);
        EXPECT_TRUE(mezo.Focused());
        EXPECT_EQ(h::Messages(), std::vector<std::string>{e.uzenet + (e.kodlaponKivul ? std::string(
                                                                  " Kérem, csak magyar és latin betűket, számokat és "
                                                                  "írásjeleket használjon!")
                                                                                      : std::string(
                                                                  ". Kérem, törölje ki (beillesztett szöveg végén is lehet)!"))});
        // Mended, the same way stores.
        h::Paste(mezo, "Kovács");
        if (mod == Hogyan::AltBetu) h::AltKey(f, 'r');
        else if (mod == Hogyan::Enter) h::Press(mezo, ui::VK_RETURN);
        else h::Click(f.RogzitesGomb);
        EXPECT_EQ(f.rogzitve, 1);
        h::Click(f.MegseGomb);
      });
    }
  }
  // A text that came into a field the clerk is not in (filled by the window from old data) is
  // named too, and the clerk is put there; leaving without storing is always let go.
  ui::headless::Reset();
  const int eredmeny = kit::Drive<TBeillesztoForm>([](TBeillesztoForm& f) {
    f.rogzitve = 0;
    f.EEgyeb.Text = std::string("lap\x0C", 4);
    h::Fill(f.ENev, "Kiss");
    h::AltKey(f, 'r');
    EXPECT_EQ(f.rogzitve, 0);
    EXPECT_TRUE(f.EEgyeb.Focused());
    h::AltKey(f, 'm');
  });
  EXPECT_EQ(eredmeny, ui::mrCancel);
  EXPECT_EQ(h::Messages(), std::vector<std::string>{"A(z) \"Egyéb\" mező vezérlőkaraktert (sortörést, tabulátort) "
                                                    "tartalmaz (lap<0x0C>). Kérem, törölje ki (beillesztett szöveg "
                                                    "végén is lehet)!"});
}

namespace {
// A sheet whose fields' leaves hint (a box, the focus moving on) and refuse (ExitCheck).
class TTippForm : public ui::Form {
 public:
  TTippForm() : ui::Form("TTippForm") {
    Caption = "Tipp";
    MegseGomb.Cancel = true;
    MegseGomb.ModalResult = ui::mrCancel;
    BezarasGomb.ModalResult = ui::mrCancel;
    ETipp.OnExit = [this] {
      ++elhagyva;
      if (ETipp.Text == "123") ui::ShowMessage("Hibás adóazonosító!");
    };
    EKod.ExitCheck = [](const std::string& t) { return t == "x" ? std::string("Hibás kód!") : std::string(); };
    RogzitesGomb.OnClick = [this] { ++rogzitve; };
    Layout().Fields().Field("Adóazonosító:", ETipp).Field("Kód:", EKod).Field("Név:", ENev);
    Layout().Buttons().Add(RogzitesGomb).Add(MegseGomb).Add(BezarasGomb);
  }
  ui::Edit ETipp{*this, "ETipp"}, EKod{*this, "EKod"}, ENev{*this, "ENev"};
  ui::Button RogzitesGomb{*this, "RogzitesGomb", "&Rögzítés"};
  ui::Button MegseGomb{*this, "MegseGomb", "&Mégse"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Bezárás"};
  int elhagyva = 0, rogzitve = 0;
};
}  // namespace

// A field left for a button that only leaves the window is not left: its hint would open a box
// under the press and the person would press again. Should the focus go on from that button to
// anything else, the field is left then, its hint and its check as if straight from it.
TEST_F(Windows, AFieldLeftForALeavingButtonIsLeftOnlyWhenTheFocusGoesOnElsewhere) {
  struct Eset {
    const char* nev;
    std::function<ui::Button&(TTippForm&)> kilepo;
  } esetek[] = {
      {"the cancel button", [](TTippForm& f) -> ui::Button& { return f.MegseGomb; }},
      {"a button that cancels by its result", [](TTippForm& f) -> ui::Button& { return f.BezarasGomb; }},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    h::Reset();
    int eredmeny = kit::Drive<TTippForm>([&](TTippForm& f) {
      f.elhagyva = 0;
      h::Fill(f.ETipp, "123");
      h::Click(e.kilepo(f));
    });
    EXPECT_EQ(eredmeny, ui::mrCancel) << "closed at the first press";
    EXPECT_TRUE(h::Messages().empty());
    EXPECT_EQ(ui::Ablak<TTippForm>().elhagyva, 0);
  }

  h::Reset();
  kit::Drive<TTippForm>([](TTippForm& f) {
    f.elhagyva = 0;
    h::Fill(f.ETipp, "123");
    ASSERT_TRUE(ui::input::Focus(f.MegseGomb));
    EXPECT_TRUE(h::Messages().empty());
    // On to another field: the leave of the hinted field runs now, once.
    ASSERT_TRUE(ui::input::Focus(f.ENev));
    EXPECT_EQ(h::Messages(), std::vector<std::string>{"Hibás adóazonosító!"});
    EXPECT_EQ(f.elhagyva, 1);
    // A refused text held over a leaving button is refused when the focus goes on, and the focus
    // goes back into its field; the store never runs on it.
    h::ClearLog();
    h::Fill(f.EKod, "x");
    ASSERT_TRUE(ui::input::Focus(f.BezarasGomb));
    EXPECT_TRUE(h::Messages().empty());
    EXPECT_FALSE(ui::input::Focus(f.RogzitesGomb));
    EXPECT_EQ(h::Messages(), std::vector<std::string>{"Hibás kód!"});
    EXPECT_TRUE(f.EKod.Focused());
    h::Click(f.RogzitesGomb);
    EXPECT_EQ(f.rogzitve, 0);
    h::Click(f.MegseGomb);
  });
}

// The desktop's word on a refused paste (characters beyond the code page) holds for that text
// alone: left by "Mégse" and the window shown again on the stored texts, or the window setting
// another text meanwhile, the fields save without a word, an edit, an editable combo and a memo.
TEST_F(Windows, ARefusedPastesMarkGoesWithItsText) {
  struct Mezo {
    const char* nev;
    std::function<ui::Control&(TBeillesztoForm&)> mezo;
    std::function<void(TBeillesztoForm&)> tarolt;   // what the window sets: the stored text
  } const mezok[] = {
      {"edit", [](TBeillesztoForm& f) -> ui::Control& { return f.ENev; }, [](TBeillesztoForm& f) { f.ENev.Text = "Egy"; }},
      {"combo", [](TBeillesztoForm& f) -> ui::Control& { return f.CBtitulus; },
       [](TBeillesztoForm& f) { f.CBtitulus.Text = "dr."; }},
      {"memo", [](TBeillesztoForm& f) -> ui::Control& { return f.MZaradek; },
       [](TBeillesztoForm& f) { f.MZaradek.Lines.SetText("Első sor"); }},
  };
  for (const Mezo& m : mezok) {
    SCOPED_TRACE(m.nev);
    ui::headless::Reset();
    // Pasted, refused, "Mégse".
    kit::Drive<TBeillesztoForm>([&](TBeillesztoForm& f) {
      f.rogzitve = 0;
      h::Paste(m.mezo(f), "????", true);
      h::AltKey(f, 'r');
      EXPECT_EQ(f.rogzitve, 0);
      h::AltKey(f, 'm');
    });
    ASSERT_EQ(h::Messages().size(), 1u);
    // Shown again on the stored text, another field typed: saved.
    kit::Drive<TBeillesztoForm>([&](TBeillesztoForm& f) {
      m.tarolt(f);
      h::Fill(f.EEgyeb, "Anna2");
      h::AltKey(f, 'r');
      EXPECT_EQ(f.rogzitve, 1);
      // Within one showing too: pasted and refused, then the window sets the stored text.
      h::Paste(m.mezo(f), "????", true);
      h::AltKey(f, 'r');
      EXPECT_EQ(f.rogzitve, 1);
      m.tarolt(f);
      h::AltKey(f, 'r');
      EXPECT_EQ(f.rogzitve, 2);
      h::AltKey(f, 'm');
    });
    EXPECT_EQ(h::Messages().size(), 2u);
  }
}
