#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/files/SajatPeldanyFajl.h"
#include "core/files/IoError.h"
#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/ExportZaras.h"
#include "kit/Golden.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "payroll/AdatFajlok.h"
#include "payroll/results/Eredmenyek.h"
#include "platform/Encoding.h"
#include "taxexport/AdatFajlok.h"
#include "taxexport/exportwindow/AbevJVlista.h"
#include "taxexport/exportwindow/TABEVeForm.h"
#include "taxexport/importfiles/ImportKiiras.h"
#include "taxexport/notices/BejelentoLapok.h"
#include "ui/Headless.h"
#include "ui/Messages.h"

namespace h = ui::headless;
namespace fs = std::filesystem;

namespace {

const std::string kUres = "    .  .  ";

// The notices' reference files, read against the forms.
::testing::AssertionResult Golden(const std::string& kesz, const std::string& nev) {
  return kit::MatchesGolden(kesz, "taxexport/data/bejelentes/" + nev);
}

// The lines of a file, without their CR LF.
std::vector<std::string> Sorok(const std::string& szoveg) { return SzovegSorai(szoveg); }

// The value of the first line for `kulcs` ("3298[2]"), or "<nincs>".
std::string Ertek(const std::vector<std::string>& sorok, const std::string& kulcs) {
  for (const auto& s : sorok)
    if (s.starts_with(kulcs + "=")) return s.substr(kulcs.size() + 1);
  return "<nincs>";
}

// Position of the first line for `kulcs`, -1 when none.
int Hely(const std::vector<std::string>& sorok, const std::string& kulcs) {
  for (size_t i = 0; i < sorok.size(); ++i)
    if (sorok[i].starts_with(kulcs + "=")) return static_cast<int>(i);
  return -1;
}

class Bejelentes : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    AdatEv = "2015";
    MunkaDatum = "2015.03.20";
    PELTArek.nev = "Kőműves Kft.  ";
    PELTArek.varos = "Budapest";
    a.adoszam = "12345678-2-13";
    a.cegnev = "Kőműves Kft.";
    a.all_irsz = "1111";
    a.all_varos = "Budapest";
    a.all_utca = "Fő";
    a.all_jell = 4;  // utca
    a.all_hazsz = "12";
    a.all_em = "2";
    a.all_ajto = "5";
    a.asz_nev = "Adat Ödön";
    a.uinev = "Ügy Intéző";
    a.telefon = "06-1-234-5678";
    cel = root + "/EXPORT/";
    fs::create_directories(platform::Cp1250ToUtf8(cel));
    k.Eutvonal = cel;
    k.EKelt = "2015.03.20";
    v.jvlistaFajl = JogviszmUtvonal();
  }

  DOLGOZOKtype& Dolgozo(int32_t ssz, const std::string& vez, const std::string& ker) {
    DOLGOZOKtype d;
    d.ssz = ssz;
    d.adoazon = "81234567" + NullaFeltolt(std::to_string(ssz), 2);
    d.tajszam = "1234567" + NullaFeltolt(std::to_string(ssz), 2);
    // The employee window stores the names padded to 40.
    d.vez_nev1 = d.vez_nev3 = BalraIgazit(vez, 40);
    d.ker_nev1 = d.ker_nev3 = BalraIgazit(ker, 40);
    d.avez_nev = BalraIgazit("Tóth", 40);
    d.aker_nev = BalraIgazit("Éva", 40);
    d.szulhely = "Szeged";
    d.szulido = "1980.05.06";
    d.allamp = "HU";
    dolgozok.push_back(d);
    return dolgozok.back();
  }
  // A line of the list for a relationship of the work list, ticked unless said otherwise.
  JVtype& Jogviszony(int32_t ssz, int32_t jvssz, int32_t jelleg, double hetiora = 40, bool jelolt = true) {
    JVtype j;
    j.ssz = ssz;
    j.jvssz = jvssz;
    j.jelleg = jelleg;
    j.belep = "2015.03.02";
    j.kilep = j.JVkezd = j.JVvege = kUres;
    JVMtype m;
    m.ssz = ssz;
    m.jvssz = jvssz;
    m.JVMkezd = "2015.01.01";
    m.JVMvege = kUres;
    m.FEOR = "4121    ";
    m.hetiora = hetiora;
    munkak.push_back(m);
    v.jvlista.push_back({JobbraIgazit(std::to_string(ssz), 4) + " " + JobbraIgazit(std::to_string(jvssz), 4) + " [" +
                             std::to_string(jogviszonyok.size()) + "]",
                         jelolt});
    jogviszonyok.push_back(j);
    return jogviszonyok.back();
  }
  TFtype& Masik(int32_t dolgozo, int32_t jogviszony, const std::string& nev) {
    TFtype t;
    t.dolgozo = dolgozo;
    t.jogviszony = jogviszony;
    t.ssz = static_cast<int32_t>(tobbes.size()) + 1;
    t.adoszam = "11111111-1-11";
    t.nev = nev;
    t.irsz = "6720";
    t.varos = "Szeged";
    t.utca = "Kárász";
    t.jell = 4;
    t.hazsz = "1";
    t.kezd = "2014.01.01";
    t.vege = kUres;
    tobbes.push_back(t);
    return tobbes.back();
  }
  void Iras() {
    kit::WriteRecords(EvFajl("ABEVCONF.DTA"), std::vector<ABEVCONFtype>{a});
    kit::WriteRecords(HelyiMasolat(EvFajl("DOLGOZOK.DTA")), dolgozok);
    kit::WriteRecords(JogviszmUtvonal(), jogviszonyok);
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), munkak);
    if (!tobbes.empty()) kit::WriteRecords(EvFajl("TOBBESFOGL_DOLG.DTA"), tobbes);
    for (auto& [ho, e] : eredmenyek) kit::WriteRecords(HelyiMasolat(BERJutvonal(ho)), e);
  }
  std::string T1041() {
    Iras();
    Lap15T1041(k, v);
    return kit::ReadText(cel + "IMPORT.IMP");
  }
  std::string T1042E() {
    Iras();
    Lap15T1042E(k, v);
    return kit::ReadText(cel + "IMPORT.IMP");
  }
  void Fizetes(int honap, int32_t ssz, int32_t jvssz, int32_t efjell, const std::string& kezd, const std::string& vege) {
    BJtype r;
    BJalapertek(r);
    r.ssz = ssz;
    r.jvssz = jvssz;
    r.efjell = efjell;
    r.efkezd = kezd;
    r.efvege = vege;
    eredmenyek[honap].push_back(r);
  }

  ABEVCONFtype a;
  ExportKornyezet k;
  AbevValasztas v;
  std::string cel;
  std::vector<DOLGOZOKtype> dolgozok;
  std::vector<JVtype> jogviszonyok;
  std::vector<JVMtype> munkak;
  std::vector<TFtype> tobbes;
  std::map<int, std::vector<BJtype>> eredmenyek;
};

// A start notice of a person employed by two more employers than a page holds, a change notice
// of a part-timer without citizenship, and a ticked line whose employee is gone.
TEST_F(Bejelentes, NoticeOfASmallCompanyMatchesItsGoldenFile) {
  Dolgozo(1, "Kovács", "Anna Mária");
  Dolgozo(2, "Nagy", "Béla").allamp = "";
  Jogviszony(1, 1, 0).tobbesJV = 1;
  JVtype& valtozas = Jogviszony(2, 1, 2, 7.5);
  valtozas.belep = "2014.02.01";
  valtozas.kilep = "2015.03.15";
  Jogviszony(9, 1, 0);              // no such employee: no sheet, and no count
  Jogviszony(1, 2, 5, 40, false);   // not ticked
  Masik(1, 1, "Első Bt.");
  TFtype& masodik = Masik(1, 1, "Második Kft.");
  masodik.adoazon = "8000000001";
  masodik.vege = "2015.02.28";
  TFtype& harmadik = Masik(1, 1, "Harmadik Ödön");
  harmadik.lakohely = true;
  harmadik.jell = 0;
  Masik(1, 2, "Más jogviszonyé");   // another relationship of the same person
  Masik(1, 1, "Negyedik Zrt.");
  Masik(1, 1, "Ötödik Kft.");

  const std::string imp = T1041();
  EXPECT_TRUE(Golden(imp, "15T1041.IMP"));
  EXPECT_EQ(kit::ReadText(SajatPeldanyFajl("EXPORT.TXT")), imp);
  const std::string nevlista = kit::ReadText(PFajl("nevlista.txt"));
  EXPECT_TRUE(Golden(nevlista, "nevlista_15T1041.txt"));
  EXPECT_EQ(k.Lista1, (std::vector<std::string>{"ÁNYK konfiguráció beolvasása", "15T1041 8123456701 Kovács Anna Mária",
                                                "15T1041 8123456702 Nagy Béla", "Export fájl összeállítás",
                                                "Exportálva: IMPORT.IMP"}));
  EXPECT_EQ(h::Messages(),
            (std::vector<std::string>{
                "Kovács Anna Mária dolgozó esetében ellenőrizze a főoldalon a többes foglalkoztatás jelölését a 9-es "
                "blokkban! Ne feledje, hogy dolgozónként külön 1041-et kell beadni!",
                "Nincs beállítva az állampolgárság! Lépjen be \"Nagy Béla\" dolgozó adataiba és válassza ki a "
                "megfelelőt a legördülő listából!",
                "Az exportálás sikeresen lezajlott.\rMiután betöltötte az ÁNYK-ba, beküldés előtt ellenőrizze az "
                "adatokat!"}));
}

TEST_F(Bejelentes, WithoutTicksOnlyTheMainPageIsWritten) {
  Dolgozo(1, "Kovács", "Anna");
  Jogviszony(1, 1, 0, 40, false);
  a.adoszam = "        - -  ";  // the blank template: no tax number line
  a.adoazon = "8111111111";
  a.all_jell = 0;               // no kind of public space chosen: no kind line
  const auto s = Sorok(T1041());
  EXPECT_EQ(std::vector<std::string>(s.begin(), s.begin() + 5),
            (std::vector<std::string>{"$ny_azon=15T1041", "$sorok_száma=21", "$d_lapok_száma=1",
                                      "$d_lap1=13Pótlap,0", "$info=15T1041 bejelentőlap Kőműves Kft."}));
  EXPECT_EQ(s.size(), 21u);
  EXPECT_EQ(s[5], "1901=8111111111");
  EXPECT_EQ(Hely(s, "3066"), -1);
  EXPECT_EQ(Hely(s, "3322"), -1);
  EXPECT_EQ(s.back(), "3069=20150320");

  k.honap = 3;
  eredmenyek[3] = {};
  EXPECT_EQ(Sorok(T1042E()),
            (std::vector<std::string>{"$ny_azon=15T1042E", "$sorok_száma=8", "$d_lapok_száma=1",
                                      "$d_lap1=23Pótlap,0", "$info=15T1042E bejelentőlap Kőműves Kft.",
                                      "3495=8111111111", "1913=Ügy Intéző", "3454=06-1-234-5678"}));
}

TEST_F(Bejelentes, RelationshipCodeByKind) {
  struct Eset {
    int32_t jelleg;
    uint8_t tobbes;
    const char* kod;
  } esetek[] = {{0, 0, "1101"}, {0, 1, "1112"}, {1, 0, "1451"}, {2, 0, ""},     {3, 0, "1452"}, {4, 0, "1202"},
                {5, 0, "3110"}, {6, 0, "1453"}, {7, 0, "1341"}, {54, 0, "1109"}, {22, 0, ""},    {55, 1, ""}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.jelleg);
    JOGVISZrek.jelleg = e.jelleg;
    JOGVISZrek.tobbesJV = e.tobbes;
    EXPECT_EQ(AlapberJogcim(), e.kod);
  }
}

// Weekly hours round half to even and are written with two digits; none for 0 hours or for
// kind 4, whose notice has no hours.
TEST_F(Bejelentes, WeeklyHoursOfTheStartNotice) {
  struct Eset {
    double ora;
    int32_t jelleg;
    const char* sor;
  } esetek[] = {{40, 0, "40"}, {7.5, 0, "08"}, {8.5, 0, "08"}, {4.4, 0, "04"}, {0, 0, "<nincs>"}, {20, 4, "<nincs>"}};
  int n = 0;
  for (const Eset& e : esetek) {
    Dolgozo(++n, "Próba", "Elek");
    Jogviszony(n, 1, e.jelleg, e.ora);
  }
  const auto s = Sorok(T1041());
  for (int i = 1; i <= n; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Ertek(s, "3302[" + std::to_string(i) + "]"), esetek[i - 1].sor);
    EXPECT_EQ(Ertek(s, "3298[" + std::to_string(i) + "]"), esetek[i - 1].jelleg == 4 ? "1202" : "1101");
  }
}

TEST_F(Bejelentes, CitizenshipAndNamesOfAForeignEmployee) {
  DOLGOZOKtype& d = Dolgozo(1, "Müller", "Hans");
  d.allamp = "AT";
  d.ker_nev3 = "";  // a birth name never entered still gives its lines
  d.aker_nev = "Anna  Maria";
  Jogviszony(1, 1, 0);
  const auto s = Sorok(T1041());
  EXPECT_EQ(Ertek(s, "3158[1]"), "<nincs>");
  EXPECT_EQ(Ertek(s, "3271[1]"), "AT");
  EXPECT_EQ(Ertek(s, "3172[1]"), "Ausztria ");  // the list entry's name, trailing blank included
  EXPECT_EQ(Ertek(s, "3258[1]"), "Hans");
  EXPECT_EQ(Ertek(s, "3261[1]"), "<nincs>");
  EXPECT_EQ(Ertek(s, "3263[1]"), "");
  EXPECT_EQ(Ertek(s, "3264[1]"), "<nincs>");
  EXPECT_EQ(Ertek(s, "3269[1]"), "Anna");
  EXPECT_EQ(Ertek(s, "3270[1]"), " Maria");
  EXPECT_TRUE(h::Messages().size() == 1 && h::Messages()[0].starts_with("Az exportálás sikeresen"));
}

// One notice per payment of the month, each with its own days; the kind comes from the first
// payment of the relationship in the month.
TEST_F(Bejelentes, SimplifiedEmploymentNotice) {
  Dolgozo(1, "Kovács", "Anna");
  Dolgozo(2, "Nagy", "Béla");
  JVtype& egy = Jogviszony(1, 1, 47);
  egy.belep = egy.kilep = "2015.03.03";
  JVtype& honap = Jogviszony(1, 1, 47);
  honap.belep = "2015.03.01";
  honap.kilep = "2015.03.31";
  JVtype& kulfoldi = Jogviszony(2, 3, 48);
  kulfoldi.kulf_biz = 1;
  kulfoldi.belep = "2015.03.10";
  kulfoldi.kilep = "2015.03.12";
  Fizetes(3, 1, 1, 3, "03", "03");  // kind 3 of the list: casual work
  Fizetes(3, 1, 1, 1, "01", "31");
  Fizetes(3, 2, 3, 2, "10", "12");
  k.honap = 3;

  const std::string imp = T1042E();
  EXPECT_TRUE(Golden(imp, "15T1042E.IMP"));
  const auto s = Sorok(imp);
  EXPECT_EQ(Ertek(s, "3648[1]"), "1");
  EXPECT_EQ(Ertek(s, "3648[2]"), "31");
  EXPECT_EQ(Ertek(s, "3646[2]"), "06");
  EXPECT_EQ(Hely(s, "3438[3]") + 1, Hely(s, "3202[3]"));
  EXPECT_EQ(Hely(s, "3438[1]"), -1);
  EXPECT_EQ(kit::ReadText(PFajl("nevlista.txt")),
            "Új bejelentés 15T1042E 8123456701 Kovács Anna\r\nÚj bejelentés 15T1042E 8123456701 Kovács Anna\r\n"
            "Új bejelentés 15T1042E 8123456702 Nagy Béla\r\n");
  EXPECT_EQ(k.Lista1[1], "15T1042E 8123456701 Kovács Anna");
}

TEST_F(Bejelentes, AnExportFolderThatCannotBeWrittenIsNoSuccess) {
  Dolgozo(1, "Kovács", "Anna");
  Jogviszony(1, 1, 0);
  k.Eutvonal = root + "/NINCS/";
  Iras();
  Lap15T1041(k, v);
  EXPECT_EQ(k.Lista1.back(), "Nem tudtam létrehozni az " + root + "/NINCS/IMPORT.IMP file-t.");
  EXPECT_EQ(h::Messages(), (std::vector<std::string>{"Nem tudtam létrehozni az " + root + "/NINCS/IMPORT.IMP file-t."}));
}

TEST_F(Bejelentes, AFailedFolderFlushAfterTheFileIsInSaysItIsIn) {
  Dolgozo(1, "Kovács", "Anna");
  Dolgozo(2, "Nagy", "Béla");
  Jogviszony(1, 1, 0);
  Jogviszony(2, 1, 47);
  Fizetes(3, 2, 1, 1, "01", "31");
  k.honap = 3;
  Iras();
  const struct {
    const char* nev;
    void (*lap)(ExportKornyezet&, const AbevValasztas&);
  } esetek[] = {{"15T1041", Lap15T1041}, {"15T1042E", Lap15T1042E}};
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    kit::ExpectFolderFlushFailureAfterFilesAreIn(
        root + "/EXPORT",
        [&] {
          h::ClearLog();
          ExportFutas(k, [&] { e.lap(k, v); });
        },
        h::Messages);
  }
}

TEST_F(Bejelentes, AMissingWorkListStopsBeforeAnyImportFile) {
  Dolgozo(1, "Kovács", "Anna");
  Jogviszony(1, 1, 0);
  Iras();
  fs::remove(platform::Cp1250ToUtf8(JogviszmUtvonal()));
  EXPECT_THROW(Lap15T1041(k, v), IoError);
  EXPECT_FALSE(kit::Exists(cel + "IMPORT.IMP"));
}

// The window hands the notice its list: every ticked relationship of the form is reported.
TEST_F(Bejelentes, ExportButtonOfTheWindowWritesTheNotice) {
  Dolgozo(1, "Kovács", "Anna");
  Dolgozo(2, "Nagy", "Béla");
  Jogviszony(1, 1, 0);
  Jogviszony(2, 1, 47);  // simplified employment belongs to the other notice
  Iras();
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), dolgozok);
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), jogviszonyok);
  kit::WriteText(HelyiCegUtvonal() + "/ABEVUTV.TXT", root + "/EXPORT/\r\n");
  ui::Ablak<TABEVeForm>().nyomtatvany = "15T1041 bejelentés";
  kit::Drive<TABEVeForm>([](TABEVeForm& f) {
    ASSERT_EQ(f.JVlista.Items.Count(), 1);
    h::Click(f.MindetGomb);
    h::QueueNo();  // no data check first
    h::Click(f.ExportGomb);
    f.Close();
  });
  const auto s = Sorok(kit::ReadText(cel + "IMPORT.IMP"));
  EXPECT_EQ(Ertek(s, "$d_lap1"), "13Pótlap,1");
  EXPECT_EQ(Ertek(s, "3155[1]"), "8123456701");
  EXPECT_EQ(Ertek(s, "3069"), DatumErtek(MunkaDatum));
}

// Names and a job title holding brackets, as a clerk may type them: both notices, made from the
// window's list, write every ticked person once and leave none out. (A line read for its first
// "[" took "[Dr] Kovács" for another line and "Kovács [1]" for the second person.)
TEST_F(Bejelentes, EveryTickedPersonIsWrittenOnceWhateverHisNameOrJobTitleHolds) {
  struct Eset {
    const char* nyomtatvany;
    int32_t jelleg;
  };
  for (const Eset& e : {Eset{"15T1041 bejelentés", 0}, Eset{"15T1042 bejelentés", 47}}) {
    SCOPED_TRACE(e.nyomtatvany);
    h::Reset();
    dolgozok.clear();
    jogviszonyok.clear();
    munkak.clear();
    v.jvlista.clear();
    eredmenyek.clear();
    Dolgozo(1, "[Dr] Kovács", "Anna");
    Dolgozo(2, "Kovács [1]", "Béla");
    Dolgozo(3, "Alfa [X] Kft.", "Cecil");
    for (int32_t ssz = 1; ssz <= 3; ++ssz) {
      JVtype& j = Jogviszony(ssz, 1, e.jelleg);
      if (e.jelleg == 47) {
        j.belep = j.kilep = "2015.03.03";
        Fizetes(3, ssz, 1, 3, "03", "03");
      }
    }
    munkak[0].munkakor = "Eladó [bolt]";
    Iras();
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), dolgozok);
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), jogviszonyok);
    for (auto& [ho, r] : eredmenyek) kit::WriteRecords(BERJutvonal(ho), r);
    kit::WriteText(HelyiCegUtvonal() + "/ABEVUTV.TXT", root + "/EXPORT/\r\n");
    ui::Ablak<TABEVeForm>().nyomtatvany = e.nyomtatvany;
    kit::Drive<TABEVeForm>([](TABEVeForm& f) {
      if (f.CBhonap.Enabled) h::Select(f.CBhonap, 3);
      ASSERT_EQ(f.JVlista.Items.Count(), 3);
      // A line is the person it was made from, whatever it reads: the first one's made to point
      // at the second one's record.
      f.JVlista.Items.SetTail(0, "[1]");
      h::Click(f.MindetGomb);
      h::QueueNo();  // no data check first
      h::Click(f.ExportGomb);
      f.Close();
    });
    // The name list holds a line for each person written, his tax number in it.
    std::multiset<std::string> irt;
    for (const std::string& sor : Sorok(kit::ReadText(PFajl("nevlista.txt"))))
      for (const char* azon : {"8123456701", "8123456702", "8123456703"})
        if (sor.find(azon) != std::string::npos) irt.insert(azon);
    EXPECT_EQ(irt, (std::multiset<std::string>{"8123456701", "8123456702", "8123456703"}));
    EXPECT_TRUE(h::WasShownContaining("Az exportálás sikeresen lezajlott."));
  }
}

}  // namespace
