// The set-up of substitution planning after a load and after a change of
// the school-year dates.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/land.h"
#include "base/schuljahrbasis.h"
#include "document/elementsaetze.h"
#include "model/bundesland.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/schuljahrvertretung.h"
#include "calendar/absenztag.h"
#include "substitution/absenz.h"
#include "substitution/padaten.h"
#include "substitution/vertretung.h"
#include "substitution/vtrnachladen.h"
#include "substitution/vtrschuljahr.h"

#include "kalenderschule.h"

namespace {

// Every line the element section of the data file writes.
std::vector<std::string> ElementZeilen()
{
    std::vector<std::string> ergebnis;
    CElementAbschnitt abschnitt;
    abschnitt.Start(nullptr);
    for (;;) {
        CAsciZeilen zeilen;
        if (!abschnitt.Next(zeilen)) break;
        zeilen.FinishLines();
        for (const std::string& zeile : zeilen.Zeilen()) ergebnis.push_back(zeile);
    }
    return ergebnis;
}

std::vector<std::string> MeldungsTexte()
{
    std::vector<std::string> texte;
    for (const MeldungBox& box : testenv::Meldungen().boxes) texte.push_back(box.text);
    return texte;
}

class VtrNachLadenTest : public VtrDiensteTest {
protected:
    void SetUp() override
    {
        VtrDiensteTest::SetUp();
        m_strLand = GetLandKz();
        m_strBundesland = GetBundeslandKz();
    }
    void TearDown() override
    {
        SetLandKz(m_strLand);
        SetBundeslandKz(m_strBundesland);
        TheDaten().m_strSchulart.clear();
        ThePaDaten().m_nOptionen = 0;
        ThePaDaten().m_nOesterreich = 0;
        TheTavero().m_Flags6 = 0;
        testenv::SetSchuljahr(0, 0);
        VtrDiensteTest::TearDown();
    }
    std::string m_strLand;
    std::string m_strBundesland;
};

TEST_F(VtrNachLadenTest, TheQuestionMarkTeacherIsMadeOnceAndStoredOnlyWhenUsed)
{
    const std::vector<std::string> vorher = ElementZeilen();
    const int lehrer = Liste('L').GetSize();
    VertretungNachLaden();
    auto* fragezeichen = dynamic_cast<CLe*>(TheDaten().FindElement("?", "L", 0));
    ASSERT_NE(fragezeichen, nullptr);
    EXPECT_TRUE(fragezeichen->m_bNachLadenAngelegt);
    VertretungNachLaden();
    EXPECT_EQ(Liste('L').GetSize(), lehrer + 1);
    // A file only loaded and saved stays as it was.
    EXPECT_EQ(ElementZeilen(), vorher);
    // Once a lesson has him, he is stored.
    CUnt unt;
    fragezeichen->m_apUnterrichte.push_back(&unt);
    EXPECT_GT(ElementZeilen().size(), vorher.size());
    fragezeichen->m_apUnterrichte.clear();
}

TEST_F(VtrNachLadenTest, TheBreakSupervisionTakesTheAustriaMarkAndTheStateOption)
{
    struct Fall {
        const char* land;
        const char* schulart;
        const char* bundesland;
        std::uint8_t oesterreich;
        std::uint8_t optionen;
    };
    const std::vector<Fall> faelle{
        {"DE", "", "NRWE", 0, CPaDaten::kOptionNRWE},
        {"DE", "", "BY", 0, 0},
        {"AT", "BS", "", 1, 0},
        {"AT", "HS", "", 0, 0},
    };
    for (const Fall& f : faelle) {
        SetLandKz(f.land);
        TheDaten().m_strSchulart = f.schulart;
        SetBundeslandKz(f.bundesland);
        ThePaDaten().m_nOptionen = 0;
        VertretungNachLaden();
        EXPECT_EQ(ThePaDaten().m_nOesterreich, f.oesterreich) << f.land << f.schulart;
        EXPECT_EQ(ThePaDaten().m_nOptionen, f.optionen) << f.land << f.bundesland;
        EXPECT_EQ(ThePaDaten().m_Schrift.m_nGroesse, 100);
    }
    EXPECT_TRUE(MeldungsTexte().empty());
}

TEST_F(VtrNachLadenTest, AnAustrianVocationalSchoolEndsOnASunday)
{
    SetLandKz("AT");
    testenv::SetSchuljahr(20240902, 20250711);  // ends on a Friday
    TheKalender().Build();
    VertretungNachLaden();
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    // Friday 11 July 2025 moves to Sunday 13 July.
    EXPECT_EQ(sj.GetEnde(), testenv::Datum(20250713));
    EXPECT_EQ(sj.GetBeginn(), testenv::Datum(20240902));
    const int vorletzter = sj.GetEnde().GetTag() - 1 - sj.GetBeginn().GetTag();
    EXPECT_NE(sj.m_aKalender.at(static_cast<std::size_t>(vorletzter)).m_nFlags & 0x04, 0);
    EXPECT_EQ(TheTavero().m_Flags6 & CTavero::kFlags6Oesterreich, CTavero::kFlags6Oesterreich);
    EXPECT_EQ(MeldungsTexte(), std::vector<std::string>{"Das Schulende wird auf einen Sonntag gestellt."});

    // Loaded again: the school year ends on a Sunday now; a class limit
    // on a Friday moves to the Sunday, one on a Sunday stays.
    testenv::Meldungen().Clear();
    m_Schule.k1a->m_DatumBis = testenv::Datum(20250530);
    m_Schule.k1b->m_DatumBis = testenv::Datum(20250601);
    VertretungNachLaden();
    EXPECT_EQ(sj.GetEnde(), testenv::Datum(20250713));
    EXPECT_EQ(m_Schule.k1a->m_DatumBis, testenv::Datum(20250601));
    EXPECT_EQ(m_Schule.k1b->m_DatumBis, testenv::Datum(20250601));
    EXPECT_EQ(MeldungsTexte(), std::vector<std::string>{
                                   "Das Bis Datum der Klassenbefristungen wird immer auf einen Sonntag gestellt."});
}

TEST_F(VtrNachLadenTest, ASchoolYearChangeResetsOnlyWithSubstitutionData)
{
    const VtrNachSchuljahrFn vorher = SetVtrNachSchuljahr(&VtrNachSchuljahr);
    CTavero& tavero = TheTavero();
    struct Fall {
        const char* name;
        int absenzNummer;  // -1 none
        bool vertretung;
        bool behalten;  // the marker a reset would clear stays
    };
    const std::vector<Fall> faelle{
        {"nothing held", -1, false, true},
        {"one absence numbered 0", 0, false, true},
    };
    for (const Fall& f : faelle) {
        tavero.DeleteAll();
        if (f.absenzNummer >= 0) {
            auto absenz = std::make_unique<CAbsenz>();
            absenz->m_nNummer = f.absenzNummer;
            tavero.AddAbsenz(std::move(absenz));
        }
        tavero.m_Umnummerung[5] = 6;
        testenv::SetSchuljahr(20240801, 20250731);
        TheDaten().SetSchuljahr(testenv::Datum(20240901), testenv::Datum(20250731), 1);
        EXPECT_EQ(tavero.m_Umnummerung.size(), f.behalten ? 1u : 0u) << f.name;
        // The calendar is the new school year's.
        ASSERT_FALSE(TheKalender().m_Tage.empty()) << f.name;
        EXPECT_EQ(TheKalender().m_Tage.front()->m_Datum, AktuellesSchuljahr().GetBeginn()) << f.name;
        EXPECT_NE(AktuellesSchuljahr().GetBeginn(), testenv::Datum(20240801)) << f.name;
    }
    // Held records without an import file to read stay and take the new
    // calendar.
    tavero.DeleteAll();
    CAbsenz& absenz = GespeicherteAbsenz(m_Schule.hugo, 20240910, 20240910, 1, 2);
    CVertretung* dienst = tavero.NeuerSondereinsatz(3, m_Schule.maier, nullptr, nullptr, nullptr,
                                                   testenv::Datum(20240910).GetTag());
    ASSERT_NE(dienst, nullptr);
    TheDaten().SetSchuljahr(testenv::Datum(20240902), testenv::Datum(20250731), 1);
    ASSERT_EQ(tavero.GetAbsenzen().size(), 1u);
    EXPECT_FALSE(absenz.IsGeloescht());
    ASSERT_NE(absenz.GetTag(testenv::Datum(20240910).GetTag()), nullptr);
    EXPECT_EQ(absenz.GetTag(testenv::Datum(20240910).GetTag())->m_pTag, TheKalender().GetTag(testenv::Datum(20240910).GetTag()));
    ASSERT_EQ(tavero.GetEigeneTage().size(), 1u);
    EXPECT_EQ(tavero.GetEigeneTage().front()->m_pTag, TheKalender().GetTag(testenv::Datum(20240910).GetTag()));
    SetVtrNachSchuljahr(vorher);
}

TEST_F(VtrNachLadenTest, TeachersCalendarPositionsAreResetOnce)
{
    TheKalender().Build();
    const auto tage = static_cast<std::int32_t>(TheKalender().m_Tage.size());
    struct Fall {
        std::int32_t position1;
        std::int32_t position2;
        std::uint8_t flags;
        std::int32_t erwartet1;
        std::int32_t erwartet2;
        std::uint8_t flagsDanach;
    };
    const std::vector<Fall> faelle{
        {5, tage - 1, 0, 0, 0, CLe::kVtrPosition1Neu | CLe::kVtrPosition2Neu},
        {tage, tage + 3, 0, tage, tage + 3, 0},
        {5, 7, CLe::kVtrPosition1Neu, 5, 0, CLe::kVtrPosition1Neu | CLe::kVtrPosition2Neu},
        {5, 7, CLe::kVtrPosition1Neu | CLe::kVtrPosition2Neu, 5, 7, CLe::kVtrPosition1Neu | CLe::kVtrPosition2Neu},
    };
    for (const Fall& f : faelle) {
        CLe* le = m_Schule.hugo;
        le->m_nVtrPosition1 = f.position1;
        le->m_nVtrPosition2 = f.position2;
        le->m_nVtrPositionFlags = f.flags;
        ResetLeVtrPositionen();
        EXPECT_EQ(le->m_nVtrPosition1, f.erwartet1);
        EXPECT_EQ(le->m_nVtrPosition2, f.erwartet2);
        EXPECT_EQ(le->m_nVtrPositionFlags, f.flagsDanach);
    }
}

}  // namespace
