#pragma once
// The routines of the job entries without their windows: the list lines of a relationship's
// entries, the hour and position rules of the editor, recording an entry into "JOGVMUNK.DTA" and
// deleting one into its store.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/files/RekordMuveletek.h"
#include "masterdata/Rekordok.h"

// --- Lists ---

extern const char* const kMunkaListaFejlec;
// The line of entry `m`, record `n` of the file, in a relationship's list.
std::string MunkaListaSor(const JVMtype& m, int64_t n);

struct MunkaListaTetel {
  std::string sor;
  int32_t JVMssz = 0;
};
// The entries of relationship `jvssz` of employee `ssz` in `utvonal`, in file order.
std::vector<MunkaListaTetel> MunkaLista(const std::string& utvonal, int32_t ssz, int32_t jvssz);

// --- Editor rules ---

// The weekly hours that follow typed daily hours (five days, halves to the even number, at least
// two digits); nothing from 20 daily hours up, where the weekly field is left as it is.
std::optional<std::string> HetiOraNapibol(const std::string& napi);
// The position an occupation code implies: 1 "Szellemi" below "5", else 0 "Fizikai"; nothing for
// an empty code.
std::optional<int> FmodFeorbol(const std::string& feor);

// --- Recording ---

// Appends the new entry `m` to W/C/Y/JOGVMUNK.DTA: `egyediSsz` one above the file's highest and
// `JVMssz` one above its relationship's highest; `pozicio` receives its record number.
void MunkaBejegyzesFelvetel(JVMtype& m, int64_t& pozicio);
// Writes the edited entry back over the record of the same employee, relationship and serial,
// found from `pozicio`, while it is the one `olvasott` expects. An entry written otherwise than the
// file held it is followed by the relationship's recorded calculations, the clerk told what moved.
VisszairasEredmeny MunkaBejegyzesVisszairas(JVMtype& m, int64_t& pozicio, OlvasottRekord<JVMtype>& olvasott);

// --- Deletion ---

struct MunkaTorlesEredmeny {
  enum Allapot { Torolve, Rogzitett, NemTalalhato } allapot = Torolve;
  int honap = 0;  // with Rogzitett: the first month that names the entry
};
// Deletes entry `JVMssz` of relationship `jvssz` of employee `ssz`, expected at record `n` of
// W/C/Y/JOGVMUNK.DTA, into "TORLJOGVMUNK.DTA"; refused while a month's payroll results or working
// time name it. `azon` (the relationship's stored identifier) names it in the usage log, which
// gets its line only when the entry was deleted.
MunkaTorlesEredmeny MunkaBejegyzesTorles(int64_t n, int32_t ssz, int32_t jvssz, int32_t JVMssz, const std::string& azon);
