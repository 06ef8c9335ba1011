// Calendar days, absences, events, lesson moves, exams and break
// supervisions in the synchronisation of two copies on both engines: what
// one copy creates, changes or deletes while its session is open is written
// by its next cycle and reaches the other copy with that copy's re-read; new
// absence and event numbers never meet another user's.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/datum.h"
#include "base/periodenzahl.h"
#include "calendar/kalender.h"
#include "database/dbobjekt.h"
#include "database/dbtabcalendar.h"
#include "database/dbtabtransfer.h"
#include "database/dbvertretungssaetze.h"
#include "exams/klausur.h"
#include "model/aktuelleperiode.h"
#include "model/gang.h"
#include "model/le.h"
#include "model/untdatenbank.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/veranstaltung.h"
#include "substitution/verlegung.h"
#include "dbsyncfixture.h"

namespace {

constexpr int kGang = 5;
constexpr int kAufsichten = 162;
constexpr int kTagesTexte = 58;
constexpr int kKlausur = 19;
constexpr int kAufsichtenDerKlausur = 59;
// The supervision planning's action, which writes the current term's
// supervisions.
constexpr int kPausenAktion = 238;

int Tag(int ymd) { return testenv::Datum(ymd).GetTag(); }

class DbSyncVertretung : public dbsyncfixture::DbSync {
protected:
    void SetUp() override
    {
        // Both copies have the school year's calendar; A's teachers and
        // corridor and an absence and an event of the data reach B with the
        // first write.
        for (CSchule* schule : {&m_SchuleA, &m_SchuleB}) {
            const CSchulAuswahl auswahl(*schule);
            testenv::SetZeitraster(5, 8);
            testenv::SetSchuljahr(20260801, 20270731);
            TheKalender().Build();
        }
        {
            const CSchulAuswahl auswahl(m_SchuleA);
            for (const char* name : {"A", "B"}) NeuesElement<CLe>('L', name);
            NeuesElement<CGang>('H', "Hof");
            auto& alt = TheTavero().AddAbsenz(std::make_unique<CAbsenz>());
            alt.m_nNummer = 7;
            alt.m_pElement = Lehrer("B");
            alt.m_Von.Set(20261001, 1);
            alt.m_Bis = alt.m_Von;
            auto alteVa = std::make_unique<CVeranstaltung>();
            alteVa->m_nNummer = 4;
            alteVa->m_Von.Set(20261001, 1);
            alteVa->m_Bis = alteVa->m_Von;
            alteVa->m_apLehrer = {Lehrer("A")};
            TheTavero().AddVeranstaltung(std::move(alteVa));
            // The counters stand where a load leaves them.
            TheTavero().m_nMaxAbsenz = 7;
            TheTavero().m_nVAZaehler = 4;
        }
        DbSync::SetUp();
        m_bModellDienst = true;
    }
    void TearDown() override
    {
        SetUntDbDienst(nullptr);
        DbSync::TearDown();
    }

    // While it lives, the copy's school is the current one and its session
    // answers the model's reports.
    class CKopie {
    public:
        CKopie(CSchule& schule, CDbSitzung& sitzung) : m_Auswahl(schule) { SetUntDbDienst(&sitzung); }
        ~CKopie() { SetUntDbDienst(nullptr); }
        CKopie(const CKopie&) = delete;
        CKopie& operator=(const CKopie&) = delete;

    private:
        CSchulAuswahl m_Auswahl;
    };
    CKopie InA() { return {m_SchuleA, A()}; }
    CKopie InB() { return {m_SchuleB, B()}; }

    // The live element of the current school.
    template <class T = CLe>
    static T* Element(char art, const std::string& name)
    {
        for (const auto& element : TheDaten().GetListe(art)->Elemente()) {
            if (element->m_strName == name && !element->IsGeloescht()) return static_cast<T*>(element.get());
        }
        return nullptr;
    }
    static CLe* Lehrer(const std::string& name) { return Element<CLe>('L', name); }
};

TEST_P(DbSyncVertretung, AbsencesAndEventsOfBothUsersGetNumbersOfTheirOwnAndReachTheOtherCopy)
{
    // Both users create absences at the same time: the numbers come from
    // the database, none twice and none of the data's.
    std::set<int> nummern{7};
    CAbsenz* absenz = nullptr;
    for (int runde = 0; runde < 3; ++runde) {
        {
            const CKopie a = InA();
            CAbsenz& neu = TheTavero().CAbsenzNeu();
            if (absenz == nullptr) absenz = &neu;
            EXPECT_TRUE(nummern.insert(neu.m_nNummer).second) << neu.m_nNummer;
        }
        const CKopie b = InB();
        EXPECT_TRUE(nummern.insert(TheTavero().CAbsenzNeu().m_nNummer).second);
    }
    int vaNummer = 0;
    {
        const CKopie a = InA();
        vaNummer = TheTavero().NeueVANr();
        EXPECT_GT(vaNummer, 4);
    }
    {
        const CKopie b = InB();
        const int andere = TheTavero().NeueVANr();
        EXPECT_GT(andere, 4);
        EXPECT_NE(andere, vaNummer);
    }

    // A fills its first absence and an event of two classes and commits
    // them as the masks do.
    CVeranstaltung* va = nullptr;
    {
        const CKopie a = InA();
        absenz->m_pElement = Lehrer("A");
        absenz->m_Von.Set(20261012, 1);
        absenz->m_Bis.Set(20261013, 1);
        absenz->m_strText = "Kur";
        absenz->SetFlag(CAbsenz::kGeaendert, true);
        absenz->Commit(0);
        va = &TheTavero().NeueVeranstaltung();
        va->m_nNummer = vaNummer;
        va->m_Von.Set(20261020, 1);
        va->m_Bis = va->m_Von;
        va->m_strText = "Fahrt";
        va->m_apKlassen = {Klasse(m_SchuleA, "1a"), Klasse(m_SchuleA, "1b")};
        va->SetFlag(CVeranstaltung::kGeaendert, true);
        EXPECT_EQ(va->Commit(), 0);
        ASSERT_EQ(va->m_apAbsenzen.size(), 2U);
    }
    AschreibtBLiest();
    const int nummer = absenz->m_nNummer;
    const int vaAbsenz = va->m_apAbsenzen[1]->m_nNummer;
    {
        const CKopie b = InB();
        const CAbsenz* gelesen = TheTavero().GetAbsenz(nummer);
        ASSERT_NE(gelesen, nullptr);
        EXPECT_EQ(gelesen->m_pElement, Lehrer("A"));
        EXPECT_EQ(gelesen->m_strText, "Kur");
        EXPECT_EQ(gelesen->m_Bis.GetYmd(), 20261013);
        const CVeranstaltung* veranstaltung = TheTavero().GetVeranstaltung(vaNummer);
        ASSERT_NE(veranstaltung, nullptr);
        EXPECT_EQ(veranstaltung->m_strText, "Fahrt");
        ASSERT_EQ(veranstaltung->m_apKlassen.size(), 2U);
        EXPECT_EQ(veranstaltung->m_apKlassen[1], Klasse(m_SchuleB, "1b"));
        ASSERT_EQ(veranstaltung->m_apAbsenzen.size(), 2U);
        EXPECT_EQ(veranstaltung->m_apAbsenzen[1]->m_nNummer, vaAbsenz);
        EXPECT_EQ(veranstaltung->m_apAbsenzen[1]->m_pVeranstaltung, veranstaltung);
    }

    // A changes both; the event's members are built anew.
    {
        const CKopie a = InA();
        absenz->m_strText = "Kur bis Mittwoch";
        absenz->SetFlag(CAbsenz::kGeaendert, true);
        absenz->Commit(0);
        va->m_strText = "Fahrt nach Rom";
        va->m_apKlassen = {Klasse(m_SchuleA, "1b")};
        va->SetFlag(CVeranstaltung::kGeaendert, true);
        va->Commit();
    }
    AschreibtBLiest();
    {
        const CKopie b = InB();
        EXPECT_EQ(TheTavero().GetAbsenz(nummer)->m_strText, "Kur bis Mittwoch");
        const CVeranstaltung* veranstaltung = TheTavero().GetVeranstaltung(vaNummer);
        EXPECT_EQ(veranstaltung->m_strText, "Fahrt nach Rom");
        ASSERT_EQ(veranstaltung->m_apKlassen.size(), 1U);
        ASSERT_EQ(veranstaltung->m_apAbsenzen.size(), 1U);
        // The absences the event replaced are deleted in B, too.
        const CAbsenz* ersetzt = TheTavero().GetAbsenz(vaAbsenz);
        ASSERT_NE(ersetzt, nullptr);
        EXPECT_TRUE(ersetzt->IsGeloescht());
    }

    // A deletes both: they stay in B's lists, marked deleted.
    {
        const CKopie a = InA();
        absenz->Loeschen();
        va->Loeschen();
    }
    AschreibtBLiest();
    {
        const CKopie b = InB();
        ASSERT_NE(TheTavero().GetAbsenz(nummer), nullptr);
        EXPECT_TRUE(TheTavero().GetAbsenz(nummer)->IsGeloescht());
        ASSERT_NE(TheTavero().GetVeranstaltung(vaNummer), nullptr);
        EXPECT_TRUE(TheTavero().GetVeranstaltung(vaNummer)->IsGeloescht());
        EXPECT_FALSE(TheTavero().GetAbsenz(7)->IsGeloescht());
    }
    EXPECT_TRUE(Boxen().empty()) << Boxen();
}

TEST_P(DbSyncVertretung, MovesAndExamsCreatedChangedAndDeletedInAReachB)
{
    CVerlegung* move = nullptr;
    CKlausur* klausur = nullptr;
    {
        const CKopie a = InA();
        auto neu = std::make_unique<CVerlegung>();
        neu->m_nUntNr = 12;
        neu->m_pLehrer = Lehrer("A");
        neu->m_nVonTag = Tag(20261019);
        neu->m_nNachTag = Tag(20261020);
        neu->m_nVonStunde = 1;
        neu->m_nNachStunde = 3;
        move = &TheTavero().AddVerlegung(std::move(neu));
        EXPECT_NE(A().UpdateDbEintrag(CDbObjekt::Von(move), CDbTabTransfer::kCode, 0, CDb::kModusNeu, 0), 0);
        klausur = TheKlausurListe().NeueKlausur("Mathe", Tag(20261103), 3, 4);
        klausur->m_aAufsichten[1].apLehrer = {Lehrer("B")};
        EXPECT_NE(CDb::UpdateDbKlausur(klausur->m_nNummer, kKlausur, 0, CDb::kModusNeu), 0);
    }
    AschreibtBLiest();
    const int nummer = klausur->m_nNummer;
    {
        const CKopie b = InB();
        const CVerlegung* gelesen = TheTavero().GetVerlegung(move->m_nNummer);
        ASSERT_NE(gelesen, nullptr);
        EXPECT_EQ(gelesen->m_pLehrer, Lehrer("A"));
        EXPECT_EQ(gelesen->m_nNachStunde, 3);
        const CKlausur* k = TheKlausurListe().FindKlausur(nummer);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->m_strName, "Mathe");
        ASSERT_EQ(k->m_aAufsichten.size(), 2U);
        ASSERT_EQ(k->m_aAufsichten[1].apLehrer.size(), 1U);
        EXPECT_EQ(k->m_aAufsichten[1].apLehrer[0], Lehrer("B"));
    }

    {
        const CKopie a = InA();
        move->m_nNachStunde = 4;
        A().UpdateDbEintrag(CDbObjekt::Von(move), CDbTabTransfer::kCode, 0, CDb::kModusAendern, 0);
        klausur->m_strText = "Raum 5";
        klausur->m_aAufsichten[1].apLehrer = {Lehrer("A")};
        CDb::UpdateDbKlausur(nummer, kKlausur, 0, CDb::kModusAendern);
        CDb::UpdateDbKlausur(nummer, kKlausur, kAufsichtenDerKlausur, CDb::kModusAendern);
    }
    AschreibtBLiest();
    {
        const CKopie b = InB();
        EXPECT_EQ(TheTavero().GetVerlegung(move->m_nNummer)->m_nNachStunde, 4);
        const CKlausur* k = TheKlausurListe().FindKlausur(nummer);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->m_strText, "Raum 5");
        ASSERT_EQ(k->m_aAufsichten[1].apLehrer.size(), 1U);
        EXPECT_EQ(k->m_aAufsichten[1].apLehrer[0], Lehrer("A"));
    }

    // The deleted rows delete the move and the exam in B.
    {
        const CKopie a = InA();
        move->m_nFlags |= CVerlegung::kGeloescht;
        A().UpdateDbEintrag(CDbObjekt::Von(move), CDbTabTransfer::kCode, 0, CDb::kModusLoeschen, 0);
        TheKlausurListe().Loeschen(klausur);
    }
    AschreibtBLiest();
    {
        const CKopie b = InB();
        EXPECT_TRUE(TheTavero().GetVerlegung(move->m_nNummer)->IsGeloescht());
        EXPECT_EQ(TheKlausurListe().FindKlausur(nummer), nullptr);
    }
    for (const auto& zeile : AlleZeilen<CDbExam>(A().m_Database, {"EXAM_ID"})) EXPECT_TRUE(zeile->m_Deleted);
    for (const auto& zeile : AlleZeilen<CDbExamElement>(A().m_Database, {"EXAM_ID", "Number"})) EXPECT_TRUE(zeile->m_Deleted);
    EXPECT_TRUE(AlleZeilen<CDbTransfer>(A().m_Database, {"TRANSFER_ID"}).at(0)->m_Deleted);
    EXPECT_TRUE(Boxen().empty()) << Boxen();
}

TEST_P(DbSyncVertretung, CalendarDaysAndBreakSupervisionsChangedInAReachBWithoutDoubling)
{
    const int tag = Tag(20261005);
    {
        const CKopie a = InA();
        CKalTag* kalTag = TheKalender().GetTag(tag);
        kalTag->m_Flags |= CKalTag::kUnterrichtsfrei;
        kalTag->m_Text = "Wandertag";
        kalTag->m_Texte.push_back({'L', "Konferenz", {Lehrer("A")}});
        EXPECT_NE(CDb::UpdateDbTag(tag, CDb::kAktionKalTag, 0, CDb::kModusAendern, 0), 0);
        EXPECT_NE(CDb::UpdateDbTag(tag, CDb::kAktionKalTag, kTagesTexte, CDb::kModusAendern, 0), 0);
        // A day outside the school year has no row and queues nothing.
        EXPECT_EQ(CDb::UpdateDbTag(Tag(20250101), CDb::kAktionKalTag, 0, CDb::kModusAendern, 0), 0);
        CGang* hof = Element<CGang>('H', "Hof");
        for (const char* name : {"A", "B"}) {
            CAufsichtEintrag eintrag;
            eintrag.m_nWochentag = 1;
            eintrag.m_nPause = 2;
            eintrag.m_pElement = Lehrer(name);
            hof->m_aAufsichten.push_back(eintrag);
        }
        CDb::UpdateDb(*hof, kGang, kAufsichten, CDb::kModusAendern, 0);
    }
    AschreibtBLiest();
    {
        const CKopie b = InB();
        const CKalTag* kalTag = TheKalender().GetTag(tag);
        EXPECT_TRUE(kalTag->IstUnterrichtsfrei());
        EXPECT_EQ(kalTag->m_Text, "Wandertag");
        ASSERT_EQ(kalTag->m_Texte.size(), 1U);
        ASSERT_EQ(kalTag->m_Texte[0].m_Elemente.size(), 1U);
        EXPECT_EQ(kalTag->m_Texte[0].m_Elemente[0], Lehrer("A"));
        const CGang* hof = Element<CGang>('H', "Hof");
        ASSERT_EQ(hof->m_aAufsichten.size(), 2U);
        EXPECT_EQ(hof->m_aAufsichten[1].m_pElement, Lehrer("B"));
    }

    // A takes the day's texts and one supervision away and adds another:
    // B's day and corridor hold what A's hold, nothing twice.
    {
        const CKopie a = InA();
        TheKalender().GetTag(tag)->m_Texte.clear();
        CDb::UpdateDbTag(tag, CDb::kAktionKalTag, kTagesTexte, CDb::kModusAendern, 0);
        CGang* hof = Element<CGang>('H', "Hof");
        hof->m_aAufsichten.erase(hof->m_aAufsichten.begin());
        hof->m_aAufsichten.push_back(hof->m_aAufsichten.front());
        hof->m_aAufsichten.back().m_nPause = 3;
        CDb::UpdateDb(*hof, kGang, kAufsichten, CDb::kModusAendern, 0);
    }
    AschreibtBLiest();
    {
        const CKopie b = InB();
        EXPECT_TRUE(TheKalender().GetTag(tag)->m_Texte.empty());
        const CGang* hof = Element<CGang>('H', "Hof");
        ASSERT_EQ(hof->m_aAufsichten.size(), 2U);
        EXPECT_EQ(hof->m_aAufsichten[0].m_nPause, 2);
        EXPECT_EQ(hof->m_aAufsichten[0].m_pElement, Lehrer("B"));
        EXPECT_EQ(hof->m_aAufsichten[1].m_nPause, 3);
    }
    EXPECT_TRUE(Boxen().empty()) << Boxen();
}

// With two terms, the supervision planning's action rewrites the corridors
// for the current term: their table has no term column and is written
// whole, and B gets both terms' supervisions right.
TEST_P(DbSyncVertretung, TheSupervisionActionOfASchoolOfTwoTermsReachesB)
{
    // Both copies work on two terms from their login on.
    for (CSchule* schule : {&m_SchuleA, &m_SchuleB}) {
        const CSchulAuswahl auswahl(*schule);
        SetPeriodenZahl(2);
        SetAktuellePeriode(0);
        TheDbSitzung().FingerabdrueckeErfassen();
    }
    const auto lehrerNamen = [](const CGang& gang) {
        std::vector<std::string> namen;
        for (const CAufsichtEintrag& e : gang.m_aAufsichten)
            namen.push_back(std::to_string(e.m_nPeriode) + (e.m_pElement != nullptr ? e.m_pElement->m_strName : "-"));
        std::ranges::sort(namen);
        return namen;
    };
    {
        const CKopie a = InA();
        CGang* hof = Element<CGang>('H', "Hof");
        for (const auto& [term, name] : {std::pair{0, "A"}, std::pair{1, "B"}}) {
            CAufsichtEintrag eintrag;
            eintrag.m_nWochentag = 1;
            eintrag.m_nPause = 2;
            eintrag.m_nPeriode = static_cast<std::uint8_t>(term);
            eintrag.m_pElement = Lehrer(name);
            hof->m_aAufsichten.push_back(eintrag);
        }
        CDb::UpdateDb(*hof, kGang, kAufsichten, CDb::kModusAendern, 0);
    }
    AschreibtBLiest();
    {
        const CKopie b = InB();
        EXPECT_EQ(lehrerNamen(*Element<CGang>('H', "Hof")), (std::vector<std::string>{"0A", "1B"}));
    }

    {
        const CKopie a = InA();
        ASSERT_EQ(CDb::BeginAktion(kPausenAktion, 0, 0), 1);
        Element<CGang>('H', "Hof")->m_aAufsichten[0].m_pElement = Lehrer("B");
        CDb::EndAktion(kPausenAktion, 0, 0);
    }
    AschreibtBLiest();
    {
        const CKopie b = InB();
        EXPECT_EQ(lehrerNamen(*Element<CGang>('H', "Hof")), (std::vector<std::string>{"0B", "1B"}));
    }
    const auto zeilen = AlleZeilen<CDbBreakSupervision>(A().m_Database, {"TERM_ID", "Number"});
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_FALSE(zeilen[1]->m_Deleted);
    EXPECT_TRUE(Boxen().empty()) << Boxen();
}

// Rows dated outside the school year, as another user's database may hold
// them, change no day: the calendar's own lookup would give its first day.
TEST_P(DbSyncVertretung, CalendarRowsDatedOutsideTheSchoolYearChangeNoDay)
{
    const CKopie b = InB();
    auto* kalender = dynamic_cast<CDbTabCalendar*>(B().FindTab(CDbTabCalendar::kCode));
    ASSERT_NE(kalender, nullptr);
    auto* satz = dynamic_cast<CDbCalendar*>(kalender->GetRecord());
    ASSERT_NE(satz, nullptr);
    satz->m_Id = 20250101;
    satz->m_Flags = "F";
    satz->m_Note = "fremd";
    satz->m_FreeLessons = "1,2";
    EXPECT_TRUE(kalender->ReadSatz());
    CDbTab* texte = B().FindTab(CDbTabCalendarDay::kCode);
    CDbCalendarDay zeile;
    zeile.m_Id = 20250101;
    EXPECT_EQ(texte->FindOwnerObjekt(zeile), nullptr);
    for (const auto& tag : TheKalender().m_Tage) {
        EXPECT_FALSE(tag->IstFeiertag());
        EXPECT_TRUE(tag->m_Text.empty());
        EXPECT_TRUE(tag->m_FreieStunden.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbSyncVertretung, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace
