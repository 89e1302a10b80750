#pragma once
// Buffers, file variables, defaults and openers of the master-data record files, in the order of
// the data-file catalogue. Every opener opens the path its caller assigned to the file variable.
#include "core/files/AdatFajlKatalogus.h"
#include "core/files/AdatUnit.h"
#include "masterdata/Rekordok.h"

// Occupation codes (W/FEORTABL.DTA).
extern FEORtype FEORrek;
extern RecordFile FEORTABLfile;
void FEORTABLnyitas();

// Wage-item lines. One buffer serves three file variables. `JOGCfile` is pointed by its callers at
// the central or company catalogue, a wage table, the standing items or a month's item lines;
// `BERTILTOfile` at the blocked items; `JRMUNKAfile` at the calculation's work file in P.
extern JRtype JRrek;
extern RecordFile JOGCfile;
extern RecordFile BERTILTOfile;
extern RecordFile JRMUNKAfile;
void JRalapertek();
void JOGCnyitas();
void BERTILTOnyitas();
void JRMUNKAnyitas();

// Garnishments (W/C/TARTASIKOT.DTA).
extern TKtype TARTKOTrek;
extern RecordFile TARTKOTfile;
void TARTKOTalapertek();
void TARTKOTnyitas();

// Garnishment splits: one buffer for the splits (W/C/TARTKOTBONTAS.DTA) and the payroll's
// copies (W/C/TKBA<year>.DTA).
extern TKBtype TKBrek;
extern RecordFile TARTKOTBONTASfile;
extern RecordFile TKBAfile;
void TKBalapertek();
void TARTKOTBONTASnyitas();
void TKBAnyitas();

// Employees (W/C/Y/DOLGOZOK.DTA).
extern DOLGOZOKtype DOLGOZOKrek;
extern RecordFile DOLGOZOKfile;
void DOLGOZOKalapertek();  // sick-pay percentages from the year's statutory amounts
void DOLGOZOKnyitas();

// Leave and family data (W/C/Y/DOLGSZAB.DTA).
extern DOLGSZABtype DOLGSZABrek;
extern RecordFile DOLGSZABfile;
void DOLGSZABalapertek();
void DOLGSZABnyitas();

// Employment relationships (W/C/Y/JOGVISZ.DTA).
extern JVtype JOGVISZrek;
extern RecordFile JOGVISZfile;
void JOGVISZalapertek();
void JOGVISZnyitas();

// Job entries (W/C/Y/JOGVMUNK.DTA).
extern JVMtype JOGVMUNKrek;
extern RecordFile JOGVMUNKfile;
void JOGVMUNKalapertek();
void JOGVMUNKnyitas();

// Bank accounts (W/C/Y/DOLGBANK.DTA).
extern DBtype DOLGBANKrek;
extern RecordFile DOLGBANKfile;
void DOLGBANKalapertek();  // valid from January 1 of the data year
void DOLGBANKnyitas();

// Pension and health fund memberships (W/C/Y/DOLGNYP.DTA, DOLGEGP.DTA).
extern NYPtype DOLGNYPrek;
extern RecordFile DOLGNYPfile;
void DOLGNYPalapertek();
void DOLGNYPnyitas();
extern EGPtype DOLGEGPrek;
extern RecordFile DOLGEGPfile;
void DOLGEGPalapertek();
void DOLGEGPnyitas();

// Other employers: one file variable for "TOBBESFOGL.DTA" and "TOBBESFOGL_DOLG.DTA", pointed
// by its callers.
extern TFtype TOBBESFOGLrek;
extern RecordFile TOBBESFOGLfile;
void TOBBESFOGLalapertek();
void TOBBESFOGLnyitas();

// Work numbers and their monthly split lines (W/C/Y/MSZAMOK.DTA, MSZH<mm>.DTA).
extern MSZAMOKtype MSZAMOKrek;
extern RecordFile MSZAMOKfile;
void MSZAMOKalapertek();
void MSZAMOKnyitas();
extern MSZHtype MSZHrek;
extern RecordFile MSZHfile;
void MSZHalapertek();
void MSZHnyitas();

// Data-sheet definitions (W/ADATLAP<year>.DEF) and a relationship's opening data
// (W/C/Y/ADATLAP<year>.DTA).
extern TABLADEFtype TABLADEFrek;
extern RecordFile TABLADEFfile;
void TABLADEFalapertek();
void TABLADEFnyitas();
extern ADATLAPtype ADATLAPrek;
extern RecordFile ADATLAPfile;
void ADATLAPnyitas();

// The master data's files in the data-file catalogue.
extern const AdatFajl kKozpontiJOGCfajl;
extern const AdatFajl kJOGCfajl;
extern const AdatFajl kBERTABLAfajl;
extern const AdatFajl kBERTILTOfajl;
extern const AdatFajl kJRMUNKAfajl;
extern const AdatFajl kTARTKOTfajl;
extern const AdatFajl kTOROLTTARTKOTfajl;
extern const AdatFajl kTARTKOTBONTASfajl;
extern const AdatFajl kTOROLTTARTKOTBONTASfajl;
extern const AdatFajl kTKBAfajl;
extern const AdatFajl kDOLGOZOKfajl;
extern const AdatFajl kTORLDOLGfajl;
extern const AdatFajl kDOLGSZABfajl;
extern const AdatFajl kJOGVISZfajl;
extern const AdatFajl kTORLJOGVfajl;
extern const AdatFajl kJOGVMUNKfajl;
extern const AdatFajl kTORLJOGVMUNKfajl;
extern const AdatFajl kDOLGBANKfajl;
extern const AdatFajl kDBANTORLfajl;
extern const AdatFajl kDOLGNYPfajl;
extern const AdatFajl kNYPTORLfajl;
extern const AdatFajl kDOLGEGPfajl;
extern const AdatFajl kEGPTORLfajl;
extern const AdatFajl kTOBBESFOGLfajl;
extern const AdatFajl kTOBBESFOGLTORLfajl;
extern const AdatFajl kTOBBESFOGLDOLGfajl;
extern const AdatFajl kTOBBESFOGLDOLGTORLfajl;
extern const AdatFajl kMSZAMOKfajl;
extern const AdatFajl kMSZHfajl;
extern const AdatFajl kADATLAPfajl;
