#pragma once
// The monthly payroll's hold on the weekly items of one relationship's month: what a recorded
// calculation takes back of their net, and what deleting it gives back. The payroll's recording
// and the weekly store both move the withdrawn amounts through these two, so an item is never
// taken back by one rule and given back by another.
#include <cstddef>
#include <vector>

// The net of a weekly item: its settled amount less the statutory deductions and the deduction.
// The weekly papers show it, and the monthly payroll takes back what of it is not yet withdrawn.
double HetiElolegNetto(double elszamolt, double adojarulek, double levonas);

struct HetiVisszavonasAllapot {
  double netto = 0;        // settled amount − statutory deductions − deduction
  double visszavont = 0;   // what the payroll has taken back of it
};

// Takes back `osszeg` (in whole forints) from the items in their order, each up to its open amount;
// an item with nothing open (fully withdrawn, or a net at or below what was taken) is left alone.
// Returns the indexes of the items it changed.
std::vector<size_t> HetiVisszavonasElosztas(std::vector<HetiVisszavonasAllapot>& tetelek, double osszeg);

// Gives `osszeg` (in whole forints) back to the items, the last one first. An item is cleared when
// what is given covers its withdrawn amount in whole forints, so a fraction left behind cannot keep
// it withdrawn. Returns the indexes of the items it changed.
std::vector<size_t> HetiVisszaadasElosztas(std::vector<HetiVisszavonasAllapot>& tetelek, double osszeg);
