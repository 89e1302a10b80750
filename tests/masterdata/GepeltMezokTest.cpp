// Every editing window's typed amounts, percentages and dates: what a clerk may mistype is refused
// with a message naming the field and nothing is stored; what reads is stored exactly as meant.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/bankaccounts/TDBlapForm.h"
#include "masterdata/employees/TDRlapForm.h"
#include "masterdata/funds/PenztarAblakok.h"
#include "masterdata/garnishments/TTKBlapForm.h"
#include "masterdata/garnishments/TTKlapForm.h"
#include "masterdata/otheremployers/TTFlapForm.h"
#include "masterdata/relationships/TJVlapForm.h"
#include "masterdata/wageitems/TJRlapForm.h"
#include "ui/Messages.h"

namespace h = ui::headless;

namespace {

enum class Fajta { Osszeg, Datum, KotelezoDatum };

using Tarolt = std::optional<std::string>;  // nothing: refused, no record written

// What each typed text must give in a field of its kind.
Tarolt Vart(Fajta f, const std::string& be) {
  if (f == Fajta::Osszeg) {
    static const std::map<std::string, Tarolt> m = {
        {"12a", {}}, {"O", {}}, {"5 OOO", {}}, {"4.100,5", {}}, {"-5", {}}, {"99999999999", {}}, {"1e30", {}},
        {"", "0"},   {"1,5", "1,5"}, {"1.5", "1,5"}, {"25", "25"},
    };
    return m.at(be);
  }
  static const std::map<std::string, Tarolt> m = {
      {"2015.02.30", {}},           {"2015.13.01", {}},           {"0000.00.00", {}},
      {"9999.99.99", {}},           {"12  .  .  ", {}},           {"2015.03.31", "2015.03.31"},
      {"2016.03.01", "2016.03.01"}, {"    .  .  ", "    .  .  "},
  };
  if (f == Fajta::KotelezoDatum && be == "    .  .  ") return {};
  return m.at(be);
}

const char* const kOsszegek[] = {"12a", "O", "5 OOO", "4.100,5", "-5", "99999999999", "1e30", "", "1,5", "1.5", "25"};
const char* const kDatumok[] = {"2015.02.30", "2015.13.01", "0000.00.00", "9999.99.99",
                                "12  .  .  ", "2015.03.31", "2016.03.01", "    .  .  "};

struct Mezo {
  std::string nev;    // the field's caption, which the refusal names
  Fajta fajta;
  std::string fajl;   // the file the editor stores into
  // Opens the editor for a new record, types `be` into the field and presses its store button.
  std::function<void(const std::string& be)> rogzit;
  // The field of the stored record.
  std::function<std::string()> olvas;
  std::map<std::string, Tarolt> kivetel = {};  // where the window's own rule answers otherwise
};

std::string Szam(double v) { return AltalanosSzam(v); }

class GepeltMezok : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    DOLGOZOKalapertek();
    DOLGOZOKrek.ssz = 7;
    DOLGOZOKrek.vez_nev1 = "Kiss";
    DOLGOZOKrek.ker_nev1 = "Anna";
    JOGVISZalapertek();
    JOGVMUNKalapertek();
  }

  void Sopres(const Mezo& m) {
    const auto& bemenetek = m.fajta == Fajta::Osszeg ? std::vector<std::string>(std::begin(kOsszegek), std::end(kOsszegek))
                                                     : std::vector<std::string>(std::begin(kDatumok), std::end(kDatumok));
    for (const std::string& be : bemenetek) {
      SCOPED_TRACE(m.nev + " <- \"" + be + "\"");
      std::remove(m.fajl.c_str());
      h::Reset();
      const DOLGOZOKtype dolgozo = DOLGOZOKrek;
      m.rogzit(be);
      DOLGOZOKrek = dolgozo;
      const Tarolt vart = m.kivetel.count(be) ? m.kivetel.at(be) : Vart(m.fajta, be);
      const bool van = kit::Exists(m.fajl) && kit::FileLength(m.fajl) > 0;
      if (!vart) {
        EXPECT_FALSE(van) << "stored";
        EXPECT_TRUE(h::WasShownContaining("\"" + m.nev + "\"")) << kit::ShownLog();
      } else {
        ASSERT_TRUE(van) << "refused: " << kit::ShownLog();
        EXPECT_EQ(m.olvas(), *vart);
      }
    }
  }
};

template <class R>
R Elso(const std::string& fajl) {
  return kit::ReadRecords<R>(fajl).at(0);
}

TEST_F(GepeltMezok, WageItemEditor) {
  const std::string fajl = EvFajl("JOGC" + AdatEv + ".DTA");
  auto mezo = [&](const char* nev, ui::Edit TJRlapForm::*edit, double JRtype::*ertek) {
    return Mezo{nev, Fajta::Osszeg, fajl,
                [=](const std::string& be) {
                  JRalapertek();
                  auto& f = ui::Ablak<TJRlapForm>();
                  f.melyiket = 1;
                  f.fajl = fajl;
                  f.pozicio = -1;
                  kit::Drive<TJRlapForm>([&](TJRlapForm& e) {
                    h::Fill(e.Ekod, "1101");
                    h::Fill(e.*edit, be);
                    h::Click(e.RogzitesGomb);
                  });
                },
                [=] { return Szam(Elso<JRtype>(fajl).*ertek); }};
  };
  for (const Mezo& m : {mezo("Érték", &TJRlapForm::Eerteke, &JRtype::erteke),
                        mezo("Havi minimum Ft", &TJRlapForm::Ehmin, &JRtype::hmin),
                        mezo("Éves maximum Ft", &TJRlapForm::EEmax, &JRtype::emax),
                        mezo("Elsz.ktsg. Ft", &TJRlapForm::Ektsg_ft, &JRtype::ktsg_ft),
                        mezo("Összevont adóalaphoz", &TJRlapForm::ESZJAalp, &JRtype::SZJAalp)})
    Sopres(m);
}

TEST_F(GepeltMezok, WageItemWithoutCodeIsNeverStored) {
  const std::string fajl = WFajl("JOGC" + AdatEv + ".DTA");
  JRalapertek();
  auto& f = ui::Ablak<TJRlapForm>();
  f.melyiket = 0;
  f.fajl = fajl;
  f.pozicio = -1;
  kit::Drive<TJRlapForm>([](TJRlapForm& e) {
    h::Fill(e.Ekod, "  ");
    h::Fill(e.ENev, "Névtelen");
    h::Click(e.RogzitesGomb);
    EXPECT_TRUE(h::WasShown("Adja meg a jogcímkódot!"));
    EXPECT_TRUE(e.Showing());
  });
  EXPECT_FALSE(kit::Exists(fajl) && kit::FileLength(fajl) > 0);
}

TEST_F(GepeltMezok, BankAccountEditor) {
  const std::string fajl = EvFajl("DOLGBANK.DTA");
  auto mezo = [&](const char* nev, Fajta fajta, ui::Edit TDBlapForm::*edit, std::function<std::string(const DBtype&)> mi) {
    return Mezo{nev, fajta, fajl,
                [=](const std::string& be) {
                  DOLGBANKalapertek();
                  DOLGBANKrek.szaz = 0;
                  auto& f = ui::Ablak<TDBlapForm>();
                  f.pozicio = -1;
                  kit::Drive<TDBlapForm>([&](TDBlapForm& e) {
                    h::Fill(e.Eszla, "1111111122222222");
                    h::Click(e.Ebnev);  // leaving the account enables storing
                    if (fajta == Fajta::Osszeg) h::Fill(e.*edit, be);
                    else (e.*edit).Text = be;
                    h::Click(e.RogzitesGomb);
                  });
                },
                [=] { return mi(Elso<DBtype>(fajl)); }};
  };
  Sopres(mezo("Fix összegű", Fajta::Osszeg, &TDBlapForm::Efixft, [](const DBtype& r) { return Szam(r.fixft); }));
  // Above 100 the window itself puts 100, and says so.
  Mezo szaz = mezo("Százalékos", Fajta::Osszeg, &TDBlapForm::Eszaz, [](const DBtype& r) { return Szam(r.szaz); });
  szaz.kivetel["99999999999"] = "100";
  Sopres(szaz);
  Sopres(mezo("Haszn.kezd.", Fajta::Datum, &TDBlapForm::Ekezd, [](const DBtype& r) { return r.kezd; }));
  Sopres(mezo("Vége", Fajta::Datum, &TDBlapForm::Evege, [](const DBtype& r) { return r.vege; }));
}

TEST_F(GepeltMezok, GarnishmentEditors) {
  const std::string fajl = CegFajl("TARTASIKOT.DTA");
  auto mezo = [&](const char* nev, Fajta fajta, ui::Edit TTKlapForm::*edit, std::function<std::string(const TKtype&)> mi) {
    return Mezo{nev, fajta, fajl,
                [=](const std::string& be) {
                  TARTKOTalapertek();
                  auto& f = ui::Ablak<TTKlapForm>();
                  f.pozicio = -1;
                  kit::Drive<TTKlapForm>([&](TTKlapForm& e) {
                    h::Fill(e.Ehatsz, "H-1");
                    if (fajta == Fajta::Osszeg) h::Fill(e.*edit, be);
                    else (e.*edit).Text = be;
                    h::Click(e.RogzitesGomb);
                  });
                },
                [=] { return mi(Elso<TKtype>(fajl)); }};
  };
  Sopres(mezo("Teljes összeg", Fajta::Osszeg, &TTKlapForm::Eossz, [](const TKtype& r) { return Szam(r.ossz); }));
  Sopres(mezo("Havi minimum", Fajta::Osszeg, &TTKlapForm::Ehmin, [](const TKtype& r) { return Szam(r.hmin); }));
  Sopres(mezo("Havi levonás %", Fajta::Osszeg, &TTKlapForm::Ehszaz, [](const TKtype& r) { return Szam(r.hszaz); }));
  Sopres(mezo("Még hátravan", Fajta::Osszeg, &TTKlapForm::Ehatra, [](const TKtype& r) { return Szam(r.hatra); }));
  Sopres(mezo("Kelte", Fajta::Datum, &TTKlapForm::EKelte, [](const TKtype& r) { return r.kelte; }));

  const std::string bontas = CegFajl("TARTKOTBONTAS.DTA");
  auto resz = [&](const char* nev, ui::Edit TTKBlapForm::*edit, double TKBtype::*ertek) {
    return Mezo{nev, Fajta::Osszeg, bontas,
                [=](const std::string& be) {
                  TKBalapertek();
                  TKBrek.hatsz = "H-1";
                  auto& f = ui::Ablak<TTKBlapForm>();
                  f.pozicio = -1;
                  kit::Drive<TTKBlapForm>([&](TTKBlapForm& e) {
                    h::Fill(e.*edit, be);
                    h::Click(e.RogzitesGomb);
                  });
                },
                [=] { return Szam(Elso<TKBtype>(bontas).*ertek); }};
  };
  Sopres(resz("Levonás %-a", &TTKBlapForm::Eszaz, &TKBtype::szaz));
  Sopres(resz("Havi fix összeg", &TTKBlapForm::Efixft, &TKBtype::fixft));
}

TEST_F(GepeltMezok, GarnishmentPayeeAccountIsWholeOrEmpty) {
  const std::string fajl = CegFajl("TARTASIKOT.DTA");
  struct Eset {
    const char* szamla;
    bool tarolva;
  } esetek[] = {{"12", false},
                {"1111111122222222", true},
                {"111111112222222233333333", true},
                {"11111111222222223", false},
                {"", true}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.szamla);
    std::remove(fajl.c_str());
    h::Reset();
    TARTKOTalapertek();
    ui::Ablak<TTKlapForm>().pozicio = -1;
    kit::Drive<TTKlapForm>([&](TTKlapForm& f) {
      h::Fill(f.Ehatsz, "H-1");
      h::Fill(f.Ebanksz, e.szamla);
      h::Click(f.RogzitesGomb);
    });
    EXPECT_EQ(kit::Exists(fajl) && kit::FileLength(fajl) > 0, e.tarolva);
    if (!e.tarolva) {
      EXPECT_TRUE(h::WasShownContaining("\"Bankszámlaszám\" hibás"));
    }
  }
}

TEST_F(GepeltMezok, HealthFundEditor) {
  const std::string fajl = EvFajl("DOLGEGP.DTA");
  auto mezo = [&](const char* nev, Fajta fajta, ui::Edit TPenztarLapForm::*edit,
                  std::function<std::string(const PenztarTagsag&)> mi) {
    return Mezo{nev, fajta, fajl,
                [=](const std::string& be) {
                  DOLGEGPalapertek();
                  auto& f = ui::Ablak<TEGPlapForm>();
                  f.pozicio = -1;
                  kit::Drive<TEGPlapForm>([&](TEGPlapForm& e) {
                    h::Select(e.CBkod, 1);
                    if (fajta == Fajta::Osszeg) h::Fill(e.*edit, be);
                    else (e.*edit).Text = be;
                    h::Click(e.RendbenGomb);
                  });
                },
                [=] { return mi(Elso<EGPtype>(fajl)); }};
  };
  Sopres(mezo("Dolgozói befizetés Ft", Fajta::Osszeg, &TPenztarLapForm::Edjarft,
              [](const PenztarTagsag& r) { return Szam(r.djarft); }));
  Sopres(mezo("Kezdete", Fajta::Datum, &TPenztarLapForm::Ekezd, [](const PenztarTagsag& r) { return r.kezd; }));
}

TEST_F(GepeltMezok, EmployeeSickPayPercentage) {
  const std::string fajl = EvFajl("DOLGOZOK.DTA");
  Mezo m{"Betegszabadság %", Fajta::Osszeg, fajl,
         [&](const std::string& be) {
           DOLGOZOKalapertek();
           auto& f = ui::Ablak<TDRlapForm>();
           f.pozicio = -1;
           kit::Drive<TDRlapForm>([&](TDRlapForm& e) {
             h::Fill(e.Evez_nev1, "Kiss");
             h::Fill(e.Ebetegszaz, be);
             h::Click(e.RogzitesGomb);
           });
         },
         [&] { return Szam(Elso<DOLGOZOKtype>(fajl).betegszaz); }};
  Sopres(m);
}

TEST_F(GepeltMezok, RelationshipEntryDateAndAmounts) {
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {DOLGOZOKrek});
  const std::string fajl = EvFajl("JOGVISZ.DTA");
  auto mezo = [&](const char* nev, Fajta fajta, ui::Edit TJVlapForm::*edit, std::function<std::string(const JVtype&)> mi) {
    return Mezo{nev, fajta, fajl,
                [=](const std::string& be) {
                  JOGVISZalapertek();
                  JOGVISZrek.ssz = 7;
                  auto& f = ui::Ablak<TJVlapForm>();
                  f.pozicio = -1;
                  kit::Drive<TJVlapForm>([&](TJVlapForm& e) {
                    h::Select(e.CBjelleg, 0);
                    h::Fill(e.EBelep, "20150301");
                    h::Click(e.Eazon);  // the identifier is made from the entry date
                    if (fajta == Fajta::Osszeg) h::Fill(e.*edit, be);
                    else (e.*edit).Text = be;
                    h::Click(e.RogzitesGomb);
                  });
                },
                [=] { return mi(Elso<JVtype>(fajl)); }};
  };
  Sopres(mezo("Belépés", Fajta::KotelezoDatum, &TJVlapForm::EBelep, [](const JVtype& r) { return r.belep; }));
  Sopres(mezo("Kilépés", Fajta::Datum, &TJVlapForm::EKilep, [](const JVtype& r) { return r.kilep; }));
  Sopres(mezo("EHO éves max.", Fajta::Osszeg, &TJVlapForm::EEvesEHO, [](const JVtype& r) { return Szam(r.EvesEHO); }));
  Sopres(mezo("Havi adóalap csk.", Fajta::Osszeg, &TJVlapForm::Eelsohazasosszeg,
              [](const JVtype& r) { return Szam(r.ehosszeg); }));
}

TEST_F(GepeltMezok, OtherEmployerValidity) {
  const std::string fajl = EvFajl("TOBBESFOGL_DOLG.DTA");
  auto mezo = [&](const char* nev, ui::Edit TTFlapForm::*edit, std::string TFtype::*datum) {
    return Mezo{nev, Fajta::Datum, fajl,
                [=](const std::string& be) {
                  TOBBESFOGLalapertek();
                  auto& f = ui::Ablak<TTFlapForm>();
                  f.pozicio = -1;
                  f.dolgozo = 7;
                  f.jogviszony = 1;
                  kit::Drive<TTFlapForm>([&](TTFlapForm& e) {
                    h::Fill(e.Enev, "Alfa Kft.");
                    (e.*edit).Text = be;
                    h::Click(e.RogzitesGomb);
                  });
                },
                [=] { return Elso<TFtype>(fajl).*datum; }};
  };
  Sopres(mezo("Érvényesség kezdete", &TTFlapForm::EKezd, &TFtype::kezd));
  Sopres(mezo("Érvényesség vége", &TTFlapForm::EVege, &TFtype::vege));
}

}  // namespace
