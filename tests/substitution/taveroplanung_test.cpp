// The substitution manager around a load and the planning: rebuilding its
// lists after a load, the new-document reset, the periods checked when the
// substitution mode starts, the mode answering the lesson views, and the
// set-up of the planning.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "base/schuljahrbasis.h"
#include "calendar/absenztag.h"
#include "calendar/kalender.h"
#include "calendar/kalenderdienste.h"
#include "document/fenster.h"
#include "model/fensterdienste.h"
#include "model/daten.h"
#include "model/maskendienste.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/raum.h"
#include "model/raumzuordnungsdialog.h"
#include "model/vertretungsdatei.h"
#include "model/vertretungsdienste.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/taverodienste.h"
#include "substitution/veranstaltung.h"
#include "substitution/vertretung.h"
#include "substitution/vertretungsdatei.h"
#include "substitution/vtrmodusleiste.h"
#include "support/vtrsettingssicherung.h"
#include "support/testenv.h"
#include "values/leglaettung.h"
#include "kalenderschule.h"

namespace {

class TaveroPlanungTest : public KalenderSchulTest {
protected:
    void TearDown() override
    {
        TheTavero().m_bVtrModus = false;
        ThePeriodenVerw().m_apPerioden.clear();
        ThePeriodenVerw().m_nNeuSync = 0;
        KalenderSchulTest::TearDown();
    }
    static CAbsenz& Gelesen(const char* zeile) { return TheTavero().AddAbsenz(CAbsenz::CAbsenzFromRecord(zeile)); }
};

TEST_F(TaveroPlanungTest, RebuildGivesTheReadAbsencesTheirDaysEventsAndTheHighestNumber)
{
    CTavero& tavero = TheTavero();
    CVeranstaltung& va = tavero.NeueVeranstaltung();
    va.m_nNummer = 7;
    CAbsenz& hugo = Gelesen("0A ,4,L,Hugo,20250303,20250304,,,,,,,,");
    CAbsenz& mitVa = Gelesen("0A ,12,L,Maier,20250305,20250305,,,,,,7,,");
    Gelesen("0A ,,K,1a,20250305,20250305,,,,,,,,");  // no number: 999999
    CAbsenz& geloescht = Gelesen("0A ,9,K,1b,20240701,20240702,,,,,,,,");  // before the school year
    tavero.m_nMaxAbsenz = 40;

    tavero.Rebuild();
    EXPECT_EQ(tavero.m_nMaxAbsenz, 12);
    EXPECT_EQ(mitVa.m_pVeranstaltung, &va);
    EXPECT_EQ(hugo.m_pVeranstaltung, nullptr);
    EXPECT_EQ(hugo.GetTage().size(), 2U);
    EXPECT_EQ(TheKalender().GetTag(testenv::Datum(20250305).GetTag())->m_AbsenzTage.size(), 2U);
    EXPECT_TRUE(geloescht.GetTage().empty());
    EXPECT_EQ(tavero.GetDefaultAbsenz().m_nNummer, 0);
    EXPECT_EQ(tavero.NeueAbsenzNr(), 13);

    // A read substitution of Hugo's absence joins its day entry; one of a
    // day the absence does not cover, and a deleted one, do not.
    const auto vtr = [&tavero, &hugo](int ymd, bool geloescht) -> CVertretung& {
        CVertretung& v = tavero.NeueVertretung(testenv::Datum(ymd), 2);
        v.AddAbsenz(hugo.m_nNummer);
        v.Setze(CVertretung::kEntfernt, geloescht);
        return v;
    };
    CVertretung& dabei = vtr(20250304, false);
    vtr(20250306, false);
    vtr(20250303, true);
    tavero.Rebuild();
    tavero.Rebuild();  // once only
    EXPECT_TRUE(hugo.GetTag(testenv::Datum(20250303).GetTag())->m_Vertretungen.empty());
    EXPECT_EQ(hugo.GetTag(testenv::Datum(20250304).GetTag())->m_Vertretungen, (std::vector<CVertretung*>{&dabei}));
    EXPECT_EQ(TheKalender().GetTag(testenv::Datum(20250304).GetTag())->SummeAbsenzen('L'), (CKalTag::VtrSummen{1, 1}));

    // After an undo: the loading mark goes and the lists are rebuilt.
    tavero.m_Flags2 |= CTavero::kLaden;
    tavero.m_nMaxAbsenz = 2;
    tavero.AfterRead();
    EXPECT_EQ(tavero.m_Flags2 & CTavero::kLaden, 0);
    // The check after it numbers the absence that had none.
    EXPECT_EQ(tavero.m_nMaxAbsenz, 13);
    EXPECT_EQ(hugo.GetTage().size(), 2U);
}

// After a load a substitution without classes of its own teaches its
// lesson's classes, unless their lesson is cancelled; one with its own
// classes keeps them. Loading records nothing to undo.
TEST_F(TaveroPlanungTest, RebuildGivesASubstitutionWithoutClassesItsLessonsClasses)
{
    CTavero& tavero = TheTavero();
    const auto vtr = [&tavero, this](std::vector<CElement*> eigene, bool entfall) -> CVertretung& {
        CVertretung& v = tavero.NeueVertretung(testenv::Datum(20250304), 2);
        v.m_apKlassen = {m_Schule.k1a, m_Schule.k1b};
        v.m_apVtrKlassen = std::move(eigene);
        v.Setze(CVertretung::kKlassenEntfall, entfall);
        return v;
    };
    CVertretung& ohne = vtr({}, false);
    CVertretung& entfall = vtr({}, true);
    CVertretung& eigene = vtr({m_Schule.k2a}, false);
    tavero.Rebuild();
    EXPECT_EQ(ohne.m_apVtrKlassen, (std::vector<CElement*>{m_Schule.k1a, m_Schule.k1b}));
    EXPECT_TRUE(entfall.m_apVtrKlassen.empty());
    EXPECT_EQ(eigene.m_apVtrKlassen, (std::vector<CElement*>{m_Schule.k2a}));
    EXPECT_FALSE(ohne.Hat(CVertretung::kGeaendert));
}

// The views manager as the substitution planning sees it: the masks it
// makes sure of, the busy marks of the active grid.
class MaskenFake final : public IMaskenDienste {
public:
    [[nodiscard]] bool HatMasken() const override { return hatMasken; }
    void SichereMaske(char art, std::uint16_t typ, int variante) override
    {
        masken.push_back(std::string(1, art) + FensterTypText(typ) + std::to_string(variante));
    }
    bool SetAktGridBeschaeftigt(bool an) override
    {
        beschaeftigt.push_back(an);
        return false;
    }
    bool hatMasken = true;
    std::vector<std::string> masken;
    std::vector<bool> beschaeftigt;
};

class MaskenFakeTest : public TaveroPlanungTest {
protected:
    void SetUp() override
    {
        TaveroPlanungTest::SetUp();
        m_pAlt = GetMaskenDienste();
        SetMaskenDienste(&m_Fake);
    }
    void TearDown() override
    {
        SetMaskenDienste(m_pAlt);
        TaveroPlanungTest::TearDown();
    }
    MaskenFake m_Fake;
    IMaskenDienste* m_pAlt = nullptr;
};

TEST_F(MaskenFakeTest, RebuildMakesSureOfTheSubstitutionMasksUnlessTheViewsHoldNone)
{
    CTavero& tavero = TheTavero();
    CAbsenz& gelesen = Gelesen("0A ,4,L,Hugo,20250303,20250304,,,,,,,,");
    m_Fake.hatMasken = false;
    tavero.Rebuild();
    EXPECT_TRUE(m_Fake.masken.empty());
    EXPECT_TRUE(gelesen.GetTage().empty());

    m_Fake.hatMasken = true;
    tavero.Rebuild();
    EXPECT_EQ(m_Fake.masken, (std::vector<std::string>{"LAb0", "LWv0", "LVt0", "KVt0", "LVt1", "KVt1", "LVt2", "KVt2"}));
    EXPECT_EQ(gelesen.GetTage().size(), 2U);
}

TEST_F(MaskenFakeTest, ARefusedElementChangeKeepsTheActiveGridBusyWhileItsMessageShows)
{
    CAbsenz& absenz = TheTavero().CAbsenzNeu();
    EXPECT_TRUE(absenz.SetElement(m_Schule.hugo));
    EXPECT_TRUE(m_Fake.beschaeftigt.empty());
    EXPECT_FALSE(absenz.SetElement(m_Schule.maier));
    EXPECT_EQ(m_Fake.beschaeftigt, (std::vector<bool>{true, false}));
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
}

TEST_F(TaveroPlanungTest, ANewDocumentEmptiesSubstitutionPlanning)
{
    VertretungsDateiAnmelden();
    CTavero& tavero = TheTavero();
    TheTavero().CAbsenzNeu();
    tavero.m_bVtrModus = true;
    tavero.m_nMaxAbsenz = 5;
    TheDaten().NewDocDefaults();
    EXPECT_TRUE(tavero.GetAbsenzen().empty());
    EXPECT_FALSE(tavero.m_bVtrModus);
    EXPECT_EQ(tavero.m_nMaxAbsenz, 0);
    // The calendar is the new school year's.
    const CKalender& kalender = TheKalender();
    ASSERT_FALSE(kalender.IstLeer());
    EXPECT_EQ(kalender.m_Tage.front()->m_Datum, AktuellesSchuljahr().GetBeginn());
    EXPECT_EQ(kalender.m_Tage.back()->m_Datum, AktuellesSchuljahr().GetEnde());
}

TEST_F(TaveroPlanungTest, TheValueCorrectionListLivesFromRebuildToANewSchoolYear)
{
    CTavero& tavero = TheTavero();
    tavero.DeleteAll();
    EXPECT_EQ(tavero.GetWertKorr(), nullptr);
    tavero.Rebuild();
    ASSERT_NE(tavero.GetWertKorr(), nullptr);
    CWertKorr korrektur;
    korrektur.m_cTyp = 'V';
    korrektur.m_nWert = 1500;
    tavero.GetWertKorr()->push_back(korrektur);
    tavero.Rebuild();  // kept
    EXPECT_EQ(tavero.GetWertKorr()->size(), 1U);
    tavero.DeleteAll(true);
    EXPECT_NE(tavero.GetWertKorr(), nullptr);
    // A reading reset keeps them; a new school year forgets them and the
    // document is no longer being read.
    tavero.Reset(0);
    ASSERT_NE(tavero.GetWertKorr(), nullptr);
    EXPECT_NE(tavero.m_Flags2 & CTavero::kLaden, 0);
    tavero.Reset(CTavero::kResetNeu);
    EXPECT_EQ(tavero.GetWertKorr(), nullptr);
    EXPECT_EQ(tavero.m_Flags2 & CTavero::kLaden, 0);
    tavero.Rebuild();
    tavero.DeleteAll();
    EXPECT_EQ(tavero.GetWertKorr(), nullptr);
}

TEST_F(TaveroPlanungTest, TheSubstitutionModeChecksChangedPeriodsAndAnswersTheLessonViews)
{
    VertretungsDiensteAnmelden();
    CPeriodenVerw& verw = ThePeriodenVerw();
    for (const int flags : {int{CPeriode::kGeaendert}, 0, CPeriode::kFixiert | CPeriode::kGeaendert}) {
        auto periode = std::make_unique<CPeriode>();
        periode->m_nFlags = static_cast<std::uint8_t>(flags);
        verw.m_apPerioden.push_back(std::move(periode));
    }
    verw.m_nNeuSync = 1;
    CTavero& tavero = TheTavero();
    EXPECT_FALSE(IstVertretungAktiv());
    tavero.SetVtrModus(true);
    EXPECT_TRUE(IstVertretungAktiv());
    EXPECT_EQ(verw.m_nNeuSync, 0);
    EXPECT_EQ(verw.m_apPerioden[0]->m_nFlags, 0);
    EXPECT_EQ(verw.m_apPerioden[2]->m_nFlags, CPeriode::kFixiert);
    tavero.SetVtrModus(false);
    EXPECT_FALSE(IstVertretungAktiv());

    // The absence list as the choice boxes see it.
    CAbsenz& absenz = tavero.CAbsenzNeu();
    absenz.SetElement(m_Schule.hugo);
    const auto sichten = GetVertretungsDienste()->GetAbsenzen();
    ASSERT_EQ(sichten.size(), 1U);
    EXPECT_EQ(sichten[0].nummer, absenz.m_nNummer);
    EXPECT_EQ(sichten[0].elementName, "Hugo");
}

TEST_F(TaveroPlanungTest, TheMainWindowKeepsItsToolbarLayoutPerSubstitutionMode)
{
    // The layout is saved in the mode being left and loaded in the new one;
    // a switch to the mode already on changes nothing.
    CTavero& tavero = TheTavero();
    std::vector<std::pair<bool, bool>> aufrufe;  // (after the change, mode at the call)
    const VtrModusLeisteFn vorher =
        SetVtrModusLeisteFn([&](bool gewechselt) { aufrufe.emplace_back(gewechselt, tavero.m_bVtrModus); });
    tavero.SetVtrModus(true);
    tavero.SetVtrModus(true);
    tavero.SetVtrModus(false);
    SetVtrModusLeisteFn(vorher);
    const std::vector<std::pair<bool, bool>> erwartet{{false, false}, {true, true}, {false, true}, {true, false}};
    EXPECT_EQ(aufrufe, erwartet);
}

TEST_F(TaveroPlanungTest, ThePlanningStartsWithDefaultsAndTheRoomsDislocationMark)
{
    // No factors stored: the defaults; the stored statistics codes stay.
    CTavero& tavero = TheTavero();
    VtrSettingsSicherung sicherung;
    tavero.m_Gewichte.fill(0);
    TheVtrEinstellungen().m_strText = "X=20;a=-45";
    tavero.InitPlanung();
    EXPECT_EQ(tavero.m_cListArt, 'L');
    EXPECT_EQ(tavero.m_Gewichte, CTavero::kStandardGewichte);
    EXPECT_EQ(tavero.m_StatKzText, "X=20;a=-45");
    EXPECT_EQ(tavero.m_StatKzBuchst, (std::vector<char>{'X', 'a'}));
    EXPECT_EQ(tavero.m_Flags4 & CTavero::kRaumVerlegung, 0);
    static_cast<CRaum*>(m_Schule.r101)->m_cDisloz = '2';
    tavero.InitPlanung();
    EXPECT_NE(tavero.m_Flags4 & CTavero::kRaumVerlegung, 0);
    static_cast<CRaum*>(m_Schule.r101)->m_cDisloz = ' ';
}

TEST_F(TaveroPlanungTest, ADayChangeIsRefusedWhileThePlanningSwitchesThePeriod)
{
    KalenderDiensteAnmelden();
    CKalender& kalender = TheKalender();
    const int tag = testenv::Datum(20250303).GetTag();
    CTavero& tavero = TheTavero();
    tavero.m_Flags2 |= CTavero::kPeriodenWechsel;
    EXPECT_TRUE(GetKalenderDienste()->PeriodenWechselLaeuft());
    kalender.SetAktTag(tag, nullptr, false);
    EXPECT_NE(kalender.m_AktDatum.GetTag(), tag);
    GetKalenderDienste()->SetPeriodenWechsel(false);
    EXPECT_EQ(tavero.m_Flags2 & CTavero::kPeriodenWechsel, 0);
    kalender.SetAktTag(tag, nullptr, false);
    EXPECT_EQ(kalender.m_AktDatum.GetTag(), tag);
}

TEST_F(TaveroPlanungTest, AfterAPeriodSwitchTheShellRebuildsTheMainToolbar)
{
    KalenderDiensteAnmelden();
    struct Schale final : IFensterDienste {
        int leisten = 0;
        void UpdateToolbars() override { ++leisten; }
    } schale;
    IFensterDienste* vorher = SetFensterDienste(&schale);
    GetKalenderDienste()->UpdateToolbars();
    SetFensterDienste(vorher);
    EXPECT_EQ(schale.leisten, 1);
}

TEST_F(TaveroPlanungTest, ReadingAFileClosesTheRoomWindowOfTheSubstitutionsFirst)
{
    struct Fenster final : IRaumZuordnungsDialog {
        int geschlossen = 0;
        void Oeffnen(std::unique_ptr<CUnt>, CVertretung*) override {}
        [[nodiscard]] bool IstOffen() const override { return geschlossen == 0; }
        bool GibStundeFrei(CRaum&, int) override { return false; }
        void Schliessen() override { ++geschlossen; }
    } fenster;
    IRaumZuordnungsDialog* vorher = SetRaumZuordnungsDialog(&fenster);
    TheTavero().Reset(0);
    SetRaumZuordnungsDialog(vorher);
    EXPECT_EQ(fenster.geschlossen, 1);
}

}  // namespace
