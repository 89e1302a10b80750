// The window layer asks a window's writing check before each writing act, whichever control
// starts it, and lets the acts that only leave, choose or type pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "ui/CheckListBox.h"
#include "ui/Form.h"
#include "ui/Headless.h"
#include "ui/Messages.h"
#include "ui/NyitottJogNelkul.h"

namespace {

namespace h = ui::headless;

class TIroForm : public ui::Form {
 public:
  TIroForm() : ui::Form("TIroForm") {
    Megse.Cancel = true;
    Bezaras.Irhat = ui::Control::Iras::Olvas;
    Lista.Items.Assign({"egy", "kettő"});
    Jelolo.Items.Assign({"egy", "kettő"});
    TaroloLista.Items.Assign({"egy", "kettő"});
    TaroloLista.Irhat = ui::Control::Iras::Ir;
    for (ui::Button* b : {&Rogzites, &Megse, &Bezaras, &Uj})
      b->OnClick = [this, b] { futott.push_back(b->Name()); };
    Pipa.OnClick = [this] { futott.push_back("Pipa"); };
    Lista.OnClick = [this] { futott.push_back("Lista"); };
    Lista.OnDblClick = [this] { futott.push_back("Lista dupla"); };
    Lista.OnKeyPress = [this](char& k) { futott.push_back(std::string("Lista ") + k); };
    Jelolo.OnClickCheck = [this] { futott.push_back("Jelolo"); };
    TaroloLista.OnClick = [this] { futott.push_back("TaroloLista"); };
    Nev.OnChange = [this] { futott.push_back("Nev"); };
    Uj.OnClick = [this] { ui::Ablak<TBelsoIroForm>().ShowModal(); };
    IrasEngedely = [this] {
      ui::ShowMessage("nem szabad");
      return szabad;
    };
  }
  bool szabad = false;
  std::vector<std::string> futott;
  ui::Button Rogzites{*this, "Rogzites"}, Megse{*this, "Megse"}, Bezaras{*this, "Bezaras"}, Uj{*this, "Uj"};
  ui::CheckBox Pipa{*this, "Pipa"};
  ui::ListBox Lista{*this, "Lista"};
  ui::CheckListBox Jelolo{*this, "Jelolo"};
  ui::ListBox TaroloLista{*this, "TaroloLista"};
  ui::Edit Nev{*this, "Nev"};

  class TBelsoIroForm : public ui::Form {
   public:
    TBelsoIroForm() : ui::Form("TBelsoIroForm") { Ok.OnClick = [this] { futott = true; }; }
    bool futott = false;
    ui::Button Ok{*this, "Ok"};
  };
};

class IrasEngedely : public kit::TestEnv {};

TEST_F(IrasEngedely, AWritingActIsRefusedBeforeItsHandlerAndChangesNoControl) {
  kit::Drive<TIroForm>([](TIroForm& f) {
    h::Click(f.Rogzites);
    h::Click(f.Pipa);
    EXPECT_FALSE(f.Pipa.Checked);
    h::ClickCheck(f.Jelolo, 1);
    EXPECT_FALSE(f.Jelolo.Checked(1));
    h::Select(f.TaroloLista, 1);
    EXPECT_EQ(f.TaroloLista.ItemIndex, -1);
    h::DblClick(f.Lista);
    h::Type(f.Lista, "+");
    h::Press(f.Lista, ui::VK_RETURN);
    EXPECT_TRUE(f.futott.empty());
    EXPECT_EQ(h::Messages().size(), 7u);
    // Leaving, choosing a line and typing write nothing and are not asked about.
    h::ClearLog();
    h::Select(f.Lista, 1);
    h::Type(f.Lista, "k");
    h::Type(f.Nev, "x");
    h::Click(f.Bezaras);
    // The letter also finds its line in the list.
    EXPECT_EQ(f.futott, (std::vector<std::string>{"Lista", "Lista k", "Lista", "Nev", "Bezaras"}));
    EXPECT_TRUE(h::Messages().empty());
    f.futott.clear();
    f.szabad = true;
    h::Click(f.Rogzites);
    h::Click(f.Pipa);
    EXPECT_TRUE(f.Pipa.Checked);
    h::ClickCheck(f.Jelolo, 1);
    EXPECT_TRUE(f.Jelolo.Checked(1));
    EXPECT_EQ(f.futott, (std::vector<std::string>{"Rogzites", "Pipa", "Jelolo"}));
    h::Click(f.Megse);
  });
  EXPECT_TRUE(kit::AllAnswered());
}

// A button that only leaves its window is known by its caption, however its handler closes the
// window (a plain Close(), not the cancel role): the person must get out of a window whose right
// was taken. A button that stores as it leaves says so and is asked.
class TKilepoForm : public ui::Form {
 public:
  TKilepoForm() : ui::Form("TKilepoForm") {
    Gomb.OnClick = [this] {
      futott = true;
      Close();
    };
    IrasEngedely = [] {
      ui::ShowMessage("nem szabad");
      return false;
    };
  }
  bool futott = false;
  ui::Button Gomb{*this, "Gomb"};
};

TEST_F(IrasEngedely, AButtonThatOnlyLeavesTheWindowIsNeverRefused) {
  struct Case {
    const char* felirat;
    bool kilep;
  } cases[] = {
      {"&Bezárás", true},     {"Bez&árás", true},    {"&Mégse", true},      {"&Kilépés", true},
      {"Kilép, nem rögzít", true}, {"Kilépés az ablakból", true}, {"Később megnézem", true},
      {"Rögzít, kilép", false}, {"&Rögzítés", false}, {"Kilépő igazolások", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.felirat);
    h::ClearLog();
    kit::Drive<TKilepoForm>([&](TKilepoForm& f) {
      f.futott = false;
      f.Gomb.Caption = c.felirat;
      h::Click(f.Gomb);
      EXPECT_EQ(f.futott, c.kilep);
      EXPECT_EQ(h::Messages().size(), c.kilep ? 0u : 1u);
      if (!c.kilep) f.Close();
    });
  }
}

// A window opened over one that asks works in its name: its acts ask the same, and only while it
// is opened so.
TEST_F(IrasEngedely, AWindowOpenedOverAnAskingWindowAsksItsCheck) {
  auto& belso = ui::Ablak<TIroForm::TBelsoIroForm>();
  kit::Drive<TIroForm>([&](TIroForm& f) {
    f.szabad = true;
    h::OnShow<TIroForm::TBelsoIroForm>([&](TIroForm::TBelsoIroForm& b) {
      f.szabad = false;
      h::ClearLog();
      h::Click(b.Ok);
      EXPECT_FALSE(b.futott);
      EXPECT_EQ(h::Messages(), std::vector<std::string>{"nem szabad"});
      b.Close();
    });
    h::Click(f.Uj);
    f.Close();
  });
  h::OnShow<TIroForm::TBelsoIroForm>([](TIroForm::TBelsoIroForm& b) {
    h::Click(b.Ok);
    b.Close();
  });
  belso.ShowModal();
  EXPECT_TRUE(belso.futott);
  EXPECT_TRUE(kit::AllAnswered());
}

class TNyitottForm : public ui::Form {
 public:
  TNyitottForm() : ui::Form("TNyitottForm") {
    Ok.OnClick = [this] { ++futott; };
    Uj.OnClick = [] { ui::Ablak<TIroForm::TBelsoIroForm>().ShowModal(); };
  }
  int futott = 0;
  ui::Button Ok{*this, "Ok"}, Uj{*this, "Uj"};
};

// What a menu item opens writes under the item's permission, asked at each act as things stand
// then, and so does what it opens in turn; a window's own check comes after it, and the first
// refusal is the only one. Shown after the item's run, the window asks nothing of it.
TEST_F(IrasEngedely, TheWindowsAnOpenerShowsAskItsPermissionBeforeTheirOwn) {
  bool nyitoSzabad = true;
  int nyitoKerdes = 0;
  const auto nyito = [&] {
    ++nyitoKerdes;
    if (!nyitoSzabad) ui::ShowMessage("a menüpont joga hiányzik");
    return nyitoSzabad;
  };
  {
    ui::NyitoEngedely engedely(nyito);
    kit::Drive<TNyitottForm>([&](TNyitottForm& f) {
      h::Click(f.Ok);
      EXPECT_EQ(f.futott, 1);
      nyitoSzabad = false;
      h::ClearLog();
      h::Click(f.Ok);
      EXPECT_EQ(f.futott, 1);
      EXPECT_EQ(h::Messages(), std::vector<std::string>{"a menüpont joga hiányzik"});
      // Opened over it, a window works in its name.
      nyitoSzabad = true;
      h::OnShow<TIroForm::TBelsoIroForm>([&](TIroForm::TBelsoIroForm& b) {
        nyitoSzabad = false;
        h::ClearLog();
        h::Click(b.Ok);
        EXPECT_FALSE(b.futott);
        EXPECT_EQ(h::Messages(), std::vector<std::string>{"a menüpont joga hiányzik"});
        b.Close();
      });
      h::Click(f.Uj);
      f.Close();
    });
    // A window with a check of its own asks both, the opener's first: one refusal per act.
    kit::Drive<TIroForm>([&](TIroForm& f) {
      f.szabad = true;
      nyitoSzabad = false;
      h::ClearLog();
      h::Click(f.Rogzites);
      EXPECT_EQ(h::Messages(), std::vector<std::string>{"a menüpont joga hiányzik"});
      nyitoSzabad = true;
      f.szabad = false;
      h::ClearLog();
      h::Click(f.Rogzites);
      EXPECT_EQ(h::Messages(), std::vector<std::string>{"nem szabad"});
      EXPECT_TRUE(f.futott.empty());
      f.Close();
    });
  }
  nyitoKerdes = 0;
  kit::Drive<TNyitottForm>([&](TNyitottForm& f) {
    h::Click(f.Ok);
    f.Close();
  });
  EXPECT_EQ(nyitoKerdes, 0);
  EXPECT_TRUE(kit::AllAnswered());
}

class TNyitasHibaForm : public ui::Form {
 public:
  TNyitasHibaForm() : ui::Form("TNyitasHibaForm") {
    OnShow = [this] {
      if (hibaMutataskor) throw std::runtime_error("Hiba olvasáskor \"DOLGOZOK.DTA\"");
    };
    OnActivate = [this] {
      if (hibaAktivalaskor) throw std::runtime_error("Hiba olvasáskor \"HMID03.DTA\"");
    };
  }
  bool hibaMutataskor = false, hibaAktivalaskor = false;
  ui::Button Ok{*this, "Ok"};
};

// An opening that ends in an error keeps the window off the screen; the caller gets "cancelled".
// A window that runs its activation each time it comes back tries again then.
TEST_F(IrasEngedely, AWindowWhoseOpeningFailedIsNotShown) {
  for (bool mutataskor : {true, false}) {
    SCOPED_TRACE(mutataskor);
    // Taken anew each time: the windows are made again after each reset.
    auto& f = ui::Ablak<TNyitasHibaForm>();
    f.hibaMutataskor = mutataskor;
    f.hibaAktivalaskor = !mutataskor;
    bool latta = false;
    h::OnShow<TNyitasHibaForm>([&](TNyitasHibaForm&) { latta = true; });
    EXPECT_EQ(f.ShowModal(), ui::mrCancel);
    EXPECT_FALSE(latta);
    EXPECT_FALSE(f.Showing());
    EXPECT_TRUE(ui::ShowingForms().empty());
    EXPECT_TRUE(h::WasShownContaining(mutataskor ? "DOLGOZOK.DTA" : "HMID03.DTA"));
    h::ResetWindows();
    h::ClearLog();
  }
  auto& g = ui::Ablak<TNyitasHibaForm>();
  g.hibaAktivalaskor = true;
  g.ActivateEachTime = true;
  bool latta = false;
  h::OnShow<TNyitasHibaForm>([&](TNyitasHibaForm&) { latta = true; });
  g.ShowModal();
  EXPECT_TRUE(latta);
}

}  // namespace

class TKerdoForm : public ui::Form {
 public:
  TKerdoForm() : ui::Form("TKerdoForm") {
    Rogzites.OnClick = [this] { Kerdesek(); };
    Torles.OnClick = [this] {
      if (ui::ConfirmDelete("Törli?", "Kovács Éva")) irt.push_back("Torles");
    };
    Nev.OnClick = [this] {
      std::string s;
      if (ui::InputQuery("Név", "Új név:", s)) irt.push_back("Nev");
    };
    Kilep.OnClick = [this] {
      if (ui::YesNo("Kilép?")) Close();
    };
    Nezet.Irhat = ui::Control::Iras::Olvas;
    Nezet.OnClick = [this] {
      if (ui::YesNo("Megmutassam?")) irt.push_back("Nezet");
    };
    IrasEngedely = [this] {
      if (++kerdezve > engedett) szabad = false;
      if (!szabad) ui::ShowMessage("nem szabad");
      return szabad;
    };
  }
  // Two questions, each "Igen" letting the act go on to a write.
  void Kerdesek() {
    if (!ui::YesNo("Első?")) return;
    irt.push_back("elso");
    if (ui::YesNoDefaultNo("Második?")) irt.push_back("masodik");
  }
  bool szabad = true;
  int kerdezve = 0, engedett = 1000;   // the asks granted before the permission goes
  std::vector<std::string> irt;
  ui::Button Rogzites{*this, "Rogzites"}, Torles{*this, "Torles"}, Nev{*this, "Nev"};
  ui::Button Kilep{*this, "Kilep", "Kilépés"}, Nezet{*this, "Nezet"};
};

// The permission taken while a question stands: its "Igen" (a confirmed input as well) is
// refused once, ends the act with nothing written after it, and the window goes on. "Nem" asks
// nothing; an act that only reads or leaves is never refused on its answer.
TEST_F(IrasEngedely, AnAnswerThatLetsAWriteGoOnAsksThePermissionAgain) {
  struct Eset {
    const char* gomb;
    int elvetel;                        // the question while which the permission goes (1-based), 0: none
    bool igen;
    std::vector<std::string> irt;
    bool elutasitva;
  };
  const Eset esetek[] = {
      {"Rogzites", 0, true, {"elso", "masodik"}, false},
      {"Rogzites", 1, true, {}, true},
      {"Rogzites", 2, true, {"elso"}, true},
      {"Rogzites", 1, false, {}, false},
      {"Torles", 1, true, {}, true},
      {"Nev", 1, true, {}, true},
      {"Nezet", 1, true, {"Nezet"}, false},
      {"Kilep", 1, true, {}, false},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(std::string(e.gomb) + " " + std::to_string(e.elvetel));
    kit::Drive<TKerdoForm>([&](TKerdoForm& f) {
      f.szabad = true;
      f.irt.clear();
      int kerdes = 0;
      h::OnQuestion([&](const std::string&) {
        if (++kerdes == e.elvetel) f.szabad = false;
        return e.igen;
      });
      f.kerdezve = 0;
      f.engedett = 1000;
      if (std::string(e.gomb) == "Nev") {
        // An input box, answered from the queue: the permission goes after the click's ask.
        f.engedett = 1;
        h::QueueInput("Kiss");
      }
      h::ClearLog();
      h::Click(*f.FindControl(e.gomb));
      h::OnQuestion(nullptr);
      EXPECT_EQ(f.irt, e.irt);
      EXPECT_EQ(h::Messages(), e.elutasitva ? std::vector<std::string>{"nem szabad"} : std::vector<std::string>{});
      if (std::string(e.gomb) == "Kilep") {
        EXPECT_FALSE(f.Showing());
      }
      if (f.Showing()) f.Close();
    });
  }
  EXPECT_TRUE(kit::AllAnswered());
}

// A menu item that asks before opening anything writes under the item's permission too.
TEST_F(IrasEngedely, AQuestionOfAMenuItemBeforeItsWindowAsksTheItemsPermission) {
  bool szabad = true;
  ui::NyitoEngedely engedely([&] {
    if (!szabad) ui::ShowMessage("a menüpont joga hiányzik");
    return szabad;
  });
  bool irt = false;
  h::OnQuestion([&](const std::string&) {
    szabad = false;
    return true;
  });
  EXPECT_FALSE(ui::Dispatch([&] { irt = ui::YesNo("Alapra állítsam?"); }));
  EXPECT_FALSE(irt);
  EXPECT_EQ(h::Messages(), std::vector<std::string>{"a menüpont joga hiányzik"});
}

namespace {

// A window opened with no permission at all (nothing under it, no opener's, none of its own)
// writes nothing: its push, its tick and a question's "Igen" are each refused once, told and
// logged; leaving it and typing stay open. Opened over a window that has one, it works in
// that window's name.
TEST_F(IrasEngedely, AWindowOpenedWithNoPermissionRefusesEveryWrite) {
  std::vector<std::string> naplo;
  ui::JogNelkuliIrasNaplo() = [&](const std::string& s) { naplo.push_back(s); };
  const std::string uzenet = "Ez az ablak jogosultság nélkül nyílt meg, ezért itt nem lehet adatot módosítani.";
  {
    ui::NyitoEngedely nincs(nullptr);
    kit::Drive<TNyitottForm>([&](TNyitottForm& f) {
      f.Caption = "Próba";
      h::Click(f.Ok);
      EXPECT_EQ(f.futott, 0);
      EXPECT_EQ(h::Messages(), std::vector<std::string>{uzenet});
      EXPECT_EQ(naplo, std::vector<std::string>{"Jogosultság nélkül nyitott ablak írása elutasítva: Próba"});
      // A question's answer asks the window acting now.
      EXPECT_FALSE(ui::IrasEngedelyMost());
      EXPECT_EQ(naplo.size(), 2u);
      h::OnShow<TIroForm::TBelsoIroForm>([](TIroForm::TBelsoIroForm& b) {
        h::Click(b.Ok);
        EXPECT_FALSE(b.futott);
        b.Close();
      });
      // Opening a window is refused as a write too; none opens over it.
      h::Click(f.Uj);
      EXPECT_EQ(naplo.size(), 3u);
    });
  }
  EXPECT_TRUE(h::ShownWindows().size() == 1u) << kit::ShownLog();
  // The same window with a permission writes.
  naplo.clear();
  h::Reset();
  ui::Ablak<TNyitottForm>().IrasEngedely = [] { return true; };
  {
    ui::NyitoEngedely nincs(nullptr);
    kit::Drive<TNyitottForm>([&](TNyitottForm& f) {
      h::Click(f.Ok);
      EXPECT_EQ(f.futott, 1);
    });
  }
  EXPECT_TRUE(naplo.empty());
  ui::JogNelkuliIrasNaplo() = nullptr;
}

// A window of its own rights (the main window) writes and answers "Igen" itself, but passes none
// of it on, nor anything it was opened under (here the test run's grant): a window opened over it
// by its own code has no permission, unless an opener names one or its class declares its own.
class TSajatJoguForm : public ui::Form {
 public:
  TSajatJoguForm() : ui::Form("TSajatJoguForm") {
    IrasEngedely = ui::SajatJoguAblak;
    Ok.OnClick = [this] { ++futott; };
    Felett.OnClick = [this] {
      std::optional<ui::NyitoEngedely> nyito;
      if (nyitoEngedely) nyito.emplace(nyitoEngedely);
      ui::Ablak<TNyitottForm>().ShowModal();
    };
  }
  int futott = 0;
  std::function<bool()> nyitoEngedely;
  ui::Button Ok{*this, "Ok"}, Felett{*this, "Felett"};
};

TEST_F(IrasEngedely, AWindowOverAWindowOfItsOwnRightsHasNoneOfThem) {
  std::vector<std::string> naplo;
  ui::JogNelkuliIrasNaplo() = [&](const std::string& s) { naplo.push_back(s); };
  const std::string uzenet = "Ez az ablak jogosultság nélkül nyílt meg, ezért itt nem lehet adatot módosítani.";
  struct Eset {
    const char* nev;
    std::function<bool()> nyito;   // what the way in names
    std::function<bool()> sajat;   // what the window's class declares
    bool ir;
  };
  const Eset esetek[] = {
      {"no way-in permission", nullptr, nullptr, false},
      {"named by the way in", [] { return true; }, nullptr, true},
      {"declared by its class", nullptr, [] { return true; }, true},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    naplo.clear();
    h::Reset();
    auto& felette = ui::Ablak<TNyitottForm>();
    felette.futott = 0;
    felette.IrasEngedely = e.sajat;
    kit::Drive<TSajatJoguForm>([&](TSajatJoguForm& f) {
      f.nyitoEngedely = e.nyito;
      f.futott = 0;
      h::Click(f.Ok);
      EXPECT_EQ(f.futott, 1);
      EXPECT_TRUE(ui::IrasEngedelyMost());
      h::OnShow<TNyitottForm>([&](TNyitottForm& w) {
        h::Click(w.Ok);
        // A question's "Igen" in it asks the same.
        EXPECT_EQ(ui::IrasEngedelyMost(), e.ir);
        w.Close();
      });
      h::Click(f.Felett);
      f.Close();
    });
    EXPECT_EQ(felette.futott, e.ir ? 1 : 0);
    const std::vector<std::string> elutasitasok(e.ir ? 0 : 2, uzenet);
    EXPECT_EQ(h::Messages(), elutasitasok);
    EXPECT_EQ(naplo.size(), e.ir ? 0u : 2u);
  }
  ui::Ablak<TNyitottForm>().IrasEngedely = nullptr;
  ui::JogNelkuliIrasNaplo() = nullptr;
  EXPECT_TRUE(kit::AllAnswered());
}

}  // namespace

namespace {
// A field whose leave stores what it holds (a folder kept for next time).
class TMappaForm : public ui::Form {
 public:
  TMappaForm() : ui::Form("TMappaForm") {
    Caption = "Feladás";
    EUtvonal.ElhagyasIr = true;
    EUtvonal.OnExit = [this] { tarolt.push_back(EUtvonal.Text); };
    ENev.OnExit = [this] { tarolt.push_back("nev"); };
    IrasEngedely = [this] {
      ++kerdezve;
      if (!szabad) ui::ShowMessage("nem szabad");
      return szabad;
    };
    Megse.Cancel = true;
    Megse.ModalResult = ui::mrCancel;
    Layout().Fields().Field("Útvonal:", EUtvonal).Field("Név:", ENev);
    Layout().Buttons().Add(Megse);
  }
  bool szabad = false;
  int kerdezve = 0;
  std::vector<std::string> tarolt;
  ui::Edit EUtvonal{*this, "EUtvonal"}, ENev{*this, "ENev"};
  ui::Button Megse{*this, "Megse", "Mégse"};
};
}  // namespace

// A leave that stores is a writing act: asked as a push is and refused whole with one box. A leave
// that stores nothing is asked nothing, and one for a leaving button is none.
TEST_F(IrasEngedely, AFieldsLeaveThatStoresIsAWritingActOfItsOwn) {
  kit::Drive<TMappaForm>([&](TMappaForm& f) {
    h::Fill(f.EUtvonal, "/mnt/feladas/");
    h::Press(f.EUtvonal, ui::VK_TAB);
    EXPECT_TRUE(f.tarolt.empty()) << "refused: nothing of the leave ran";
    EXPECT_EQ(f.kerdezve, 1);
    EXPECT_EQ(h::Messages(), std::vector<std::string>{"nem szabad"});
    EXPECT_TRUE(f.ENev.Focused()) << "the focus is not held by a refusal";
    h::ClearLog();
    h::Press(f.ENev, ui::VK_TAB);   // a leave that stores nothing
    EXPECT_EQ(f.kerdezve, 1);
    f.szabad = true;
    h::Fill(f.EUtvonal, "/mnt/uj/");
    h::Click(f.Megse);              // leaving for the cancel button: no leave
    EXPECT_EQ(f.kerdezve, 1);
    EXPECT_EQ(f.tarolt, std::vector<std::string>{"nev"});
  });
  kit::Drive<TMappaForm>([&](TMappaForm& f) {
    h::Fill(f.EUtvonal, "/mnt/uj/");
    h::Press(f.EUtvonal, ui::VK_TAB);
    EXPECT_EQ(f.kerdezve, 2);
    EXPECT_EQ(f.tarolt, (std::vector<std::string>{"nev", "/mnt/uj/"}));
    EXPECT_TRUE(h::Messages().empty());
    h::Click(f.Megse);
  });
}

namespace {
// A desktop whose three-way choice is answered by the test, the permission taken while it stands.
class ValasztoDoboz : public ui::MessageBackend {
 public:
  std::function<void()> alatta;   // runs while the choice stands
  int valasz = 0;
  std::vector<std::string> uzenetek;
  void ShowMessage(const std::string& t) override { uzenetek.push_back(t); }
  bool YesNo(const std::string&) override { return false; }
  int Valasztas(const std::string&, const std::vector<std::string>&) override {
    if (alatta) alatta();
    return valasz;
  }
  bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
};
}  // namespace

// Every answer of a three-way choice lets its act go on in some form (the bank batch's "Nem"
// still sends the rest): with the permission taken while the choice stands, each is refused once
// and nothing after it runs.
TEST_F(IrasEngedely, EachAnswerOfAThreeWayChoiceAsksThePermissionAgain) {
  for (int valasz : {0, 1, 2}) {
    SCOPED_TRACE(valasz);
    ValasztoDoboz doboz;
    ui::SetMessageBackend(&doboz);
    doboz.valasz = valasz;
    kit::Drive<TKerdoForm>([&](TKerdoForm& f) {
      f.szabad = true;
      f.kerdezve = 0;
      f.engedett = 1000;
      f.irt.clear();
      f.Rogzites.OnClick = [&f] {
        const int i = ui::Valasztas("Mit küldjek el?", {"&Különbözetet", "&Egészet", "&Nem"});
        f.irt.push_back("kuldes " + std::to_string(i));
      };
      doboz.alatta = [&f] { f.szabad = false; };
      h::Click(f.Rogzites);
      EXPECT_TRUE(f.irt.empty());
      EXPECT_EQ(doboz.uzenetek, std::vector<std::string>{"nem szabad"});
      EXPECT_TRUE(f.Showing());
      // The same choice with the permission standing goes on with its answer.
      f.szabad = true;
      doboz.alatta = nullptr;
      doboz.uzenetek.clear();
      h::Click(f.Rogzites);
      EXPECT_EQ(f.irt, std::vector<std::string>{"kuldes " + std::to_string(valasz)});
      EXPECT_TRUE(doboz.uzenetek.empty());
      f.Rogzites.OnClick = [&f] { f.Kerdesek(); };
      f.Close();
    });
    ui::SetMessageBackend(nullptr);
  }
}
