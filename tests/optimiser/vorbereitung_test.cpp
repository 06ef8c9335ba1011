#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fixture.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fachtagzaehler.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/opteinstellungen.h"
#include "support/folgschule.h"
#include "support/untlisteschule.h"
#include "model/optimiererdienste.h"
#include "model/optsteuerung.h"
#include "model/planungszustand.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "optimiser/elstunde.h"
#include "optimiser/optimierung.h"
#include "optimiser/uzeitpruefer.h"
#include "optimiser/verdraengregeln.h"
#include "base/tageswerte.h"
#include "base/zeitwunscharray.h"
#include "model/klale.h"
#include "optimiser/zeitwunschtext.h"
#include "planning/meldungen.h"
#include "support/testenv.h"
#include "sechsperioden.h"

namespace {


class VorbereitungTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pVorher = OptimiererAnmelden();
        SetPlanVorbereitung(0);
        TheMeldungen().Clear(0);
        TheMeldungen().m_bPruefen = 1;
    }
    void TearDown() override
    {
        TheMeldungen().m_bPruefen = 0;
        TheMeldungen().Clear(0);
        COptimierung::SetPlanung(0);
        SetPlanVorbereitung(0);
        SetOptimiererDienste(m_pVorher);
        TheDaten().m_apUntFolgen.clear();
        TheUntListe().m_apPlanListe.clear();
        TheUntListe().DeleteAll();
        SchulTest::TearDown();
    }

    static CUnt& Geplant(int nummer, int stunden, std::initializer_list<int> slots, CKla* kla, CLe* le = nullptr)
    {
        return folgschule::Geplant(nummer, stunden, slots, kla, le);
    }

    static std::vector<std::string> Texte()
    {
        std::vector<std::string> texte;
        for (const CMeldEintrag& e : TheMeldungen().GetEintraege()) texte.push_back(e.m_strText);
        return texte;
    }

    IOptimiererDienste* m_pVorher = nullptr;
};

TEST_F(VorbereitungTest, WithoutPlannableLessonsTheRunStopsWithAMessageWhenTheSchoolHasSeveralClasses)
{
    CUnt& ignoriert = Geplant(1, 2, {}, m_Schule.k1a);
    untlisteschule::Inaktiv(ignoriert);
    TheOptimierung().Vorbereiten();
    EXPECT_NE(TheOptimierung().m_nLaufFlags & COptimierung::kStop, 0);
    ASSERT_FALSE(Texte().empty());
    EXPECT_EQ(Texte().front(), "Kein nicht ignorierter Unterricht vorhanden (Kennzeichen I - Ignore)");
    EXPECT_EQ(TheMeldungen().GetFehler(), 1);

    // One class and one teacher: the run stops silently.
    TheMeldungen().Clear(0);
    TheOptimierung().m_nLaufFlags = 0;
    TheUntListe().DeleteAll();
    fixture::Leeren();
    auto* kla = static_cast<CKla*>(fixture::NeuesElement('K', "1a"));
    fixture::NeuesElement('L', "Hugo");
    untlisteschule::Inaktiv(Geplant(2, 1, {}, kla));
    SetPlanVorbereitung(0);
    TheOptimierung().Vorbereiten();
    EXPECT_NE(TheOptimierung().m_nLaufFlags & COptimierung::kStop, 0);
    EXPECT_TRUE(Texte().empty());
}

TEST_F(VorbereitungTest, PreparationRebuildsOnceAndKeepsEveryPlacementOfTheLazyPreparation)
{
    CUnt& unt = Geplant(1, 2, {Slot(1, 2), Slot(2, 5)}, m_Schule.k1a, m_Schule.hugo);
    TheOptimierung().Vorbereiten();
    EXPECT_EQ(GetPlanVorbereitung(), 2);
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(Slot(1, 2)), &unt);
    EXPECT_EQ(m_Schule.hugo->m_aSlots.GetUnt(Slot(2, 5)), &unt);
    EXPECT_EQ(elstunde::VmZahl(m_Schule.k1a->m_TagesWerte.m_Tag[1]), 1);
    EXPECT_EQ(elstunde::NmZahl(m_Schule.k1a->m_TagesWerte.m_Tag[2]), 1);
    EXPECT_NE(m_Schule.k1a->m_aSlots[Slot(3, 1)].m_nZustand & elstunde::kFrei, 0U);

    // Prepared: a second call does not rebuild.
    m_Schule.k1a->m_aSlots[Slot(3, 1)].m_nZustand |= elstunde::kGeschlossen;
    TheOptimierung().Vorbereiten();
    EXPECT_NE(m_Schule.k1a->m_aSlots[Slot(3, 1)].m_nZustand & elstunde::kGeschlossen, 0U);
    // After an invalidating change it rebuilds once: the stray mark is gone,
    // the time request -3 closes its slot.
    m_Schule.k1a->m_Zeitwunsch.Set(Slot(4, 4), 1);
    SetPlanVorbereitung(0);
    TheOptimierung().Vorbereiten();
    EXPECT_EQ(GetPlanVorbereitung(), 2);
    EXPECT_EQ(m_Schule.k1a->m_aSlots[Slot(3, 1)].m_nZustand & elstunde::kGeschlossen, 0U);
    EXPECT_NE(m_Schule.k1a->m_aSlots[Slot(4, 4)].m_nZustand & elstunde::kGeschlossen, 0U);
    EXPECT_EQ(unt.m_nOffen, 0);
}

TEST_F(VorbereitungTest, TheFirstPlaceholderTeacherBecomesTheOptimisersWithoutAnyNewTeacher)
{
    Geplant(1, 1, {Slot(1, 1)}, m_Schule.k1a, m_Schule.hugo);
    CElListe& lehrer = *TheDaten().GetListe('L');
    const int anzahl = lehrer.GetSize();
    TheOptimierung().Vorbereiten();
    EXPECT_EQ(TheOptimierung().m_pPlatzhalter, nullptr);

    m_Schule.maier->m_nLeFlagsA |= CLe::kPlatzhalter;
    SetPlanVorbereitung(0);
    TheOptimierung().Vorbereiten();
    EXPECT_EQ(TheOptimierung().m_pPlatzhalter, m_Schule.maier);
    // What a saved file holds stays: the teacher list is neither longer nor
    // in another order.
    EXPECT_EQ(lehrer.GetSize(), anzahl);
    // Every placeholder teacher, flagged or named "?", is left alone by the
    // evaluation; a plain teacher is not.
    const auto ueberspringen = [](const CLe* le) {
        return (le->m_Planung.m_nOptFlags & CStpElPlanung::kUeberspringen) != 0;
    };
    EXPECT_TRUE(ueberspringen(m_Schule.maier));
    EXPECT_FALSE(ueberspringen(m_Schule.hugo));
    const std::string name = m_Schule.hugo->m_strName;
    m_Schule.hugo->m_strName = "?";
    SetPlanVorbereitung(0);
    TheOptimierung().Vorbereiten();
    EXPECT_TRUE(ueberspringen(m_Schule.hugo));
    m_Schule.hugo->m_strName = name;
    m_Schule.maier->m_nLeFlagsA &= static_cast<std::uint8_t>(~CLe::kPlatzhalter);
    SetPlanVorbereitung(0);
    TheOptimierung().Vorbereiten();
    EXPECT_FALSE(ueberspringen(m_Schule.hugo));
    EXPECT_FALSE(ueberspringen(m_Schule.maier));
}

TEST_F(VorbereitungTest, TheBreakWindowStaysFreeOnTheDaysWithTheFewestKeptHours)
{
    // Periods 5 and 6 free on two days; a kept hour stands in the window on
    // Monday, the time requests block it on Friday anyway.
    CUnt& unt = Geplant(1, 2, {Slot(1, 5)}, m_Schule.k1a, m_Schule.hugo);
    CTagesWerte& tage = m_Schule.k1a->m_TagesWerte;
    tage.m_nGrenzen[CKlaLe::kSperreVon] = 5;
    tage.m_nGrenzen[CKlaLe::kSperreBis] = 6;
    tage.m_nGrenzen[CKlaLe::kSperreTage] = 2;
    m_Schule.k1a->m_Zeitwunsch.Set(Slot(5, 5), CZeitwunschArray::kGesperrt);
    m_Schule.k1a->m_Zeitwunsch.Set(Slot(5, 6), CZeitwunschArray::kGesperrt);
    TheOptimierung().Vorbereiten();
    const CPausenFenster& pausen = TheOptimierung().m_Pausen;
    EXPECT_EQ(pausen.Tage(*m_Schule.k1a), (1U << 2) | (1U << 5));
    EXPECT_EQ(pausen.Tage(*m_Schule.k1b), 0U);
    const auto zu = [this](int slot) {
        return (m_Schule.k1a->m_aSlots[static_cast<std::size_t>(slot)].m_nZustand & elstunde::kGeschlossen) != 0;
    };
    EXPECT_TRUE(zu(Slot(2, 5)));
    EXPECT_TRUE(zu(Slot(2, 6)));
    EXPECT_FALSE(zu(Slot(2, 4)));
    EXPECT_FALSE(zu(Slot(3, 5)));
    EXPECT_FALSE(zu(Slot(1, 6)));
    // The repairs see the window as blocked for the class's lessons on
    // those days only; another class's lesson is not held by it.
    EXPECT_TRUE(CVerdraengRegeln::SlotGesperrt(unt, Slot(2, 6)));
    EXPECT_FALSE(CVerdraengRegeln::SlotGesperrt(unt, Slot(3, 6)));
    EXPECT_FALSE(CVerdraengRegeln::SlotGesperrt(unt, Slot(1, 5)));
    CUnt& andere = Geplant(2, 1, {}, m_Schule.k1b);
    SetPlanVorbereitung(0);
    TheOptimierung().Vorbereiten();
    EXPECT_FALSE(CVerdraengRegeln::SlotGesperrt(andere, Slot(2, 6)));
    // Without a window nothing is held.
    tage.m_nGrenzen = {};
    SetPlanVorbereitung(0);
    TheOptimierung().Vorbereiten();
    EXPECT_TRUE(TheOptimierung().m_Pausen.Leer());
    EXPECT_FALSE(CVerdraengRegeln::SlotGesperrt(unt, Slot(2, 6)));
    m_Schule.k1a->m_Zeitwunsch.Set(Slot(5, 5), 0);
    m_Schule.k1a->m_Zeitwunsch.Set(Slot(5, 6), 0);
}

TEST_F(VorbereitungTest, ContradictoryCodesAreRepairedAndReported)
{
    CUnt& cd = Geplant(1, 2, {}, m_Schule.k1a);
    cd.m_nFlags |= CUnt::kBloecke | CUnt::kDoppelStrikt;
    CUnt& c = Geplant(2, 6, {}, m_Schule.k1b);
    c.m_nFlags |= CUnt::kBloecke;
    TheOptimierung().Vorbereiten();
    EXPECT_EQ(cd.m_nFlags & CUnt::kBloecke, 0U);
    EXPECT_NE(c.m_nFlags & CUnt::kBloecke, 0U);
    const std::vector<std::string> texte = Texte();
    const auto hat = [&texte](const std::string& text) { return std::find(texte.begin(), texte.end(), text) != texte.end(); };
    EXPECT_TRUE(hat("Widersprüchliche Kennzeichen C und D. Kennzeichen C gelöscht"));
    EXPECT_TRUE(hat("Kennzeichen C nur sinnvoll bei Unterricht mit mehr als 6 Wochenstunden"));
}

TEST_F(VorbereitungTest, RoomRowsCountTheStudentsOfTheirLinesOrOfTheClass)
{
    CUnt& unt = folgschule::NeuerUnt(9, 1, {m_Schule.k1a});
    unt.m_aRaumZeilen.resize(2);
    unt.m_aKoppZeilen.resize(3);
    unt.m_aKoppZeilen[0].m_nRaumIndex = 2;
    unt.m_aKoppZeilen[0].m_nSchueler1 = 5;
    unt.m_aKoppZeilen[1].m_nRaumIndex = 2;
    unt.m_aKoppZeilen[1].m_nSchueler1 = 3;
    unt.m_aKoppZeilen[1].m_nSchueler2 = 4;
    CalcRaumSchueler(unt);
    EXPECT_EQ(unt.m_aRaumZeilen[0].m_nSchueler, 0);
    EXPECT_EQ(unt.m_aRaumZeilen[1].m_nSchueler, 7);  // the last line wins
    // One room row and one class: the class's students.
    m_Schule.k1a->m_nMaennlich = 11;
    m_Schule.k1a->m_nWeiblich = 12;
    unt.m_aRaumZeilen.resize(1);
    CalcRaumSchueler(unt);
    EXPECT_EQ(unt.m_aRaumZeilen[0].m_nSchueler, 23);
}

TEST_F(VorbereitungTest, RoomWeightFromItsImportanceAndTheRoomExponent)
{
    struct Fall {
        int code;
        int exponent;
        int gewicht;
    };
    for (const Fall fall : {Fall{0, 3, 0}, Fall{1, 0, 2}, Fall{3, 2, 16}, Fall{4, 0, 50}, Fall{4, 3, 400}, Fall{4, 4, 20000},
                            Fall{3, 15, 20000}}) {
        m_Schule.r101->m_nGewicht = static_cast<std::uint8_t>(fall.code);
        TheOptEinstellungen().m_nRaumEinstellung = 0x30 | fall.exponent;
        EXPECT_EQ(RaumGewicht(*m_Schule.r101), fall.gewicht) << fall.code << " " << fall.exponent;
    }
    TheOptEinstellungen().m_nRaumEinstellung = 0;
}

TEST_F(VorbereitungTest, AHalfPeriodLessonPlacedInPartLosesItsPlacements)
{
    CUnt& teil = Geplant(5, 4, {Slot(1, 1), Slot(1, 2)}, m_Schule.k1a);
    teil.m_nFlags |= CUnt::kHalbeStunde;
    CUnt& ganz = Geplant(6, 2, {Slot(2, 1), Slot(2, 2)}, m_Schule.k1b);
    ganz.m_nFlags |= CUnt::kHalbeStunde;
    TheOptimierung().Vorbereiten();
    EXPECT_EQ(teil.m_nOffen, 4);
    EXPECT_FALSE(teil.m_aStd[0].IstPlatziert());
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(Slot(1, 1)), nullptr);
    EXPECT_EQ(ganz.m_nOffen, 0);
    EXPECT_EQ(m_Schule.k1b->m_aSlots.GetUnt(Slot(2, 2)), &ganz);
}

TEST_F(VorbereitungTest, ALessonInAnOldSequenceLeavesEveryOtherSequence)
{
    CUnt& unt = Geplant(7, 1, {}, m_Schule.k1a);
    CUnt& anderer = Geplant(8, 1, {}, m_Schule.k1b);
    CUntFolg& alt = folgschule::NeueFolge("Alt", CUntFolg::kAltFolge, {&unt});
    CUntFolg& eins = folgschule::NeueFolge("Eins", CUntFolg::kFolge, {&unt});
    CUntFolg& band = folgschule::NeueFolge("Band", CUntFolg::kKursband, {&unt, &anderer});
    TheOptimierung().Vorbereiten();
    EXPECT_TRUE(eins.m_apUnterrichte.empty());
    EXPECT_EQ(band.m_apUnterrichte, std::vector<CUnt*>{&anderer});
    EXPECT_EQ(unt.m_pFolge, &alt);
    const std::vector<std::string> texte = Texte();
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "Ein Unterricht kommt in mehreren Unterrichtsfolgen vor"), 2);
}

TEST_F(VorbereitungTest, APartlyFixedSequenceLosesEveryPlacementWithOneMessagePerHour)
{
    CUnt& fest = Geplant(1, 2, {Slot(1, 1), Slot(1, 2)}, m_Schule.k1a);
    CUnt& offen = Geplant(2, 2, {Slot(2, 1)}, m_Schule.k1b);
    folgschule::NeueFolge("Alt", CUntFolg::kAltFolge, {&fest, &offen});
    COptimierung::SetPlanung(COptimierung::kPlanungLauf);
    TheOptimierung().Vorbereiten();
    EXPECT_FALSE(fest.m_aStd[0].IstPlatziert());
    EXPECT_FALSE(offen.m_aStd[0].IstPlatziert());
    EXPECT_EQ(fest.m_nOffen, 2);
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(Slot(1, 1)), nullptr);
    const std::vector<std::string> texte = Texte();
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "Unterrichte einer Unterrichtsfolge sind nur teilweise fixiert"), 3);

    // A sequence with nothing left to place is left alone.
    TheMeldungen().Clear(0);
    folgschule::Platziere(fest, {Slot(1, 1), Slot(1, 2)});
    folgschule::Platziere(offen, {Slot(2, 1), Slot(2, 2)});
    SetPlanVorbereitung(0);
    TheOptimierung().Vorbereiten();
    EXPECT_TRUE(fest.m_aStd[1].IstPlatziert());
    EXPECT_TRUE(Texte().empty());
}

TEST_F(VorbereitungTest, ChangedOccupancyMarksTheElementAndItsDayAfterTheSnapshot)
{
    CElListe& klassen = Liste('K');
    klassen.MarkOccupancy(CElListe::kBelegungMerken);
    m_Schule.k2a->m_Planung.m_nMarke = 0;
    m_Schule.k2a->m_TagesWerte.m_Tag[3] = 0;
    CUnt& unt = folgschule::NeuerUnt(3, 1, {m_Schule.k2a});
    unt.m_aStd[0].m_nStunde = Slot(3, 2);
    unt.RegisterCells();
    m_Schule.k2a->m_Planung.m_nMarke = 0;
    m_Schule.k2a->m_TagesWerte.m_Tag[3] = 0;
    klassen.MarkOccupancy(0);
    EXPECT_NE(m_Schule.k2a->m_Planung.m_nMarke & CStpElPlanung::kNeuBerechnen, 0);
    EXPECT_NE(m_Schule.k2a->m_TagesWerte.m_Tag[3] & elstunde::kTagGeaendert, 0U);
    EXPECT_EQ(m_Schule.k1a->m_Planung.m_nMarke & CStpElPlanung::kNeuBerechnen, 0);
}

TEST_F(VorbereitungTest, RegisteringALessonSetsTheElementCountersAndRemovingAnHourTheChangeBit)
{
    CUnt& unt = Geplant(4, 7, {Slot(1, 1)}, m_Schule.k2a, m_Schule.maier);
    unt.m_nDoppelMin = 1;
    unt.m_aBloecke = {3};
    m_Schule.k2a->m_Planung.m_nEinzelOffen = 1;
    unt.ZaehleElemente();
    EXPECT_EQ(m_Schule.k2a->m_Planung.m_nDoppel, 2);
    EXPECT_EQ(m_Schule.k2a->m_Planung.m_nBlock, 3);
    EXPECT_EQ(m_Schule.k2a->m_Planung.m_nEinzelOffen, 3);  // 1 + (7 - 3 - 2)
    EXPECT_EQ(m_Schule.maier->m_Planung.m_nBlock, 3);
    TheOptSteuerung().m_nAenderung = 0;
    EXPECT_EQ(unt.DeleteStd(Slot(1, 1), CUnt::kBereichBleibt), 1);
    EXPECT_EQ(TheOptSteuerung().m_nAenderung & 0x01, 0x01);
    TheOptSteuerung().m_nAenderung = 0;
}

}  // namespace

namespace {

TEST(ZeitwunschText, CodesGiveTheirSignedLevels)
{
    EXPECT_EQ(ZeitwunschText(5), "+2");
    EXPECT_EQ(ZeitwunschText(1), "-3");
    EXPECT_EQ(ZeitwunschText(3), "-1");
    EXPECT_EQ(ZeitwunschText(6), "+3");
    EXPECT_EQ(ZeitwunschText(0), "");
    EXPECT_EQ(ZeitwunschText(7), "");
}

}  // namespace

// The subject-day counters of a class and subject: built by the
// preparation from the kept placements, shared by the class's lessons of
// the subject, and kept in step with every placement and removal after it.
TEST_F(VorbereitungTest, SubjectDayCountersAreBuiltFromTheKeptPlacementsAndFollowEveryPlacement)
{
    const auto mathe = [&](CUnt& unt) {
        unt.m_apFa.push_back(m_Schule.ma);
        unt.m_aKoppZeilen[0].m_nFaIndex = 1;
        return &unt;
    };
    CUnt* drei = mathe(Geplant(1, 3, {Slot(1, 1), Slot(1, 3), Slot(2, 2)}, m_Schule.k1a, m_Schule.hugo));
    CUnt* zwei = mathe(Geplant(2, 2, {Slot(3, 1)}, m_Schule.k1a));
    TheOptimierung().Vorbereiten();

    ASSERT_EQ(TheDaten().m_apFachTagZaehler.size(), 1U);
    CFachTagZaehler* zaehler = TheDaten().m_apFachTagZaehler.front().get();
    EXPECT_EQ(drei->m_apFachTagZaehler, std::vector<CFachTagZaehler*>{zaehler});
    EXPECT_EQ(zwei->m_apFachTagZaehler, std::vector<CFachTagZaehler*>{zaehler});
    EXPECT_EQ(m_Schule.k1a->m_apFachTagZaehler, std::vector<CFachTagZaehler*>{zaehler});
    EXPECT_EQ(zaehler->m_nGeplant, 5);
    const auto tage = [&] {
        std::vector<int> anzahl;
        for (int tag = 1; tag <= 5; ++tag) anzahl.push_back(zaehler->m_aTage[static_cast<std::size_t>(tag)].m_nStunden);
        return anzahl;
    };
    EXPECT_EQ(tage(), (std::vector<int>{2, 1, 1, 0, 0}));

    zwei->DeleteStd(Slot(3, 1), 0);
    bool neu = false;
    CUntStd* std = zwei->PlaceAt(4, 2, 0, neu);
    ASSERT_NE(std, nullptr);
    zwei->RegisterStd(*std, 0);
    EXPECT_EQ(tage(), (std::vector<int>{2, 1, 0, 1, 0}));

    // A second preparation counts the same placements once.
    SetPlanVorbereitung(0);
    TheOptimierung().Vorbereiten();
    ASSERT_EQ(TheDaten().m_apFachTagZaehler.size(), 1U);
    zaehler = TheDaten().m_apFachTagZaehler.front().get();
    EXPECT_EQ(zaehler->m_nGeplant, 5);
    EXPECT_EQ(tage(), (std::vector<int>{2, 1, 0, 1, 0}));
}
