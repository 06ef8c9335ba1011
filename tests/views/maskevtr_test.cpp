// The substitution mask, headless against the grid's own cell store: which
// records a view lists, typing into cells, storing into marked rows,
// series changes, cancelling, splitting, the marked block of the room
// assignment, and the refusals of the rights.

#include <gtest/gtest.h>

#include "model/aktabteilung.h"
#include "model/vtreinstellungen.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/anzeigefarben.h"
#include "base/meldung.h"
#include "calendar/kalender.h"
#include "calendar/kalendertag.h"
#include "document/hdoc.h"
#include "grid/gridkern.h"
#include "model/aenderungsliste.h"
#include "model/feld.h"
#include "model/abt.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/raum.h"
#include "model/raumzuordnungsdialog.h"
#include "model/untdatenbank.h"
#include "model/zeitraster.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/veranstaltung.h"
#include "substitution/vertretung.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske_vtr.h"
#include "views/maskliste.h"
#include "views/maskspalten.h"
#include "support/listenzeilen.h"
#include "views/vertretungsfelder.h"
#include "hinweissicht.h"

namespace {

using namespace vtrfeld;

// A database that refuses one record and counts the refusals shown.
class CVtrRechteDb final : public CUntDbDienst {
public:
    [[nodiscard]] bool IsDbModus() const override { return true; }
    [[nodiscard]] bool IsSynchron() const override { return true; }
    bool ReserviereNummern(std::span<ReservierteUntNummer> /*nummern*/) override { return false; }
    int UpdateDb(CUnt& /*unt*/, int /*aktion*/, int /*unterCode*/, int /*modus*/, int /*optionen*/) override { return 0; }
    int UpdateDbObjekt(CElement0& /*objekt*/, int /*aktion*/, int /*unterCode*/, int /*modus*/, int /*optionen*/) override
    {
        return 0;
    }
    int CheckEdit(const CElement0* objekt, int /*art*/, int /*unterArt*/, int modus) override
    {
        const bool gesperrt = objekt != nullptr && objekt == gesperrt_;
        if (gesperrt && modus == 2) ++gezeigt;
        return gesperrt ? 0 : 1;
    }
    int HatRecht(int /*recht*/, int /*unter*/, int /*modus*/) override { return 1; }
    const CElement0* gesperrt_ = nullptr;
    int gezeigt = 0;
};

class CVtrUndoDienste final : public IAenderungsDienste {
public:
    bool StoreVtrFeld(int nummer, const CFeld& feld) override { return StoreVtrFeldNr(nummer, feld); }
};

class VtrMaskeTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20240801, 20250731);
        TheAnsichtenVerw().DeleteAll();
        TheAenderungsListe().Clear();
        TheTavero().DeleteAll();
        testenv::Meldungen().Clear();
        SetKalenderTag(testenv::Datum(20240902));  // a Monday
    }
    void TearDown() override
    {
        SetUntDbDienst(nullptr);
        TheAnsichtenVerw().DeleteAll();
        TheAenderungsListe().Clear();
        TheTavero().DeleteAll();
        SetKalenderTag(CDatum());
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDOK;
        SchulTest::TearDown();
    }
    CMaskeVtr& Maske(char art = 'L')
    {
        CMask0& def = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0(art, masktyp::kVt));
        def.SetDefaultFelder(1);
        auto* maske = dynamic_cast<CMaskeVtr*>(def.CreateMaske());
        EXPECT_NE(maske, nullptr);
        def.UpdateMaske();
        maske->SetGrid(&m_Grid);
        maske->m_bNeuAufbau = true;
        maske->m_Von = testenv::Datum(20240902);
        maske->m_Bis = testenv::Datum(20240906);
        return *maske;
    }
    // A counted substitution of Hugo's lesson (subject DE, class 1a, room
    // R101) on the day and period.
    CVertretung& Vtr(int tag, int stunde, int untNr = 7)
    {
        CVertretung& vtr = TheTavero().NeueVertretung(testenv::Datum(tag), stunde);
        vtr.Setze(CVertretung::kNeu, false);
        vtr.Setze(CVertretung::kVertretung, true);
        vtr.m_nUntNr = untNr;
        vtr.m_pLehrer = m_Schule.hugo;
        vtr.m_pFach = m_Schule.de;
        vtr.m_apKlassen = {m_Schule.k1a};
        vtr.m_apVtrKlassen = {m_Schule.k1a};
        vtr.m_pRaum = m_Schule.r101;
        vtr.m_pVtrRaum = m_Schule.r101;
        return vtr;
    }
    int Spalte(int feldId) const { return m_Grid.GetColIndex(std::to_string(feldId)); }
    std::string Zelle(int zeile, int feldId) const { return m_Grid.GetTextMatrix(zeile, Spalte(feldId)); }
    int Zeile(const CVertretung& vtr) const
    {
        for (int zeile = 1; zeile < m_Grid.GetRows(); ++zeile) {
            if (m_Grid.GetTextMatrix(zeile, 0) == std::to_string(vtr.m_nNummer)) return zeile;
        }
        return -1;
    }
    void Tippe(CMaskeVtr& maske, int zeile, int feldId, std::string_view text)
    {
        m_Grid.SetRow(zeile);
        maske.OnEnterZeile(zeile);
        m_Grid.SetTextMatrix(zeile, Spalte(feldId), text);
        maske.GetSpalten()->OnAfterEdit(zeile, Spalte(feldId));
    }
    void Markiere(CMaskeVtr& maske, int erste, int letzte)
    {
        m_Grid.SetRow(erste);
        maske.OnEnterZeile(erste);
        m_Grid.SetRowSel(letzte);
        maske.SammleMarkierteVertretungen();
    }

    CHDoc m_Doc;
    CGridKern m_Grid;
};

TEST_F(VtrMaskeTest, DefinitionOffersTheSubstitutionFieldsInOrder)
{
    CMask0& def = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('L', masktyp::kVt));
    def.SetDefaultFelder(1);
    ASSERT_EQ(def.GetFeldZahl(), 27);
    const std::vector<std::pair<int, char>> erwartet{{kNummer, ' '}, {kArt, ' '},     {kDatum, ' '},  {kStunde, ' '},
                                                     {kUFach, 'F'},  {kFach, 'F'},    {kULehrer, 'L'}, {kLehrer, 'L'},
                                                     {kUKlassen, 'K'}, {kKlassen, 'K'}, {kURaum, 'R'}, {kRaum, 'R'}};
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(def.GetFeld(static_cast<int>(i))->m_nId, erwartet[i].first) << i;
        EXPECT_EQ(def.GetFeld(static_cast<int>(i))->m_cRefArt, erwartet[i].second) << i;
    }
    EXPECT_EQ(def.GetFeld(26)->m_nId, kParaphe);
    EXPECT_NE(dynamic_cast<CMaskeVtr*>(def.CreateMaske()), nullptr);
}

TEST_F(VtrMaskeTest, FilterListsRealRecordsOfTheSpanByTheListingOptions)
{
    CMaskeVtr& maske = Maske();
    maske.m_Bis = testenv::Datum(20240908);
    // Records keep their substitution mark when they are cancelled.
    constexpr std::uint8_t kEntfallene = CVertretung::kVertretung.m_nMaske | CVertretung::kEntfall.m_nMaske;
    struct Fall {
        const char* name;
        int tag;
        int stunde;
        std::uint8_t flags;
        int untNr;
        bool gelistet;
    };
    const std::vector<Fall> faelle{
        {"counted substitution", 20240903, 2, CVertretung::kVertretung.m_nMaske, 7, true},
        {"cancellation of a lesson", 20240903, 3, kEntfallene, 7, true},
        {"cancellation of nothing", 20240903, 4, kEntfallene, 0, false},
        {"period 0", 20240903, 0, CVertretung::kVertretung.m_nMaske, 7, false},
        {"after the span", 20240910, 2, CVertretung::kVertretung.m_nMaske, 7, false},
        {"saturday is lesson-free", 20240907, 2, CVertretung::kVertretung.m_nMaske, 7, false},
        {"no kind at all", 20240904, 2, 0, 7, false},
        {"special duty", 20240904, 3, CVertretung::kSondereinsatz.m_nMaske, 0, true},
        {"stand-by while stand-by duties are not listed", 20240904, 4,
         CVertretung::kVertretung.m_nMaske | CVertretung::kBereitschaft.m_nMaske, 7, false},
    };
    std::vector<CVertretung*> saetze;
    for (const Fall& fall : faelle) {
        CVertretung& vtr = Vtr(fall.tag, fall.stunde, fall.untNr);
        vtr.m_nArt = fall.flags;
        saetze.push_back(&vtr);
    }
    maske.FillZeilen(0);
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        EXPECT_EQ(Zeile(*saetze[i]) > 0, faelle[i].gelistet) << faelle[i].name;
    }
    // The cancellation of nothing got the removal mark, the Saturday record
    // became a cancellation.
    EXPECT_TRUE(saetze[2]->IsGeloescht());
    EXPECT_TRUE(saetze[5]->IstEntfall());

    // The pane's removal toggle lists only marked records; stand-by duties
    // are listed once their option is on.
    maske.m_bNurEntfernte = true;
    maske.m_bNeuAufbau = true;
    maske.FillZeilen(0);
    EXPECT_EQ(maske.GetZeilen(), (std::vector<CVertretung*>{saetze[2]}));
    maske.m_bNurEntfernte = false;
    maske.m_bBereitschaften = true;
    maske.m_bNeuAufbau = true;
    maske.FillZeilen(0);
    EXPECT_GT(Zeile(*saetze[8]), 0);
}

// With a current department the mask lists the records, the absence masks
// the absences and the event masks the events of its classes, teachers and
// rooms only.
TEST_F(VtrMaskeTest, TheCurrentDepartmentFiltersRecordsAbsencesAndEvents)
{
    auto* abt = static_cast<CAbt*>(fixture::NeuesElement('M', "OS"));
    m_Schule.k1b->m_pAbt = abt;
    CVertretung& fremd = Vtr(20240903, 2);
    CVertretung& eigen = Vtr(20240903, 3);
    eigen.m_apVtrKlassen = {m_Schule.k1b};
    CAbsenz absenzFremd;
    absenzFremd.m_pElement = m_Schule.k1a;
    CAbsenz absenzEigen;
    absenzEigen.m_pElement = m_Schule.k1b;
    CVeranstaltung va;
    va.m_apKlassen = {m_Schule.k1a};

    CMaskeVtr& maske = Maske();
    maske.FillZeilen(0);
    EXPECT_GT(Zeile(fremd), 0) << "no current department";
    EXPECT_TRUE(absenzFremd.IstInAktAbt());
    EXPECT_TRUE(va.IstInAktAbt());

    SetAktAbteilung(abt);
    maske.m_bNeuAufbau = true;
    maske.FillZeilen(0);
    EXPECT_EQ(maske.GetZeilen(), (std::vector<CVertretung*>{&eigen}));
    EXPECT_FALSE(absenzFremd.IstInAktAbt());
    EXPECT_TRUE(absenzEigen.IstInAktAbt());
    EXPECT_FALSE(va.IstInAktAbt());
    va.m_apRaeume = {m_Schule.r101};
    m_Schule.r101->m_pAbt = abt;
    EXPECT_TRUE(va.IstInAktAbt());
}

TEST_F(VtrMaskeTest, OpenToggleAndElementSelection)
{
    CMaskeVtr& maske = Maske();
    CVertretung& offen = Vtr(20240903, 1);                // no substitute
    CVertretung& ohneRaum = Vtr(20240903, 2);             // substitute, room missing, had a room
    ohneRaum.m_pVertreter = m_Schule.maier;
    ohneRaum.m_pVtrRaum = nullptr;
    CVertretung& ohneRaumVorher = Vtr(20240903, 3);       // substitute, never had a room
    ohneRaumVorher.m_pVertreter = m_Schule.maier;
    ohneRaumVorher.m_pRaum = nullptr;
    ohneRaumVorher.m_pVtrRaum = nullptr;
    CVertretung& fertig = Vtr(20240903, 4);
    fertig.m_pVertreter = m_Schule.schmidt;

    maske.m_bNurOffene = true;
    maske.FillZeilen(0);
    EXPECT_EQ(maske.GetZeilen(), (std::vector<CVertretung*>{&offen, &ohneRaum}));
    EXPECT_EQ(maske.GetInfoText(), "Offene Vertretungen");
    EXPECT_EQ(Zelle(Zeile(offen), kLehrer), "???");
    EXPECT_EQ(Zelle(Zeile(ohneRaum), kRaum), "???");

    // With element: Maier as substitute.
    maske.m_bNurOffene = false;
    maske.ApplyAuswahl('L', m_Schule.maier, maske.m_Von, maske.m_Bis);
    EXPECT_EQ(maske.GetZeilen(), (std::vector<CVertretung*>{&ohneRaum, &ohneRaumVorher}));
    EXPECT_EQ(maske.GetInfoText(), "Vertretungen mit Maier");
    // Lessons of element: Hugo as the planned teacher of all four. The
    // choice is stored in the definition.
    maske.ApplyAuswahl('l', m_Schule.hugo, maske.m_Von, maske.m_Bis);
    EXPECT_EQ(maske.GetZeilen().size(), 4U);
    EXPECT_EQ(maske.GetInfoText(), "Vertretungen zu Unterricht mit Hugo");
    EXPECT_TRUE(maske.GetMask0()->HatOption(CMaskeVtr::kOptUntMitElement));
    EXPECT_FALSE(maske.GetMask0()->HatOption(CMaskeVtr::kOptMitElement));
    // Per absence: the substitutions of the current absence.
    offen.AddAbsenz(1);
    CAbsenz absenz;
    absenz.m_nNummer = 1;
    TheTavero().m_pAktAbsenz = &absenz;
    maske.ApplyAuswahl('A', nullptr, maske.m_Von, maske.m_Bis);
    EXPECT_EQ(maske.GetZeilen(), (std::vector<CVertretung*>{&offen}));
    EXPECT_EQ(maske.GetInfoText(), "Vertretungen zu Absenz");
    TheTavero().m_pAktAbsenz = nullptr;
}

// A record made current in the current mask takes the calendar to its day
// and the program's time slot to its period; the element under the
// current column (the substitute's) becomes the current one, the classes
// the second, and the views hear of it.
TEST_F(VtrMaskeTest, ARecordMadeCurrentLeadsTheCalendarTheSlotAndTheCurrentElement)
{
    TheKalender().Build();
    CMaskeVtr& maske = Maske();
    TheAnsichtenVerw().SetAktMaske(maske.GetMask0());
    CVertretung& vtr = Vtr(20240904, 3);  // a Wednesday
    vtr.m_pVertreter = m_Schule.maier;
    m_Grid.SetCol(Spalte(kLehrer));
    CHinweisSicht sicht;
    maske.FillZeilen(0);
    const int tag = testenv::Datum(20240904).GetTag();
    EXPECT_EQ(GetKalenderTag().GetTag(), tag);
    EXPECT_EQ(TheDaten().m_nAktStunde, TheZeitraster().GetStundenNrZuDatum(tag, 3));
    EXPECT_NE(TheDaten().m_nAktStunde, 0);
    EXPECT_EQ(TheDaten().GetAktElement('L'), m_Schule.maier);
    EXPECT_EQ(TheDaten().GetAktElement('K'), m_Schule.k1a);
    EXPECT_NE(std::find(sicht.hints.begin(), sicht.hints.end(), 0x12006U), sicht.hints.end());
    TheKalender().DeleteTage();
}

// A class mask lists a record of the class only when its lesson, if it
// has one, holds the class too.
TEST_F(VtrMaskeTest, AClassSeesARecordOnlyWhenItsLessonHoldsTheClass)
{
    koppschule::NeuerUnt(7, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    koppschule::NeuerUnt(8, {{m_Schule.de, {m_Schule.k1b}, m_Schule.hugo}}, 2);
    CMaskeVtr& maske = Maske('K');
    CVertretung& eigene = Vtr(20240903, 1, 7);
    Vtr(20240903, 2, 8);                            // names 1a, its lesson is 1b's
    CVertretung& ohneUnterricht = Vtr(20240903, 3, 0);
    maske.ApplyAuswahl('K', m_Schule.k1a, maske.m_Von, maske.m_Bis);
    EXPECT_EQ(maske.GetZeilen(), (std::vector<CVertretung*>{&eigene, &ohneUnterricht}));
}

// The absent teacher of a lesson with several teachers stands with "*".
TEST_F(VtrMaskeTest, TheAbsentTeacherOfALessonWithSeveralTeachersIsStarred)
{
    koppschule::NeuerUnt(7, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    koppschule::NeuerUnt(8, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}, {m_Schule.de, {m_Schule.k1a}, m_Schule.maier}},
                         2);
    CMaskeVtr& maske = Maske();
    CVertretung& einer = Vtr(20240903, 1, 7);
    CVertretung& zwei = Vtr(20240903, 2, 8);
    maske.FillZeilen(0);
    ASSERT_GE(Spalte(kULehrer), 0);
    EXPECT_EQ(Zelle(Zeile(einer), kULehrer), "Hugo");
    EXPECT_EQ(Zelle(Zeile(zwei), kULehrer), "*Hugo");
}

TEST_F(VtrMaskeTest, SortsByDayAndPeriodAndQueriesFilterTheRows)
{
    CMaskeVtr& maske = Maske();
    maske.m_Bis = testenv::Datum(20240913);
    CVertretung& spaet = Vtr(20240910, 1);
    CVertretung& frueh2 = Vtr(20240903, 2);
    CVertretung& frueh1 = Vtr(20240903, 1);
    CMask0& def = *maske.GetMask0();
    def.FindFeldById(kDatum)->m_nSortNr = 1;
    def.FindFeldById(kStunde)->m_nSortNr = 2;
    def.UpdateMaske();
    EXPECT_EQ(maske.GetZeilen(), (std::vector<CVertretung*>{&frueh1, &frueh2, &spaet}));

    frueh2.m_pVertreter = m_Schule.maier;
    spaet.m_apVtrKlassen = {m_Schule.k1b};
    struct Fall {
        int feldId;
        const char* abfrage;
        std::vector<CVertretung*> zeilen;
    };
    const std::vector<Fall> faelle{
        {kLehrer, "Maier", {&frueh2}},
        {kKlassen, "1b", {&spaet}},
        {kKlassen, "!1b", {&frueh1, &frueh2}},
        {kStunde, "2", {&frueh2}},
    };
    maske.m_bAbfrageModus = true;
    for (const Fall& fall : faelle) {
        for (const auto& feld : maske.m_aFelder) feld->m_strExtra1.clear();
        maske.Feld(fall.feldId)->m_strExtra1 = fall.abfrage;
        maske.m_bNeuAufbau = true;
        maske.FillZeilen(0);
        EXPECT_EQ(maske.GetZeilen(), fall.zeilen) << fall.abfrage;
    }
}

TEST_F(VtrMaskeTest, TypingIntoTheSubstituteAndUndo)
{
    CVtrUndoDienste dienste;
    IAenderungsDienste* vorher = SetAenderungsDienste(&dienste);
    CMaskeVtr& maske = Maske();
    CVertretung& vtr = Vtr(20240903, 2);
    maske.FillZeilen(1);
    const int zeile = Zeile(vtr);
    ASSERT_GT(zeile, 0);

    Tippe(maske, zeile, kLehrer, "Maier");
    EXPECT_EQ(vtr.m_pVertreter, m_Schule.maier);
    EXPECT_EQ(Zelle(Zeile(vtr), kLehrer), "Maier");
    Tippe(maske, Zeile(vtr), kLehrer, "+");
    EXPECT_TRUE(vtr.Hat(CVertretung::kPlus));
    EXPECT_EQ(vtr.m_pVertreter, nullptr);
    Tippe(maske, Zeile(vtr), kLehrer, "???");
    EXPECT_FALSE(vtr.Hat(CVertretung::kPlus));
    Tippe(maske, Zeile(vtr), kText, "Aula, 2. Stock");
    EXPECT_EQ(vtr.m_strText, "Aula. 2. Stock");
    Tippe(maske, Zeile(vtr), kLehrer, "-");
    EXPECT_TRUE(vtr.IstEntfall());
    EXPECT_EQ(Zelle(Zeile(vtr), kLehrer), "---");

    // Taking the last two changes back restores the text and the open state.
    ASSERT_TRUE(TheAenderungsListe().Undo(2));
    EXPECT_FALSE(vtr.IstEntfall());
    EXPECT_EQ(vtr.m_strText, "");
    SetAenderungsDienste(vorher);
}

TEST_F(VtrMaskeTest, MarkedRowsTakeTheValueOnlyWhenEveryRightPasses)
{
    CMaskeVtr& maske = Maske();
    CVertretung& a = Vtr(20240903, 1);
    CVertretung& b = Vtr(20240903, 2);
    maske.FillZeilen(1);
    Markiere(maske, Zeile(a), Zeile(b));
    // Growing the marking keeps the current record.
    maske.OnEnterZeile(Zeile(b));
    EXPECT_EQ(maske.GetAktVertretung(), &a);

    CVtrRechteDb db;
    db.gesperrt_ = &b;
    SetUntDbDienst(&db);
    CFeld* feld = maske.Feld(kText2);
    feld->m_strAlt = "";
    feld->m_strNeu = "Heft";
    EXPECT_EQ(StoreVtrFeld(&a, *feld, &maske), 0);
    EXPECT_EQ(a.m_strText2, "");
    EXPECT_EQ(db.gezeigt, 1);

    db.gesperrt_ = nullptr;
    feld->m_strNeu = "Heft";
    EXPECT_EQ(StoreVtrFeld(&a, *feld, &maske), 1);
    EXPECT_EQ(a.m_strText2, "Heft");
    EXPECT_EQ(b.m_strText2, "Heft");
}

TEST_F(VtrMaskeTest, SeriesChangeSkipsReleasesAndChangesOnlyTheTextOfCancellations)
{
    CMaskeVtr& maske = Maske();
    CVertretung& normal = Vtr(20240903, 1);
    CVertretung& entfall = Vtr(20240903, 2);
    entfall.Setze(CVertretung::kEntfall, true);
    CVertretung& frei = Vtr(20240903, 3);
    frei.m_nArt = CVertretung::kFreisetzung.m_nMaske;
    maske.FillZeilen(1);
    ASSERT_EQ(maske.GetZeilen().size(), 3U);

    maske.m_strSerieNeu = "Schmidt";
    maske.OnZeileEdit(*maske.Feld(kLehrer), true, false, false, false);
    EXPECT_EQ(normal.m_pVertreter, m_Schule.schmidt);
    EXPECT_TRUE(entfall.IstEntfall());
    EXPECT_EQ(entfall.m_pVertreter, nullptr);
    EXPECT_EQ(frei.m_pVertreter, nullptr);

    maske.m_strSerieNeu = "fällt aus";
    maske.OnZeileEdit(*maske.Feld(kText), true, false, false, false);
    EXPECT_EQ(normal.m_strText, "fällt aus");
    EXPECT_EQ(entfall.m_strText, "fällt aus");
    EXPECT_EQ(frei.m_strText, "");
}

TEST_F(VtrMaskeTest, CancellingMarkedRows)
{
    CMaskeVtr& maske = Maske();
    CVertretung& frei = Vtr(20240903, 1);
    CVertretung& absenz = Vtr(20240903, 2);
    absenz.AddAbsenz(4);
    CVertretung& sonder = Vtr(20240903, 3);
    sonder.Setze(CVertretung::kSondereinsatz, true);
    CVertretung& letzte = Vtr(20240903, 4);
    maske.FillZeilen(1);

    // A refusal on the last marked record changes nothing.
    CVtrRechteDb db;
    db.gesperrt_ = &letzte;
    SetUntDbDienst(&db);
    Markiere(maske, Zeile(frei), Zeile(letzte));
    maske.OnEntfall();
    EXPECT_EQ(db.gezeigt, 1);
    EXPECT_FALSE(frei.IstEntfall());

    db.gesperrt_ = nullptr;
    Markiere(maske, Zeile(frei), Zeile(letzte));
    maske.OnEntfall();
    EXPECT_TRUE(frei.IstEntfall());
    // A record an absence made is the planner's to cancel as well.
    EXPECT_TRUE(absenz.IstEntfall());
    EXPECT_FALSE(sonder.IstEntfall());
    EXPECT_TRUE(letzte.IstEntfall());
}

TEST_F(VtrMaskeTest, SplittingAddsAListedCopy)
{
    CMaskeVtr& maske = Maske();
    CVertretung& vtr = Vtr(20240903, 2);
    maske.FillZeilen(1);
    maske.OnTeilen();
    ASSERT_EQ(maske.GetZeilen().size(), 2U);
    const CVertretung* kopie = maske.GetZeilen()[0] == &vtr ? maske.GetZeilen()[1] : maske.GetZeilen()[0];
    EXPECT_TRUE(kopie->Hat(CVertretung::kTeilKopie));
    EXPECT_NE(kopie->m_nNummer, vtr.m_nNummer);
    EXPECT_EQ(kopie->m_nStunde, 2);
}

TEST_F(VtrMaskeTest, CancelledRowsAndCountColouring)
{
    CMaskeVtr& maske = Maske();
    CVertretung& gezaehlt = Vtr(20240903, 1);
    gezaehlt.m_pVertreter = m_Schule.maier;
    CVertretung& offen = Vtr(20240903, 2);
    CVertretung& entfall = Vtr(20240903, 3);
    entfall.Setze(CVertretung::kEntfall, true);
    maske.m_bZaehlFarbe = true;
    maske.FillZeilen(1);
    const CAnzeigeFarben& farben = AnzeigeFarben();
    EXPECT_EQ(m_Grid.ZelleRef(Zeile(gezaehlt), 1).hintergrund, farben.m_nGezaehlt);
    EXPECT_NE(m_Grid.ZelleRef(Zeile(offen), 1).hintergrund, farben.m_nGezaehlt);
    EXPECT_EQ(m_Grid.ZelleRef(Zeile(entfall), 2).hintergrund, farben.m_nEntfall);
    // Cancellations count by the counting settings.
    EXPECT_EQ(Zelle(Zeile(entfall), kZaehlen), "-");
    EXPECT_EQ(m_Grid.ZelleRef(Zeile(entfall), 1).hintergrund, farben.m_nGezaehltEntfall);
    EXPECT_EQ(Zelle(Zeile(gezaehlt), kZaehlen), "+");
    TheVtrEinstellungen().m_bZaehleEntfaelle = false;
    maske.FillZeilen(1);
    TheVtrEinstellungen().m_bZaehleEntfaelle = true;
    EXPECT_EQ(Zelle(Zeile(entfall), kZaehlen), " ");
}

TEST_F(VtrMaskeTest, LeavingACellCreatesNoRecordWithoutDayOrPeriod)
{
    CMaskeVtr& maske = Maske();
    maske.FillZeilen(1);
    m_Grid.SetRows(2);
    m_Grid.SetTextMatrix(1, 1, "Maier");
    maske.OnLeaveCell(1, 1);
    EXPECT_TRUE(TheTavero().GetVertretungen().empty());
}

TEST_F(VtrMaskeTest, MarkedBlockOfTheRoomAssignment)
{
    struct Fall {
        const char* name;
        std::vector<std::pair<int, int>> markiert;  // day, period
        int ergebnis;
    };
    const std::vector<Fall> faelle{
        {"one", {{20240903, 2}}, 1},
        {"consecutive", {{20240903, 3}, {20240903, 2}, {20240903, 4}}, 3},
        {"gap", {{20240903, 2}, {20240903, 4}}, 0},
        {"repeated period", {{20240903, 2}, {20240903, 2}}, 0},
        {"other day dropped", {{20240903, 2}, {20240904, 5}, {20240903, 3}}, 2},
    };
    for (const Fall& fall : faelle) {
        TheTavero().DeleteAll();
        for (const auto& [tag, stunde] : fall.markiert) TheTavero().m_apMarkiert.push_back(&Vtr(tag, stunde));
        EXPECT_EQ(CMaskeVtr::MarkierteAnEinemTag(), fall.ergebnis) << fall.name;
    }
    // A gap shows 20026 and opens nothing.
    TheTavero().DeleteAll();
    CMaskeVtr& maske = Maske();
    CVertretung& a = Vtr(20240903, 1);
    Vtr(20240903, 2);
    CVertretung& c = Vtr(20240903, 3);
    maske.FillZeilen(1);
    TheTavero().m_apMarkiert = {&a, &c};
    m_Grid.SetRow(Zeile(a));
    maske.OnEnterZeile(Zeile(a));
    EXPECT_FALSE(maske.RaumZuordnen());
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
}

// A block opens the room window for the current record: the lesson's room
// as reference, the wanted room of the planned teacher's line as proposal,
// one placement at the record's day and period.
TEST_F(VtrMaskeTest, TheRoomAssignmentOpensTheRoomWindowForTheRecord)
{
    struct Fenster final : IRaumZuordnungsDialog {
        CVertretung* vertretung = nullptr;
        std::unique_ptr<CUnt> arbeit;
        void Oeffnen(std::unique_ptr<CUnt> unt, CVertretung* vtr) override
        {
            arbeit = std::move(unt);
            vertretung = vtr;
        }
        [[nodiscard]] bool IstOffen() const override { return arbeit != nullptr; }
        bool GibStundeFrei(CRaum&, int) override { return false; }
    } fenster;
    IRaumZuordnungsDialog* vorher = SetRaumZuordnungsDialog(&fenster);
    koppschule::NeuerUnt(7, {{m_Schule.de, {m_Schule.k1b}, m_Schule.maier, m_Schule.r101, m_Schule.r101},
                             {m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101, m_Schule.r102}},
                         2);
    CMaskeVtr& maske = Maske();
    CVertretung& a = Vtr(20240903, 2);
    CVertretung& b = Vtr(20240903, 3);
    maske.FillZeilen(1);
    TheTavero().m_apMarkiert = {&a, &b};
    m_Grid.SetRow(Zeile(a));
    maske.OnEnterZeile(Zeile(a));
    EXPECT_TRUE(maske.RaumZuordnen());
    SetRaumZuordnungsDialog(vorher);
    ASSERT_NE(fenster.arbeit, nullptr);
    EXPECT_EQ(fenster.vertretung, &a);
    ASSERT_EQ(fenster.arbeit->m_aRaumZeilen.size(), 1U);
    EXPECT_EQ(fenster.arbeit->m_aRaumZeilen[0].m_pRaum, m_Schule.r101);
    EXPECT_EQ(fenster.arbeit->m_aRaumZeilen[0].m_pWunschRaum, m_Schule.r102);
    ASSERT_EQ(fenster.arbeit->m_aStd.size(), 1U);
    EXPECT_EQ(fenster.arbeit->m_aStd[0].m_nStunde, TheZeitraster().GetStundenNr(2, 2));
}

TEST_F(VtrMaskeTest, TheSubstitutionListPrintsEveryDayOfTheSpanWithItsSubstitutions)
{
    CMaskeVtr& maske = Maske();
    Vtr(20240903, 3);
    Vtr(20240902, 2);
    Vtr(20240910, 1);  // after the span
    maske.FillZeilen(0);
    CMaskListe liste(maske.GetMask0());
    liste.Erstellen();
    const std::vector<std::string> zeilen = ListenZeilen(liste, 1);
    // Monday to Friday, the substitution of a day under its heading.
    ASSERT_EQ(zeilen.size(), 7U);
    for (const auto& [zeile, datum] :
         {std::pair{0, "2.9.2024"}, std::pair{2, "3.9.2024"}, std::pair{4, "4.9.2024"}, std::pair{6, "6.9.2024"}})
        EXPECT_NE(zeilen[static_cast<std::size_t>(zeile)].find(datum), std::string::npos) << zeilen[static_cast<std::size_t>(zeile)];
    EXPECT_EQ(zeilen[1].find("2024"), std::string::npos) << zeilen[1];
    // The column headings are the definition's print fields.
    EXPECT_EQ(liste.TeilAt(CMaskListe::kTeilZeilen).pRumpf->zellen.size(), maske.GetMask0()->GetDruckFelder().size());
}

}  // namespace
