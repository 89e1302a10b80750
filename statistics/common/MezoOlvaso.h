#pragma once
// The master data as the statistics tables read it: a few fields of each record, read in place
// (`MezoOlvaso`).
#include "core/files/MezoOlvaso.h"
#include "statistics/common/HaviAdatok.h"


// The master data as the lists print it, through the refreshed local copies, every record with
// these fields only: the employees' abstracts (`kivonatok`, `dolgozok` stays empty) with the name
// (`DolgozoNev`) and tax number;
// relationships with their kind, active flag, entry and leaving dates; job entries with their
// dates, working-time kind and workplace postcode (enough for `ErvenyesMunka`).
TorzsAdatok TorzsAlapadatok(bool munkakkal = true);
// The same for the labour reports and the contribution table: the employees' abstracts only
// (`kivonatok`, `dolgozok` stays empty); the relationships' kind and dates; the job entries with what
// classifies them (working time, hours, occupation code, workplace, cost centre, support).
// A large office's master records decoded whole are hundreds of megabytes of which these
// tables look at a few fields.
TorzsAdatok TorzsStatAdatok();
// The same leaving the relationships and job entries in their files (`JogviszonyBejaras` walks
// them), for the reports of a period that keep a few figures of each relationship.
TorzsAdatok TorzsStatAdatokFajlban();
