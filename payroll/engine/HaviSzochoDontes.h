#pragma once
// The month decides every employer allowance with a monthly ceiling or a once-a-month grant: the
// social contribution tax allowance of a "44" code, the START and rehabilitation cards' bases and
// the vocational training contribution's reduction. They are worked out for the relationship's
// month as a whole, from all its calculations as they stand, and each calculation holds only its
// share: a second calculation never takes the ceiling again, a deleted or a lowering one moves the
// others' shares. Only employer charges move; nothing the employee is paid changes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/files/Rekordok.h"
#include "masterdata/Rekordok.h"
#include "payroll/Rekordok.h"

// One calculation of the month as recorded (or about to be): its result, its lines and the daily
// hours of the job entry it ran on.
struct HaviSzamfejtes {
  BJtype eredmeny;
  std::vector<JRtype> tetelek;
  double napiora = 0;
  // The days without pay of the working time it ran on (they lower a card's ceiling).
  int kiesoNap = 0;
  // Which of the month's days those are (bit 0: the 1st), where its working time was read: a day a
  // second job entry's calendar holds out of its own entry is no day off while another entry
  // worked it, so the month's days off are those every calendar holds off.
  std::optional<uint32_t> kiesoNapjai;
  // The calculation being recorded: a line the month gives it may be added to its lines.
  bool sorBovitheto = false;
};

// What besides the calculations the month is decided from.
struct HaviDontesAlapja {
  JVtype jogviszony;
  int32_t iskVegz = 0;  // the employee's schooling: a graduate's START card has a shorter first period
  CONFIGtype config;
  std::string adoszam;  // the company's tax number
  int honap = 0;
};

struct HaviDontes {
  std::vector<bool> valtozott;        // per calculation: a share it holds was changed
  std::vector<std::string> uzenetek;  // allowances the month refuses, in words for the clerk
};

// Decides the shares of the month's calculations `honap` (the relationship's, in recording
// order) in place. The figures are worked from each calculation's bases (its social contribution
// tax base, gross, the items kept out of the allowance, its allowance and card lines' codes and its
// job's daily hours), never from a share it holds, so deciding a decided month changes nothing.
HaviDontes SzochoHonapDontese(std::vector<HaviSzamfejtes>& honap, const HaviDontesAlapja& alap);

// The month's totals the return and the transfers carry: the "44" allowances granted, the card
// bases (START first and second period, rehabilitation) and the START lines' values, and the
// vocational training contribution charged.
struct SzochoHonapOsszegek {
  double kedvezmeny = 0, startAlap = 0, rehabAlap = 0, startErtek = 0, szakk = 0;
  bool operator==(const SzochoHonapOsszegek&) const = default;
};
SzochoHonapOsszegek SzochoHonapOsszegei(const std::vector<HaviSzamfejtes>& honap);

// The relationship's records of the month with their places, as the caller read them under its
// lock: where the recording's index says they lie, a month whose people have two calculations
// each is not read whole at every recording, which grew with the square of its size.
struct JogviszonyHaviRekordjai {
  std::vector<std::pair<int64_t, std::vector<uint8_t>>> eredmenyek;  // BERJ records, in file order
  std::vector<std::pair<int64_t, std::vector<uint8_t>>> tetelek;     // BERD records, in file order
};

struct HaviUjraSzamfejtes;
// The month's step of the social contribution shares: the month's calculations as the pass holds
// them (but simplified employment), the one being recorded decided with them, its daily hours
// `ujNapiora` and days without pay `ujKiesoNap` (its lines gain the one the month gives it). A
// closed calculation keeps what it holds. The numbers of those whose shares moved are added to
// `szamok`, the allowances the month refuses to `uzenetek`.
void HaviSzochoLepes(std::vector<HaviUjraSzamfejtes>& honap, const HaviDontesAlapja& alap, double ujNapiora,
                     int ujKiesoNap, std::vector<int32_t>& szamok, std::vector<std::string>& uzenetek,
                     std::optional<uint32_t> ujKiesoNapjai = std::nullopt);

// The days of a working time without pay from the employer (unpaid leave and absence, sick-pay
// days, days out of the relationship or its job entry, other days off), one bit a day from the 1st.
uint32_t KiesoNapjai(const HMIDtype& h);

// Fills each recorded calculation's days without pay from the working time tied to it in month
// `ho`'s file, where relationship `jv` has a card (nothing else needs them).
void KartyaKiesoNapjai(std::vector<HaviSzamfejtes>& honap, const JVtype& jv, int ho);

// The clerk's words for the re-valued calculations whose employer's charges alone moved, empty
// when there were none: one whose pay moved too is named on its own with both.
std::string UjraertekeltSzoveg(const std::vector<int32_t>& szamok);
