// The field editor of a timetable format without its window: the fields it
// builds from the working copy, its commit back into the working copy, the
// form operations, the fitting scale, the mouse's rectangles and the
// automatic alignment.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "base/skalierung.h"
#include "support/datenschule.h"
#include "support/einstsheetfake.h"
#include "timetable/einsteditor.h"
#include "timetable/stp.h"

namespace {

using CTestSheet = CEinstSheetFake;

std::unique_ptr<CStpFeld> EinstDef(char art, int x, int y, int breite, std::uint16_t ausrichtung = 0)
{
    auto def = std::make_unique<CStpFeld>(art);
    def->m_nX = x;
    def->m_nY = y;
    def->m_nBreite = breite;
    def->m_nZeichenFlags = ausrichtung;
    def->m_nMaxZeichen = 5;
    return def;
}

class EinstEditorTest : public DatenDateiTest {
protected:
    void SetUp() override
    {
        DatenDateiTest::SetUp();
        rand = AnzeigeRahmenBreite();
        CStp& stp = sheet.stp;
        stp.m_nSpaltenBreite = 100;
        stp.m_nZeilenHoehe = 60;
        stp.m_nKopfHoehe = 40;
        stp.m_nZeilenKopfBreite = 50;
        CStp::ClearFeldListe(stp.m_aKlaFelder);
        CStp::ClearFeldListe(stp.m_aLeFelder);
        CStp::ClearFeldListe(stp.m_aAndereFelder);
        CStp::ClearFeldListe(stp.m_aTitelFelder);
    }

    CTestSheet sheet;
    int rand = 0;
};

TEST_F(EinstEditorTest, EditorKindByTargetAndLayout)
{
    struct Fall {
        std::uint8_t ziel;
        int layout;
        int art;
    };
    const Fall faelle[] = {
        {CEinstEditor::kZielSpalte, 1, 1},  {CEinstEditor::kZielSpalte, 10, 2}, {CEinstEditor::kZielSpalte, 11, 8},
        {CEinstEditor::kZielSpalte, 20, 4}, {CEinstEditor::kZielSpalte, 30, 16}, {CEinstEditor::kZielZeile, 1, 2},
        {CEinstEditor::kZielZeile, 10, 1},  {CEinstEditor::kZielZeile, 11, 4},  {CEinstEditor::kZielZeile, 20, 16},
        {CEinstEditor::kZielZeile, 30, 4},  {CEinstEditor::kZielTitel, 20, 64}, {0, 11, 32},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(EinstEditorArt(fall.ziel, fall.layout), fall.art) << int(fall.ziel) << " " << fall.layout;
    }
}

TEST_F(EinstEditorTest, LessonFieldEditorBuildsCopiesAndTakesItsSlot)
{
    sheet.stp.m_aKlaFelder.push_back(EinstDef('L', 0, 0, 20));
    sheet.stp.m_aKlaFelder.push_back(EinstDef('R', 30, -20, 0));
    {
        CEinstEditor editor(sheet);
        EXPECT_EQ(sheet.GetEditor(IEinstSheet::kSlotStunde), &editor);
        EXPECT_EQ(editor.m_nArt, CEinstEditor::kStunde);
        ASSERT_EQ(editor.m_apFelder.size(), 3U);
        EXPECT_EQ(editor.m_pRahmen->m_nBreite, 100 - 2 * rand);
        EXPECT_EQ(editor.m_pRahmen->m_nHoehe, 60 - 2 * rand);
        EXPECT_EQ(editor.Feld(1)->m_cArt, 'L');
        // A width of 0 is shown five average characters wide.
        EXPECT_GT(editor.Feld(2)->m_nBreite, 0);
        EXPECT_EQ(editor.m_nOverride, 0);
        // The editor works on copies: the working copy keeps its fields.
        editor.Feld(1)->m_nX = 7;
        EXPECT_EQ(sheet.stp.m_aKlaFelder[0]->m_nX, 0);
        // ... until the commit, which stores the shown width of a width 0.
        editor.Commit();
        EXPECT_EQ(sheet.stp.m_aKlaFelder[0]->m_nX, 7);
        EXPECT_EQ(sheet.stp.m_aKlaFelder[1]->m_nBreite, editor.Feld(2)->m_nBreite);
    }
    EXPECT_EQ(sheet.GetEditor(IEinstSheet::kSlotStunde), nullptr);
}

TEST_F(EinstEditorTest, SingleDefinitionIsCentredAndActedOnWithoutSelection)
{
    sheet.stp.m_aKlaFelder.push_back(EinstDef('F', 0, 0, 30));
    CEinstEditor editor(sheet);
    EXPECT_EQ(editor.m_nOverride, 1);
    EXPECT_EQ(editor.Feld(1)->m_nAusrichtung & CEinstFeld::kZentriertEinzeln, CEinstFeld::kZentriertEinzeln);
    editor.SetFieldPercent("100", "300");
    EXPECT_EQ(editor.Feld(1)->m_nProzent, 300);
    editor.SyncSampleField();
    EXPECT_EQ(editor.m_nEditierbar, 1);
}

TEST_F(EinstEditorTest, CommitWritesFrameAndFieldsBack)
{
    sheet.stp.m_aKlaFelder.push_back(EinstDef('L', 0, 0, 20));
    sheet.stp.m_aKlaFelder.push_back(EinstDef('R', 30, -20, 25));
    sheet.stp.m_aLeFelder.push_back(EinstDef('K', 0, 0, 20));
    CEinstEditor editor(sheet);
    editor.m_pRahmen->m_nBreite = 120;
    editor.Feld(2)->m_nX = 40;
    editor.Feld(2)->m_nAusrichtung = CEinstFeld::kRechts;
    editor.Commit();
    const CStp& stp = sheet.stp;
    EXPECT_EQ(stp.m_nSpaltenBreite, 120 + 2 * rand);
    EXPECT_EQ(stp.m_nZeilenHoehe, 60);
    ASSERT_EQ(stp.m_aKlaFelder.size(), 2U);
    EXPECT_EQ(stp.m_aKlaFelder[1]->m_nX, 40);
    EXPECT_EQ(stp.m_aKlaFelder[1]->m_nZeichenFlags, CEinstFeld::kRechts);
    EXPECT_EQ(stp.m_aLeFelder.size(), 1U);
    EXPECT_EQ(stp.m_cArt, 'K');
}

TEST_F(EinstEditorTest, PlanKindSwitchKeepsEditsOfEachList)
{
    sheet.stp.m_aKlaFelder.push_back(EinstDef('L', 0, 0, 20));
    sheet.stp.m_aKlaFelder.push_back(EinstDef('R', 30, -20, 25));
    sheet.stp.m_aLeFelder.push_back(EinstDef('K', 0, 0, 20));
    sheet.stp.m_aLeFelder.push_back(EinstDef('F', 0, -20, 20));
    CEinstEditor editor(sheet);
    editor.Feld(1)->m_nX = 11;
    editor.SetPlanKind('L');
    EXPECT_EQ(editor.Feld(1)->m_cArt, 'K');
    editor.Feld(2)->m_nY = -33;
    editor.Commit();
    EXPECT_EQ(sheet.stp.m_aKlaFelder[0]->m_nX, 11);
    EXPECT_EQ(sheet.stp.m_aLeFelder[1]->m_nY, -33);
    EXPECT_EQ(sheet.stp.m_cArt, 'L');
}

TEST_F(EinstEditorTest, StudentFormatKeepsItsKind)
{
    sheet.stp.m_cArt = 'T';
    sheet.stp.m_aKlaFelder.push_back(EinstDef('L', 0, 0, 20));
    CEinstEditor editor(sheet);
    EXPECT_EQ(editor.m_cPlanArt, 'K');
    editor.Commit();
    EXPECT_EQ(sheet.stp.m_cArt, 'T');
}

TEST_F(EinstEditorTest, HiddenTimeFieldsGoLastAndStayWithTheirDefinitions)
{
    sheet.stp.SetFlag(CStp::kBeginnEnde, false);
    sheet.stp.m_aKlaFelder.push_back(EinstDef('B', 1, 0, 10));
    sheet.stp.m_aKlaFelder.push_back(EinstDef('L', 2, 0, 20));
    sheet.stp.m_aKlaFelder.push_back(EinstDef('R', 3, 0, 20));
    CEinstEditor editor(sheet);
    ASSERT_EQ(editor.m_apFelder.size(), 4U);
    EXPECT_EQ(editor.Feld(1)->m_cArt, 'L');
    EXPECT_EQ(editor.Feld(3)->m_cArt, 'B');
    EXPECT_FALSE(editor.Feld(3)->IstGezeigt());
    EXPECT_EQ(editor.m_nGezeigt, 2);
    editor.Commit();
    // Every definition keeps its own values.
    for (const auto& def : sheet.stp.m_aKlaFelder) {
        EXPECT_EQ(def->m_nX, def->m_cArt == 'B' ? 1 : def->m_cArt == 'L' ? 2 : 3) << def->m_cArt;
    }
}

TEST_F(EinstEditorTest, AnchoredFieldKeepsItsCornerDistance)
{
    auto def = EinstDef('E', 4, -3, 20);
    def->m_nOptionen = CStpFeld::kRechtsUnten;
    sheet.stp.SetFlag(CStp::kBeginnEnde, true);
    sheet.stp.m_aKlaFelder.push_back(EinstDef('L', 0, 0, 20));
    sheet.stp.m_aKlaFelder.push_back(std::move(def));
    CEinstEditor editor(sheet);
    editor.LayoutFields();
    CEinstFeld& feld = *editor.Feld(2);
    EXPECT_EQ(feld.m_nX, editor.m_pRahmen->m_nBreite - 20 - 4);
    // The cell is made larger by the mouse: the field follows the corner.
    editor.m_nSel = 0;
    CRect r = editor.m_pRahmen->m_Logisch;
    r.right += 10 * editor.m_nMassstab;
    r.bottom -= 6 * editor.m_nMassstab;
    editor.ApplyTrackedRect(r);
    editor.Commit();
    EXPECT_EQ(sheet.stp.m_aKlaFelder[1]->m_nX, 4);
    EXPECT_EQ(sheet.stp.m_aKlaFelder[1]->m_nY, -3);
    EXPECT_EQ(sheet.stp.m_nSpaltenBreite, 110);
}

TEST_F(EinstEditorTest, WeekHeadingWithTextLineCommitsTheLineHeight)
{
    CStp& stp = sheet.stp;
    stp.m_nFormat = 11;
    stp.SetFlag(StpFlagBit(5, 1), true);
    stp.m_nZeilenHoeheH = 15;
    sheet.ziel = CEinstEditor::kZielSpalte;
    CEinstEditor editor(sheet);
    ASSERT_EQ(editor.m_nArt, CEinstEditor::kWoche);
    ASSERT_NE(editor.m_pLinie, nullptr);
    EXPECT_EQ(editor.m_pRahmen->m_nHoehe, 40 - 15 - 2 * rand);
    EXPECT_EQ(sheet.GetEditor(IEinstSheet::kSlotSpalte), &editor);
    // A moved line field keeps x 0 and gives the heading its line height.
    editor.FitScale(400, 300);
    editor.LayoutFields();
    editor.m_nSel = 1;
    const CRect alt = editor.m_pLinie->m_Logisch;
    editor.ApplyTrackedRect({alt.left + 30, alt.top, alt.right + 30, alt.top - 20 * editor.m_nMassstab});
    EXPECT_EQ(editor.m_pLinie->m_nX, 0);
    EXPECT_EQ(editor.m_nZeilenHoehe, 20);
    editor.Commit();
    EXPECT_EQ(stp.m_nKopfHoehe, 40 - 15 + 20);
    EXPECT_EQ(stp.m_nZeilenHoeheH, 20);
    EXPECT_TRUE(stp.HatFlag(StpFlagBit(5, 1)));
}

TEST_F(EinstEditorTest, ShortNameHeadingCommitsAreasAndOptions)
{
    CStp& stp = sheet.stp;
    stp.m_nFormat = 30;
    stp.m_aBereiche[CStp::kBereichKurzname] = {2, 3, 30, 13};
    stp.m_aBereiche[CStp::kBereichLangname] = {2, 15, 40, 25};
    stp.SetFlag(StpFlagBit(4, 2), true);
    sheet.ziel = CEinstEditor::kZielSpalte;
    CEinstEditor editor(sheet);
    ASSERT_EQ(editor.m_nArt, CEinstEditor::kKurzname);
    EXPECT_EQ(editor.m_nOverride, 2);
    EXPECT_EQ(editor.Feld(1)->m_nY, -3);
    editor.Feld(2)->m_nX = 5;
    editor.m_nOverride = 1;
    editor.Commit();
    EXPECT_EQ(stp.m_aBereiche[CStp::kBereichKurzname], (CRect{2, 3, 30, 13}));
    EXPECT_EQ(stp.m_aBereiche[CStp::kBereichLangname], (CRect{5, 15, 43, 25}));
    EXPECT_TRUE(stp.HatFlag(StpFlagBit(4, 1)));
    EXPECT_FALSE(stp.HatFlag(StpFlagBit(4, 2)));
    EXPECT_EQ(stp.m_nKopfHoehe, 40);
}

TEST_F(EinstEditorTest, PeriodAndWeekdayHeadingsCommitTheirFontsAndAreas)
{
    CStp& stp = sheet.stp;
    stp.m_aBereiche[CStp::kBereichPeriode] = {1, 2, 21, 12};
    stp.m_aBereiche[CStp::kBereichZeit] = {1, 14, 41, 30};
    stp.m_nKopfArt = 2;
    stp.m_nKopfZeilen = 2;
    stp.m_nProzentE = 100;
    sheet.ziel = CEinstEditor::kZielZeile;
    {
        CEinstEditor editor(sheet);
        ASSERT_EQ(editor.m_nArt, CEinstEditor::kPeriode);
        EXPECT_EQ(editor.m_nOverride, 2);
        EXPECT_EQ(editor.m_pZeit->m_nZeilen, 2);
        editor.m_pZeit->m_nProzent = 80;
        editor.m_pPeriode->m_nX = 3;
        editor.m_bNurBeginn = true;
        editor.m_nKopfZeilen = 3;
        editor.Commit();
    }
    EXPECT_EQ(stp.m_aBereiche[CStp::kBereichPeriode], (CRect{3, 2, 23, 12}));
    EXPECT_EQ(stp.m_aBereiche[CStp::kBereichZeit], (CRect{1, 14, 41, 30}));
    EXPECT_EQ(stp.m_nProzentD, 80);
    EXPECT_EQ(stp.m_nKopfZeilen, 3);
    EXPECT_TRUE(stp.HatFlag(StpFlagBit(3, 5)));
    EXPECT_EQ(stp.m_nZeilenKopfBreite, 50);
    // The weekday heading: the frame's percentage and the weekday places.
    sheet.ziel = CEinstEditor::kZielSpalte;
    CEinstEditor tage(sheet);
    ASSERT_EQ(tage.m_nArt, CEinstEditor::kWochentag);
    tage.m_nSel = 0;
    tage.SetFieldPercent("100", "150");
    tage.SetFieldPlaces("3");
    tage.Commit();
    EXPECT_EQ(stp.m_nProzentE, 150);
    EXPECT_EQ(stp.m_nZeichenE, 3);
}

TEST_F(EinstEditorTest, SingleTimetableHeadingIsSortedFromLeftToRight)
{
    sheet.stp.m_aTitelFelder.push_back(EinstDef('K', 50, 0, 20));
    sheet.stp.m_aTitelFelder.push_back(EinstDef('t', 10, 0, 20));
    sheet.ziel = CEinstEditor::kZielTitel;
    CEinstEditor editor(sheet);
    ASSERT_EQ(editor.m_nArt, CEinstEditor::kTitel);
    EXPECT_EQ(editor.m_pRahmen, nullptr);
    ASSERT_EQ(editor.m_apFelder.size(), 2U);
    editor.Feld(1)->m_nX = 80;
    editor.Commit();
    ASSERT_EQ(sheet.stp.m_aTitelFelder.size(), 2U);
    EXPECT_EQ(sheet.stp.m_aTitelFelder[0]->m_cArt, 'K');
    EXPECT_EQ(sheet.stp.m_aTitelFelder[1]->m_cArt, 't');
    EXPECT_EQ(sheet.stp.m_aTitelFelder[1]->m_nX, 80);
}

TEST_F(EinstEditorTest, CommitAndCloseFlags)
{
    sheet.stp.m_aKlaFelder.push_back(EinstDef('L', 0, 0, 20));
    CEinstEditor editor(sheet);
    int geschlossen = 0;
    editor.m_fnFensterSchliessen = [&geschlossen] { ++geschlossen; };
    editor.m_pRahmen->m_nHoehe = 70;
    CEinstEditor::CommitAndClose(nullptr, 3);
    CEinstEditor::CommitAndClose(&editor, CEinstEditor::kCommit);
    EXPECT_EQ(sheet.stp.m_nZeilenHoehe, 70 + 2 * rand);
    EXPECT_EQ(geschlossen, 0);
    editor.OkAndClose();
    EXPECT_EQ(sheet.applies, 1);
    EXPECT_EQ(geschlossen, 1);
    // A closed editor has left its slot and applies nothing more.
    EXPECT_EQ(sheet.GetEditor(IEinstSheet::kSlotStunde), nullptr);
    editor.Apply();
    EXPECT_EQ(sheet.applies, 1);
}

TEST_F(EinstEditorTest, CloseWithoutCommitDropsTheEdits)
{
    sheet.stp.m_aKlaFelder.push_back(EinstDef('L', 0, 0, 20));
    CEinstEditor editor(sheet);
    editor.m_pRahmen->m_nHoehe = 70;
    editor.Feld(1)->m_nX = 9;
    editor.CloseFormat();
    EXPECT_EQ(sheet.stp.m_nZeilenHoehe, 60);
    EXPECT_EQ(sheet.stp.m_aKlaFelder[0]->m_nX, 0);
    EXPECT_EQ(sheet.GetEditor(IEinstSheet::kSlotStunde), nullptr);
}

TEST_F(EinstEditorTest, FormOperationsOnTheSelectedField)
{
    for (char art : {'L', 'R', 'F'}) sheet.stp.m_aKlaFelder.push_back(EinstDef(art, 0, 0, 20));
    CEinstEditor editor(sheet);
    editor.m_nSel = 2;
    // Percentages outside 50..500 or unchanged are ignored.
    for (const char* text : {"49", "501", "100", "abc"}) editor.SetFieldPercent("100", text);
    EXPECT_EQ(editor.GetPercentText(), "100");
    editor.SetFieldPercent("100", "500");
    EXPECT_EQ(editor.Feld(2)->m_nProzent, 500);
    editor.SetFieldPlaces("0");
    editor.SetFieldPlaces("x");
    EXPECT_EQ(editor.GetPlacesText(), "5");
    editor.SetFieldPlaces("8");
    EXPECT_EQ(editor.Feld(2)->m_nStellen, 8);
    editor.SetFieldStyle(1, 1);
    editor.SetFieldStyle(1, 2);
    int fett = 0, kursiv = 0, unter = 1;
    (void)editor.GetFontText(&fett, &kursiv, &unter);
    EXPECT_EQ(fett, 1);
    EXPECT_EQ(kursiv, 1);
    EXPECT_EQ(unter, 0);
    editor.SetFieldAlign(CEinstFeld::kRechts);
    EXPECT_EQ(editor.Feld(2)->m_nAusrichtung, CEinstFeld::kRechts);
    EXPECT_NE(editor.GetScaleText().find("5:1"), std::string::npos);
}

TEST_F(EinstEditorTest, NumberFieldsCountsCoupledFieldsOfAKind)
{
    for (char art : {'L', 'R', 'L'}) sheet.stp.m_aKlaFelder.push_back(EinstDef(art, 0, 0, 20));
    CEinstEditor editor(sheet);
    editor.Feld(1)->m_nKopplung = 7;
    EXPECT_EQ(editor.NumberFields('L', false), 3);
    EXPECT_EQ(editor.Feld(1)->m_nKopplung, 1);
    EXPECT_EQ(editor.Feld(3)->m_nKopplung, 2);
    EXPECT_EQ(editor.NumberFields('K', false), -1);
}

TEST_F(EinstEditorTest, SampleTextsOfKinds)
{
    struct Fall {
        char art;
        int stellen;
        const char* muster;
        int stellenDanach;
    };
    const Fall faelle[] = {
        {')', 7, "9999)", 5}, {')', 1, "9)", 2}, {'E', 3, "10.55", 3}, {'Z', 3, "+3", 3}, {'?', 3, "Test-Text-xxxxxx", 3},
    };
    for (const Fall& fall : faelle) {
        CEinstFeld feld;
        feld.m_nStellen = static_cast<std::int16_t>(fall.stellen);
        feld.SetKind(fall.art);
        EXPECT_EQ(feld.m_strMuster, fall.muster) << fall.art;
        EXPECT_EQ(feld.m_nStellen, fall.stellenDanach) << fall.art;
    }
    CEinstFeld fest;
    fest.m_strText = "abc";
    fest.SetKind('x');
    EXPECT_EQ(fest.m_strMuster, "abc");
    EXPECT_EQ(fest.m_nStellen, 4);
}

TEST_F(EinstEditorTest, TimeDefaults)
{
    CStp& stp = sheet.stp;
    CEinstFeld beginn;
    beginn.SetKind('B');
    beginn.SetTimeDefaults(stp, false, 6);
    EXPECT_EQ(stp.m_nZeitOptionen & (CStp::kZeitOption5 | CStp::kZeitOption6), CStp::kZeitOption6);
    EXPECT_EQ(beginn.m_nX, 3);
    EXPECT_EQ(beginn.m_nY, -3);
    EXPECT_EQ(beginn.m_nProzent, 60);
    CEinstFeld ende;
    ende.SetKind('E');
    ende.SetTimeDefaults(stp, true, 6);
    EXPECT_TRUE(ende.Hat(CEinstFeld::kVerankert));
    EXPECT_EQ(ende.m_nAusrichtung, CEinstFeld::kRechts);
    CEinstFeld andere;
    andere.SetKind('L');
    andere.SetTimeDefaults(stp, true, 6);
    EXPECT_EQ(andere.m_nProzent, 100);
}

TEST_F(EinstEditorTest, FitScaleToClientArea)
{
    sheet.stp.m_aKlaFelder.push_back(EinstDef('L', 0, 0, 20));
    CEinstEditor editor(sheet);
    editor.m_pRahmen->m_nBreite = 40;
    editor.m_pRahmen->m_nHoehe = 12;
    const std::array<std::array<int, 3>, 4> faelle{{{400, 300, 5}, {150, 100, 3}, {120, 100, 2}, {10, 10, 2}}};
    for (const auto& [w, h, massstab] : faelle) {
        editor.FitScale(w, h);
        EXPECT_EQ(editor.m_nMassstab, massstab) << w << "x" << h;
    }
}

TEST_F(EinstEditorTest, TrackedTextFieldStaysBelowTheFrameTopButBreakSupervisionMayLeave)
{
    sheet.stp.m_aKlaFelder.push_back(EinstDef('L', 0, -10, 20));
    sheet.stp.m_aKlaFelder.push_back(EinstDef('H', 0, -10, 20));
    CEinstEditor editor(sheet);
    editor.LayoutFields();
    const int s = editor.m_nMassstab;
    for (int i : {1, 2}) {
        editor.m_nSel = i;
        const CRect r = editor.Feld(i)->m_Logisch;
        editor.ApplyTrackedRect({r.left - 5 * s, r.top + 20 * s, r.right - 5 * s, r.bottom + 20 * s});
    }
    EXPECT_EQ(editor.Feld(1)->m_nY, 0);
    EXPECT_EQ(editor.Feld(1)->m_nX, 0);
    EXPECT_EQ(editor.Feld(2)->m_nY, 10);
    EXPECT_EQ(editor.Feld(2)->m_nX, -5);
}

TEST_F(EinstEditorTest, HitTestFindsTopmostShownField)
{
    sheet.stp.m_aKlaFelder.push_back(EinstDef('L', 0, 0, 20));
    sheet.stp.m_aKlaFelder.push_back(EinstDef('R', 10, 0, 20));
    CEinstEditor editor(sheet);
    editor.LayoutFields();
    const CRect r = editor.Feld(2)->m_Logisch;
    EXPECT_EQ(editor.HitTest({r.left + 1, r.top - 1}), 2);
    const CRect rahmen = editor.m_pRahmen->m_Logisch;
    EXPECT_EQ(editor.HitTest({rahmen.right - 1, rahmen.bottom + 1}), 0);
    EXPECT_EQ(editor.HitTest({rahmen.right + 100, rahmen.top + 100}), -1);
}

// ---- Automatic alignment -------------------------------------------------------

class EinstAusrichtenTest : public EinstEditorTest {
protected:
    CEinstEditor& Editor(std::initializer_list<std::array<int, 4>> felder)
    {
        for (const auto& [x, y, breite, hoehe] : felder) {
            auto def = EinstDef('L', x, y, breite);
            (void)hoehe;
            sheet.stp.m_aKlaFelder.push_back(std::move(def));
        }
        editor = std::make_unique<CEinstEditor>(sheet);
        auto hoehe = felder.begin();
        for (std::size_t i = 1; i < editor->m_apFelder.size(); ++i, ++hoehe) editor->Feld(static_cast<int>(i))->m_nHoehe = (*hoehe)[3];
        return *editor;
    }

    std::unique_ptr<CEinstEditor> editor;
};

TEST_F(EinstAusrichtenTest, CloseLeftEdgesMeetInTheMiddle)
{
    CEinstEditor& e = Editor({{10, 0, 5, 10}, {11, -30, 5, 10}});
    e.AlignFields();
    EXPECT_EQ(e.Feld(1)->m_nX, 11);
    EXPECT_EQ(e.Feld(2)->m_nX, 11);
}

TEST_F(EinstAusrichtenTest, DistantLeftEdgesStay)
{
    CEinstEditor& e = Editor({{10, 0, 5, 10}, {12, -30, 5, 10}});
    e.AlignFields();
    EXPECT_EQ(e.Feld(1)->m_nX, 10);
    EXPECT_EQ(e.Feld(2)->m_nX, 12);
}

TEST_F(EinstAusrichtenTest, ColumnGapsBecomeEqual)
{
    CEinstEditor& e = Editor({{0, 0, 20, 15}, {0, -25, 20, 15}, {0, -51, 20, 15}});
    e.AlignFields();
    const int luecke1 = e.Feld(1)->m_nY - 15 - e.Feld(2)->m_nY;
    const int luecke2 = e.Feld(2)->m_nY - 15 - e.Feld(3)->m_nY;
    EXPECT_EQ(luecke1, 11);
    EXPECT_EQ(luecke2, 11);
}

TEST_F(EinstAusrichtenTest, FarColumnGapsStay)
{
    CEinstEditor& e = Editor({{0, 0, 20, 15}, {0, -25, 20, 15}, {0, -70, 20, 15}});
    e.AlignFields();
    EXPECT_EQ(e.Feld(2)->m_nY, -25);
    EXPECT_EQ(e.Feld(3)->m_nY, -70);
}

TEST_F(EinstAusrichtenTest, HiddenAndBreakSupervisionFieldsNeverMove)
{
    sheet.stp.SetFlag(CStp::kBeginnEnde, false);
    sheet.stp.m_aKlaFelder.push_back(EinstDef('L', 10, 0, 5));
    sheet.stp.m_aKlaFelder.push_back(EinstDef('H', 11, -30, 5));
    sheet.stp.m_aKlaFelder.push_back(EinstDef('B', 11, -40, 5));
    CEinstEditor e(sheet);
    e.AlignFields();
    EXPECT_EQ(e.Feld(1)->m_nX, 10);
    EXPECT_EQ(e.Feld(2)->m_nX, 11);
    EXPECT_EQ(e.Feld(3)->m_nX, 11);
}

}  // namespace
