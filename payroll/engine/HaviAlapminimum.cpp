#include "payroll/engine/HaviAlapminimum.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <map>

#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/EvesParameterek.h"
#include "payroll/engine/EvesAllandok.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/engine/SzjaHonap.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/results/NettoKifizetes.h"

namespace {

namespace ea = evesallando;

double R(double x) { return static_cast<double>(KerekitParosra(x)); }
// Bases are whole forints: what is below half of one is no difference.
bool Mas(double a, double b) { return std::fabs(a - b) >= 0.5; }

// The claim's text: one digit of flags, the insured days in two, the wage floor in base 36 in seven.
constexpr const char* kJegyek = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kMunkaidovel = 1, kEgesz = 2, kElutasitva = 4;  // the refused bases: 4, 8 and 16
constexpr size_t kBerHossz = 7;

int JegyErteke(char c) {
  const char* p = std::strchr(kJegyek, c);
  return c != 0 && p ? static_cast<int>(p - kJegyek) : -1;
}

// Every calculation of the relationship's month counts in it, simplified employment apart: an
// individual one's bases are the month's as much as a normal one's.
bool Szamitott(const BJtype& r) { return r.efjell <= 0; }

// The base a line of the calculation is reckoned on, when it is one of the three: its place.
int AlapHelye(const JRtype& t) {
  switch (t.szamol) {
    case 6: return 0;
    case 7: return 1;
    case 4: return 2;
    default: return -1;
  }
}

// A percentage line's amount on base `alap`, held to its monthly maximum and minimum, in either of
// the orders the calculation's steps multiply in.
std::pair<double, double> SorErteke(const JRtype& t, double alap) {
  auto korlat = [&](double a) {
    if (t.hmax > 0 && a > t.hmax) a = t.hmax;
    if (t.hmin > 0 && t.hmin > a) a = t.hmin;
    return a;
  };
  return {korlat(Kerekit(0, t.erteke / 100 * alap)), korlat(Kerekit(0, t.erteke * alap / 100))};
}

// Sets the calculation's stored bases to `uj` and works again the contribution lines reckoned on
// them: the pension, health and labour market contributions, the social contribution tax and any
// other percentage line of a base, with the totals they are summed in. A line whose amount is not
// its rate of its base was given by hand and stays; the allowance lines are the month's own decision.
void AlapokUjra(BJtype& r, std::vector<JRtype>& sorok, const JarulekAlapok& uj, const CONFIGtype& config) {
  const JarulekAlapok regi = TaroltAlapok(r);
  r.anyugdd = uj[0];
  r.aegbiztd = uj[1];
  r.TBalap = uj[2];
  for (JRtype& t : sorok) {
    const int b = AlapHelye(t);
    if (b < 0 || t.noveli || t.egyseg != 1 || !Mas(uj[static_cast<size_t>(b)], regi[static_cast<size_t>(b)])) continue;
    if (KodKezdete(t.kod, "44") || KodKezdete(t.kod, "4301") || KodKezdete(t.kod, "4302") || KodKezdete(t.kod, "6") ||
        KodKezdete(t.kod, "51"))
      continue;
    if (config.adomod == 1 && KodKezdete(t.kod, "2121")) continue;
    const auto [e1, e2] = SorErteke(t, t.sz_alap);
    if (t.sz_ert != e1 && t.sz_ert != e2) continue;
    const double alap = Kerekit(2, t.sz_alap + uj[static_cast<size_t>(b)] - regi[static_cast<size_t>(b)]);
    const double ertek = SorErteke(t, alap).first;
    const double kulonbseg = ertek - t.sz_ert;
    t.sz_alap = alap;
    t.sz_ert = ertek;
    if (!t.foglalk) VonandoOsszegzese(r, t, kulonbseg, 0);
    else if (KodKezdete(t.kod, "2121")) r.szocado += kulonbseg;
    else if (KodKezdete(t.kod, "3121")) r.euszolg += kulonbseg;
  }
}

std::string Ft(double x) { return SzamTagol(0, '\'', x) + " Ft"; }

}  // namespace

bool AlapminimumAla(int32_t jelleg) {
  return jelleg == 1 || jelleg == 7 || jelleg == 24 || jelleg == 53;
}

AlapminimumIgeny AlapminimumIgenye(const BJtype& r) {
  AlapminimumIgeny i;
  i.sajat = TaroltAlapok(r);
  const std::string& s = r.alapminimum;
  if (s.size() != 3 + kBerHossz) return i;
  const int jelzo = JegyErteke(s[0]);
  const int n1 = JegyErteke(s[1]), n2 = JegyErteke(s[2]);
  if (jelzo < 0 || jelzo >= 32 || n1 < 0 || n1 > 9 || n2 < 0 || n2 > 9) return i;
  int64_t ber = 0;
  for (size_t j = 3; j < s.size(); ++j) {
    const int d = JegyErteke(s[j]);
    if (d < 0) return i;
    ber = ber * 36 + d;
  }
  i.van = true;
  i.sajat = {r.sajatNyAlap, r.sajatEgAlap, r.sajatTBalap};
  i.ber = static_cast<double>(ber);
  i.biztositottNapok = (jelzo & kEgesz) ? -1 : n1 * 10 + n2;
  i.munkaidovel = (jelzo & kMunkaidovel) != 0;
  for (size_t b = 0; b < 3; ++b) i.elutasitva[b] = (jelzo & (kElutasitva << b)) != 0;
  return i;
}

void AlapminimumIgenyIras(BJtype& r, const AlapminimumIgeny& i) {
  r.sajatNyAlap = i.sajat[0];
  r.sajatEgAlap = i.sajat[1];
  r.sajatTBalap = i.sajat[2];
  int jelzo = (i.munkaidovel ? kMunkaidovel : 0) | (i.biztositottNapok < 0 ? kEgesz : 0);
  for (size_t b = 0; b < 3; ++b)
    if (i.elutasitva[b]) jelzo |= kElutasitva << b;
  const int napok = std::clamp(i.biztositottNapok, 0, 99);
  std::string s{kJegyek[jelzo], kJegyek[napok / 10], kJegyek[napok % 10]};
  // Seven base-36 digits hold any monthly wage floor a relationship could be given.
  std::string ber(kBerHossz, '0');
  auto b = static_cast<int64_t>(std::max(0.0, i.ber));
  for (size_t j = kBerHossz; j-- > 0 && b > 0; b /= 36) ber[j] = kJegyek[b % 36];
  r.alapminimum = s + ber;
}

JarulekAlapok AlapminimumPadlo(const AlapminimumIgeny& i) {
  if (!i.van) return {};
  const double s = i.ber, n = ea::kHaviNapok;
  JarulekAlapok p;
  if (i.biztositottNapok < 0) {
    p = {s, R(s * ea::kEgbiztAlapSzorzo), R(s * ea::kSzochoAlapSzorzo)};
  } else {
    const double napok = i.biztositottNapok;
    p = {R(napok * (s / n)), R(napok * ea::kEgbiztAlapSzorzo * (s / n)), R(napok * ea::kSzochoAlapSzorzo * (s / n))};
  }
  for (size_t b = 0; b < 3; ++b)
    if (i.elutasitva[b]) p[b] = 0;
  return p;
}

JarulekAlapok TaroltAlapok(const BJtype& r) { return {r.anyugdd, r.aegbiztd, r.TBalap}; }

void AlapminimumHozzaadas(HaviAlapminimumMasok& h, const BJtype& r) {
  const AlapminimumIgeny i = AlapminimumIgenye(r);
  const JarulekAlapok t = TaroltAlapok(r), p = AlapminimumPadlo(i);
  ++h.db;
  h.munkaidos = h.munkaidos || i.munkaidovel;
  for (size_t b = 0; b < 3; ++b) {
    h.tarolt[b] += t[b];
    h.sajat[b] += i.sajat[b];
    h.padlo[b] = std::max(h.padlo[b], p[b]);
    if (i.munkaidovel) h.munkaidosPadlo[b] = std::max(h.munkaidosPadlo[b], p[b]);
  }
}

HaviAlapminimumMasok AlapminimumHonapja(int honap, int32_t ssz, int32_t jvssz, int32_t kiveve) {
  HaviAlapminimumMasok h;
  for (const BJtype& r : DolgozoEredmenyei(BERJutvonal(honap), ssz))
    if (r.ssz == ssz && r.jvssz == jvssz && (kiveve == 0 || r.hanyadik != kiveve) && Szamitott(r))
      AlapminimumHozzaadas(h, r);
  return h;
}

JarulekAlapok HaviAlapminimumAlapok(const HaviAlapminimumMasok& h) {
  const JarulekAlapok& padlo = h.munkaidos ? h.munkaidosPadlo : h.padlo;
  JarulekAlapok m;
  for (size_t b = 0; b < 3; ++b) m[b] = std::max(h.sajat[b], padlo[b]);
  return m;
}

bool AlapminimumRogzitheto(const SzamfejtesKornyezet& k) {
  if (!k.alapminimumMasok) return true;
  const HaviAlapminimumMasok most =
      AlapminimumHonapja(k.honap, k.eredmeny.ssz, k.eredmeny.jvssz, k.eredmeny.hanyadik);
  const HaviAlapminimumMasok& o = *k.alapminimumMasok;
  if (most.db != o.db || most.munkaidos != o.munkaidos) return false;
  for (size_t b = 0; b < 3; ++b)
    if (Mas(most.tarolt[b], o.tarolt[b]) || Mas(most.sajat[b], o.sajat[b]) || Mas(most.padlo[b], o.padlo[b]) ||
        Mas(most.munkaidosPadlo[b], o.munkaidosPadlo[b]))
      return false;
  return true;
}

AlapminimumTorlesIrasai AlapminimumTorleskor(int honap, int32_t ssz, int32_t jvssz, int32_t torolt,
                                             const CONFIGtype& config) {
  AlapminimumTorlesIrasai ki;
  const std::optional<JVtype> jv = JogviszonyMost(ssz, jvssz);
  if (!jv || !AlapminimumAla(jv->jelleg)) return ki;
  // The remaining calculations the minimum concerns, with their places.
  std::vector<std::pair<int64_t, BJtype>> maradok;
  HaviAlapminimumMasok h;
  int64_t n = 0;
  ForEachRecord(BERJutvonal(honap), BJtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
    const int64_t hely = n++;
    if (rec::GetI32(p) != ssz || rec::GetI32(p + 4) != jvssz || rec::GetI32(p + 12) == torolt) return;
    BJtype r;
    r.FromBytes(p);
    if (!Szamitott(r)) return;
    AlapminimumHozzaadas(h, r);
    maradok.emplace_back(hely, r);
  });
  if (maradok.empty()) return ki;
  const JarulekAlapok m = HaviAlapminimumAlapok(h);
  JarulekAlapok kulonbseg;
  bool mozdul = false;
  for (size_t b = 0; b < 3; ++b) {
    kulonbseg[b] = m[b] - h.tarolt[b];
    mozdul = mozdul || Mas(kulonbseg[b], 0);
  }
  if (!mozdul) return ki;
  // The month's difference goes to the first open calculation in the month's order, as the income
  // tax allowances a deletion frees do; a closed one has been paid and declared as it stands.
  const std::pair<int64_t, BJtype>* cel = nullptr;
  for (const auto& c : maradok)
    if (!cel && !Lezart(c.second)) cel = &c;
  if (!cel) return ki;
  const int64_t hely = cel->first;
  BJtype r = cel->second;
  std::vector<std::pair<int64_t, JRtype>> regiek;
  n = 0;
  ForEachRecord(BERDutvonal(honap), JRtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
    const int64_t i = n++;
    if (rec::GetI32(p) != ssz || rec::GetI32(p + 4) != jvssz || rec::GetI32(p + 12) != r.hanyadik) return;
    regiek.emplace_back(i, JRtype{});
    regiek.back().second.FromBytes(p);
  });
  std::vector<JRtype> sorok;
  for (const auto& s : regiek) sorok.push_back(s.second);
  ki.elotte.emplace_back(hely, r);
  JarulekAlapok uj = TaroltAlapok(r);
  for (size_t b = 0; b < 3; ++b) uj[b] += kulonbseg[b];
  AlapokUjra(r, sorok, uj, config);
  // The family contribution allowance is taken against the contributions just worked again: the
  // calculation keeps what it took of the month's allowance.
  SzjaKedvezmenyUjraertekeles(r, sorok, *jv, SzjaKedvezmenyeElvett(r, sorok));
  ki.eredmenyek.emplace_back(hely, r);
  for (size_t i = 0; i < sorok.size(); ++i) {
    if (i >= regiek.size()) ki.ujSorok.push_back(sorok[i]);
    else if (sorok[i].ToBytes() != regiek[i].second.ToBytes()) ki.tetelek.emplace_back(regiek[i].first, sorok[i]);
  }
  return ki;
}

std::string AlapminimumUzenet(const BJtype& elotte, const BJtype& utana) {
  auto jarulek = [](const BJtype& r) { return JarulekokEsAdokEHONelkul(r) - LevontSzja(r); };
  return "A(z) " + std::to_string(utana.ssz) + "/" + std::to_string(utana.jvssz) + " jogviszony " +
         std::to_string(utana.hanyadik) +
         ". számfejtése viseli a hónap vállalkozói járulékalap-minimumát: a nyugdíjbiztosítási alap " +
         Ft(elotte.anyugdd) + " helyett " + Ft(utana.anyugdd) + ", az egészségbiztosítási alap " + Ft(elotte.aegbiztd) +
         " helyett " + Ft(utana.aegbiztd) + ", a szocho alap " + Ft(elotte.TBalap) + " helyett " + Ft(utana.TBalap) +
         "; a levont járulékok " + Ft(jarulek(elotte)) + " helyett " + Ft(jarulek(utana)) + ", a kifizetendő " +
         Ft(NettoKifizetendo(elotte)) + " helyett " + Ft(NettoKifizetendo(utana)) + ".";
}
