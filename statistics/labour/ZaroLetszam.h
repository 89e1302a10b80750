#pragma once
// "Negyedéves zárólétszám": the relationships in force on the last day of a quarter, by major
// group of their occupation code. The count is a plain function over the master data.
#include <array>
#include <functional>
#include <string>

#include "statistics/common/HaviAdatok.h"

// The last day of quarter `negyedev` (1-4) of `ev`, "yyyy.mm.dd".
std::string NegyedevVege(const std::string& ev, int negyedev);

// The row of an occupation code: 1-9 the major groups, 10 the armed forces (major group 0), and
// 0 when the code has no digit to classify by (the headcount puts such a relationship in row 10).
int FeorSor(const std::string& feor);

struct ZaroLetszamEredmeny {
  std::array<int, 11> sorok{};   // by row 1-10
  int ismeretlen = 0;            // of row 10, those with no usable occupation code
  int Osszes() const;            // the sum of the rows
};

ZaroLetszamEredmeny ZaroLetszamSzamitas(int negyedev, const std::string& irszam, const TorzsAdatok& torzs,
                                        const std::function<void(int)>& csik = {});

// Counts the quarter of the data year and writes the print file.
void NevesZaroLetszam(int negyedev, const std::string& irszam, const std::function<void(int)>& csik = {});
