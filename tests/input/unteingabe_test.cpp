// The window of fixed lessons without the screen: which lessons each mode
// lists, what typed values do to them, the new lesson of the empty last
// row, the release of fixings and the share label.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/winstil.h"
#include "calendar/kalendertag.h"
#include "input/fenster_unteingabe.h"
#include "document/hdoc.h"
#include "grid/gridcodes.h"
#include "grid/gridkern.h"
#include "grid/spaltengridbasis.h"
#include "input/unteingabekern.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "model/untstdliste.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "planning/minutstp.h"
#include "support/ansichtseinstellungen_umgebung.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/minutumgebung.h"
#include "support/testenv.h"

namespace {

using K = CUnteingabeKern;

class UnteingabeGrid final : public CSpaltenGridBasis {
public:
    UnteingabeGrid() { SetGrid(m_Grid); }
    void InitFields() override { m_Kern.InitFields(); }
    void OnCellChanged(int zeile, int spalte) override { m_Kern.AfterEdit(zeile, spalte); }
    [[nodiscard]] char GetColumnKind(int) const override { return ' '; }
    bool DeleteRecord(int satz) override { return m_Kern.DeleteRow(satz); }
    void AssignElements(int, int) override {}
    [[nodiscard]] int GetKindColumn(char) const override { return -1; }

    CGridKern m_Grid;
    CUnteingabeKern m_Kern{*this};
};

class UnteingabeTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20260907, 20270716);
        m_pApp = AnsichtenApp("unteingabe");
        m_pDoc = std::make_unique<CHDoc>();
        testenv::Meldungen().Clear();
        fixture::NeuesElement('L', "?");
        SetKalenderTag(Datum("14.9.2026"));  // a Monday
    }
    void TearDown() override
    {
        TheUnteingabeFenster().m_bAnzeige = 0;
        CMinutStp::SetMinutenModus(false);
        SetKalenderTag(CDatum());
        testenv::Meldungen().antwort = IDOK;
        testenv::Meldungen().Clear();
        m_pDoc.reset();
        m_pApp.reset();
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }
    static CDatum Datum(const std::string& text)
    {
        CDatum datum;
        datum.ParseInput(text, 1);
        return datum;
    }
    // Opens the grid in the mode.
    void Oeffnen(bool anzeige)
    {
        TheUnteingabeFenster().m_bAnzeige = anzeige ? 1 : 0;
        m_Grid.Aufbauen();
        m_Grid.m_Kern.SpaltenEinrichten();
        m_Grid.m_Kern.Fuellen();
    }
    // A fixed lesson of Hugo in DE for 1a on the day.
    CUnt& FixUnt(int nr, const std::string& datum)
    {
        CUnt& unt = koppschule::NeuerUnt(nr, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
        unt.m_nFlags |= CUnt::kFixiert;
        unt.m_VonDatum = Datum(datum);
        unt.m_BisDatum = Datum(datum);
        unt.m_nLeer &= static_cast<std::uint8_t>(~(CUnt::kLeerVon | CUnt::kLeerBis));
        return unt;
    }
    [[nodiscard]] int Spalte(int feld) const { return m_Grid.m_aSpalte[static_cast<std::size_t>(feld)]; }
    [[nodiscard]] std::string Text(int zeile, int feld) const { return m_Grid.m_Grid.GetTextMatrix(zeile, Spalte(feld)); }
    // Types a text as the cell editor does: checked, then committed.
    bool Tippe(int zeile, int feld, const std::string& text)
    {
        CGridKern& g = m_Grid.m_Grid;
        g.Select(zeile, Spalte(feld), zeile, Spalte(feld));
        if (!m_Grid.m_Kern.DarfBearbeiten(zeile, Spalte(feld)) || !m_Grid.m_Kern.Pruefen(zeile, Spalte(feld), text)) return false;
        m_Grid.m_strAlterText = g.GetTextMatrix(zeile, Spalte(feld));
        g.SetTextMatrix(zeile, Spalte(feld), text);
        m_Grid.OnCellChanged(zeile, Spalte(feld));
        return true;
    }
    // The Delete key: the cell emptied and committed without the check.
    void Loesche(int zeile, int feld)
    {
        CGridKern& g = m_Grid.m_Grid;
        g.Select(zeile, Spalte(feld), zeile, Spalte(feld));
        m_Grid.m_strAlterText = g.GetTextMatrix(zeile, Spalte(feld));
        g.SetTextMatrix(zeile, Spalte(feld), "");
        m_Grid.OnCellChanged(zeile, Spalte(feld));
    }
    [[nodiscard]] static std::vector<std::string> Meldungen()
    {
        std::vector<std::string> texte;
        for (const auto& box : testenv::Meldungen().boxes) texte.push_back(box.text);
        return texte;
    }

    std::unique_ptr<CHApp> m_pApp;
    std::unique_ptr<CHDoc> m_pDoc;
    UnteingabeGrid m_Grid;
};

TEST_F(UnteingabeTest, InputModeListsFixedOneDayLessonsAndTakesPeriodsDateAndTeacher)
{
    CUnt& eintag = FixUnt(1, "15.9.2026");
    CUnt& zweitage = FixUnt(2, "15.9.2026");
    zweitage.m_BisDatum = Datum("16.9.2026");
    koppschule::NeuerUnt(3, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}});  // not fixed
    Oeffnen(false);
    ASSERT_EQ(m_Grid.m_Kern.Zeilen(), (std::vector<CUnt*>{&eintag}));
    EXPECT_EQ(m_Grid.m_Grid.GetRows(), 3);  // heading, lesson, empty last row
    EXPECT_EQ(Text(1, K::kNr), "1");
    EXPECT_EQ(Text(1, K::kLehrer), "Hugo");
    EXPECT_EQ(Text(1, K::kVon), "");  // not placed on that weekday
    EXPECT_EQ(m_Grid.m_aVerfuegbar[K::kKlassen], 0);
    EXPECT_EQ(m_Grid.m_aVerfuegbar[K::kDatum], 1);

    // 3 in "Von" while "Bis" holds 2 is refused; a letter too; a period
    // beyond the day's six too.
    m_Grid.m_Grid.SetTextMatrix(1, Spalte(K::kBis), "2");
    EXPECT_FALSE(Tippe(1, K::kVon, "3"));
    EXPECT_FALSE(Tippe(1, K::kVon, "x"));
    EXPECT_FALSE(Tippe(1, K::kBis, "7"));
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{MeldungText(61456), MeldungText(41), MeldungText(61458)}));
    // 2 to 3 places two periods on Tuesday.
    m_Grid.m_Grid.SetTextMatrix(1, Spalte(K::kBis), "3");
    EXPECT_TRUE(Tippe(1, K::kVon, "2"));
    EXPECT_EQ(eintag.m_nStunden, 2);
    m_Grid.m_Kern.Fuellen();
    EXPECT_EQ(Text(1, K::kVon), "2");
    EXPECT_EQ(Text(1, K::kBis), "3");

    // Emptying "Von" with the Delete key changes nothing in the lesson.
    Loesche(1, K::kVon);
    m_Grid.m_Kern.Fuellen();
    EXPECT_EQ(Text(1, K::kVon), "2");

    // A teacher replaces the first teacher; a holiday-free date moves both dates.
    EXPECT_TRUE(Tippe(1, K::kLehrer, "Maier"));
    EXPECT_EQ(eintag.GetErstesElement('L'), m_Schule.maier);
    EXPECT_TRUE(Tippe(1, K::kDatum, "17.9.2026"));
    EXPECT_EQ(eintag.GetVonTag(), Datum("17.9.2026").GetTag());
    EXPECT_EQ(eintag.GetBisTag(), eintag.GetVonTag());
    // The date cannot be emptied.
    testenv::Meldungen().Clear();
    Loesche(1, K::kDatum);
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{MeldungText(61450)}));
    EXPECT_EQ(eintag.GetVonTag(), Datum("17.9.2026").GetTag());
}

TEST_F(UnteingabeTest, TypingIntoTheEmptyLastRowMakesAFixedLessonOfTheCurrentDay)
{
    Oeffnen(false);
    ASSERT_EQ(m_Grid.m_Grid.GetRows(), 2);
    // The periods of the empty last row cannot be edited.
    EXPECT_FALSE(m_Grid.m_Kern.DarfBearbeiten(1, Spalte(K::kVon)));
    EXPECT_TRUE(Tippe(1, K::kLehrer, "Schmidt"));
    ASSERT_EQ(m_Grid.m_Kern.Zeilen().size(), 1U);
    const CUnt& neu = *m_Grid.m_Kern.Zeilen().front();
    EXPECT_NE(neu.m_nFlags & CUnt::kFixiert, 0U);
    EXPECT_EQ(neu.GetErstesElement('L'), m_Schule.schmidt);
    EXPECT_EQ(neu.GetVonTag(), Datum("14.9.2026").GetTag());
    EXPECT_EQ(neu.GetBisTag(), neu.GetVonTag());
    EXPECT_EQ(m_Grid.m_Grid.GetRow(), 1);

    // A read-only document refuses both a new lesson and a change.
    m_pDoc->SetNurLesen(true);
    EXPECT_TRUE(Tippe(2, K::kLehrer, "Hugo"));
    EXPECT_TRUE(Tippe(1, K::kLehrer, "Hugo"));
    m_pDoc->SetNurLesen(false);
    EXPECT_EQ(m_Grid.m_Kern.Zeilen().size(), 1U);
    EXPECT_EQ(neu.GetErstesElement('L'), m_Schule.schmidt);
    EXPECT_EQ(Text(1, K::kLehrer), "Schmidt");

    // Deleting asks "Unterricht löschen ?"; No keeps the lesson. (The last
    // lesson of a school is never deleted: another one stands by.)
    koppschule::NeuerUnt(9, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}});
    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDNO;
    EXPECT_FALSE(m_Grid.DeleteRecord(0));
    EXPECT_FALSE(neu.IsGeloescht());
    testenv::Meldungen().antwort = IDYES;
    EXPECT_TRUE(m_Grid.DeleteRecord(0));
    EXPECT_TRUE(neu.IsGeloescht());
    EXPECT_TRUE(m_Grid.m_Kern.Zeilen().empty());
}

TEST_F(UnteingabeTest, DisplayModeShowsFixingsAndShareAndReleasesAColumnEverywhere)
{
    CUnt& fix = FixUnt(1, "15.9.2026");
    CUnt& klasse = koppschule::NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}});
    CUnt& auchKlasse = koppschule::NeuerUnt(3, {{m_Schule.sp, {m_Schule.k1b}, m_Schule.schmidt}});
    m_Schule.k1b->m_nFlags1 |= CElement::kFixiert;
    koppschule::NeuerUnt(4, {{m_Schule.sp, {m_Schule.k2a}, m_Schule.schmidt}});
    Oeffnen(true);
    EXPECT_EQ(m_Grid.m_Kern.Zeilen(), (std::vector<CUnt*>{&fix, &klasse, &auchKlasse}));
    EXPECT_EQ(m_Grid.m_Kern.GetAnteilText(), "75% des Unterrichts ist fixiert");
    EXPECT_TRUE(m_Grid.m_Grid.GetRowHidden(m_Grid.m_Grid.GetRows() - 1));
    EXPECT_EQ(m_Grid.m_aVerfuegbar[K::kDatum], 0);
    EXPECT_EQ(Text(2, K::kKlasseFix), "1b");
    EXPECT_EQ(m_Grid.m_Grid.GetCell(grid::Zelle::Haken, 1, Spalte(K::kUntFix), 1, Spalte(K::kUntFix)).AlsInt(), 1);
    EXPECT_EQ(m_Grid.m_Grid.GetCell(grid::Zelle::Haken, 2, Spalte(K::kUntFix), 2, Spalte(K::kUntFix)).AlsInt(), 2);

    // Delete on the "Klasse fix." cell of one row releases class 1b.
    CGridKern& g = m_Grid.m_Grid;
    g.SetRow(2);
    g.SetCol(Spalte(K::kKlasseFix));
    g.Select(2, Spalte(K::kKlasseFix), 2, Spalte(K::kKlasseFix));
    g.SetTextMatrix(2, Spalte(K::kKlasseFix), "");
    m_Grid.OnCellChanged(2, Spalte(K::kKlasseFix));
    EXPECT_EQ(m_Schule.k1b->m_nFlags1 & CElement::kFixiert, 0);
    EXPECT_EQ(m_Grid.m_Kern.Zeilen(), (std::vector<CUnt*>{&fix}));
    EXPECT_EQ(m_Grid.m_Kern.GetAnteilText(), "25% des Unterrichts ist fixiert");

    // Without any lesson the share is 0, not a division by zero.
    for (const auto& unt : TheUntListe().Unterrichte()) unt->m_nFlags2 |= CUnt::kGeloescht;
    m_Grid.m_Kern.Fuellen();
    EXPECT_EQ(m_Grid.m_Kern.GetAnteilText(), "0% des Unterrichts ist fixiert");
}

TEST_F(UnteingabeTest, InTheMinuteTimetableThePeriodsBecomeOneMinutePlacement)
{
    minutumgebung::Grundstellung();
    CMinutStp::SetMinutenModus(true);
    TheMinutStp().InitMinutStp();
    CUnt& unt = FixUnt(1, "15.9.2026");  // a Tuesday
    Oeffnen(false);
    m_Grid.m_Grid.SetTextMatrix(1, Spalte(K::kBis), "3");
    EXPECT_TRUE(Tippe(1, K::kVon, "2"));
    EXPECT_EQ(unt.m_nStunden, 2);
    ASSERT_NE(unt.m_pMinStd, nullptr);
    ASSERT_EQ(unt.m_pMinStd->m_apStd.size(), 1U);
    const CUntStd& std = *unt.m_pMinStd->m_apStd.front();
    const CZrStunde* zweite = TheZeitraster().FindStunde(2, 2);
    const CZrStunde* dritte = TheZeitraster().FindStunde(2, 3);
    ASSERT_TRUE(zweite != nullptr && dritte != nullptr);
    EXPECT_EQ(std.m_nTag, 2);
    EXPECT_EQ(MinutStdBeginn(std), CMinutStp::SlotBeginn(zweite->m_nStunde));
    EXPECT_EQ(MinutStdBeginn(std) + MinutStdLaenge(std), CMinutStp::SlotEnde(dritte->m_nStunde));
    EXPECT_GT(MinutStdLaenge(std), 0);
    // The class's day holds the lesson; no period is placed.
    const CMinutTag tag = CMinutStp::GetTag(2);
    EXPECT_EQ(m_Schule.k1a->m_aSlots[static_cast<std::size_t>(tag.nErsterSlot)].m_pUnt, &unt);
    EXPECT_TRUE(std::ranges::none_of(unt.m_aStd, [](const CUntStd& s) { return s.IstPlatziert(); }));
    m_Grid.m_Kern.Fuellen();
    EXPECT_EQ(Text(1, K::kVon), "2");
    EXPECT_EQ(Text(1, K::kBis), "3");

    // Periods 4 to 4 move the placement; the class's day holds it once.
    m_Grid.m_Grid.SetTextMatrix(1, Spalte(K::kBis), "4");
    EXPECT_TRUE(Tippe(1, K::kVon, "4"));
    ASSERT_EQ(unt.m_pMinStd->m_apStd.size(), 1U);
    m_Grid.m_Kern.Fuellen();
    EXPECT_EQ(Text(1, K::kVon), "4");
    EXPECT_EQ(Text(1, K::kBis), "4");

    // A first period with "Bis" emptied takes the placement out.
    m_Grid.m_Grid.SetTextMatrix(1, Spalte(K::kBis), "");
    EXPECT_TRUE(Tippe(1, K::kVon, "2"));
    EXPECT_TRUE(unt.m_pMinStd->m_apStd.empty());
    EXPECT_EQ(m_Schule.k1a->m_aSlots[static_cast<std::size_t>(tag.nErsterSlot)].m_pUnt, nullptr);
}

}  // namespace
