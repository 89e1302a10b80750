#pragma once
// The small company the monthly return tests export: its return master data, employees,
// relationships with their job entries, the export window's work list and ticked lines, and the
// month files, all written into the temporary folders; and readers of the files written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/files/SajatPeldanyFajl.h"
#include "core/files/AdatFajlok.h"
#include "core/files/AdatFajlKatalogus.h"
#include "taxexport/AdatFajlok.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "masterdata/EvesParameterek.h"
#include "payroll/domain/BerEredmeny.h"
#include "payroll/engine/SzamfejtesAlapja.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/worktime/Munkaido.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "taxexport/Rekordok.h"
#include "taxexport/importfiles/ImportFejlec.h"
#include "taxexport/m1508/Export1508.h"
#include "ui/Messages.h"

class Bevallas1508 : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    AdatEv = "2015";
    EvesParameterek2015();
    kit::FixToday(2015, 4, 10);
    MunkaDatum = "2015.04.10";
    kit::PreviewClosesAtOnce();
    CONFIGrek = CONFIGtype{};
    NYCONFrek = NYCONFtype{};
    NYCONFrek.Maxsor = 56;
    NYCONFrek.normalMeret = 11;
    NYCONFrek.kozepMeret = 9;
    PELTArek.nev = "Minta Kft.";
    PELTArek.irsz = "1111";
    PELTArek.varos = "Budapest";
    PELTArek.cim = "Fő utca 1.";
    PELTArek.adosz = "12345678-2-13";
    abev.adoszam = "12345678-2-13";
    abev.cegnev = "Minta Kft.";
    abev.all_irsz = "1111";
    abev.all_varos = "Budapest";
    abev.all_utca = "Fő";
    abev.all_jell = 4;  // utca
    abev.all_hazsz = "1.";
    abev.uinev = "Kiss Anna";
    abev.telefon = "06-1-123-4567";
    platform::os::MakeDir(root + "/EXPORT");
    Honap(3);
  }

  void Honap(int ho) {
    k.honap = ho;
    k.Ekezd = "2015." + HoSzoveg(ho) + ".01";
    k.Evege = "2015." + HoSzoveg(ho) + "." + std::to_string(HoNapszam(2015, ho));
    k.Eutvonal = root + "/EXPORT/";
    k.EOlvUtv = "D:\\ANYK\\";
    k.mlista.Assign(SajatPeldanyFajl(kMunkaFajl));
  }

  static DOLGOZOKtype Dolgozo(int32_t ssz, const std::string& vez, const std::string& ker) {
    DOLGOZOKtype d;
    d.ssz = ssz;
    d.adoazon = "84" + NullaFeltolt(std::to_string(ssz), 8);
    d.neme = 1;
    d.allamp = "HU";
    d.vez_nev1 = vez;
    d.ker_nev1 = ker;
    d.vez_nev3 = vez;
    d.ker_nev3 = ker;
    d.avez_nev = "Anyja";
    d.aker_nev = "Neve";
    d.szulhely = "Győr";
    d.szulido = "1980.05.06";
    d.tajszam = "123456788";
    return d;
  }

  // A relationship from the 1st of January, open ended, with its job entry.
  JVtype& Jogviszony(int32_t ssz, int32_t jvssz, int32_t jelleg, const std::string& azon = "0-20-150101-001") {
    JVtype jv;
    jv.ssz = ssz;
    jv.jvssz = jvssz;
    jv.aktiv = true;
    jv.azon = azon;
    jv.jelleg = jelleg;
    jv.belep = "2015.01.01";
    jv.kilep = kUresDatum;
    jv.JVkezd = "2015.01.01";
    jv.JVvege = kUresDatum;
    jogviszonyok.push_back(jv);
    JVMtype m;
    m.ssz = ssz;
    m.jvssz = jvssz;
    m.JVMssz = 1;
    m.JVMkezd = "2015.01.01";
    m.JVMvege = kUresDatum;
    m.FEOR = "4110    ";
    m.munkakor = "Ügyintéző";
    m.mido = 1;
    m.napiora = 8;
    m.hetiora = 40;
    munkak.push_back(m);
    return jogviszonyok.back();
  }
  JVMtype& Munka(int32_t ssz, int32_t jvssz) {
    for (auto& m : munkak)
      if (m.ssz == ssz && m.jvssz == jvssz) return m;
    throw std::logic_error("nincs ilyen munkabejegyzés");
  }

  // Employee 1's relationship 1/1 from the 1st of January on two job entries in March: 8 hours a
  // day to the 15th (entry 1) and 4 hours from the 16th (entry 2), written in the order asked.
  struct KetMunka {
    JVtype jv;
    JVMtype nyolc, negy;
  };
  KetMunka KetMunkaMarciusban(bool negyOrasElol) {
    dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
    KetMunka k{Jogviszony(1, 1, 0), Munka(1, 1), {}};
    k.nyolc.JVMvege = "2015.03.15";
    k.negy = k.nyolc;
    k.negy.JVMssz = 2;
    k.negy.JVMkezd = "2015.03.16";
    k.negy.JVMvege = kUresDatum;
    k.negy.napiora = 4;
    k.negy.hetiora = 20;
    munkak = negyOrasElol ? std::vector<JVMtype>{k.negy, k.nyolc} : std::vector<JVMtype>{k.nyolc, k.negy};
    return k;
  }

  static JRtype Tetel(int32_t ssz, int32_t jvssz, const std::string& kod, double ert, double alap = 0) {
    JRtype t;
    t.ssz = ssz;
    t.jvssz = jvssz;
    t.JVMssz = 1;
    t.hanyadik = 1;
    t.kod = BalraIgazit(kod, 8);
    t.nev = "Tétel " + kod;
    t.sz_ert = ert;
    t.sz_alap = alap;
    t.SZJAalp = 100;
    return t;
  }
  static BJtype Eredmeny(int32_t ssz, int32_t jvssz, double brutto) {
    BJtype r;
    r.ssz = ssz;
    r.jvssz = jvssz;
    r.JVMssz = 1;
    r.hanyadik = 1;
    r.brutto = brutto;
    r.TBalap = brutto;
    r.szocado = Kerekit(0, brutto * 0.27);
    r.anyugdd = brutto;
    r.aegbiztd = brutto;
    r.nyugdd = Kerekit(0, brutto * 0.1);
    r.egbiztd = Kerekit(0, brutto * 0.07);
    r.szjam = Kerekit(0, brutto * 0.16);
    r.Szakk = Kerekit(0, brutto * 0.015);
    r.efkezd = "  ";
    r.efvege = "  ";
    return r;
  }

  // Starts a case of a table afresh: no record and no message.
  void Ures() {
    ui::headless::Reset();
    dolgozok.clear();
    jogviszonyok.clear();
    munkak.clear();
    eredmenyek.clear();
    tetelek.clear();
    munkaidok.clear();
  }

  // Starts a case afresh with an empty export folder and two employees, "Első Éva" (1) and
  // "Második Éva" (2), each with relationship 1.
  void KetDolgozo() {
    Ures();
    std::filesystem::remove_all(platform::Cp1250ToUtf8(root + "/EXPORT"));
    platform::os::MakeDir(root + "/EXPORT");
    for (int32_t ssz : {1, 2}) {
      dolgozok.push_back(Dolgozo(ssz, ssz == 1 ? "Első" : "Második", "Éva"));
      Jogviszony(ssz, 1, 0);
    }
  }

  // The month's working time of a relationship: every day worked, then the days given get
  // their kind.
  void Munkaido(int ho, int32_t ssz, int32_t jvssz, std::vector<std::pair<int, int32_t>> napok = {},
                bool szamlal = true) {
    HMIDtype h;
    h.ssz = ssz;
    h.jvssz = jvssz;
    h.JVMssz = 1;
    h.hanyadik = 1;
    NapokRacsba(h, 2015, ho, naptipus::Ledolgozott);
    for (auto [nap, tipus] : napok) h.tipus[static_cast<size_t>(NapCellaIndex(h, nap))] = tipus;
    if (szamlal) NapTipusSzamlalas(h);
    for (auto& m : munkaidok)
      if (m.first == ho) {
        m.second.push_back(h);
        return;
      }
    munkaidok.push_back({ho, {h}});
  }

  // Writes every file, this copy's work list in the order the relationships were added, each line
  // ticked.
  void Kiiras() {
    kit::WriteRecords(EvFajl("ABEVCONF.DTA"), std::vector<ABEVCONFtype>{abev});
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), dolgozok);
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), jogviszonyok);
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), munkak);
    kit::WriteRecords(EvFajl("DOLGSZAB.DTA"), szabadsagok);
    kit::WriteRecords(Utvonal(kJOGVISZMfajl), jogviszonyok);
    kit::WriteRecords(BERJutvonal(k.honap), eredmenyek);
    kit::WriteRecords(BERDutvonal(k.honap), tetelek);
    for (const auto& h : munkaidok) kit::WriteRecords(HMIDutvonal(h.first), h.second);
    // The files are written whole, as no recording left them: what a calculation recorded before
    // kept of its inputs does not describe them (its inputs count as unknown).
    for (int ho = 1; ho <= 12; ++ho) std::filesystem::remove(SzamfejtesAlapjaUtvonal(ho));
    v.jvlista.clear();
    for (size_t i = 0; i < jogviszonyok.size(); ++i)
      v.jvlista.push_back({JobbraIgazit(std::to_string(jogviszonyok[i].ssz), 4) + " " +
                               JobbraIgazit(std::to_string(jogviszonyok[i].jvssz), 4) + " ... [" +
                               std::to_string(i) + "]",
                           true});
  }

  // As the export window runs it: the file counter from 0.
  void Export() {
    Kiiras();
    k.szamlalo = 0;
    Export1508(k, v);
  }

  std::string Fajl(const std::string& nev) const { return kit::ReadText(root + "/EXPORT/" + nev); }
  std::string Munkaltatoi() const { return Fajl(Nev1508A(k.honap)); }
  std::string Dolgozoi(int n) const { return Fajl(Nev1508M(n)); }

  // The field lines of a file text, each without its line end.
  static std::vector<std::string> Sorok(const std::string& szoveg) {
    std::vector<std::string> s;
    size_t p = 0;
    while (p < szoveg.size()) {
      const size_t e = szoveg.find("\r\n", p);
      if (e == std::string::npos) break;
      s.push_back(szoveg.substr(p, e - p));
      p = e + 2;
    }
    return s;
  }
  // The value of a field line ("12156=" or "13653[2]="), or "<nincs>".
  static std::string Ertek(const std::string& szoveg, const std::string& mezo) {
    for (const auto& s : Sorok(szoveg))
      if (s.starts_with(mezo + "=")) return s.substr(mezo.size() + 1);
    return "<nincs>";
  }
  static int Darab(const std::string& szoveg, const std::string& elotag) {
    int n = 0;
    for (const auto& s : Sorok(szoveg))
      if (s.starts_with(elotag)) ++n;
    return n;
  }

  ABEVCONFtype abev;
  std::vector<DOLGOZOKtype> dolgozok;
  std::vector<JVtype> jogviszonyok;
  std::vector<JVMtype> munkak;
  std::vector<DOLGSZABtype> szabadsagok;
  std::vector<BJtype> eredmenyek;
  std::vector<JRtype> tetelek;
  std::vector<std::pair<int, std::vector<HMIDtype>>> munkaidok;
  ExportKornyezet k;
  Valasztas1508 v;
};
