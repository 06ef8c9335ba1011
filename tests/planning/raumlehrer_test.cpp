// The room and teacher assignment window without widgets: the treated
// hours and the rooms offered, their order, the half-period rule, assigning
// and removing rooms with the web booking, the teacher window, and the
// planning grid's room command.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/pfade.h"
#include "base/rechtecktext.h"
#include "model/aktabteilung.h"
#include "model/daten.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/raumzuordnungsdialog.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "optimiser/besterslot.h"
#include "planning/pdlg.h"
#include "planning/planbefehle.h"
#include "planning/raumlehrerdlg.h"
#include "planning/raumlehrerfenster.h"
#include "planning/planhist.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "support/vertretungaktiv.h"
#include "support/webraumbuchungfake.h"

namespace {

// The fixture's grid has 6 periods a day.
constexpr int RlSlot(int tag, int periode) { return (tag - 1) * 6 + periode; }

// A database that refuses to edit lessons (for a sub-kind) and records the
// queued changes.
class RlDatenbank final : public CUntDbDienst {
public:
    RlDatenbank() { SetUntDbDienst(this); }
    ~RlDatenbank() override { SetUntDbDienst(nullptr); }
    RlDatenbank(const RlDatenbank&) = delete;
    RlDatenbank& operator=(const RlDatenbank&) = delete;
    [[nodiscard]] bool IsDbModus() const override { return true; }
    [[nodiscard]] bool IsSynchron() const override { return false; }
    bool ReserviereNummern(std::span<ReservierteUntNummer> /*nummern*/) override { return false; }
    int UpdateDb(CUnt& /*unt*/, int aktion, int unterCode, int /*modus*/, int /*optionen*/) override
    {
        geaendert.push_back(aktion * 1000 + unterCode);
        return 1;
    }
    int CheckEditUnt(const CUnt& /*unt*/, int art, int unterArt, int /*modus*/) override
    {
        geprueft.push_back(art * 1000 + unterArt);
        return unterArt == verboten ? 0 : 1;
    }
    int verboten = 0;
    std::vector<int> geprueft;
    std::vector<int> geaendert;
};

class RaumLehrerTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        ThePlanListen().Clear();
        testenv::Meldungen().Clear();
        fenster = std::make_unique<CPDlgFenster>("Pd", 'P');
        grid = std::make_unique<CPDlg>(*fenster);
    }
    void TearDown() override
    {
        CloseRoomWindows();
        grid.reset();
        fenster.reset();
        ThePlanListen().Clear();
        TheUntListe().DeleteAll();
        SchulTest::TearDown();
    }

    // A lesson of one line with its hours placed (and given rooms).
    CUnt& Neu(int nummer, koppschule::Zeile zeile, std::initializer_list<int> stunden)
    {
        CUnt& unt = koppschule::NeuerUnt(nummer, {zeile}, static_cast<int>(stunden.size()));
        unt.m_nRaumStunden = static_cast<std::uint8_t>(stunden.size());
        for (const int stunde : stunden) SetStunde(unt, stunde);
        return unt;
    }
    // A room window on the grid for the lesson's hour at the slot.
    CRaumZuordnungDlg& Fenster(CUnt& unt, int slot, int umfang = CRaumZuordnungDlg::kUmfangStunde)
    {
        fenster->m_Einstellungen.nRaumStunden = umfang;
        auto& halter = grid->GetRaumFenster();
        halter.pRaum = std::make_unique<CRaumZuordnungDlg>(grid.get(), false);
        halter.pRaum->SetUnt(&unt, unt.GetStd(slot));
        halter.pRaum->InitRoomMode();
        return *halter.pRaum;
    }
    static std::vector<std::string> Namen(const CRaumZuordnungDlg& dlg)
    {
        std::vector<std::string> namen;
        for (const auto& k : dlg.RaumKandidaten()) namen.push_back(k.pRaum->m_strName);
        for (const auto& k : dlg.LehrerKandidaten()) namen.push_back(k.pLe->m_strName);
        return namen;
    }
    static std::vector<std::string> Boxen()
    {
        std::vector<std::string> texte;
        for (const MeldungBox& box : testenv::Meldungen().boxes) texte.push_back(box.text);
        return texte;
    }

    std::unique_ptr<CPDlgFenster> fenster;
    std::unique_ptr<CPDlg> grid;
};

TEST_F(RaumLehrerTest, ScopeDecidesTheTreatedHoursAndARoomTakenAtAnyOfThemIsNotOffered)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = Neu(1, {s.de, {s.k1a}, s.hugo, s.r101, s.r101}, {RlSlot(1, 1), RlSlot(1, 3), RlSlot(2, 1)});
    // The Turnhalle is taken on Tuesday only, R102 at the current hour.
    Neu(2, {s.sp, {s.k2a}, s.maier, s.turnhalle}, {RlSlot(2, 1)});
    Neu(3, {s.ma, {s.k1b}, s.schmidt, s.r102}, {RlSlot(1, 1)});
    struct Fall {
        int umfang;
        std::vector<int> stunden;
        std::vector<std::string> raeume;
    };
    for (const Fall& fall : {Fall{CRaumZuordnungDlg::kUmfangStunde, {RlSlot(1, 1)}, {"Turnhalle"}},
                             Fall{CRaumZuordnungDlg::kUmfangTag, {RlSlot(1, 1), RlSlot(1, 3)}, {"Turnhalle"}},
                             Fall{CRaumZuordnungDlg::kUmfangAlle, {RlSlot(1, 1), RlSlot(1, 3), RlSlot(2, 1)}, {}}}) {
        CRaumZuordnungDlg& dlg = Fenster(unt, RlSlot(1, 1), fall.umfang);
        std::vector<int> stunden;
        for (const CUntStd* std : dlg.Stunden()) stunden.push_back(std->m_nStunde);
        EXPECT_EQ(stunden, fall.stunden) << fall.umfang;
        // R101 holds the lesson itself; R102 is taken by lesson 3.
        EXPECT_EQ(Namen(dlg), fall.raeume) << fall.umfang;
    }
    // The scope box writes the descriptor's setting back.
    CRaumZuordnungDlg& dlg = Fenster(unt, RlSlot(1, 1));
    dlg.OnSelChangeScope(CRaumZuordnungDlg::kUmfangTag);
    EXPECT_EQ(fenster->m_Einstellungen.nRaumStunden, CRaumZuordnungDlg::kUmfangTag);
    EXPECT_EQ(dlg.Stunden().size(), 2U);
    EXPECT_EQ(dlg.Texte().strUnt, unt.GetNrText(CUnt::kTextMitTitel) + ": Mo-1, Mo-3");
}

TEST_F(RaumLehrerTest, BlockedAndDeletedRoomsAreNeverOfferedAndTheWantedChainComesFirst)
{
    const fixture::Schule& s = m_Schule;
    // Wanted room R101, whose alternative is R102; class 1b has no home room.
    CUnt& unt = Neu(1, {s.de, {s.k1b}, s.hugo, nullptr, s.r101}, {RlSlot(3, 2)});
    auto* extra = static_cast<CRaum*>(fixture::NeuesElement('R', "A1"));
    auto* gesperrt = static_cast<CRaum*>(fixture::NeuesElement('R', "B2"));
    auto* weg = static_cast<CRaum*>(fixture::NeuesElement('R', "C3"));
    auto* verborgen = static_cast<CRaum*>(fixture::NeuesElement('R', "D4"));
    gesperrt->m_Zeitwunsch.Set(RlSlot(3, 2), 1);
    weg->SetGeloescht(true);
    verborgen->m_nFlags1 |= CElement::kNichtDrucken;
    CRaumZuordnungDlg& dlg = Fenster(unt, RlSlot(3, 2));
    EXPECT_EQ(Namen(dlg), (std::vector<std::string>{"R101", "R102", "Turnhalle", "A1"}));
    EXPECT_TRUE(dlg.RaumKandidaten()[0].bAusweich);
    EXPECT_TRUE(dlg.RaumKandidaten()[1].bAusweich);
    EXPECT_FALSE(dlg.RaumKandidaten()[2].bAusweich);
    EXPECT_FALSE(dlg.IsRoomFree(*extra, nullptr) && extra->IsGeloescht());
    // The candidates grid: heading row, ticks in the mark columns, the
    // first candidate chosen.
    const CRaumLehrerTabelle& k = dlg.Kandidaten();
    ASSERT_EQ(k.Zeilen(), 5);
    EXPECT_EQ(k.aZeilen[0], (std::vector<std::string>{"Rm.", "Kap.", "Ausw-Rm.", "Ausw-Sr."}));
    EXPECT_EQ(k.Text(1, 2), CRaumZuordnungDlg::kHaken);
    EXPECT_EQ(k.Text(3, 2), " ");
    EXPECT_EQ(dlg.GetGewaehlt(), s.r101);
    EXPECT_EQ(dlg.GetKandidatenZeile(), 1);
    // The home room's chain: 1a's home room R101 marks R101's own entry and
    // every room whose chain holds it.
    CUnt& zwei = Neu(2, {s.de, {s.k1a}, s.hugo, nullptr, s.turnhalle}, {RlSlot(4, 4)});
    CRaumZuordnungDlg& dlg2 = Fenster(zwei, RlSlot(4, 4));
    ASSERT_FALSE(dlg2.RaumKandidaten().empty());
    EXPECT_EQ(dlg2.RaumKandidaten()[0].pRaum, s.turnhalle);
    EXPECT_EQ(dlg2.RaumKandidaten()[1].pRaum, s.r101);
    EXPECT_TRUE(dlg2.RaumKandidaten()[1].bStammAusweich);
}

TEST_F(RaumLehrerTest, AHalfPeriodSharesTheRoomWithTheOtherHalfOnly)
{
    const fixture::Schule& s = m_Schule;
    const int slot = RlSlot(2, 2);
    CUnt& hier = Neu(1, {s.de, {s.k1a}, s.hugo, nullptr, s.r101}, {slot});
    CUnt& dort = Neu(2, {s.ma, {s.k2a}, s.maier, s.r102}, {slot});
    ASSERT_EQ(s.r102->m_aSlots[static_cast<std::size_t>(slot)].m_pUnt, &dort);
    CUntStd& eigene = *hier.GetStd(slot);
    CUntStd& andere = *dort.GetStd(slot);
    CRaumZuordnungDlg& dlg = Fenster(hier, slot);
    struct Fall {
        std::uint8_t hier;
        std::uint8_t dort;
        bool frei;
    };
    for (const Fall& f : {Fall{CUntStd::kErsteHaelfte, CUntStd::kZweiteHaelfte, true},
                          Fall{CUntStd::kZweiteHaelfte, CUntStd::kErsteHaelfte, true},
                          Fall{CUntStd::kErsteHaelfte, CUntStd::kErsteHaelfte, false},
                          Fall{0, CUntStd::kZweiteHaelfte, false}, Fall{CUntStd::kErsteHaelfte, 0, false}}) {
        eigene.m_nFlags = f.hier;
        andere.m_nFlags = f.dort;
        EXPECT_EQ(dlg.IsRoomFree(*s.r102, &eigene), f.frei) << int{f.hier} << "/" << int{f.dort};
    }
    // A slot already shared by two halves is full.
    eigene.m_nFlags = CUntStd::kErsteHaelfte;
    andere.m_nFlags = CUntStd::kZweiteHaelfte;
    s.r102->m_aSlots[static_cast<std::size_t>(slot)].m_nZustand |= CStpElSlot::kKollision;
    EXPECT_FALSE(dlg.IsRoomFree(*s.r102, &eigene));
}

TEST_F(RaumLehrerTest, AssigningBooksFirstAndReplacesTheLinesRoomAtEveryTreatedHour)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = Neu(1, {s.de, {s.k1b}, s.hugo, s.r101, s.r101}, {RlSlot(1, 1), RlSlot(1, 2)});
    ASSERT_EQ(unt.GetStd(RlSlot(1, 1))->m_apRaeume[0], s.r101);
    CWebRaumBuchungFake web;
    CRaumZuordnungDlg& dlg = Fenster(unt, RlSlot(1, 1), CRaumZuordnungDlg::kUmfangTag);
    ASSERT_EQ(Namen(dlg), (std::vector<std::string>{"R102", "Turnhalle"}));
    dlg.OnSelChangeCandidates(2, 0);
    ASSERT_EQ(dlg.GetGewaehlt(), s.turnhalle);

    // Refused by the web booking: message 10252 and nothing changes.
    web.verweigert = true;
    dlg.OnAssign();
    EXPECT_EQ(Boxen(), std::vector<std::string>{MeldungText(10252)});
    EXPECT_EQ(unt.GetStd(RlSlot(1, 1))->m_apRaeume[0], s.r101);
    ASSERT_EQ(web.aufrufe.size(), 1U);
    EXPECT_EQ(web.aufrufe[0], (CWebRaumBuchungFake::Aufruf{s.turnhalle, {RlSlot(1, 1), RlSlot(1, 2)}, 1}));

    // Booked: both hours lose R101 (released one by one) and take the hall.
    web.verweigert = false;
    web.aufrufe.clear();
    dlg.OnSelChangeCandidates(2, 0);
    dlg.OnAssign();
    for (const int slot : {RlSlot(1, 1), RlSlot(1, 2)}) {
        EXPECT_EQ(unt.GetStd(slot)->m_apRaeume[0], s.turnhalle);
        EXPECT_EQ(s.turnhalle->m_aSlots[static_cast<std::size_t>(slot)].m_pUnt, &unt);
        EXPECT_EQ(s.r101->m_aSlots[static_cast<std::size_t>(slot)].m_pUnt, nullptr);
    }
    EXPECT_EQ(web.aufrufe, (std::vector<CWebRaumBuchungFake::Aufruf>{{s.turnhalle, {RlSlot(1, 1), RlSlot(1, 2)}, 1},
                                                                      {s.r101, {RlSlot(1, 1)}, 0},
                                                                      {s.r101, {RlSlot(1, 2)}, 0}}));
    EXPECT_EQ(dlg.Zeilen().Text(1, 1), "Turnhalle");

    // Removing releases only what really left the hour.
    web.aufrufe.clear();
    dlg.OnDelete();
    EXPECT_EQ(unt.GetStd(RlSlot(1, 1))->m_apRaeume[0], nullptr);
    EXPECT_EQ(web.aufrufe, (std::vector<CWebRaumBuchungFake::Aufruf>{{s.turnhalle, {RlSlot(1, 1)}, 0},
                                                                      {s.turnhalle, {RlSlot(1, 2)}, 0}}));
    web.aufrufe.clear();
    dlg.OnDelete();
    EXPECT_TRUE(web.aufrufe.empty());
}

TEST_F(RaumLehrerTest, ARefusedCheckLeavesRoomsAndBookingsAlone)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = Neu(1, {s.de, {s.k1b}, s.hugo, s.r101, s.r101}, {RlSlot(1, 1)});
    CWebRaumBuchungFake web;
    CRaumZuordnungDlg& dlg = Fenster(unt, RlSlot(1, 1));
    ASSERT_EQ(dlg.GetGewaehlt(), s.r102);
    {
        // Another department is current: nothing is booked.
        CElement* abteilung = fixture::NeuesElement('M', "Abt2");
        SetAktAbteilung(abteilung);
        dlg.OnAssign();
        SetAktAbteilung(nullptr);
        EXPECT_TRUE(web.aufrufe.empty());
        ASSERT_EQ(Boxen().size(), 1U);
        EXPECT_TRUE(Boxen()[0].starts_with(MeldungText(10274)));
        EXPECT_EQ(unt.GetStd(RlSlot(1, 1))->m_apRaeume[0], s.r101);
    }
    // The database refuses room edits: the room stays, nothing is released.
    RlDatenbank db;
    db.verboten = 202;
    dlg.OnDelete();
    EXPECT_EQ(unt.GetStd(RlSlot(1, 1))->m_apRaeume[0], s.r101);
    EXPECT_TRUE(web.aufrufe.empty());
    EXPECT_EQ(db.geprueft, std::vector<int>{200202});
}

TEST_F(RaumLehrerTest, TeacherWindowOffersFreeTeachersAndReplacesThroughTheChecks)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = Neu(1, {s.de, {s.k1a}, s.hugo, s.r101}, {RlSlot(1, 1), RlSlot(2, 1)});
    // Maier teaches DE elsewhere and is qualified; Schmidt is busy on Tuesday.
    Neu(2, {s.de, {s.k2a}, s.maier, s.r102}, {RlSlot(5, 5)});
    Neu(3, {s.ma, {s.k1b}, s.schmidt, s.turnhalle}, {RlSlot(2, 1)});
    s.maier->m_aLbef.push_back({});
    s.maier->m_aLbef.back().m_strFach = "DE";
    auto* platzhalter = static_cast<CLe*>(fixture::NeuesElement('L', "?1"));
    platzhalter->m_nLeFlagsA |= CLe::kPlatzhalter;
    auto* frei = static_cast<CLe*>(fixture::NeuesElement('L', "Zorn"));
    grid->SetUnt(&unt, 0);
    grid->OpenLehrerFenster();
    CRaumZuordnungDlg& dlg = *grid->GetRaumFenster().pLehrer;
    EXPECT_EQ(dlg.Zeilen().aZeilen, (std::vector<std::vector<std::string>>{{"Lehrer", "Fach"}, {"Hugo", "DE"}}));
    EXPECT_EQ(dlg.GetAktElement(), s.hugo);
    // Maier first (subject and qualification), the placeholder last.
    EXPECT_EQ(Namen(dlg), (std::vector<std::string>{"Maier", "Hugo", "Zorn", "?1"}));
    EXPECT_EQ(dlg.GetPlatzhalter(), platzhalter);
    EXPECT_EQ(dlg.Kandidaten().Text(1, 3), CRaumZuordnungDlg::kHaken);
    EXPECT_EQ(dlg.Kandidaten().Text(1, 4), CRaumZuordnungDlg::kHaken);

    // The database refuses teacher edits: Hugo stays.
    {
        RlDatenbank db;
        db.verboten = 201;
        dlg.OnSelChangeCandidates(3, 0);
        dlg.OnAssign();
        EXPECT_EQ(unt.m_apLe, std::vector<CLe*>{s.hugo});
        EXPECT_EQ(db.geprueft, std::vector<int>{200201});
    }
    dlg.OnSelChangeCandidates(3, 0);
    ASSERT_EQ(dlg.GetGewaehlt(), frei);
    dlg.OnAssign();
    EXPECT_EQ(unt.m_apLe, std::vector<CLe*>{frei});
    EXPECT_EQ(frei->m_aSlots[static_cast<std::size_t>(RlSlot(2, 1))].m_pUnt, &unt);
    EXPECT_EQ(s.hugo->m_aSlots[static_cast<std::size_t>(RlSlot(2, 1))].m_pUnt, nullptr);
    // Removing the line's teacher puts the placeholder in its place.
    dlg.OnDelete();
    EXPECT_EQ(unt.m_apLe, std::vector<CLe*>{platzhalter});
    EXPECT_EQ(dlg.Zeilen().Text(1, 0), "?1");
}

TEST_F(RaumLehrerTest, TheRoomCommandTogglesARoomRowsRoomAndOpensTheWindowForALesson)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = Neu(1, {s.de, {s.k1b}, s.hugo, s.r101, s.r101}, {RlSlot(1, 2)});
    grid->SetUnt(&unt, 0);
    int raumZeile = -1;
    int klassenZeile = -1;
    for (int i = CPDlg::kErsteDatenZeile; i < grid->GetZeilenBenutzt(); ++i) {
        if (grid->Zeile(i).pElement == s.r101) raumZeile = i;
        if (grid->Zeile(i).pElement == s.k1b) klassenZeile = i;
    }
    ASSERT_GT(raumZeile, 0);
    const int spalte = RlSlot(1, 2) + 1;
    // The room row's cell holds the lesson: the room leaves it, no window.
    ASSERT_TRUE(grid->GotoCell(raumZeile, spalte, 0));
    grid->OpenRaumFenster(0);
    EXPECT_EQ(unt.GetStd(RlSlot(1, 2))->m_apRaeume[0], nullptr);
    EXPECT_EQ(grid->GetRaumFenster().pRaum, nullptr);
    // Now empty while the lesson is placed there: the room comes back.
    ASSERT_TRUE(grid->GotoCell(raumZeile, spalte, 0));
    grid->OpenRaumFenster(0);
    EXPECT_EQ(unt.GetStd(RlSlot(1, 2))->m_apRaeume[0], s.r101);
    // Following the cell (flag 1) never opens the window.
    ASSERT_TRUE(grid->GotoCell(klassenZeile, spalte, 0));
    grid->OpenRaumFenster(1);
    EXPECT_EQ(grid->GetRaumFenster().pRaum, nullptr);
    grid->OpenRaumFenster(0);
    ASSERT_NE(grid->GetRaumFenster().pRaum, nullptr);
    EXPECT_EQ(grid->GetRaumFenster().pRaum->GetUnt(), &unt);
    EXPECT_EQ(grid->GetRaumFenster().pRaum->Zeilen().aZeilen,
              (std::vector<std::vector<std::string>>{{"Gew.Rm.", "Vpl.Rm.", "Le."}, {"R101", "R101", "Hugo"}}));
    // The grid's windows go with it.
    grid.reset();

    // A lesson without room rows gives message 10248.
    grid = std::make_unique<CPDlg>(*fenster);
    CUnt& ohne = Neu(2, {s.ma, {s.k2a}, s.maier}, {RlSlot(3, 3)});
    grid->SetUnt(&ohne, 0);
    testenv::Meldungen().Clear();
    ASSERT_TRUE(grid->GotoCell(CPDlg::kErsteDatenZeile + 1, RlSlot(3, 3) + 1, 0));
    grid->OpenRaumFenster(0);
    EXPECT_EQ(Boxen(), std::vector<std::string>{MeldungText(10248)});
    EXPECT_EQ(grid->GetRaumFenster().pRaum, nullptr);
}

// Undoing a placement moves the hour away under the windows: the room
// window follows the grid's cell instead of keeping the hour that is gone,
// the teacher window shows the grid's lesson.
TEST_F(RaumLehrerTest, UndoingAnHourMovesTheRoomAndTeacherWindowsAlong)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = koppschule::NeuerUnt(1, {{s.de, {s.k1b}, s.hugo, s.r101, s.r101}}, 2);
    unt.m_nRaumStunden = 2;
    SetStunde(unt, RlSlot(1, 1));
    CPDlgBefehle befehle(*grid);
    grid->SetBefehle(&befehle);
    grid->SetUnt(&unt, 0);
    int klassenZeile = -1;
    for (int i = CPDlg::kErsteDatenZeile; i < grid->GetZeilenBenutzt(); ++i) {
        if (grid->Zeile(i).pElement == s.k1b) klassenZeile = i;
    }
    ASSERT_GT(klassenZeile, 0);
    befehle.PlanUnt(unt, RlSlot(1, 3), CPDlgBefehle::kSchulStunde);
    ASSERT_NE(unt.GetStd(RlSlot(1, 3)), nullptr);
    grid->Refresh();
    ASSERT_TRUE(grid->GotoCell(klassenZeile, RlSlot(1, 3) + 1, 0));
    grid->OpenRaumFenster(0);
    grid->OpenLehrerFenster();
    ASSERT_NE(grid->GetRaumFenster().pRaum, nullptr);
    ASSERT_EQ(grid->GetRaumFenster().pRaum->GetStd(), unt.GetStd(RlSlot(1, 3)));

    ASSERT_TRUE(befehle.UndoPlanHist());
    EXPECT_EQ(unt.GetStd(RlSlot(1, 3)), nullptr);
    ASSERT_NE(grid->GetRaumFenster().pRaum, nullptr);
    const CUntStd* std = grid->GetRaumFenster().pRaum->GetStd();
    EXPECT_TRUE(std == nullptr || std->IstPlatziert());
    EXPECT_EQ(grid->GetRaumFenster().pRaum->GetUnt(), nullptr);  // the cell is empty now
    ASSERT_NE(grid->GetRaumFenster().pLehrer, nullptr);
    EXPECT_EQ(grid->GetRaumFenster().pLehrer->GetUnt(), grid->GetFirstUnt());
    CloseRoomWindows();
    grid->SetBefehle(nullptr);
}

TEST_F(RaumLehrerTest, DroppingARoomRowOnAnotherSwapsTheRoomsOfTheSelectedColumns)
{
    const fixture::Schule& s = m_Schule;
    const int mo1 = RlSlot(1, 1);
    const int mo2 = RlSlot(1, 2);
    CUnt& a = Neu(1, {s.de, {s.k1b}, s.hugo, s.r101, s.r101}, {mo1, mo2});
    CUnt& b = Neu(2, {s.ma, {s.k2a}, s.maier, s.r102, s.r102}, {mo1});
    grid->SetUnt(&a, 0);
    grid->SetElementZeilen({s.r102});
    int zeile101 = -1;
    int zeile102 = -1;
    for (int i = CPDlg::kErsteDatenZeile; i < grid->GetZeilenBenutzt(); ++i) {
        if (grid->Zeile(i).pElement == s.r101) zeile101 = i;
        if (grid->Zeile(i).pElement == s.r102) zeile102 = i;
    }
    ASSERT_GT(zeile101, 0);
    ASSERT_GT(zeile102, 0);
    // R101's row, Monday 1 and 2, dropped on R102's row.
    grid->SetSteuerAuswahl(zeile101, mo1 + 1, zeile101, mo2 + 1);
    grid->DropRoomSwap(mo1 + 1, zeile102);
    EXPECT_EQ(a.GetStd(mo1)->m_apRaeume[0], s.r102);
    EXPECT_EQ(b.GetStd(mo1)->m_apRaeume[0], s.r101);
    EXPECT_EQ(s.r101->m_aSlots[static_cast<std::size_t>(mo1)].m_pUnt, &b);
    EXPECT_EQ(s.r102->m_aSlots[static_cast<std::size_t>(mo1)].m_pUnt, &a);
    // At Monday 2 R102 was free: the lesson moves there.
    EXPECT_EQ(a.GetStd(mo2)->m_apRaeume[0], s.r102);
    EXPECT_EQ(s.r101->m_aSlots[static_cast<std::size_t>(mo2)].m_pUnt, nullptr);
    EXPECT_EQ(grid->m_nAktZeile, zeile102);
    // A drop in another column than the selection's first changes nothing.
    grid->SetSteuerAuswahl(zeile102, mo1 + 1, zeile102, mo2 + 1);
    grid->DropRoomSwap(mo2 + 1, zeile101);
    EXPECT_EQ(a.GetStd(mo1)->m_apRaeume[0], s.r102);
}

TEST_F(RaumLehrerTest, TheRoomCommandOverARangeRemovesTheRowsRoomsOrFillsFreeRoomRows)
{
    const fixture::Schule& s = m_Schule;
    const int mo1 = RlSlot(1, 1);
    const int mo2 = RlSlot(1, 2);
    CUnt& unt = Neu(1, {s.de, {s.k1b}, s.hugo, s.r101, s.r101}, {mo1, mo2});
    grid->SetUnt(&unt, 0);
    int zeile101 = -1;
    for (int i = CPDlg::kErsteDatenZeile; i < grid->GetZeilenBenutzt(); ++i) {
        if (grid->Zeile(i).pElement == s.r101) zeile101 = i;
    }
    ASSERT_GT(zeile101, 0);
    // Both cells of the room row hold the lesson: the room leaves both hours.
    ASSERT_TRUE(grid->GotoCell(zeile101, mo1 + 1, 0));
    grid->SetSteuerAuswahl(zeile101, mo1 + 1, zeile101, mo2 + 1);
    grid->OpenRaumFenster(0);
    EXPECT_EQ(unt.GetStd(mo1)->m_apRaeume[0], nullptr);
    EXPECT_EQ(unt.GetStd(mo2)->m_apRaeume[0], nullptr);
    // Now empty: the room goes into the free room row of both hours.
    ASSERT_TRUE(grid->GotoCell(zeile101, mo1 + 1, 0));
    grid->SetSteuerAuswahl(zeile101, mo1 + 1, zeile101, mo2 + 1);
    grid->OpenRaumFenster(0);
    EXPECT_EQ(unt.GetStd(mo1)->m_apRaeume[0], s.r101);
    EXPECT_EQ(unt.GetStd(mo2)->m_apRaeume[0], s.r101);
    EXPECT_EQ(grid->GetRaumFenster().pRaum, nullptr);
}

TEST_F(RaumLehrerTest, WhileTheWindowIsOpenTheRoomCompulsionFreesASlotThroughIt)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = Neu(1, {s.de, {s.k1b}, s.hugo, s.r101, s.r101}, {RlSlot(1, 1)});
    CWebRaumBuchungFake web;
    IRaumZuordnungsDialog* dienst = RaumFensterDienst();
    // No window: the room frees its slot itself.
    EXPECT_FALSE(dienst->GibStundeFrei(*s.r101, RlSlot(1, 1)));
    Fenster(unt, RlSlot(1, 1));
    EXPECT_FALSE(dienst->GibStundeFrei(*s.r102, RlSlot(1, 1)));
    EXPECT_TRUE(dienst->GibStundeFrei(*s.r101, RlSlot(1, 1)));
    EXPECT_EQ(unt.GetStd(RlSlot(1, 1))->m_apRaeume[0], nullptr);
    EXPECT_EQ(s.r101->m_aSlots[static_cast<std::size_t>(RlSlot(1, 1))].m_pUnt, nullptr);
    EXPECT_EQ(web.aufrufe, (std::vector<CWebRaumBuchungFake::Aufruf>{{s.r101, {RlSlot(1, 1)}, 0}}));
}

// Widgets that record where they were shown.
class RlSicht final : public IRaumZuordnungSicht {
public:
    explicit RlSicht(std::vector<CRect>& gezeigt, bool strg, CRect rechteck)
        : m_Gezeigt(gezeigt), m_bStrg(strg), m_Rechteck(rechteck)
    {
    }
    void Aktualisieren() override {}
    void Zeigen(const CRect* rechteck) override { m_Gezeigt.push_back(rechteck != nullptr ? *rechteck : CRect{}); }
    void Verbergen() override {}
    [[nodiscard]] CRect Rechteck() const override { return m_Rechteck; }
    [[nodiscard]] bool HatFokus() const override { return false; }
    [[nodiscard]] bool StrgGehalten() const override { return m_bStrg; }

private:
    std::vector<CRect>& m_Gezeigt;
    bool m_bStrg;
    CRect m_Rechteck;
};

TEST_F(RaumLehrerTest, TheWindowOpensAtItsStoredRectangleOrTheDefaultWhileCtrlIsHeld)
{
    const fixture::Schule& s = m_Schule;
    const std::filesystem::path ordner = testenv::FreshDir("raumfenster");
    CPlattformAngaben plattform;
    plattform.konfigOrdner = ordner;
    plattform.tempOrdner = ordner;
    CHApp app(plattform);
    app.SetupSettingsStores(std::nullopt);
    CUnt& unt = Neu(1, {s.de, {s.k1b}, s.hugo, s.r101, s.r101}, {RlSlot(1, 1)});
    grid->SetUnt(&unt, 0);
    std::vector<CRect> gezeigt;
    bool strg = false;
    SetRaumSichtFabrik([&](CRaumZuordnungDlg&) {
        return std::make_unique<RlSicht>(gezeigt, strg, CRect{20, 30, 520, 430});
    });
    const auto oeffnen = [&] {
        grid->OpenLehrerFenster();
        grid->CloseRoomWindows(1);
    };
    // Nothing stored: the default; closing stores the window's rectangle.
    oeffnen();
    EXPECT_EQ(app.GetSettingString("ScheduleDlgRoom", "WinSize", "", 3), RectText(CRect{20, 30, 520, 430}));
    oeffnen();
    strg = true;
    oeffnen();
    SetRaumSichtFabrik({});
    EXPECT_EQ(gezeigt, (std::vector<CRect>{CRaumZuordnungDlg::kStandardRechteck, CRect{20, 30, 520, 430},
                                           CRaumZuordnungDlg::kStandardRechteck}));
}

TEST_F(RaumLehrerTest, SubstitutionPlanningOpensTheWindowForAWorkLesson)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = Neu(1, {s.de, {s.k1b}, s.hugo, s.r101}, {RlSlot(1, 2)});
    IRaumZuordnungsDialog* vorher = SetRaumZuordnungsDialog(RaumFensterDienst());
    // Only an open window is refreshed with flag 2.
    CRaum::ZuordnungsDialog(nullptr, &unt, s.r102, s.r101, 3, 4, CRaum::kNurOffen);
    EXPECT_EQ(TheRaumFenster().pRaum, nullptr);
    CRaum::ZuordnungsDialog(nullptr, &unt, s.r102, s.r101, 3, 4, 0);
    ASSERT_NE(TheRaumFenster().pRaum, nullptr);
    const CRaumZuordnungDlg& dlg = *TheRaumFenster().pRaum;
    EXPECT_TRUE(dlg.IstVertretung());
    EXPECT_NE(dlg.GetUnt(), &unt);
    ASSERT_NE(dlg.GetStd(), nullptr);
    EXPECT_EQ(dlg.GetStd()->m_nStunde, RlSlot(3, 4));
    EXPECT_TRUE(dlg.Texte().aUmfang.empty());
    EXPECT_FALSE(dlg.Texte().bLoeschenSichtbar);
    EXPECT_EQ(dlg.Zeilen().aZeilen,
              (std::vector<std::vector<std::string>>{{"Gew.Rm.", "Stamm-Rm"}, {"R101", "R102"}}));
    EXPECT_EQ(dlg.HilfeKontext(), CRaumZuordnungDlg::kHilfe);
    {
        // In substitution planning's mode: its help context, removing disabled.
        CVertretungAktiv aktiv;
        TheRaumFenster().pRaum->InitRoomMode();
        EXPECT_EQ(dlg.HilfeKontext(), CRaumZuordnungDlg::kHilfeVertretung);
        EXPECT_FALSE(dlg.Texte().bLoeschenFrei);
    }
    // Closed by OK it counts as closed for a refresh only, and opens again.
    TheRaumFenster().pRaum->OnOK();
    EXPECT_FALSE(RaumFensterDienst()->IstOffen());
    CRaum::ZuordnungsDialog(nullptr, &unt, s.r102, s.r101, 3, 4, 0);
    EXPECT_TRUE(RaumFensterDienst()->IstOffen());
    SetRaumZuordnungsDialog(vorher);
}

}  // namespace
