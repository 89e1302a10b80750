/*
 * Prints the settlement sheets of weekly items as text lines into the shared print file. One entry
 * point prints the item held in the global records, the other walks a list of relationships and
 * picks their items of one pay date. Both look up the person with the job valid on the item's
 * date, then write the item's page between the start and the end of a print job and open the
 * preview. The sheet writers themselves start no job, so one has to be open before they are
 * called, and the payer's lines come from `PELTArek` as it stands then.
 */
#include "payout/weekly/HetiElszamoloLap.h"

#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/files/RecordIndex.h"
#include "core/files/Rekordok.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/print/NyomtathatoSzoveg.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/Szemely.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payout/AdatFajlok.h"
#include "payout/Penzszabalyok.h"
#include "ui/Messages.h"

namespace {

const std::string kLapMargo(14, ' ');

void LapSor(const std::string& s = {}) { NyomtatFile.WriteLn(s); }
// The labels passed in are all padded to 23 characters, so the 14-wide amounts stand in one
// column.
void Osszegsor(const std::string& cimke, double x) { LapSor(kLapMargo + cimke + SzamFormaz(14, 0, x)); }
std::string LapVonal(int n) { return KarakterIsmetles(27, n); }

// Keeps the file order and the entries of all the employee's relationships; choosing the
// relationship and the date is left to `ErvenyesMunka`.
std::vector<JVMtype> DolgozoBejegyzesei(const std::vector<JVMtype>& mind, int32_t ssz) {
  std::vector<JVMtype> v;
  for (const auto& m : mind)
    if (m.ssz == ssz) v.push_back(m);
  return v;
}

}  // namespace

Szemely HetiLapSzemelye(const HBtype& t, const DOLGOZOKtype& d, const JVtype& jv,
                        const std::vector<JVMtype>& bejegyzesek) {
  return SzemelyErtek(d, jv, ErvenyesMunka(jv, t.datum, bejegyzesek));
}

void HBlapNyomt(const HBtype& t, const Szemely& sz) {
  LapSor();
  FejlecIras();
  LapSor(NyomtKod8 + "         Heti bérelőleg elszámolása" + NyomtKod9);
  LapSor();
  LapSor(kLapMargo + "Kifizető neve    :" + NyomtathatoSzoveg(PELTArek.nev));
  LapSor(kLapMargo + "Kifizető adószáma:" + PELTArek.adosz);
  LapSor(kLapMargo + "Kifizető címe    :" + NyomtathatoSzoveg(Levag(PELTArek.irsz) + " " + Levag(PELTArek.varos) + " " + Levag(PELTArek.cim)));
  LapSor();
  LapSor(kLapMargo + "Dátum : " + t.datum);
  LapSor();
  LapSor(kLapMargo + "Munkavállaló neve    : " + sz.nev);
  LapSor(kLapMargo + "Munkavállaló adóazon.: " + sz.dolgozo.adoazon);
  LapSor(kLapMargo + "Munkaköre            : " + Levag(sz.munka.FEOR) + " " + sz.munka.munkakor);
  LapSor();
  Osszegsor("Elszámolt összeg     : ", t.elszam);
  // An advance (`teljes` unset) skips this block and shows only its `levonas` between the settled
  // amount and the net.
  if (t.teljes) {
    // What was withheld, each rounded as it was deducted, so the lines add up to the deductions.
    const HetiLevonasok l = HetiSzamfejtesLevonasai(t.elszam);
    Osszegsor("SZJA előleg          : ", l.szja);
    Osszegsor("Nyugdíj járulék      : ", l.nyugdij);
    Osszegsor("Eg.bizt. járulék     : ", l.egb);
    Osszegsor("Munkaerőpiaci jár.   : ", l.mpj);
  }
  Osszegsor("Levonás              : ", t.levonas);
  // 37 is the 23 characters of a label plus the 14 of its amount, so the rule spans exactly the
  // amount lines.
  LapSor(kLapMargo + LapVonal(37));
  Osszegsor("Összesen             : ", HetiNetto(t));
  LapSor(kLapMargo + LapVonal(37));
  Osszegsor("Bankszámlára utalva  : ", t.utalva);
  Osszegsor("Pénztárból fizetendő : ", HetiKeszpenz(t));
  LapSor();
  // With no cash part the employee acknowledges the settlement alone, since no money is handed
  // over with the sheet.
  LapSor(kLapMargo + (HetiKeszpenz(t) <= 0 ? "Elszámolást átvettem."
                                      : "Elszámolást és a pénztárból kifizetendő összeget átvettem."));
  LapSor();
  LapSor(kLapMargo + "                                __________________________");
  LapSor(kLapMargo + "                                      munkavállaló");
  LapSor();
}

void HetiTetelLapjai(const HBtype& t, const Szemely& sz) {
  HBlapNyomt(t, sz);
  // `HBlapNyomt` ends no page itself, which lets the second copy follow on the same one; the page
  // break below closes either case.
  if (!t.teljes) {
    for (int i = 0; i < 4; ++i) LapSor();
    LapSor(LapVonal(95));
    HBlapNyomt(t, sz);
  }
  NyomtatFile.Lapdobas();
}

void HetiElszamoloLapNyomtatas() {
  const auto bejegyzesek =
      DolgozoBejegyzesei(ReadAllRecords<JVMtype>(FrissHelyiMasolat(EvFajl("JOGVMUNK.DTA"))), JOGVISZrek.ssz);
  NyomtatasKezdes();
  HetiTetelLapjai(HETIBERrek, HetiLapSzemelye(HETIBERrek, DOLGOZOKrek, JOGVISZrek, bejegyzesek));
  NyomtatasVege();
  NyomtatasMutatas();
}

void KijeloltekElszamoloLapjai(const std::string& datuma, const std::string& irszam,
                               const std::vector<JVtype>& jogviszonyok, const std::function<void(int)>& haladas) {
  // All files are read before the print job starts, so a read that throws leaves no job begun.
  const auto dolgozok = ReadAllRecords<DOLGOZOKtype>(FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA")));
  const auto tetelek = ReadAllRecords<HBtype>(FrissHelyiMasolat(EvFajl("HETIBER.DTA")));
  const auto bejegyzesek = ReadAllRecords<JVMtype>(FrissHelyiMasolat(EvFajl("JOGVMUNK.DTA")));
  // The index gives positions in `dolgozok`, so that vector must stay unchanged while the index is
  // used.
  const RecordIndex<int32_t> dolgIndex(dolgozok, [](const DOLGOZOKtype& d) { return d.ssz; });
  NyomtatasKezdes();
  for (size_t k = 0; k < jogviszonyok.size(); ++k) {
    const JVtype& jv = jogviszonyok[k];
    // Shows the share finished before this relationship: with three of them 0, 33 and 66. An empty
    // list never gets here, so there is no division by zero.
    if (haladas) haladas(static_cast<int>(k * 100 / jogviszonyok.size()));
    const auto sajat = DolgozoBejegyzesei(bejegyzesek, jv.ssz);
    // Judged once per relationship by the job on `datuma`; as the items taken below have that same
    // date, their sheets show the same job.
    if (!irszam.empty() && !ErvenyesMunka(jv, datuma, sajat).mhirsz.starts_with(irszam)) continue;
    for (const HBtype& t : tetelek) {
      if (t.ssz != jv.ssz || t.jvssz != jv.jvssz || t.datum != datuma) continue;
      const auto d = dolgIndex.First(t.ssz);
      // The run goes on after the message: the sheet is still printed, with an empty employee
      // record.
      if (!d) ui::ShowMessage("Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!");
      HetiTetelLapjai(t, HetiLapSzemelye(t, d ? dolgozok[*d] : DOLGOZOKtype{}, jv, sajat));
    }
  }
  NyomtatasVege();
  // The loop never reports 100; this sets the progress back to 0 before the preview opens.
  if (haladas) haladas(0);
  NyomtatasMutatas();
}
