#include "app/Fomenu.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "app/FomenuTeendok.h"
#include "core/runtime/Hozzaferes.h"
#include "core/files/AdatFajlok.h"
#include "core/files/OpenForBlock.h"
#include "core/company/Kezelok.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/dialogs/TListaKeszForm.h"
#include "core/dialogs/TNyomtatasok.h"
#include "masterdata/AdatFajlok.h"
#include "ui/Messages.h"

namespace {

// ---- targets ---------------------------------------------------------------------------------

std::map<std::string, MenuCel>& Celok() {
  static std::map<std::string, MenuCel> c;
  return c;
}

const bool kCelokVisszaallitasa = [] {
  RegisterStateReset([] { Celok().clear(); });
  return true;
}();

// ---- the tree --------------------------------------------------------------------------------

FomenuPont Pont(std::string nev, std::string felirat, std::string kezelo, int jog = kJogNelkul) {
  return FomenuPont{std::move(nev), std::move(felirat), std::move(kezelo), jog, {}};
}
FomenuPont Kezelo(std::string kezelo, std::string felirat, int jog = kJogNelkul) {
  std::string nev = kezelo.substr(0, kezelo.size() - 5);   // the handler's name less "Click"
  return Pont(std::move(nev), std::move(felirat), std::move(kezelo), jog);
}
FomenuPont Almenu(std::string nev, std::string felirat, int jog, std::vector<FomenuPont> pontok) {
  return FomenuPont{std::move(nev), std::move(felirat), {}, jog, std::move(pontok)};
}
FomenuPont Elvalaszto(std::string nev) { return Pont(std::move(nev), "-", {}); }

std::vector<FomenuPont> FaEpites() {
  const int soha = kSohaNem, sysop = kCsakRendszerOperatornak;
  return {
      Almenu("Trzsadatok1", "Törzsadatok", 11, {
          Kezelo("Dolgozkadatai1Click", "Dolgozók adatai"),
          Kezelo("Munkaszmokkezelse1Click", "Munkaszámok kezelése", 17),
          Elvalaszto("N1"),
          Kezelo("Belptetpaproknyomtatsa1Click", "Beléptető papírok, év eleji nyilatkozat"),
          Almenu("Dolgozkbekijelentse1", "Dolgozók be/kijelentése", 18, {
              Kezelo("N11T10411Click", "15T1041"),
              Kezelo("N11T10421Click", "15T1042E"),
          }),
          Elvalaszto("N2"),
          Kezelo("Kilpigazolsoknyomtatsa1Click", "Kilépő igazolások nyomtatása"),
          Kezelo("Csoportosbremels1Click", "Csoportos béremelés"),
          Kezelo("vesszabadsgoklltsa1Click", "Éves szabadságok állítása"),
          Kezelo("Havimunkaidkeretesekfeltltse1Click", "Munkaidő keretesek óraszám feltöltése"),
          Elvalaszto("N3"),
          Almenu("Dolgozkrendezse1", "Dolgozók rendezése", kJogNelkul, {
              Kezelo("Rendezssorszmra1Click", "Rendezés sorszámra"),
              Kezelo("Rendezsnvsorba1Click", "Rendezés névsorba"),
          }),
          Kezelo("bbesfoglalkoztatiadatbzis1Click", "\"Többes foglalkoztatói\" adatbázis"),
      }),
      Almenu("Haviteendk1", "Havi teendők", 12, {
          Kezelo("Havimunkaszmbonts1Click", "Havi munkaszám szerinti bontás", 17),
          Almenu("Brszmfejts2", "Bérszámfejtés", 19, {
              Kezelo("Brszmfejts1Click", "Havi bérszámfejtés"),
              Pont("Kifizetsutalsdtumtrolsa1", "Kifizetés (utalás) dátum tárolása", {}),
          }),
          Almenu("Hetibrelleg1", "Heti bérelőleg fizetés", kJogNelkul, {
              Kezelo("Kifizetsrgztse1Click", "Kifizetés rögzítése"),
              Kezelo("Nyilvntartnyomtatsa1Click", "Nyilvántartó nyomtatása"),
          }),
          Almenu("Havihetinyomtatsok1", "Havi / heti nyomtatások", kJogNelkul, {
              Kezelo("Alrv1Click", "Aláíró ív nyomtatás"),
              Kezelo("Cmletjegyzk1Click", "Címletjegyzék nyomtatás"),
              Pont("Munkaidnyilvntartlap1", "Munkaidő nyilvántartó lap", {}, soha),
              Elvalaszto("N4"),
              Kezelo("Hatialrv1Click", "Heti aláíró ív"),
              Kezelo("Heticmletjegyzk1Click", "Heti címletjegyzék"),
              Kezelo("Elszmolsnyomtatsa1Click", "Elszámolás nyomtatása"),
          }),
          Kezelo("Adotthaviutalsokrgztse1Click", "Adott havi utalások rögzítése", 20),
          Elvalaszto("N5"),
          Kezelo("Havirgztettadatokellenrzse1Click", "Havi rögzített adatok ellenőrzése"),
          Kezelo("Feladsknyvelprogramnak1Click", "Feladás könyvelő programnak", 21),
          Kezelo("Havizrs1Click", "Havi adatok (végleges) lezárása", 22),
          Elvalaszto("N6"),
          Kezelo("ABEVexport11081Click", "ABEV export 1508", 18),
          Kezelo("ABEVexport11581Click", "ABEV export 1558", 18),
      }),
      Almenu("Lekrdezsek1", "Lekérdezések", 13, {
          Almenu("Dolgozknakkszligazolsok1", "Dolgozóknak készülő igazolások", kJogNelkul, {
              Kezelo("Keresetiigazols1Click", "Kereseti igazolás"),
              Kezelo("Jvedelemigazolsegbiztelltoshoz1Click", "Jövedelem igazolás eg.bizt. ellátáshoz"),
              Kezelo("Igazolsalevontjrulkokrl1Click", "Igazolás a levont járulékokról"),
              Kezelo("Jvedelemigazolsegyb1Click", "Jövedelem igazolás (egyéb)"),
          }),
          Kezelo("Brjegyzk1Click", "Bérjegyzék készítése"),
          Almenu("Knyvelshezlegyjtsek1", "Könyveléshez legyűjtések", kJogNelkul, {
              Kezelo("Brszmfejtseksszestlistja1Click", "Bérszámfejtések összesítő listája"),
              Kezelo("Mithovautaljak1Click", "Mit hova utaljak"),
              Almenu("Brkartonoksjvedelem1", "Bérkartonok és jövedelem", kJogNelkul, {
                  Kezelo("Brkartonoknyomtatsa1Click", "Bérkarton(ok) nyomtatása"),
                  Kezelo("Rendszeressnemrendszeresjvedlemek1Click", "Rendszeres és nem rendszeres jövedelmek"),
              }),
              Almenu("Jogcmszerintilegyjtsek1", "Jogcím szerinti legyűjtések", kJogNelkul, {
                  Kezelo("Egyjogcmdolgozkra1Click", "Egy jogcím dolgozókra"),
                  Kezelo("Dolgozvesjogcmei1Click", "Dolgozó éves jogcímei"),
                  Kezelo("Jogcmhavisszest1Click", "Jogcím havi összesítő"),
                  Kezelo("vesjogcmtbla1Click", "Időszaki jogcím tábla"),
              }),
              Almenu("Szabadssfoglalkoztats1", "Szabadság és foglalkoztatás", kJogNelkul, {
                  Kezelo("Dolgozkszabadsgsszesttblja1Click", "Dolgozók szabadság összesítő táblája"),
                  Kezelo("Szabadsgkartonnyomtatsa1Click", "Szabadságkarton nyomtatása"),
                  Kezelo("Rszletesfoglalkoztatsitbla1Click", "Foglalkoztatás összesítő tábla"),
                  Kezelo("Kiesidktbla1Click", "Kieső idők tábla"),
                  Kezelo("Foglalkoztatsinaptrnyomtatsa1Click", "Foglalkoztatási naptár nyomtatása"),
              }),
              Almenu("Adkjrulkoktbli1", "Adók, járulékok táblái", kJogNelkul, {
                  Kezelo("Jrulksadtbla1Click", "Járulék és adó összesítő tábla (csoport bontásban)"),
                  Kezelo("Adsjralapsrtktbla1Click", "Adó, járulék alapok és adók, járulékok tábla"),
                  Kezelo("Cafeteriaadsjrulktbla1Click", "Cafeteria adó és járulék tábla"),
                  Kezelo("Jvedelemsjrulktbla1Click", "Jövedelem(betegszab.+táppénz) és járulék tábla"),
                  Kezelo("Adkadkedvezmnyektblja1Click", "Személyi jövedelemadó és adókedvezmények tábla"),
                  Kezelo("Szochoskedvezmnytbla1Click", "Szociális hozzájárulási adó és kedvezmény tábla"),
                  Kezelo("Dolgoztlevontnyugdjjrulktbla1Click", "Dolgozótól levont nyugdíjjárulék tábla"),
              }),
              Kezelo("NYENYIlapnyomtatsa1Click", "NYENYI lap nyomtatása"),
              Kezelo("Szakkpzsihozzjrulstbla1Click", "Szakképzési hozzájárulás tábla"),
          }),
          Almenu("Egybellenrzlistk1", "Egyéb ellenőrző listák", kJogNelkul, {
              Kezelo("artsiktelezettsgek1Click", "Tartási kötelezettségek"),
              Kezelo("Dolgozkhavimunkaszmbeosztsa1Click", "Dolgozók havi munkaszám beosztása"),
              Kezelo("Bruttbrekmunkaszmonknt1Click", "Bruttó bérek munkaszámonként"),
          }),
          Almenu("Munkagy1", "Munkaügy", kJogNelkul, {
              Kezelo("Havimunkagyistatisztika1Click", "Havi munkaügyi statisztika"),
              Kezelo("Negyedveszrltszm1Click", "Negyedéves záró létszám"),
              Kezelo("Egyszerstettfoglalkoztats1Click", "Egyszerűsített foglalkoztatás"),
              Kezelo("vesstatisztikaijelents1Click", "Éves létszám, kereset"),
              Kezelo("Munkagyirszleteslista1Click", "Részletes munkaügyi jelentés"),
              Kezelo("Ledolgozottratbla1Click", "Ledolgozott óra tábla"),
              Kezelo("Adottidszakbanfluktuci1Click", "Adott időszakban be-/kilépés"),
              Kezelo("Arnyosszolglatiidlista1Click", "Arányos szolgálati idő lista"),
              Kezelo("Haviegyenrtkesmunkagyistatisztika1Click", "Havi egyenértékes m.ügyi stat."),
          }),
          Almenu("MsNYnyomtatvnyok1", "M és NY nyomtatványok", kJogNelkul, {
              Kezelo("N15NY2930nyomtatsa1Click", "15NY29/30 nyomtatása"),
              Kezelo("M30flapoknyomtatsa1Click", "M30 főlapok nyomtatása"),
              Kezelo("M30exportNYKbaflapokEKHO1Click", "M30 export ÁNYK-ba (főlapok+EKHO)"),
              Kezelo("M29exportNYKba1Click", "M29 export ÁNYK-ba"),
          }),
          Kezelo("Legutbbinyomtatsmegtekintse1Click", "Legutóbbi nyomtatás megtekintése"),
      }),
      Almenu("Kiegsztk1", "Kiegészítők", 14, {
          Kezelo("resjelenltivnyomtats1Click", "Üres jelenléti ív nyomtatás"),
          Kezelo("Rszletesmunkaidnyilvntarts1Click", "Részletes munkaidő nyilvántartás"),
          Kezelo("Exportbankprogramfel1Click", "Havi bér export bankprogramba"),
          Kezelo("Hetibrexportbankprogramba1Click", "Heti bér export bankprogramba"),
          Kezelo("XLSexportmunkaszmonknt1Click", "XLS exportok készítése"),
          Kezelo("XLSexportVIRfel1Click", "XLS export VIR felé"),
      }),
      Almenu("Belltsok1", "Beállítások", kJogNelkul, {
          Kezelo("Msikkezelbejelentlezse1Click", "&Másik kezelő bejelentkezése"),
          Kezelo("Sajtjelszmdostsa1Click", "&Saját jelszó módosítása"),
          Kezelo("Kezelkbelltsa1Click", "Kezelők &jogosultságainak beállítása", 1),
          Kezelo("Hasznlatinapl1Click", "Használati napló", 2),
          Elvalaszto("N7"),
          Kezelo("Cgheztartozalapjogcmek1Click", "Céghez tartozó alap jogcímek"),
          Almenu("Alaprtelmezsekbelltsa2", "Alapértelmezések &beállítása", 9, {
              Kezelo("Alaprtelmezsekbelltsa1Click", "Alap beállítások"),
              Kezelo("ABEVJAVAbelltsok1Click", "ÁNYK (ABEVjava) beállítások"),
              Kezelo("Kontrozsibelltsok1Click", "Kontírozási beállítások"),
              Kezelo("Brszmfejtlapzradk1Click", "Bérszámfejtő lap záradék"),
          }),
          Kezelo("Knyveltcgmveletek1Click", "Könyvelt &cég műveletek", 3),
          Kezelo("Adatmentes1Click", "&Adatmentési műveletek", 4),
          Kezelo("Nyomtatbelltsa1Click", "&Nyomtató beállítása", 5),
          Kezelo("Rendszerinformcik1Click", "&Rendszer információk", 6),
      }),
      Almenu("Segtsg1", "Segítség", kJogNelkul, {
          Kezelo("Nvjegypanel1Click", "Névjegy panel"),
          Kezelo("Programfrisstsletltse1Click", "Program frissítés letöltése", 7),
          Kezelo("KziknyvmegnyitsaInternetrl1Click", "Kézikönyv megnyitása Internetről"),
          Almenu("Karbantartfeladatok1", "Karbantartó feladatok", 8, {
              Almenu("Adatokimportlsa2", "Adatok importálása", 23, {
                  Kezelo("Adatokimportlsa1Click", "Adatok importálása előző éves adatokból"),
                  Kezelo("Dolgozktemelsemsikcgbl1Click", "Dolgozók átemelése másik cégből"),
                  Kezelo("DolgozkimportlsaXLStblbl1Click", "Dolgozók importálása XLS táblából"),
                  Kezelo("artsiktelezettsgekjratltse1Click", "Tartási kötelezettségek újratöltése előző évről"),
                  Kezelo("Nyugdjsegszsgpnztrakjratltse1Click", "Nyugdíj és egészségpénztárak újratöltése"),
              }),
              Almenu("Brjogcmekbelltsa2", "Bér jogcímek beállítása", kJogNelkul, {
                  Kezelo("Brjogcmekbelltsa1Click", "Központi alap jogcímek", sysop),
                  Kezelo("Cgeslistajratlts1Click", "Céges lista újratöltés"),
              }),
              Kezelo("Alapbrtblkbelltsa1Click", "Alap bértáblák beállítása", sysop),
              Kezelo("Adattblkbelltsa1Click", "Adattáblák beállítása", sysop),
              Kezelo("FEORkeresztblabetlts1Click", "FEOR kereszttábla"),
              Almenu("Troltadatokelrse1", "Tárolt adatok elérése", kJogNelkul, {
                  Kezelo("Havitroltsszestk1Click", "Havi tárolt összesítők"),
                  Kezelo("Havitroltmunkaidk1Click", "Havi tárolt munkaidők"),
                  Kezelo("Havirszletezk1Click", "Havi tárolt részletezők"),
                  Kezelo("Hetibradatbzis1Click", "Heti bér adatbázis"),
                  Kezelo("artsiktelezettsgekadatbzis1Click", "Tartási kötelezettségek adatbázis"),
                  Kezelo("artsiktelezettsgellenrzse1Click", "Tartási kötelezettségek ellenőrzése"),
                  Kezelo("artsiktelezettsgbontottadatbzis1Click", "Tartási kötelezettség bontott adatbázis"),
                  Kezelo("Csaldtmogatsellenrzse1Click", "Családtámogatás ellenőrzése"),
                  Kezelo("N93013jogcmellenrzse1Click", "\"93013\" jogcím ellenőrzése"),
              }),
              Kezelo("rltdolgozvisszalltsa1Click", "Törölt dolgozó visszaállítása"),
              Kezelo("rltjogviszonyvisszalltsa1Click", "Törölt jogviszony visszaállítása"),
              Kezelo("rltdolgozadatainakarchivlsa1Click", "Törölt dolgozó adatainak archiválása"),
              Kezelo("rltjogviszonykiegsztadathelyrelltsa1Click", "Törölt jv. kiegészítő adat helyreállítása"),
              Kezelo("volltidjalapralltsa1Click", "Távolléti díj alapra állítása"),
              Kezelo("Adatokrendezse1Click", "Adatok rendezése"),
              Kezelo("Jogcmkdcsere1Click", "Jogcímkód csere"),
              Kezelo("Dolgozktlltsanadzra1Click", "Dolgozók átállítása önadózóra"),
              Kezelo("Hozottszabadsgadatokalapra1Click", "Hozott szabadság adatok alapra állítása"),
              Kezelo("Bankszmlaadatoktemelseelzvrl1Click", "Bankszámla adatok átemelése előző évről"),
              Kezelo("Dolgozadatokexportlsa1Click", "Dolgozó adatok exportálása"),
          }),
          Kezelo("Adattblkfrisstse1Click", "Adattáblák frissítése"),
      }),
      Kezelo("Vge1Click", "Vége"),
  };
}

// ---- what the handlers do ------------------------------------------------------------------

struct Muvelet {
  std::vector<std::string> celok;      // targets the handler needs
  std::function<void()> fut;
  std::function<bool()> elerheto;      // further condition of being built, when there is one
};

using Kezelotabla = std::map<std::string, Muvelet>;

bool Hiv(const std::string& cel, MenuHivas& h) { return MenuCelHivas(cel, h); }
bool Hiv(const std::string& cel) { return MenuCelHivas(cel); }

// Window X: shown modally, nothing read back.
Muvelet Ablak(const std::string& cel) {
  return {{cel}, [cel] { Hiv(cel); }, {}};
}
// A window whose public field the item sets first (`mit`, `melyik`, ...), handed over in `mod`.
Muvelet AblakModdal(const std::string& cel, int mod) {
  return {{cel}, [cel, mod] {
            MenuHivas h;
            h.mod = mod;
            Hiv(cel, h);
          },
          {}};
}
// TTobbJVvalForm: `mod` is its `mit`.
Muvelet TobbJV(int mit) { return AblakModdal("TTobbJVvalForm", mit); }
// TVegyesForm: `mod` is its `mit`.
Muvelet Vegyes(int mit) { return AblakModdal("TVegyesForm", mit); }
// TABEVeForm: `szoveg` is its `nyomtatvany`.
void AbevHivas(const std::string& nyomtatvany) {
  MenuHivas h;
  h.szoveg = nyomtatvany;
  Hiv("TABEVeForm", h);
}
Muvelet Abev(const std::string& nyomtatvany) {
  return {{"TABEVeForm"}, [nyomtatvany] { AbevHivas(nyomtatvany); }, {}};
}
Muvelet EvesAbev(const std::string& nyomtatvany) {
  return {{"TABEVeForm"}, [nyomtatvany] {
            if (NyomtatvanyEvKapu()) AbevHivas(nyomtatvany);
          },
          {}};
}

// The report window is shown without waiting; the report method closes it.
void NyomtatasokMutatasa() { ui::Ablak<TNyomtatasok>().Show(); }

// Report R: the report window, then the method with what the dialog gave.
Muvelet Jelentes(const std::string& r) {
  return {{r}, [r] {
            NyomtatasokMutatasa();
            Hiv(r);
          },
          {}};
}
// Report R after dialog D; `elotte` prepares the dialog's call.
Muvelet JelentesDialogusUtan(const std::string& d, const std::string& r,
                             std::function<void(MenuHivas&)> elotte = {}) {
  return {{d, r}, [d, r, elotte] {
            MenuHivas h;
            if (elotte) elotte(h);
            if (!Hiv(d, h)) return;
            NyomtatasokMutatasa();
            Hiv(r, h);
          },
          {}};
}

// Relationship first: TJVvalForm gets its `szures` in `mod` (-1 leaves the filter as it is) and
// returns its `ok`; the chosen relationship is then in JOGVISZrek.
bool JogviszonyValasztas(int szures = 0) {
  MenuHivas h;
  h.mod = szures;
  return Hiv("TJVvalForm", h);
}
Muvelet JogviszonyElobb(const std::string& cel) {
  return {{"TJVvalForm", cel}, [cel] {
            if (JogviszonyValasztas()) Hiv(cel);
          },
          {}};
}

// Service code first, then a message, then the check and repair window in mode `mit`.
Muvelet KodElobbVegyes(int mit, std::string uzenet = {}) {
  return {{"TVegyesForm"}, [mit, uzenet] {
            if (!EngedelyKodKeres()) return;
            if (!uzenet.empty()) ui::ShowMessage(uzenet);
            MenuHivas h;
            h.mod = mit;
            Hiv("TVegyesForm", h);
          },
          {}};
}

// The pay register, the signature sheet and the denomination list share the dialog TBJform.
// TBJform gets the item's title in `szoveg` and sets its caption and its controls for that title
// for the showing, undoes them afterwards, and gives the chosen month's index in `mod`.
// TBJRendezesForm gets the month in `mod` and is shown modally (the operator chooses the order).
Muvelet BerjegyzekTipus(const std::string& cim, const std::string& jelentes) {
  return {{"TBJform", "TBJRendezesForm", jelentes}, [cim, jelentes] {
            MenuHivas h;
            h.szoveg = cim;
            if (!Hiv("TBJform", h)) return;
            MenuHivas r;
            r.mod = h.mod;
            Hiv("TBJRendezesForm", r);
            NyomtatasokMutatasa();
            Hiv(jelentes, h);
          },
          {}};
}

// The weekly lists: THBSZform gets the working date in `szoveg` (EDatum) and an empty postcode
// (EMHirsz, `szoveg2`) and gives back both as typed; the report gets them as `mikor` and `irszam`.
Muvelet HetiLista(const std::string& jelentes) {
  return {{"THBSZform", jelentes}, [jelentes] {
            MenuHivas h;
            h.szoveg = MunkaDatum;
            h.szoveg2.clear();
            if (!Hiv("THBSZform", h)) return;
            Hiv(jelentes, h);
          },
          {}};
}

// From-to month reports: TFTform gives the item indexes of CBhonaptol and CBhonapig in `tol`/`ig`.
Muvelet TolIgJelentes(const std::string& jelentes) { return JelentesDialogusUtan("TFTform", jelentes); }

// A list made behind the progress window TListaKeszForm and then shown in the preview.
void ListaKeszitesEsMutatas(const std::string& lista, MenuHivas& h, const std::string& feladat) {
  auto& f = ui::Ablak<TListaKeszForm>();
  if (!feladat.empty()) f.Kijelzes(feladat);
  f.Show();
  Hiv(lista, h);
  f.Close();
  if (!feladat.empty()) f.Feladat.Text.clear();
  NyomtatasMutatas();
}

bool FejlesztoGepen() { return FejlesztoGep(); }

// A target that runs with the year's employee file open (the year-opening import and its bank
// account take-over).
void DolgozoFajlNyitvaHiv(const std::string& cel) {
  DOLGOZOKfile.Assign(EvFajl("DOLGOZOK.DTA"));
  DOLGOZOKnyitas();
  OpenForBlock nyitva(DOLGOZOKfile);
  Hiv(cel);
  nyitva.Close();
}

// TJRform: `mod` is its `melyiket` (0 central list, 1 company list); its `ok` is set true. The
// relationship buffer goes back to its defaults first.
Muvelet JogcimLista(int melyiket) {
  return {{"TJRform"}, [melyiket] {
            JOGVISZalapertek();
            MenuHivas h;
            h.mod = melyiket;
            Hiv("TJRform", h);
          },
          {}};
}

Kezelotabla TablaEpites() {
  Kezelotabla t;
  // Törzsadatok. TDRform and TMunkaSZform have their `ok` set true before showing; TTFform its
  // `dolgozo` and `jogviszony` to 0 (every employee).
  t["Dolgozkadatai1Click"] = Ablak("TDRform");
  t["Munkaszmokkezelse1Click"] = Ablak("TMunkaSZform");
  t["Belptetpaproknyomtatsa1Click"] = Ablak("TBelepNyilForm");
  t["N11T10411Click"] = Abev("15T1041 bejelentés");
  t["N11T10421Click"] = Abev("15T1042 bejelentés");
  t["Kilpigazolsoknyomtatsa1Click"] = {{"TJVvalForm", "TKilepoForm"}, [] {
                                         if (!JogviszonyValasztas()) return;
                                         if (!KilepesDatumMegadva()) {
                                           ui::ShowMessage("Adja meg a jogviszony adatainál a kilépés dátumát!");
                                           return;
                                         }
                                         Hiv("TKilepoForm");
                                       },
                                       {}};
  t["Csoportosbremels1Click"] = Ablak("TBeremelesForm");
  t["vesszabadsgoklltsa1Click"] = Ablak("TSZABmodForm");
  t["Havimunkaidkeretesekfeltltse1Click"] = Ablak("TJVMoraBeallForm");
  // The employee sorts show TRendezForm and close it themselves; the regroup follows.
  t["Rendezssorszmra1Click"] = {{"TRendezForm", "DolgozoSorszamRendezes", "TRendezForm.Jogviszonyrendezes"}, [] {
                                  Hiv("TRendezForm");
                                  Hiv("DolgozoSorszamRendezes");
                                  Hiv("TRendezForm.Jogviszonyrendezes");
                                },
                                {}};
  t["Rendezsnvsorba1Click"] = {{"TRendezForm", "DolgozoNevsorRendezes", "TRendezForm.Jogviszonyrendezes"}, [] {
                                 Hiv("TRendezForm");
                                 Hiv("DolgozoNevsorRendezes");
                                 Hiv("TRendezForm.Jogviszonyrendezes");
                               },
                               {}};
  t["bbesfoglalkoztatiadatbzis1Click"] = Ablak("TTFform");

  // Havi teendők.
  t["Havimunkaszmbonts1Click"] = Ablak("THaviMSZform");
  t["Brszmfejts1Click"] = {{"TBSZform"}, [] {
                             HaviFajlokElokeszitese("HMID");
                             Hiv("TBSZform");
                           },
                           {}};
  t["Kifizetsrgztse1Click"] = Ablak("THBform");
  // TTolIgDatumForm keeps the dates in its EKezd/EVege, which the ledger reads.
  t["Nyilvntartnyomtatsa1Click"] = {{"TTolIgDatumForm", "THBform.ElszamoloTabla"}, [] {
                                      if (!Hiv("TTolIgDatumForm")) return;
                                      NyomtatasKezdes();
                                      NyomtatasVege();
                                      Hiv("THBform.ElszamoloTabla");
                                    },
                                    {}};
  t["Alrv1Click"] = BerjegyzekTipus("Aláíró ív", "TNyomtatasok.AlairoIv");
  t["Cmletjegyzk1Click"] = BerjegyzekTipus("Címletjegyzék", "TNyomtatasok.Cimletjegyzek");
  t["Hatialrv1Click"] = HetiLista("TNyomtatasok.HetiAlairoIv");
  t["Heticmletjegyzk1Click"] = HetiLista("TNyomtatasok.HetiCimletjegyzek");
  t["Elszmolsnyomtatsa1Click"] = Ablak("THetiElszForm");
  t["Adotthaviutalsokrgztse1Click"] = Ablak("THaviTenyUtalasForm");
  // THibaEllForm returns its `ok`.
  t["Havirgztettadatokellenrzse1Click"] = Ablak("THibaEllForm");
  // TZRMkonForm gets the preset month index in `mod` and the export folder in `szoveg`; it ticks
  // CBosszesito_konyv, unticks and enables Munkaszamra_bontva, unticks CBbankszamlais and empties
  // EIrszam and EMSZ (FeladasElobeallitas holds the same values).
  t["Feladsknyvelprogramnak1Click"] = {{"TZRMkonForm"}, [] {
                                         FeladasElobeallitas e = FeladasElobeallitasa();
                                         MenuHivas h;
                                         h.mod = e.honap;
                                         h.szoveg = e.utvonal;
                                         Hiv("TZRMkonForm", h);
                                       },
                                       {}};
  t["Havizrs1Click"] = Ablak("THaviZarasForm");
  t["ABEVexport11081Click"] = Abev("1508 járulék bevallás");
  t["ABEVexport11581Click"] = Abev("1558 járulék bevallás");

  // Lekérdezések.
  t["Keresetiigazols1Click"] = JogviszonyElobb("TKerIgForm");
  // The chooser keeps its filter here; TMNL2010Form.AlapbertKeres fills the base wage,
  // TKilepoForm.UjEgbiztIgazolas writes `mod` copies into the open print file.
  t["Jvedelemigazolsegbiztelltoshoz1Click"] = {
      {"TJVvalForm", "TMNL2010Form.AlapbertKeres", "TKilepoForm.UjEgbiztIgazolas"}, [] {
        if (!JogviszonyValasztas(-1)) return;
        for (const char* f : {"BERJ", "BERD", "HMID"}) HaviFajlokElokeszitese(f);
        NyomtatasKezdes();
        EgybeJVosszeallitas();
        Hiv("TMNL2010Form.AlapbertKeres");
        MenuHivas h;
        h.mod = 1;
        Hiv("TKilepoForm.UjEgbiztIgazolas", h);
        NyomtatasVege();
        NyomtatasMutatas();
      },
      {}};
  t["Igazolsalevontjrulkokrl1Click"] = TobbJV(5);
  t["Jvedelemigazolsegyb1Click"] = JogviszonyElobb("TUjKerigForm");
  t["Brjegyzk1Click"] = BerjegyzekTipus("Bérjegyzék", "TNyomtatasok.Berjegyzek");
  // TJHOform shows with the caption in `szoveg` when given and goes back to "Jogcím havi
  // összesítő" afterwards.
  t["Brszmfejtseksszestlistja1Click"] = JelentesDialogusUtan(
      "TJHOform", "TNyomtatasok.BerszamfejtesekOsszListaja", [](MenuHivas& h) { h.szoveg = "Bérszámfejtés összesítő"; });
  // TMHVUform gives its month index in `mod`; THibaEllForm returns its `ok`; TBJRendezesForm
  // with `jelzo` set sorts by name at once, without showing (RBnevsorba, RendbenGombClick).
  t["Mithovautaljak1Click"] = {{"TMHVUform", "THibaEllForm", "TBJRendezesForm", "TNyomtatasok.MHVU"}, [] {
                                 MenuHivas h;
                                 if (!Hiv("TMHVUform", h)) return;
                                 bool ok = true;
                                 if (ui::YesNo("Előtte lefuttassunk egy hibaellenőrzést?")) ok = Hiv("THibaEllForm");
                                 if (!ok) ok = ui::YesNo("Hibát találtam. Ennek ellenére folytassuk?");
                                 if (!ok) return;
                                 MenuHivas r;
                                 r.mod = h.mod;
                                 r.jelzo = true;
                                 Hiv("TBJRendezesForm", r);
                                 NyomtatasokMutatasa();
                                 Hiv("TNyomtatasok.MHVU", h);
                               },
                               {}};
  t["Brkartonoknyomtatsa1Click"] = TobbJV(1);
  t["Rendszeressnemrendszeresjvedlemek1Click"] = TobbJV(6);
  // TEgyJogcDolgForm gives the wage-item code (`szoveg`) and the postcode (`szoveg2`).
  t["Egyjogcmdolgozkra1Click"] = JelentesDialogusUtan("TEgyJogcDolgForm", "TNyomtatasok.JogcimDolgozokra");
  t["Dolgozvesjogcmei1Click"] = {{"TJVvalForm", "TNyomtatasok.DolgozoEvesJogcimei"}, [] {
                                   if (!JogviszonyValasztas()) return;
                                   NyomtatasokMutatasa();
                                   Hiv("TNyomtatasok.DolgozoEvesJogcimei");
                                 },
                                 {}};
  t["Jogcmhavisszest1Click"] = JelentesDialogusUtan("TJHOform", "TNyomtatasok.JogcimHaviOsszesito");
  t["vesjogcmtbla1Click"] = Ablak("TIJTform");
  // THonapBeForm with `jelzo` set hides and unticks CBreszletes for this showing only.
  t["Dolgozkszabadsgsszesttblja1Click"] = JelentesDialogusUtan(
      "THonapBeForm", "TNyomtatasok.DolgSzabLista", [](MenuHivas& h) { h.jelzo = true; });
  t["Szabadsgkartonnyomtatsa1Click"] = TobbJV(2);
  t["Rszletesfoglalkoztatsitbla1Click"] = TolIgJelentes("TNyomtatasok.FoglalkoztatoTabla");
  t["Kiesidktbla1Click"] = TolIgJelentes("TNyomtatasok.KiesoIdoTabla");
  t["Foglalkoztatsinaptrnyomtatsa1Click"] = {
      {"TFoglNaptForm"}, [] {
        ui::ShowMessage("FIGYELEM! Jelenleg ez még egy fejlesztés alatt álló lekérdezés, ezért egyenlőre csak "
                        "tesztelésre, kiegészítő info nyerésére használja! Visszajelzéseket szívesen fogadunk!");
        Hiv("TFoglNaptForm");
      },
      {}};
  t["Jrulksadtbla1Click"] = Ablak("TAJTform");
  t["Adsjralapsrtktbla1Click"] = Ablak("TAesJform");
  t["Cafeteriaadsjrulktbla1Click"] = JelentesDialogusUtan("TCafAdoForm", "TNyomtatasok.CafAdotabla");
  t["Jvedelemsjrulktbla1Click"] = JelentesDialogusUtan("TJovJarForm", "TNyomtatasok.JovedelemEsJarulekTabla");
  // `jelzo` is the detail by month.
  t["Adkadkedvezmnyektblja1Click"] = {{"TNyomtatasok.AdokesKedvezmenyek"}, [] {
                                        MenuHivas h;
                                        h.jelzo = ui::YesNo("Részletesen, havi bontásban?");
                                        NyomtatasokMutatasa();
                                        Hiv("TNyomtatasok.AdokesKedvezmenyek", h);
                                      },
                                      {}};
  t["Szochoskedvezmnytbla1Click"] = Ablak("TSzochoForm");
  // The report window is brought to the front for this one.
  t["Dolgoztlevontnyugdjjrulktbla1Click"] = Jelentes("TNyomtatasok.LevontNYJtable");
  t["NYENYIlapnyomtatsa1Click"] = TobbJV(3);
  t["Szakkpzsihozzjrulstbla1Click"] = {{"TSzakkForm", "TNyomtatasok.EvesSzakkTabla"}, [] {
                                         if (!CONFIGrek.vanszak) {
                                           ui::ShowMessage("A cégnél nincs beállítva szakképzési hozzájárulás (alapbeállítások)!");
                                           return;
                                         }
                                         if (!Hiv("TSzakkForm")) return;
                                         NyomtatasokMutatasa();
                                         Hiv("TNyomtatasok.EvesSzakkTabla");
                                       },
                                       {}};
  // `jelzo` asks for the detailed list.
  t["artsiktelezettsgek1Click"] = {{"TListaKeszForm.TartKotLista"}, [] {
                                     MenuHivas h;
                                     h.jelzo = ui::YesNo("Részletes listát nyomtassak?");
                                     ListaKeszitesEsMutatas("TListaKeszForm.TartKotLista", h, {});
                                   },
                                   {}};
  t["Dolgozkhavimunkaszmbeosztsa1Click"] = JelentesDialogusUtan("THonapValForm", "TNyomtatasok.MSZmegosztas");
  t["Bruttbrekmunkaszmonknt1Click"] = JelentesDialogusUtan("THonapValForm", "TNyomtatasok.MSZberek");
  // THStatForm with `jelzo` set has CBreszletes enabled before it is shown.
  t["Havimunkagyistatisztika1Click"] =
      JelentesDialogusUtan("THStatForm", "TNyomtatasok.HaviStat", [](MenuHivas& h) { h.jelzo = true; });
  // TNevesStatForm gives the quarter index in `mod` and the postcode in `szoveg`.
  t["Negyedveszrltszm1Click"] = JelentesDialogusUtan("TNevesStatForm", "TNyomtatasok.NevesZaroLetszam");
  t["Egyszerstettfoglalkoztats1Click"] = Ablak("TEFtablaForm");
  t["vesstatisztikaijelents1Click"] = {{"TEvesStatForm", "TNyomtatasok.EvesStat"}, [] {
                                         if (!Hiv("TEvesStatForm")) return;
                                         NyomtatasKezdes();
                                         NyomtatasVege();
                                         NyomtatasokMutatasa();
                                         Hiv("TNyomtatasok.EvesStat");
                                       },
                                       {}};
  t["Munkagyirszleteslista1Click"] = Ablak("TMunkaugyiForm");
  t["Ledolgozottratbla1Click"] = Jelentes("TNyomtatasok.Oratabla");
  t["Adottidszakbanfluktuci1Click"] = Ablak("TBeKilepForm");
  t["Arnyosszolglatiidlista1Click"] = {{"TListaKeszForm.AranyosSzolgalatiIdo"}, [] {
                                         MenuHivas h;
                                         ListaKeszitesEsMutatas("TListaKeszForm.AranyosSzolgalatiIdo", h,
                                                                "Adatok összegyűjtése...");
                                       },
                                       {}};
  t["Haviegyenrtkesmunkagyistatisztika1Click"] = {
      {"THStatForm", "TNyomtatasok.UjHaviStat"}, [] {
        MenuHivas h;
        if (!Hiv("THStatForm", h)) return;
        ui::ShowMessage(
            "Tisztelt Felhasználónk!\nA kimutatás nagymértékben függ az Ön által a dolgozóhoz megadott "
            "beállításoktól. Éppen ezért kérjük, hogy ha bármilyen módosítást végez a dolgozók alap-, illetve "
            "jogviszony-adataiban, ezután manuálisan ellenőrizze a rendszer működését (számoljon utána). A "
            "jelentést csak ezután küldje be.");
        NyomtatasokMutatasa();
        Hiv("TNyomtatasok.UjHaviStat", h);
      },
      {}};
  t["N15NY2930nyomtatsa1Click"] = TobbJV(4);
  t["M30flapoknyomtatsa1Click"] = EvesAbev("15M30 (nyomtatás)");
  t["M30exportNYKbaflapokEKHO1Click"] = EvesAbev("15M30 igazolás");
  t["M29exportNYKba1Click"] = EvesAbev("15M29 bevallás");
  // TNyomt gets its heading Label1 in `szoveg` and shows the print file modally.
  t["Legutbbinyomtatsmegtekintse1Click"] = {{"TNyomt"}, [] {
                                              MenuHivas h;
                                              h.szoveg = "Legutóbbi nyomtatás eredménye";
                                              Hiv("TNyomt", h);
                                            },
                                            {}};

  // Kiegészítők.
  t["resjelenltivnyomtats1Click"] = Ablak("TJelNyForm");
  // Outside a development installation the item only tells where the module belongs, so it is
  // complete without its window there.
  t["Rszletesmunkaidnyilvntarts1Click"] = {{}, [] {
                                             if (FejlesztoGepen())
                                               Hiv("TRMIform");
                                             else
                                               ui::ShowMessage("Ez a modul beléptető rendszerünkhöz kapcsolódik. "
                                                               "Érdeklődjön a forgalmazónál!");
                                           },
                                           [] { return !FejlesztoGepen() || MenuCelKesz("TRMIform"); }};
  // TBankExpForm: `mod` is its `melyik`; it ticks RBnormal before showing.
  t["Exportbankprogramfel1Click"] = AblakModdal("TBankExpForm", 1);
  t["Hetibrexportbankprogramba1Click"] = AblakModdal("TBankExpForm", 2);
  t["XLSexportmunkaszmonknt1Click"] = Ablak("TXLSexportForm");
  t["XLSexportVIRfel1Click"] = Ablak("TVIRexpForm");

  // Beállítások. The main window's own commands are targets the main window connects.
  t["Msikkezelbejelentlezse1Click"] = Ablak("TFoform.Msikkezelbejelentlezse1Click");
  // TKezeloValForm: `mod` is its `mit` (3: own password change).
  t["Sajtjelszmdostsa1Click"] = AblakModdal("TKezeloValForm", 3);
  t["Kezelkbelltsa1Click"] = {{"TKezeloForm"}, [] { KezelokAblakKeret([] { Hiv("TKezeloForm"); }); }, {}};
  t["Hasznlatinapl1Click"] = Ablak("THNform");
  t["Cgheztartozalapjogcmek1Click"] = JogcimLista(1);
  t["Alaprtelmezsekbelltsa1Click"] = Ablak("TAlapBeallForm");
  t["ABEVJAVAbelltsok1Click"] = Ablak("TABEVtForm");
  t["Kontrozsibelltsok1Click"] = Ablak("TTKbeallForm");
  // TEgyebForm gets its caption in `szoveg` and its `filenev` in `szoveg2`, and goes back to the
  // caption "Szöveg beállítás" afterwards.
  t["Brszmfejtlapzradk1Click"] = {{"TEgyebForm"}, [] {
                                    ui::ShowMessage("Ebben a menüpontban olyan szöveget adhat meg, amely minden "
                                                    "bérszámfejtő lap alján nyomtatásra kerül.");
                                    MenuHivas h;
                                    h.szoveg = "Záradék szövege (bérszámfejtő lapra)";
                                    h.szoveg2 = "zaradek.txt";
                                    Hiv("TEgyebForm", h);
                                  },
                                  {}};
  t["Knyveltcgmveletek1Click"] = Ablak("TFoform.Knyveltcgmveletek1Click");
  t["Adatmentes1Click"] = Ablak("TMForm");
  t["Nyomtatbelltsa1Click"] = Ablak("TFoform.Nyomtatbelltsa1Click");
  t["Rendszerinformcik1Click"] = Ablak("TRendInfoForm");

  // Segítség.
  t["Nvjegypanel1Click"] = Ablak("TReklamForm");
  t["Programfrisstsletltse1Click"] = Ablak("Programfrissites");
  t["KziknyvmegnyitsaInternetrl1Click"] = {{}, [] { KezikonyvMegnyitasa(); }, {}};
  t["Adatokimportlsa1Click"] = {{"TAdatImportForm"}, [] {
                                  if (EvImportEngedely()) DolgozoFajlNyitvaHiv("TAdatImportForm");
                                },
                                {}};
  t["Dolgozktemelsemsikcgbl1Click"] = {{"TMForm", "TDListaImportForm"}, [] {
                                         if (!EngedelyKodKeres()) return;
                                         if (ui::YesNo("Előtte készítsünk biztonsági mentést? A művelet nem visszavonható!"))
                                           Hiv("TMForm");
                                         Hiv("TDListaImportForm");
                                       },
                                       {}};
  t["DolgozkimportlsaXLStblbl1Click"] = Ablak("TXLSimportForm");
  t["artsiktelezettsgekjratltse1Click"] = {{}, [] {
                                             if (EngedelyKodKeres()) TartasiKotelezettsegekUjratoltese();
                                           },
                                           {}};
  t["Nyugdjsegszsgpnztrakjratltse1Click"] = {{"ElozoEviPenztarak"}, [] {
                                               if (!BiztosanKerdes()) return;
                                               Hiv("ElozoEviPenztarak");
                                               ui::ShowMessage("Az átemelés megtörtént.");
                                             },
                                             {}};
  t["Brjogcmekbelltsa1Click"] = JogcimLista(0);
  t["Cgeslistajratlts1Click"] = {{"TJRform.CegesNyitas"}, [] {
                                   if (ui::YesNo("Biztosan törölhetem a céges listát és átvehetem az alapbeállítást?"))
                                     Hiv("TJRform.CegesNyitas");
                                 },
                                 {}};
  t["Alapbrtblkbelltsa1Click"] = Ablak("TBertablaForm");
  t["Adattblkbelltsa1Click"] = Ablak("TTablaValForm");
  t["FEORkeresztblabetlts1Click"] = Ablak("TFEORform");
  t["Havitroltsszestk1Click"] = Ablak("TBJlistaForm");
  t["Havitroltmunkaidk1Click"] = Ablak("THMItarForm");
  t["Havirszletezk1Click"] = Ablak("THJRform");
  t["Hetibradatbzis1Click"] = Ablak("THBlForm");
  t["artsiktelezettsgekadatbzis1Click"] = Ablak("TTKDBform");
  t["artsiktelezettsgellenrzse1Click"] = KodElobbVegyes(
      3, "A program ellenőrzi a tartási kötelezettségeket, hogy van-e hozzájuk tartozó jogviszony. Azokat törli, "
         "amikhez nincs és rendezi az összesítőt.");
  t["artsiktelezettsgbontottadatbzis1Click"] = {
      {}, [] {
        if (FejlesztoGepen())
          Hiv("TTKBAform");
        else
          ui::ShowMessage("A feladat nem hajtható végre. Kérem, vegye fel a kapcsolatot a forgalmazóval.");
      },
      [] { return !FejlesztoGepen() || MenuCelKesz("TTKBAform"); }};
  t["Csaldtmogatsellenrzse1Click"] = KodElobbVegyes(
      5, "A program ellenőrzi a családtámogatási kifizetéseket, hogy van-e hozzájuk tartozó jogviszony. Azokat "
         "törli, amikhez nincs és rendezi az összesítőt.");
  t["N93013jogcmellenrzse1Click"] = KodElobbVegyes(
      8, "A program ellenőrzi a \"93013\" jogcímet és annak tárolt beállításait szükség szerint korrigálja.");
  t["rltdolgozvisszalltsa1Click"] = Ablak("TDolgVisszaForm");
  t["rltjogviszonyvisszalltsa1Click"] = Ablak("TJogvVisszaForm");
  t["rltdolgozadatainakarchivlsa1Click"] = KodElobbVegyes(2);
  t["rltjogviszonykiegsztadathelyrelltsa1Click"] = KodElobbVegyes(6);
  t["volltidjalapralltsa1Click"] = Vegyes(1);
  t["Adatokrendezse1Click"] = {{}, [] { AdatokRendezese(); }, {}};
  t["Jogcmkdcsere1Click"] = Ablak("TJCSform");
  t["Dolgozktlltsanadzra1Click"] = {{}, [] { OnadozoraAllitas(); }, {}};
  t["Hozottszabadsgadatokalapra1Click"] = KodElobbVegyes(4);
  t["Bankszmlaadatoktemelseelzvrl1Click"] = {{"TAdatImportForm.ElozoEviBankok"}, [] {
                                               if (!EngedelyKodKeres()) return;
                                               DolgozoFajlNyitvaHiv("TAdatImportForm.ElozoEviBankok");
                                               ui::ShowMessage("Az átemelés megtörtént!");
                                             },
                                             {}};
  t["Dolgozadatokexportlsa1Click"] = {{"TRendezForm", "TRendezForm.DolgExport"}, [] {
                                        if (!EngedelyKodKeres()) return;
                                        Hiv("TRendezForm");
                                        Hiv("TRendezForm.DolgExport");
                                      },
                                      {}};
  t["Adattblkfrisstse1Click"] = Ablak("Adattablakfrissitese");
  t["Vge1Click"] = Ablak("TFoform.Vge1Click");
  return t;
}

const Kezelotabla& Tabla() {
  static const Kezelotabla t = TablaEpites();
  return t;
}

void Kezelok(const std::vector<FomenuPont>& pontok, std::vector<std::string>& ki) {
  for (const auto& p : pontok) {
    if (!p.kezelo.empty()) ki.push_back(p.kezelo);
    Kezelok(p.pontok, ki);
  }
}

const FomenuPont* Kereses(const std::vector<FomenuPont>& pontok, const std::string& nev) {
  for (const auto& p : pontok) {
    if (p.nev == nev) return &p;
    if (const FomenuPont* r = Kereses(p.pontok, nev)) return r;
  }
  return nullptr;
}

}  // namespace

void MenuCelBekotes(const std::string& cel, MenuCel f) { Celok()[cel] = std::move(f); }
void MenuCelBontas(const std::string& cel) { Celok().erase(cel); }
bool MenuCelKesz(const std::string& cel) {
  auto it = Celok().find(cel);
  return it != Celok().end() && it->second;
}

bool MenuCelHivas(const std::string& cel, MenuHivas& h) {
  auto it = Celok().find(cel);
  if (it == Celok().end() || !it->second) throw std::logic_error("A menü célja nincs bekötve: " + cel);
  return it->second(h);
}

bool MenuCelHivas(const std::string& cel) {
  MenuHivas h;
  return MenuCelHivas(cel, h);
}

const std::vector<FomenuPont>& FomenuFa() {
  static const std::vector<FomenuPont> fa = FaEpites();
  return fa;
}

const FomenuPont* FomenuPontKereses(const std::string& nev) { return Kereses(FomenuFa(), nev); }

std::vector<std::string> FomenuKezelok() {
  std::vector<std::string> v;
  Kezelok(FomenuFa(), v);
  return v;
}

std::vector<std::string> FomenuKezeloCeljai(const std::string& kezelo) {
  auto it = Tabla().find(kezelo);
  return it == Tabla().end() ? std::vector<std::string>{} : it->second.celok;
}

bool FomenuKezeloKesz(const std::string& kezelo) {
  auto it = Tabla().find(kezelo);
  if (it == Tabla().end() || !it->second.fut) return false;
  for (const auto& c : it->second.celok)
    if (!MenuCelKesz(c)) return false;
  return !it->second.elerheto || it->second.elerheto();
}

void FomenuKezeloFuttatas(const std::string& kezelo) {
  if (!FomenuKezeloKesz(kezelo)) return;   // a disabled item does nothing, whoever clicks it
  Tabla().at(kezelo).fut();
}

bool FomenuPontElerheto(const FomenuPont& p, bool jogos) {
  if (p.jog == kSohaNem) return false;
  if (p.jog != kJogNelkul && !jogos) return false;
  return p.kezelo.empty() || FomenuKezeloKesz(p.kezelo);
}
