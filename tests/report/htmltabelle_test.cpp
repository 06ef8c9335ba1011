// The HTML table of lists and timetables: cells, spans cut at the table's
// edge and at group starts, covered cells, parts, line breaks between
// fragments and escaping of every text fragment.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/schrift.h"
#include "report/htmltabelle.h"
#include "report/liste.h"

namespace {

class HtmlTabelleTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (m_Tabelle.IsAktiv()) (void)m_Tabelle.Write();
    }

    CListe m_Liste;
    CHtmlTabelle m_Tabelle;
};

std::size_t HtmlTabZaehlen(const std::string& text, const std::string& muster)
{
    std::size_t n = 0;
    for (std::size_t pos = text.find(muster); pos != std::string::npos; pos = text.find(muster, pos + 1)) ++n;
    return n;
}

TEST_F(HtmlTabelleTest, SpansCoverTheirNeighboursUpToTheEdgeOrAGroupStart)
{
    m_Tabelle.Init(&m_Liste, 3, 3);
    m_Tabelle.SetZelle(1, 2);
    m_Tabelle.SetSpanne(5, CHtmlTabelle::kSpalten);  // cut to 2 by the edge
    m_Tabelle.SetZelle(1, 3);
    m_Tabelle.AddText(nullptr, "weg", 0, 0, std::nullopt, 0);
    m_Tabelle.SetZelle(3, 1);
    m_Tabelle.SetSpanne(1, CHtmlTabelle::kGruppe);
    m_Tabelle.SetZelle(2, 1);
    m_Tabelle.SetSpanne(2, 0);  // stops at the group start below
    m_Tabelle.SetZelle(2, 2);
    m_Tabelle.SetSpanne(2, 0);
    // Outside the table nothing is recorded.
    EXPECT_EQ(m_Tabelle.SetZelle(4, 1), nullptr);
    m_Tabelle.AddText(nullptr, "nirgends", 0, 0, std::nullopt, 0);
    const std::string html = m_Tabelle.Write();
    EXPECT_NE(html.find("colspan=2"), std::string::npos);
    EXPECT_EQ(html.find("colspan=5"), std::string::npos);
    EXPECT_EQ(HtmlTabZaehlen(html, "rowspan=2"), 1U);
    EXPECT_EQ(html.find("weg"), std::string::npos);
    EXPECT_EQ(html.find("nirgends"), std::string::npos);
    // Row 1: 2 cells, row 2: 3, row 3: 2 (column 2 covered).
    EXPECT_EQ(HtmlTabZaehlen(html, "<TD"), 7U);
    EXPECT_FALSE(m_Tabelle.IsAktiv());
}

TEST_F(HtmlTabelleTest, FragmentsAreEscapedAndOnlyTheWritersBreaksAreMarkup)
{
    CSchrift fett;
    fett.m_sFaceName = "Ar\"ial";
    fett.m_nGewicht = 700;
    m_Tabelle.Init(&m_Liste, 1, 2);
    m_Tabelle.SetZelle(1, 1);
    m_Tabelle.AddText(&fett, "<b>Mo</b>", 1, 1, std::nullopt, 0);
    m_Tabelle.AddText(&fett, "08:00", 1, 2, std::nullopt, 0);
    m_Tabelle.AddText(&fett, "A & B", 0, 0, std::nullopt, CHtmlTabelle::kNeueZeile);
    m_Tabelle.SetZelle(1, 2);
    m_Tabelle.AddText(nullptr, "Vor Schul<BR>beginn", 0, 0, std::nullopt, CHtmlTabelle::kLeerUmbruch);
    m_Tabelle.AddText(nullptr, "", 0, 0, std::nullopt, 0);
    const std::string html = m_Tabelle.Write();
    EXPECT_NE(html.find("face=\"Ar&quot;ial\""), std::string::npos);
    // Bold only for the first fragment; fragments of one line side by side, a new
    // line after the writer's own break.
    // The cell's font tag comes before its first fragment and is closed
    // with the cell.
    EXPECT_NE(html.find("<TD align=center><font size=\"2\" face=\"Ar&quot;ial\">\n<B>&lt;b&gt;Mo&lt;/b&gt;</B>\n"
                        "&nbsp;&nbsp;08:00\n<BR>A &amp; B\n</font> </TD>\n"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("A &amp; B"), std::string::npos);
    EXPECT_NE(html.find(">Vor<BR>Schul&lt;BR&gt;beginn\n</TD>"), std::string::npos);
    EXPECT_EQ(HtmlTabZaehlen(html, "<B>"), 1U);
}

TEST_F(HtmlTabelleTest, TimetableCellsTakeTheirPartsAndTheElementBackground)
{
    CHtmlTabellenFormat format;
    format.bStundenplan = true;
    format.bErweitert = true;
    format.bUmbruch = false;
    m_Tabelle.Init(&m_Liste, 2, 2, format);
    m_Tabelle.SetZelle(1, 2);
    m_Tabelle.AddText(nullptr, "Mo", 0, 0, std::nullopt, 0);
    m_Tabelle.SetZelle(2, 2);
    m_Tabelle.SetTeil(1, 2);
    m_Tabelle.AddText(nullptr, "DE", 0, 1, 0x336699U, 0);
    m_Tabelle.SetTeil(2, 2);
    m_Tabelle.AddText(nullptr, "MA", 0, 1, std::nullopt, 0);
    const std::string html = m_Tabelle.Write();
    // Heading row: centred, no wrap, over the six columns of its day; the
    // parts are cells of their own, three columns each.
    EXPECT_NE(html.find("<TD colspan=6 align=center nowrap=1>Mo\n</TD>"), std::string::npos) << html;
    EXPECT_EQ(HtmlTabZaehlen(html, "<TD colspan=3 align=center nowrap=1"), 2U) << html;
    // Each part keeps its element's background (0x00BBGGRR written red first).
    EXPECT_EQ(HtmlTabZaehlen(html, "nowrap=1 bgcolor="), 1U);
    EXPECT_LT(html.find("<TD colspan=3 align=center nowrap=1 bgcolor=\"#996633\">"), html.find("DE"));
    EXPECT_LT(html.find("DE"), html.find("MA"));
}

// Cells in parts: each grid column right of the label column is six HTML
// columns; the parts share them, spans multiply, and a cell's span holds
// for each of its parts and covers the whole cell it runs into.
TEST_F(HtmlTabelleTest, CellsInPartsShareTheSixColumnsOfTheirGridColumn)
{
    const std::string l = "<TD align=center>";  // the label column keeps one HTML column
    const std::string c2 = "<TD colspan=2 align=center>";
    const std::string c3 = "<TD colspan=3 align=center>";
    const std::string c6 = "<TD colspan=6 align=center>";
    struct Fall {
        const char* name;
        bool teileFormat;
        int teile;         // parts of cell (2,2); 0 whole
        int kopfSpanne;    // column span of the heading cell (1,2)
        int zeilenSpanne;  // row span of cell (2,2)
        std::vector<std::string> zellen;  // the cell tags, row by row
    };
    const Fall faelle[] = {
        {"whole cells", false, 0, 1, 1, {l, l, l, l, l, l}},
        {"whole cell, format in parts", true, 0, 1, 1, {l, c6, l, c6, l, c6}},
        {"two parts", false, 2, 1, 1, {l, c6, l, c3, c3, l, c6}},
        {"three parts, heading over two days", true, 3, 2, 1, {l, "<TD colspan=12 align=center>", l, c2, c2, c2,
                                                                "<TD colspan=6>", l, c6, c6}},
        {"two parts over two periods", true, 2, 1, 2,
         {l, c6, l, "<TD colspan=3 rowspan=2 align=center>", "<TD colspan=3 rowspan=2 align=center>", l}},
    };
    for (const Fall& fall : faelle) {
        CHtmlTabellenFormat format;
        format.bStundenplan = true;
        format.bTeile = fall.teileFormat;
        const int spalten = fall.kopfSpanne > 1 ? 3 : 2;
        m_Tabelle.Init(&m_Liste, 3, spalten, format);
        for (int s = 1; s <= spalten; ++s) {
            m_Tabelle.SetZelle(1, s);
            m_Tabelle.AddText(nullptr, "Kopf", 0, 0, std::nullopt, 0);
            if (s == 2) m_Tabelle.SetSpanne(fall.kopfSpanne, CHtmlTabelle::kSpalten);
            m_Tabelle.SetZelle(3, s);
            if (s > 1) m_Tabelle.AddText(nullptr, "unten", 0, 0, std::nullopt, 0);
        }
        m_Tabelle.SetZelle(2, 2);
        m_Tabelle.SetSpanne(fall.zeilenSpanne, 0);
        for (int k = 1; k <= std::max(fall.teile, 1); ++k) {
            if (fall.teile > 0) m_Tabelle.SetTeil(k, fall.teile);
            m_Tabelle.AddText(nullptr, "T" + std::to_string(k), 0, 0, std::nullopt, 0);
        }
        const std::string html = m_Tabelle.Write();
        std::vector<std::string> zellen;
        for (std::size_t pos = html.find("<TD"); pos != std::string::npos; pos = html.find("<TD", pos + 1))
            zellen.push_back(html.substr(pos, html.find('>', pos) - pos + 1));
        EXPECT_EQ(zellen, fall.zellen) << fall.name << "\n" << html;
        EXPECT_EQ(html.find("unten") != std::string::npos, fall.zeilenSpanne == 1) << fall.name;
        EXPECT_EQ(html.find("T3") != std::string::npos, fall.teile == 3) << fall.name;
    }
}

}  // namespace

// The database working mode: empty content cells run together along the
// time axis up to text, a group start or the edge; heading cells never.
TEST_F(HtmlTabelleTest, EmptyCellsSpanAlongTheTimeAxisInTheDatabaseMode)
{
    struct Fall {
        const char* name;
        int leer;
        std::vector<std::string> spannen;  // the span attributes, in order
        std::size_t zellen;                // the cells written
    };
    const Fall faelle[] = {
        {"none", CHtmlTabellenFormat::kLeerKeine, {}, 15},
        // Column 2: row 2 text, rows 3-5 empty; column 3: row 3 text, row 5
        // a group start.
        {"down", CHtmlTabellenFormat::kLeerLaengs, {"rowspan=3"}, 13},
        // Row 2: column 2 text, column 3 empty (one cell only); row 4:
        // both empty; row 5: column 3 a group start.
        {"across", CHtmlTabellenFormat::kLeerQuer, {"colspan=2"}, 14},
    };
    for (const Fall& fall : faelle) {
        CHtmlTabellenFormat format;
        format.bStundenplan = true;
        format.nLeerSpannen = fall.leer;
        m_Tabelle.Init(&m_Liste, 5, 3, format);
        for (int s = 1; s <= 3; ++s) {
            m_Tabelle.SetZelle(1, s);
            m_Tabelle.AddText(nullptr, "Kopf", 0, 0, std::nullopt, 0);  // heading row
        }
        m_Tabelle.SetZelle(2, 2);
        m_Tabelle.AddText(nullptr, "D", 0, 0, std::nullopt, 0);
        m_Tabelle.SetZelle(3, 3);
        m_Tabelle.AddText(nullptr, "E", 0, 0, std::nullopt, 0);
        m_Tabelle.SetZelle(5, 3);
        m_Tabelle.SetSpanne(1, CHtmlTabelle::kGruppe);
        const std::string html = m_Tabelle.Write();
        std::vector<std::string> spannen;
        for (const char* art : {"rowspan=", "colspan="}) {
            for (std::size_t pos = html.find(art); pos != std::string::npos; pos = html.find(art, pos + 1))
                spannen.push_back(html.substr(pos, std::string(art).size() + 1));
        }
        EXPECT_EQ(spannen, fall.spannen) << fall.name;
        // Every row keeps its label cell; the table still parses as rows.
        EXPECT_EQ(HtmlTabZaehlen(html, "<TR>"), 5U) << fall.name;
        EXPECT_EQ(HtmlTabZaehlen(html, "<TD"), fall.zellen) << fall.name;
    }
}

TEST_F(HtmlTabelleTest, APlainCellTakesTheSecondFragmentsFontInTheDatabaseMode)
{
    CSchrift erste;
    erste.m_sFaceName = "Arial";
    erste.m_nGroesse = 90;
    CSchrift zweite = erste;
    zweite.m_sFaceName = "Courier";
    for (const bool zweiteSchrift : {false, true}) {
        CHtmlTabellenFormat format;
        format.bSchriftZweitesStueck = zweiteSchrift;
        m_Tabelle.Init(&m_Liste, 1, 2, format);
        m_Tabelle.SetZelle(1, 1);
        m_Tabelle.AddText(&erste, "Ma", 1, 1, std::nullopt, 0);
        m_Tabelle.AddText(&zweite, "Hugo", 1, 2, std::nullopt, 0);
        m_Tabelle.SetZelle(1, 2);
        m_Tabelle.AddText(&erste, "allein", 1, 1, std::nullopt, 0);  // one fragment: its own font
        const std::string html = m_Tabelle.Write();
        EXPECT_EQ(HtmlTabZaehlen(html, "face=\"Courier\""), zweiteSchrift ? 1U : 0U) << zweiteSchrift;
        EXPECT_EQ(HtmlTabZaehlen(html, "face=\"Arial\""), zweiteSchrift ? 1U : 2U) << zweiteSchrift;
    }
}
