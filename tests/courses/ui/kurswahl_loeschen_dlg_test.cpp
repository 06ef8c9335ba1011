// The grade and class dialog of the commands befehl::kKurswahlLoeschenBefehl and befehl::kKlassenstufeBefehl: the grade
// restricts the class list to the course classes of that grade, OK reads
// both combos, and befehl::kKlassenstufeBefehl sets the course planning's grade and class.

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>

#include "courses/ui/kurswahl_loeschen_dlg.h"
#include "app/ui/mainframe.h"
#include "grid/ui/elementcombos.h"
#include "model/kla.h"
#include "model/kursplanung.h"
#include "support/fixture.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/vorlagen_testapp.h"
#include "courses/coursesbefehle.h"

namespace {

class JahrgangKlasseDlgTest : public ::testing::Test {
protected:
    JahrgangKlasseDlgTest() : m_Umfeld("jahrgangklasse", nullptr) {}
    void SetUp() override
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        fixture::Leeren();
        m_Schule = fixture::BaueSchule();
        for (CKla* k : {m_Schule.k1a, m_Schule.k1b, m_Schule.k2a}) k->m_nKlaFlagsC |= CKla::kKursKlasse;
        m_Schule.k1a->m_nJahrgang = 11;
        m_Schule.k1b->m_nJahrgang = 11;
        m_Schule.k2a->m_nJahrgang = 12;
    }
    void TearDown() override
    {
        TheKursPlanung().SetJahrgang(0);
        TheKursPlanung().SetKlasseElement(nullptr);
        fixture::Leeren();
    }
    static std::vector<std::string> Eintraege(const QComboBox& combo)
    {
        std::vector<std::string> texte;
        for (int i = 0; i < combo.count(); ++i) texte.push_back(combo.itemText(i).toStdString());
        return texte;
    }
    CVorlagenTestUmfeld m_Umfeld;
    fixture::Schule m_Schule;
};

TEST_F(JahrgangKlasseDlgTest, TheGradeRestrictsTheClassesAndOkReadsBothCombos)
{
    CJahrgangKlasseDlg dlg("Klasse/Stufe selektieren", "");
    dlg.m_nJahrgang = 11;
    dlg.m_pKlasse = m_Schule.k1b;
    dlg.Fuellen();
    EXPECT_EQ(Eintraege(*dlg.Klasse()), (std::vector<std::string>{"- Alle -", "1a", "1b"}));
    EXPECT_EQ(dlg.Klasse()->GetSelectedElement(), m_Schule.k1b);
    dlg.Jahrgang()->setCurrentIndex(dlg.Jahrgang()->findText("12"));
    emit dlg.Jahrgang()->activated(dlg.Jahrgang()->currentIndex());
    EXPECT_EQ(Eintraege(*dlg.Klasse()), (std::vector<std::string>{"- Alle -", "2a"}));
    dlg.Klasse()->setCurrentIndex(1);
    dlg.accept();
    EXPECT_EQ(dlg.m_nJahrgang, 12);
    EXPECT_EQ(dlg.m_pKlasse, m_Schule.k2a);
}

TEST_F(JahrgangKlasseDlgTest, SelectingThroughTheCommandSetsTheCoursePlanning)
{
    CFensterModuleGeladen appUi;
    CMainFrame frame{*m_Umfeld.app};
    TheKursPlanung().SetJahrgang(11);
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dlg = qobject_cast<CJahrgangKlasseDlg*>(w); dlg != nullptr && dlg->isVisible()) {
                dlg->Klasse()->setCurrentIndex(dlg->Klasse()->findText("1a"));
                dlg->accept();
            }
        }
    });
    frame.OnBefehl(befehl::kKlassenstufeBefehl);
    EXPECT_EQ(TheKursPlanung().GetJahrgang(), 11);
    EXPECT_EQ(TheKursPlanung().GetKlasseElement(), m_Schule.k1a);
}

}  // namespace
