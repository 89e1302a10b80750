#pragma once
// The targets of the main menu: the windows and reports of the other subsystems that menu items
// open, each with the options the item hands over and what the target gives back. A target's
// name is a constant here, shared by the menu's table and by the wiring that connects the
// target, so a misspelt target does not compile:
//
//   MenuCelBekotes(cel::TKezeloValForm, [](MitOpciok& o) { ... o.mit ... });
//   Hiv(cel::TKezeloValForm, MitOpciok{3});
//
// A report shown after its dialog takes the dialog's options, filled in by the dialog.
#include <string>

#include "app/FomenuTeendok.h"

template <class O>
struct MenuCel {
  const char* nev;
};

// Nothing handed over, nothing read back.
struct Nincs {};

// The window's public field `mit` (TTobbJVvalForm, TVegyesForm, TKezeloValForm).
struct MitOpciok {
  int mit = 0;
};
// TBankExpForm: its `melyik`; it ticks RBnormal before showing.
struct BankExpOpciok {
  int melyik = 0;
};
// TJRform: its `melyiket` (0 central list, 1 company list); its `ok` is set true.
struct JogcimListaOpciok {
  int melyiket = 0;
};
// TABEVeForm: its `nyomtatvany`.
struct AbevOpciok {
  std::string nyomtatvany;
};
// TJVvalForm: its `szures` (-1 leaves the filter as it is); returns its `ok`, and the chosen
// relationship is then in JOGVISZrek.
struct JogviszonyValasztoOpciok {
  int szures = 0;
};
// TBJform gets the item's title, sets its caption and controls for that title for the showing
// and undoes them afterwards; it gives the chosen month's index. The report gets the same.
struct BerjegyzekOpciok {
  std::string cim;
  int honap = 0;
};
// TBJRendezesForm gets the month and is shown modally (the operator chooses the order); with
// `nevsorbaAzonnal` it sorts by name at once, without showing (RBnevsorba, RendbenGombClick).
struct BJRendezesOpciok {
  int honap = 0;
  bool nevsorbaAzonnal = false;
};
// THBSZform gets the working date (EDatum) and an empty postcode (EMHirsz) and gives back both
// as typed; the weekly report gets them as `mikor` and `irszam`.
struct HetiListaOpciok {
  std::string mikor;
  std::string irszam;
};
// TFTform gives the item indexes of CBhonaptol and CBhonapig.
struct TolIgOpciok {
  int tol = 0;
  int ig = 0;
};
// TJHOform shows with `felirat` as its caption when given and goes back to "Jogcím havi
// összesítő" afterwards.
struct JHOOpciok {
  std::string felirat;
};
// TMHVUform gives its month index.
struct MHVUOpciok {
  int honap = 0;
};
// THibaEllForm checks the month index `honap` a caller has chosen already (0: the form proposes
// one from the working date); it gives back whether the month was found without error.
struct HibaEllOpciok {
  int honap = 0;
};
// TEgyJogcDolgForm gives the wage-item code and the postcode.
struct EgyJogcimOpciok {
  std::string kod;
  std::string irszam;
};
// THonapBeForm with `reszletesRejtve` hides and unticks CBreszletes for this showing only.
struct HonapBeOpciok {
  bool reszletesRejtve = false;
};
// THStatForm with `reszletesEngedve` has CBreszletes enabled before it is shown.
struct HStatOpciok {
  bool reszletesEngedve = false;
};
// TNevesStatForm gives the quarter index and the postcode.
struct NevesStatOpciok {
  int negyedev = 0;
  std::string irszam;
};
// The tax and allowance table: detailed by month or not.
struct AdoKedvezmenyOpciok {
  bool haviBontas = false;
};
// The garnishment list: the detailed list or not.
struct TartKotListaOpciok {
  bool reszletes = false;
};
// TNyomt gets its heading Label1 and shows the print file modally.
struct NyomtOpciok {
  std::string fejlec;
};
// TEgyebForm gets its caption and its `filenev`, and goes back to the caption "Szöveg beállítás"
// afterwards.
struct EgyebOpciok {
  std::string felirat;
  std::string filenev;
};
// TKilepoForm.UjEgbiztIgazolas writes `peldany` copies into the open print file.
struct EgbiztIgazolasOpciok {
  int peldany = 0;
};
// TZRMkonForm takes the posting export's starting values (FeladasElobeallitas, app/FomenuTeendok.h).

namespace cel {
inline constexpr MenuCel<Nincs> Adattablakfrissitese{"Adattablakfrissitese"};
inline constexpr MenuCel<Nincs> DolgozoNevsorRendezes{"DolgozoNevsorRendezes"};
inline constexpr MenuCel<Nincs> DolgozoSorszamRendezes{"DolgozoSorszamRendezes"};
inline constexpr MenuCel<Nincs> ElozoEviPenztarak{"ElozoEviPenztarak"};
inline constexpr MenuCel<Nincs> Programfrissites{"Programfrissites"};
inline constexpr MenuCel<AbevOpciok> TABEVeForm{"TABEVeForm"};
inline constexpr MenuCel<Nincs> TABEVtForm{"TABEVtForm"};
inline constexpr MenuCel<Nincs> TAJTform{"TAJTform"};
inline constexpr MenuCel<Nincs> TAdatImportForm{"TAdatImportForm"};
inline constexpr MenuCel<Nincs> TAdatImportForm_ElozoEviBankok{"TAdatImportForm.ElozoEviBankok"};
inline constexpr MenuCel<Nincs> TAesJform{"TAesJform"};
inline constexpr MenuCel<Nincs> TAlapBeallForm{"TAlapBeallForm"};
inline constexpr MenuCel<BJRendezesOpciok> TBJRendezesForm{"TBJRendezesForm"};
inline constexpr MenuCel<BerjegyzekOpciok> TBJform{"TBJform"};
inline constexpr MenuCel<Nincs> TBJlistaForm{"TBJlistaForm"};
inline constexpr MenuCel<Nincs> TBSZform{"TBSZform"};
inline constexpr MenuCel<BankExpOpciok> TBankExpForm{"TBankExpForm"};
inline constexpr MenuCel<Nincs> TBeKilepForm{"TBeKilepForm"};
inline constexpr MenuCel<Nincs> TBelepNyilForm{"TBelepNyilForm"};
inline constexpr MenuCel<Nincs> TBeremelesForm{"TBeremelesForm"};
inline constexpr MenuCel<Nincs> TBertablaForm{"TBertablaForm"};
inline constexpr MenuCel<Nincs> TCafAdoForm{"TCafAdoForm"};
inline constexpr MenuCel<Nincs> TDListaImportForm{"TDListaImportForm"};
inline constexpr MenuCel<Nincs> TDRform{"TDRform"};
inline constexpr MenuCel<Nincs> TDolgVisszaForm{"TDolgVisszaForm"};
inline constexpr MenuCel<Nincs> TEFtablaForm{"TEFtablaForm"};
inline constexpr MenuCel<EgyJogcimOpciok> TEgyJogcDolgForm{"TEgyJogcDolgForm"};
inline constexpr MenuCel<EgyebOpciok> TEgyebForm{"TEgyebForm"};
inline constexpr MenuCel<Nincs> TEvesStatForm{"TEvesStatForm"};
inline constexpr MenuCel<Nincs> TFEORform{"TFEORform"};
inline constexpr MenuCel<TolIgOpciok> TFTform{"TFTform"};
inline constexpr MenuCel<Nincs> TFoform_Knyveltcgmveletek1Click{"TFoform.Knyveltcgmveletek1Click"};
inline constexpr MenuCel<Nincs> TFoform_Msikkezelbejelentlezse1Click{"TFoform.Msikkezelbejelentlezse1Click"};
inline constexpr MenuCel<Nincs> TFoform_Nyomtatbelltsa1Click{"TFoform.Nyomtatbelltsa1Click"};
inline constexpr MenuCel<Nincs> TFoform_Vge1Click{"TFoform.Vge1Click"};
inline constexpr MenuCel<Nincs> TFoglNaptForm{"TFoglNaptForm"};
inline constexpr MenuCel<HetiListaOpciok> THBSZform{"THBSZform"};
inline constexpr MenuCel<Nincs> THBform{"THBform"};
inline constexpr MenuCel<Nincs> THBform_ElszamoloTabla{"THBform.ElszamoloTabla"};
inline constexpr MenuCel<Nincs> THBlForm{"THBlForm"};
inline constexpr MenuCel<Nincs> THJRform{"THJRform"};
inline constexpr MenuCel<Nincs> THMItarForm{"THMItarForm"};
inline constexpr MenuCel<Nincs> THNform{"THNform"};
inline constexpr MenuCel<HStatOpciok> THStatForm{"THStatForm"};
inline constexpr MenuCel<Nincs> THaviMSZform{"THaviMSZform"};
inline constexpr MenuCel<Nincs> THaviTenyUtalasForm{"THaviTenyUtalasForm"};
inline constexpr MenuCel<Nincs> THaviZarasForm{"THaviZarasForm"};
inline constexpr MenuCel<Nincs> THetiElszForm{"THetiElszForm"};
inline constexpr MenuCel<HibaEllOpciok> THibaEllForm{"THibaEllForm"};
inline constexpr MenuCel<HonapBeOpciok> THonapBeForm{"THonapBeForm"};
inline constexpr MenuCel<Nincs> THonapValForm{"THonapValForm"};
inline constexpr MenuCel<Nincs> TIJTform{"TIJTform"};
inline constexpr MenuCel<Nincs> TJCSform{"TJCSform"};
inline constexpr MenuCel<JHOOpciok> TJHOform{"TJHOform"};
inline constexpr MenuCel<JogcimListaOpciok> TJRform{"TJRform"};
inline constexpr MenuCel<Nincs> TJRform_CegesNyitas{"TJRform.CegesNyitas"};
inline constexpr MenuCel<Nincs> TJVMoraBeallForm{"TJVMoraBeallForm"};
inline constexpr MenuCel<JogviszonyValasztoOpciok> TJVvalForm{"TJVvalForm"};
inline constexpr MenuCel<Nincs> TJelNyForm{"TJelNyForm"};
inline constexpr MenuCel<Nincs> TJogvVisszaForm{"TJogvVisszaForm"};
inline constexpr MenuCel<Nincs> TJovJarForm{"TJovJarForm"};
inline constexpr MenuCel<Nincs> TKerIgForm{"TKerIgForm"};
inline constexpr MenuCel<Nincs> TKezeloForm{"TKezeloForm"};
inline constexpr MenuCel<MitOpciok> TKezeloValForm{"TKezeloValForm"};
inline constexpr MenuCel<Nincs> TKilepoForm{"TKilepoForm"};
inline constexpr MenuCel<EgbiztIgazolasOpciok> TKilepoForm_UjEgbiztIgazolas{"TKilepoForm.UjEgbiztIgazolas"};
inline constexpr MenuCel<Nincs> TListaKeszForm_AranyosSzolgalatiIdo{"TListaKeszForm.AranyosSzolgalatiIdo"};
inline constexpr MenuCel<TartKotListaOpciok> TListaKeszForm_TartKotLista{"TListaKeszForm.TartKotLista"};
inline constexpr MenuCel<Nincs> TMForm{"TMForm"};
inline constexpr MenuCel<MHVUOpciok> TMHVUform{"TMHVUform"};
inline constexpr MenuCel<Nincs> TMNL2010Form_AlapbertKeres{"TMNL2010Form.AlapbertKeres"};
inline constexpr MenuCel<Nincs> TMunkaSZform{"TMunkaSZform"};
inline constexpr MenuCel<Nincs> TMunkaugyiForm{"TMunkaugyiForm"};
inline constexpr MenuCel<NevesStatOpciok> TNevesStatForm{"TNevesStatForm"};
inline constexpr MenuCel<NyomtOpciok> TNyomt{"TNyomt"};
inline constexpr MenuCel<AdoKedvezmenyOpciok> TNyomtatasok_AdokesKedvezmenyek{"TNyomtatasok.AdokesKedvezmenyek"};
inline constexpr MenuCel<BerjegyzekOpciok> TNyomtatasok_AlairoIv{"TNyomtatasok.AlairoIv"};
inline constexpr MenuCel<BerjegyzekOpciok> TNyomtatasok_Berjegyzek{"TNyomtatasok.Berjegyzek"};
inline constexpr MenuCel<JHOOpciok> TNyomtatasok_BerszamfejtesekOsszListaja{"TNyomtatasok.BerszamfejtesekOsszListaja"};
inline constexpr MenuCel<Nincs> TNyomtatasok_CafAdotabla{"TNyomtatasok.CafAdotabla"};
inline constexpr MenuCel<BerjegyzekOpciok> TNyomtatasok_Cimletjegyzek{"TNyomtatasok.Cimletjegyzek"};
inline constexpr MenuCel<HonapBeOpciok> TNyomtatasok_DolgSzabLista{"TNyomtatasok.DolgSzabLista"};
inline constexpr MenuCel<Nincs> TNyomtatasok_DolgozoEvesJogcimei{"TNyomtatasok.DolgozoEvesJogcimei"};
inline constexpr MenuCel<Nincs> TNyomtatasok_EvesStat{"TNyomtatasok.EvesStat"};
inline constexpr MenuCel<Nincs> TNyomtatasok_EvesSzakkTabla{"TNyomtatasok.EvesSzakkTabla"};
inline constexpr MenuCel<TolIgOpciok> TNyomtatasok_FoglalkoztatoTabla{"TNyomtatasok.FoglalkoztatoTabla"};
inline constexpr MenuCel<HStatOpciok> TNyomtatasok_HaviStat{"TNyomtatasok.HaviStat"};
inline constexpr MenuCel<HetiListaOpciok> TNyomtatasok_HetiAlairoIv{"TNyomtatasok.HetiAlairoIv"};
inline constexpr MenuCel<HetiListaOpciok> TNyomtatasok_HetiCimletjegyzek{"TNyomtatasok.HetiCimletjegyzek"};
inline constexpr MenuCel<EgyJogcimOpciok> TNyomtatasok_JogcimDolgozokra{"TNyomtatasok.JogcimDolgozokra"};
inline constexpr MenuCel<JHOOpciok> TNyomtatasok_JogcimHaviOsszesito{"TNyomtatasok.JogcimHaviOsszesito"};
inline constexpr MenuCel<Nincs> TNyomtatasok_JovedelemEsJarulekTabla{"TNyomtatasok.JovedelemEsJarulekTabla"};
inline constexpr MenuCel<TolIgOpciok> TNyomtatasok_KiesoIdoTabla{"TNyomtatasok.KiesoIdoTabla"};
inline constexpr MenuCel<Nincs> TNyomtatasok_LevontNYJtable{"TNyomtatasok.LevontNYJtable"};
inline constexpr MenuCel<MHVUOpciok> TNyomtatasok_MHVU{"TNyomtatasok.MHVU"};
inline constexpr MenuCel<Nincs> TNyomtatasok_MSZberek{"TNyomtatasok.MSZberek"};
inline constexpr MenuCel<Nincs> TNyomtatasok_MSZmegosztas{"TNyomtatasok.MSZmegosztas"};
inline constexpr MenuCel<NevesStatOpciok> TNyomtatasok_NevesZaroLetszam{"TNyomtatasok.NevesZaroLetszam"};
inline constexpr MenuCel<Nincs> TNyomtatasok_Oratabla{"TNyomtatasok.Oratabla"};
inline constexpr MenuCel<HStatOpciok> TNyomtatasok_UjHaviStat{"TNyomtatasok.UjHaviStat"};
inline constexpr MenuCel<Nincs> TRMIform{"TRMIform"};
inline constexpr MenuCel<Nincs> TReklamForm{"TReklamForm"};
inline constexpr MenuCel<Nincs> TRendInfoForm{"TRendInfoForm"};
inline constexpr MenuCel<Nincs> TRendezForm{"TRendezForm"};
inline constexpr MenuCel<Nincs> TRendezForm_DolgExport{"TRendezForm.DolgExport"};
inline constexpr MenuCel<Nincs> TRendezForm_Jogviszonyrendezes{"TRendezForm.Jogviszonyrendezes"};
inline constexpr MenuCel<Nincs> TSZABmodForm{"TSZABmodForm"};
inline constexpr MenuCel<Nincs> TSzakkForm{"TSzakkForm"};
inline constexpr MenuCel<Nincs> TSzochoForm{"TSzochoForm"};
inline constexpr MenuCel<Nincs> TTFform{"TTFform"};
inline constexpr MenuCel<Nincs> TTKBAform{"TTKBAform"};
inline constexpr MenuCel<Nincs> TTKDBform{"TTKDBform"};
inline constexpr MenuCel<Nincs> TTKbeallForm{"TTKbeallForm"};
inline constexpr MenuCel<Nincs> TTablaValForm{"TTablaValForm"};
inline constexpr MenuCel<MitOpciok> TTobbJVvalForm{"TTobbJVvalForm"};
inline constexpr MenuCel<Nincs> TTolIgDatumForm{"TTolIgDatumForm"};
inline constexpr MenuCel<Nincs> TUjKerigForm{"TUjKerigForm"};
inline constexpr MenuCel<Nincs> TVIRexpForm{"TVIRexpForm"};
inline constexpr MenuCel<MitOpciok> TVegyesForm{"TVegyesForm"};
inline constexpr MenuCel<Nincs> TXLSexportForm{"TXLSexportForm"};
inline constexpr MenuCel<Nincs> TXLSimportForm{"TXLSimportForm"};
inline constexpr MenuCel<FeladasElobeallitas> TZRMkonForm{"TZRMkonForm"};
}  // namespace cel
