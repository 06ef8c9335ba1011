// The base curriculum of the state statistics data that "Stundentafel
// bilden" builds for a Baden-Württemberg school: on the demo school with
// the E-Stat exchange loaded the curriculum takes the base-curriculum
// subjects of its class and keeps them through saving and reopening;
// without the exchange it stays as it is. And the hours text of a
// base-curriculum subject.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/land.h"
#include "base/modulliste.h"
#include "base/programm.h"
#include "input/sttafelzeilen.h"
#include "interfaces/estat/estatbasisstundentafel.h"
#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/estatmodul.h"
#include "model/bundesland.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/periodenverw.h"
#include "model/sttafel.h"
#include "model/sttfach.h"
#include "model/stundentafelbilden.h"
#include "support/demoimportschule.h"
#include "support/estatkatalog.h"

namespace {

TEST(EStatSollStunden, BothNumbersTheSmallerOneTheMinimum)
{
    struct Fall {
        const char* text;
        CEStatSollStunden stunden;
    };
    const Fall faelle[] = {
        {"00002/00004", {2, 4}},  // as the value package's reader writes "2" and "4"
        {"002.0/004.0", {2, 4}},
        {"004.0/002.0", {2, 4}},  // the other way round
        {"003.5/003.5", {3, 3}},  // the fraction cut off
        {"2", {0, 2}},            // one number only
        {"2-3", {0, 2}},
        {"", {0, 0}},
        {"abcde/fghij", {0, 0}},
        {"-0002/00150", {0, 99}},  // kept within 0 and 99
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(EStatSollStunden(fall.text), fall.stunden) << '"' << fall.text << '"';
    }
}

// Answers "Stundentafel bilden" with the base curriculum for every
// curriculum.
class CBasisWahl final : public IUnterrichtBildenDialoge {
public:
    std::optional<CUnterrichtBildenWahl> Wahl(bool /*unterricht*/, const CStTafel* /*aktuell*/) override
    {
        CUnterrichtBildenWahl wahl;
        wahl.bBasis = true;
        return wahl;
    }
    std::optional<std::vector<int>> Wochenstunden(const CStTafel& /*tafel*/, const CFachAuswahl& /*eintrag*/) override
    {
        return std::nullopt;
    }
};

// A curriculum line as "name min-max kind catalogue Lehrbereich".
std::string ZeilenText(const CSttFach& zeile)
{
    std::string text = zeile.m_strFach + " " + std::to_string(zeile.m_nWochenMin) + "-" +
                       std::to_string(zeile.m_nWochenMax) + " ";
    text += zeile.m_cStatistik == 0 ? '-' : zeile.m_cStatistik;
    text += " " + std::to_string(zeile.m_aStatistik[kSttEStatNummer]);
    text += " " + std::to_string(zeile.m_aStatistik[kSttEStatL]);
    if ((zeile.m_nFlags & (CSttFach::kWochenMinLeer | CSttFach::kWochenMaxLeer)) != 0) text += " unset";
    return text;
}

class EStatBasisStundentafelTest : public DemoImportTest {
protected:
    void SetUp() override
    {
        DemoImportTest::SetUp();
        if (HasFatalFailure()) return;
        SetLandKz("DE");
        SetBundeslandKz("BAWU");
        GetEStatDaten().Reset();
        estatkatalog::Fuellen();
        // A subject the package does not know, one of a category of no
        // class here.
        estatkatalog::Wert(kEStatUfach, 502, "005.0/003.0", 99, 600);
        estatkatalog::Wert(kEStatUfach, 503, "001.0/001.0", 77, 999);

        for (const auto& element : TheDaten().GetListe('F')->Elemente()) {
            if (element->IsGeloescht()) continue;
            element->m_strFremdschluessel = "77";
            m_strDeutsch = element->m_strName;
            break;
        }
        CElement* tafel = TheDaten().GetListe('S')->Add(CElListe::NewElement('S'));
        tafel->m_strName = "BW5";
        m_pTafel = static_cast<CStTafel*>(tafel);
        CSttFach englisch;
        englisch.m_strFach = "EN";
        englisch.m_cStatistik = 'F';
        englisch.m_aStatistik[kSttEStatNummer] = 501;
        m_pTafel->m_aFaecher = {englisch};
        int klassen = 0;
        for (const auto& element : TheDaten().GetListe('K')->Elemente()) {
            auto* kla = dynamic_cast<CKla*>(element.get());
            if (kla == nullptr || kla->IsGeloescht()) continue;
            kla->m_pStTafel = m_pTafel;
            kla->m_nJahrgang = 1;
            kla->m_nKlaFlagsB = static_cast<std::uint8_t>(kla->m_nKlaFlagsB & ~CKla::kJahrgangLeer);
            kla->m_strFremddaten = "DEBAWU  {1{20{";
            if (++klassen == 2) break;
        }
        ASSERT_EQ(klassen, 2);
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        GetEStatDaten().Reset();
        testenv::Meldungen().Clear();
        DemoImportTest::TearDown();
        SetLandKz(m_strLand);
        SetBundeslandKz(m_strBundesland);
    }

    // The lines of the curriculum "BW5" of the open school.
    static std::vector<std::string> Zeilen()
    {
        std::vector<std::string> texte;
        const auto* tafel =
            dynamic_cast<const CStTafel*>(TheDaten().GetListe('S')->FindByName("BW5", CElListe::kNameStill));
        if (tafel == nullptr) return {"no curriculum BW5"};
        for (const CSttFach& zeile : tafel->m_aFaecher) texte.push_back(ZeilenText(zeile));
        return texte;
    }

    const std::string m_strLand = GetLandKz();
    const std::string m_strBundesland = GetBundeslandKz();
    std::string m_strDeutsch;
    CStTafel* m_pTafel = nullptr;
    CBasisWahl m_Wahl;
};

TEST_F(EStatBasisStundentafelTest, WithTheExchangeTheBaseSubjectsOfTheClassComeInAndAreStored)
{
    CModulListe module(TheDienste());
    module.Laden(std::make_unique<CEStatModul>());
    StundentafelBilden(nullptr, m_Wahl);
    // The English line names base subject 501 already; 503 belongs to a
    // category the class does not have.
    const std::vector<std::string> erwartet{"EN 0-99 F 501 0 unset", m_strDeutsch + " 2-4 F 500 1", "? 3-5 F 502 0"};
    EXPECT_EQ(Zeilen(), erwartet);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    // A second run adds nothing.
    StundentafelBilden(nullptr, m_Wahl);
    EXPECT_EQ(Zeilen(), erwartet);

    SpeichernUndOeffnen();
    EXPECT_EQ(Zeilen(), erwartet);
    // The curriculum belongs to the school, not to a term.
    CPeriodenVerw& perioden = ThePeriodenVerw();
    const int aktiv = perioden.m_nAktivIndex;
    perioden.SetAktivePeriode(aktiv == 0 ? 1 : 0);
    ASSERT_NE(perioden.m_nAktivIndex, aktiv);
    EXPECT_EQ(Zeilen(), erwartet);
    perioden.SetAktivePeriode(aktiv);
}

TEST_F(EStatBasisStundentafelTest, AClassTheCheckRefusesLeavesTheCurriculumWithItsMessage)
{
    CModulListe module(TheDienste());
    module.Laden(std::make_unique<CEStatModul>());
    CKla* erste = nullptr;
    for (const auto& element : TheDaten().GetListe('K')->Elemente()) {
        auto* kla = dynamic_cast<CKla*>(element.get());
        if (kla != nullptr && kla->m_pStTafel == m_pTafel) {
            erste = kla;
            break;
        }
    }
    ASSERT_NE(erste, nullptr);
    erste->m_nJahrgang = 0;
    StundentafelBilden(nullptr, m_Wahl);
    EXPECT_EQ(Zeilen(), std::vector<std::string>{"EN 0-99 F 501 0 unset"});
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Bitte tragen Sie bei der Klasse " + erste->m_strName +
                                                      " die Jahrgangsstufe ein."),
              std::string::npos);
}

TEST_F(EStatBasisStundentafelTest, WithoutTheExchangeTheCurriculumStays)
{
    StundentafelBilden(nullptr, m_Wahl);
    EXPECT_EQ(Zeilen(), std::vector<std::string>{"EN 0-99 F 501 0 unset"});
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    SpeichernUndOeffnen();
    EXPECT_EQ(Zeilen(), std::vector<std::string>{"EN 0-99 F 501 0 unset"});
}

}  // namespace
