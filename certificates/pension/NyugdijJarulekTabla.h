#pragma once
// The yearly table of the pension contribution deducted ("Éves nyugdíjjárulék tábla"): for every
// relationship of the company year, month by month and for the year, the pension contribution
// base, the contribution deducted and the family allowance claimed against it, with the running
// totals and the amount actually payable at the foot of every page.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// One relationship's line of the table: rows base, contribution, allowance; months January to
// December, then the year.
struct LevontNYJsor {
  int32_t ssz = 0;
  int32_t jvssz = 0;
  int32_t jelleg = 0;
  std::string nev;  // the employee's full name cut or padded to 20
  std::array<std::array<double, 13>, 3> osszegek{};
};

// Reads the local copies of the year's relationships, employees and results. A relationship
// whose employee is missing is reported and nothing is returned. `csik` takes 0..100.
std::optional<std::vector<LevontNYJsor>> LevontNYJgyujtes(const std::function<void(int)>& csik = {});

// Writes the landscape table into a print job of its own.
void LevontNYJnyomtatas(const std::vector<LevontNYJsor>& sorok);

// The whole run from the menu: collection, the table and its preview. A failed collection prints
// nothing and shows no preview, so an older printout is never shown as this one. False then.
bool LevontNYJtable(const std::function<void(int)>& csik = {});
