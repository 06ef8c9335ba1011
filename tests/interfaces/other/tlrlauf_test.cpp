// The export run of the Irish returns without a window: what it writes and
// prints for each choice, the run number, the refusal with problems, the
// rows of the diagnosis window and its stored column order.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/checkland.h"
#include "base/happ.h"
#include "base/land.h"
#include "interfaces/other/imextlr.h"
#include "interfaces/other/tlrdiagitem.h"
#include "interfaces/other/tlrlauf.h"
#include "interfaces/other/tlrschule.h"
#include "model/landregeln_hinweis.h"
#include "model/unt.h"
#include "support/testenv.h"

namespace {

// What the run showed.
class CProtokollUmgebung final : public ITlrLaufUmgebung {
public:
    void Fortschritt(int /*position*/, int bis) override { m_nBis = std::max(m_nBis, bis); }
    void Text(const std::string& text) override { m_astrTexte.push_back(text); }
    void DiagnoseZeigen(std::unique_ptr<CRegelHinweisListe> liste) override { m_pListe = std::move(liste); }
    void FormDrucken(int form, CImExTLR& worker) override
    {
        m_anFormen.push_back(form);
        m_nFormLauf = worker.m_nLauf;
    }

    int m_nBis = 0;
    std::vector<std::string> m_astrTexte;
    std::unique_ptr<CRegelHinweisListe> m_pListe;
    std::vector<int> m_anFormen;
    int m_nFormLauf = 0;
};

class TlrLaufTest : public TlrAppTest {
protected:
    std::vector<std::string> Dateien() const
    {
        std::vector<std::string> namen;
        for (const auto& eintrag : std::filesystem::directory_iterator(m_Ordner / "aus"))
            namen.push_back(eintrag.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    }
};

std::vector<std::string> Codes(const CRegelHinweisListe& liste)
{
    std::vector<std::string> codes;
    for (const auto& h : liste.Hinweise()) codes.push_back(std::to_string(h->m_nKategorie) + "/" + std::to_string(h->m_nCode));
    return codes;
}

TEST_F(TlrLaufTest, ProblemsStopTheRunBeforeAnythingIsWrittenOrPrinted)
{
    std::filesystem::create_directories(m_Ordner / "aus");
    CProtokollUmgebung umgebung;
    int lauf = 5;
    EXPECT_EQ(TlrExportLauf((m_Ordner / "aus").string(), tlr::Ausgabe::kAlles, lauf, umgebung), 0);
    ASSERT_NE(umgebung.m_pListe, nullptr);
    EXPECT_GT(umgebung.m_pListe->size(), 0U);
    EXPECT_TRUE(Dateien().empty());
    EXPECT_TRUE(umgebung.m_anFormen.empty());
    EXPECT_EQ(lauf, 5);
    EXPECT_EQ(tlr::LaufNummer(), 1);
    EXPECT_EQ(tlr::ExportOrdner(), (m_Ordner / "aus").string());
    EXPECT_GT(TlrPruefen()->size(), 0U);
}

TEST_F(TlrLaufTest, EachChoiceWritesAndPrintsItsPartAndRaisesTheRunNumber)
{
    Bereinigen();
    ASSERT_EQ(Codes(*TlrPruefen()), std::vector<std::string>{});
    const std::vector<std::string> alleDateien{"TU61234T.06A", "TU61234T.06B", "TU61234T.06C", "TU61234T.06D",
                                               "TU61234T.06E"};
    struct Fall {
        tlr::Ausgabe ausgabe;
        std::vector<std::string> dateien;
        std::vector<int> formen;
        std::vector<std::string> texte;
    };
    const std::vector<Fall> faelle{
        {tlr::Ausgabe::kAlles, alleDateien, {1, 3},
         {"TU61234T.06A", "TU61234T.06B", "TU61234T.06C", "TU61234T.06D", "TU61234T.06E", "Preparing TL1",
          "Preparing TL3"}},
        {tlr::Ausgabe::kNurDateien, alleDateien, {}, {}},
        {tlr::Ausgabe::kNurTL1, {}, {1}, {"Preparing TL1"}},
        {tlr::Ausgabe::kNurTL3, {}, {3}, {"Preparing TL3"}},
    };
    int erwartet = 998;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(static_cast<int>(fall.ausgabe));
        std::filesystem::remove_all(m_Ordner / "aus");
        std::filesystem::create_directories(m_Ordner / "aus");
        CProtokollUmgebung umgebung;
        int lauf = erwartet;
        EXPECT_EQ(TlrExportLauf((m_Ordner / "aus").string(), fall.ausgabe, lauf, umgebung), 0);
        EXPECT_EQ(umgebung.m_pListe, nullptr);
        EXPECT_EQ(Dateien(), fall.dateien);
        EXPECT_EQ(umgebung.m_anFormen, fall.formen);
        if (!fall.formen.empty()) {
            EXPECT_EQ(umgebung.m_nFormLauf, erwartet);
        }
        if (!fall.texte.empty()) {
            EXPECT_EQ(umgebung.m_astrTexte, fall.texte);
        }
        ++erwartet;
        EXPECT_EQ(lauf, erwartet);
        // 999 gives 1000, which reads back as 1.
        EXPECT_EQ(m_pApp->GetSettingInt("TLR", "Runnumber", 0, 1), erwartet);
        EXPECT_EQ(tlr::LaufNummer(), erwartet <= 999 ? erwartet : 1);
    }
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(TlrLaufTest, AFailingFileShowsItsErrorAndOnlyFileEDecidesTheRunNumber)
{
    Bereinigen();
    const std::filesystem::path aus = m_Ordner / "aus";
    std::filesystem::create_directories(aus / "TU61234T.06C");  // file C cannot be written
    CProtokollUmgebung umgebung;
    int lauf = 7;
    EXPECT_EQ(TlrExportLauf(aus.string(), tlr::Ausgabe::kNurDateien, lauf, umgebung), 0);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_TRUE(std::filesystem::is_regular_file(aus / "TU61234T.06D"));
    EXPECT_TRUE(std::filesystem::is_regular_file(aus / "TU61234T.06E"));
    EXPECT_EQ(lauf, 8);

    testenv::Meldungen().Clear();
    std::filesystem::remove_all(aus);
    std::filesystem::create_directories(aus / "TU61234T.06E");
    EXPECT_LT(TlrExportLauf(aus.string(), tlr::Ausgabe::kNurDateien, lauf, umgebung), 0);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(lauf, 8);
}

TEST_F(TlrLaufTest, OnlyIrishSchoolsMayRunTheReturns)
{
    EXPECT_TRUE(CheckLand("IE", 1));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    SetLandKz("DE");
    EXPECT_FALSE(CheckLand("IE", 1));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find(
                  "Bitte wählen Sie im Fenster Schuldaten das Land IE bevor Sie diese Funktion aufrufen."),
              std::string::npos);
}

TEST_F(TlrLaufTest, RowsOfTheDiagnosisWindow)
{
    CRegelHinweisListe hinweise;
    hinweise.Add(std::make_unique<CRegelHinweis>(1, 30, m_apUnt[3], m_Schule.de, CRegelHinweis::Wert{m_Schule.k2a}));
    auto zeit = std::make_unique<CRegelHinweis>(6, 33, nullptr, nullptr, CRegelHinweis::Wert{3});
    hinweise.Add(std::move(zeit));
    auto tag = std::make_unique<CRegelHinweis>(6, 34, nullptr, nullptr, CRegelHinweis::Wert{0});
    tag->m_nTag = 2;
    hinweise.Add(std::move(tag));
    hinweise.Add(std::make_unique<CRegelHinweis>(7, 26, nullptr, nullptr, CRegelHinweis::Wert{0}));
    const std::unique_ptr<CDiagItemList> liste = TlrDiagListe(hinweise);
    ASSERT_EQ(liste->size(), 4U);
    EXPECT_EQ(hinweise.size(), 0U);
    const auto zellen = [&](std::size_t i) {
        return static_cast<const CTLRDiagItem*>(liste->At(i))->Zellen(static_cast<int>(i) + 1);
    };
    const std::string fehler30 = static_cast<const CTLRDiagItem*>(liste->At(0))->GetValueText();
    EXPECT_FALSE(fehler30.empty());
    EXPECT_EQ(zellen(0), (std::array<std::string, 6>{"1", "Class-C.", fehler30, "4", "DE", "2a"}));
    EXPECT_EQ(zellen(1)[1], "Time Grid");
    EXPECT_EQ(zellen(1)[4], "");
    EXPECT_EQ(zellen(1)[5], "Stunde 3");
    EXPECT_EQ(zellen(2)[4], "Tag 2");
    EXPECT_EQ(zellen(2)[5], "");
    EXPECT_EQ(zellen(3)[1], "?");
    EXPECT_EQ(TlrDiagUeberschriften(),
              (std::array<std::string, 6>{"Nr", "Kategorie", "Fehler", "Unt.", "Element", "Element"}));
}

TEST_F(TlrLaufTest, StoredColumnOrder)
{
    const auto spalten = [](std::string_view text) {
        const CDiagSpaltenOrdnung ordnung = tlr::DiagOrdnungAusText(text);
        std::vector<int> s;
        for (int i = 0; i < kTlrDiagSpalten; ++i) s.push_back(ordnung.Spalte(i));
        return s;
    };
    EXPECT_EQ(spalten(""), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(spalten("543210"), (std::vector<int>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(spalten("954321"), (std::vector<int>{0, 5, 4, 3, 2, 1}));  // the 9 keeps column 0 in place
    EXPECT_EQ(spalten("000000"), (std::vector<int>{0, 1, 2, 3, 4, 5}));  // two columns in one place
    tlr::DiagOrdnungSchreiben(tlr::DiagOrdnungAusText("543210"));
    EXPECT_EQ(m_pApp->GetSettingString("TLR", "DiagColOrder", "", 1), "543210");
    EXPECT_EQ(spalten("543210"), (std::vector<int>{5, 4, 3, 2, 1, 0}));
}

}  // namespace
