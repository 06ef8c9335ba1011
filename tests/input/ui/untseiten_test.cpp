// The lesson pages of the element sheet on a bare lesson mask (the mask's
// grid view below, the sheet on its own): fields typed into each page reach
// the lesson, the computed values, the flags page's toggles and minute
// variant, the date range and the statistics choices of the German states,
// and stores refused by the database.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "seitenbedienung.h"
#include "document/hdoc.h"
#include "input/erfregeln.h"
#include "input/ui/erfpropsheet.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/koppzeile.h"
#include "model/landregeln.h"
#include "model/minuteneinstellungen.h"
#include "model/unt.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/nachfragefake.h"
#include "support/testenv.h"
#include "support/untmaskenzustand.h"
#include "views/maskeunt.h"
#include "views/ui/feldedit.h"
#include "views/ui/grid.h"

namespace {

class UntSeitenTest : public SchulTest, protected SeitenBedienung {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        UntMaskenZustandLeeren();
        testenv::SetSchuljahr(20250901, 20260630);
        unt = &koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 4);
    }
    void TearDown() override
    {
        sheet.reset();
        sicht.reset();
        UntMaskenZustandLeeren();
        testenv::SetSchuljahr(0, 0);
        SetBundeslandKz("");
        SchulTest::TearDown();
    }
    // The lesson mask of the element with the lesson current, and the
    // sheet of its pages.
    void Oeffnen(CElement& element)
    {
        sheet.reset();
        sicht.reset();
        TheAnsichtenVerw().DeleteAll();
        maske = UntMaskeAnlegen(element, false);
        ASSERT_NE(maske, nullptr);
        sicht = std::make_unique<CGrid>(*maske);
        sicht->resize(900, 300);
        sicht->show();
        QApplication::processEvents();
        maske->SetAktUnt(unt);
        sheet = std::make_unique<CErfPropSheet>(*maske, ErfUmfeldAktuell(element.m_cArt, true));
        sheet->resize(900, 500);
        sheet->show();
        sheet->UpdatePages(0);
        QApplication::processEvents();
    }
    [[nodiscard]] QWidget* Wurzel() const override { return sheet.get(); }
    [[nodiscard]] QString Text(int id) const { return Control<QLabel>(id)->text(); }
    [[nodiscard]] std::vector<QString> Reiter() const
    {
        std::vector<QString> texte;
        for (int i = 0; i < sheet->count(); ++i) texte.push_back(sheet->tabText(i));
        return texte;
    }

    CHDoc m_Doc;
    CUnt* unt = nullptr;
    CMaskeUnt* maske = nullptr;
    std::unique_ptr<CGrid> sicht;
    std::unique_ptr<CErfPropSheet> sheet;
};

TEST_F(UntSeitenTest, EachLessonPageStoresItsFieldsIntoTheLesson)
{
    DatenbankRecorder datenbank;
    Oeffnen(*m_Schule.k1a);
    EXPECT_EQ(Reiter(), (std::vector<QString>{"Unterricht", "Stundenplan", "Kennzeichen"}));
    struct Fall {
        int feld;
        const char* text;
        std::function<std::string()> gelesen;
    };
    const std::vector<Fall> faelle = {
        {12118, "Maier", [this] { return unt->GetLe(unt->m_aKoppZeilen[0].m_nLeIndex)->m_strName; }},
        {12886, "Projekt", [this] { return unt->m_strText1; }},
        {12112, "3", [this] { return std::to_string(unt->m_nStunden); }},
        {12025, "2", [this] { return std::to_string(unt->m_nPrioritaet); }},
        {12022, "K", [this] { return std::string(1, unt->m_cKollision); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.feld);
        Tippe(fall.feld, fall.text);
        EXPECT_EQ(fall.gelesen(), fall.text);
        EXPECT_EQ(Control<CFeldEdit>(fall.feld)->text().toStdString(), fall.text);
    }
    // The grid row shows the stored teacher.
    CVSFlexGrid& gitter = sicht->Gitter();
    EXPECT_EQ(gitter.GetTextMatrix(maske->FindObjektZeile(unt), gitter.GetColIndex("12118")), "Maier");
    // A read-only document: the lesson keeps its text and the edit shows it.
    m_Doc.SetNurLesen(true);
    Tippe(12886, "Anders");
    EXPECT_EQ(unt->m_strText1, "Projekt");
    EXPECT_EQ(Control<CFeldEdit>(12886)->text(), "Projekt");
}

TEST_F(UntSeitenTest, LessonPageComputesTotalsAndHidesWhatDoesNotApply)
{
    Oeffnen(*m_Schule.k1a);
    Tippe(12166, "12");
    Tippe(12335, "13");
    EXPECT_EQ(Text(12946), "25");
    EXPECT_EQ(Text(12017), "");
    // Without a student list: no course count, no course limits.
    EXPECT_EQ(Text(13157), "");
    EXPECT_FALSE(Control<CFeldEdit>(12947)->isEnabled());
    EXPECT_FALSE(Control<CFeldEdit>(12944)->isEnabled());
    EXPECT_TRUE(Control<CFeldEdit>(12908)->isVisibleTo(sheet.get()));
    // A teacher's lesson mask has no division number.
    Oeffnen(*m_Schule.hugo);
    EXPECT_FALSE(Control<CFeldEdit>(12908)->isVisibleTo(sheet.get()));
    EXPECT_EQ(Text(12909), "");
}

TEST_F(UntSeitenTest, LessonPageLabelsFollowTheCountryAndState)
{
    struct Fall {
        const char* land;
        const char* bundesland;
        int label;
        const char* text;
    };
    for (const Fall& fall : {Fall{"IE", "", 12900, "Stat./Medium of Delivery"},
                             Fall{"IE", "", 12572, "Line Text/NCC Description"},
                             Fall{"IE", "", 12888, "Text/NCC Time"},
                             Fall{"DE", "BRAN", 12572, "Sprache"},
                             Fall{"DE", "BRAN", 12691, "Art,Bez."},
                             Fall{"DE", "BAY", 12572, "ZeilenText"},
                             Fall{"DE", "BAY", 12900, "Statistik-Kennzeichen"}}) {
        SCOPED_TRACE(std::string(fall.land) + fall.bundesland + std::to_string(fall.label));
        TheDaten().SetLandCode(fall.land);
        SetBundeslandKz(fall.bundesland);
        Oeffnen(*m_Schule.k1a);
        EXPECT_EQ(Text(fall.label).toStdString(), fall.text);
    }
    TheDaten().SetLandCode("");
}

TEST_F(UntSeitenTest, TheTeacherProposalTakesTheTeachersPositionInTheLesson)
{
    unt = &koppschule::NeuerUnt(2, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}, {m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}}, 2);
    Oeffnen(*m_Schule.k1a);
    // The name typed, not yet stored, chooses the teacher.
    Control<CFeldEdit>(12118)->setText("Maier");
    EXPECT_TRUE(sheet->OnLehrerVorschlag());
    EXPECT_EQ(maske->m_nLehrerPos, 2);
    EXPECT_EQ(TheDaten().m_pAktUnt, unt);
}

TEST_F(UntSeitenTest, FlagsPageTogglesTheLessonsFlags)
{
    unt = &koppschule::NeuerUnt(2, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}, {m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}}, 4);
    unt->m_nFlags = 0x2100;
    Oeffnen(*m_Schule.k1a);
    for (const int id : {12165, 12901}) EXPECT_TRUE(Haken(id)) << id;
    for (const int id : {12902, 12131, 12133, 12129, 12714, 13102}) EXPECT_FALSE(Haken(id)) << id;
    Klicke(12165);
    EXPECT_EQ(unt->m_nFlags & CUnt::kMarkiert, 0U);
    EXPECT_FALSE(Haken(12165));
    // The fixed teacher assignment is the first line's.
    Klicke(13102);
    EXPECT_NE(unt->m_aKoppZeilen[0].m_nFlags & CKoppZeile::kLeFix, 0);
    EXPECT_EQ(unt->m_aKoppZeilen[1].m_nFlags & CKoppZeile::kLeFix, 0);
    // In the mask of the second line's teacher the box is that line's.
    Oeffnen(*m_Schule.maier);
    EXPECT_FALSE(Haken(13102));
    Klicke(13102);
    EXPECT_NE(unt->m_aKoppZeilen[1].m_nFlags & CKoppZeile::kLeFix, 0);
    Klicke(13102);
    EXPECT_EQ(unt->m_aKoppZeilen[1].m_nFlags & CKoppZeile::kLeFix, 0);
    EXPECT_NE(unt->m_aKoppZeilen[0].m_nFlags & CKoppZeile::kLeFix, 0);
    Oeffnen(*m_Schule.k1a);
    EXPECT_TRUE(Haken(13102));
    // C on a lesson of four periods asks its question.
    CNachfrageFake nachfragen;
    Klicke(12133);
    EXPECT_NE(unt->m_nFlags & (1U << 2), 0U);
    ASSERT_EQ(nachfragen.fragen.size(), 1U);
    EXPECT_EQ(nachfragen.fragen[0].text, "Kennzeichen C nur sinnvoll bei Unterricht mit mehr als 6 Wochenstunden");
    EXPECT_EQ(nachfragen.fragen[0].icon, 0x30);
    // Clearing C asks nothing.
    Klicke(12133);
    EXPECT_EQ(unt->m_nFlags & (1U << 2), 0U);
    EXPECT_EQ(nachfragen.fragen.size(), 1U);
    m_Doc.SetNurLesen(true);
    Klicke(12902);
    EXPECT_EQ(unt->m_nFlags & (1U << 22), 0U);
    EXPECT_FALSE(Haken(12902));
}

TEST_F(UntSeitenTest, MinuteModeHidesThePeriodFlagsAndLimits)
{
    TheMinutenEinstellungen().m_bMinutenModus = true;
    Oeffnen(*m_Schule.k1a);
    EXPECT_EQ(Reiter(), (std::vector<QString>{"Unterricht", "Stundenplan", "Kennzeichen", "Minut"}));
    for (const int id : {12165, 12902, 12901, 12714, 12993, 13002, 13067, 13074, 13102}) {
        EXPECT_FALSE(Control<QCheckBox>(id)->isHidden()) << id;
    }
    for (const int id : {12135, 12131, 12133, 12132, 12125, 12126, 12127, 12128, 12129, 12134, 12130}) {
        EXPECT_TRUE(Control<QCheckBox>(id)->isHidden()) << id;
    }
    for (const int id : {12112, 12099, 12021, 12020, 12025}) EXPECT_EQ(Control<CFeldEdit>(id), nullptr) << id;
    EXPECT_EQ(Text(13149).toStdString().substr(Text(13149).size() - 4 - 27, 4), "    ");
    EXPECT_TRUE(Text(13149).endsWith("Jahresstunden Vpl. (HH.MM)."));
}

TEST_F(UntSeitenTest, F1NamesTheControlsOwnTopicOrThePagesOnEveryLessonPage)
{
    constexpr int kThemen = 131072;
    Oeffnen(*m_Schule.k1a);
    EXPECT_EQ(Hilfe(12118), kThemen + 12118);
    EXPECT_EQ(Hilfe(12335), kThemen + 2028);
    EXPECT_EQ(Hilfe(12901), kThemen + 12901);
    EXPECT_EQ(Hilfe(12880), kThemen + 12880);
    TheMinutenEinstellungen().m_bMinutenModus = true;
    Oeffnen(*m_Schule.k1a);
    EXPECT_EQ(Hilfe(12250), kThemen + 12250);
    EXPECT_EQ(Hilfe(13102), kThemen + 13102);
}

TEST_F(UntSeitenTest, DateRangeStoresThroughItsFields)
{
    Oeffnen(*m_Schule.k1a);
    Tippe(12878, "1.10.");
    EXPECT_EQ(unt->m_nLeer & CUnt::kLeerVon, 0);
    const int tag = unt->m_VonDatum.GetTag();
    EXPECT_EQ(Control<CFeldEdit>(12878)->text(), "1.10.");
    // Refused: the lesson keeps its first day.
    m_Doc.SetNurLesen(true);
    Tippe(12878, "3.11.");
    EXPECT_EQ(unt->m_VonDatum.GetTag(), tag);
    EXPECT_EQ(Control<CFeldEdit>(12878)->text(), "1.10.");
    m_Doc.SetNurLesen(false);
    // An empty first day is "not given".
    Tippe(12878, "");
    EXPECT_NE(unt->m_nLeer & CUnt::kLeerVon, 0);
    EXPECT_TRUE(Text(13071).startsWith("Bänder: "));
    EXPECT_TRUE(Text(13060).endsWith(" nicht verplante Stunden"));
}

class UntStatistikTest : public UntSeitenTest {
protected:
    void Bundesland(const char* land)
    {
        TheDaten().SetLandCode("DE");
        SetBundeslandKz(land);
        CreateLandRegeln("DE", land);
    }
    void TearDown() override
    {
        CreateLandRegeln("", "");
        TheDaten().SetLandCode("");
        UntSeitenTest::TearDown();
    }
    QComboBox& Box(int id) const { return *Control<QComboBox>(id); }
    void Waehle(int id, const QString& text)
    {
        QComboBox& box = Box(id);
        const int index = box.findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box.setCurrentIndex(index);
        emit box.activated(index);
        QApplication::processEvents();
    }
    CKoppZeile& Zeile() const { return unt->m_aKoppZeilen[0]; }
};

TEST_F(UntStatistikTest, KindAndReasonFollowEachOther)
{
    Bundesland("BAY");
    Zeile().m_cZeile = 'z';
    Zeile().m_strText4 = "P";
    Oeffnen(*m_Schule.k1a);
    EXPECT_EQ(Reiter().at(3), "Statistik");
    EXPECT_EQ(Box(18437).count(), 13);
    EXPECT_EQ(Box(18438).currentText(), "zusätzlicher Unterricht");
    // The reason P of the additions, not that of the shortenings.
    EXPECT_EQ(Box(18439).count(), 4);
    EXPECT_EQ(Box(18439).currentText(), "P   Plusprogramm");
    // The statistics page has no topics of its own.
    EXPECT_EQ(Hilfe(18438), 131072 + 5108);
    Waehle(18438, "Kürzung");
    EXPECT_EQ(Zeile().m_cZeile, 'k');
    EXPECT_EQ(Box(18439).count(), 6);
    Waehle(18439, "G   geringe Schülerzahl");
    EXPECT_EQ(Zeile().m_strText4, "G");
    // Back to a normal lesson: the reason goes.
    Waehle(18438, "Normaler Unterricht");
    EXPECT_EQ(Zeile().m_cZeile, 'n');
    EXPECT_TRUE(Zeile().m_strText4.empty() || Zeile().m_strText4 == " ");
    EXPECT_EQ(Box(18439).count(), 0);
    Waehle(18437, "w   Wahlunterricht");
    EXPECT_EQ(Zeile().m_strText3, "w");
    EXPECT_TRUE(m_Doc.IsModified());
}

TEST_F(UntStatistikTest, ABlankKindIsNormalAndARefusedChoiceLeavesTheDocument)
{
    Bundesland("RHPF");
    Zeile().m_cZeile = ' ';
    Oeffnen(*m_Schule.k1a);
    EXPECT_EQ(Box(18438).currentText(), "Normaler Unterricht");
    EXPECT_EQ(Box(18439).count(), 0);
    m_Doc.SetModifiedFlag(false);
    m_Doc.SetNurLesen(true);
    Waehle(18437, "a   Arbeitsgemeinschaft");
    EXPECT_NE(Zeile().m_strText3, "a");
    EXPECT_FALSE(m_Doc.IsModified());
}

TEST_F(UntStatistikTest, MecklenburgOffersOnlyTheType)
{
    Bundesland("MEVO");
    Oeffnen(*m_Schule.k1a);
    EXPECT_EQ(Box(18437).count(), 13);
    EXPECT_EQ(Box(18437).itemText(0), "1   Pflichtfach");
    EXPECT_FALSE(Box(18437).isHidden());
    EXPECT_TRUE(Box(18438).isHidden());
    EXPECT_TRUE(Box(18439).isHidden());
}

}  // namespace
