/*
 * Tests the two-way binding between a form's controls and a plain record. Each form wires its
 * controls to record members in its constructor. A test then either calls Show to fill the
 * controls from a record, or sets the controls directly, and calls Store to write them into a
 * record. Store reports refusal by returning false and showing a message that names the field, and
 * the tests check that a refused Store leaves the record as it was.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "ui/FieldBinding.h"
#include "ui/Form.h"
#include "ui/Messages.h"

namespace {

struct Rekord {
  bool aktiv = false;
  int32_t szak = 0;      // 100 when ticked
  int32_t mod = 0;       // a list index
  int32_t kod = 0;       // a coded list: 0 or 251
  uint8_t byteIndex = 0;
  std::string nev;       // padded to 8
  std::string teaor;     // trimmed, 4
  std::string datum;     // masked
  int32_t sorok = 0;     // a checked number, 1..200
};

class TAdatlapForm : public ui::Form {
 public:
  TAdatlapForm() : ui::Form("TAdatlapForm") {
    CBmod.Items.Assign({"Egy", "Kettő", "Három"});
    CBkod.Items.Assign({"Nem bont", "Bont"});
    CBbyte.Items.Assign({"A", "B"});
    // The 1 keeps the points as part of Text and the blank marks an unfilled place, so an empty
    // date reads as ten characters, not as an empty string.
    EDatum.EditMask = "!9999.99.99;1; ";
    // Members are bound by pointer-to-member, so no record is needed until Show or Store, and one
    // binding can read from one record and write to another. With the codes {0, 251}, list index 1
    // stands for 251 in the record.
    kotes.Check(CBaktiv, &Rekord::aktiv)
        .Check(CBszak, &Rekord::szak, 100)
        .Index(CBmod, &Rekord::mod)
        .Index(CBkod, &Rekord::kod, {0, 251})
        .Index(CBbyte, &Rekord::byteIndex)
        .Padded(ENev, &Rekord::nev, 8)
        .Trimmed(ETeaor, &Rekord::teaor, 4)
        .MaskText(EDatum, &Rekord::datum)
        .Number(ESorok, &Rekord::sorok, "Sorok", ReadWholeNumber, 1, 200);
  }
  ui::CheckBox CBaktiv{*this, "CBaktiv"};
  ui::CheckBox CBszak{*this, "CBszak"};
  ui::ComboBox CBmod{*this, "CBmod"};
  ui::ComboBox CBkod{*this, "CBkod"};
  ui::ComboBox CBbyte{*this, "CBbyte"};
  ui::Edit ENev{*this, "ENev"};
  ui::Edit ETeaor{*this, "ETeaor"};
  ui::Edit EDatum{*this, "EDatum"};
  ui::Edit ESorok{*this, "ESorok"};
  // Declared after the controls, so it is destroyed before them; the constructor body can still
  // use it because all members exist by then.
  ui::FieldBinding<Rekord> kotes;
};

TEST(FieldBinding, ShowsARecordAndStoresItBackByEachRule) {
  ui::headless::Reset();
  TAdatlapForm f;
  Rekord r;
  r.aktiv = true;
  r.szak = 100;
  r.mod = 7;          // outside the list: shows as the first item
  r.kod = 251;
  r.byteIndex = 1;
  r.nev = "Kiss";
  r.teaor = "  12  ";
  r.sorok = 56;
  f.kotes.Show(r);
  EXPECT_TRUE(f.CBaktiv.Checked);
  EXPECT_TRUE(f.CBszak.Checked);
  EXPECT_EQ(f.CBmod.ItemIndex, 0);
  EXPECT_EQ(f.CBkod.ItemIndex, 1);
  EXPECT_EQ(f.CBbyte.ItemIndex, 1);
  EXPECT_EQ(f.ENev.Text, "Kiss");
  EXPECT_EQ(f.ETeaor.Text, "12");
  EXPECT_EQ(f.EDatum.Text, "    .  .  ");   // nothing stored: the mask's literals
  EXPECT_EQ(f.ESorok.Text, "56");

  f.CBaktiv.Checked = false;
  f.CBszak.Checked = false;
  f.CBmod.ItemIndex = 2;
  f.CBkod.ItemIndex = -1;   // nothing chosen stores the first item's code
  f.ENev.Text = "Nagy Benedek";
  f.ETeaor.Text = " 6201 ";
  f.EDatum.Text = "2015.03.01";
  f.ESorok.Text = "60";
  // A fresh record, so what is checked below can only have come from the controls. byteIndex is 1
  // because CBbyte still holds what Show put there.
  Rekord ki;
  ASSERT_TRUE(f.kotes.Store(ki));
  EXPECT_FALSE(ki.aktiv);
  EXPECT_EQ(ki.szak, 0);
  EXPECT_EQ(ki.mod, 2);
  EXPECT_EQ(ki.kod, 0);
  EXPECT_EQ(ki.byteIndex, 1);
  // Padded also cuts: the twelve characters typed are stored as the first eight. The shorter "Kis"
  // below is filled up with five spaces.
  EXPECT_EQ(ki.nev, "Nagy Ben");
  EXPECT_EQ(ki.teaor, "6201");
  EXPECT_EQ(ki.datum, "2015.03.01");
  EXPECT_EQ(ki.sorok, 60);
  f.ENev.Text = "Kis";
  ASSERT_TRUE(f.kotes.Store(ki));
  EXPECT_EQ(ki.nev, "Kis     ");
}

TEST(FieldBinding, ANumberThatDoesNotReadChangesNothing) {
  // 201 and 0 lie just outside 1..200, 99999999999 does not fit an int32_t, 12a has a trailing
  // letter, and an empty field is refused too.
  for (const char* rossz : {"201", "0", "99999999999", "12a", ""}) {
    SCOPED_TRACE(rossz);
    // Clears the messages of the previous pass, which would otherwise satisfy the WasShown check
    // below.
    ui::headless::Reset();
    TAdatlapForm f;
    Rekord r;
    r.nev = "Eredeti";
    r.sorok = 56;
    // The tick and the name are bound before ESorok, so finding both unchanged in ki shows that
    // nothing is written ahead of a later field's refusal.
    f.CBaktiv.Checked = true;
    f.ENev.Text = "Más";
    f.ESorok.Text = rossz;
    Rekord ki = r;
    EXPECT_FALSE(f.kotes.Store(ki));
    EXPECT_TRUE(ui::headless::WasShown("A(z) \"Sorok\" mezőbe 1 és 200 közötti egész számot írjon!"));
    EXPECT_EQ(ki.nev, "Eredeti");
    EXPECT_EQ(ki.sorok, 56);
    EXPECT_FALSE(ki.aktiv);
  }
}

struct Letiltas {
  double ossz = 0;
  float szaz = 0;
  std::string kelte;
};

class TLetiltasForm : public ui::Form {
 public:
  TLetiltasForm() : ui::Form("TLetiltasForm") {
    kotes.Decimal(Eossz, &Letiltas::ossz, AltalanosSzam, TizedesOlvaso("Teljes összeg", 0, kMaxOsszeg))
        .Decimal(Eszaz, &Letiltas::szaz, AltalanosSzam, TizedesOlvaso("Levonás %", 0, kMaxSzazalek))
        .CheckedText(EKelte, &Letiltas::kelte, DatumEllenorzo("Kelte"));
  }
  ui::Edit Eossz{*this, "Eossz"};
  ui::Edit Eszaz{*this, "Eszaz"};
  ui::Edit EKelte{*this, "EKelte"};
  ui::FieldBinding<Letiltas> kotes;
};

// Amounts and dates go through the program's checked readers: all fields or none are stored.
TEST(FieldBinding, TypedAmountsAndDatesAreStoredAsMeantOrNotAtAll) {
  struct Eset {
    const char *ossz, *szaz, *kelte;
    const char* uzenet;  // empty: stored
  } esetek[] = {
      {"250'000,50", "12,5 %", "2015.03.01", ""},
      {"25O000abc", "10", "2015.03.01", "A(z) \"Teljes összeg\" mezőbe 0 és 999'999'999 közötti számot írjon!"},
      {"1000", "99999999999", "2015.03.01", "A(z) \"Levonás %\" mezőbe 0 és 100 közötti számot írjon!"},
      {"1000", "10", "2015.02.30", "A(z) \"Kelte\" mezőben hibás a dátum: \"2015.02.30\" (éééé.hh.nn)"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.ossz + std::string("/") + e.szaz + "/" + e.kelte);
    ui::headless::Reset();
    TLetiltasForm f;
    f.Eossz.Text = e.ossz;
    f.Eszaz.Text = e.szaz;
    f.EKelte.Text = e.kelte;
    // The starting values differ from the typed ones, so a partial write would show: in the last
    // case the valid 1000 must not replace 7 when only the date is wrong.
    Letiltas r{7, 5, "2014.01.01"};
    const bool tarolva = f.kotes.Store(r);
    EXPECT_EQ(tarolva, std::string(e.uzenet).empty());
    if (tarolva) {
      // 250000.5 and 12.5 are exact in binary, so comparing with plain equality is sound here.
      EXPECT_EQ(r.ossz, 250000.5);
      EXPECT_EQ(r.szaz, 12.5f);
      EXPECT_EQ(r.kelte, "2015.03.01");
    } else {
      EXPECT_TRUE(ui::headless::WasShown(e.uzenet));
      EXPECT_EQ(r.ossz, 7);
      EXPECT_EQ(r.kelte, "2014.01.01");
    }
  }
}

}  // namespace
