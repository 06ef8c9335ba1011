// The set-up wizard without widgets: the pages each task keeps and the
// steps between them, the help texts, the progress of a new school, the
// school-year and time-grid pages' commits and the name pages' creating
// and deleting of elements.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/hdocumgebung.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/schuljahr.h"
#include "model/standardelemente.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "settings/assistdatum.h"
#include "settings/assistfortschritt.h"
#include "settings/assistnamen.h"
#include "settings/assistseiten.h"
#include "settings/assistzeitraster.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

using S = EAssistSeite;

class Protokoll final : public IAssistSeitenDienste {
public:
    void SeiteVerlassen(EAssistSeite seite) override { verlassen.push_back(seite); }
    void UnterrichtUebernehmen() override { ++uebernommen; }
    void UebersichtLaden() override { ++geladen; }
    void KeinUnterrichtMoeglich() override { ++hinweise; }
    bool KannUnterrichtAnlegen() override { return kann; }

    std::vector<EAssistSeite> verlassen;
    int uebernommen = 0;
    int geladen = 0;
    int hinweise = 0;
    bool kann = true;
};

std::string LetzteMeldung()
{
    const auto& boxes = testenv::Meldungen().boxes;
    return boxes.empty() ? std::string() : boxes.back().text;
}

// ---- steps ---------------------------------------------------------------------

TEST(AssistFolge, EachTaskKeepsItsPagesAndProposesTheNextTask)
{
    struct Fall {
        EAssistAufgabe aufgabe;
        std::vector<S> seiten;
        EAssistAufgabe danach;
    };
    const std::vector<Fall> faelle{
        {EAssistAufgabe::Schuljahr, {S::Start, S::Datum, S::Zeitraster}, EAssistAufgabe::Stammdaten},
        {EAssistAufgabe::Stammdaten, {S::Start, S::Raeume, S::Klassen, S::Lehrer, S::Faecher}, EAssistAufgabe::Kernzeiten},
        {EAssistAufgabe::Kernzeiten, {S::Start, S::Kernzeiten}, EAssistAufgabe::Unterricht},
        {EAssistAufgabe::Unterricht, {S::Start, S::UntFaecher, S::UntKlassen, S::UntLehrer, S::Uebersicht},
         EAssistAufgabe::Unterricht},
    };
    for (const Fall& fall : faelle) {
        CAssistFolge folge;
        folge.m_eAufgabe = fall.aufgabe;
        folge.Weiter();
        EXPECT_EQ(folge.Seiten(), fall.seiten);
        EXPECT_EQ(folge.AktivIndex(), 1);
        EXPECT_TRUE(folge.m_bZurueck && folge.m_bUebersicht);
        for (std::size_t i = 1; i < fall.seiten.size(); ++i) folge.Weiter();
        EXPECT_TRUE(folge.ImStartZustand());
        EXPECT_EQ(folge.AktivIndex(), 0);
        EXPECT_EQ(folge.m_eAufgabe, fall.danach);
        EXPECT_FALSE(folge.m_bZurueck || folge.m_bUebersicht);
        EXPECT_EQ(folge.m_strFensterText, "kv-Horix Eingabeassistent");
    }
}

TEST(AssistFolge, PagesAreLeftOnEveryChangeAndTheLessonHooksRun)
{
    Protokoll protokoll;
    protokoll.kann = false;
    CAssistFolge folge(&protokoll);
    folge.m_eAufgabe = EAssistAufgabe::Unterricht;
    folge.Weiter();
    folge.Weiter();
    folge.Weiter();  // arrives at the teacher page
    EXPECT_EQ(folge.Aktiv(), S::UntLehrer);
    EXPECT_EQ(protokoll.hinweise, 1);
    EXPECT_EQ(folge.m_strFensterText, "Eingabe des Unterrichts");
    folge.Weiter();  // the lesson lines become a lesson
    EXPECT_EQ(protokoll.uebernommen, 1);
    EXPECT_EQ(folge.Aktiv(), S::Uebersicht);
    folge.Zurueck();
    EXPECT_EQ(protokoll.geladen, 1);
    EXPECT_EQ(folge.Aktiv(), S::UntLehrer);
    EXPECT_EQ((std::vector<S>{S::Start, S::UntFaecher, S::UntKlassen, S::UntLehrer, S::Uebersicht}),
              protokoll.verlassen);

    folge.Uebersicht();
    EXPECT_TRUE(folge.ImStartZustand());
    EXPECT_EQ(folge.m_eAufgabe, EAssistAufgabe::Unterricht);
    EXPECT_EQ(protokoll.verlassen.back(), S::UntLehrer);
}

TEST(AssistFolge, BackToTheStartRestoresAllPagesAndATabClickOnlyChangesThePage)
{
    CAssistFolge folge;
    folge.m_eAufgabe = EAssistAufgabe::Kernzeiten;
    folge.Weiter();
    folge.Zurueck();
    EXPECT_TRUE(folge.ImStartZustand());
    EXPECT_EQ(folge.m_eAufgabe, EAssistAufgabe::Kernzeiten);

    folge.Waehlen(5);
    EXPECT_EQ(folge.Aktiv(), S::Lehrer);
    EXPECT_TRUE(folge.ImStartZustand());
    EXPECT_EQ(folge.m_eTextSeite, S::Start);

    // A tab click back to the start page of a task, then another task.
    folge.Uebersicht();
    folge.Weiter();
    folge.Waehlen(0);
    folge.m_eAufgabe = EAssistAufgabe::Schuljahr;
    folge.Weiter();
    EXPECT_EQ(folge.Seiten(), (std::vector<S>{S::Start, S::Datum, S::Zeitraster}));
    EXPECT_EQ(folge.Aktiv(), S::Datum);
}

TEST(AssistTexte, HelpParagraphsTakeTheLinesUpToTheFirstMissingOne)
{
    EXPECT_EQ(AssistHilfeText("61514,61509"), "\u00B0 Datum Von Datum Bis\n\n\u00B0 Weiter > < Zur\u00FCck Beenden\n\n");
    EXPECT_EQ(AssistHilfeText("99999"), "\u00B0\n\n");
    EXPECT_EQ(AssistSeite(5).cArt, 'L');
    EXPECT_EQ(AssistSeite(11).nTitel, 61585);
}

// ---- progress --------------------------------------------------------------------

class AssistModellTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20250901, 20260630);
    }
    void TearDown() override
    {
        SetHDocUmgebung(nullptr);
        TheDaten().SetLandCode("");
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }
    static void Namen(char art, const std::vector<std::string>& namen)
    {
        CElListe& liste = Liste(art);
        while (liste.GetSize() > 0) (void)liste.Remove(liste.GetAt(0));
        for (const std::string& name : namen) fixture::NeuesElement(art, name, name + " lang");
    }
};

TEST_F(AssistModellTest, ListsCountWithoutTheirPlaceholders)
{
    struct Fall {
        std::vector<std::string> namen;
        bool raeume;
        bool lehrer;
    };
    const std::vector<Fall> faelle{
        {{}, false, false},         {{"."}, false, false},      {{"R1"}, true, true},
        {{"?"}, true, false},       {{".", "?"}, true, false},  {{".", "R1"}, true, true},
        {{"R1", "?"}, true, true},  {{".", "?", "M"}, true, true},
    };
    for (const Fall& fall : faelle) {
        Namen('R', fall.namen);
        Namen('L', fall.namen);
        EXPECT_EQ(ListHasElements(Liste('R')), fall.raeume) << fall.namen.size();
        EXPECT_EQ(LehrerVorhanden(Liste('L')), fall.lehrer) << fall.namen.size();
    }
    Namen('R', {"R1"});
    Liste('R').GetAt(0)->SetGeloescht(true);
    EXPECT_FALSE(ListHasElements(Liste('R')));
}

TEST_F(AssistModellTest, DefaultSchoolYearGridLessonsAndCoreTimes)
{
    const auto [beginn, ende] = StandardSchuljahr(2025);
    testenv::SetSchuljahr(beginn.GetYmd(), ende.GetYmd());
    EXPECT_TRUE(IsDefaultSchuljahr(TheSchuljahr()));
    CDatum spaeter = ende;
    spaeter.AddTage(1);
    testenv::SetSchuljahr(beginn.GetYmd(), spaeter.GetYmd());
    EXPECT_FALSE(IsDefaultSchuljahr(TheSchuljahr()));

    EXPECT_FALSE(IsDefaultZeitraster(TheZeitraster()));
    TheDaten().SetDefaultZeitraster();
    EXPECT_TRUE(IsDefaultZeitraster(TheZeitraster()));
    TheZeitraster().m_nNachmittag = 3;
    EXPECT_FALSE(IsDefaultZeitraster(TheZeitraster()));
    testenv::SetZeitraster(5, 6, 2);

    CUntListe& unterrichte = TheUntListe();
    EXPECT_FALSE(UnterrichtVorhanden(unterrichte));
    CUnt* unt = unterrichte.NewUnt();
    unt->m_nNummer = 0;
    unt->m_nStunden = 1;
    EXPECT_FALSE(UnterrichtVorhanden(unterrichte));
    unt->m_nStunden = 2;
    EXPECT_TRUE(UnterrichtVorhanden(unterrichte));

    CElement* klasse = m_Schule.k1a;
    for (int pos = 1; pos <= 9; ++pos) klasse->m_Zeitwunsch.Set(pos, AssistKernwert);
    EXPECT_FALSE(HasKernzeiten(Liste('K')));
    klasse->m_Zeitwunsch.Set(10, AssistKernwert);
    EXPECT_TRUE(HasKernzeiten(Liste('K')));
}

// ---- school year -------------------------------------------------------------------

TEST_F(AssistModellTest, AFreeStartDayMovesToTheNextWeek)
{
    CAssistDatum seite;
    seite.Laden();
    // 2025-09-05 is the fifth school day: it stays.
    seite.OnStartChange(testenv::Datum(20250905), seite.m_Ende);
    EXPECT_FALSE(seite.m_bFreierTag);
    // 2025-09-06 is a Saturday with 5 school days.
    seite.OnStartChange(testenv::Datum(20250906), seite.m_Ende);
    EXPECT_TRUE(seite.m_bFreierTag);
    EXPECT_TRUE(seite.CommitDates());
    EXPECT_EQ(LetzteMeldung(), "Als Schulbeginn wurde ein freier Tag gew\u00E4hlt. Der Schulbeginn wird auf einen Montag gestellt.");
    EXPECT_EQ(TheSchuljahr().GetBeginn().GetYmd(), 20250908);
    EXPECT_FALSE(seite.m_bFreierTag);
}

TEST_F(AssistModellTest, SchoolYearLengthAndTheAustrianQuestion)
{
    struct Fall {
        int beginn;
        int ende;
        const char* land;
        int antwort;
        bool geaendert;
        std::string meldung;
    };
    const std::vector<Fall> faelle{
        {20250901, 20250913, "", IDOK, false, "Schuljahr zu kurz"},
        {20250901, 20250914, "", IDOK, true, ""},
        {20250901, 20260901, "", IDOK, true, ""},
        {20250901, 20260902, "", IDOK, false, "Schuljahr zu lang"},
        {20260228, 20260630, "AT", IDCANCEL, true, ""},  // 180 days later: no question
        {20260301, 20260630, "AT", IDCANCEL, false, "Wollen Sie"},
        {20260301, 20260630, "AT", IDOK, true, "Wollen Sie das Schuljahr"},
    };
    for (const Fall& fall : faelle) {
        testenv::SetSchuljahr(20250901, 20260630);
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = fall.antwort;
        TheDaten().SetLandCode(fall.land);
        CAssistDatum seite;
        seite.OnEndeChange(testenv::Datum(fall.beginn), testenv::Datum(fall.ende));
        EXPECT_EQ(seite.CommitDates(), fall.geaendert) << fall.beginn << "-" << fall.ende;
        const auto& boxes = testenv::Meldungen().boxes;
        // The first box is the refusal or the question; moving the start
        // to a school day may add its own.
        const std::string erste = boxes.empty() ? std::string() : boxes.front().text;
        if (fall.meldung.empty())
            EXPECT_EQ(erste.find("Wollen Sie"), std::string::npos) << fall.beginn;
        else
            EXPECT_NE(erste.find(fall.meldung), std::string::npos) << fall.ende;
        EXPECT_EQ(TheSchuljahr().GetBeginn().GetYmd() != 20250901 || TheSchuljahr().GetEnde().GetYmd() != 20260630, fall.geaendert) << fall.beginn;
    }
    testenv::Meldungen().antwort = IDOK;
}

TEST_F(AssistModellTest, SchoolYearUnchangedOrInSubstitutionModeStaysSilentOrRefused)
{
    CAssistDatum seite;
    seite.Laden();
    EXPECT_FALSE(seite.CommitDates());
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    class Vertretung final : public IHDocUmgebung {
    public:
        [[nodiscard]] bool IsVertretungsModus() const override { return true; }
    } vertretung;
    SetHDocUmgebung(&vertretung);
    seite.OnEndeChange(seite.m_Beginn, testenv::Datum(20260701));
    EXPECT_FALSE(seite.CommitDates());
    EXPECT_EQ(LetzteMeldung(), "Im Modus Vertretungsplanung ist diese Verarbeitung nicht m\u00F6glich.");
}

// ---- time grid -------------------------------------------------------------------------

TEST_F(AssistModellTest, TimeGridValuesStayPendingUntilTheCommit)
{
    CAssistZeitraster seite;
    EXPECT_FALSE(seite.OnDaysChange(5));  // the grid's own value
    EXPECT_FALSE(seite.OnAfternoonChange(7));  // above the grid's 6 periods
    EXPECT_EQ(LetzteMeldung(),
              "Die Anzahl der Nachmittagsstunden darf nicht grösser als die Anzahl der Stunden pro Tag sein.");
    EXPECT_FALSE(seite.CommitZeitraster());
    EXPECT_EQ(TheZeitraster().m_nTage, 5);

    EXPECT_TRUE(seite.OnPeriodsChange(12));
    EXPECT_TRUE(seite.OnAfternoonChange(11));  // the pending 12 is the limit
    EXPECT_FALSE(seite.OnAfternoonChange(13));
    EXPECT_FALSE(seite.OnDaysChange(15));
    EXPECT_TRUE(seite.OnDaysChange(14));
    EXPECT_TRUE(seite.CommitZeitraster());
    EXPECT_EQ(TheZeitraster().m_nTage, 14);
    EXPECT_EQ(TheZeitraster().m_nStundenProTag, 12);
    EXPECT_EQ(TheZeitraster().m_nNachmittag, 11);
    EXPECT_FALSE(seite.m_bPending);
    EXPECT_EQ(seite.m_nTage, -1);

    // Only the days pending: the periods stay.
    EXPECT_TRUE(seite.OnDaysChange(6));
    EXPECT_TRUE(seite.CommitZeitraster());
    EXPECT_EQ(TheZeitraster().m_nTage, 6);
    EXPECT_EQ(TheZeitraster().m_nStundenProTag, 12);
    EXPECT_EQ(TheZeitraster().m_nNachmittag, 11);
}

// ---- names ---------------------------------------------------------------------------------

TEST_F(AssistModellTest, TheFirstElementReplacesThePlaceholder)
{
    Namen('R', {"."});
    Namen('L', {".", "?"});
    CAssistNamen raeume('R');
    EXPECT_TRUE(raeume.CreateElement("R1", "Raum 1"));
    EXPECT_EQ(raeume.Zeilen(), (std::vector<std::pair<std::string, std::string>>{{"R1", "Raum 1"}}));

    CAssistNamen lehrer('L');
    EXPECT_TRUE(lehrer.CreateElement("M1", "Maier"));
    ASSERT_EQ(lehrer.Zeilen().size(), 2U);
    EXPECT_EQ(lehrer.Zeilen()[0].first, "?");
    EXPECT_EQ(lehrer.Zeilen()[1].first, "M1");

    // The name exists for teachers, not for rooms; a second placeholder
    // list of two keeps its ".".
    Namen('R', {".", "R9"});
    EXPECT_TRUE(raeume.CreateElement("M1", "Raum M1"));
    EXPECT_EQ(raeume.Zeilen().size(), 3U);
}

TEST_F(AssistModellTest, CreatingRefusesEmptyExistingAndUnusableNames)
{
    Namen('R', {"."});
    CAssistNamen seite('R');
    struct Fall {
        const char* kurz;
        const char* lang;
        EAssistNameFeld fokus;
        std::string meldung;
    };
    const std::vector<Fall> faelle{
        {"", "x", EAssistNameFeld::Kurz, "Bitte geben Sie einen eindeutigen Kurznamen an !"},
        {"R1", "", EAssistNameFeld::Lang, "Bitte geben Sie den Langnamen ein!"},
        {"+", "x", EAssistNameFeld::Kurz, "Bitte geben Sie einen eindeutigen Kurznamen an !"},
        {" A", "x", EAssistNameFeld::Kurz, "Bitte geben Sie einen eindeutigen Kurznamen an !"},
        {"?A", "x", EAssistNameFeld::Kurz, "Bitte geben Sie einen eindeutigen Kurznamen an !"},
    };
    for (const Fall& fall : faelle) {
        EXPECT_FALSE(seite.CreateElement(fall.kurz, fall.lang)) << fall.kurz;
        EXPECT_EQ(seite.m_eFokus, fall.fokus) << fall.kurz;
        EXPECT_EQ(LetzteMeldung(), fall.meldung) << fall.kurz;
        ASSERT_EQ(seite.Zeilen().size(), 1U);
        EXPECT_EQ(seite.Zeilen()[0].first, ".");
    }
    EXPECT_TRUE(seite.CreateElement("R1", "Raum"));
    EXPECT_FALSE(seite.KurznameOk("R1"));
    EXPECT_FALSE(seite.CreateElement("R1", "Raum"));
    EXPECT_EQ(LetzteMeldung(), "Der Kurzname ist bereits vorhanden. Bitte geben Sie einen eindeutigen Kurznamen ein!");
    EXPECT_TRUE(seite.KurznameOk("R2"));

    testenv::Meldungen().Clear();
    EXPECT_FALSE(seite.Verlassen("", ""));
    EXPECT_TRUE(seite.Verlassen("R3", ""));
    EXPECT_EQ(LetzteMeldung(), "Ihre letzten Eingaben waren unvollständig. Es konnte kein neues Element erzeugt werden.");
    EXPECT_TRUE(seite.Verlassen("R3", "Raum 3"));
    EXPECT_EQ(seite.Zeilen().size(), 2U);
}

TEST_F(AssistModellTest, DeletingAsksAndKeepsTheQuestionMarkTeacher)
{
    Namen('L', {"?", "M1"});
    CAssistNamen seite('L');
    EXPECT_FALSE(seite.Loeschen("?"));
    EXPECT_EQ(LetzteMeldung(), "Lehrer ? kann nicht gelöscht werden");
    testenv::Meldungen().antwort = IDNO;
    EXPECT_FALSE(seite.Loeschen("M1"));
    EXPECT_EQ(seite.Zeilen().size(), 2U);
    testenv::Meldungen().antwort = IDYES;
    EXPECT_TRUE(seite.Loeschen("M1"));
    EXPECT_EQ(LetzteMeldung(), "löschen ?\nM1");
    EXPECT_EQ(seite.Zeilen().size(), 1U);
    testenv::Meldungen().antwort = IDOK;
}

TEST(AssistNamenZeichen, PunctuationIsRefusedButNotTheBracketsMinusAndQuestionMark)
{
    for (char32_t c : std::u32string(U"aZ09 -_()?\u00DF\u00E4\u00B4`\u20AC\u00B5")) EXPECT_TRUE(AssistZeichenErlaubt(c)) << static_cast<int>(c);
    for (char32_t c : std::u32string(U"!\"\u00A7$%&/=\u00B2\u00B3{}[]@\\+*~,;.:#'^\u00B0<>|"))
        EXPECT_FALSE(AssistZeichenErlaubt(c)) << static_cast<int>(c);
}

}  // namespace
