#pragma once
// The synthetic payroll office the benchmark measures: a temporary program folder P and working
// folder W, one company's year written through the program's own record files, the company
// register and the operators' rights. Everything comes from a fixed seed, so two runs measure
// the same data.
#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/Rekordok.h"
#include "payroll/Rekordok.h"
#include "payroll/engine/KezeloKerdes.h"

namespace bench {

// A small deterministic generator (the same numbers on every machine and library).
class Veletlen {
 public:
  explicit Veletlen(uint64_t mag) : s_(mag) {}
  uint64_t Kov() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 7;
    s_ ^= s_ << 17;
    return s_;
  }
  int Egesz(int tol, int ig) { return tol + static_cast<int>(Kov() % static_cast<uint64_t>(ig - tol + 1)); }
  bool Esely(int szazalek) { return Egesz(1, 100) <= szazalek; }

 private:
  uint64_t s_;
};

// The temporary folders; removed when the object goes.
struct Munkaterulet {
  Munkaterulet();
  // The folders of an office kept at `gyoker` (created when missing), left as they are when the
  // object goes: an office generated once and opened by several processes one after the other.
  explicit Munkaterulet(const std::string& gyoker);
  ~Munkaterulet();
  Munkaterulet(const Munkaterulet&) = delete;
  Munkaterulet& operator=(const Munkaterulet&) = delete;
  std::string gyoker, P, W;
  bool megtartott = false;
};

// What was generated, for the rows that time it.
struct Ceg {
  int dolgozok = 0;
  int jogviszonyok = 0;
  int jogcimek = 0;        // items of the central wage-item catalogue
  int allandoTetelek = 0;  // standing wage items of every relationship
  int letiltasok = 0;
  int egyszerusitett = 0;  // relationships of simplified employment (paid, never calculated)
  int cegek = 0;
  int kezelok = 0;
  int jogok = 0;           // records of the rights file
};

inline constexpr const char* kCegMappa = "CEG0001";

// The month the whole-month row runs: the entrants, leavers and sick days of the office are in it.
inline constexpr int kFutoHonap = 6;

// The answers the office's clerk gives when a calculation asks: the hours of an overtime or shift
// line, the absence fee and the sick-pay average the program proposes, yes to its corrections.
class IrodaiValaszok : public SzkriptesKerdes {
 public:
  bool IgenNem(const std::string& kerdes) override;
  std::optional<double> Szorzo(const std::string& szoveg, double alap) override;
  std::optional<double> TavolletiDij(SzamfejtesKornyezet& k, const JRtype& sor) override;
  std::optional<double> AtlagNapi(SzamfejtesKornyezet& k) override;
  // The hours worked in the month of the calculation about to run, as an hourly paid employee's
  // month is typed in: the hours of the days worked.
  void Munkaido(const HMIDtype& h);

 private:
  double munkaorak_ = 0;
};

// Sets up P and W, opens the company's year once (every data file created), and fills the year
// with `dolgozok` employees; then the register of `cegek` companies (this one the first) and
// the rights of `kezelok` operators in each of them. Leaves the company current.
Ceg CegGeneralas(const Munkaterulet& m, int dolgozok, int cegek, int kezelok);
// What was generated written beside the office's folders, for the processes that open it later.
void CegIras(const Munkaterulet& m, const Ceg& c);
// Opens an office `CegGeneralas` left (and `CegIras` described) in another process: the program
// state it left (folders, dates, clock, the company current and its year opened) and its counts.
Ceg CegMegnyitas(const Munkaterulet& m);

// A block of an account number (eight or sixteen digits) with its digit 8 set so that the block
// passes the giro check a bank makes.
std::string GiroBlokk(std::string blokk);
// Byte copy of a file (the untimed restore before a run that changes its file).
void Masol(const std::string& honnan, const std::string& hova);
// Removes a folder tree (ignores a missing one).
void Torol(const std::string& ut);

// The first calculation of relationship `jv`, on job entry 1: its result with a new result's
// defaults, and an item line of it with the code `kod` as given.
BJtype ElsoEredmeny(const JVtype& jv);
JRtype ElsoTetel(const JVtype& jv, const std::string& kod);

}  // namespace bench
