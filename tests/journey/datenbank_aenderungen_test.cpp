// Every record kind changed through its window in one program reaches the
// other program on the same database, on both engines: the planner types
// into the window as always and never queues anything himself.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QTest>

#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "grid/ui/vsflexgrid.h"
#include "journey/dbzweiprogramme.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/feld.h"
#include "model/elliste.h"
#include "model/schule.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "rundgang/menuebefehl.h"
#include "rundgang/programmstart.h"
#include "support/testenv.h"
#include "views/maske.h"
#include "views/ui/feldedit.h"
#include "views/ui/grid.h"
#include "input/ui/erfform.h"

namespace dbaenderungen {

using dbrundgang::CDbZweiProgramme;
using dbrundgang::ZelleTippen;

// A master-data kind with the menu command of its window.
struct SStammArt {
    const char* name;
    int befehl;
    char art;
};

constexpr std::array kStammArten{
    SStammArt{"Klassen", 30007, 'K'},     SStammArt{"Lehrer", 30008, 'L'},         SStammArt{"Raeume", 30009, 'R'},
    SStammArt{"Faecher", 30018, 'F'},     SStammArt{"Studenten", 30064, 'T'},      SStammArt{"Abteilungen", 30032, 'M'},
    SStammArt{"Gaenge", 30033, 'H'},      SStammArt{"Beschreibungen", 30035, '='}, SStammArt{"Absenzgruende", 30080, 'W'},
};

constexpr int kFeldLangname = 12018;
constexpr int kFeldText = 12009;

// The master-data grid of the kind among the open windows; null when none.
CGrid* StammGrid(char art)
{
    for (QWidget* w : QApplication::allWidgets()) {
        auto* grid = dynamic_cast<CGrid*>(w);
        if (grid == nullptr || !grid->isVisible()) continue;
        const CMaske* maske = grid->GetMaske();
        if (maske != nullptr && maske->GetTyp() == CMaske::kStammdaten && maske->GetArt() == art) return grid;
    }
    return nullptr;
}

// The first element of the kind a planner would edit: live and named.
CElement* ErstesElement(char art)
{
    const CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr) return nullptr;
    for (const auto& element : liste->Elemente()) {
        if (!element->IsGeloescht() && !element->m_strName.empty() && element->m_strName != "." &&
            element->m_strName != "?")
            return element.get();
    }
    return nullptr;
}

// The grid column of the mask field; -1 when the grid shows none.
int Spalte(const CGrid& grid, int feldId)
{
    for (int s = 0; s < grid.Gitter().GetCols(); ++s) {
        if (const CFeld* feld = grid.GetSpaltenFeld(s); feld != nullptr && feld->m_nId == feldId) return s;
    }
    return -1;
}

const std::string& Feld(const CElement& element, int feldId)
{
    return feldId == kFeldLangname ? element.m_strLangname : element.m_strText;
}

// The enabled edit of the mask field in the form above the grid; null when
// the window has none.
CFeldEdit* FormFeld(const CGrid& grid, int feldId)
{
    for (QWidget* fenster = grid.parentWidget(); fenster != nullptr; fenster = fenster->parentWidget()) {
        if (fenster->findChild<CErfForm*>() == nullptr) continue;
        for (CFeldEdit* edit : fenster->findChildren<CFeldEdit*>()) {
            if (edit->isVisible() && edit->isEnabled() && edit->GetFeld() != nullptr && edit->GetFeld()->m_nId == feldId)
                return edit;
        }
        return nullptr;
    }
    return nullptr;
}

// Types the text into the form's edit, then Return.
void FormTippen(CFeldEdit& edit, const std::string& text)
{
    edit.setFocus();
    QApplication::processEvents();
    edit.selectAll();
    QTest::keyClicks(&edit, QString::fromStdString(text));
    QTest::keyClick(&edit, Qt::Key_Return);
    QApplication::processEvents();
}

// What was typed into which element.
struct SEingabe {
    char art;
    std::string name;
    int feldId;
    std::string text;
};

class DbAenderungen : public CDbZweiProgramme {};

TEST_P(DbAenderungen, EachMasterDataKindTypedIntoItsWindowReachesTheOtherProgram)
{
    BeideAnmelden();
    if (HasFatalFailure()) return;
    // A change of a kind kept per term holds for the following term too.
    testenv::Meldungen().antwort = IDYES;
    std::vector<SEingabe> eingaben;
    for (const SStammArt& art : kStammArten) {
        SCOPED_TRACE(art.name);
        CElement* element = ErstesElement(art.art);
        if (element == nullptr) continue;
        ASSERT_TRUE(MenueWaehlen(*m_pStart->Hauptfenster(), art.befehl));
        QApplication::processEvents();
        CGrid* grid = StammGrid(art.art);
        ASSERT_NE(grid, nullptr);
        const int zeile = grid->GetMaske()->FindZeile(element);
        ASSERT_GT(zeile, 0);
        const std::string text = std::string("Neu ") + art.name;
        // The long name (else the text) in the grid's row, or in the form
        // above the grid once the row is chosen.
        int feldId = 0;
        for (const int id : {kFeldLangname, kFeldText}) {
            if (const int spalte = Spalte(*grid, id); spalte >= 0) {
                ZelleTippen(grid->Gitter(), zeile, spalte, text);
                feldId = id;
                break;
            }
            grid->Gitter().ZelleWaehlen(zeile, 0);
            QApplication::processEvents();
            if (CFeldEdit* edit = FormFeld(*grid, id)) {
                FormTippen(*edit, text);
                feldId = id;
                break;
            }
        }
        ASSERT_NE(feldId, 0) << "neither a long name nor a text to type into";
        ASSERT_EQ(Feld(*element, feldId), text) << Boxen();
        eingaben.push_back({art.art, element->m_strName, feldId, text});
    }
    ASSERT_GE(eingaben.size(), 5U);
    testenv::Meldungen().Clear();

    Abgleichen(false);
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        for (const SEingabe& eingabe : eingaben) {
            const CElement* b = TheDaten().FindElement(eingabe.name, std::string(1, eingabe.art), 0);
            ASSERT_NE(b, nullptr) << eingabe.art << " " << eingabe.name;
            EXPECT_EQ(Feld(*b, eingabe.feldId), eingabe.text) << eingabe.art << " " << eingabe.name;
        }
    }
    EXPECT_EQ(Boxen(), "");
    ZweiteKopieAbmelden();
}

// The lesson window of a class: one more weekly period typed into a
// lesson's row; the other program has the lesson with as many.
TEST_P(DbAenderungen, WeeklyPeriodsTypedIntoTheLessonWindowReachTheOtherProgram)
{
    BeideAnmelden();
    if (HasFatalFailure()) return;
    constexpr int kUnterrichtKlasse = 30011;
    ASSERT_TRUE(MenueWaehlen(*m_pStart->Hauptfenster(), kUnterrichtKlasse));
    QApplication::processEvents();
    CGrid* grid = nullptr;
    for (QWidget* w : QApplication::allWidgets()) {
        auto* g = dynamic_cast<CGrid*>(w);
        if (g != nullptr && g->isVisible() && g->GetMaske() != nullptr && g->GetMaske()->IsUntMaske()) grid = g;
    }
    ASSERT_NE(grid, nullptr);
    CVSFlexGrid& gitter = grid->Gitter();
    const int nummern = gitter.GetColIndex("12113");
    const int stunden = gitter.GetColIndex("12112");
    ASSERT_GE(nummern, 0);
    ASSERT_GE(stunden, 0);
    CUnt* unt = nullptr;
    int zeile = gitter.GetFixedRows();
    for (; zeile < gitter.GetRows() && unt == nullptr; ++zeile) {
        const int nummer = std::atoi(gitter.GetTextMatrix(zeile, nummern).c_str());
        if (nummer > 0) unt = TheUntListe().FindByNr(nummer, 0);
    }
    ASSERT_NE(unt, nullptr);
    const int neu = unt->m_nStunden + 1;
    // The change holds for the following term too.
    testenv::Meldungen().antwort = IDYES;
    ZelleTippen(gitter, zeile - 1, stunden, std::to_string(neu));
    ASSERT_EQ(unt->m_nStunden, neu) << Boxen();
    testenv::Meldungen().Clear();

    Abgleichen(false);
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        const CUnt* b = TheUntListe().FindByNr(unt->m_nNummer, 0);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->m_nStunden, neu);
    }
    EXPECT_EQ(Boxen(), "");
    ZweiteKopieAbmelden();
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbAenderungen, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace dbaenderungen
