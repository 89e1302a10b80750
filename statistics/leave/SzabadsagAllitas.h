#pragma once
// The leave adjustment: every active relationship's leave record brought back to the base and
// age days and the children's days the employee is due this year, or only listed. The year
// opening runs the same routine, so the gathering and the writing live apart from the list.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct SzabadsagAllitasSor {
  int32_t ssz = 0, jvssz = 0;
  std::string nev;
  int32_t nyito = 0;                       // opening carry-over
  int32_t alapElozo = 0, alapIdei = 0;     // base and age days, stored and due
  int32_t kieg = 0;                        // other extra leave
  int32_t gyermekElozo = 0, gyermekIdei = 0;
  bool elter = false;                      // stored base or children's days differ from the due ones
  size_t jogviszony = 0;                   // its place in the relationship file
};

struct SzabadsagAllitasEredmeny {
  std::vector<SzabadsagAllitasSor> sorok;
  size_t jogviszonyDb = 0;   // records of the relationship file, each of them closing a page when it fills
};

// The rows of the active, not ended relationships of the year folder `evMappa` (kinds 47 and
// 48 left out) whose employee has a leave record, in the relationship file's order, with the
// values as they stood before the run. `modositas` stores the due days, `alapra` clears the
// opening carry-over; either writes DOLGSZAB.DTA whole under the company lock, after a safety
// copy DOLGSZAB.ELO beside it. A relationship whose employee is missing gets the message and
// no row. `allas` receives the progress in percent.
SzabadsagAllitasEredmeny SzabadsagAllitas(bool modositas, bool alapra, const std::string& evMappa,
                                          const std::function<void(int)>& allas = {});

// The safety copy a writing run leaves beside the leave file of `evMappa`.
std::string SzabadsagMentesFajl(const std::string& evMappa);
// Puts the safety copy back over the leave file; false when there is none.
bool SzabadsagMentesVisszaallitas(const std::string& evMappa);

// The list "Éves alap- és kiegészítő szabadságok" into the print file, already started; `lapsor`
// lines a page. The pages follow the relationship file: a page opens at the next relationship
// and closes when full or at the file's end, so a run over no relationships prints nothing.
void SzabadsagAllitasNyomtatas(const SzabadsagAllitasEredmeny& e, int lapsor);

// The whole run on the current year: the adjustment, the list and its preview.
void SzabadsagAllitasLista(bool modositas, bool alapra, const std::function<void(int)>& allas = {});
