// The timetable formats printed as lists: occupancy statistics (91), free
// periods (92) and subject hours (94), read back as the texts of the list's
// lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/htmldienste.h"
#include "support/htmlleser.h"
#include "support/koppschule.h"
#include "support/schuljahrschule.h"
#include "base/schuljahrbasis.h"
#include "base/zeitwunscharray.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "model/minuteneinstellungen.h"
#include "model/zeitrasterschalter.h"
#include "model/untstdliste.h"
#include "model/zrstunde.h"
#include "report/liste.h"
#include "model/fa.h"
#include "timetable/belegungsbericht.h"
#include "timetable/fachstundenbericht.h"
#include "timetable/freiestundenbericht.h"
#include "timetable/stp.h"
#include "timetable/stpbericht.h"
#include "timetable/stplayout.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Platziere;

int ListenSlot(int tag, int periode) { return TheZeitraster().GetStundenNr(tag, periode); }

std::vector<std::string> ZeilenTexte(const CListeZeile& zeile, int anzahl)
{
    std::vector<std::string> texte;
    for (int i = 0; i < anzahl; ++i) {
        const CListeZellText* t = zeile.Text(i);
        texte.push_back(t != nullptr ? t->strText : "");
    }
    return texte;
}

// The body lines of a report (the part of the body band).
std::vector<const CListeZeile*> RumpfZeilen(const CListe& liste)
{
    std::vector<const CListeZeile*> zeilen;
    for (const auto& zeile : liste.m_zeilen)
        if (zeile->pGruppe != nullptr && zeile->pGruppe->nArt == 1) zeilen.push_back(zeile.get());
    return zeilen;
}

class StpListenBerichtTest : public SchuljahrSchulTest {
protected:
    std::unique_ptr<CStpListenBericht> Bericht(int format, char art, std::vector<CStpEl*> auswahl,
                                               int zeitenProZeile = 10)
    {
        m_Stp = std::make_unique<CStp>(art, format);
        m_Stp->m_nZeitenProZeile = zeitenProZeile;
        m_Layout = std::make_unique<CStpLayout>(*m_Stp);
        m_Layout->Build(*m_Stp);
        m_Layout->m_apAuswahl = std::move(auswahl);
        auto bericht = ErstelleStpListenBericht(*m_Layout, nullptr, nullptr);
        if (bericht) bericht->Erstellen();
        return bericht;
    }

    std::unique_ptr<CStp> m_Stp;
    std::unique_ptr<CStpLayout> m_Layout;
};

TEST_F(StpListenBerichtTest, OccupancyCountsHalvesAvailabilityAndTotals)
{
    CUnt& ganz = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    Platziere(ganz, 0, ListenSlot(1, 1));
    Platziere(ganz, 1, ListenSlot(1, 2));
    CUnt& halb = NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.hugo}}, 3);
    for (int i = 0; i < 3; ++i) Platziere(halb, i, ListenSlot(2, i + 1)).m_nFlags = CUntStd::kErsteHaelfte;
    m_Schule.hugo->m_Zeitwunsch.Set(ListenSlot(5, 6), CZeitwunschArray::kGesperrt);
    m_Schule.hugo->m_Zeitwunsch.Set(ListenSlot(5, 5), CZeitwunschArray::kGesperrt);

    auto bericht = Bericht(91, 'L', {m_Schule.hugo, m_Schule.maier});
    ASSERT_NE(bericht, nullptr);
    EXPECT_EQ(bericht->m_strTitel, "Belegungs - Statistik / Lehrer");
    const auto zeilen = RumpfZeilen(*bericht);
    ASSERT_EQ(zeilen.size(), 3U);
    // Two full and three half cells make 3.5 hours; utilisation (3 + 1) * 100 / 28.
    const auto hugo = ZeilenTexte(*zeilen[0], 7);
    EXPECT_EQ(hugo[0], m_Schule.hugo->m_strName);
    EXPECT_EQ(hugo[3], "28");
    EXPECT_EQ(hugo[4], "3.5");
    EXPECT_EQ(hugo[6], "14 %");
    const auto maier = ZeilenTexte(*zeilen[1], 7);
    EXPECT_EQ(maier[3], "30");
    EXPECT_EQ(maier[4], "0");
    EXPECT_EQ(maier[6], "0 %");
    // The total line names itself in the name cell and sums both records.
    const auto summe = ZeilenTexte(*zeilen[2], 7);
    EXPECT_EQ(summe[0], "Summe");
    EXPECT_EQ(summe[3], "58");
    EXPECT_EQ(summe[4], "3.5");
    EXPECT_EQ(summe[6], "6 %");
}

TEST_F(StpListenBerichtTest, EmptySelectionGivesHeadingsAndAZeroTotal)
{
    auto bericht = Bericht(91, 'L', {});
    EXPECT_EQ(bericht->m_strTitel, "Belegungs - Statistik");
    const auto zeilen = RumpfZeilen(*bericht);
    ASSERT_EQ(zeilen.size(), 1U);
    const auto summe = ZeilenTexte(*zeilen[0], 7);
    EXPECT_EQ(summe[0], "Summe");
    EXPECT_EQ(summe[6], "0 %");
}

TEST_F(StpListenBerichtTest, OccupancyHoursTextNormalisesHalves)
{
    CBelegungsBericht::Zaehler z;
    z.nGanz = 2;
    z.nHalb = 3;
    EXPECT_EQ(CBelegungsBericht::StundenText(z), "3.5");
    EXPECT_EQ(z.nGanz, 3);
    EXPECT_EQ(z.nHalb, 1);
    z = {};
    z.nHalb = 2;
    EXPECT_EQ(CBelegungsBericht::StundenText(z), "1");
}

TEST_F(StpListenBerichtTest, FreePeriodsListPlainNamesBeforeStarredAndWrapLines)
{
    // 1a has a lesson later on Monday; 1b and 2a have none that day.
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 1);
    Platziere(unt, 0, ListenSlot(1, 3));
    // Three names over N columns: a filled line keeps the next with it
    // (0x100), the entry's last line has the rule below (0x40), and is
    // empty when the names filled the line before.
    const struct {
        int namen;
        std::size_t zeilen;   // lines of Monday's first period
        std::size_t mit1b;    // the line that holds "*1b"
    } faelle[] = {{2, 2, 1}, {3, 2, 0}, {1, 4, 2}, {0, 4, 2}, {200, 1, 0}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.namen);
        m_Stp = std::make_unique<CStp>('K', 92);
        m_Stp->m_nNamenProZeile = fall.namen;
        m_Layout = std::make_unique<CStpLayout>(*m_Stp);
        m_Layout->Build(*m_Stp);
        m_Layout->m_apAuswahl = {m_Schule.k2a, m_Schule.k1a, m_Schule.k1b};
        CFreieStundenBericht bericht(*m_Layout, nullptr, nullptr);
        bericht.Erstellen();
        EXPECT_EQ(bericht.m_strTitel, "Freie Stunden / Klasse");
        const int n = bericht.NamenProZeile();
        ASSERT_GE(bericht.Stunden().size(), 2U);
        const CFreieStunde& montag1 = *bericht.Stunden().front();
        EXPECT_EQ(montag1.namen, (std::vector<std::string>{"1a", "*2a", "*1b"}));

        // The lines of Monday's first period: label and count on the first.
        const auto zeilen = RumpfZeilen(bericht);
        ASSERT_GT(zeilen.size(), fall.zeilen);
        const auto erste = ZeilenTexte(*zeilen[0], 3 + n);
        EXPECT_EQ(erste[0], TheZeitraster().GetStundenText(1, 1));
        EXPECT_EQ(erste[2], "3");
        EXPECT_EQ(erste[3], "1a");
        const auto mit1b = ZeilenTexte(*zeilen[fall.mit1b], 3 + n);
        EXPECT_EQ(mit1b[3 + (2 % n)], "*1b");
        for (std::size_t i = 0; i < fall.zeilen; ++i) {
            SCOPED_TRACE(i);
            const bool letzte = i + 1 == fall.zeilen;
            EXPECT_EQ(zeilen[i]->nHalten, letzte ? 0 : 1);
            EXPECT_EQ((zeilen[i]->nFlags & liste::kZeileEinfachUnten) != 0, letzte);
        }
        // The next period begins after them.
        const CZrStunde* zweite = TheZeitraster().GetStunde(bericht.Stunden()[1]->nStunde);
        ASSERT_NE(zweite, nullptr);
        EXPECT_EQ(ZeilenTexte(*zeilen[fall.zeilen], 1)[0], TheZeitraster().GetStundenText(zweite->m_nTag, zweite->m_nPeriode));
        // Monday's third period: 1a is busy; the others are listed starred.
        bool gefunden = false;
        for (const auto& stunde : bericht.Stunden())
            if (stunde->nStunde == ListenSlot(1, 3)) {
                EXPECT_EQ(stunde->namen, (std::vector<std::string>{"*2a", "*1b"}));
                gefunden = true;
            }
        EXPECT_TRUE(gefunden);
        // Built again (a print after a preview): each entry once.
        const std::size_t anzahl = bericht.m_zeilen.size();
        bericht.Erstellen();
        EXPECT_EQ(bericht.m_zeilen.size(), anzahl);
        EXPECT_EQ(bericht.Stunden().front()->namen.size(), 3U);
    }
}

TEST_F(StpListenBerichtTest, FreePeriodsReadTheTimetableOverItsOwnRange)
{
    // A school year that begins on a Wednesday, its first school week on
    // the Monday before; the timetable shows the school year from its first
    // day. The free periods take that range as it stands.
    testenv::SetSchuljahr(20240904, 20250630);
    const int beginn = AktuellesSchuljahr().m_Beginn.GetTag();
    const int ende = AktuellesSchuljahr().m_Ende.GetTag();
    ASSERT_LT(AktuellesSchuljahr().m_ErsteWoche.GetTag(), beginn);
    m_Stp = std::make_unique<CStp>('K', 92);
    m_Layout = std::make_unique<CStpLayout>(*m_Stp);
    m_Layout->Build(*m_Stp);
    m_Layout->SetZeitbereich(beginn, ende);
    m_Layout->SetZeitraum(beginn, ende);
    m_Layout->m_apAuswahl = {m_Schule.k1a};
    CFreieStundenBericht bericht(*m_Layout, nullptr, nullptr);
    bericht.Erstellen();
    ASSERT_FALSE(bericht.Stunden().empty());
    EXPECT_EQ(m_Layout->GetZeitraum().m_Von.GetTag(), beginn);
    EXPECT_EQ(m_Layout->GetZeitraum().m_Bis.GetTag(), ende);
}

TEST_F(StpListenBerichtTest, FreePeriodsLeaveOutPlaceholderTeachers)
{
    m_Schule.schmidt->m_strName = "?-1";
    auto bericht = Bericht(92, 'L', {m_Schule.hugo, m_Schule.schmidt});
    auto& frei = static_cast<CFreieStundenBericht&>(*bericht);
    ASSERT_FALSE(frei.Stunden().empty());
    for (const auto& stunde : frei.Stunden()) EXPECT_EQ(stunde->namen.size(), 1U);
}

}  // namespace

namespace {

// With the year overview the week block sums the weeks of the range; the
// last week is cut at the range's last day.
TEST_F(StpListenBerichtTest, YearOverviewSumsWeeksAndCutsTheLastWeek)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    Platziere(unt, 0, ListenSlot(1, 1));
    Platziere(unt, 1, ListenSlot(4, 1));
    for (const bool jahr : {false, true}) {
        m_Stp = std::make_unique<CStp>('L', 91);
        m_Stp->SetFlag(CStp::kJahr91, jahr);
        m_Layout = std::make_unique<CStpLayout>(*m_Stp);
        m_Layout->Build(*m_Stp);
        // Monday 2 September to Wednesday 11 September 2024.
        CDatum von;
        von.Set(20240902, 1);
        m_Layout->SetZeitraum(von.GetTag(), von.GetTag() + 9);
        m_Layout->m_apAuswahl = {m_Schule.hugo};
        CBelegungsBericht bericht(*m_Layout, nullptr, nullptr);
        bericht.Erstellen();
        const auto zeilen = RumpfZeilen(bericht);
        ASSERT_EQ(zeilen.size(), 2U);
        const auto hugo = ZeilenTexte(*zeilen[0], 11);
        EXPECT_EQ(hugo[4], "2") << jahr;
        if (!jahr) {
            EXPECT_EQ(hugo[7], "") << "no week block without the option";
            continue;
        }
        // Week 1: 30 cells, 2 occupied; week 2 (Monday to Wednesday): 18 cells, 1 occupied.
        EXPECT_EQ(hugo[7], "48");
        EXPECT_EQ(hugo[8], "3");
        EXPECT_EQ(hugo[10], "6 %");
        // The range is set back to the report's days.
        EXPECT_EQ(m_Layout->GetZeitraum().m_Bis.GetTag(), von.GetTag() + 9);
    }
}

}  // namespace


namespace {

std::string FachGetrimmt(std::string text)
{
    const auto anfang = text.find_first_not_of(' ');
    return anfang == std::string::npos ? std::string() : text.substr(anfang);
}

// A class's subject-hours list (grouped subjects sort before the others):
// subject totals only for subjects with several lines, a lesson coupled
// into two subjects counted once, wrapped times, the last subject group's
// total and the element's total.
TEST_F(StpListenBerichtTest, SubjectHoursLinesTotalsAndCoupledLessons)
{
    m_Schule.ma->m_strFachgruppe = "HF";
    m_Schule.sp->m_strFachgruppe = "HF";
    CUnt& de1 = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    Platziere(de1, 0, ListenSlot(1, 1));
    Platziere(de1, 1, ListenSlot(2, 1));
    CUnt& de2 = NeuerUnt(2, {{m_Schule.de, {m_Schule.k1a}, m_Schule.maier}}, 1);
    Platziere(de2, 0, ListenSlot(3, 2));
    CUnt& ma = NeuerUnt(3, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}}, 4);
    Platziere(ma, 0, ListenSlot(1, 2));
    Platziere(ma, 1, ListenSlot(2, 2));
    Platziere(ma, 2, ListenSlot(3, 3));
    Platziere(ma, 3, ListenSlot(4, 3));
    CUnt& gekoppelt =
        NeuerUnt(4, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}, {m_Schule.sp, {m_Schule.k1a}, m_Schule.schmidt}}, 1);
    Platziere(gekoppelt, 0, ListenSlot(5, 1));

    auto bericht = Bericht(94, 'K', {m_Schule.k1a}, 3);
    ASSERT_NE(bericht, nullptr);
    EXPECT_EQ(bericht->m_strTitel, "Fach - Stunden - Liste / Klasse");
    const CZeitraster& raster = TheZeitraster();
    auto zeit = [&](int tag, int periode) { return raster.GetStundenText(tag, periode); };
    const std::string hugo = m_Schule.hugo->m_strName;
    const std::string maier = m_Schule.maier->m_strName;
    const std::vector<std::vector<std::string>> erwartet = {
        {"MA", "3", hugo, "4", "4", zeit(1, 2) + ", " + zeit(2, 2) + ", " + zeit(3, 3)},
        {"", "", "", "", "", zeit(4, 3)},
        {"MA", "4", maier, "1", "1", zeit(5, 1)},
        {"MA", "Summe", "", "5", "5", ""},
        {"SP", "(4)", m_Schule.schmidt->m_strName, "(1)", "(1)", zeit(5, 1)},
        {"HF", "Summe", "FachGr.", "5", "5", ""},
        {"DE", "1", hugo, "2", "2", zeit(1, 1) + ", " + zeit(2, 1)},
        {"DE", "2", maier, "1", "1", zeit(3, 2)},
        {"DE", "Summe", "", "3", "3", ""},
        {"Summe", "", "", "8", "8", ""},
    };
    const auto zeilen = RumpfZeilen(*bericht);
    ASSERT_EQ(zeilen.size(), erwartet.size());
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        auto texte = ZeilenTexte(*zeilen[i], 6);
        for (auto& text : texte) text = FachGetrimmt(text);
        EXPECT_EQ(texte, erwartet[i]) << i;
    }
    // The first line repeats the headings; the total ends the block.
    EXPECT_TRUE(zeilen.front()->nFlags & liste::kZeileTeilKopfVerlangt);
}

TEST_F(StpListenBerichtTest, SubjectHoursTimeColumnFollowsTheSetting)
{
    const struct {
        bool jahr;
        int einstellung;
        int zeiten;
    } faelle[] = {{false, 0, 3}, {false, 9, 9}, {true, 9, 6}, {true, 0, 0}, {false, 11, 3}};
    for (const auto& fall : faelle) {
        m_Stp = std::make_unique<CStp>('K', 94);
        m_Stp->SetFlag(CStp::kJahr94, fall.jahr);
        m_Stp->m_nZeitenProZeile = fall.einstellung;
        m_Layout = std::make_unique<CStpLayout>(*m_Stp);
        m_Layout->Build(*m_Stp);
        m_Layout->m_apAuswahl = {m_Schule.k1a};
        CFachStundenBericht bericht(*m_Layout, nullptr, nullptr);
        bericht.Erstellen();
        EXPECT_EQ(bericht.ZeitenProZeile(), fall.zeiten) << fall.jahr << " " << fall.einstellung;
        // Columns: subject, lesson, partner, two weekly values, the times, six year values.
        const std::size_t spalten = 5 + (fall.zeiten > 0 ? 1 : 0) + (fall.jahr ? 6 : 0);
        EXPECT_EQ(bericht.TeilAt(1).pRumpf->zellen.size(), spalten) << fall.jahr << " " << fall.einstellung;
        // An element without lines: the total line repeats the headings.
        const auto zeilen = RumpfZeilen(bericht);
        ASSERT_EQ(zeilen.size(), 1U);
        EXPECT_TRUE(zeilen[0]->nFlags & liste::kZeileTeilKopfVerlangt);
    }
}

}  // namespace

namespace {

// With the year option the lesson line shows the required and planned
// year values and their difference, in periods and in hours and minutes.
TEST_F(StpListenBerichtTest, SubjectHoursYearValues)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 3);
    Platziere(unt, 0, ListenSlot(1, 1));
    Platziere(unt, 1, ListenSlot(2, 1));
    Platziere(unt, 2, ListenSlot(3, 1)).m_nFlags = CUntStd::kErsteHaelfte;
    m_Stp = std::make_unique<CStp>('K', 94);
    m_Stp->SetFlag(CStp::kJahr94, true);
    m_Layout = std::make_unique<CStpLayout>(*m_Stp);
    m_Layout->Build(*m_Stp);
    // Two school weeks from Monday 2 September 2024.
    CDatum von;
    von.Set(20240902, 1);
    m_Layout->SetZeitraum(von.GetTag(), von.GetTag() + 11);
    m_Layout->m_apAuswahl = {m_Schule.k1a};
    CFachStundenBericht bericht(*m_Layout, nullptr, nullptr);
    bericht.Erstellen();
    const auto zeilen = RumpfZeilen(bericht);
    ASSERT_EQ(zeilen.size(), 2U);
    auto texte = ZeilenTexte(*zeilen[0], 12);
    for (auto& text : texte) text = FachGetrimmt(text);
    // Weekly 3 required, 2.5 placed (a half placement); over two weeks 6
    // periods required (4:30 of 45-minute periods), 5 planned (3:45).
    const CZeitraster& raster = TheZeitraster();
    const std::vector<std::string> erwartet = {"DE", "1", m_Schule.hugo->m_strName, "3", "2.5",
                                               raster.GetStundenText(1, 1) + ", " + raster.GetStundenText(2, 1) +
                                                   ", " + raster.GetStundenText(3, 1),
                                               "6", "4:30", "5", "3:45", "-1", "-0:45"};
    EXPECT_EQ(texte, erwartet);
}

}  // namespace

namespace {

// In the minute timetable the list gives the lesson's planned minutes and the
// minutes of its placements as hours and minutes, and each placement's day
// and span as its time.
TEST_F(StpListenBerichtTest, SubjectHoursInTheMinuteTimetable)
{
    TheMinutenEinstellungen().m_bMinutenModus = true;
    GetZeitrasterSchalter().bMinutenDaten = true;
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    unt.m_pMinStd = std::make_unique<CUntStdListe>();
    unt.m_pMinStd->m_nMinuten = 100;
    for (const auto& [tag, von] : {std::pair{2, 540}, std::pair{1, 480}}) {
        CUntStd std;
        std.m_nTag = static_cast<std::uint8_t>(tag);
        std.m_nBeginn = static_cast<std::uint16_t>((von - 180) / 5);
        std.m_nLaenge = 9;
        unt.m_pMinStd->Add(std);
    }
    auto bericht = Bericht(94, 'K', {m_Schule.k1a});
    TheMinutenEinstellungen().m_bMinutenModus = false;
    GetZeitrasterSchalter().bMinutenDaten = false;
    ASSERT_NE(bericht, nullptr);
    const auto zeilen = RumpfZeilen(*bericht);
    ASSERT_EQ(zeilen.size(), 2U);
    auto texte = ZeilenTexte(*zeilen[0], 6);
    for (auto& text : texte) text = FachGetrimmt(text);
    const CZeitraster& raster = TheZeitraster();
    const std::string montag = raster.GetTagDef(1)->m_strKurz;
    const std::string dienstag = raster.GetTagDef(2)->m_strKurz;
    EXPECT_EQ(texte, (std::vector<std::string>{"DE", "1", m_Schule.hugo->m_strName, "1:40", "1:30",
                                               montag + ":8.00-8.45, " + dienstag + ":9.00-9.45"}));
    texte = ZeilenTexte(*zeilen[1], 5);
    EXPECT_EQ(FachGetrimmt(texte[3]), "1:40");
    EXPECT_EQ(FachGetrimmt(texte[4]), "1:30");
}

}  // namespace

namespace {

// The subject-hours list written as HTML: the page parses and its cells
// carry the list's texts.
TEST_F(StpListenBerichtTest, SubjectHoursAsHtml)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    Platziere(unt, 0, ListenSlot(1, 1));
    HtmlTestDienste dienste;
    dienste.ziel = CHtmlZiel{"", "fach94"};
    dienste.speicher = true;
    m_Stp = std::make_unique<CStp>('K', 94);
    m_Layout = std::make_unique<CStpLayout>(*m_Stp);
    m_Layout->Build(*m_Stp);
    m_Layout->m_apAuswahl = {m_Schule.k1a};
    CFachStundenBericht bericht(*m_Layout, nullptr, nullptr);
    ASSERT_EQ(bericht.StartHtml(bericht.m_strTitel), 1);
    bericht.Erstellen();
    WriteListeHtml(bericht);
    ASSERT_TRUE(EndListeHtml(bericht));
    ASSERT_EQ(dienste.seiten.size(), 1U);
    const GeleseneHtmlSeite seite = HtmlLesen(dienste.seiten.begin()->second);
    EXPECT_TRUE(seite.fehler.empty());
    std::vector<std::string> zellen;
    for (const std::string& zelle : seite.ZellTexte()) zellen.push_back(FachGetrimmt(zelle));
    for (const std::string& text : {std::string("DE"), m_Schule.hugo->m_strName, std::string("Summe"),
                                    TheZeitraster().GetStundenText(1, 1)})
        EXPECT_NE(std::find(zellen.begin(), zellen.end(), text), zellen.end()) << text;
}

}  // namespace
