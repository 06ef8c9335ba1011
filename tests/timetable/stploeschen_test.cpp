#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/koppschule.h"
#include "support/schuljahrschule.h"
#include "model/dokumentaenderung.h"
#include "model/fensterdienste.h"
#include "model/stundenplanloeschen.h"
#include "model/untdatenbank.h"
#include "model/untstd.h"
#include "model/untstdliste.h"
#include "model/zeitraster.h"
#include "model/zeitrasterschalter.h"
#include "timetable/stploeschen.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Platziere;

int g_nLoeschenGeaendert = 0;

int LoeschSlot(int tag, int periode) { return TheZeitraster().GetStundenNr(tag, periode); }

// The slots a lesson stands at, in the order of its entries.
std::vector<int> Slots(const CUnt& unt)
{
    std::vector<int> slots;
    for (const CUntStd& std : unt.m_aStd) {
        if (std.IstPlatziert()) slots.push_back(std.m_nStunde);
    }
    return slots;
}

// A database that records the bracket of the actions and may refuse them.
class CLoeschDatenbank final : public CUntDbDienst {
public:
    [[nodiscard]] bool IsDbModus() const override { return true; }
    [[nodiscard]] bool IsSynchron() const override { return false; }
    bool ReserviereNummern(std::span<ReservierteUntNummer>) override { return false; }
    int UpdateDb(CUnt&, int, int, int, int) override { return 0; }
    int BeginAktion(int aktion, int, int) override
    {
        protokoll.push_back("+" + std::to_string(aktion));
        return erlaubt ? 1 : 0;
    }
    void EndAktion(int aktion, int, int) override { protokoll.push_back("-" + std::to_string(aktion)); }
    void ResetRecht() override { protokoll.push_back("reset"); }

    bool erlaubt = true;
    std::vector<std::string> protokoll;
};

// A views service that records the hints of the update of all views.
class CLoeschAnsichten final : public IFensterDienste {
public:
    void UpdateAllViews(int hint) override { hints.push_back(hint); }
    std::vector<int> hints;
};

// Three lessons of two periods each, the first of them fixed: an ordinary
// lesson, an ignored one and an ignored lesson that is fixed as a whole.
class StpLoeschenTest : public SchuljahrSchulTest {
protected:
    void SetUp() override
    {
        SchuljahrSchulTest::SetUp();
        m_pGeaendertVorher = SetDokumentGeaendertFn([] { ++g_nLoeschenGeaendert; });
        g_nLoeschenGeaendert = 0;
        m_pAnsichtenVorher = SetFensterDienste(&m_Ansichten);
        int tag = 1;
        for (CUnt** unt : {&m_pNormal, &m_pIgnoriert, &m_pFix}) {
            *unt = &NeuerUnt(tag, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
            Platziere(**unt, 0, LoeschSlot(tag, 1)).m_nFlags |= CUntStd::kFixiert;
            Platziere(**unt, 1, LoeschSlot(tag, 2));
            ++tag;
        }
        m_pIgnoriert->m_nFlags |= CUnt::kIgnoriert;
        m_pFix->m_nFlags |= CUnt::kIgnoriert | CUnt::kFixiert;
    }

    void TearDown() override
    {
        GetZeitrasterSchalter().bMinutenDaten = false;
        SetUntDbDienst(nullptr);
        SetFensterDienste(m_pAnsichtenVorher);
        SetDokumentGeaendertFn(m_pGeaendertVorher);
        SchuljahrSchulTest::TearDown();
    }

    CUnt* m_pNormal = nullptr;
    CUnt* m_pIgnoriert = nullptr;
    CUnt* m_pFix = nullptr;
    CLoeschAnsichten m_Ansichten;
    IFensterDienste* m_pAnsichtenVorher = nullptr;
    DokumentGeaendertFn m_pGeaendertVorher = nullptr;
};

TEST_F(StpLoeschenTest, ChoicesDecideWhichPlacementsGo)
{
    const std::vector<int> normal = Slots(*m_pNormal);
    const std::vector<int> ignoriert = Slots(*m_pIgnoriert);
    const std::vector<int> fix = Slots(*m_pFix);
    const std::vector<int> keine;
    const std::vector<int> ersteBleibt{LoeschSlot(1, 1)};
    const std::vector<int> ersteBleibtIgnoriert{LoeschSlot(2, 1)};
    const struct {
        bool fixBleibt;
        bool nurIgnorierte;
        int entfernt;
        std::vector<int> normal, ignoriert, fix;
    } faelle[] = {
        {false, false, 6, keine, keine, keine},
        {true, false, 2, ersteBleibt, ersteBleibtIgnoriert, fix},
        {false, true, 4, normal, keine, keine},
        {true, true, 1, normal, ersteBleibtIgnoriert, fix},
    };
    for (const auto& fall : faelle) {
        for (CUnt* unt : {m_pNormal, m_pIgnoriert, m_pFix}) {
            const int tag = unt == m_pNormal ? 1 : unt == m_pIgnoriert ? 2 : 3;
            Platziere(*unt, 0, LoeschSlot(tag, 1)).m_nFlags |= CUntStd::kFixiert;
            Platziere(*unt, 1, LoeschSlot(tag, 2)).m_nFlags &= static_cast<std::uint8_t>(~CUntStd::kFixiert);
        }
        const int entfernt = DeleteAllStunden(TheUntListe(), {fall.fixBleibt, fall.nurIgnorierte});
        const std::string name = std::to_string(fall.fixBleibt) + std::to_string(fall.nurIgnorierte);
        EXPECT_EQ(entfernt, fall.entfernt) << name;
        EXPECT_EQ(Slots(*m_pNormal), fall.normal) << name;
        EXPECT_EQ(Slots(*m_pIgnoriert), fall.ignoriert) << name;
        EXPECT_EQ(Slots(*m_pFix), fall.fix) << name;
        // Every removed placement counts as open again.
        EXPECT_EQ(m_pNormal->m_nOffen, 2 - static_cast<int>(fall.normal.size())) << name;
    }
}

TEST_F(StpLoeschenTest, CommandRemembersItsChoicesOnlyWhenConfirmed)
{
    StpLoeschenOptionen& optionen = TheStpLoeschenOptionen();
    std::vector<int> gezeigt;
    const auto abbrechen = [&gezeigt](StpLoeschenOptionen& wahl) {
        gezeigt.push_back(wahl.m_nFixBleibt * 10 + wahl.m_nNurIgnorierte);
        wahl.m_nFixBleibt = 1;
        return false;
    };
    EXPECT_FALSE(optionen.OnStundenplanLoeschen(abbrechen));
    EXPECT_EQ(optionen.m_nFixBleibt, 0) << "Cancel leaves the choices";
    EXPECT_EQ(Slots(*m_pNormal).size(), 2U);
    EXPECT_TRUE(m_Ansichten.hints.empty());
    EXPECT_EQ(g_nLoeschenGeaendert, 0);

    const auto nurIgnorierte = [&gezeigt](StpLoeschenOptionen& wahl) {
        gezeigt.push_back(wahl.m_nFixBleibt * 10 + wahl.m_nNurIgnorierte);
        wahl.m_nNurIgnorierte = 1;
        return true;
    };
    EXPECT_TRUE(optionen.OnStundenplanLoeschen(nurIgnorierte));
    EXPECT_EQ(Slots(*m_pNormal).size(), 2U);
    EXPECT_TRUE(Slots(*m_pIgnoriert).empty());
    EXPECT_EQ(m_Ansichten.hints, std::vector<int>{0x2020});
    EXPECT_EQ(g_nLoeschenGeaendert, 1);
    // The next run shows the choice of the last one.
    optionen.OnStundenplanLoeschen(abbrechen);
    EXPECT_EQ(gezeigt, (std::vector<int>{0, 0, 1}));
}

TEST_F(StpLoeschenTest, DatabaseActionBracketsTheDeletionOrRefusesIt)
{
    CLoeschDatenbank datenbank;
    SetUntDbDienst(&datenbank);
    const auto ok = [](StpLoeschenOptionen&) { return true; };
    datenbank.erlaubt = false;
    EXPECT_FALSE(TheStpLoeschenOptionen().OnStundenplanLoeschen(ok));
    EXPECT_EQ(Slots(*m_pNormal).size(), 2U) << "a refused action deletes nothing";
    EXPECT_EQ(datenbank.protokoll, (std::vector<std::string>{"+237", "reset"}));

    datenbank.erlaubt = true;
    datenbank.protokoll.clear();
    EXPECT_TRUE(TheStpLoeschenOptionen().OnStundenplanLoeschen(ok));
    EXPECT_TRUE(Slots(*m_pNormal).empty());
    EXPECT_EQ(datenbank.protokoll, (std::vector<std::string>{"+237", "-237", "reset"}));
}

TEST_F(StpLoeschenTest, MinuteTimetableRemovesMinutePlacements)
{
    GetZeitrasterSchalter().bMinutenDaten = true;
    CUnt& unt = *m_pNormal;
    unt.m_pMinStd = std::make_unique<CUntStdListe>();
    for (const std::uint16_t beginn : {60, 80, 100}) {
        CUntStd& std = unt.m_pMinStd->Add();
        std.m_nTag = 1;
        std.m_nBeginn = beginn;
        std.m_nLaenge = 9;
    }
    unt.m_pMinStd->m_apStd[1]->m_nFlags |= CUntStd::kFixiert;
    EXPECT_EQ(DeleteStunden(unt, {true, false}), 2);
    ASSERT_EQ(unt.m_pMinStd->GetAnzahl(), 1);
    EXPECT_EQ(unt.m_pMinStd->GetAt(0)->m_nBeginn, 80);
    EXPECT_EQ(Slots(unt).size(), 2U) << "the period placements stay in the minute timetable";
    EXPECT_FALSE(DeleteMinutStd(unt, 1));
}

}  // namespace
