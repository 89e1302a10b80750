#pragma once
// The employer file of the monthly return: the main page "A" from the return master data
// (`ABEVCONFrek`), the fringe-benefit sheet 01-01 and the vocational training contribution sheet
// 01-02, monthly or, in December, as the settlement of the year. The two totals sheets run over
// every relationship of the company, ticked in the export window or not.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/files/FajlSzolgaltatasok.h"
#include "payroll/NyersRekordok.h"
#include "taxexport/importfiles/ExportKornyezet.h"
#include "taxexport/m1508/Havi1508.h"

// The company's relationships and the codes of its employees, from the local copies, read once
// for both totals sheets; the relationships as the file's bytes, each decoded when its turn comes.
struct Torzs1508 {
  NyersRekordok<JVtype> jogviszonyok;
  std::set<int32_t> dolgozok;
};
// `frissites` refreshes a local copy before it is read (the export's own refresh, which takes
// each file once a run).
Torzs1508 Torzs1508Beolvasas(const std::function<void(const std::string&)>& frissites = HelyiMasolatKell);

// Sets `k.info1` and writes the main page.
void Aelolap(ExportKornyezet& k);
void A0101(ExportKornyezet& k, const HaviAdat1508& h, const Torzs1508& t);
// `jvm`: the job entries of the export (MunkaBejegyzesBeolvasas).
void A0102(ExportKornyezet& k, const HaviAdat1508& h, const Torzs1508& t, const MunkaBejegyzesek1508& jvm);
// Asks first whether the user will check the settlement against the contribution table; a No
// leaves the sheet out with a message.
void A0102Elszamolas(ExportKornyezet& k);

