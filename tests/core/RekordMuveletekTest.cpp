#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "core/files/IoError.h"
#include "core/files/Rekordok.h"
#include "core/files/RekordMuveletek.h"
#include "kit/TestEnv.h"
#include "platform/Os.h"

namespace {
// Rights records keyed by operator number; `jog` tells the versions of one record apart.
JLSTtype Jog(int32_t kezelo, int32_t jog) {
  JLSTtype r;
  r.ceg = 7;
  r.kezelo = kezelo;
  r.jog = jog;
  r.engedelyezve = true;
  return r;
}

KulcsEgyezes Kezelo(int32_t kezelo) {
  return Kulcs<JLSTtype>([kezelo](const JLSTtype& r) { return r.kezelo == kezelo; });
}
}  // namespace

class RekordMuveletekTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    utvonal = W + "/JOGOK.DTA";
    f.Assign(utvonal);
    f.Rewrite();
    for (int32_t k : {1, 2, 3}) {
      auto r = Jog(k, 10 * k);
      f.Write(r);
    }
  }
  // The operators of the file, in record order.
  std::vector<int32_t> Kezelok() {
    std::vector<int32_t> k;
    const bool nyitva = f.IsOpen();
    if (!nyitva) f.Open();
    f.Seek(0);
    for (int64_t i = 0, n = f.FileSize(); i < n; ++i) {
      JLSTtype r;
      f.Read(r);
      k.push_back(r.kezelo);
    }
    if (!nyitva) f.Close();
    return k;
  }
  std::string utvonal;
  RecordFile f{JLSTtype::kSize};
};

TEST_F(RekordMuveletekTest, RemovingARecordClosesTheGapAndKeepsTheFileOpen) {
  ASSERT_TRUE(RekordTorles(f, 1));
  EXPECT_TRUE(f.IsOpen());
  EXPECT_EQ(Kezelok(), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(kit::FileLength(utvonal), 2 * JLSTtype::kSize);

  const auto elotte = kit::ReadBytes(utvonal);
  EXPECT_FALSE(RekordTorles(f, 2));
  EXPECT_FALSE(RekordTorles(f, -1));
  EXPECT_EQ(kit::ReadBytes(utvonal), elotte);

  f.Close();
  ASSERT_TRUE(RekordTorles(f, 0));  // a closed file stays closed
  EXPECT_FALSE(f.IsOpen());
  EXPECT_EQ(Kezelok(), (std::vector<int32_t>{3}));
}

TEST_F(RekordMuveletekTest, TakenOutRecordsGoToTheEndOfTheStoreInTheirOrder) {
  const std::string tar = W + "/TORLJOG.DTA";
  auto regi = Jog(9, 90);
  TarbaIras(tar, regi);
  const auto f0 = kit::ReadBytes(utvonal);

  auto paratlan = Kulcs<JLSTtype>([](const JLSTtype& r) { return r.kezelo % 2 == 1; });
  EXPECT_EQ(RekordokKivetele(f, paratlan, tar), 2);
  EXPECT_EQ(Kezelok(), (std::vector<int32_t>{2}));

  // The store: the earlier record, then records 0 and 2 byte for byte.
  const auto t = kit::ReadBytes(tar);
  ASSERT_EQ(t.size(), 3u * JLSTtype::kSize);
  const auto r0 = std::vector<uint8_t>(f0.begin(), f0.begin() + JLSTtype::kSize);
  const auto r2 = std::vector<uint8_t>(f0.begin() + 2 * JLSTtype::kSize, f0.end());
  EXPECT_EQ(std::vector<uint8_t>(t.begin() + JLSTtype::kSize, t.begin() + 2 * JLSTtype::kSize), r0);
  EXPECT_EQ(std::vector<uint8_t>(t.begin() + 2 * JLSTtype::kSize, t.end()), r2);

  // Nothing picked: neither file is touched, and no store is created.
  EXPECT_EQ(RekordokKivetele(f, Kezelo(5), W + "/UJTAR.DTA"), 0);
  EXPECT_FALSE(kit::Exists(W + "/UJTAR.DTA"));
}

TEST_F(RekordMuveletekTest, AStoreIsNeverCreatedInAMissingFolder) {
  auto r = Jog(1, 1);
  EXPECT_THROW(TarbaIras(W + "/NINCS/TORL.DTA", r), IoError);
}

// A list read a moment ago remembers the numbers of operators 1, 2 and 3; meanwhile operator 2
// was removed on another workstation, so operator 3 moved to record 1.
TEST_F(RekordMuveletekTest, AStalePositionNeverWritesOverAnotherRecord) {
  ASSERT_TRUE(RekordTorles(f, 1));
  struct Case {
    const char* name;
    int64_t pozicio;
    int32_t kezelo;
    int64_t irt;  // -1: nothing written
  } cases[] = {
      {"remembered number still right", 0, 1, 0},
      {"record moved forward over another", 0, 3, 1},
      {"remembered number beyond the file", 2, 3, 1},
      {"record gone", 1, 2, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto elotte = kit::ReadBytes(utvonal);
    int64_t poz = c.pozicio;
    auto uj = Jog(c.kezelo, 99);
    EXPECT_EQ(RekordVisszairas(f, poz, uj, Kezelo(c.kezelo)), c.irt >= 0);
    EXPECT_EQ(poz, c.irt);
    const auto utana = kit::ReadBytes(utvonal);
    ASSERT_EQ(utana.size(), elotte.size());
    // Only the record written changed.
    for (int64_t i = 0; i < 2; ++i) {
      auto tol = static_cast<size_t>(i * JLSTtype::kSize);
      bool valtozott = !std::equal(elotte.begin() + tol, elotte.begin() + tol + JLSTtype::kSize, utana.begin() + tol);
      if (i != c.irt) {
        EXPECT_FALSE(valtozott) << "record " << i;
      }
    }
    if (c.irt < 0) continue;
    JLSTtype olvasott;
    f.Seek(c.irt);
    f.Read(olvasott);
    EXPECT_EQ(olvasott.kezelo, c.kezelo);
    EXPECT_EQ(olvasott.jog, 99);
  }
}

TEST_F(RekordMuveletekTest, DeleteAndSwapByKeyFollowMovedRecords) {
  EXPECT_TRUE(RekordCsereKulccsal(f, 0, Kezelo(3), 2, Kezelo(1)));
  EXPECT_EQ(Kezelok(), (std::vector<int32_t>{3, 2, 1}));
  EXPECT_FALSE(RekordCsereKulccsal(f, 0, Kezelo(3), 1, Kezelo(8)));
  EXPECT_EQ(Kezelok(), (std::vector<int32_t>{3, 2, 1}));

  EXPECT_TRUE(RekordTorlesKulccsal(f, 0, Kezelo(1)));  // remembered 0, now at 2
  EXPECT_EQ(Kezelok(), (std::vector<int32_t>{3, 2}));
  EXPECT_FALSE(RekordTorlesKulccsal(f, 0, Kezelo(1)));
  EXPECT_EQ(Kezelok(), (std::vector<int32_t>{3, 2}));
}

// The typed changes go onto a fresh version field by field: what the clerk left as read (a text
// only padded differently counts as left) keeps the fresh value, bytes outside the fields too.
// A colleague saves the record within one tick of the file clock, after this workstation read the
// file: its length and time stay as they were, so only a fresh read shows the change. The
// write-back's compare must see it and refuse the clerk's save, not write over it.
TEST_F(RekordMuveletekTest, AWriteBackSeesASaveMadeWithinOneTickOfTheFileClock) {
  JLSTtype r;
  f.Seek(0);
  f.Read(r);
  f.Read(r);  // the clerk's record, as the list read it
  OlvasottRekord<JLSTtype> o;
  o.Olvasva(r);
  f.Read(r);

  const std::string rendszer = platform::os::ToSystemPath(utvonal);
  struct stat elotte {};
  ASSERT_EQ(::stat(rendszer.c_str(), &elotte), 0);
  const auto masik = Jog(2, 77).ToBytes();
  const int fd = ::open(rendszer.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::pwrite(fd, masik.data(), masik.size(), JLSTtype::kSize), static_cast<ssize_t>(masik.size()));
  ::close(fd);
  const struct timespec idok[2] = {elotte.st_atim, elotte.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, rendszer.c_str(), idok, 0), 0);

  JLSTtype sajat = Jog(2, 99);
  int64_t poz = 1;
  EXPECT_EQ(RekordVisszairas(f, poz, sajat, Kezelo(2), o), VisszairasEredmeny::Valtozott);
  JLSTtype friss;
  friss.FromBytes(o.friss.data());
  EXPECT_EQ(friss.jog, 77);
  f.Close();
  EXPECT_EQ(kit::ReadBytes(utvonal), [&] {
    std::vector<uint8_t> v;
    for (const JLSTtype& x : {Jog(1, 10), Jog(2, 77), Jog(3, 30)}) {
      const auto b = x.ToBytes();
      v.insert(v.end(), b.begin(), b.end());
    }
    return v;
  }());
}

TEST(MezokFrissreTest, OnlyTheFieldsTheClerkChangedReplaceTheFreshOnes) {
  const std::vector<rec::FieldInfo> mezok = {{"nev", 0, 6, rec::Kind::Text, 5}, {"szam", 6, 4, rec::Kind::Int32, 0}};
  auto rekord = [](const std::string& nev, int32_t szam, uint8_t tartalek) {
    std::vector<uint8_t> b(11, 0);
    rec::PutText(b.data(), 5, nev);
    rec::PutI32(b.data() + 6, szam);
    b[10] = tartalek;
    return b;
  };
  struct Eset {
    const char* nev;
    std::vector<uint8_t> beirt, vart;
  };
  const auto olvasott = rekord("Kis", 1, 0);
  const auto friss = rekord("Nagy", 2, 9);
  const Eset esetek[] = {
      {"nothing typed", rekord("Kis", 1, 0), friss},
      {"the same text padded", rekord("Kis  ", 1, 0), friss},
      {"text typed", rekord("Kovác", 1, 0), rekord("Kovác", 2, 9)},
      {"number typed", rekord("Kis", 5, 0), rekord("Nagy", 5, 9)},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    auto eredmeny = friss;
    MezokFrissre(mezok, olvasott.data(), e.beirt.data(), eredmeny.data(), 11);
    EXPECT_EQ(eredmeny, e.vart);
  }
}

// A text is refused where it enters the data, whatever brought it there (a window, a paste saved
// by a key, an import, the program's own code): every append and write-back refuses a text field
// holding a control byte or the mark of a character outside the code page, names the field and
// the file, and leaves the file byte for byte as it was. A text the file already holds from
// before the rule is not the reason another field cannot be saved.
TEST_F(RekordMuveletekTest, EveryRecordWriteRefusesATextNoFieldLetsThrough) {
  const std::string ut = W + "/ULST.DTA";
  auto kezelo = [](const std::string& nev, const std::string& jelszo) {
    ULSTtype r;
    r.nev = nev;
    r.jelszo = jelszo;
    r.aktiv = true;
    return r;
  };
  RecordFile u{ULSTtype::kSize};
  u.Assign(ut);
  u.Rewrite();
  auto elso = kezelo("Kovács Ify", "a");
  auto regi = kezelo("Régi\x07", "b");  // stored before the rule
  u.Write(elso);
  u.Write(regi);
  const auto azonos = [](const ULSTtype& x) { return AzonosBajtok(x); };
  struct Eset {
    const char* nev;
    std::string szoveg, uzenet;
  };
  const std::string vezerlo = " vezérlőkaraktert (sortörést, tabulátort) tartalmaz (";
  const Eset esetek[] = {
      {"CR LF pasted at the end", "Kovács Ify\r\n", vezerlo + "Kovács Ify<CR><LF>)"},
      {"a tab", "Kovács\tIfy", vezerlo + "Kovács<TAB>Ify)"},
      {"a bell from a workbook", "Kov\x07" "cs", vezerlo + "Kov<0x07>cs)"},
      {"a page break", "Nagy\x0C", vezerlo + "Nagy<0x0C>)"},
      {"0x1A, a control byte as any other", "Iv\x1A" "n", vezerlo + "Iv<0x1A>n)"},
      {"a letter outside the code page, as a reader marks it", "Iv\x81" "n",
       " olyan karaktert tartalmaz, amelyet a program nem tud tárolni (például cirill betűt)"},
  };
  const std::string mezo = "A(z) \"ULST.DTA\" fájl \"nev\" mezője";
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    const auto elotte = kit::ReadBytes(ut);
    auto uzenet = [&](const std::function<void()>& iras) {
      try {
        iras();
      } catch (const SzovegTarolasHiba& h) {
        return std::string(h.what());
      }
      return std::string("nothing refused");
    };
    const std::string vart = mezo + e.uzenet;
    auto uj = kezelo(e.szoveg, "c");
    EXPECT_EQ(uzenet([&] { RekordHozzafuzes(u, uj); }).substr(0, vart.size()), vart);
    auto modositott = kezelo(e.szoveg, "a");
    int64_t poz = 0;
    EXPECT_EQ(uzenet([&] { RekordVisszairas(u, poz, modositott, azonos(elso)); }).substr(0, vart.size()), vart);
    OlvasottRekord<ULSTtype> o;
    o.Olvasva(elso);
    const auto olvasottBajtok = o.olvasott;
    poz = 0;
    EXPECT_EQ(uzenet([&] { RekordVisszairas(u, poz, modositott, azonos(elso), o); }).substr(0, vart.size()), vart);
    EXPECT_EQ(modositott.nev, e.szoveg);
    EXPECT_EQ(o.olvasott, olvasottBajtok);
    EXPECT_EQ(o.varhato, olvasottBajtok);
    EXPECT_EQ(kit::ReadBytes(ut), elotte);
  }
  // The old record's other field is saved, its old text kept; a clean text goes in; an en dash
  // and accents are letters of the code page, not control bytes.
  auto jelszoValtozik = kezelo("Régi\x07", "uj");
  int64_t poz = 1;
  EXPECT_TRUE(RekordVisszairas(u, poz, jelszoValtozik, azonos(regi)));
  auto tiszta = kezelo("Kiss\x96Nagy Őző", "d");
  EXPECT_EQ(RekordHozzafuzes(u, tiszta), 2);
  u.Seek(1);
  ULSTtype r;
  u.Read(r);
  EXPECT_EQ(r.nev, "Régi\x07");
  EXPECT_EQ(r.jelszo, "uj");
  u.Read(r);
  EXPECT_EQ(r.nev, "Kiss\x96Nagy Őző");
  u.Close();
}
