// The E-Stat properties of a curriculum line without the dialog: what a
// line and its class give the working values, and saving them back.

#include <gtest/gtest.h>

#include <string>

#include "base/happ.h"
#include "input/sttafelzeilen.h"
#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/estatsttprop.h"
#include "model/dokumentaenderung.h"
#include "model/kla.h"
#include "model/sttfach.h"
#include "support/anwendung_testplattform.h"
#include "support/estatkatalog.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

int g_nSttPropGeaendert = 0;

}  // namespace

class EStatSttPropTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        GetEStatDaten().Reset();
        estatkatalog::Fuellen();
        m_pVorher = SetDokumentGeaendertFn([] { ++g_nSttPropGeaendert; });
        g_nSttPropGeaendert = 0;
        m_Schule.de->m_strFremdschluessel = "77";
        m_Schule.de->m_strLangname = "Deutsch";
        Klasse(*m_Schule.k1b, 1, "DEBAWU  {1{20{");
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        SetDokumentGeaendertFn(m_pVorher);
        GetEStatDaten().Reset();
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }

    static void Klasse(CKla& kla, int jahrgang, const char* statistik)
    {
        kla.m_nJahrgang = static_cast<std::uint8_t>(jahrgang);
        kla.m_nKlaFlagsB = static_cast<std::uint8_t>(kla.m_nKlaFlagsB & ~CKla::kJahrgangLeer);
        kla.m_strFremddaten = statistik;
    }
    static std::vector<std::string> Meldungen()
    {
        std::vector<std::string> texte;
        // A box of a text alone starts with the line of its (empty) number.
        for (const auto& box : testenv::Meldungen().boxes) texte.push_back(box.text.substr(box.text.starts_with('\n') ? 1 : 0));
        testenv::Meldungen().Clear();
        return texte;
    }

    fs::path m_Basis = testenv::FreshDir("estatsttprop");
    CHApp m_App{AnwendungTestPlattform(m_Basis / "app")};
    DokumentGeaendertFn m_pVorher = nullptr;
};

TEST_F(EStatSttPropTest, SetZeileByClassCheckAndDefaults)
{
    Klasse(*m_Schule.k2a, 2, "DEBAWU  {9665{20{");  // grade entry 31 has no categories
    struct Fall {
        const char* name;
        CKla* kla;
        const char* statistik;  // the class's, when given
        int ergebnis;
        char art;
        int lehrbereich;
        std::int64_t basisFach;
        std::size_t meldungen;
    };
    const Fall faelle[] = {
        {"kind F from the subject's base-curriculum entry", m_Schule.k1b, nullptr, 0, 'F', 1, 500, 0},
        {"9665 without categories: no message, no kind", m_Schule.k2a, nullptr, 0, 0, 1, 0, 0},
        {"no categories: message and kind S", m_Schule.k2a, "DEBAWU  {1{20{", 0, 'S', 1, 0, 1},
        {"no grade: message, no dialog", m_Schule.k1a, nullptr, -1, 0, 0, 0, 1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        if (fall.statistik != nullptr) fall.kla->m_strFremddaten = fall.statistik;
        CSttFach zeile;
        zeile.m_strFach = "DE";
        CBwEstatSttProp prop;
        EXPECT_EQ(prop.SetZeile(zeile, *fall.kla), fall.ergebnis);
        EXPECT_EQ(Meldungen().size(), fall.meldungen);
        if (fall.ergebnis != 0) continue;
        EXPECT_EQ(prop.m_cArt, fall.art);
        EXPECT_EQ(prop.m_nLehrbereich, fall.lehrbereich);
        EXPECT_EQ(prop.m_nBasisFach, fall.basisFach);
    }
}

TEST_F(EStatSttPropTest, ListsOfTheClass)
{
    CSttFach zeile;
    zeile.m_strFach = "DE";
    CBwEstatSttProp prop;
    ASSERT_EQ(prop.SetZeile(zeile, *m_Schule.k1b), 0);
    const auto kategorien = prop.BasisKategorien();
    ASSERT_EQ(kategorien.size(), 2U);
    EXPECT_EQ(kategorien[0].text, "Pflicht  -  Klasse");
    EXPECT_EQ(kategorien[1].id, 601);
    const auto faecher = prop.BasisFaecher();
    ASSERT_EQ(faecher.size(), 2U);
    EXPECT_EQ(faecher[0].text, std::string("Deutsch (DE)").append(40 - 12, ' ') + " Pflicht  -  Klasse");
    EXPECT_EQ(faecher[1].text, std::string("Englisch (78)").append(40 - 13, ' ') + " Wahl  -  Kurs");
    // With one allowed category the texts carry no category part.
    prop.m_aErlaubt = {600};
    ASSERT_EQ(prop.BasisFaecher().size(), 1U);
    EXPECT_EQ(prop.BasisFaecher()[0].text, "Deutsch (DE)");
    EXPECT_EQ(prop.Titel(), "E-Stat: DE");
    EXPECT_EQ(prop.ArtText(), "Basisstundentafel-Fach");
    EXPECT_EQ(prop.KategorieForm(), (std::pair<int, int>{7, 3}));
}

TEST_F(EStatSttPropTest, SpeichernWritesTheLine)
{
    CSttFach zeile;
    zeile.m_strFach = "SP";
    zeile.m_aStatistik[kSttEStatWert] = -3;
    CBwEstatSttProp prop;
    ASSERT_EQ(prop.SetZeile(zeile, *m_Schule.k1b), 0);
    ASSERT_EQ(prop.m_cArt, 0);

    // Specific without a form: refused, nothing written.
    prop.SetSpezifisch(true);
    EXPECT_EQ(prop.Speichern({1, 7, 0, 0}), 1);
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Bitte wählen Sie Unterrichtsform und Unterrichtskategorie."});
    EXPECT_EQ(zeile.m_cStatistik, 0);
    EXPECT_EQ(g_nSttPropGeaendert, 0);

    // A category and form of a known base category: 'S' becomes 'B'.
    EXPECT_EQ(prop.Speichern({1, 7, 3, 0}), 0);
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Zu dieser Kombination aus Unterrichtskategorie und -form gibt es "
                                                    "eine Basisstundentafel/Unterrichtskategorie !"});
    EXPECT_EQ(zeile.m_cStatistik, 'B');
    EXPECT_EQ(zeile.m_aStatistik[kSttEStatL], 1);
    EXPECT_EQ(zeile.m_aStatistik[kSttEStatNummer], 600);
    EXPECT_EQ(zeile.m_aStatistik[kSttEStatWert], 0);  // the export numbers it anew
    EXPECT_EQ(g_nSttPropGeaendert, 1);

    // The same values again: the line, its row number and the document stay.
    zeile.m_aStatistik[kSttEStatWert] = -3;
    ASSERT_EQ(prop.SetZeile(zeile, *m_Schule.k1b), 0);
    EXPECT_EQ(prop.Speichern({1, 0, 0, 600}), 0);
    EXPECT_EQ(zeile.m_aStatistik[kSttEStatWert], -3);
    EXPECT_EQ(g_nSttPropGeaendert, 1);

    // A base category the class does not allow: 'B' becomes 'S'.
    prop.m_aErlaubt = {601};
    EXPECT_EQ(prop.Speichern({1, 0, 0, 600}), 0);
    EXPECT_EQ(Meldungen().size(), 1U);
    EXPECT_EQ(zeile.m_cStatistik, 'S');
    EXPECT_EQ(zeile.m_aStatistik[kSttEStatNummer], 7);
    EXPECT_EQ(zeile.m_aStatistik[kSttEStatViert], 3);

    // A permanent row number stays when the values change.
    zeile.m_aStatistik[kSttEStatWert] = 5501;
    prop.WaehleBasisFach(501);
    EXPECT_EQ(prop.Speichern({}), 0);
    EXPECT_EQ(zeile.m_cStatistik, 'F');
    EXPECT_EQ(zeile.m_aStatistik[kSttEStatNummer], 501);
    EXPECT_EQ(zeile.m_aStatistik[kSttEStatWert], 5501);
}
