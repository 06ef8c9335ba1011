// The dialog "Unterricht zur Stundentafel" offscreen: the line's lessons
// and sums in its grids, the empty line, the opener of the curriculum view
// with the curriculum's class, and the rectangle kept in the views file
// unless the default one is asked for.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "base/happ.h"
#include "base/inidatei.h"
#include "grid/ui/vsflexgridex.h"
#include "input/sttestatdienst.h"
#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/ui/bwestatsttuntdlg.h"
#include "model/kla.h"
#include "model/sttafel.h"
#include "model/sttfach.h"
#include "support/ansichtseinstellungen_umgebung.h"
#include "support/estatschuljahr.h"
#include "support/estattestordner.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

std::vector<std::string> GridZeile(const CVSFlexGridEx& grid, int zeile)
{
    std::vector<std::string> texte;
    for (int s = 0; s < grid.GetCols(); ++s) texte.push_back(grid.GetTextMatrix(zeile, s));
    return texte;
}

class SttUntAnsicht final : public QWidget, public ISttEStatAnsicht {
public:
    void SttNeuFuellen() override {}
    CSttFach* SttZeileBewegen(int) override { return nullptr; }
};

}  // namespace

class BwEStatSttUntDlgTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pApp = AnsichtenApp("bwestatsttuntdlg");
        EStatTestOrdner(*m_pApp, m_Basis);
        EStatSchuljahr(38);
        m_Schule.k1a->m_strFremdschluessel = "-1";
        m_Schule.hugo->m_strFremdschluessel = "101";
        koppschule::NeuerUnt(12, {{m_Schule.de, {m_Schule.k1a, m_Schule.k2a}, m_Schule.hugo}}, 4);
        m_Zeile.m_strFach = "DE";
        m_Zeile.m_nWochenMin = 4;
        m_Zeile.m_nFlags = 0;
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        GetEStatDaten().Reset();
        EStatSchuljahrZurueck();
        testenv::Meldungen().Clear();
        m_pApp.reset();
        SchulTest::TearDown();
    }

    std::filesystem::path m_Basis = testenv::FreshDir("bwestatsttuntdlg_daten");
    std::unique_ptr<CHApp> m_pApp;
    CSttFach m_Zeile;
};

TEST_F(BwEStatSttUntDlgTest, RowsAndSumsOfTheLine)
{
    CBwEStatSttUntDlg dialog(38);
    dialog.SetZeile(m_Zeile, *m_Schule.k1a);
    dialog.Einrichten(false);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Unterricht zur Stundentafel");
    EXPECT_EQ(dialog.Fach().text().toStdString(), "DE");
    const CVSFlexGridEx& d = dialog.Details();
    ASSERT_EQ(d.GetRows(), 3);
    EXPECT_EQ(GridZeile(d, 0), (std::vector<std::string>{"Fa.", "Unt.", "Le.", "Kla.", "Wst", "Wert", "Wochen"}));
    EXPECT_EQ(GridZeile(d, 1), (std::vector<std::string>{"DE", "", "", "", "", "4.0", "38"}));
    EXPECT_EQ(GridZeile(d, 2), (std::vector<std::string>{"", "12 / 0", "Hugo", "1a,2a", "4", "4.0", "38"}));
    const CVSFlexGridEx& s = dialog.Summen();
    ASSERT_EQ(s.GetRows(), 2);
    EXPECT_EQ(GridZeile(s, 0), (std::vector<std::string>{"S-Soll-Schule", "L-Soll-Schule", "S-Ist", "L-Ist", "UE-Ist"}));
    EXPECT_EQ(GridZeile(s, 1), (std::vector<std::string>{"4.00", "4.00", "4.00", "2.00", "1"}));
    EXPECT_EQ(dialog.findChild<QPushButton*>("ok")->text().toStdString(), "Ok");
    EXPECT_EQ(dialog.findChild<QPushButton*>("abbrechen")->text().toStdString(), "Abbrechen");

    // Another subject's line has no lessons: every sum 0.
    CSttFach leer;
    leer.m_strFach = "KU";
    leer.m_nFlags = CSttFach::kWochenMinLeer;
    CBwEStatSttUntDlg ohne(38);
    ohne.SetZeile(leer, *m_Schule.k1a);
    ohne.Einrichten(false);
    EXPECT_EQ(ohne.Details().GetRows(), 1);
    EXPECT_EQ(GridZeile(ohne.Summen(), 1), (std::vector<std::string>{"0.00", "0.00", "0.00", "0.00", "0"}));
}

TEST_F(BwEStatSttUntDlgTest, TheRectangleIsKeptUnlessTheDefaultIsAskedFor)
{
    {
        CBwEStatSttUntDlg dialog(38);
        dialog.SetZeile(m_Zeile, *m_Schule.k1a);
        dialog.Einrichten(false);
        EXPECT_EQ(dialog.geometry(), QRect(200, 200, 400, 300));  // nothing stored yet
        dialog.setGeometry(120, 80, 520, 410);
        dialog.reject();
    }
    EXPECT_EQ(CIniDatei(m_pApp->AnsichtDatei()).GetString("BWESTATSTTUNTDLG", "WinSize"), "120,80,640,490");
    CBwEStatSttUntDlg wieder(38);
    wieder.SetZeile(m_Zeile, *m_Schule.k1a);
    wieder.Einrichten(false);
    EXPECT_EQ(wieder.geometry(), QRect(120, 80, 520, 410));
    CBwEStatSttUntDlg standard(38);
    standard.SetZeile(m_Zeile, *m_Schule.k1a);
    standard.Einrichten(true);
    EXPECT_EQ(standard.geometry(), QRect(200, 200, 400, 300));
}

TEST_F(BwEStatSttUntDlgTest, TheViewsOpenerTakesTheCurriculumsClass)
{
    const SttUntOeffner vorher = SetSttUntOeffner({});
    EStatSttUntAnmelden();
    CStTafel& tafel = *m_Schule.ahs;
    SttUntAnsicht ansicht;
    std::vector<std::string> gesehen;
    const auto schliessen = [&gesehen] {
        QTimer::singleShot(0, [&gesehen] {
            if (auto* dialog = qobject_cast<CBwEStatSttUntDlg*>(QApplication::activeModalWidget())) {
                gesehen.push_back(dialog->Details().GetTextMatrix(2, 3));
                dialog->accept();
            }
        });
    };
    // Without a class of the curriculum nothing opens.
    schliessen();
    EXPECT_TRUE(SttUntOeffnen(ansicht, m_Zeile, tafel, false));
    QApplication::processEvents();
    EXPECT_TRUE(gesehen.empty());

    m_Schule.k1a->m_pStTafel = &tafel;
    schliessen();
    EXPECT_TRUE(SttUntOeffnen(ansicht, m_Zeile, tafel, true));
    EXPECT_EQ(gesehen, std::vector<std::string>{"1a,2a"});
    SetSttUntOeffner(vorher);
}
