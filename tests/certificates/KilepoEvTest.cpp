#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KilepoTest.h"
#include "certificates/common/KilepoAdatok.h"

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

}  // namespace
