// The extra-work report: day columns per line, the block grid over the
// print span (days outside it empty), the totals of the heading, the
// correction row and the mended span.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/datum.h"
#include "model/elementptrliste.h"
#include "model/vertretungszaehler.h"
#include "support/listenzeilen.h"
#include "support/schuljahrschule.h"
#include "support/stpelschule.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/mehrarbeitbericht.h"

namespace {

int TagVon(int ymd)
{
    CDatum datum;
    datum.Set(ymd, 1);
    return datum.GetTag();
}

// One substitution on one day, for counter kind 1.
class CEinTagZaehler final : public CVertretungsZaehler {
public:
    explicit CEinTagZaehler(int tag) : m_nTag(tag) {}
    [[nodiscard]] int Zaehle(const CElement&, int von, int bis, int art) const override
    {
        return art == 1 && von <= m_nTag && m_nTag <= bis ? 1 : 0;
    }

private:
    int m_nTag;
};

class MehrarbeitTest : public SchuljahrSchulTest {
protected:
    void SetUp() override
    {
        SchuljahrSchulTest::SetUp();
        // Hugo teaches Monday periods 1 and 2 and Wednesday period 1.
        CUnt& unt = m_Unt.Neu(3, {m_Schule.k1a}, {m_Schule.hugo});
        stpelschule::Unterrichte::Platziere(unt, 0, 1, {m_Schule.hugo});
        stpelschule::Unterrichte::Platziere(unt, 1, 2, {m_Schule.hugo});
        stpelschule::Unterrichte::Platziere(unt, 2, 13, {m_Schule.hugo});
        m_Auswahl.m_apElemente = {m_Schule.hugo};
        SetVertretungsZaehler(&m_Zaehler);
    }
    void TearDown() override
    {
        SetVertretungsZaehler(nullptr);
        SchuljahrSchulTest::TearDown();
    }

    // The day cells of the rows with the label, block after block.
    static std::vector<std::string> Reihe(const CMehrarbeitBericht& bericht, const std::string& label)
    {
        std::vector<std::string> zellen;
        const int spalten = bericht.GetTageProZeile() + 1;
        for (const std::string& zeile : ListenZeilen(bericht, spalten)) {
            if (zeile.rfind(label + "|", 0) != 0) continue;
            std::size_t pos = label.size() + 1;
            for (int i = 1; i < spalten; ++i) {
                const std::size_t ende = zeile.find('|', pos);
                zellen.push_back(zeile.substr(pos, ende == std::string::npos ? std::string::npos : ende - pos));
                pos = ende == std::string::npos ? zeile.size() : ende + 1;
            }
        }
        return zellen;
    }

    stpelschule::Unterrichte m_Unt;
    CElementPtrListe m_Auswahl{'L'};
    CEinTagZaehler m_Zaehler{TagVon(20240905)};
    CMask0 m_Def{'L', masktyp::kSd};
    CMaske m_Maske{m_Def};
};

TEST(MehrarbeitZeile, GanzeWochenJeZeile)
{
    struct Fall {
        int breite, zeichen, tage;
    };
    // w = width / (5 * char + 1) day columns; above 37 four weeks, else
    // (w - 8) / 7 whole weeks; a page too narrow for a week gets one day.
    const Fall faelle[] = {{38 * 51, 10, 28}, {37 * 51, 10, 28}, {35 * 51, 10, 21}, {22 * 51, 10, 14},
                           {15 * 51, 10, 7},  {14 * 51, 10, 1},  {0, 10, 1}};
    for (const Fall& f : faelle)
        EXPECT_EQ(CMehrarbeitBericht::TageProZeile(f.breite, f.zeichen), f.tage) << f.breite;
}

TEST_F(MehrarbeitTest, TageUndSummenUeberDieSpanne)
{
    // Wednesday 4 to Tuesday 10 September: the week starts on Monday 2.
    CMehrarbeitBericht bericht(m_Maske, TagVon(20240904), TagVon(20240910), m_Auswahl);
    bericht.Erstellen();
    const std::vector<std::string> erwartetSoll = {"", "", "1", "", "", " /", " /", "2", ""};
    const std::vector<std::string> erwartetIst = {"", "", "1", "1*", "0", " /", " /", "2", "0"};
    const std::vector<std::string> erwartetTag = {"", "", "4.", "5.", "6.", "7.", "8.", "9.", "10."};
    const auto soll = Reihe(bericht, "Soll");
    const auto ist = Reihe(bericht, "Ist");
    const auto tag = Reihe(bericht, "Tag");
    ASSERT_GE(soll.size(), erwartetSoll.size());
    for (std::size_t i = 0; i < soll.size(); ++i) {
        EXPECT_EQ(soll[i], i < erwartetSoll.size() ? erwartetSoll[i] : "") << i;
        EXPECT_EQ(ist[i], i < erwartetIst.size() ? erwartetIst[i] : "") << i;
        EXPECT_EQ(tag[i], i < erwartetTag.size() ? erwartetTag[i] : "") << i;
    }
    EXPECT_EQ(bericht.m_nSollSumme, 3);
    EXPECT_EQ(bericht.m_nIstSumme, 4);
    const auto zeilen = ListenZeilen(bericht, 4);
    EXPECT_NE(std::find_if(zeilen.begin(), zeilen.end(),
                           [](const std::string& z) { return z.ends_with("|1 Mehrarbeit| = 4| - 3") && z.starts_with("Hugo"); }),
              zeilen.end());
    // Blank cells (a 0 outside the "Ist" row) print nothing.
    // No correction: five rows per block and no correction row.
    EXPECT_TRUE(Reihe(bericht, "WertKorrektur").empty());
    EXPECT_EQ(Reihe(bericht, "Entf.").size(), soll.size());
}

TEST_F(MehrarbeitTest, NichtGedruckteUndUmgedrehteSpanne)
{
    m_Schule.hugo->m_nFlags1 |= CElement::kNichtDrucken;
    CMehrarbeitBericht ohne(m_Maske, TagVon(20240904), TagVon(20240910), m_Auswahl);
    ohne.Erstellen();
    EXPECT_TRUE(Reihe(ohne, "Soll").empty());

    // A to day before the school year runs to its end; a from day after
    // the end starts at the school-year start.
    CMehrarbeitBericht vorher(m_Maske, TagVon(20240910), TagVon(20240801), m_Auswahl);
    EXPECT_EQ(vorher.GetBisTag(), TagVon(20250630));
    CMehrarbeitBericht nachher(m_Maske, TagVon(20250710), TagVon(20240910), m_Auswahl);
    EXPECT_EQ(nachher.GetVonTag(), TagVon(20240902));
}

// A value correction of 2.5 periods on one day.
class CKorrekturBericht final : public CMehrarbeitBericht {
public:
    using CMehrarbeitBericht::CMehrarbeitBericht;

protected:
    void TagRechnen(CTagesZaehler& zaehler, const CLe& lehrer, int tag, bool frei) const override
    {
        zaehler.Rechnen(lehrer, tag, frei);
        if (tag == TagVon(20240905)) zaehler.m_nKorrektur = 2500;
    }
};

TEST_F(MehrarbeitTest, KorrekturZeileInJedemBlock)
{
    // Four weeks in several blocks: the correction of one day gives every
    // block its row.
    CKorrekturBericht bericht(m_Maske, TagVon(20240902), TagVon(20240927), m_Auswahl);
    bericht.Erstellen();
    const auto korrektur = Reihe(bericht, "WertKorrektur");
    const auto soll = Reihe(bericht, "Soll");
    ASSERT_GE(soll.size() / static_cast<std::size_t>(bericht.GetTageProZeile()), 2U);
    ASSERT_EQ(korrektur.size(), soll.size());
    EXPECT_EQ(korrektur[3], "2");
    // The whole periods of the correction count in the actual total.
    EXPECT_EQ(bericht.m_nIstSumme - bericht.m_nSollSumme, 2 + 1);
    EXPECT_EQ(Reihe(bericht, "Ist")[3], "3*");
}

}  // namespace
