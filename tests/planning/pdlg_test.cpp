// The planning grid model: the rows of a lesson block, the shown period
// range and slot conversions, the cell marks and texts, the ranks of the
// best slots, and the planning timetable's week of one class.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/periodenzahl.h"
#include "base/zeitbereich.h"
#include "base/ziehinfo.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/untfolg.h"
#include "model/klgruppentabelle.h"
#include "model/verschiebung.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/untschueler.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "optimiser/besterslot.h"
#include "optimiser/bewertung.h"
#include "optimiser/optkontext.h"
#include "planning/pdlg.h"
#include "planning/pdlgstp.h"
#include "planning/planbefehle.h"
#include "planning/planhist.h"
#include "planning/speicherfragen.h"
#include "planning/untablage.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

// The fixture's grid has 6 periods a day: slot = (day - 1) * 6 + period.
constexpr int PDlgSlot(int tag, int periode) { return (tag - 1) * 6 + periode; }

// Scores set by the test, slot by slot; others neutral (0 would rank
// everything): 10000.
class FesteBewertung : public IBewertung {
public:
    void SetUnt(CUnt& /*unt*/, int /*flags*/) override {}
    [[nodiscard]] int Wert(int stunde) const override
    {
        const auto it = werte.find(stunde);
        return it != werte.end() ? it->second : 10000;
    }
    std::map<int, int> werte;
};

class PDlgTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pVorher = SetBewertung(&m_Bewertung);
        dialog = std::make_unique<CPDlgFenster>("Pd", 'P');
        zeitplan = std::make_unique<CPDlgFenster>("Ps", 'S');
    }
    void TearDown() override
    {
        SetBewertung(m_pVorher);
        dialog.reset();
        zeitplan.reset();
        SchulTest::TearDown();
    }

    static CUnt& Neu(int nummer, std::initializer_list<koppschule::Zeile> zeilen, std::initializer_list<int> stunden)
    {
        CUnt& unt = koppschule::NeuerUnt(nummer, zeilen, static_cast<int>(std::max<std::size_t>(1, stunden.size())));
        for (const int stunde : stunden) SetStunde(unt, stunde);
        return unt;
    }

    // The grid row of the element (or lesson row for null).
    static int ZeileVon(const CPDlg& grid, const CElement* element)
    {
        for (int i = CPDlg::kErsteDatenZeile; i < grid.GetZeilenBenutzt(); ++i) {
            const CPDlgZeile& z = grid.Zeile(i);
            if (element == nullptr ? z.pUnt != nullptr : z.pElement == element) return i;
        }
        return -1;
    }
    static std::string Marken(const CPDlg& grid, const CElement* element, int slot)
    {
        return grid.Feld(ZeileVon(grid, element), slot).MarkenText();
    }

    FesteBewertung m_Bewertung;
    IBewertung* m_pVorher = nullptr;
    std::unique_ptr<CPDlgFenster> dialog;
    std::unique_ptr<CPDlgFenster> zeitplan;
};

TEST_F(PDlgTest, LessonBlockHasLessonClassTeacherRoomRowsAndSeparator)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = Neu(1, {{s.de, {s.k1a, s.k1b}, s.hugo, s.r101}}, {PDlgSlot(1, 1)});
    s.ma->m_Zeitwunsch.Set(PDlgSlot(2, 2), 1);
    unt.m_apFa.push_back(s.ma);  // a subject with time requests gets a row, DE none
    CPDlg grid(*dialog);
    grid.SetUnt(&unt, 0);
    std::vector<std::string> namen;
    for (int i = CPDlg::kErsteDatenZeile; i < grid.GetZeilenBenutzt(); ++i) {
        const CPDlgZeile& z = grid.Zeile(i);
        namen.push_back(z.strLabel + "|" + z.strName + ((z.nFlags & CPDlgZeile::kTrenner) != 0 ? "|-" : ""));
    }
    EXPECT_EQ(namen, (std::vector<std::string>{"Unt.|1", "Kla.|1a", "Kla.|1b", "Le.|Hugo", "Rm.|R101", "Fa.|MA",
                                               "||-", "|"}));
    EXPECT_EQ(grid.GetErsteKlassenZeile(), 3);
    EXPECT_EQ(grid.GetErsteLehrerZeile(), 5);
    // The subject row shows its time request only.
    EXPECT_EQ(Marken(grid, s.ma, PDlgSlot(2, 2)), "-3 ");
    // Grid size and the current row's limits.
    int spalten = 0, feste = 0, erste = 0;
    grid.GetGridSize(spalten, feste, erste);
    EXPECT_EQ(spalten, 32);
    for (const auto& [gesetzt, erwartet] : {std::pair{1, 2}, {5000, 999}, {2, 2}, {999, 999}}) {
        grid.m_nAktZeile = gesetzt;
        grid.Layout();
        EXPECT_EQ(grid.m_nAktZeile, erwartet);
    }
    // Student counts after the names, when switched on.
    dialog->SetFlag(CPDlgFenster::kKlassenSchueler, true);
    dialog->SetFlag(CPDlgFenster::kUntSchueler, true);
    grid.Layout();
    EXPECT_EQ(grid.Zeile(2).strName, "1 (0)");
    EXPECT_EQ(grid.Zeile(3).strName, "1a (0)");
    EXPECT_EQ(grid.Zeile(5).strName, "Hugo");
    EXPECT_THROW((void)grid.Zeile(grid.GetZeilenAnzahl()), std::invalid_argument);
    EXPECT_THROW((void)grid.Feld(2, 31), std::invalid_argument);
    EXPECT_THROW((void)grid.Feld(2, 0), std::invalid_argument);
    // Without a validity range the status text is the window's name only.
    EXPECT_EQ(grid.StatusText(), "Planungsdialog - Stecktafel");
    // With one: the day of the current slot and its dates in the range.
    testenv::SetSchuljahr(20250901, 20260630);
    CZeitbereich september;
    september.m_Von = testenv::Datum(20250901);
    september.m_Bis = testenv::Datum(20250930);
    september.Recount();
    unt.m_pZeitbereich = &september;
    ASSERT_TRUE(grid.GotoCell(3, PDlgSlot(1, 2) + 1, 0));
    const std::string text = grid.StatusText();
    unt.m_pZeitbereich = nullptr;
    testenv::SetSchuljahr(0, 0);
    EXPECT_TRUE(text.starts_with("Planungsdialog - Stecktafel  -  ")) << text;
    EXPECT_TRUE(text.ends_with(": Tage: 5")) << text;
}

TEST_F(PDlgTest, RoomCheckMarksSlotsWithoutAFreeRoomInTheChain)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = Neu(1, {{s.de, {s.k1a}, s.hugo, s.r101}}, {});
    CUnt& ma = Neu(2, {{s.ma, {s.k1b}, s.maier, s.r101}}, {PDlgSlot(1, 2), PDlgSlot(1, 3)});
    CUnt& sp = Neu(3, {{s.sp, {s.k2a}, s.schmidt, s.r102}}, {PDlgSlot(1, 2)});
    CUnt& ohneRaum = Neu(4, {{s.de, {s.k2a}, s.maier}}, {});
    // The rooms' slot records as the room assignment leaves them.
    for (CRaum* raum : {s.r101, s.r102}) raum->m_aSlots.Dimensionieren(30);
    s.r101->m_aSlots.GetSlot(PDlgSlot(1, 2))->m_pUnt = &ma;
    s.r101->m_aSlots.GetSlot(PDlgSlot(1, 3))->m_pUnt = &ma;
    s.r102->m_aSlots.GetSlot(PDlgSlot(1, 2))->m_pUnt = &sp;
    CPDlg grid(*dialog);
    grid.SetUnt(&unt, 0);
    const auto keinRaum = [&grid](int slot) { return (grid.Feld(2, slot).nZustand & CPDlgFeld::kKeinRaum) != 0; };
    EXPECT_TRUE(keinRaum(PDlgSlot(1, 2)));   // R101 and its alternative R102 are taken
    EXPECT_EQ(grid.Feld(2, PDlgSlot(1, 2)).nRaumStrafe, s.r101->m_nGewicht);
    EXPECT_FALSE(keinRaum(PDlgSlot(1, 3)));  // R102 is free
    EXPECT_FALSE(keinRaum(PDlgSlot(1, 1)));
    // No room mark outlives the check.
    EXPECT_EQ(s.r102->m_aSlots.GetSlot(PDlgSlot(1, 3))->m_nZustand & CStpElSlot::kRaumMarke, 0u);
    // A coupling line without room is never satisfied.
    grid.SetUnt(&ohneRaum, 0);
    EXPECT_TRUE(keinRaum(PDlgSlot(1, 1)));
}

TEST_F(PDlgTest, PeriodRangeReducesTheColumnsAndMarksDayEdges)
{
    dialog->m_Einstellungen.nErstePeriode = 3;
    dialog->m_Einstellungen.nLetztePeriode = 5;
    CPDlg grid(*dialog);
    EXPECT_EQ(grid.GetPeriodenSpalten(), 15);
    EXPECT_EQ(grid.GetRaster().m_nStundenProTag, 3);
    EXPECT_EQ(grid.SlotIndex(1, CPDlg::kEigenZuSchule), PDlgSlot(1, 3));
    EXPECT_EQ(grid.SlotIndex(4, CPDlg::kEigenZuSchule), PDlgSlot(2, 3));
    EXPECT_EQ(grid.SlotIndex(PDlgSlot(2, 5), 0), 6);
    EXPECT_EQ(grid.SlotIndex(PDlgSlot(2, 6), 0), 0);  // not shown
    EXPECT_EQ(grid.SlotIndex(0, 0), 0);
    for (int slot = 1; slot <= 15; ++slot) {
        const std::uint8_t marken = grid.GetSlotRecord(slot)->m_nMarken;
        EXPECT_EQ((marken & CPDlg::kTagAnfang) == CPDlg::kTagAnfang, slot % 3 == 1) << slot;
        EXPECT_EQ((marken & CPDlg::kTagEnde) == CPDlg::kTagEnde, slot % 3 == 0) << slot;
    }
    EXPECT_EQ(grid.CellToSlot(2, 2), 1);
    EXPECT_EQ(grid.CellToSlot(2, 16), 15);
    EXPECT_EQ(grid.CellToSlot(2, 17), 0);
    EXPECT_EQ(grid.CellToSlot(2, 1), 0);

    // The whole week: own and school slots are the same.
    CPDlg ganz(*zeitplan);
    for (const int slot : {1, 17, 30}) EXPECT_EQ(ganz.SlotIndex(slot, 0), slot);
}

TEST_F(PDlgTest, CellMarksTellHowTheLessonsRelateToTheCurrentLesson)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = Neu(1, {{s.de, {s.k1a}, s.hugo}}, {PDlgSlot(1, 1)});
    Neu(2, {{s.ma, {s.k1a}, s.maier}}, {PDlgSlot(1, 2)});               // one class, one teacher
    Neu(3, {{s.sp, {s.k1a, s.k1b}, s.schmidt}}, {PDlgSlot(1, 3)});      // two classes
    CUnt& typ = Neu(4, {{s.ma, {s.k1a}, s.schmidt}}, {PDlgSlot(1, 4)});
    typ.m_cKollision = 'A';
    // Three lessons of 1a at Monday 5.
    Neu(5, {{s.ma, {s.k1a}, s.maier}}, {PDlgSlot(1, 5)});
    Neu(6, {{s.sp, {s.k1a}, s.maier}}, {PDlgSlot(1, 5)});
    Neu(7, {{s.de, {s.k1a}, s.schmidt}}, {PDlgSlot(1, 5)});
    unt.GetStd(PDlgSlot(1, 1))->m_nFlags |= CUntStd::kFixiert;
    s.hugo->m_Zeitwunsch.Set(PDlgSlot(2, 1), 1);
    CPDlg grid(*dialog);
    grid.SetUnt(&unt, 0);
    EXPECT_EQ(Marken(grid, s.k1a, PDlgSlot(1, 1)), "O* ");
    EXPECT_EQ(Marken(grid, s.k1a, PDlgSlot(1, 2)), "x  ");
    EXPECT_EQ(Marken(grid, s.k1a, PDlgSlot(1, 3)), "X  ");
    EXPECT_EQ(Marken(grid, s.k1a, PDlgSlot(1, 4)), "y  ");
    EXPECT_EQ(Marken(grid, s.k1a, PDlgSlot(1, 5)).front(), '&');
    EXPECT_EQ(Marken(grid, s.k1a, PDlgSlot(1, 6)), "   ");
    // A teacher blocked by a time request shows it; the lesson row its
    // fixed hour.
    EXPECT_EQ(Marken(grid, s.hugo, PDlgSlot(2, 1)), "-3 ");
    EXPECT_EQ(Marken(grid, nullptr, PDlgSlot(1, 1)), "** ");
    // The row's filled count and the slot mark of the placed hour.
    EXPECT_EQ(grid.Zeile(ZeileVon(grid, s.k1a)).nBelegt, 5);
    EXPECT_NE(TheZeitraster().GetStunde(PDlgSlot(1, 1))->m_nMarken & CPDlg::kSlotMarke, 0);
    EXPECT_EQ(TheZeitraster().GetStunde(PDlgSlot(1, 2))->m_nMarken & CPDlg::kSlotMarke, 0);

    // Row letters choose the cell text; marks add '.' and ':'.
    dialog->m_Einstellungen.aZeilenBuchstaben[CPDlgFenster::kZeileKlasse] = 'L';
    const int k1a = ZeileVon(grid, s.k1a);
    EXPECT_EQ(grid.GetText(grid.Zeile(k1a), grid.Feld(k1a, PDlgSlot(1, 3))), ".Schmidt");
    EXPECT_EQ(grid.GetText(grid.Zeile(k1a), grid.Feld(k1a, PDlgSlot(1, 1))), "*:Hugo");
    dialog->SetFlag(CPDlgFenster::kOhneMarken, true);
    EXPECT_EQ(grid.GetText(grid.Zeile(k1a), grid.Feld(k1a, PDlgSlot(1, 3))), "Schmidt");
    EXPECT_EQ(grid.GetText(grid.Zeile(k1a), grid.Feld(k1a, PDlgSlot(1, 6))), "   ");
}

TEST_F(PDlgTest, EmptyCellsOfADividedClassShowThePartHoldingTheSlot)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = Neu(1, {{s.de, {s.k1a}, s.hugo}}, {});
    CKlGruppenTabelle tabelle;
    s.k1a->m_cKlGruppe = '1';
    s.k1a->m_pGruppenTabelle = &tabelle;
    tabelle.m_aStunden[PDlgSlot(1, 2)] = 1;
    tabelle.m_aStunden[PDlgSlot(1, 3)] = 2;
    CPDlg grid(*dialog);
    grid.SetUnt(&unt, 0);
    s.k1a->m_pGruppenTabelle = nullptr;
    EXPECT_EQ(Marken(grid, s.k1a, PDlgSlot(1, 2)), "=1=");
    EXPECT_EQ(Marken(grid, s.k1a, PDlgSlot(1, 3)), "-2-");
    EXPECT_EQ(Marken(grid, s.k1a, PDlgSlot(1, 4)), "   ");
}

TEST_F(PDlgTest, BestSlotsAreRankedAndTiesShareTheirDigit)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = Neu(1, {{s.de, {s.k1a}, s.hugo}}, {});
    Neu(2, {{s.ma, {s.k1a}, s.maier}}, {PDlgSlot(3, 1)});
    Neu(3, {{s.ma, {s.k1a}, s.hugo}}, {PDlgSlot(3, 2)});
    Neu(4, {{s.sp, {s.k1a}, s.schmidt}}, {PDlgSlot(3, 2)});  // two in the way
    m_Bewertung.werte = {{PDlgSlot(1, 1), 100}, {PDlgSlot(2, 1), 100}, {PDlgSlot(1, 2), 250},
                         {PDlgSlot(3, 1), 50},  {PDlgSlot(3, 2), 10},  {PDlgSlot(4, 1), 299},
                         {PDlgSlot(4, 2), 300}};
    CPDlg grid(*dialog);
    grid.GetAuswertung().SetErsatz(&m_Bewertung);
    grid.SetUnt(&unt, 0);
    EXPECT_EQ(Marken(grid, nullptr, PDlgSlot(3, 1)), "1!!");  // one lesson gives way: digit first
    EXPECT_EQ(Marken(grid, nullptr, PDlgSlot(1, 1)), "!2!");
    EXPECT_EQ(Marken(grid, nullptr, PDlgSlot(2, 1)), "!2!");
    EXPECT_EQ(Marken(grid, nullptr, PDlgSlot(1, 2)), "!3!");
    EXPECT_EQ(Marken(grid, nullptr, PDlgSlot(4, 1)), "!4!");
    EXPECT_EQ(Marken(grid, nullptr, PDlgSlot(4, 2)), "   ");  // not below 300
    EXPECT_EQ(Marken(grid, nullptr, PDlgSlot(3, 2)), "   ");  // two would give way
    EXPECT_NE(grid.Feld(2, PDlgSlot(4, 2)).nZustand & CPDlgFeld::kGut, 0);  // still good below 600

    // Nine ranks at most.
    m_Bewertung.werte.clear();
    for (int i = 1; i <= 12; ++i) m_Bewertung.werte[PDlgSlot(4, 1) - 1 + i] = i;
    grid.Rebuild();
    EXPECT_EQ(Marken(grid, nullptr, PDlgSlot(4, 1)), "!1!");
    EXPECT_EQ(Marken(grid, nullptr, PDlgSlot(4, 1) - 1 + 9), "!9!");
    EXPECT_EQ(Marken(grid, nullptr, PDlgSlot(4, 1) - 1 + 12), "!9!");

    // Without an evaluation in the window's context nothing is ranked.
    {
        const COptKontextAuswahl auswahl(grid.GetAuswertung().Kontext());
        SetBewertung(nullptr);
    }
    grid.Rebuild();
    for (int slot = 1; slot <= 30; ++slot) EXPECT_EQ(Marken(grid, nullptr, slot).find('!'), std::string::npos);
}

TEST_F(PDlgTest, PlanningTimetableShowsTheWeekOfTheLessonsClassesAndTeachers)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = Neu(1, {{s.de, {s.k1a, s.k1b}, s.hugo}}, {PDlgSlot(1, 1)});
    CUnt& ma1a = Neu(2, {{s.ma, {s.k1a}, s.maier}}, {PDlgSlot(2, 3)});
    CUnt& sp1b = Neu(3, {{s.sp, {s.k1b}, s.schmidt}}, {PDlgSlot(2, 3)});
    Neu(4, {{s.sp, {s.k2a}, s.hugo}}, {PDlgSlot(4, 2)});  // Hugo's other lesson
    CPDlgStp grid(*zeitplan);
    grid.SetUnt(&unt, 0);
    int spalten = 0, feste = 0, erste = 0;
    grid.GetGridSize(spalten, feste, erste);
    EXPECT_EQ(spalten, 6);
    int spalte = 0, zeile = 0;
    grid.SlotToCell(PDlgSlot(2, 3), spalte, zeile);
    EXPECT_EQ(spalte, 2);
    EXPECT_EQ(zeile, 3);
    EXPECT_EQ(grid.CellToSlot(3, 2), PDlgSlot(2, 3));
    EXPECT_EQ(grid.CellToSlot(7, 2), 0);
    EXPECT_EQ(grid.GetZeile().pElement, s.k1a);
    ASSERT_NE(grid.GetFeld(PDlgSlot(4, 2)), nullptr);
    EXPECT_EQ(grid.GetFeld(PDlgSlot(4, 2))->apUnt.size(), 1u);
    // Both classes hold a lesson at Tuesday 3: the chosen class's first.
    EXPECT_TRUE(grid.FillGrid(s.k1b));
    EXPECT_EQ(grid.GetFeld(PDlgSlot(2, 3))->GetErsteUnt(), &sp1b);
    EXPECT_EQ(grid.GetText(grid.GetZeile(), *grid.GetFeld(PDlgSlot(2, 3))), "SP");
    EXPECT_TRUE(grid.FillGrid(s.k1a));
    EXPECT_EQ(grid.GetFeld(PDlgSlot(2, 3))->GetErsteUnt(), &ma1a);
    EXPECT_EQ(grid.GetText(grid.GetZeile(), *grid.GetFeld(PDlgSlot(2, 3))), "MA");
    // A class without lessons keeps the class before.
    EXPECT_FALSE(grid.FillGrid(fixture::NeuesElement('K', "3c")));
    EXPECT_EQ(grid.m_pAktElement, s.k1a);
}

TEST_F(PDlgTest, PlanningTimetableWithoutClassesAndWithAPlaceholderTeacher)
{
    const fixture::Schule& s = m_Schule;
    CLe* platzhalter = static_cast<CLe*>(fixture::NeuesElement('L', "?"));
    CUnt& unt = Neu(1, {{s.de, {}, s.hugo}, {s.ma, {}, platzhalter}}, {});
    Neu(2, {{s.sp, {s.k1a}, s.hugo}}, {PDlgSlot(2, 2)});
    Neu(3, {{s.sp, {s.k1b}, platzhalter}}, {PDlgSlot(3, 3)});
    CPDlgStp grid(*zeitplan);
    grid.SetUnt(&unt, 0);
    // The first teacher's lessons fill the row; the placeholder adds none.
    EXPECT_EQ(grid.GetZeile().pElement, s.hugo);
    EXPECT_EQ(grid.GetFeld(PDlgSlot(2, 2))->apUnt.size(), 1u);
    EXPECT_TRUE(grid.GetFeld(PDlgSlot(3, 3))->apUnt.empty());
    EXPECT_EQ(grid.m_pAktElement, nullptr);
    grid.SyncElement();
    EXPECT_EQ(grid.m_pAktElement, nullptr);
}

TEST_F(PDlgTest, PlanningTimetableInKeptBandModeChoosesALessonOfAnotherBand)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = Neu(1, {{s.de, {s.k1a}, s.hugo}}, {});
    CUnt& ohne2a = Neu(2, {{s.de, {s.k2a}, s.hugo}}, {});
    CUnt& b1 = Neu(3, {{s.ma, {s.k2a}, s.maier}}, {});
    CUnt& b2 = Neu(4, {{s.sp, {s.k2a}, s.schmidt}}, {});
    Neu(5, {{s.ma, {s.k2a}, s.maier}}, {});
    CUnt& b1Partner = Neu(6, {{s.ma, {s.k1a}, s.maier}}, {});
    CUnt& b2Partner = Neu(7, {{s.sp, {s.k1a}, s.schmidt}}, {});
    Neu(8, {{s.de, {s.k1b}, s.hugo}}, {});
    CUnt& zweite1b = Neu(9, {{s.ma, {s.k1b}, s.hugo}}, {});
    CKla* k3c = static_cast<CKla*>(fixture::NeuesElement('K', "3c"));
    CUnt& nur3c = Neu(10, {{s.de, {k3c}, s.hugo}}, {});
    const auto neuesBand = [](const std::string& name, std::vector<CUnt*> unterrichte) {
        auto band = std::make_unique<CUntFolg>(CUntFolg::kKursband);
        band->m_strName = name;
        band->m_apUnterrichte = std::move(unterrichte);
        TheDaten().m_apUntFolgen.push_back(std::move(band));
        return TheDaten().m_apUntFolgen.back().get();
    };
    CUntFolg* band1 = neuesBand("B1", {&b1, &b1Partner, &nur3c});
    CUntFolg* band2 = neuesBand("B2", {&b2, &b2Partner});
    CPDlgStp grid(*zeitplan);
    const auto waehle = [&](CElement* element, CUntFolg* band) {
        grid.SetUnt(&unt, 0);
        grid.m_pBand = band;
        grid.m_pAktElement = s.k1a;
        return grid.FillGrid(element);
    };
    // Without kept band mode: the first lesson, and the band is dropped.
    ASSERT_TRUE(waehle(s.k2a, band1));
    EXPECT_EQ(grid.GetUntListe(), (std::vector<CUnt*>{&ohne2a}));
    EXPECT_EQ(grid.m_pBand, nullptr);
    zeitplan->SetFlag(CPDlgFenster::kBandHalten, true);
    struct Fall {
        CElement* element;
        CUntFolg* vorher;
        std::vector<CUnt*> liste;
        CUntFolg* band;
    };
    for (const Fall& fall : std::vector<Fall>{
             // A lesson without a band in the first half is passed over.
             {s.k2a, nullptr, {&b1, &b1Partner, &nur3c}, band1},
             // The current band is passed over for another one.
             {s.k2a, band1, {&b2, &b2Partner}, band2},
             // From the second half on a lesson without a band ends band mode.
             {s.k1b, band1, {&zweite1b}, nullptr},
             // Every lesson in the current band: the first, and the band stays.
             {k3c, band1, {&nur3c, &b1, &b1Partner}, band1},
         }) {
        SCOPED_TRACE(fall.element->m_strName);
        ASSERT_TRUE(waehle(fall.element, fall.vorher));
        EXPECT_EQ(grid.GetUntListe(), fall.liste);
        EXPECT_EQ(grid.m_pBand, fall.band);
        EXPECT_EQ(grid.m_pAktElement, fall.element);
    }
    zeitplan->SetFlag(CPDlgFenster::kBandHalten, false);
    TheDaten().m_apUntFolgen.clear();
}

TEST_F(PDlgTest, BandShowsItsLessonsWithEachClassOnce)
{
    const fixture::Schule& s = m_Schule;
    CUnt& erste = Neu(1, {{s.de, {s.k1a, s.k1b}, s.hugo}}, {});
    CUnt& zweite = Neu(2, {{s.ma, {s.k1a}, s.maier}}, {});
    CUnt& inaktiv = Neu(3, {{s.sp, {s.k2a}, s.schmidt}}, {});
    inaktiv.m_nZustand2 |= CUnt::kZ2Inaktiv;
    auto band = std::make_unique<CUntFolg>(CUntFolg::kKursband);
    band->m_strName = "B1";
    band->m_apUnterrichte = {&zweite, &erste, &inaktiv};
    TheDaten().m_apUntFolgen.push_back(std::move(band));
    dialog->m_Einstellungen.strBand = "B1";
    dialog->m_nNummer = 1;
    CPDlg grid(*dialog);
    grid.InitFromDescriptor();
    ASSERT_NE(grid.m_pBand, nullptr);
    grid.SetUnt(&erste, CPDlg::kBandBleibt);
    // The shown lesson leads; the suspended one is left out.
    EXPECT_EQ(grid.GetUntListe(), (std::vector<CUnt*>{&erste, &zweite}));
    int klassenZeilen1a = 0;
    for (int i = CPDlg::kErsteDatenZeile; i < grid.GetZeilenBenutzt(); ++i) {
        if (grid.Zeile(i).pElement == s.k1a) ++klassenZeilen1a;
    }
    EXPECT_EQ(klassenZeilen1a, 1);
    // Another lesson without the band kept: band mode ends.
    grid.SetUnt(&zweite, 0);
    EXPECT_EQ(grid.m_pBand, nullptr);
    EXPECT_EQ(grid.GetUntListe().size(), 1u);
    // A sequence of another kind under the band's name is no band.
    auto folge = std::make_unique<CUntFolg>(CUntFolg::kFolge);
    folge->m_strName = "F1";
    folge->m_apUnterrichte = {&zweite, &erste};
    TheDaten().m_apUntFolgen.push_back(std::move(folge));
    dialog->m_Einstellungen.strBand = "F1";
    grid.InitFromDescriptor();
    EXPECT_EQ(grid.m_pBand, nullptr);
    EXPECT_EQ(grid.GetUntListe().size(), 1u);
    TheDaten().m_apUntFolgen.clear();
}

TEST_F(PDlgTest, ACourseShowsItsStudentsWhoSitInTheirClassesLessonsElsewhere)
{
    const fixture::Schule& s = m_Schule;
    auto* anna = static_cast<CStudent*>(fixture::NeuesElement('T', "Anna"));
    anna->m_pKlasse = s.k1a;
    auto* ohne = static_cast<CStudent*>(fixture::NeuesElement('T', "Ohne"));
    // The class's own lesson and a course of 1a at other hours.
    CUnt& klassenUnt = Neu(1, {{s.de, {s.k1a}, s.hugo}}, {PDlgSlot(1, 1)});
    CUnt& anderer = Neu(2, {{s.sp, {s.k1a}, s.schmidt}}, {PDlgSlot(1, 2)});
    anderer.m_pSchueler = std::make_unique<CUntSchueler>();
    CUnt& kurs = Neu(3, {{s.ma, {s.k1a}, s.maier}}, {});
    kurs.m_pSchueler = std::make_unique<CUntSchueler>();
    kurs.m_pSchueler->m_apStudenten = {anna, ohne, anna};
    s.ma->m_Zeitwunsch.Set(PDlgSlot(2, 2), 1);
    kurs.m_apFa.push_back(s.ma);
    testenv::Meldungen().Clear();
    CPDlg grid(*dialog);
    grid.SetUnt(&kurs, 0);
    std::vector<std::string> namen;
    for (int i = CPDlg::kErsteDatenZeile; i < grid.GetZeilenBenutzt(); ++i) {
        const CPDlgZeile& z = grid.Zeile(i);
        namen.push_back(z.strLabel + "|" + z.strName);
    }
    EXPECT_EQ(namen, (std::vector<std::string>{"Unt.|3", "Kla.|1a", "Le.|Maier", "Stud|Anna", "Stud|Ohne", "|", "|"}));
    // Anna sits in the class's lesson, not in the class's course.
    const int annaZeile = ZeileVon(grid, anna);
    EXPECT_TRUE(grid.Feld(annaZeile, PDlgSlot(1, 1)).Hat(&klassenUnt));
    EXPECT_TRUE(grid.Feld(annaZeile, PDlgSlot(1, 2)).apUnt.empty());
    EXPECT_TRUE(grid.Feld(annaZeile, PDlgSlot(1, 3)).apUnt.empty());
    // A student without a class is reported and shows nothing.
    EXPECT_TRUE(grid.Feld(ZeileVon(grid, ohne), PDlgSlot(1, 1)).apUnt.empty());
    ASSERT_FALSE(testenv::Meldungen().boxes.empty());
    EXPECT_NE(testenv::Meldungen().boxes.front().text.find("Student ohne Klasse"), std::string::npos);
    EXPECT_NE(testenv::Meldungen().boxes.front().text.find("Ohne"), std::string::npos);
    // Hidden students give the subject rows back.
    dialog->m_Einstellungen.bStudentenAus = true;
    grid.Layout();
    EXPECT_EQ(ZeileVon(grid, anna), -1);
    EXPECT_NE(ZeileVon(grid, s.ma), -1);
    dialog->m_Einstellungen.bStudentenAus = false;
    kurs.m_pSchueler.reset();
    anderer.m_pSchueler.reset();
    testenv::Meldungen().Clear();
}

TEST_F(PDlgTest, DescriptorKeepsTheLessonAndItsGrids)
{
    const fixture::Schule& s = m_Schule;
    CUnt& inaktiv = Neu(1, {{s.de, {s.k1a}, s.hugo}}, {});
    inaktiv.m_nZustand2 |= CUnt::kZ2Inaktiv;
    CUnt& zweite = Neu(2, {{s.ma, {s.k1a}, s.maier}}, {});
    CUnt& dritte = Neu(3, {{s.sp, {s.k1b}, s.hugo}}, {});
    // A number not found: the first lesson, skipped when suspended.
    EXPECT_EQ(dialog->SetLesson(99), 2);
    EXPECT_EQ(dialog->GetUnt(), &zweite);
    EXPECT_EQ(dialog->SetLesson(3), 3);

    // A grid takes the descriptor's state and gives it back on close.
    dialog->m_Einstellungen.nAktSpalte = 7;
    dialog->m_Einstellungen.nAktZeile = 4;
    auto grid = std::make_unique<CPDlg>(*dialog);
    auto zweitesGrid = std::make_unique<CPDlg>(*dialog);
    EXPECT_EQ(dialog->GetGrids().size(), 2u);
    EXPECT_EQ(TheAktPDlg(), zweitesGrid.get());
    grid->InitFromDescriptor();
    EXPECT_EQ(grid->GetFirstUnt(), &dritte);
    EXPECT_EQ(grid->m_nAktSpalte, 7);
    grid->SetUnt(&zweite, 0);
    grid->m_nAktZeile = 5;
    grid->StoreToDescriptor();
    EXPECT_EQ(dialog->m_nNummer, 2);
    EXPECT_EQ(dialog->m_Einstellungen.nAktZeile, 5);

    // Closing the dialogs closes every grid through its owner.
    grid->SetSchliessen([&grid] { grid.reset(); });
    CloseDialogs(*dialog);
    EXPECT_EQ(grid, nullptr);
    EXPECT_TRUE(dialog->GetGrids().empty());
    zweitesGrid.reset();
    EXPECT_EQ(TheAktPDlg(), nullptr);
}

// Drags the hour at own slot `von` of the lesson row to slot `nach`.
bool PDlgZiehen(CPDlg& grid, int von, int nach, long long& uhr)
{
    const int spalte = von + 1;
    grid.OnMouseDown(2, spalte, 2, spalte, 2, spalte);  // remembers the cell
    if (!grid.OnMouseDown(2, spalte, 2, spalte, 2, spalte)) return false;
    grid.ExtendSelection();
    uhr += CPDlg::kMausPause;
    grid.OnMouseMove(3, nach + 1, uhr);
    grid.OnMouseUp(3, nach + 1);
    return true;
}

TEST_F(PDlgTest, DraggingAnHourMovesSwapsOrDisplaces)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = Neu(1, {{s.de, {s.k1a}, s.hugo}}, {PDlgSlot(1, 1)});
    CUnt& ma = Neu(2, {{s.ma, {s.k1a}, s.maier}}, {PDlgSlot(2, 1)});
    CUnt& sp = Neu(3, {{s.sp, {s.k1b}, s.hugo}}, {PDlgSlot(3, 1)});
    Neu(4, {{s.sp, {s.k1a}, s.schmidt}}, {PDlgSlot(3, 1)});
    CUnt& fix = Neu(5, {{s.sp, {s.k1a}, s.schmidt}}, {PDlgSlot(4, 1)});
    fix.GetStd(PDlgSlot(4, 1))->m_nFlags |= CUntStd::kFixiert;
    CPDlg grid(*dialog);
    grid.SetUnt(&unt, 0);
    long long uhr = 0;

    // A single press outside a selection only remembers the cell.
    EXPECT_FALSE(grid.OnMouseDown(2, 5, 2, 5, 2, 5));
    // To a free slot: moved.
    ASSERT_TRUE(PDlgZiehen(grid, PDlgSlot(1, 1), PDlgSlot(1, 4), uhr));
    EXPECT_EQ(unt.GetStd(PDlgSlot(1, 1)), nullptr);
    EXPECT_NE(unt.GetStd(PDlgSlot(1, 4)), nullptr);
    EXPECT_FALSE(grid.IstZeichnend());
    EXPECT_EQ(Marken(grid, nullptr, PDlgSlot(1, 4)), "++ ");

    // Onto one lesson of the class that can take the origin: swapped.
    ASSERT_TRUE(PDlgZiehen(grid, PDlgSlot(1, 4), PDlgSlot(2, 1), uhr));
    EXPECT_NE(unt.GetStd(PDlgSlot(2, 1)), nullptr);
    EXPECT_NE(ma.GetStd(PDlgSlot(1, 4)), nullptr);
    EXPECT_EQ(ma.GetStd(PDlgSlot(2, 1)), nullptr);

    // Two lessons in the way (Hugo's and 1a's): both give up the slot.
    ASSERT_TRUE(PDlgZiehen(grid, PDlgSlot(2, 1), PDlgSlot(3, 1), uhr));
    EXPECT_NE(unt.GetStd(PDlgSlot(3, 1)), nullptr);
    EXPECT_EQ(sp.GetStd(PDlgSlot(3, 1)), nullptr);
    EXPECT_EQ(sp.m_nOffen, 1);

    // A fixed lesson in the way refuses the drop.
    ASSERT_TRUE(PDlgZiehen(grid, PDlgSlot(3, 1), PDlgSlot(4, 1), uhr));
    EXPECT_NE(unt.GetStd(PDlgSlot(3, 1)), nullptr);
    EXPECT_NE(fix.GetStd(PDlgSlot(4, 1)), nullptr);

    // Mouse moves within 400 ms of the last one are not processed.
    grid.OnMouseDown(2, PDlgSlot(3, 1) + 1, 2, PDlgSlot(3, 1) + 1, 2, PDlgSlot(3, 1) + 1);
    ASSERT_TRUE(grid.OnMouseDown(2, PDlgSlot(3, 1) + 1, 2, PDlgSlot(3, 1) + 1, 2, PDlgSlot(3, 1) + 1));
    grid.ExtendSelection();
    uhr += CPDlg::kMausPause;
    grid.OnMouseMove(3, PDlgSlot(5, 2) + 1, uhr);
    grid.OnMouseMove(3, PDlgSlot(5, 3) + 1, uhr + CPDlg::kMausPause - 1);
    EXPECT_EQ(grid.GetZielSpalte(), PDlgSlot(5, 2) + 1);
    // The timetables show the move for the lesson's class and teacher.
    ASSERT_EQ(VerschiebungsAnzeige().Liste(0).size(), 1u);
    const CStpVerschiebung zug = VerschiebungsAnzeige().Liste(0).front();
    EXPECT_EQ(zug.nVon, PDlgSlot(3, 1));
    EXPECT_EQ(zug.nNach, PDlgSlot(5, 2));
    EXPECT_EQ(zug.apElemente, (std::vector<const CElement*>{s.k1a, s.hugo}));
    grid.OnMouseUp(3, PDlgSlot(5, 3) + 1);
    EXPECT_NE(unt.GetStd(PDlgSlot(5, 2)), nullptr);
    EXPECT_TRUE(VerschiebungsAnzeige().Liste(0).empty());
}

TEST_F(PDlgTest, SelectingAnHourMarksTheDropTargets)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = Neu(1, {{s.de, {s.k1a}, s.hugo}}, {PDlgSlot(1, 1)});
    Neu(2, {{s.ma, {s.k1a}, s.maier}}, {PDlgSlot(2, 1)});     // can take Monday 1: a swap
    Neu(3, {{s.sp, {s.k1a}, s.schmidt}}, {PDlgSlot(3, 1)});   // Schmidt is busy on Monday 1
    Neu(4, {{s.sp, {s.k1b}, s.schmidt}}, {PDlgSlot(1, 1)});
    CPDlg grid(*dialog);
    grid.SelectUnt(&unt, PDlgSlot(1, 1), 1);
    EXPECT_EQ(grid.Feld(2, PDlgSlot(2, 1)).nDrop, CPDlgFeld::kDropTausch);
    EXPECT_EQ(grid.Feld(2, PDlgSlot(3, 1)).nDrop, CPDlgFeld::kDropVerdraengen);
    EXPECT_EQ(grid.Feld(2, PDlgSlot(4, 1)).nDrop, 0);  // free: a plain move
    EXPECT_EQ(grid.Feld(2, PDlgSlot(1, 1)).nDrop, 0);  // the origin
    // The swap target is painted green with its picture while selected.
    CPDlgFeld& feld = grid.Feld(2, PDlgSlot(2, 1));
    const CPDlgZellBild bild = grid.PaintCell(grid.Zeile(2), feld, false);
    EXPECT_EQ(bild.nHintergrund, 0x00FF00u);
    EXPECT_EQ(bild.nBitmap, CPDlg::kBildTausch);
}

TEST_F(PDlgTest, FramesShowTheCurrentSlotTheSelectionAndTheDropTarget)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = Neu(1, {{s.de, {s.k1a}, s.hugo}}, {PDlgSlot(1, 1)});
    Neu(2, {{s.ma, {s.k1a}, s.maier}}, {PDlgSlot(2, 1)});
    m_Bewertung.werte = {{PDlgSlot(4, 1), 100}};
    CPDlg grid(*dialog);
    grid.GetAuswertung().SetErsatz(&m_Bewertung);
    grid.SetUnt(&unt, 0);
    const int klasse = ZeileVon(grid, s.k1a);
    const int letzteZeile = grid.GetZeilenBenutzt() - 1;
    const int letzteSpalte = 30 + 1;

    // Monday 3 in the class row: a line before every day but none for the
    // current slot, the row's and the column's thin frames, the thick cell.
    ASSERT_TRUE(grid.GotoCell(klasse, PDlgSlot(1, 3) + 1, 0));
    std::vector<CPDlgRahmen> rahmen = grid.GetSlotRahmen();
    ASSERT_EQ(rahmen.size(), 5u + 3u);
    for (int tag = 1; tag <= 5; ++tag) {
        const CPDlgRahmen linie{0, PDlgSlot(tag, 1) + 1, letzteZeile, PDlgSlot(tag, 1) + 1, CPDlg::kTagesLinienFarbe, false, true, false};
        EXPECT_EQ(rahmen[static_cast<std::size_t>(tag - 1)], linie);
    }
    EXPECT_EQ(rahmen[5], (CPDlgRahmen{klasse, 1, klasse, letzteSpalte, CPDlg::kSlotRahmenFarbe, false, false, false}));
    EXPECT_EQ(rahmen[6], (CPDlgRahmen{1, 4, letzteZeile, 4, CPDlg::kSlotRahmenFarbe, false, false, false}));
    EXPECT_EQ(rahmen[7], (CPDlgRahmen{klasse, 4, klasse, 4, CPDlg::kSlotRahmenFarbe, true, false, false}));
    // On the first period of a day that day has no line.
    ASSERT_TRUE(grid.GotoCell(klasse, PDlgSlot(2, 1) + 1, 0));
    EXPECT_EQ(grid.GetSlotRahmen().size(), 4u + 3u);
    EXPECT_FALSE(grid.GetZielRahmen().has_value());

    // Dragging Monday 1 of the lesson row: the selection's frame over the
    // lesson block, no row or column frame while the selection stands.
    const int von = PDlgSlot(1, 1) + 1;
    grid.OnMouseDown(2, von, 2, von, 2, von);
    ASSERT_TRUE(grid.OnMouseDown(2, von, 2, von, 2, von));
    grid.ExtendSelection();
    const int blockEnde = grid.GetBlockEnde() - 1;
    ASSERT_TRUE(grid.GetAuswahlRahmen().has_value());
    EXPECT_EQ(*grid.GetAuswahlRahmen(), (CPDlgRahmen{2, von, blockEnde, von, CPDlg::kAuswahlRahmenFarbe, true, false, true}));
    for (const CPDlgRahmen& r : grid.GetSlotRahmen()) EXPECT_TRUE(r.bNurLinks || (r.bDick && r.nZeile1 == r.nZeile2));

    // A free, ranked slot: green; a slot with a lesson in the way: light red.
    long long uhr = CPDlg::kMausPause;
    grid.OnMouseMove(3, PDlgSlot(4, 1) + 1, uhr);
    ASSERT_NE(Marken(grid, nullptr, PDlgSlot(4, 1)).find('!'), std::string::npos);
    ASSERT_TRUE(grid.GetZielRahmen().has_value());
    EXPECT_EQ(*grid.GetZielRahmen(),
              (CPDlgRahmen{2, PDlgSlot(4, 1) + 1, blockEnde, PDlgSlot(4, 1) + 1, CPDlg::kZielFreiFarbe, true, false, true}));
    uhr += CPDlg::kMausPause;
    grid.OnMouseMove(3, PDlgSlot(2, 1) + 1, uhr);
    EXPECT_EQ(grid.GetZielRahmen()->nSpalte1, PDlgSlot(2, 1) + 1);
    EXPECT_EQ(grid.GetZielRahmen()->nFarbe, CPDlg::kZielFarbe);
    const std::vector<CPDlgRahmen> alle = grid.GetRahmen();
    ASSERT_GE(alle.size(), 2u);
    EXPECT_EQ(alle.back(), *grid.GetZielRahmen());
    EXPECT_EQ(alle[alle.size() - 2], *grid.GetAuswahlRahmen());

    // The drop ends the drag: its frames go.
    grid.OnMouseUp(3, PDlgSlot(3, 1) + 1);
    EXPECT_FALSE(grid.GetAuswahlRahmen().has_value());
    EXPECT_FALSE(grid.GetZielRahmen().has_value());
}

TEST_F(PDlgTest, PlanningTimetableFramesOneCellAndColoursItsTarget)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = Neu(1, {{s.de, {s.k1a}, s.hugo}}, {PDlgSlot(1, 1)});
    Neu(2, {{s.ma, {s.k1a}, s.maier}}, {PDlgSlot(2, 1)});
    CPDlgStp grid(*zeitplan);
    grid.SetUnt(&unt, 0);
    int spalte = 0;
    int zeile = 0;
    grid.SlotToCell(PDlgSlot(3, 2), spalte, zeile);
    ASSERT_TRUE(grid.GotoCell(zeile, spalte, 0));
    EXPECT_EQ(grid.GetSlotRahmen(),
              (std::vector<CPDlgRahmen>{{zeile, spalte, zeile, spalte, CPDlg::kSlotRahmenFarbe, false, false, false}}));
    // The target is one column of the selection's length of rows; light
    // red where a lesson stands.
    grid.SlotToCell(PDlgSlot(1, 1), spalte, zeile);
    grid.OnMouseDown(zeile, spalte, zeile, spalte, zeile, spalte);
    ASSERT_TRUE(grid.OnMouseDown(zeile, spalte, zeile, spalte, zeile, spalte));
    grid.ExtendSelection();
    int zielSpalte = 0;
    int zielZeile = 0;
    grid.SlotToCell(PDlgSlot(2, 1), zielSpalte, zielZeile);
    grid.OnMouseMove(zielZeile, zielSpalte, CPDlg::kMausPause);
    ASSERT_TRUE(grid.GetZielRahmen().has_value());
    EXPECT_EQ(*grid.GetZielRahmen(), (CPDlgRahmen{zielZeile, zielSpalte, zielZeile, zielSpalte, CPDlg::kZielFarbe, true, false, false}));
    grid.EndDrag();
    EXPECT_FALSE(grid.GetZielRahmen().has_value());
}

TEST_F(PDlgTest, MagnifierFollowsANewRowOrPeriod)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = Neu(1, {{s.de, {s.k1a}, s.hugo}}, {PDlgSlot(1, 2)});
    CPDlg grid(*dialog);
    grid.SetUnt(&unt, 0);
    int gerufen = 0;
    grid.SetLupe([&gerufen] { ++gerufen; });
    const int klasse = ZeileVon(grid, s.k1a);
    ASSERT_TRUE(grid.GotoCell(klasse, PDlgSlot(1, 2) + 1, 0));
    EXPECT_EQ(gerufen, 1);
    ASSERT_TRUE(grid.GotoCell(klasse, PDlgSlot(1, 2) + 1, 0));  // the same cell
    EXPECT_EQ(gerufen, 1);
    CStpEl* element = nullptr;
    int stunde = 0;
    std::vector<CUnt*> unterrichte;
    std::vector<CUntStd*> platzierungen;
    ASSERT_TRUE(grid.GetLupenZelle(element, stunde, unterrichte, platzierungen));
    EXPECT_EQ(element, s.k1a);
    EXPECT_EQ(stunde, PDlgSlot(1, 2));
    EXPECT_EQ(unterrichte, std::vector<CUnt*>{&unt});
    EXPECT_EQ(platzierungen, std::vector<CUntStd*>{unt.GetStd(PDlgSlot(1, 2))});
    grid.MoveSlot(CPDlg::kSchrittVor);
    EXPECT_EQ(gerufen, 2);
    // The lesson row has no element: the magnifier gets nothing.
    ASSERT_TRUE(grid.GotoCell(2, PDlgSlot(1, 2) + 1, 0));
    EXPECT_FALSE(grid.GetLupenZelle(element, stunde, unterrichte, platzierungen));
    EXPECT_TRUE(unterrichte.empty());
}

TEST_F(PDlgTest, KeyboardStepsStayInsideTheShownSlots)
{
    dialog->m_Einstellungen.nErstePeriode = 2;
    dialog->m_Einstellungen.nLetztePeriode = 4;
    CPDlg grid(*dialog);
    grid.m_nAktZeile = 3;
    ASSERT_TRUE(grid.GotoCell(3, 4, 0));
    EXPECT_EQ(grid.m_nAktSlot, 3);
    EXPECT_FALSE(grid.GotoCell(1, 4, 0));  // a heading row
    EXPECT_FALSE(grid.GotoCell(3, 1, 0));  // the name column
    EXPECT_FALSE(grid.GotoCell(3, 17, 0));
    grid.MoveSlot(CPDlg::kSchrittVor | CPDlg::kNichtUeberTag);  // last shown period of Monday
    EXPECT_EQ(grid.m_nAktSlot, 3);
    grid.MoveSlot(CPDlg::kSchrittVor);
    EXPECT_EQ(grid.m_nAktSlot, 4);
    grid.MoveSlot(CPDlg::kSchrittLetzter);
    EXPECT_EQ(grid.m_nAktSlot, 15);
    grid.MoveSlot(CPDlg::kSchrittVor);
    EXPECT_EQ(grid.m_nAktSlot, 15);
    grid.MoveInDay(0, CPDlg::kTagesAnfang);
    EXPECT_EQ(grid.m_nAktSlot, 13);
    grid.MoveInDay(-6, 0);  // one day earlier: Thursday 2
    EXPECT_EQ(grid.m_nAktSlot, 10);
    EXPECT_EQ(grid.m_nAktSpalte, 11);
}

}  // namespace

// With the window's commands the grid's drop asks the block question for the
// lessons in the way, and a moved hour is one step of the history.
TEST_F(PDlgTest, WithCommandsADropAsksTheBlockQuestionAndAMoveIsUndoneAsOneStep)
{
    const fixture::Schule& s = m_Schule;
    ThePlanListen().Clear();
    CUnt& unt = Neu(1, {{s.de, {s.k1a}, s.hugo}}, {PDlgSlot(1, 1)});
    CUnt& ma = Neu(2, {{s.ma, {s.k1a}, s.maier}}, {PDlgSlot(2, 1)});
    CPDlg grid(*dialog);
    CPDlgBefehle befehle(grid);
    grid.SetBefehle(&befehle);
    grid.SetUnt(&unt, 0);
    std::vector<CBlockSpeichernWerte> gefragt;
    bool ok = false;
    const BlockSpeichernDialog vorher = SetBlockSpeichernDialog([&](CBlockSpeichernWerte& werte) {
        gefragt.push_back(werte);
        return ok;
    });
    long long uhr = 0;

    // Cancel leaves both lessons where they are.
    ASSERT_TRUE(PDlgZiehen(grid, PDlgSlot(1, 1), PDlgSlot(2, 1), uhr));
    ASSERT_EQ(gefragt.size(), 1u);
    EXPECT_EQ(gefragt[0].nHindernd, 1);
    EXPECT_EQ(gefragt[0].pUnt, &unt);
    EXPECT_EQ(gefragt[0].pPartner, &ma);
    EXPECT_TRUE(gefragt[0].bTauschAnbieten);
    EXPECT_EQ(gefragt[0].nVon, PDlgSlot(1, 1));
    EXPECT_EQ(gefragt[0].nNach, PDlgSlot(2, 1));
    EXPECT_NE(unt.GetStd(PDlgSlot(1, 1)), nullptr);
    EXPECT_NE(ma.GetStd(PDlgSlot(2, 1)), nullptr);
    EXPECT_TRUE(ThePlanListen().m_apHist.empty());

    // OK without the swap: the lesson in the way gives up the slot.
    ok = true;
    ASSERT_TRUE(PDlgZiehen(grid, PDlgSlot(1, 1), PDlgSlot(2, 1), uhr));
    EXPECT_NE(unt.GetStd(PDlgSlot(2, 1)), nullptr);
    EXPECT_EQ(unt.GetStd(PDlgSlot(1, 1)), nullptr);
    EXPECT_EQ(ma.GetStd(PDlgSlot(2, 1)), nullptr);
    const auto& hist = ThePlanListen().m_apHist;
    ASSERT_EQ(hist.size(), 3u);
    EXPECT_EQ(hist[0]->m_nFlags, CPlanHistEintrag::kVerplant | CPlanHistEintrag::kPaar);
    EXPECT_EQ(hist[1]->m_nFlags, CPlanHistEintrag::kEntplant);
    EXPECT_EQ(hist[2]->m_pUnt, &ma);

    // One undo takes the move back, the next one the displaced lesson.
    ASSERT_TRUE(befehle.UndoPlanHist());
    EXPECT_NE(unt.GetStd(PDlgSlot(1, 1)), nullptr);
    EXPECT_EQ(unt.GetStd(PDlgSlot(2, 1)), nullptr);
    EXPECT_EQ(ma.GetStd(PDlgSlot(2, 1)), nullptr);
    ASSERT_TRUE(befehle.UndoPlanHist());
    EXPECT_NE(ma.GetStd(PDlgSlot(2, 1)), nullptr);
    EXPECT_TRUE(hist.empty());
    // The undo showed the lesson it put back.
    EXPECT_EQ(grid.GetFirstUnt(), &ma);

    // The swap button: both lessons change places.
    grid.SetUnt(&unt, 0);
    SetBlockSpeichernDialog([&](CBlockSpeichernWerte& werte) {
        werte.bTausch = true;
        return true;
    });
    ASSERT_TRUE(PDlgZiehen(grid, PDlgSlot(1, 1), PDlgSlot(2, 1), uhr));
    EXPECT_NE(unt.GetStd(PDlgSlot(2, 1)), nullptr);
    EXPECT_NE(ma.GetStd(PDlgSlot(1, 1)), nullptr);
    SetBlockSpeichernDialog(vorher);
    ThePlanListen().Clear();
}

// The commands work on the grid's current cell and on the control's
// selection of cells.
TEST_F(PDlgTest, CommandsActOnTheCurrentCellAndOnTheSelection)
{
    const fixture::Schule& s = m_Schule;
    ThePlanListen().Clear();
    CUnt& unt = Neu(1, {{s.de, {s.k1a}, s.hugo}}, {PDlgSlot(1, 1), PDlgSlot(1, 2), PDlgSlot(1, 4)});
    CPDlg grid(*dialog);
    CPDlgBefehle befehle(grid);
    grid.SetBefehle(&befehle);
    grid.SetUnt(&unt, 0);
    const int klasse = ZeileVon(grid, s.k1a);
    ASSERT_GT(klasse, 0);

    // The current cell: the class row at period 1 holds the lesson.
    grid.m_nAktZeile = klasse;
    grid.SetAktStunde(PDlgSlot(1, 1));
    EXPECT_EQ(grid.GetZeilenElement(), s.k1a);
    CPDlgZellInfo zelle;
    ASSERT_TRUE(grid.GetAktZelle(zelle));
    EXPECT_EQ(zelle.GetErsteUnt(), &unt);
    ASSERT_TRUE(grid.GetZelle(*s.hugo, PDlgSlot(1, 4), zelle));
    EXPECT_EQ(zelle.GetErsteUnt(), &unt);
    befehle.Ausfuehren(31017);
    EXPECT_NE(unt.GetStd(PDlgSlot(1, 1))->m_nFlags & CUntStd::kFixiert, 0);
    // The row's sums: three planned hours, the open count of the unplaced list.
    grid.SetZeilenOffen(2, true);
    int verplant = 0;
    int verplantHalb = 0;
    int offen = 0;
    int offenHalb = 0;
    ASSERT_TRUE(grid.GetZeilenSummen(verplant, verplantHalb, offen, offenHalb));
    EXPECT_EQ(verplant, 3);
    EXPECT_EQ(verplantHalb, 0);
    EXPECT_EQ(offen, 2);
    EXPECT_EQ(offenHalb, 1);

    // A selection over periods 1 to 2 of the class row: the range fix takes
    // the inverse of the first hour's flag, the range delete removes both.
    grid.SetSteuerAuswahl(klasse, PDlgSlot(1, 1) + 1, klasse, PDlgSlot(1, 2) + 1);
    EXPECT_TRUE(grid.HatMehrfachAuswahl());
    befehle.Ausfuehren(31017);
    EXPECT_EQ(unt.GetStd(PDlgSlot(1, 1))->m_nFlags & CUntStd::kFixiert, 0);
    EXPECT_EQ(unt.GetStd(PDlgSlot(1, 2))->m_nFlags & CUntStd::kFixiert, 0);
    befehle.Ausfuehren(31007);
    EXPECT_EQ(unt.GetStd(PDlgSlot(1, 1)), nullptr);
    EXPECT_EQ(unt.GetStd(PDlgSlot(1, 2)), nullptr);
    EXPECT_NE(unt.GetStd(PDlgSlot(1, 4)), nullptr);
    EXPECT_EQ(ThePlanListen().m_apHist.size(), 2u);

    // Range placement over periods 5 and 6 puts the two open hours there.
    grid.SetSteuerAuswahl(2, PDlgSlot(1, 5) + 1, 2, PDlgSlot(1, 6) + 1);
    befehle.Ausfuehren(31006);
    EXPECT_NE(unt.GetStd(PDlgSlot(1, 5)), nullptr);
    EXPECT_NE(unt.GetStd(PDlgSlot(1, 6)), nullptr);
    ThePlanListen().Clear();
}

TEST_F(PDlgTest, DroppedPlacementsLeaveTheSlotsOfTheirBlock)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = Neu(1, {{s.de, {s.k1a}, s.hugo}}, {PDlgSlot(1, 1), PDlgSlot(1, 2), PDlgSlot(2, 1)});
    // The double period of Monday is dragged out of the timetable.
    CZiehStunde block{&unt, PDlgSlot(1, 1), 2, 0, 0, 0};
    StartDrag(CPDlgStp::kZiehVerplant, nullptr)->AddObject(&block, "1");
    EXPECT_TRUE(CanDropUnt());
    EXPECT_EQ(DropUnt(nullptr), 2);
    EndDrag();
    EXPECT_EQ(unt.GetStd(PDlgSlot(1, 1)), nullptr);
    EXPECT_EQ(unt.GetStd(PDlgSlot(1, 2)), nullptr);
    EXPECT_NE(unt.GetStd(PDlgSlot(2, 1)), nullptr);
    // A dragged lesson loses all its placements.
    StartDrag(CPDlgStp::kZiehUnverplant, nullptr)->AddObject(&unt, "1");
    EXPECT_EQ(DropUnt(nullptr), 1);
    EndDrag();
    EXPECT_EQ(unt.GetStd(PDlgSlot(2, 1)), nullptr);
}

TEST_F(PDlgTest, WithSeveralPeriodsOnlyLessonsOfTheCurrentPeriodMayBeDragged)
{
    const fixture::Schule& s = m_Schule;
    CUnt& hier = Neu(1, {{s.de, {s.k1a}, s.hugo}}, {PDlgSlot(1, 1)});
    CUnt& dort = Neu(2, {{s.ma, {s.k1b}, s.maier}}, {PDlgSlot(1, 2)});
    dort.m_nPeriode = 1;
    CPDlg grid(*dialog);
    grid.SetUnt(&hier, 0);
    CPDlgBefehle befehle(grid);
    testenv::Meldungen().Clear();
    // One period: every lesson may be dragged.
    EXPECT_TRUE(grid.CheckZiehUnt(&dort));
    SetPeriodenZahl(2);
    SetAktuellePeriode(0);
    EXPECT_TRUE(grid.CheckZiehUnt(&hier));
    EXPECT_TRUE(grid.CheckZiehUnt(nullptr));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    // The lesson of the other period dropped on the unplaced list stays placed.
    StartDrag(CPDlgStp::kZiehUnverplant, nullptr)->AddObject(&dort, "2");
    EXPECT_EQ(befehle.EntplanDropped(), 0);
    EndDrag();
    EXPECT_NE(dort.GetStd(PDlgSlot(1, 2)), nullptr);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1u);
    EXPECT_NE(testenv::Meldungen().boxes.front().text.find("aktuellen Periode"), std::string::npos);
    // Without the message flag the check refuses silently.
    EXPECT_FALSE(grid.CheckEdit(0));
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1u);
    // The current period's lesson is taken out.
    StartDrag(CPDlgStp::kZiehUnverplant, nullptr)->AddObject(&hier, "1");
    EXPECT_EQ(befehle.EntplanDropped(), 1);
    EndDrag();
    EXPECT_EQ(hier.GetStd(PDlgSlot(1, 1)), nullptr);
    SetPeriodenZahl(1);
    testenv::Meldungen().Clear();
}
