// The whole school through the data file: every model object is written,
// read back into an emptied model and found equal to the object it was
// made from; a second store gives the same bytes. Then the changes the
// readers make on purpose, one case each.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "support/datenschule.h"
#include "support/automeldungenrecorder.h"
#include "model/alias.h"
#include "model/bandbedingung.h"
#include "model/daten.h"
#include "model/neuaufbau.h"
#include "model/element.h"
#include "model/gru.h"
#include "model/le.h"
#include "model/lesezustand.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "reicheschule.h"

namespace {

class RundlaufTest : public DatenDateiTest {
protected:
    void SetUp() override
    {
        DatenDateiTest::SetUp();
        TheDaten().m_nKopfVersion = 7;
        Leeren();
    }
    void TearDown() override
    {
        Leeren();
        TheDaten().m_nKopfVersion = 0;
        DatenDateiTest::TearDown();
    }
    static void Leeren() { datenschule::Leeren(); }
    // Empties the whole model and reads the file.
    static void Einlesen(const std::string& bytes)
    {
        Leeren();
        Lesen(bytes);
    }
};

// The stored lines of a lesson's records (writing completes the lesson's
// placement entries first).
std::vector<std::string> SaetzeRundlauf(CUnt& unt)
{
    CAsciZeilen zeilen(Codepage::Cp1252);
    unt.WriteRecords(zeilen);
    zeilen.FinishLines();
    return zeilen.Zeilen();
}

// "<kind> <name>" of an element for the failure messages.
std::string Name(const CElement& element) { return std::string(1, element.m_cArt) + " " + element.m_strName; }

// The objects read stand in the first half of each list, the objects built
// again behind them in the second half; the second ones link to the first.
TEST_F(RundlaufTest, EveryObjectComesBackEqualAndTheBytesRepeat)
{
    reicheschule::Baue();
    const std::string erste = Schreiben();
    Einlesen(erste);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(Schreiben(), erste);

    // The objects built again are rebuilt as every model read is: a load
    // ends with its last lesson as the lesson being read, whose placements
    // the rebuild prepares.
    reicheschule::Baue();
    TheLeseZustand().m_pUnt = TheUntListe().GetUnt(TheUntListe().GetCount() - 1);
    TheUntListe().ClearAenderung(CUntListe::kStdVorbereitet);
    RebuildAfterRead();
    for (const auto& liste : TheDaten().GetListen()) {
        if (liste.get() == &TheUntListe()) continue;
        ASSERT_EQ(liste->GetSize() % 2, 0) << liste->GetAt(0)->m_cArt;
        const int n = liste->GetSize() / 2;
        for (int i = 0; i < n; ++i) {
            const CElement& gelesen = *liste->GetAt(i);
            const CElement& gebaut = *liste->GetAt(n + i);
            // The kind's own comparison; the fields it leaves out through
            // the records that hold them.
            EXPECT_TRUE(gelesen.IsEqual(gebaut)) << Name(gebaut);
            EXPECT_EQ(datenschule::Saetze(gelesen), datenschule::Saetze(gebaut)) << Name(gebaut);
        }
    }

    const CUntListe& unterrichte = TheUntListe();
    ASSERT_EQ(unterrichte.GetCount(), 8);
    for (int i = 0; i < 4; ++i) {
        CUnt& gelesen = *unterrichte.GetUnt(i);
        CUnt& gebaut = *unterrichte.GetUnt(4 + i);
        EXPECT_EQ(gelesen.m_nNummer, gebaut.m_nNummer);
        EXPECT_TRUE(gelesen.IsEqual(gebaut, 0)) << gebaut.m_nNummer;
        EXPECT_EQ(SaetzeRundlauf(gelesen), SaetzeRundlauf(gebaut)) << gebaut.m_nNummer;
    }

    const auto& folgen = TheDaten().m_apUntFolgen;
    ASSERT_EQ(folgen.size(), 4U);
    for (std::size_t i = 0; i < 2; ++i) {
        const CUntFolg& gelesen = *folgen[i];
        const CUntFolg& gebaut = *folgen[2 + i];
        EXPECT_EQ(gelesen.m_strName, gebaut.m_strName);
        EXPECT_EQ(gelesen.m_cArt, gebaut.m_cArt);
        EXPECT_EQ(gelesen.m_nFlags1, gebaut.m_nFlags1);
        EXPECT_EQ(gelesen.m_nGleichzeitig, gebaut.m_nGleichzeitig);
        EXPECT_EQ(gelesen.m_apUnterrichte, gebaut.m_apUnterrichte);
    }

    const auto& aliase = TheDaten().m_apAliases;
    ASSERT_EQ(aliase.size(), 4U);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_TRUE(aliase[i]->IsEqual(*aliase[2 + i])) << aliase[i]->m_strName;

    const auto& bedingungen = TheBandBedingungen();
    ASSERT_EQ(bedingungen.size(), 2U);
    EXPECT_EQ(bedingungen[0].m_nNummer, bedingungen[1].m_nNummer);
    EXPECT_EQ(bedingungen[0].m_nMaxKurse, bedingungen[1].m_nMaxKurse);
    EXPECT_EQ(bedingungen[0].m_nVerknuepftNr, bedingungen[1].m_nVerknuepftNr);
    EXPECT_EQ(bedingungen[0].m_aNummern, bedingungen[1].m_aNummern);
    EXPECT_EQ(bedingungen[0].m_aTexte, bedingungen[1].m_aTexte);
}

// What the readers change on purpose: the lines of the record kind in the
// first file and in the file stored again after reading it, and the objects
// of the element kind (if any) the model holds after reading.
TEST_F(RundlaufTest, TheReadersNormalisationsOneCaseEach)
{
    struct Fall {
        const char* name;
        std::function<void()> bauen;
        const char* tag;
        std::vector<std::string> erste;
        std::vector<std::string> zweite;
        char art;       // kind whose elements are counted after reading
        int elemente;   // their number
    };
    const std::vector<Fall> faelle{
        {"an interruption over the start of a lesson group moves its start (message 10097)",
         [] {
             auto* gru = static_cast<CGru*>(datenschule::Neu('G', "Gr1"));
             gru->m_Von = datenschule::Datum(20241001);
             gru->m_nDatumFlags = CGru::kBisLeer;
             gru->m_aUnterbrechungen.push_back({datenschule::Datum(20240925), datenschule::Datum(20241005)});
         },
         "GR", {"GR ,20241001,,,,,20240925,20241005"}, {"GR ,20241006"}, 'G', 1},
        {"a repeated band condition entry is not stored",
         [] {
             CBandBed bedingung;
             bedingung.m_nNummer = 7;
             bedingung.m_aNummern = {3, 3, 4};
             bedingung.m_aTexte = {"Mathe", "Mathe", "Physik"};
             TheBandBedingungen().push_back(bedingung);
         },
         "0B", {"0B ,7,,,,,,,,,,3-Mathe,4-Physik"}, {"0B ,7,,,,,,,,,,3-Mathe,4-Physik"}, 0, 0},
        {"a 0 in a teacher's number list is not stored, the others are kept",
         [] { static_cast<CLe*>(datenschule::Neu('L', "Hugo"))->m_aLpListe = {20, 0, 10}; },
         "Lp", {"Lp ,,,,,,10,20"}, {"Lp ,,,,,,10,20"}, 'L', 1},
        {"a deleted alias member is stored and not read back",
         [] {
             CElement* a = datenschule::Neu('K', "1a");
             CElement* b = datenschule::Neu('K', "1b");
             b->SetGeloescht(true);
             auto alias = std::make_unique<CAlias>('K');
             alias->m_strName = "A";
             alias->m_apElemente = {a, b};
             TheDaten().m_apAliases.push_back(std::move(alias));
         },
         "0N", {"0NK            ,A,,,,1a,1b"}, {"0NK            ,A,,,,1a"}, 'K', 1},
        {"an element named \".\" after the first is neither stored nor read",
         [] {
             datenschule::Neu('F', "M");
             datenschule::Neu('F', ".");
         },
         "00F", {"00F   ,M"}, {"00F   ,M"}, 'F', 1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Leeren();
        fall.bauen();
        const std::string erste = Schreiben();
        EXPECT_EQ(datenschule::ZeilenMit(erste, fall.tag), fall.erste);
        AutoMeldungenRecorder meldungen;
        Einlesen(erste);
        EXPECT_EQ(datenschule::ZeilenMit(Schreiben(), fall.tag), fall.zweite);
        if (fall.art != 0) {
            EXPECT_EQ(Liste(fall.art).GetSize(), fall.elemente);
        }
        const bool gemeldet = !meldungen.eintraege.empty() && meldungen.eintraege[0].nr == 10097;
        EXPECT_EQ(gemeldet, fall.tag == std::string("GR"));
    }
}

}  // namespace
