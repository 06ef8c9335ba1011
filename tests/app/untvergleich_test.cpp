// The lesson comparison between two copies, both ends in this process over
// the real sockets with a matrix of its own on each side: options out and
// headers back, partner cells fetched, long texts through the extra
// blocks, malformed texts refused, the end of either side, and the checks
// of the exchanged texts.

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "app/instanzlink.h"
#include "app/stpvglpartner.h"
#include "app/untvergleich.h"
#include "app/vergleich.h"
#include "base/texttabelle.h"
#include "document/untvglmatrix.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

std::string Optionen(std::string tag = "0") { return "K#F#L#1#1#0#0#0#0#0#0#0#" + tag + "#0#"; }

class CFakeMatrix final : public IUntVglMatrix {
public:
    [[nodiscard]] std::string GetOptionenText() const override { return optionen; }
    bool SetOptionenText(std::string_view text) override
    {
        if (!nimmt) return false;
        erhalteneOptionen = text;
        partner = true;
        return true;
    }
    [[nodiscard]] std::string GetKoepfeText() const override { return koepfe; }
    bool MergeKoepfeText(std::string_view text) override
    {
        if (!nimmt) return false;
        gemischt = text;
        return true;
    }
    [[nodiscard]] std::string GetZellText(int zeile, int spalte) const override
    {
        const auto it = zellen.find({zeile, spalte});
        return it != zellen.end() ? it->second : std::string();
    }
    [[nodiscard]] bool IsVergleich() const override { return vergleich || partner; }
    void EndVergleich() override
    {
        ++enden;
        partner = false;
        vergleich = false;
    }

    std::string optionen = Optionen();
    std::string koepfe = "2#5a#K#0#12#5b#K#1#10#1#D#F#0#22#";
    std::map<std::pair<int, int>, std::string> zellen;
    std::string erhalteneOptionen;
    std::string gemischt;
    bool vergleich = false;
    bool partner = false;
    bool nimmt = true;  // false: the matrix refuses the text it is handed
    int enden = 0;
};

class UntVergleichTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_ModusA.SetHauptfensterDa(true);
        m_ModusB.SetHauptfensterDa(true);
        testenv::Meldungen().Clear();
    }
    void TearDown() override { testenv::Meldungen().Clear(); }

    // The two copies: A starts, B answers with its registered matrix.
    struct Paar {
        Paar(const fs::path& ordner, CVergleich& modusA, CVergleich& modusB, CFakeMatrix& matrixB)
            : linkA(601, ordner), linkB(602, ordner), stpA(linkA, modusA), stpB(linkB, modusB), untA(linkA, modusA),
              untB(linkB, modusB)
        {
            stpA.SetUnterrichtsVergleich(&untA);
            stpB.SetUnterrichtsVergleich(&untB);
            untB.SetPartnerMatrix(&matrixB);
        }
        ~Paar()
        {
            stpA.SetUnterrichtsVergleich(nullptr);
            stpB.SetUnterrichtsVergleich(nullptr);
        }
        CInstanzLink linkA;
        CInstanzLink linkB;
        CStpVglPartner stpA;
        CStpVglPartner stpB;
        CUntVergleich untA;
        CUntVergleich untB;
    };

    fs::path Ordner(const std::string& name) { return testenv::FreshDir(name) / "s"; }

    CVergleich m_ModusA;
    CVergleich m_ModusB;
    CFakeMatrix m_MatrixA;
    CFakeMatrix m_MatrixB;
};

TEST_F(UntVergleichTest, OptionsGoOutHeadersComeBackAndCellsAreFetched)
{
    Paar paar(Ordner("untvgl_austausch"), m_ModusA, m_ModusB, m_MatrixB);
    m_MatrixB.zellen[{1, 0}] = "2#200000#1#1#1#Mei#Mei#1#17#0#";

    ASSERT_EQ(paar.untA.Starten(IUntVergleich::kStarten, m_MatrixA), 0);
    EXPECT_TRUE(paar.untA.IsAktiv());
    EXPECT_TRUE(paar.untB.IsLink());
    EXPECT_EQ(m_ModusA.Modus(), CVergleich::kUnterricht);
    EXPECT_EQ(m_ModusB.Modus(), CVergleich::kUnterricht);
    EXPECT_EQ(m_MatrixB.erhalteneOptionen, m_MatrixA.optionen);
    EXPECT_TRUE(m_MatrixB.partner);
    EXPECT_EQ(m_MatrixA.gemischt, m_MatrixB.koepfe);

    EXPECT_EQ(paar.untA.HoleZelle(1, 0), (m_MatrixB.zellen[{1, 0}]));
    // Keys that match no cell of the partner: an empty text, no failure.
    EXPECT_EQ(paar.untA.HoleZelle(7, 9), "");
    EXPECT_TRUE(paar.untA.IsAktiv());

    // A second exchange after a rebuild reaches the open partner side.
    m_MatrixA.optionen = Optionen("45000");
    ASSERT_EQ(paar.untA.Austauschen(), 0);
    EXPECT_EQ(m_MatrixB.erhalteneOptionen, m_MatrixA.optionen);

    // Stopping ends the partner's side through request 3.
    paar.untA.Starten(IUntVergleich::kBeenden, m_MatrixA);
    CInstanzKanal::AlleBedienen();
    EXPECT_FALSE(paar.untA.IsAktiv());
    EXPECT_FALSE(paar.untB.IsLink());
    EXPECT_EQ(m_MatrixB.enden, 1);
    EXPECT_EQ(m_MatrixA.enden, 0);
    EXPECT_EQ(m_ModusA.Modus(), CVergleich::kKeiner);
    EXPECT_EQ(m_ModusB.Modus(), CVergleich::kKeiner);
    EXPECT_EQ(GetVglBlock(paar.linkB.Bloecke(), 1), nullptr);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    // A new start is not refused.
    ASSERT_EQ(paar.untA.Starten(IUntVergleich::kStarten, m_MatrixA), 0);
    // The partner ends its side: the initiator's matrix leaves comparison mode.
    paar.untB.Beenden();
    CInstanzKanal::AlleBedienen();
    EXPECT_EQ(m_MatrixA.enden, 1);
    EXPECT_FALSE(paar.untA.IsAktiv());
    EXPECT_EQ(m_ModusA.Modus(), CVergleich::kKeiner);
}

TEST_F(UntVergleichTest, TextsAtTheSlotLimitTravelInTheSlotOrInTheExtraBlocks)
{
    Paar paar(Ordner("untvgl_lang"), m_ModusA, m_ModusB, m_MatrixB);
    // 127 characters still fit the slot with the terminating zero; 128 go
    // through block 2 (options) and block 3 (headers, cells).
    for (const std::size_t laenge : {std::size_t{127}, std::size_t{128}}) {
        SCOPED_TRACE(laenge);
        const std::string basis = Optionen("");
        m_MatrixA.optionen = Optionen(std::string(laenge - basis.size(), '0'));
        ASSERT_EQ(m_MatrixA.optionen.size(), laenge);
        m_MatrixB.koepfe = "1#" + std::string(laenge - 11, 'x') + "#K#0#1#0#";
        ASSERT_EQ(m_MatrixB.koepfe.size(), laenge);
        ASSERT_EQ(paar.untA.Starten(IUntVergleich::kStarten, m_MatrixA), 0);
        EXPECT_EQ(m_MatrixB.erhalteneOptionen, m_MatrixA.optionen);
        EXPECT_EQ(m_MatrixA.gemischt, m_MatrixB.koepfe);
        paar.untA.Beenden();
        CInstanzKanal::AlleBedienen();
        m_MatrixB.partner = false;
    }
    const std::string zelle = "1#0#1#1#1#" + std::string(400, 'y') + "#x#0#0#";
    m_MatrixB.zellen[{0, 0}] = zelle;
    ASSERT_EQ(paar.untA.Starten(IUntVergleich::kStarten, m_MatrixA), 0);
    EXPECT_EQ(paar.untA.HoleZelle(0, 0), zelle);
    // The partner lets block 3 go once the initiator has read it.
    EXPECT_EQ(GetVglBlock(paar.linkB.Bloecke(), 3), nullptr);
    paar.untA.Beenden();
}

TEST_F(UntVergleichTest, ATextTheMatrixRefusesEndsTheExchange)
{
    Paar paar(Ordner("untvgl_fehler"), m_ModusA, m_ModusB, m_MatrixB);
    // Headers the initiator's matrix refuses: the link ends.
    m_MatrixA.nimmt = false;
    EXPECT_EQ(paar.untA.Starten(IUntVergleich::kStarten, m_MatrixA), -1);
    EXPECT_FALSE(paar.untA.IsAktiv());
    EXPECT_EQ(paar.linkA.Partner(), 0);
    EXPECT_EQ(m_ModusA.Modus(), CVergleich::kKeiner);
    CInstanzKanal::AlleBedienen();
    EXPECT_FALSE(paar.untB.IsLink());

    // Options the partner's matrix refuses stay unanswered.
    m_MatrixA.nimmt = true;
    m_MatrixB = CFakeMatrix();
    m_MatrixB.nimmt = false;
    EXPECT_EQ(paar.untA.Starten(IUntVergleich::kStarten, m_MatrixA), -1);
    EXPECT_EQ(m_MatrixA.gemischt, "");
    CInstanzKanal::AlleBedienen();
}

TEST_F(UntVergleichTest, ThePartnerSideOpensOnlyOnce)
{
    const fs::path ordner = Ordner("untvgl_oeffnen");
    CInstanzLink link(611, ordner);
    CUntVergleich vergleich(link, m_ModusB);
    // No matrix to answer with.
    EXPECT_EQ(vergleich.Oeffnen(), -3);
    vergleich.SetPartnerMatrix(&m_MatrixB);
    // The matrix compares already.
    m_MatrixB.vergleich = true;
    EXPECT_EQ(vergleich.Oeffnen(), -3);
    m_MatrixB.vergleich = false;
    // Another comparison runs in this copy: its block stays untouched.
    ASSERT_EQ(m_ModusB.SetModus(CVergleich::kStundenplan, 1), 0);
    CreateVglSharedMemory(link.Bloecke(), 1, CStpVglPartner::kBlockGroesse);
    EXPECT_EQ(vergleich.Oeffnen(), -3);
    EXPECT_EQ(GetVglBlock(link.Bloecke(), 1)->size(), CStpVglPartner::kBlockGroesse);
    m_ModusB.SetModus(CVergleich::kKeiner, 0);
    testenv::Meldungen().Clear();

    ASSERT_EQ(vergleich.Oeffnen(), 0);
    EXPECT_EQ(GetVglBlock(link.Bloecke(), 1)->size(), CUntVergleich::kBlockGroesse);
    EXPECT_EQ(m_ModusB.Modus(), CVergleich::kUnterricht);
    // A second request while the block is open is refused and changes nothing.
    EXPECT_EQ(vergleich.Oeffnen(), -3);
    EXPECT_TRUE(vergleich.IsLink());
    vergleich.Beenden();
    EXPECT_EQ(m_ModusB.Modus(), CVergleich::kKeiner);
}

TEST_F(UntVergleichTest, AStartWhileATimetableComparisonRunsIsRefused)
{
    const fs::path ordner = Ordner("untvgl_modus");
    CInstanzLink link(621, ordner);
    CUntVergleich vergleich(link, m_ModusA);
    ASSERT_EQ(m_ModusA.SetModus(CVergleich::kStundenplan, 1), 0);
    EXPECT_EQ(vergleich.Starten(IUntVergleich::kStarten, m_MatrixA), -1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, LinguaText(40014, 1));
    // The timetable comparison keeps running.
    EXPECT_EQ(m_ModusA.Modus(), CVergleich::kStundenplan);
    EXPECT_EQ(GetVglBlock(link.Bloecke(), 1), nullptr);

    // Without a partner and without a started second copy nothing runs.
    m_ModusA.SetModus(CVergleich::kKeiner, 0);
    link.SetWarten(1);
    vergleich.fnPartnerStarten = [] { return false; };
    EXPECT_EQ(vergleich.Starten(IUntVergleich::kStarten, m_MatrixA), -1);
    EXPECT_EQ(m_ModusA.Modus(), CVergleich::kKeiner);
    EXPECT_FALSE(vergleich.IsOffen());
}

TEST(UntVglTexte, FieldsWithTheSeparatorAreEscapedAndReadBack)
{
    const std::string text = UntVglFeld("5#a") + UntVglFeld("") + UntVglFeld("b\x1F" "c");
    EXPECT_EQ(std::count(text.begin(), text.end(), '#'), 3);
    EXPECT_EQ(UntVglFeldLesen(text, 1), "5#a");
    EXPECT_EQ(UntVglFeldLesen(text, 2), "");
    EXPECT_EQ(UntVglFeldLesen(text, 3), "b\x1F" "c");
    EXPECT_EQ(UntVglFeldLesen(text, 4), "");
    // A name without "#" travels unchanged, a backslash included.
    EXPECT_EQ(UntVglFeld("5a"), "5a#");
    EXPECT_EQ(UntVglFeld("A\\B"), "A\\B#");
    EXPECT_EQ(UntVglFeldText("A\\B"), "A\\B");
}

}  // namespace
