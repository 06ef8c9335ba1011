// A substitution mask bound to its export object: the sort order and print
// options it sets and gives back, the static pages of a week (the whole
// list, one page per element, the element page with a section per day),
// the monitor pages of a day and the text lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/kalender.h"
#include "calendar/kalendertag.h"
#include "model/feld.h"
#include "model/infoeinstellungen.h"
#include "publishing/htmlvorlage.h"
#include "publishing/infoausgabe.h"
#include "publishing/infohtmldienste.h"
#include "publishing/infostpausgabe.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"
#include "support/dateitext.h"
#include "support/htmlleser.h"
#include "support/schuljahrschule.h"
#include "support/testenv.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske_vtr.h"

namespace fs = std::filesystem;

namespace {

std::string SeitenText(const fs::path& pfad) { return DateiText(pfad); }

class HtmlVorlageSeitenTest : public SchuljahrSchulTest {
protected:
    void SetUp() override
    {
        SchuljahrSchulTest::SetUp();
        testenv::SetZeitraster(5, 6);
        TheKalender().Build();
        TheAnsichtenVerw().DeleteAll();
        TheTavero().DeleteAll();
        m_pVorher = SetListeHtmlDienste(&m_Dienste);
        ordner = testenv::FreshDir("htmlvorlage_seiten");
        seiten.m_strOrdner = ordner.string();
        seiten.m_strDatei = ".htm";
        TheInfoAusgabe().SetZiel(&seiten);
        maske = &TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('K', masktyp::kVt));
        maske->SetDefaultFelder(1);
        maske->SetOption(CMaskeVtr::kOptVertretungen, true);
        maske->m_strName = "Klassenvertretungen";
    }
    void TearDown() override
    {
        TheInfoAusgabe().Reset();
        SetListeHtmlDienste(m_pVorher);
        TheTavero().DeleteAll();
        TheAnsichtenVerw().DeleteAll();
        TheKalender().DeleteTage();
        testenv::SetZeitraster(0, 0);
        SchuljahrSchulTest::TearDown();
    }
    // A substitution of Hugo's lesson in the class by Maier.
    CVertretung& Vtr(int ymd, int stunde, CKla* klasse)
    {
        CVertretung& vtr = TheTavero().NeueVertretung(testenv::Datum(ymd), stunde);
        vtr.Setze(CVertretung::kNeu, false);
        vtr.Setze(CVertretung::kVertretung, true);
        vtr.m_nUntNr = 7;
        vtr.m_pLehrer = m_Schule.hugo;
        vtr.m_pVertreter = m_Schule.maier;
        vtr.m_pFach = m_Schule.de;
        vtr.m_apKlassen = {klasse};
        vtr.m_apVtrKlassen = {klasse};
        return vtr;
    }
    std::vector<int> SortNummern() const
    {
        std::vector<int> nummern;
        for (const auto& feld : maske->GetFelder()) nummern.push_back(feld->m_nSortNr);
        return nummern;
    }
    int SortNr(int feldId) const { return maske->FindFeldById(feldId)->m_nSortNr; }
    GeleseneHtmlSeite Seite(const std::string& name)
    {
        const std::string text = SeitenText(ordner / name);
        GeleseneHtmlSeite seite = HtmlLesen(text);
        EXPECT_FALSE(text.empty()) << name;
        EXPECT_TRUE(seite.fehler.empty()) << name << ": " << (seite.fehler.empty() ? "" : seite.fehler.front());
        return seite;
    }

    CInfoHtmlDienste m_Dienste;
    IListeHtmlDienste* m_pVorher = nullptr;
    CInfoStpAusgabe seiten;
    CMask0* maske = nullptr;
    fs::path ordner;
};

// The sort keys for the export by flags, and everything given back when the
// export object goes.
TEST_F(HtmlVorlageSeitenTest, SortOrderAndPrintOptionsForTheExport)
{
    for (const auto& feld : maske->GetFelder()) feld->m_nSortNr = 0;
    maske->FindFeldById(12356)->m_nSortNr = 1;  // subject
    maske->FindFeldById(12355)->m_nSortNr = 2;  // teacher
    maske->m_nDruckB = 1;
    const std::vector<int> vorher = SortNummern();
    const std::uint8_t option2 = maske->GetOptionByte(2);
    // The mask of an open window.
    maske->SetMaske(std::make_unique<CMaskeVtr>(*maske));
    CMaske* fenster = maske->GetMaske();
    struct Fall {
        int option;
        int flags;        // SetSortFlags after construction, 0 for none
        int nummer;       // key of the number field 12346
        int klassen;      // key of the classes field 12358
        int fach;         // key of the subject field
    } faelle[] = {
        {0, 0, 0, 1, 2},                                      // kind first, the others behind
        {CHtmlVorlage::kTagesansicht, 0, 0, 1, 1},            // kind first, the others stay
        {0, CHtmlVorlage::kSortNachNummer, 0, 0, 1},          // the mask's own order
        {CHtmlVorlage::kTagesansicht, CHtmlVorlage::kSortNachNummer, 1, 0, 2},  // by number
    };
    for (const Fall& fall : faelle) {
        {
            CHtmlVorlage vorlage(*maske, fall.option);
            if (fall.flags != 0) vorlage.SetSortFlags(fall.flags);
            EXPECT_EQ(SortNr(12346), fall.nummer) << fall.option << "/" << fall.flags;
            EXPECT_EQ(SortNr(12358), fall.klassen) << fall.option << "/" << fall.flags;
            EXPECT_EQ(SortNr(12356), fall.fach) << fall.option << "/" << fall.flags;
            EXPECT_NE(maske->GetOptionByte(2) & CMask0::kHtmlAusgabe, 0);
            EXPECT_TRUE(maske->HatOption('U'));
            EXPECT_EQ(maske->m_nDruckB, 0);
            // The export lists through a runtime mask of its own; the
            // window keeps its mask.
            EXPECT_NE(vorlage.GetLaufMaske(), nullptr);
            EXPECT_EQ(maske->GetMaske(), fenster);
            // Masking the number flag off again: the first order comes back.
            if (fall.flags != 0) {
                vorlage.SetSortFlags(-2);
                EXPECT_EQ(vorlage.GetSortFlags(), fall.option & CHtmlVorlage::kTagesansicht);
            }
        }
        EXPECT_EQ(SortNummern(), vorher) << fall.option << "/" << fall.flags;
        EXPECT_EQ(maske->GetOptionByte(2), option2);
        EXPECT_EQ(maske->m_nDruckB, 1);
        EXPECT_EQ(maske->GetMaske(), fenster);
    }
}

// Without day view: the whole list of the week, then one page per class
// with substitutions; a class without any keeps its page-written flag clear.
TEST_F(HtmlVorlageSeitenTest, WeekPagesOfTheWholeListAndPerElement)
{
    Vtr(20240910, 2, m_Schule.k1a);  // Tuesday
    Vtr(20240912, 3, m_Schule.k2a);  // Thursday
    Vtr(20240917, 1, m_Schule.k1b);  // next week
    const std::vector<CElement*> klassen{m_Schule.k1a, m_Schule.k1b, m_Schule.k2a};
    TheInfoAusgabe().SetVertretungsElemente(nullptr, &klassen);
    CHtmlVorlage vorlage(*maske, CHtmlVorlage::kAlleListe);

    vorlage.SetSortFlags(CHtmlVorlage::kSortNachNummer);
    ASSERT_EQ(vorlage.WriteTagesSeiten(testenv::Datum(20240909), nullptr), 0);
    vorlage.SetSortFlags(-2);
    const GeleseneHtmlSeite alle = Seite("w00000.htm");
    const std::vector<std::string> zellen = alle.ZellTexte();
    EXPECT_NE(std::find(zellen.begin(), zellen.end(), "1a"), zellen.end());
    EXPECT_NE(std::find(zellen.begin(), zellen.end(), "2a"), zellen.end());
    EXPECT_EQ(std::find(zellen.begin(), zellen.end(), "1b"), zellen.end());
    EXPECT_TRUE(alle.Texte("h2").empty());

    ASSERT_EQ(vorlage.WriteTagesSeiten(testenv::Datum(20240909), nullptr), 0);
    EXPECT_EQ(Seite("w00001.htm").Texte("h2"), std::vector<std::string>{"Klasse 1a"});
    EXPECT_FALSE(fs::exists(ordner / "w00002.htm"));
    EXPECT_TRUE(fs::exists(ordner / "w00003.htm"));
    EXPECT_NE(m_Schule.k1a->m_nInfoFlags & CElement::kInfoSeiteGeschrieben, 0);
    EXPECT_EQ(m_Schule.k1b->m_nInfoFlags & CElement::kInfoSeiteGeschrieben, 0);
    // The 2a page holds its own substitution only, on its Thursday.
    const std::vector<std::string> zweiA = Seite("w00003.htm").ZellTexte();
    EXPECT_EQ(std::find(zweiA.begin(), zweiA.end(), "1a"), zweiA.end());
    EXPECT_NE(std::find(zweiA.begin(), zweiA.end(), "2a"), zweiA.end());
    // The export flag of the page names is off again.
    EXPECT_EQ(TheInfoAusgabe().IsVertretungsAusgabe(), 0);
}

// A teacher list sorted by subject still gives each substitute teacher a
// page of his own substitutions.
TEST_F(HtmlVorlageSeitenTest, TeacherPagesWhateverTheSortColumn)
{
    CMask0& lehrer = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('L', masktyp::kVt));
    lehrer.SetDefaultFelder(1);
    lehrer.SetOption(CMaskeVtr::kOptVertretungen, true);
    for (const auto& feld : lehrer.GetFelder()) feld->m_nSortNr = 0;
    lehrer.FindFeldById(12356)->m_nSortNr = 1;
    Vtr(20240910, 2, m_Schule.k1a);
    Vtr(20240911, 3, m_Schule.k2a).m_pVertreter = m_Schule.schmidt;
    const std::vector<CElement*> alle{m_Schule.hugo, m_Schule.maier, m_Schule.schmidt};
    TheInfoAusgabe().SetVertretungsElemente(&alle, nullptr);
    CHtmlVorlage vorlage(lehrer, 0);
    ASSERT_EQ(vorlage.WriteTagesSeiten(testenv::Datum(20240909), nullptr), 0);
    EXPECT_FALSE(fs::exists(ordner / "v00001.htm"));
    const std::vector<std::string> maier = Seite("v00002.htm").ZellTexte();
    EXPECT_NE(std::find(maier.begin(), maier.end(), "1a"), maier.end());
    EXPECT_EQ(std::find(maier.begin(), maier.end(), "2a"), maier.end());
    const std::vector<std::string> schmidt = Seite("v00003.htm").ZellTexte();
    EXPECT_NE(std::find(schmidt.begin(), schmidt.end(), "2a"), schmidt.end());
}

// Day view: the element's page has one section per day of the week, each
// with its rows or the "no substitutions" line.
TEST_F(HtmlVorlageSeitenTest, DayViewWritesOneSectionPerDay)
{
    Vtr(20240910, 2, m_Schule.k1a);
    const std::vector<CElement*> klassen{m_Schule.k1a, m_Schule.k1b};
    TheInfoAusgabe().SetVertretungsElemente(nullptr, &klassen);
    CHtmlVorlage vorlage(*maske, CHtmlVorlage::kTagesansicht);
    ASSERT_EQ(vorlage.WriteTagesSeiten(testenv::Datum(20240909), m_Schule.k1b), 0);
    ASSERT_EQ(vorlage.WriteTagesSeiten(testenv::Datum(20240909), m_Schule.k1a), 0);
    const std::string text = SeitenText(ordner / "w00001.htm");
    const GeleseneHtmlSeite seite = Seite("w00001.htm");
    EXPECT_EQ(seite.Attribute("a", "name"), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_NE(text.find("<b><big>10.9. Dienstag</big></b>"), std::string::npos);
    const std::vector<std::string> zellen = seite.ZellTexte();
    EXPECT_NE(std::find(zellen.begin(), zellen.end(), "1a"), zellen.end());
    // Four days without substitutions; 1b has none at all.
    const std::string keine = "Keine Vertretungen";
    EXPECT_EQ(std::count(zellen.begin(), zellen.end(), keine), 4);
    const std::vector<std::string> b = Seite("w00002.htm").ZellTexte();
    EXPECT_EQ(std::count(b.begin(), b.end(), keine), 5);
}

// The monitor pages of a day through the template, and the text lines.
TEST_F(HtmlVorlageSeitenTest, MonitorPagesAndTextLines)
{
    Vtr(20240910, 2, m_Schule.k1a);
    Vtr(20240910, 4, m_Schule.k2a);
    CInfoMonitorSettings monitor;
    monitor.m_nZeilen = 20;
    CHtmlVorlage vorlage(*maske, CHtmlVorlage::kAlleListe);
    vorlage.SetMonitor(&monitor);
    vorlage.m_strKopf = "<html><head><meta http-equiv=\"refresh\" content=\"4; URL=subst_000.htm\"></head><body>\n";
    vorlage.m_nNummerPos = static_cast<int>(vorlage.m_strKopf.find("000"));
    vorlage.m_strEnde = "</body></html>\n";
    ASSERT_EQ(vorlage.WriteMonitorSeiten(testenv::Datum(20240910), false), 0);
    ASSERT_EQ(vorlage.WriteMonitorSeiten(testenv::Datum(20240911), true), 0);
    EXPECT_EQ(vorlage.GetSeitenZahl(), 2);
    const std::vector<std::string> erster = Seite("subst_001.htm").ZellTexte();
    EXPECT_NE(std::find(erster.begin(), erster.end(), "2a"), erster.end());
    EXPECT_NE(SeitenText(ordner / "subst_001.htm").find("URL=subst_002.htm"), std::string::npos);
    EXPECT_NE(SeitenText(ordner / "subst_002.htm").find("URL=subst_001.htm"), std::string::npos);

    std::ostringstream text;
    vorlage.WriteText(text, testenv::Datum(20240909), testenv::Datum(20240913));
    std::vector<std::string> zeilen;
    std::istringstream ein(text.str());
    for (std::string zeile; std::getline(ein, zeile);)
        if (zeile.rfind("VTD\t", 0) == 0) zeilen.push_back(zeile);
    ASSERT_EQ(zeilen.size(), 2U) << text.str();
    EXPECT_NE(zeilen[0].find("\t1a\t"), std::string::npos) << zeilen[0];
    EXPECT_NE(zeilen[1].find("\t2a\t"), std::string::npos) << zeilen[1];
}

}  // namespace
