#pragma once
// The employer's yearly certificate of an employee's income on paper: three pages for every
// ticked relationship, printed from the same yearly totals as the certificate's import file.
#include "core/files/Rekordok.h"
#include "taxexport/importfiles/ExportKornyezet.h"
#include "taxexport/yearly/EvesExport.h"
#include "taxexport/yearly/EvesOsszesites.h"

class KezeloKerdes;

// Prints the certificates of the ticked lines (the ticks come off) into the print file and shows
// the preview; `k.EKelt` is the date of issue.
void M30nyomt(ExportKornyezet& k, EvesExportBemenet& be, KezeloKerdes& kerdes);

// The three pages of one certificate from its table, for the employee in `DOLGOZOKrek` and the
// company in `PELTArek`, into the open print file. Page 1 holds parts I and II and says whether
// an earlier employer's data are included, page 2 parts III and IV, page 3 parts V and VI.
void M30nyomtI(const EvesTabla& t, bool voltAdatlap);
void M30nyomtIII(const EvesTabla& t);
void M30nyomtV(const EvesTabla& t, const std::string& EKelt);
