#include "payroll/engine/Szamfejtes.h"

#include "core/files/FajlbolKepzett.h"
#include "core/runtime/RunState.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "payroll/AdatFajlok.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/SzamfejtesAlapja.h"
#include "payroll/worktime/Munkaido.h"

namespace {

bool SajatBertabla(const SzamfejtesKornyezet& k) { return k.bertablaTetel == 0; }

void Figyelmeztetesek(SzamfejtesKornyezet& k) {
  const JVtype& jv = k.jogviszony;
  if (jv.tavdij < 50 || jv.tavdij > 150)
    k.kerdes->Uzenet("Valószínűleg hibás a távolléti díj százaléka! Kérem, ellenőrizze a jogviszony lapon!");
  if (jv.jvfajt != 0 && !DatumUres(jv.spvege) && jv.spvege < AdatEv + ".01.01")
    k.kerdes->Uzenet("HIBÁS BEÁLLÍTÁS! A dolgozóhoz speciális foglalkoztatást jelölt be, de az már az előző évben "
                     "véget ért! Kérem, állítsa be megfelelően!");
}

void EredmenyAlaphelyzet(SzamfejtesKornyezet& k) {
  const int32_t modszer = k.eredmeny.modszer;
  BJalapertek(k.eredmeny);
  k.eredmeny.modszer = modszer;
  k.eredmeny.ssz = k.jogviszony.ssz;
  k.eredmeny.jvssz = k.jogviszony.jvssz;
  k.eredmeny.JVMssz = k.munka.JVMssz;
  k.szjaMasokOlvasott.reset();
  k.alapminimumMasok.reset();
}

bool StartKartya(const SzamfejtesKornyezet& k) { return k.jogviszony.jvfajt >= 1 && k.jogviszony.jvfajt <= 6; }

void StartRehabAlap(SzamfejtesKornyezet& k) {
  if (SajatBertabla(k) && StartKartya(k)) STARTalapSzamitas(k);
}

void SzjaKedvezmenyek(SzamfejtesKornyezet& k) {
  if (SajatBertabla(k)) SZJAkedvezmenyek(k);
}

// START card allowances need the whole special period; without it they are skipped with a word.
void SpecialisIdoszak(SzamfejtesKornyezet& k) {
  const JVtype& jv = k.jogviszony;
  if (!SajatBertabla(k) || !StartKartya(k)) return;
  if (DatumUres(jv.spkezd) || DatumUres(jv.spvege))
    k.kerdes->Uzenet("A speciális jogviszony kezdete vagy vége nincs beállítva!\rKezdet: " + jv.spkezd +
                     " Vége: " + jv.spvege + "\rÍgy nem tudok start kedvezményt számolni!");
  else
    StartKartyasSzamitas(k);
}

void CsaladiJarulekKedvezmeny(SzamfejtesKornyezet& k) {
  if (k.eredmeny.csalkedvjar_a > 0) CsaladiJarKedv(k);
}

void Munkaltatoi(SzamfejtesKornyezet& k) {
  const bool evaCeg = k.adoszam.size() >= 10 && k.adoszam[9] == '3';
  const bool evas = k.config.vanszak && evaCeg && !k.jogviszony.SzakkTilt &&
                    k.kerdes->IgenNem("EVÁ-s szakképzésivel számolhatok?");
  UtanaFizetendok(k, evas);
}

// Wage compensation cannot be claimed for partnership members and sole traders.
void BerkompenzacioTiltas(SzamfejtesKornyezet& k) {
  const int32_t j = k.jogviszony.jelleg;
  if (!k.eredmeny.jogosult || !(TarsasVallalkozo(j) || EgyeniVallalkozo(j))) return;
  k.eredmeny.jogosult = false;
  k.kerdes->Uzenet("Vállalkozónál nem érvényesíthet bérkompenzációt!");
}

// Only a pay-out office pays sick pay itself, and only on the relationship's own wage table; a
// sick pay already on the lines is not computed again.
void SzamfejtesTappenz(SzamfejtesKornyezet& k) {
  if (k.eredmeny.tappenz != 0 || k.munkaido.napszamlalo[szamlalo::TappenzNap] == 0 || !k.config.kifizetohely ||
      !SajatBertabla(k))
    return;
  TappenzSzamitas(k);
}

// The amount steps in the order the calculation runs them. A step that is not part of the
// program yet has no entry; it takes its place in this list when it comes.
struct Lepes {
  const char* nev;
  void (*fut)(SzamfejtesKornyezet&);
};
constexpr Lepes kLepesek[] = {
    {"figyelmeztetések", Figyelmeztetesek},
    {"eredmény alaphelyzetben", EredmenyAlaphelyzet},
    {"bruttó jövedelem", BruttoJovedelemSzamitas},
    {"foglalkoztatói EHO", FoglEHOszamitas},
    {"START és REHAB alap", StartRehabAlap},
    {"táppénz", SzamfejtesTappenz},
    {"adóalap", AdoalapSzamitas},
    {"cafeteria", CafeteriaAlapSzamitas},
    {"SZJA", SZJAszamitas},
    {"SZJA kedvezmények", SzjaKedvezmenyek},
    {"speciális időszak", SpecialisIdoszak},
    // The 130 % contribution support has no field in the result and no step reads its base, so
    // it is not worked out and its base is not asked for.
    {"bruttóból vonandók", BruttobolVonandok},
    {"családi járulékkedvezmény", CsaladiJarulekKedvezmeny},
    {"jogcímből számol", JogcimbolSzamol},
    {"nettóhoz adandók", NettohozAdandok},
    {"jogcímből számol", JogcimbolSzamol},
    {"tartási kötelezettség", TartasiKotelezettseg},
    {"nettóból vonandók", NettobolVonandok},
    {"jogcímből számol", JogcimbolSzamol},
    {"munkáltatói terhek", Munkaltatoi},
    {"bérkompenzáció", BerkompenzacioTiltas},
    {"jogcímből számol", JogcimbolSzamol},
    {"szochóból vonandók", SzochobolVonandokOsszegyujtese},
};

void Lepesek(SzamfejtesKornyezet& k) {
  // The earlier months and the master files the steps read stay as they are during one
  // calculation: each is looked at once for it, not once for every line that asks.
  FajlNezesKor kor;
  if (k.jelolt.size() != k.tetelek.size()) k.jelolt.assign(k.tetelek.size(), true);
  for (const Lepes& l : kLepesek) l.fut(k);
}

// A process that made no calculation yet works a recorded one again through the same steps.
const bool kLepesekBeallitva = (SzamfejtesLepesei(Lepesek), true);

}  // namespace

void SzamfejtesFuttatas(SzamfejtesKornyezet& k) {
  if (k.jelolt.size() != k.tetelek.size()) k.jelolt.assign(k.tetelek.size(), true);
  // What it reads and the answers it gets are kept with it: it can be worked again without the clerk.
  SzamfejtesAlapjaval(k, Lepesek);
  JRmunkaIras(k);
  k.szamitottMunkaido = MunkaidoLenyomat(k);
}
