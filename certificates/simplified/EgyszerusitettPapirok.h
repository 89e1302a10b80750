#pragma once
// The papers of one simplified-employment payment (one engagement of a month): the payment list,
// the certificate and the employment contract. Each is a function of the person value and the
// payment, written into the open print job.
#include <optional>
#include <string>
#include <vector>

#include "masterdata/Rekordok.h"
#include "masterdata/domain/Szemely.h"
#include "payroll/Rekordok.h"

struct EgyszerusitettKifizetes {
  // The employee, the relationship with the engagement's first and last day as its entry and
  // exit date, and the job entry (daily hours, job and workplace).
  Szemely szemely;
  BJtype eredmeny;
  int honap = 0;
};

// The engagement's days; nothing (after a message) when the last day is before the first.
std::optional<int> EgyszerusitettNapok(const BJtype& r);

// A garnishment deducted from the payment, with its beneficiary.
struct EgyszerusitettLevonas {
  std::string hatsz;
  std::string kedvezmenyezett;
  double osszeg = 0;
};
// The movements of the payment from "TARTKOTMOZG.DTA" (the local copy, made empty when missing)
// and their beneficiaries from the garnishment register.
std::vector<EgyszerusitettLevonas> EgyszerusitettLevonasok(const BJtype& r, int honap);

// The payment list (with the garnishments deducted) or the certificate, one page; false when the
// engagement's days are wrong and nothing was printed.
bool EgyszKifizetesiJegyzek(const EgyszerusitettKifizetes& k, const std::vector<EgyszerusitettLevonas>& levonasok);
bool EgyszIgazolas(const EgyszerusitettKifizetes& k);
// The employment contract dated `kelte` ("éééé.hh.nn"); false when the days are wrong.
bool EgyszMunkaszerzodes(const EgyszerusitettKifizetes& k, const std::string& kelte);
