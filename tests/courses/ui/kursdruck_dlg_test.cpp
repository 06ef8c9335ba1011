// The course/student print dialog driven as widgets: the enabling by list
// kind, the selection summaries by class or grade, the default headings and
// the values it hands back.

#include "courses/ui/kursdruck_dlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "courses/kursbestand.h"
#include "courses/kursschule.h"
#include "courses/kursstud_fenster.h"
#include "model/kurs.h"

namespace {

class KursDruckDlgTest : public KursSchulTest {
protected:
    void SetUp() override
    {
        KursSchulTest::SetUp();
        TheKursBestand().Clear();
        KursPlanungAnmelden();
        m_Fenster.Reset();
        KursUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
        KursUnt(2, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}});
        KursUnt(3, {{m_Schule.de, {m_Schule.k2a}, m_Schule.hugo}});
        NeuerStudent("Anna", m_Schule.k1a, "Arndt");
        NeuerStudent("Ben", m_Schule.k1a, "Bauer");
        NeuerStudent("Cem", m_Schule.k2a, "Celik");
        TheKursBestand().RebuildKurse();
    }
    void TearDown() override
    {
        SetKursPlanungDienste(nullptr);
        TheKursBestand().Clear();
        KursSchulTest::TearDown();
    }
    CFensterKursStud m_Fenster;
};

TEST_F(KursDruckDlgTest, ListKindSwitchesTheButtons)
{
    CKursSchuelerDruckDlg dialog(3, m_Fenster);
    struct Fall {
        int art;
        bool html, details, ueberschrift, statistik;
    };
    const Fall faelle[] = {{0, true, true, true, true},    {1, true, true, true, true},
                           {2, true, false, false, false}, {3, true, false, false, false},
                           {4, true, true, false, true},   {5, true, true, false, true},
                           {6, false, true, false, false}, {7, false, true, false, false},
                           {8, false, false, false, false}, {9, true, false, false, false}};
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Studenten");
    EXPECT_FALSE(dialog.DetailsKnopf().isEnabled());
    EXPECT_TRUE(dialog.HtmlKnopf().isEnabled());
    for (const Fall& f : faelle) {
        dialog.Kombi().setCurrentIndex(f.art);
        EXPECT_EQ(dialog.GetListe(), f.art);
        EXPECT_EQ(dialog.HtmlKnopf().isEnabled(), f.html) << f.art;
        EXPECT_EQ(dialog.DetailsKnopf().isEnabled(), f.details) << f.art;
        EXPECT_EQ(dialog.UeberschriftKnopf().isEnabled(), f.ueberschrift) << f.art;
        EXPECT_EQ(dialog.StatistikFeld().isEnabled(), f.statistik) << f.art;
    }
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Studenten-Kurs-Matrix");
}

TEST_F(KursDruckDlgTest, SelectionsFollowTheClassAndKeepWhatIsStillOffered)
{
    CKursSchuelerDruckDlg dialog(0, m_Fenster);
    dialog.SetAuswahlFilter(m_Schule.k1a, 0);
    EXPECT_EQ(dialog.StudentenGruppe().title().toStdString(), "Studenten: 2/2");
    EXPECT_EQ(dialog.KurseGruppe().title().toStdString(), "Kurs: 2/2");
    // The grade offers all three students; the two chosen stay chosen.
    dialog.SetAuswahlFilter(nullptr, 1);
    EXPECT_EQ(dialog.StudentenGruppe().title().toStdString(), "Studenten: 2/2");
    dialog.SetAuswahlFilter(nullptr, 0);
    EXPECT_EQ(dialog.StudentenGruppe().title().toStdString(), "Studenten: 2/3");
    EXPECT_EQ(dialog.KurseGruppe().title().toStdString(), "Kurs: 2/3");
    // One course per subject.
    dialog.DoppelteKurse().setChecked(true);
    EXPECT_EQ(dialog.KurseGruppe().title().toStdString(), "Kurs: 2/2");
}

TEST_F(KursDruckDlgTest, HeadingDefaultsAndValuesHandedBack)
{
    m_Fenster.m_strStatistik = "L";
    CKursSchuelerDruckDlg dialog(1, m_Fenster);
    EXPECT_EQ(m_Fenster.m_KursFelder.GetText(), "5/200~6/150~8/100");
    EXPECT_EQ(m_Fenster.m_StudentFelder.GetText(), "10/200~12/150~13/150");
    EXPECT_EQ(dialog.StatistikFeld().text().toStdString(), "L");
    dialog.StatistikFeld().setText("LG");
    dialog.HtmlKnopf().click();
    EXPECT_EQ(dialog.result(), CKursSchuelerDruckDlg::kIdHtml);
    EXPECT_EQ(dialog.m_strStatistik, "LG");
    EXPECT_EQ(m_Fenster.m_strStatistik, "L");  // the caller takes it back
}

}  // namespace
