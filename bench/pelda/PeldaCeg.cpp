#include "bench/pelda/PeldaCeg.h"

#include <cstring>
#include <filesystem>

#include "bench/pelda/BetegNapok.h"
#include "core/files/AdatFajlok.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/reference/ReferenciaAdatok.h"
#include "masterdata/relationships/JogviszonyAdatok.h"
#include "payroll/AdatFajlok.h"
#include "payroll/engine/TavolletiDij.h"
#include "payroll/domain/BerEredmeny.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/results/NettoKifizetes.h"
#include "payroll/worktime/Munkaido.h"
#include "platform/Encoding.h"
#include "platform/Os.h"

namespace pelda {

namespace {

// No operator: every question answered as a cancel, the absence fee as the window proposes it.
class Gepi : public SzkriptesKerdes {
 public:
  std::optional<double> TavolletiDij(SzamfejtesKornyezet& k, const JRtype& sor) override {
    return AlapTavolletiSzamol(k, sor);
  }
};

template <class R>
void Iras(const std::string& ut, R r) {
  RecordFile f(R::kSize);
  f.Assign(ut);
  f.Rewrite();
  f.Write(r);
  f.Close();
}

void Mappa(const std::string& ut) {
  if (!platform::os::DirExists(ut)) platform::os::MakeDir(ut);
}

// The month with rest days at the weekends and the sick days from the first working day on.
HMIDtype Munkaido(const Bemenet& be, double napiOra) {
  HMIDtype h;
  h.ssz = 1;
  h.jvssz = 1;
  NapokRacsba(h, 2015, be.honap, naptipus::Ledolgozott);
  int beteg = be.betegszabadsag, tappenz = be.tappenz;
  for (size_t c = 0; c < h.tipus.size(); ++c) {
    if (h.nap[c] == 0) continue;
    if (c % 7 >= 5) {
      h.tipus[c] = naptipus::Pihenonap;
      continue;
    }
    ++h.munkanap;
    h.ora[c] = napiOra;
    BetegNapJeloles(h, c, beteg, tappenz);
  }
  NapTipusSzamlalas(h);
  return h;
}

}  // namespace

double CsaladiKedvezmenyGyermekenkent(int gyermekek) { return gyermekek >= 3 ? 206250 : 62500; }

Eredmeny Szamfejtes(const Bemenet& be, const std::string& gyoker, const std::string& adatMappa) {
  ResetRunState();
  ProgramKonyvtar = gyoker + "/P";
  MunkaKonyvtar = gyoker + "/W";
  CegKonyvtar = "PELDA";
  AdatEv = "2015";
  MunkaDatum = "2015." + HoSzoveg(be.honap) + ".28";
  for (const std::string& m : {ProgramKonyvtar, MunkaKonyvtar, CegUtvonal(), EvUtvonal(), HelyiCegUtvonal(),
                               HelyiEvUtvonal()})
    Mappa(m);
  EvesParameterek2015();
  CONFIGalapertek();
  PELTArek.adosz = "12345678-2-13";
  ReferenciaFajlokIrasa(adatMappa, MunkaKonyvtar);
  std::filesystem::copy_file(platform::Cp1250ToUtf8(WFajl("JOGC2015.DTA")),
                             platform::Cp1250ToUtf8(EvFajl("JOGC2015.DTA")));

  ValasztottJogviszony v;
  DOLGOZOKalapertek();
  v.dolgozo = DOLGOZOKrek;
  v.dolgozo.ssz = 1;
  v.dolgozo.vez_nev1 = "Minta";
  v.dolgozo.ker_nev1 = "Dolgozó";
  JOGVISZalapertek();
  v.jogviszony = JOGVISZrek;
  v.jogviszony.ssz = 1;
  v.jogviszony.jvssz = 1;
  v.jogviszony.jelleg = 0;
  v.jogviszony.tavdij = 100;
  v.jogviszony.csalkedv = 1;  // the family allowance from the tax and then from the contributions
  if (be.elsoHazas) {
    v.jogviszony.ehfajta = 1;
    v.jogviszony.ehosszeg = kElsoHazasKedvezmeny;
  }
  JOGVMUNKalapertek();
  v.munka = JOGVMUNKrek;
  v.munka.ssz = 1;
  v.munka.jvssz = 1;
  v.munka.JVMssz = 1;
  v.munka.hetiora = be.hetiOra;
  v.munka.napiora = be.hetiOra / 5;
  v.munka.bermod = 0;
  Iras(EvFajl("DOLGOZOK.DTA"), v.dolgozo);
  Iras(EvFajl("JOGVISZ.DTA"), v.jogviszony);
  Iras(EvFajl("JOGVMUNK.DTA"), v.munka);

  DOLGSZABalapertek();
  DOLGSZABtype csalad = DOLGSZABrek;
  csalad.ssz = 1;
  for (int i = 0; i < be.gyermekek && i < 10; ++i) {
    csalad.gynv[static_cast<size_t>(i)] = "Gyermek " + std::to_string(i + 1);
    csalad.jogosult[static_cast<size_t>(i)] = true;
    csalad.mert[static_cast<size_t>(i)] = CsaladiKedvezmenyGyermekenkent(be.gyermekek);
  }
  Iras(EvFajl("DOLGSZAB.DTA"), csalad);

  // The base wage as the catalogue defines it (its bases and kind), with the employee's amount.
  JRtype alapber;
  for (const JRtype& t : ReadAllRecords<JRtype>(WFajl("JOGC2015.DTA")))
    if (t.kod == "1101    ") alapber = t;
  alapber.ssz = alapber.jvssz = alapber.JVMssz = 1;
  alapber.erteke = be.brutto;
  Iras(EvFajl("BERTABLA.DTA"), alapber);

  HMIDtype h = Munkaido(be, v.munka.napiora);
  MunkaidoMentes(be.honap, h);

  Gepi kerdes;
  SzamfejtesKornyezet k = UjSzamfejtes(v, be.honap);
  k.kerdes = &kerdes;
  MunkaidoBetoltes(k);
  MunkaForras forras = MunkaForrasBetoltes();
  JRmunkaFeltolt(k, forras);
  SzamfejtesFuttatas(k);
  return {k.eredmeny, k.tetelek, kerdes.elhangzott};
}

std::vector<std::pair<std::string, double>> Mezok(const BJtype& r) {
  std::vector<std::pair<std::string, double>> v;
  const auto b = r.ToBytes();
  for (const auto& m : BJtype::layout().fields()) {
    if (m.kind != rec::Kind::Real) continue;
    double x;
    std::memcpy(&x, b.data() + m.offset, 8);
    v.emplace_back(m.name, x);
  }
  v.emplace_back("kifizetendo", NettoKifizetendo(r));
  return v;
}

}  // namespace pelda
