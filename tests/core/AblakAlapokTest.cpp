// The list-window and record-sheet bases, through two small windows built on them the way the
// program's list and sheet windows are: the remembered line, the counter, the delete question,
// moving a line, Enter and Esc, and finding the chosen record again by its key.
#include <gtest/gtest.h>

#include "core/dialogs/SearchList.h"
#include "core/dialogs/TAdatlapForm.h"
#include "core/dialogs/TListaForm.h"
#include "core/files/Rekordok.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "ui/Headless.h"
#include "ui/Keys.h"
#include "ui/Messages.h"

namespace h = ui::headless;

namespace {

class TProbaLista : public TListaForm {
 public:
  TProbaLista() : TListaForm("TProbaLista") {
    ListaKotes(Lista, poz, &Szamlalo, elsoSorIs);
    Lista.OnClick = [this] { ListaKattintas(); };
    Lista.OnKeyPress = [this](char& k) { ListaBillentyu(k, [this] { ++valasztas; }, true); };
    Layout().Add(Lista, 1).Add(Szamlalo);
  }
  ui::ListBox Lista{*this, "Lista"};
  ui::Label Szamlalo{*this, "Szamlalo"};
  int poz = -1;
  int valasztas = 0;
  static inline bool elsoSorIs = true;
  std::vector<std::string> sorok{ListLine("egy", 0), ListLine("kettő", 1), ListLine("három", 2)};

  void Feltoltes() { ListaKitoltes(sorok); }
  bool Torles(bool megvan) {
    return KijeloltTorlese("Jelölje ki!", "Törölhetem?", [&](int i) {
      if (megvan) sorok.erase(sorok.begin() + i);
      return megvan;
    }, "Időközben törlődött.");
  }
  void Mozgatas(int irany) {
    KijeloltMozgatasa(irany, [&](int i, int j) {
      std::swap(sorok[static_cast<size_t>(i)], sorok[static_cast<size_t>(j)]);
      return true;
    }, "Időközben törlődött.");
    Feltoltes();
  }
  template <class R>
  int64_t Ujrakeres(RecordFile& f, std::function<bool(const R&)> kulcs, R& r) const {
    return KijeloltUjrakeres<R>(f, std::move(kulcs), r);
  }
};

class TProbaLap : public TAdatlapForm {
 public:
  TProbaLap() : TAdatlapForm("TProbaLap") { Layout().Add(Elso).Add(Masodik); }
  ui::Edit Elso{*this, "Elso"};
  ui::Edit Masodik{*this, "Masodik"};
  int megse = 0;
  bool Kerdez() {
    rogzitesKerdes = true;
    return Rogzitheto();
  }

 protected:
  void Megse() override { ++megse; }
};

using AblakAlapok = kit::TestEnv;

TEST_F(AblakAlapok, ListKeepsItsLineAcrossRefillsAndCountsIt) {
  auto& f = ui::Ablak<TProbaLista>();
  f.Feltoltes();
  EXPECT_EQ(f.Lista.ItemIndex, -1);
  EXPECT_EQ(f.Szamlalo.Caption, "0/3 tétel");
  h::Select(f.Lista, 2);
  h::Click(f.Lista);
  f.Feltoltes();
  EXPECT_EQ(f.Lista.ItemIndex, 2);
  EXPECT_EQ(f.Szamlalo.Caption, "3/3 tétel");
  // A line past the end of a shorter list selects nothing.
  f.sorok.pop_back();
  f.Feltoltes();
  EXPECT_EQ(f.Lista.ItemIndex, -1);
  EXPECT_EQ(f.Szamlalo.Caption, "0/2 tétel");
}

TEST_F(AblakAlapok, ListThatSkipsItsFirstLineOnRefill) {
  TProbaLista::elsoSorIs = false;
  TProbaLista f;
  TProbaLista::elsoSorIs = true;
  f.poz = 0;
  f.Feltoltes();
  EXPECT_EQ(f.Lista.ItemIndex, -1);
  f.poz = 1;
  f.Feltoltes();
  EXPECT_EQ(f.Lista.ItemIndex, 1);
}

TEST_F(AblakAlapok, DeleteAsksAndTellsARecordGoneMeanwhile) {
  TProbaLista f;
  f.Feltoltes();
  EXPECT_FALSE(f.Torles(true));
  EXPECT_EQ(h::Messages(), std::vector<std::string>{"Jelölje ki!"});
  f.Lista.ItemIndex = 1;
  h::QueueNo();
  EXPECT_FALSE(f.Torles(true));
  EXPECT_EQ(f.sorok.size(), 3u);
  h::QueueYes();
  EXPECT_TRUE(f.Torles(false));
  EXPECT_EQ(h::Messages().back(), "Időközben törlődött.\n\nkettő");  // the line chosen is named
  h::QueueYes();
  EXPECT_TRUE(f.Torles(true));
  EXPECT_EQ(f.sorok.size(), 2u);
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(AblakAlapok, MovedLineStaysChosenAndTheEndsDoNothing) {
  TProbaLista f;
  f.Feltoltes();
  f.Lista.ItemIndex = 0;
  f.Mozgatas(-1);
  EXPECT_EQ(f.sorok[0], ListLine("egy", 0));
  f.Lista.ItemIndex = 0;
  f.Mozgatas(+1);
  EXPECT_EQ(f.sorok[1], ListLine("egy", 0));
  EXPECT_EQ(f.Lista.ItemIndex, 1);
  f.Mozgatas(+1);
  f.Mozgatas(+1);
  EXPECT_EQ(f.sorok[2], ListLine("egy", 0));
  EXPECT_EQ(f.Lista.ItemIndex, 2);
}

TEST_F(AblakAlapok, EnterChoosesAndEscClosesTheList) {
  kit::Drive<TProbaLista>([](TProbaLista& f) {
    f.Feltoltes();
    h::Select(f.Lista, 1);
    h::Press(f.Lista, ui::VK_RETURN);
    EXPECT_EQ(f.valasztas, 1);
    h::Press(f.Lista, ui::VK_ESCAPE);
    EXPECT_FALSE(f.Showing());
  });
}

TEST_F(AblakAlapok, ChosenRecordIsFoundAgainByItsKeyAfterTheFileMoved) {
  // Record 1 was operator "B" when the list was read; "A" has been deleted since, so "B" is
  // record 0.
  const std::string ut = W + "/PROBA.DTA";
  std::vector<ULSTtype> most(2);
  most[0].nev = "B";
  most[1].nev = "C";
  kit::WriteRecords(ut, most);
  TProbaLista f;
  f.sorok = {ListLine("A", 0), ListLine("B", 1), ListLine("C", 2)};
  f.Feltoltes();
  f.Lista.ItemIndex = 1;
  RecordFile file(ULSTtype::kSize);
  file.Assign(ut);
  file.Open();
  ULSTtype r;
  EXPECT_EQ(f.Ujrakeres<ULSTtype>(file, [](const ULSTtype& x) { return x.nev == "B"; }, r), 0);
  EXPECT_EQ(r.nev, "B");
  // A record gone altogether is not replaced by its neighbour.
  EXPECT_EQ(f.Ujrakeres<ULSTtype>(file, [](const ULSTtype& x) { return x.nev == "A"; }, r), -1);
  file.Close();
}

TEST_F(AblakAlapok, SheetEnterMovesOnEscCancelsAndTheStoreQuestion) {
  kit::Drive<TProbaLap>([](TProbaLap& f) {
    f.Elso.SetFocus();
    h::PressOnFocused(ui::VK_RETURN);
    EXPECT_EQ(f.ActiveControl(), &f.Masodik);
    h::PressOnFocused(ui::VK_ESCAPE);
    EXPECT_EQ(f.megse, 1);
    h::QueueNo();
    EXPECT_FALSE(f.Kerdez());
    EXPECT_TRUE(h::WasShown("Rögzíthetem?"));
    h::QueueYes();
    EXPECT_TRUE(f.Kerdez());
    f.Close();
  });
  EXPECT_TRUE(kit::AllAnswered());
}

}  // namespace
