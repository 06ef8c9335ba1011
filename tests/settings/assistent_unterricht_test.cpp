// The set-up wizard's lesson pages and core-time page without widgets: the
// lines filled by drops and double clicks, their checks, lessons made,
// loaded and changed from them, the overview's rows and deletion, and the
// core ranges written, shown and cleared.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/elliste.h"
#include "model/koppzeile.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "settings/assistent_kernzeiten.h"
#include "settings/assistent_uebersicht.h"
#include "settings/assistent_zeilen.h"
#include "settings/assistfortschritt.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

// The text of the last box; a question made of a filled-in text starts
// with the line break of its missing message number.
std::string LetzteBox()
{
    const auto& boxes = testenv::Meldungen().boxes;
    if (boxes.empty()) return {};
    const std::string& text = boxes.back().text;
    return text.starts_with('\n') ? text.substr(1) : text;
}

// "teacher/subject/classes" of every line ("-" for a missing element).
std::vector<std::string> Texte(const AssistZeilen& zeilen)
{
    std::vector<std::string> texte;
    for (const AssistZeile& z : zeilen) {
        texte.push_back((z.pLe != nullptr ? z.pLe->m_strName : "-") + "/" + (z.pFa != nullptr ? z.pFa->m_strName : "-") +
                        "/" + z.strKlassen);
    }
    return texte;
}

class AssistUnterrichtTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        TheAssistUnterrichte().Leeren();
    }
    void TearDown() override
    {
        TheAssistUnterrichte().Leeren();
        TheUntListe().ClearAenderung(0xFF);
        testenv::Meldungen().antwort = IDOK;
        SchulTest::TearDown();
    }
    static CElement* Fragezeichen() { return TheDaten().FindElement("?", "L", 0); }
    // A lesson made by the wizard from the lines with the weekly periods.
    CUnt* Anlegen(AssistZeilen zeilen, int stunden)
    {
        CAssistUnterricht unterricht(zeilen);
        if (!unterricht.CreateLesson([stunden] { return stunden; })) return nullptr;
        return TheUntListe().GetUnt(TheUntListe().GetCount() - 1);
    }
};

// ---- lines ------------------------------------------------------------------------

TEST_F(AssistUnterrichtTest, SubjectsBelowTheLinesMakeLinesOfTheQuestionMarkTeacher)
{
    ASSERT_EQ(Fragezeichen(), nullptr);
    AssistZeilen zeilen;
    EXPECT_TRUE(AssistDrop(zeilen, 'F', -1, {m_Schule.de, m_Schule.ma, m_Schule.sp}));
    ASSERT_NE(Fragezeichen(), nullptr);
    EXPECT_EQ(Texte(zeilen), (std::vector<std::string>{"?/DE/", "?/MA/", "?/SP/"}));
    // Later drops use the teacher "?" that now exists.
    EXPECT_TRUE(AssistDrop(zeilen, 'F', 4, {m_Schule.de}));
    EXPECT_EQ(zeilen.back().pLe, Fragezeichen());
    // A subject on a line replaces its subject with the first one dragged.
    EXPECT_TRUE(AssistDrop(zeilen, 'F', 1, {m_Schule.sp, m_Schule.ma}));
    EXPECT_EQ(Texte(zeilen).front(), "?/SP/");
    EXPECT_EQ(zeilen.size(), 4U);
}

TEST_F(AssistUnterrichtTest, ClassesAndTeachersDroppedOnAndBelowTheLines)
{
    AssistZeilen zeilen{{nullptr, m_Schule.ma, "1a"}, {nullptr, m_Schule.de, ""}};
    EXPECT_TRUE(AssistDrop(zeilen, 'K', 2, {m_Schule.k1a, m_Schule.k1b}));
    EXPECT_EQ(zeilen[1].strKlassen, "1a,1b");
    EXPECT_FALSE(AssistDrop(zeilen, 'K', -1, {m_Schule.k2a}));
    EXPECT_FALSE(AssistDrop(zeilen, 'K', 3, {m_Schule.k2a}));

    EXPECT_TRUE(AssistDrop(zeilen, 'L', 1, {m_Schule.hugo, m_Schule.maier}));
    EXPECT_EQ(Texte(zeilen), (std::vector<std::string>{"Hugo/MA/1a", "-/DE/1a,1b", "Maier/MA/1a"}));
    // Hugo already has a line: only Schmidt is added, without subject and classes.
    EXPECT_TRUE(AssistDrop(zeilen, 'L', -1, {m_Schule.hugo, m_Schule.schmidt}));
    EXPECT_EQ(Texte(zeilen).back(), "Schmidt/-/");
    EXPECT_EQ(zeilen.size(), 4U);
    // One teacher replaces a line's teacher without that test, or makes a line.
    EXPECT_TRUE(AssistDrop(zeilen, 'L', 2, {m_Schule.hugo}));
    EXPECT_EQ(zeilen[1].pLe, m_Schule.hugo);
    EXPECT_TRUE(AssistDrop(zeilen, 'L', -1, {m_Schule.hugo}));
    EXPECT_EQ(zeilen.size(), 5U);
}

TEST_F(AssistUnterrichtTest, DoubleClicksFillTheCurrentOrTheSingleLine)
{
    AssistZeilen zeilen{{m_Schule.hugo, m_Schule.ma, "1b,2a"}};
    // No current row, one line: the class replaces its classes.
    EXPECT_TRUE(AssistDoppelklick(zeilen, *m_Schule.k1a, 0));
    EXPECT_EQ(zeilen[0].strKlassen, "1a");
    EXPECT_TRUE(AssistDoppelklick(zeilen, *m_Schule.maier, -1));
    EXPECT_EQ(zeilen[0].pLe, m_Schule.maier);
    // A subject without a current line makes a line of teacher "?".
    EXPECT_TRUE(AssistDoppelklick(zeilen, *m_Schule.de, 0));
    EXPECT_EQ(Texte(zeilen).back(), "?/DE/");
    // Two lines and none current: a class or teacher has no target.
    EXPECT_FALSE(AssistDoppelklick(zeilen, *m_Schule.k2a, 0));
    EXPECT_FALSE(AssistDoppelklick(zeilen, *m_Schule.hugo, 3));
    EXPECT_TRUE(AssistDoppelklick(zeilen, *m_Schule.k2a, 2));
    EXPECT_EQ(Texte(zeilen), (std::vector<std::string>{"Maier/MA/1a", "?/DE/2a"}));
    // A subject on a current line that has one begins a line of its own; a
    // current line without a subject takes it.
    EXPECT_TRUE(AssistDoppelklick(zeilen, *m_Schule.ma, 2));
    EXPECT_EQ(Texte(zeilen), (std::vector<std::string>{"Maier/MA/1a", "?/DE/2a", "?/MA/"}));
    zeilen.push_back({m_Schule.hugo, nullptr, "1a"});
    EXPECT_TRUE(AssistDoppelklick(zeilen, *m_Schule.de, 4));
    EXPECT_EQ(Texte(zeilen).back(), "Hugo/DE/1a");
    EXPECT_EQ(zeilen.size(), 4U);
}

TEST_F(AssistUnterrichtTest, LineChecks)
{
    const AssistZeile voll{m_Schule.hugo, m_Schule.ma, "1a"};
    const AssistZeile ohneKlasse{m_Schule.hugo, m_Schule.ma, ""};
    struct Fall {
        AssistZeilen zeilen;
        EAssistPruefung ergebnis;
    };
    const std::vector<Fall> faelle{
        {{}, EAssistPruefung::Leer},
        {{voll}, EAssistPruefung::Ok},
        {{voll, {m_Schule.maier, m_Schule.ma, "1a"}}, EAssistPruefung::Ok},
        {{voll, ohneKlasse}, EAssistPruefung::Unvollstaendig},
        {{{nullptr, m_Schule.ma, "1a"}}, EAssistPruefung::Unvollstaendig},
        {{{m_Schule.hugo, nullptr, "1a"}}, EAssistPruefung::Unvollstaendig},
        // Duplicates win over incomplete lines.
        {{ohneKlasse, voll, ohneKlasse}, EAssistPruefung::Doppelt},
    };
    for (std::size_t i = 0; i < faelle.size(); ++i) EXPECT_EQ(CheckZeilen(faelle[i].zeilen), faelle[i].ergebnis) << i;
    EXPECT_EQ(AssistZiehText({"A", "B"}), "A\nB\n");
    std::string zehn;
    for (int i = 0; i < 10; ++i) zehn += "X\n";
    EXPECT_EQ(AssistZiehText(std::vector<std::string>(10, "X")), zehn);
    EXPECT_EQ(AssistZiehText(std::vector<std::string>(11, "X")), zehn + "...");
}

// ---- lessons ---------------------------------------------------------------------------

TEST_F(AssistUnterrichtTest, ALessonIsMadeWithOneCouplingLinePerLine)
{
    AssistZeilen zeilen{{m_Schule.hugo, m_Schule.ma, "1a,1b"}, {m_Schule.maier, m_Schule.de, "2a"}};
    CAssistUnterricht unterricht(zeilen);
    int gefragt = 0;
    ASSERT_TRUE(unterricht.CreateLesson([&gefragt] { return ++gefragt, 3; }));
    EXPECT_EQ(gefragt, 1);
    EXPECT_TRUE(zeilen.empty());
    CUnt* unt = TheUntListe().GetUnt(TheUntListe().GetCount() - 1);
    ASSERT_NE(unt, nullptr);
    EXPECT_EQ(unt->m_nStunden, 3);
    EXPECT_EQ(unt->m_aKoppZeilen.size(), 2U);
    EXPECT_EQ(unt->m_nEditFlags & (CUnt::kEditPlan | CUnt::kEditGeschrieben), CUnt::kEditPlan | CUnt::kEditGeschrieben);
    EXPECT_TRUE(TheAssistUnterrichte().Enthaelt(unt->m_nNummer));

    const auto reihen = AssistUebersichtZeilen();
    ASSERT_EQ(reihen.size(), 2U);
    EXPECT_TRUE(reihen[0].bKopf);
    EXPECT_EQ(reihen[0].strNummer, std::to_string(unt->m_nNummer));
    EXPECT_EQ(reihen[0].strStunden, "3");
    EXPECT_EQ(reihen[0].strLehrer + "/" + reihen[0].strFach + "/" + reihen[0].strKlassen, "Hugo/MA/1a,1b");
    EXPECT_FALSE(reihen[1].bKopf);
    EXPECT_TRUE(reihen[1].strNummer.empty() && reihen[1].strStunden.empty());
    EXPECT_EQ(reihen[1].strLehrer + "/" + reihen[1].strFach + "/" + reihen[1].strKlassen, "Maier/DE/2a");
    EXPECT_EQ(reihen[1].pUnt, unt);
}

TEST_F(AssistUnterrichtTest, RefusedLinesStayAndCancelDiscardsThem)
{
    struct Fall {
        AssistZeilen zeilen;
        std::string meldung;
    };
    const std::vector<Fall> faelle{
        {{}, "Sie haben noch keine Elemente"},
        {{{m_Schule.hugo, m_Schule.ma, ""}}, "Die Eingaben sind unvollständig"},
        {{{m_Schule.hugo, m_Schule.ma, "1a"}, {m_Schule.hugo, m_Schule.ma, "1a"}}, "Es wurden Kopplungszeilen"},
    };
    const int vorher = TheUntListe().GetCount();
    for (const Fall& fall : faelle) {
        AssistZeilen zeilen = fall.zeilen;
        CAssistUnterricht unterricht(zeilen);
        int gefragt = 0;
        EXPECT_FALSE(unterricht.CreateLesson([&gefragt] { return ++gefragt, 2; }));
        EXPECT_EQ(gefragt, 0);
        EXPECT_EQ(zeilen.size(), fall.zeilen.size());
        EXPECT_EQ(LetzteBox().rfind(fall.meldung, 0), 0U) << LetzteBox();
    }
    AssistZeilen zeilen{{m_Schule.hugo, m_Schule.ma, "1a"}};
    CAssistUnterricht unterricht(zeilen);
    EXPECT_FALSE(unterricht.CreateLesson([] { return 0; }));
    EXPECT_TRUE(zeilen.empty());
    EXPECT_EQ(TheUntListe().GetCount(), vorher);
}

TEST_F(AssistUnterrichtTest, ALoadedLessonIsChangedAfterTheQuestionAndKeepsItsPeriods)
{
    CUnt* unt = Anlegen({{m_Schule.hugo, m_Schule.ma, "1a,1b"}, {m_Schule.maier, m_Schule.de, "2a"}}, 4);
    ASSERT_NE(unt, nullptr);
    AssistZeilen zeilen;
    CAssistUnterricht unterricht(zeilen);
    unterricht.LoadLesson(unt);
    EXPECT_EQ(unterricht.GetEditLesson(), unt);
    EXPECT_EQ(Texte(zeilen), (std::vector<std::string>{"Hugo/MA/1a,1b", "Maier/DE/2a"}));

    // No: the lines go, the lesson is forgotten and stays as it was.
    zeilen.pop_back();
    testenv::Meldungen().antwort = IDNO;
    EXPECT_FALSE(unterricht.UpdateLesson());
    EXPECT_EQ(LetzteBox(), "Soll der Unterricht " + std::to_string(unt->m_nNummer) + " geändert werden?");
    EXPECT_TRUE(zeilen.empty());
    EXPECT_EQ(unterricht.GetEditLesson(), nullptr);
    EXPECT_EQ(unt->m_aKoppZeilen.size(), 2U);

    unterricht.LoadLesson(unt);
    zeilen[1].pLe = m_Schule.schmidt;
    zeilen.push_back({m_Schule.hugo, m_Schule.sp, "2a"});
    testenv::Meldungen().antwort = IDYES;
    EXPECT_TRUE(unterricht.UpdateLesson());
    EXPECT_TRUE(zeilen.empty());
    EXPECT_EQ(unterricht.GetEditLesson(), nullptr);
    EXPECT_EQ(unt->m_nStunden, 4);
    unterricht.LoadLesson(unt);
    EXPECT_EQ(Texte(zeilen), (std::vector<std::string>{"Hugo/MA/1a,1b", "Schmidt/DE/2a", "Hugo/SP/2a"}));
    EXPECT_EQ(AssistUebersichtZeilen().size(), 3U);
}

TEST_F(AssistUnterrichtTest, TheOverviewListsOnlyTheWizardsLessonsHighestFirst)
{
    CUnt* fremd = CUnt::InsertNew(std::make_unique<CUnt>(), -1, m_Schule.hugo, m_Schule.de, m_Schule.k1a);
    ASSERT_NE(fremd, nullptr);
    CUnt* erster = Anlegen({{m_Schule.hugo, m_Schule.ma, "1a"}}, 2);
    CUnt* zweiter = Anlegen({{m_Schule.maier, m_Schule.de, "1b"}}, 1);
    ASSERT_TRUE(erster != nullptr && zweiter != nullptr);
    // A lesson the wizard only changed stays out.
    AssistZeilen zeilen;
    CAssistUnterricht unterricht(zeilen);
    unterricht.LoadLesson(fremd);
    testenv::Meldungen().antwort = IDYES;
    ASSERT_TRUE(unterricht.UpdateLesson());

    auto reihen = AssistUebersichtZeilen();
    ASSERT_EQ(reihen.size(), 2U);
    EXPECT_EQ(reihen[0].pUnt, zweiter);
    EXPECT_EQ(reihen[1].pUnt, erster);

    // Delete: No keeps it, Yes deletes it; a lesson numbered 0 never goes.
    testenv::Meldungen().antwort = IDNO;
    EXPECT_FALSE(AssistUnterrichtLoeschen(zweiter));
    EXPECT_EQ(LetzteBox(), "Unterricht löschen ?\n" + std::to_string(zweiter->m_nNummer));
    testenv::Meldungen().antwort = IDYES;
    EXPECT_TRUE(AssistUnterrichtLoeschen(zweiter));
    EXPECT_TRUE(zweiter->IsGeloescht());
    ASSERT_EQ(AssistUebersichtZeilen().size(), 1U);
    testenv::Meldungen().Clear();
    const int nummer = erster->m_nNummer;
    erster->m_nNummer = 0;
    EXPECT_FALSE(AssistUnterrichtLoeschen(erster));
    EXPECT_FALSE(AssistUnterrichtLoeschen(nullptr));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    erster->m_nNummer = nummer;

    // Another data file: the list starts again.
    TheAssistUnterrichte().Leeren();
    EXPECT_TRUE(AssistUebersichtZeilen().empty());
}

// ---- core times --------------------------------------------------------------------------

class AssistKernzeitTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetZeitraster(5, 10);
    }
    void TearDown() override
    {
        TheZeitraster().m_nErsteNummer = 1;
        testenv::Meldungen().antwort = IDOK;
        SchulTest::TearDown();
    }
    static int Kernstunden(const CElement& klasse)
    {
        int anzahl = 0;
        for (int pos = 1; pos <= TheZeitraster().GetStunden(); ++pos) anzahl += klasse.m_Zeitwunsch.Get(pos) == AssistKernwert;
        return anzahl;
    }
    static std::string Text(const CElement& klasse)
    {
        return KernzeitText(KernzeitBereich(klasse, TheZeitraster()), TheZeitraster());
    }
};

TEST_F(AssistKernzeitTest, RangesAreWrittenShownAndCleared)
{
    struct Fall {
        int tage;
        int von;
        int bis;
        int kern;
        std::string text;
    };
    const std::vector<Fall> faelle{
        {5, 1, 4, 20, "1 - 4"},
        {5, 3, 10, 40, "3 - 10"},  // reaching the last period of the day
        {5, 10, 10, 5, ""},        // five core slots are no core time
        {2, 1, 4, 8, ""},          // nor are eight
        {2, 1, 5, 10, "1 - 5"},    // ten are
        {5, 5, 4, 0, ""},          // a reversed range marks nothing
    };
    for (const Fall& fall : faelle) {
        testenv::SetZeitraster(fall.tage, 10);
        CElement& klasse = *m_Schule.k1a;
        klasse.m_Zeitwunsch.Empty();
        SetKernzeit(klasse, TheZeitraster(), fall.von, fall.bis);
        EXPECT_EQ(Kernstunden(klasse), fall.kern) << fall.von << "-" << fall.bis;
        EXPECT_EQ(Text(klasse), fall.text) << fall.von << "-" << fall.bis;
        // Delete clears the shown range only.
        EXPECT_EQ(CAssistKernzeiten::Entfernen(klasse, Text(klasse)), !fall.text.empty());
        EXPECT_EQ(Kernstunden(klasse), fall.text.empty() ? fall.kern : 0);
    }
    // Core slots only at the end of the week still show where they end.
    testenv::SetZeitraster(5, 10);
    m_Schule.k1b->m_Zeitwunsch.Empty();
    for (int pos = 41; pos <= 50; ++pos) m_Schule.k1b->m_Zeitwunsch.Set(pos, AssistKernwert);
    EXPECT_EQ(Text(*m_Schule.k1b), "1 - 10");
}

int g_nKernGeaendert = 0;

TEST_F(AssistKernzeitTest, ApplyingAndDeletingMarkTheDocumentModified)
{
    const DokumentGeaendertFn vorher = SetDokumentGeaendertFn([] { ++g_nKernGeaendert; });
    g_nKernGeaendert = 0;
    CAssistKernzeiten seite;
    seite.OnFromChange(0);
    seite.OnToChange(3);
    testenv::Meldungen().antwort = IDYES;
    CElement& klasse = *m_Schule.k1a;
    klasse.m_Zeitwunsch.Empty();
    EXPECT_TRUE(seite.Eintragen({{&klasse, ""}}, false));
    EXPECT_EQ(g_nKernGeaendert, 1);
    EXPECT_FALSE(CAssistKernzeiten::Entfernen(*m_Schule.k1b, ""));
    EXPECT_EQ(g_nKernGeaendert, 1);
    EXPECT_TRUE(CAssistKernzeiten::Entfernen(klasse, Text(klasse)));
    EXPECT_EQ(g_nKernGeaendert, 2);
    SetDokumentGeaendertFn(vorher);
}

TEST_F(AssistKernzeitTest, ApplyingClearsTheShownRangeFirstAndAsks)
{
    CAssistKernzeiten seite;
    CElement& klasse = *m_Schule.k1a;
    klasse.m_Zeitwunsch.Empty();
    EXPECT_FALSE(seite.Eintragen({{&klasse, ""}}, true));
    EXPECT_EQ(LetzteBox().rfind("Bevor Sie Zeitwünsche eintragen können", 0), 0U);
    seite.OnFromChange(0);
    seite.OnToChange(3);
    EXPECT_FALSE(seite.Eintragen({}, true));
    EXPECT_EQ(LetzteBox().rfind("Bevor Sie Zeitwünsche für bestimmte Klassen", 0), 0U);
    testenv::Meldungen().antwort = IDNO;
    EXPECT_FALSE(seite.Eintragen({{&klasse, ""}}, false));
    EXPECT_EQ(LetzteBox(), "Wollen Sie von Stunde 1 bis Stunde 4 Zeitwünsche für die Klassen eintragen?");
    EXPECT_EQ(Kernstunden(klasse), 0);

    testenv::Meldungen().antwort = IDYES;
    EXPECT_TRUE(seite.Eintragen({{&klasse, ""}, {m_Schule.k1b, ""}}, false));
    EXPECT_EQ(Text(klasse), "1 - 4");
    EXPECT_EQ(Text(*m_Schule.k1b), "1 - 4");
    // Another request inside the shown range is cleared with it.
    klasse.m_Zeitwunsch.Set(11, 2);
    seite.OnFromChange(1);
    seite.OnToChange(4);
    EXPECT_TRUE(seite.Eintragen({{&klasse, "1 - 4"}}, true));
    EXPECT_EQ(Text(klasse), "2 - 5");
    EXPECT_EQ(klasse.m_Zeitwunsch.Get(1), 0);
    EXPECT_EQ(klasse.m_Zeitwunsch.Get(11), 0);
    EXPECT_EQ(Kernstunden(klasse), 20);
}

TEST_F(AssistKernzeitTest, WithPeriodZeroTheLabelsAreShownAndTheIndexesWritten)
{
    TheZeitraster().m_nErsteNummer = 0;
    CAssistKernzeiten seite;
    seite.OnFromChange(0);  // label 0, index 1
    seite.OnToChange(3);    // label 3, index 4
    testenv::Meldungen().antwort = IDYES;
    CElement& klasse = *m_Schule.k1a;
    klasse.m_Zeitwunsch.Empty();
    EXPECT_TRUE(seite.Eintragen({{&klasse, ""}}, false));
    EXPECT_EQ(LetzteBox(), "Wollen Sie von Stunde 0 bis Stunde 3 Zeitwünsche für die Klassen eintragen?");
    EXPECT_EQ(Kernstunden(klasse), 20);
    EXPECT_EQ(klasse.m_Zeitwunsch.Get(1), AssistKernwert);
    EXPECT_EQ(Text(klasse), "0 - 3");
    const SKernBereich bereich = ParseKernzeit("0 - 3", TheZeitraster());
    EXPECT_EQ(bereich.nVon, 1);
    EXPECT_EQ(bereich.nBis, 4);
    EXPECT_TRUE(CAssistKernzeiten::Entfernen(klasse, "0 - 3"));
    EXPECT_EQ(Kernstunden(klasse), 0);
    EXPECT_FALSE(ParseKernzeit("", TheZeitraster()).Gesetzt());
}

}  // namespace
