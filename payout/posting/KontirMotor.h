#pragma once
// The posting engine: the recorded payroll results of a month turned into posting lines, one per
// wage item (or derived amount), work number and cost centre, with the accounts of the posting
// rules, in the work file "MUNKA.DTA" of the program folder, sorted by code.
#include <functional>
#include <string>
#include <vector>

#include "payout/Rekordok.h"

// P/MUNKA.DTA, this copy's own (SajatPeldanyFajl).
std::string MunkaFajl();

// Refreshes the local copies the engine reads for month `honap` (the month's work-number split
// is created empty in the working folder first when missing). A copy of an existing file that
// fails is named to the user and ends the work (OperationCancelled) before anything is written.
void KontirMasolatokFrissitese(int honap);

// Builds the posting lines of month `honap` (1..12) into "MUNKA.DTA". `irsz`: only relationships
// whose workplace postcode begins with it (empty: all); `msz`: only the share of that work number
// (empty: the whole amount); `uj` empties the work file first, otherwise the lines are added to
// it; `ktsgbont` attaches every line's cost centre even without a postcode or work number.
// `csik` follows the work (0..100). Reads the local copies; the shared buffers of the relationship,
// the job entry and the bank account come back as they were. Every relationship of the month is
// posted, however many. Posting rules that are missing or empty stop the run before anything is
// written, told by the file's name.
void KontirTablaEpites(int honap, const std::string& irsz, const std::string& msz, bool uj, bool ktsgbont,
                       const std::function<void(int)>& csik = {});

// The lines of "MUNKA.DTA" in file order (none when it is missing).
std::vector<KONTSORtype> MunkaSorok();
// Rewrites "MUNKA.DTA" with `sorok`, in their order.
void MunkaIras(const std::vector<KONTSORtype>& sorok);
// Sorts `sorok` by code (a stable order: equal codes keep theirs).
void MunkaRendezes(std::vector<KONTSORtype>& sorok);
