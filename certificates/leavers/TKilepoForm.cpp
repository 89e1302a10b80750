#include "certificates/leavers/TKilepoForm.h"

#include "certificates/jobseeker/EgbiztIgazolas.h"
#include "certificates/jobseekerform/TMNL2010Form.h"
#include "certificates/leavers/Adatlap.h"
#include "certificates/leavers/JarulekIgazolas.h"
#include "certificates/leavers/MunkaltatoiIgazolas.h"
#include "certificates/leavers/TartasiAdatlap.h"
#include "certificates/simplified/EkhoIgazolas.h"
#include "core/files/AdatFajlok.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/AdatFajlok.h"
#include "ui/Messages.h"

namespace {

// The copies fields, each with the caption the window shows beside it and the tick box below it.
struct PeldanyMezo {
  const char* felirat;
  ui::Edit TKilepoForm::*mezo;
  ui::CheckBox TKilepoForm::*utana;
};
const PeldanyMezo kPeldanyMezok[] = {
    {"Összes kilépő igazolás", &TKilepoForm::Edit1, nullptr},
    {"Adatlap a mv. megszűnésekor", &TKilepoForm::Edit2, nullptr},
    {"Igazolás a levont járulékokról", &TKilepoForm::Edit3, &TKilepoForm::CBmunkaltatoi},
    {"Igazolólap álláskeresési járadékhoz", &TKilepoForm::Edit4, nullptr},
    {"Munkáltatói ig. a mv.megszűnésekor", &TKilepoForm::Edit5, nullptr},
    {"Igazolás a tartási kötelezettségekről", &TKilepoForm::Edit6, &TKilepoForm::CBcsakGyerektartas},
    {"Jöv. igazolás (ÚJ, 2012-es) OEP-B/2", &TKilepoForm::Edit10, nullptr},
    {"EKHO igazolás", &TKilepoForm::Edit7, nullptr},
};

std::string ElozoEvJogviszonyok() {
  return CegUtvonal() + "/" + std::to_string(WholeNumber(AdatEv, 0, 9999) - 1) + "/JOGVISZ.DTA";
}

void Frissites(const std::string& fajl) {
  FileHelyire(fajl);
}

bool Osszevonhato(const JVtype& jv, const JVtype& masik) {
  return masik.ssz == jv.ssz && masik.azon.substr(0, 12) == jv.azon.substr(0, 12) && masik.jvssz != jv.jvssz;
}

// Last year's relationship as this year's paper needs it: the identifying fields and dates only.
JVtype ElozoEviMasolat(const JVtype& r) {
  JVtype u;
  u.ssz = r.ssz;
  u.jvssz = r.jvssz;
  u.aktiv = r.aktiv;
  u.azon = r.azon.substr(0, 15);
  u.jelleg = r.jelleg;
  u.jvfajt = r.jvfajt;
  u.belep = r.belep;
  u.kilep = r.kilep;
  u.JVkezd = r.JVkezd;
  u.JVvege = r.JVvege;
  u.spkezd = r.spkezd;
  u.spvege = r.spvege;
  u.tavdij = r.tavdij;
  u.j_teny = r.j_teny;
  u.j_alap = r.j_alap;
  u.mszmod = r.mszmod.substr(0, 60);
  u.kulf_biz = r.kulf_biz;
  u.SpecAlapBekeres = r.SpecAlapBekeres;
  u.csalkedv = r.csalkedv;
  u.banktilt = r.banktilt;
  u.TanSzerzFajta = r.TanSzerzFajta;
  return u;
}

std::vector<JVtype> Jogviszonyok(const std::string& helyi) {
  if (!FajlLetezik(helyi)) return {};
  return ReadAllRecords<JVtype>(helyi);
}

}  // namespace

bool EgybeJViras(const JVtype& jv) {
  std::vector<JVtype> egybe{jv};
  if (!KulonIgazolt(jv.jelleg)) {
    for (const JVtype& r : Jogviszonyok(FrissHelyiMasolat(EvFajl("JOGVISZ.DTA"))))
      if (Osszevonhato(jv, r)) egybe.push_back(r);
    // Last year's file is only read, straight from the working folder: a local copy would ask
    // to make last year's local folder first. Without last year in this company there is none.
    for (const JVtype& r : Jogviszonyok(ElozoEvJogviszonyok()))
        if (Osszevonhato(jv, r)) egybe.push_back(ElozoEviMasolat(r));
  }
  RecordFile f(JVtype::kSize);
  f.Assign(EgybeJVutvonal());
  f.Rewrite();
  OpenForBlock nyitva(f);
  for (JVtype& r : egybe) f.Write(r);
  nyitva.Close();
  return egybe.size() > 1;
}

void KilepoIgazolasok(const KilepoOpciok& o) {
  for (const char* f : {"DOLGNYP.DTA", "JOGVISZ.DTA", "JOGVMUNK.DTA"}) Frissites(EvFajl(f));
  Frissites(EvFajl("ADATLAP" + AdatEv + ".DTA"));
  HaviFajlokLetrehozasa();

  const JVtype jv = JOGVISZrek;
  KilepoTagsag tagsag{jv.ssz, jv.jvssz, {}};
  if (EgybeJViras(jv) &&
      ui::YesNo("Mivel több megegyező azonosítójú jogviszonya van a dolgozónak, összevonhatom ezek értékeit?")) {
    tagsag = EgybeJVtagsag(jv);
    tagsag.jvssz = 0;
    JOGVISZrek.jvssz = 0;  // the papers sum every relationship of "egybeJV.dta" until it is loaded again
  }

  // The chosen relationship's job entry in force at the end of the year: with the relationships
  // merged, the last entry of any of them would print another job's name and hours.
  std::vector<JVMtype> bejegyzesek;
  const std::string munka = FrissHelyiMasolat(EvFajl("JOGVMUNK.DTA"));
  if (FajlLetezik(munka))
    for (JVMtype& m : ReadAllRecords<JVMtype>(munka))
      if (m.ssz == jv.ssz) bejegyzesek.push_back(std::move(m));
  JOGVMUNKrek = ErvenyesMunka(jv, AdatEv + ".12.31", bejegyzesek);

  KilepoAdatok a = KilepoAdatokBetoltese(SzemelyErtek(DOLGOZOKrek, jv, JOGVMUNKrek), tagsag);
  a.kelte = o.kelte;
  // The portrait papers share one job, in this order.
  if (o.adatlap >= 1 || o.jarulek >= 1 || o.allaskeresesi >= 1 || o.munkaltatoi >= 1 || o.tartasi >= 1 ||
      o.egbizt >= 1) {
    if (o.adatlap >= 1) AdatlapDefinicioKell(a);
    elforgatas = false;
    NyomtatasKezdes();
    if (o.adatlap >= 1) AdatlapNyomt(a, o.adatlap);
    if (o.jarulek >= 1) JarulekIgNyomt(a, o.jarulek, o.munkaltatoit);
    // The data window's contract wage belongs to this relationship only when it was shown in this
    // run (a cancelled showing too: it was searched for this relationship); otherwise the income
    // certificate searches it afresh, so an earlier employee's wage is never printed.
    const bool adatablak = o.allaskeresesi >= 1;
    const bool allaskeresesiKimaradt = adatablak && !AllaskeresesiNyomt(a, o.allaskeresesi);
    if (o.munkaltatoi >= 1) MunkaltatoiNyomt(a, o.munkaltatoi);
    if (o.tartasi >= 1) TartasiKotNyomt(a, o.tartasi, o.csakGyerektartas);
    if (o.egbizt >= 1)
      UjEgbiztIgazolas(a, adatablak ? SzamErtek(ui::Ablak<TMNL2010Form>().Ealapber.Text) : 0, o.egbizt);
    NyomtatasVege();
    // The other papers print anyway: the clerk is told which one is missing from the pile.
    if (allaskeresesiKimaradt)
      ui::ShowMessage("Az \"Igazolólap álláskeresési járadékhoz\" nem készült el, mert az adatai ablakát a \"Mégse\" "
                      "gombbal zárta be.");
    NyomtatasMutatas();
  }
  // The EKHO certificate is wide: a landscape job of its own.
  if (o.ekho >= 1) {
    elforgatas = true;
    NyomtatasKezdes();
    EKHOigazolas(a, o.ekho);
    NyomtatasVege();
    NyomtatasMutatas();
    elforgatas = false;
  }
}

TKilepoForm::TKilepoForm() : ui::Form("TKilepoForm") {
  Caption = "Kilépő igazolások";
  Sizeable = false;
  ENev.ReadOnly = true;
  ENev.TabStop = false;
  ENev.Color = 0xC0C0C0;
  ENev.Font.Color = 0xFF0000;
  ENev.OnEnter = [this] { Edit1.SetFocus(); };
  ENev.OnClick = [this] { Edit1.SetFocus(); };
  for (ui::Edit* e : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit10, &Edit7}) e->MaxLength = 3;
  Edit1.AutoSelect = true;
  Edit1.OnChange = On(&TKilepoForm::Edit1Change);
  // The date separator of the Hungarian desktop is the point.
  Ekelt.EditMask = kDatumMaszk;
  Ekelt.MaxLength = 10;
  Ekelt.Text = kUresDatum;
  RendbenGomb.Default = true;
  RendbenGomb.OnClick = On(&TKilepoForm::RendbenGombClick);
  MegseGomb.Cancel = true;
  MegseGomb.ModalResult = ui::mrCancel;
  OnActivate = On(&TKilepoForm::FormActivate);

  ui::Layout& g = Layout().Grid();
  int sor = 0;
  g.Cell(sor, 0, "Dolgozó neve").Cell(sor, 1, ENev, 1, 2);
  int i = 0;
  for (const PeldanyMezo& m : kPeldanyMezok) {
    ++sor;
    g.Cell(sor, 0, m.felirat).Cell(sor, 1, this->*m.mezo).Cell(sor, 2, pld_[i++]);
    if (m.utana) {
      ++sor;
      g.Cell(sor, 0, this->*m.utana, 1, 3);
    }
  }
  ++sor;
  g.Cell(sor, 0, "Igazolások kelte").Cell(sor, 1, Ekelt, 1, 2);
  Layout().Buttons().Add(RendbenGomb).Add(MegseGomb);
}

void TKilepoForm::FormActivate() {
  CBcsakGyerektartas.Checked = true;
  ENev.Text = DolgozoNev();
  Ekelt.Text = MunkaDatum;
  Edit1.Text = "2";
  Edit1Change();
  Edit1.SetFocus();
}

void TKilepoForm::Edit1Change() {
  Edit2.Text = Edit1.Text;
  for (ui::Edit* e : {&Edit3, &Edit4, &Edit5, &Edit6, &Edit10}) e->Text = Edit2.Text;
  Edit7.Text = JOGVISZrek.jvfajt == 9 ? Edit2.Text : "0";
  const bool egyenkent = SzamErtek(Edit1.Text) == 0;
  for (ui::Edit* e : {&Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit10}) e->Enabled = egyenkent;
}

void TKilepoForm::RendbenGombClick() {
  KilepoOpciok o;
  MezoEllenorzes e;
  auto peldany = [&](ui::Edit TKilepoForm::*mezo, int& db) {
    for (const PeldanyMezo& m : kPeldanyMezok)
      if (m.mezo == mezo) e.Peldanyszam((this->*mezo).Text, m.felirat, db);
  };
  int osszes = 0;
  peldany(&TKilepoForm::Edit1, osszes);
  peldany(&TKilepoForm::Edit2, o.adatlap);
  peldany(&TKilepoForm::Edit3, o.jarulek);
  peldany(&TKilepoForm::Edit4, o.allaskeresesi);
  peldany(&TKilepoForm::Edit5, o.munkaltatoi);
  peldany(&TKilepoForm::Edit6, o.tartasi);
  peldany(&TKilepoForm::Edit10, o.egbizt);
  peldany(&TKilepoForm::Edit7, o.ekho);
  e.Datum(Ekelt.Text, "Igazolások kelte", {.uresLehet = false});
  // A leaver's papers certify what happened up to the exit: they cannot be issued before it.
  const std::string& kilep = JOGVISZrek.kilep;
  e.Feltetel(DatumUres(kilep) || Ekelt.Text >= kilep,
             "Az igazolások kelte (" + Ekelt.Text + ") nem lehet korábbi a kilépés napjánál (" + kilep + ")!");
  if (!e.Rendben()) return;
  o.munkaltatoit = CBmunkaltatoi.Checked;
  o.csakGyerektartas = CBcsakGyerektartas.Checked;
  o.kelte = Ekelt.Text;
  KilepoIgazolasok(o);
}
