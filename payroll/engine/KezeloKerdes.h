#pragma once
// Every question the calculation steps put to the operator, as plain requests. A step asks here
// and applies the cancel meaning its rule gives (keep the value, zero, or the default); the
// answers never depend on a window. Tests answer from a script; the desktop answers with its
// message boxes and the calculation dialogs.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct SzamfejtesKornyezet;
struct JRtype;

class KezeloKerdes {
 public:
  virtual ~KezeloKerdes() = default;
  virtual void Uzenet(const std::string& szoveg) = 0;
  virtual bool IgenNem(const std::string& kerdes) = 0;
  // The same question with "Nem" as the answer Enter gives: for a step the clerk must choose to
  // take, never one a key pressed in passing takes.
  virtual bool IgenNemAlapNem(const std::string& kerdes) = 0;
  // An input box with its caption, prompt and default text; nothing when cancelled.
  virtual std::optional<std::string> Ertekbekeres(const std::string& cim, const std::string& szoveg,
                                                  const std::string& alap) = 0;
  // The multiplier dialog with its text and default; nothing when cancelled.
  virtual std::optional<double> Szorzo(const std::string& szoveg, double alap) = 0;
  // The absence-fee window of the calculation, for the line being computed: the daily fee;
  // nothing when cancelled.
  virtual std::optional<double> TavolletiDij(SzamfejtesKornyezet& k, const JRtype& sor) = 0;
  // The average-earnings window of the calculation: the daily average; nothing when cancelled.
  virtual std::optional<double> AtlagNapi(SzamfejtesKornyezet& k) = 0;
  // The working-days dialog of a month without working days: the divisor and the worked days;
  // nothing when cancelled.
  virtual std::optional<std::pair<int32_t, int32_t>> Munkanapok(SzamfejtesKornyezet& k) = 0;
  // The special-base dialog of a START card, showing the bases of the two periods: the bases
  // confirmed; nothing when cancelled.
  virtual std::optional<std::pair<double, double>> SpecAlap(double elso, double masodik) = 0;
};

// Answers from queues filled beforehand; an empty queue answers as a cancel (No for a question).
// Everything asked or told is kept in order, so a test can check the texts.
class SzkriptesKerdes : public KezeloKerdes {
 public:
  std::deque<bool> igenNem;
  std::deque<std::optional<std::string>> ertekek;
  std::deque<std::optional<double>> szorzok;
  std::deque<std::optional<double>> tavolletiDijak;
  std::deque<std::optional<double>> atlagok;
  std::deque<std::optional<std::pair<int32_t, int32_t>>> munkanapok;
  std::deque<std::optional<std::pair<double, double>>> specAlapok;
  std::vector<std::string> elhangzott;  // messages, questions and prompts, in order
  std::vector<std::string> alapNem;     // the questions asked with "Nem" as their default

  void Uzenet(const std::string& szoveg) override;
  bool IgenNem(const std::string& kerdes) override;
  // Answered from the same queue as `IgenNem`, in the order asked.
  bool IgenNemAlapNem(const std::string& kerdes) override;
  std::optional<std::string> Ertekbekeres(const std::string& cim, const std::string& szoveg,
                                          const std::string& alap) override;
  std::optional<double> Szorzo(const std::string& szoveg, double alap) override;
  std::optional<double> TavolletiDij(SzamfejtesKornyezet& k, const JRtype& sor) override;
  std::optional<double> AtlagNapi(SzamfejtesKornyezet& k) override;
  std::optional<std::pair<int32_t, int32_t>> Munkanapok(SzamfejtesKornyezet& k) override;
  std::optional<std::pair<double, double>> SpecAlap(double elso, double masodik) override;
};

// The desktop's answers: messages, questions and input boxes through the program's message
// boxes; the multiplier, absence-fee and average-earnings dialogs through the functions the
// calculation window installs. A dialog that is not installed answers as a cancel.
class AblakosKerdes : public KezeloKerdes {
 public:
  std::function<std::optional<double>(const std::string&, double)> szorzoAblak;
  std::function<std::optional<double>(SzamfejtesKornyezet&, const JRtype&)> tavolletiDijAblak;
  std::function<std::optional<double>(SzamfejtesKornyezet&)> atlagAblak;
  std::function<std::optional<std::pair<int32_t, int32_t>>(SzamfejtesKornyezet&)> munkanapAblak;
  std::function<std::optional<std::pair<double, double>>(double, double)> specAlapAblak;

  void Uzenet(const std::string& szoveg) override;
  bool IgenNem(const std::string& kerdes) override;
  bool IgenNemAlapNem(const std::string& kerdes) override;
  std::optional<std::string> Ertekbekeres(const std::string& cim, const std::string& szoveg,
                                          const std::string& alap) override;
  std::optional<double> Szorzo(const std::string& szoveg, double alap) override;
  std::optional<double> TavolletiDij(SzamfejtesKornyezet& k, const JRtype& sor) override;
  std::optional<double> AtlagNapi(SzamfejtesKornyezet& k) override;
  std::optional<std::pair<int32_t, int32_t>> Munkanapok(SzamfejtesKornyezet& k) override;
  std::optional<std::pair<double, double>> SpecAlap(double elso, double masodik) override;
};
