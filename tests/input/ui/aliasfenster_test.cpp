// The alias window's form and grid driven like a user: aliases created in
// the form and in the grid's last row, refused edits, a multi-element alias
// edited in the form, flags, deletion and sorting, read back from the model.

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSplitter>

#include "base/skalierung.h"
#include "base/winstil.h"
#include "document/hdoc.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "input/aliasregeln.h"
#include "input/ui/aliasfenster.h"
#include "model/alias.h"
#include "model/daten.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "views/ansichtenverw.h"

namespace {

class AliasFensterTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        TheDaten().m_apAliases.clear();
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        fenster.reset();
        TheDaten().m_apAliases.clear();
        TheAnsichtenVerw().m_bAliasGeaendert = false;
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
    void Oeffnen()
    {
        fenster = std::make_unique<QSplitter>(Qt::Vertical);
        form = new CAliasForm;
        grid = new CAliasGrid;
        form->SetGrid(grid);
        grid->SetForm(form);
        fenster->addWidget(form);
        fenster->addWidget(grid);
        form->OnInitialUpdate();
        grid->OnInitialUpdate();
        fenster->resize(600, 500);
        fenster->show();
        QApplication::processEvents();
    }
    CAlias* Alias(const std::string& name, std::vector<CElement*> elemente, std::uint8_t flags, char art = 'K')
    {
        auto alias = std::make_unique<CAlias>(art);
        alias->m_strName = name;
        alias->m_apElemente = std::move(elemente);
        alias->m_nFlags = flags;
        return AddAlias(std::move(alias));
    }
    // Types the text into the form's edit and leaves it.
    void FormTippe(QLineEdit* edit, const char* text)
    {
        edit->setText(QString::fromUtf8(text));
        form->OnFeldVerlassen(edit == form->Name() ? CAliasForm::kIdName : CAliasForm::kIdElement);
    }
    // Types the text into a grid cell.
    bool GridTippe(int zeile, int spalte, const char* text)
    {
        CVSFlexGridEx& g = grid->Gitter();
        g.ZelleWaehlen(zeile, spalte);
        if (!g.BearbeitungBeginnen()) return false;
        g.SetEditText(text);
        return g.BearbeitungBeenden(true);
    }

    CHDoc m_Doc;
    std::unique_ptr<QSplitter> fenster;
    CAliasForm* form = nullptr;
    CAliasGrid* grid = nullptr;
};

TEST_F(AliasFensterTest, AFreshWindowShowsClassesAndCreatesAnAliasFromTheForm)
{
    Oeffnen();
    EXPECT_EQ(form->Art()->currentText(), "Klassen");
    EXPECT_EQ(form->Art()->count(), 4);
    EXPECT_EQ(grid->Gitter().GetRows(), 2);
    EXPECT_EQ(grid->Gitter().GetTextMatrix(0, 0), "Alias");
    EXPECT_EQ(grid->Gitter().GetTextMatrix(0, 3), "Element");
    EXPECT_TRUE(form->Behoerde()->isChecked());
    EXPECT_TRUE(form->Stundenplan()->isChecked());

    // A name alone or "." makes nothing.
    FormTippe(form->Name(), ".");
    FormTippe(form->Element(), "1a,1b");
    EXPECT_TRUE(TheDaten().m_apAliases.empty());
    FormTippe(form->Name(), "1ab");
    ASSERT_EQ(TheDaten().m_apAliases.size(), 1u);
    const CAlias& alias = *TheDaten().m_apAliases.front();
    EXPECT_EQ(alias.m_strName, "1ab");
    EXPECT_EQ(alias.GetAnzahl(), 2);
    EXPECT_EQ(grid->Gitter().GetRows(), 3);
    EXPECT_EQ(grid->Gitter().GetTextMatrix(1, 0), "1ab");
    EXPECT_TRUE(m_Doc.IsModified());
}

TEST_F(AliasFensterTest, TheGridsLastRowMakesAnAliasAndUnknownNamesAreReported)
{
    Oeffnen();
    EXPECT_TRUE(GridTippe(1, 0, "Neu"));
    EXPECT_TRUE(TheDaten().m_apAliases.empty());
    GridTippe(1, 3, "XY");
    EXPECT_TRUE(TheDaten().m_apAliases.empty());
    EXPECT_FALSE(testenv::Meldungen().boxes.empty());
    EXPECT_TRUE(GridTippe(1, 3, "2a"));
    ASSERT_EQ(TheDaten().m_apAliases.size(), 1u);
    EXPECT_EQ(TheDaten().m_apAliases.front()->m_strName, "Neu");
    EXPECT_EQ(grid->Gitter().GetRows(), 3);
}

TEST_F(AliasFensterTest, ClearingBothFlagsIsRefusedAndADuplicateToo)
{
    CAlias* erster = Alias("X", {m_Schule.k1a}, CAlias::kStundenplan);
    Alias("X", {m_Schule.k1a}, CAlias::kStundenplan);
    Oeffnen();
    ASSERT_EQ(form->GetAktuell(), erster);
    form->Stundenplan()->click();
    EXPECT_TRUE(form->Stundenplan()->isChecked());
    EXPECT_EQ(erster->m_nFlags, CAlias::kStundenplan);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1u);
    testenv::Meldungen().Clear();
    form->Behoerde()->click();
    EXPECT_FALSE(form->Behoerde()->isChecked());
    EXPECT_EQ(erster->m_nFlags, CAlias::kStundenplan);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1u);
    // In the grid as well: the click on the box is taken back.
    grid->Gitter().HakenUmschalten(1, 1);
    EXPECT_EQ(erster->m_nFlags, CAlias::kStundenplan);
    EXPECT_EQ(grid->Gitter().GetCell(grid::Zelle::Haken, 1, 1, 1, 1).AlsInt(), grid::kHakenLeer);
}

TEST_F(AliasFensterTest, EditingATeacherAliasInTheFormKeepsAllItsTeachers)
{
    CAlias* team = Alias("Team", {m_Schule.hugo, m_Schule.maier}, CAlias::kBehoerde, 'L');
    Oeffnen();
    form->ArtWaehlen(1);
    ASSERT_EQ(grid->AliasAnzahl(), 1);
    grid->Gitter().ZelleWaehlen(1, 0);
    ASSERT_EQ(form->GetAktuell(), team);
    EXPECT_EQ(form->Element()->text().toStdString(), team->m_apElemente.front()->m_strName);
    DatenbankRecorder db;
    FormTippe(form->Name(), "Kollegium");
    EXPECT_EQ(team->m_strName, "Kollegium");
    EXPECT_EQ(team->GetAnzahl(), 2);
    // The element cell shows the first teacher only.
    EXPECT_EQ(grid->Gitter().GetTextMatrix(1, 3), team->m_apElemente.front()->m_strName);
}

TEST_F(AliasFensterTest, DeleteSortAndTheStoredOrder)
{
    CAlias* b = Alias("B", {m_Schule.k1a}, CAlias::kBehoerde);
    CAlias* a = Alias("A", {m_Schule.k1b}, CAlias::kBehoerde);
    Oeffnen();
    EXPECT_EQ(grid->Gitter().GetTextMatrix(1, 0), "B");
    grid->Gitter().KopfKlick(0);
    EXPECT_EQ(grid->Gitter().GetTextMatrix(1, 0), "A");
    EXPECT_EQ(TheDaten().m_apAliases[0].get(), a);
    EXPECT_EQ(TheDaten().m_apAliases[1].get(), b);

    grid->Gitter().ZelleWaehlen(2, 0);
    ASSERT_EQ(form->GetAktuell(), b);
    grid->OnLoeschen();
    EXPECT_TRUE(b->IsGeloescht());
    EXPECT_EQ(grid->AliasAnzahl(), 1);
    EXPECT_EQ(grid->Gitter().GetRows(), 3);
}

TEST_F(AliasFensterTest, AnotherViewsChangeIsShown)
{
    Oeffnen();
    EXPECT_EQ(grid->Gitter().GetRows(), 2);
    Alias("Neu", {m_Schule.k2a}, CAlias::kBehoerde);
    m_Doc.UpdateAllViews(nullptr, 0x20);
    EXPECT_EQ(grid->Gitter().GetRows(), 3);
    EXPECT_EQ(grid->Gitter().GetTextMatrix(1, 0), "Neu");
}

TEST_F(AliasFensterTest, ActivationRefreshesOnlyAfterAnAliasChangedElsewhere)
{
    Oeffnen();
    TheAnsichtenVerw().m_bAliasGeaendert = false;
    Alias("Neu", {m_Schule.k2a}, CAlias::kBehoerde);
    grid->OnActivateView();
    EXPECT_EQ(grid->Gitter().GetRows(), 2);
    EXPECT_EQ(TheDaten().m_nHilfeKontext, 0x10000 + 30065);
    // A mask changed an alias: the next activation shows it and clears the flag.
    TheAnsichtenVerw().m_bAliasGeaendert = true;
    grid->OnActivateView();
    EXPECT_EQ(grid->Gitter().GetRows(), 3);
    EXPECT_EQ(grid->Gitter().GetTextMatrix(1, 0), "Neu");
    EXPECT_FALSE(TheAnsichtenVerw().m_bAliasGeaendert);
}

// In database mode the first activation registers the window with the alias
// table and shows the table as it stands; later ones only after a change.
TEST_F(AliasFensterTest, ActivationInDatabaseModeRefreshesOnceItIsRegistered)
{
    Oeffnen();
    DatenbankRecorder db;
    TheAnsichtenVerw().m_bAliasGeaendert = false;
    Alias("Neu", {m_Schule.k2a}, CAlias::kBehoerde);
    grid->OnActivateView();
    EXPECT_EQ(grid->Gitter().GetRows(), 3);
    EXPECT_EQ(grid->Gitter().GetTextMatrix(1, 0), "Neu");
    Alias("Zwei", {m_Schule.k2a}, CAlias::kStundenplan);
    grid->OnActivateView();
    EXPECT_EQ(grid->Gitter().GetRows(), 3);
    TheAnsichtenVerw().m_bAliasGeaendert = true;
    grid->OnActivateView();
    EXPECT_EQ(grid->Gitter().GetRows(), 4);
}

// "Normalform": the whole grid in screen pixels, a grid of up to three rows
// counted two rows higher, and five frame borders more each way.
TEST_F(AliasFensterTest, NormalSizeShowsTheWholeGrid)
{
    const int vorher = AnzeigeRahmenBreite();
    SetAnzeigeRahmenBreite(3);
    Oeffnen();
    CVSFlexGridEx& g = grid->Gitter();
    int breite = 0;
    for (int s = 0; s < g.GetCols(); ++s) breite += g.GetColWidth(s);
    const int hoehe = g.GetRowHeight(0);
    for (const auto& [zeilen, gezaehlt] : {std::pair{2, 4}, std::pair{3, 5}, std::pair{4, 4}}) {
        g.SetRows(zeilen);
        EXPECT_EQ(grid->NormalGroesse(),
                  QSize(CVSFlexGrid::TwipsToPixelX(breite) + 15, CVSFlexGrid::TwipsToPixelY(hoehe * gezaehlt) + 15))
            << zeilen;
    }
    SetAnzeigeRahmenBreite(vorher);
}

TEST_F(AliasFensterTest, SerialChangeOfTheNameColumn)
{
    Alias("5a", {m_Schule.k1a}, CAlias::kBehoerde);
    Alias("5b", {m_Schule.k1b}, CAlias::kBehoerde);
    Oeffnen();
    grid->m_fnSerienDialog = [](const std::string& alt) -> std::optional<CAliasGrid::CSerienWahl> {
        EXPECT_EQ(alt, "5a");
        return CAliasGrid::CSerienWahl{"5a", "6a", false};
    };
    grid->Gitter().ZelleWaehlen(1, 0);
    grid->OnSerienAenderung();
    EXPECT_EQ(TheDaten().m_apAliases[0]->m_strName, "6a");
    EXPECT_EQ(TheDaten().m_apAliases[1]->m_strName, "5b");
    EXPECT_TRUE(m_Doc.IsModified());
}

}  // namespace
