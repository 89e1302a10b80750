#pragma once
// The monthly payroll's hold on the weekly items of one relationship's month: what a recorded
// calculation takes back of their net, and what deleting it gives back. The payroll's recording
// and the weekly store both move the withdrawn amounts through these two, so an item is never
// taken back by one rule and given back by another.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

// The net of a weekly item: its settled amount less the statutory deductions and the deduction.
// The weekly papers show it, and the monthly payroll takes back what of it is not yet withdrawn.
double HetiElolegNetto(double elszamolt, double adojarulek, double levonas);

struct HetiVisszavonasAllapot {
  double netto = 0;        // settled amount − statutory deductions − deduction
  double visszavont = 0;   // what the payroll has taken back of it
};

// What the items leave the monthly payroll to take back: their nets less what was taken, summed.
// The calculation offers it and its recording holds it against the items as they are then.
double HetiNyitottOsszeg(const std::vector<HetiVisszavonasAllapot>& tetelek);

// Takes back `osszeg` (in whole forints) from the items in their order, each up to its open amount;
// an item with nothing open (fully withdrawn, or a net at or below what was taken) is left alone.
// Returns the indexes of the items it changed.
std::vector<size_t> HetiVisszavonasElosztas(std::vector<HetiVisszavonasAllapot>& tetelek, double osszeg);

// Gives `osszeg` (in whole forints) back to the items, the last one first. An item is cleared when
// what is given covers its withdrawn amount in whole forints, so a fraction left behind cannot keep
// it withdrawn. Returns the indexes of the items it changed.
std::vector<size_t> HetiVisszaadasElosztas(std::vector<HetiVisszavonasAllapot>& tetelek, double osszeg);

// A weekly item's key: employee, relationship, serial. A serial is never given twice in a
// relationship, so the key names one item for good, deleted or not.
using HetiKulcs = std::tuple<int32_t, int32_t, int32_t>;

// What the weekly bank export has sent of each item, by key, from its record in the year folder
// ("HETIUTAL.TXT", a line per item and sending, "employee;relationship;serial;date;amount;..."): the
// sum of its sendings, a difference sent after a correction added to what went first. No value
// where a line's amount does not read: the item was sent all the same, and counts as sent whole as
// it stands. None when there is no record. A record that cannot be read throws: unread, every
// advance sent would pass for one never paid.
using HetiKuldottek = std::map<HetiKulcs, std::optional<double>>;
HetiKuldottek HetiElkuldottTetelek();

// What of a weekly item has reached the employee, and so all the monthly payroll may take back:
// its cash part (net − bank part) and what the record says was sent for it (`kuldott`, by `kulcs`),
// never its bank part as it stands: an advance corrected after it went was paid what went. An
// advance still waiting for the bank was paid its cash part alone.
double HetiKifizetett(double netto, double utalva, const HetiKuldottek& kuldott, const HetiKulcs& kulcs);
