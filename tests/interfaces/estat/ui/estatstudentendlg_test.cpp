// Command 34112 offscreen: a course is refused with its message, the
// dialog offers the students of the line's classes, starts from the stored
// choice of the class set and subject, and OK stores the rows chosen in
// the grid while Cancel keeps the choice.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/happ.h"
#include "base/modulliste.h"
#include "base/programm.h"
#include "grid/ui/vsflexgridex.h"
#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/estatstudentenwahl.h"
#include "input/ui/externeschueler.h"
#include "interfaces/estat/ui/estatstudentendlg.h"
#include "interfaces/estat/ui/estatuimodul.h"
#include "model/student.h"
#include "model/unt.h"
#include "support/ansichtseinstellungen_umgebung.h"
#include "support/dateitext.h"
#include "support/estatexterne.h"
#include "support/estattestordner.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

// The short names in the dialog's grid, with the chosen ones.
struct SGesehen {
    std::string titel;
    std::vector<std::string> namen;
    std::vector<std::string> gewaehlt;
};

// Reads the next modal students dialog, lets `handeln` act on its grid,
// then presses OK or Cancel.
void BeimDialog(SGesehen& gesehen, bool ok, std::function<void(CVSFlexGridEx&)> handeln = {})
{
    QTimer::singleShot(0, [&gesehen, ok, handeln = std::move(handeln)] {
        auto* dialog = qobject_cast<CEStatStudentenDlg*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        CVSFlexGridEx& g = dialog->Grid();
        gesehen.titel = dialog->windowTitle().toStdString();
        gesehen.namen.clear();
        gesehen.gewaehlt.clear();
        for (int z = g.GetFixedRows(); z < g.GetRows(); ++z) {
            gesehen.namen.push_back(g.GetTextMatrix(z, 1));
            if (g.GetIsSelected(z)) gesehen.gewaehlt.push_back(g.GetTextMatrix(z, 1));
        }
        if (handeln) handeln(g);
        ok ? dialog->accept() : dialog->reject();
    });
}

}  // namespace

class EStatStudentenDlgTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pApp = AnsichtenApp("estatstudentendlg");
        EStatTestOrdner(*m_pApp, m_Basis);
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        GetEStatDaten().Reset();
        testenv::Meldungen().Clear();
        m_pApp.reset();
        SchulTest::TearDown();
    }

    std::filesystem::path m_Basis = testenv::FreshDir("estatstudentendlg_daten");
    std::unique_ptr<CHApp> m_pApp;
};

TEST_F(EStatStudentenDlgTest, ACourseIsRefusedWithoutADialog)
{
    CUnt& kurs = koppschule::NeuerUnt(3, {{m_Schule.de, {m_Schule.k1a}}});
    kurs.SetSchuelerListe(1);
    SGesehen gesehen;
    BeimDialog(gesehen, true);
    AssignEStatStudenten(&kurs, 0, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(gesehen.titel.empty());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find(
                  "Einem Kurs dürfen über diese Funktion keine Studenten zugeordnet werden !"),
              std::string::npos);

    testenv::Meldungen().Clear();
    CUnt& ohneFach = koppschule::NeuerUnt(4, {{nullptr, {m_Schule.k1a}}});
    AssignEStatStudenten(&ohneFach, 0, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(gesehen.titel.empty());
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
}

// The mask frames reach the dialog through the assignment the E-Stat
// module registers while it is loaded.
TEST_F(EStatStudentenDlgTest, TheLessonWindowsReachTheDialogWhileTheModuleIsLoaded)
{
    CUnt& kurs = koppschule::NeuerUnt(3, {{m_Schule.de, {m_Schule.k1a}}});
    kurs.SetSchuelerListe(1);
    {
        CModulListe module{TheDienste()};
        module.Laden(std::make_unique<CEStatUiModul>());
        ExterneSchuelerZuweisen(&kurs, 0, nullptr);
        QApplication::processEvents();
        EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    }
    testenv::Meldungen().Clear();
    ExterneSchuelerZuweisen(&kurs, 0, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(EStatStudentenDlgTest, TheLinesStudentsAreOfferedAndTheChoiceIsKept)
{
    EStatExternerStudent("Anna", "5001", m_Schule.k1a);
    EStatExternerStudent("Bert", "5002", m_Schule.k1b);
    EStatExternerStudent("Carl", "5003", m_Schule.k2a);
    EStatExternerStudent("Dora", "5004", nullptr);
    CUnt& erste = koppschule::NeuerUnt(17, {{m_Schule.sp, {m_Schule.k2a}}, {m_Schule.ma, {m_Schule.k1a, m_Schule.k1b}}});
    CUnt& zweite = koppschule::NeuerUnt(18, {{m_Schule.ma, {m_Schule.k1b, m_Schule.k1a}}});

    // No stored choice: every offered student starts chosen; OK with only
    // Bert left.
    SGesehen gesehen;
    BeimDialog(gesehen, true, [](CVSFlexGridEx& g) { g.SetIsSelected(1, false); });
    AssignEStatStudenten(&erste, 1, nullptr);
    EXPECT_EQ(gesehen.titel, "Unt. 17 - MA");
    EXPECT_EQ(gesehen.namen, (std::vector<std::string>{"Anna", "Bert"}));
    EXPECT_EQ(gesehen.gewaehlt, (std::vector<std::string>{"Anna", "Bert"}));
    EXPECT_EQ(DateiText(m_Basis / "estat" / "UntStudenten.dat"), "KL\t2\t1a\t1b\t\r\nFA\tMA\r\n5002\r\n");

    // The other lesson of the same classes and subject starts from it;
    // Cancel changes nothing.
    BeimDialog(gesehen, false, [](CVSFlexGridEx& g) { g.SetIsSelected(1, true); });
    AssignEStatStudenten(&zweite, 0, nullptr);
    EXPECT_EQ(gesehen.titel, "Unt. 18 - MA");
    EXPECT_EQ(gesehen.gewaehlt, std::vector<std::string>{"Bert"});
    SEStatStudentenWahl wahl;
    ASSERT_EQ(EStatStudentenVorbereiten(&zweite, 0, wahl), EEStatStudentenWahl::kBereit);
    ASSERT_EQ(wahl.gespeichert.size(), 1U);
    EXPECT_EQ(wahl.gespeichert[0]->m_strName, "Bert");
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}
