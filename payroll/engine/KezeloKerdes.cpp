/*
 * Answers the calculation's questions in two ways: from scripted queues, or through message boxes
 * and installed dialog functions. The scripted side notes most texts first, then takes the front
 * answer of the queue for that kind of question. The desktop side keeps no answers of its own and
 * forwards each request.
 */
#include "payroll/engine/KezeloKerdes.h"

#include "core/text/QFuggvenyekUnit.h"
#include "ui/Messages.h"

namespace {
// A queued nullopt is used up like a value, so a cancel can be scripted between answers: {5,
// nullopt, 7} gives 5, a cancel, 7, then cancels.
template <class T>
std::optional<T> Kovetkezo(std::deque<std::optional<T>>& sor) {
  if (sor.empty()) return std::nullopt;
  auto v = sor.front();
  sor.pop_front();
  return v;
}
}  // namespace

void SzkriptesKerdes::Uzenet(const std::string& szoveg) { elhangzott.push_back(szoveg); }

bool SzkriptesKerdes::IgenNem(const std::string& kerdes) {
  elhangzott.push_back(kerdes);
  // Tested first because front() on an empty deque is undefined.
  if (igenNem.empty()) return false;
  const bool v = igenNem.front();
  igenNem.pop_front();
  return v;
}

bool SzkriptesKerdes::IgenNemAlapNem(const std::string& kerdes) {
  alapNem.push_back(kerdes);
  // The qualified name bypasses virtual dispatch; the text lands in both lists.
  return SzkriptesKerdes::IgenNem(kerdes);
}

std::optional<std::string> SzkriptesKerdes::Ertekbekeres(const std::string& cim, const std::string& szoveg,
                                                         const std::string& alap) {
  elhangzott.push_back(cim + "|" + szoveg + "|" + alap);
  return Kovetkezo(ertekek);
}

// The default is neither recorded nor returned when the queue runs out.
std::optional<double> SzkriptesKerdes::Szorzo(const std::string& szoveg, double) {
  elhangzott.push_back(szoveg);
  return Kovetkezo(szorzok);
}

// Leaves nothing in `elhangzott`; only the shorter queue shows it was asked.
std::optional<double> SzkriptesKerdes::TavolletiDij(SzamfejtesKornyezet&, const JRtype&) { return Kovetkezo(tavolletiDijak); }

std::optional<double> SzkriptesKerdes::AtlagNapi(SzamfejtesKornyezet&) { return Kovetkezo(atlagok); }

std::optional<std::pair<int32_t, int32_t>> SzkriptesKerdes::Munkanapok(SzamfejtesKornyezet&) {
  return Kovetkezo(munkanapok);
}

std::optional<std::pair<double, double>> SzkriptesKerdes::SpecAlap(double elso, double masodik) {
  elhangzott.push_back("Speciális foglalkoztatás alap bekérése|" + AltalanosSzam(elso) + "|" + AltalanosSzam(masodik));
  return Kovetkezo(specAlapok);
}

void AblakosKerdes::Uzenet(const std::string& szoveg) { ui::ShowMessage(szoveg); }

bool AblakosKerdes::IgenNem(const std::string& kerdes) { return ui::YesNo(kerdes); }

bool AblakosKerdes::IgenNemAlapNem(const std::string& kerdes) { return ui::YesNoDefaultNo(kerdes); }

std::optional<std::string> AblakosKerdes::Ertekbekeres(const std::string& cim, const std::string& szoveg,
                                                       const std::string& alap) {
  // Editing starts from a copy, so a cancel drops whatever was typed.
  std::string ertek = alap;
  if (!ui::InputQuery(cim, szoveg, ertek)) return std::nullopt;
  return ertek;
}

std::optional<double> AblakosKerdes::Szorzo(const std::string& szoveg, double alap) {
  // Calling an empty std::function would throw, hence the test; `alap` is not substituted, leaving
  // the caller to decide.
  return szorzoAblak ? szorzoAblak(szoveg, alap) : std::nullopt;
}

std::optional<double> AblakosKerdes::TavolletiDij(SzamfejtesKornyezet& k, const JRtype& sor) {
  return tavolletiDijAblak ? tavolletiDijAblak(k, sor) : std::nullopt;
}

std::optional<double> AblakosKerdes::AtlagNapi(SzamfejtesKornyezet& k) { return atlagAblak ? atlagAblak(k) : std::nullopt; }

std::optional<std::pair<int32_t, int32_t>> AblakosKerdes::Munkanapok(SzamfejtesKornyezet& k) {
  return munkanapAblak ? munkanapAblak(k) : std::nullopt;
}

std::optional<std::pair<double, double>> AblakosKerdes::SpecAlap(double elso, double masodik) {
  return specAlapAblak ? specAlapAblak(elso, masodik) : std::nullopt;
}
