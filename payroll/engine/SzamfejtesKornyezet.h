#pragma once
// What one payroll calculation works on, handed from step to step instead of kept in the
// program-wide buffers: the employee, the relationship, the job entry the calculation uses, the
// month's working time and the result being built. One workstation makes one calculation at a
// time, but nothing here depends on that.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/files/Rekordok.h"
#include "masterdata/Rekordok.h"
#include "masterdata/relationships/JogviszonyAdatok.h"
#include "payroll/Rekordok.h"

// An employee's garnishments and their beneficiary shares in file order, as a calculation read them.
// The deduction was decided from them: a recording that finds them otherwise decides nothing.
struct LetiltasKep {
  std::vector<TKtype> letiltasok;
  std::vector<TKBtype> bontasok;
  bool operator==(const LetiltasKep& m) const;
};

// Why a recording wrote nothing.
enum class RogzitesAkadaly {
  Nincs,
  Honap,      // the relationship's month (its next number or its working time) changed
  Letiltas,   // the employee's garnishments changed since the calculation decided the deduction
  Eloleg,     // what the month's paid weekly advances leave to take back changed
  Bemenet,    // worked again from its inputs as they stand, the calculation gives other figures
  EhoKeret,   // the yearly 14 % health contribution room moved with a change of another month
};

struct SzamfejtesAlapja;

// The income tax allowances the month grants (`SzjaHonap.h`): bases and amounts of one
// calculation, or of several added up.
struct SzjaHaviKedvezmeny {
  double csalad = 0;     // family allowance base: against the tax base (`csalkedv`) and beyond it (`csalkedvjar_a`)
  double elsoHazas = 0;  // first-married couples' allowance base (`EHkedv`)
  double szemelyi = 0;   // the personal allowance lines' amounts
  // Of several calculations: their tax bases and what of the family and first-married allowances
  // they set against them (`csalkedv` + `EHkedv`), the month's bound on both.
  double adoalap = 0;
  double adobanElvett = 0;
  // Of the closed ones: what they set against their bases, a share below nothing taken off; of
  // the open corrections below nothing: their shares below nothing (what they give back of the
  // closed ones' beyond the month's base).
  double adobanElvettZart = 0;
  double visszaNyitott = 0;
  // Their employee health and pension contributions (`egbiztd` + `nyugdd`) and what the family
  // allowance took back of them (`csalkedvjar_t`), the month's bound on that.
  double jarulek = 0;
  double jarulekbolElvett = 0;
  // Of `csalad` and `jarulekbolElvett`: what the open calculations hold against their
  // contributions. The month sets the family allowance against every calculation's tax base
  // first, so that part is decided again whenever the month changes.
  double csaladJarulekNyitott = 0;
  double jarulekbolNyitott = 0;
  // Their income tax (`szjam`) and the allowances taken off it (`szjakem`): the month's tax bounds
  // the personal allowance.
  double ado = 0;
  double adobolElvett = 0;
  // Their health in kind (4 %), health in cash (3 %) and pension (10 %) contributions, and what the
  // closed ones took back of each: the family allowance is split by the month's.
  std::array<double, 3> jarulekResz = {0, 0, 0};
  std::array<double, 3> jarulekReszZart = {0, 0, 0};
};

// The partner's or sole trader's minimum contribution bases (`HaviAlapminimum.h`) as the month's
// calculations other than one hold them: their stored bases, their own bases and the largest floor
// they claim (of all, and of those made with working time), each for the pension, the health
// insurance and the social contribution tax base in that order.
struct HaviAlapminimumMasok {
  int db = 0;
  std::array<double, 3> tarolt{}, sajat{}, padlo{}, munkaidosPadlo{};
  bool munkaidos = false;  // one of them was made with working time
  bool operator==(const HaviAlapminimumMasok&) const = default;
};

struct SzamfejtesKornyezet {
  int honap = 0;                // month of the calculation, 1..12
  DOLGOZOKtype dolgozo;
  JVtype jogviszony;
  JVMtype munka;                // the job entry whose `JVMssz` the result carries
  HMIDtype munkaido;            // cleared while the month holds no working time for it
  bool vanMunkaido = false;     // a working-time record with days was found
  BJtype eredmeny;              // `hanyadik` 0 until the calculation is recorded

  // The wage table chosen for the calculation: 0 the relationship's own ("Dolgozó bértáblája",
  // every normal calculation), 1..6 the payment kinds of a custom one.
  int bertablaTetel = 0;
  // The work file's lines and their check marks (a line takes part while checked), position for
  // position; written to "JRMUNKA.DTA" when the window shows them built and when the calculation ends.
  std::vector<JRtype> tetelek;
  std::vector<bool> jelolt;
  // The company's settings and tax number as the calculation began.
  CONFIGtype config;
  std::string adoszam;
  // Where the steps' questions go; the caller keeps it alive for the calculation.
  class KezeloKerdes* kerdes = nullptr;
  // The garnishment movements of the calculation and their beneficiary shares, booked by the
  // recording (`hanyadik` 0 until then).
  std::vector<TKMtype> mozgasok;
  std::vector<TKBtype> bontasok;
  // Names this calculation's recording, so that a retry after a failed one knows it finished.
  std::string rogzitesJel;
  // What the month held for the relationship when the calculation's data were read: the number
  // its next calculation would get (0: not taken, not compared) and the untied working time the
  // calculation was made from. A colleague may record or change the month meanwhile; a recording
  // that finds either changed writes nothing, or the person would be paid twice, once from a
  // working time no longer on file.
  int32_t latottSzam = 0;
  std::optional<HMIDtype> olvasottMunkaido;
  // The employee's garnishments as the garnishment step read them (none read: empty), and what
  // of the month's paid weekly advances was open to take back when the work file was built. The
  // recording holds both against the files as they are then, for every relationship of the
  // employee: a garnishment's debt lowered by another relationship's recording, a garnishment or
  // an advance deleted meanwhile, would otherwise be deducted from the pay and booked nowhere.
  LetiltasKep olvasottLetiltasok;
  double nyitottEloleg = 0;
  // Set by a recording that wrote nothing.
  RogzitesAkadaly akadaly = RogzitesAkadaly::Nincs;
  std::string akadalyOka;  // with `Bemenet`: what moved, in the clerk's words
  // What the calculation was decided from (`SzamfejtesAlapja.h`), made when it ran.
  std::shared_ptr<const SzamfejtesAlapja> alapja;
  // Worked again from kept answers: the work files of this copy stay the window's, and the
  // garnishment takes what the calculation deducted (`ujraLetiltas`) rather than deciding again.
  bool ujraMunka = false;
  double ujraLetiltas = 0;
  uint8_t ujraLetiltasKezi = 0;
  double letiltasLevont = 0;  // what the garnishment step deducted
  // The working time the figures were made from (`MunkaidoLenyomat` when the calculation ran;
  // nothing before it ran): one changed since, in this window or elsewhere, makes them stale.
  std::optional<std::vector<uint8_t>> szamitottMunkaido;
  // What the month's other recorded calculations had taken of the income tax allowances the month
  // grants when this calculation took its share (nothing: it looked at none). A recording that
  // finds them otherwise, more or less, holds a share the month no longer gives.
  std::optional<SzjaHaviKedvezmeny> szjaMasokOlvasott;
  // What the month's contributions leave the family contribution allowance of a recorded
  // calculation valued again.
  double csaladiJarulekKorlat = std::numeric_limits<double>::infinity();
  // And what the month's health in kind (4 %), health in cash (3 %) and pension (10 %)
  // contributions each leave it: the allowance is split by the month's contributions, not by the
  // calculation's own.
  std::array<double, 3> csaladiJarulekReszKorlat = {std::numeric_limits<double>::infinity(),
                                                     std::numeric_limits<double>::infinity(),
                                                     std::numeric_limits<double>::infinity()};
  // The same for the minimum contribution bases: what the month's other calculations held when
  // this one took its share of the month's bases (nothing: the minimum does not concern it).
  std::optional<HaviAlapminimumMasok> alapminimumMasok;
  // For each 14 % health contribution line valued: the yearly room it saw (the months up to this
  // one as their files held them) and its full amount. A recording in another month moves the room
  // without touching this month's number.
  std::vector<std::pair<double, double>> ehoKeretLatott;
};

// The working time the calculation holds as read from the month (empty without one), to tell
// whether it is the one its figures were made from.
std::vector<uint8_t> MunkaidoLenyomat(const SzamfejtesKornyezet& k);

// A new calculation of the chosen relationship for `honap`: the result holds its defaults and
// the relationship's keys with `hanyadik` 0; the working time is cleared; the company's settings
// (`CONFIGrek`) and tax number are taken over.
SzamfejtesKornyezet UjSzamfejtes(const ValasztottJogviszony& valasztott, int honap);

// Loads the working time of the calculation: the month's first record with the result's `ssz`,
// `jvssz` and `hanyadik` (for a new calculation the relationship's untied one). Without one the
// working time stays cleared. Returns whether the record holds the days of a month.
bool MunkaidoBetoltes(SzamfejtesKornyezet& k);
