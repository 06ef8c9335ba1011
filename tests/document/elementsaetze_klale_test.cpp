// The records of classes, teachers and students: one expected line per
// record kind (made from the record layouts), the round trip of every value
// through the data file, and the members of long lists that must all come
// back.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/datum.h"
#include "base/periodenzahl.h"
#include "support/datenschule.h"
#include "model/abt.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/periodendatei.h"
#include "model/student.h"
#include "model/sttafel.h"
#include "model/unt.h"
#include "support/testenv.h"

namespace {

using datenschule::Blanks;
using datenschule::Datum;
using datenschule::Neu;
using datenschule::Saetze;
using datenschule::SaetzeMit;
using datenschule::Satz;

// A class with every value of its records given.
CKla* VolleKlasse()
{
    auto* abt = static_cast<CAbt*>(Neu('M', "Abt1"));
    auto* tafel = static_cast<CStTafel*>(Neu('S', "Plan"));
    auto* kla = static_cast<CKla*>(Neu('K', "1a"));
    kla->m_nMinPause = 65;
    kla->m_nStpFlags &= static_cast<std::uint8_t>(~CStpEl::kPauseLeer);
    kla->m_pAbt = abt;
    kla->m_nMittagMin = 1;
    kla->m_nMittagMax = 2;
    kla->m_nStdProTagMin = 4;
    kla->m_nStdProTagMax = 8;
    kla->m_TagesWerte.m_nGrenzen = {2, 3, 2};
    kla->m_nMinutenProTagMin = 0;
    kla->m_nMinutenProTagMax = 480;
    kla->m_nMittagMinutenMin = 90;
    kla->m_nMittagMinutenMax = 120;
    kla->m_nGrenzFlags &= static_cast<std::uint8_t>(~(CKlaLe::kMittagMinLeer | CKlaLe::kMittagMaxLeer |
                                                      CKlaLe::kStdMinLeer | CKlaLe::kStdMaxLeer));
    kla->m_nGrenzFlags2 = 0;
    kla->m_pAdresse = std::make_unique<CAdresse>(CAdresse{1000000001, "1010", "Ring", "1", "Wien", "W"});
    kla->m_nMaennlich = 12;
    kla->m_nWeiblich = 3;
    kla->m_nHfFolgeMax = 2;
    kla->m_nHfTagMax = 3;
    kla->m_cKlGruppe = 'a';
    kla->m_nJahrgang = 5;
    kla->m_nHfZeitMax = 300;
    kla->m_nPausenMax = 75;
    kla->m_nKlaFlagsA &= static_cast<std::uint8_t>(~(CKla::kMaennlichLeer | CKla::kWeiblichLeer | CKla::kHfFolgeLeer |
                                                     CKla::kHfTagLeer | CKla::kVonLeer));
    kla->m_nKlaFlagsB = 0;
    kla->m_pStTafel = tafel;
    kla->m_strVorjahrName = "0a";
    kla->m_DatumVon = Datum(20240909);
    kla->m_strKlassenlehrer = "Hugo";
    kla->m_strHauptklasse = "1a,1b";
    kla->m_strStammschule = "BG";
    CKla::SetZeitrasterFlag(kla, 1, 0);
    return kla;
}

// A teacher with every value of its records given, in four departments.
CLe* VollerLehrer()
{
    auto* le = static_cast<CLe*>(Neu('L', "Hugo"));
    for (const char* name : {"A1", "A2", "A3", "A4"}) {
        le->m_apAbt.push_back(static_cast<CAbt*>(Neu('M', name)));
        le->m_aAbtNamen.emplace_back(name);
    }
    le->m_nJahresSoll = 1234;
    le->m_nWochenSoll = 123456;
    le->m_nFolgeMax = 4;
    le->m_nHohlMin = 1;
    le->m_nHohlMax = 3;
    le->m_nAufsichtMax = 150;
    le->m_nTagesrandPause = 2;
    le->m_nWochenSollMax = 25000;
    le->m_nJahresSollMax = 0;
    le->m_nHohlZeitMin = 60;
    le->m_nPausenZeitMax = 90;
    le->m_nFolgeZeitMax = 240;
    le->m_nLeFlagsA &= static_cast<std::uint8_t>(~CLe::kAufsichtLeer);
    le->m_nLeFlagsB = 0;
    le->m_nLeFlagsC = CLe::kEintrittLeer | CLe::kAustrittLeer;
    le->m_strPersonalNr = "P7";
    le->m_strStatus = "ang";
    le->m_strVorname = "Victor";
    le->m_strTitel = "Dr";
    le->m_Geburtsdatum = Datum(19800115);
    le->m_nBereitschaftMax = 3;
    le->m_nVertretungsSperre = 1;
    le->m_strEmail = "vh@x.at";
    le->m_nStundensatz = 4500;
    le->m_strExternId = "E9";
    le->m_aLbef.push_back({"M", "Mathe", 5, 5, CLbef::kBisLeer, 2});
    le->m_aLbef.push_back({"", "ohne Fach", 0, 0, 0, 0});
    le->m_aZusatz.push_back({'U', 10, 50, "Kustos"});
    le->m_pReduktionen = std::make_unique<CLeListe>();
    le->m_pReduktionen->m_aEintraege.push_back({7, "R1", "", 2, Datum(20240901), {}, "x", "y"});
    le->m_pFunktionen = std::make_unique<CLeListe>();
    le->m_pFunktionen->m_aEintraege.push_back({5, "F1", "Fkt", 3, {}, Datum(20250731), "t3", "t4"});
    le->m_pVorgaenge = std::make_unique<CLeListe>();
    le->m_pVorgaenge->m_aEintraege.push_back({0, "V1", "", 0, {}, {}, "", "nicht gespeichert"});
    le->m_aLpListe = {30, 10, 20};
    // Blocked supervision slots: Monday's third break and the break after
    // the last period of the day of slot 6.
    le->m_aAufsichtSperren = {3, 0x8000 | 6};
    return le;
}

class KlaLeSaetzeTest : public DatenDateiTest {};

// ---- Writing -------------------------------------------------------------------------

TEST_F(KlaLeSaetzeTest, ClassRecordsAsStored)
{
    const std::vector<std::string> erwartet{
        "00K   ,1a",
        // Fixed times: hours, then the minutes right-aligned in two columns.
        "SP 1 5,Abt1",
        "LK1 2 4 8 2 3 2" + Blanks(21) + " 8 0 130 2 0",
        "Ad ,1000000001,1010,Wien,Ring,1,W",
        "KL12 3  2 3 a5 " + Blanks(16) + " 5 0 115",
        R"(Kl ,Plan,0a,20240909,,Hugo,"1a,1b",BG)",
        // Periods 1-4 of each day are morning periods; slot 1 was cleared.
        "ZV , 111  1111  1111  1111  1111",
    };
    EXPECT_EQ(Saetze(*VolleKlasse()), erwartet);
}

TEST_F(KlaLeSaetzeTest, TeacherRecordsAsStored)
{
    const std::vector<std::string> erwartet{
        "00L   ,Hugo",
        "SP    ,A1",
        // Year target, week target (lower digits), row, gaps, supervision
        // cut to two columns, day edge, hundred-thousands of the week
        // target, supervision, maxima, minute limits.
        "LE1234  23456" "4 " "1 " "3 " "15" "2 " "1" "150" "25000 " "0     " " 1 0" " 130" " 4 0",
        "Le ,A2,A3,P7,ang,Victor,Dr,19800115,,,3,1,,,vh@x.at,,4500,E9,,,A1,A2,A3,A4",
        "BF5    ,M,2,Mathe",
        "BAU      ,10,50,Kustos",
        "BR       ,7,R1,,2,20240901,,x,y",
        "FK       ,5,F1,Fkt,3,,20250731,t3,t4",
        "VG       ,0,V1",
        "Lp ,,,,,,10,20,30",
        "Ls ,3,32774",
    };
    EXPECT_EQ(Saetze(*VollerLehrer()), erwartet);
}

TEST_F(KlaLeSaetzeTest, StudentRecordsAsStored)
{
    Neu('K', "1a");
    auto* kla = static_cast<CKla*>(Liste('K').GetAt(0));
    auto* b = static_cast<CKla*>(Neu('K', "1b"));
    auto* c = static_cast<CKla*>(Neu('K', "1c"));
    auto* de = static_cast<CFa*>(Neu('F', "DE"));
    auto* st = static_cast<CStudent*>(Neu('T', "Max"));
    st->m_nStudentFlags = CStudent::kMaennlich | CStudent::kWeiblich;
    st->m_cOptimierung = 'x';
    st->m_strVorname = "Max";
    st->m_strIdNummer = "S1";
    st->m_pKlasse = kla;
    st->m_Geburtsdatum = Datum(20100301);
    st->m_apKlassen = {b, c};
    st->m_strEmail = "m@x";

    CUnt kurs;
    kurs.m_nNummer = 12;
    CUnt zweiter;
    zweiter.m_nNummer = 14;
    auto wal = std::make_shared<CWal>();
    wal->m_nFlags = CWal::kNurKurs;
    wal->m_pKurs = &kurs;
    wal->m_pFa = de;
    wal->m_strText = "Wahl";
    // Entry 1 with both arrays, entry 2 only in the second, entry 3 empty.
    wal->m_aEintraege.resize(3);
    wal->m_aEintraege[0].m_pKurs = &kurs;
    wal->m_aEintraege[0].m_nFlags = 2;
    wal->m_aEintraege[0].m_pFa = de;
    wal->m_aUnterEintraege.resize(2);
    wal->m_aUnterEintraege[0].m_pKurs = &zweiter;
    wal->m_aUnterEintraege[1].m_pKurs = &zweiter;
    st->m_apWahlen.push_back(wal);
    auto leer = std::make_shared<CWal>();
    st->m_apWahlen.push_back(leer);

    const std::vector<std::string> erwartet{
        R"(00T   ,Max,,,,,,,,,,MW)",
        "Su2x          ,Max,S1,1a,20100301,1b~1c,m@x",
        "Sw21     ,12,DE,Wahl,,12~2~DE~~14~1~~,~~~~14~1~~",
        // A choice without anything: only the layout mark.
        "Sw2",
    };
    EXPECT_EQ(Saetze(*st), erwartet);

    // An external student is not stored.
    st->m_nStudentFlags |= CStudent::kExtern;
    EXPECT_TRUE(Saetze(*st).empty());
    st->m_apWahlen.clear();
}

TEST_F(KlaLeSaetzeTest, DefaultValuesWriteOnlyTheMainRecord)
{
    // Every value not given: the sub-records are all blank and dropped.
    EXPECT_EQ(Saetze(*Neu('K', "1a")), std::vector<std::string>{"00K   ,1a"});
    EXPECT_EQ(Saetze(*Neu('L', "Hugo")), std::vector<std::string>{"00L   ,Hugo"});
    EXPECT_EQ(Saetze(*Neu('T', "Max")), std::vector<std::string>{"00T   ,Max"});
    // A deleted element writes none of its records.
    CKla* kla = VolleKlasse();
    kla->SetGeloescht(true);
    EXPECT_TRUE(Saetze(*kla).empty());
}

TEST_F(KlaLeSaetzeTest, WeekTargetAboveFiveDigits)
{
    struct Fall {
        int wert;
        std::string spalten8bis12;
        char spalte23;
        int gelesen;
    };
    for (const Fall& fall : {Fall{123456, "23456", '1', 123456}, Fall{250000, "50000", '2', 250000},
                             Fall{1234567, "99999", '9', 999999}, Fall{0, "0    ", ' ', 0}}) {
        SCOPED_TRACE(fall.wert);
        datenschule::Leeren();
        auto* le = static_cast<CLe*>(Neu('L', "Hugo"));
        le->m_nWochenSoll = fall.wert;
        le->m_nLeFlagsB &= static_cast<std::uint8_t>(~CLe::kWochenSollLeer);
        std::string satz = Satz(*le, "LE");
        satz.resize(24, ' ');
        EXPECT_EQ(satz.substr(8, 5), fall.spalten8bis12);
        EXPECT_EQ(satz[23], fall.spalte23);

        datenschule::Leeren();
        LeseZeilen({"00L   ,Hugo", satz});
        const auto* gelesen = static_cast<const CLe*>(Liste('L').GetAt(0));
        EXPECT_EQ(gelesen->m_nWochenSoll, fall.gelesen);
        EXPECT_EQ(gelesen->m_nLeFlagsB & CLe::kWochenSollLeer, 0);
    }
}

TEST_F(KlaLeSaetzeTest, YearTargetsAboveSixDigitsStoreTheLargestThatFits)
{
    // Six columns each: a seven-digit target must not come back a tenth as
    // large.
    for (const int wert : {999999, 4000000}) {
        SCOPED_TRACE(wert);
        datenschule::Leeren();
        auto* le = static_cast<CLe*>(Neu('L', "Hugo"));
        le->m_nJahresSoll = wert;
        le->m_nJahresSollMax = wert;
        le->m_nLeFlagsB = 0;
        const std::string satz = Satz(*le, "LE");

        datenschule::Leeren();
        LeseZeilen({"00L   ,Hugo", satz});
        const auto* gelesen = static_cast<const CLe*>(Liste('L').GetAt(0));
        EXPECT_EQ(gelesen->m_nJahresSoll, 999999);
        EXPECT_EQ(gelesen->m_nJahresSollMax, 999999);
    }
}

TEST_F(KlaLeSaetzeTest, MorningFlagsRecordOnlyWhenTheyDiffer)
{
    auto* kla = static_cast<CKla*>(Neu('K', "1a"));
    // The time grid's own flags: no record.
    CKla::SetZeitrasterFlag(kla, 1, 1);
    EXPECT_EQ(Satz(*kla, "ZV"), "");
    // All clear: the record says so with a single 0, and reads back clear.
    for (int stunde = 1; stunde <= 30; ++stunde) CKla::SetZeitrasterFlag(kla, stunde, 0);
    const std::string zv = Satz(*kla, "ZV");
    EXPECT_EQ(zv, "ZV ,0");
    datenschule::Leeren();
    LeseZeilen({"00K   ,1a", zv});
    const auto* gelesen = static_cast<const CKla*>(Liste('K').GetAt(0));
    for (int stunde = 1; stunde <= 30; ++stunde) EXPECT_EQ(CKla::GetZeitrasterFlag(gelesen, stunde), 0) << stunde;
}

TEST_F(KlaLeSaetzeTest, MorningFlagsOfTheWrongLengthAreNotTheStandard)
{
    auto* kla = static_cast<CKla*>(Neu('K', "1a"));
    EXPECT_FALSE(kla->HatStandardZeitraster());  // no list of its own
    CKla::SetZeitrasterFlag(kla, 1, 1);
    EXPECT_TRUE(kla->HatStandardZeitraster());
    // One entry too many, with every slot still the grid's: written.
    kla->GetZeitrasterFlagListe().push_back(0);
    EXPECT_FALSE(kla->HatStandardZeitraster());
    EXPECT_EQ(Satz(*kla, "ZV"), "ZV ,1111  1111  1111  1111  1111");
    // Cleared, every slot reads the grid's flag again and nothing is written;
    // the first write fills the list from the grid and sets the one slot.
    kla->ClearZeitrasterFlags();
    EXPECT_EQ(Satz(*kla, "ZV"), "");
    EXPECT_EQ(kla->GetZeitrasterFlagTag(1, 5), 0);
    kla->SetZeitrasterFlagTag(1, 5, 1);
    ASSERT_EQ(kla->GetZeitrasterFlagListe().size(), 31U);
    EXPECT_EQ(kla->GetZeitrasterFlagTag(1, 5), 1);
    EXPECT_EQ(kla->GetZeitrasterFlagTag(1, 1), 1);
    EXPECT_FALSE(kla->HatStandardZeitraster());
}

// ---- Round trips ---------------------------------------------------------------------

TEST_F(KlaLeSaetzeTest, EveryValueComesBackAndTheBytesRepeat)
{
    CKla* kla = VolleKlasse();
    const CLe* le = VollerLehrer();
    auto* st = static_cast<CStudent*>(Neu('T', "Max"));
    st->m_nStudentFlags = CStudent::kWeiblich;
    st->m_strVorname = "Max";
    st->m_pKlasse = kla;
    st->m_apKlassen = {static_cast<CKla*>(Neu('K', "1b"))};
    auto wal = std::make_shared<CWal>();
    wal->m_pFa = static_cast<CFa*>(Neu('F', "DE"));
    wal->m_strText = "Wahl";
    st->m_apWahlen.push_back(wal);

    // Copies of what was written: reading replaces the model.
    CKla klaVorher(*kla);
    CLe leVorher(*le);
    const CAdresse adresse = *kla->m_pAdresse;
    const std::vector<CLbef> lbef{le->m_aLbef.front()};
    const std::vector<std::string> abteilungen = le->m_aAbtNamen;
    const std::vector<CZuschlag> zusatz = le->m_aZusatz;

    WieGeladen();
    const std::string bytes = Schreiben();
    Lesen(bytes);

    // The links compare as pointers: the copies take the new model's
    // elements, whose names are checked.
    const auto* klaNeu = static_cast<const CKla*>(Liste('K').GetAt(0));
    klaVorher.m_pAbt = klaNeu->m_pAbt;
    klaVorher.m_pStTafel = klaNeu->m_pStTafel;
    EXPECT_TRUE(klaVorher.IsEqual(*klaNeu));
    ASSERT_NE(klaNeu->m_pAdresse, nullptr);
    EXPECT_EQ(*klaNeu->m_pAdresse, adresse);
    ASSERT_NE(klaNeu->m_pAbt, nullptr);
    EXPECT_EQ(klaNeu->m_pAbt->m_strName, "Abt1");
    ASSERT_NE(klaNeu->m_pStTafel, nullptr);
    EXPECT_EQ(klaNeu->m_pStTafel->m_strName, "Plan");
    EXPECT_EQ(klaNeu->m_nMinPause, 65);
    EXPECT_EQ(klaNeu->m_TagesWerte.m_nGrenzen, (std::array<std::uint8_t, 3>{2, 3, 2}));

    const auto* leNeu = static_cast<const CLe*>(Liste('L').GetAt(0));
    leVorher.m_apAbt = leNeu->m_apAbt;
    leVorher.m_aLbef.pop_back();  // a qualification without subject is not stored
    leVorher.SortLpListe();       // the file keeps the period list sorted
    EXPECT_TRUE(leVorher.IsEqual(*leNeu));
    EXPECT_EQ(leNeu->m_aAbtNamen, abteilungen);
    EXPECT_EQ(leNeu->m_apAbt.size(), 4U);
    EXPECT_TRUE(CLbef::IsEqualListe(leNeu->m_aLbef, lbef));
    EXPECT_EQ(leNeu->m_aZusatz, zusatz);
    ASSERT_NE(leNeu->m_pReduktionen, nullptr);
    EXPECT_EQ(leNeu->m_pReduktionen->m_aEintraege.front().m_strText4, "y");
    ASSERT_NE(leNeu->m_pFunktionen, nullptr);
    EXPECT_EQ(leNeu->m_pFunktionen->m_aEintraege.front().m_strText4, "t4");
    EXPECT_EQ(leNeu->m_pFunktionen->m_aEintraege.front().m_Bis, Datum(20250731));
    ASSERT_NE(leNeu->m_pVorgaenge, nullptr);
    EXPECT_EQ(leNeu->m_pVorgaenge->m_aEintraege.front().m_strText4, "");  // procedures have three texts
    EXPECT_EQ(leNeu->m_aLpListe, (std::vector<std::uint16_t>{10, 20, 30}));
    EXPECT_EQ(leNeu->m_aAufsichtSperren, (std::vector<std::uint16_t>{3, 0x8000 | 6}));
    EXPECT_EQ(leNeu->m_nStundensatz, 4500);
    EXPECT_EQ(leNeu->m_strExternId, "E9");

    const auto* stNeu = static_cast<const CStudent*>(Liste('T').GetAt(0));
    EXPECT_EQ(stNeu->m_nStudentFlags & (CStudent::kMaennlich | CStudent::kWeiblich), CStudent::kWeiblich);
    EXPECT_EQ(stNeu->m_pKlasse, klaNeu);
    ASSERT_EQ(stNeu->m_apKlassen.size(), 1U);
    EXPECT_EQ(stNeu->m_apKlassen[0]->m_strName, "1b");
    ASSERT_EQ(stNeu->m_apWahlen.size(), 1U);
    EXPECT_EQ(stNeu->m_apWahlen[0]->m_strText, "Wahl");
    ASSERT_NE(stNeu->m_apWahlen[0]->m_pFa, nullptr);

    EXPECT_EQ(Schreiben(), bytes);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(KlaLeSaetzeTest, LongListsComeBackWhole)
{
    // More period numbers and further classes than the older readers took.
    auto* le = static_cast<CLe*>(Neu('L', "Hugo"));
    for (std::uint16_t nummer = 1; nummer <= 200; ++nummer) le->m_aLpListe.push_back(nummer);
    auto* st = static_cast<CStudent*>(Neu('T', "Max"));
    for (int i = 1; i <= 120; ++i) st->m_apKlassen.push_back(static_cast<CKla*>(Neu('K', "K" + std::to_string(i))));

    Lesen(Schreiben());
    EXPECT_EQ(static_cast<const CLe*>(Liste('L').GetAt(0))->m_aLpListe.size(), 200U);
    EXPECT_EQ(static_cast<const CStudent*>(Liste('T').GetAt(0))->m_apKlassen.size(), 120U);
}

TEST_F(KlaLeSaetzeTest, EmptyAddressIsNotStored)
{
    auto* kla = static_cast<CKla*>(Neu('K', "1a"));
    kla->m_pAdresse = std::make_unique<CAdresse>();
    EXPECT_EQ(Satz(*kla, "Ad"), "");
    Lesen(Schreiben());
    EXPECT_EQ(static_cast<const CKla*>(Liste('K').GetAt(0))->m_pAdresse, nullptr);
}

}  // namespace
