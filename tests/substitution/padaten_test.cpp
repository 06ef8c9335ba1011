// The break-supervision model on the small school (5 days of 6 periods, the
// last two in the afternoon): counting, the candidate rows behind every
// assignment, location codes, blocked slots, the rating with its weights and
// whole runs of the optimisation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/datum.h"
#include "calendar/kalender.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/fensterdienste.h"
#include "model/gang.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/vtreinstellungen.h"
#include "substitution/padaten.h"
#include "substitution/padbverweigert.h"
#include "substitution/paeingabe.h"
#include "substitution/paersatz.h"
#include "substitution/pausenaufsicht.h"
#include "substitution/pazellen.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"
#include "substitution/paplan.h"
#include "support/fixture.h"
#include "support/paaufsicht.h"
#include "support/stpelschule.h"
#include "support/testenv.h"

namespace {

constexpr std::uint16_t PaSlot(int tag, int periode) { return static_cast<std::uint16_t>((tag - 1) * 6 + periode); }

class PaDatenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testpa::SlotsDimensionieren(m_Schule);
        daten().Reset();
        daten().BuildLehrer();
        plan().m_cArt = CPaPlan::kGang;
        plan().m_pAktGang = m_Schule.aula;
    }
    void TearDown() override
    {
        TheVtrEinstellungen().m_aZiffern = {};
        daten().Reset();
        plan().m_pAktGang = nullptr;
        plan().m_pAktLehrer = nullptr;
        plan().m_cArt = CPaPlan::kLehrer;
        SetAktuellePeriode(0);
        SchulTest::TearDown();
    }

    static CPaDaten& daten() { return ThePaDaten(); }
    static CPaPlan& plan() { return ThePaPlan(); }

    // A supervision entry of the corridor; the teacher is linked through
    // the model as the load does.
    static int Aufsicht(CGang& gang, int tag, int pause, int minuten, CLe* lehrer = nullptr)
    {
        return testpa::Aufsicht(gang, tag, pause, minuten, lehrer);
    }
    // A one-period lesson of the teacher in the room at a slot.
    void Stunde(CLe* lehrer, CRaum* raum, int slot) { testpa::Stunde(m_Unterrichte, m_Schule, lehrer, raum, slot); }
    // Rates the teacher for the entry of the corridor.
    std::int32_t Wert(CGang& gang, int index, CLe* lehrer, int option = 0)
    {
        daten().m_Aufsicht.Laden(&gang, index);
        return daten().Bewerte(*daten().FindZeile(lehrer), option);
    }
    static std::string LehrerVon(const CGang& gang, int index)
    {
        return gang.m_aAufsichten[static_cast<std::size_t>(index)].m_strName;
    }

    stpelschule::Unterrichte m_Unterrichte;
};

TEST_F(PaDatenTest, CountsMinutesSupervisionsAndTheSupervisionsOfADay)
{
    auto* halle = static_cast<CGang*>(fixture::NeuesElement('H', "Halle"));
    CLe* hugo = m_Schule.hugo;
    Aufsicht(*m_Schule.aula, 1, 2, 10, hugo);
    Aufsicht(*halle, 3, 4, 15, hugo);
    Aufsicht(*halle, 3, 5, 20, m_Schule.maier);
    Aufsicht(*halle, 2, 5, 30, hugo);
    halle->m_aAufsichten.back().m_nPeriode = 1;  // another planning period
    EXPECT_EQ(GetPaAnzahl(*hugo, 1, 0), 25);
    EXPECT_EQ(GetPaAnzahl(*hugo, 0, 0), 2);
    EXPECT_EQ(GetPaAnzahl(plan(), *hugo, 2, 0), 2);
    // Kind 3: the supervisions on the weekday of a date.
    const CDatum datum = testenv::Datum(20250305);
    int wochentag = datum.GetWochentag();
    EXPECT_EQ(GetPaAnzahl(*hugo, 3, datum.GetTag()), wochentag == 1 ? 1 : (wochentag == 3 ? 1 : 0));
    EXPECT_EQ(daten().CountAufsichten(3, 5), 1);
}

TEST_F(PaDatenTest, AssignmentsKeepTheCandidateRowsRight)
{
    CGang& aula = *m_Schule.aula;
    const int a = Aufsicht(aula, 1, 2, 10, m_Schule.hugo);
    const int b = Aufsicht(aula, 2, 3, 10);
    daten().Verknuepfen();
    EXPECT_EQ(daten().FindZeile(m_Schule.hugo)->m_aSlots, std::vector<std::uint16_t>{PaSlot(1, 2)});

    daten().m_Aufsicht.Laden(&aula, b);
    daten().m_Aufsicht.SetLehrer(m_Schule.maier);
    EXPECT_EQ(LehrerVon(aula, b), "Maier");
    EXPECT_TRUE(daten().FindZeile(m_Schule.maier)->HatSlot(PaSlot(2, 3)));

    // A teacher without candidate row: message 23515, nothing changes.
    auto* frage = static_cast<CLe*>(fixture::NeuesElement('L', "?"));
    testenv::Meldungen().Clear();
    daten().m_Aufsicht.Laden(&aula, a);
    daten().m_Aufsicht.SetLehrer(frage);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Der Lehrer hält keine Pausenaufsicht");
    EXPECT_EQ(LehrerVon(aula, a), "Hugo");
    EXPECT_TRUE(daten().FindZeile(m_Schule.hugo)->HatSlot(PaSlot(1, 2)));

    // Moving the supervision to another teacher moves the slot.
    daten().m_Aufsicht.SetLehrer(m_Schule.schmidt);
    EXPECT_TRUE(daten().FindZeile(m_Schule.hugo)->m_aSlots.empty());
    EXPECT_TRUE(daten().FindZeile(m_Schule.schmidt)->HatSlot(PaSlot(1, 2)));

    // A deleted teacher leaves the entry without teacher and marked failed.
    m_Schule.maier->SetGeloescht(true);
    daten().m_Aufsicht.Laden(&aula, b);
    daten().m_Aufsicht.m_pLehrer = nullptr;
    daten().m_Aufsicht.SetLehrer(m_Schule.maier);
    EXPECT_EQ(LehrerVon(aula, b), "");
    EXPECT_NE(aula.m_aAufsichten[static_cast<std::size_t>(b)].m_nFlags & CPaDaten::kFehlgeschlagen, 0);
}

TEST_F(PaDatenTest, TemporaryCorridorLosesTheEntryAndAnEmptyEntryLoadsAsFirstBreak)
{
    auto* temp = static_cast<CGang*>(fixture::NeuesElement('H', "-3"));
    const int i = Aufsicht(*temp, 2, 3, 10, m_Schule.hugo);
    daten().Verknuepfen();
    daten().m_Aufsicht.Laden(temp, i);
    daten().m_Aufsicht.SetLehrer(nullptr);
    EXPECT_TRUE(temp->m_aAufsichten[static_cast<std::size_t>(i)].IsGeloescht());
    EXPECT_EQ(daten().m_Aufsicht.Eintrag(), nullptr);
    EXPECT_TRUE(daten().FindZeile(m_Schule.hugo)->m_aSlots.empty());

    const int leer = Aufsicht(*m_Schule.aula, 0, 0, 10);
    daten().m_Aufsicht.Laden(m_Schule.aula, leer);
    EXPECT_EQ(daten().m_Aufsicht.m_nTag, 1);
    EXPECT_EQ(daten().m_Aufsicht.m_nPause, 1);
}

TEST_F(PaDatenTest, CorridorsTakeTheLocationCodeOfTheirRooms)
{
    auto* a1 = static_cast<CGang*>(fixture::NeuesElement('H', "A1"));
    auto* a2 = static_cast<CGang*>(fixture::NeuesElement('H', "A2"));
    m_Schule.r101->m_strGang1 = "A*";
    m_Schule.r101->m_cDisloz = '1';
    daten().SetOrtKennzeichen();
    EXPECT_EQ(a1->m_cDisloz, '1');
    EXPECT_EQ(a2->m_cDisloz, '1');
    EXPECT_EQ(m_Schule.aula->m_cDisloz, '1');  // "Aula" matches "A*" as well
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    m_Schule.r102->m_strGang2 = "A1";
    m_Schule.r102->m_cDisloz = '2';
    daten().SetOrtKennzeichen();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Räume mit verschiedenen Disloz-Kz. im Gang\nA1");
    EXPECT_EQ(a1->m_cDisloz, '2');
    EXPECT_EQ(a2->m_cDisloz, '1');
}

TEST_F(PaDatenTest, BlockingASupervisedBreakRemovesTheTeacher)
{
    CGang& aula = *m_Schule.aula;
    const int i = Aufsicht(aula, 1, 3, 10, m_Schule.hugo);
    daten().Verknuepfen();
    plan().m_cArt = CPaPlan::kLehrer;
    plan().m_pAktLehrer = m_Schule.hugo;
    daten().m_nAktTag = 1;
    daten().m_nAktPause = 3;
    daten().ToggleSperrung({{1, 3}, {1, 4}});
    EXPECT_EQ(LehrerVon(aula, i), "");
    EXPECT_EQ(m_Schule.hugo->m_aAufsichtSperren, (std::vector<std::uint16_t>{PaSlot(1, 3), PaSlot(1, 4)}));
    // The current cell is blocked now: the same command unblocks.
    daten().ToggleSperrung({{1, 3}});
    EXPECT_EQ(m_Schule.hugo->m_aAufsichtSperren, std::vector<std::uint16_t>{PaSlot(1, 4)});
}

TEST_F(PaDatenTest, NewSupervisionTakesTheTypedTeacherAndTheBreakLength)
{
    daten().m_nAktTag = 2;
    daten().m_nAktPause = 3;
    daten().NeueAufsicht("Maier");
    ASSERT_EQ(m_Schule.aula->m_aAufsichten.size(), 1U);
    const CAufsichtEintrag& e = m_Schule.aula->m_aAufsichten[0];
    EXPECT_EQ(e.m_strName, "Maier");
    EXPECT_EQ(e.m_nWochentag, 2);
    EXPECT_EQ(e.m_nPause, 3);
    EXPECT_EQ(e.m_nArt, 10);  // the grid's periods follow each other every 55 minutes
    EXPECT_TRUE(daten().FindZeile(m_Schule.maier)->HatSlot(PaSlot(2, 3)));
}

TEST_F(PaDatenTest, NewSchoolYearRemovesEveryTeacher)
{
    Aufsicht(*m_Schule.aula, 1, 3, 10, m_Schule.hugo);
    Aufsicht(*m_Schule.aula, 2, 3, 10, m_Schule.maier);
    m_Schule.maier->m_nFlags1 |= CElement::kIgnoriert;
    daten().Verknuepfen();
    daten().AufsichtenAnpassen();
    for (const CAufsichtEintrag& e : m_Schule.aula->m_aAufsichten) {
        EXPECT_EQ(e.m_strName, "");
        EXPECT_EQ(e.m_pElement, nullptr);
    }
}

TEST_F(PaDatenTest, AddedEntryTakesTheWeekdayOrTheWalksDate)
{
    CGang& aula = *m_Schule.aula;
    aula.StartAufsicht(3, 0, nullptr, 0);
    const CAufsichtEintrag& e = aula.AddAufsichtEintrag(m_Schule.hugo, 5, 4);
    EXPECT_EQ(e.m_nWochentag, 5);
    EXPECT_EQ(e.m_nPause, 4);
    EXPECT_EQ(e.m_nArt, 10);
    EXPECT_EQ(e.m_nPeriode, AktuellePeriode());
    EXPECT_EQ(e.m_strName, "Hugo");

    const CDatum datum = testenv::Datum(20250305);
    aula.StartAufsicht(datum.GetTag(), 0, nullptr, 0);
    const CAufsichtEintrag& f = aula.AddAufsichtEintrag(nullptr, 1, 2);
    EXPECT_EQ(f.m_nWochentag, datum.GetWochentag());
    EXPECT_EQ(f.m_strName, "");
}

TEST_F(PaDatenTest, SettingsTravelThroughTheDataFilesDigits)
{
    TheVtrEinstellungen().m_aZiffern = {2, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1};
    daten().NachLaden();
    EXPECT_EQ(daten().m_Gewichte.m_nMaxProTag, 2);
    EXPECT_EQ(daten().m_Gewichte.Gewicht(CPaGewichte::kUnterricht), 9);
    EXPECT_EQ(daten().m_Gewichte.Gewicht(CPaGewichte::kGang), 0);
    EXPECT_EQ(daten().m_Gewichte.Gewicht(CPaGewichte::kHohlNach), 1);

    CPaGewichte neu;
    neu.m_nMaxProTag = 12;  // beyond a digit: stored as 9
    neu.SetGewicht(CPaGewichte::kFolge, 0);
    ASSERT_TRUE(daten().GewichteUebernehmen(neu));
    const std::array<std::uint8_t, 13> erwartet{9, 5, 5, 5, 5, 5, 5, 0, 5, 5, 5, 5, 5};
    EXPECT_EQ(TheVtrEinstellungen().m_aZiffern, erwartet);
    EXPECT_EQ(daten().m_Gewichte.m_nMaxProTag, 12);
}

TEST_F(PaDatenTest, SupervisionTextsAndEntriesOfADate)
{
    CGang& aula = *m_Schule.aula;
    m_Schule.hugo->m_strLangname = "Hugo Huber";
    Aufsicht(aula, 2, 3, 10, m_Schule.hugo);
    EXPECT_EQ(PausenaufsichtText(m_Schule.hugo, 2, 3, 0, false), "Aula");
    EXPECT_EQ(PausenaufsichtText(&aula, 2, 3, 0, true), "Hugo Huber");
    EXPECT_EQ(LehrerAufsichtText(m_Schule.hugo, 2, 4, 0), "");
    ASSERT_NE(PausenaufsichtSuchen(&aula, 2, 3), nullptr);
    EXPECT_EQ(PausenaufsichtSuchen(&aula, 2, 3)->m_strName, "Hugo");
    EXPECT_EQ(PausenaufsichtSuchen(&aula, 2, 4), nullptr);

    // A supervision substitution on a date: Maier takes the corridor.
    const CDatum datum = testenv::Datum(20250304);
    const int tag = datum.GetWochentag();
    Aufsicht(aula, tag, 3, 10, m_Schule.hugo);
    auto vertretung = std::make_unique<CVertretung>();
    vertretung->m_Tag = datum;
    vertretung->m_nStunde = 3;
    vertretung->m_pGang = &aula;
    vertretung->m_pVertreter = m_Schule.maier;
    CVertretung& v = TheTavero().AddVertretung(std::move(vertretung));
    EXPECT_EQ(LehrerAufsichtText(m_Schule.maier, tag, 3, datum.GetTag()), "! Aula");
    EXPECT_EQ(PausenaufsichtText(&aula, tag, 3, datum.GetTag(), false), "! Maier");
    EXPECT_EQ(LehrerAufsichtText(m_Schule.hugo, tag, 3, datum.GetTag()), "Aula");
    auto eintrag = GetPausenEintrag(&aula, datum.GetTag(), 3);
    ASSERT_TRUE(eintrag.has_value());
    EXPECT_EQ(eintrag->nArt, CPausenEintrag::kVertretung);
    EXPECT_EQ(eintrag->pElement, m_Schule.maier);
    eintrag = GetPausenEintrag(m_Schule.maier, datum.GetTag(), 3);
    ASSERT_TRUE(eintrag.has_value());
    EXPECT_EQ(eintrag->pElement, &aula);
    EXPECT_EQ(GetPaAnzahl(*m_Schule.maier, 3, datum.GetTag()), 1);
    testenv::SetSchuljahr(20240901, 20250731);
    EXPECT_EQ(GetPaJahresZaehler(m_Schule.maier), 1);
    EXPECT_EQ(GetPaJahresZaehler(m_Schule.hugo), 0);
    testenv::SetSchuljahr(0, 0);
    // A lesson moved before Hugo's supervision of that date asks and makes
    // the corridor's substitution; Maier's substitution already covers 3.
    EXPECT_EQ(PaVerlegungVertreten(m_Schule.hugo, datum.GetTag(), 3, true), nullptr);
    Aufsicht(aula, tag, 5, 10, m_Schule.hugo);
    CRecordingSink& meldungen = testenv::Meldungen();
    meldungen.Clear();
    meldungen.antwort = IDNO;
    EXPECT_EQ(PaVerlegungVertreten(m_Schule.hugo, datum.GetTag(), 5, true), nullptr);
    ASSERT_EQ(meldungen.boxes.size(), 1U);
    EXPECT_EQ(meldungen.boxes[0].text, "Soll die Pausenaufsicht vor dem verlegten\nUnterricht vertreten werden ?");
    meldungen.antwort = IDYES;
    CVertretung* neu = PaVerlegungVertreten(m_Schule.hugo, datum.GetTag(), 5, true);
    meldungen.antwort = IDOK;
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->m_pGang, &aula);
    EXPECT_EQ(neu->m_pLehrer, m_Schule.hugo);
    EXPECT_EQ(FindGangVertretung(&aula, datum.GetTag(), 5), neu);
    EXPECT_EQ(PaVerlegungVertreten(m_Schule.hugo, datum.GetTag(), 4, false), nullptr);
    // A stand-by substitution.
    v.m_pGang = nullptr;
    v.Setze(CVertretung::kBereitschaft, true);
    EXPECT_EQ(LehrerAufsichtText(m_Schule.maier, tag, 3, datum.GetTag()), "! -- ");
    TheTavero().DeleteAll();
}

TEST_F(PaDatenTest, DeletingAllAsksAndRemovesTheTeachersOfTheViewOrOfEverySupervision)
{
    auto* halle = static_cast<CGang*>(fixture::NeuesElement('H', "Halle"));
    const int a = Aufsicht(*m_Schule.aula, 1, 2, 10, m_Schule.hugo);
    const int h = Aufsicht(*halle, 1, 3, 10, m_Schule.maier);
    daten().Verknuepfen();
    CRecordingSink& meldungen = testenv::Meldungen();
    meldungen.Clear();
    meldungen.antwort = IDNO;
    daten().LoeschenAlle();
    EXPECT_EQ(LehrerVon(*m_Schule.aula, a), "Hugo");

    // The current corridor has supervisions: only its own go.
    meldungen.antwort = IDYES;
    daten().LoeschenAlle();
    meldungen.antwort = IDOK;
    ASSERT_EQ(meldungen.boxes.size(), 2U);
    EXPECT_EQ(meldungen.boxes[1].text, "Pausenaufsichten löschen");
    EXPECT_EQ(LehrerVon(*m_Schule.aula, a), "");
    EXPECT_EQ(LehrerVon(*halle, h), "Maier");
    EXPECT_TRUE(daten().FindZeile(m_Schule.hugo)->m_aSlots.empty());

    // A teacher without supervisions: every supervision goes.
    plan().m_cArt = CPaPlan::kLehrer;
    plan().m_pAktLehrer = m_Schule.schmidt;
    meldungen.Clear();
    meldungen.antwort = IDYES;
    daten().LoeschenAlle();
    meldungen.antwort = IDOK;
    ASSERT_EQ(meldungen.boxes.size(), 1U);
    EXPECT_EQ(meldungen.boxes[0].text, "Alle Pausenaufsichten löschen ?");
    EXPECT_EQ(LehrerVon(*halle, h), "");
}

TEST_F(PaDatenTest, DeletingAllRemovesIgnoredAndDeletedTeachersToo)
{
    CGang& aula = *m_Schule.aula;
    const int a = Aufsicht(aula, 1, 2, 10, m_Schule.hugo);
    const int b = Aufsicht(aula, 1, 3, 10, m_Schule.maier);
    const int c = Aufsicht(aula, 2, 3, 10, m_Schule.schmidt);
    daten().Verknuepfen();
    m_Schule.maier->m_nFlags1 |= CElement::kIgnoriert;
    m_Schule.schmidt->SetGeloescht(true);
    CRecordingSink& meldungen = testenv::Meldungen();
    meldungen.Clear();
    meldungen.antwort = IDYES;
    daten().LoeschenAlle();
    meldungen.antwort = IDOK;
    for (const int i : {a, b, c}) {
        EXPECT_EQ(LehrerVon(aula, i), "") << i;
        EXPECT_EQ(aula.m_aAufsichten[static_cast<std::size_t>(i)].m_pElement, nullptr) << i;
    }
    EXPECT_TRUE(daten().FindZeile(m_Schule.maier)->m_aSlots.empty());
    m_Schule.maier->m_nFlags1 &= static_cast<std::uint8_t>(~CElement::kIgnoriert);
    m_Schule.schmidt->SetGeloescht(false);
}

TEST_F(PaDatenTest, TheBreakAfterTheLastPeriodHasASlotOfItsOwn)
{
    // Hugo supervises the break before Monday's last period (6) and the
    // one after it (7).
    CGang& aula = *m_Schule.aula;
    const std::uint16_t vorLetzter = PaSlot(1, 6);
    // The supervision slot of the break after the last period is the last
    // period's grid slot with 0x8000 added.
    const std::uint16_t nachLetzter = 0x8000 | PaSlot(1, 6);
    EXPECT_EQ(CPaDaten::SlotVon(1, 7), PaSlot(1, 6));  // the grid's slot stays the last period's
    daten().m_Gewichte.m_nMaxProTag = 0;
    const int sechs = Aufsicht(aula, 1, 6, 10, m_Schule.hugo);
    const int sieben = Aufsicht(aula, 1, 7, 10, m_Schule.hugo);
    daten().Verknuepfen();
    const CPaLehrer& hugo = *daten().FindZeile(m_Schule.hugo);
    EXPECT_EQ(hugo.m_aSlots, (std::vector<std::uint16_t>{vorLetzter, nachLetzter}));

    // Rated for the other break he is in a row, not excluded.
    const std::int32_t mitSechs = Wert(aula, sieben, m_Schule.hugo, CPaDaten::kZugeordnet);
    EXPECT_LT(mitSechs, CPaDaten::kUnmoeglich);
    EXPECT_NE(daten().FindZeile(m_Schule.hugo)->m_nFlags & CPaLehrer::kAufsichtVor, 0);
    EXPECT_LT(Wert(aula, sechs, m_Schule.hugo, CPaDaten::kZugeordnet), CPaDaten::kUnmoeglich);
    EXPECT_NE(daten().FindZeile(m_Schule.hugo)->m_nFlags & CPaLehrer::kAufsichtNach, 0);

    // Taking him off the break after the last period leaves the one before.
    daten().m_Aufsicht.Laden(&aula, sieben);
    daten().m_Aufsicht.SetLehrer(nullptr);
    EXPECT_EQ(daten().FindZeile(m_Schule.hugo)->m_aSlots, std::vector<std::uint16_t>{vorLetzter});
    EXPECT_EQ(Wert(aula, sechs, m_Schule.hugo), CPaDaten::kUnmoeglich);  // he supervises it
    EXPECT_LT(Wert(aula, sieben, m_Schule.hugo), CPaDaten::kUnmoeglich);
    EXPECT_EQ(daten().FindZeile(m_Schule.hugo)->m_nFlags & CPaLehrer::kAufsichtVor, CPaLehrer::kAufsichtVor);

    // Blocking the break after the last period blocks that break only.
    plan().m_cArt = CPaPlan::kLehrer;
    plan().m_pAktLehrer = m_Schule.hugo;
    daten().m_nAktTag = 1;
    daten().m_nAktPause = 7;
    daten().ToggleSperrung({{1, 7}});
    EXPECT_EQ(m_Schule.hugo->m_aAufsichtSperren, std::vector<std::uint16_t>{nachLetzter});
    EXPECT_EQ(LehrerVon(aula, sechs), "Hugo");
    EXPECT_EQ(Wert(aula, sieben, m_Schule.hugo), CPaDaten::kUnmoeglich);
    EXPECT_EQ(PaLehrerZelle(daten(), *m_Schule.hugo, 1, 7).farbe, daten().m_Farben.gesperrt);
    EXPECT_NE(PaLehrerZelle(daten(), *m_Schule.hugo, 1, 6).farbe, daten().m_Farben.gesperrt);
    m_Schule.hugo->m_aAufsichtSperren.clear();
}

TEST_F(PaDatenTest, DeletingInDatePlanningWorksOnTheCellsSupervisionSubstitution)
{
    CGang& aula = *m_Schule.aula;
    const CDatum datum = testenv::Datum(20250304);
    const int tag = datum.GetWochentag();
    const int i = Aufsicht(aula, tag, 3, 10, m_Schule.hugo);
    daten().Verknuepfen();
    TheKalender().m_AktDatum = datum;
    daten().m_bDatum = true;
    daten().m_nAktTag = tag;
    daten().m_nAktPause = 3;
    daten().m_Aufsicht.Laden(&aula, i);
    testenv::Meldungen().Clear();

    daten().LoeschenAlle();  // no substitution yet: one is made
    CVertretung* v = FindGangVertretung(&aula, datum.GetTag(), 3);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->m_pLehrer, m_Schule.hugo);
    EXPECT_EQ(v->m_pVertreter, nullptr);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());  // no question in date planning

    v->m_pVertreter = m_Schule.maier;
    daten().LoeschenAlle();  // marked, without substitute
    EXPECT_TRUE(v->Hat(CVertretung::kFest));
    EXPECT_EQ(v->m_pVertreter, nullptr);
    daten().LoeschenAlle();
    EXPECT_FALSE(v->Hat(CVertretung::kFest));

    v->Setze(CVertretung::kFreistehend, true);
    daten().LoeschenAlle();  // set up alone: removed
    EXPECT_TRUE(v->IsGeloescht());
    EXPECT_EQ(LehrerVon(aula, i), "Hugo");  // the weekly plan stays

    TheTavero().DeleteAll();
    TheKalender().m_AktDatum = CDatum();
}

// ---- Rating ----------------------------------------------------------------------

TEST_F(PaDatenTest, TeacherWithALessonInTheCorridorAfterAGapScoresTheMissingGapAfter)
{
    m_Schule.r101->m_strGang1 = "Aula";
    Stunde(m_Schule.hugo, m_Schule.r102, PaSlot(1, 1));
    Stunde(m_Schule.hugo, m_Schule.r101, PaSlot(1, 3));
    const int i = Aufsicht(*m_Schule.aula, 1, 3, 10);
    Aufsicht(*m_Schule.aula, 2, 2, 15, m_Schule.hugo);
    daten().Verknuepfen();
    EXPECT_EQ(Wert(*m_Schule.aula, i, m_Schule.hugo), 500 + 25);
    const CPaLehrer& zeile = *daten().FindZeile(m_Schule.hugo);
    EXPECT_EQ(zeile.m_nFlags, CPaLehrer::kUnterrichtNach | CPaLehrer::kGangNach);
    EXPECT_EQ(zeile.m_nFlags2, CPaLehrer::kHohlVor);

    // A room in another building excludes the teacher.
    m_Schule.r101->m_cDisloz = '2';
    EXPECT_GE(Wert(*m_Schule.aula, i, m_Schule.hugo), CPaDaten::kUnmoeglich);
}

TEST_F(PaDatenTest, SupervisionsNextToTheBreakCountOncePerSideAndOnlyOnTheSameDay)
{
    CGang& aula = *m_Schule.aula;
    const int i = Aufsicht(aula, 1, 3, 10);
    daten().Verknuepfen();
    const std::int32_t allein = Wert(aula, i, m_Schule.hugo);
    Aufsicht(aula, 1, 2, 0, m_Schule.hugo);
    daten().m_Gewichte.m_nMaxProTag = 0;
    daten().Verknuepfen();
    EXPECT_EQ(Wert(aula, i, m_Schule.hugo), allein + 500);
    Aufsicht(aula, 1, 4, 0, m_Schule.hugo);
    daten().Verknuepfen();
    EXPECT_EQ(Wert(aula, i, m_Schule.hugo), allein + 1000);
    EXPECT_EQ(daten().FindZeile(m_Schule.hugo)->m_nFlags & 0xC0, CPaLehrer::kAufsichtVor | CPaLehrer::kAufsichtNach);

    // The break after the last period and the first break of the next day
    // are no supervisions in a row.
    const int letzte = Aufsicht(aula, 1, 7, 10);
    const int morgen = Aufsicht(aula, 2, 1, 0, m_Schule.maier);
    daten().Verknuepfen();
    const std::int32_t ohne = Wert(aula, letzte, m_Schule.schmidt);
    daten().m_Aufsicht.Laden(&aula, morgen);
    daten().m_Aufsicht.SetLehrer(m_Schule.schmidt);
    EXPECT_EQ(Wert(aula, letzte, m_Schule.schmidt), ohne);
    EXPECT_EQ(daten().FindZeile(m_Schule.schmidt)->m_nFlags & CPaLehrer::kAufsichtNach, 0);
}

TEST_F(PaDatenTest, HighestWeightIsAbsoluteOnlyInWeeklyPlanning)
{
    const int i = Aufsicht(*m_Schule.aula, 1, 3, 10);
    daten().Verknuepfen();
    m_Schule.hugo->m_Zeitwunsch.Set(PaSlot(1, 3), 1);
    daten().m_Gewichte.SetGewicht(CPaGewichte::kNichtVorSperrung, 0);
    const std::int32_t ohne = Wert(*m_Schule.aula, i, m_Schule.hugo);
    daten().m_Gewichte.SetGewicht(CPaGewichte::kNichtVorSperrung, 9);
    EXPECT_GE(Wert(*m_Schule.aula, i, m_Schule.hugo), CPaDaten::kUnmoeglich);
    EXPECT_EQ(daten().FindZeile(m_Schule.hugo)->m_nFlags2 & CPaLehrer::kSperrungNach, CPaLehrer::kSperrungNach);

    daten().m_bDatum = true;
    daten().m_Gewichte.SetGewicht(CPaGewichte::kNichtVorSperrung, 0);
    const std::int32_t datumOhne = Wert(*m_Schule.aula, i, m_Schule.hugo);
    daten().m_Gewichte.SetGewicht(CPaGewichte::kNichtVorSperrung, 9);
    EXPECT_EQ(Wert(*m_Schule.aula, i, m_Schule.hugo), datumOhne + 900);
    // Date planning counts no minutes.
    EXPECT_EQ(datumOhne, ohne - 10);
}

TEST_F(PaDatenTest, ExclusionsOfTheRating)
{
    CGang& aula = *m_Schule.aula;
    const int i = Aufsicht(aula, 1, 3, 10);
    Aufsicht(aula, 1, 1, 10, m_Schule.maier);
    const int j = Aufsicht(aula, 1, 5, 10, m_Schule.maier);
    daten().m_Gewichte.m_nMaxProTag = 2;
    daten().Verknuepfen();
    // Max per day 2: a third supervision that day is impossible, re-rating
    // one of the two assigned still passes.
    EXPECT_EQ(Wert(aula, i, m_Schule.maier), CPaDaten::kUnmoeglich);
    EXPECT_LT(Wert(aula, j, m_Schule.maier, CPaDaten::kZugeordnet), CPaDaten::kUnmoeglich);
    daten().m_Gewichte.m_nMaxProTag = 0;
    EXPECT_LT(Wert(aula, i, m_Schule.maier), CPaDaten::kUnmoeglich);
    // The slot it supervises already, a blocked slot, a maximum of 0
    // minutes, the ignore flag.
    EXPECT_EQ(Wert(aula, j, m_Schule.maier), CPaDaten::kUnmoeglich);
    m_Schule.hugo->m_aAufsichtSperren = {static_cast<std::uint16_t>(PaSlot(1, 3))};
    EXPECT_EQ(Wert(aula, i, m_Schule.hugo), CPaDaten::kUnmoeglich);
    m_Schule.schmidt->m_nLeFlagsA &= static_cast<std::uint8_t>(~CLe::kAufsichtLeer);
    m_Schule.schmidt->m_nAufsichtMax = 0;
    EXPECT_EQ(Wert(aula, i, m_Schule.schmidt), CPaDaten::kUnmoeglich);
    // A maximum of 15 minutes: 5 minutes beyond it cost 5 * 5 * 50.
    m_Schule.schmidt->m_nAufsichtMax = 15;
    Aufsicht(aula, 3, 2, 10, m_Schule.schmidt);
    daten().Verknuepfen();
    const std::int32_t mit = Wert(aula, i, m_Schule.schmidt);
    m_Schule.schmidt->m_nLeFlagsA |= CLe::kAufsichtLeer;
    EXPECT_EQ(mit - Wert(aula, i, m_Schule.schmidt), 5 * 5 * 50);
}

// ---- Optimisation ------------------------------------------------------------------

TEST_F(PaDatenTest, OptimisationFillsTheLastOpenSupervisionFirstAndMarksTheImpossible)
{
    CGang& aula = *m_Schule.aula;
    for (const int pause : {2, 3, 4, 5}) Aufsicht(aula, 1, pause, 10);
    daten().Verknuepfen();
    std::vector<int> schritte;
    CPaDaten::COptimierungsAnzeige anzeige;
    anzeige.fnStart = [&](int n) { schritte.push_back(-n); };
    anzeige.fnPosition = [&](int n) { schritte.push_back(n); };
    EXPECT_TRUE(daten().Optimieren([](CPaDaten&) { return true; }, anzeige));
    // One teacher per day: the rows' order breaks the ties.
    EXPECT_EQ(LehrerVon(aula, 3), "Hugo");
    EXPECT_EQ(LehrerVon(aula, 2), "Maier");
    EXPECT_EQ(LehrerVon(aula, 1), "Schmidt");
    EXPECT_EQ(LehrerVon(aula, 0), "");
    EXPECT_NE(aula.m_aAufsichten[0].m_nFlags & CPaDaten::kFehlgeschlagen, 0);
    EXPECT_EQ(schritte, (std::vector<int>{-4, 1, 2, 3, 4}));

    // The check run removes a teacher that no longer fits.
    m_Schule.maier->m_aAufsichtSperren = {static_cast<std::uint16_t>(PaSlot(1, 4))};
    daten().m_bPruefen = true;
    EXPECT_TRUE(daten().Optimieren([](CPaDaten&) { return true; }));
    EXPECT_EQ(LehrerVon(aula, 2), "");
    EXPECT_EQ(LehrerVon(aula, 3), "Hugo");
}

TEST_F(PaDatenTest, OptimisationSpreadsMinutesAndKeepsItsBounds)
{
    CGang& aula = *m_Schule.aula;
    Aufsicht(aula, 1, 2, 10);
    Aufsicht(aula, 1, 3, 10);
    Aufsicht(aula, 2, 2, 10);
    const int kurz = Aufsicht(aula, 3, 2, 5);
    const int spaet = Aufsicht(aula, 4, 6, 10);
    daten().Verknuepfen();
    daten().SetOptimierungsGrenzen(0, 5, 10);
    EXPECT_TRUE(daten().Optimieren([](CPaDaten&) { return true; }));
    EXPECT_EQ(LehrerVon(aula, 2), "Hugo");
    EXPECT_EQ(LehrerVon(aula, 1), "Maier");
    EXPECT_EQ(LehrerVon(aula, 0), "Schmidt");
    EXPECT_EQ(LehrerVon(aula, kurz), "");   // shorter than the shortest break
    EXPECT_EQ(LehrerVon(aula, spaet), "");  // above "bis Pause"
    EXPECT_FALSE(daten().Optimieren([](CPaDaten&) { return false; }));
}

TEST_F(PaDatenTest, OptimisationDoesNothingWithoutTheRightOrWhenTheActionIsRefused)
{
    const int i = Aufsicht(*m_Schule.aula, 1, 2, 10);
    daten().Verknuepfen();
    PaDbVerweigert db;
    bool gefragt = false;
    const auto dialog = [&gefragt](CPaDaten&) { return gefragt = true; };
    db.ohneRecht = 238;
    EXPECT_FALSE(daten().Optimieren(dialog));
    EXPECT_FALSE(gefragt);
    db.ohneRecht = 0;
    db.aktionErlaubt = false;
    EXPECT_FALSE(daten().Optimieren(dialog));
    EXPECT_TRUE(gefragt);
    EXPECT_EQ(LehrerVon(*m_Schule.aula, i), "");
    db.aktionErlaubt = true;
    EXPECT_TRUE(daten().Optimieren(dialog));
    EXPECT_EQ(LehrerVon(*m_Schule.aula, i), "Hugo");
}

TEST_F(PaDatenTest, BoundsOfTheOptimisationDialog)
{
    struct Fall {
        int von, bis, erwVon, erwBis;
    };
    for (const Fall& f : {Fall{0, 0, 0, 0}, Fall{2, 0, 2, 0}, Fall{2, 4, 2, 4}, Fall{3, 3, 3, 3}, Fall{3, 2, 0, 7}}) {
        daten().SetOptimierungsGrenzen(f.von, f.bis, 0);
        EXPECT_EQ(daten().m_nVonPause, f.erwVon) << f.von << "-" << f.bis;
        EXPECT_EQ(daten().m_nBisPause, f.erwBis) << f.von << "-" << f.bis;
    }
}

}  // namespace

// ---- The window's cells ------------------------------------------------------------

TEST_F(PaDatenTest, CorridorCellsShowTheTeacherInTheColourOfHisRating)
{
    CGang& aula = *m_Schule.aula;
    const CPaFarben farben;
    m_Schule.maier->m_strLangname = "Anna Maier";
    // Break 3 of Monday lies between periods 2 and 3.
    Stunde(m_Schule.hugo, nullptr, PaSlot(1, 3));
    Stunde(m_Schule.maier, nullptr, PaSlot(1, 2));
    const int hugo = Aufsicht(aula, 1, 3, 10, m_Schule.hugo);
    const int maier = Aufsicht(aula, 1, 4, 15, m_Schule.maier);  // his lesson is two periods away
    const int schmidt = Aufsicht(aula, 2, 3, 10, m_Schule.schmidt);
    const int offen = Aufsicht(aula, 3, 3, 20);
    daten().Verknuepfen();
    // An ignored teacher is never possible.
    m_Schule.schmidt->m_nFlags1 |= CElement::kIgnoriert;
    const struct {
        int index;
        bool minuten;
        bool lang;
        std::string text;
        std::uint32_t farbe;
    } faelle[] = {
        {hugo, false, false, "Hugo", farben.weiss},
        {maier, false, false, "Maier", farben.ohneUnterricht},
        {maier, false, true, "Anna Maier", farben.ohneUnterricht},
        {schmidt, false, false, "Schmidt", farben.unmoeglich},
        {offen, false, false, "???", farben.weiss},
        {schmidt, true, false, "10", farben.weiss},
        {maier, true, false, "15", farben.weiss},
    };
    for (const auto& fall : faelle) {
        daten().m_bMinuten = fall.minuten;
        daten().m_bLangname = fall.lang;
        const CPaZellBild bild = PaGangZelle(daten(), aula, fall.index);
        EXPECT_EQ(bild.text, fall.text) << fall.index;
        EXPECT_EQ(bild.farbe, fall.farbe) << fall.text;
    }
    m_Schule.schmidt->m_nFlags1 &= static_cast<std::uint8_t>(~CElement::kIgnoriert);
}

TEST_F(PaDatenTest, TeacherCellsShowLessonsAndBlockedBreaks)
{
    const CPaFarben farben;
    CLe& hugo = *m_Schule.hugo;
    Stunde(&hugo, nullptr, PaSlot(2, 4));
    Aufsicht(*m_Schule.aula, 2, 2, 10, &hugo);
    hugo.m_aAufsichtSperren = {PaSlot(3, 5)};
    daten().Verknuepfen();
    const struct {
        int tag;
        int pause;
        std::string text;
        std::uint32_t farbe;
    } faelle[] = {
        {2, 2, "Aula", farben.weiss},
        {2, 4, "", farben.unterricht},  // he teaches in period 4
        {2, 5, "", CPaFarben::kGrau},
        {3, 5, "", farben.gesperrt},
        {2, 7, "", CPaFarben::kGrau},   // the break after the last period
    };
    for (const auto& fall : faelle) {
        const CPaZellBild bild = PaLehrerZelle(daten(), hugo, fall.tag, fall.pause);
        EXPECT_EQ(bild.text, fall.text) << fall.tag << "/" << fall.pause;
        EXPECT_EQ(bild.farbe, fall.farbe) << fall.tag << "/" << fall.pause;
    }
}

namespace {

// Records the hints of the update of all views.
class CPaAnsichten final : public IFensterDienste {
public:
    void UpdateAllViews(int hint) override { hints.push_back(hint); }
    std::vector<int> hints;
};

}  // namespace

TEST_F(PaDatenTest, CellChangeSetsTheSlotAndTellsTheViewsOfTheTeacher)
{
    CGang& aula = *m_Schule.aula;
    Aufsicht(aula, 2, 3, 10, m_Schule.hugo);
    Aufsicht(aula, 2, 4, 10);
    daten().Verknuepfen();
    CPaAnsichten ansichten;
    IFensterDienste* vorher = SetFensterDienste(&ansichten);
    CPaEingabe eingabe(daten());

    CElement* lehrer = eingabe.Zellwechsel({2, 3});
    EXPECT_EQ(lehrer, m_Schule.hugo);
    EXPECT_EQ(TheDaten().m_nAktStunde, PaSlot(2, 3));
    CPaEingabe::ZellwechselMelden(lehrer);
    EXPECT_EQ(TheDaten().GetAktElemente().front(), m_Schule.hugo);
    EXPECT_EQ(eingabe.Zellwechsel({2, 4}), nullptr);
    EXPECT_EQ(TheDaten().m_nAktStunde, PaSlot(2, 4));
    CPaEingabe::ZellwechselMelden(nullptr);
    EXPECT_EQ(ansichten.hints, (std::vector<int>{0x2006, 0x2002}));
    EXPECT_EQ(TheDaten().GetAktElemente().front(), m_Schule.hugo);

    SetFensterDienste(vorher);
    TheDaten().m_nAktStunde = 0;
    TheDaten().ClearAktElemente();
}

TEST_F(PaDatenTest, TypingInDatePlanningMakesTheWeeksSupervisionSubstitutions)
{
    CGang& aula = *m_Schule.aula;
    const CDatum datum = testenv::Datum(20250304);
    const int tag = datum.GetWochentag();
    Aufsicht(aula, tag, 3, 10, m_Schule.hugo);
    daten().Verknuepfen();
    TheKalender().m_AktDatum = datum;
    daten().m_bDatum = true;
    CPaEingabe eingabe(daten());
    EXPECT_FALSE(PaGangVertretungText(aula, tag, 3, false).has_value());

    // Corridor view: Maier takes Hugo's supervision.
    eingabe.NachEingabeDatum({tag, 3}, "Maier");
    CVertretung* v = FindGangVertretung(&aula, datum.GetTag(), 3);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->m_pLehrer, m_Schule.hugo);
    EXPECT_EQ(v->m_pVertreter, m_Schule.maier);
    EXPECT_EQ(PaGangVertretungText(aula, tag, 3, false), "Maier");
    EXPECT_EQ(aula.m_aAufsichten[0].m_strName, "Hugo");  // the weekly plan stays
    // The cell change makes it the current substitution.
    EXPECT_EQ(eingabe.Zellwechsel({tag, 3}), m_Schule.hugo);
    EXPECT_EQ(TheTavero().m_pAktVertretung, v);
    // Typing again changes the substitute; a name that is no teacher does not.
    eingabe.NachEingabeDatum({tag, 3}, "Schmidt");
    EXPECT_EQ(v->m_pVertreter, m_Schule.schmidt);
    eingabe.NachEingabeDatum({tag, 3}, "Niemand");
    EXPECT_EQ(v->m_pVertreter, m_Schule.schmidt);
    // Marked without substitute, or open.
    v->SetVertreter(nullptr);
    EXPECT_EQ(PaGangVertretungText(aula, tag, 3, false), "???");
    v->Setze(CVertretung::kFest, true);
    EXPECT_EQ(PaGangVertretungText(aula, tag, 3, false), "!--");

    // Teacher view: Schmidt types the corridor into break 5.
    plan().m_cArt = CPaPlan::kLehrer;
    plan().m_pAktLehrer = m_Schule.schmidt;
    eingabe.NachEingabeDatum({tag, 5}, "Aula");
    CVertretung* neu = FindPaVertretung(m_Schule.schmidt, datum.GetTag(), 5);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->m_pGang, &aula);
    EXPECT_EQ(PaLehrerZelle(daten(), *m_Schule.schmidt, tag, 5).text, "! Aula");

    TheTavero().DeleteAll();
    TheTavero().m_pAktVertretung = nullptr;
    TheKalender().m_AktDatum = CDatum();
    TheDaten().m_nAktStunde = 0;
}
