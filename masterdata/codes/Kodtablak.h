#pragma once
// The code tables of the master data: the item lists of the data sheets' boxes. The records store
// a position in these lists (the citizenship: the first two characters of the item), and the
// texts reach printouts and exports, so order and texts are part of the data format. Windows show
// these lists; they do not own them.
#include <string>
#include <utility>
#include <vector>

using Kodtabla = std::vector<std::string>;
// Code and text pairs of the tables that are looked up by a code rather than by position.
using KodSzovegek = std::vector<std::pair<int, std::string>>;

// The value the item at `index` stands for, as printouts and exports write it: the item's text;
// empty outside the table and for a box's prompt ("Válasszon!"), which is no value.
std::string KodtablaTetel(const Kodtabla& t, int index);
// True for a box's prompt item ("Válasszon!", "Válasszon pénztárt!").
bool KodtablaHelykitolto(const std::string& tetel);
// The text of `kod`, or the empty text for a code not in the table.
std::string KodSzoveg(const KodSzovegek& t, int kod);

// --- Employee (`DOLGOZOKtype`) ---
const Kodtabla& NemTabla();               // `neme`: 0 the placeholder "Neme", 1 "Férfi", 2 "Nő"
const Kodtabla& NyugdijasStatuszTabla();  // `ny_fajta`, 0..10, each text led by its own number
const Kodtabla& SzigFajtaTabla();         // `szigfajta`
const Kodtabla& AdozasModTabla();         // `adozasmod`
const Kodtabla& IskVegzTabla();           // `isk_vegz`
const Kodtabla& TitulusTabla();           // titles offered; the typed text is stored
// `all_jell`, `lev_jell`, `th_jell`: 177 kinds of public space, 0 the placeholder.
const Kodtabla& KozteruletJellegTabla();
// `allamp`: 236 items, two-letter code first; "EU" is last, out of order.
const Kodtabla& AllampolgarsagTabla();
// The two-letter code of a stored citizenship, upper-cased. One left empty is no evidence of a
// foreign worker: the returns take it as "HU" (the monthly data check names it); the labour
// reports count it with the foreign workers (`StatKulfoldi`), as their forms ask.
std::string AllampolgarsagKod(const std::string& allamp);
bool KulfoldiAllampolgar(const std::string& allamp);

// --- Employment relationship (`JVtype`) ---
const Kodtabla& JellegTabla();            // `jelleg`: the 56 kinds of employment, 0..55
// A kind's caption as lists and titles show it: without the kind's own number at its end
// ("Főfoglalkozású munkaviszony (20)").
std::string JellegMegnevezes(int jelleg);
const Kodtabla& JellegBiztKodTabla();     // the two-digit insurance code of each kind
const Kodtabla& JvFajtaTabla();           // `jvfajt`: the 10 special kinds
const Kodtabla& JTenyTabla();             // `j_teny`
const Kodtabla& CsalkedvTabla();          // `csalkedv`
const Kodtabla& SpecAlapBekeresTabla();   // `SpecAlapBekeres`
const Kodtabla& TanszerzFajtaTabla();     // `TanSzerzFajta`
const Kodtabla& EKHOhatarTabla();         // `EKHOhatar`
const Kodtabla& ElsohazasFajtaTabla();    // `ehfajta`
// The insurance relationship codes of the monthly return and their short texts.
const KodSzovegek& BiztKodTabla();

// --- Job entry (`JVMtype`) ---
const Kodtabla& FmodTabla();              // `fmod`
const Kodtabla& BermodTabla();            // `bermod`
const Kodtabla& MidoTabla();              // `mido`
const Kodtabla& VegzIgenyTabla();         // `vegzIgeny`
const Kodtabla& MkszamTabla();            // `mkszam`
// `korkedv`: the early-retirement job list of 740 entries; the first five characters of an
// entry are its job code.
const Kodtabla& KorkedvTabla();

// --- Wage-item line (`JRtype`) ---
const Kodtabla& MibolTabla();             // `mibol`
const Kodtabla& SzamolTabla();            // `szamol`
const Kodtabla& KtsgtipTabla();           // `ktsgtip`

// --- Garnishment (`TKtype`) ---
const Kodtabla& TartozasFajtaTabla();     // `fajta`

// --- Funds ---
const KodSzovegek& NyugdijpenztarTabla();
const KodSzovegek& EgeszsegpenztarTabla();
