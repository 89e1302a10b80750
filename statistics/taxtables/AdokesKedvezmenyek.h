#pragma once
// "Személyi jövedelemadó és adókedvezmények ellenőrző táblája": for every relationship the year's
// family allowance, consolidated and separately taxed bases and taxes, severe-disability allowance
// and deducted tax advance, beside the tax recomputed at 16 % and a mark where the deduction falls
// short or goes over. The detailed form adds the twelve months under each relationship.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The eight amounts of one month or of the year.
struct AdokesKedvOsszegek {
  double csaladiAlap = 0;   // family allowance base: the "6200" lines' bases
  double csaladi = 0;       // family allowance taken: the "6200" lines' amounts
  double adoalap = 0;       // consolidated tax base
  double szja = 0;          // consolidated tax
  double sulyosFogy = 0;    // severe-disability allowance: the "6204..." lines
  double kulonAlap = 0;     // separately taxed base
  double kulonSzja = 0;     // separately taxed tax
  double levont = 0;        // tax advance deducted from the employee

  AdokesKedvOsszegek& operator+=(const AdokesKedvOsszegek& o);
};

struct AdokesKedvSor {
  int32_t ssz = 0, jvssz = 0;
  std::string nev;              // 27 characters
  int gyermek = 0;              // children entitled to the family allowance
  double jogosultOsszeg = 0;    // the sum of their monthly amounts
  std::array<AdokesKedvOsszegek, 12> honapok{};
  AdokesKedvOsszegek ev;
};

// What the year's totals give when the tax is recomputed.
struct AdokesKedvEllenorzes {
  double szamoltSzja = 0;     // (base − family allowance base) × 16 %, whole forints
  double fogyKedv = 0;        // the disability allowance, at most the recomputed tax
  double kulonSzja = 0;       // separately taxed base × 16 %, whole forints
  double szamoltOsszes = 0;   // the tax that should have been deducted
  std::string jel;            // "" settled, "-" short ("-!!!" by more than 10,000), "+" over
};
AdokesKedvEllenorzes AdokesKedvEllenoriz(const AdokesKedvOsszegek& ev);

// The relationships of the year in file order, without the simplified-employment kinds and without
// those whose employee is missing, each with its year's amounts.
std::vector<AdokesKedvSor> AdokesKedvGyujtes(const std::function<void(int)>& allas = {});
// Into the print file, already started: a page closes once its counted lines exceed `lapsor`.
void AdokesKedvNyomtatas(const std::vector<AdokesKedvSor>& sorok, bool reszletes, double lapsor = 50);
// The whole report, landscape, with its preview.
void AdokesKedvezmenyek(bool reszletes, const std::function<void(int)>& allas = {});
