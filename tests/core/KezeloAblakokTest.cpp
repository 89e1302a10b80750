#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "core/files/AdatFajlok.h"
#include "core/runtime/Hozzaferes.h"
#include "core/company/Kezelok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/runtime/RunState.h"
#include "core/company/TKezeloForm.h"
#include "core/company/TKezeloValForm.h"
#include "core/settings/Telepites.h"
#include "kit/Naplo.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "platform/Encoding.h"
#include "platform/Jelszo.h"

namespace h = ui::headless;

namespace {

// The main window as far as rights go: a menu with items guarded by rights.
class Foablak : public ui::Form {
 public:
  Foablak() : ui::Form("Foablak") {}
  ui::MainMenu Menu1{*this, "MainMenu1"};
  ui::MenuItem Havi{Menu1, "Haviteendk1", "Havi teendők"};
  ui::MenuItem Berszamfejtes{Havi, "Brszmfejts1", "Bérszámfejtés"};
  ui::MenuItem MunkaidoLap{Havi, "Munkaidnyilvntartlap1", "Munkaidő nyilvántartó lap"};
  void JogokRegisztralasa() {
    JogosMenupontokRegisztralasa({{12, [this](bool e) { Havi.Enabled = e; }},
                                  {19, [this](bool e) { Berszamfejtes.Enabled = e; }},
                                  {kSohaNem, [this](bool e) { MunkaidoLap.Enabled = e; }}});
  }
};

class KezeloAblakok : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    h::ResetWindows();
    foablak.JogokRegisztralasa();
  }

  // Name and password typed into the login window in mode `mit`, then "Rendben".
  void NevJelszo(int mit, const std::string& felirat, const std::string& nev, const std::string& jelszo) {
    ui::Ablak<TKezeloValForm>().mit = mit;
    kit::Drive<TKezeloValForm>([&](TKezeloValForm& f) {
      EXPECT_EQ(f.Caption, felirat);
      h::Type(f.Edit1, nev);
      h::Type(f.Edit2, jelszo);
      h::Click(f.RendbenGomb);
    });
  }
  void Bejelentkezes(const std::string& nev, const std::string& jelszo) {
    NevJelszo(1, "Bejelentkezés a rendszerbe", nev, jelszo);
  }
  void Felvetel(const std::string& nev, const std::string& jelszo) {
    NevJelszo(2, "Felvétel a kezelő listába", nev, jelszo);
  }

  // Companies of the register with the given codes.
  void Cegek(const std::vector<std::pair<int32_t, std::string>>& cegek) {
    RecordFile f(PELTAtype::kSize);
    f.Assign(W + "/SVX5_CEGEK.DTA");
    f.Rewrite();
    for (const auto& [kod, nev] : cegek) {
      PELTAtype c;
      c.cegkod = kod;
      c.nev = nev;
      c.adosz = "12345678-2-41";
      c.konyvt = "CEG" + std::to_string(kod);
      f.Write(c);
    }
    f.Close();
  }

  std::vector<std::string> Naplo() {
    HNtype e;
    std::vector<std::string> szovegek;
    auto b = kit::ReadBytes(W + "/HN201503.dta");
    for (size_t i = 0; i + HNtype::kSize <= b.size(); i += HNtype::kSize) {
      e.FromBytes(b.data() + i);
      szovegek.push_back(e.szoveg);
    }
    return szovegek;
  }

  Foablak foablak;
};

bool Tartalmaz(const std::vector<uint8_t>& b, const std::string& s) {
  return std::search(b.begin(), b.end(), s.begin(), s.end()) != b.end();
}

}  // namespace

TEST_F(KezeloAblakok, LoginOutcomes) {
  TelepitesiBeallitasMentes("mesterjelszo", MesterJelszoKivonat("Mester 2015"));
  KezeloFelvitel("Kovács Anna", "titok1");
  KezeloFelvitel("Nagy Béla", "jelszo2");
  KezeloFelvitel("Tiltott Tibor", "tt");
  KezeloAktivAllitas(2, false);
  TelepitesiBeallitasMentes("szervizkod_szorzo", "31");
  TelepitesiBeallitasMentes("szervizkod_eltolas", "7");
  const std::string kod = std::to_string(NapiEngedelyKod(2015, 3, 10));
  struct Case {
    const char* name;
    std::string nev, jelszo;
    int32_t allapot;
    std::string kezeloNev;
  };
  const Case cases[] = {
      {"operator", "Nagy Béla", "jelszo2", 2, "Nagy Béla"},
      {"name in other case, blanks around", "  KOVÁCS anna ", "titok1", 1, "Kovács Anna"},
      {"wrong password", "Nagy Béla", "titok1", 0, "Nagy Béla"},
      {"password in other case", "Nagy Béla", "JELSZO2", 0, "Nagy Béla"},
      {"switched-off operator", "Tiltott Tibor", "tt", 0, "Tiltott Tibor"},
      {"service access code of the day", "Valaki", kod, kBiztonsagiBelepes, "Elfelejtett jelszó"},
      {"master password", "Valaki", "Mester 2015", kRendszerOperator, "Sys Op"},
      {"master password typed by an operator", "Nagy Béla", "Mester 2015", kRendszerOperator, "Sys Op"},
      {"empty password", "Nagy Béla", "", 0, "Nagy Béla"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BelepesAllapot = 7;
    Bejelentkezes(c.nev, c.jelszo);
    EXPECT_EQ(BelepesAllapot, c.allapot);
    EXPECT_EQ(KezeloNev, c.kezeloNev);
    EXPECT_EQ(ui::Ablak<TKezeloValForm>().Edit2.Text, "");  // no password left in the window
  }
  EXPECT_TRUE(kit::AllAnswered());
}

// What the desktop edge makes of characters the code page cannot hold: question marks in the
// field, and the field saying so.
void KodlaponKivul(ui::Edit& e, const std::string& kerdojelek) {
  h::Type(e, kerdojelek);
  e.KodlaponKivul = true;
}
// And of a text it holds, typed over it.
void KodlaponBelul(ui::Edit& e, const std::string& szoveg) {
  h::Type(e, szoveg);
  e.KodlaponKivul = false;
}

// Ivan's password once set as "жжжжжж" was stored as "??????": typed in Cyrillic again, or as
// "щщщщщщ", it is refused, never taken as the question marks. Where
// a name or a password is set, such characters are refused with a message and nothing is stored.
TEST_F(KezeloAblakok, CharactersOutsideTheCodePageAreRefusedNeverReplaced) {
  KezeloFelvitel("Ivan", "??????");
  const std::string kodlap =
      "olyan karaktert tartalmaz, amelyet a program nem tud tárolni (például cirill betűt). Kérem, csak magyar és "
      "latin betűket, számokat és írásjeleket használjon!";
  ui::Ablak<TKezeloValForm>().mit = 1;
  kit::Drive<TKezeloValForm>([](TKezeloValForm& f) {
    h::Type(f.Edit1, "Ivan");
    KodlaponKivul(f.Edit2, "??????");
    h::Click(f.RendbenGomb);
  });
  EXPECT_EQ(BelepesAllapot, 0);
  EXPECT_EQ(h::Messages().back(), "A jelszó " + kodlap + " A belépés nem sikerült, a program kilép.");
  // "??????" itself asks for a new password before the login stands: left without one, none.
  Bejelentkezes("Ivan", "??????");
  EXPECT_EQ(BelepesAllapot, 0);
  EXPECT_EQ(h::Messages().back(), "Új jelszó nélkül a belépés nem sikerült, a program kilép.");

  // Adding, modifying and the own password: refused, the window waits, nothing stored.
  const auto elotte = kit::ReadBytes(W + "/ULST.DTA");
  ui::Ablak<TKezeloValForm>().mit = 2;
  kit::Drive<TKezeloValForm>([&](TKezeloValForm& f) {
    KodlaponKivul(f.Edit1, "????");
    h::Type(f.Edit2, "titok");
    h::Click(f.RendbenGomb);
    EXPECT_EQ(h::Messages().back(), "A kezelő neve " + kodlap);
    EXPECT_TRUE(f.Showing());
    KodlaponBelul(f.Edit1, "Iván");
    KodlaponKivul(f.Edit2, "???");
    h::Click(f.RendbenGomb);
    EXPECT_EQ(h::Messages().back(), "A jelszó " + kodlap);
    EXPECT_TRUE(f.Showing());
    h::Click(f.MegseGomb);
  });
  KezeloBetoltes(0);
  ui::Ablak<TKezeloValForm>().mit = 4;
  kit::Drive<TKezeloValForm>([&](TKezeloValForm& f) {
    KodlaponKivul(f.Edit2, "??????");
    h::Click(f.RendbenGomb);
    EXPECT_EQ(h::Messages().back(), "A jelszó " + kodlap);
    h::Click(f.MegseGomb);
  });
  KezeloNev = "Ivan";
  ui::Ablak<TKezeloValForm>().mit = 3;
  kit::Drive<TKezeloValForm>([&](TKezeloValForm& f) {
    h::Type(f.Edit2, "??????");
    h::Click(f.RendbenGomb);   // the current password is right
    KodlaponKivul(f.Edit2, "?????");
    h::Click(f.RendbenGomb);
    EXPECT_EQ(h::Messages().back(), "A jelszó " + kodlap);
    EXPECT_EQ(f.Caption, "Kérem az új jelszót!");
    h::Click(f.MegseGomb);
  });
  EXPECT_EQ(kit::ReadBytes(W + "/ULST.DTA"), elotte);
}

// A password stored as question marks (set once from characters the code page cannot hold) is
// marked in the operators window; its operator, logging in with it, sets a new one before the
// login stands, and the question marks open nothing afterwards. The own password change takes
// no old password typed outside the code page.
TEST_F(KezeloAblakok, AQuestionMarkPasswordIsReplacedAtTheNextLogin) {
  KezeloFelvitel("Ivan", "??????");
  KezeloFelvitel("Anna", "titok1");
  const auto sorok = [] {
    std::vector<std::string> v;
    kit::Drive<TKezeloForm>([&](TKezeloForm& f) {
      v = f.KLista.Items.Lines();
      h::Click(f.BezarasGomb);
    });
    return v;
  };
  EXPECT_EQ(sorok(), (std::vector<std::string>{"  1 Ivan  (új jelszó kell)", "  2 Anna"}));

  ui::Ablak<TKezeloValForm>().mit = 1;
  kit::Drive<TKezeloValForm>([](TKezeloValForm& f) {
    h::Type(f.Edit1, "Ivan");
    h::Type(f.Edit2, "??????");
    h::Click(f.RendbenGomb);
    EXPECT_TRUE(f.Showing());
    EXPECT_EQ(f.Caption, "Kérem az új jelszót!");
    h::Type(f.Edit2, "uj-jelszo");
    h::Click(f.RendbenGomb);
    h::Type(f.Edit2, "uj-jelszo");
    h::Click(f.RendbenGomb);
  });
  EXPECT_EQ(BelepesAllapot, 1);
  EXPECT_TRUE(h::WasShownContaining("ezért kérdőjelekként tárolta. Kérem, adjon meg most új jelszót!"));
  EXPECT_TRUE(h::WasShown("Az új jelszót mentettem!"));
  EXPECT_EQ(ui::Ablak<TKezeloValForm>().mit, 1);
  Bejelentkezes("Ivan", "??????");
  EXPECT_EQ(BelepesAllapot, 0);
  Bejelentkezes("Ivan", "uj-jelszo");
  EXPECT_EQ(BelepesAllapot, 1);
  EXPECT_EQ(sorok(), (std::vector<std::string>{"  1 Ivan", "  2 Anna"}));

  h::ClearLog();
  KezeloNev = "Anna";
  BelepesAllapot = 2;
  ui::Ablak<TKezeloValForm>().mit = 3;
  kit::Drive<TKezeloValForm>([](TKezeloValForm& f) {
    KodlaponKivul(f.Edit2, "??????");
    h::Click(f.RendbenGomb);
  });
  EXPECT_EQ(h::Messages(), std::vector<std::string>{"A jelszó olyan karaktert tartalmaz, amelyet a program nem tud "
                                                    "tárolni (például cirill betűt). Kérem, csak magyar és latin "
                                                    "betűket, számokat és írásjeleket használjon!"});
  EXPECT_TRUE(kit::AllAnswered());
}

// One rule of a password that must be replaced, at the login and in the operators window: question
// marks alone, of any length. A replacement must pass it and must differ from the password it
// replaces; refused, the step waits for another and nothing is stored. The old password of an own
// change typed outside the code page is no one's, even where question marks are stored.
TEST_F(KezeloAblakok, AReplacedPasswordMustDifferAndMustNotBeQuestionMarks) {
  const std::string kodlap =
      "A jelszó olyan karaktert tartalmaz, amelyet a program nem tud tárolni (például cirill betűt). Kérem, csak "
      "magyar és latin betűket, számokat és írásjeleket használjon!";
  struct Eset {
    const char* nev;
    std::string tarolt;      // the operator's password before
    bool belepeskor;         // asked at the login (stored question marks) or her own change
    std::string uj;          // the new password typed at the first step
    bool ujKodlaponKivul;
    std::string uzenet;      // the refusal; empty: stored
  } esetek[] = {
      {"six question marks, the same again", "??????", true, "??????", false, kKerdojelesUjJelszo},
      {"four question marks, the same again", "????", true, "????", false, kKerdojelesUjJelszo},
      {"question marks, others of another length", "??????", true, "??", false, kKerdojelesUjJelszo},
      {"question marks, a new one outside the code page", "????", true, "??", true, kodlap},
      {"question marks, a sound new one", "????", true, "uj-jelszo", false, ""},
      {"own change, the same again", "titok1", false, "titok1", false, kUgyanazUjJelszo},
      {"own change, question marks", "titok1", false, "???", false, kKerdojelesUjJelszo},
      {"own change, a sound new one", "titok1", false, "titok2", false, ""},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    std::filesystem::remove(platform::Cp1250ToUtf8(W + "/ULST.DTA"));
    BelepesAllapot = 0;
    KezeloFelvitel("Ivan", e.tarolt);
    KezeloFelvitel("Anna", "anna");
    // The operators window marks whom the login will ask, by the same rule.
    kit::Drive<TKezeloForm>([&](TKezeloForm& f) {
      EXPECT_EQ(f.KLista.Items[0], std::string("  1 Ivan") + (e.belepeskor ? "  (új jelszó kell)" : ""));
      h::Click(f.BezarasGomb);
    });
    const auto elotte = kit::ReadBytes(W + "/ULST.DTA");
    h::ClearLog();
    ui::Ablak<TKezeloValForm>().mit = e.belepeskor ? 1 : 3;
    KezeloNev = "Ivan";
    BelepesAllapot = e.belepeskor ? 0 : 1;
    kit::Drive<TKezeloValForm>([&](TKezeloValForm& f) {
      if (e.belepeskor) h::Type(f.Edit1, "Ivan");
      h::Type(f.Edit2, e.tarolt);
      h::Click(f.RendbenGomb);
      ASSERT_EQ(f.Caption, "Kérem az új jelszót!");
      h::ClearLog();
      if (e.ujKodlaponKivul) KodlaponKivul(f.Edit2, std::string(2, '?'));
      else h::Type(f.Edit2, e.uj);
      h::Click(f.RendbenGomb);
      if (!e.uzenet.empty()) {
        EXPECT_EQ(h::Messages(), std::vector<std::string>{e.uzenet});
        EXPECT_EQ(f.Caption, "Kérem az új jelszót!") << "the step waits for another";
        EXPECT_TRUE(f.Showing());
        h::Click(f.MegseGomb);
        return;
      }
      h::Type(f.Edit2, e.uj);
      h::Click(f.RendbenGomb);
      EXPECT_TRUE(h::WasShown("Az új jelszót mentettem!"));
    });
    if (!e.uzenet.empty()) {
      EXPECT_EQ(kit::ReadBytes(W + "/ULST.DTA"), elotte) << "nothing stored";
      continue;
    }
    Bejelentkezes("Ivan", e.uj);
    EXPECT_EQ(BelepesAllapot, 1);
    EXPECT_EQ(ui::Ablak<TKezeloValForm>().Caption, "Bejelentkezés a rendszerbe") << "no replacement asked again";
  }

  // Question marks stored: the old password of an own change typed in Cyrillic is refused, as it
  // is at the login, and never found right.
  std::filesystem::remove(platform::Cp1250ToUtf8(W + "/ULST.DTA"));
  KezeloFelvitel("Ivan", "??????");
  KezeloFelvitel("Anna", "anna");
  BelepesAllapot = 1;
  KezeloNev = "Ivan";
  h::ClearLog();
  ui::Ablak<TKezeloValForm>().mit = 3;
  kit::Drive<TKezeloValForm>([&](TKezeloValForm& f) {
    KodlaponKivul(f.Edit2, "??????");
    h::Click(f.RendbenGomb);
  });
  EXPECT_EQ(h::Messages(), std::vector<std::string>{kodlap});
  EXPECT_FALSE(h::WasShown("Aktuális jelszó helyes!"));
}

TEST_F(KezeloAblakok, NoMasterPasswordConfiguredGivesNoSystemOperator) {
  KezeloFelvitel("Nagy Béla", "jelszo2");
  Bejelentkezes("Valaki", "");
  EXPECT_EQ(BelepesAllapot, 0);
  EXPECT_EQ(KezeloNev, "Valaki");
  // Nor does the code of the day's formula with constants the office never set: anyone could
  // work it out.
  Bejelentkezes("Valaki", std::to_string(100000 + (20150310LL * 7919 + 104729) % 900000));
  EXPECT_EQ(BelepesAllapot, 0);
  EXPECT_EQ(KezeloNev, "Valaki");
}

TEST_F(KezeloAblakok, EditorsTakeAtMostThirtyAndTwentyCharacters) {
  ui::Ablak<TKezeloValForm>().mit = 1;
  kit::Drive<TKezeloValForm>([](TKezeloValForm& f) {
    h::Type(f.Edit1, std::string(31, 'n'));
    h::Type(f.Edit2, std::string(21, 'j'));
    EXPECT_EQ(f.Edit1.Text, std::string(30, 'n'));
    EXPECT_EQ(f.Edit2.Text, std::string(20, 'j'));
    EXPECT_EQ(f.Edit2.PasswordChar, '*');
    h::Check(f.CBkiir, true);
    EXPECT_EQ(f.Edit2.PasswordChar, 0);
    h::Click(f.MegseGomb);
  });
  EXPECT_EQ(BelepesAllapot, 0);
}

TEST_F(KezeloAblakok, LoginAppliesTheRightsOfTheOperatorToTheMenu) {
  KezeloFelvitel("Kovács Anna", "titok1");
  JogTarolas(1, 0, 12, false);
  Bejelentkezes("Kovács Anna", "titok1");
  EXPECT_FALSE(foablak.Havi.Enabled);
  EXPECT_TRUE(foablak.Berszamfejtes.Enabled);
  EXPECT_FALSE(foablak.MunkaidoLap.Enabled);
}

TEST_F(KezeloAblakok, AddingOperatorsStoresDigestsAndStopsAtNinetyNine) {
  Felvetel("Kovács Anna", "titok1");
  Felvetel("Nagy Béla", "titok1");
  Felvetel("", "titok1");  // an empty name is not stored
  EXPECT_TRUE(ui::headless::WasShown("Nem megengedett az üres kezelő név!"));
  auto b = kit::ReadBytes(W + "/ULST.DTA");
  ASSERT_EQ(b.size(), 2u * ULSTtype::kSize);
  EXPECT_FALSE(Tartalmaz(b, "titok1"));
  auto k = KezelokBeolvasasa();
  EXPECT_NE(k[0].jelszo, k[1].jelszo);
  EXPECT_TRUE(platform::JelszoEgyezik("titok1", k[1].jelszo));

  kit::WriteBytes(W + "/ULST.DTA", std::vector<uint8_t>(99u * ULSTtype::kSize, 0));
  Felvetel("Századik", "x");
  EXPECT_TRUE(ui::headless::WasShown("Nem lehet több kezelőt felvinni. Lépjen kapcsolatba a forgalmazóval!"));
  EXPECT_EQ(kit::FileLength(W + "/ULST.DTA"), 99 * ULSTtype::kSize);
}

TEST_F(KezeloAblakok, OwnPasswordChangeInThreeSteps) {
  KezeloFelvitel("Kovács Anna", "titok1");
  KezeloFelvitel("Nagy Béla", "jelszo2");
  Bejelentkezes("Nagy Béla", "jelszo2");
  ui::headless::Reset();

  auto csere = [](const std::string& regi, const std::string& uj, const std::string& ismetelt) {
    ui::Ablak<TKezeloValForm>().mit = 3;
    kit::Drive<TKezeloValForm>([&](TKezeloValForm& f) {
      EXPECT_EQ(f.Edit1.Text, "Nagy Béla");
      EXPECT_FALSE(f.Edit1.Enabled);
      EXPECT_EQ(f.Caption, "Kérem az aktuális jelszót!");
      h::Type(f.Edit2, regi);
      h::Click(f.RendbenGomb);
      if (!f.Showing()) return;
      EXPECT_EQ(f.Caption, "Kérem az új jelszót!");
      EXPECT_EQ(f.Edit2.Text, "");
      h::Click(f.RendbenGomb);  // no new password: the step waits
      EXPECT_EQ(f.hanyadik, 2);
      h::Type(f.Edit2, uj);
      h::Click(f.RendbenGomb);
      EXPECT_EQ(f.Caption, "Kérem, ismételje meg az új jelszót!");
      h::Type(f.Edit2, ismetelt);
      h::Click(f.RendbenGomb);
    });
  };

  csere("rossz", "", "");
  EXPECT_EQ(ui::headless::Messages(), std::vector<std::string>{"Hibás saját jelszó!"});

  ui::headless::Reset();
  csere("jelszo2", "uj1", "uj2");
  EXPECT_EQ(ui::headless::Messages(),
            (std::vector<std::string>{"Aktuális jelszó helyes!", "Nem megengedett az üres jelszó!",
                                      "Hibás a jelszó megismétlése. Nem mentettem a változást!"}));
  EXPECT_TRUE(platform::JelszoEgyezik("jelszo2", KezelokBeolvasasa()[1].jelszo));

  ui::headless::Reset();
  csere(" jelszo2 ", "uj1", "uj1");
  EXPECT_TRUE(ui::headless::WasShown("Az új jelszót mentettem!"));
  auto k = KezelokBeolvasasa();
  EXPECT_TRUE(platform::JelszoEgyezik("uj1", k[1].jelszo));
  EXPECT_TRUE(platform::JelszoEgyezik("titok1", k[0].jelszo));  // nobody else's
  // Logged once, as the operator's own change.
  const auto naplo = Naplo();
  EXPECT_EQ(naplo.back(), BalraIgazit("Saját jelszó módosítása", 50));
  EXPECT_EQ(std::count_if(naplo.begin(), naplo.end(), [](const std::string& s) { return s.find("jelsz") != std::string::npos; }), 1);
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(KezeloAblakok, PasswordChangeWithoutTheOperatorRecordSavesNothingAndSaysSo) {
  KezeloFelvitel("Sys Op", "sajat");
  BelepesAllapot = kRendszerOperator;
  KezeloNev = "Sys Op";
  ui::Ablak<TKezeloValForm>().mit = 3;
  kit::Drive<TKezeloValForm>([](TKezeloValForm& f) {
    for (const char* j : {"sajat", "uj", "uj"}) {
      h::Type(f.Edit2, j);
      h::Click(f.RendbenGomb);
    }
  });
  EXPECT_TRUE(ui::headless::WasShown("Nem sikerült a visszaírás!"));
  EXPECT_FALSE(ui::headless::WasShown("Az új jelszót mentettem!"));
  EXPECT_TRUE(platform::JelszoEgyezik("sajat", KezelokBeolvasasa()[0].jelszo));
}

TEST_F(KezeloAblakok, OperatorsWindowKeepsOperatorsAndTheirRights) {
  Cegek({{5, "Alfa Kft."}, {6, "Béta Bt. nagyon hosszú nevű cég"}});
  KezeloFelvitel("Kovács Anna", "titok1");
  KezeloFelvitel("Nagy Béla", "jelszo2");

  kit::Drive<TKezeloForm>([](TKezeloForm& f) {
    EXPECT_EQ(f.Caption, "Kezelők beállítása");
    ASSERT_EQ(f.KLista.Items.Lines(), (std::vector<std::string>{"  1 Kovács Anna", "  2 Nagy Béla"}));
    EXPECT_TRUE(f.KLista.Checked(1));
    h::ClickCheck(f.KLista, 1);  // Nagy Béla switched off
    EXPECT_FALSE(f.KLista.Checked(1));
    ASSERT_EQ(f.CLista.Items.Lines(),
              (std::vector<std::string>{"     Minden céghez hozzáférhet", "   5 Alfa Kft.            12345678-2-41",
                                        "   6 Béta Bt. nagyon hoss 12345678-2-41"}));
    // No right records: every company ticked, greyed under "every company".
    EXPECT_TRUE(f.CLista.Checked(0) && f.CLista.Checked(1) && f.CLista.Checked(2));
    EXPECT_FALSE(f.CLista.ItemEnabled(1));

    h::ClickCheck(f.CLista, 0);  // access to every company refused
    EXPECT_FALSE(f.CLista.Checked(0));
    EXPECT_TRUE(f.CLista.ItemEnabled(1));
    EXPECT_EQ(f.FLista.Items.Lines(), std::vector<std::string>{"Nincs hozzáférési jog"});
    h::ClickCheck(f.CLista, 2);  // company 6 refused
    EXPECT_FALSE(f.CLista.Checked(2));

    h::Select(f.CLista, 1);      // company 5: still allowed, its rights shown
    ASSERT_EQ(f.FLista.Items.Count(), kJogokSzama);
    EXPECT_EQ(f.FLista.Items[19], "Bérszámfejtés");
    EXPECT_TRUE(f.FLista.Checked(19));
    EXPECT_FALSE(f.FLista.Checked(kNemAlkalmazottNapJog));  // must be granted
    EXPECT_FALSE(f.FLista.ItemEnabled(0));
    h::ClickCheck(f.FLista, 0);  // the access line is greyed: its box does not change
    EXPECT_TRUE(f.FLista.Checked(0));
    h::ClickCheck(f.FLista, 19);
    EXPECT_FALSE(f.FLista.Checked(19));
    h::Click(f.BezarasGomb);
  });
  auto k = KezelokBeolvasasa();
  EXPECT_TRUE(k[0].aktiv);
  EXPECT_FALSE(k[1].aktiv);
  EXPECT_FALSE(JogEllenorzes(2, 0, 0));
  EXPECT_TRUE(JogEllenorzes(2, 5, 0));
  EXPECT_FALSE(JogEllenorzes(2, 6, 0));
  EXPECT_FALSE(JogEllenorzes(2, 5, 19));
  EXPECT_TRUE(JogEllenorzes(2, 6, 19));
  EXPECT_TRUE(JogEllenorzes(1, 6, 0));
  EXPECT_TRUE(kit::AllAnswered());
}

// A click that only moves to a line, or that the toolkit reports once for the selection and
// once for the box, logs the right only as it changes: once, with the operator's name first.
// A click on a line only chooses what the panes show: an operator's activity, a company access
// or a right changed on another workstation while the window stood is not written back from the
// tick it still shows, in any of the three lists. Only a tick stores.
TEST_F(KezeloAblakok, AClickOnALineWritesNoStaleTickBack) {
  Cegek({{5, "Alfa Kft."}});
  KezeloFelvitel("Kovács Anna", "titok1");
  KezeloFelvitel("Nagy Béla", "jelszo2");
  JogTarolas(2, 0, 0, false);
  JogTarolas(2, 5, 0, true);
  kit::Drive<TKezeloForm>([](TKezeloForm& f) {
    h::Select(f.KLista, 1);
    h::Select(f.CLista, 1);
    ASSERT_EQ(f.FLista.Items.Count(), kJogokSzama);
    ASSERT_TRUE(f.FLista.Checked(19) && f.CLista.Checked(1) && f.KLista.Checked(1));
    // Taken elsewhere, the screen still showing the ticks.
    JogTarolas(2, 5, 19, false);
    h::Select(f.FLista, 19);
    EXPECT_FALSE(JogEllenorzes(2, 5, 19));
    JogTarolas(2, 5, 0, false);
    h::Select(f.CLista, 1);
    EXPECT_FALSE(JogEllenorzes(2, 5, 0));
    KezeloAktivAllitas(1, false);
    h::Select(f.KLista, 1);
    EXPECT_FALSE(KezelokBeolvasasa()[1].aktiv);
    // A tick stores what it shows.
    h::ClickCheck(f.KLista, 1);
    EXPECT_EQ(f.KLista.Checked(1), KezelokBeolvasasa()[1].aktiv);
    h::Click(f.BezarasGomb);
  });
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(KezeloAblakok, TheRightsLogSaysOnlyWhatChanged) {
  Cegek({{5, "Alfa Kft."}});
  KezeloFelvitel("Kovács Anna", "titok1");
  KezeloNev = "Rendszergazda";
  const size_t elotte = kit::NaploSorok().size();
  kit::Drive<TKezeloForm>([](TKezeloForm& f) {
    h::Select(f.KLista, 0);
    h::Select(f.CLista, 1);      // company 5, greyed: the pane stays on the general rights
    h::Select(f.FLista, 19);     // moving onto the line
    h::ClickCheck(f.FLista, 19); // unticked
    f.FListaClick();             // the same click told a second time
    h::Select(f.FLista, 18);
    h::ClickCheck(f.FLista, 19); // ticked again
    h::ClickCheck(f.CLista, 0);  // access to every company refused
    h::Click(f.BezarasGomb);
  });
  const auto naplo = kit::NaploSorok();
  EXPECT_EQ(std::vector<std::string>(naplo.begin() + static_cast<long>(elotte), naplo.end()),
            (std::vector<std::string>{"Rendszergazda: Kovács Anna: jog 19 megvonva, cég 0",
                                      "Rendszergazda: Kovács Anna: jog 19 megadva, cég 0",
                                      "Rendszergazda: Kovács Anna: jog 0 megvonva, cég 0"}));
  EXPECT_FALSE(JogEllenorzes(1, 0, 0));
  EXPECT_TRUE(JogEllenorzes(1, 5, 19));
}

// The order rules of the rights, set up through the operators window and felt in the menu
// after logging in and choosing a company.
TEST_F(KezeloAblakok, GeneralRefusalAfterGeneralAccessOutweighsACompanyRight) {
  Cegek({{5, "Alfa Kft."}});
  KezeloFelvitel("Kovács Anna", "titok1");
  kit::Drive<TKezeloForm>([](TKezeloForm& f) {
    h::Select(f.KLista, 0);
    h::Select(f.CLista, 0);       // every company: (o, 0, 0) allowed
    h::ClickCheck(f.FLista, 19);  // (o, 0, 19) refused
    h::ClickCheck(f.CLista, 0);   // every company off for a moment, to reach company 5
    h::Select(f.CLista, 1);
    EXPECT_FALSE(f.FLista.Checked(19));  // the general refusal shows in company 5 too
    h::ClickCheck(f.FLista, 19);  // (o, 5, 19) allowed
    h::ClickCheck(f.CLista, 0);   // every company on again
    h::Click(f.BezarasGomb);
  });
  auto berszamfejtesCeg5 = [&] {
    Bejelentkezes("Kovács Anna", "titok1");
    PELTArek.cegkod = 5;       // the company chosen after the login
    ui::Ablak<TKezeloValForm>().MenupontokBeallitasa();
    return foablak.Berszamfejtes.Enabled;
  };

  EXPECT_FALSE(berszamfejtesCeg5());

  // Without the record (o, 0, 0) the same two records leave payroll enabled in company 5.
  kit::WriteBytes(W + "/JLST.DTA", {});
  JogTarolas(1, 0, 19, false);
  JogTarolas(1, 5, 19, true);
  EXPECT_TRUE(berszamfejtesCeg5());
}

// The administrator refuses the clerk's update right in her company, ticks "every company", takes
// the right away and gives it back in the general pane, then unticks "every company": the pane
// looks as before and shows the right refused wherever she can go. The general record it no
// longer shows grants nothing, before a company is entered as in it; ticked again, it does.
TEST_F(KezeloAblakok, AGeneralRecordThePaneDoesNotShowGrantsNothing) {
  Cegek({{5, "Alfa Kft."}});
  KezeloFelvitel("Kovács Anna", "titok1");
  kit::Drive<TKezeloForm>([](TKezeloForm& f) {
    h::Select(f.KLista, 0);
    h::ClickCheck(f.CLista, 0);                 // every company off, to reach company 5
    h::Select(f.CLista, 1);
    h::ClickCheck(f.FLista, kFrissitesJog);     // (o, 5, 7) refused
    h::ClickCheck(f.CLista, 0);                 // (o, 0, 0) allowed: the general pane
    h::ClickCheck(f.FLista, kFrissitesJog);     // (o, 0, 7) refused
    h::ClickCheck(f.FLista, kFrissitesJog);     // (o, 0, 7) allowed again
    h::ClickCheck(f.CLista, 0);                 // (o, 0, 0) refused: the general pane is gone
    h::Select(f.CLista, 1);
    EXPECT_FALSE(f.FLista.Checked(kFrissitesJog));
    h::Click(f.BezarasGomb);
  });
  BelepesAllapot = 1;
  PELTArek = PELTAtype{};   // at start, before a company is entered
  EXPECT_FALSE(KezeloJogaCegNelkul(kFrissitesJog));
  EXPECT_FALSE(JogEllenorzes(1, 5, kFrissitesJog));
  // A right that must be granted is not granted by a hidden general record either.
  JogTarolas(1, 0, kNemAlkalmazottNapJog, true);
  EXPECT_FALSE(JogEllenorzes(1, 0, kNemAlkalmazottNapJog));
  EXPECT_FALSE(JogEllenorzes(1, 5, kNemAlkalmazottNapJog));
  // Shown again, the general record grants what it shows.
  JogTarolas(1, 0, 0, true);
  EXPECT_TRUE(KezeloJogaCegNelkul(kFrissitesJog));
  EXPECT_TRUE(JogEllenorzes(1, 0, kNemAlkalmazottNapJog));
  EXPECT_TRUE(JogEllenorzes(1, 5, kNemAlkalmazottNapJog));
  EXPECT_TRUE(kit::AllAnswered());
}

// With access to every company the company lines are greyed and the rights pane shows, and
// stores into, the general record, as its caption says, even when the company line left
// highlighted for the operator before was a company's; a greyed line stores nothing. A company's
// pane is named for it, and a tick the general refusal outweighs shows as it counts.
TEST_F(KezeloAblakok, TheRightsPaneEditsTheRecordItNames) {
  Cegek({{5, "Alfa Kft."}, {6, "Béta Bt."}});
  KezeloFelvitel("Kovács Anna", "titok1");
  KezeloFelvitel("Nagy Béla", "titok2");
  auto rekordok = [](int32_t o) {
    std::vector<std::tuple<int32_t, int32_t, bool>> v;
    for (const JLSTtype& j : JogokBeolvasasa(o)) v.emplace_back(j.ceg, j.jog, j.engedelyezve);
    return v;
  };
  using R = std::vector<std::tuple<int32_t, int32_t, bool>>;
  kit::Drive<TKezeloForm>([&](TKezeloForm& f) {
    h::Select(f.KLista, 0);
    h::ClickCheck(f.CLista, 0);                  // Anna: every company off
    h::Select(f.CLista, 1);
    EXPECT_EQ(f.FFejlec.Caption, "5 Alfa Kft. jogai");
    h::Select(f.KLista, 1);                      // Béla may enter every company
    EXPECT_EQ(f.CLista.ItemIndex, 0) << "a greyed company line is not the pane's subject";
    EXPECT_EQ(f.FFejlec.Caption, "Általános jogok (minden cég)");
    h::ClickCheck(f.FLista, kFrissitesJog);      // the general record: refused everywhere
    h::Select(f.CLista, 2);                      // a greyed line
    EXPECT_EQ(f.CLista.ItemIndex, 0);
    EXPECT_EQ(f.FLista.Items.Count(), kJogokSzama);
    EXPECT_FALSE(f.FLista.Checked(kFrissitesJog));
    EXPECT_EQ(rekordok(2), (R{{0, 0, true}, {0, kFrissitesJog, false}})) << "nothing stored for one company";
    EXPECT_FALSE(JogEllenorzes(2, 5, kFrissitesJog));
    EXPECT_FALSE(JogEllenorzes(2, 6, kFrissitesJog));
    // Every company off: company 5's pane; its grant does not lift the general refusal, and the
    // tick shows so.
    h::ClickCheck(f.CLista, 0);
    h::Select(f.CLista, 1);
    EXPECT_EQ(f.FFejlec.Caption, "5 Alfa Kft. jogai");
    h::ClickCheck(f.FLista, kFrissitesJog);
    EXPECT_FALSE(f.FLista.Checked(kFrissitesJog));
    h::Click(f.BezarasGomb);
  });
  // A click on a company line only shows its pane: no access record is written for it.
  EXPECT_EQ(rekordok(2), (R{{0, 0, false}, {0, kFrissitesJog, false}, {5, kFrissitesJog, true}}));
  EXPECT_FALSE(JogEllenorzes(2, 5, kFrissitesJog));
  EXPECT_EQ(rekordok(1), (R{{0, 0, false}}));
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(KezeloAblakok, AccessToEveryCompanyOutweighsARefusedCompany) {
  Cegek({{5, "Alfa Kft."}});
  KezeloFelvitel("Kovács Anna", "titok1");
  kit::Drive<TKezeloForm>([](TKezeloForm& f) {
    h::Select(f.KLista, 0);
    h::ClickCheck(f.CLista, 0);   // every company off, so that company 5 can be refused
    h::ClickCheck(f.CLista, 1);   // (o, 5, 0) refused
    h::ClickCheck(f.CLista, 0);   // (o, 0, 0) allowed
    EXPECT_TRUE(f.CLista.Checked(1));
    h::Click(f.BezarasGomb);
  });
  EXPECT_TRUE(JogEllenorzes(1, 5, 0));
}

TEST_F(KezeloAblakok, ModifyingAnOperator) {
  KezeloFelvitel("Kovács Anna", "titok1");
  auto modosit = [](const std::string& nev, const std::string& jelszo) {
    kit::Drive<TKezeloForm>([&](TKezeloForm& f) {
      h::Select(f.KLista, 0);
      ui::headless::OnShow<TKezeloValForm>([&](TKezeloValForm& v) {
        EXPECT_EQ(v.Caption, "Kezelő módosítása");
        EXPECT_EQ(v.Edit1.Text, "Kovács Anna");
        EXPECT_EQ(v.Edit2.Text, "");
        h::Fill(v.Edit1, nev);
        if (!jelszo.empty()) h::Type(v.Edit2, jelszo);
        h::Click(v.RendbenGomb);
      });
      h::Click(f.ModositGomb);
      h::Click(f.BezarasGomb);
    });
  };
  modosit("", "");
  EXPECT_TRUE(ui::headless::WasShown("Nem megengedett az üres kezelő név!"));
  EXPECT_EQ(KezeloNeve(KezelokBeolvasasa()[0]), "Kovács Anna");

  modosit("Kovácsné Anna", "");
  EXPECT_TRUE(ui::headless::WasShown("Módosítás tárolva."));
  auto k = KezelokBeolvasasa()[0];
  EXPECT_EQ(KezeloNeve(k), "Kovácsné Anna");
  EXPECT_TRUE(platform::JelszoEgyezik("titok1", k.jelszo));
  EXPECT_TRUE(kit::AllAnswered());
}

// Enter after the name goes on to the password instead of trying an empty one; a login that
// fails says why before the caller ends the program.
TEST_F(KezeloAblakok, EnterAfterTheNameAsksForThePasswordAndAFailedLoginSaysWhy) {
  KezeloFelvitel("Nagy Béla", "jelszo2");
  BelepesAllapot = 7;
  ui::Ablak<TKezeloValForm>().mit = 1;
  kit::Drive<TKezeloValForm>([](TKezeloValForm& f) {
    EXPECT_TRUE(f.Edit1.AutoSelect && f.Edit2.AutoSelect);
    h::Type(f.Edit1, "Nagy Béla");
    h::Press(f.Edit1, ui::VK_RETURN);
    EXPECT_TRUE(f.Showing());
    EXPECT_TRUE(f.Edit2.Focused());
    EXPECT_EQ(BelepesAllapot, 7);
    h::Type(f.Edit2, "jelszo2");
    h::Press(f.Edit2, ui::VK_RETURN);
    EXPECT_FALSE(f.Showing());
  });
  EXPECT_EQ(BelepesAllapot, 1);
  EXPECT_TRUE(h::Messages().empty());

  Bejelentkezes("Nagy Béla", "rossz");
  EXPECT_EQ(BelepesAllapot, 0);
  EXPECT_EQ(h::Messages(),
            std::vector<std::string>{"Hibás kezelő név vagy jelszó! A belépés nem sikerült, a program kilép."});
}

// Beside an open company a mistyped password is told and asked again in the same window, each
// attempt handed to the caller; the right one then logs in, and "Mégse" after a wrong one leaves
// nobody logged in. The start's login still ends at the first wrong one (above).
TEST_F(KezeloAblakok, ALoginBesideAnOpenCompanyAsksAgainAfterAWrongPassword) {
  KezeloFelvitel("Nagy Béla", "jelszo2");
  for (const bool feladja : {false, true}) {
    SCOPED_TRACE(feladja ? "gives up" : "types it right");
    h::Reset();
    BelepesAllapot = 7;
    int probak = 0;
    auto& ablak = ui::Ablak<TKezeloValForm>();
    ablak.mit = 1;
    ablak.hibasProba = [&] { ++probak; };
    kit::Drive<TKezeloValForm>([&](TKezeloValForm& f) {
      for (const char* rossz : {"rossz", "jelszo3"}) {
        h::Type(f.Edit1, "Nagy Béla");
        h::Type(f.Edit2, rossz);
        h::Click(f.RendbenGomb);
        EXPECT_TRUE(f.Showing());
        EXPECT_EQ(f.Edit2.Text, "");
        EXPECT_TRUE(f.Edit2.Focused());
      }
      if (feladja) {
        h::Click(f.MegseGomb);
        return;
      }
      h::Type(f.Edit2, "jelszo2");
      h::Click(f.RendbenGomb);
      EXPECT_FALSE(f.Showing());
    });
    EXPECT_EQ(probak, 2);
    EXPECT_EQ(h::Messages(), std::vector<std::string>(2, "Hibás kezelő név vagy jelszó! Kérem, adja meg újra!"));
    EXPECT_EQ(BelepesAllapot, feladja ? 0 : 1);
    EXPECT_FALSE(ablak.hibasProba);  // the next login is the start's again
  }
}

// Operators copied from another installation carry digests this one cannot check: the login
// tells the way out instead of refusing everybody without a word.
TEST_F(KezeloAblakok, OperatorsFromAnotherInstallationAreToldToUseTheMasterPassword) {
  KezeloFelvitel("Nagy Béla", "jelszo2");
  KezeloFelvitel("Kovács Anna", "titok1");
  const std::string idegen =
      "A kezelők jelszavai egy másik telepítésből származnak, ez a telepítés nem tudja ellenőrizni őket. "
      "Lépjen be a mesterjelszóval, és a \"Kezelők beállítása\" ablakban adjon meg új jelszavakat! A program "
      "most kilép.";
  {
    auto k = KezelokBeolvasasa();
    for (auto& rek : k) rek.jelszo = "$6$mas.telepites$" + std::string(13, 'x');
    RecordFile f(ULSTtype::kSize);
    f.Assign(W + "/ULST.DTA");
    f.Rewrite();
    for (auto& rek : k) f.Write(rek);
    f.Close();
  }
  struct Case {
    const char* nev;
  } cases[] = {{"Nagy Béla"}, {"Ismeretlen"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nev);
    h::Reset();
    Bejelentkezes(c.nev, "jelszo2");
    EXPECT_EQ(BelepesAllapot, 0);
    EXPECT_EQ(h::Messages(), std::vector<std::string>{idegen});
  }
}

TEST_F(KezeloAblakok, AnEmptyNewOperatorNameIsSaidAndTheWindowWaits) {
  ui::Ablak<TKezeloValForm>().mit = 2;
  kit::Drive<TKezeloValForm>([](TKezeloValForm& f) {
    h::Type(f.Edit2, "titok1");
    h::Press(f.Edit2, ui::VK_RETURN);
    EXPECT_TRUE(f.Showing());
    EXPECT_TRUE(f.Edit1.Focused());
    // Once on leaving the name editor, once more at the attempt.
    EXPECT_EQ(h::Messages(), std::vector<std::string>(2, "Nem megengedett az üres kezelő név!"));
    h::Type(f.Edit1, "Kovács Anna");
    h::Click(f.RendbenGomb);
    EXPECT_FALSE(f.Showing());
  });
  EXPECT_EQ(KezelokBeolvasasa().size(), 1u);
}

namespace {

// The operators window never takes from the operator standing at it what keeps the office
// administered without a question, and never from the last active operator holding it at all.
TEST_F(KezeloAblakok, TheLoggedInOperatorIsAskedBeforeLockingHerselfOutAndTheLastOneRefused) {
  Cegek({{5, "Alfa Kft."}});
  KezeloFelvitel("Kovács Anna", "titok1");
  KezeloFelvitel("Nagy Béla", "jelszo2");
  BelepesAllapot = 1;   // Anna at the window; both hold the operators' right (no records: every right)
  const size_t naplo = kit::NaploSorok().size();
  kit::Drive<TKezeloForm>([](TKezeloForm& f) {
    // Her own line: asked, "Nem" under Enter; "Nem" keeps it and writes nothing.
    ui::headless::QueueNo();
    h::ClickCheck(f.KLista, 0);
    EXPECT_TRUE(kit::AskedWithNemUnderEnter("Saját magát tiltja le"));
    EXPECT_TRUE(f.KLista.Checked(0));
    EXPECT_TRUE(KezelokBeolvasasa()[0].aktiv);
    // Her own right 1 under "every company": asked the same way.
    h::Select(f.KLista, 0);
    h::Select(f.CLista, 0);
    ASSERT_EQ(f.FLista.Items.Count(), kJogokSzama);
    ui::headless::QueueNo();
    h::ClickCheck(f.FLista, kKezelokJog);
    EXPECT_TRUE(kit::AskedWithNemUnderEnter("Saját magától veszi el"));
    EXPECT_TRUE(f.FLista.Checked(kKezelokJog));
    EXPECT_TRUE(JogEllenorzes(1, 0, kKezelokJog));
    // Another operator's line takes no question while she keeps the right.
    h::ClickCheck(f.KLista, 1);
    EXPECT_FALSE(KezelokBeolvasasa()[1].aktiv);
    // Now the last active operator holding it: refused outright, line and right kept.
    for (auto* lista : {&f.KLista, &f.FLista}) {
      h::Select(f.KLista, 0);
      h::Select(f.CLista, 0);
      const size_t elotte = h::Messages().size();
      h::ClickCheck(*lista, lista == &f.KLista ? 0 : kKezelokJog);
      ASSERT_EQ(h::Messages().size(), elotte + 1);
      EXPECT_NE(h::Messages().back().find("az egyetlen aktív kezelő"), std::string::npos);
    }
    EXPECT_TRUE(KezelokBeolvasasa()[0].aktiv);
    EXPECT_TRUE(JogEllenorzes(1, 0, kKezelokJog));
    // With Béla back, "Igen" lets her go.
    h::ClickCheck(f.KLista, 1);
    ui::headless::QueueYes();
    h::ClickCheck(f.KLista, 0);
    EXPECT_FALSE(KezelokBeolvasasa()[0].aktiv);
    h::Click(f.BezarasGomb);
  });
  const auto sorok = kit::NaploSorok();
  const std::vector<std::string> vart{"Kezelő letiltva: Nagy Béla", "Kezelő aktiválva: Nagy Béla",
                                      "Kezelő letiltva: Kovács Anna"};
  ASSERT_EQ(sorok.size(), naplo + vart.size());
  for (size_t i = 0; i < vart.size(); ++i) {
    const std::string& sor = sorok[naplo + i];
    EXPECT_EQ(sor.substr(sor.size() - std::min(sor.size(), vart[i].size())), vart[i]);
  }
  EXPECT_TRUE(kit::AllAnswered());
}

// Another operator's rights show from the top of their list, the last one's highlight forgotten.
TEST_F(KezeloAblakok, AnotherOperatorsRightsStartAtTheTop) {
  KezeloFelvitel("Kovács Anna", "titok1");
  KezeloFelvitel("Nagy Béla", "jelszo2");
  kit::Drive<TKezeloForm>([](TKezeloForm& f) {
    h::Select(f.KLista, 0);
    h::Select(f.CLista, 0);
    ASSERT_EQ(f.FLista.Items.Count(), kJogokSzama);
    h::Select(f.FLista, kJogokSzama - 1);
    ASSERT_EQ(f.FLista.ItemIndex, kJogokSzama - 1);
    h::Select(f.KLista, 1);
    EXPECT_EQ(f.FLista.ItemIndex, -1);
    h::Click(f.BezarasGomb);
  });
}

}  // namespace
