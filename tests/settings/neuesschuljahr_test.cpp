// The new school year without widgets: the proposed dates, the length check,
// the change of the school with its refusals, and what follows the OK.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/taginfo.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"
#include "exams/klausur.h"
#include "interfaces/austria/neuesschuljahr_at.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/ferien.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "base/periodenzahl.h"
#include "model/schuljahr.h"
#include "model/untliste.h"
#include "settings/neuesschuljahr.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "support/untlisteschule.h"

namespace {

CDatum Tag(int ymd) { return DatumFromText(std::to_string(ymd), 4); }
int Ymd(const CDatum& datum) { return datum.GetYmd(); }

// A period appended as the periods dialog appends it, then taken over.
void NeuePeriode(const std::string& name, int von, int bis, CPeriode* mutter)
{
    CPeriodenVerw& verw = ThePeriodenVerw();
    auto periode = std::make_unique<CPeriode>();
    periode->m_strName = name;
    periode->m_Von = Tag(von);
    periode->m_Bis = Tag(bis);
    periode->m_pMutter = mutter;
    verw.m_apPerioden.push_back(std::move(periode));
    verw.Uebernehmen(0);
}

// ---- Dates -------------------------------------------------------------------

TEST(NeuesSchuljahrDatum, TheNextYearsDayKeepsWeekdayAndCalendarWeek)
{
    // Ordinary days, days whose week belongs to the other year, and a day of
    // a 53rd week.
    for (const int ymd : {20240902, 20230801, 20250630, 20251229, 20240101, 20201231, 20260228, 20240229}) {
        SCOPED_TRACE(ymd);
        const CDatum alt = Tag(ymd);
        const CDatum neu = DatumNaechstesJahr(alt);
        const CTagInfo a(alt.GetTag());
        const CTagInfo n(neu.GetTag());
        EXPECT_EQ(n.m_nWochentag, a.m_nWochentag);
        const int abstand = neu.GetTag() - alt.GetTag();
        EXPECT_TRUE(abstand >= 357 && abstand <= 371) << abstand;
        // A 53rd week has no partner in a year of 52 weeks.
        if (a.m_nKW != 53) {
            EXPECT_EQ(n.m_nKW, a.m_nKW);
        }
    }
    EXPECT_EQ(Ymd(DatumNaechstesJahr(Tag(20240902))), 20250901);
    EXPECT_TRUE(DatumNaechstesJahr(CDatum()).IsEmpty());
}

TEST(NeuesSchuljahrDatum, ProposedDatesOfTheNextYear)
{
    struct SFall {
        const char* land;
        int beginn, ende;
        int neuBeginn, neuEnde;
    };
    const std::vector<SFall> faelle{
        // Austria: the first Monday in September, and 64 days before the
        // first Monday in September of the year after (7 September 2026).
        {"AT", 20240902, 20250627, 20250901, 20260705},
        // 1 September 2026 is a Tuesday: its week's Monday lies in August.
        {"AT", 20250901, 20260705, 20260907, 20270704},
        // Elsewhere both days a year on with weekday and week kept.
        {"DE", 20240902, 20250630, 20250901, 20260629},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(std::string(f.land) + " " + std::to_string(f.beginn));
        const SSchuljahrDaten neu = NeuesSchuljahrVorschlag(Tag(f.beginn), Tag(f.ende), f.land);
        EXPECT_EQ(Ymd(neu.beginn), f.neuBeginn);
        EXPECT_EQ(Ymd(neu.ende), f.neuEnde);
        EXPECT_EQ(PruefeSchuljahrLaenge(neu.beginn, neu.ende), ESchuljahrLaenge::Gut);
    }
    // A full year whose moved end would make the year too long is shortened
    // by whole weeks.
    const SSchuljahrDaten lang = NeuesSchuljahrVorschlag(Tag(20230801), Tag(20240731), "DE");
    EXPECT_EQ(PruefeSchuljahrLaenge(lang.beginn, lang.ende), ESchuljahrLaenge::Gut);
    EXPECT_EQ(CTagInfo(lang.ende.GetTag()).m_nWochentag, CTagInfo(Tag(20240731).GetTag()).m_nWochentag);
    EXPECT_GT(CompareDatum(lang.beginn, lang.ende), 359);
}

TEST(NeuesSchuljahrDatum, LengthOfASchoolYear)
{
    struct SFall {
        int beginn, ende;
        ESchuljahrLaenge laenge;
    };
    const std::vector<SFall> faelle{
        {20230801, 20230813, ESchuljahrLaenge::ZuKurz},  // 12 days after the first
        {20230801, 20230814, ESchuljahrLaenge::Gut},
        {20230801, 20240731, ESchuljahrLaenge::Gut},     // 366 days, both ends counted
        {20230801, 20240801, ESchuljahrLaenge::ZuLang},
        {20230801, 20230701, ESchuljahrLaenge::ZuKurz},  // the end before the start
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.beginn) + "-" + std::to_string(f.ende));
        EXPECT_EQ(PruefeSchuljahrLaenge(Tag(f.beginn), Tag(f.ende)), f.laenge);
    }
}

// ---- The change ------------------------------------------------------------------

class NeuesSchuljahrTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20240902, 20250630);
        TheKlausurListe().NeueKlausur("KA1", Tag(20241010).GetTag(), 1, 2);
        fixture::NeuesElement('I', "Herbst");
    }
    void TearDown() override
    {
        TheKlausurListe().DeleteAll();
        TheDaten().SetLandCode("");
        TheDaten().m_strSchulart.clear();
        SchulTest::TearDown();
        testenv::SetSchuljahr(0, 0);
    }
    static SNeuesSchuljahrWerte Werte(int beginn, int ende)
    {
        SNeuesSchuljahrWerte werte;
        werte.beginn = Tag(beginn);
        werte.ende = Tag(ende);
        return werte;
    }
    static std::string LetzteMeldung()
    {
        const auto& boxes = testenv::Meldungen().boxes;
        return boxes.empty() ? std::string() : boxes.back().text;
    }
};

TEST_F(NeuesSchuljahrTest, TheCommandIsRefusedDuringAnOptimisationInSubstitutionPlanningAndWithoutTheRight)
{
    struct SUmgebung : IHDocUmgebung {
        [[nodiscard]] bool IsOptimierungAktiv() const override { return optimierung; }
        [[nodiscard]] bool IsVertretungsModus() const override { return vertretung; }
        bool optimierung = false;
        bool vertretung = false;
    } umgebung;
    IHDocUmgebung* vorher = SetHDocUmgebung(&umgebung);
    DatenbankRecorder db;
    EXPECT_TRUE(NeuesSchuljahrErlaubt());
    umgebung.optimierung = true;
    EXPECT_FALSE(NeuesSchuljahrErlaubt());
    EXPECT_EQ(LetzteMeldung(), "Optimierung läuft; Feld wird nicht geändert.");
    umgebung.optimierung = false;
    umgebung.vertretung = true;
    EXPECT_FALSE(NeuesSchuljahrErlaubt());
    EXPECT_EQ(LetzteMeldung(), "Im Modus Vertretungsplanung ist diese Verarbeitung nicht möglich.");
    umgebung.vertretung = false;
    db.ohneRecht = 223;
    EXPECT_FALSE(NeuesSchuljahrErlaubt());
    SetHDocUmgebung(vorher);
}

TEST_F(NeuesSchuljahrTest, ARefusedYearChangesNothingAndOpensNoDatabaseAction)
{
    DatenbankRecorder db;
    for (const auto& [ende, text] : {std::pair{20250910, "Schuljahr zu kurz"}, std::pair{20260902, "Schuljahr zu lang"}}) {
        EXPECT_EQ(NeuesSchuljahrAnwenden(Werte(20250901, ende), {}), ENeuesSchuljahrErgebnis::Offen);
        EXPECT_EQ(LetzteMeldung(), text);
    }
    EXPECT_TRUE(db.aktionen.empty());
    EXPECT_EQ(TheKlausurListe().m_apKlausuren.size(), 1U);
    EXPECT_EQ(TheFerienListe().GetSize(), 1);
    EXPECT_EQ(Ymd(TheSchuljahr().m_Beginn), 20240902);
}

TEST_F(NeuesSchuljahrTest, ACancelledDatabaseDialogChangesNothing)
{
    DatenbankRecorder db;
    for (const bool abbrechen : {false, true}) {
        db.aktionen.clear();
        SNeuesSchuljahrFragen fragen;
        fragen.fnDbDialog = [](const CDatum&, const CDatum&) { return false; };
        fragen.fnAbbrechenFrage = [abbrechen] { return abbrechen; };
        EXPECT_EQ(NeuesSchuljahrAnwenden(Werte(20250901, 20260629), fragen),
                  abbrechen ? ENeuesSchuljahrErgebnis::Abgebrochen : ENeuesSchuljahrErgebnis::Offen);
        EXPECT_EQ(db.aktionen, (std::vector<std::string>{"begin 223/0", "end 223/0"}));
    }
    EXPECT_EQ(TheKlausurListe().m_apKlausuren.size(), 1U);
    EXPECT_EQ(Ymd(TheSchuljahr().m_Beginn), 20240902);
}

TEST_F(NeuesSchuljahrTest, TheSchoolMovesIntoTheNewYear)
{
    SNeuesSchuljahrWerte werte = Werte(20250901, 20260629);
    werte.bFerienLoeschen = true;
    std::vector<bool> warten;
    SNeuesSchuljahrFragen fragen;
    fragen.fnWarten = [&warten](bool an) { warten.push_back(an); };
    EXPECT_EQ(NeuesSchuljahrAnwenden(werte, fragen), ENeuesSchuljahrErgebnis::Fertig);
    EXPECT_TRUE(TheKlausurListe().m_apKlausuren.empty());
    EXPECT_EQ(TheFerienListe().GetSize(), 0);
    EXPECT_EQ(Ymd(TheSchuljahr().m_Beginn), 20250901);
    EXPECT_EQ(Ymd(TheSchuljahr().m_Ende), 20260629);
    EXPECT_EQ(warten, (std::vector<bool>{true, false}));
}

TEST_F(NeuesSchuljahrTest, TheChosenBasePeriodBecomesTheWholeNewYear)
{
    CPeriodenVerw& verw = ThePeriodenVerw();
    verw.DeleteAll();
    NeuePeriode("S1", 20240902, 20250131, nullptr);
    NeuePeriode("S2", 20250201, 20250630, verw.GetPeriode(0));
    ASSERT_EQ(GetPeriodenZahl(), 2);
    m_Schule.maier->m_strLangname = "Maier";
    verw.SetAktivePeriode(1);
    m_Schule.maier->m_strLangname = "Maier im Frühjahr";
    verw.SetAktivePeriode(0);
    ASSERT_EQ(m_Schule.maier->m_strLangname, "Maier");

    SNeuesSchuljahrWerte werte = Werte(20250901, 20260629);
    werte.nBasisPeriode = 1;
    EXPECT_EQ(NeuesSchuljahrAnwenden(werte, {}), ENeuesSchuljahrErgebnis::Fertig);
    EXPECT_EQ(GetPeriodenZahl(), 1);
    ASSERT_EQ(verw.m_apPerioden.size(), 1U);
    EXPECT_EQ(verw.GetPeriode(0)->m_strName, "Schuljahr");
    EXPECT_EQ(verw.GetPeriode(0)->m_Von.GetYmd(), 20250901);
    // The spring term's data go on into the new year.
    EXPECT_EQ(m_Schule.maier->m_strLangname, "Maier im Frühjahr");
    verw.DeleteAll();
}

TEST_F(NeuesSchuljahrTest, HolidaysStayUnlessAskedAndAustrianTeachersLoseTheirLetters)
{
    TheDaten().SetLandCode("AT");
    TheDaten().m_strSchulart = "AHS";
    m_Schule.hugo->m_aMerkmale = {'Q', 'a', '6'};
    EXPECT_EQ(NeuesSchuljahrAnwenden(Werte(20250901, 20260705), {}), ENeuesSchuljahrErgebnis::Fertig);
    EXPECT_EQ(TheFerienListe().GetSize(), 1);
    EXPECT_EQ(m_Schule.hugo->m_aMerkmale.size(), 1U);
    EXPECT_EQ(m_Schule.hugo->m_aMerkmale.front(), 'a');
}

TEST_F(NeuesSchuljahrTest, AfterOkLessonsAreRenumberedAndTheNextSaveAsksForAName)
{
    using namespace untlisteschule;
    CUnt& a = Neu(5);
    CUnt& geloescht = Neu(7);
    Loeschen(geloescht);
    CUnt& b = Neu(9);
    SNeuesSchuljahrWerte werte = Werte(20250901, 20260629);
    CHDoc doc;
    NeuesSchuljahrNachOk(werte, &doc);
    EXPECT_EQ(a.m_nNummer, 5);
    EXPECT_TRUE(doc.IsSpeichernUnter());
    werte.bNeuNummerieren = true;
    NeuesSchuljahrNachOk(werte, nullptr);
    EXPECT_EQ(std::vector<int>({a.m_nNummer, geloescht.m_nNummer, b.m_nNummer}), (std::vector<int>{1, 7, 2}));
    TheUntListe().DeleteAll();
}

TEST_F(NeuesSchuljahrTest, AustrianResetsDeleteOldTeachingGroupsAndClearTheTeachersDate)
{
    struct SFall {
        const char* name;
        std::vector<CElement*> klassen;
        bool geloescht;
    };
    const std::vector<SFall> faelle{
        {"U12", {m_Schule.k1a, m_Schule.k1b}, true},
        {"U1", {m_Schule.k1a}, false},            // one class only
        {"U1a", {m_Schule.k1a, m_Schule.k2a}, false},
        {"U", {m_Schule.k1a, m_Schule.k2a}, false},
        {"X12", {m_Schule.k1a, m_Schule.k2a}, false},
    };
    std::vector<CAlias*> aliase;
    for (const SFall& f : faelle) {
        auto alias = std::make_unique<CAlias>('K');
        alias->m_strName = f.name;
        alias->m_apElemente = f.klassen;
        aliase.push_back(AddAlias(std::move(alias)));
    }
    m_Schule.maier->m_Austritt = Tag(20250630);
    m_Schule.maier->m_nFlags1 = 0;

    TheDaten().SetLandCode("AT");
    NeuesSchuljahrNachOk(Werte(20250901, 20260705), nullptr);
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        SCOPED_TRACE(faelle[i].name);
        EXPECT_EQ(aliase[i]->IsGeloescht(), faelle[i].geloescht);
        EXPECT_EQ(aliase[i]->m_nFlags & CAlias::kStundenplan, 0);
    }
    EXPECT_TRUE(m_Schule.maier->m_Austritt.IsEmpty());
    EXPECT_NE(m_Schule.maier->m_nFlags1 & CElement::kGeaendert, 0);
    TheDaten().m_apAliases.clear();
}

}  // namespace
