#include "app/FomenuTeendok.h"

#include <string>

#include "certificates/common/KilepoAdatok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/OpenForBlock.h"
#include "core/company/HasznalatiNaplo.h"
#include "core/company/EngedelyKod.h"
#include "core/runtime/Hozzaferes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/sorts/TRendezForm.h"
#include "payout/KontirUtvonal.h"
#include "payroll/AdatFajlok.h"
#include "payroll/HaviRendezes.h"
#include "platform/Encoding.h"
#include "platform/Shell.h"
#include "ui/Messages.h"

bool NyomtatvanyEvKapu() {
  if (MunkaDatum.substr(0, 4) > AdatEv) return true;
  ui::ShowMessage("A nyomtatvány a " + std::to_string(WholeNumber(AdatEv, 0, 9999) + 1) +
                  ". évben lesz csak elérhető.");
  return false;
}

FeladasElobeallitas FeladasElobeallitasa() {
  FeladasElobeallitas e;
  e.honap = FeladasHonapIndex(MunkaDatum);
  KontirUtvonalBeolvasas(e.utvonal);
  return e;
}

void TartasiKotelezettsegekUjratoltese() { TartasiKotelezettsegekUjratoltese(TARTKOTMOZGfile, TARTKOTMOZGnyitas); }

bool EvImportEngedely() {
  DOLGOZOKfile.Assign(EvFajl("DOLGOZOK.DTA"));
  DOLGOZOKnyitas();
  bool vanDolgozo = false;
  {
    OpenForBlock nyitva(DOLGOZOKfile);
    vanDolgozo = DOLGOZOKfile.FileSize() > 0;
    nyitva.Close();
  }
  if (!vanDolgozo) return true;
  if (MunkaDatum > "2015.01.31") return EngedelyKodKeres();
  return ui::YesNoDefaultNo("Ezzel a menüponttal törli a teljes " + AdatEv +
                   "-es évet és felülírja az előzővel a törzsadatokat. A művelet nem visszavonható. Amennyiben van "
                   "már rögzített számfejtése, dolgozója, stb. erre az évre, inkább kérjen segítséget a "
                   "Forgalmazótól. Megértette a leírtakat? Válaszoljon \"YES\" gombbal, ha végre akarja hajtani a "
                   "törzsadatok átmásolását!");
}

void HaviFajlokElokeszitese(const std::string& elotag) {
  RecordFile* f = nullptr;
  void (*nyitas)() = nullptr;
  if (elotag == "HMID") {
    f = &HMIDfile;
    nyitas = HMIDnyitas;
  } else if (elotag == "BERJ") {
    f = &BERJfile;
    nyitas = BERJnyitas;
  } else {
    f = &JOGCfile;   // item lines share the wage-item record
    nyitas = JOGCnyitas;
  }
  // The wage-item file variable names the company list between uses; it goes back there.
  const std::string eredeti = f->Path();
  for (int ho = 1; ho <= 12; ++ho) {
    const std::string fajl = EvFajl(elotag + HoSzoveg(ho) + ".DTA");
    f->Assign(fajl);
    nyitas();
    f->Close();
    FileHelyire(fajl);
  }
  if (f == &JOGCfile) f->Assign(eredeti);
}

void EgybeJVosszeallitas() {
  const JVtype valasztott = JOGVISZrek;
  RecordFile egybe(JVtype::kSize);
  egybe.Assign(EgybeJVutvonal());
  egybe.Rewrite();
  OpenForBlock egybeNyitva(egybe);
  JVtype elso = valasztott;
  egybe.Write(elso);
  // Kinds 47 and 48 are certified on their own.
  if (valasztott.jelleg != 47 && valasztott.jelleg != 48) {
    JOGVISZfile.Assign(EvFajl("JOGVISZ.DTA"));
    JOGVISZnyitas();
    OpenForBlock jogviszNyitva(JOGVISZfile);
    const std::string elotag = valasztott.azon.substr(0, 12);
    const int64_t n = JOGVISZfile.FileSize();
    for (int64_t k = 0; k < n; ++k) {
      JOGVISZfile.Seek(k);
      JOGVISZfile.Read(JOGVISZrek);
      if (JOGVISZrek.ssz == valasztott.ssz && JOGVISZrek.azon.substr(0, 12) == elotag &&
          JOGVISZrek.jvssz != valasztott.jvssz)
        egybe.Write(JOGVISZrek);
    }
    jogviszNyitva.Close();
    JOGVISZrek = valasztott;
  }
  egybeNyitva.Close();
}

bool KilepesDatumMegadva() {
  return JOGVISZrek.kilep != kUresDatum && !Levag(JOGVISZrek.kilep).empty();
}

void KezelokAblakKeret(const std::function<void()>& ablak) {
  struct Visszaallitas {
    ULSTtype masolat = ULSTrek;
    ~Visszaallitas() { ULSTrek = masolat; }
  } v;
  HNiras("Belépés a kezelők táblájába");
  ablak();
}

void AdatokRendezese() {
  if (!ui::YesNo("Indíthatom a táblák rendezését?")) return;
  auto& r = ui::Ablak<TRendezForm>();
  r.Show();
  r.Repaint();
  struct Bezaras {
    TRendezForm& r;
    ~Bezaras() {
      if (r.Showing()) r.Close();
    }
  } b{r};
  HaviAdatokRendezese();
  r.Close();
  ui::ShowMessage("A rendezés megtörtént!");
}

void KezikonyvMegnyitasa() {
  if (!ui::YesNo("Ehhez a funkcióhoz internet kapcsolat szükséges. Megnyithatom?")) return;
  const std::string cim = TelepitesiBeallitas("kezikonyv_cim");
  if (cim.empty()) {
    ui::ShowMessage("A kézikönyv internetes címe nincs beállítva (telepites.txt: kezikonyv_cim).");
    return;
  }
  if (!platform::ShellOpen(cim)) ui::ShowMessage("A kézikönyvet nem sikerült megnyitni: " + cim);
}
