#include <gtest/gtest.h>

#include <string>

#include "base/datum.h"
#include "base/wochentag.h"
#include "support/fixture.h"
#include "model/element.h"
#include "model/beschreibung.h"
#include "model/zeitspannen.h"
#include "support/testenv.h"

namespace {

// An element with per-weekday rules, as classes, teachers and students have.
class CElementMitRegeln final : public CElement {
public:
    const CTagesWerte* GetTagesWerte() const override { return &m_Regeln; }
    CTagesWerte m_Regeln;
};

// Day number of a yyyymmdd date.
int T(int ymd) { return DatumFromText(std::to_string(ymd), 4).GetTag(); }

// 5 days of 6 periods (the last two in the afternoon): slot 6 * (day - 1) + period.
class ElementZeitwunschTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetWochentagOffset(1);
        testenv::SetZeitraster(5, 6, 2);
        // Tuesday: whole day -1 in force and stored; slot 8 (Tuesday period 2) +3.
        const std::uint32_t codes = 3U << CTagesWerte::kGanzerTag;
        m_Element.m_Regeln.m_Tag[2] = codes | (codes << CTagesWerte::kGespeichert);
        m_Element.m_Zeitwunsch.Set(8, 6);
        m_Element.m_Zeitwunsch.Set(1, 4);
    }
    void TearDown() override { testenv::SetZeitraster(0, 0); }

    CElementMitRegeln m_Element;
};

TEST_F(ElementZeitwunschTest, ClassesTeachersAndStudentsMergeTheirDayRules)
{
    for (const char art : {'K', 'L', 'T'}) {
        SCOPED_TRACE(art);
        m_Element.m_cArt = art;
        EXPECT_EQ(m_Element.GetZeitwunsch(0), 0);
        EXPECT_EQ(m_Element.GetZeitwunsch(1), 4);
        EXPECT_EQ(m_Element.GetZeitwunsch(8), 3);  // the negative day rule wins with flag 2
        EXPECT_EQ(m_Element.GetZeitwunsch(9), 3);
        EXPECT_EQ(m_Element.GetZeitwunsch(31), 0);
    }
    // The element's own values are not changed by a query.
    EXPECT_EQ(m_Element.m_Zeitwunsch.Get(8), 6);
    EXPECT_EQ(m_Element.m_Zeitwunsch.Get(9), 0);

    m_Element.m_cArt = 'R';  // other kinds ignore day rules
    EXPECT_EQ(m_Element.GetZeitwunsch(8), 6);
    EXPECT_EQ(m_Element.GetZeitwunsch(9), 0);

    CElement ohneRegeln;
    ohneRegeln.m_cArt = 'K';
    ohneRegeln.m_Zeitwunsch.Set(3, 2);
    EXPECT_EQ(ohneRegeln.GetZeitwunsch(3), 2);
}

TEST_F(ElementZeitwunschTest, GetZeitwunschAmTagUsesTheWeekdayOfTheDay)
{
    testenv::SetSchuljahr(20230904, 20240628);
    m_Element.m_cArt = 'L';
    EXPECT_EQ(m_Element.GetZeitwunschAmTag(T(20230912), 2), 3);  // a Tuesday
    EXPECT_EQ(m_Element.GetZeitwunschAmTag(T(20230911), 1), 4);  // a Monday
    EXPECT_EQ(m_Element.GetZeitwunschAmTag(T(20230911), 2), 0);
    EXPECT_EQ(m_Element.GetZeitwunschAmTag(T(20230911), 7), 0);   // no such period
    EXPECT_EQ(m_Element.GetZeitwunschAmTag(T(20230916), 1), 0);   // a Saturday
    testenv::SetSchuljahr(0, 0);
}

// ---- Copy and comparison ------------------------------------------------------

TEST_F(SchulTest, CopyFromMakesAnEqualElementWithItsOwnTimeSpans)
{
    CElement& quelle = *m_Schule.k1a;
    quelle.m_strText = "Text";
    quelle.m_strFremdschluessel = "F1";
    quelle.m_nNummer = 12;
    quelle.m_nNummer2 = 13;
    quelle.m_Zeitwunsch.Set(4, 2);
    quelle.m_pZeitSpannen = std::make_unique<CZeitSpannen>();
    quelle.m_pZeitSpannen->m_aSpannen.push_back({1, 480, 45});
    SetElementMerkmale(&quelle, "Q 6");

    const std::unique_ptr<CElement> kopie = CElListe::NewElement('K');
    kopie->m_pZeitSpannen = std::make_unique<CZeitSpannen>();
    kopie->CopyFrom(quelle, 0);
    EXPECT_TRUE(kopie->IsEqual(quelle));
    EXPECT_TRUE(quelle.IsEqual(*kopie));
    EXPECT_EQ(kopie->m_strName, "1a");
    EXPECT_EQ(kopie->m_pRaum, m_Schule.r101);
    EXPECT_EQ(kopie->m_nNummer, 12);  // the same database row
    EXPECT_EQ(kopie->m_nNummer2, 13);
    EXPECT_EQ(kopie->m_strRaumName, "R101");
    ASSERT_NE(kopie->m_pZeitSpannen, nullptr);
    EXPECT_NE(kopie->m_pZeitSpannen.get(), quelle.m_pZeitSpannen.get());
    quelle.m_pZeitSpannen->m_aSpannen[0].m_nLaenge = 50;
    EXPECT_FALSE(kopie->IsEqual(quelle));

    // Without time spans at the source the copy has none.
    quelle.m_pZeitSpannen.reset();
    kopie->CopyFrom(quelle, 1);
    EXPECT_EQ(kopie->m_pZeitSpannen, nullptr);
    EXPECT_TRUE(kopie->IsEqual(quelle));
}

TEST_F(SchulTest, IsEqualComparesTheDataThatCounts)
{
    const std::unique_ptr<CElement> b = CElListe::NewElement('F');
    CElement& a = *m_Schule.de;
    b->CopyFrom(a, 0);
    ASSERT_TRUE(a.IsEqual(*b));

    // Numbers, the names read and the temporary marks do not count.
    b->m_nNummer = 99;
    b->m_strRaumName = "x";
    b->m_strBeschreibungName = "y";
    for (const std::uint8_t bit : {CElement::kGeaendert, CElement::kGeaendertIntern, CElement::kTemporaer}) {
        b->m_nFlags1 ^= bit;
        EXPECT_TRUE(a.IsEqual(*b)) << int{bit};
    }
    b->m_nFlags2 |= CElement::kInaktiv;
    EXPECT_TRUE(a.IsEqual(*b));

    const auto unterscheidet = [&](auto aendern) {
        const std::unique_ptr<CElement> c = CElListe::NewElement('F');
        c->CopyFrom(a, 0);
        aendern(*c);
        return !a.IsEqual(*c);
    };
    EXPECT_TRUE(unterscheidet([](CElement& c) { c.m_strName = "DE2"; }));
    EXPECT_TRUE(unterscheidet([](CElement& c) { c.m_strLangname = "x"; }));
    EXPECT_TRUE(unterscheidet([](CElement& c) { c.m_strFremddaten = "x"; }));
    EXPECT_TRUE(unterscheidet([](CElement& c) { c.m_Zeitwunsch.Set(1, 3); }));
    EXPECT_TRUE(unterscheidet([](CElement& c) { c.m_nFlags1 ^= CElement::kMarkiert; }));
    EXPECT_TRUE(unterscheidet([](CElement& c) { c.m_nFlags2 ^= CElement::kGeloescht; }));
    EXPECT_TRUE(unterscheidet([&](CElement& c) { c.m_pRaum = m_Schule.r102; }));
    EXPECT_TRUE(unterscheidet([](CElement& c) { c.m_szFaktor[8] = 'x'; }));
    EXPECT_TRUE(unterscheidet([](CElement& c) { c.m_nHintergrund = 1; }));
    EXPECT_TRUE(unterscheidet([](CElement& c) { c.m_pZeitSpannen = std::make_unique<CZeitSpannen>(); }));

    // Two deleted elements of one name are equal whatever else they hold.
    const std::unique_ptr<CElement> c = CElListe::NewElement('F');
    c->m_strName = "DE";
    EXPECT_FALSE(a.IsEqual(*c));
    a.SetGeloescht(true);
    c->SetGeloescht(true);
    EXPECT_TRUE(a.IsEqual(*c));
}

TEST_F(SchulTest, ClearDataAndMarks)
{
    CElement& k = *m_Schule.k1a;
    k.m_Zeitwunsch.Set(2, 1);
    k.m_pBeschreibung = static_cast<CBeschreibung*>(fixture::NeuesElement('=', "B"));
    k.m_pZeitSpannen = std::make_unique<CZeitSpannen>();
    k.ClearData();
    EXPECT_FALSE(k.HasZeitwuensche());
    EXPECT_EQ(k.m_pBeschreibung, nullptr);
    EXPECT_EQ(k.m_pZeitSpannen, nullptr);
    EXPECT_EQ(k.m_pRaum, m_Schule.r101);

    k.m_nFlags1 = CElement::kFixiert;
    k.MarkChanged(1);
    EXPECT_EQ(k.m_nFlags1, CElement::kFixiert | CElement::kGeaendertIntern);
    k.MarkChanged(0);
    EXPECT_EQ(k.m_nFlags1, CElement::kFixiert | CElement::kGeaendertIntern | CElement::kGeaendert);
    k.m_nFlags1 |= CElement::kTemporaer;
    k.ClearMarks();
    EXPECT_EQ(k.m_nFlags1, CElement::kFixiert);
}

// ---- Texts ------------------------------------------------------------------

TEST_F(SchulTest, TextsOfElements)
{
    EXPECT_EQ(ElementName(nullptr), "");
    EXPECT_EQ(ElementLangname(m_Schule.de), "Deutsch");
    EXPECT_EQ(ElementText(m_Schule.de, false, 0), "DE");
    EXPECT_EQ(ElementText(m_Schule.de, true, 0), "Deutsch");
    EXPECT_EQ(ElementText(m_Schule.schmidt, true, 0), "Schmidt");
    EXPECT_EQ(ElementText(m_Schule.ma, false, kTextKurzUndLang), "MA - Mathematik");
    EXPECT_EQ(ElementText(m_Schule.ma, false, kTextMitArt).substr(4), ": MA");  // text 6023 names subjects
    EXPECT_EQ(ElementText(nullptr, true, kTextMitArt), "");

    EXPECT_EQ(GetNameMitI(m_Schule.hugo), "Hugo");
    m_Schule.hugo->m_nFlags1 |= CElement::kIgnoriert;
    EXPECT_EQ(GetNameMitI(m_Schule.hugo), "Hugo(i)");
    EXPECT_EQ(GetNameMitI(nullptr), "");

    EXPECT_TRUE(IsSameElement(nullptr, nullptr));
    EXPECT_FALSE(IsSameElement(m_Schule.de, nullptr));
    const std::unique_ptr<CElement> de = CElListe::NewElement('F');
    de->m_strName = "DE";
    EXPECT_TRUE(IsSameElement(m_Schule.de, de.get()));
    de->m_cArt = 'L';
    EXPECT_FALSE(IsSameElement(m_Schule.de, de.get()));

    m_Schule.ma->m_strName = "erzEv";
    EXPECT_TRUE(IsErzFach(m_Schule.ma));
    EXPECT_FALSE(IsErzFach(m_Schule.de));
    m_Schule.hugo->m_strName = "ERZ";
    EXPECT_FALSE(IsErzFach(m_Schule.hugo));  // not a subject

    SetElementMerkmale(m_Schule.de, " a\tB c");
    EXPECT_EQ(GetMerkmaleText(m_Schule.de->m_aMerkmale), "aBc");
    std::copy_n(" 1/3     ", 9, m_Schule.de->m_szFaktor.begin());
    EXPECT_EQ(GetFaktorText(m_Schule.de), "1/3");
    m_Schule.de->m_nFaktor = 33333;
    EXPECT_EQ(GetFaktorAnzeige(m_Schule.de), "0.333");
    std::copy_n("L12      ", 9, m_Schule.de->m_szFaktor.begin());
    EXPECT_EQ(GetFaktorAnzeige(m_Schule.de), "L12");

    EXPECT_EQ(GetRaumNummer(m_Schule.k1a), 0);
    m_Schule.r101->m_nNummer = 8;
    EXPECT_EQ(GetRaumNummer(m_Schule.k1a), 8);
    EXPECT_EQ(GetRaumNummer(m_Schule.k1b), 0);
}

TEST_F(SchulTest, TimeRequestsOfAllSlots)
{
    CElement& raum = *m_Schule.r102;
    EXPECT_FALSE(raum.IsAllesGesperrt());
    for (int stunde = 1; stunde <= 30; ++stunde) raum.m_Zeitwunsch.Set(stunde, 1);
    EXPECT_TRUE(raum.IsAllesGesperrt());
    raum.m_Zeitwunsch.Set(17, 2);
    EXPECT_FALSE(raum.IsAllesGesperrt());

    // Classes and teachers take each other's day rules; null clears.
    m_Schule.k1a->m_TagesWerte.m_Tag[2] = 5;
    m_Schule.hugo->m_Zeitwunsch.Set(3, 6);
    m_Schule.hugo->AlleZeitwuensche(m_Schule.k1a);
    EXPECT_EQ(m_Schule.hugo->m_TagesWerte.m_Tag[2], 5U);
    EXPECT_EQ(m_Schule.hugo->m_Zeitwunsch.Get(3), 0);
    m_Schule.hugo->AlleZeitwuensche(&raum);
    EXPECT_EQ(m_Schule.hugo->m_Zeitwunsch.Get(17), 2);
    EXPECT_EQ(m_Schule.hugo->m_TagesWerte.m_Tag[2], 5U);  // a room has no day rules
    m_Schule.hugo->AlleZeitwuensche(nullptr);
    EXPECT_FALSE(m_Schule.hugo->HasZeitwuensche());
    EXPECT_EQ(m_Schule.hugo->m_TagesWerte.m_Tag[2], 0U);
}

}  // namespace
