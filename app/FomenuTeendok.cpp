#include "app/FomenuTeendok.h"

#include <cstdlib>
#include <string>

#include "app/RegiFajlok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/OpenForBlock.h"
#include "core/company/HasznalatiNaplo.h"
#include "core/runtime/Hozzaferes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/TRendezForm.h"
#include "payout/KontirUtvonal.h"
#include "payout/KontirUtvonal.h"
#include "payroll/AdatFajlok.h"
#include "payroll/HaviRendezes.h"
#include "platform/Encoding.h"
#include "platform/Shell.h"
#include "ui/Messages.h"

bool NyomtatvanyEvKapu() {
  if (MunkaDatum.substr(0, 4) > AdatEv) return true;
  ui::ShowMessage("A nyomtatvány a " + std::to_string(std::atoi(AdatEv.c_str()) + 1) +
                  ". évben lesz csak elérhető.");
  return false;
}

int FeladasHonapIndex(const std::string& munkaDatum) {
  const int honap = munkaDatum.size() >= 7 ? std::atoi(munkaDatum.substr(5, 2).c_str()) : 0;
  // Entry 0 is the "choose a month" line, so January's previous month stays January.
  return honap - 1 >= 1 ? honap - 1 : 1;
}

FeladasElobeallitas FeladasElobeallitasa() {
  FeladasElobeallitas e;
  e.honap = FeladasHonapIndex(MunkaDatum);
  KontirUtvonalBeolvasas(e.utvonal);
  return e;
}

int MunkaltatoiAdozokOnadozora() {
  DOLGOZOKfile.Assign(EvFajl("DOLGOZOK.DTA"));
  DOLGOZOKnyitas();
  OpenForBlock nyitva(DOLGOZOKfile);
  int valtozott = 0;
  const int64_t n = DOLGOZOKfile.FileSize();
  for (int64_t k = 0; k < n; ++k) {
    DOLGOZOKfile.Seek(k);
    DOLGOZOKfile.Read(DOLGOZOKrek);
    if (DOLGOZOKrek.adozasmod != 0) continue;
    DOLGOZOKrek.adozasmod = 1;
    DOLGOZOKfile.Seek(k);
    DOLGOZOKfile.Write(DOLGOZOKrek);
    ++valtozott;
  }
  nyitva.Close();
  return valtozott;
}

int OnadozoraAllitas() {
  if (!ui::YesNo("Az összes munkáltatóira állított dolgozót módosíthatom önadózóra?")) return 0;
  std::string valasz = "NEM";
  if (!ui::InputQuery("Megerősítés", "Biztosan mehet? Írja be: IGEN", valasz)) return 0;
  if (!platform::SameTextNoCase(valasz, "IGEN")) return 0;
  const int n = MunkaltatoiAdozokOnadozora();
  ui::ShowMessage("A munkáltatói megállapításra állított dolgozók önadózóra módosítva.");
  return n;
}

void TartasiKotelezettsegekUjratoltese() {
  // Emptying the files without a source to refill them from would lose every garnishment of the
  // company, so a file is only replaced by an older file that holds records.
  struct Fajl {
    std::string cel;
    std::string forras;
    const char* regiNev;
  };
  Fajl fajlok[] = {
      {CegFajl("TARTASIKOT.DTA"), RegiFajlForras(TartasiKotRegiForrasai(), TARTKOTfile, TARTKOTnyitas), "TARTKOT.DTA"},
      {CegFajl("TARTKOTMOZG.DTA"), RegiFajlForras(TartasiMozgasRegiForrasai(), TARTKOTMOZGfile, TARTKOTMOZGnyitas),
       "TARTKM.DTA"},
  };
  std::string maradt, hibas;
  bool tortent = false;
  for (const Fajl& f : fajlok) {
    if (f.forras.empty()) {
      maradt += (maradt.empty() ? "" : ", ") + std::string(f.regiNev);
      continue;
    }
    bool ok = false;
    FileMasolas(f.forras, f.cel, ok, true);
    if (ok)
      tortent = true;
    else
      hibas += (hibas.empty() ? "" : ", ") + std::string(f.regiNev);
  }
  std::string uzenet;
  if (tortent) uzenet = "Az újratöltés megtörtént.";
  if (!hibas.empty())
    uzenet += std::string(uzenet.empty() ? "" : "\n") + "Nem sikerült újratölteni: " + hibas +
              "; ez a rész változatlan maradt.";
  if (!maradt.empty()) {
    if (!tortent && hibas.empty())
      uzenet = "Nincs előző évi tartási kötelezettség adat (" + maradt +
               "), így nincs mit újratölteni. A meglévő adatok változatlanok.";
    else
      uzenet += "\nNincs előző évi adat: " + maradt + ", ez a rész változatlan maradt.";
  }
  ui::ShowMessage(uzenet);
}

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
  return ui::YesNo("Ezzel a menüponttal törli a teljes " + AdatEv +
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
    bool ok = false;
    FileHelyire(fajl, ok, false);
  }
  if (f == &JOGCfile) f->Assign(eredeti);
}

void EgybeJVosszeallitas() {
  const JVtype valasztott = JOGVISZrek;
  RecordFile egybe(JVtype::kSize);
  egybe.Assign(HelyiCegUtvonal() + "/egybeJV.dta");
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
