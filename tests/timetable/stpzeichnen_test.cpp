#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "support/kalenderuhr.h"
#include "support/paaufsicht.h"
#include "support/koppschule.h"
#include "support/schuljahrschule.h"
#include "support/testflaeche.h"
#include "base/zeichenmittel.h"
#include "model/schuljahr.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "model/daten.h"
#include "planning/pdlgstp.h"
#include "timetable/stp.h"
#include "timetable/stpfeld.h"
#include "timetable/stpliste.h"
#include "timetable/stplayout.h"
#include "timetable/stpzeichenoptionen.h"
#include "timetable/stpzeichnen.h"
#include "timetable/stpzelle.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Platziere;

// The recording painter with the colours of fills, lines and texts.
class CFarbFlaeche : public CTestFlaeche {
public:
    struct Fuellung {
        CRect rechteck;
        std::uint32_t farbe = 0;
        int folge = 0;  // the place in the drawing order
    };
    struct FarbText {
        std::string text;
        CRect clip;
        std::uint32_t farbe = 0;
        int gewicht = 0;
        bool unterstrichen = false;
        CPoint bezug;
        int zeilenHoehe = 0;
        int folge = 0;
    };
    std::vector<Fuellung> fuellFarben;
    std::vector<FarbText> farbTexte;
    std::vector<std::uint32_t> linienFarben;

    void Fuellen(const CRect& rechteck, std::uint32_t farbe) override
    {
        fuellFarben.push_back({rechteck, farbe, ++m_nFolge});
        CTestFlaeche::Fuellen(rechteck, farbe);
    }
    void Linie(CPoint von, CPoint bis, const CStift& stift) override
    {
        linienFarben.push_back(stift.farbe);
        CTestFlaeche::Linie(von, bis, stift);
    }
    void Text(const CSchrift& schrift, CPoint bezug, bool grundlinie, const CRect& clip, std::uint32_t farbe,
              std::string_view text) override
    {
        farbTexte.push_back(
            {std::string(text), clip, farbe, schrift.m_nGewicht, schrift.HasFlag(CSchrift::kUnterstrichen), bezug,
             schrift.m_nZeilenHoehe, ++m_nFolge});
        CTestFlaeche::Text(schrift, bezug, grundlinie, clip, farbe, text);
    }

    // The texts whose reference point lies in the rectangle.
    [[nodiscard]] std::vector<std::string> TexteIn(const CRect& r) const
    {
        std::vector<std::string> gefunden;
        for (const Schrieb& t : texte) {
            if (t.bezug.x >= r.left && t.bezug.x < r.right && t.bezug.y <= r.top && t.bezug.y > r.bottom) {
                gefunden.push_back(t.text);
            }
        }
        return gefunden;
    }
    // Whether a fill after the text covers its reference point.
    [[nodiscard]] bool Uebermalt(const FarbText& text) const
    {
        return std::any_of(fuellFarben.begin(), fuellFarben.end(), [&](const Fuellung& f) {
            return f.folge > text.folge && text.bezug.x >= f.rechteck.left && text.bezug.x < f.rechteck.right &&
                   text.bezug.y <= f.rechteck.top && text.bezug.y > f.rechteck.bottom;
        });
    }
    [[nodiscard]] bool Gefuellt(std::uint32_t farbe) const
    {
        return std::any_of(fuellFarben.begin(), fuellFarben.end(), [&](const Fuellung& f) { return f.farbe == farbe; });
    }
    [[nodiscard]] int Anzahl(const std::string& text) const
    {
        return static_cast<int>(std::count_if(texte.begin(), texte.end(), [&](const Schrieb& t) { return t.text == text; }));
    }

private:
    int m_nFolge = 0;
};

// Grid measures of the tests: heading column 100 wide, heading row 60
// high, cells 200 x 100.
constexpr int kKopfB = 100;
constexpr int kKopfH = 60;
constexpr int kZelleB = 200;
constexpr int kZelleH = 100;

int ZeichnenSlot(int tag, int periode) { return TheZeitraster().GetStundenNr(tag, periode); }

class StpZeichnenTest : public SchuljahrSchulTest {
protected:
    void SetUp() override
    {
        SchuljahrSchulTest::SetUp();
        TheZeitraster().m_aTage[1].m_strKurz = "Mon";
        TheZeitraster().m_aTage[1].m_strName = "Montag";
        // Fonts are measured on the recording painter, not taken from the
        // caches of earlier drawings.
        CZeichenMittel::Get().ClearFontCaches();
        CZeichenMittel::Get().SetZeichenKontext(nullptr);
    }

    // Adds a cell field of the kind at (x, y) to the class fields.
    static CStpFeld& Feld(CStp& stp, char art, int x = 0, int y = 0)
    {
        auto feld = std::make_unique<CStpFeld>(art);
        feld->m_nX = x;
        feld->m_nY = y;
        feld->m_nBreite = 50;
        CStpFeld& ref = *feld;
        stp.m_aKlaFelder.push_back(std::move(feld));
        return ref;
    }

    // The format laid out for the element with the test measures, the whole
    // grid shown.
    static std::unique_ptr<CStpLayout> Plan(CStp& stp, CStpEl* element, bool drucken = false)
    {
        auto layout = std::make_unique<CStpLayout>(stp);
        if (drucken) layout->m_nFlags |= CStpLayout::kDrucken;
        layout->Build(stp);
        layout->m_pElement = element;
        layout->m_nKopfBreite = kKopfB;
        layout->m_nKopfHoehe = kKopfH;
        layout->m_nZellBreite = kZelleB;
        layout->m_nZellHoehe = kZelleH;
        layout->m_nSpaltenProSeite = layout->m_nSpalten;
        layout->m_nZeilenProSeite = layout->m_nZeilen;
        layout->m_nSpaltenPassend = layout->m_nSpaltenTeil = layout->m_nSpalten;
        layout->m_nZeilenPassend = layout->m_nZeilenTeil = layout->m_nZeilen;
        // The last cell is selected: it stays empty in these tests.
        layout->SetSelection(layout->m_nZeilen, layout->m_nSpalten);
        return layout;
    }

    // Cell (row, column) of layout 1 (periods down, days across).
    static CRect Zelle(int periode, int tag)
    {
        const int x = kKopfB + (tag - 1) * kZelleB;
        const int y = -kKopfH - (periode - 1) * kZelleH;
        return {x, y, x + kZelleB, y - kZelleH};
    }

    static void Zeichne(CStp& stp, CStpLayout& layout, CFarbFlaeche& flaeche)
    {
        CStpZeichner zeichner(stp, layout, flaeche);
        zeichner.DrawStp();
    }
};

// ---- Grid -----------------------------------------------------------------------------

// The standard formats every school gets show the subject, teacher, room or
// class of a placed lesson, as their fields ask, and no begin or end time
// outside the minute timetable.
TEST_F(StpZeichnenTest, StandardFormatsShowTheLessonFieldsOfTheirKind)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}}, 1);
    m_Schule.r101->m_apUnterrichte.push_back(&unt);
    Platziere(unt, 0, ZeichnenSlot(1, 1));
    // The formats are measured in the recording painter's characters.
    CSchrift& standard = CZeichenMittel::Get().DefaultFont();
    const CSchrift vorher = standard;
    standard.m_nZeichenBreite = 10;
    standard.m_nZeilenHoehe = 30;
    TheDaten().CreateStdFormate();
    standard = vorher;
    const std::vector<std::string> einzeln{"DE"};
    const std::vector<std::string> klasse{"DE", "Hugo", "R101"};
    const struct {
        const char* format;
        CStpEl* element;
        std::vector<std::string> texte;
    } faelle[] = {
        {"Kla1", m_Schule.k1a, einzeln},         {"Kla1A", m_Schule.k1a, klasse},
        {"Kla1B", m_Schule.k1a, {"DE", "1)"}},        {"Kla1C", m_Schule.k1a, klasse},
        {"Kla10", m_Schule.k1a, einzeln},        {"Kla10A", m_Schule.k1a, klasse},
        {"Kla20A", m_Schule.k1a, klasse},        {"Kla30", m_Schule.k1a, einzeln},
        {"Kla-V1", m_Schule.k1a, einzeln},       {"Leh1", m_Schule.hugo, {"1a"}},
        {"Leh1A", m_Schule.hugo, {"1a", "DE", "R101"}}, {"Rau1", m_Schule.r101, {"Hugo"}},
        {"Rau1A", m_Schule.r101, {"Hugo", "1a", "DE"}},
    };
    for (const auto& fall : faelle) {
        CStp* stp = FindStp(fall.format);
        ASSERT_NE(stp, nullptr) << fall.format;
        auto layout = Plan(*stp, fall.element);
        CFarbFlaeche flaeche;
        Zeichne(*stp, *layout, flaeche);
        EXPECT_EQ(flaeche.TexteIn(Zelle(1, 1)), fall.texte) << fall.format;
    }
    TheDaten().m_apStpFenster.clear();
}

TEST_F(StpZeichnenTest, DrawsHeadingsAndCellTextsInTheirCells)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    Platziere(unt, 0, ZeichnenSlot(1, 1));
    Platziere(unt, 1, ZeichnenSlot(3, 3));
    CStp stp('K', 1);
    Feld(stp, 'F');
    Feld(stp, 'L', 0, -30);
    auto layout = Plan(stp, m_Schule.k1a);
    CFarbFlaeche flaeche;
    Zeichne(stp, *layout, flaeche);

    EXPECT_EQ(flaeche.TexteIn(Zelle(1, 1)), (std::vector<std::string>{"DE", "Hugo"}));
    EXPECT_EQ(flaeche.TexteIn(Zelle(3, 3)), (std::vector<std::string>{"DE", "Hugo"}));
    EXPECT_TRUE(flaeche.TexteIn(Zelle(1, 2)).empty());
    // Day headings across the heading row, period labels and times down the
    // heading column.
    EXPECT_EQ(flaeche.TexteIn({kKopfB, 0, kKopfB + kZelleB, -kKopfH}), std::vector<std::string>{"Mon"});
    const auto periode2 = flaeche.TexteIn({0, -kKopfH - kZelleH, kKopfB, -kKopfH - 2 * kZelleH});
    EXPECT_EQ(periode2.front(), "2");
    EXPECT_NE(std::find(periode2.begin(), periode2.end(), "8.55"), periode2.end());
    // A frame around the whole table (5 days x 6 periods).
    const CRect ganz{0, 0, kKopfB + 5 * kZelleB, -kKopfH - 6 * kZelleH};
    EXPECT_NE(std::find(flaeche.rechtecke.begin(), flaeche.rechtecke.end(), ganz), flaeche.rechtecke.end());
}

TEST_F(StpZeichnenTest, ScreenAndPaperColoursOfMarginsSelectionAndMarks)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    Platziere(unt, 0, ZeichnenSlot(1, 1));
    Platziere(unt, 1, ZeichnenSlot(2, 4));
    const CStpFarben farben;
    const struct {
        bool drucken;
        std::uint32_t rand;
        bool zustaende;
        int rahmen;
    } faelle[] = {{false, farben.knopf, true, 1}, {true, farben.weiss, false, 2}};
    for (const auto& fall : faelle) {
        CStp stp('K', 1);
        stp.m_nBelegtStil = CStpZeichner::kStilErhaben;
        Feld(stp, 'F');
        auto layout = Plan(stp, m_Schule.k1a, fall.drucken);
        layout->SetSelection(1, 1);
        CFarbFlaeche flaeche;
        CStpZeichner zeichner(stp, *layout, flaeche);
        zeichner.DrawStp();
        // The margin right of the grid.
        const auto rand = std::find_if(flaeche.fuellFarben.begin(), flaeche.fuellFarben.end(),
                                       [&](const auto& f) { return f.rechteck == zeichner.m_RandRechts; });
        ASSERT_NE(rand, flaeche.fuellFarben.end());
        EXPECT_EQ(rand->farbe, fall.rand) << fall.drucken;
        // The selected cell (Mo-1) and the cell sharing its lesson (Di-4).
        EXPECT_EQ(flaeche.Gefuellt(farben.ausgewaehlt), fall.zustaende) << fall.drucken;
        EXPECT_EQ(flaeche.Gefuellt(farben.markiert), fall.zustaende) << fall.drucken;
        const CRect ganz{0, 0, kKopfB + 5 * kZelleB, -kKopfH - 6 * kZelleH};
        EXPECT_EQ(std::count(flaeche.rechtecke.begin(), flaeche.rechtecke.end(), ganz) +
                      std::count_if(flaeche.rechtecke.begin(), flaeche.rechtecke.end(),
                                    [&](const CRect& r) { return r.left < 0 && r.top > 0; }),
                  fall.rahmen)
            << fall.drucken;
        // Printed raised fields get the dark-shadow edge; the screen the
        // etched one with the shadow.
        const std::uint32_t kante = fall.drucken ? farben.dunkel : farben.schatten;
        EXPECT_NE(std::find(flaeche.linienFarben.begin(), flaeche.linienFarben.end(), kante), flaeche.linienFarben.end());
    }
}

TEST_F(StpZeichnenTest, DoublePeriodIsOneCellOverTwoRows)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    Platziere(unt, 0, ZeichnenSlot(1, 1));
    Platziere(unt, 1, ZeichnenSlot(1, 2));
    CUnt& einzel = NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}}, 1);
    Platziere(einzel, 0, ZeichnenSlot(2, 1));
    CStp stp('K', 1);
    stp.m_nBelegtStil = CStpZeichner::kStilWeiss;
    stp.SetFlag(CStp::kFlachWeissGrau, true);
    Feld(stp, 'F');
    auto layout = Plan(stp, m_Schule.k1a);
    CFarbFlaeche flaeche;
    Zeichne(stp, *layout, flaeche);

    EXPECT_EQ(flaeche.Anzahl("DE"), 1);
    const auto de = flaeche.Mit("DE").front();
    const auto ma = flaeche.Mit("MA").front();
    // The text moves down into the two rows.
    EXPECT_LT(de.bezug.y - Zelle(1, 1).top, ma.bezug.y - Zelle(1, 2).top);
    EXPECT_GT(de.bezug.y, Zelle(2, 1).bottom);
    // The second pass fills the span over both rows, on top of the line
    // between them.
    const bool ueberZwei = std::any_of(flaeche.fuellFarben.begin(), flaeche.fuellFarben.end(), [](const CFarbFlaeche::Fuellung& f) {
        return f.rechteck.left > kKopfB && f.rechteck.right < kKopfB + kZelleB && f.rechteck.top > -kKopfH - kZelleH &&
               f.rechteck.bottom < -kKopfH - kZelleH - kZelleH / 2;
    });
    EXPECT_TRUE(ueberZwei);
}

// The selected double period holds the same lesson as the row it covers, so
// both take part in the run that draws the marks: the covered row must not
// be filled again over the span, on screen or on paper.
TEST_F(StpZeichnenTest, SelectedDoublePeriodStaysWholeOverBothRows)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    Platziere(unt, 0, ZeichnenSlot(1, 1));
    Platziere(unt, 1, ZeichnenSlot(1, 2));
    const CStpFarben farben;
    for (const bool drucken : {false, true}) {
        CStp stp('K', 1);
        Feld(stp, 'F');
        auto layout = Plan(stp, m_Schule.k1a, drucken);
        layout->SetSelection(1, 1);
        CFarbFlaeche flaeche;
        Zeichne(stp, *layout, flaeche);

        // The last fill under the middle of the second row is the span's,
        // reaching up into the first row.
        const CRect unten = Zelle(2, 1);
        const CPoint mitte{(unten.left + unten.right) / 2, (unten.top + unten.bottom) / 2};
        const CFarbFlaeche::Fuellung* zuletzt = nullptr;
        for (const CFarbFlaeche::Fuellung& f : flaeche.fuellFarben) {
            if (mitte.x >= f.rechteck.left && mitte.x < f.rechteck.right && mitte.y <= f.rechteck.top &&
                mitte.y > f.rechteck.bottom) {
                zuletzt = &f;
            }
        }
        ASSERT_NE(zuletzt, nullptr) << drucken;
        EXPECT_GT(zuletzt->rechteck.top, unten.top) << drucken;
        if (!drucken) EXPECT_EQ(zuletzt->farbe, farben.ausgewaehlt);
        // The text drawn last stays, its clip reaching down into the second
        // row.
        const auto de = std::find_if(flaeche.farbTexte.rbegin(), flaeche.farbTexte.rend(),
                                     [](const CFarbFlaeche::FarbText& t) { return t.text == "DE"; });
        ASSERT_NE(de, flaeche.farbTexte.rend()) << drucken;
        EXPECT_LT(de->clip.bottom, unten.top - kZelleH / 2) << drucken;
        EXPECT_FALSE(flaeche.Uebermalt(*de)) << drucken;
    }
}

TEST_F(StpZeichnenTest, LessonsSideBySideInAtMostThreeParts)
{
    CKla* klassen[] = {m_Schule.k1a, m_Schule.k1b, m_Schule.k2a};
    const struct {
        int lessons;
        int teile;
    } faelle[] = {{2, 2}, {3, 3}, {5, 3}};
    CFa* faecher[] = {m_Schule.de, m_Schule.ma, m_Schule.sp, m_Schule.de, m_Schule.ma};
    CLe* lehrer[] = {m_Schule.hugo, m_Schule.maier, m_Schule.schmidt, m_Schule.maier, m_Schule.hugo};
    int nummer = 1;
    for (std::size_t f = 0; f < std::size(faelle); ++f) {
        const auto& fall = faelle[f];
        for (int i = 0; i < fall.lessons; ++i) {
            CUnt& unt = NeuerUnt(nummer++, {{faecher[i], {klassen[f]}, lehrer[i]}}, 1);
            Platziere(unt, 0, ZeichnenSlot(2, 2));
        }
        CStp stp('K', 1);
        stp.SetFlag(CStp::kKollisionenEigenesFeld, true);
        stp.SetFlag(stpopt::kOhnePunkt, true);
        Feld(stp, 'L');
        auto layout = Plan(stp, klassen[f], true);
        CFarbFlaeche flaeche;
        Zeichne(stp, *layout, flaeche);
        const auto texte = flaeche.TexteIn(Zelle(2, 2));
        ASSERT_EQ(static_cast<int>(texte.size()), fall.teile) << fall.lessons;
        // Each part shows its own lesson, left to right.
        const int breite = kZelleB / fall.teile;
        for (int k = 0; k < fall.teile; ++k) {
            const CRect teil{Zelle(2, 2).left + k * breite, Zelle(2, 2).top, Zelle(2, 2).left + (k + 1) * breite,
                             Zelle(2, 2).bottom};
            const auto drin = flaeche.TexteIn(teil);
            ASSERT_EQ(drin.size(), 1U) << fall.lessons << " part " << k;
            // (cut to the field's width)
            EXPECT_TRUE(lehrer[k]->m_strName.starts_with(drin.front())) << fall.lessons << " part " << k;
        }
    }
}


TEST_F(StpZeichnenTest, DateTextsOutsideTheSchoolYearAndOnHolidays)
{
    testenv::NeueFerien("Herbstferien", CDatum::FromTag(TheSchuljahr().m_Beginn.GetTag() + 3).GetYmd(),
                        CDatum::FromTag(TheSchuljahr().m_Beginn.GetTag() + 3).GetYmd());
    TheSchuljahr().BuildKalender();
    CStp stp('K', 1);
    auto layout = Plan(stp, m_Schule.k1a);
    layout->Fill();
    layout->m_nFlags |= CStpLayout::kWochenModus;
    const int beginn = TheSchuljahr().m_Beginn.GetTag();
    const int ende = TheSchuljahr().m_Ende.GetTag();
    // Monday lies before the school year, Tuesday in it, Friday after it.
    const int tage[] = {beginn - 7, beginn + 1, beginn + 2, beginn + 3, ende + 5};
    for (int tag = 1; tag <= 5; ++tag) {
        for (int periode = 1; periode <= 6; ++periode) {
            layout->GetCell(periode, tag)->m_Datum = CDatum::FromTag(tage[tag - 1]);
        }
    }
    CFarbFlaeche flaeche;
    Zeichne(stp, *layout, flaeche);
    // One text per day, over the day's six periods.
    ASSERT_EQ(flaeche.Mit("Vor Schulbeginn").size(), 1U);
    const auto vor = flaeche.Mit("Vor Schulbeginn").front();
    EXPECT_EQ(vor.clip.left, Zelle(1, 1).left);
    EXPECT_EQ(vor.clip.bottom, Zelle(6, 1).bottom);
    ASSERT_EQ(flaeche.Mit("Nach Schulende").size(), 1U);
    EXPECT_EQ(flaeche.Mit("Nach Schulende").front().clip.left, Zelle(1, 5).left);
    EXPECT_TRUE(flaeche.TexteIn(Zelle(3, 2)).empty());
    // Thursday is a holiday: its name over the day.
    ASSERT_EQ(flaeche.Mit("Herbstferien").size(), 1U);
    EXPECT_EQ(flaeche.Mit("Herbstferien").front().clip.left, Zelle(1, 4).left);
}

// ---- Headings ---------------------------------------------------------------------------

TEST_F(StpZeichnenTest, PeriodTimesTakeTheLinesThatFit)
{
    // Lines of 26 units (a 9-point-like font of the recording painter).
    const struct {
        int hoehe;
        bool eineZeile;
        std::vector<std::string> texte;
    } faelle[] = {
        {90, false, {"8.00", "-", "8.45"}},
        {60, false, {"8.00", "8.45"}},
        {40, false, {"8.00"}},
        {40, true, {"8.00-8.45"}},
    };
    for (const auto& fall : faelle) {
        CStp stp('K', 1);
        stp.m_nKopfStil = CStpZeichner::kStilWeiss;
        stp.SetFlag(stpopt::kZeitEineZeile, fall.eineZeile);
        auto layout = Plan(stp, m_Schule.k1a);
        CFarbFlaeche flaeche;
        CStpZeichner zeichner(stp, *layout, flaeche);
        CSchrift schrift;
        schrift.m_nGroesse = 78;
        std::vector<std::string> texte;
        zeichner.DrawPeriodTimes({0, 0, 200, -fall.hoehe}, 1, 26, 3, schrift);
        for (const auto& t : flaeche.texte) texte.push_back(t.text);
        EXPECT_EQ(texte, fall.texte) << fall.hoehe;
        // Each line lies below the one before.
        for (std::size_t i = 1; i < flaeche.texte.size(); ++i) EXPECT_LT(flaeche.texte[i].bezug.y, flaeche.texte[i - 1].bezug.y);
    }
}

TEST_F(StpZeichnenTest, WeekdayTextsByCharacterCount)
{
    const struct {
        int zeichen;
        int optionen;
        std::string text;
    } faelle[] = {{0, 2, "Mon"}, {3, 2, "Mon"}, {2, 2, "Mo"}, {1, 2, "M"}, {2, 1, "Montag"}};
    for (const auto& fall : faelle) {
        CStp stp('K', 1);
        stp.m_nZeichenE = static_cast<std::int16_t>(fall.zeichen);
        auto layout = Plan(stp, m_Schule.k1a);
        CFarbFlaeche flaeche;
        const CStpZeichner zeichner(stp, *layout, flaeche);
        EXPECT_EQ(zeichner.DayText(1, fall.optionen), fall.text) << fall.zeichen;
    }
}

TEST_F(StpZeichnenTest, OverviewHeadingsNameTheElementsAndTheWeekHours)
{
    m_Schule.hugo->m_strLangname = "Hugo Huber";
    // A teacher's first name follows the long name after ", ".
    m_Schule.maier->m_strLangname = "Maier-Ost";
    m_Schule.maier->m_strVorname = "Eva";
    for (const bool nurKurz : {false, true}) {
        CStp stp('L', 30);
        stp.m_nZeichenA = 5;
        stp.m_nZeichenB = 20;
        stp.SetFlag(stpopt::kNurKurzname, nurKurz);
        auto layout = Plan(stp, nullptr);
        CFarbFlaeche flaeche;
        Zeichne(stp, *layout, flaeche);
        // Teachers across, one per column, in the heading row.
        const auto kopf = flaeche.TexteIn({kKopfB, 0, kKopfB + 3 * kZelleB, -kKopfH});
        EXPECT_NE(std::find(kopf.begin(), kopf.end(), "Hugo"), kopf.end()) << nurKurz;
        EXPECT_NE(std::find(kopf.begin(), kopf.end(), "Maier"), kopf.end()) << nurKurz;
        EXPECT_EQ(std::find(kopf.begin(), kopf.end(), "Hugo Huber") != kopf.end(), !nurKurz) << nurKurz;
        EXPECT_EQ(std::find(kopf.begin(), kopf.end(), "Maier-Ost, Eva") != kopf.end(), !nurKurz) << nurKurz;
        EXPECT_EQ(flaeche.TexteIn({kKopfB, 0, kKopfB + kZelleB, -kKopfH}).front(), "Hugo") << nurKurz;
        // The hours of the week down the heading column.
        EXPECT_EQ(flaeche.TexteIn({0, -kKopfH, kKopfB, -kKopfH - kZelleH}), std::vector<std::string>{"Mo-1"}) << nurKurz;
    }
}

TEST_F(StpZeichnenTest, WeekdayLineOverTheWeekHoursOfAnOverview)
{
    CStp stp('K', 20);
    stp.SetFlag(stpopt::kWochentagZeile, true);
    stp.m_nZeilenHoeheF = 30;
    auto layout = Plan(stp, nullptr);
    layout->m_nSpaltenProSeite = layout->m_nSpaltenPassend = layout->m_nSpaltenTeil = 8;
    CFarbFlaeche flaeche;
    Zeichne(stp, *layout, flaeche);
    // Monday's six hours, then two of Tuesday: each day named once above
    // its hours, the hours by their labels below.
    const CRect oben{kKopfB, 0, kKopfB + 8 * kZelleB, -30};
    EXPECT_EQ(flaeche.TexteIn(oben), (std::vector<std::string>{"Montag", TheZeitraster().GetTagDef(2)->m_strName}));
    const auto stunden = flaeche.TexteIn({kKopfB, -30, kKopfB + 8 * kZelleB, -kKopfH});
    EXPECT_EQ(stunden, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "1", "2"}));
    // Monday's box spans its six hours.
    const auto montag = flaeche.Mit("Montag").front();
    EXPECT_EQ(montag.clip.right, kKopfB + 6 * kZelleB);
}

TEST_F(StpZeichnenTest, ClassOfAGroupIsNamedByItsGroup)
{
    m_Schule.k1a->m_strHauptklasse = "G1";
    m_Schule.k1b->m_strHauptklasse = "G1";
    CStp stp('K', 20);
    stp.m_nZeichenA = 5;
    stp.m_nZeichenB = 20;
    auto layout = Plan(stp, nullptr);
    CFarbFlaeche flaeche;
    Zeichne(stp, *layout, flaeche);
    // Classes down the heading column: short name above, group or long name
    // below.
    const auto kopf = [&](int zeile) {
        return flaeche.TexteIn({0, -kKopfH - (zeile - 1) * kZelleH, kKopfB, -kKopfH - zeile * kZelleH});
    };
    EXPECT_EQ(kopf(1), (std::vector<std::string>{"1a", "1a+1b"}));
    EXPECT_EQ(kopf(2), (std::vector<std::string>{"1b", "1a+1b"}));
    const auto dritte = kopf(3);
    EXPECT_EQ(dritte.front(), "2a");
    EXPECT_EQ(std::find(dritte.begin(), dritte.end(), "1a+1b"), dritte.end());
}

TEST_F(StpZeichnenTest, WeekColumnsCountSchoolOrCalendarWeeks)
{
    for (const bool kalender : {false, true}) {
        CStp stp('K', 11);
        stp.SetFlag(stpopt::kWochenKopf, true);
        stp.SetFlag(stpopt::kKalenderwoche, kalender);
        auto layout = Plan(stp, m_Schule.k1a);
        CFarbFlaeche flaeche;
        Zeichne(stp, *layout, flaeche);
        const auto woche = [&](int spalte) {
            return flaeche.TexteIn({kKopfB + (spalte - 1) * kZelleB, 0, kKopfB + spalte * kZelleB, -kKopfH});
        };
        // The school year starts on Monday 2 September 2024, calendar week 36.
        EXPECT_EQ(woche(1), std::vector<std::string>{kalender ? "36" : "1"});
        // The corner names the count (cut to the heading column).
        const auto ecke = flaeche.TexteIn({0, 0, kKopfB, -kKopfH});
        ASSERT_EQ(ecke.size(), 1U);
        EXPECT_TRUE(std::string(kalender ? "Kalenderwoche" : "Schulwoche").starts_with(ecke.front())) << ecke.front();
    }
}

// The second heading line of the overview (the weekdays over the week
// hours) and of the week layout (over the week numbers): the heading grows
// for the fonts below the line, every column heading stands whole in its
// box on one side of the line, no later box paints over it, and a weekday
// box has no column line through it.
TEST_F(StpZeichnenTest, HeadingsBesideASecondHeadingLineStandWholeInTheirBoxes)
{
    constexpr int kZweite = 30;
    const struct {
        int form;
        std::uint32_t option;
        std::vector<std::string> unten;  // the first headings below the line
    } faelle[] = {
        {20, stpopt::kWochentagZeile, {"1", "2", "3", "4", "5", "6", "1"}},
        {11, stpopt::kWochenKopf, {"1"}},
    };
    for (const auto& fall : faelle) {
        CStp stp('K', fall.form);
        stp.SetFlag(fall.option, true);
        stp.SetFlag(CStp::kFlachWeissGrau, true);
        stp.m_nZeilenHoeheF = stp.m_nZeilenHoeheH = kZweite;
        auto layout = Plan(stp, fall.form == 11 ? m_Schule.k1a : nullptr);
        // The heading height the layout took from the format before its
        // fonts were measured: too low for two lines.
        stp.m_nKopfHoehe = layout->m_nKopfHoehe = 40;
        CFarbFlaeche flaeche;
        CStpZeichner zeichner(stp, *layout, flaeche);
        zeichner.DrawStp();
        const int kopf = zeichner.KopfHoehe();
        std::vector<std::string> oben;
        std::vector<std::string> unten;
        for (const auto& text : flaeche.farbTexte) {
            if (text.clip.left < kKopfB || text.clip.bottom < -kopf) continue;
            SCOPED_TRACE(std::to_string(fall.form) + " " + text.text);
            EXPECT_GE(text.clip.top - text.clip.bottom, text.zeilenHoehe);
            EXPECT_FALSE(flaeche.Uebermalt(text));
            if (text.clip.bottom >= -kZweite) oben.push_back(text.text);
            else if (text.clip.top <= -kZweite) unten.push_back(text.text);
            else ADD_FAILURE() << "across the second line";
        }
        // The weekdays above the week hours, one each; nothing over the
        // weeks.
        if (fall.form == 20) {
            ASSERT_EQ(oben.size(), static_cast<std::size_t>(TheZeitraster().GetTage()));
            EXPECT_EQ(oben.front(), "Montag");
        } else {
            EXPECT_TRUE(oben.empty()) << oben.front();
        }
        ASSERT_GE(unten.size(), fall.unten.size()) << fall.form;
        EXPECT_EQ(std::vector<std::string>(unten.begin(), unten.begin() + static_cast<std::ptrdiff_t>(fall.unten.size())), fall.unten) << fall.form;
        if (fall.form != 20) continue;
        // Monday's box spans its six hours without a line through it.
        const CRect montag{kKopfB, 0, kKopfB + 6 * kZelleB, -kZweite};
        for (const auto& linie : flaeche.linien) {
            const bool senkrecht = linie.von.x == linie.bis.x;
            EXPECT_FALSE(senkrecht && linie.von.x > montag.left && linie.von.x < montag.right &&
                         std::max(linie.von.y, linie.bis.y) > montag.bottom)
                << linie.von.x;
        }
    }
}

// ---- Cell fields ------------------------------------------------------------------------

TEST_F(StpZeichnenTest, SharedPeriodDotAndFixedStar)
{
    // Mo-1: one lesson of two classes; Di-1: a fixed lesson of 1a alone.
    CUnt& geteilt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a, m_Schule.k1b}, m_Schule.hugo}}, 1);
    Platziere(geteilt, 0, ZeichnenSlot(1, 1));
    CUnt& fix = NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}}, 1);
    fix.m_nFlags |= CUnt::kFixiert;
    Platziere(fix, 0, ZeichnenSlot(2, 1));
    const struct {
        bool ohnePunkt;
        bool stern;
        std::vector<std::string> mo;
        std::vector<std::string> di;
    } faelle[] = {
        {false, true, {"DE.", "Hugo"}, {"*MA", "Maier"}},
        {true, true, {"DE", "Hugo"}, {"*MA", "Maier"}},
        {false, false, {"DE.", "Hugo"}, {"MA", "Maier"}},
    };
    for (const auto& fall : faelle) {
        CStp stp('K', 1);
        stp.SetFlag(stpopt::kOhnePunkt, fall.ohnePunkt);
        stp.SetFlag(CStp::kFlag40, fall.stern);
        Feld(stp, 'F').m_nBreite = 100;
        Feld(stp, 'L', 0, -30).m_nBreite = 100;
        auto layout = Plan(stp, m_Schule.k1a);
        CFarbFlaeche flaeche;
        Zeichne(stp, *layout, flaeche);
        EXPECT_EQ(flaeche.TexteIn(Zelle(1, 1)), fall.mo) << fall.ohnePunkt << fall.stern;
        EXPECT_EQ(flaeche.TexteIn(Zelle(1, 2)), fall.di) << fall.ohnePunkt << fall.stern;
    }
    // A fixed placement counts like a fixed lesson.
    fix.m_nFlags &= ~CUnt::kFixiert;
    CStp stp('K', 1);
    Feld(stp, 'F');
    auto layout = Plan(stp, m_Schule.k1a);
    layout->Fill();
    layout->GetCell(1, 2)->m_apStd.front()->m_nFlags |= CUntStd::kFixiert;
    CFarbFlaeche flaeche;
    Zeichne(stp, *layout, flaeche);
    EXPECT_EQ(flaeche.TexteIn(Zelle(1, 2)), std::vector<std::string>{"*MA"});
}

TEST_F(StpZeichnenTest, ChangedCellsShowTheirChange)
{
    m_Schule.ma->m_strName = "!Ma";
    CUnt& ma = NeuerUnt(1, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}}, 1);
    Platziere(ma, 0, ZeichnenSlot(1, 1));
    CUnt& de = NeuerUnt(2, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 1);
    Platziere(de, 0, ZeichnenSlot(2, 1));
    const CStpFarben farben;
    const struct {
        std::uint32_t option;
        std::string ma;
        std::string de;
        int gewicht;
        bool unterstrichen;
        bool rot;
    } faelle[] = {
        {stpopt::kAenderungFett, "Ma", "DE", 700, false, false},
        {stpopt::kAenderungAusruf, "!Ma", "!DE!", 400, false, false},
        {stpopt::kAenderungUnterstr, "Ma", "DE", 400, true, false},
        {CStp::kGeaendertRot, "Ma", "DE", 400, false, true},
    };
    for (const auto& fall : faelle) {
        CStp stp('K', 1);
        stp.SetFlag(CStp::kVergleichsMarke, true);
        stp.SetFlag(fall.option, true);
        Feld(stp, 'F').m_Schrift.m_nGewicht = 400;
        auto layout = Plan(stp, m_Schule.k1a);
        layout->Fill();
        for (int tag : {1, 2}) layout->GetCell(1, tag)->m_nZustand |= CStpZelle::kAenderung;
        CFarbFlaeche flaeche;
        Zeichne(stp, *layout, flaeche);
        ASSERT_EQ(flaeche.farbTexte.size() >= 2, true);
        const auto text = [&](int tag) {
            for (const auto& t : flaeche.farbTexte) {
                if (t.clip.left >= Zelle(1, tag).left && t.clip.left < Zelle(1, tag).right && t.clip.top < -kKopfH) return t;
            }
            return CFarbFlaeche::FarbText{};
        };
        EXPECT_EQ(text(1).text, fall.ma) << fall.option;
        EXPECT_EQ(text(2).text, fall.de) << fall.option;
        EXPECT_EQ(text(1).gewicht, fall.gewicht) << fall.option;
        EXPECT_EQ(text(1).unterstrichen, fall.unterstrichen) << fall.option;
        EXPECT_EQ(text(1).farbe == farben.geaendertText, fall.rot) << fall.option;
    }
    // Without the comparison (and outside substitution planning) nothing
    // changes.
    CStp stp('K', 1);
    stp.SetFlag(stpopt::kAenderungFett, true);
    Feld(stp, 'F');
    auto layout = Plan(stp, m_Schule.k1a);
    layout->Fill();
    layout->GetCell(1, 1)->m_nZustand |= CStpZelle::kAenderung;
    CFarbFlaeche flaeche;
    Zeichne(stp, *layout, flaeche);
    EXPECT_EQ(flaeche.TexteIn(Zelle(1, 1)), std::vector<std::string>{"!Ma"});
}

// A changed cell takes the changed-cell background only while the hidden
// planning grid has a current column that is no target, and only when the
// format shows changes in colour.
TEST_F(StpZeichnenTest, AChangedCellIsColouredWhileThePlanningGridsColumnIsNoTarget)
{
    CUnt& ma = NeuerUnt(1, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}}, 1);
    Platziere(ma, 0, ZeichnenSlot(1, 1));
    const CStpFarben farben;
    const auto grund = [&](CStp& stp, CStpLayout& layout) {
        layout.Fill();
        layout.GetCell(1, 1)->m_nZustand |= CStpZelle::kAenderung;
        CFarbFlaeche flaeche;
        Zeichne(stp, layout, flaeche);
        return layout.GetCell(1, 1)->m_nHintergrund;
    };
    CStp stp('K', 1);
    stp.SetFlag(CStp::kVergleichsMarke, true);
    stp.SetFlag(CStp::kGeaendertRot, true);
    Feld(stp, 'F');
    auto layout = Plan(stp, m_Schule.k1a);
    // Without the planning grid the cell keeps its face.
    EXPECT_NE(grund(stp, *layout), farben.geaendertGrund);
    CPDlgStp& grid = layout->EnsurePlanningGrid();
    layout->MarkPossibleSlots(ma, ZeichnenSlot(1, 1), 1);
    int ziel = 0;
    int keinZiel = 0;
    for (int slot = 1; slot <= ZeichnenSlot(5, 6); ++slot) {
        const CPDlgSpalte* spalte = grid.GetSpalte(slot);
        if (spalte == nullptr) continue;
        (spalte->IstMoeglich() ? ziel : keinZiel) = slot;
    }
    ASSERT_NE(ziel, 0);
    ASSERT_NE(keinZiel, 0);
    grid.m_nAktStunde = keinZiel;
    EXPECT_EQ(grund(stp, *layout), farben.geaendertGrund);
    EXPECT_EQ(layout->GetCell(1, 1)->m_nVordergrund, farben.geaendertText);
    grid.m_nAktStunde = ziel;
    EXPECT_NE(grund(stp, *layout), farben.geaendertGrund);
    // Without the colour option the cell keeps its face.
    grid.m_nAktStunde = keinZiel;
    stp.SetFlag(CStp::kGeaendertRot, false);
    EXPECT_NE(grund(stp, *layout), farben.geaendertGrund);
}

TEST_F(StpZeichnenTest, FieldsOutsideTheCellAreLeftOutAndCrossFieldsMarkOccupiedCells)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    Platziere(unt, 0, ZeichnenSlot(1, 1));
    Platziere(unt, 1, ZeichnenSlot(4, 5));
    CStp stp('K', 1);
    Feld(stp, 'F', 0, -40);            // inside
    Feld(stp, 'L', 0, -90);            // its line far below the cell
    Feld(stp, 'F', 170, -10);          // most of it right of the cell
    CStpFeld& kreuz = Feld(stp, ')');  // a cross field: "x" in occupied cells
    // (the bare centred word 132 is the layout's own mark of a single field)
    kreuz.m_nZeichenFlags = 0x96;
    auto layout = Plan(stp, m_Schule.k1a, true);
    CFarbFlaeche flaeche;
    Zeichne(stp, *layout, flaeche);
    EXPECT_EQ(flaeche.TexteIn(Zelle(1, 1)), (std::vector<std::string>{"DE", "x"}));
    EXPECT_EQ(flaeche.TexteIn(Zelle(5, 4)), (std::vector<std::string>{"DE", "x"}));
    EXPECT_EQ(flaeche.Anzahl("x"), 2);
    EXPECT_EQ(flaeche.Anzahl("Hugo"), 0);
    EXPECT_EQ(flaeche.Anzahl("1a"), 0);
}

// A teacher's supervision stands over the top edge of the period after its
// break, in the break colours unless a black-and-white format is printed;
// class timetables show none, and the break row repeats no other field.
TEST_F(StpZeichnenTest, TeacherTimetablesShowTheirBreakSupervisions)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 1);
    Platziere(unt, 0, ZeichnenSlot(1, 1));
    testpa::Aufsicht(*m_Schule.aula, 1, 2, 15, m_Schule.hugo);   // Monday, before period 2
    testpa::Aufsicht(*m_Schule.aula, 3, 4, 15, m_Schule.maier);  // another teacher's
    const CStpFarben farben;
    const struct {
        char art;
        CStpEl* element;
        bool schwarzWeiss;
        int aufsichten;
    } faelle[] = {
        {'L', m_Schule.hugo, false, 1},
        {'L', m_Schule.hugo, true, 1},
        {'K', m_Schule.k1a, false, 0},
    };
    for (const auto& fall : faelle) {
        CStp stp(fall.art, 1);
        stp.SetFlag(stpopt::kSchwarzWeiss, fall.schwarzWeiss);
        auto& felder = fall.art == 'L' ? stp.m_aLeFelder : stp.m_aKlaFelder;
        for (const char art : {'F', 'H'}) {
            auto feld = std::make_unique<CStpFeld>(art);
            feld->m_nBreite = 100;
            if (art == 'H') {
                feld->m_nX = 50;
                feld->m_nY = 15;  // over the top edge
            }
            felder.push_back(std::move(feld));
        }
        auto layout = Plan(stp, fall.element, fall.schwarzWeiss);
        CFarbFlaeche flaeche;
        Zeichne(stp, *layout, flaeche);
        EXPECT_EQ(flaeche.Anzahl("DE"), 1) << fall.art;
        EXPECT_EQ(flaeche.Anzahl("Aula"), fall.aufsichten) << fall.art;
        for (const auto& text : flaeche.farbTexte) {
            if (text.text != "Aula") continue;
            const CRect montag2 = Zelle(2, 1);
            EXPECT_TRUE(text.bezug.x >= montag2.left && text.bezug.x < montag2.right);
            EXPECT_LT(std::abs(text.bezug.y - montag2.top), kZelleH / 2) << text.bezug.y;
            EXPECT_EQ(text.farbe == farben.pauseText, !fall.schwarzWeiss);
        }
    }
}

}  // namespace
