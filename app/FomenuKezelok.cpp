/*
 * Builds the table that maps main-menu click names to a Muvelet: the targets the item needs, the
 * action to run, and an optional test of whether the item can be offered. The helpers at the top
 * make Muvelets for the recurring shapes, such as a dialog followed by a report, and six filler
 * functions put them into one Kezelotabla. No action runs while the table is built. On a click the
 * action reaches its targets through Hiv, and what a dialog writes into its option struct travels
 * on in that struct to the report. A dialog that gives back false ends most chains before the
 * report window is shown.
 */
#include "app/FomenuKezelok.h"

#include "app/Fomenu.h"
#include "app/FomenuTeendok.h"
#include "certificates/picker/TTobbJVvalForm.h"
#include "core/dialogs/TListaKeszForm.h"
#include "core/files/OpenForBlock.h"
#include "core/dialogs/TNyomtatasok.h"
#include "core/files/AdatFajlok.h"
#include "core/print/NyomtUnit.h"
#include "core/company/EngedelyKod.h"
#include "core/company/HasznalatiNaplo.h"
#include "core/company/Kezelok.h"
#include "core/runtime/Hozzaferes.h"
#include "core/runtime/RunState.h"
#include "masterdata/AdatFajlok.h"
#include "taxexport/exportwindow/AbevExportok.h"
#include "ui/Messages.h"

namespace {

// Takes options the caller keeps: whatever the target writes into o can be read after the call, as
// BerjegyzekTipus does with honap. A named struct lands here because the overload below would
// deduce O as a reference, which clashes with the O taken from the target.
template <class O>
bool Hiv(MenuCel<O> c, O& o) {
  return MenuCelHivas(c, o);
}
// For options that are not read back: a temporary such as MitOpciok{3}, or none, when O{} supplies
// the defaults declared in the struct. O also comes from the target constant, so options of
// another type do not compile.
template <class O>
bool Hiv(MenuCel<O> c, O&& o = O{}) {
  return MenuCelHivas(c, std::move(o));
}

// Window X: shown modally, nothing read back.
Muvelet MenuAblak(MenuCel<Nincs> c) {
  // The braces hold, in order, the targets the action needs, the action, and the availability
  // test, which is empty where the item sets no condition of its own.
  return {{c}, [c] { Hiv(c); }, {}};
}
// A window whose public fields the item sets first (`mit`, `melyik`, ...).
template <class O>
Muvelet AblakOpciokkal(MenuCel<O> c, O o) {
  // The captured o is const inside the lambda and serves every click, while a target may write to
  // its options. Each run therefore hands over a fresh copy, and the second click starts from the
  // same values as the first.
  return {{c}, [c, o] { Hiv(c, O(o)); }, {}};
}
// The picker serves several papers; an item is offered once its paper is built.
Muvelet TobbJV(int mit) {
  Muvelet m = AblakOpciokkal(cel::TTobbJVvalForm, MitOpciok{mit});
  // The test goes by paper, not by window: TobbJV(1) and TobbJV(5) open the same window but can
  // differ in availability. It is worked out when asked, not while the table is built.
  m.elerheto = [mit] { return TobbJVmodKesz(mit); };
  return m;
}
// Unlike TobbJV, this adds no test for the single mode, so its items depend on the window's target
// alone.
Muvelet Vegyes(int mit) { return AblakOpciokkal(cel::TVegyesForm, MitOpciok{mit}); }
// The export window serves every form, but a form is offered only once its exporter is built.
void AbevHivas(const std::string& nyomtatvany) { Hiv(cel::TABEVeForm, AbevOpciok{nyomtatvany}); }
// The form name is both the option handed to the window and the key for AbevExportKesz, so
// changing its wording affects both. It is captured by value because the lambdas outlive the
// string passed in.
Muvelet Abev(const std::string& nyomtatvany) {
  return {{cel::TABEVeForm}, [nyomtatvany] { AbevHivas(nyomtatvany); },
          [nyomtatvany] { return AbevExportKesz(nyomtatvany); }};
}
// Like Abev, but NyomtatvanyEvKapu is asked at each click, and the window stays closed when it
// gives false. The gate is not part of the availability test, so an item can be offered and still
// stop here.
Muvelet EvesAbev(const std::string& nyomtatvany) {
  return {{cel::TABEVeForm}, [nyomtatvany] {
            if (NyomtatvanyEvKapu()) AbevHivas(nyomtatvany);
          },
          [nyomtatvany] { return AbevExportKesz(nyomtatvany); }};
}

// The report window is shown without waiting; the report method closes it.
void NyomtatasokMutatasa() { ui::Ablak<TNyomtatasok>().Show(); }

// Report R: the report window, then the method.
Muvelet Jelentes(MenuCel<Nincs> r) {
  // For reports without a dialog. The window has to be up before the method runs, because the
  // method closes it; with the two calls swapped it would stay open.
  return {{r}, [r] {
            NyomtatasokMutatasa();
            Hiv(r);
          },
          {}};
}
// Report R after dialog D, with what the dialog gave; `elotte` prepares the dialog's options.
template <class O>
Muvelet JelentesDialogusUtan(MenuCel<O> d, MenuCel<O> r, std::function<void(O&)> elotte = {}) {
  // Dialog and report share the option type O, so the dialog's values reach the report without
  // conversion: if TFTform sets tol to 2 and ig to 5, the report gets 2 and 5. Where O is Nincs,
  // only the order of the steps and the dialog's yes or no remain.
  return {{d, r}, [d, r, elotte] {
            // The options are made anew for each click, so nothing left in them by the last run
            // carries over.
            O o{};
            // Calling an empty std::function throws std::bad_function_call, hence the test. It
            // runs before the dialog, so the dialog already sees the prepared values.
            if (elotte) elotte(o);
            // The return has to come before the report window is shown, since after a cancelled
            // dialog no report would follow to close it.
            if (!Hiv(d, o)) return;
            NyomtatasokMutatasa();
            Hiv(r, o);
          },
          {}};
}

// Relationship first; the chosen relationship is then in JOGVISZrek.
bool JogviszonyValasztas(int szures = 0) { return Hiv(cel::TJVvalForm, JogviszonyValasztoOpciok{szures}); }
// For papers about one relationship. The target gets no options and finds the choice in the shared
// buffer, so nothing that refills JOGVISZrek may be put between the picker and the target. The
// picker is called with filter 0 and not -1, so a filter left in its window from earlier does not
// apply.
Muvelet JogviszonyElobb(MenuCel<Nincs> c) {
  return {{cel::TJVvalForm, c}, [c] {
            if (JogviszonyValasztas()) Hiv(c);
          },
          {}};
}

// Service code first, then a message, then the check and repair window in mode `mit`.
Muvelet KodElobbVegyes(int mit, std::string uzenet = {}) {
  // The message is optional: for modes 2, 4 and 6 uzenet is empty and the window follows the code
  // at once.
  return {{cel::TVegyesForm}, [mit, uzenet] {
            // A refused code ends the action here, before the message announces a repair that will
            // not take place.
            if (!EngedelyKodKeres()) return;
            if (!uzenet.empty()) ui::ShowMessage(uzenet);
            Hiv(cel::TVegyesForm, MitOpciok{mit});
          },
          {}};
}

// The pay register, the signature sheet and the denomination list share the dialog TBJform;
// the month it gives goes to the payroll results' sort window, then to the report.
Muvelet BerjegyzekTipus(const std::string& cim, MenuCel<BerjegyzekOpciok> jelentes) {
  return {{cel::TBJform, cel::TBJRendezesForm, jelentes}, [cim, jelentes] {
            // Only the title is set; honap starts at 0 until the dialog fills in the chosen month.
            BerjegyzekOpciok o{cim};
            if (!Hiv(cel::TBJform, o)) return;
            // nevsorbaAzonnal stays false, so the sort window is shown and the operator picks the
            // order. Its result is not tested: once the dialog has been accepted, the report
            // follows. A month index of 3 from the dialog reaches both the sort and the report as
            // 3.
            Hiv(cel::TBJRendezesForm, BJRendezesOpciok{o.honap});
            NyomtatasokMutatasa();
            Hiv(jelentes, o);
          },
          {}};
}

// The weekly lists: the date dialog starts with the working date and an empty postcode.
Muvelet HetiLista(MenuCel<HetiListaOpciok> jelentes) {
  return {{cel::THBSZform, jelentes}, [jelentes] {
            // MunkaDatum is read inside the lambda, at the click. Read while the table is built,
            // it would stay at the value of that moment, even if the working date changed later.
            HetiListaOpciok o{MunkaDatum, {}};
            if (!Hiv(cel::THBSZform, o)) return;
            // Unlike BerjegyzekTipus, this helper neither sorts nor shows the report window; the
            // list runs straight after the dialog.
            Hiv(jelentes, o);
          },
          {}};
}

Muvelet TolIgJelentes(MenuCel<TolIgOpciok> jelentes) { return JelentesDialogusUtan(cel::TFTform, jelentes); }

// A list made behind the progress window TListaKeszForm and then shown in the preview.
template <class O>
void ListaKeszitesEsMutatas(MenuCel<O> lista, O o, const std::string& feladat) {
  auto& f = ui::Ablak<TListaKeszForm>();
  // The text is set before Show, so the window already carries it when it appears. An empty
  // feladat leaves the text as it is.
  if (!feladat.empty()) f.Kijelzes(feladat);
  f.Show();
  // Show does not wait, so the list is made here while the window stays visible. The result is not
  // tested, and the preview follows in either case.
  Hiv(lista, o);
  f.Close();
  // The same window serves the next list too. Without clearing, a list that passes no text would
  // come up with the text of the one before it.
  if (!feladat.empty()) f.Feladat.Text.clear();
  NyomtatasMutatas();
}

bool FejlesztoGepen() { return FejlesztoGep(); }

// A target that runs with the year's employee file open (the year-opening import and its bank
// account take-over).
void DolgozoFajlNyitvaHiv(MenuCel<Nincs> c) {
  // The name is worked out and assigned at each call, before DOLGOZOKnyitas opens the file under
  // it, so the open follows the current year's file.
  DOLGOZOKfile.Assign(EvFajl("DOLGOZOK.DTA"));
  DOLGOZOKnyitas();
  // nyitva is made only after the file has been opened and is closed after the target returns, so
  // the file is open for the whole of Hiv(c).
  OpenForBlock nyitva(DOLGOZOKfile);
  Hiv(c);
  nyitva.Close();
}

// The wage-item list window; the relationship buffer goes back to its defaults first.
Muvelet JogcimLista(int melyiket) {
  return {{cel::TJRform}, [melyiket] {
            JOGVISZalapertek();
            Hiv(cel::TJRform, JogcimListaOpciok{melyiket});
          },
          {}};
}

// The keys are click names and have to stay letter for letter as the menu uses them, odd spelling
// included. A changed key makes a new entry and leaves the old name without an action.
void MenuTorzsadatok(Kezelotabla& t) {
  // Törzsadatok. TDRform and TMunkaSZform have their `ok` set true before showing; TTFform its
  // `dolgozo` and `jogviszony` to 0 (every employee).
  t["Dolgozkadatai1Click"] = MenuAblak(cel::TDRform);
  t["Munkaszmokkezelse1Click"] = MenuAblak(cel::TMunkaSZform);
  t["Belptetpaproknyomtatsa1Click"] = MenuAblak(cel::TBelepNyilForm);
  t["N11T10411Click"] = Abev("15T1041 bejelentés");
  t["N11T10421Click"] = Abev("15T1042 bejelentés");
  t["Kilpigazolsoknyomtatsa1Click"] = {{cel::TJVvalForm, cel::TKilepoForm}, [] {
                                         if (!JogviszonyValasztas()) return;
                                         // This check needs the relationship just chosen, so it
                                         // comes after the picker. Without a leaving date the
                                         // operator is told where to enter it, and the certificate
                                         // window is not opened.
                                         if (!KilepesDatumMegadva()) {
                                           ui::ShowMessage("Adja meg a jogviszony adatainál a kilépés dátumát!");
                                           return;
                                         }
                                         Hiv(cel::TKilepoForm);
                                       },
                                       {}};
  t["Csoportosbremels1Click"] = MenuAblak(cel::TBeremelesForm);
  t["vesszabadsgoklltsa1Click"] = MenuAblak(cel::TSZABmodForm);
  t["Havimunkaidkeretesekfeltltse1Click"] = MenuAblak(cel::TJVMoraBeallForm);
  // The employee sorts show TRendezForm and close it themselves; the regroup follows.
  t["Rendezssorszmra1Click"] = {{cel::TRendezForm, cel::DolgozoSorszamRendezes, cel::TRendezForm_Jogviszonyrendezes}, [] {
                                  // The progress window comes first, since the job after it closes
                                  // it; the relationships are regrouped last, once the employees
                                  // are in their new order. The results are not tested, as all
                                  // three connected targets return true.
                                  Hiv(cel::TRendezForm);
                                  Hiv(cel::DolgozoSorszamRendezes);
                                  Hiv(cel::TRendezForm_Jogviszonyrendezes);
                                },
                                {}};
  t["Rendezsnvsorba1Click"] = {{cel::TRendezForm, cel::DolgozoNevsorRendezes, cel::TRendezForm_Jogviszonyrendezes}, [] {
                                 Hiv(cel::TRendezForm);
                                 Hiv(cel::DolgozoNevsorRendezes);
                                 Hiv(cel::TRendezForm_Jogviszonyrendezes);
                               },
                               {}};
  t["bbesfoglalkoztatiadatbzis1Click"] = MenuAblak(cel::TTFform);
}

void HaviTeendok(Kezelotabla& t) {
  // Havi teendők.
  t["Havimunkaszmbonts1Click"] = MenuAblak(cel::THaviMSZform);
  t["Brszmfejts1Click"] = {{cel::TBSZform}, [] {
                             // The month's files have to be ready before the payroll window opens,
                             // so they are prepared at every click and not just once.
                             HaviFajlokElokeszitese("HMID");
                             Hiv(cel::TBSZform);
                           },
                           {}};
  t["Kifizetsrgztse1Click"] = MenuAblak(cel::THBform);
  // TTolIgDatumForm keeps the dates in its EKezd/EVege, which the ledger reads.
  t["Nyilvntartnyomtatsa1Click"] = {{cel::TTolIgDatumForm, cel::THBform_ElszamoloTabla}, [] {
                                      // The check stands before NyomtatasKezdes, so a cancelled
                                      // date dialog starts no print.
                                      if (!Hiv(cel::TTolIgDatumForm)) return;
                                      NyomtatasKezdes();
                                      NyomtatasVege();
                                      Hiv(cel::THBform_ElszamoloTabla);
                                    },
                                    {}};
  // The title is more than a caption: TBJform arranges its controls by it, and the report receives
  // it too. The three titles used with this helper therefore cannot be reworded here alone.
  t["Alrv1Click"] = BerjegyzekTipus("Aláíró ív", cel::TNyomtatasok_AlairoIv);
  t["Cmletjegyzk1Click"] = BerjegyzekTipus("Címletjegyzék", cel::TNyomtatasok_Cimletjegyzek);
  t["Hatialrv1Click"] = HetiLista(cel::TNyomtatasok_HetiAlairoIv);
  t["Heticmletjegyzk1Click"] = HetiLista(cel::TNyomtatasok_HetiCimletjegyzek);
  t["Elszmolsnyomtatsa1Click"] = MenuAblak(cel::THetiElszForm);
  t["Adotthaviutalsokrgztse1Click"] = MenuAblak(cel::THaviTenyUtalasForm);
  // THibaEllForm returns its `ok`.
  t["Havirgztettadatokellenrzse1Click"] = AblakOpciokkal(cel::THibaEllForm, HibaEllOpciok{});
  // TZRMkonForm takes the starting values: the preset month, the export folder, the ticks.
  t["Feladsknyvelprogramnak1Click"] = {{cel::TZRMkonForm}, [] {
                                         // FeladasElobeallitasa is called inside the lambda, so
                                         // the starting values are worked out afresh at each
                                         // click.
                                         Hiv(cel::TZRMkonForm, FeladasElobeallitasa());
                                       },
                                       {}};
  t["Havizrs1Click"] = MenuAblak(cel::THaviZarasForm);
  t["ABEVexport11081Click"] = Abev("1508 járulék bevallás");
  t["ABEVexport11581Click"] = Abev("1558 járulék bevallás");
}

void Lekerdezesek(Kezelotabla& t) {
  // Lekérdezések.
  t["Keresetiigazols1Click"] = JogviszonyElobb(cel::TKerIgForm);
  // The chooser keeps its filter here; TMNL2010Form.AlapbertKeres fills the base wage.
  t["Jvedelemigazolsegbiztelltoshoz1Click"] = {
      {cel::TJVvalForm, cel::TMNL2010Form_AlapbertKeres, cel::TKilepoForm_UjEgbiztIgazolas}, [] {
        if (!JogviszonyValasztas(-1)) return;
        // The choice is settled first, so cancelling prepares nothing. The three groups of monthly
        // files come next, before the steps that put the certificate's figures together.
        for (const char* f : {"BERJ", "BERD", "HMID"}) HaviFajlokElokeszitese(f);
        // Opens the print file that UjEgbiztIgazolas writes its one copy into. NyomtatasVege has
        // to end it before NyomtatasMutatas, or the preview would meet an unfinished print.
        NyomtatasKezdes();
        EgybeJVosszeallitas();
        Hiv(cel::TMNL2010Form_AlapbertKeres);
        Hiv(cel::TKilepoForm_UjEgbiztIgazolas, EgbiztIgazolasOpciok{1});
        NyomtatasVege();
        NyomtatasMutatas();
      },
      {}};
  t["Igazolsalevontjrulkokrl1Click"] = TobbJV(5);
  t["Jvedelemigazolsegyb1Click"] = JogviszonyElobb(cel::TUjKerigForm);
  t["Brjegyzk1Click"] = BerjegyzekTipus("Bérjegyzék", cel::TNyomtatasok_Berjegyzek);
  // The option type is written out because a lambda is not a std::function, so O could not be
  // deduced from it. The preparer sets the caption before TJHOform is shown, and the same struct
  // then goes to the report.
  t["Brszmfejtseksszestlistja1Click"] =
      JelentesDialogusUtan<JHOOpciok>(cel::TJHOform, cel::TNyomtatasok_BerszamfejtesekOsszListaja,
                                      [](JHOOpciok& o) { o.felirat = "Bérszámfejtés összesítő"; });
  // THibaEllForm returns its `ok`.
  t["Mithovautaljak1Click"] = {{cel::TMHVUform, cel::THibaEllForm, cel::TBJRendezesForm, cel::TNyomtatasok_MHVU}, [] {
                                 MHVUOpciok o;
                                 if (!Hiv(cel::TMHVUform, o)) return;
                                 // Starts as true so that declining the check also skips the
                                 // second question. If the check runs and finds no error, ok stays
                                 // true and the action goes on; if it gives false, the answer to
                                 // the second question decides.
                                 bool ok = true;
                                 // The check looks at the month the summary is for, not the one the working date proposes.
                                 if (ui::YesNo("Előtte lefuttassunk egy hibaellenőrzést?"))
                                   ok = Hiv(cel::THibaEllForm, HibaEllOpciok{o.honap});
                                 if (!ok) ok = ui::YesNo("Hibát találtam. Ennek ellenére folytassuk?");
                                 if (!ok) return;
                                 // The true makes the sort by name run at once without its window,
                                 // where BerjegyzekTipus lets the operator choose. With month
                                 // index 4 from TMHVUform, both the sort and the report work on 4.
                                 Hiv(cel::TBJRendezesForm, BJRendezesOpciok{o.honap, true});
                                 NyomtatasokMutatasa();
                                 Hiv(cel::TNyomtatasok_MHVU, o);
                               },
                               {}};
  t["Brkartonoknyomtatsa1Click"] = TobbJV(1);
  t["Rendszeressnemrendszeresjvedlemek1Click"] = TobbJV(6);
  t["Egyjogcmdolgozkra1Click"] = JelentesDialogusUtan(cel::TEgyJogcDolgForm, cel::TNyomtatasok_JogcimDolgozokra);
  t["Dolgozvesjogcmei1Click"] = {{cel::TJVvalForm, cel::TNyomtatasok_DolgozoEvesJogcimei}, [] {
                                   // Starts like JogviszonyElobb, but that helper does not fit
                                   // here, because the report window has to come up between the
                                   // picker and the report.
                                   if (!JogviszonyValasztas()) return;
                                   NyomtatasokMutatasa();
                                   Hiv(cel::TNyomtatasok_DolgozoEvesJogcimei);
                                 },
                                 {}};
  t["Jogcmhavisszest1Click"] = JelentesDialogusUtan(cel::TJHOform, cel::TNyomtatasok_JogcimHaviOsszesito);
  t["vesjogcmtbla1Click"] = MenuAblak(cel::TIJTform);
  // reszletesRejtve is set by the preparer, so it is already true when the dialog opens and
  // applies to this use of THonapBeForm only.
  t["Dolgozkszabadsgsszesttblja1Click"] = JelentesDialogusUtan<HonapBeOpciok>(
      cel::THonapBeForm, cel::TNyomtatasok_DolgSzabLista, [](HonapBeOpciok& o) { o.reszletesRejtve = true; });
  t["Szabadsgkartonnyomtatsa1Click"] = TobbJV(2);
  t["Rszletesfoglalkoztatsitbla1Click"] = TolIgJelentes(cel::TNyomtatasok_FoglalkoztatoTabla);
  t["Kiesidktbla1Click"] = TolIgJelentes(cel::TNyomtatasok_KiesoIdoTabla);
  t["Foglalkoztatsinaptrnyomtatsa1Click"] = {
      {cel::TFoglNaptForm}, [] {
        ui::ShowMessage("FIGYELEM! Jelenleg ez még egy fejlesztés alatt álló lekérdezés, ezért egyenlőre csak "
                        "tesztelésre, kiegészítő info nyerésére használja! Visszajelzéseket szívesen fogadunk!");
        Hiv(cel::TFoglNaptForm);
      },
      {}};
  t["Jrulksadtbla1Click"] = MenuAblak(cel::TAJTform);
  t["Adsjralapsrtktbla1Click"] = MenuAblak(cel::TAesJform);
  t["Cafeteriaadsjrulktbla1Click"] = JelentesDialogusUtan(cel::TCafAdoForm, cel::TNyomtatasok_CafAdotabla);
  t["Jvedelemsjrulktbla1Click"] = JelentesDialogusUtan(cel::TJovJarForm, cel::TNyomtatasok_JovedelemEsJarulekTabla);
  t["Adkadkedvezmnyektblja1Click"] = {{cel::TNyomtatasok_AdokesKedvezmenyek}, [] {
                                        // No is an answer here and not a cancel: it sets
                                        // haviBontas to false, and the table is made either way.
                                        const bool haviBontas = ui::YesNo("Részletesen, havi bontásban?");
                                        NyomtatasokMutatasa();
                                        Hiv(cel::TNyomtatasok_AdokesKedvezmenyek, AdoKedvezmenyOpciok{haviBontas});
                                      },
                                      {}};
  t["Szochoskedvezmnytbla1Click"] = MenuAblak(cel::TSzochoForm);
  // The report window is brought to the front for this one.
  t["Dolgoztlevontnyugdjjrulktbla1Click"] = Jelentes(cel::TNyomtatasok_LevontNYJtable);
  t["NYENYIlapnyomtatsa1Click"] = TobbJV(3);
  t["Szakkpzsihozzjrulstbla1Click"] = {{cel::TSzakkForm, cel::TNyomtatasok_EvesSzakkTabla}, [] {
                                         // The setting is tested at the click and before the
                                         // dialog, so a change in the company's settings takes
                                         // effect without rebuilding the table. The item itself
                                         // stays offered, as it has no availability test.
                                         if (!CONFIGrek.vanszak) {
                                           ui::ShowMessage("A cégnél nincs beállítva szakképzési hozzájárulás (alapbeállítások)!");
                                           return;
                                         }
                                         if (!Hiv(cel::TSzakkForm)) return;
                                         NyomtatasokMutatasa();
                                         Hiv(cel::TNyomtatasok_EvesSzakkTabla);
                                       },
                                       {}};
  t["artsiktelezettsgek1Click"] = {{cel::TListaKeszForm_TartKotLista}, [] {
                                     // Here too No picks the shorter form and does not cancel. The
                                     // empty last argument below means the progress window gets no
                                     // text of its own.
                                     const bool reszletes = ui::YesNo("Részletes listát nyomtassak?");
                                     ListaKeszitesEsMutatas(cel::TListaKeszForm_TartKotLista,
                                                            TartKotListaOpciok{reszletes}, {});
                                   },
                                   {}};
  // THonapValForm has the option type Nincs, so no month travels in the struct; only the dialog's
  // yes or no matters to this chain. The next item works the same way.
  t["Dolgozkhavimunkaszmbeosztsa1Click"] = JelentesDialogusUtan(cel::THonapValForm, cel::TNyomtatasok_MSZmegosztas);
  t["Bruttbrekmunkaszmonknt1Click"] = JelentesDialogusUtan(cel::THonapValForm, cel::TNyomtatasok_MSZberek);
  t["Havimunkagyistatisztika1Click"] = JelentesDialogusUtan<HStatOpciok>(
      cel::THStatForm, cel::TNyomtatasok_HaviStat, [](HStatOpciok& o) { o.reszletesEngedve = true; });
  t["Negyedveszrltszm1Click"] = JelentesDialogusUtan(cel::TNevesStatForm, cel::TNyomtatasok_NevesZaroLetszam);
  t["Egyszerstettfoglalkoztats1Click"] = MenuAblak(cel::TEFtablaForm);
  t["vesstatisztikaijelents1Click"] = {{cel::TEvesStatForm, cel::TNyomtatasok_EvesStat}, [] {
                                         // Cancelling returns before the print is started and
                                         // before the report window appears, so neither is left
                                         // half done.
                                         if (!Hiv(cel::TEvesStatForm)) return;
                                         NyomtatasKezdes();
                                         NyomtatasVege();
                                         NyomtatasokMutatasa();
                                         Hiv(cel::TNyomtatasok_EvesStat);
                                       },
                                       {}};
  t["Munkagyirszleteslista1Click"] = MenuAblak(cel::TMunkaugyiForm);
  t["Ledolgozottratbla1Click"] = Jelentes(cel::TNyomtatasok_Oratabla);
  t["Adottidszakbanfluktuci1Click"] = MenuAblak(cel::TBeKilepForm);
  t["Arnyosszolglatiidlista1Click"] = {{cel::TListaKeszForm_AranyosSzolgalatiIdo}, [] {
                                         ListaKeszitesEsMutatas(cel::TListaKeszForm_AranyosSzolgalatiIdo, Nincs{},
                                                                "Adatok összegyűjtése...");
                                       },
                                       {}};
  t["Haviegyenrtkesmunkagyistatisztika1Click"] = {
      {cel::THStatForm, cel::TNyomtatasok_UjHaviStat}, [] {
        // Written out and not made with JelentesDialogusUtan because a notice has to come between
        // the dialog and the report. reszletesEngedve keeps its default of false, unlike in the
        // monthly statistics above, which use the same dialog.
        HStatOpciok o;
        if (!Hiv(cel::THStatForm, o)) return;
        ui::ShowMessage(
            "Tisztelt Felhasználónk!\nA kimutatás nagymértékben függ az Ön által a dolgozóhoz megadott "
            "beállításoktól. Éppen ezért kérjük, hogy ha bármilyen módosítást végez a dolgozók alap-, illetve "
            "jogviszony-adataiban, ezután manuálisan ellenőrizze a rendszer működését (számoljon utána). A "
            "jelentést csak ezután küldje be.");
        NyomtatasokMutatasa();
        Hiv(cel::TNyomtatasok_UjHaviStat, o);
      },
      {}};
  t["N15NY2930nyomtatsa1Click"] = TobbJV(4);
  t["M30flapoknyomtatsa1Click"] = EvesAbev("15M30 (nyomtatás)");
  t["M30exportNYKbaflapokEKHO1Click"] = EvesAbev("15M30 igazolás");
  t["M29exportNYKba1Click"] = EvesAbev("15M29 bevallás");
  t["Legutbbinyomtatsmegtekintse1Click"] = {{cel::TNyomt}, [] {
                                              // No NyomtatasKezdes comes before this: the item
                                              // shows the print file as the last print left it,
                                              // and starting a print would defeat that.
                                              Hiv(cel::TNyomt, NyomtOpciok{"Legutóbbi nyomtatás eredménye"});
                                            },
                                            {}};
}

void Kiegeszitok(Kezelotabla& t) {
  // Kiegészítők.
  t["resjelenltivnyomtats1Click"] = MenuAblak(cel::TJelNyForm);
  // Outside a development installation the item only tells where the module belongs, so it is
  // complete without its window there.
  t["Rszletesmunkaidnyilvntarts1Click"] = {{}, [] {
                                             // The target list is empty because TRMIform is needed
                                             // on one branch only. The test below mirrors this
                                             // condition: where FejlesztoGepen() is false it gives
                                             // true at once, otherwise it asks whether the window
                                             // is connected. A change to one has to be made in the
                                             // other.
                                             if (FejlesztoGepen())
                                               Hiv(cel::TRMIform);
                                             else
                                               ui::ShowMessage("Ez a modul beléptető rendszerünkhöz kapcsolódik. "
                                                               "Érdeklődjön a forgalmazónál!");
                                           },
                                           [] { return !FejlesztoGepen() || MenuCelKesz(cel::TRMIform); }};
  t["Exportbankprogramfel1Click"] = AblakOpciokkal(cel::TBankExpForm, BankExpOpciok{1});
  t["Hetibrexportbankprogramba1Click"] = AblakOpciokkal(cel::TBankExpForm, BankExpOpciok{2});
  t["XLSexportmunkaszmonknt1Click"] = MenuAblak(cel::TXLSexportForm);
  t["XLSexportVIRfel1Click"] = MenuAblak(cel::TVIRexpForm);
}

void Beallitasok(Kezelotabla& t) {
  // Beállítások. The main window's own commands are targets the main window connects.
  t["Msikkezelbejelentlezse1Click"] = MenuAblak(cel::TFoform_Msikkezelbejelentlezse1Click);
  // Mode 3 of the login window: own password change.
  // An operator switched off meanwhile is told so, not asked for a password no longer his.
  t["Sajtjelszmdostsa1Click"] = {{cel::TKezeloValForm}, [] {
                                   if (KezeloAllKeres()) Hiv(cel::TKezeloValForm, MitOpciok{3});
                                 },
                                 {}};
  // The window is opened by a callback inside KezelokAblakKeret, so that function controls what
  // happens before and after it. Calling Hiv directly would bypass that frame.
  t["Kezelkbelltsa1Click"] = {{cel::TKezeloForm}, [] { KezelokAblakKeret([] { Hiv(cel::TKezeloForm); }); }, {}};
  t["Hasznlatinapl1Click"] = MenuAblak(cel::THNform);
  t["Cgheztartozalapjogcmek1Click"] = JogcimLista(1);
  t["Alaprtelmezsekbelltsa1Click"] = MenuAblak(cel::TAlapBeallForm);
  t["ABEVJAVAbelltsok1Click"] = MenuAblak(cel::TABEVtForm);
  t["Kontrozsibelltsok1Click"] = MenuAblak(cel::TTKbeallForm);
  t["Brszmfejtlapzradk1Click"] = {{cel::TEgyebForm}, [] {
                                    ui::ShowMessage("Ebben a menüpontban olyan szöveget adhat meg, amely minden "
                                                    "bérszámfejtő lap alján nyomtatásra kerül.");
                                    Hiv(cel::TEgyebForm, EgyebOpciok{"Záradék szövege (bérszámfejtő lapra)", "zaradek.txt"});
                                  },
                                  {}};
  t["Knyveltcgmveletek1Click"] = MenuAblak(cel::TFoform_Knyveltcgmveletek1Click);
  t["Adatmentes1Click"] = MenuAblak(cel::TMForm);
  t["Nyomtatbelltsa1Click"] = MenuAblak(cel::TFoform_Nyomtatbelltsa1Click);
  t["Rendszerinformcik1Click"] = MenuAblak(cel::TRendInfoForm);
}

void SegitsegEsVege(Kezelotabla& t) {
  // Segítség.
  t["Nvjegypanel1Click"] = MenuAblak(cel::TReklamForm);
  t["Programfrisstsletltse1Click"] = MenuAblak(cel::Programfrissites);
  // Needs no connected target, since the function is called directly; hence the empty list.
  t["KziknyvmegnyitsaInternetrl1Click"] = {{}, [] { KezikonyvMegnyitasa(); }, {}};
  t["Adatokimportlsa1Click"] = {{cel::TAdatImportForm}, [] {
                                  // Permission comes first, so a refusal leaves DOLGOZOKfile
                                  // neither reassigned nor opened.
                                  if (EvImportEngedely()) DolgozoFajlNyitvaHiv(cel::TAdatImportForm);
                                },
                                {}};
  // Without a backup window to open, a Yes would do nothing: the question waits for it. The
  // take-over cannot be undone: a backup asked for and refused, failed or not made stops it, and
  // one who may not make a backup is told so instead of being offered one, and it stops there.
  t["Dolgozktemelsemsikcgbl1Click"] = {{cel::TDListaImportForm}, [] {
                                         if (!EngedelyKodKeres()) return;
                                         // TMForm is not in the item's target list because the
                                         // import can run without it. While it is not connected,
                                         // this whole block is passed over and the import follows
                                         // the code directly.
                                         if (MenuCelKesz(cel::TMForm)) {
                                           if (!KezeloJoga(kAdatmentesJog)) {
                                             HNiras(JogNev(kAdatmentesJog) + ": jog hiányzik");
                                             ui::ShowMessage("Biztonsági mentés nem készíthető, ehhez nincs jogosultsága: \"" +
                                                             JogNev(kAdatmentesJog) +
                                                             "\". Biztonsági mentés nélkül az átemelés elmarad: a művelet nem visszavonható.");
                                             return;
                                           } else if (ui::YesNo("Előtte készítsünk biztonsági mentést? A művelet nem visszavonható!") &&
                                                      !Hiv(cel::TMForm)) {
                                             // Reached only after a Yes, when TMForm gives back
                                             // false. On a No, && skips the backup window and the
                                             // import goes ahead without a backup.
                                             ui::ShowMessage("Nem készült biztonsági mentés, az átemelés elmarad.");
                                             return;
                                           }
                                         }
                                         Hiv(cel::TDListaImportForm);
                                       },
                                       {}};
  t["DolgozkimportlsaXLStblbl1Click"] = MenuAblak(cel::TXLSimportForm);
  t["artsiktelezettsgekjratltse1Click"] = {{}, [] {
                                             if (EngedelyKodKeres()) TartasiKotelezettsegekUjratoltese();
                                           },
                                           {}};
  t["Nyugdjsegszsgpnztrakjratltse1Click"] = {{cel::ElozoEviPenztarak}, [] {
                                               // The question is the only point at which this
                                               // take-over can be stopped; after a Yes the target
                                               // runs and the closing message follows.
                                               if (!BiztosanKerdes()) return;
                                               Hiv(cel::ElozoEviPenztarak);
                                               ui::ShowMessage("Az átemelés megtörtént.");
                                             },
                                             {}};
  // Opens the same window as Cgheztartozalapjogcmek1Click, which passes 1 for the company's list;
  // 0 selects the central one.
  t["Brjogcmekbelltsa1Click"] = JogcimLista(0);
  t["Cgeslistajratlts1Click"] = {{cel::TJRform_CegesNyitas}, [] {
                                   // The default answer is No, so pressing Enter without reading
                                   // does not replace the company's list.
                                   if (ui::YesNoDefaultNo("Biztosan törölhetem a céges listát és átvehetem az alapbeállítást?"))
                                     Hiv(cel::TJRform_CegesNyitas);
                                 },
                                 {}};
  t["Alapbrtblkbelltsa1Click"] = MenuAblak(cel::TBertablaForm);
  t["Adattblkbelltsa1Click"] = MenuAblak(cel::TTablaValForm);
  t["FEORkeresztblabetlts1Click"] = MenuAblak(cel::TFEORform);
  t["Havitroltsszestk1Click"] = MenuAblak(cel::TBJlistaForm);
  t["Havitroltmunkaidk1Click"] = MenuAblak(cel::THMItarForm);
  t["Havirszletezk1Click"] = MenuAblak(cel::THJRform);
  t["Hetibradatbzis1Click"] = MenuAblak(cel::THBlForm);
  t["artsiktelezettsgekadatbzis1Click"] = MenuAblak(cel::TTKDBform);
  t["artsiktelezettsgellenrzse1Click"] = KodElobbVegyes(
      3, "A program ellenőrzi a tartási kötelezettségeket, hogy van-e hozzájuk tartozó jogviszony. Azokat törli, "
         "amikhez nincs és rendezi az összesítőt.");
  t["artsiktelezettsgbontottadatbzis1Click"] = {
      {}, [] {
        // Built like the TRMIform item: the window is required only where FejlesztoGepen() is
        // true, and the test below repeats the condition. Elsewhere the item is offered and shows
        // the message.
        if (FejlesztoGepen())
          Hiv(cel::TTKBAform);
        else
          ui::ShowMessage("A feladat nem hajtható végre. Kérem, vegye fel a kapcsolatot a forgalmazóval.");
      },
      [] { return !FejlesztoGepen() || MenuCelKesz(cel::TTKBAform); }};
  t["Csaldtmogatsellenrzse1Click"] = KodElobbVegyes(
      5, "A program ellenőrzi a családtámogatási kifizetéseket, hogy van-e hozzájuk tartozó jogviszony. Azokat "
         "törli, amikhez nincs és rendezi az összesítőt.");
  t["N93013jogcmellenrzse1Click"] = KodElobbVegyes(
      8, "A program ellenőrzi a \"93013\" jogcímet és annak tárolt beállításait szükség szerint korrigálja.");
  t["rltdolgozvisszalltsa1Click"] = MenuAblak(cel::TDolgVisszaForm);
  t["rltjogviszonyvisszalltsa1Click"] = MenuAblak(cel::TJogvVisszaForm);
  t["rltdolgozadatainakarchivlsa1Click"] = KodElobbVegyes(2);
  t["rltjogviszonykiegsztadathelyrelltsa1Click"] = KodElobbVegyes(6);
  t["volltidjalapralltsa1Click"] = Vegyes(1);
  t["Adatokrendezse1Click"] = {{}, [] { AdatokRendezese(); }, {}};
  t["Jogcmkdcsere1Click"] = MenuAblak(cel::TJCSform);
  t["Dolgozktlltsanadzra1Click"] = {{}, [] { OnadozoraAllitas(); }, {}};
  t["Hozottszabadsgadatokalapra1Click"] = KodElobbVegyes(4);
  t["Bankszmlaadatoktemelseelzvrl1Click"] = {{cel::TAdatImportForm_ElozoEviBankok}, [] {
                                               // The code is asked for before the employee file is
                                               // touched; a refusal also skips the closing message.
                                               if (!EngedelyKodKeres()) return;
                                               DolgozoFajlNyitvaHiv(cel::TAdatImportForm_ElozoEviBankok);
                                               ui::ShowMessage("Az átemelés megtörtént!");
                                             },
                                             {}};
  t["Dolgozadatokexportlsa1Click"] = {{cel::TRendezForm, cel::TRendezForm_DolgExport}, [] {
                                        // The code has to come before TRendezForm is shown: that
                                        // window does not wait and is closed by the export, so a
                                        // refusal after showing it would leave it open.
                                        if (!EngedelyKodKeres()) return;
                                        Hiv(cel::TRendezForm);
                                        Hiv(cel::TRendezForm_DolgExport);
                                      },
                                      {}};
  t["Adattblkfrisstse1Click"] = MenuAblak(cel::Adattablakfrissitese);
  t["Vge1Click"] = MenuAblak(cel::TFoform_Vge1Click);
}

}  // namespace

// Returns a reference to the one table, which lives until the program ends, so a caller may keep
// it. The entries are const, yet an item's availability can still change, because its test is
// worked out at each call.
const Kezelotabla& FomenuKezelotabla() {
  // A static inside a function is built at the first call, so it does not depend on the order in
  // which globals of other source files are set up. The lambda fills an ordinary table and returns
  // it to initialise the const one; the inner t hides the outer while it runs.
  static const Kezelotabla t = [] {
    Kezelotabla t;
    // The fillers all write into the same table by key, so a name used in two of them would keep
    // the action assigned last.
    MenuTorzsadatok(t);
    HaviTeendok(t);
    Lekerdezesek(t);
    Kiegeszitok(t);
    Beallitasok(t);
    SegitsegEsVege(t);
    return t;
  }();
  return t;
}
