// Two copies of the program in one process, each with a school of its own
// and that school's lesson matrix, compare their matrices over the real
// sockets: the requester merges the partner's headers, fetches the cells of
// the lines the partner has and drops the partner lines again when it
// switches the comparison off.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/instanzkanal.h"
#include "app/instanzlink.h"
#include "app/stpvglpartner.h"
#include "app/untvergleich.h"
#include "app/vergleich.h"
#include "document/untvglmatrix.h"
#include "input/umatrix.h"
#include "model/schule.h"
#include "model/umatrixoptionen.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

// Each copy of the program has its own current school and its own
// registered comparison; in one process the matrix of the second copy
// answers with both of its own made current for the call.
class CKopieMatrix final : public IUntVglMatrix {
public:
    // `heim`: the comparison registered again after each call.
    CKopieMatrix(CSchule& schule, std::shared_ptr<IUntVergleich> eigen, std::shared_ptr<IUntVergleich> heim)
        : m_Schule(schule), m_pEigen(std::move(eigen)), m_pHeim(std::move(heim))
    {
    }

    template <class F>
    auto Bei(F f) const
    {
        const CSchulAuswahl auswahl(m_Schule);
        SetUntVergleich(m_pEigen);
        auto ergebnis = f(TheUMatrix());
        SetUntVergleich(m_pHeim);
        return ergebnis;
    }

    [[nodiscard]] std::string GetOptionenText() const override { return Bei([](CUMatrix& m) { return m.GetOptionenText(); }); }
    bool SetOptionenText(std::string_view text) override { return Bei([text](CUMatrix& m) { return m.SetOptionenText(text); }); }
    [[nodiscard]] std::string GetKoepfeText() const override { return Bei([](CUMatrix& m) { return m.GetKoepfeText(); }); }
    bool MergeKoepfeText(std::string_view text) override { return Bei([text](CUMatrix& m) { return m.MergeKoepfeText(text); }); }
    [[nodiscard]] std::string GetZellText(int zeile, int spalte) const override
    {
        return Bei([=](CUMatrix& m) { return m.GetZellText(zeile, spalte); });
    }
    [[nodiscard]] bool IsVergleich() const override { return Bei([](CUMatrix& m) { return m.IsVergleich(); }); }
    void EndVergleich() override
    {
        Bei([](CUMatrix& m) {
            m.EndVergleich();
            return 0;
        });
    }

private:
    CSchule& m_Schule;
    std::shared_ptr<IUntVergleich> m_pEigen;
    std::shared_ptr<IUntVergleich> m_pHeim;
};

std::shared_ptr<IUntVergleich> Geliehen(IUntVergleich& vergleich)
{
    return {&vergleich, [](IUntVergleich*) {}};
}

// School of copy A: classes 1a, 1b, 2a; lesson 1 DE 1b Hugo.
// School of copy B: 1a renamed 1c; lesson 7 DE 1b Maier, lesson 8 MA 1c Schmidt.
void SchuleFuellen(CSchule& schule, bool partner)
{
    const CSchulAuswahl auswahl(schule);
    testenv::SetZeitraster(5, 6, 2);
    TheDaten().m_nDatenVersion = fixture::kDatenVersion;
    const fixture::Schule s = fixture::BaueSchule();
    if (!partner) {
        koppschule::NeuerUnt(1, {{s.de, {s.k1b}, s.hugo}}, 2);
        return;
    }
    s.k1a->m_strName = "1c";
    koppschule::NeuerUnt(7, {{s.de, {s.k1b}, s.maier}}, 3);
    koppschule::NeuerUnt(8, {{s.ma, {s.k1a}, s.schmidt}}, 1);
}

void SchuleLeeren(CSchule& schule)
{
    const CSchulAuswahl auswahl(schule);
    TheUMatrix().Reset();
    fixture::Leeren();
    TheDaten().m_nDatenVersion = 0;
    testenv::SetZeitraster(0, 0);
}

TEST(UntVergleichMatrix, TheRequesterMergesThePartnersHeadersFetchesItsCellsAndEitherSideEnds)
{
    CSchule schuleA;
    CSchule schuleB;
    SchuleFuellen(schuleA, false);
    SchuleFuellen(schuleB, true);
    testenv::Meldungen().Clear();
    {
        const fs::path ordner = testenv::FreshDir("untvgl_matrix") / "s";
        CVergleich modusA;
        CVergleich modusB;
        modusA.SetHauptfensterDa(true);
        modusB.SetHauptfensterDa(true);
        CInstanzLink linkA(631, ordner);
        CInstanzLink linkB(632, ordner);
        CStpVglPartner stpA(linkA, modusA);
        CStpVglPartner stpB(linkB, modusB);
        CUntVergleich untA(linkA, modusA);
        CUntVergleich untB(linkB, modusB);
        stpA.SetUnterrichtsVergleich(&untA);
        stpB.SetUnterrichtsVergleich(&untB);
        CKopieMatrix matrixB(schuleB, Geliehen(untB), Geliehen(untA));
        untB.SetPartnerMatrix(&matrixB);
        SetUntVergleich(Geliehen(untA));

        {
            const CSchulAuswahl auswahl(schuleA);
            CUMatrix& m = TheUMatrix();
            m.Build(false);
            m.ToggleVergleich();
            ASSERT_EQ(m.m_bVergleich, 1);
            EXPECT_TRUE(untA.IsAktiv());
            EXPECT_TRUE(untB.IsLink());

            // Rows: the own classes, then the partner's own one.
            const CUMatrixKopfListe& zeilen = m.Koepfe(true);
            ASSERT_EQ(zeilen.size(), 4U);
            const std::string namen[] = {"1a", "1b", "2a", "1c"};
            const int quellen[] = {kUMatrixNurHier, kUMatrixBeide, kUMatrixBeide, kUMatrixNurPartner};
            for (std::size_t i = 0; i < zeilen.size(); ++i) {
                EXPECT_EQ(zeilen[i].m_strName, namen[i]) << i;
                EXPECT_EQ(zeilen[i].m_nQuelle, quellen[i]) << i;
                EXPECT_EQ(zeilen[i].m_nIndex, static_cast<int>(i)) << i;
            }
            EXPECT_EQ(zeilen[3].m_nVglIndex, 0);  // 1c is the partner's first class
            for (const CUMatrixKopf& spalte : m.Koepfe(false)) EXPECT_EQ(spalte.m_nQuelle, kUMatrixBeide) << spalte.m_strName;

            const int de = m.FindKopf("DE", 'F', false);
            const int ma = m.FindKopf("MA", 'F', false);
            ASSERT_GE(de, 0);
            ASSERT_GE(ma, 0);
            // 1b DE: the own lesson 1 beside the partner's lesson 7.
            ASSERT_EQ(m.GetZellUntAnzahl(1, de), 1);
            EXPECT_EQ(m.GetZellUnr(1, de, 0), 1);
            ASSERT_EQ(m.GetZellUntAnzahl(1, de, true), 1);
            EXPECT_EQ(m.GetZellUnr(1, de, 0, true), 7);
            EXPECT_EQ(m.GetZellText(1, de, 0, true), "Maier");
            EXPECT_EQ(m.GetZellStunden(1, de, true), 30);
            // 1c MA: only the partner's lesson 8, no own cell.
            ASSERT_EQ(m.GetZellUntAnzahl(3, ma, true), 1);
            EXPECT_EQ(m.GetZellUnr(3, ma, 0, true), 8);
            EXPECT_EQ(m.GetZellUntAnzahl(3, ma), 0);
            // 1a is not the partner's: nothing fetched for it.
            EXPECT_EQ(m.GetZellUntAnzahl(0, de, true), 0);
        }
        {
            const CSchulAuswahl auswahl(schuleB);
            EXPECT_EQ(TheUMatrix().m_bPartner, 1);
        }

        // Switching off drops the partner lines; the partner stops serving.
        {
            const CSchulAuswahl auswahl(schuleA);
            CUMatrix& m = TheUMatrix();
            m.ToggleVergleich();
            EXPECT_EQ(m.m_bVergleich, 0);
            EXPECT_EQ(m.Koepfe(true).size(), 3U);
            EXPECT_EQ(m.m_nPrimaerAnzVgl, m.GetPrimaerAnz());
            EXPECT_EQ(m.GetZellUntAnzahl(1, m.FindKopf("DE", 'F', false), true), 0);
            EXPECT_FALSE(untA.IsAktiv());
        }
        CInstanzKanal::AlleBedienen();
        EXPECT_FALSE(untB.IsLink());
        {
            const CSchulAuswahl auswahl(schuleB);
            EXPECT_EQ(TheUMatrix().m_bPartner, 0);
        }
        EXPECT_EQ(modusA.Modus(), CVergleich::kKeiner);
        EXPECT_EQ(modusB.Modus(), CVergleich::kKeiner);

        // The partner stops serving: the requester's comparison goes off.
        {
            const CSchulAuswahl auswahl(schuleA);
            TheUMatrix().ToggleVergleich();
            ASSERT_EQ(TheUMatrix().m_bVergleich, 1);
            EXPECT_EQ(TheUMatrix().Koepfe(true).size(), 4U);
        }
        {
            const CSchulAuswahl auswahl(schuleB);
            SetUntVergleich(Geliehen(untB));
            TheUMatrix().ToggleVergleich();
            EXPECT_EQ(TheUMatrix().m_bPartner, 0);
            EXPECT_FALSE(untB.IsLink());
            SetUntVergleich(Geliehen(untA));
        }
        {
            const CSchulAuswahl auswahl(schuleA);
            CInstanzKanal::AlleBedienen();
            EXPECT_EQ(TheUMatrix().m_bVergleich, 0);
            EXPECT_EQ(TheUMatrix().Koepfe(true).size(), 3U);
            EXPECT_FALSE(untA.IsAktiv());
        }
        EXPECT_TRUE(testenv::Meldungen().boxes.empty());

        SetUntVergleich(nullptr);
        untB.SetPartnerMatrix(nullptr);
        stpA.SetUnterrichtsVergleich(nullptr);
        stpB.SetUnterrichtsVergleich(nullptr);
    }
    SchuleLeeren(schuleA);
    SchuleLeeren(schuleB);
    testenv::Meldungen().Clear();
}

}  // namespace
