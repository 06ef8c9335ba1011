#include <gtest/gtest.h>

#include "model/elliste.h"
#include "model/ferien.h"
#include "model/lesezustand.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

class FerienTest : public ::testing::Test {
protected:
    void TearDown() override { TheFerienListe().DeleteAll(); }
};

TEST_F(FerienTest, FindOrCreateFerien)
{
    EXPECT_EQ(FindOrCreateFerien("  ", 0), nullptr);
    EXPECT_EQ(TheFerienListe().GetSize(), 0);

    CFerien* weihnachten = FindOrCreateFerien(" Weihn ", 0);
    ASSERT_NE(weihnachten, nullptr);
    EXPECT_EQ(weihnachten->m_strName, "Weihn");
    EXPECT_EQ(FindOrCreateFerien("Weihn", 0), weihnachten);
    EXPECT_NE(FindOrCreateFerien("weihn", 0), weihnachten);
    EXPECT_EQ(TheFerienListe().GetSize(), 2);

    // A deleted holiday is found again only when it is revived.
    weihnachten->m_nFlags2 |= CElement::kGeloescht;
    CFerien* neu = FindOrCreateFerien("Weihn", 0);
    EXPECT_NE(neu, weihnachten);
    EXPECT_EQ(TheFerienListe().GetSize(), 3);

    neu->m_nFlags2 |= CElement::kGeloescht;
    EXPECT_EQ(FindOrCreateFerien("Weihn", kFerienWiederbeleben), weihnachten);
    EXPECT_FALSE(weihnachten->IsGeloescht());
    EXPECT_TRUE(neu->IsGeloescht());
    EXPECT_EQ(TheFerienListe().GetSize(), 3);
}

}  // namespace

namespace {

class FerienSatzTest : public ::testing::Test {
protected:
    void SetUp() override { testenv::SetSchuljahr(20240902, 20250630); }
    void TearDown() override
    {
        TheFerienListe().DeleteAll();
        TheLeseZustand().Clear();
        testenv::SetSchuljahr(0, 0);
    }
};

// Which "FE" records join the holiday list.
TEST_F(FerienSatzTest, ReadFerienSatzKeepsOnlyNewHolidaysInsideTheSchoolYear)
{
    struct Fall {
        const char* line;
        bool behalten;
    };
    const Fall faelle[] = {
        {"FE1  ,Herbst,Herbstferien,20241028,20241101,F", true},
        {"FE   ,Herbst2,gleiche Tage,20241028,20241101", false},   // same from and to day
        {"FE   ,Herbst3,anderes Ende,20241028,20241102", true},
        {"FE   ,Jahr,ganzes Jahr,20240902,20250630", false},       // the whole school year
        {"FE   ,Mehr,mehr als das Jahr,20240801,20250731", false},
        {"FE   ,Erster,erster Tag,20240902,20240903", false},      // starts on the first day
        {"FE   ,Offen,kein Beginn,,20241231", false},              // empty from: the school-year start
        {"FE   ,Ende,bis Schuljahresende,20250616,", true},        // empty to: the school-year end
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.line);
        const int vorher = TheFerienListe().GetSize();
        CFerien* ferien = ReadFerienSatz(fall.line);
        EXPECT_EQ(ferien != nullptr, fall.behalten);
        EXPECT_EQ(TheFerienListe().GetSize(), vorher + (fall.behalten ? 1 : 0));
        // The reader never points at a holiday that was dropped.
        EXPECT_EQ(TheLeseZustand().m_pFerien, ferien);
    }

    ASSERT_EQ(TheFerienListe().GetSize(), 3);
    const auto* herbst = static_cast<const CFerien*>(TheFerienListe().GetAt(0));
    EXPECT_EQ(herbst->m_strName, "Herbst");
    EXPECT_EQ(herbst->m_strLangname, "Herbstferien");
    EXPECT_EQ(herbst->m_Von.GetYmd(), 20241028);
    EXPECT_EQ(herbst->m_Bis.GetYmd(), 20241101);
    EXPECT_EQ(herbst->m_nWocheNach, 1);
    EXPECT_EQ(herbst->m_nFlagF, 1);
    EXPECT_EQ(herbst->m_cArt, 'I');
    const auto* ende = static_cast<const CFerien*>(TheFerienListe().GetAt(2));
    EXPECT_EQ(ende->m_Bis.GetYmd(), 20250630);
    EXPECT_EQ(ende->m_nFlagF, 0);
}

TEST_F(FerienSatzTest, RecordLayouts)
{
    // A whole-year range reads with both dates empty.
    const auto jahr = fixture::AusSatz<CFerien>('I', "FE12 ,Jahr,Ganzjahr,,");
    EXPECT_EQ(jahr->m_nWocheNach, 12);
    EXPECT_TRUE(jahr->m_Von.IsEmpty());
    EXPECT_TRUE(jahr->m_Bis.IsEmpty());

    // The old layout: names in fixed columns.
    const auto alt = fixture::AusSatz<CFerien>('I', "I0Weihn Weihnachtsferien   ");
    EXPECT_EQ(alt->m_strName, "Weihn");
    EXPECT_EQ(alt->m_strLangname, "Weihnachtsferien");
    EXPECT_TRUE(alt->m_Von.IsEmpty());
    EXPECT_EQ(TheLeseZustand().m_pFerien, alt.get());
}

TEST_F(FerienSatzTest, FlagLetterF)
{
    const std::pair<const char*, int> faelle[] = {{"F", 1}, {"XF", 1}, {"", 0}, {"f", 0}, {"X", 0}};
    for (const auto& [text, flag] : faelle) {
        SCOPED_TRACE(text);
        CFerien ferien;
        ferien.m_nFlagF = 1 - flag;
        ferien.ReadFlagLetters(text);
        EXPECT_EQ(ferien.m_nFlagF, flag);
        EXPECT_EQ(ferien.m_nFlags1, 0);
    }
}

TEST_F(FerienSatzTest, CopyFerien)
{
    const auto gelesen = fixture::AusSatz<CFerien>('I', "FE2  ,Ostern,Osterferien,20250414,20250425,F");
    CFerien& quelle = *gelesen;
    quelle.m_nFlags1 = CElement::kNichtDrucken;
    quelle.SetGeloescht(true);
    quelle.m_nNummer = 17;
    quelle.m_strText = "nicht kopiert";
    CFerien ziel;
    ziel.CopyFerien(quelle);
    EXPECT_EQ(ziel.m_strName, "Ostern");
    EXPECT_EQ(ziel.m_strLangname, "Osterferien");
    EXPECT_EQ(ziel.m_Von, quelle.m_Von);
    EXPECT_EQ(ziel.m_Bis, quelle.m_Bis);
    EXPECT_EQ(ziel.m_nWocheNach, 2);
    EXPECT_EQ(ziel.m_nFlagF, 1);
    EXPECT_EQ(ziel.m_nFlags1, CElement::kNichtDrucken);
    EXPECT_TRUE(ziel.IsGeloescht());
    EXPECT_EQ(ziel.m_nNummer, 17);
    EXPECT_TRUE(ziel.m_strText.empty());
}

}  // namespace
