// Time requests, grid flags, break-supervision slots, spans by minute,
// per-day values, reductions and teacher values in the synchronisation of
// two copies on both engines: what one copy reports is written by its next
// cycle and reaches the other copy with that copy's re-read, each owner
// whole, also when the rows of several owners come back in one re-read.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/land.h"
#include "base/tageswerte.h"
#include "database/dbtablewerte.h"
#include "database/dbtabzeitwunsch.h"
#include "model/anrechnung.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "model/zeitspannen.h"
#include "values/leglaettung.h"
#include "dbsyncfixture.h"

namespace {

constexpr int kSyncTage = 5;
constexpr int kSyncPerioden = 8;

class DbSyncZeitwunsch : public dbsyncfixture::DbSync {
protected:
    void SetUp() override
    {
        DbSync::SetUp();
        for (CSchule* schule : {&m_SchuleA, &m_SchuleB}) {
            const CSchulAuswahl auswahl(*schule);
            testenv::SetZeitraster(kSyncTage, kSyncPerioden, 3);
            SetLandKz("AT");
        }
    }

    // A's report of an element's sub-table (0: the element itself).
    void Melden(CElement& element, int unterCode, int modus = CDb::kModusAendern)
    {
        const CSchulAuswahl auswahl(m_SchuleA);
        A().UpdateDbObjekt(element, CDb::kAktionElement, unterCode, modus, 0);
    }

    template <class T>
    static T* Element(CSchule& schule, char art, const std::string& name)
    {
        const CSchulAuswahl auswahl(schule);
        for (const auto& element : TheDaten().GetListe(art)->Elemente()) {
            if (element->m_strName == name && !element->IsGeloescht()) return dynamic_cast<T*>(element.get());
        }
        return nullptr;
    }
    static CLe* Lehrer(CSchule& schule, const std::string& name) { return Element<CLe>(schule, 'L', name); }

    // `wert` in the periods of the days, in the school's grid.
    void Setzen(CSchule& schule, CZeitwunschArray& werte, int wert, int tagVon, int tagBis, int pVon, int pBis)
    {
        const CSchulAuswahl auswahl(schule);
        if (werte.GetSize() < 1) werte.Clear();
        for (int tag = tagVon; tag <= tagBis; ++tag) {
            for (int p = pVon; p <= pBis; ++p) werte.Set(TheZeitraster().GetStundenNr(tag, p), static_cast<std::uint8_t>(wert));
        }
    }
    static std::uint16_t Slot(CSchule& schule, int tag, int periode)
    {
        const CSchulAuswahl auswahl(schule);
        return static_cast<std::uint16_t>(TheZeitraster().GetStundenNr(tag, periode));
    }

    // The array as its non-zero slots, value * 1000 + slot, to compare.
    static std::vector<int> Werte(const CZeitwunschArray& werte)
    {
        std::vector<int> ergebnis;
        for (int i = 1; i < werte.GetSize(); ++i) {
            if (werte.Get(i) != 0) ergebnis.push_back(werte.Get(i) * 1000 + i);
        }
        return ergebnis;
    }
    static std::vector<CZeitSpanne> Spannen(const CElement& element)
    {
        return element.m_pZeitSpannen != nullptr ? element.m_pZeitSpannen->m_aSpannen : std::vector<CZeitSpanne>{};
    }
    static CLeGlaettung* Werte(CSchule& schule, const std::string& lehrer)
    {
        const CSchulAuswahl auswahl(schule);
        return FindLeGlaettung(lehrer, kGlaettungNurSuchen);
    }
};

// The time requests of two classes in one cycle: each reaches B whole, a
// change that needs fewer rows leaves no old row behind, and a class whose
// requests were all taken away has none left in B.
TEST_P(DbSyncZeitwunsch, TimeRequestsOfTwoClassesReachBWholeAlsoWhenTheyShrink)
{
    CKla* a1a = Klasse(m_SchuleA, "1a");
    CKla* a1b = Klasse(m_SchuleA, "1b");
    Setzen(m_SchuleA, a1a->m_Zeitwunsch, 2, 1, 5, 1, 3);
    Setzen(m_SchuleA, a1a->m_Zeitwunsch, 5, 2, 2, 6, 6);
    Setzen(m_SchuleA, a1a->m_Zeitwunsch, 1, 4, 5, 7, 8);
    Setzen(m_SchuleA, a1b->m_Zeitwunsch, 3, 4, 4, 7, 8);
    Melden(*a1a, CDbSitzung::kZeitwunschCode);
    Melden(*a1b, CDbSitzung::kZeitwunschCode);
    AschreibtBLiest();
    EXPECT_EQ(Werte(Klasse(m_SchuleB, "1a")->m_Zeitwunsch), Werte(a1a->m_Zeitwunsch));
    EXPECT_EQ(Werte(Klasse(m_SchuleB, "1b")->m_Zeitwunsch), Werte(a1b->m_Zeitwunsch));

    // The 5 goes: the rows after it move up and the last row is deleted.
    Setzen(m_SchuleA, a1a->m_Zeitwunsch, 0, 2, 2, 6, 6);
    a1b->m_Zeitwunsch.Clear();
    Melden(*a1a, CDbSitzung::kZeitwunschCode);
    Melden(*a1b, CDbSitzung::kZeitwunschCode);
    AschreibtBLiest();
    EXPECT_EQ(Werte(Klasse(m_SchuleB, "1a")->m_Zeitwunsch), Werte(a1a->m_Zeitwunsch));
    EXPECT_EQ(Werte(a1a->m_Zeitwunsch).size(), 19U);
    EXPECT_TRUE(Werte(Klasse(m_SchuleB, "1b")->m_Zeitwunsch).empty());
    EXPECT_TRUE(Boxen().empty()) << Boxen();
}

// A writer that stamps only the row it changed (another program sharing
// the database may leave its unchanged rows as they were): B reads the
// class's other rows again too and keeps them.
TEST_P(DbSyncZeitwunsch, ARowChangedAloneBringsTheWholeOwnerBack)
{
    CKla* a1a = Klasse(m_SchuleA, "1a");
    Setzen(m_SchuleA, a1a->m_Zeitwunsch, 2, 1, 5, 1, 3);
    Setzen(m_SchuleA, a1a->m_Zeitwunsch, 5, 2, 2, 6, 6);
    Setzen(m_SchuleA, a1a->m_Zeitwunsch, 1, 4, 5, 7, 8);
    Melden(*a1a, CDbSitzung::kZeitwunschCode);
    AschreibtBLiest();
    ASSERT_EQ(Werte(Klasse(m_SchuleB, "1a")->m_Zeitwunsch), Werte(a1a->m_Zeitwunsch));

    // Row 2 (the 5 on day 2) becomes a 4, stamped above every counter so
    // far, and the table's stamp follows it.
    CDatabase& db = A().m_Database;
    const std::int32_t counter = A().m_CounterNew + 100;
    const CDbWert stempel[] = {counter, std::int32_t{1}, std::int32_t{2}};
    EXPECT_EQ(db.ExecuteSQL("UPDATE \"TimeRequest\" SET \"TimeRequest\" = 4, \"Counter\" = ?, \"USER_ID\" = ? "
                            "WHERE \"Number\" = ?",
                            stempel),
              1);
    const CDbWert tabelle[] = {counter, std::int32_t{CDbSitzung::kZeitwunschCode}};
    EXPECT_EQ(db.ExecuteSQL("UPDATE \"TableInfo\" SET \"Counter\" = ? WHERE \"Type\" = ?", tabelle), 1);
    m_nTick += 10000;
    Tick(B(), m_nTick);
    Tick(B(), m_nTick + 5000);
    Setzen(m_SchuleA, a1a->m_Zeitwunsch, 4, 2, 2, 6, 6);
    EXPECT_EQ(Werte(Klasse(m_SchuleB, "1a")->m_Zeitwunsch), Werte(a1a->m_Zeitwunsch));
    EXPECT_TRUE(Boxen().empty()) << Boxen();
}

// A new teacher's data follows the queue with the teacher; a change of the
// slots, spans and per-day values of two teachers at once reaches B for
// each, and a deleted teacher leaves B.
TEST_P(DbSyncZeitwunsch, TeachersSlotsSpansAndDayValuesFollowTheQueue)
{
    for (const char* name : {"Hugo", "Emil"}) {
        const CSchulAuswahl auswahl(m_SchuleA);
        CLe& le = NeuesElement<CLe>('L', name);
        le.m_strLangname = name;
        Setzen(m_SchuleA, le.m_Zeitwunsch, 1, 1, 1, 1, 8);
        le.m_aAufsichtSperren = {Slot(m_SchuleA, 1, 2), Slot(m_SchuleA, 1, 3), Slot(m_SchuleA, 3, 5)};
        le.m_pZeitSpannen = std::make_unique<CZeitSpannen>();
        for (const int tag : {1, 2, 3, 5}) le.m_pZeitSpannen->m_aSpannen.push_back(CZeitSpanne::VonBis(tag, 480, 540));
        CTagesWerte& tage = *le.GetTagesWerteZumAendern();
        tage.m_Frei[1] |= 3U << CTagesWerte::kFreieHalbtage;
        tage.m_Tag[3] |= 5U << (CTagesWerte::kVormittag + CTagesWerte::kGespeichert);
        tage.m_Tag[4] |= 2U << (CTagesWerte::kGanzerTag + CTagesWerte::kGespeichert);
        Melden(le, 0, CDb::kModusNeu);
    }
    AschreibtBLiest();
    for (const char* name : {"Hugo", "Emil"}) {
        SCOPED_TRACE(name);
        CLe* a = Lehrer(m_SchuleA, name);
        CLe* b = Lehrer(m_SchuleB, name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(Werte(b->m_Zeitwunsch), Werte(a->m_Zeitwunsch));
        EXPECT_EQ(b->m_aAufsichtSperren, a->m_aAufsichtSperren);
        EXPECT_EQ(Spannen(*b), Spannen(*a));
        ASSERT_NE(b->GetTagesWerte(), nullptr);
        EXPECT_TRUE(b->GetTagesWerte()->IsEqual(*a->GetTagesWerte()));
    }

    // Each loses part of its data; Hugo's spans and slots shrink to one row.
    for (const char* name : {"Hugo", "Emil"}) {
        const CSchulAuswahl auswahl(m_SchuleA);
        CLe* le = Lehrer(m_SchuleA, name);
        le->m_aAufsichtSperren.pop_back();
        auto& spannen = le->m_pZeitSpannen->m_aSpannen;
        spannen.pop_back();
        if (std::string(name) == "Emil") spannen.push_back(CZeitSpanne::VonBis(4, 600, 660));
        CTagesWerte& tage = *le->GetTagesWerteZumAendern();
        tage.m_Tag[3] = 0;
        for (const int code : {CDbTabBreakSVRequest::kCode, CDbTabTimeRequestMinut::kCode, CDbTabDayRequest::kCode})
            Melden(*le, code);
    }
    AschreibtBLiest();
    for (const char* name : {"Hugo", "Emil"}) {
        SCOPED_TRACE(name);
        CLe* a = Lehrer(m_SchuleA, name);
        CLe* b = Lehrer(m_SchuleB, name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->m_aAufsichtSperren, a->m_aAufsichtSperren);
        EXPECT_EQ(b->m_aAufsichtSperren.size(), 2U);
        EXPECT_EQ(Spannen(*b), Spannen(*a));
        EXPECT_TRUE(b->GetTagesWerte()->IsEqual(*a->GetTagesWerte()));
        EXPECT_EQ(TagesCode(b->GetTagesWerte()->m_Tag[3], CTagesWerte::kVormittag), 0);
        EXPECT_EQ(TagesCode(b->GetTagesWerte()->m_Frei[1], CTagesWerte::kFreieHalbtage), 3);
    }

    {
        const CSchulAuswahl auswahl(m_SchuleA);
        CLe* emil = Lehrer(m_SchuleA, "Emil");
        emil->SetGeloescht(true);
        Melden(*emil, 0, CDb::kModusLoeschen);
    }
    AschreibtBLiest();
    EXPECT_EQ(Lehrer(m_SchuleB, "Emil"), nullptr);
    ASSERT_NE(Lehrer(m_SchuleB, "Hugo"), nullptr);
    EXPECT_EQ(Lehrer(m_SchuleB, "Hugo")->m_aAufsichtSperren.size(), 2U);
    EXPECT_TRUE(Boxen().empty()) << Boxen();
}

// The grid flags of a new class come with it, and a change of another
// class's flags reaches B in the same re-read.
TEST_P(DbSyncZeitwunsch, GridFlagsOfANewAndAChangedClassReachB)
{
    {
        const CSchulAuswahl auswahl(m_SchuleA);
        CKla& neu = NeuesElement<CKla>('K', "2a");
        neu.GetZeitrasterFlagListe().assign(kSyncTage * kSyncPerioden + 1, 0);
        neu.SetZeitrasterFlagTag(2, 3, 1);
        neu.SetZeitrasterFlagTag(2, 4, 1);
        Melden(neu, 0, CDb::kModusNeu);
        CKla* a1a = Klasse(m_SchuleA, "1a");
        a1a->GetZeitrasterFlagListe().assign(kSyncTage * kSyncPerioden + 1, 0);
        a1a->SetZeitrasterFlagTag(5, 8, 1);
        Melden(*a1a, CDbTabSubstPlGrid::kCode);
    }
    AschreibtBLiest();
    for (const char* name : {"2a", "1a"}) {
        SCOPED_TRACE(name);
        CKla* b = Klasse(m_SchuleB, name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->GetZeitrasterFlagListe(), Klasse(m_SchuleA, name)->GetZeitrasterFlagListe());
    }
    const CSchulAuswahl auswahl(m_SchuleB);
    EXPECT_EQ(Klasse(m_SchuleB, "2a")->GetZeitrasterFlagTag(2, 4), 1);
    EXPECT_EQ(Klasse(m_SchuleB, "2a")->GetZeitrasterFlagTag(1, 1), 0);
    EXPECT_TRUE(Boxen().empty()) << Boxen();
}

// Reductions are elements of their own list; value corrections and
// smoothing entries of two teachers reach B, and taking all of one
// teacher's corrections away leaves B none.
TEST_P(DbSyncZeitwunsch, ReductionsCorrectionsAndSmoothingEntriesReachB)
{
    for (const char* name : {"Hugo", "Emil"}) {
        const CSchulAuswahl auswahl(m_SchuleA);
        CLe& le = NeuesElement<CLe>('L', name);
        Melden(le, 0, CDb::kModusNeu);
    }
    AschreibtBLiest();
    {
        const CSchulAuswahl auswahl(m_SchuleA);
        for (const char* name : {"Hugo", "Emil"}) {
            AddLeWert(kLeWertKorrektur, name, 'K', 100, 0, 0, 500, "Ausgleich", "S");
            AddLeWert(kLeWertKorrektur, name, 'M', 120, 0, 0, -250, "Mehr", "");
            AddLeWert(kLeWertGlaettung, name, 0, 0, 1, 10, 3, {}, {});
            CLe* le = Lehrer(m_SchuleA, name);
            Melden(*le, CDbTabValueCorrection::kCode);
            Melden(*le, CDbTabGlaettung::kCode);
        }
        CAnrechnung& anrechnung = NeuesElement<CAnrechnung>('C', "1");
        anrechnung.m_nNummer = 1;
        anrechnung.m_nWert = 250000;
        anrechnung.m_pLe = Lehrer(m_SchuleA, "Hugo");
        Melden(anrechnung, 0, CDb::kModusNeu);
    }
    AschreibtBLiest();
    for (const char* name : {"Hugo", "Emil"}) {
        SCOPED_TRACE(name);
        const CLeGlaettung* b = Werte(m_SchuleB, name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->m_aWertKorr, Werte(m_SchuleA, name)->m_aWertKorr);
        EXPECT_EQ(b->m_aGlaettung, Werte(m_SchuleA, name)->m_aGlaettung);
    }
    const auto* anrechnung = Element<CAnrechnung>(m_SchuleB, 'C', "1");
    ASSERT_NE(anrechnung, nullptr);
    EXPECT_EQ(anrechnung->m_nWert, 250000);
    EXPECT_EQ(anrechnung->m_pLe, Lehrer(m_SchuleB, "Hugo"));

    // Hugo's corrections all go and his smoothing entry changes; Emil loses
    // his first correction.
    {
        const CSchulAuswahl auswahl(m_SchuleA);
        FindLeGlaettung("Hugo", 0)->ClearWertKorr();
        FindLeGlaettung("Hugo", 0)->m_aGlaettung[0].m_nWert = 700;
        auto& emil = FindLeGlaettung("Emil", 0)->m_aWertKorr;
        emil.erase(emil.begin());
        Melden(*Lehrer(m_SchuleA, "Hugo"), CDbTabValueCorrection::kCode);
        Melden(*Lehrer(m_SchuleA, "Hugo"), CDbTabGlaettung::kCode);
        Melden(*Lehrer(m_SchuleA, "Emil"), CDbTabValueCorrection::kCode);
        auto* a = Element<CAnrechnung>(m_SchuleA, 'C', "1");
        a->m_nWert = 125000;
        Melden(*a, 0);
    }
    AschreibtBLiest();
    ASSERT_NE(Werte(m_SchuleB, "Hugo"), nullptr);
    EXPECT_TRUE(Werte(m_SchuleB, "Hugo")->m_aWertKorr.empty());
    ASSERT_EQ(Werte(m_SchuleB, "Hugo")->m_aGlaettung.size(), 1U);
    EXPECT_EQ(Werte(m_SchuleB, "Hugo")->m_aGlaettung[0].m_nWert, 700);
    ASSERT_EQ(Werte(m_SchuleB, "Emil")->m_aWertKorr.size(), 1U);
    EXPECT_EQ(Werte(m_SchuleB, "Emil")->m_aWertKorr[0].m_cTyp, 'M');
    EXPECT_EQ(Element<CAnrechnung>(m_SchuleB, 'C', "1")->m_nWert, 125000);
    EXPECT_TRUE(Boxen().empty()) << Boxen();
}

// A lesson's time requests are written with the lesson and changed as its
// own sub-table; two lessons changed at once both reach B.
TEST_P(DbSyncZeitwunsch, LessonTimeRequestsComeWithTheLessonAndFollowTheirChanges)
{
    std::vector<CUnt*> a;
    {
        const CSchulAuswahl auswahl(m_SchuleA);
        for (const int nummer : {12, 13}) {
            auto neu = std::make_unique<CUnt>();
            neu->m_nNummer = nummer;
            neu->m_nStunden = 1;
            neu->m_apKla = {Klasse(m_SchuleA, "1a")};
            neu->EnsureStdAnzahl();
            Setzen(m_SchuleA, neu->m_Zeitwunsch, nummer - 10, 1, 2, 1, 4);
            a.push_back(TheUntListe().Add(std::move(neu)));
            EXPECT_NE(A().UpdateDb(*a.back(), CDb::kAktionUnt, 0, CDb::kModusNeu, 0), 0);
        }
    }
    AschreibtBLiest();
    const auto lektion = [&](int nummer) {
        const CSchulAuswahl auswahl(m_SchuleB);
        return TheUntListe().FindByNr(nummer, 0);
    };
    for (CUnt* unt : a) {
        ASSERT_NE(lektion(unt->m_nNummer), nullptr);
        EXPECT_EQ(Werte(lektion(unt->m_nNummer)->m_Zeitwunsch), Werte(unt->m_Zeitwunsch));
    }

    {
        const CSchulAuswahl auswahl(m_SchuleA);
        Setzen(m_SchuleA, a[0]->m_Zeitwunsch, 0, 2, 2, 1, 4);
        Setzen(m_SchuleA, a[1]->m_Zeitwunsch, 6, 5, 5, 8, 8);
        for (CUnt* unt : a) A().UpdateDb(*unt, CDb::kAktionUnt, CDbSitzung::kZeitwunschCode, CDb::kModusAendern, 0);
    }
    AschreibtBLiest();
    for (CUnt* unt : a) EXPECT_EQ(Werte(lektion(unt->m_nNummer)->m_Zeitwunsch), Werte(unt->m_Zeitwunsch));
    EXPECT_EQ(Werte(lektion(12)->m_Zeitwunsch).size(), 4U);
    // The elements' accessor leaves the lessons' rows alone.
    EXPECT_EQ(Werte(Klasse(m_SchuleB, "1a")->m_Zeitwunsch), std::vector<int>{});
    EXPECT_TRUE(Boxen().empty()) << Boxen();
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbSyncZeitwunsch, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace
