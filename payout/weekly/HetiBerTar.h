#pragma once
// The store of the weekly wage items, "HETIBER.DTA" of the year folder: storing, deleting and
// sorting items, and the monthly payroll's withdrawal of their net and its return. Every window,
// report and export that touches weekly items goes through here.
//
// An item is identified by (employee code, relationship serial, item serial); its record number
// is only a hint, since another workstation may have appended, deleted or sorted since.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/files/RekordMuveletek.h"
#include "payout/Rekordok.h"
#include "payroll/engine/HetiVisszavonas.h"

// The key of one item.
KulcsEgyezes HetiTetelKulcs(int32_t ssz, int32_t jvssz, int32_t sorszam);

// Whether the item belongs to the relationship.
inline bool HetiJogviszonye(const HBtype& t, int32_t ssz, int32_t jvssz) { return t.ssz == ssz && t.jvssz == jvssz; }
// Whether the item's pay date lies in month `honap` (characters 6-7 of the date).
bool HetiHonapban(const HBtype& t, int honap);

// The serial of the relationship's next item: one above the highest it was ever given (`adott`,
// as "HETISZAM.DTA" notes it), its items have, and the weekly bank export sent (`elkuldott`,
// `HetiElkuldottTetelek`). A serial is never given twice: a new item under a deleted one's serial
// would be taken for the money already sent for it, and the monthly payroll would take back an
// advance that was never paid.
int32_t HetiUjSorszam(const std::vector<HBtype>& tetelek, int32_t ssz, int32_t jvssz,
                      const HetiKuldottek& elkuldott, int32_t adott);

// The month rule of the weekly items. A recorded calculation of the relationship's month took
// back its advances as they stood then: an item of that month changed, added, re-dated or sent
// now would be paid beside the month or taken back from nothing. Empty when month `honap` holds no
// recorded calculation of the relationship (a simplified-employment payment takes none back);
// otherwise the clerk's words naming the calculations (a closed month by its closing, which keeps
// its figures for good). Read under the company's lock of the caller.
std::string HetiHonapAkadaly(int32_t ssz, int32_t jvssz, int honap);
// The same for every relationship of the month with a recorded calculation, read in one pass.
std::map<std::pair<int32_t, int32_t>, std::string> HetiHonapAkadalyai(int honap);
// The month of an item's pay date (characters 6-7), 0 when it does not read.
int HetiTetelHonapja(const HBtype& t);
// Whether storing `uj` over `regi` moves what the monthly payroll takes back: its month, its net or
// its bank part.
bool HetiHonapotErinti(const HBtype& regi, const HBtype& uj);

enum class HetiTarolas { Felveve, Modositva, NemTalalhato, Valtozott, Honap };
// Stores `t`: with serial 0 it is appended as a new item of the relationship (ssz, jvssz) under
// the next serial (`HetiUjSorszam`), which `t` receives and "HETISZAM.DTA" notes in the same change; otherwise the stored item with its key is rewritten
// (NemTalalhato, and nothing written, when it is gone). A rewrite keeps the withdrawn amount and
// date of the stored item: the payroll may have withdrawn from it while the editor was open.
// The rewrite goes only over the item as the editor read it (`olvasott`), under the write-back
// lock: an item a colleague or the payroll changed meanwhile is Valtozott (its bytes in
// `olvasott.friss`, nothing written); once that version is accepted (`olvasott.varhato`), the
// fields typed in the editor go onto it and the rest stays as it is there. A new item, or a change
// that moves what a month takes back (`HetiHonapotErinti`), in a month with a recorded calculation
// of the relationship (the old month or the new) is Honap, its reason in `akadaly`, nothing written.
HetiTarolas HetiTetelTarolas(HBtype& t, int32_t ssz, int32_t jvssz, OlvasottRekord<HBtype>& olvasott,
                             std::string* akadaly = nullptr);

enum class HetiTorles { Torolve, Visszavont, NincsIlyen, Elkuldve };
// Deletes the item of the key; the file keeps its order and no copy is kept. An item the monthly
// payroll has withdrawn from stays (Visszavont). With `elkuldveKerdezve` (whether the clerk's
// question said the weekly export had sent it), whether it was sent is read again under the same
// lock as the delete: a colleague's export that sent it since is Elkuldve, and nothing deleted.
HetiTorles HetiTetelTorles(int32_t ssz, int32_t jvssz, int32_t sorszam, std::optional<bool> elkuldveKerdezve = {});
// The usage log's line of a weekly item written through a window: "Heti tétel <mi>: (ssz/jvssz) sorszám".
std::string HetiTetelNaplo(const std::string& mi, int32_t ssz, int32_t jvssz, int32_t sorszam);

// The sort key of an item: pay date, then employee code, relationship serial and item serial.
std::string HetiRendezoKulcs(const HBtype& t);
// Sorts the file at `utvonal` (a copy, or the year folder's file itself) in place by that key.
void HETIBERrendezes(const std::string& utvonal);

// --- The monthly payroll's side ---

// What the monthly calculation of month `honap` takes back from the relationship's items: the sum
// of what of them was paid (`HetiKifizetett`) less what was withdrawn.
double HetiVisszavonando(const std::vector<HBtype>& tetelek, int32_t ssz, int32_t jvssz, int honap);

// Recording a calculation that took back `osszeg` (the sum of its "900129" lines): the items of the
// month are withdrawn from in file order, each up to what of it was paid and is not yet withdrawn,
// dated `datum`.
void HetiBerVisszavonas(int32_t ssz, int32_t jvssz, int honap, double osszeg, const std::string& datum);
// Deleting that calculation: the same amount is given back to the items of the month, the last
// one first; an item withdrawn from no more gets the empty withdrawal date again.
void HetiBerVisszaadas(int32_t ssz, int32_t jvssz, int honap, double osszeg);
