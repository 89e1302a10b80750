// Deleting an employee's last bank account while a transfer of his pay is unsent: the account
// window's question names what goes to cash instead, through the wiring the program starts with
// and the company's record of what was sent.
#include <gtest/gtest.h>

#include <string>

#include "app/FomenuBekotes.h"
#include "core/runtime/RunState.h"
#include "kit/BankiFeladas.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/bankaccounts/BankszamlaAdatok.h"
#include "masterdata/bankaccounts/TDolgBankForm.h"
#include "payout/transfers/CsoportosAtutalas.h"
#include "platform/Os.h"
#include "tests/payout/UtalasAdatok.h"
#include "ui/Headless.h"

namespace {

namespace h = ui::headless;
using namespace utalas_teszt;

const char* const kKovacs = "11773016-01234527-00000000";
const char* const kMasik = "10400078-50505050-00000000";
const std::string kKerdes = "\"11773016-01234527-00000000\" bankszámla törlése. Mehet?";
const std::string kKeszpenzes =
    "Ez a dolgozó utolsó bankszámlája, és az alábbi számfejtéseinek utalása még nincs elküldve; a számla törlése "
    "után készpénzes lesz:\r";

// Kovács (1) with February's pay of 250,000 (gross 260,000 less 10,000 pension contribution), the
// whole of it to his accounts.
// The same result as the relationship's second calculation of the month.
BJtype Masodik(BJtype r) {
  r.hanyadik = 2;
  return r;
}

class BankszamlaTorlesUtalas : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    AdatEv = "2015";
    BelepesAllapot = 101;
    MunkaDatum = "2015.03.10";
    Ceg c;
    c.Dolgozo(1, "Kovács");
    c.Dolgozo(2, "Nagy");
    c.Ir();
    DOLGOZOKrek = c.dolgozok[0];
    FomenuCelokBekotese();
  }
  void TearDown() override {
    BankszamlaKuldetlenUtalasai = nullptr;
    kit::TestEnv::TearDown();
  }
  // A batch of month 2 that sent `osszeg` forints as the pay of calculation 1/1/`hanyadik`, and
  // `masodik` more on a line of its own where not 0.
  void Elkuldve(int64_t osszeg, int32_t hanyadik = 1, int64_t masodik = 0) {
    std::vector<std::string> sorok = {"[LAKOSSAGI]"}, kulcsok = {""};
    for (const int64_t o : {osszeg, masodik}) {
      if (o == 0) continue;
      sorok.push_back("Kovács Anna\t" + std::string(kKovacs) + "\t" + std::string(12 - std::to_string(o).size(), '0') +
                      std::to_string(o));
      kulcsok.push_back(SzamitasKulcs(1, 1, hanyadik));
    }
    ASSERT_TRUE(kit::BankiFeladas(root + "/IMPORT", 2, "2015.03.05", "2015.03.10", sorok, kulcsok));
  }
  // Asks to delete the first account of the window and answers `igen`; the question asked.
  std::string Torles(bool igen) {
    std::string kerdes;
    kit::Drive<TDolgBankForm>([&](TDolgBankForm& f) {
      h::Select(f.Lista, 0);
      igen ? h::QueueYes() : h::QueueNo();
      h::Click(f.TorlesGomb);
      if (!h::Log().empty()) kerdes = h::Log().back().text;
      f.Close();
    });
    return kerdes;
  }
};

TEST_F(BankszamlaTorlesUtalas, TheQuestionNamesThePayThatGoesToCash) {
  const std::string nemKuldott = "2015.02. hó, 1. jogviszony 1. számfejtése: utalandó 250'000 Ft, elküldve 0 Ft\r";
  struct Eset {
    const char* nev;
    std::vector<DBtype> szamlak;
    std::vector<BJtype> februar;
    int64_t elkuldve;  // 0: no batch
    std::string kerdes;
    std::vector<BJtype> torolt = {};  // February's deleted calculations
    int32_t kuldottSzam = 1;          // the calculation whose pay the batch sent
    int64_t masodikKuldes = 0;        // a second line's part of the same pay
    std::vector<BJtype> marcius = {}, aprilis = {};  // March's and April's calculations
    bool egyediKuldve = false;        // the record's line says it was a one-off's
  } esetek[] = {
      {"last account, nothing sent", {Szamla(1, kKovacs, 0, 100)}, {Netto(1, 250000)}, 0, kKeszpenzes + nemKuldott + kKerdes},
      // 250,000 due, 249,999 sent: one forint short is not sent whole.
      {"last account, sent short",
       {Szamla(1, kKovacs, 0, 100)},
       {Netto(1, 250000)},
       249999,
       kKeszpenzes + "2015.02. hó, 1. jogviszony 1. számfejtése: utalandó 250'000 Ft, elküldve 249'999 Ft\r" + kKerdes},
      {"last account, sent whole", {Szamla(1, kKovacs, 0, 100)}, {Netto(1, 250000)}, 250000, kKerdes},
      // 240,000 + 10,000 = 250,000: the two lines together sent it whole.
      {"last account, sent whole in two lines", {Szamla(1, kKovacs, 0, 100)}, {Netto(1, 250000)}, 240000, kKerdes,
       {}, 1, 10000},
      // February sent whole, March closed: April's 250,000 is still unsent.
      {"a later month unsent", {Szamla(1, kKovacs, 0, 100)}, {Netto(1, 250000)}, 250000,
       kKeszpenzes + "2015.04. hó, 1. jogviszony 1. számfejtése: utalandó 250'000 Ft, elküldve 0 Ft\r" + kKerdes, {}, 1, 0,
       {[] {
         BJtype r = Netto(1, 250000);
         r.zdatum = "2015.04.05";
         return r;
       }()},
       {Netto(1, 250000)}},
      // Half of it to the account: 125,000 due there, 125,000 sent.
      {"half to the last account, its half sent", {Szamla(1, kKovacs, 0, 50)}, {Netto(1, 250000)}, 125000, kKerdes},
      {"another account stays", {Szamla(1, kKovacs, 0, 50), Szamla(1, kMasik, 0, 50)}, {Netto(1, 250000)}, 0, kKerdes},
      {"no calculation", {Szamla(1, kKovacs, 0, 100)}, {Netto(2, 180000)}, 0, kKerdes},
      // A closed month's transfers are the bank's history.
      {"the month is closed", {Szamla(1, kKovacs, 0, 100)}, {[] {
                                                           BJtype r = Netto(1, 250000);
                                                           r.zdatum = "2015.03.05";
                                                           return r;
                                                         }()},
       0, kKerdes},
      // The account ended in January receives nothing of February.
      {"the account ended before the month", {Szamla(1, kKovacs, 0, 100, "2015.01.31")}, {Netto(1, 250000)}, 0, kKerdes},
      // Calculation 1 sent whole, then deleted and done again as number 2: the bank export holds
      // what went against number 2, so nothing is unsent; done again for 260,000, 10,000 is.
      {"sent, deleted and redone the same", {Szamla(1, kKovacs, 0, 100)}, {Masodik(Netto(1, 250000))}, 250000, kKerdes,
       {Netto(1, 250000)}},
      {"sent, deleted and redone for more",
       {Szamla(1, kKovacs, 0, 100)},
       {Masodik(Netto(1, 260000))},
       250000,
       kKeszpenzes + "2015.02. hó, 1. jogviszony 2. számfejtése: utalandó 260'000 Ft, elküldve 250'000 Ft\r" + kKerdes,
       {Netto(1, 250000)}},
      // The relationship's pay of the month is one: 250,000 + 30,000 = 280,000 due, 250,000 sent.
      {"number 1 sent and held, number 2 unsent",
       {Szamla(1, kKovacs, 0, 100)},
       {Netto(1, 250000), Masodik(Netto(1, 30000))},
       250000,
       kKeszpenzes + "2015.02. hó, 1. jogviszony 1., 2. számfejtése: utalandó 280'000 Ft, elküldve 250'000 Ft\r" + kKerdes},
      // A one-off (2) sent, taken away by a restore and recorded again as 3: its 65,500 went.
      {"a one-off restored away and recorded again",
       {Szamla(1, kKovacs, 0, 100)},
       {[] {
         BJtype r = Netto(1, 65500);
         r.hanyadik = 3;
         r.modszer = 1;
         return r;
       }()},
       65500,
       kKerdes,
       {},
       2,
       0,
       {},
       {},
       true},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    h::Reset();
    platform::os::RemoveFile(EvFajl("HAVIUTAL.TXT"));
    kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), e.szamlak);
    Honap(2, e.februar);
    Honap(3, e.marcius);
    Honap(4, e.aprilis);
    kit::WriteRecords<BJtype>(TBRJutvonal(2), e.torolt);
    if (e.elkuldve) {
      Elkuldve(e.elkuldve, e.kuldottSzam, e.masodikKuldes);
    }
    if (e.egyediKuldve) {
      std::string naplo = kit::ReadText(EvFajl("HAVIUTAL.TXT"));
      const std::string kulcs = "\t" + SzamitasKulcs(1, 1, e.kuldottSzam) + "\t";
      naplo.replace(naplo.find(kulcs), kulcs.size(), "\t" + SzamitasKulcs(1, 1, e.kuldottSzam) + "#E\t");
      kit::WriteText(EvFajl("HAVIUTAL.TXT"), naplo);
    }
    EXPECT_EQ(Torles(false), e.kerdes);
    EXPECT_TRUE(h::Log().back().defaultNo);
    EXPECT_EQ(kit::ReadRecords<DBtype>(EvFajl("DOLGBANK.DTA")).size(), e.szamlak.size());
    EXPECT_TRUE(kit::AllAnswered());
  }
  // Answered "Igen", the account goes.
  h::Reset();
  platform::os::RemoveFile(EvFajl("HAVIUTAL.TXT"));
  kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {Szamla(1, kKovacs, 0, 100)});
  Honap(2, {Netto(1, 250000)});
  EXPECT_EQ(Torles(true), kKeszpenzes + nemKuldott + kKerdes);
  EXPECT_TRUE(kit::ReadRecords<DBtype>(EvFajl("DOLGBANK.DTA")).empty());
}

// A record of sent batches that cannot be read is no "nothing unsent": the deletion stops with the
// error and the account stays.
TEST_F(BankszamlaTorlesUtalas, AnUnreadableRecordStopsTheDeletion) {
  kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {Szamla(1, kKovacs, 0, 100)});
  Honap(2, {Netto(1, 250000)});
  ASSERT_EQ(platform::os::MakeDir(EvFajl("HAVIUTAL.TXT")), 0);
  kit::Drive<TDolgBankForm>([&](TDolgBankForm& f) {
    h::Select(f.Lista, 0);
    h::Click(f.TorlesGomb);
    f.Close();
  });
  EXPECT_FALSE(h::WasShownContaining("bankszámla törlése. Mehet?"));
  EXPECT_TRUE(h::WasShownContaining("HAVIUTAL.TXT")) << kit::ShownLog();
  EXPECT_EQ(kit::ReadRecords<DBtype>(EvFajl("DOLGBANK.DTA")).size(), 1u);
}

}  // namespace
