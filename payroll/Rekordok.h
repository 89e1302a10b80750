#pragma once
// Record types of the monthly payroll: the recorded calculation, the month's working time and
// the garnishment movement.
#include <array>
#include <cstdint>
#include <string>

#include "core/files/Record.h"

// One recorded payroll calculation of a relationship for a month ("BERJ<mm>.DTA"), 672 bytes.
// Padding bytes between the fields are kept as read.
struct BJtype : rec::Record<BJtype, 672> {
  int32_t ssz = 0;
  int32_t jvssz = 0;
  int32_t JVMssz = 0;
  int32_t hanyadik = 0;
  int32_t modszer = 0;
  double EredetiBrut = 0;
  double brutto = 0;
  uint8_t szam_mod = 0;
  double kifizj = 0;
  double betegsz = 0;
  double tappenz = 0;
  double csaltam = 0;
  double ledolgoz = 0;
  double tavoldij = 0;
  double atlagker = 0;
  double TBalap = 0;
  double szocado = 0;
  bool jogosult = false;
  double KedvAlap = 0;
  double regiszocadokedv = 0;
  double jarkiegA = 0;
  double EKHOalap = 0;
  double anyugdd = 0;
  double aegbiztd = 0;
  double nyugdd = 0;
  double egbiztd = 0;
  double MNYP = 0;
  double adoalap = 0;
  double ktsg_ft = 0;
  double rendszeres = 0;
  double nem_rendsz = 0;
  double kifizal = 0;
  double szjam = 0;
  double szjak = 0;
  double szjakem = 0;
  double szjakek = 0;
  double CafjEHO27 = 0;
  double MEPJD = 0;
  double CafjSZJA = 0;
  double CafjEHO10 = 0;
  double euszolg = 0;
  double nettohoz = 0;
  double CafKedvA = 0;
  double CafAlap = 0;
  double LevEHOalap = 0;
  double LevontEHO = 0;
  double UtanaEHOalap = 0;
  double UtanaEHO = 0;
  double Szakk = 0;
  double Rehab = 0;
  double egyeble = 0;
  double ST1alap = 0;
  double ST2alap = 0;
  // The partner's or sole trader's own pension base, before the month's minimum base shares it out
  // (meaningful only beside `alapminimum`).
  double sajatNyAlap = 0;
  double csalkedvjar_a = 0;
  double csalkedvjar_o = 0;
  double csalkedvjar_t = 0;
  double cskj_tegb = 0;
  double cskj_pegb = 0;
  double cskj_nyj = 0;
  double csalkedv = 0;
  int32_t efjell = 0;
  std::string efkezd;
  std::string efvege;
  double kozteher = 0;
  std::string kifizdat;
  std::string rogzido;
  std::string torlido;
  int32_t rogzito = 0;
  std::string rogznev;
  std::string zdatum;
  double RehabKedvAlap = 0;
  // A 16-byte area: a text of 10 at its start, the last five bytes unused. The partner's or sole
  // trader's claim on the month's minimum contribution bases (`HaviAlapminimum.h`); blank (the
  // default's empty date) in an older calculation or one the minimum does not concern, whose
  // stored bases are then its own and which claims nothing.
  std::string alapminimum;
  // The byte after it: kLetiltasKezi where the clerk chose, at the minimum pension's question, to
  // give the garnishment by hand below it, so that a 0 typed then stays 0 when the garnishment is
  // decided again; 0 otherwise, as every record is made zeroed.
  uint8_t letiltasKezi = 0;
  static constexpr uint8_t kLetiltasKezi = 'K';
  // Set only in the deleted-calculation store: the highest number its relationship had in the
  // month when it was deleted. Every calculation numbered above it was made after the deletion.
  int32_t torlesSzam = 0;
  double EgyebSzochoKedv = 0;
  double EKHOtavol = 0;
  double SzakkAlapja = 0;
  // The own health insurance and social contribution tax bases beside `sajatNyAlap`.
  double sajatEgAlap = 0;
  double sajatTBalap = 0;
  double EHkedv = 0;
  static const rec::Layout<BJtype>& layout();
};

// The working-time calendar of a relationship for a month ("HMID<mm>.DTA"), 1824 bytes.
// The 42 day cells are a Monday-first grid of six weeks; cell k (1..42) is index k - 1 of the
// parallel arrays: `nap` (day of the month, 0 outside it) and `tipus` (day kind) of the day
// cell, `ora` (hours) and `telj` (performance %) of its hour block. The last 16 bytes of each
// hour block are reserved and kept as read.
struct HMIDtype : rec::Record<HMIDtype, 1824> {
  static constexpr int kNapok = 42;
  static constexpr int kSzamlalok = 30;
  int32_t ssz = 0;
  int32_t jvssz = 0;
  int32_t JVMssz = 0;
  int32_t hanyadik = 0;
  int32_t munkanap = 0;
  int32_t ures1 = 0;
  std::array<int32_t, kNapok> nap{};
  std::array<int32_t, kNapok> tipus{};
  std::array<double, kNapok> ora{};
  std::array<double, kNapok> telj{};
  std::array<int32_t, kSzamlalok> napszamlalo{};
  static const rec::Layout<HMIDtype>& layout();
};

// One garnishment movement ("TARTKOTMOZG.DTA", the work file "TKMID.DTA" and the older
// "TARTKM.DTA" files), 56 bytes.
struct TKMtype : rec::Record<TKMtype, 56> {
  int32_t ssz = 0;       // employee code
  int32_t ev = 0;        // year of the calculation
  int32_t ho = 0;        // month of the calculation, 1..12
  std::string hatsz;     // decision number of the garnishment
  double osszeg = 0;     // deducted amount; negative for a share that does not reduce the debt
  int32_t jvssz = 0;     // relationship number
  int32_t hanyadik = 0;  // calculation number within the month, 0 until recorded
  // Whether the row counts against the garnishment's remaining sum (kHatrabolVett: the rows so
  // marked of a calculation add up to what it took from it) or not (kHatrabolNem); rows written
  // before the mark leave the byte as the record was padded.
  uint8_t hatrabol = 0;
  static constexpr uint8_t kHatrabolVett = 'V', kHatrabolNem = 'N';
  static const rec::Layout<TKMtype>& layout();
};
// Whether a movement is money deducted from the pay for the beneficiary. The negative row the
// recording adds for a share that does not reduce the debt only keeps the debt right: the payslip,
// the pay register, the transfer summary and the posting all read the positive rows alone.
inline bool LevontMozgas(const TKMtype& m) { return m.osszeg > 0; }
