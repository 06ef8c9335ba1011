// The substitutions', events' and absence ranges' records of the data file:
// a small school written, read back and written again gives the same lines;
// the flag bytes keep one meaning per bit.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "model/absenzgrund.h"
#include "model/vertretungsdatei.h"
#include "substitution/abszeitraum.h"
#include "substitution/tavero.h"
#include "substitution/veranstaltung.h"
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
