#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/files/CompanyLock.h"
#include "KilepoTest.h"
#include "certificates/common/KilepoAdatok.h"
#include "certificates/jobseeker/Alapber.h"
#include "certificates/simplified/EgyszerusitettPapirok.h"
#include "core/files/IoError.h"

namespace {

// What a paper reads of the year, by employee: a run over everyone must hand each employee the
// same records, in the same order, as reading his year alone.
class KilepoEvTest : public kit::Kilepo {
 protected:
  struct Kivonat {
    std::vector<std::string> nyito, penztarak, letiltasok, betegszabadsag;
    bool operator==(const Kivonat&) const = default;
  };
  static Kivonat Kivon(const KilepoAdatok& a) {
    Kivonat k;
    for (const ADATLAPtype& r : a.nyitoAdatok) k.nyito.push_back(std::to_string(r.ssz) + ":" + r.kod);
    for (const NYPtype& r : a.penztarak) k.penztarak.push_back(std::to_string(r.ssz) + ":" + r.kod);
    for (const TKtype& r : a.letiltasok) k.letiltasok.push_back(std::to_string(r.ssz) + ":" + Levag(r.hatsz));
    for (const BetegszabadsagNapok& r : a.betegszabadsag)
      k.betegszabadsag.push_back(std::to_string(r.ssz) + "/" + std::to_string(r.jvssz) + ":" + std::to_string(r.napok));
    return k;
  }
  ADATLAPtype Nyito(int32_t ssz, const std::string& kod) {
    ADATLAPtype r;
    r.ssz = ssz;
    r.jvssz = 1;
    r.kod = kod;
    return r;
  }
  NYPtype Penztar(int32_t ssz, const std::string& kod) {
    NYPtype r;
    r.ssz = ssz;
    r.kod = kod;
    return r;
  }
  HMIDtype Munkaido(int32_t ssz, int32_t jvssz, int32_t napok) {
    HMIDtype h;
    h.ssz = ssz;
    h.jvssz = jvssz;
    h.hanyadik = 1;
    h.napszamlalo[szamlalo::BetegSzabNap] = napok;
    return h;
  }
};

TEST_F(KilepoEvTest, EveryoneAtOnceGivesEachEmployeeWhatHisOwnYearHolds) {
  nyito = {Nyito(2, "B1"), Nyito(1, "A1"), Nyito(2, "B2"), Nyito(1, "A2")};
  penztarak = {Penztar(1, "0101"), Penztar(3, "0303"), Penztar(1, "0102")};
  letiltasok = {Letiltas("L-2a", 0, 5, 2), Letiltas("L-1a", 0, 5, 1), Letiltas("L-1b", 4, 7, 1),
                Letiltas("L-2b", 4, 7, 2)};
  hmid[0] = {Munkaido(2, 1, 3), Munkaido(1, 2, 1), Munkaido(1, 1, 2)};
  hmid[4] = {Munkaido(1, 1, 4), Munkaido(2, 1, 5)};
  Iras();
  HaviFajlokLetrehozasa();

  const KilepoEv mindenki;
  for (int32_t ssz : {1, 2, 3, 4}) {
    SCOPED_TRACE(ssz);
    DOLGOZOKtype d = dolgozo;
    d.ssz = ssz;
    JVtype j = jv;
    j.ssz = ssz;
    const KilepoTagsag t{ssz, 1, {1}};
    const Kivonat egyutt = Kivon(mindenki.Adatok(SzemelyErtek(d, j), t));
    EXPECT_EQ(egyutt, Kivon(KilepoAdatokBetoltese(SzemelyErtek(d, j), t)));
    if (ssz == 1) {
      EXPECT_EQ(egyutt.nyito, (std::vector<std::string>{"1:A1", "1:A2"}));
      EXPECT_EQ(egyutt.penztarak, (std::vector<std::string>{"1:0101", "1:0102"}));
      EXPECT_EQ(egyutt.letiltasok, (std::vector<std::string>{"1:L-1a", "1:L-1b"}));
      EXPECT_EQ(egyutt.betegszabadsag, (std::vector<std::string>{"1/2:1", "1/1:2", "1/1:4"}));
    }
    if (ssz == 4) {
      EXPECT_EQ(egyutt, Kivonat{});
    }
  }
}

// A file of the year that cannot be looked at is no file missing: taken for one, a paper would
// state less than was paid or deducted (no pension fund, no opening values, no sick-leave days, no
// garnishment). Whichever paper reads it stops with the I/O error.
TEST_F(KilepoEvTest, AFileThatCannotBeLookedAtStopsThePaper) {
  hmid[0] = {Munkaido(1, 1, 2)};
  Iras();
  HaviFajlokLetrehozasa();
  kit::WriteRecords(EvFajl("BERTABLA.DTA"), std::vector<JRtype>{Tetel(1, "1101", 250000)});
  kit::WriteRecords(CegFajl("TARTKOTMOZG.DTA"), std::vector<TKMtype>(1));
  kit::WriteRecords(EgybeJVutvonal(), jogviszonyok);
  const Szemely sz = SzemelyErtek(dolgozo, jv);
  const KilepoTagsag t{1, 1, {1}};
  BJtype eredmeny;
  eredmeny.ssz = 1;
  eredmeny.jvssz = 1;
  const std::function<void()> egy = [&] { KilepoAdatokBetoltese(sz, t); };
  const std::function<void()> mindenki = [] { KilepoEv{}; };
  struct Eset {
    std::string fajl;
    std::function<void()> papir;
  };
  const std::vector<Eset> esetek = {
      {EvFajl("DOLGNYP.DTA"), egy},
      {EvFajl("ADATLAP" + AdatEv + ".DTA"), egy},
      {WFajl("ADATLAP" + AdatEv + ".DEF"), egy},
      {HMIDutvonal(1), mindenki},
      {EgybeJVutvonal(), [&] { EgybeJVtagsag(jv); }},
      {EvFajl("BERTABLA.DTA"), [&] { AlapberKereses(jv, JVMtype{}); }},
      {CegFajl("TARTKOTMOZG.DTA"), [&] { EgyszerusitettLevonasok(eredmeny, 1); }},
      {CegFajl("TARTASIKOT.DTA"), [&] { EgyszerusitettLevonasok(eredmeny, 1); }},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.fajl);
    kit::LookFails nincsValasz(e.fajl);
    ui::headless::ClearLog();
    // Read directly, the file's I/O error; read through its local copy, the copy's message.
    try {
      e.papir();
      ADD_FAILURE() << "not stopped";
    } catch (const IoError& x) {
      EXPECT_NE(std::string(x.what()).find(e.fajl), std::string::npos) << x.what();
    } catch (const OperationCancelled&) {
      EXPECT_TRUE(ui::headless::WasShownContaining("Hiba olvasáskor \"" + e.fajl + "\""));
    }
  }
}

}  // namespace
