#include "masterdata/codes/Kodtablak.h"

#include "core/text/QFuggvenyekUnit.h"
#include "platform/Encoding.h"

// The texts are kept exactly as the files and printouts have always carried them, misspellings and
// trailing blanks included: a "corrected" text would no longer match what older records, exports
// and the people reading them expect.

namespace {
Kodtabla Tabla(std::initializer_list<const char*> t) { return Kodtabla(t.begin(), t.end()); }
}  // namespace

const Kodtabla& NemTabla() {
  static const Kodtabla t = Tabla({
      "Neme", "Férfi", "Nő",
  });
  return t;
}

const Kodtabla& NyugdijasStatuszTabla() {
  static const Kodtabla t = Tabla({
      "0 - Nem nyugdíjas", "1 - Korhatár előtti ellátásban részesül",
      "2 - Szolgálati járandóságban részesül",
      "3 - Rehab. járadékban részesül a 2011. dec. 31-én hatályos jogszabályok alapján",
      "4 - Rehabilitációs ellátásban részesül", "5 - Rokkantsági ellátásban részesül",
      "6 - Bányászok egészségkárosodási járadékában részesül",
      "7 - A nők kedvezményes öregségi nyugdíjában részesülő személy",
      "8 - Öregségi nyugdíjkorhatár feletti öregségi nyugdíjas",
      "9 - Átmeneti bányászjáradékban részesül", "10 - Balettművészeti életjáradékban részesül",
  });
  return t;
}

const Kodtabla& SzigFajtaTabla() {
  static const Kodtabla t = Tabla({
      "Személyi igazolvány", "Útlevél",
  });
  return t;
}

const Kodtabla& AdozasModTabla() {
  static const Kodtabla t = Tabla({
      "Munkáltatói adómegállapítás", "Önadózó", "Hatósági(egyszerűsített)",
      "Adónyilatkozatra jogosult",
  });
  return t;
}

const Kodtabla& IskVegzTabla() {
  static const Kodtabla t = Tabla({
      "Válasszon!", "6 általános", "8 általános", "Szakiskola", "Érettségi", "Szakközépiskola",
      "Emelt szintű", "Főiskola", "Egyetem",
  });
  return t;
}

const Kodtabla& TitulusTabla() {
  static const Kodtabla t = Tabla({
      "DR.", "DR.DR.", "ID.", "ID.DR.", "IFJ.", "IFJ.DR", "ÖZV.", "ÖZV.DR", "PROF.", "DR.PR.",
      "PR.DR.",
  });
  return t;
}

const Kodtabla& JTenyTabla() {
  static const Kodtabla t = Tabla({
      "Tényleges jár.alap(automatikus)", "Garantált bérminimum", "Egyéb összeg(itt megadható)",
  });
  return t;
}

const Kodtabla& CsalkedvTabla() {
  static const Kodtabla t = Tabla({
      "Igénybe veszi csak SZJA-ra", "Igénybe veszi SZJA+JÁRULÉK", "Letiltva, nem veszi igénybe",
  });
  return t;
}

const Kodtabla& SpecAlapBekeresTabla() {
  static const Kodtabla t = Tabla({
      "Nem kéri be az alapot", "Bekéri az alapot",
  });
  return t;
}

const Kodtabla& TanszerzFajtaTabla() {
  static const Kodtabla t = Tabla({
      "gyakorlati képzés", "együttműködési megállapodás alapján",
      "felsőoktatási tv. hatálya alatt",
  });
  return t;
}

const Kodtabla& EKHOhatarTabla() {
  static const Kodtabla t = Tabla({
      "Válasszon!", "60 millió Ft", "125 millió Ft",
  });
  return t;
}

const Kodtabla& ElsohazasFajtaTabla() {
  static const Kodtabla t = Tabla({
      "Nem", "Igen", "Megosztva",
  });
  return t;
}

const Kodtabla& FmodTabla() {
  static const Kodtabla t = Tabla({
      "Fizikai", "Szellemi",
  });
  return t;
}

const Kodtabla& BermodTabla() {
  static const Kodtabla t = Tabla({
      "Havi díjas", "Óradíjas", "Telj. bér", "Munkaidő keret", "Óra+telj.%",
  });
  return t;
}

const Kodtabla& MidoTabla() {
  static const Kodtabla t = Tabla({
      "Válasszon!", "Teljes munkaidős foglalkoztatás", "Részmunkaidős foglalkoztatás",
      "Eseti munkavégzés",
  });
  return t;
}

const Kodtabla& VegzIgenyTabla() {
  static const Kodtabla t = Tabla({
      "Nincs kiválasztva / Dolgozó adatai szerint", "Nem igényel középfokú végzettséget",
      "Legalább középfokú végzettséget igényel",
  });
  return t;
}

const Kodtabla& MkszamTabla() {
  static const Kodtabla t = Tabla({
      "Minden hónapban azonos jöv.", "Órák elszámolása havonként",
  });
  return t;
}

const Kodtabla& JvFajtaTabla() {
  static const Kodtabla t = Tabla({
      "Normál foglalkoztatás", "START 1,5xminimálbér kedvezménnyel",
      "START 2xminimálbér kedvezménnyel", "START Plusz", "START Extra", "START Bónusz",
      "REHAB kártya", "Tartós álláskereső 130%-os jár.tám.", "Közhasznú fogl. 130%-os jár.tám.",
      "EKHO",
  });
  return t;
}

const Kodtabla& MibolTabla() {
  static const Kodtabla t = Tabla({
      "Bruttó", "Nettó", "SZJA", "Szociális hozzájárulási adó alap", "Adóalap",
      "Dolgozói nyugdíjbizosítási. alap", "Dolgozói egészségbiztosítási alap", "Összes jövedelem",
      "Szociális hozzájárulási adó összege", "Természetbeni egbizt összege",
      "Pénzbeli egbizt összege", "Nyugdíjjárulék összege",
  });
  return t;
}

const Kodtabla& SzamolTabla() {
  static const Kodtabla t = Tabla({
      "Bruttó (nap arányos)", "Nettó (kiindulási)", "SZJA", "Jogcím", "Szocadó alap", "Adóalap",
      "Dolgozói nyjbizt.alap", "Dolgozói egbizt.alap", "Állandó érték",
      "Ledolgozott után járó jöv.", "Ledolgozottból számolt óradíj", "Nettó (maradék)",
      "Egy órára eső bruttó (174óra)", "Egy órára eső br. (munkaóra/hó)", "Napi távolléti díj",
      "Átlagkereset", "Napi átlagkereset", "Egy órára eső átlagkereset",
      "Adóalap - adóalap kiegészítés nélkül",
  });
  return t;
}

const Kodtabla& KtsgtipTabla() {
  static const Kodtabla t = Tabla({
      "Nyilatkozatot nem adott a magánszemély",
      "A 10% költséghányad alkalamzásával került megállapításra",
      "SZJA tv. alapján bizonylat nélkül elszámolható ktsg.",
      "Tételes költség került alkalmazásra",
  });
  return t;
}

const Kodtabla& TartozasFajtaTabla() {
  static const Kodtabla t = Tabla({
      "Gyermektartás", "Egyéb tartásdíj", "Jogalap nélkül felvett", "BV/szabálysértés",
      "Adó/TB/köztartozás", "Egyéb követelés", "VH rendbírság",
  });
  return t;
}

const Kodtabla& KozteruletJellegTabla() {
  static const Kodtabla t = Tabla({
      "Válasszon!", "köz", "körút", "tér", "utca", "út", "útja", "akna", "akna_alsó", "postafiók",
      "akna_felső", "alagút", "alsó-rakpart", "arborétum", "autóút", "állat és növénykert",
      "állomás", "árnyék", "árok", "átjáró", "barakképület", "barlang", "bánya", "bányatelep",
      "bástya", "bástyája", "bejáró", "bekötőút", "csárda", "csónakházak", "domb", "dűlő",
      "dűlősor", "dűlőterület", "dűlőút", "egyetemváros", "egyéb", "elágazás", "emlékút",
      "erdészház", "erdészlak", "erdő", "erdősor", "fasor", "fasora", "felső", "forduló", "föld",
      "főmérnökség", "főtér", "főút", "gát", "gátőrház", "gátsor", "gyár", "gyártelep",
      "gyárváros", "gyümölcsös", "határsor", "határút", "ház", "hegy", "hegyhát", "hegyhát dűlő",
      "hegyhát köz", "hídfő", "hrsz.", "iskola", "játszótér", "kapu", "kastély", "kert", "kertsor",
      "kilátó", "kioszk", "kocsiszín", "kolónia", "korzó", "kör", "körönd", "körtér",
      "körvasútsor", "körzet", "kultúrpark", "kunyhó", "kút", "kültelek", "külterület", "lakóház",
      "lakónegyed", "lakópark", "lakótelep", "lejáró", "lejtő", "lépcső", "liget", "major",
      "malom", "menedékház", "mélyút", "munkásszálló", "műút", "oldal", "orom", "őrház", "őrházak",
      "őrházlak", "park", "parkja", "parkoló", "part", "pavilon", "pálya", "pályaudvar", "piac",
      "pihenő", "pince", "pincesor", "puszta", "rakpart", "repülőtér", "rész", "rét", "sarok",
      "sánc", "sávház", "sétány", "sor", "sora", "sportpálya", "sporttelep", "stadion",
      "strandfürdő", "sugárút", "szállás", "szállások", "szer", "szél", "sziget", "szivattyútelep",
      "szőlő", "szőlőhegy", "szőlők", "tag", "tanya", "tanyák", "telep", "temető", "tere", "tető",
      "téli kikötő", "tömb", "turistaház", "udvar", "utak", "utcája", "útőrház", "üdülő",
      "üdülő-part", "üdülő-sor", "üdülő-telep", "vadaskert", "vadászház", "vasútállomás",
      "vasúti megálló", "vasúti őrház", "vasútsor", "vágóhíd", "vár", "várköz", "város",
      "vezetőút", "villasor", "vízmű", "völgy", "zsilip", "zug",
  });
  return t;
}

std::string AllampolgarsagKod(const std::string& allamp) {
  const std::string kod = platform::UpperCase(Levag(allamp).substr(0, 2));
  return kod.empty() ? "HU" : kod;
}

bool KulfoldiAllampolgar(const std::string& allamp) { return AllampolgarsagKod(allamp) != "HU"; }

const Kodtabla& AllampolgarsagTabla() {
  // The names and the order live in a readable source under data/, each row with its source.
  struct Sor {
    const char* kod;
    const char* nev;
    const char* forras;
  };
  static const Sor sorok[] = {
#include "data/codes/Allampolgarsag.inc"
  };
  static const Kodtabla t = [] {
    Kodtabla l;
    for (const Sor& s : sorok) l.push_back(std::string(s.kod) + " " + s.nev + " ");
    return l;
  }();
  return t;
}

const Kodtabla& JellegTabla() {
  static const Kodtabla t = Tabla({
      "Főfoglalkozású munkaviszony (20) 0",
      "Főfogl. tag, társas vállalkozó (30) 1",
      "Mellékfogl. alkalmazott munkaviszony (20) 2",
      "Mellékfogl. tag társas váll. mv. mellett - (35 ) 3",
      "Munkavégzésre ir. egyéb jogviszony (41) 4",
      "Nyugdíjas munkaviszonyban (20) 5",
      "Nyugdíjas tag (53) 6",
      "Egyéni vállalkozó (21) 7",
      "Országgyűlési képviselő (19) 8",
      "Közalkalmazott (71) 9",
      "Közszolgálati jogviszony (72) 10",
      "Bírósági szolg. jogv. (73) 11",
      "Igazságügyi alkalmazotti szolg. jogv. (70) 12",
      "Hivatásos nevelőszülő (80) 13",
      "Fegyveres szervek hiv. állományú tagja (90) 14",
      "Fegyveres szervek szerződéses áll. tagja (89) 15",
      "Ösztöndíjas fogl. jogviszony (44) 16",
      "Szöv. tag munkaviszony (15) 17",
      "Szöv. tag váll. jellegű jogviszony (16) 18",
      "Tanulószerződés (46) 19",
      "Munkanélküli járadékban részesülő (25) 20",
      "Nyugdíj előtti munkanélk. segélyben részesülő (42) 21",
      "Heti 36 órás jogv. mellett EV (26) 22",
      "Közép-, felsőfokú nappali tag. tanuló EV (36) 23",
      "EV társas vállalkozás mellett (38) 24",
      "Társas vállalkozó főfogl. társas vállalk. mellett (34) 25",
      "Társas váll. -nappali tagozaton tanuló (37) 26",
      "Társas váll. -egyéni váll. mellett (39) 27",
      "Bedolgozó (47) 28",
      "Felhasználási szerződésen alapuló megbízási jogv. (65) 29",
      "EV-nek nem minősülő váll. jogviszony (75) 30",
      "Segítő családtag - megszűnt  (24) 31",
      "Választott tisztségviselő (76) 32",
      "Társadalmi megbízatású polgármester (77) 33",
      "Gyermeknevelési támogatás (92) 34",
      "Ápolási díj (94) 35",
      "Egyházi személy, szerzetes rend tagja (91) 36",
      "Bizt. megszűnését követő pénzbeli ellátás (97) 37",
      "GYES-ben részesülő személy (93) 38",
      "GYED-ben részesülő személy (83) 39",
      "Prémiumévek programban résztvevő (68) 40",
      "Különleges fogl. állományban lévő személy (69) 41",
      "Mezőgazd. term. nyugdíj előtti támogatásában rész. (50) 42",
      "A magánszeméllyel összefüggő százalékos EHO (11) 43",
      "Munkarehabilitációs díj (81) 44",
      "Más fogl. fennálló jogv. miatt járulékköt.jöv. (82) 45",
      "Katonai szolg. telj. önkéntes tartalékos katona (88) 46",
      "Eü. pénzbeli ellátás(AM könyv) (98) 47",
      "Egyszerűsített foglalkoztatás (60/96) 48",
      "Egyéb (41) 49",
      "Ingatlan bérbeadás 10%-os (41) 50",
      "Ingatlan bérbeadás tételes (41) 51",
      "Kiegészítő tev. EV (21) 52",
      "Heti 36 órát el nem érő fogl. mellett EV (22) 53",
      "Közfoglalkoztatási jogviszony (23) 54",
      "Szociális szövetkezeti tag munkavégzésre irányuló jogviszony (17) 55",
  });
  return t;
}

std::string JellegMegnevezes(int jelleg) {
  std::string s = KodtablaTetel(JellegTabla(), jelleg);
  const size_t z = s.find_last_of(' ');
  if (z != std::string::npos && z + 1 < s.size() && s.find_first_not_of("0123456789", z + 1) == std::string::npos)
    s.erase(s.find_last_not_of(' ', z) + 1);
  return s;
}

const Kodtabla& JellegBiztKodTabla() {
  static const Kodtabla t = Tabla({
      "20", "30", "20", "35", "41", "20", "53", "21", "19", "71", "72", "73", "70", "80", "90",
      "89", "44", "15", "16", "46", "25", "42", "26", "36", "38", "34", "37", "39", "47", "65",
      "75", "24", "76", "77", "92", "94", "91", "97", "93", "83", "68", "69", "50", "11", "81",
      "82", "88", "60", "60", "41", "41", "41", "21", "22", "23", "17",
  });
  return t;
}

const KodSzovegek& BiztKodTabla() {
  static const KodSzovegek t = {
      {11, "magánszméllyel összefüggő % EHO"},
      {15, "szöv. tag, munkaviszony"},
      {16, "szöv. tag, váll. jell. jogv."},
      {19, "országgy. képviselő,eur. parl. kép."},
      {20, "munkaviszony"},
      {21, "egyéni vállalkozó"},
      {22, "heti 36 órát el nem érő fogl. mellett EV"},
      {24, "segítő családtag"},
      {25, "adóköt. munkanélküli ellátásban részesülő"},
      {26, "egyéni váll. heti 36 órás jogv. mellett"},
      {30, "társas vállalkozó"},
      {34, "társas váll.társas váll.mellett"},
      {35, "társas váll. mv. mellett"},
      {36, "ev., közép-, felsőfokú nappali tag. tanuló"},
      {37, "társas váll.nappali.tag.tan.folyt."},
      {38, "kiegészítő tev.folyt. társas váll."},
      {39, "társ.váll.egyéni váll.mellett"},
      {40, "kiegészítő tev. folytató társas váll."},
      {41, "megbízási jogv."},
      {42, "adóment. munkanélküli ellátásban részesülő"},
      {44, "ösztöndíjas fogl. jogv."},
      {46, "tan. szerz. al. szakk. isk. tanuló"},
      {47, "bedolgozó"},
      {50, "mg. termelők nye. támogatása"},
      {65, "felhaszn.szerz. alapuló megb. jogv."},
      {68, "prém. évek. prog."},
      {69, "kül. fogl. áll. sz."},
      {70, "ig. ügyi alk. szolg. visz."},
      {71, "közalk. jogv."},
      {72, "közszolg. jogv."},
      {73, "bírósági, (ügyészségi) szolg. jogv."},
      {75, "vállalk. jell. jogv."},
      {76, "választott tisztségviselő"},
      {77, "társ. megb. polgármester"},
      {80, "hiv. nevelőszülő jogv."},
      {81, "munkarehabilitációs díj"},
      {82, "más fogl. fennálló jogv. miatt járulékköt.jöv."},
      {83, "GYED"},
      {88, "katonai szolg. telj. önkéntes tartalékos katona"},
      {89, "fegyveres szerv. szerz. áll. tagja"},
      {90, "fegyveres szerv.hiv.áll.tagja"},
      {91, "egyházi személy"},
      {92, "GYET"},
      {93, "GYES"},
      {94, "ápolási díj"},
      {96, "Egyszerűsített foglalkoztatás"},
      {98, "Egyszerűsített foglalkoztatás"},
      {97, "bizt. megsz. köv. pénzbeli ellátás"},
  };
  return t;
}

const KodSzovegek& NyugdijpenztarTabla() {
  static const KodSzovegek t = {
      {0, "Állami nyugdíj rendszer"},
      {1, "AXA Önkéntes és Magánnyugdíjpénztár (266)"},
      {2, "OTP Bank Nyrt. Magánnyugdíjpénztára (274)"},
      {6, "Évgyűrűk Magánnyugdíjpénztár (270)"},
      {8, "Aegon Magyarország Önkéntes és Magánnyugdíjpénztár (261)"},
      {13, "Dimenzió Magánnyugdíjpénztár (267)"},
      {14, "Honvéd Önkéntes és Magánnyugdíjpénztár (271)"},
      {15, "ING Önkéntes és Magánnyugdíjpénztár (272)"},
      {16, "Allianz Hungária Önkéntes és Magánnyugdíjpénztár (262)"},
      {19, "Aranykor Országos Önkéntes és Magánnyugdíjpénztár (263)"},
      {21, "Életút Első Országos Önkéntes és Magánnyugdíjpénztár (268)"},
      {22, "Erste Bank Országos Önkéntes és Magánnyugdíjpénztár (269)"},
      {25, "MKB Nyugdíjpénztára (273)"},
      {28, "VIT Nyugdíjpénztár (279)"},
      {31, "Budapest Országos Kötelező Magánnyugdíjpénztár (265)"},
      {33, "Postás Magánnyugdíjpénztár (275)"},
      {37, "Questor Országos Magánnyugdíjpénztár (277)"},
      {48, "Vasutas Önkéntes és Magánnyugdíjpénztár (278)"},
      {61, "Premium Magánnyugdíjpénztár (276)"},
      {63, "Generali Önkéntes és Magánnyugdíjpénztár (282)"},
      {99, "OTP Önkéntes Nyugdíjpénztár"},
      {100, "Dimenzió Halasztott Nyugdíj Pénztár"},
      {101, "Első Rendőri Kiegészítő Önkéntes Nyugdíjpénztár"},
      {102, "Első Országos Iparszövetségi Nyugdíjpénztár"},
  };
  return t;
}

const KodSzovegek& EgeszsegpenztarTabla() {
  static const KodSzovegek t = {
      {1, "AXA Önkéntes Egészségpénztár"},
      {2, "Dimenzió Egészségpénztár"},
      {3, "Patika Egészségpénztár"},
      {4, "Honvéd Egészségpénztár"},
      {5, "K&H Medicina Egészségpénztár"},
      {6, "Generali Önkéntes Kölcsönös Egészségpénztár"},
      {7, "MKB Egészsépénztár"},
      {8, "Tempo Országos Önkéntes Kiegészítő eg.pénztár"},
      {9, "OTP Egészségpénztár"},
      {10, "Allianz Hungária Egészségpénztár"},
      {11, "Aranykor Országos Önkéntes Egészségpénztár"},
      {12, "Balzsam Egészségpénztár"},
      {13, "Budai Egészségpénztár "},
      {14, "Danubius Gyógyüdülők Országos Egészségpénztára"},
      {15, "Életút Egészségpénztár"},
      {16, "Első Hazai Dolgozói Egészségpénztár"},
      {17, "Első Regionális Önkéntes Egészségpénztár"},
      {18, "Herendi Porcelánmanufaktúra Rt. Egészségpénztára"},
      {19, "Kardirex Egészségpénztár"},
      {20, "Pro Sanitate Egészségpénztár"},
      {21, "PRO V1TA Első Magyar Kiegészítő Egészségpénztár"},
      {22, "TEST-VÉR Egészségpénztár"},
      {23, "QUAESTOR Egészségpénztár "},
      {24, "Új Pillér Önkéntes Kölcsönös Kiegészítő Egészségpénztár"},
      {25, "Vasutas Egészségpénztár"},
      {26, "Vitaláitás Egészségpénztár"},
      {27, "VITAMIN Egészségpénztár"},
      {28, "Wellness Országos Önkéntes Egészségpénztár"},
      {29, "Prémium Egészségbiztosítási Pénztár"},
  };
  return t;
}

bool KodtablaHelykitolto(const std::string& tetel) { return tetel.rfind("Válasszon", 0) == 0; }

std::string KodtablaTetel(const Kodtabla& t, int index) {
  if (index < 0 || static_cast<size_t>(index) >= t.size()) return {};
  const std::string& tetel = t[static_cast<size_t>(index)];
  return KodtablaHelykitolto(tetel) ? std::string() : tetel;
}

std::string KodSzoveg(const KodSzovegek& t, int kod) {
  for (const auto& [k, szoveg] : t)
    if (k == kod) return szoveg;
  return {};
}
