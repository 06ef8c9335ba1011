#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/koppschule.h"
#include "base/datum.h"
#include "base/land.h"
#include "base/periodenzahl.h"
#include "base/werteinstellungen.h"
#include "base/wertcodes.h"
#include "base/zeitbereich.h"
#include "model/anrechnung.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/lesezustand.h"
#include "model/raum.h"
#include "model/unt.h"
#include "support/testenv.h"
#include "values/wertsumme.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Zeile;

// A school year of 16 weeks from Monday 1 September 2025.
constexpr int kBeginn = 20250901;
constexpr int kEnde = 20251221;

template <class T>
T* Neu(char art, const std::string& name)
{
    std::unique_ptr<CElement> element = CElListe::NewElement(art);
    element->m_strName = name;
    return static_cast<T*>(TheDaten().GetListe(art)->Add(std::move(element)));
}

class WertSummeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testenv::SetZeitraster(5, 6, 2);
        testenv::SetSchuljahr(kBeginn, kEnde);
        ResetWertEinstellungen();
        m_Jahr = CZeitbereich();  // the school year set above
        m_Jahr.Recount();
        ASSERT_EQ(m_Jahr.m_nWochen, 16);
        m_pKla = Neu<CKla>('K', "1a");
        m_pLe = Neu<CLe>('L', "Hugo");
        m_pFa = Neu<CFa>('F', "DE");
        m_pMa = Neu<CFa>('F', "MA");
    }
    void TearDown() override
    {
        ResetWertEinstellungen();
        SetWertFix(false);
        SetLandKz("DE");
        for (const auto& liste : TheDaten().GetListen()) liste->DeleteAll();
        for (const char art : {'K', 'L', 'R'}) PeriodenGruppen(art)->clear();
        TheLeseZustand().Clear();
        testenv::SetSchuljahr(0, 0);
        testenv::SetZeitraster(0, 0);
    }

    // A lesson of the class and the teacher, valid the whole year.
    CUnt& Unt(int stunden, char zeichen = ' ', CFa* fa = nullptr, CLe* le = nullptr)
    {
        CUnt& unt = NeuerUnt(++m_nNummer, {Zeile{fa != nullptr ? fa : m_pFa, {m_pKla}, le != nullptr ? le : m_pLe}},
                             stunden);
        unt.m_aKlaZeichen.assign(1, static_cast<std::uint8_t>(zeichen));
        unt.m_pZeitbereich = &m_Jahr;
        unt.CalcWertFaktor();
        return unt;
    }

    CZeitbereich m_Jahr;
    CKla* m_pKla = nullptr;
    CLe* m_pLe = nullptr;
    CFa* m_pFa = nullptr;
    CFa* m_pMa = nullptr;
    int m_nNummer = 0;
};

TEST_F(WertSummeTest, ParallelGroupLessonsOfAClassCountOnce)
{
    Unt(3, 'A');
    Unt(2, 'a');
    Unt(4);
    CWertSumme summe;
    summe.Rechnen(m_pKla);
    EXPECT_EQ(summe.m_nStunden, 70);
    EXPECT_EQ(summe.m_nWert, 900000);

    // Group '0' adds no periods, but its value.
    Unt(5, '0');
    summe.Rechnen(m_pKla);
    EXPECT_EQ(summe.m_nStunden, 70);
    EXPECT_EQ(summe.m_nWert, 1400000);
}

TEST_F(WertSummeTest, TeacherTotalsWithReductionsAndOpenLines)
{
    Unt(4);
    CUnt& ma = Unt(2, ' ', m_pMa);
    ma.m_nFlags |= CUnt::kKeineAnalyse;  // its periods are not counted
    auto* anrechnung = Neu<CAnrechnung>('C', "1");
    anrechnung->m_pLe = m_pLe;
    anrechnung->m_nWert = 100000;

    // A "?" line of DE that Hugo may teach.
    CLe* offen = Neu<CLe>('L', "?");
    Unt(3, ' ', m_pFa, offen);
    CLbef lbef;
    lbef.m_strFach = "DE";
    lbef.m_nFlags = CLbef::kVonLeer | CLbef::kBisLeer;
    m_pLe->m_aLbef.push_back(lbef);

    CWertSumme summe;
    summe.Rechnen(m_pLe);
    EXPECT_EQ(summe.m_nStunden, 40);
    EXPECT_EQ(summe.m_nWert, 400000 + 200000 + 100000);
    EXPECT_EQ(summe.m_nOffen, 300000);
    EXPECT_EQ(summe.m_nJahresWert, 60 * m_Jahr.m_nWochen);
}

TEST_F(WertSummeTest, ATeachersIgnoredLessonsGiveTheirOwnValue)
{
    Unt(4);
    CUnt& ignoriert = Unt(2);
    ignoriert.m_nFlags |= CUnt::kIgnoriert;
    CWertSumme summe;
    summe.Rechnen(m_pLe);
    EXPECT_EQ(summe.m_nWert, 600000);
    EXPECT_EQ(summe.m_nIgnoriert, 200000);
    // A class keeps no ignored value; a new computation starts from 0.
    summe.Rechnen(m_pKla);
    EXPECT_EQ(summe.m_nIgnoriert, 0);
}

TEST_F(WertSummeTest, AnnualValuesWithTheAnnualFactor)
{
    Unt(4);
    WertEinstellungen e;
    e.m_nFlags = WertEinstellungen::kJahreswerte;
    e.m_nFaktor = 50000;
    SetWertEinstellungen(e);
    m_pLe->m_aZusatz = {{'Z', 7, 0, ""}};
    CWertSumme summe;
    summe.Rechnen(m_pLe);
    EXPECT_EQ(summe.m_nJahresWert, 40 * m_Jahr.m_nWochen / 2);
    EXPECT_EQ(summe.m_nWert, summe.m_nJahresWert + 7000);
}

TEST_F(WertSummeTest, SubjectTotals)
{
    Unt(4);
    Unt(2, ' ', m_pMa);
    CWertSumme summe;
    summe.Rechnen(m_pFa);
    EXPECT_EQ(summe.m_nStunden, 40);
    EXPECT_EQ(summe.m_nWert, 400000);
}

class Fenster final : public CWertFenster {
public:
    [[nodiscard]] CElement* GetWertElement() const override { return m_pElement; }
    [[nodiscard]] const std::vector<CUnt*>* GetUntFensterListe() const override { return &m_apUnt; }
    CElement* m_pElement = nullptr;
    std::vector<CUnt*> m_apUnt;
};

TEST_F(WertSummeTest, TheLessonWindowListsTheLessons)
{
    CUnt& erster = Unt(4);
    Unt(2);
    Fenster fenster;
    fenster.m_pElement = m_pLe;
    fenster.m_apUnt = {&erster};
    CWertSumme summe;
    summe.m_pFenster = &fenster;
    summe.Rechnen(nullptr);
    EXPECT_EQ(summe.m_nStunden, 40);
    summe.m_pFenster = nullptr;
    summe.Rechnen(nullptr);
    EXPECT_EQ(summe.m_nStunden, 0);
}

TEST_F(WertSummeTest, TeacherSumTakesTheTargetForTheTeachersWeeks)
{
    m_pLe->m_nWochenSoll = 20;
    m_pLe->m_nLeFlagsB &= static_cast<std::uint8_t>(~CLe::kWochenSollLeer);
    m_pLe->m_Eintritt.Set(20251027, 1);  // school week 9 of 16
    m_pLe->m_nLeFlagsC &= static_cast<std::uint8_t>(~CLe::kEintrittLeer);
    CWertSumme summe;
    EXPECT_EQ(summe.SummeLehrer(0), 1000);
    EXPECT_EQ(summe.m_nWert, 1000);

    m_pLe->m_strStatus = "UP";
    EXPECT_EQ(summe.SummeLehrer(0), 0);
}

TEST_F(WertSummeTest, RoomsAndTeachersCounted)
{
    Neu<CRaum>('R', "R1")->m_cDisloz = '1';
    Neu<CRaum>('R', "R2");
    Neu<CLe>('L', "Maier");
    Unt(1);
    EXPECT_EQ(ZaehleRaeume(), 1);
    EXPECT_EQ(ZaehleLehrer(), 1);
}

}  // namespace
