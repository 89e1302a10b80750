#pragma once
// The yearly pension-insurance data sheet ("NYENYI") of one relationship: who employs whom, the
// insured period of the data year with its calendar and proportional service days, the year's
// pension-contribution base, contribution and social contribution tax, the job, the working
// time, the private pension fund and the periods without insurance or pay. Printed from one value
// per relationship, read once for everyone the run prints:
//
//   NYENYIev ev;
//   NyomtatasKezdes();
//   for (const JVtype& jv : kivalasztott) NYENYIlap(ev.Adatok(SzemelyErtek(d, jv, munka), "2016.01.15"));
//   NyomtatasVege();
#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "certificates/common/KilepoAdatok.h"
#include "core/files/Rekordok.h"
#include "masterdata/domain/Szemely.h"
#include "payroll/Rekordok.h"

// The employer's identifiers kept with the returns' master data ("Törzsszám" is printed as the
// pension insurance account number). That data belongs to the return export above us, so the
// program connects the reader at start-up; unconnected, the register's tax number is used.
struct BevallasiMunkaltato {
  std::string torzsszam;
  std::string adoszam;
};
extern std::function<BevallasiMunkaltato()> BevallasiMunkaltatoAdatai;

struct NYENYIadatok {
  Szemely szemely;                                  // employee, relationship, job entry in force
  std::array<std::vector<BJtype>, 12> eredmenyek;   // the relationship's results, months 1..12
  std::array<std::vector<HMIDtype>, 12> munkaido;   // its working-time records
  std::vector<NYPtype> penztarak;                   // the employee's pension fund memberships
  std::vector<KIESOMUNtype> kiesok;                 // the relationship's runs of equal day status
  BevallasiMunkaltato munkaltato;
  bool kifizetohely = false;                        // the company is a social-security paying agent
  std::string kelte;                                // the issue date printed
};

// The insured period of the data year and the year's totals.
struct NYENYIidoszak {
  BJtype ev;                 // the year's results added up
  int utolsoHo = 0;          // the last month with a result, 0 when none
  std::string tol, ig;       // the insured period
  int naptariNapok = 0;
};
NYENYIidoszak NYENYIbiztositasiIdo(const NYENYIadatok& a);

// The proportional service days between two dates of the data year: the calendar days of the
// months up to `ig`, in the proportion the gross bears to the minimum wage of the period (at most
// whole), plus the days of the benefits that count as service; never more than the calendar days.
// Members of partnerships and sole traders get none.
int NYENYIaranyosNapok(const NYENYIadatok& a, const std::string& tol, const std::string& ig);

// Writes the sheet into the open print job, ending with a page break.
void NYENYIlap(const NYENYIadatok& a);

// The year's files the sheets read (the local copies, refreshed first), read once for a run.
class NYENYIev {
 public:
  NYENYIev();
  NYENYIadatok Adatok(const Szemely& sz, const std::string& kelte) const;

 private:
  KilepoEv ev_;
  mutable std::vector<DolgozoRekordHelyek> munkaido_;  // the working time of months 1..12
  std::map<std::pair<int32_t, int32_t>, std::vector<KIESOMUNtype>> kiesok_;
  BevallasiMunkaltato munkaltato_;
};

// The sheets of the relationships given, one after another in one portrait job, then the
// preview. A relationship whose employee is missing is passed over. The job entry printed is the
// one in force on the exit date when the relationship ends in the data year, else on 31 December.
void TobbNYENYInyomtatas(const std::vector<JVtype>& jogviszonyok, const std::string& kelte);
