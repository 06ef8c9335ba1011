// The recalculation of the lessons and the change propagation at the end of
// an edit.

#include <gtest/gtest.h>

#include <vector>

#include "model/automeldungen.h"
#include "model/fensterdienste.h"
#include "model/planungszustand.h"
#include "model/schule.h"
#include "model/student.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "support/testenv.h"
#include "support/automeldungenrecorder.h"
#include "support/fixture.h"
#include "support/untlisteschule.h"

namespace {

using untlisteschule::Neu;

class FensterZaehler final : public IFensterDienste {
public:
    FensterZaehler() : m_pVorher(SetFensterDienste(this)) {}
    ~FensterZaehler() override { SetFensterDienste(m_pVorher); }
    FensterZaehler(const FensterZaehler&) = delete;
    FensterZaehler& operator=(const FensterZaehler&) = delete;
    void UpdateAllViews(int hint) override { hints.push_back(hint); }
    std::vector<int> hints;

private:
    IFensterDienste* m_pVorher;
};

class RecalcTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20240902, 20250627);
    }

    std::vector<int> Nummern() const
    {
        std::vector<int> nummern;
        for (const auto& e : meldungen.eintraege) nummern.push_back(e.nr);
        return nummern;
    }

    AutoMeldungenRecorder meldungen;
};

TEST_F(RecalcTest, EmptyListGetsOneLessonAndEmptyLessonsAreDeleted)
{
    TheUntListe().Recalc();
    EXPECT_EQ(TheUntListe().GetCount(), 1);
    meldungen.eintraege.clear();

    CUnt& leer = Neu(7);
    CUnt& nurFach = Neu(8, {}, {}, {m_Schule.de});
    TheUntListe().Recalc();
    EXPECT_TRUE(leer.IsGeloescht());
    EXPECT_FALSE(nurFach.IsGeloescht());
    ASSERT_FALSE(meldungen.eintraege.empty());
    EXPECT_EQ(meldungen.eintraege[0].nr, 10149);
    EXPECT_EQ(meldungen.eintraege[0].text, "Unterricht: 7");
    EXPECT_EQ(meldungen.eintraege[0].flags, 3);
}

TEST_F(RecalcTest, DatesInTheWrongOrderAreExchanged)
{
    CUnt& unt = Neu(3, {m_Schule.k1a});
    unt.m_VonDatum = CDatum::FromTag(45000);
    unt.m_BisDatum = CDatum::FromTag(44800);
    unt.m_nZustand4 &= static_cast<std::uint8_t>(~CUnt::kZ4Zeitbereich);
    unt.Recalc();
    EXPECT_EQ(unt.m_VonDatum.GetTag(), 44800);
    EXPECT_EQ(unt.m_BisDatum.GetTag(), 45000);
    ASSERT_EQ(Nummern(), std::vector<int>{10144});
    EXPECT_EQ(meldungen.eintraege[0].flags, 9);
}

TEST_F(RecalcTest, CouplingLinesAreCompletedAndRepaired)
{
    CUnt& unt = Neu(4, {m_Schule.k1a}, {m_Schule.hugo}, {m_Schule.de});
    unt.m_aRaumZeilen.resize(2);
    unt.m_aRaumZeilen[0].m_pRaum = m_Schule.r101;
    unt.m_aRaumZeilen[1].m_pRaum = m_Schule.r102;
    CKoppZeile& zeile = unt.m_aKoppZeilen.emplace_back();
    zeile.m_nRaumIndex = 1;
    zeile.m_nLeIndex = 3;
    zeile.m_nFaIndex = 1;
    unt.Recalc();
    ASSERT_EQ(unt.m_aKoppZeilen.size(), 2U);
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_nLeIndex, 0);
    EXPECT_EQ(unt.m_aKoppZeilen[1].m_nRaumIndex, 2);
    EXPECT_TRUE(meldungen.eintraege.empty());
}

TEST_F(RecalcTest, EqualTeacherLinesLoseTheSecondUnlessThePlaceholderHasThem)
{
    CUnt& unt = Neu(5, {m_Schule.k1a}, {m_Schule.hugo}, {m_Schule.de});
    unt.m_aRaumZeilen.resize(1);
    unt.m_aRaumZeilen[0].m_pRaum = m_Schule.r101;
    for (int i = 0; i < 2; ++i) {
        CKoppZeile& zeile = unt.m_aKoppZeilen.emplace_back();
        zeile.m_nLeIndex = 1;
        zeile.m_nRaumIndex = 1;
        zeile.m_aKlaIndex = {1};
    }
    unt.Recalc();
    EXPECT_EQ(unt.m_aKoppZeilen.size(), 1U);
    ASSERT_EQ(Nummern(), std::vector<int>{10151});
    EXPECT_EQ(meldungen.eintraege[0].unt, &unt);
    EXPECT_EQ(meldungen.eintraege[0].elemente, std::vector<CElement*>{m_Schule.hugo});

    meldungen.eintraege.clear();
    m_Schule.hugo->m_nLeFlagsA |= CLe::kPlatzhalter;
    unt.m_aKoppZeilen.push_back(unt.m_aKoppZeilen[0]);
    unt.Recalc();
    EXPECT_EQ(unt.m_aKoppZeilen.size(), 2U);
    EXPECT_TRUE(meldungen.eintraege.empty());
}

TEST_F(RecalcTest, TwoTeachersInOneRoomRowAreReportedAndKept)
{
    CUnt& unt = Neu(6, {m_Schule.k1a}, {m_Schule.hugo, m_Schule.maier}, {m_Schule.de});
    unt.m_aRaumZeilen.resize(1);
    unt.m_aRaumZeilen[0].m_pRaum = m_Schule.r101;
    for (std::uint8_t le = 1; le <= 2; ++le) {
        CKoppZeile& zeile = unt.m_aKoppZeilen.emplace_back();
        zeile.m_nLeIndex = le;
        zeile.m_nRaumIndex = 1;
    }
    unt.Recalc();
    EXPECT_EQ(unt.m_aKoppZeilen.size(), 2U);
    ASSERT_EQ(Nummern(), std::vector<int>{10152});
    EXPECT_EQ(meldungen.eintraege[0].flags, 0x42);
    EXPECT_EQ(meldungen.eintraege[0].elemente, (std::vector<CElement*>{m_Schule.maier, m_Schule.r101}));
}

TEST_F(RecalcTest, ClassesOfDifferentGroupDigitsFixTheLesson)
{
    struct Fall {
        char a;
        char b;
        bool fix;
    };
    for (const Fall fall : {Fall{'1', '2', true}, Fall{'1', 'A', false}, Fall{'1', '1', false}}) {
        m_Schule.k1a->m_cKlGruppe = fall.a;
        m_Schule.k1b->m_cKlGruppe = fall.b;
        meldungen.eintraege.clear();
        CUnt& unt = Neu(9, {m_Schule.k1a, m_Schule.k1b}, {}, {m_Schule.de});
        unt.Recalc();
        EXPECT_EQ((unt.m_nFlags & CUnt::kFixiert) != 0, fall.fix) << fall.a << fall.b;
        EXPECT_EQ((unt.m_nZustand2 & CUnt::kZ2AlleFix) != 0, fall.fix);
        EXPECT_EQ(Nummern(), fall.fix ? std::vector<int>{10096} : std::vector<int>{});
    }
}

TEST_F(RecalcTest, IgnoredTeacherMakesTheLessonInactiveButAnIgnoredStudentDoesNot)
{
    CStudent* eva = static_cast<CStudent*>(fixture::NeuesElement('T', "Eva"));
    eva->m_nFlags1 |= CElement::kIgnoriert;
    CUnt& kurs = Neu(10, {m_Schule.k1a}, {m_Schule.hugo}, {m_Schule.de});
    kurs.SetSchuelerListe(1);
    kurs.m_pSchueler->m_apStudenten.push_back(eva);
    kurs.Recalc();
    EXPECT_EQ(kurs.m_nZustand2 & CUnt::kZ2Inaktiv, 0);
    EXPECT_EQ(eva->m_apUnterrichte, std::vector<CUnt*>{&kurs});

    m_Schule.hugo->m_nFlags1 |= CElement::kIgnoriert;
    kurs.Recalc();
    EXPECT_NE(kurs.m_nZustand2 & CUnt::kZ2Inaktiv, 0);
}

TEST_F(RecalcTest, TheLessonGroupsColoursComeFirstUnlessTheLessonHasItsOwn)
{
    m_Schule.wpf->m_nFlags1 |= CElement::kEigeneFarben;
    m_Schule.wpf->m_nVordergrund = 0x111111;
    m_Schule.de->m_nFlags1 |= CElement::kEigeneFarben;
    m_Schule.de->m_nVordergrund = 0x222222;
    CUnt& unt = Neu(11, {m_Schule.k1a}, {}, {m_Schule.de});
    unt.m_pGru = m_Schule.wpf;
    unt.Recalc();
    EXPECT_EQ(unt.m_nVordergrund, 0x111111U);

    unt.m_nFlags2 |= CUnt::kEigeneFarben;
    unt.m_nVordergrund = 0x333333;
    unt.Recalc();
    EXPECT_EQ(unt.m_nVordergrund, 0x333333U);
    EXPECT_NE(unt.m_nZustand4 & CUnt::kZ4Farben, 0);
}

TEST_F(RecalcTest, SubjectCodesAndLettersGiveTheDerivedBits)
{
    m_Schule.de->m_nCodes1 = CFa::kHauptfach | CFa::kRandfach;
    m_Schule.de->m_nCodes2 = CFa::kNichtVertreten | CFa::kEntfallNichtZaehlen;
    m_Schule.de->m_cFolgeKla = '3';
    CUnt& unt = Neu(12, {m_Schule.k1a}, {}, {m_Schule.de});
    unt.m_nFlags |= CUnt::kFreifach;
    unt.Recalc();
    EXPECT_EQ(unt.m_nZustand1 & 0xE0, CUnt::kZ1Freifach);
    EXPECT_EQ(unt.m_nZustand2, CUnt::kZ2Hauptfach | CUnt::kZ2Randstunden | CUnt::kZ2NichtVertreten);
    EXPECT_EQ(unt.m_nZustand3 & CUnt::kZ3EntfallNichtZaehlen, CUnt::kZ3EntfallNichtZaehlen);
    EXPECT_EQ(unt.m_cFolgeKla, '3');

    // The letters are taken anew; the subject bits stay once set.
    unt.m_nFlags &= ~CUnt::kFreifach;
    m_Schule.de->m_nCodes1 = 0;
    m_Schule.de->m_nCodes2 = 0;
    unt.Recalc();
    EXPECT_EQ(unt.m_nZustand1 & 0xE0, 0);
    EXPECT_EQ(unt.m_nZustand2, CUnt::kZ2Hauptfach);
}

TEST_F(RecalcTest, TimeRequestPlusThreeFixesThePlacement)
{
    CUnt& unt = Neu(13, {m_Schule.k1a}, {}, {m_Schule.de});
    unt.m_nStunden = 2;
    unt.m_aStd.resize(6);
    unt.m_aStd[0].m_nStunde = 3;
    unt.m_aStd[1].m_nStunde = 4;
    unt.m_Zeitwunsch.Set(3, 6);
    unt.m_Zeitwunsch.Set(4, 5);
    unt.Recalc();
    EXPECT_NE(unt.m_aStd[0].m_nFlags & CUntStd::kFixiert, 0);
    EXPECT_EQ(unt.m_Zeitwunsch.Get(3), 0);
    EXPECT_EQ(unt.m_aStd[1].m_nFlags & CUntStd::kFixiert, 0);
    EXPECT_EQ(unt.m_Zeitwunsch.Get(4), 5);
}

TEST_F(RecalcTest, FlagDOnAFifthOfMoreThanTenLessonsIsReported)
{
    struct Fall {
        int anzahl;
        int mitD;
        bool meldung;
    };
    for (const Fall fall : {Fall{60, 12, true}, Fall{40, 10, false}}) {
        fixture::Leeren();
        m_Schule = fixture::BaueSchule();
        testenv::SetSchuljahr(20240902, 20250627);
        meldungen.eintraege.clear();
        for (int i = 0; i < fall.anzahl; ++i) {
            CUnt& unt = Neu(i + 1, {m_Schule.k1a}, {}, {m_Schule.ma});
            if (i < fall.mitD) unt.m_nFlags |= CUnt::kDoppelStrikt;
        }
        TheUntListe().Recalc();
        EXPECT_EQ(TheUntListe().GetStatistik().gezaehlt, fall.anzahl);
        EXPECT_EQ(TheUntListe().GetStatistik().mitD, fall.mitD);
        EXPECT_EQ(Nummern(), fall.meldung ? std::vector<int>{10099} : std::vector<int>{});
    }
}

TEST_F(RecalcTest, ElementsGetTheLessonAndLoseItAgain)
{
    CUnt& unt = Neu(14, {m_Schule.k1a}, {m_Schule.hugo}, {m_Schule.de});
    unt.m_aRaumZeilen.resize(1);
    unt.m_aRaumZeilen[0].m_pWunschRaum = m_Schule.r102;
    TheUntListe().Recalc();
    EXPECT_EQ(m_Schule.k1a->m_apUnterrichte, std::vector<CUnt*>{&unt});
    EXPECT_EQ(m_Schule.r102->m_apUnterrichte, std::vector<CUnt*>{&unt});

    // A teacher still in the lesson stays unless the slots are cleared too.
    m_Schule.hugo->m_aSlots[2].m_pUnt = &unt;
    m_Schule.hugo->m_aSlots[2].m_nZustand = CStpElSlot::kFixiert | CStpElSlot::kKollision;
    unt.RemoveFromElement(m_Schule.hugo, 0);
    EXPECT_EQ(m_Schule.hugo->m_apUnterrichte.size(), 1U);
    unt.RemoveFromAllElements();
    EXPECT_TRUE(m_Schule.hugo->m_apUnterrichte.empty());
    EXPECT_TRUE(m_Schule.k1a->m_apUnterrichte.empty());
    EXPECT_TRUE(m_Schule.r102->m_apUnterrichte.empty());
    EXPECT_EQ(m_Schule.hugo->m_aSlots[2].m_pUnt, nullptr);
    EXPECT_EQ(m_Schule.hugo->m_aSlots[2].m_nZustand, CStpElSlot::kKollision);
}

TEST_F(RecalcTest, ElementListChangesRecalculateOrRefreshTheViews)
{
    FensterZaehler fenster;
    CUnt& leer = Neu(15);
    CElListe& klassen = Liste('K');

    SetPlanVorbereitung(2);
    klassen.m_nFlags |= CElListe::kAenderungAnsicht | CElListe::kAenderung;
    klassen.UpdateIfChanged();
    EXPECT_EQ(fenster.hints, std::vector<int>{0x2000});
    EXPECT_FALSE(leer.IsGeloescht());
    EXPECT_EQ(GetPlanVorbereitung(), 0);
    EXPECT_EQ(klassen.m_nFlags & CElListe::kAenderungVerarbeitet, 0);

    fenster.hints.clear();
    klassen.m_nFlags |= CElListe::kAenderungWerte;
    klassen.UpdateIfChanged();
    EXPECT_TRUE(fenster.hints.empty());
    EXPECT_TRUE(leer.IsGeloescht());
}

TEST_F(RecalcTest, AnEditLeavesAnotherSchoolsPlanningStructuresPrepared)
{
    CSchule andere;
    {
        const CSchulAuswahl auswahl(andere);
        SetPlanVorbereitung(2);
        SetPlanSchuelerStruktur(1);
    }
    SetPlanVorbereitung(2);
    CElListe& klassen = Liste('K');
    klassen.m_nFlags |= CElListe::kAenderungAnsicht | CElListe::kAenderung;
    klassen.UpdateIfChanged();
    SetPlanSchuelerStruktur(0);
    EXPECT_EQ(GetPlanVorbereitung(), 0);
    const CSchulAuswahl auswahl(andere);
    EXPECT_EQ(GetPlanVorbereitung(), 2);
    EXPECT_EQ(GetPlanSchuelerStruktur(), 1);
}

TEST_F(RecalcTest, LessonListChangesRecalculateAndRefreshUnlessAsked)
{
    FensterZaehler fenster;
    CUntListe& liste = TheUntListe();
    CUnt& leer = Neu(16);

    constexpr std::uint8_t kBits1bis3 = CUntListe::kGeaendert | CUntListe::kGeaendert2 | CUntListe::kWerteNeu;
    liste.SetAenderung(CUntListe::kGeaendert);
    liste.UpdateIfChanged(0);
    EXPECT_FALSE(liste.HatAenderung(kBits1bis3));
    EXPECT_TRUE(fenster.hints.empty());

    SetPlanSchuelerStruktur(1);
    liste.SetAenderung(CUntListe::kWerteNeu | CUntListe::kGeaendert2);
    liste.UpdateIfChanged(CUntListe::kOhneAnsichten);
    EXPECT_TRUE(leer.IsGeloescht());
    EXPECT_FALSE(liste.HatAenderung(kBits1bis3));
    EXPECT_TRUE(liste.HatAenderung(CUntListe::kKurswahlen));
    EXPECT_EQ(GetPlanSchuelerStruktur(), 0);
    EXPECT_TRUE(fenster.hints.empty());

    liste.SetAenderung(CUntListe::kGeaendert2);
    TheDaten().UpdateChangedLists();
    EXPECT_EQ(fenster.hints, std::vector<int>{0x2000});
}

TEST_F(RecalcTest, AfterLessonChangeRefreshesAndClearsTheGroupListsBit)
{
    FensterZaehler fenster;
    Neu(18, {m_Schule.k1a}, {}, {m_Schule.de});
    CElListe& gruppen = Liste('G');
    gruppen.m_nFlags |= CElListe::kAenderungGruppen | CElListe::kAenderungAnsicht;
    SetPlanVorbereitung(1);
    TheDaten().AfterLessonChange();
    EXPECT_EQ(fenster.hints, std::vector<int>{0x2000});
    EXPECT_EQ(gruppen.m_nFlags & CElListe::kAenderungGruppen, 0);
    EXPECT_NE(gruppen.m_nFlags & CElListe::kAenderungAnsicht, 0);
    EXPECT_EQ(GetPlanVorbereitung(), 0);
}

TEST_F(RecalcTest, FixedOldFormatSequencesFixTheirLessons)
{
    CUnt& a = Neu(17, {m_Schule.k1a}, {}, {m_Schule.de});
    auto folge = std::make_unique<CUntFolg>(CUntFolg::kAltFolge);
    folge->m_nFlags1 |= CUntFolg::kFixiert;
    folge->m_apUnterrichte.push_back(&a);
    TheDaten().m_apUntFolgen.push_back(std::move(folge));
    TheUntListe().Recalc();
    EXPECT_NE(a.m_nZustand2 & CUnt::kZ2AlleFix, 0);
    TheDaten().m_apUntFolgen.clear();
}

// The walks over every lesson enter each lesson in its elements' lists as a
// search of the whole list would: a list the walk finds empty gets each
// lesson once (also one naming its class twice), a kept list in another
// order keeps its order and gets only what it lacks, at its end.
TEST_F(RecalcTest, TheWalksKeepEachElementListAsAWholeSearchWould)
{
    std::vector<CUnt*> unterrichte;
    for (int nummer = 1; nummer <= 6; ++nummer) unterrichte.push_back(&Neu(nummer, {m_Schule.k1a}, {m_Schule.hugo}));
    unterrichte.push_back(&Neu(7, {m_Schule.k1a, m_Schule.k1a}, {m_Schule.hugo}));
    std::vector<CUnt*>& klasse = m_Schule.k1a->m_apUnterrichte;
    TheUntListe().ResetPlanMarks();
    EXPECT_EQ(klasse, unterrichte);
    EXPECT_EQ(m_Schule.hugo->m_apUnterrichte, unterrichte);

    // Kept from before: backwards, without lesson 3.
    std::vector<CUnt*> erwartet(unterrichte.rbegin(), unterrichte.rend());
    std::erase(erwartet, unterrichte[2]);
    klasse = erwartet;
    erwartet.push_back(unterrichte[2]);
    TheUntListe().ResetPlanMarks();
    EXPECT_EQ(klasse, erwartet);

    // The recalculation of the list empties the lists first.
    TheUntListe().Recalc();
    EXPECT_EQ(klasse, unterrichte);
    EXPECT_EQ(m_Schule.hugo->m_apUnterrichte, unterrichte);
}

}  // namespace
