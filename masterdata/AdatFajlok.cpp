/*
 * Holds the program-wide record buffers and file variables of the master data, and describes the
 * files to the catalogue. A caller assigns a path to a file variable, calls its opener and works
 * through the matching buffer; for a new record it calls the defaults function first. Buffers are
 * shared state, so the next read or defaults call replaces what they held. The catalogue entries,
 * the log exceptions and the state reset are registered while the program's static objects are
 * initialised.
 */
#include "masterdata/AdatFajlok.h"

#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
#include "masterdata/EvesParameterek.h"

FEORtype FEORrek;
RecordFile FEORTABLfile(FEORtype::kSize);
JRtype JRrek;
// The three wage-item files have the same record size because they share JRrek: a line read from
// one can be written to another, but reading a second file loses a line still waiting in the
// buffer.
RecordFile JOGCfile(JRtype::kSize);
RecordFile BERTILTOfile(JRtype::kSize);
RecordFile JRMUNKAfile(JRtype::kSize);
TKtype TARTKOTrek;
RecordFile TARTKOTfile(TKtype::kSize);
TKBtype TKBrek;
RecordFile TARTKOTBONTASfile(TKBtype::kSize);
RecordFile TKBAfile(TKBtype::kSize);
DOLGOZOKtype DOLGOZOKrek;
RecordFile DOLGOZOKfile(DOLGOZOKtype::kSize);
DOLGSZABtype DOLGSZABrek;
RecordFile DOLGSZABfile(DOLGSZABtype::kSize);
JVtype JOGVISZrek;
RecordFile JOGVISZfile(JVtype::kSize);
JVMtype JOGVMUNKrek;
RecordFile JOGVMUNKfile(JVMtype::kSize);
DBtype DOLGBANKrek;
RecordFile DOLGBANKfile(DBtype::kSize);
NYPtype DOLGNYPrek;
RecordFile DOLGNYPfile(NYPtype::kSize);
EGPtype DOLGEGPrek;
RecordFile DOLGEGPfile(EGPtype::kSize);
TFtype TOBBESFOGLrek;
RecordFile TOBBESFOGLfile(TFtype::kSize);
MSZAMOKtype MSZAMOKrek;
RecordFile MSZAMOKfile(MSZAMOKtype::kSize);
MSZHtype MSZHrek;
RecordFile MSZHfile(MSZHtype::kSize);
TABLADEFtype TABLADEFrek;
RecordFile TABLADEFfile(TABLADEFtype::kSize);
ADATLAPtype ADATLAPrek;
RecordFile ADATLAPfile(ADATLAPtype::kSize);

namespace {
// The constant exists only so that its initialiser registers the reset at start-up. The reset
// gives plain empty records, not the values of the defaults functions, so those must still be
// called before a new record is filled. A new buffer has to be added here, or it keeps its
// contents across a reset.
const bool kReset = [] {
  RegisterStateReset([] {
    FEORrek = {};
    JRrek = {};
    TARTKOTrek = {};
    TKBrek = {};
    DOLGOZOKrek = {};
    DOLGSZABrek = {};
    JOGVISZrek = {};
    JOGVMUNKrek = {};
    DOLGBANKrek = {};
    DOLGNYPrek = {};
    DOLGEGPrek = {};
    TOBBESFOGLrek = {};
    MSZAMOKrek = {};
    MSZHrek = {};
    TABLADEFrek = {};
    ADATLAPrek = {};
    // The assigned paths are dropped as well, so after a reset a caller must assign its path again
    // before calling an opener.
    for (RecordFile* f : {&FEORTABLfile, &JOGCfile, &BERTILTOfile, &JRMUNKAfile, &TARTKOTfile, &TARTKOTBONTASfile,
                          &TKBAfile, &DOLGOZOKfile, &DOLGSZABfile, &JOGVISZfile, &JOGVMUNKfile, &DOLGBANKfile,
                          &DOLGNYPfile, &DOLGEGPfile, &TOBBESFOGLfile, &MSZAMOKfile, &MSZHfile, &TABLADEFfile,
                          &ADATLAPfile})
      f->Assign({});
  });
  return true;
}();
}  // namespace

void FEORTABLnyitas() { OpenOrCreate(FEORTABLfile); }

void JRalapertek() {
  // The whole record is renewed first, since JRrek may still hold the last line used; the single
  // fields must be set after this, or they would be wiped. The other defaults functions keep the
  // same order.
  JRrek = JRtype{};
  JRrek.szorzo = 1.0;
  JRrek.idkezd = UresDatum;
  JRrek.idvege = UresDatum;
  JRrek.devtip = "HUF";
}

void JOGCnyitas() { OpenOrCreate(JOGCfile); }
void BERTILTOnyitas() { OpenOrCreate(BERTILTOfile); }
void JRMUNKAnyitas() { OpenOrCreate(JRMUNKAfile); }

void TARTKOTalapertek() {
  TARTKOTrek = TKtype{};
  TARTKOTrek.aktiv = true;
}

void TARTKOTnyitas() { OpenOrCreate(TARTKOTfile); }

void TKBalapertek() { TKBrek = TKBtype{}; }
void TARTKOTBONTASnyitas() { OpenOrCreate(TARTKOTBONTASfile); }
void TKBAnyitas() { OpenOrCreate(TKBAfile); }

void DOLGOZOKalapertek() {
  DOLGOZOKrek = DOLGOZOKtype{};
  // Both percentages are copied from the year's globals, so EvesParameterek2015 must have run
  // before: for 2015 it gives 70 and 60. Before that, after a state reset, they are 0 and the new
  // employee would get 0. A later change of the globals does not reach a record already filled.
  DOLGOZOKrek.betegszaz = BetegszabSzazalek;
  DOLGOZOKrek.tappenzszaz = TappenzSzazalek;
}

void DOLGOZOKnyitas() { OpenOrCreate(DOLGOZOKfile); }

void DOLGSZABalapertek() {
  DOLGSZABrek = DOLGSZABtype{};
  // Every element of the three date arrays needs the empty date, not just the first, as the record
  // type's own initial value is not relied on.
  DOLGSZABrek.gyns.fill(UresDatum);
  DOLGSZABrek.igkezd.fill(UresDatum);
  DOLGSZABrek.igvege.fill(UresDatum);
}

void DOLGSZABnyitas() { OpenOrCreate(DOLGSZABfile); }

void JOGVISZalapertek() {
  JOGVISZrek = JVtype{};
  JOGVISZrek.aktiv = true;
  // A fixed pattern of 15 characters: groups of 1, 2, 6 and 3 zeros with the dashes already in
  // place.
  JOGVISZrek.azon = "0-00-000000-000";
  // Pointers are looped over so that the assignment lands in the record itself and not in a copy.
  // A date field added to the relationship must join this list to start as UresDatum.
  for (std::string* d : {&JOGVISZrek.belep, &JOGVISZrek.kilep, &JOGVISZrek.JVkezd, &JOGVISZrek.JVvege,
                         &JOGVISZrek.spkezd, &JOGVISZrek.spvege})
    *d = UresDatum;
  JOGVISZrek.tavdij = 100.0;
  JOGVISZrek.uresT = true;
}

void JOGVISZnyitas() { OpenOrCreate(JOGVISZfile); }

void JOGVMUNKalapertek() {
  JOGVMUNKrek = JVMtype{};
  JOGVMUNKrek.JVMkezd = UresDatum;
  JOGVMUNKrek.JVMvege = UresDatum;
  JOGVMUNKrek.mkkezd = 1;
}

void JOGVMUNKnyitas() { OpenOrCreate(JOGVMUNKfile); }

void DOLGBANKalapertek() {
  DOLGBANKrek = DBtype{};
  // An empty account number keeps its layout: three groups of eight blanks joined by two dashes,
  // 26 characters in all.
  DOLGBANKrek.szla = "        -        -        ";
  DOLGBANKrek.dev = "HUF";
  // Built from AdatEv at the time of the call, so the data year must be set before: "2015" gives
  // "2015.01.01". The end date stays UresDatum.
  DOLGBANKrek.kezd = AdatEv + ".01.01";
  DOLGBANKrek.vege = UresDatum;
  DOLGBANKrek.ures1 = 1;
}

void DOLGBANKnyitas() { OpenOrCreate(DOLGBANKfile); }

namespace {
// The two fund records are separate types that both have kezd and vege; a type lacking either one
// fails to compile here.
template <class R>
void PenztarAlapertek(R& r) {
  r = R{};
  r.kezd = UresDatum;
  r.vege = UresDatum;
}
}  // namespace

void DOLGNYPalapertek() { PenztarAlapertek(DOLGNYPrek); }
void DOLGNYPnyitas() { OpenOrCreate(DOLGNYPfile); }
void DOLGEGPalapertek() { PenztarAlapertek(DOLGEGPrek); }
void DOLGEGPnyitas() { OpenOrCreate(DOLGEGPfile); }

void TOBBESFOGLalapertek() {
  TOBBESFOGLrek = TFtype{};
  TOBBESFOGLrek.kezd = UresDatum;
  TOBBESFOGLrek.vege = UresDatum;
  // These two get the empty date like kezd and vege, so all four dates set here start alike.
  TOBBESFOGLrek.uresDatum1 = UresDatum;
  TOBBESFOGLrek.uresDatum2 = UresDatum;
}

void TOBBESFOGLnyitas() { OpenOrCreate(TOBBESFOGLfile); }

void MSZAMOKalapertek() { MSZAMOKrek = MSZAMOKtype{}; }
void MSZAMOKnyitas() { OpenOrCreate(MSZAMOKfile); }
void MSZHalapertek() { MSZHrek = MSZHtype{}; }
void MSZHnyitas() { OpenOrCreate(MSZHfile); }

void TABLADEFalapertek() {
  TABLADEFrek = TABLADEFtype{};
  // Each element starts from 1, where the fresh record alone would leave the type's own initial
  // value.
  TABLADEFrek.XLSlap.fill(1);
}

void TABLADEFnyitas() { OpenOrCreate(TABLADEFfile); }
// ADATLAPrek has no defaults function, and neither has FEORrek: the caller must clear the buffer
// itself before building a new record, or fields of the previous one are carried along.
void ADATLAPnyitas() { OpenOrCreate(ADATLAPfile); }

// The master data's files in the data-file catalogue.
const AdatFajl kKozpontiJOGCfajl{"JOGC{ev}.DTA", JRtype::kSize, Szint::Munka, Idoszak::Eves, kCsakHelyben, false};
// Has the same name pattern as the central catalogue above; the level, Ev against Munka, tells the
// two files apart.
const AdatFajl kJOGCfajl{"JOGC{ev}.DTA", JRtype::kSize, Szint::Ev, Idoszak::Eves, kKozpontiMinta | kHelyiMasolat, true};
// Has no file variable of its own: JOGCfile is pointed at it, which works because both hold JRtype
// records.
const AdatFajl kBERTABLAfajl{"BERTABLA.DTA", JRtype::kSize, Szint::Ev, Idoszak::Eves, kCsakHelyben, true};
const AdatFajl kBERTILTOfajl{"BERTILTO.DTA", JRtype::kSize, Szint::Ev, Idoszak::Eves, kCsakHelyben, true};
const AdatFajl kJRMUNKAfajl{"JRMUNKA.DTA", JRtype::kSize, Szint::Program, Idoszak::Allando, kCsakHelyben, false, true};
const AdatFajl kTARTKOTfajl{"TARTASIKOT.DTA", TKtype::kSize, Szint::Ceg, Idoszak::Allando, kCsakHelyben, true};
const AdatFajl kTOROLTTARTKOTfajl{"TOROLTTARTASIKOT.DTA", TKtype::kSize, Szint::Ceg, Idoszak::Allando, kCsakHelyben, true};
const AdatFajl kTARTKOTBONTASfajl{"TARTKOTBONTAS.DTA", TKBtype::kSize, Szint::Ceg, Idoszak::Allando, kCsakHelyben, true};
const AdatFajl kTOROLTTARTKOTBONTASfajl{"TOROLTTARTKOTBONTAS.DTA", TKBtype::kSize, Szint::Ceg, Idoszak::Allando, kCsakHelyben, true};
const AdatFajl kTKBAfajl{"TKBA{ev}.DTA", TKBtype::kSize, Szint::Ceg, Idoszak::Eves, kCsakHelyben, true};
const AdatFajl kDOLGOZOKfajl{"DOLGOZOK.DTA", DOLGOZOKtype::kSize, Szint::Ev, Idoszak::Eves, kHelyiMasolat, true};
// Takes its size from the same record type as DOLGOZOK.DTA, so DOLGOZOKrek fits both. Changing the
// type's size changes the format of both files; the other pairs below are tied in the same way.
const AdatFajl kTORLDOLGfajl{"TORLDOLG.DTA", DOLGOZOKtype::kSize, Szint::Ev, Idoszak::Eves, kCsakHelyben, true};
const AdatFajl kDOLGSZABfajl{"DOLGSZAB.DTA", DOLGSZABtype::kSize, Szint::Ev, Idoszak::Eves, kHelyiMasolat, true};
const AdatFajl kJOGVISZfajl{"JOGVISZ.DTA", JVtype::kSize, Szint::Ev, Idoszak::Eves, kHelyiMasolat, true};
const AdatFajl kTORLJOGVfajl{"TORLJOGV.DTA", JVtype::kSize, Szint::Ev, Idoszak::Eves, kCsakHelyben, true};
const AdatFajl kJOGVMUNKfajl{"JOGVMUNK.DTA", JVMtype::kSize, Szint::Ev, Idoszak::Eves, kHelyiMasolat, true};
const AdatFajl kTORLJOGVMUNKfajl{"TORLJOGVMUNK.DTA", JVMtype::kSize, Szint::Ev, Idoszak::Eves, kCsakHelyben, true};
const AdatFajl kDOLGBANKfajl{"DOLGBANK.DTA", DBtype::kSize, Szint::Ev, Idoszak::Eves, kHelyiMasolat, true};
const AdatFajl kDBANTORLfajl{"DBANTORL.DTA", DBtype::kSize, Szint::Ev, Idoszak::Eves, kCsakHelyben, true};
const AdatFajl kDOLGNYPfajl{"DOLGNYP.DTA", NYPtype::kSize, Szint::Ev, Idoszak::Eves, kHelyiMasolat, true};
const AdatFajl kNYPTORLfajl{"NYPTORL.DTA", NYPtype::kSize, Szint::Ev, Idoszak::Eves, kCsakHelyben, true};
const AdatFajl kDOLGEGPfajl{"DOLGEGP.DTA", EGPtype::kSize, Szint::Ev, Idoszak::Eves, kHelyiMasolat, true};
const AdatFajl kEGPTORLfajl{"EGPTORL.DTA", EGPtype::kSize, Szint::Ev, Idoszak::Eves, kCsakHelyben, true};
const AdatFajl kTOBBESFOGLfajl{"TOBBESFOGL.DTA", TFtype::kSize, Szint::Ev, Idoszak::Eves, kCsakHelyben, true};
const AdatFajl kTOBBESFOGLTORLfajl{"TOBBESFOGLTORL.DTA", TFtype::kSize, Szint::Ev, Idoszak::Eves, kCsakHelyben, true};
const AdatFajl kTOBBESFOGLDOLGfajl{"TOBBESFOGL_DOLG.DTA", TFtype::kSize, Szint::Ev, Idoszak::Eves, kCsakHelyben, true};
const AdatFajl kTOBBESFOGLDOLGTORLfajl{"TOBBESFOGL_DOLGTORL.DTA", TFtype::kSize, Szint::Ev, Idoszak::Eves, kCsakHelyben, true};
const AdatFajl kMSZAMOKfajl{"MSZAMOK.DTA", MSZAMOKtype::kSize, Szint::Ev, Idoszak::Eves, kCsakHelyben, true};
// The one monthly file among these entries: the month goes into the name with two digits, so March
// is MSZH03.DTA in the year's folder.
const AdatFajl kMSZHfajl{"MSZH{ho}.DTA", MSZHtype::kSize, Szint::Ev, Idoszak::Havi, kHelyiMasolat, true};
const AdatFajl kADATLAPfajl{"ADATLAP{ev}.DTA", ADATLAPtype::kSize, Szint::Ev, Idoszak::Eves, kHelyiMasolat, true};

namespace {
// Takes the addresses of the entries defined above, which therefore come first in this source.
// Defining an entry does not register it: a new one must be added to this list too, and to the
// next one if its changes are to stay out of the usage log.
const bool kFajlokRegisztralva = AdatFajlokRegisztralasa({
    &kADATLAPfajl,
    &kKozpontiJOGCfajl,
    &kJOGCfajl,
    &kBERTABLAfajl,
    &kBERTILTOfajl,
    &kJRMUNKAfajl,
    &kTARTKOTfajl,
    &kTOROLTTARTKOTfajl,
    &kTARTKOTBONTASfajl,
    &kTOROLTTARTKOTBONTASfajl,
    &kTKBAfajl,
    &kDOLGOZOKfajl,
    &kTORLDOLGfajl,
    &kDOLGSZABfajl,
    &kJOGVISZfajl,
    &kTORLJOGVfajl,
    &kJOGVMUNKfajl,
    &kTORLJOGVMUNKfajl,
    &kDOLGBANKfajl,
    &kDBANTORLfajl,
    &kDOLGNYPfajl,
    &kNYPTORLfajl,
    &kDOLGEGPfajl,
    &kEGPTORLfajl,
    &kTOBBESFOGLfajl,
    &kTOBBESFOGLTORLfajl,
    &kTOBBESFOGLDOLGfajl,
    &kTOBBESFOGLDOLGTORLfajl,
    &kMSZAMOKfajl,
    &kMSZHfajl,
});
// Garnishments: a calculation's recording books what it deducted into them, and a recording is
// none of the usage log's (their windows log their own changes). A month's split lines by work
// number change without a line.
const bool kNaplonKivuliTorzsadatok = NaplonKivuliFajlokRegisztralasa({
    &kTARTKOTfajl,
    &kTOROLTTARTKOTfajl,
    &kTARTKOTBONTASfajl,
    &kTOROLTTARTKOTBONTASfajl,
    &kTKBAfajl,
    &kMSZHfajl,
});
}  // namespace

// The core names the shipped reference files without knowing their record types.
static_assert(kFEORTABLfajl.rekordMeret == FEORtype::kSize);
// The core states this size as its own number, so a change to JRtype stops the build here until
// both agree, instead of records being read at wrong offsets.
static_assert(kBTfajl.rekordMeret == JRtype::kSize);
