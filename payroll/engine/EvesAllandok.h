#pragma once
// Figures of the 2015 rules that are built into the calculation's routines rather than carried by
// a wage-item line or the year's statutory amounts. A new tax year changes them here and nowhere
// else.
namespace evesallando {

// Hours of a full-time day and week, and the monthly hours an hourly wage is reckoned on.
inline constexpr double kTeljesNapiOra = 8.0;
inline constexpr double kTeljesHetiOra = 40.0;
inline constexpr double kHaviOraszam = 174.0;

// Ceilings of the social contribution tax allowance bases: the researcher allowance ("4410"), the
// doctoral-training allowance ("4416") and every other "44" allowance; the three ceilings of the
// allowances "4411", "4412" and "4413", which do not follow the daily hours.
inline constexpr double kKutatoKedvPlafon = 500000.0;
inline constexpr double kDoktoriKedvPlafon = 200000.0;
inline constexpr double kSzochoKedvPlafon = 100000.0;
inline constexpr double kSzochoKedvPlafon4411 = 98150.0;
inline constexpr double kSzochoKedvPlafon4412 = 125840.0;
inline constexpr double kSzochoKedvPlafon4413 = 138424.0;

// The social contribution tax: its rate (on every base an allowance does not cover, a doctoral
// trainee's above the ceiling too); the allowances worth 12.5 % and 13.5 % of their base.
inline constexpr double kSzochoKulcs = 0.27;
inline constexpr double kSzochoKedvKulcsFel = 0.125;
inline constexpr double kSzochoKedvKulcsFelTeljes = 0.135;

// The vocational training contribution of an EVA company: twice the minimum wage at 1.5 %.
inline constexpr double kEvaSzakkMinimalberSzorzo = 2.0;
inline constexpr double kEvaSzakkKulcs = 0.015;

// The percentage health contribution withheld from an employee in a year, without a ceiling of
// the relationship's own.
inline constexpr double kEvesEHOKeret = 450000.0;
// The percentage health contribution on the incomes that carry its lower rate.
inline constexpr double kEHOKulcs = 0.14;

// Absence fee: the shift supplements count when shift hours make at least this share of the
// worked hours of the reference period; a month's on-call fee counts from this many forints.
inline constexpr double kMuszakOraArany = 0.3;
inline constexpr double kUgyeletiDijMinimum = 96.0;

// Average earnings for sick pay: the previous calendar year counts above this many insured
// days; the days looked back from the entitlement; the days a monthly contract wage is spread
// over when there is no history.
inline constexpr double kElozoEvNapok = 180.0;
inline constexpr int kVisszatekintesNapjai = 180;
inline constexpr double kHaviNapok = 30.0;

// Contribution floors of partners and sole traders, as multiples of the floor base (prorated over
// `kHaviNapok`).
inline constexpr double kEgbiztAlapSzorzo = 1.5;
inline constexpr double kSzochoAlapSzorzo = 1.125;
// Costs of a "125" line: the share set when none is, and the most that may be taken.
inline constexpr double kAlapKoltsegSzazalek = 10.0;
inline constexpr double kKoltsegHatar = 0.5;
// Sick-leave share the minimum-wage floor counts the sick days at.
inline constexpr double kBetegszabMinimumArany = 0.7;
// The daily sick pay is at most this many monthly minimum wages over 30 days.
inline constexpr double kTappenzPlafonSzorzo = 2.0;

// Personal income tax: the rate the allowances that reduce the tax base are worth, and the
// personal allowance as a share of the monthly minimum wage.
inline constexpr double kSzjaKulcs = 0.16;
inline constexpr double kSzemelyiKedvezmenyArany = 0.05;
// Family contribution allowance: the most a partner or sole trader may take, as a share of the
// gross, and the rates of the contributions it is taken from, in the order it is taken (health
// in kind, health in money, pension).
inline constexpr double kCsaladiJarulekVallalkozoArany = 0.17;
inline constexpr double kTermeszetbeniEgbiztKulcs = 0.04;
inline constexpr double kPenzbeliEgbiztKulcs = 0.03;
inline constexpr double kNyugdijjarulekKulcs = 0.10;
// The employee's labour-market contribution, which a weekly advance withholds beside them.
inline constexpr double kMunkaeropiaciJarulekKulcs = 0.015;

// The simplified public charge (EKHO) on the EKHO income: the employee's share and the employer's.
inline constexpr double kEkhoMunkavallaloiKulcs = 0.15;
inline constexpr double kEkhoMunkaltatoiKulcs = 0.2;

// Fringe benefits: the preferential part is taxed on this multiple of its value at the income
// tax rate and the lower health contribution; the rest at the higher health contribution.
inline constexpr double kCafeteriaSzorzo = 1.19;
inline constexpr double kCafeteriaEHOKedvezmenyes = kEHOKulcs;
inline constexpr double kCafeteriaEHO = 0.27;
// Preferential limits of the benefits, as shares of the monthly minimum wage or in forints.
inline constexpr double kOnsegelyezoArany = 0.3;        // self-help health fund
inline constexpr double kNyugdijPenztarArany = 0.5;     // voluntary pension fund
inline constexpr double kCsekelyAjandekArany = 0.1;     // small gift
inline constexpr double kIskolakezdesiArany = 0.3;      // school-start support, per child
inline constexpr double kSzepSzallasHatar = 225000.0;   // accommodation card
inline constexpr double kSzepVendeglatasHatar = 150000.0;  // catering card
inline constexpr double kSzepSzabadidoHatar = 75000.0;  // leisure card
inline constexpr double kEtkezesiHatar = 12500.0;       // workplace meals
inline constexpr double kErzsebetHatar = 8000.0;        // Erzsébet voucher
inline constexpr double kKulturalisHatar = 50000.0;     // cultural voucher: above it, taxed as wage
inline constexpr double kKepzesiArany = 2.5;            // school-system training cost
inline constexpr double kLakashitelHatar = 83000.0;     // housing-loan repayment support

// START and REHAB cards: the allowance base is capped at this multiple of the monthly minimum
// wage (1.5 for "START 1,5x" and "START Bónusz", 2 for the others); the second period of a
// "START 2x" card of a graduate starts this many months after the first.
inline constexpr double kStartMasfelszeres = 1.5;
inline constexpr double kStartKetszeres = 2.0;
inline constexpr int kStartDiplomasHonapok = 9;
// Rates of the allowance lines "4301" (first period) and "4302" (second period) by card.
inline constexpr double kStartKulcsAlap1 = 0.17, kStartKulcsAlap2 = 0.07;     // START, 2x, Plusz
inline constexpr double kStartKulcsExtra1 = 0.27, kStartKulcsExtra2 = 0.17;   // START Extra
inline constexpr double kStartKulcsBonusz1 = 0.27, kStartKulcsBonusz2 = 0.0;  // START Bónusz
inline constexpr double kRehabKulcs = 0.27;                                    // REHAB card
// The tax the employer still pays on a START card's allowance base in its first and second period.
inline constexpr double kStartFizetendo1 = 0.1, kStartFizetendo2 = 0.2;

// The tax base a family contribution allowance stands for: the allowance over the tax rate.
inline constexpr double kCsaladiJarulekAlapSzorzo = 6.25;

}  // namespace evesallando
