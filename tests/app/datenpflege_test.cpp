#include "app/datenpflege.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/pfade.h"
#include "base/zeigermenge.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "support/datenschule.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "support/vertretungaktiv.h"

namespace {

int g_nPflegeGeaendert = 0;

class DatenpflegeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        datenschule::Leeren();
        testenv::Meldungen().Clear();
        g_nPflegeGeaendert = 0;
        m_Vorher = SetDokumentGeaendertFn([] { ++g_nPflegeGeaendert; });
    }
    void TearDown() override
    {
        SetDokumentGeaendertFn(m_Vorher);
        testenv::Meldungen().antwort = IDOK;
        datenschule::Leeren();
    }

    static std::string Alias(CElement* element) { return GetAliasName(element, -1, 0); }

    DokumentGeaendertFn m_Vorher = nullptr;
};

TEST_F(DatenpflegeTest, TeachersAreNumberedAfterTheHighestNumber)
{
    CElement* bond = datenschule::Neu('L', "BON");
    CElement* neu1 = datenschule::Neu('L', "NEU");
    CElement* frage = datenschule::Neu('L', "?X");
    CElement* weg = datenschule::Neu('L', "WEG");
    CElement* neu2 = datenschule::Neu('L', "ZWE");
    weg->SetGeloescht(true);
    SetAliasName(bond, -1, "007");
    SetAliasName(weg, -1, "050");  // a deleted teacher's number does not count
    EXPECT_EQ(GetAliasNumber(bond), 7);
    EXPECT_EQ(GetAliasNumber(neu1), -1);

    testenv::Meldungen().antwort = IDNO;
    EXPECT_FALSE(DatenpflegeBefehl(datenpflege::kLehrerNumerieren, false));
    EXPECT_EQ(Alias(neu1), "");
    EXPECT_EQ(g_nPflegeGeaendert, 0);

    testenv::Meldungen().antwort = IDYES;
    EXPECT_TRUE(DatenpflegeBefehl(datenpflege::kLehrerNumerieren, false));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 2U);
    EXPECT_EQ(testenv::Meldungen().boxes.back().style, static_cast<unsigned>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_NE(testenv::Meldungen().boxes.back().text.find("durchnumeriert"), std::string::npos);
    EXPECT_EQ(Alias(bond), "007");
    EXPECT_EQ(Alias(neu1), "008");
    EXPECT_EQ(Alias(frage), "");
    EXPECT_EQ(Alias(neu2), "009");
    EXPECT_EQ(g_nPflegeGeaendert, 1);
    // A second run numbers nobody.
    EXPECT_EQ(LehrerNumerieren(), 0);
}

TEST_F(DatenpflegeTest, SubjectGroupsBecomeAliasesUnlessTheAliasHasAnotherName)
{
    auto* ma = dynamic_cast<CFa*>(datenschule::Neu('F', "MA"));
    auto* ph = dynamic_cast<CFa*>(datenschule::Neu('F', "PH"));
    auto* de = dynamic_cast<CFa*>(datenschule::Neu('F', "DE"));
    ma->m_strFachgruppe = "MINT";
    ph->m_strFachgruppe = "NAT";
    SetAliasName(ph, -1, "PHY");
    testenv::Meldungen().antwort = IDYES;

    // With Ctrl held nothing happens, not even the question.
    EXPECT_FALSE(DatenpflegeBefehl(datenpflege::kFachgruppeZuAlias, true));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(ma->m_strFachgruppe, "MINT");

    EXPECT_TRUE(DatenpflegeBefehl(datenpflege::kFachgruppeZuAlias, false));
    EXPECT_EQ(Alias(ma), "MINT");
    EXPECT_EQ(ma->m_strFachgruppe, "");
    EXPECT_EQ(Alias(ph), "PHY");
    EXPECT_EQ(ph->m_strFachgruppe, "NAT");
    EXPECT_EQ(Alias(de), "");
    EXPECT_EQ(g_nPflegeGeaendert, 1);
}

// ---- the commands on lessons ----

class PflegeUnterrichtTest : public DatenpflegeTest {
protected:
    void SetUp() override
    {
        DatenpflegeTest::SetUp();
        testenv::SetZeitraster(5, 6, 2);
        testenv::SetSchuljahr(20240902, 20250630);
        m_pDe = static_cast<CFa*>(datenschule::Neu('F', "DE"));
        m_pMa = static_cast<CFa*>(datenschule::Neu('F', "MA"));
        m_p1a = static_cast<CKla*>(datenschule::Neu('K', "1a"));
        m_p1b = static_cast<CKla*>(datenschule::Neu('K', "1b"));
        m_pHugo = static_cast<CLe*>(datenschule::Neu('L', "Hugo"));
        m_pMaier = static_cast<CLe*>(datenschule::Neu('L', "Maier"));
        m_pR1 = static_cast<CRaum*>(datenschule::Neu('R', "R1"));
        testenv::Meldungen().antwort = IDYES;
    }
    void TearDown() override
    {
        DatenpflegeTest::TearDown();
        testenv::SetZeitraster(0, 0);
        testenv::SetSchuljahr(0, 0);
    }

    // A marked coupling: DE for 1a and 1b with Hugo in R1, MA for 1b with
    // Maier; three weekly periods.
    CUnt& Kopplung(int nummer)
    {
        CUnt& unt = koppschule::NeuerUnt(
            nummer, {koppschule::Zeile{m_pDe, {m_p1a, m_p1b}, m_pHugo, m_pR1}, koppschule::Zeile{m_pMa, {m_p1b}, m_pMaier}}, 3);
        unt.m_nFlags |= CUnt::kMarkiert;
        return unt;
    }

    static std::vector<CUnt*> Lebende()
    {
        std::vector<CUnt*> result;
        for (const auto& unt : TheUntListe().Unterrichte()) {
            if (!unt->IsGeloescht()) result.push_back(unt.get());
        }
        return result;
    }

    // The last message shows the text.
    static bool Gemeldet(const std::string& text)
    {
        const auto& boxes = testenv::Meldungen().boxes;
        return !boxes.empty() && boxes.back().text.find(text) != std::string::npos;
    }

    CFa* m_pDe = nullptr;
    CFa* m_pMa = nullptr;
    CKla* m_p1a = nullptr;
    CKla* m_p1b = nullptr;
    CLe* m_pHugo = nullptr;
    CLe* m_pMaier = nullptr;
    CRaum* m_pR1 = nullptr;
};

TEST_F(PflegeUnterrichtTest, MarkedCouplingsBecomeBandsOfSingleLessons)
{
    CUnt& vorhanden = koppschule::NeuerUnt(5, {koppschule::Zeile{m_pDe, {m_p1a}, m_pHugo}});
    TheDaten().m_apUntFolgen.push_back(std::make_unique<CUntFolg>(CUntFolg::kFolge));
    CUnt& erste = Kopplung(10);
    CUnt& einzeilig = koppschule::NeuerUnt(11, {koppschule::Zeile{m_pMa, {m_p1a}, m_pMaier}});
    einzeilig.m_nFlags |= CUnt::kMarkiert;
    CUnt& unmarkiert = Kopplung(12);
    unmarkiert.m_nFlags &= ~CUnt::kMarkiert;
    CUnt& zweite = Kopplung(13);
    zweite.m_nStunden = 2;

    testenv::Meldungen().antwort = IDNO;
    EXPECT_FALSE(DatenpflegeBefehl(datenpflege::kKopplungenZuFolgen, false));
    EXPECT_EQ(Lebende().size(), 5U);
    EXPECT_EQ(g_nPflegeGeaendert, 0);

    std::vector<bool> sanduhr;
    testenv::Meldungen().antwort = IDYES;
    EXPECT_TRUE(DatenpflegeBefehl(datenpflege::kKopplungenZuFolgen, false, [&](bool an) { sanduhr.push_back(an); }));
    const auto& boxes = testenv::Meldungen().boxes;
    ASSERT_EQ(boxes.size(), 3U);
    EXPECT_EQ(boxes[1].style, static_cast<unsigned>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_NE(boxes[1].text.find("Einzelunterrichten"), std::string::npos);
    EXPECT_TRUE(Gemeldet("2 Kopplungen wurden in Unterrichtsfolgen umgewandelt!"));
    EXPECT_EQ(sanduhr, (std::vector<bool>{true, false}));
    EXPECT_GT(g_nPflegeGeaendert, 0);

    EXPECT_TRUE(erste.IsGeloescht());
    EXPECT_TRUE(zweite.IsGeloescht());
    EXPECT_FALSE(einzeilig.IsGeloescht());
    EXPECT_FALSE(unmarkiert.IsGeloescht());
    EXPECT_FALSE(vorhanden.IsGeloescht());
    // Each coupling gave three single lessons: DE 1a, DE 1b, MA 1b.
    const std::vector<CUnt*> lebende = Lebende();
    ASSERT_EQ(lebende.size(), 9U);
    const auto& folgen = TheDaten().m_apUntFolgen;
    ASSERT_EQ(folgen.size(), 3U);
    for (std::size_t i = 1; i < 3; ++i) {
        SCOPED_TRACE(i);
        const CUntFolg& band = *folgen[i];
        EXPECT_EQ(band.m_strName, "C" + std::to_string(i + 1));
        EXPECT_EQ(band.m_cArt, CUntFolg::kKursband);
        EXPECT_FALSE(band.IsGeloescht());
        EXPECT_EQ(band.m_nGleichzeitig, i == 1 ? 3 : 2);
        const std::vector<CUnt*> erwartet(lebende.begin() + 3 * static_cast<std::ptrdiff_t>(i),
                                          lebende.begin() + 3 * static_cast<std::ptrdiff_t>(i) + 3);
        EXPECT_EQ(band.m_apUnterrichte, erwartet);
        const char* klassen[] = {"1a", "1b", "1b"};
        for (std::size_t k = 0; k < 3; ++k) {
            const CUnt& neu = *band.m_apUnterrichte[k];
            EXPECT_EQ(neu.m_aKoppZeilen.size(), 1U);
            EXPECT_EQ(neu.GetKla1Kurz(), klassen[k]);
            EXPECT_EQ(neu.GetFa1Kurz(), k < 2 ? "DE" : "MA");
            EXPECT_EQ(neu.GetRaumOfZeile(0), k < 2 ? m_pR1 : nullptr);
        }
    }
    // The lessons' derived data follow: the classes list the new lessons,
    // not the deleted ones.
    EXPECT_FALSE(PtrArrayContains(m_p1a->m_apUnterrichte, &erste));
    EXPECT_TRUE(PtrArrayContains(m_p1a->m_apUnterrichte, folgen[1]->m_apUnterrichte[0]));
        // The new lessons carry the mark but have a single line: a second run
    // converts nothing.
    testenv::Meldungen().Clear();
    EXPECT_EQ(KopplungenZuFolgen(), 0);
    EXPECT_TRUE(Gemeldet("0 Kopplungen wurden in Unterrichtsfolgen umgewandelt!"));
    EXPECT_EQ(Lebende().size(), 9U);
}

TEST_F(PflegeUnterrichtTest, NoCouplingIsSplitWhileItMayNotBeDeleted)
{
    CUnt& kopplung = Kopplung(10);
    const CVertretungAktiv vertretung;
    EXPECT_EQ(KopplungenZuFolgen(), 0);
    EXPECT_FALSE(kopplung.IsGeloescht());
    EXPECT_EQ(Lebende(), (std::vector<CUnt*>{&kopplung}));
    EXPECT_TRUE(TheDaten().m_apUntFolgen.empty());
    const auto& boxes = testenv::Meldungen().boxes;
    ASSERT_EQ(boxes.size(), 2U);  // the refusal, then the count
    EXPECT_EQ(boxes[0].text, MeldungText(21008));
    EXPECT_TRUE(Gemeldet("0 Kopplungen"));
}

TEST_F(PflegeUnterrichtTest, StudentCountsAreEnteredForEveryLessonOrOnlyCourses)
{
    m_p1a->m_nMaennlich = 10;
    m_p1a->m_nWeiblich = 12;
    m_p1a->m_nKlaFlagsA = 0;
    CUnt& klasse = koppschule::NeuerUnt(1, {koppschule::Zeile{m_pDe, {m_p1a}, m_pHugo}});
    CUnt& kurs = Kopplung(2);
    kurs.SetSchuelerListe(1);
    auto* eva = static_cast<CStudent*>(datenschule::Neu('T', "Eva"));
    eva->m_pKlasse = m_p1a;
    eva->m_nStudentFlags = CStudent::kWeiblich;
    eva->AddKursWahl(&kurs, m_pDe, 0x40);
    CUnt& ohneNummer = koppschule::NeuerUnt(0, {koppschule::Zeile{m_pDe, {m_p1a}, m_pHugo}});
    CUnt& geloescht = koppschule::NeuerUnt(3, {koppschule::Zeile{m_pDe, {m_p1a}, m_pHugo}});
    geloescht.m_nFlags2 |= CUnt::kGeloescht;

    const auto pfad = testenv::FreshDir("datenpflege_studenten");
    CPlattformAngaben plattform;
    plattform.konfigOrdner = pfad;
    CHApp app(plattform);
    ASSERT_TRUE(app.WriteSettingInt("Settings", "CalcStudNo", 1, 1));

    std::vector<bool> sanduhr;
    EXPECT_TRUE(DatenpflegeBefehl(datenpflege::kStudentenzahlenEintragen, false, [&](bool an) { sanduhr.push_back(an); }));
    EXPECT_NE(testenv::Meldungen().boxes.front().text.find("Studentenzahlen aus den Kursen"), std::string::npos);
    EXPECT_TRUE(Gemeldet("Die Studentenzahlen aus den Kursen wurden im Unterricht eingetragen!"));
    EXPECT_EQ(sanduhr, (std::vector<bool>{true, false}));
    EXPECT_EQ(g_nPflegeGeaendert, 1);
    // Only the course: Eva in DE, nobody in MA.
    EXPECT_EQ(kurs.m_aKoppZeilen[0].m_nSchueler2, 1);
    EXPECT_EQ(kurs.m_aKoppZeilen[0].m_nSchueler1, 0);
    EXPECT_EQ(kurs.m_aKoppZeilen[1].GetSchueler(), 0);
    EXPECT_EQ(kurs.m_aKoppZeilen[1].m_nFlags & CKoppZeile::kAnzahl1Leer, 0);
    EXPECT_EQ(klasse.m_aKoppZeilen[0].GetSchueler(), 0);

    ASSERT_TRUE(app.WriteSettingInt("Settings", "CalcStudNo", 0, 1));
    EXPECT_GT(StudentenzahlenEintragen(), 0);
    EXPECT_EQ(klasse.m_aKoppZeilen[0].m_nSchueler1, 10);
    EXPECT_EQ(klasse.m_aKoppZeilen[0].m_nSchueler2, 12);
    // Lessons without number and deleted ones are left alone.
    EXPECT_EQ(ohneNummer.m_aKoppZeilen[0].GetSchueler(), 0);
    EXPECT_EQ(geloescht.m_aKoppZeilen[0].GetSchueler(), 0);
}

}  // namespace
