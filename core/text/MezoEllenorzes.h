#pragma once
// Typed amounts, percentages, whole numbers and dates of the editing windows, read through the
// program's checked readers. A store routine checks every field first and writes nothing when one
// is refused: the message names the field and the window stays open.
#include <cstdint>
#include <string>

#include "core/text/KodlapokDatumok.h"
#include "ui/FieldBinding.h"

// Whether the digits of an account number (16 or 24, hyphens left out) carry the giro check
// digits: the first eight, and the rest as one block, each weighted 9, 7, 3, 1 over and over,
// add up to a multiple of 10.
bool SzamlaszamEllenorzoJo(const std::string& jegyek);
// Whether a tax number "12345678-9-10" carries its check digit: its first eight digits weighted
// 9, 7, 3, 1 over and over add up to a multiple of 10.
bool AdoszamEllenorzoJo(const std::string& adosz);
// The message refusing a typed account number "8-8-8" (hyphens as the mask shows them): two full
// groups of eight digits and a third that is full or blank, with both check digits right. Nothing
// typed, or only zeros, is refused only when `uresLehet` is false. Empty when the account may be
// stored.
std::string SzamlaszamHiba(const std::string& szla, const std::string& mezo, bool uresLehet = true);

// Readers for a window's field binding.
ui::DecimalReader TizedesOlvaso(std::string mezo, double min, double max, bool uresNulla = true);
ui::TextCheck DatumEllenorzo(std::string mezo, DatumFeltetel f = {});
// Makes every date field of every window refuse, when it is left, a date the calendar does not
// have (2015.02.30) or one typed half: the typed-date check of the program, a blank date let go.
// Whether the field may stay blank or must be of the data year is its window's to check on storing.
void DatumMezokTelepitese();

// Checks fields one after the other and keeps the first refusal.
class MezoEllenorzes {
 public:
  // The typed amount into `ertek` when it reads within [min, max].
  MezoEllenorzes& Szam(const std::string& szoveg, const std::string& mezo, double min, double max, double& ertek,
                       bool uresNulla = true);
  // The same, only checked.
  MezoEllenorzes& Szam(const std::string& szoveg, const std::string& mezo, double min, double max,
                       bool uresNulla = true);
  MezoEllenorzes& Egesz(const std::string& szoveg, const std::string& mezo, int64_t min, int64_t max,
                        int64_t& ertek);
  // A paper's number of copies: nothing typed is none, otherwise a whole number 0..999.
  MezoEllenorzes& Peldanyszam(const std::string& szoveg, const std::string& mezo, int& db);
  MezoEllenorzes& Datum(const std::string& szoveg, const std::string& mezo, DatumFeltetel f = {});
  MezoEllenorzes& Szamlaszam(const std::string& szoveg, const std::string& mezo, bool uresLehet = true);
  // Refuses with `uzenet` when `jo` is false.
  MezoEllenorzes& Feltetel(bool jo, const std::string& uzenet);
  // True when every field was accepted; otherwise the first refusal is shown.
  bool Rendben() const;
  const std::string& Hiba() const { return hiba_; }

 private:
  std::string hiba_;
};
