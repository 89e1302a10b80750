#pragma once
// The employer's yearly certificate of an employee's income on paper: three pages for every
// ticked relationship, printed from the same yearly totals as the certificate's import file.
#include "core/files/Rekordok.h"
#include "core/print/Urlap.h"
#include "masterdata/domain/Szemely.h"
#include "taxexport/importfiles/ExportKornyezet.h"
#include "taxexport/yearly/EvesExport.h"
#include "taxexport/yearly/EvesOsszesites.h"

class KezeloKerdes;

// Prints the certificates of the ticked lines (the ticks come off) into the print file and shows
// the preview; `k.EKelt` is the date of issue.
void M30nyomt(ExportKornyezet& k, EvesExportBemenet& be, KezeloKerdes& kerdes);

// What one certificate states: whom it is about, the relationship's yearly table (which also says
// whether an earlier employer's data are included) and the date of issue.
struct M30Adat {
  Szemely szemely;
  EvesTabla tabla;
  std::string EKelt;
};

// The three pages of one certificate, for the company in `PELTArek`. Page 1 holds parts I and II,
// page 2 parts III and IV, page 3 parts V and VI.
void M30nyomtI(const M30Adat& a);
void M30nyomtIII(const M30Adat& a);
void M30nyomtV(const M30Adat& a);
// The certificate as a paper: a copy is its three pages, each ending with a page break.
const Urlap<M30Adat>& M30Urlap();
