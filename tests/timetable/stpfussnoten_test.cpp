#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/koppschule.h"
#include "support/schuljahrschule.h"
#include "support/testenv.h"
#include "base/taginfo.h"
#include "base/zeitbereich.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "report/liste.h"
#include "report/stpkopietext.h"
#include "timetable/stp.h"
#include "timetable/stpfeld.h"
#include "timetable/stpfussnote.h"
#include "timetable/stplayout.h"
#include "timetable/stpzelle.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Platziere;

int FnSlot(int tag, int periode) { return TheZeitraster().GetStundenNr(tag, periode); }

// A class timetable (days across, periods down) whose cells show one
// subject, one teacher and one room and no text.
class StpFussnotenTest : public SchuljahrSchulTest {
protected:
    void SetUp() override
    {
        SchuljahrSchulTest::SetUp();
        // Two week types, A and B.
        testenv::SetSchuljahr(20240902, 20250630, 2);
        for (const char art : {'F', 'L', 'R'}) m_Stp.m_aKlaFelder.push_back(std::make_unique<CStpFeld>(art));
    }

    CStpLayout& Gefuellt()
    {
        m_pLayout = std::make_unique<CStpLayout>(m_Stp);
        m_pLayout->Build(m_Stp);
        m_pLayout->m_pElement = m_Schule.k1a;
        m_pLayout->Fill();
        return *m_pLayout;
    }

    // The footnote number of the cell at (day, period).
    int Nummer(int tag, int periode)
    {
        const CStpZelle* zelle = m_pLayout->GetCell(periode, tag);
        return zelle != nullptr ? zelle->m_nFussnote : -1;
    }

    const CStpFussnote& Fussnote(int nummer) const
    {
        return *m_pLayout->m_Fussnoten.m_apFussnoten.at(static_cast<std::size_t>(nummer - 1));
    }

    CStp m_Stp{'K', 1};
    std::unique_ptr<CStpLayout> m_pLayout;
};

std::vector<std::string> FnZeile(const CStpFussnotenZeile& zeile)
{
    return {zeile.m_strLeFaRa, zeile.m_strKlassen, zeile.m_strZeit, zeile.m_strText};
}

TEST_F(StpFussnotenTest, CellsThatHoldMoreThanTheyShowAreNumberedRowByRow)
{
    m_Stp.m_nLegendenLage = 0;  // no printed table: the cells are numbered all the same
    // Two teachers in a cell that shows one, as a double period on Monday.
    CUnt& team = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101},
                              {m_Schule.de, {m_Schule.k1a}, m_Schule.maier, m_Schule.r101}},
                          2);
    Platziere(team, 0, FnSlot(1, 1));
    Platziere(team, 1, FnSlot(1, 2));
    // Everything shown: no footnote.
    CUnt& einfach = NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.schmidt, m_Schule.r102}});
    Platziere(einfach, 0, FnSlot(2, 1));
    // Two teachers, but kept out of the legend.
    CUnt& ohne = NeuerUnt(3, {{m_Schule.sp, {m_Schule.k1a}, m_Schule.hugo}, {m_Schule.sp, {m_Schule.k1a}, m_Schule.maier}});
    ohne.m_nFlags |= CUnt::kNichtLegende;
    Platziere(ohne, 0, FnSlot(3, 1));
    // Two lessons in one cell, on Tuesday's first period: numbered before
    // the second period's double lesson.
    CUnt& zweiter = NeuerUnt(4, {{m_Schule.sp, {m_Schule.k1a}, m_Schule.schmidt}});
    Platziere(zweiter, 0, FnSlot(2, 1));
    // Shown whole on Thursday.
    CUnt& allein = NeuerUnt(5, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}});
    Platziere(allein, 0, FnSlot(4, 1));

    Gefuellt();
    EXPECT_EQ(Nummer(1, 1), 1);
    EXPECT_EQ(Nummer(2, 1), 2);
    EXPECT_EQ(Nummer(1, 2), 1) << "the same double lesson shares its number";
    EXPECT_EQ(Nummer(3, 1), 0) << "a lesson kept out of the legend";
    EXPECT_EQ(Nummer(4, 1), 0);
    EXPECT_EQ(m_pLayout->m_Fussnoten.m_apFussnoten.size(), 2U);
    EXPECT_EQ(Fussnote(1).m_strLabel, "1)");
    EXPECT_NE(m_pLayout->GetCell(1, 1)->m_nZustand & CStpZelle::kMehrAlsGezeigt, 0);

    // Every lesson line by line: teacher, subject and room; classes.
    m_pLayout->BuildFussnotenTexte();
    ASSERT_EQ(Fussnote(1).m_aZeilen.size(), 2U);
    EXPECT_EQ(FnZeile(Fussnote(1).m_aZeilen[0]), (std::vector<std::string>{"Hugo, DE, R101", "1a", "", ""}));
    EXPECT_EQ(FnZeile(Fussnote(1).m_aZeilen[1]), (std::vector<std::string>{"Maier, DE, R101", "1a", "", ""}));
    ASSERT_EQ(Fussnote(2).m_aZeilen.size(), 2U);
    EXPECT_EQ(Fussnote(2).m_aZeilen[1].m_strLeFaRa, "Schmidt, SP");

    // Collecting the legend gives every occupied cell a footnote; the
    // numbering of the screen comes back afterwards.
    m_pLayout->AssignFussnoten(CStpLayout::kFnGanzesRaster | CStpLayout::kFnJedeBelegte);
    EXPECT_EQ(Nummer(4, 1), 3);
    EXPECT_EQ(Nummer(3, 1), 0) << "the lesson flag keeps it out even then";
    m_pLayout->AssignFussnoten(CStpLayout::kFnGanzesRaster);
    EXPECT_EQ(Nummer(2, 1), 2);
    EXPECT_EQ(Nummer(4, 1), 0);
}

TEST_F(StpFussnotenTest, TextsAndTimeRestrictionsFillTheirColumns)
{
    // Valid in week A only, in lesson group WPF, with a lesson text and a
    // coupling line text.
    CUnt& woche = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a, m_Schule.k1b}, m_Schule.hugo}});
    CZeitbereich nurA;
    nurA.m_Von = woche.m_VonDatum;
    nurA.m_Bis = woche.m_BisDatum;
    nurA.m_nWochentypen = 0x8000;
    nurA.Recount();
    woche.m_pZeitbereich = &nurA;
    woche.m_pGru = m_Schule.wpf;
    woche.m_strText1 = "Projekt";
    woche.m_aKoppZeilen[0].m_strText1 = "Labor";
    Platziere(woche, 0, FnSlot(1, 1));
    // Ending a month early: the dates stand in the time column.
    CUnt& spaeter = NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}});
    CZeitbereich frueher;
    frueher.m_Von = spaeter.m_VonDatum;
    frueher.m_Bis = spaeter.m_BisDatum;
    frueher.m_Bis.AddTage(-30);
    frueher.Recount();
    spaeter.m_pZeitbereich = &frueher;
    Platziere(spaeter, 0, FnSlot(2, 1));

    Gefuellt().BuildFussnotenTexte();
    ASSERT_EQ(m_pLayout->m_Fussnoten.m_apFussnoten.size(), 2U);
    // The lesson text stands on its own line; the coupling line follows.
    EXPECT_EQ(FnZeile(Fussnote(1).m_aZeilen.at(0)), (std::vector<std::string>{"", "", "A WPF", "Projekt"}));
    EXPECT_EQ(FnZeile(Fussnote(1).m_aZeilen.at(1)), (std::vector<std::string>{"Hugo, DE", "1a, 1b", "", "Labor"}));
    // A lesson without texts adds its lines through its coupling lines only.
    ASSERT_EQ(Fussnote(2).m_aZeilen.size(), 1U);
    const std::string daten =
        CTagInfo(frueher.m_Von.GetTag()).m_strKurz + "-" + CTagInfo(frueher.m_Bis.GetTag()).m_strKurz;
    EXPECT_EQ(FnZeile(Fussnote(2).m_aZeilen[0]), (std::vector<std::string>{"Maier, MA", "1a", daten, ""}));
    // The legend's subjects and teachers of the footnoted cells.
    EXPECT_EQ(m_pLayout->m_Fussnoten.m_apFaecher, (std::vector<CFa*>{m_Schule.de, m_Schule.ma}));
    EXPECT_EQ(m_pLayout->m_Fussnoten.m_apLehrer, (std::vector<CLe*>{m_Schule.hugo, m_Schule.maier}));

    // The clipboard text: an empty line, then each footnote's label and its
    // lines in the order teacher/subject/room, classes, time, text.
    EXPECT_EQ(StpKopierText("1a", m_pLayout->FussnotenGruppen()),
              "1a\n\n1)\t\t\tA WPF\tProjekt\n\tHugo, DE\t1a, 1b\t\tLabor\n2)\tMaier, MA\t1a\t" + daten + "\t\n");
}

TEST(StpFussnote, TextsTakeTheFirstEmptyColumnFromTheirLine)
{
    CStpFussnote fussnote(nullptr, 3);
    EXPECT_EQ(fussnote.m_strLabel, "3)");
    fussnote.SetText(0, "", CStpFussnote::kText);
    EXPECT_EQ(fussnote.ZeilenZahl(), 0U);
    fussnote.SetText(0, "a", CStpFussnote::kZeit);
    fussnote.SetText(0, "b", CStpFussnote::kZeit);
    fussnote.SetText(2, "c", CStpFussnote::kText);
    fussnote.SetText(0, "d", CStpFussnote::kText | CStpFussnote::kZeit);
    ASSERT_EQ(fussnote.ZeilenZahl(), 3U);
    EXPECT_EQ(fussnote.m_aZeilen[0].m_strZeit, "a");
    EXPECT_EQ(fussnote.m_aZeilen[1].m_strZeit, "b");
    EXPECT_EQ(fussnote.m_aZeilen[0].m_strText, "d") << "the text column is tried first";
    EXPECT_EQ(fussnote.m_aZeilen[2].m_strText, "c");

    const struct {
        const char* klassen;
        bool betroffen;
        const char* erwartet;
    } faelle[] = {{"5a", false, "5a"}, {"5a", true, "(5a)"}, {"(5a)", true, "(5a)"}, {"(5a) 5b", true, "((5a) 5b)"}};
    for (const auto& fall : faelle) {
        CStpFussnote klassen(nullptr, 1);
        klassen.AddKlassen(0, fall.klassen, fall.betroffen);
        EXPECT_EQ(klassen.m_aZeilen.at(0).m_strKlassen, fall.erwartet) << fall.klassen;
    }
}

// The rows of a part of the list with the texts of its cells.
std::vector<std::vector<std::string>> FnListenZeilen(const CListe& liste, int teil, int spalten)
{
    std::vector<std::vector<std::string>> zeilen;
    for (const auto& zeile : liste.m_zeilen) {
        if (zeile->pGruppe == nullptr || zeile->pGruppe->pTeil != &liste.TeilAt(teil)) continue;
        std::vector<std::string> texte;
        for (int i = 0; i < spalten; ++i) {
            const CListeZellText* text = zeile->Text(i);
            texte.push_back(text != nullptr ? text->strText : std::string());
        }
        zeilen.push_back(texte);
    }
    return zeilen;
}

TEST_F(StpFussnotenTest, PrintedTablesListFootnotesAndAbbreviations)
{
    m_Stp.SetFlag(CStp::kLegendeRahmen, true);
    m_Stp.m_nLegendenSpalten = 3;
    m_Stp.m_nKuerzelArt = CStp::kKuerzelFaecher | CStp::kKuerzelLehrer;
    CUnt& team = NeuerUnt(1, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}, {m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    Platziere(team, 0, FnSlot(1, 1));
    Gefuellt().BuildFussnotenTexte();

    CListe liste;
    m_pLayout->LegendenListeVorbereiten(liste);
    m_pLayout->LegendenListeVorbereiten(liste);  // a second call of the print job adds nothing
    ASSERT_EQ(liste.AnzahlTeile(), 3);
    EXPECT_EQ(liste.TeilAt(1).pRumpf->zellen.size(), 5U);
    EXPECT_EQ(liste.TeilAt(1).nSpalten, 3);
    EXPECT_NE(liste.TeilAt(1).nFlags & liste::kTeilGerahmt, 0) << "option q frames the footnote table";
    EXPECT_EQ(liste.TeilAt(2).nFlags & liste::kTeilGerahmt, 0);

    EXPECT_EQ(m_pLayout->LegendeInListe(liste), 1);
    m_pLayout->KuerzelInListe(liste);
    EXPECT_EQ(FnListenZeilen(liste, 1, 5), (std::vector<std::vector<std::string>>{{"1)", "Maier, MA", "1a", "", ""},
                                                                               {"", "Hugo, DE", "1a", "", ""}}));
    // Subjects, then teachers, each sorted by short name.
    EXPECT_EQ(FnListenZeilen(liste, 2, 2), (std::vector<std::vector<std::string>>{{"DE", "Deutsch"},
                                                                               {"MA", "Mathematik"},
                                                                               {"Hugo", "Victor Hugo"},
                                                                               {"Maier", "Eva Maier"}}));
    // The first row of a list is kept together with the next one.
    const auto erste = std::find_if(liste.m_zeilen.begin(), liste.m_zeilen.end(),
                                    [&liste](const auto& zeile) { return zeile->pGruppe->pTeil == &liste.TeilAt(2); });
    ASSERT_NE(erste, liste.m_zeilen.end());
    EXPECT_EQ((*erste)->nHalten, 2);
}

}  // namespace
