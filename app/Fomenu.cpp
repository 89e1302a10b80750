/*
 * Holds the main window's menu as one fixed tree and runs the item that is clicked. The tree gives
 * each item its name, caption, right and handler name. A separate handler table says what a
 * handler runs and which targets it needs, and the windows behind those targets are bound by name
 * at run time. A click first checks that the handler is ready, then the rights on its whole path,
 * and only then runs it. The tree never changes once built; the bound targets are the shared state
 * that does, and they decide which items are ready.
 */
#include "app/Fomenu.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "app/FomenuKezelok.h"
#include "core/company/Kezelok.h"
#include "core/files/CompanyLock.h"
#include "core/files/MegtartottAdatok.h"
#include "core/runtime/RunState.h"
#include "ui/Form.h"
#include "ui/HandledErrors.h"

namespace {

// ---- targets ---------------------------------------------------------------------------------

std::map<std::string, AltalanosCel>& Celok() {
  // The map is built on first use, so a binding made from another unit's static initialiser finds
  // it ready whatever order the units are initialised in.
  static std::map<std::string, AltalanosCel> c;
  return c;
}

// The constant exists only so that its initialiser registers the reset before main runs. After a
// state reset no target is bound, and each handler that lists a target counts as not ready until
// its targets are bound again.
const bool kCelokVisszaallitasa = [] {
  RegisterStateReset([] { Celok().clear(); });
  return true;
}();

// ---- the tree --------------------------------------------------------------------------------

FomenuPont Pont(std::string nev, std::string felirat, std::string kezelo, int jog = kJogNelkul) {
  // The basic item, without children. Called with an empty handler it gives an item that can be
  // shown and found by name but that Kezelok leaves out of the handler list.
  return FomenuPont{std::move(nev), std::move(felirat), std::move(kezelo), jog, {}};
}
// Derives the item's name from its handler: "Vge1Click" has 9 characters, 4 are kept, and the name
// is "Vge1". The handler name must therefore end in those five letters, or the name loses part of
// its own text. The name is cut before `kezelo` is moved from; the order matters.
FomenuPont Kezelo(std::string kezelo, std::string felirat, int jog = kJogNelkul) {
  std::string nev = kezelo.substr(0, kezelo.size() - 5);   // the handler's name less "Click"
  return Pont(std::move(nev), std::move(felirat), std::move(kezelo), jog);
}
// A submenu has no handler of its own. Its `jog` still guards everything beneath it, because
// JogokUtja collects the rights of all the menus above an item.
FomenuPont Almenu(std::string nev, std::string felirat, int jog, std::vector<FomenuPont> pontok) {
  return FomenuPont{std::move(nev), std::move(felirat), {}, jog, std::move(pontok)};
}
// A separator is an item with the caption "-" and no handler. It still takes a name, which should
// differ from the others because Kereses stops at the first match.
FomenuPont Elvalaszto(std::string nev) { return Pont(std::move(nev), "-", {}); }

// Right 11 applies to every item here, on top of the item's own. "N11T10411Click" has the path 11,
// 18, kJogNelkul, so a click on it asks for 11 and 18.
FomenuPont TorzsadatokMenu() {
  return Almenu("Trzsadatok1", "Törzsadatok", 11, {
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
  });
}

// Right 12 covers the menu. Rights 17 and 18 also guard items in Törzsadatok, so granting one of
// them opens items in both menus, each still behind its own menu's right. The submenu ends in 2
// ("Brszmfejts2") because its child's handler already yields the name "Brszmfejts1", and a lookup
// by name needs the two apart.
FomenuPont HaviTeendokMenu() {
  const int soha = kSohaNem;
  return Almenu("Haviteendk1", "Havi teendők", 12, {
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
  });
}

// No submenu or item below sets a right, so 13 alone guards the whole branch however deep the item
// lies. An item moved elsewhere takes on the rights of its new place instead.
FomenuPont LekerdezesekMenu() {
  return Almenu("Lekrdezsek1", "Lekérdezések", 13, {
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
  });
}

// As with the queries, the menu's right, here 14, is the only one asked for these items.
FomenuPont KiegeszitokMenu() {
  return Almenu("Kiegsztk1", "Kiegészítők", 14, {
      Kezelo("resjelenltivnyomtats1Click", "Üres jelenléti ív nyomtatás"),
      Kezelo("Rszletesmunkaidnyilvntarts1Click", "Részletes munkaidő nyilvántartás"),
      Kezelo("Exportbankprogramfel1Click", "Havi bér export bankprogramba"),
      Kezelo("Hetibrexportbankprogramba1Click", "Heti bér export bankprogramba"),
      Kezelo("XLSexportmunkaszmonknt1Click", "XLS exportok készítése"),
      Kezelo("XLSexportVIRfel1Click", "XLS export VIR felé"),
  });
}

// The menu itself carries no right, so that changing operator and changing one's own password stay
// open to everybody. The items that need protection name their own right, and the defaults submenu
// sets 9 for its four items.
FomenuPont BeallitasokMenu() {
  return Almenu("Belltsok1", "Beállítások", kJogNelkul, {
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
  });
}

// Right 8 on the maintenance submenu adds to whatever lies inside it: "Adatokimportlsa1Click"
// needs 8 and 23, and the `sysop` items need 8 and the operator restriction. The data table
// refresh at the end stands outside that submenu and asks for no right.
FomenuPont SegitsegMenu() {
  const int sysop = kCsakRendszerOperatornak;
  return Almenu("Segtsg1", "Segítség", kJogNelkul, {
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
  });
}

// The whole menu, top menus first to last.
std::vector<FomenuPont> FaEpites() {
  // The last entry is a plain item at the top level, not a menu, so its path holds a single right,
  // kJogNelkul.
  return {TorzsadatokMenu(), HaviTeendokMenu(), LekerdezesekMenu(), KiegeszitokMenu(), BeallitasokMenu(), SegitsegMenu(), Kezelo("Vge1Click", "Vége")};
}

// The table is keyed by handler name and kept apart from the tree. A handler that the tree names
// but the table lacks is not an error: FomenuKezeloKesz reports it as not ready.
const Kezelotabla& Tabla() { return FomenuKezelotabla(); }

// Appends the handler names in menu order, each item before its children. Submenus, separators and
// items without a handler add nothing themselves, but their children are still visited.
void Kezelok(const std::vector<FomenuPont>& pontok, std::vector<std::string>& ki) {
  for (const auto& p : pontok) {
    if (!p.kezelo.empty()) ki.push_back(p.kezelo);
    Kezelok(p.pontok, ki);
  }
}

// The rights on the way to the item with handler `kezelo`: its menus' and its own, outermost first.
bool JogokUtja(const std::vector<FomenuPont>& pontok, const std::string& kezelo, std::vector<int>& jogok) {
  // Depth-first search with `jogok` as the stack of the current path. A hit returns at once and
  // leaves the path in place; a branch without the handler takes its right off again. When nothing
  // is found, `jogok` is as it was on entry.
  for (const auto& p : pontok) {
    jogok.push_back(p.jog);
    if (p.kezelo == kezelo || JogokUtja(p.pontok, kezelo, jogok)) return true;
    jogok.pop_back();
  }
  return false;
}

// The items that lead out of the company (another operator or company, the program's end) or
// touch none of its data stay open to an operator who may no longer enter it.
bool CegNelkulIs(const std::string& kezelo) {
  // Being listed here waives only the company access, not the rights on the path:
  // "Knyveltcgmveletek1Click" still needs right 3. The other five have no right on their path, so
  // KattintasEngedelyezett grants them to every operator. The names must match the tree's handler
  // names exactly.
  static const char* const kKezelok[] = {"Msikkezelbejelentlezse1Click", "Sajtjelszmdostsa1Click",
                                         "Knyveltcgmveletek1Click", "Nvjegypanel1Click",
                                         "KziknyvmegnyitsaInternetrl1Click", "Vge1Click"};
  for (const char* k : kKezelok)
    if (kezelo == k) return true;
  return false;
}

// The rights as they stand at the click, not as they stood when the menu was last enabled: a
// right taken away meanwhile on another workstation is refused here.
bool KattintasEngedelyezett(const std::string& kezelo) {
  std::vector<int> jogok;
  JogokUtja(FomenuFa(), kezelo, jogok);
  // Company access comes before the rights, and for the handlers CegNelkulIs lists it is not asked
  // at all.
  if (!CegNelkulIs(kezelo) && !CegHozzaferesKeres()) return false;
  for (int jog : jogok) {
    if (jog == kJogNelkul) continue;
    // Rights from 0 up are numbered ones and go to KezeloJogaKeres; negative values go to
    // KezeloJoga. Every right on the path must be granted, and the first refusal ends the check.
    // For "Brszmfejts1Click" the path is 12, 19, kJogNelkul: 12 and 19 are asked, the last is
    // skipped.
    if (jog >= 0 ? !KezeloJogaKeres(jog) : !KezeloJoga(jog)) return false;
  }
  return true;
}

// Returns the first item of that name in menu order, or null. The pointer leads into `pontok`, so
// it lives only as long as that tree does.
const FomenuPont* Kereses(const std::vector<FomenuPont>& pontok, const std::string& nev) {
  for (const auto& p : pontok) {
    if (p.nev == nev) return &p;
    if (const FomenuPont* r = Kereses(p.pontok, nev)) return r;
  }
  return nullptr;
}

}  // namespace

// Binding a name again replaces the earlier target. An empty function may be stored, but it counts
// as unbound for MenuCelKesz and for the call.
void MenuCelBekotesAltalanos(const std::string& cel, AltalanosCel f) { Celok()[cel] = std::move(f); }
// Unbinding a name that is not bound does nothing. Handlers that list the target stop being ready
// from then on.
void MenuCelBontas(const std::string& cel) { Celok().erase(cel); }
// Uses find rather than the index operator, which would add an empty entry for every name asked
// about.
bool MenuCelKesz(const std::string& cel) {
  auto it = Celok().find(cel);
  return it != Celok().end() && it->second;
}

// Runs one bound target and returns its answer. An unbound one is a programming error and throws,
// since FomenuKezeloKesz keeps a handler from running while a target its table entry lists is
// missing. A handler calling a target its entry does not list loses that protection.
bool MenuCelHivasAltalanos(const std::string& cel, std::any& opciok) {
  auto it = Celok().find(cel);
  if (it == Celok().end() || !it->second) throw std::logic_error("A menü célja nincs bekötve: " + cel);
  // The count is taken right before the call, so errors told by earlier steps are not charged to
  // this one. An exception from the target itself passes straight through, without reaching the
  // comparison.
  const uint64_t elotte = ui::HandledErrors();
  const bool r = it->second(opciok);
  // A menu item is one act: a step that told an error on its way (a window whose opening failed
  // is not shown, and says so only through the handler) or was cancelled ends the item there;
  // the next steps would sort and rewrite what the failed one never read. The error was told.
  if (ui::HandledErrors() != elotte) throw OperationCancelled();
  // A false answer is not an error here; it goes back to the handler, which decides what it means.
  return r;
}

// Built at the first call and constant from then on, so references and item pointers taken from it
// stay valid while the program runs.
const std::vector<FomenuPont>& FomenuFa() {
  static const std::vector<FomenuPont> fa = FaEpites();
  return fa;
}

// Null when no item has the name; otherwise the pointer can be kept, as it leads into the static
// tree.
const FomenuPont* FomenuPontKereses(const std::string& nev) { return Kereses(FomenuFa(), nev); }

std::vector<std::string> FomenuKezelok() {
  std::vector<std::string> v;
  Kezelok(FomenuFa(), v);
  return v;
}

// The names come in the table's order. An empty list means either that the handler needs no target
// or that the table does not know it; FomenuKezeloKesz tells the two apart.
std::vector<std::string> FomenuKezeloCeljai(const std::string& kezelo) {
  std::vector<std::string> v;
  auto it = Tabla().find(kezelo);
  if (it != Tabla().end())
    for (const CelNev& c : it->second.celok) v.push_back(c.nev);
  return v;
}

// Ready means that the table has something to run, every listed target is bound, and the optional
// `elerheto` condition, if given, holds now. A handler without targets or condition is ready as
// soon as `fut` is set. The operator's rights play no part here.
bool FomenuKezeloKesz(const std::string& kezelo) {
  auto it = Tabla().find(kezelo);
  if (it == Tabla().end() || !it->second.fut) return false;
  for (const CelNev& c : it->second.celok)
    if (!MenuCelKesz(c.nev)) return false;
  return !it->second.elerheto || it->second.elerheto();
}

void FomenuKezeloFuttatas(const std::string& kezelo) {
  // Readiness is asked anew at the click, as a target may have been unbound since the menu was
  // drawn. Passing this test also proves that the table has the entry the `at` call below relies
  // on.
  if (!FomenuKezeloKesz(kezelo)) return;   // a disabled item does nothing, whoever clicks it
  if (!KattintasEngedelyezett(kezelo)) return;
  // The item's work is over once it returns, its windows closed: what it kept of the files goes
  // with it, so that the day's windows do not pile up decoded files in memory.
  struct Utana {
    // Done in a destructor so that the release also happens when the handler leaves by an
    // exception, such as the OperationCancelled that MenuCelHivasAltalanos throws. A click refused
    // above never gets this far and releases nothing.
    ~Utana() { MegtartottAdatokElengedese(); }
  } utana;
  // What the item opens writes under the item's rights as they stand at each writing act, as
  // its click was: the rights or the company may be taken while its window stands open.
  ui::NyitoEngedely nyito([kezelo] { return KattintasEngedelyezett(kezelo); });
  // `nyito` must stand until this call returns, so that the permission covers the handler's whole
  // run. Being declared after `utana`, it is destroyed first, and the kept data goes last.
  Tabla().at(kezelo).fut();
}

// Includes kJogNelkul entries, so the list has one element per level, the item's own right last.
// An unknown handler gives an empty list.
std::vector<int> FomenuJogokUtja(const std::string& kezelo) {
  std::vector<int> jogok;
  JogokUtja(FomenuFa(), kezelo, jogok);
  return jogok;
}

bool FomenuCegNelkulIs(const std::string& kezelo) { return CegNelkulIs(kezelo); }

// The same check as at the click, company access included, so what is shown as permitted and what
// the click permits follow one rule.
bool FomenuPontJoga(const std::string& kezelo) { return KattintasEngedelyezett(kezelo); }

// Decides whether an item is enabled, with `jogos` as the caller's answer on rights. kSohaNem wins
// over everything, even a granted right, while kJogNelkul makes `jogos` irrelevant. An item
// without a handler, such as a submenu, needs nothing more; one with a handler must also be ready.
// The rights of the menus above are not looked at here.
bool FomenuPontElerheto(const FomenuPont& p, bool jogos) {
  if (p.jog == kSohaNem) return false;
  if (p.jog != kJogNelkul && !jogos) return false;
  return p.kezelo.empty() || FomenuKezeloKesz(p.kezelo);
}
