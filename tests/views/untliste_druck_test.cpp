// The lesson list of the lesson mask, read back as the texts of the list's
// lines: one line per coupling line, the end-of-lesson rule, subtotals at a
// group change, the sum line, columns dropped from the print, a teacher's
// foreign lines, reductions and the balance line.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/texttabelle.h"
#include "document/hdoc.h"
#include "grid/gridkern.h"
#include "model/anrechnung.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/feld.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "report/liste.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "support/untmaskenzustand.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maskeunt.h"
#include "views/untdruck.h"

namespace {

using koppschule::NeuerUnt;

constexpr std::array<int, 4> kSpalten = {12113, 12114, 12118, 12112};

class UntListeDruckTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        UntMaskenZustandLeeren();
        m_pU1 = &NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}}, 4);
        m_pU2 = &NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier},
                              {m_Schule.ma, {m_Schule.k1a}, m_Schule.schmidt},
                              {m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}},
                          3);
        m_pU3 = &NeuerUnt(3, {{m_Schule.sp, {m_Schule.k1a}, m_Schule.maier}}, 2);
    }
    void TearDown() override
    {
        UntMaskenZustandLeeren();
        SchulTest::TearDown();
    }
    CMaskeUnt& Oeffnen(CElement& element)
    {
        CMaskeUnt* maske = UntMaskeAnlegen(element, false);
        EXPECT_NE(maske, nullptr);
        // Printed columns: number, subject, teacher, weekly periods.
        for (const auto& feld : maske->m_aFelder) {
            const auto it = std::find(kSpalten.begin(), kSpalten.end(), feld->m_nId);
            feld->SetAnzeige(CFeld::kGezeigt, it != kSpalten.end());
            if (it != kSpalten.end()) feld->m_nSpalte = static_cast<std::int16_t>(it - kSpalten.begin() + 1);
        }
        maske->SetGrid(&m_Grid);
        maske->m_bNeuAufbau = true;
        maske->FillZeilen(1);
        return *maske;
    }
public:
    // The lines of the list as "text|text|..." (empty cells left out), with
    // the line flags.
    struct Zeile {
        std::string text;
        std::uint8_t flags;
    };

protected:
    std::vector<Zeile> Zeilen() const
    {
        std::vector<Zeile> z;
        for (const auto& zeile : m_Liste.m_zeilen) {
            std::string text;
            for (const CListeZellText& t : zeile->texte) text += t.strText + "|";
            z.push_back({text, zeile->nFlags});
        }
        return z;
    }
    void Drucken(CMaskeUnt& maske, int flags = 0, std::vector<CElement*> elemente = {})
    {
        m_Liste.Beginn();
        maske.DruckeUntListe(m_Liste, elemente, flags);
    }
    CHDoc m_Doc;
    CGridKern m_Grid;
    CListe m_Liste;
    CUnt* m_pU1 = nullptr;
    CUnt* m_pU2 = nullptr;
    CUnt* m_pU3 = nullptr;
};

std::vector<std::string> Texte(const std::vector<UntListeDruckTest::Zeile>& zeilen)
{
    std::vector<std::string> t;
    for (const auto& z : zeilen) t.push_back(z.text);
    return t;
}

TEST_F(UntListeDruckTest, EveryCouplingLineIsALineAndOnlyTheLessonsLastEndsIt)
{
    m_pU3->m_strCodes = ".";  // never printed
    CMaskeUnt& maske = Oeffnen(*m_Schule.k1a);
    Drucken(maske);
    const auto zeilen = Zeilen();
    // The weekly periods add per printed line: 4 + 3 * 3 periods.
    EXPECT_EQ(Texte(zeilen), (std::vector<std::string>{"1|DE|Hugo|4|", "2|MA|Maier|3|", "2|MA|Schmidt|3|",
                                                       "2|MA|Hugo|3|", "13.00|"}));
    const std::vector<bool> ende = {true, false, false};
    for (std::size_t i = 0; i < ende.size(); ++i) {
        EXPECT_EQ((zeilen[i].flags & liste::kZeileEinfachUnten) != 0, ende[i]) << i;
    }
    // The lesson's last line: its single rule became the sum line's double one.
    EXPECT_NE(zeilen[3].flags & (liste::kZeileEinfachUnten | liste::kZeileDoppelUnten), 0);
    // The block starts with the column headings.
    EXPECT_NE(zeilen[0].flags & liste::kZeileTeilKopfVerlangt, 0);
    // The mask shows its element's rows again.
    EXPECT_EQ(maske.m_pAktElement, m_Schule.k1a);
    EXPECT_EQ(maske.GetZeilenZahl(), 3);
}

TEST_F(UntListeDruckTest, AGroupChangeWritesASubtotalOfTheLinesSinceTheLastSumLine)
{
    CMaskeUnt& maske = Oeffnen(*m_Schule.k1a);
    for (const auto& feld : maske.m_aFelder) {
        if (feld->m_nId == 12114) {
            feld->m_nGruppe = 1;
            feld->SetAnzeige(CFeld::kSumme, true);
        }
    }
    m_pU2->m_aKoppZeilen.resize(1);
    Drucken(maske);
    const std::string summe = LinguaText(6062, 2);
    // The subject column counts its lines; the first column carries "Summe".
    EXPECT_EQ(Texte(Zeilen()), (std::vector<std::string>{"1|DE|Hugo|4|", summe + "|1|4.00|", "2|MA|Maier|3|",
                                                         summe + "|1|3.00|", "3|SP|Maier|2|", "1|2.00|"}));
}

TEST_F(UntListeDruckTest, ASubtotalNeverWritesIntoACellTheListDidNotMake)
{
    CMaskeUnt& maske = Oeffnen(*m_Schule.k1a);
    for (const auto& feld : maske.m_aFelder) {
        if (feld->m_nId == 12118) {
            feld->m_nGruppe = 2;
            feld->SetAnzeige(CFeld::kSumme, true);
        }
        // The mask's first column is left out of the print.
        if (feld->m_nId == 12113) feld->SetAenderung(CFeld::kDrucken, false);
    }
    ASSERT_EQ(maske.m_aFelder.front()->m_nId, 12113);
    m_pU2->m_aKoppZeilen.resize(1);
    Drucken(maske);
    EXPECT_EQ(Texte(Zeilen()),
              (std::vector<std::string>{"DE|Hugo|4|", "1|4.00|", "MA|Maier|3|", "SP|Maier|2|", "2|5.00|"}));
}

TEST_F(UntListeDruckTest, MoreColumnsThanTheTableHeldGrowIt)
{
    m_Liste.Beginn();
    CUntDruck druck(m_Liste, nullptr, 0);
    druck.WertListeAnlegen();
    druck.NeueWertSpalte(CUntDruck::kSpaltenZellen + 5, 1000);
    EXPECT_NE(druck.DetailZelle(CUntDruck::kSpaltenZellen + 5), 0);
    EXPECT_EQ(druck.DetailZelle(CUntDruck::kSpaltenZellen + 6), 0);
}

TEST_F(UntListeDruckTest, WithoutASumColumnNoSumLine)
{
    CMaskeUnt& maske = Oeffnen(*m_Schule.k1a);
    for (const auto& feld : maske.m_aFelder) feld->SetAnzeige(CFeld::kSumme, false);
    Drucken(maske);
    EXPECT_EQ(Zeilen().size(), 5U);
}

TEST_F(UntListeDruckTest, ATeachersForeignLinesLoseTheirValueOrStayOutWithOwnRows)
{
    CMaskeUnt& maske = Oeffnen(*m_Schule.maier);
    for (const auto& feld : maske.m_aFelder) {
        if (feld->m_nId == 12903) {
            feld->SetAnzeige(CFeld::kGezeigt, true);
            feld->m_nSpalte = 5;
        }
    }
    Drucken(maske);
    const auto alle = Texte(Zeilen());
    ASSERT_EQ(alle.size(), 5U);  // lesson 2's three lines, lesson 3, the sum
    EXPECT_EQ(alle[1], "2|MA|Schmidt|3|") << "no value on a line of another teacher";
    EXPECT_TRUE(alle[0].starts_with("2|MA|Maier|3|"));
    EXPECT_EQ(std::count(alle[0].begin(), alle[0].end(), '|'), 5) << alle[0];

    Drucken(maske, CMaskeUnt::kDruckNurEigene);
    const auto eigene = Texte(Zeilen());
    ASSERT_EQ(eigene.size(), 3U);
    EXPECT_TRUE(eigene[0].starts_with("2|MA|Maier|3|"));
    EXPECT_TRUE(eigene[1].starts_with("3|SP|Maier|2|"));
}

TEST_F(UntListeDruckTest, SelectedElementsPrintInOrderSkippingThoseNotToBePrinted)
{
    CMaskeUnt& maske = Oeffnen(*m_Schule.hugo);
    m_Schule.schmidt->m_nFlags1 |= CElement::kNichtDrucken;
    Drucken(maske, 0, {m_Schule.maier, m_Schule.schmidt, m_Schule.hugo});
    std::vector<std::string> nummern;
    for (const auto& z : Texte(Zeilen())) nummern.push_back(z.substr(0, z.find('|')));
    // Maier: lesson 2 (three lines), 3, sum; Hugo: 1, lesson 2, sum.
    EXPECT_EQ(nummern, (std::vector<std::string>{"2", "2", "2", "3", "11.00", "1", "2", "2", "2", "13.00"}));
    EXPECT_EQ(maske.m_pAktElement, m_Schule.hugo);

    // A single other element is loaded for the print; the mask keeps its own.
    Drucken(maske, 0, {m_Schule.maier});
    EXPECT_EQ(Zeilen().back().text, "11.00|");
    EXPECT_EQ(maske.m_pAktElement, m_Schule.hugo);
    EXPECT_EQ(maske.GetZeilenZahl(), 2);
}

TEST_F(UntListeDruckTest, ATeacherGetsReductionsAndTheBalanceOfActualAgainstTarget)
{
    CMaskeUnt& maske = Oeffnen(*m_Schule.maier);
    maske.m_DruckOptionen.anrechnungen = true;
    maske.m_DruckOptionen.bilanz = true;
    auto* anr = static_cast<CAnrechnung*>(fixture::NeuesElement('C', ""));
    anr->Registrieren();
    anr->m_pLe = m_Schule.hugo;
    anr->m_nWert = 150000;
    m_Schule.maier->m_nWochenSoll = 4000;
    m_Schule.maier->m_nLeFlagsB = static_cast<std::uint8_t>(m_Schule.maier->m_nLeFlagsB & ~CLe::kWochenSollLeer);
    Drucken(maske);
    auto texte = Texte(Zeilen());
    ASSERT_GE(texte.size(), 3U);
    // Hugo's reduction is not Maier's: the title and heading alone.
    const std::string titel = LinguaText(23400, 2) + "|";
    const std::string kopf = LinguaText(23413, 2) + "|" + LinguaText(23412, 2) + "|" + LinguaText(23416, 2) + "|" +
                             LinguaText(23414, 2) + "|" + LinguaText(23415, 2) + "|";
    const std::size_t n = texte.size();
    EXPECT_EQ(texte[n - 3], titel);
    EXPECT_EQ(texte[n - 2], kopf);
    // Actual 5 periods (lessons 2 and 3) against the target of 4.
    EXPECT_EQ(texte[n - 1], "5.000|(" + LinguaText(11306, 4) + ") -|4.000|(" + LinguaText(11306, 3) + ") =|1.000|");

    anr->m_pLe = m_Schule.maier;
    Drucken(maske);
    texte = Texte(Zeilen());
    EXPECT_EQ(texte[texte.size() - 2], "1.50|");
}

}  // namespace
