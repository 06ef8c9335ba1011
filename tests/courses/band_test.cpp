// Working bands and the band slots of a course, the course-pair table, and
// the operations on band and course lists: filling, collecting, filtering,
// taking bands into a selection and distributing the courses' periods.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/nachfrage.h"
#include "courses/band_listen.h"
#include "courses/kursbestand.h"
#include "courses/kursschule.h"
#include "model/band_kursband.h"
#include "model/daten.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untschueler.h"
#include "model/wal.h"
#include "support/nachfragefake.h"

namespace {

std::vector<std::string> BandNamen(const CKursBandListe& liste)
{
    std::vector<std::string> namen;
    for (const auto& band : liste) namen.push_back(band->m_strName);
    return namen;
}

CKursBand& Band(CKursBandListe& liste, const char* name, int stunden, std::vector<CUnt*> unterrichte = {})
{
    CKursBand& band = AddNeuesBand(liste, stunden);
    band.m_strName = name;
    band.m_apUnterrichte = std::move(unterrichte);
    return band;
}

TEST(KursBandSlots, PlacingAndRemovingBooksHoursAndKeepsAnEmptySlotInFrontWhileHoursAreLeft)
{
    CKursBandListe liste;
    CKursBand& drei = Band(liste, "B3", 3);
    CKursBand& zwei = Band(liste, "B2", 2);
    CKurs kurs;
    kurs.m_nSchueler = 7;
    kurs.m_nOffen = 5;
    kurs.m_apBandSlots = {nullptr};

    kurs.SetBand(&drei);
    EXPECT_EQ(kurs.m_nOffen, 2);
    EXPECT_EQ(drei.m_nOffeneKurse, 1);
    EXPECT_EQ(drei.m_nStudentenSumme, 7);
    EXPECT_EQ(kurs.m_apBandSlots, (std::vector<CKursBand*>{nullptr, &drei}));
    EXPECT_EQ(kurs.GetErstesBand(), &drei);

    kurs.SetBand(&zwei);
    EXPECT_EQ(kurs.m_nOffen, 0);
    EXPECT_EQ(zwei.m_nOffeneKurse, 0);
    EXPECT_EQ(kurs.m_apBandSlots, (std::vector<CKursBand*>{&zwei, &drei}));

    // Taking it out of the 3-period band gives back the full band periods.
    kurs.RemoveBand(&drei);
    EXPECT_EQ(kurs.m_nOffen, 3);
    EXPECT_EQ(drei.m_nStudentenSumme, 0);
    EXPECT_EQ(drei.CountKurse(), 0);
    EXPECT_EQ(drei.Compact(), 0);
    EXPECT_EQ(kurs.m_apBandSlots, (std::vector<CKursBand*>{nullptr, &zwei}));
    EXPECT_EQ(kurs.IndexOfBand(&drei), -1);

    // A band passed over or deleted is not the first band.
    zwei.m_aArbeit[2] = 1;
    EXPECT_EQ(kurs.GetErstesBand(), nullptr);
}

TEST(KursBandSlots, FewerHoursThanTheBandEndAtZeroAndComeBackAsTheBandsHours)
{
    CKursBandListe liste;
    CKursBand& drei = Band(liste, "B3", 3);
    CKurs kurs;
    kurs.m_nOffen = 2;
    kurs.m_apBandSlots = {nullptr};
    kurs.SetBand(&drei);
    EXPECT_EQ(kurs.m_nOffen, 0);
    EXPECT_EQ(drei.m_nOffeneKurse, 0);
    EXPECT_EQ(kurs.m_apBandSlots, (std::vector<CKursBand*>{&drei}));
    kurs.RemoveBand(&drei);
    EXPECT_EQ(kurs.m_nOffen, 3);
    EXPECT_EQ(drei.m_nOffeneKurse, 0);
    EXPECT_EQ(kurs.m_apBandSlots, (std::vector<CKursBand*>{nullptr}));  // the first slot stays
}

TEST(KursBandSlots, NormalisingMovesEmptySlotsBackAndDropsThem)
{
    CKursBand a;
    CKursBand b;
    struct Fall {
        std::vector<CKursBand*> vorher;
        int offen;
        std::vector<CKursBand*> nachher;
    };
    for (const Fall& fall : {Fall{{nullptr, nullptr, &a}, 0, {nullptr, &a}},
                             Fall{{nullptr, &a, nullptr, &b}, 0, {&a, nullptr, &b}},  // one pass only
                             Fall{{&a, nullptr, nullptr}, 0, {&a}},
                             Fall{{nullptr}, 0, {nullptr}},
                             Fall{{&a, &b}, 2, {nullptr, &a, &b}},
                             Fall{{nullptr, &a}, 2, {nullptr, &a}}}) {
        CKurs kurs;
        kurs.m_nOffen = static_cast<std::uint8_t>(fall.offen);
        kurs.m_apBandSlots = fall.vorher;
        kurs.NormalizeBandSlots();
        EXPECT_EQ(kurs.m_apBandSlots, fall.nachher) << fall.vorher.size() << " slots, " << fall.offen << " open";
    }
}

TEST(KursBandListe, NewBandsAreNamedByPositionAndDeletedOnesAreDiscarded)
{
    CKursBandListe liste;
    AddNeuesBand(liste, 2);
    AddNeuesBand(liste, 2);
    const CKursBand& dritte = AddNeuesBand(liste, 4);
    EXPECT_EQ(dritte.m_strName, "C3");
    EXPECT_EQ(dritte.m_nIndex, 2);
    EXPECT_EQ(dritte.GetStunden(), 4);
    EXPECT_EQ(dritte.m_cArt, CUntFolg::kKursband);

    liste[0]->m_nFlags1 |= CUntFolg::kGeloescht;
    CKursBandListe verworfen;
    RemoveGeloeschteBaender(liste, verworfen);
    EXPECT_EQ(BandNamen(liste), (std::vector<std::string>{"C2", "C3"}));
    EXPECT_EQ(liste[1]->m_nIndex, 1);
    EXPECT_EQ(BandNamen(verworfen), (std::vector<std::string>{"C1"}));
}

TEST(KursBandListe, SortingByHoursOrNameKeepsEqualKeysInOrder)
{
    struct Fall {
        int flags;
        std::vector<std::string> namen;
    };
    for (const Fall& fall : {Fall{0, {"b", "a", "d", "c"}},
                             Fall{kBaenderStundenAb, {"a", "c", "b", "d"}},
                             Fall{kBaenderStundenAuf, {"b", "d", "a", "c"}},
                             Fall{kBaenderName, {"a", "b", "c", "d"}},
                             Fall{kBaenderStundenAb | kBaenderName, {"a", "c", "b", "d"}}}) {
        CKursBandListe liste;
        Band(liste, "b", 2);
        Band(liste, "a", 3);
        Band(liste, "d", 2);
        Band(liste, "c", 3);
        SortBaender(liste, fall.flags);
        EXPECT_EQ(BandNamen(liste), fall.namen) << fall.flags;
    }
}

TEST(KursKollMatrix, CellsAreSymmetricAndAddingStopsAboveTheLimitForLargeAmounts)
{
    CKursKollMatrix matrix(3);
    EXPECT_EQ(matrix.Get(2, 1), 0);
    EXPECT_EQ(matrix.Set(0, 2, 5), 0);
    EXPECT_EQ(matrix.Get(2, 0), 5);
    EXPECT_EQ(matrix.Set(2, 0, 6), 5);
    struct Fall {
        int zelle;
        int betrag;
        int ergebnis;
    };
    for (const Fall& fall : {Fall{16000, 5000, 16000}, Fall{16000, 3000, 19000}, Fall{15999, 5000, 20999},
                             Fall{0, -4, -4}}) {
        matrix.Set(1, 2, fall.zelle);
        EXPECT_EQ(matrix.Add(2, 1, fall.betrag), fall.ergebnis) << fall.zelle << " + " << fall.betrag;
    }
    matrix.Fill(9);
    EXPECT_EQ(matrix.Get(1, 1), 9);
}

class BandListenTest : public KursSchulTest {
protected:
    void SetUp() override
    {
        KursSchulTest::SetUp();
        TheKursBestand().Clear();
        KursPlanungAnmelden();
    }
    void TearDown() override
    {
        TheDaten().m_apUntFolgen.clear();
        SetKursPlanungDienste(nullptr);
        TheKursBestand().Clear();
        KursSchulTest::TearDown();
    }
    static CUntFolg& ModellBand(const char* name, std::vector<CUnt*> unterrichte, int stunden = 2)
    {
        auto folge = std::make_unique<CUntFolg>(CUntFolg::kKursband);
        folge->m_strName = name;
        folge->m_apUnterrichte = std::move(unterrichte);
        folge->m_nGleichzeitig = static_cast<std::uint8_t>(stunden);
        return *TheDaten().m_apUntFolgen.emplace_back(std::move(folge));
    }
    static CUnt& KursUntStd(int nummer, std::initializer_list<koppschule::Zeile> zeilen, int stunden)
    {
        CUnt& unt = KursUnt(nummer, zeilen);
        unt.m_nStunden = static_cast<std::uint8_t>(stunden);
        unt.EnsureStdAnzahl();
        return unt;
    }
    static CKurs* Kurs(CUnt& unt) { return kursplanung::FindKurs(&unt, unt.m_apFa.front()); }
};

TEST_F(BandListenTest, FillingTakesTheModelsBandsByLessonGradeAndSecondLesson)
{
    CUnt& de = KursUnt(1, {{m_Schule.de, {m_Schule.k1a}, nullptr}});
    CUnt& ma = KursUnt(2, {{m_Schule.ma, {m_Schule.k2a}, nullptr}});
    ModellBand("leer", {}, 0);
    ModellBand("eins", {&de});
    ModellBand("beide", {&de, &ma}, 3);
    ModellBand("zwei", {&ma});
    ModellBand("geloescht", {&de}).m_nFlags1 |= CUntFolg::kGeloescht;
    ModellBand("folge", {&de}).m_cArt = CUntFolg::kFolge;
    struct Fall {
        int flags;
        const CUnt* a;
        const CUnt* b;
        int nummer;
        std::vector<std::string> namen;
    };
    for (const Fall& fall : {Fall{0, nullptr, nullptr, 0, {"leer", "eins", "beide", "zwei"}},
                             Fall{0, &de, nullptr, 0, {"eins", "beide"}},
                             Fall{kBaenderMitNummer, nullptr, nullptr, 2, {"leer", "beide", "zwei"}},
                             Fall{kBaenderMitNummer | kBaenderMitUnt, nullptr, &de, 2, {"leer", "beide"}},
                             Fall{kBaenderStundenAb, nullptr, nullptr, 0, {"beide", "eins", "zwei", "leer"}}}) {
        CKursBandListe liste;
        FillBaender(liste, fall.flags, fall.a, fall.b, fall.nummer);
        EXPECT_EQ(BandNamen(liste), fall.namen) << fall.flags;
        for (std::size_t i = 0; i < liste.size(); ++i) EXPECT_EQ(liste[i]->m_nIndex, static_cast<int>(i));
    }
    CKursBandListe liste;
    FillBaender(liste, 0, &ma, nullptr, 0);
    ASSERT_EQ(liste.size(), 2U);
    EXPECT_EQ(liste[0]->m_pModell, TheDaten().m_apUntFolgen[2].get());
    EXPECT_EQ(liste[0]->m_aKlassen, (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(FillModellBaender(0, &ma, nullptr, 0).front(), TheDaten().m_apUntFolgen[2].get());
}

TEST_F(BandListenTest, CollectingGradesAndCountingTheCoursesOfBands)
{
    CFa* d1 = Fach("D1");
    CUnt& zwei = KursUnt(1, {{d1, {m_Schule.k1a}, nullptr}, {m_Schule.de, {m_Schule.k1a}, nullptr}});
    CUnt& ma = KursUnt(2, {{m_Schule.ma, {m_Schule.k2a}, nullptr}});
    CUnt& ohneListe = koppschule::NeuerUnt(3, {{m_Schule.sp, {m_Schule.k1b}, nullptr}});
    CKursBandListe liste;
    Band(liste, "A", 2, {&zwei, &ohneListe});
    Band(liste, "B", 2, {&ma});
    EXPECT_EQ(MaxBandKurse(liste), 1);  // at least 1 while no band has courses
    BandListeKurse(liste);
    BandListeKlassen(liste);
    EXPECT_EQ(liste[0]->CountKurse(), 2);  // one course per subject of the lesson with a student list
    EXPECT_EQ(liste[0]->m_apKurse[0]->m_pFa, d1);
    EXPECT_EQ(MaxBandKurse(liste), 2);
    EXPECT_EQ(KurseText(liste[0]->m_apKurse, true), "D1/1, DE/1");
    EXPECT_EQ(FindBandMitUnt(liste, &ma), liste[1].get());
    EXPECT_EQ(FindBandMitUnt(liste, &ohneListe), nullptr);

    BandListeNachJahrgang(liste, 0);
    EXPECT_EQ(liste.size(), 2U);
    BandListeNachJahrgang(liste, 2);
    EXPECT_EQ(BandNamen(liste), (std::vector<std::string>{"B"}));
}

TEST_F(BandListenTest, OnlyChoicesNamingTheCourseItselfCountAsAssigned)
{
    CFa* d2 = Fach("D2");
    CUnt& unt = KursUnt(1, {{m_Schule.de, {m_Schule.k1a}, nullptr}, {d2, {m_Schule.k1a}, nullptr}});
    CUnt& anderer = KursUnt(2, {{m_Schule.de, {m_Schule.k1a}, nullptr}});
    const auto waehle = [this, &unt](const char* name, CUnt* kurs, CFa* fach) {
        CStudent& s = NeuerStudent(name, m_Schule.k1a, "");
        CWal* wal = s.AddWahl(-1);
        CWalEintrag e;
        e.m_pKurs = &unt;
        e.m_pFa = fach;
        wal->m_aEintraege.push_back(e);
        wal->m_pKurs = kurs;
        wal->m_pFa = fach;
        unt.m_pSchueler->m_apStudenten.push_back(&s);
    };
    waehle("S1", &unt, m_Schule.de);
    waehle("S2", &unt, d2);
    waehle("S3", &anderer, m_Schule.de);
    waehle("S4", nullptr, m_Schule.de);
    EXPECT_EQ(CKurs(&unt, m_Schule.de).CountZugeordnete(), 1);
    EXPECT_EQ(CKurs(&unt, d2).CountZugeordnete(), 1);
    CUnt& ohneListe = koppschule::NeuerUnt(3, {{m_Schule.de, {m_Schule.k1a}, nullptr}});
    EXPECT_EQ(CKurs(&ohneListe, m_Schule.de).CountZugeordnete(), 0);
    EXPECT_EQ(CKurs().CountZugeordnete(), 0);
}

TEST_F(BandListenTest, FilteringKeepsCoursesByLessonPeriodsLeftAndGrade)
{
    CUnt& eins = KursUnt(1, {{m_Schule.de, {m_Schule.k1a, m_Schule.k1b}, nullptr}});
    CUnt& gemischt = KursUnt(2, {{m_Schule.ma, {m_Schule.k1a, m_Schule.k2a}, nullptr}});
    CUnt& zwei = KursUnt(3, {{m_Schule.sp, {m_Schule.k2a}, nullptr}});
    CKurs a(&eins, m_Schule.de);
    CKurs b(&gemischt, m_Schule.ma);
    CKurs c(&zwei, m_Schule.sp);
    CKurs ohne;
    a.m_nOffen = 2;
    c.m_nOffen = 1;
    ohne.m_nOffen = 1;
    struct Fall {
        int jahrgang;
        int flags;
        std::vector<CKurs*> bleiben;
    };
    for (const Fall& fall : {Fall{0, 0, {&a, &b, &c, &ohne}},
                             Fall{0, kKursMitUnt, {&a, &b, &c}},
                             Fall{0, kKursMitOffenen, {&a, &c, &ohne}},
                             Fall{1, kKursImJahrgang, {&a, &ohne}},
                             Fall{2, kKursImJahrgang | kKursMitUnt, {&c}},
                             Fall{1, kKursImJahrgang | kKursMitOffenen, {&a, &ohne}}}) {
        std::vector<CKurs*> kurse{&a, &b, &c, &ohne};
        EXPECT_EQ(KursListeFilter(kurse, fall.jahrgang, fall.flags), fall.bleiben.size() != 4U) << fall.flags;
        EXPECT_EQ(kurse, fall.bleiben) << fall.flags << " grade " << fall.jahrgang;
    }
    eins.m_nFlags |= 4U;
    const std::vector<CKurs*> alle{&a, &b, &ohne};
    EXPECT_EQ(CountKurseWithLessonFlag(alle, 1), 1);
    EXPECT_EQ(CountKurseWithLessonFlag(alle, 2), 0);
}

TEST_F(BandListenTest, TakingBandsInAndOutAgainLeavesTheSelectionAsBefore)
{
    CUnt& de = KursUnt(1, {{m_Schule.de, {m_Schule.k1a, m_Schule.k1b}, nullptr}});
    CUnt& ma = KursUnt(2, {{m_Schule.ma, {m_Schule.k2a}, nullptr}});
    CUnt& sp = KursUnt(3, {{m_Schule.sp, {m_Schule.k1a}, nullptr}});
    CKurs* kde = Kurs(de);
    CKurs* kma = Kurs(ma);
    CKurs* ksp = Kurs(sp);
    CKursBandListe liste;
    Band(liste, "nicht", 4, {&sp});
    Band(liste, "B1", 2, {&de, &ma}).m_nBandFlags |= CKursBand::kUebernommen;
    Band(liste, "B2", 3, {&sp}).m_nBandFlags |= CKursBand::kUebernommen;
    BandListeKurse(liste);
    for (CKurs* k : {kde, kma, ksp}) k->m_nOffen = 1;
    ksp->m_nFlags = CKurs::kImKurs;
    std::vector<CKurs*> kurse{ksp};

    UebernahmeBaenderEinfuegen(kurse, liste, 1);
    EXPECT_EQ(kurse, (std::vector<CKurs*>{ksp, kde}));  // mathematics is of grade 2
    EXPECT_EQ(kde->m_nFlags, CKurs::kMarkiert | CKurs::kImBand);
    EXPECT_EQ(kde->m_nOffen, 3);
    EXPECT_EQ(ksp->m_nOffen, 4);
    ASSERT_TRUE(kde->m_TeilOpt);
    EXPECT_EQ(kde->m_TeilOpt->m_nBand, 1);
    EXPECT_EQ(ksp->m_TeilOpt->m_nBand, 2);  // counted among the selected bands only
    EXPECT_EQ(kde->m_TeilOpt->m_nFlags,
              CTeilOptKurs::kAusBand | CTeilOptKurs::kBandGueltig | CTeilOptKurs::kMehrereKlassen);
    EXPECT_EQ(ksp->m_TeilOpt->m_nFlags, CTeilOptKurs::kAusBand | CTeilOptKurs::kBandGueltig);
    EXPECT_EQ(kde->m_TeilOpt->m_pUebernahmeBand, liste[1].get());
    EXPECT_NE(de.m_nFlags & kUntAusBand, 0U);
    EXPECT_FALSE(kma->m_TeilOpt);

    UebernahmeBaenderEntfernen(kurse);
    EXPECT_TRUE(kurse.empty());  // the course taken in from a band goes with the one already there
    EXPECT_EQ(kde->m_nFlags, 0);
    EXPECT_EQ(ksp->m_nFlags, CKurs::kImKurs);
    EXPECT_EQ(kde->m_nOffen, 1);
    EXPECT_EQ(ksp->m_nOffen, 1);
    EXPECT_EQ(kde->m_TeilOpt->m_nFlags, CTeilOptKurs::kBandGueltig);
    EXPECT_EQ(kde->m_TeilOpt->m_pUebernahmeBand, nullptr);
    EXPECT_EQ(de.m_nFlags & kUntAusBand, 0U);

    // Without a grade every course of a selected band comes in.
    std::vector<CKurs*> ohneJahrgang;
    UebernahmeBaenderEinfuegen(ohneJahrgang, liste, 0);
    EXPECT_EQ(ohneJahrgang, (std::vector<CKurs*>{kde, kma, ksp}));
    EXPECT_EQ(kde->m_TeilOpt->m_nFlags & CTeilOptKurs::kMehrereKlassen, 0);
    UebernahmeBaenderEntfernen(ohneJahrgang);
    EXPECT_TRUE(ohneJahrgang.empty());
    EXPECT_EQ(kma->m_nOffen, 1);
}

TEST_F(BandListenTest, TheBandMarkOfALessonIsNoFlagLetterOfTheDataFile)
{
    CUnt& mitT = KursUnt(1, {{m_Schule.de, {m_Schule.k1a}, nullptr}});
    CUnt& ohneT = KursUnt(2, {{m_Schule.ma, {m_Schule.k1a}, nullptr}});
    mitT.ReadFlagLetters("t");
    CKursBandListe liste;
    Band(liste, "B1", 2, {&mitT, &ohneT}).m_nBandFlags |= CKursBand::kUebernommen;
    BandListeKurse(liste);
    const auto buchstaben = [](const CUnt& unt) {
        std::string text;
        unt.WriteFlagLetters(text);
        return std::count(text.begin(), text.end(), 't');
    };
    std::vector<CKurs*> kurse;
    UebernahmeBaenderEinfuegen(kurse, liste, 0);
    ASSERT_EQ(kurse.size(), 2U);
    // A save while the bands are taken in writes the letter only where the file had it.
    EXPECT_EQ(buchstaben(mitT), 1);
    EXPECT_EQ(buchstaben(ohneT), 0);
    EXPECT_NE(ohneT.m_nFlags & kUntAusBand, 0U);
    // Taking them out keeps the letter read from the file.
    UebernahmeBaenderEntfernen(kurse);
    EXPECT_NE(mitT.m_nFlags & CUnt::kFlagT, 0U);
    EXPECT_EQ(buchstaben(mitT), 1);
    EXPECT_EQ(mitT.m_nFlags & kUntAusBand, 0U);
}

TEST_F(BandListenTest, DistributingCutsABandDownToTheCoursesPeriodsWithOneMessage)
{
    CNachfrageFake fake;
    CUnt& de = KursUntStd(1, {{m_Schule.de, {m_Schule.k1a}, nullptr}}, 2);
    CUnt& ma = KursUntStd(2, {{m_Schule.ma, {m_Schule.k1a}, nullptr}}, 4);
    CUnt& sp = KursUntStd(3, {{m_Schule.sp, {m_Schule.k1a}, nullptr}}, 2);
    std::vector<CKurs*> kurse{Kurs(de), Kurs(ma), Kurs(sp)};
    CKursBandListe liste;
    CKursBand& drei = Band(liste, "B3", 3, {&de, &ma});
    Band(liste, "B2", 2, {&sp});
    Band(liste, "X", 2, {&sp});  // sport has no periods left for it
    CNachfrageObj nachfrage;

    EXPECT_EQ(KursBandAbgleich(kurse, liste, nachfrage), 2);
    ASSERT_EQ(fake.fragen.size(), 1U);
    EXPECT_NE(fake.fragen[0].text.find("Kurs hat weniger Stunden als das zugehörige Band"), std::string::npos);
    EXPECT_NE(fake.fragen[0].text.find("DE B3"), std::string::npos);
    EXPECT_EQ(drei.GetStunden(), 2);
    EXPECT_EQ(BandNamen(liste), (std::vector<std::string>{"B3", "B2"}));  // the emptied band went
    EXPECT_EQ(kurse[0]->m_nOffen, 0);
    EXPECT_EQ(kurse[1]->m_nOffen, 2);
    EXPECT_EQ(kurse[0]->m_TeilOpt->m_nFlags, CTeilOptKurs::kErsterKurs);
    EXPECT_EQ(kurse[0]->m_TeilOpt->m_nKurseDerUnt, 1);
}

TEST_F(BandListenTest, ParallelCoursesOfOneLessonAreCountedAndOnlyTheFirstLeads)
{
    CNachfrageFake fake;
    CUnt& de = KursUntStd(1, {{m_Schule.de, {m_Schule.k1a}, nullptr}}, 3);
    CKurs erster(&de, m_Schule.de);
    CKurs zweiter(&de, m_Schule.de);
    std::vector<CKurs*> kurse{&erster, &zweiter};
    CKursBandListe liste;
    CNachfrageObj nachfrage;
    EXPECT_EQ(KursBandAbgleich(kurse, liste, nachfrage), 6);
    EXPECT_EQ(erster.m_TeilOpt->m_nFlags, CTeilOptKurs::kErsterKurs);
    EXPECT_EQ(zweiter.m_TeilOpt->m_nFlags, 0);
    EXPECT_EQ(zweiter.m_TeilOpt->m_nKurseDerUnt, 2);
    EXPECT_TRUE(fake.fragen.empty());
}

TEST_F(BandListenTest, PreparingGivesBandsWithoutPeriodsTheSmallestPeriodsLeft)
{
    CNachfrageFake fake;
    CUnt& de = KursUntStd(1, {{m_Schule.de, {m_Schule.k1a}, nullptr}}, 3);
    CUnt& ma = KursUntStd(2, {{m_Schule.ma, {m_Schule.k1a}, nullptr}}, 2);
    CUnt& sp = KursUntStd(3, {{m_Schule.sp, {m_Schule.k1a}, nullptr}}, 2);
    ModellBand("M", {&de, &ma}, 0);
    ModellBand("S", {&sp}, 2);
    ModellBand("N", {&sp}, 0);  // sport has nothing left for it: it goes
    std::vector<CKurs*> kurse{Kurs(de), Kurs(ma), Kurs(sp)};
    CKursBandListe liste;
    CNachfrageObj nachfrage;
    EXPECT_EQ(BandListeAbgleich(liste, kurse, nachfrage), 1);
    EXPECT_EQ(BandNamen(liste), (std::vector<std::string>{"M", "S"}));
    EXPECT_EQ(liste[0]->GetStunden(), 2);
    EXPECT_EQ(kurse[0]->m_nOffen, 1);
    EXPECT_EQ(kurse[1]->m_nOffen, 0);
    EXPECT_TRUE(fake.fragen.empty());
    // The model's bands keep their periods.
    EXPECT_EQ(TheDaten().m_apUntFolgen[0]->m_nGleichzeitig, 0);
}

}  // namespace
