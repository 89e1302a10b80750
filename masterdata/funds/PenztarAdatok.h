#pragma once
// The routines of an employee's pension and health fund memberships without their windows: the
// files, the fund choice, the list lines, the checks and the storing and deleting. The two kinds
// of membership share one record layout, so one set of routines serves both.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/files/RekordMuveletek.h"
#include "masterdata/Rekordok.h"

enum class Penztar { Nyugdij, Egeszseg };

// W/C/Y/DOLGNYP.DTA or DOLGEGP.DTA.
std::string PenztarFajl(Penztar p);
// The store of deleted memberships: W/C/Y/NYPTORL.DTA or EGPTORL.DTA.
std::string PenztarTorloltFajl(Penztar p);

// The fund choice of the editor: "Válasszon pénztárt!", then every fund code with a name.
extern const char* const kNincsPenztar;
std::vector<std::string> PenztarValasztek(Penztar p);
// The item of `valasztek` whose first four characters are `kod`; 0 ("Válasszon pénztárt!")
// when none is.
int PenztarIndex(const std::vector<std::string>& valasztek, const std::string& kod);
// Takes the code and name of item `i` into `t`; false (nothing taken) for item 0 or none.
bool PenztarBeallitas(const std::vector<std::string>& valasztek, int i, PenztarTagsag& t);

const char* TagsagListaFejlec(Penztar p);
std::string TagsagListaSor(Penztar p, const PenztarTagsag& t, int64_t n);

struct TagsagTetel {
  PenztarTagsag adat;
  std::array<uint8_t, NYPtype::kSize> bajtok{};  // as read: the key of a later change
  int64_t n = 0;
};
// The memberships of employee `ssz` in `utvonal`, in file order.
std::vector<TagsagTetel> Tagsagok(const std::string& utvonal, int32_t ssz);

// Two or more of the four supplements are given: each must be an item of its own.
bool TobbErtek(const PenztarTagsag& t);
// A mandatory membership of the same employee in `meglevok` whose period overlaps the whole
// period of `uj` (a blank first day reaches back, a blank last day forward without end).
bool KotelezoAtfedes(const std::vector<TagsagTetel>& meglevok, const PenztarTagsag& uj);

enum class TagsagRogzitesEredmeny { Felveve, Atfedes };
// Appends the new membership `t` to the W file of `p` unless it is mandatory and overlaps a
// mandatory membership of the employee.
TagsagRogzitesEredmeny TagsagRogzites(Penztar p, const PenztarTagsag& t);
// Writes the edited membership `t` back over the one read as `olvasott` near record `n`, while it
// is unchanged (`RekordVisszairas`); a changed one is known again by its employee, fund, kind and
// first day.
VisszairasEredmeny TagsagVisszairas(Penztar p, const PenztarTagsag& t, int64_t& n, OlvasottRekord<NYPtype>& olvasott);
// Deletes the membership read as `t` into the store; false when it is no longer in the file.
bool TagsagTorles(Penztar p, const TagsagTetel& t);
