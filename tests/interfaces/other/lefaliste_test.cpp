// The teacher-subject and subject-teacher lists over a small school: the
// value table's order and sums, the options, half periods and the two
// lists' different counting of repeated lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/werteinstellungen.h"
#include "interfaces/other/lefaliste.h"
#include "interfaces/other/werttabelle.h"
#include "model/elementptrliste.h"
#include "support/datenschule.h"
#include "report/listehtml.h"
#include "support/htmldienste.h"
#include "support/htmlleser.h"
#include "support/koppschule.h"
#include "support/listenzeilen.h"

namespace {

using koppschule::Zeile;

class LeFaListeTest : public DatenDateiTest {
protected:
    void SetUp() override
    {
        DatenDateiTest::SetUp();
        ResetWertEinstellungen();
        m_pHugo = static_cast<CLe*>(datenschule::Neu('L', "Hugo"));
        m_pHugo->m_strVorname = "Hans";
        m_pBau = static_cast<CLe*>(datenschule::Neu('L', "Bau"));
        m_pLeer = static_cast<CLe*>(datenschule::Neu('L', "Leer"));
        m_pDe = static_cast<CFa*>(datenschule::Neu('F', "DE", "Deutsch"));
        m_pMa = static_cast<CFa*>(datenschule::Neu('F', "MA"));
        m_p1a = static_cast<CKla*>(datenschule::Neu('K', "1a"));
        m_p1b = static_cast<CKla*>(datenschule::Neu('K', "1b"));
        // MA before DE in the lesson order; the table orders by position.
        Unt(2, {Zeile{m_pMa, {m_p1a}, m_pHugo}}).m_nFlags |= CUnt::kHalbeStunde;
        Unt(3, {Zeile{m_pDe, {m_p1a, m_p1b}, m_pHugo}});
        // Two DE lines of Hugo in one lesson.
        Unt(2, {Zeile{m_pDe, {m_p1a}, m_pHugo}, Zeile{m_pDe, {m_p1b}, m_pHugo}});
        Unt(4, {Zeile{m_pMa, {m_p1b}, m_pBau}}).m_nFlags |= CUnt::kIgnoriert;
    }
    void TearDown() override
    {
        ResetWertEinstellungen();
        DatenDateiTest::TearDown();
    }
    CUnt& Unt(int stunden, std::initializer_list<Zeile> zeilen)
    {
        CUnt& unt = koppschule::NeuerUnt(++m_nNummer, zeilen, stunden);
        unt.CalcWertFaktor();
        return unt;
    }
    template <class Liste>
    std::vector<std::string> Erstellen(std::vector<CElement*> elemente, SFaLeOptionen optionen)
    {
        CElementPtrListe auswahl;
        auswahl.m_apElemente = std::move(elemente);
        Liste liste(&auswahl, nullptr, nullptr);
        liste.m_Optionen = optionen;
        liste.Erstellen();
        return ListenZeilen(liste, 3);
    }

    CLe* m_pHugo = nullptr;
    CLe* m_pBau = nullptr;
    CLe* m_pLeer = nullptr;
    CFa* m_pDe = nullptr;
    CFa* m_pMa = nullptr;
    CKla* m_p1a = nullptr;
    CKla* m_p1b = nullptr;
    int m_nNummer = 0;
};

TEST_F(LeFaListeTest, ValueTableKeepsListOrderAndCountsEveryContribution)
{
    CWertTabelle tabelle;
    tabelle.Add(m_pMa, 2, 200000, true);
    tabelle.Add(m_pDe, 3, 300000, false, m_p1b);
    tabelle.Add(m_pDe, 3, 300000, false, m_p1a);  // the entry keeps its first contribution
    tabelle.Add(m_pMa, 1, 100000, true);
    EXPECT_DOUBLE_EQ(tabelle.GetStundenSumme(), 9);
    EXPECT_DOUBLE_EQ(tabelle.GetWertSumme(), 900000);
    ASSERT_EQ(tabelle.Eintraege().size(), 2U);
    EXPECT_EQ(tabelle.Eintraege()[0]->GetName(), "Deutsch");
    EXPECT_DOUBLE_EQ(tabelle.Eintraege()[0]->dStunden, 3);
    EXPECT_EQ(tabelle.Eintraege()[1]->GetName(), "MA");
    EXPECT_DOUBLE_EQ(tabelle.Eintraege()[1]->dStunden, 3);
    const auto& klassen = tabelle.Eintraege()[0]->unterTabelle.Eintraege();
    ASSERT_EQ(klassen.size(), 2U);
    EXPECT_EQ(klassen[0]->GetName(), "1a");
    EXPECT_EQ(klassen[1]->GetName(), "1b");
    tabelle.Reset();
    EXPECT_TRUE(tabelle.Eintraege().empty());
    EXPECT_DOUBLE_EQ(tabelle.GetStundenSumme(), 0);
}

TEST_F(LeFaListeTest, TeacherSubjectListWithAndWithoutClasses)
{
    const std::vector<CElement*> lehrer = {m_pHugo, m_pBau, m_pLeer};
    // Hugo: DE 3 + 2 (the second line of the same subject is not counted
    // again, but its lesson's whole value is), MA 1.5 (half period).
    EXPECT_EQ(Erstellen<CLeFaListe>(lehrer, SFaLeOptionen{1, 1, 0}),
              (std::vector<std::string>{"Hugo Hans|6.5| 8.500", "Deutsch|5.0| 7.000", "MA|1.5| 1.500",
                                        "Bau|4.0| 4.000", "MA|4.0| 4.000"}));
    // With classes the two classes of one line count the hours twice in the
    // teacher's total, once in the subject's, fully in each class line.
    EXPECT_EQ(Erstellen<CLeFaListe>({m_pHugo}, SFaLeOptionen{1, 1, 1}),
              (std::vector<std::string>{"Hugo Hans|9.5|11.500", "Deutsch|5.0| 7.000", "1a|5.0| 7.000",
                                        "1b|3.0| 3.000", "MA|1.5| 1.500", "1a|1.5| 1.500"}));
    // Without ignored lessons Bau has nothing; with empty elements shown he
    // and the teacher without lessons get a line of 0.
    EXPECT_EQ(Erstellen<CLeFaListe>({m_pBau, m_pLeer}, SFaLeOptionen{1, 0, 0}), std::vector<std::string>{});
    EXPECT_EQ(Erstellen<CLeFaListe>({m_pBau, m_pLeer}, SFaLeOptionen{0, 0, 0}),
              (std::vector<std::string>{"Bau|0.0| 0.000", "Leer|0.0| 0.000"}));
}

TEST_F(LeFaListeTest, LineWithoutClassesCountsAlsoWithClasses)
{
    auto* ohne = static_cast<CLe*>(datenschule::Neu('L', "Ohne"));
    Unt(2, {Zeile{m_pMa, {}, ohne}});
    for (const int mitKlassen : {0, 1}) {
        EXPECT_EQ(Erstellen<CLeFaListe>({ohne}, SFaLeOptionen{1, 1, mitKlassen}),
                  (std::vector<std::string>{"Ohne|2.0| 2.000", "MA|2.0| 2.000"}));
    }
}

TEST_F(LeFaListeTest, SubjectTeacherListCountsEveryLine)
{
    // DE: Hugo 3 + 2 + 2 (both lines of the third lesson).
    EXPECT_EQ(Erstellen<CFaLeListe>({m_pDe, m_pMa}, SFaLeOptionen{1, 0, 0}),
              (std::vector<std::string>{"Deutsch|7.0| 7.000", "Hugo Hans|7.0| 7.000", "MA|1.5| 1.500",
                                        "Hugo Hans|1.5| 1.500"}));
    EXPECT_EQ(Erstellen<CFaLeListe>({m_pMa}, SFaLeOptionen{1, 1, 1}),
              (std::vector<std::string>{"MA|5.5| 5.500", "Hugo Hans|1.5| 1.500", "1a|1.5| 1.500",
                                        "Bau|4.0| 4.000", "1b|4.0| 4.000"}));
}

// Written as HTML the page holds the list's texts, the same as printed.
TEST_F(LeFaListeTest, SubjectTeacherListAsHtml)
{
    HtmlTestDienste dienste;
    dienste.ziel = CHtmlZiel{"", "fale"};
    dienste.speicher = true;
    CElementPtrListe auswahl;
    auswahl.m_apElemente = {m_pMa};
    CFaLeListe liste(&auswahl, nullptr, nullptr);
    ASSERT_EQ(liste.StartHtml(liste.m_strTitel), 1);
    liste.Erstellen();
    WriteListeHtml(liste);
    ASSERT_TRUE(EndListeHtml(liste));
    ASSERT_EQ(dienste.seiten.size(), 1U);
    const GeleseneHtmlSeite seite = HtmlLesen(dienste.seiten.begin()->second);
    EXPECT_TRUE(seite.fehler.empty());
    for (const std::string text : {"Fach-Lehrer-Liste", "Wst", "Werteinheiten", "MA", "Hugo Hans", "Bau", "5.5"}) {
        EXPECT_NE(seite.text.find(text), std::string::npos) << text;
    }
}

}  // namespace
