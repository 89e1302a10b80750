#pragma once
// The sheets the employee's file gets for each exported relationship other than simplified
// employment, on the relationship's dynamic page: M08 (insured period, occupation, working hours,
// absences and proportional service time, with the printed service-time list), M09
// (contributions) and M10 (simplified public-contribution tax). They read `JOGVISZrek`, the job
// entry in force in `JOGVMUNKrek`, the employee in `DOLGOZOKrek` and the company settings.
#include <functional>
#include <string>

#include "core/files/FajlSzolgaltatasok.h"
#include "taxexport/importfiles/ExportKornyezet.h"
#include "taxexport/m1508/Futas1508.h"
#include "taxexport/m1508/Havi1508.h"

// Runs the sheets that belong to the relationship.
void JogviszonyLapjai(ExportKornyezet& k, const HaviAdat1508& h, Futas1508& f);

// The month's working-time files of the year (of the months `honapKell` takes, when given),
// created empty in the year folder when missing, with their local copies refreshed (through
// `frissites`): the absences of every relationship are collected from them.
void MunkaidoMasolatok(const std::function<void(const std::string&)>& frissites = HelyiMasolatKell,
                       const std::function<bool(int)>& honapKell = {});

// The day statuses whose runs M08 lists: the absences that interrupt the insurance.
bool KiesoTipus(int32_t allapot);

// Sheet M08 from page `lap`; returns the last page it wrote on (a relationship with more
// absences than a page holds goes on to the next one).
int M08(ExportKornyezet& k, const HaviAdat1508& h, Futas1508& f, int lap);
// Sheet M09 on page `lap`; sets `hany9` to 1.
void M09(ExportKornyezet& k, const HaviAdat1508& h, int lap, const std::string& jogviszony_azon, int& hany9);
void M10(ExportKornyezet& k, const HaviAdat1508& h, int lap, const std::string& jogviszony_azon);

// The state-paid part of the health service contribution of a supported public-work relationship
// whose support started on `tamKezd`.
double AllamiResz(double euszolg, const std::string& tamKezd, int honap);

// The page header of the service-time list.
void SzolgIdoFejlec(int lap);
