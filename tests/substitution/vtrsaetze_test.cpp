// The substitutions', events' and absence ranges' records of the data file:
// a small school written, read back and written again gives the same lines;
// the flag bytes keep one meaning per bit. The counters, lookups and
// moves that read the records.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/ascizeilen.h"
#include "calendar/absenztag.h"
#include "model/absenzgrund.h"
#include "model/vertretungsdatei.h"
#include "model/vertretungsdienste.h"
#include "model/vertretungszaehler.h"
#include "substitution/abszeitraum.h"
#include "substitution/stpelvtr.h"
#include "substitution/tavero.h"
#include "substitution/taverodienste.h"
#include "substitution/veranstaltung.h"
#include "substitution/verlegung.h"
#include "substitution/vertretung.h"
#include "substitution/vertretungsdatei.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "kalenderschule.h"

namespace {

class VtrSaetzeTest : public KalenderSchulTest {
protected:
    void SetUp() override
    {
        KalenderSchulTest::SetUp();
        m_pVorher = GetVertretungsDatei();
        VertretungsDateiAnmelden();
    }
    void TearDown() override
    {
        SetVertretungsDatei(m_pVorher);
        KalenderSchulTest::TearDown();
    }
    IVertretungsDatei* m_pVorher = nullptr;
    // Every record of the three kinds as the data file writes them.
    static std::vector<std::string> Schreiben()
    {
        IVertretungsDatei& datei = *GetVertretungsDatei();
        CAsciZeilen zeilen;
        for (int i = 0; i < datei.ZeitraumZahl(); ++i) datei.WriteZeitraum(i, zeilen);
        for (int i = 0; i < datei.VertretungZahl(); ++i) datei.WriteVertretung(i, zeilen);
        for (int i = 0; i < datei.VeranstaltungZahl(); ++i) datei.WriteVeranstaltung(i, zeilen);
        zeilen.FinishLines();
        return zeilen.Zeilen();
    }
    // The lines read into an empty manager, as the data file hands them.
    static void Lesen(const std::vector<std::string>& zeilen)
    {
        TheTavero().DeleteAll();
        IVertretungsDatei& datei = *GetVertretungsDatei();
        for (const std::string& zeile : zeilen) {
            if (zeile.starts_with("0V")) {
                datei.ReadVertretung(zeile);
            } else if (zeile.starts_with("0W")) {
                datei.ReadVeranstaltung(zeile);
            } else if (zeile.starts_with("0X")) {
                datei.ReadZeitraum(zeile);
            } else {
                datei.ReadUnterSatz(zeile);
            }
        }
    }
};

TEST_F(VtrSaetzeTest, ASmallSchoolRoundTripsByteForByte)
{
    ASSERT_NE(GetVertretungsDatei(), nullptr);
    auto* krank = static_cast<CAbsenzGrund*>(fixture::NeuesElement('W', "krank"));
    CTavero& tavero = TheTavero();

    auto zeitraum = std::make_unique<CAbsZeitraum>();
    zeitraum->m_nNummer = 4;
    zeitraum->m_pElement = m_Schule.hugo;
    zeitraum->m_nTag = testenv::Datum(20240902).GetTag();
    zeitraum->m_nStunde = 2;
    zeitraum->m_nBisTag = testenv::Datum(20240904).GetTag();
    zeitraum->m_nBisStunde = 5;
    zeitraum->m_nArt2 = 1;
    tavero.AddZeitraum(std::move(zeitraum));

    CVertretung& vtr = tavero.NeueVertretung(testenv::Datum(20240903), 3);
    vtr.m_pLehrer = m_Schule.hugo;
    vtr.m_pFach = m_Schule.de;
    vtr.m_pRaum = m_Schule.r101;
    vtr.m_apKlassen = {m_Schule.k1a, m_Schule.k1b};
    vtr.SetVertreter(m_Schule.maier);
    vtr.SetFach(m_Schule.ma);
    vtr.SetRaum(m_Schule.r102, 0);
    vtr.SetKlassen({m_Schule.k1a});
    vtr.m_nUntNr = 17;
    vtr.m_nKopplung = 2;
    vtr.m_strText = "Heft, Seite 4";
    vtr.m_cStatistik = 'X';
    vtr.AddAbsenz(3);
    vtr.AddAbsenz(9);
    vtr.SetzeAlle(CVertretung::kVertretung, CVertretung::kFest, CVertretung::kRaumBehalten,
                  CVertretung::kLehrerAbsenz, CVertretung::kRaumBuchung, CVertretung::kNachricht);
    CVertretung& aufsicht = tavero.NeueVertretung(testenv::Datum(20240904), 1);
    aufsicht.m_pGang = m_Schule.aula;
    aufsicht.Setze(CVertretung::kBetreuung, true);
    CVertretung& geloescht = tavero.NeueVertretung(testenv::Datum(20240904), 2);
    geloescht.Setze(CVertretung::kEntfernt, true);

    CVeranstaltung& va = tavero.NeueVeranstaltung();
    va.m_nNummer = 5;
    va.m_Von = testenv::Datum(20240910);
    va.m_Bis = testenv::Datum(20240911);
    va.m_nStundeVon = 3;
    va.m_pGrund = krank;
    va.m_strText = "Wandertag";
    va.m_apKlassen = {m_Schule.k2a};
    va.m_apLehrer = {m_Schule.schmidt, m_Schule.hugo};
    va.m_apRaeume = {m_Schule.turnhalle};

    // The new records carry the mark "new" (8 in the marks byte); the
    // deleted one is not written.
    const std::vector<std::string> erste = Schreiben();
    const std::vector<std::string> erwartet{
        "0X ,4,Hugo,L,20240902,2,20240904,5,,,1",
        "0V ,1,20240903,3,Maier,Hugo,MA,R102,17,DE,,R101,2,5,128,32,64,40,X,,Heft; Seite 4",
        "Va ,3,9",
        "Vk ,1,1a,1b",
        "Vk ,2,1a",
        "0V ,2,20240904,1,,,,,,,Aula,,,,,,1,8",
        "0W ,5,krank,Wandertag,20240910,20240911,,,3,8",
        "Wk ,2a",
        "Wl ,Schmidt,Hugo",
        "Wr ,Turnhalle",
    };
    EXPECT_EQ(erste, erwartet);

    Lesen(erste);
    EXPECT_EQ(Schreiben(), erste);
    ASSERT_EQ(tavero.GetVertretungen().size(), 2U);
    const CVertretung& gelesen = *tavero.GetVertretungen().front();
    EXPECT_EQ(gelesen.m_pVertreter, m_Schule.maier);
    EXPECT_EQ(gelesen.m_apKlassen, (std::vector<CElement*>{m_Schule.k1a, m_Schule.k1b}));
    EXPECT_TRUE(gelesen.Hat(CVertretung::kRaumBehalten));
    EXPECT_FALSE(gelesen.Hat(CVertretung::kGeaendert));  // a mark that is not stored
    EXPECT_TRUE(gelesen.IsDoubleAbsenz());
    EXPECT_EQ(tavero.GetZeitraeume().front()->m_pElement, m_Schule.hugo);
    EXPECT_EQ(tavero.GetVeranstaltungen().front()->m_apLehrer.size(), 2U);
    EXPECT_EQ(tavero.m_pAktVeranstaltung, tavero.GetVeranstaltungen().front().get());
}

TEST_F(VtrSaetzeTest, AnEventNamesItsAbsencesAndTakesThemBackWhenRead)
{
    CTavero& tavero = TheTavero();
    CVeranstaltung& va = tavero.NeueVeranstaltung();
    va.m_nNummer = tavero.NeueVANr();
    va.m_Von = va.m_Bis = testenv::Datum(20240910);
    va.m_nStundeBis = 2;
    va.m_apKlassen = {m_Schule.k2a};
    va.m_apLehrer = {m_Schule.schmidt, m_Schule.hugo};
    va.BuildAbsenzen();
    ASSERT_EQ(va.m_apAbsenzen.size(), 3U);
    // A deleted absence of the event is not named.
    va.m_apAbsenzen[1]->SetFlag(CAbsenz::kGeloescht, true);
    const auto schreibe = [](const CVeranstaltung& veranstaltung) {
        CAsciZeilen zeilen;
        veranstaltung.WriteRecord(zeilen);
        zeilen.FinishLines();
        return zeilen.Zeilen();
    };
    const std::vector<std::string> zeilen = schreibe(va);
    const std::vector<std::string> erwartet{
        "0W ,1,,,20240910,20240910,,,1,2",
        "Wa ,1,3",
        "Wk ,2a",
        "Wl ,Schmidt,Hugo",
    };
    EXPECT_EQ(zeilen, erwartet);

    // Read again while its absences are held: the absences named (and no
    // unknown number) join the new event and name it.
    for (const auto& absenz : tavero.GetAbsenzen()) absenz->m_pVeranstaltung = nullptr;
    std::unique_ptr<CVeranstaltung> gelesen = CVeranstaltung::FromRecord(zeilen[0]);
    for (std::size_t i = 1; i < zeilen.size(); ++i) gelesen->ReadUnterSatz(zeilen[i]);
    gelesen->ReadUnterSatz("Wa ,1,77");
    ASSERT_EQ(gelesen->m_apAbsenzen.size(), 2U);
    EXPECT_EQ(gelesen->m_apAbsenzen[0], tavero.GetAbsenz(1));
    EXPECT_EQ(gelesen->m_apAbsenzen[1], tavero.GetAbsenz(3));
    EXPECT_EQ(tavero.GetAbsenz(3)->m_pVeranstaltung, gelesen.get());
    EXPECT_EQ(schreibe(*gelesen), zeilen);
}

TEST_F(VtrSaetzeTest, ReadingDefaultsAndTheImportMarks)
{
    CTavero& tavero = TheTavero();
    const auto va = CVeranstaltung::FromRecord("0W ,,,,20240910,20240910,,,,");
    EXPECT_EQ(va->m_nNummer, 999999);
    EXPECT_EQ(va->m_nStundeVon, 1);
    EXPECT_EQ(va->m_nStundeBis, 8);

    tavero.m_Flags2 |= CTavero::kImport;
    const auto vtr = CVertretung::FromRecord("0V ,1,20240903,3,Maier,,,,,,,,,,,,,,");
    const auto importiert = CVeranstaltung::FromRecord("0W ,6,,,20240910,20240910,2,,,");
    const auto zeitraum = CAbsZeitraum::FromRecord("0X ,4,Hugo,L,20240902,2,20240904,5,,,,,");
    tavero.m_Flags2 = 0;
    EXPECT_TRUE(vtr->Hat(CVertretung::kImportiert));
    EXPECT_EQ(importiert->m_nFlags, CVeranstaltung::kImportiert | CVeranstaltung::kGeloescht);
    EXPECT_EQ(zeitraum->m_nFlags2, CAbsZeitraum::kImportiert);
    EXPECT_TRUE(importiert->IsGeloescht());
}

TEST_F(VtrSaetzeTest, ValidityAndDroppedAbsences)
{
    CTavero& tavero = TheTavero();
    CVertretung& vtr = tavero.NeueVertretung(testenv::Datum(20240903), 3);
    EXPECT_FALSE(vtr.IsValid());  // stands for nothing
    vtr.m_pLehrer = m_Schule.hugo;
    EXPECT_TRUE(vtr.IsValid());
    vtr.Setze(CVertretung::kEntfernt, true);
    EXPECT_FALSE(vtr.IsValid());

    CAbsenz& absenz = GespeicherteAbsenz(m_Schule.hugo, 20240903, 20240903, 1, 8);
    vtr.AddAbsenz(absenz.m_nNummer);
    vtr.AddAbsenz(absenz.m_nNummer + 50);
    vtr.Setze(CVertretung::kLehrerAbsenz, true);
    EXPECT_TRUE(vtr.IsDoubleAbsenz());
    vtr.AfterRead();
    EXPECT_EQ(vtr.m_aAbsenzen, (std::vector<std::uint16_t>{static_cast<std::uint16_t>(absenz.m_nNummer)}));
    EXPECT_FALSE(vtr.IsDoubleAbsenz());
    EXPECT_TRUE(vtr.Hat(CVertretung::kLehrerAbsenz));
}

}  // namespace

namespace {

using VtrZaehlerTest = VtrDiensteTest;

TEST_F(VtrZaehlerTest, CountersLookupsAndBlockedElements)
{
    CTavero& tavero = TheTavero();
    const auto tag = [](int ymd) { return testenv::Datum(ymd).GetTag(); };
    struct Fall {
        int ymd;
        int stunde;
        bool entfall;
        bool geloescht;
    };
    // Maier substitutes Hugo three times; one record is deleted, one is a
    // cancellation.
    for (const Fall& fall : {Fall{20240903, 1, false, false}, Fall{20240904, 2, false, false},
                             Fall{20240910, 3, false, false}, Fall{20240904, 4, false, true},
                             Fall{20240905, 5, true, false}}) {
        CVertretung& vtr = tavero.NeueVertretung(testenv::Datum(fall.ymd), fall.stunde);
        vtr.m_pLehrer = m_Schule.hugo;
        vtr.m_pVertreter = m_Schule.maier;
        vtr.Setze(CVertretung::kVertretung, true);
        if (fall.entfall) vtr.SetEntfall(CVertretung::kEntfallBenutzer);
        vtr.Setze(CVertretung::kEntfernt, fall.geloescht);
    }
    EXPECT_EQ(ZaehleElementVertretungen(*m_Schule.maier, tag(20240902), tag(20240906), CVertretungsZaehler::kAlle), 2);
    EXPECT_EQ(ZaehleElementVertretungen(*m_Schule.maier, tag(20240902), tag(20240910), 1), 3);
    EXPECT_EQ(ZaehleElementVertretungen(*m_Schule.hugo, tag(20240902), tag(20240910), 2), 1);
    EXPECT_EQ(ZaehleElementVertretungen(*m_Schule.hugo, tag(20240902), tag(20240910), 1), 0);

    const CStpElVtr maier(*m_Schule.maier);
    EXPECT_NE(maier.GetVertretung(tag(20240904), 2), nullptr);
    EXPECT_EQ(maier.GetVertretung(tag(20240904), 4), nullptr);  // deleted
    const CStpElVtr hugo(*m_Schule.hugo);
    EXPECT_EQ(hugo.GetVertretung(tag(20240903), 1), nullptr);
    EXPECT_NE(hugo.GetVertretung(tag(20240903), 1, CStpElVtr::kErhalten), nullptr);

    // An absence from Tuesday period 3 to Wednesday period 2 blocks exactly
    // that span.
    GespeicherteAbsenz(m_Schule.schmidt, 20240903, 20240904, 3, 2);
    const IVertretungsDienste& dienste = *GetVertretungsDienste();
    EXPECT_FALSE(dienste.IstBlockiert(*m_Schule.schmidt, tag(20240903), 2));
    EXPECT_TRUE(dienste.IstBlockiert(*m_Schule.schmidt, tag(20240903), 3));
    EXPECT_TRUE(dienste.IstBlockiert(*m_Schule.schmidt, tag(20240904), 2));
    EXPECT_FALSE(dienste.IstBlockiert(*m_Schule.schmidt, tag(20240904), 3));
    EXPECT_FALSE(dienste.IstBlockiert(*m_Schule.hugo, tag(20240903), 3));
    const auto sichten = dienste.GetVertretungen(tag(20240905), 5, nullptr);
    ASSERT_EQ(sichten.size(), 1U);
    EXPECT_EQ(sichten.front().m_pVertretenerLe, m_Schule.hugo);
}

TEST_F(VtrZaehlerTest, CountingRangeAndMoves)
{
    CTavero& tavero = TheTavero();
    (void)tavero.ZaehlerVeraltet();
    tavero.SetZaehlBereich(100, 106);
    EXPECT_TRUE(tavero.ZaehlerVeraltet());
    EXPECT_FALSE(tavero.ZaehlerVeraltet());  // told once
    tavero.SetZaehlBereich(100, 106);
    EXPECT_FALSE(tavero.ZaehlerVeraltet());  // the same range
    tavero.ResetZaehler(m_Schule.hugo);
    EXPECT_TRUE(tavero.ZaehlerVeraltet());

    auto verlegung = std::make_unique<CVerlegung>();
    verlegung->m_nUntNr = 17;
    verlegung->m_pLehrer = m_Schule.hugo;
    verlegung->m_nVonTag = testenv::Datum(20240903).GetTag();
    verlegung->m_nVonStunde = 2;
    verlegung->m_nNachTag = verlegung->m_nVonTag;
    verlegung->m_nNachStunde = 2;
    CVerlegung& v = tavero.AddVerlegung(std::move(verlegung));
    EXPECT_EQ(v.m_nNummer, 1);
    EXPECT_FALSE(v.IsValid());  // moved to where it was
    v.m_nNachStunde = 5;
    EXPECT_TRUE(v.IsValid());
    CVertretung& vtr = tavero.NeueVertretung(testenv::Datum(20240903), 5);
    vtr.m_nUntNr = 17;
    tavero.NeueVertretung(testenv::Datum(20240903), 2).m_nUntNr = 17;
    v.LinkVertretungen();
    EXPECT_EQ(v.m_apVertretungen, (std::vector<CVertretung*>{&vtr}));
    EXPECT_EQ(tavero.GetVerlegung(1), &v);
    EXPECT_EQ(tavero.GetVerlegung(2), nullptr);
    tavero.DeleteAll();
    EXPECT_TRUE(tavero.GetVerlegungen().empty());
}

}  // namespace

namespace {

TEST_F(VtrZaehlerTest, AbsenceDaysCollectAndReleaseTheirSubstitutions)
{
    CTavero& tavero = TheTavero();
    CAbsenz& absenz = EingegebeneAbsenz(m_Schule.hugo, 20240903, 20240904, 3, 8);
    CVertretung& drin = tavero.NeueVertretung(testenv::Datum(20240904), 2);
    CVertretung& davor = tavero.NeueVertretung(testenv::Datum(20240903), 2);  // before the first period
    CVertretung& fremd = tavero.NeueVertretung(testenv::Datum(20240904), 3);  // of no absence
    drin.AddAbsenz(absenz.m_nNummer);
    davor.AddAbsenz(absenz.m_nNummer);
    (void)fremd;
    absenz.Commit();
    const int mittwoch = testenv::Datum(20240904).GetTag();
    ASSERT_NE(absenz.GetTag(mittwoch), nullptr);
    EXPECT_EQ(absenz.GetTag(mittwoch)->m_Vertretungen, (std::vector<CVertretung*>{&drin}));
    EXPECT_TRUE(absenz.GetTag(testenv::Datum(20240903).GetTag())->m_Vertretungen.empty());

    // The day leaves the absence: its substitution no longer carries it.
    absenz.SetBis(testenv::Datum(20240903));
    EXPECT_EQ(absenz.GetTag(mittwoch), nullptr);
    EXPECT_TRUE(drin.m_aAbsenzen.empty());
    EXPECT_EQ(davor.m_aAbsenzen.size(), 1U);
}

}  // namespace

namespace {

// A change of the first or last period of an absence's day: the periods
// leaving the entry give up their substitutions (they no longer carry the
// absence), the periods joining bring the absence's substitutions held for
// them.
TEST_F(VtrZaehlerTest, TheEntryPeriodsTakeAndReleaseTheirSubstitutions)
{
    CTavero& tavero = TheTavero();
    CAbsenz& absenz = EingegebeneAbsenz(m_Schule.hugo, 20240904, 20240904, 3, 6);
    const CDatum mittwoch = testenv::Datum(20240904);
    std::vector<CVertretung*> vertretungen;  // by period 1-8, all of the absence
    for (int stunde = 1; stunde <= 8; ++stunde) {
        vertretungen.push_back(&tavero.NeueVertretung(mittwoch, stunde));
        vertretungen.back()->AddAbsenz(absenz.m_nNummer);
    }
    CVertretung& fremd = tavero.NeueVertretung(mittwoch, 2);  // of no absence
    CVertretung& geloescht = tavero.NeueVertretung(mittwoch, 1);
    geloescht.AddAbsenz(absenz.m_nNummer);
    geloescht.Setze(CVertretung::kEntfernt, true);
    absenz.Commit();

    // The periods of the entry's substitutions and of those carrying the absence.
    const auto stunden = [&] {
        std::vector<int> imEintrag;
        for (const CVertretung* v : absenz.GetTag(mittwoch.GetTag())->m_Vertretungen) imEintrag.push_back(v->m_nStunde);
        std::sort(imEintrag.begin(), imEintrag.end());
        std::vector<int> mitAbsenz;
        for (const CVertretung* v : vertretungen) {
            if (!v->m_aAbsenzen.empty()) mitAbsenz.push_back(v->m_nStunde);
        }
        return std::pair{imEintrag, mitAbsenz};
    };
    using Stunden = std::vector<int>;
    EXPECT_EQ(stunden(), std::pair(Stunden{3, 4, 5, 6}, Stunden{1, 2, 3, 4, 5, 6, 7, 8}));

    struct Schritt {
        const char* was;
        bool von;  // SetStundeVon, else SetStundeBis
        int stunde;
        Stunden imEintrag;
        Stunden mitAbsenz;
    };
    const Schritt schritte[] = {
        {"first period earlier", true, 1, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"last period at the end of the day", false, 8, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"first period later", true, 4, {4, 5, 6, 7, 8}, {4, 5, 6, 7, 8}},
        {"last period earlier", false, 6, {4, 5, 6}, {4, 5, 6}},
        // The released substitutions stay released.
        {"first period back", true, 2, {4, 5, 6}, {4, 5, 6}},
        {"one period", false, 2, {}, {}},
    };
    for (const Schritt& schritt : schritte) {
        EXPECT_TRUE(schritt.von ? absenz.SetStundeVon(schritt.stunde) : absenz.SetStundeBis(schritt.stunde)) << schritt.was;
        EXPECT_EQ(stunden(), std::pair(schritt.imEintrag, schritt.mitAbsenz)) << schritt.was;
    }
    EXPECT_TRUE(fremd.m_aAbsenzen.empty());
    EXPECT_EQ(geloescht.m_aAbsenzen.size(), 1U);
}

}  // namespace
