// The substitution manager's lookups: an element's absence at a slot and for
// a whole day, the elements' substitution data, absence ranges by number,
// owner and slot, events by number, the day and period text, and the
// substitutions an absent element no longer gives.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calendar/kalender.h"
#include "model/absenzgrund.h"
#include "model/daten.h"
#include "model/kalendermarken.h"
#include "model/vertretungsdienste.h"
#include "model/student.h"
#include "substitution/absenz.h"
#include "substitution/abszeitraum.h"
#include "substitution/stpelvtr.h"
#include "substitution/tavero.h"
#include "substitution/taverodienste.h"
#include "substitution/veranstaltung.h"
#include "substitution/vertretung.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "kalenderschule.h"

namespace {

int SucheTagNr(int ymd) { return testenv::Datum(ymd).GetTag(); }

using TaveroSucheTest = KalenderSchulTest;

TEST_F(TaveroSucheTest, AnElementsAbsenceIsFoundAtItsSlotsAndForWholeDays)
{
    CTavero& tavero = TheTavero();
    // 3 March 2025 is a Monday; the grid has 8 periods.
    CAbsenz& teil = GespeicherteAbsenz(m_Schule.hugo, 20250303, 20250303, 2, 8);
    CAbsenz& ueberNacht = GespeicherteAbsenz(m_Schule.maier, 20250303, 20250304, 5, 3);
    CAbsenz& ganz = GespeicherteAbsenz(m_Schule.schmidt, 20250305, 20250305, 1, 8);
    CAbsenz& zeitraum = GespeicherteAbsenz(m_Schule.k1a, 20250303, 20250303, 1, 8);
    zeitraum.SetFlag(CAbsenz::kZeitraum, true);
    CAbsenz& zweiterZeitraum = GespeicherteAbsenz(m_Schule.k1b, 20250303, 20250303, 1, 8);
    zweiterZeitraum.SetFlag(CAbsenz::kZeitraumZweit, true);
    CAbsenz& geloescht = GespeicherteAbsenz(m_Schule.r101, 20250303, 20250303, 1, 8);
    geloescht.Loeschen();

    const struct {
        const char* was;
        CElement* element;
        int tag;
        int stunde;
        int optionen;
        CAbsenz* am;
        CAbsenz* tagesAbsenz;
    } faelle[] = {
        {"before its first period", m_Schule.hugo, 20250303, 1, 0, nullptr, nullptr},
        {"its first period", m_Schule.hugo, 20250303, 2, 0, &teil, nullptr},
        {"its last period", m_Schule.hugo, 20250303, 8, 0, &teil, nullptr},
        {"the next day", m_Schule.hugo, 20250304, 2, 0, nullptr, nullptr},
        {"evening before", m_Schule.maier, 20250303, 4, 0, nullptr, &ueberNacht},
        {"evening", m_Schule.maier, 20250303, 5, 0, &ueberNacht, &ueberNacht},
        {"morning after", m_Schule.maier, 20250304, 3, 0, &ueberNacht, &ueberNacht},
        {"after it ended", m_Schule.maier, 20250304, 4, 0, nullptr, &ueberNacht},
        {"a whole single day", m_Schule.schmidt, 20250305, 8, 0, &ganz, &ganz},
        {"a range's absence", m_Schule.k1a, 20250303, 3, 0, nullptr, nullptr},
        {"a range's absence asked for", m_Schule.k1a, 20250303, 3, CTavero::kMitZeitraum, &zeitraum, nullptr},
        {"a range of the second kind", m_Schule.k1b, 20250303, 3, CTavero::kMitZeitraum, nullptr, nullptr},
        {"a deleted absence", m_Schule.r101, 20250303, 3, 0, nullptr, nullptr},
        {"no element", nullptr, 20250303, 3, 0, nullptr, nullptr},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(tavero.GetAbsenzAm(fall.element, SucheTagNr(fall.tag), fall.stunde, fall.optionen), fall.am) << fall.was;
        EXPECT_EQ(tavero.GetTagesAbsenz(fall.element, SucheTagNr(fall.tag)), fall.tagesAbsenz) << fall.was;
    }
}

TEST_F(TaveroSucheTest, EachElementHasOneRecordOfSubstitutionDataAndAStudentUsesItsClasss)
{
    CTavero& tavero = TheTavero();
    EXPECT_EQ(tavero.GetStpElVtr(nullptr), nullptr);
    CStpElVtr* hugo = tavero.GetStpElVtr(m_Schule.hugo);
    ASSERT_NE(hugo, nullptr);
    EXPECT_EQ(tavero.GetStpElVtr(m_Schule.hugo), hugo);
    EXPECT_EQ(hugo->m_cArt, 'L');
    EXPECT_EQ(hugo->m_strName, "Hugo");

    auto* anna = dynamic_cast<CStudent*>(fixture::NeuesElement('T', "Anna"));
    ASSERT_NE(anna, nullptr);
    anna->m_pKlasse = m_Schule.k1a;
    EXPECT_EQ(tavero.GetStpElVtr(anna), tavero.GetStpElVtr(m_Schule.k1a));
    EXPECT_EQ(tavero.GetStpElVtrListe().size(), 2U);

    // A committed absence joins its element's record once; a read one joins
    // when the manager rebuilds after the load.
    CAbsenz& absenz = GespeicherteAbsenz(m_Schule.hugo, 20250303, 20250303, 1, 8);
    absenz.SetFlag(CAbsenz::kGeaendert, true);
    absenz.Commit();
    EXPECT_EQ(hugo->GetAbsenzen(), (std::vector<CAbsenz*>{&absenz}));
    CAbsenz& gelesen = tavero.AddAbsenz(CAbsenz::CAbsenzFromRecord("0A ,9,L,Maier,20250304,20250304,,,,,,,,"));
    EXPECT_EQ(tavero.GetTagesAbsenz(m_Schule.maier, SucheTagNr(20250304)), nullptr);
    tavero.Rebuild();
    EXPECT_EQ(tavero.GetTagesAbsenz(m_Schule.maier, SucheTagNr(20250304)), &gelesen);
    EXPECT_EQ(hugo->GetAbsenzen().size(), 1U);
}

TEST_F(TaveroSucheTest, AbsenceRangesAreFoundByNumberOwnerAndSlotAndLinkTheirAbsences)
{
    CTavero& tavero = TheTavero();
    const int tag = SucheTagNr(20250303);
    auto neu = [&](int nummer, std::uint8_t art2, bool geloescht) -> CAbsZeitraum& {
        auto zeitraum = std::make_unique<CAbsZeitraum>();
        zeitraum->m_nNummer = nummer;
        zeitraum->m_pElement = m_Schule.hugo;
        zeitraum->m_nTag = tag;
        zeitraum->m_nStunde = 3;
        zeitraum->m_nArt2 = art2;
        zeitraum->m_nFlags = geloescht ? CAbsZeitraum::kGeloescht : 0;
        return tavero.AddZeitraum(std::move(zeitraum));
    };
    CAbsZeitraum& alt = neu(4, 0, true);
    CAbsZeitraum& zweit = neu(5, 1, false);
    EXPECT_EQ(tavero.m_nMaxZeitraum, 5);
    EXPECT_EQ(tavero.GetAbsZeitraum(5), &zweit);
    EXPECT_EQ(tavero.GetAbsZeitraum(0, CTavero::kMelden), nullptr);
    EXPECT_EQ(tavero.GetAbsZeitraum(6), nullptr);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(tavero.GetAbsZeitraum(6, CTavero::kMelden), nullptr);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    // The deleted one is passed over when the owner is asked, not by slot.
    EXPECT_EQ(tavero.FindZeitraum(nullptr, m_Schule.hugo, tag, 3), &zweit);
    EXPECT_EQ(tavero.GetZeitraum(m_Schule.hugo, tag, 3), &alt);
    EXPECT_EQ(tavero.GetZeitraum(m_Schule.hugo, tag, 4), nullptr);

    // A read absence links its range and takes the range's kind mark; the
    // range's number is found by range number, not by absence number.
    CAbsenz& absenz = tavero.AddAbsenz(CAbsenz::CAbsenzFromRecord("0A ,12,L,Hugo,20250303,20250303,,,3,3,5,,,"));
    EXPECT_EQ(absenz.m_pZeitraum, &zweit);
    EXPECT_NE(absenz.m_nStatus & CAbsenz::kZeitraumZweit, 0);
    EXPECT_EQ(absenz.m_nStatus & CAbsenz::kZeitraum, 0);
    EXPECT_EQ(tavero.GetAbsenz(5, CTavero::kNachZeitraum), &absenz);
    EXPECT_EQ(tavero.GetAbsenz(5), nullptr);
    // A range number without a held range marks the absence a range's.
    CAbsenz& ohne = tavero.AddAbsenz(CAbsenz::CAbsenzFromRecord("0A ,13,L,Maier,20250303,20250303,,,3,3,8,,,"));
    EXPECT_EQ(ohne.m_pZeitraum, nullptr);
    EXPECT_NE(ohne.m_nStatus & CAbsenz::kZeitraum, 0);
}

TEST_F(TaveroSucheTest, EventLookupsAndTheDayAndPeriodText)
{
    CTavero& tavero = TheTavero();
    // An empty list and number 0 give nothing, without a message.
    EXPECT_EQ(tavero.GetVeranstaltung(3, CTavero::kMelden), nullptr);
    tavero.NeueVeranstaltung().m_nNummer = 3;
    EXPECT_EQ(tavero.GetVeranstaltung(0, CTavero::kMelden), nullptr);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_NE(tavero.GetVeranstaltung(3), nullptr);
    EXPECT_EQ(tavero.GetVeranstaltung(4, CTavero::kMelden), nullptr);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Unterricht ist nicht vorhanden");

    EXPECT_EQ(CTavero::TagStundeText(SucheTagNr(20250303), 2), "3.3. / 2");
    EXPECT_EQ(CTavero::TagStundeText(SucheTagNr(20250303), 8), "3.3. / 8");
    EXPECT_EQ(CTavero::TagStundeText(SucheTagNr(20250303), 9), "3.3. / ");
    // A Saturday is no day of the grid.
    EXPECT_EQ(CTavero::TagStundeText(SucheTagNr(20250301), 2), "1.3. / ");
}

TEST_F(TaveroSucheTest, AnAbsentElementNoLongerGivesItsSubstitutionsInsideTheAbsence)
{
    CTavero& tavero = TheTavero();
    auto vertretung = [&](int stunde, CElement* vertreter, CElement* raum) -> CVertretung& {
        CVertretung& v = tavero.NeueVertretung(testenv::Datum(20250304), stunde);
        v.m_pVertreter = vertreter;
        v.m_pVtrRaum = raum;
        return v;
    };
    CVertretung& davor = vertretung(1, m_Schule.hugo, m_Schule.r101);
    CVertretung& drin = vertretung(2, m_Schule.hugo, m_Schule.r101);
    CVertretung& amEnde = vertretung(4, m_Schule.hugo, m_Schule.r101);
    CVertretung& danach = vertretung(5, m_Schule.hugo, m_Schule.r101);
    CVertretung& andererLehrer = vertretung(3, m_Schule.maier, m_Schule.r102);

    CAbsenz& hugo = EingegebeneAbsenz(m_Schule.hugo, 20250304, 20250304, 2, 4);
    EXPECT_EQ(hugo.Commit(), 1);
    EXPECT_EQ(davor.m_pVertreter, m_Schule.hugo);
    EXPECT_EQ(drin.m_pVertreter, nullptr);
    EXPECT_EQ(amEnde.m_pVertreter, nullptr);
    EXPECT_EQ(danach.m_pVertreter, m_Schule.hugo);
    EXPECT_EQ(andererLehrer.m_pVertreter, m_Schule.maier);
    EXPECT_EQ(drin.m_pVtrRaum, m_Schule.r101);  // a teacher's absence keeps the rooms

    CAbsenz& raum = EingegebeneAbsenz(m_Schule.r101, 20250304, 20250304, 1, 2);
    EXPECT_EQ(raum.Commit(), 1);
    EXPECT_EQ(davor.m_pVtrRaum, nullptr);
    EXPECT_EQ(drin.m_pVtrRaum, nullptr);
    EXPECT_EQ(amEnde.m_pVtrRaum, m_Schule.r101);
    // Nothing to free: 0.
    CAbsenz& schmidt = EingegebeneAbsenz(m_Schule.schmidt, 20250304, 20250304, 1, 8);
    EXPECT_EQ(schmidt.Commit(), 0);
}

TEST_F(TaveroSucheTest, ReasonsMarkSickLeaveAndCountedFreeDays)
{
    CTavero& tavero = TheTavero();
    const struct {
        const char* name;
        bool krank;
    } gruende[] = {{"001", true}, {"013", true}, {"028", true}, {"029", true}, {"002", false}, {"krank", false}};
    for (const auto& fall : gruende) {
        auto* grund = static_cast<CAbsenzGrund*>(fixture::NeuesElement('W', fall.name));
        CAbsenz& absenz = EingegebeneAbsenz(m_Schule.hugo, 20250303, 20250303, 1, 8);
        absenz.m_pGrund = grund;
        absenz.SetMarke(CAbsenz::kUeberlappung, true);
        absenz.Commit();
        EXPECT_EQ((absenz.m_nMarken & CAbsenz::kKrank) != 0, fall.krank) << fall.name;
    }

    auto* ferien = static_cast<CAbsenzGrund*>(fixture::NeuesElement('W', "FE"));
    ferien->m_nGrundFlags = CAbsenzGrund::kG;
    CKalender& kalender = TheKalender();
    kalender.GetTag(SucheTagNr(20250731))->m_pGrund = ferien;
    tavero.CheckTagesMarken();
    EXPECT_EQ(tavero.m_Flags4 & CTavero::kZaehlFreiTage, 0);
    ferien->m_nGrundFlags = CAbsenzGrund::kZaehlFreiTag;
    tavero.CheckTagesMarken();
    EXPECT_NE(tavero.m_Flags4 & CTavero::kZaehlFreiTage, 0);
    kalender.GetTag(SucheTagNr(20250731))->m_pGrund = nullptr;
    tavero.CheckTagesMarken();
    EXPECT_EQ(tavero.m_Flags4 & CTavero::kZaehlFreiTage, 0);
}

TEST_F(TaveroSucheTest, TheCalendarsFreeDaysAndPeriodsKeepSubstitutionsAndLessonDatesFree)
{
    CKalender& kalender = TheKalender();
    kalender.GetTag(SucheTagNr(20250304))->m_FreieStunden.push_back(3);
    kalender.GetTag(SucheTagNr(20250305))->m_Flags |= CKalTag::kUnterrichtsfrei;
    const StundeMarkiertFn alt = SetStundeMarkiertFn(nullptr);
    KalenderMarkenAnmelden();
    const struct {
        int tag;
        int stunde;
        bool frei;
    } faelle[] = {
        {20250304, 2, false}, {20250304, 3, true},  {20250305, 1, true},
        {20250306, 3, false}, {20240701, 3, false},  // before the school year: not the first day's marks
    };
    for (const auto& fall : faelle) {
        CVertretung vertretung;
        vertretung.m_Tag = testenv::Datum(fall.tag);
        vertretung.m_nStunde = fall.stunde;
        EXPECT_EQ(vertretung.IstTagFrei(), fall.frei) << fall.tag << " " << fall.stunde;
        EXPECT_EQ(IstStundeMarkiert(SucheTagNr(fall.tag), fall.stunde), fall.frei) << fall.tag << " " << fall.stunde;
    }
    SetStundeMarkiertFn(alt);
}

TEST_F(TaveroSucheTest, AnAbsencesTextsReasonAndWholeDays)
{
    CTavero& tavero = TheTavero();
    CAbsenz& absenz = EingegebeneAbsenz(m_Schule.hugo, 20250303, 20250305, 2, 8);
    absenz.m_nNummer = 12;
    EXPECT_EQ(absenz.GetText(0), "12");
    EXPECT_EQ(absenz.GetText(1), "Absenz: 12");
    EXPECT_EQ(absenz.GetGrundOderVeranst(), nullptr);
    auto* grund = static_cast<CAbsenzGrund*>(fixture::NeuesElement('W', "FB"));
    CVeranstaltung& va = tavero.NeueVeranstaltung();
    va.m_pGrund = grund;
    absenz.m_pVeranstaltung = &va;
    EXPECT_EQ(absenz.GetGrundOderVeranst(), grund);

    // First and last whole day, kept inside the school year.
    const struct {
        int von, bis, stundeVon, stundeBis, erster, letzter;
    } faelle[] = {
        {20250303, 20250305, 2, 8, 20250304, 20250305},
        {20250303, 20250305, 1, 7, 20250303, 20250304},
        {20250303, 20250303, 1, 8, 20250303, 20250303},
        {20240725, 20250805, 1, 8, 20240801, 20250731},
    };
    for (const auto& fall : faelle) {
        absenz.m_Von = testenv::Datum(fall.von);
        absenz.m_Bis = testenv::Datum(fall.bis);
        absenz.m_nStundeVon = fall.stundeVon;
        absenz.m_nStundeBis = fall.stundeBis;
        EXPECT_EQ(absenz.GetErsterGanzerTag(), SucheTagNr(fall.erster)) << fall.von;
        EXPECT_EQ(absenz.GetLetzterGanzerTag(), SucheTagNr(fall.letzter)) << fall.von;
    }

    // The default absence stays the same object.
    CAbsenz& standard = tavero.GetDefaultAbsenz();
    EXPECT_EQ(&tavero.GetDefaultAbsenz(), &standard);
    EXPECT_EQ(standard.m_nNummer, 0);
}

TEST_F(TaveroSucheTest, TheSubstitutionModeSetsTheWorkingMode)
{
    VertretungsDiensteAnmelden();
    CTavero& tavero = TheTavero();
    tavero.SetVtrModus(true);
    EXPECT_EQ(TheDaten().GetModusZeichen(), 'V');
    tavero.SetVtrModus(false);
    EXPECT_EQ(TheDaten().GetModusZeichen(), 'U');
}

TEST_F(TaveroSucheTest, TheCountingRangeFollowsTheCurrentDayByCountingPeriod)
{
    CTavero& tavero = TheTavero();
    const struct {
        int zeitraum;
        int tag;
        int von;
        int bis;
    } faelle[] = {
        {0, 20250305, 20250305, 20250305}, {1, 20250305, 20250303, 20250309}, {1, 20250303, 20250303, 20250309},
        {2, 20250305, 20250301, 20250331}, {2, 20241215, 20241201, 20241231}, {3, 20250305, 20240801, 20250731},
    };
    for (const auto& fall : faelle) {
        tavero.m_nZaehlZeitraum = fall.zeitraum;
        TheKalender().SetAktTag(SucheTagNr(fall.tag), nullptr, false);
        tavero.CheckZaehlerTag();
        EXPECT_EQ(tavero.m_nZaehlTag, SucheTagNr(fall.tag)) << fall.zeitraum << " " << fall.tag;
        EXPECT_EQ(tavero.m_nZaehlVon, SucheTagNr(fall.von)) << fall.zeitraum << " " << fall.tag;
        EXPECT_EQ(tavero.m_nZaehlBis, SucheTagNr(fall.bis)) << fall.zeitraum << " " << fall.tag;
    }
    tavero.m_nZaehlZeitraum = 1;
    tavero.m_nZaehlTag = 0;
}

}  // namespace
