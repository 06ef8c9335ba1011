// The sheet's pages of subjects, rooms, students and groups driven like a
// user: a field changed on each page and read back from the element, the
// pages' own rules (stand-by forced by stand-by in the load, class groups
// only with grades, the group's interruptions and week types), the minute
// and Irish variants, and stores refused by the database.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "calendar/fenster_sjkalender.h"
#include "erfformtest.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "input/ui/erfpropsheet.h"
#include "input/ui/propfa.h"
#include "input/ui/propgru.h"
#include "model/elementloeschtest.h"
#include "model/minuteneinstellungen.h"
#include "model/zeitrasterschalter.h"
#include "model/student.h"
#include "model/gang.h"
#include "model/le.h"
#include "model/vtreinstellungen.h"
#include "substitution/tavero.h"
#include "support/datenbankrecorder.h"
#include "support/vtrsettingssicherung.h"

namespace {

class ErfSeitenTest : public ErfFormTest {
protected:
    // The tab texts of the sheet.
    [[nodiscard]] std::vector<QString> Reiter() const
    {
        std::vector<QString> texte;
        for (int i = 0; i < form->GetSheet()->count(); ++i) texte.push_back(form->GetSheet()->tabText(i));
        return texte;
    }
};

struct SeitenFall {
    char art;
    int feld;
    const char* text;
    std::function<std::string(const CElement&)> gelesen;
};

TEST_F(ErfSeitenTest, EachPageStoresItsFieldsIntoTheElement)
{
    DatenbankRecorder datenbank;
    auto* anna = static_cast<CStudent*>(fixture::NeuesElement('T', "Anna"));
    const std::vector<SeitenFall> faelle = {
        {'F', 12017, "Sprachen", [](const CElement& e) { return static_cast<const CFa&>(e).m_strFachgruppe; }},
        {'F', 12007, "3", [](const CElement& e) { return std::string(1, static_cast<const CFa&>(e).m_cFolgeKla); }},
        {'R', 12821, "4", [](const CElement& e) { return std::to_string(static_cast<const CRaum&>(e).m_nGewicht); }},
        {'R', 12818, "28", [](const CElement& e) { return std::to_string(static_cast<const CRaum&>(e).m_nKapazitaet); }},
        {'R', 12819, "Nord", [](const CElement& e) { return static_cast<const CRaum&>(e).m_strGang1; }},
        {'R', 12820, "Sued", [](const CElement& e) { return static_cast<const CRaum&>(e).m_strGang2; }},
        {'T', 12255, "Anna Maria", [](const CElement& e) { return static_cast<const CStudent&>(e).m_strVorname; }},
        {'T', 13079, "a@b.de", [](const CElement& e) { return static_cast<const CStudent&>(e).m_strEmail; }},
        {'T', 12259, "1b", [](const CElement& e) {
             const CKla* kla = static_cast<const CStudent&>(e).m_pKlasse;
             return kla != nullptr ? kla->m_strName : std::string();
         }},
        {'G', 12139, "0,5", [](const CElement& e) { return std::to_string(e.m_nFaktor); }},
    };
    const std::map<char, CElement*> elemente = {{'F', m_Schule.de}, {'R', m_Schule.r101}, {'T', anna}, {'G', m_Schule.wpf}};
    char offen = ' ';
    for (const SeitenFall& fall : faelle) {
        SCOPED_TRACE(fall.feld);
        if (fall.art != offen) {
            fenster.reset();
            TheAnsichtenVerw().DeleteAll();
            Oeffnen(fall.art);
            Zeige(elemente.at(fall.art));
            offen = fall.art;
        }
        Tippe(fall.feld, fall.text);
        if (fall.feld == 12139) {
            EXPECT_EQ(elemente.at(fall.art)->m_nFaktor, 50000);
        } else {
            EXPECT_EQ(fall.gelesen(*elemente.at(fall.art)), fall.text);
        }
        // The edit shows what the element holds; the database session finds
        // the changed row by its comparison.
        EXPECT_EQ(Control<CFeldEdit>(fall.feld)->text().toStdString(), fall.feld == 12139 ? "0.500" : fall.text);
    }
}

TEST_F(ErfSeitenTest, SubjectPagesCheckBoxesAndForcedStandBy)
{
    DatenbankRecorder datenbank;
    Oeffnen('F');
    CFa& fa = *m_Schule.ma;
    Zeige(&fa);
    EXPECT_EQ(Reiter(), (std::vector<QString>{"Fach", "Stundenplan", "Vertr."}));
    Klicke(12856);
    Klicke(12859);
    EXPECT_EQ(fa.m_nCodes1, CFa::kHauptfach | CFa::kDoppelStreng);
    EXPECT_TRUE(Haken(12856));
    // Stand-by in the teaching load is stand-by as well.
    Klicke(13209);
    EXPECT_NE(fa.m_nCodes2 & CFa::kBereitschaftWert, 0);
    EXPECT_NE(fa.m_nCodes2 & CFa::kBereitschaft, 0);
    EXPECT_TRUE(Haken(12478));
    // Clearing it leaves stand-by.
    Klicke(13209);
    EXPECT_EQ(fa.m_nCodes2 & CFa::kBereitschaftWert, 0);
    EXPECT_NE(fa.m_nCodes2 & CFa::kBereitschaft, 0);
    // Refused by the database: nothing changes, the boxes show the subject.
    datenbank.darf = 0;
    Klicke(12856);
    Klicke(13209);
    EXPECT_EQ(fa.m_nCodes1, CFa::kHauptfach | CFa::kDoppelStreng);
    EXPECT_EQ(fa.m_nCodes2 & CFa::kBereitschaftWert, 0);
    EXPECT_TRUE(Haken(12856));
    EXPECT_FALSE(Haken(13209));
    // The page's command toggles "(A) in allen Klassen", which has no box.
    datenbank.darf = 1;
    fenster->findChild<CPropFa*>()->OnAlleKlassen();
    EXPECT_NE(fa.m_nCodes1 & CFa::kAlleKlassen, 0);
    EXPECT_TRUE(Haken(12856));
    // The Irish master list is offered only in Ireland.
    EXPECT_EQ(Control<QPushButton>(12913)->isVisibleTo(form), false);
    EXPECT_EQ(Control<QLabel>(12268)->text(), "Alias-(Zweit)Name");
}

TEST_F(ErfSeitenTest, SubjectsReductionFlagDeletesTheReasonNamedLikeTheSubject)
{
    DatenbankRecorder datenbank;
    fixture::NeuesElement('E', "AG");
    CElement* grund = fixture::NeuesElement('E', "MA");
    CFa& fa = *m_Schule.ma;
    Oeffnen('F');
    Zeige(&fa);
    // The reason refuses to go: the flag stays as it was.
    const auto vorher = SetAnrechnungsGrundLoeschTest([](const CElement&) { return 0; });
    Klicke(13179);
    SetAnrechnungsGrundLoeschTest(vorher);
    EXPECT_EQ(fa.m_nCodes1 & CFa::kAlleKlassen, 0);
    EXPECT_FALSE(Haken(13179));
    EXPECT_FALSE(grund->IsGeloescht());
    // Now it goes, and the flag is the subject's letter 'a' bit.
    Klicke(13179);
    EXPECT_TRUE(grund->IsGeloescht());
    EXPECT_EQ(fa.m_nCodes1, CFa::kAlleKlassen);
    EXPECT_TRUE(Haken(13179));
    // Without a namesake the flag simply follows the box.
    Klicke(13179);
    EXPECT_EQ(fa.m_nCodes1, 0);
}

TEST_F(ErfSeitenTest, SubjectPagesInMinuteModeAndInIreland)
{
    TheMinutenEinstellungen().m_bMinutenModus = true;
    TheDaten().SetLandCode("IE");
    Oeffnen('F');
    Zeige(m_Schule.de);
    EXPECT_EQ(Reiter(), (std::vector<QString>{"Fach", "Stundenplan", "Minut", "Vertr."}));
    EXPECT_NE(Control<CFeldEdit>(12004), nullptr);
    EXPECT_NE(Control<CFeldEdit>(12006), nullptr);
    EXPECT_EQ(Control<CFeldEdit>(12802), nullptr);
    EXPECT_EQ(Control<CFeldEdit>(12005), nullptr);
    EXPECT_EQ(Control<QLabel>(12268)->text(), "Subject Code");
    EXPECT_TRUE(Control<QPushButton>(12913)->isVisibleTo(form));
    EXPECT_EQ(Control<QPushButton>(12913)->text(), "Master List");
}

TEST_F(ErfSeitenTest, F1NamesTheControlsOwnTopicOrThePagesOnEveryElementPage)
{
    constexpr int kThemen = 131072;
    struct Fall {
        char art;
        bool minuten;
        int control, thema;
    };
    const std::vector<Fall> faelle = {
        {'F', false, 13179, kThemen + 2005},  // subject page: the page's topic only
        {'F', false, 12004, kThemen + 2003},
        {'F', false, 12478, kThemen + 2064},
        {'R', false, 12029, kThemen + 12029},
        {'R', false, 12823, kThemen + 12823},
        {'T', false, 12686, kThemen + 12686},
        {'T', false, 13079, kThemen + 2043},
        {'G', false, 12139, kThemen + 12139},
        // Both edits of a minute pair share the topic of the minimum.
        {'F', true, 12237, kThemen + 12236},
        {'F', true, 12246, kThemen + 12246},
        {'K', true, 12215, kThemen + 12207},
        {'L', true, 12253, kThemen + 12253},
        {'R', true, 12276, kThemen + 12276},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.control);
        fenster.reset();
        TheAnsichtenVerw().DeleteAll();
        TheMinutenEinstellungen().m_bMinutenModus = fall.minuten;
        GetZeitrasterSchalter().bMinutenDaten = fall.minuten;
        Oeffnen(fall.art);
        TheDaten().m_nHilfeKontext = 0;
        EXPECT_EQ(Hilfe(fall.control), fall.thema);
    }
}

TEST_F(ErfSeitenTest, StudentPageSexAndClassGroups)
{
    auto* anna = static_cast<CStudent*>(fixture::NeuesElement('T', "Anna"));
    Oeffnen('T');
    Zeige(anna);
    // No class has a grade: the class groups stay closed.
    EXPECT_FALSE(Control<CFeldEdit>(12789)->isEnabled());
    EXPECT_EQ(Control<CFeldEdit>(12787)->text(), "");
    Klicke(12262);
    EXPECT_NE(anna->m_nStudentFlags & CStudent::kWeiblich, 0);
    EXPECT_EQ(anna->m_nStudentFlags & CStudent::kMaennlich, 0);
    EXPECT_FALSE(Haken(12261));
    Klicke(12261);
    EXPECT_NE(anna->m_nStudentFlags & CStudent::kMaennlich, 0);
    EXPECT_FALSE(Haken(12262));
    fenster.reset();
    TheAnsichtenVerw().DeleteAll();
    m_Schule.k1a->m_cKlGruppe = '1';
    Oeffnen('T');
    Zeige(anna);
    EXPECT_TRUE(Control<CFeldEdit>(12789)->isEnabled());
}

TEST_F(ErfSeitenTest, MinutePagesStoreTimesOfSubjectsClassesAndTeachers)
{
    TheMinutenEinstellungen().m_bMinutenModus = true;
    GetZeitrasterSchalter().bMinutenDaten = true;
    struct Fall {
        char art;
        CElement* element;
        int feld;
        std::function<int()> minuten;
    };
    const std::vector<Fall> faelle = {
        {'F', m_Schule.de, 12237, [this] { return int{m_Schule.de->m_aMinuten[CFa::kWocheMax]}; }},
        {'K', m_Schule.k1a, 12216, [this] { return int{m_Schule.k1a->m_nMinutenProTagMax}; }},
        {'K', m_Schule.k1a, 12213, [this] { return int{m_Schule.k1a->m_nHfZeitMax}; }},
        {'L', m_Schule.hugo, 12224, [this] { return int{m_Schule.hugo->m_nPausenZeitMax}; }},
        {'L', m_Schule.hugo, 12229, [this] { return int{m_Schule.hugo->m_nMittagMinutenMin}; }},
        {'K', m_Schule.k1a, 12207, [this] { return int{m_Schule.k1a->m_nMinPause}; }},
        {'L', m_Schule.hugo, 12253, [this] { return int{m_Schule.hugo->m_nMinPause}; }},
        {'R', m_Schule.r101, 12276, [this] { return int{m_Schule.r101->m_nMinPause}; }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.feld);
        fenster.reset();
        TheAnsichtenVerw().DeleteAll();
        Oeffnen(fall.art);
        Zeige(fall.element);
        const std::vector<QString> reiter = Reiter();
        EXPECT_NE(std::find(reiter.begin(), reiter.end(), "Minut"), reiter.end());
        Tippe(fall.feld, "5.30");
        EXPECT_EQ(fall.minuten(), 330);
        EXPECT_EQ(Control<CFeldEdit>(fall.feld)->text().toStdString(), "5.30");
    }
    // A minimum break typed in is given: the data file writes it.
    for (const CStpEl* stpEl : std::initializer_list<const CStpEl*>{m_Schule.k1a, m_Schule.hugo, m_Schule.r101}) {
        EXPECT_EQ(stpEl->m_nStpFlags & CStpEl::kPauseLeer, 0);
    }
}

class GruppenSeiteTest : public ErfSeitenTest {
protected:
    void SetUp() override
    {
        ErfSeitenTest::SetUp();
        testenv::SetSchuljahr(20250901, 20260630);
    }
    void TearDown() override
    {
        testenv::SetSchuljahr(0, 0);
        ErfSeitenTest::TearDown();
    }
    CPropGru& Seite() const { return *fenster->findChild<CPropGru*>(); }
    // Types into a cell of the interruptions grid.
    void Unterbrechung(int zeile, int spalte, const char* text)
    {
        CVSFlexGridEx& g = Seite().Unterbrechungen();
        g.SetTextMatrix(zeile, spalte, text);
        emit g.nachBearbeiten(zeile, spalte);
    }
    [[nodiscard]] std::string Zelle(int zeile, int spalte) const
    {
        return Seite().Unterbrechungen().GetTextMatrix(zeile, spalte);
    }
    void Woche(int zeile, bool an)
    {
        CVSFlexGridEx& g = Seite().Wochen();
        g.SetCellPropertyAt(grid::Zelle::Haken, zeile, 1, an ? grid::kHakenGesetzt : grid::kHakenLeer);
        emit g.nachBearbeiten(zeile, 1);
    }
};

TEST_F(GruppenSeiteTest, InterruptionsAreAppendedTurnedRoundAndRemoved)
{
    DatenbankRecorder datenbank;
    CGru& gru = *m_Schule.wpf;
    Oeffnen('G');
    Zeige(&gru);
    EXPECT_EQ(Reiter(), (std::vector<QString>{"Gruppe"}));
    // Two heading rows and one empty row.
    EXPECT_EQ(Seite().Unterbrechungen().GetRows(), 3);
    EXPECT_EQ(Zelle(0, 0), "Unterbrechung");
    EXPECT_EQ(Zelle(1, 1), "Bis");
    Unterbrechung(2, 0, "20.12.");
    ASSERT_EQ(gru.m_aUnterbrechungen.size(), 1U);
    EXPECT_EQ(Seite().Unterbrechungen().GetRows(), 4);
    EXPECT_EQ(Zelle(2, 0), "20.12.");
    // A range typed backwards is kept forwards.
    Unterbrechung(2, 1, "10.12.");
    ASSERT_EQ(gru.m_aUnterbrechungen.size(), 1U);
    EXPECT_LT(gru.m_aUnterbrechungen[0].m_Von.GetTag(), gru.m_aUnterbrechungen[0].m_Bis.GetTag());
    EXPECT_EQ(Zelle(2, 0), "10.12.");
    EXPECT_EQ(Zelle(2, 1), "20.12.");
    // Emptying both dates removes the interruption.
    Seite().Unterbrechungen().SetTextMatrix(2, 0, "");
    Unterbrechung(2, 1, "");
    EXPECT_TRUE(gru.m_aUnterbrechungen.empty());
    EXPECT_EQ(Seite().Unterbrechungen().GetRows(), 3);
    // Refused by the database: the typed date goes again.
    datenbank.darf = 0;
    Unterbrechung(2, 0, "1.3.");
    EXPECT_TRUE(gru.m_aUnterbrechungen.empty());
    EXPECT_EQ(Zelle(2, 0), "");
}

// The group the page shows goes to the mask's open school-year calendar
// window; without an open window nothing is handed over.
TEST_F(GruppenSeiteTest, TheMasksOpenCalendarWindowShowsThePagesGroup)
{
    std::vector<CGru*> gezeigt;
    auto* rahmen = reinterpret_cast<CHorixMDIChildWnd*>(&gezeigt);  // never dereferenced here
    CSjKalenderRahmen dienste;
    dienste.m_fnErzeugen = [rahmen](CFensterSjKalender&, const CSjKalenderAufruf&, SjKalAnsicht,
                                    const std::string&) { return rahmen; };
    dienste.m_fnGruppe = [&gezeigt](CHorixMDIChildWnd&, CGru* gru, const std::string&) { gezeigt.push_back(gru); };
    dienste.m_fnSchliessen = [](CHorixMDIChildWnd&) {};
    SetSjKalenderRahmen(dienste);
    auto* zweite = static_cast<CGru*>(fixture::NeuesElement('G', "G2"));
    Oeffnen('G');
    Zeige(zweite);
    EXPECT_TRUE(gezeigt.empty());
    ASSERT_TRUE(maske->OnSchuljahresKalender());
    Zeige(m_Schule.wpf);
    ASSERT_FALSE(gezeigt.empty());
    EXPECT_EQ(gezeigt.back(), m_Schule.wpf);
    Zeige(zweite);
    EXPECT_EQ(gezeigt.back(), zweite);
    fenster.reset();
    TheAnsichtenVerw().DeleteAll();
    SetSjKalenderRahmen({});
}

TEST_F(GruppenSeiteTest, WeekTypesAreStoredThroughTheirFields)
{
    DatenbankRecorder datenbank;
    testenv::SetSchuljahr(20250901, 20260630, 2);
    CGru& gru = *m_Schule.wpf;
    gru.m_nWochentypen = 0xC000;
    Oeffnen('G');
    Zeige(&gru);
    CVSFlexGridEx& wochen = Seite().Wochen();
    ASSERT_EQ(wochen.GetRows(), 3);
    EXPECT_EQ(wochen.GetTextMatrix(1, 0), "A");
    EXPECT_EQ(wochen.GetTextMatrix(2, 0), "B");
    EXPECT_EQ(wochen.GetCellCheckedAt(1, 1), grid::kHakenGesetzt);
    EXPECT_EQ(wochen.GetCellCheckedAt(2, 1), grid::kHakenGesetzt);
    Woche(2, false);
    EXPECT_EQ(gru.m_nWochentypen, 0x8000);
    EXPECT_EQ(wochen.GetCellCheckedAt(2, 1), grid::kHakenLeer);
    // Refused: the group and the grid keep week type A.
    datenbank.darf = 0;
    Woche(1, false);
    EXPECT_EQ(gru.m_nWochentypen, 0x8000);
    EXPECT_EQ(wochen.GetCellCheckedAt(1, 1), grid::kHakenGesetzt);
}

TEST_F(GruppenSeiteTest, OneWeekTypeShowsNoWeekRows)
{
    testenv::SetSchuljahr(20250901, 20260630, 1);
    Oeffnen('G');
    Zeige(m_Schule.wpf);
    EXPECT_EQ(Seite().Wochen().GetRows(), 2);
    EXPECT_FALSE(Seite().Wochen().isVisibleTo(form));
}

}  // namespace

TEST_F(ErfSeitenTest, SupervisionPageShowsZeroWithoutMaximumAndStoresTheTypedOne)
{
    CLe& hugo = *m_Schule.hugo;
    hugo.m_nLeFlagsA |= CLe::kAufsichtLeer;
    hugo.m_nAufsichtMax = 0;
    CAufsichtEintrag eintrag;
    eintrag.m_nWochentag = 1;
    eintrag.m_nPause = 2;
    eintrag.m_nArt = 15;
    eintrag.m_pElement = &hugo;
    eintrag.m_strName = hugo.m_strName;
    m_Schule.aula->m_aAufsichten.push_back(eintrag);
    Oeffnen('L');
    Zeige(&hugo);
    auto* edit = Control<CFeldEdit>(12627);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "0");
    EXPECT_EQ(Control<QLabel>(12630)->text(), "15 Minuten");
    EXPECT_EQ(Control<QLabel>(12631)->text(), "1 Pausenaufsichten");
    // Showing 0 stores nothing: the maximum stays not given.
    edit->Speichern();
    EXPECT_NE(hugo.m_nLeFlagsA & CLe::kAufsichtLeer, 0);
    Tippe(12627, "60");
    EXPECT_EQ(hugo.m_nAufsichtMax, 60U);
    EXPECT_EQ(hugo.m_nLeFlagsA & CLe::kAufsichtLeer, 0);
    Tippe(12627, "999");
    EXPECT_EQ(hugo.m_nAufsichtMax, 999U);
    Tippe(12627, "1000");
    EXPECT_EQ(hugo.m_nAufsichtMax, 999U);
}

// The teacher's substitution page: the two values typed reach the teacher
// within their limits, the counters show as number and caption, the paid
// substitutions only while counted, and "Zähler neu rechnen" has the
// counters counted again.
TEST_F(ErfSeitenTest, SubstitutionPageStoresTheValuesAndCountsTheCountersAgain)
{
    VtrSettingsSicherung sicherung;
    CLe& hugo = *m_Schule.hugo;
    TheVtrEinstellungen().m_bZaehleBezahlte = false;
    Oeffnen('L');
    Zeige(&hugo);
    ASSERT_NE(Control<CFeldEdit>(12557), nullptr);
    EXPECT_EQ(Control<QLabel>(12558)->text(), "Max. Bereitschaften");
    EXPECT_EQ(Control<QLabel>(12556)->text(), "Sperrvermerk");
    Tippe(12557, "4");
    EXPECT_EQ(hugo.m_nBereitschaftMax, 4);
    Tippe(12555, "9");
    EXPECT_EQ(hugo.m_nVertretungsSperre, 9);
    Tippe(12555, "10");
    EXPECT_EQ(hugo.m_nVertretungsSperre, 9);
    EXPECT_EQ(Control<QLabel>(12560)->text(), "0 Vertretungen");
    EXPECT_EQ(Control<QLabel>(12562)->text(), "0 Zähler");
    EXPECT_EQ(Control<QLabel>(13022)->text(), "0 Bereitschaften");
    EXPECT_TRUE(Control<QLabel>(12919)->isHidden());

    TheVtrEinstellungen().m_bZaehleBezahlte = true;
    (void)TheTavero().ZaehlerVeraltet();
    auto* knopf = Control<QPushButton>(12920);
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->text(), "Zähler neu rechnen");
    EXPECT_EQ(Hilfe(12920), 0x20000 + 2072);
    knopf->click();
    QApplication::processEvents();
    EXPECT_TRUE(TheTavero().ZaehlerVeraltet());
    EXPECT_FALSE(Control<QLabel>(12919)->isHidden());
    EXPECT_EQ(Control<QLabel>(12919)->text(), "0 bezahlte Vertretungen");
}
