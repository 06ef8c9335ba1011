// The E-Stat data matching offscreen: its columns per kind, the automatic
// matching unless Ctrl was held, and the colours of linked, differing and
// unlinked rows (subjects sharing a key included).

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/happ.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "interfaces/estat/estatabgleich.h"
#include "interfaces/estat/ui/estatabgleichdlg.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/student.h"
#include "support/datenschule.h"
#include "support/ansichtseinstellungen_umgebung.h"
#include "support/testenv.h"

namespace {

constexpr int kGruen = 0x00FF00;
constexpr int kHellgelb = 0x80FFFF;
constexpr int kRot = 0x0000FF;

class EStatAbgleichDlgTest : public DatenDateiTest {
protected:
    void SetUp() override
    {
        DatenDateiTest::SetUp();
        m_pApp = AnsichtenApp("estatabgleichdlg");
    }
    void TearDown() override
    {
        m_pApp.reset();
        DatenDateiTest::TearDown();
    }
    CDatenabgleichEintrag* Eintrag(int art, const std::string& id, const std::vector<std::pair<int, std::string>>& felder)
    {
        CImExSatz satz(art);
        satz.SetZeile(0, id, 0);
        satz.SetFeld(1, id);
        for (const auto& [nummer, text] : felder) satz.SetFeld(nummer, text);
        m_Eintraege.push_back(std::make_unique<CEStatAbgleichEintrag>(satz));
        return m_Eintraege.back().get();
    }
    std::vector<CDatenabgleichEintrag*> Zeiger() const
    {
        std::vector<CDatenabgleichEintrag*> zeiger;
        for (const auto& eintrag : m_Eintraege) zeiger.push_back(eintrag.get());
        return zeiger;
    }
    static std::vector<std::string> Zeile(const CVSFlexGridEx& grid, int zeile)
    {
        std::vector<std::string> texte;
        for (int s = 1; s < grid.GetCols(); ++s) texte.push_back(grid.GetTextMatrix(zeile, s));
        return texte;
    }
    static int Farbe(const CVSFlexGridEx& grid, int zeile, int spalte)
    {
        return grid.GetCellPropertyAt(grid::Zelle::Hintergrund, zeile, spalte);
    }

    std::unique_ptr<CHApp> m_pApp;
    std::vector<std::unique_ptr<CDatenabgleichEintrag>> m_Eintraege;
};

TEST_F(EStatAbgleichDlgTest, TeachersAreMatchedAndColouredByTheirRecord)
{
    auto* berg = dynamic_cast<CLe*>(datenschule::Neu('L', "BE", "Berg"));
    berg->m_strVorname = "Eva";
    berg->m_strPersonalNr = "77";
    auto* kurz = dynamic_cast<CLe*>(datenschule::Neu('L', "KU", "Kurz"));
    datenschule::Neu('L', "XX", "Ohne");
    Eintrag(kImExLehrer, "5001", {{0, "BE"}, {5, "Berg"}, {20, "Eva"}, {25, "77"}});
    Eintrag(kImExLehrer, "5002", {{0, "KU"}, {5, "Kurz"}, {20, "Karl"}});
    Eintrag(kImExLehrer, "5003", {{0, "NN"}, {5, "Neu"}});

    CEStatAbgleichDlg dlg(Zeiger(), false);
    dlg.show();
    EXPECT_FALSE(dlg.AutoKnopf().isHidden());
    EXPECT_FALSE(dlg.UnlinkKnopf().isHidden());
    EXPECT_EQ(dlg.ImportLabel().text(), "E-Stat");
    EXPECT_EQ(dlg.ElementLabel().text(), "kv-Horix");
    const CVSFlexGridEx& links = dlg.ImportGrid();
    const CVSFlexGridEx& rechts = dlg.ElementGrid();
    EXPECT_TRUE(links.GetColHidden(0));
    EXPECT_EQ(Zeile(links, 0), (std::vector<std::string>{"", "E-Stat ID", "Name", "Langname", "Vorname", "Pers.Nr"}));
    EXPECT_EQ(Zeile(rechts, 0), (std::vector<std::string>{"E-Stat ID", "Name", "Langname", "Vorname", "Pers.Nr"}));
    // Berg by payroll number, Kurz by name (its record has another first
    // name), the third record stays unlinked.
    EXPECT_EQ(m_Eintraege[0]->m_pElement, berg);
    EXPECT_EQ(m_Eintraege[1]->m_pElement, kurz);
    EXPECT_EQ(m_Eintraege[2]->m_pElement, nullptr);
    EXPECT_EQ(Zeile(links, 1), (std::vector<std::string>{"", "5001", "BE", "Berg", "Eva", "77"}));
    EXPECT_EQ(Farbe(links, 1, 2), kGruen);
    EXPECT_NE(Farbe(links, 3, 2), kGruen);
    EXPECT_EQ(Zeile(rechts, 1), (std::vector<std::string>{"5001", "BE", "Berg", "Eva", "77"}));
    EXPECT_EQ(Farbe(rechts, 1, 2), kGruen);
    EXPECT_EQ(Farbe(rechts, 1, 1), kGruen);
    EXPECT_EQ(Farbe(rechts, 2, 1), kHellgelb);  // first names differ
    EXPECT_EQ(Farbe(rechts, 2, 2), kGruen);
    EXPECT_EQ(Farbe(rechts, 3, 1), kRot);
}

TEST_F(EStatAbgleichDlgTest, CtrlHeldShowsOnlyEarlierLinks)
{
    CElement* klasse = datenschule::Neu('K', "10a", "Zehn a");
    datenschule::Neu('K', "10b");
    Eintrag(kImExKlasse, "100", {{0, "10a"}, {5, "Zehn a"}});
    CEStatAbgleichDlg dlg(Zeiger(), true);
    dlg.show();
    EXPECT_EQ(m_Eintraege[0]->m_pElement, nullptr);
    EXPECT_EQ(Farbe(dlg.ElementGrid(), 1, 1), kRot);
    EXPECT_EQ(Zeile(dlg.ImportGrid(), 0), (std::vector<std::string>{"", "E-Stat ID", "Name", "Langname"}));
    dlg.OnAutoAbgleich();
    EXPECT_EQ(m_Eintraege[0]->m_pElement, klasse);
    EXPECT_EQ(Farbe(dlg.ElementGrid(), 1, 1), kGruen);  // the names agree
}

TEST_F(EStatAbgleichDlgTest, ALaterHolderOfASubjectKeyIsGreenWithoutALink)
{
    CElement* ma = datenschule::Neu('F', "MA");
    CElement* ma2 = datenschule::Neu('F', "MA2");
    CElement* de = datenschule::Neu('F', "DE");
    ma->m_strFremdschluessel = "600";
    ma2->m_strFremdschluessel = "600";
    de->m_strFremdschluessel = "601";
    Eintrag(kImExFach, "700", {{0, "SP"}, {5, "Sport"}});
    CEStatAbgleichDlg dlg(Zeiger(), true);
    dlg.show();
    EXPECT_EQ(Farbe(dlg.ElementGrid(), 1, 1), kRot);    // the first holder expects a link
    EXPECT_EQ(Farbe(dlg.ElementGrid(), 2, 1), kGruen);  // MA2 shares MA's key
    EXPECT_EQ(Farbe(dlg.ElementGrid(), 3, 1), kRot);
}

TEST_F(EStatAbgleichDlgTest, StudentsShowClassAndBirthDate)
{
    CElement* klasse = datenschule::Neu('K', "7a");
    auto* anna = dynamic_cast<CStudent*>(datenschule::Neu('T', "Anna", "Berg"));
    anna->m_strVorname = "Anna";
    anna->m_pKlasse = dynamic_cast<CKla*>(klasse);
    anna->m_Geburtsdatum = testenv::Datum(20100502);
    anna->m_nStudentFlags = static_cast<std::uint8_t>(anna->m_nStudentFlags & ~CStudent::kGeburtLeer);
    Eintrag(kImExStudent, "900", {{0, "Anna"}, {5, "Berg"}, {20, "Anna"}, {22, "7a"}, {26, "20100502"}});
    CEStatAbgleichDlg dlg(Zeiger(), false);
    dlg.show();
    EXPECT_EQ(m_Eintraege[0]->m_pElement, anna);
    EXPECT_EQ(Zeile(dlg.ElementGrid(), 1),
              (std::vector<std::string>{"900", "Anna", "Berg", "Anna", "7a", "2.5.2010"}));
    EXPECT_EQ(Zeile(dlg.ImportGrid(), 1),
              (std::vector<std::string>{"", "900", "Anna", "Berg", "Anna", "7a", "02.05.2010"}));
}

}  // namespace
