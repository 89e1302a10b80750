#include "certificates/leavers/TKilepoForm.h"

#include "certificates/jobseeker/EgbiztIgazolas.h"
#include "certificates/jobseekerform/TMNL2010Form.h"
#include "certificates/leavers/Adatlap.h"
#include "certificates/leavers/JarulekIgazolas.h"
#include "certificates/leavers/MunkaltatoiIgazolas.h"
#include "certificates/leavers/TartasiAdatlap.h"
#include "certificates/simplified/EkhoIgazolas.h"
#include "core/files/AdatFajlok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/AdatFajlok.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace {

// A copy count as typed: anything that is no whole number counts as none.
int Peldany(const std::string& s) {
  const double x = SzamErtek(s);
  return x >= 1 && x <= 999 ? static_cast<int>(x) : 0;
}

std::string ElozoEvJogviszonyok() {
  return CegUtvonal() + "/" + std::to_string(WholeNumber(AdatEv, 0, 9999) - 1) + "/JOGVISZ.DTA";
}

void Frissites(const std::string& fajl) {
  bool ok = false;
  FileHelyire(fajl, ok, false);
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
  if (!platform::os::FileExists(helyi)) return {};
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

  // The job entry in force at the end of the year.
  std::vector<JVMtype> bejegyzesek;
  const std::string munka = FrissHelyiMasolat(EvFajl("JOGVMUNK.DTA"));
  if (platform::os::FileExists(munka))
    for (JVMtype& m : ReadAllRecords<JVMtype>(munka))
      if (m.ssz == jv.ssz) bejegyzesek.push_back(std::move(m));
  JVMBetoltes(AdatEv + ".12.31", bejegyzesek);

  KilepoAdatok a = KilepoAdatokBetoltese(SzemelyErtek(DOLGOZOKrek, jv, JOGVMUNKrek), tagsag);
  a.kelte = o.kelte;
  // The portrait papers share one job, in this order.
  if (o.adatlap >= 1 || o.jarulek >= 1 || o.allaskeresesi >= 1 || o.munkaltatoi >= 1 || o.tartasi >= 1 ||
      o.egbizt >= 1) {
    elforgatas = false;
    NyomtatasKezdes();
    if (o.adatlap >= 1) AdatlapNyomt(a, o.adatlap);
    if (o.jarulek >= 1) JarulekIgNyomt(a, o.jarulek, o.munkaltatoit);
    // The data window's contract wage belongs to this relationship only when it was shown in this
    // run (a cancelled showing too: it was searched for this relationship); otherwise the income
    // certificate searches it afresh, so an earlier employee's wage is never printed.
    const bool adatablak = o.allaskeresesi >= 1;
    if (adatablak) AllaskeresesiNyomt(a, o.allaskeresesi);
    if (o.munkaltatoi >= 1) MunkaltatoiNyomt(a, o.munkaltatoi);
    if (o.tartasi >= 1) TartasiKotNyomt(a, o.tartasi, o.csakGyerektartas);
    if (o.egbizt >= 1)
      UjEgbiztIgazolas(a, adatablak ? SzamErtek(ui::Ablak<TMNL2010Form>().Ealapber.Text) : 0, o.egbizt);
    NyomtatasVege();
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
  Ekelt.EditMask = "!0000.00.00;1;_";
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
  struct Peldanyszam {
    const char* felirat;
    ui::Edit& e;
    ui::CheckBox* utana;
  } const mezok[] = {
      {"Összes kilépő igazolás", Edit1, nullptr},
      {"Adatlap a mv. megszűnésekor", Edit2, nullptr},
      {"Igazolás a levont járulékokról", Edit3, &CBmunkaltatoi},
      {"Igazolólap álláskeresési járadékhoz", Edit4, nullptr},
      {"Munkáltatói ig. a mv.megszűnésekor", Edit5, nullptr},
      {"Igazolás a tartási kötelezettségekről", Edit6, &CBcsakGyerektartas},
      {"Jöv. igazolás (ÚJ, 2012-es) OEP-B/2", Edit10, nullptr},
      {"EKHO igazolás", Edit7, nullptr},
  };
  int i = 0;
  for (const Peldanyszam& m : mezok) {
    ++sor;
    g.Cell(sor, 0, m.felirat).Cell(sor, 1, m.e).Cell(sor, 2, pld_[i++]);
    if (m.utana) {
      ++sor;
      g.Cell(sor, 0, *m.utana, 1, 3);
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
  o.adatlap = Peldany(Edit2.Text);
  o.jarulek = Peldany(Edit3.Text);
  o.munkaltatoit = CBmunkaltatoi.Checked;
  o.allaskeresesi = Peldany(Edit4.Text);
  o.munkaltatoi = Peldany(Edit5.Text);
  o.tartasi = Peldany(Edit6.Text);
  o.csakGyerektartas = CBcsakGyerektartas.Checked;
  o.egbizt = Peldany(Edit10.Text);
  o.ekho = Peldany(Edit7.Text);
  o.kelte = Ekelt.Text;
  KilepoIgazolasok(o);
}
