#pragma once
// The social contribution tax allowances of a relationship on its dynamic page: sheet M12 (one
// allowance recognised from the month's first "44" wage-item line, else a rehabilitation-card
// allowance) and sheet M11 (the START-card schemes). They read `JOGVISZrek`, the employee in
// `DOLGOZOKrek` and the company settings.
#include <string>

#include "taxexport/importfiles/ExportKornyezet.h"
#include "taxexport/m1508/Havi1508.h"

// Sheet M12 on page `lap`. True when a "44" line was handled, whether or not its calculation was
// found: sheet M11 is then not written for the relationship. The allowance's ceiling follows the
// daily hours of the job entry its calculation ran on, one of `munkak`.
bool M12(ExportKornyezet& k, const HaviAdat1508& h, const MunkaBejegyzesek1508& munkak, int lap,
         const std::string& jogviszony_azon);

// Sheet M11 on page `lap`.
void M11(ExportKornyezet& k, const HaviAdat1508& h, int lap, const std::string& jogviszony_azon);
