// The Luxembourg value lines of a teacher: class-size factors, the line
// values, their order and the cap at the teacher's task hours, and how the
// teacher totals and line values reach them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ansichtenanmeldung.h"
#include "base/land.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/luxwerte.h"
#include "model/sttafel.h"
#include "model/unt.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "report/liste.h"
#include "values/wertsumme.h"
#include "views/ansichtenverw.h"
#include "views/wertzeilenlu.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Zeile;

class WertZeilenLUTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        SetLandKz("LU");
        m_Zeilen.SetLehrer(m_Schule.hugo);
    }
    void TearDown() override
    {
        SetLandKz("DE");
        SetLuxWerte(nullptr);
        SchulTest::TearDown();
    }
    // A class of the level code with `schueler` students.
    CKla* Klasse(const std::string& name, const std::string& stufe, int schueler, const std::string& merkmale = {})
    {
        auto* kla = static_cast<CKla*>(fixture::NeuesElement('K', name));
        if (!stufe.empty()) kla->m_pStTafel = static_cast<CStTafel*>(fixture::NeuesElement('S', stufe));
        kla->m_nMaennlich = static_cast<std::int16_t>(schueler);
        SetElementMerkmale(kla, merkmale);
        return kla;
    }
    CUnt& Unterricht(int nummer, CKla* kla, int stunden, CFa* fa = nullptr, CLe* le = nullptr)
    {
        CUnt& unt = NeuerUnt(nummer, {Zeile{fa != nullptr ? fa : m_Schule.de, {kla}, le != nullptr ? le : m_Schule.hugo}},
                             stunden);
        unt.CalcWertFaktor();
        return unt;
    }

    CWertZeilenLU m_Zeilen;
};

TEST_F(WertZeilenLUTest, ClassSizeFactorByLevelAndStudents)
{
    struct Fall {
        const char* stufe;
        int schueler;
        int faktor;
    };
    const Fall faelle[] = {
        {"308", 27, 122000}, {"308", 9, 100000}, {"308", 28, 130000}, {"308", 17, 108000},
        {"310", 10, 103000}, {"113", 8, 105000}, {"114", 10, 115000}, {"915", 28, 160000},
        {"712", 16, 128000}, {"408", 14, 108000}, {"408", 13, 100000}, {"409", 24, 130000},
        {"108", 7, 100000},  {"208", 8, 108000},  {"908", 20, 130000}, {"306", 30, 100000},
        {"410", 30, 100000}, {"", 30, 100000},
    };
    for (const Fall& fall : faelle) {
        const CKla* kla = Klasse(std::string("k") + fall.stufe + std::to_string(fall.schueler), fall.stufe, 0);
        CWertZeileLU zeile;
        zeile.m_nSchueler = fall.schueler;
        zeile.SetKlassenFaktor(kla, m_Schule.hugo);
        EXPECT_EQ(zeile.m_nFaktor, fall.faktor) << fall.stufe << " " << fall.schueler;
    }
}

TEST_F(WertZeilenLUTest, LineValueAndTheAttributesThatOverrideTheFactor)
{
    CKla* gross = Klasse("5a", "308", 27);
    const CWertZeileLU zeile(Unterricht(1, gross, 4), m_Schule.hugo);
    EXPECT_EQ(zeile.m_cMarke, ' ');
    EXPECT_EQ(zeile.m_nSchueler, 27);
    EXPECT_EQ(zeile.m_nFaktor, 122000);
    EXPECT_EQ(zeile.m_nStundenWert, 400000);
    EXPECT_EQ(zeile.m_nWert, 488000);
    EXPECT_EQ(zeile.m_nFixWert, -1);
    EXPECT_EQ(zeile.m_strFach, "DE");
    EXPECT_EQ(zeile.m_strKlasse, "5a");
    EXPECT_GE(zeile.m_nKlassenIndex, 0);
    EXPECT_EQ(zeile.DruckSpalten(),
              (std::vector<std::string>{"1", "DE", "5a", " ", "27", "4.000", "1.220", "", "4.880"}));

    struct Fall {
        const char* klasseMerkmal;
        const char* fachMerkmal;
        const char* leMerkmal;
        char marke;
        int faktor;
        int wert;
    };
    const Fall faelle[] = {
        {"4", "", "", ' ', 0, 0},          // no value
        {"1", "", "", 'P', 50000, 200000},
        {"31", "", "", 'P', 50000, 200000},  // P wins over E
        {"3", "", "", 'E', 100000, 400000},
        {"", "x", "", ' ', 100000, 400000},  // the subject is exempt
        {"", "", "X", ' ', 100000, 400000},  // so is the teacher
    };
    int nummer = 10;
    for (const Fall& fall : faelle) {
        CKla* kla = Klasse("m" + std::to_string(nummer), "308", 27, fall.klasseMerkmal);
        SetElementMerkmale(m_Schule.ma, fall.fachMerkmal);
        SetElementMerkmale(m_Schule.hugo, fall.leMerkmal);
        const CWertZeileLU z(Unterricht(nummer++, kla, 4, m_Schule.ma), m_Schule.hugo);
        EXPECT_EQ(z.m_cMarke, fall.marke) << fall.klasseMerkmal << fall.fachMerkmal << fall.leMerkmal;
        EXPECT_EQ(z.m_nFaktor, fall.faktor) << fall.klasseMerkmal << fall.fachMerkmal << fall.leMerkmal;
        EXPECT_EQ(z.m_nWert, fall.wert) << fall.klasseMerkmal << fall.fachMerkmal << fall.leMerkmal;
    }
}

TEST_F(WertZeilenLUTest, LineStudentsAndFixedValues)
{
    CKla* kla = Klasse("5a", "308", 27);
    CUnt& unt = Unterricht(1, kla, 4);
    CKoppZeile& koppZeile = unt.m_aKoppZeilen.front();
    koppZeile.m_nSchueler1 = 5;
    koppZeile.m_nSchueler2 = 4;
    koppZeile.m_nFlags = static_cast<std::uint8_t>(koppZeile.m_nFlags & ~CKoppZeile::kAnzahl1Leer);
    EXPECT_EQ(CWertZeileLU(unt, m_Schule.hugo).m_nSchueler, 5);  // the second count is not given
    koppZeile.m_nFlags = static_cast<std::uint8_t>(koppZeile.m_nFlags & ~CKoppZeile::kAnzahl2Leer);
    EXPECT_EQ(CWertZeileLU(unt, m_Schule.hugo).m_nSchueler, 9);
    EXPECT_EQ(CWertZeileLU(unt, m_Schule.hugo).m_nFaktor, 100000);

    // A fixed line value prints in "ZeilenWert" and "Wert =", with hours value 0.
    koppZeile.m_szWert = {'=', '2', '0', '0', '0', ' ', ' ', ' ', ' '};
    unt.CalcWertFaktor();
    ASSERT_TRUE(koppZeile.IsWertFix());
    const CWertZeileLU fix(unt, m_Schule.hugo);
    EXPECT_EQ(fix.m_nStundenWert, 0);
    EXPECT_EQ(fix.m_nFixWert, 200000);
    EXPECT_EQ(fix.m_nWert, 200000);
    const std::vector<std::string> spalten = fix.DruckSpalten();
    EXPECT_EQ(spalten[5], "0.000");
    EXPECT_EQ(spalten[7], "2.000");
    EXPECT_EQ(spalten[8], "2.000");

    // A lesson without lines gives a line of zeros.
    CUnt leer;
    const CWertZeileLU nichts(leer, m_Schule.hugo);
    EXPECT_EQ(nichts.m_nWert, 0);
    EXPECT_EQ(nichts.m_nFaktor, 0);
}

TEST_F(WertZeilenLUTest, OrderPutsEFirstAndPLast)
{
    Unterricht(1, Klasse("a", "", 0, "1"), 1);               // P
    Unterricht(2, Klasse("b", "308", 28), 1);                // 1.3
    Unterricht(3, Klasse("c", "", 0), 1, m_Schule.ma);      // 1.0, MA
    Unterricht(4, Klasse("d", "", 0, "3"), 1);               // E
    Unterricht(5, Klasse("e", "", 0), 1, m_Schule.de);      // 1.0, DE
    Unterricht(6, Klasse("f", "308", 20), 1);                // 1.15
    m_Zeilen.Aufbauen();
    m_Zeilen.Sortieren();
    std::vector<int> nummern;
    for (const CWertZeileLU& zeile : m_Zeilen.GetZeilen()) nummern.push_back(zeile.m_pUnt->m_nNummer);
    // DE stands before MA in the subject list.
    EXPECT_EQ(nummern, (std::vector<int>{4, 2, 6, 5, 3, 1}));
}

TEST_F(WertZeilenLUTest, FactorsCountOnlyUpToTheTaskHours)
{
    m_Schule.hugo->m_nWochenSoll = 11000;
    Unterricht(1, Klasse("a", "308", 28), 6);  // 1.3: 7.8
    Unterricht(2, Klasse("b", "308", 20), 4);  // 1.15: 4.6, passes 11.0
    Unterricht(3, Klasse("c", "", 0), 3);      // 1.0: 3.0
    EXPECT_EQ(m_Zeilen.Summe(), 780000 + 320000 + 121740 + 300000);
    const std::vector<CWertZeileLU>& z = m_Zeilen.GetZeilen();
    ASSERT_EQ(z.size(), 4U);
    EXPECT_EQ(z[0].m_nFaktor, 130000);
    EXPECT_EQ(z[0].m_nWert, 780000);
    EXPECT_EQ(z[1].m_nFaktor, 115000);  // the part up to 11.0
    EXPECT_EQ(z[1].m_nWert, 320000);
    EXPECT_EQ(z[1].m_nStundenWert, 278260);
    EXPECT_EQ(z[2].m_nFaktor, 100000);  // the rest at 1.0
    EXPECT_EQ(z[2].m_nStundenWert, 121740);
    EXPECT_EQ(z[2].m_nWert, 121740);
    EXPECT_EQ(z[3].m_nFaktor, 100000);
    EXPECT_EQ(z[3].m_nWert, 300000);
    EXPECT_EQ(z[1].m_pUnt, z[2].m_pUnt);

    // A full task of 22 hours leaves every factor.
    m_Schule.hugo->m_nWochenSoll = 22000;
    EXPECT_EQ(m_Zeilen.Summe(), 780000 + 460000 + 300000);
    EXPECT_EQ(m_Zeilen.GetZeilen().size(), 3U);
}

TEST_F(WertZeilenLUTest, AFixedValueAfterTheCapKeepsItsValue)
{
    m_Schule.hugo->m_nWochenSoll = 5500;
    Unterricht(1, Klasse("a", "308", 28), 6);  // 7.8 passes 5.5
    CUnt& fix = Unterricht(2, Klasse("b", "308", 28), 2);
    fix.m_aKoppZeilen.front().m_szWert = {'=', '3', '0', '0', '0', ' ', ' ', ' ', ' '};
    fix.CalcWertFaktor();
    // The first line is split at 5.5 (4.23076 hours at 1.3, the rest of
    // 1.76924 hours at 1.0); the fixed line loses its factor, not its value.
    EXPECT_EQ(m_Zeilen.Summe(), 550000 + 176924 + 300000);
    ASSERT_EQ(m_Zeilen.GetZeilen().size(), 3U);
    EXPECT_EQ(m_Zeilen.GetZeilen()[2].m_nFaktor, 100000);
    EXPECT_EQ(m_Zeilen.GetZeilen()[2].m_nFixWert, 300000);
}

TEST_F(WertZeilenLUTest, TotalsAndLineValuesOfTheModelUseTheLines)
{
    AnsichtenVerwAnmelden();
    // The registration passes on to the current school's value lines.
    ASSERT_NE(GetLuxWerte(), nullptr);
    CUnt& unt = Unterricht(1, Klasse("a", "308", 27), 4);
    EXPECT_EQ(CUnt::KoppZeileWert(&unt, m_Schule.hugo, 0, 0), 488000);
    CWertSumme summe;
    summe.Rechnen(m_Schule.hugo);
    EXPECT_EQ(summe.m_nWert, 488000);
}

}  // namespace

namespace {

std::vector<std::string> LuTexte(const CListeZeile& zeile)
{
    std::vector<std::string> texte;
    for (const CListeZellText& t : zeile.texte) texte.push_back(t.strText);
    return texte;
}

TEST_F(WertZeilenLUTest, ValueListPrintsEverySelectedTeacherWithLessons)
{
    Unterricht(7, Klasse("a", "308", 27), 4);
    Unterricht(8, Klasse("b", "", 0), 2, m_Schule.ma, m_Schule.maier);
    m_Schule.schmidt->m_nFlags1 |= CElement::kNichtDrucken;
    Unterricht(9, Klasse("c", "", 0), 2, m_Schule.ma, m_Schule.schmidt);
    auto& auswahl = TheAnsichtenVerw().m_ElementAuswahl.m_apElemente;
    // Schmidt is not printed, and the room is no teacher.
    auswahl = {m_Schule.hugo, m_Schule.schmidt, m_Schule.r101, m_Schule.maier};

    CListe liste;
    liste.Beginn();
    m_Zeilen.ListeDrucken(liste, 0);
    auswahl.clear();

    std::vector<std::vector<std::string>> zeilen;
    for (const auto& zeile : liste.m_zeilen) zeilen.push_back(LuTexte(*zeile));
    ASSERT_EQ(zeilen.size(), 4U);  // a line and the total for Hugo, then for Maier
    // Blank texts (the mark, no fixed value) leave their cells empty.
    EXPECT_EQ(zeilen[0], (std::vector<std::string>{"7", "DE", "a", "27", "4.000", "1.220", "4.880"}));
    EXPECT_EQ(zeilen[1].back(), "4.880");
    EXPECT_EQ(zeilen[2][0], "8");
    EXPECT_EQ(zeilen[3].back(), "2.000");
    EXPECT_EQ(m_Zeilen.GetLehrer(), m_Schule.maier);
}

}  // namespace
