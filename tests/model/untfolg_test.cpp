#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/automeldungenrecorder.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/winstil.h"
#include "base/zeitbereich.h"
#include "support/fixture.h"
#include "support/folgschule.h"
#include "base/nachfrage.h"
#include "model/detail/folgfragen.h"
#include "model/optsteuerung.h"
#include "model/student.h"
#include "model/untfolgkopie.h"
#include "model/untfolgliste.h"
#include "studentschule.h"
#include "support/nachfragefake.h"
#include "support/testenv.h"

namespace {

using folgschule::NeueFolge;
using folgschule::NeuerUnt;
using folgschule::Platziere;

class UntFolgTest : public SchulTest {
protected:
    void TearDown() override
    {
        TheDaten().m_apUntFolgen.clear();
        ResetBandEntplanenFrage();
        GleichzeitigFrage().ClearAsked();  // the next test is asked again
        testenv::Meldungen().antwort = IDOK;
        SchulTest::TearDown();
    }

    static std::vector<CUnt*> Unterrichte(const CUntFolg& folge) { return folge.m_apUnterrichte; }

    // The course lesson with a student list holding the students.
    static CUnt& Kurs(int nummer, CKla* kla, std::initializer_list<CStudent*> studenten)
    {
        CUnt& kurs = NeuerUnt(nummer, 2, {kla});
        kurs.SetSchuelerListe(1);
        kurs.m_pSchueler->m_apStudenten.assign(studenten.begin(), studenten.end());
        return kurs;
    }

    static bool Fixiert(const CUnt& unt, int stunde)
    {
        const CUntStd* std = unt.GetStd(stunde);
        return std != nullptr && (std->m_nFlags & CUntStd::kFixiert) != 0;
    }
};

TEST_F(UntFolgTest, ClassConflictIsAskedAndTheLaterLessonLeavesTheBand)
{
    CUnt& u1 = NeuerUnt(1, 2, {m_Schule.k1a}, {m_Schule.hugo});
    CUnt& u2 = NeuerUnt(2, 2, {m_Schule.k1a}, {m_Schule.maier});
    CUnt& u3 = NeuerUnt(3, 2, {m_Schule.k2a}, {m_Schule.schmidt});
    CUntFolg& band = NeueFolge("Band", CUntFolg::kKursband, {&u1, &u2, &u3});

    // Only computing: the bit, nothing shown, every lesson stays.
    CNachfrageFake fragen;
    EXPECT_EQ(band.CheckGleichzeitig(CUntFolg::kNurPruefen), CUntFolg::kGleichesElement);
    EXPECT_EQ(Unterrichte(band), (std::vector<CUnt*>{&u1, &u2, &u3}));
    EXPECT_TRUE(fragen.fragen.empty());
    EXPECT_NE(u1.m_nZustand4 & CUnt::kZ4BandErster, 0);

    EXPECT_EQ(band.CheckGleichzeitig(0), CUntFolg::kGleichesElement);
    EXPECT_EQ(Unterrichte(band), (std::vector<CUnt*>{&u1, &u3}));
    // A switchable question: the message, then the lessons after a line break.
    ASSERT_EQ(fragen.fragen.size(), 1U);
    const std::string& text = fragen.fragen[0].text;
    EXPECT_EQ(text.rfind("Unterricht gleichzeitig: 2 Unterrichte haben die selben Klasse\n", 0), 0U) << text;
    EXPECT_NE(text.find("Unterricht: 2, 1\nKlasse: 1a\n"), std::string::npos) << text;
    EXPECT_NE(text.find(": Band"), std::string::npos) << text;
    // The class totals of the remaining lessons.
    m_Schule.k1a->m_nMaennlich = 10;
    m_Schule.k2a->m_nWeiblich = 7;
    band.CheckGleichzeitig(CUntFolg::kNurPruefen);
    EXPECT_EQ(band.m_nKlassenSchueler, 17);
}

TEST_F(UntFolgTest, ClassesMayBeSharedWithTheSameCollisionCodeOrByCourses)
{
    struct Fall {
        char codeA;
        char codeB;
        bool kurse;
        int ergebnis;
    };
    const Fall faelle[] = {
        {' ', ' ', false, CUntFolg::kGleichesElement},
        {'1', '1', false, 0},
        {'1', '2', false, CUntFolg::kGleichesElement},
        {' ', ' ', true, 0},
    };
    int nummer = 1;
    for (const Fall& fall : faelle) {
        CUnt& a = NeuerUnt(nummer++, 2, {m_Schule.k1a});
        CUnt& b = NeuerUnt(nummer++, 2, {m_Schule.k1a, m_Schule.k1b});
        a.m_cKollision = fall.codeA;
        b.m_cKollision = fall.codeB;
        if (fall.kurse) {
            a.SetSchuelerListe(1);
            b.SetSchuelerListe(1);
        }
        CUntFolg& band = NeueFolge("B", CUntFolg::kKursband, {&a, &b});
        EXPECT_EQ(band.CheckGleichzeitig(CUntFolg::kNurPruefen), fall.ergebnis) << fall.codeA << fall.codeB << fall.kurse;
    }
}

TEST_F(UntFolgTest, OnlyLessonsInForceOnACommonDayConflict)
{
    testenv::SetSchuljahr(20240902, 20240913);
    const auto bereich = [](int von, int bis) {
        CZeitbereich b;
        b.m_Von.Set(von, 1);
        b.m_Bis.Set(bis, 1);
        b.Recount();
        return b;
    };
    CZeitbereich woche1 = bereich(20240902, 20240906);
    CZeitbereich woche2 = bereich(20240909, 20240913);
    CZeitbereich beide = bereich(20240902, 20240913);
    CUnt& u1 = NeuerUnt(1, 1, {m_Schule.k1a});
    CUnt& u2 = NeuerUnt(2, 1, {m_Schule.k1a});
    u1.m_pZeitbereich = &woche1;
    u2.m_pZeitbereich = &woche2;
    CUntFolg& band = NeueFolge("Band", CUntFolg::kKursband, {&u1, &u2});
    EXPECT_EQ(band.CheckGleichzeitig(CUntFolg::kNurPruefen), 0);
    u2.m_pZeitbereich = &beide;
    EXPECT_EQ(band.CheckGleichzeitig(CUntFolg::kNurPruefen), CUntFolg::kGleichesElement);
    // Only days of the current range count.
    AktuellesSchuljahr().m_pAktuellerBereich = &woche2;
    EXPECT_EQ(band.CheckGleichzeitig(CUntFolg::kNurPruefen), 0);
    EXPECT_TRUE(u1.OverlapsDates(&u2, 0));

    u1.m_pZeitbereich = nullptr;
    u2.m_pZeitbereich = nullptr;
    testenv::SetSchuljahr(0, 0);
}

TEST_F(UntFolgTest, ATeacherFreeOfTheCheckMayTeachTwoLessonsOfABand)
{
    CUnt& u1 = NeuerUnt(1, 2, {m_Schule.k1a}, {m_Schule.hugo});
    CUnt& u2 = NeuerUnt(2, 2, {m_Schule.k1b}, {m_Schule.hugo});
    CUntFolg& band = NeueFolge("Band", CUntFolg::kKursband, {&u1, &u2});
    EXPECT_EQ(band.CheckGleichzeitig(CUntFolg::kNurPruefen), CUntFolg::kGleichesElement);
    m_Schule.hugo->m_nLeFlagsA |= CLe::kPlatzhalter;
    EXPECT_EQ(band.CheckGleichzeitig(0), 0);
    EXPECT_EQ(band.GetCount(), 2);
}

TEST_F(UntFolgTest, ASharedStudentOfTwoCourses)
{
    CStudent* eva = studentschule::NeuerStudent("Eva", m_Schule.k1a);
    CStudent* udo = studentschule::NeuerStudent("Udo", m_Schule.k1a);
    CUnt& k1 = Kurs(1, m_Schule.k1a, {eva, udo});
    CUnt& k2 = Kurs(2, m_Schule.k1a, {udo});
    CUntFolg& band = NeueFolge("Band", CUntFolg::kKursband, {&k1, &k2});

    EXPECT_EQ(band.CheckGleichzeitig(CUntFolg::kNurPruefen), CUntFolg::kGleicherStudent);
    EXPECT_EQ(band.m_nListenSchueler, 3);
    EXPECT_EQ(band.CheckGleichzeitig(CUntFolg::kNurPruefen | CUntFolg::kStudentenZaehlen), CUntFolg::kGleicherStudent);
    EXPECT_EQ(band.m_nListenSchueler, 2);

    // Reported to the automatic messages (and asked with flag 4); the course
    // stays in the band.
    {
        AutoMeldungenRecorder meldungen;
        CNachfrageFake fragen;
        EXPECT_EQ(band.CheckGleichzeitig(CUntFolg::kStudentenFragen), CUntFolg::kGleicherStudent);
        ASSERT_EQ(meldungen.eintraege.size(), 1U);
        EXPECT_EQ(meldungen.eintraege[0].nr, 10045);
        EXPECT_EQ(meldungen.eintraege[0].flags, 67);
        EXPECT_EQ(meldungen.eintraege[0].text.rfind("Unterricht: 1, 2\nUdo\n", 0), 0U) << meldungen.eintraege[0].text;
        EXPECT_EQ(fragen.fragen.size(), 1U);
        EXPECT_EQ(band.GetCount(), 2);
    }

    // With a conflict record the later course leaves the band.
    CFolgKonflikte konflikte;
    EXPECT_EQ(band.CheckGleichzeitig(0, &konflikte), CUntFolg::kGleicherStudent);
    EXPECT_EQ(konflikte.m_nAnzahl, 1);
    EXPECT_EQ(konflikte.m_pStudent, udo);
    EXPECT_EQ(konflikte.m_pUnt, &k2);
    EXPECT_EQ(konflikte.m_pAnderer, &k1);
    EXPECT_EQ(Unterrichte(band), (std::vector<CUnt*>{&k1}));
}

TEST_F(UntFolgTest, UpdateFindsTheCompleteSlotsInTwoPasses)
{
    // Four lessons at slot 12; three of them also at slot 13.
    CUnt& u1 = NeuerUnt(1, 2, {m_Schule.k1a});
    CUnt& u2 = NeuerUnt(2, 2, {m_Schule.k1b});
    CUnt& u3 = NeuerUnt(3, 2, {m_Schule.k2a});
    CUnt& u4 = NeuerUnt(4, 2, {});
    Platziere(u1, {12, 13});
    Platziere(u2, {12, 13});
    Platziere(u3, {12, 13});
    Platziere(u4, {12, 20});
    CUntFolg& band = NeueFolge("Band", CUntFolg::kKursband, {&u1, &u2, &u3, &u4});
    band.m_nFlags1 = CUntFolg::kFixiert;

    TheDaten().UpdateGleichzeitig();
    EXPECT_EQ(band.m_aStunden, (std::vector<std::uint16_t>{12, 13}));
    EXPECT_EQ(band.m_nKomplett, 2);
    // Fixing the complete slots waits for an optimisation run.
    EXPECT_FALSE(Fixiert(u1, 12));

    TheOptSteuerung().m_nLaufZustand = 1;
    TheDaten().UpdateGleichzeitig();
    for (CUnt* unt : {&u1, &u2, &u3, &u4}) EXPECT_TRUE(Fixiert(*unt, 12)) << unt->m_nNummer;
    for (CUnt* unt : {&u1, &u2, &u3}) EXPECT_TRUE(Fixiert(*unt, 13)) << unt->m_nNummer;
    EXPECT_FALSE(Fixiert(u4, 20));
}

TEST_F(UntFolgTest, APlacementCountsForOneSequenceOnly)
{
    CUnt& u1 = NeuerUnt(1, 1, {m_Schule.k1a});
    CUnt& u2 = NeuerUnt(2, 1, {m_Schule.k1b});
    CUnt& u3 = NeuerUnt(3, 1, {m_Schule.k2a});
    for (CUnt* unt : {&u1, &u2, &u3}) Platziere(*unt, {5});
    CUntFolg& gross = NeueFolge("Gross", CUntFolg::kKursband, {&u1, &u2, &u3});
    CUntFolg& klein = NeueFolge("Klein", CUntFolg::kKursband, {&u1, &u2});
    TheDaten().UpdateGleichzeitig();
    // The larger band is counted first and takes the lessons' placements.
    EXPECT_EQ(gross.m_aStunden, (std::vector<std::uint16_t>{5}));
    EXPECT_TRUE(klein.m_aStunden.empty());
}

TEST_F(UntFolgTest, UpdateMarksSequencesAndDropsDeletedLessons)
{
    CUnt& u1 = NeuerUnt(1, 1, {m_Schule.k1a});
    CUnt& u2 = NeuerUnt(2, 1, {m_Schule.k1a});
    CUnt& u3 = NeuerUnt(3, 1, {m_Schule.k1a});
    CUnt& weg = NeuerUnt(4, 1, {m_Schule.k1a});
    weg.m_nFlags2 |= CUnt::kGeloescht;
    CUntFolg& folge = NeueFolge("Folge", CUntFolg::kFolge, {&u1, &weg, &u2, &u3});

    CUnt& ausgesetzt = NeuerUnt(5, 1, {m_Schule.k1b});
    ausgesetzt.m_nZustand2 |= CUnt::kZ2Inaktiv;
    CUnt& aktiv = NeuerUnt(6, 1, {m_Schule.k1b});
    CUntFolg& alt = NeueFolge("Alt", CUntFolg::kAltFolge, {&ausgesetzt, &aktiv});
    CUntFolg& leer = NeueFolge("Leer", CUntFolg::kKursband, {});

    TheDaten().UpdateGleichzeitig();
    EXPECT_EQ(Unterrichte(folge), (std::vector<CUnt*>{&u1, &u2, &u3}));
    EXPECT_EQ(u1.m_nFlags2 & (CUnt::kFlag1 | CUnt::kFlag5 | CUnt::kFlag9), CUnt::kFlag1);
    EXPECT_EQ(u2.m_nFlags2 & (CUnt::kFlag1 | CUnt::kFlag5 | CUnt::kFlag9), CUnt::kFlag5);
    EXPECT_EQ(u3.m_nFlags2 & (CUnt::kFlag1 | CUnt::kFlag5 | CUnt::kFlag9), CUnt::kFlag9);
    // A sequence (not a band): its lessons may share the class.
    EXPECT_EQ(folge.m_nFlags1 & CUntFolg::kZuWenige, 0);

    // The suspended lesson goes to the end; the first active one is marked.
    EXPECT_EQ(Unterrichte(alt), (std::vector<CUnt*>{&aktiv, &ausgesetzt}));
    EXPECT_NE(aktiv.m_nZustand4 & CUnt::kZ4FolgeErster, 0);
    EXPECT_NE(alt.m_nFlags1 & CUntFolg::kZuWenige, 0);
    EXPECT_EQ(leer.m_nInaktiv, 1);
}

TEST_F(UntFolgTest, MarkOrRemoveFixesWhereEnoughLessonsStand)
{
    std::vector<CUnt*> unterrichte;
    for (int i = 1; i <= 5; ++i) unterrichte.push_back(&NeuerUnt(i, 2, {}));
    for (int i = 0; i < 4; ++i) Platziere(*unterrichte[static_cast<std::size_t>(i)], {7, 8});
    Platziere(*unterrichte[4], {9});
    // Only three of the five at slot 8.
    unterrichte[3]->m_aStd[1].m_nStunde = 10;
    CUntFolg& band = NeueFolge("Band", CUntFolg::kKursband, {});
    band.m_apUnterrichte = unterrichte;

    // 4 * 100 / 5 = 80: fixed; 3 * 100 / 5 = 60: left alone with flag 1.
    EXPECT_EQ(band.MarkOrRemove({7, 8}, 80, 1), 1);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Fixiert(*unterrichte[static_cast<std::size_t>(i)], 7));
    EXPECT_FALSE(Fixiert(*unterrichte[0], 8));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    // Without flag 1 the user is asked once; Yes removes the placements.
    AutoMeldungenRecorder meldungen;
    testenv::Meldungen().antwort = IDYES;
    EXPECT_EQ(band.MarkOrRemove({8}, 80, 0), 0);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(band.CountPlacedAt(8), 0);
    ASSERT_EQ(meldungen.eintraege.size(), 1U);
    EXPECT_EQ(meldungen.eintraege[0].nr, 10156);
    EXPECT_EQ(meldungen.eintraege[0].flags, 3);
    Platziere(*unterrichte[0], {7, 8});
    band.MarkOrRemove({8}, 80, 0);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(band.CountPlacedAt(8), 0);

    // No keeps the placements for the rest of the run.
    ResetBandEntplanenFrage();
    testenv::Meldungen().antwort = IDNO;
    Platziere(*unterrichte[0], {7, 8});
    band.MarkOrRemove({8}, 80, 0);
    EXPECT_EQ(band.CountPlacedAt(8), 1);
    EXPECT_EQ(meldungen.eintraege.back().nr, -1015601);
}

TEST_F(UntFolgTest, ConditionalFixingIsNormalisedOverTheBand)
{
    CUnt& u1 = NeuerUnt(1, 1, {m_Schule.k1a});
    CUnt& u2 = NeuerUnt(2, 1, {m_Schule.k1b});
    CUntFolg& band = NeueFolge("Band", CUntFolg::kKursband, {&u1, &u2});
    u1.m_nFlags |= CUnt::kBedingtFix;
    EXPECT_TRUE(band.HasFixedAt(0, 1));
    TheDaten().NormalizeBandFlags(0);
    EXPECT_NE(u1.m_nFlags & CUnt::kBedingtFix, 0U);
    TheDaten().NormalizeBandFlags(1);
    EXPECT_EQ(u1.m_nFlags & CUnt::kBedingtFix, 0U);
    band.SetStdFlags(0, 1);
    EXPECT_FALSE(band.HasFixedAt(0, 1));
    EXPECT_NE(u2.m_nFlags & CUnt::kBedingtFix, 0U);
}

TEST_F(UntFolgTest, NamesIteratorAndText)
{
    CUnt& u1 = NeuerUnt(1, 1, {m_Schule.k1a});
    CUnt& u2 = NeuerUnt(2, 1, {m_Schule.k1b});
    CUntFolg& band = NeueFolge("Band", CUntFolg::kKursband, {&u1, &u2});
    NeueFolge("Band1", CUntFolg::kKursband, {&u1});
    CUntFolg& anderePeriode = NeueFolge("Band2", CUntFolg::kKursband, {});
    anderePeriode.m_nPeriode = 1;
    CUntFolg& folge = NeueFolge("Folge", CUntFolg::kFolge, {&u1, &u2});
    CUntFolg& neu = NeueFolge("Band", CUntFolg::kKursband, {});

    const CUntFolgListe& liste = TheDaten().m_apUntFolgen;
    EXPECT_EQ(FindSameNameFolg(liste, neu), &band);
    EXPECT_EQ(MakeUniqueFolgName(liste, neu), "Band2");
    EXPECT_EQ(neu.m_strName, "Band");
    EXPECT_EQ(MakeUniqueFolgName(liste, folge), "");

    neu.m_nFlags1 |= CUntFolg::kGeloescht;
    neu.m_apUnterrichte = {&u1, &u2};
    const auto folgen = [](char art, int flags) {
        std::vector<std::string> namen;
        CUntFolgIter iter(art);
        while (const CUntFolg* f = iter.Next(flags)) namen.push_back(f->m_strName);
        return namen;
    };
    EXPECT_EQ(folgen('2', 0), (std::vector<std::string>{"Band", "Band1", "Band2"}));
    EXPECT_EQ(folgen('2', CUntFolgIter::kMitGeloeschten | CUntFolgIter::kOhneEinzelne),
              (std::vector<std::string>{"Band", "Band"}));
    EXPECT_EQ(folgen('0', CUntFolgIter::kOhneEinzelne), (std::vector<std::string>{"Band", "Folge"}));

    EXPECT_EQ(band.GetText(0), "Band");
    EXPECT_EQ(band.GetText(1), LinguaText(11503) + ": Band");
    band.ResetPos();
    EXPECT_EQ(band.NextUnt(), &u1);
    EXPECT_EQ(band.NextUnt(), &u2);
    EXPECT_EQ(band.NextUnt(), nullptr);
}

}  // namespace

namespace {

TEST_F(UntFolgTest, CopyTextOfTheSequencesOfAKind)
{
    CUnt& u1 = folgschule::NeuerUnt(11, 2, {m_Schule.k1a});
    CUnt& u2 = folgschule::NeuerUnt(12, 2, {m_Schule.k2a});
    CUntFolg& band = folgschule::NeueFolge("B1", CUntFolg::kKursband, {&u1, &u2});
    band.m_nGleichzeitig = 2;
    folgschule::NeueFolge("Weg", CUntFolg::kKursband, {&u1}).m_nFlags1 |= CUntFolg::kGeloescht;
    folgschule::NeueFolge("Andere", '1', {&u2});
    EXPECT_EQ(UntFolgListText(CUntFolg::kKursband), "Name\tWst\tU-Nr\nB1\t2\t11\t12\n");
    EXPECT_EQ(UntFolgListText('1'), "Name\tU-Nr\nAndere\t12\n");
}

}  // namespace
