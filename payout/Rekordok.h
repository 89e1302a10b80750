#pragma once
// Record types of pay-out, transfers and data exchange.
#include <array>
#include <cstdint>
#include <string>

#include "core/files/Record.h"

// One line of the monthly tax-transfer register ("UTAL<year>.DTA"), 2232 bytes: twelve month
// blocks of twenty values each. Reserved bytes are kept as read.
struct UTALtype : rec::Record<UTALtype, 2232> {
  static constexpr int kErtekek = 20;
  std::string kod;       // line number and a point, padded to 8
  std::string nev;       // line name
  std::string szamla;    // collection account of the tax authority
  std::array<std::array<double, kErtekek>, 12> ertek{};  // [month 0..11][value 0..19]
  int32_t adonem = 0;    // tax-type number, 0 when none
  uint8_t tartalek = 0;  // reserved byte
  static const rec::Layout<UTALtype>& layout();
};

// The posting rule of a wage item ("KONT<year>.DTA", central and company), 157 bytes.
struct KONTtype : rec::Record<KONTtype, 157> {
  std::string kod;        // wage-item code, padded to 8
  std::string nev;        // text
  std::string tartozik;   // debit account
  std::string kovetel;    // credit account
  std::string ures1;      // always empty
  std::string munkaszam;  // work-number filter; empty: every work number
  std::string tovabb;     // counter-account for forwarding to account classes 6 and 7
  std::string ures2;      // always empty
  std::string ures3;      // always empty
  static const rec::Layout<KONTtype>& layout();
};

// One posting line ("MUNKA.DTA" of the program folder), 112 bytes: a wage item's or a derived
// amount's total for one work number and cost centre, with its accounts.
struct KONTSORtype : rec::Record<KONTSORtype, 112> {
  std::string kod;        // wage-item code, or the code of a derived line; empty in a summary line
  std::string nev;        // text
  double osszeg = 0;      // amount in forints
  std::string tartozik;   // debit account
  std::string kovetel;    // credit account
  std::string munkaszam;  // work number
  std::string ktsghely;   // cost centre
  static const rec::Layout<KONTSORtype>& layout();
};

// One record of the posting export "KONTIROZ.DTA" read by the bookkeeping program, 248 bytes.
// The fields without a name of ours hold the constants the bookkeeping program expects.
struct KONTIROZtype : rec::Record<KONTIROZtype, 248> {
  int32_t nulla0 = 0;
  int32_t honap = 0;      // month 1..12
  std::string kod;        // first 7 characters of the wage-item code; empty for a summary line
  std::string nev;        // first 42 characters of the text
  uint8_t nulla59 = 0;
  int32_t nulla60 = 0;
  int32_t nulla64 = 0;
  uint8_t egy68 = 1;
  uint8_t nulla69 = 0;
  double nulla80 = 0;
  double egy88 = 1.0;
  double osszeg = 0;      // amount in forints
  std::array<double, 4> nulla104{};
  std::string munkaszam;  // work number, empty when none
  uint8_t nulla145 = 0;
  int32_t nulla148 = 0;
  std::string tartozik;   // debit account
  std::string kovetel;    // credit account
  double nulla176 = 0;
  double nulla184 = 0;
  uint8_t nulla192 = 0;
  uint8_t nulla193 = 0;
  std::array<double, 5> szaz200{100.0, 100.0, 100.0, 100.0, 100.0};
  uint8_t nulla240 = 0;
  static const rec::Layout<KONTIROZtype>& layout();
};

// One weekly wage item ("HETIBER.DTA"), 152 bytes.
struct HBtype : rec::Record<HBtype, 152> {
  int32_t ssz = 0;          // employee code
  int32_t jvssz = 0;        // relationship serial
  int32_t sorszam = 0;      // item serial within the relationship, 0 until stored
  std::string datum;        // pay date
  double elszam = 0;        // settled amount
  double levonas = 0;       // deduction from this payment
  double visszavont = 0;    // amount withdrawn by the monthly payroll
  std::string vvdatum;      // date of the last withdrawal
  double utalva = 0;        // part paid by bank transfer
  std::string megjegyz;     // comment
  std::string tartalek;     // reserved, always empty
  double adojarulek = 0;    // statutory deductions of a full weekly payroll
  double tartalek1 = 0;     // reserved
  double tartalek2 = 0;     // reserved
  bool teljes = false;      // full weekly payroll (true) or advance (false)
  static const rec::Layout<HBtype>& layout();
};

// The highest serial the weekly items of a relationship were ever given ("HETISZAM.DTA" of the
// year folder), 12 bytes. An item deleted leaves no trace in the weekly store, so without this a
// new item could be given the serial of one deleted.
struct HSZtype : rec::Record<HSZtype, 12> {
  int32_t ssz = 0;      // employee code
  int32_t jvssz = 0;    // relationship serial
  int32_t sorszam = 0;  // the highest item serial given
  static const rec::Layout<HSZtype>& layout();
};

// One employee bank transfer of the last transfer summary ("dolgozoutalas.dta" of the program
// folder), 112 bytes: what the bank export lets the operator tick one by one.
struct DUTALtype : rec::Record<DUTALtype, 112> {
  int32_t ssz = 0;        // employee code
  int32_t jvssz = 0;      // relationship number
  std::string nev;        // full name, padded to 40
  std::string munkakor;   // job title of the result's job entry, padded to 20
  double osszeg = 0;      // amount transferred, whole forints
  std::string szla;       // account number as stored
  int32_t hanyadik = 0;   // the calculation's number in the month: its pay line is chosen by it
  static const rec::Layout<DUTALtype>& layout();
};

// The bank export's output choice ("utalasdt.dta" of the company folder), 72 bytes.
struct UTALDTtype : rec::Record<UTALDTtype, 72> {
  int32_t formatum = 1;   // output format, 1..4 of the window's list
  std::string utvonal;    // output folder
  static const rec::Layout<UTALDTtype>& layout();
};

// One row of the monthly settlement of weekly payments ("htfile.dta" of the program folder),
// 312 bytes: a relationship's month (days, hours and the month's payroll figures) or one weekly
// payment of it. Rewritten at every run.
struct HTFILEtype : rec::Record<HTFILEtype, 312> {
  int32_t ssz = 0;            // employee code
  int32_t jvssz = 0;          // relationship serial
  std::string nev;            // employee name, padded to 40
  std::string irsz;           // workplace postcode (month row)
  std::string adoazon;        // tax identifier (month row)
  bool havi = false;          // month row (true) or weekly row
  std::string datum;          // first day of the month, or the weekly pay date
  double napiora = 0;         // daily working hours of the job entry
  int32_t naptari = 0, ledolgozott = 0, fizSzab = 0, fizUnnep = 0, betegSzab = 0, tappenz = 0, piheno = 0,
          fizTavollet = 0, fizNelkTavollet = 0;                  // days
  double ledolgOra = 0, fizSzabOra = 0, fizUnnepOra = 0, betegSzabOra = 0, tappenzOra = 0;   // hours
  double tavoldij = 0;        // daily absence fee
  double brutto = 0;          // gross; a weekly row's settled amount
  double ledolgBer = 0, fizUnnepBer = 0, fizSzabBer = 0, betegSzabBer = 0, tappenzBer = 0;
  double adoJarulek = 0;      // tax and contributions; a weekly row's statutory deductions
  double szja = 0, egbPenz = 0, egbTerm = 0, mepj = 0, nyugdij = 0;
  double rendszeres = 0;      // regular income
  double hetiOsszes = 0;      // settled amount of the month's weekly payments
  double levonas = 0;         // a weekly row's deduction; a month row's garnishments
  double netto = 0;           // a weekly row's bank transfer; a month row's month-end transfer
  double keszpenz = 0;        // a weekly row's cash; a month row's month-end cash
  static const rec::Layout<HTFILEtype>& layout();
};
