// The period choice of the course-choice copy: the other periods offered,
// the chosen ones returned in list order, refused ones left out.

#include "courses/ui/kursdruck_kopierdlg.h"

#include <gtest/gtest.h>

#include <QListWidget>

#include "model/periode.h"
#include "model/periodenverw.h"
#include "support/fixture.h"

namespace {

class KurswahlKopierenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        for (const char* name : {"P1", "P2", "P3"}) {
            auto periode = std::make_unique<CPeriode>();
            periode->m_strName = name;
            periode->m_strLangName = std::string("Periode ") + name;
            ThePeriodenVerw().m_apPerioden.push_back(std::move(periode));
        }
        ThePeriodenVerw().m_nAktivIndex = 1;
    }
    void TearDown() override
    {
        ThePeriodenVerw().m_nAktivIndex = 0;
        ThePeriodenVerw().DeleteAll();
        SchulTest::TearDown();
    }
};

TEST_F(KurswahlKopierenTest, OffersTheOtherPeriodsAndReturnsTheAllowedChosenOnes)
{
    CKurswahlKopierenDlg dialog;
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Kurswahlen kopieren");
    ASSERT_EQ(dialog.Liste().count(), 2);
    EXPECT_TRUE(dialog.Liste().item(0)->text().startsWith(QStringLiteral("Periode P1")));
    EXPECT_TRUE(dialog.Liste().item(1)->text().startsWith(QStringLiteral("Periode P3")));
    dialog.Liste().item(0)->setSelected(true);
    dialog.Liste().item(1)->setSelected(true);
    dialog.accept();
    EXPECT_EQ(dialog.Perioden(), (std::vector<std::int16_t>{0, 2}));

    CKurswahlKopierenDlg verweigert;
    verweigert.SetRechtPruefung([](const CPeriode& p) { return p.m_strName != "P1"; });
    verweigert.Liste().item(0)->setSelected(true);
    verweigert.Liste().item(1)->setSelected(true);
    verweigert.accept();
    EXPECT_EQ(verweigert.Perioden(), (std::vector<std::int16_t>{2}));

    CKurswahlKopierenDlg leer;
    leer.accept();
    EXPECT_TRUE(leer.Perioden().empty());
}

}  // namespace
