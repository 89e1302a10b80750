#pragma once
// The income certificate for the health-insurance benefits ("Jövedelemigazolás egészségbiztosítási
// ellátás megállapításához"): the regular health-insurance bases of the data year and the year
// before by month, the periods without income, the non-regular incomes and the contract wage.
#include <array>
#include <string>
#include <vector>

#include "certificates/common/KilepoAdatok.h"
#include "core/files/Rekordok.h"

// The employee's results and wage-item lines of the year before the data year, read from its
// folder in the working folder. A missing folder or month is no data for it: nothing is created.
struct ElozoEviAdatok {
  std::array<std::vector<BJtype>, 12> eredmenyek;
  std::array<std::vector<JRtype>, 12> tetelek;
};
ElozoEviAdatok ElozoEviAdatokBetoltese(int32_t ssz);

// Whether the year before the data year belongs to the relationship.
bool ElozoEvReszt(const JVtype& jv);

// The absence periods of the relationship (the year before too when it takes part), collected into
// "KIESOMUN.DTA" and read back in order.
std::vector<KIESOMUNtype> EgbiztKiesoIdok(const JVtype& jv);

struct NemRendszeresJovedelem {
  std::string kifizetes;  // payment date of the month's first result, empty without one
  std::string tol, ig;
  std::string nev;
  double osszeg = 0;
};

struct EgbiztAdatok {
  std::array<double, 12> elozo{}, aktualis{};  // the months' bases, sums of rounded bases
  double elozoOssz = 0, aktualisOssz = 0;      // the totals, sums of unrounded bases
  std::vector<std::string> kiesoSorok;         // the periods' rows, at most 36
  std::vector<NemRendszeresJovedelem> nemRendszeres;
  double nemRendszeresOssz = 0;
  double alapber = 0;
};
inline constexpr int kKiesoSorMax = 36;

EgbiztAdatok EgbiztOsszesites(const KilepoAdatok& a, const ElozoEviAdatok& elozo,
                              const std::vector<KIESOMUNtype>& kieso, double alapber);

// Writes `peldany` copies into the open print file.
void EgbiztIgazolasNyomt(const KilepoAdatok& a, const EgbiztAdatok& e, int peldany);

// Reads what the certificate needs besides `a` (the year before, the absence periods) and writes
// `peldany` copies. A zero `alapber` is looked up from the standing wage items.
void UjEgbiztIgazolas(const KilepoAdatok& a, double alapber, int peldany);
