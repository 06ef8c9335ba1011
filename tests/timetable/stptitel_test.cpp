// The title above a single timetable: the texts of its fields for the
// layout's element and the title's height.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/schriftschaetzkontext.h"
#include "model/kla.h"
#include "model/le.h"
#include "support/datenschule.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/stptitel.h"

namespace {

class StpTitelTest : public DatenDateiTest {
protected:
    void SetUp() override
    {
        DatenDateiTest::SetUp();
        klasse = static_cast<CKla*>(datenschule::Neu('K', "5a", "Klasse 5a"));
        datenschule::Neu('K', "5b", "Klasse 5b");
        auto* hu = static_cast<CLe*>(datenschule::Neu('L', "Hu", "Huber"));
        hu->m_strVorname = "Hans";
        layout.m_pElement = klasse;
    }

    std::string Text(char art, bool lang = false) const
    {
        CStpFeld feld(art);
        if (lang) feld.m_nOptionen = CStpFeld::kLangname;
        return feld.GetUeberschriftText(layout);
    }

    CKla* klasse = nullptr;
    CStp stp;
    CStpLayout layout{stp};
};

TEST_F(StpTitelTest, ClassTeacherByShortNameOrTheStoredText)
{
    klasse->m_strKlassenlehrer = "Hu und Frau Meier";
    EXPECT_EQ(Text('N', true), "Huber Hans");  // found by the text up to the first blank
    klasse->m_strKlassenlehrer = "Xy";
    EXPECT_EQ(Text('N'), "Xy");
    EXPECT_EQ(Text('n', true), "Xy");
}

TEST_F(StpTitelTest, NameFixedTextAndDateRange)
{
    EXPECT_EQ(Text('t'), "5a");
    EXPECT_EQ(Text('t', true), "Klasse 5a");
    CStpFeld fest('x');
    fest.m_strText = "Stundenplan";
    EXPECT_EQ(fest.GetUeberschriftText(layout), "Stundenplan");

    layout.m_nVonTag = testenv::Datum(20240902).GetTag();
    layout.m_nBisTag = testenv::Datum(20241206).GetTag();
    const std::string lang = Text('z', true);
    const std::string kurz = Text('z');
    EXPECT_NE(lang.find(" - "), std::string::npos);
    EXPECT_EQ(lang.find("2024"), lang.find(" - ") - 4);  // the first day with its year
    EXPECT_EQ(lang.rfind("2024"), lang.size() - 4);
    EXPECT_NE(kurz.find(" - "), std::string::npos);
    EXPECT_EQ(kurz.find("2024"), std::string::npos);
    // Without several periods the period field is empty.
    EXPECT_EQ(Text('P'), "");
}

TEST_F(StpTitelTest, AClassGroupShowsTheGroupAndTheSharedLongName)
{
    layout.m_strGruppenText = "5a+5b";
    EXPECT_EQ(Text('t'), "5a+5b");
    EXPECT_EQ(Text('t', true), "Klasse 5");
    layout.m_strGruppenText = "5a+9z";  // the second class does not exist
    EXPECT_EQ(Text('t'), "5a");
}

TEST(StpTitel, CommonPrefix)
{
    struct Fall {
        const char* a;
        const char* b;
        const char* ergebnis;
    };
    for (const Fall& fall : {Fall{"Klasse 5a", "Klasse 5b", "Klasse 5"}, Fall{"abc", "abc", "abc"},
                             Fall{"abc", "ab", "ab"}, Fall{"xbc", "abc", ""}, Fall{"", "abc", ""}}) {
        EXPECT_EQ(CommonPrefix(fall.a, fall.b), fall.ergebnis) << fall.a << " / " << fall.b;
    }
}

TEST(StpTitel, HeightFromTheLargestTitleFontAndNoneForOverviews)
{
    CStp stp;
    stp.m_aSchriften[CStp::kBasisSchrift].m_nGroesse = 100;
    for (const int prozent : {100, 200}) {
        auto feld = std::make_unique<CStpFeld>('t');
        feld->m_nProzent = static_cast<std::int16_t>(prozent);
        stp.m_aTitelFelder.push_back(std::move(feld));
    }
    CSchaetzKontext kontext;
    stp.m_nFormat = 1;
    const int hoehe = stp.GetUeberschriftHoehe(kontext, 0);
    CSchrift doppelt;
    doppelt.CopyScaled(stp.m_aSchriften[CStp::kBasisSchrift], 200);
    doppelt.GetMetrics(kontext);
    EXPECT_EQ(hoehe, doppelt.m_nZeilenHoehe);
    stp.m_nFormat = 20;
    EXPECT_EQ(stp.GetUeberschriftHoehe(kontext, 0), 0);
}

}  // namespace
