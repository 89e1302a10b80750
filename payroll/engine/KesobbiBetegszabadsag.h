#pragma once
// The year's sick-leave days are counted month by month: a working time stored for a month moves
// where the year's limit falls in the later months' recorded calculations. Their days beyond it
// are the insurer's sick pay, not the employer's sick-leave pay; the calculation was valued with
// the clerk's answers, so it is named for her rather than worked again.
#include <cstdint>
#include <string>
#include <vector>

// A recorded calculation of a month after the one changed, with its sick-leave days and how many
// of them fall beyond the year's limit.
struct KesobbiBetegszabadsag {
  int honap = 0;
  int32_t hanyadik = 0;
  int32_t napok = 0;
  int32_t tul = 0;
};

// The relationship's recorded calculations of the months after `honap` that hold sick-leave days,
// counted from January in month and file order against the year's `keret` days, as the tied
// working times stand. Each month is read through the employee's kept places. `sajatNapok`: the
// sick-leave days of a working time of `honap` a change is about to tie, counted as tied already,
// so that what the change leaves is known before it is written.
std::vector<KesobbiBetegszabadsag> KesobbiBetegszabadsagok(int honap, int32_t ssz, int32_t jvssz, double keret,
                                                           int32_t sajatNapok = 0);

// The clerk's words for each calculation whose days beyond the limit moved between `elotte` and
// `utana` (before and after the store): with the sick-leave pay that moves by the daily absence
// fee its result holds and the employee's sick-leave percentage `betegszaz`.
std::vector<std::string> KesobbiBetegszabadsagUzenetek(int32_t ssz, int32_t jvssz,
                                                       const std::vector<KesobbiBetegszabadsag>& elotte,
                                                       const std::vector<KesobbiBetegszabadsag>& utana,
                                                       double keret, double betegszaz);
