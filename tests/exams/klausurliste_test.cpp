// The exam print lists 200 to 204 over a small school: their columns,
// blocks, exam choice and HTML index names, and the print choice that makes
// them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/datum.h"
#include "exams/klausur.h"
#include "exams/klausurdienste.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/untschueler.h"
#include "model/wal.h"
#include "report/klausurdruck.h"
#include "report/klausurliste.h"
#include "report/listehtml.h"
#include "support/fixture.h"
#include "support/stundeneintrag.h"
#include "support/htmldienste.h"
#include "support/htmlleser.h"
#include "support/listenzeilen.h"
#include "support/testenv.h"
#include "../model/studentschule.h"

namespace {

using studentschule::NeuerStudent;

// The timetable entries of one day and period as substitution planning
// would collect them.
class DruckListeStunden final : public IKlausurDienste {
public:
    void KlausurEntfernen(int) override {}
    void KlausurNummerAendern(int, int, int, int, int, const CFa*) override {}
    void EntfallAnlegen(int, int, CUnt*, CLe*) override {}
    void SammleStundenEintraege(int tag, int stunde, std::vector<CStundenEintrag>& liste) override
    {
        if (tag == nTag && stunde == nStunde) liste = eintraege;
    }
    int nTag = 0;
    int nStunde = 0;
    std::vector<CStundenEintrag> eintraege;
};

// The header cells printed with the block starts: "label value" per group.
std::vector<std::string> DruckKopfBlockTexte(const CListe& liste)
{
    std::vector<std::string> texte;
    for (const auto& zeile : liste.TeilAt(1).kopfZeilen) {
        if (zeile->pGruppe == nullptr || zeile->pGruppe->nArt == 8 || zeile->texte.empty()) continue;
        std::string text;
        for (const CListeZellText& t : zeile->texte) text += (text.empty() ? "" : " ") + t.strText;
        texte.push_back(text);
    }
    return texte;
}

// The lines that start a block.
std::vector<int> DruckBlockAnfaenge(const CListe& liste)
{
    std::vector<int> anfaenge;
    for (std::size_t i = 0; i < liste.m_zeilen.size(); ++i) {
        if ((liste.m_zeilen[i]->nFlags & liste::kZeileTeilKopfVerlangt) != 0) anfaenge.push_back(static_cast<int>(i));
    }
    return anfaenge;
}

class KlausurDruckListeTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        fixture::KursKlassen(m_Schule);
        m_nMontag = testenv::Datum(20241007).GetTag();
        m_pMa = &m_Kurse.Neu(10, 4, m_Schule.ma, {m_Schule.k1a, m_Schule.k1b});
        m_pDe = &m_Kurse.Neu(11, 3, m_Schule.de, {m_Schule.k1a});
        m_pEva = NeuerStudent("Eva", m_Schule.k1a);
        m_pOtto = NeuerStudent("Otto", m_Schule.k1b);
        m_pUli = NeuerStudent("Uli", m_Schule.k2a);
        Waehlt(*m_pEva, *m_pMa, m_Schule.ma, "S");
        Waehlt(*m_pEva, *m_pDe, m_Schule.de, "L");
        Waehlt(*m_pOtto, *m_pMa, m_Schule.ma, "L");
        CKlausurListe& liste = TheKlausurListe();
        m_pMathe = liste.NeueKlausur("Mathe", m_nMontag, 2, 3);
        m_pMathe->m_strText = "Analysis";
        m_pMathe->m_aKurse = {CKlausurKurs(m_pMa, m_Schule.ma, 0), CKlausurKurs(m_pDe, m_Schule.de, 0)};
        m_pMathe->m_apStudenten = {m_pEva, m_pOtto};
        m_pMathe->AddLehrer(0, m_Schule.hugo);
        m_pMathe->AddLehrer(1, m_Schule.maier);
        m_pMathe->AddRaum(0, m_Schule.r101);
        m_pLeer = liste.NeueKlausur("Leer", m_nMontag + 1, 1, 1);
        m_pWeg = liste.NeueKlausur("Weg", m_nMontag + 2, 1, 1);
        m_pWeg->m_bGeloescht = true;
    }
    void TearDown() override
    {
        CKlausurListe& liste = TheKlausurListe();
        liste.DeleteAll();
        liste.SetKonfliktModus(0);
        liste.m_pKlasse = nullptr;
        liste.m_nJahrgang = 0;
        liste.m_ZeitraumVon = CDatum();
        liste.m_ZeitraumBis = CDatum();
        liste.EinstellungenZuruecksetzen();
        SetKlausurDienste(nullptr);
        SchulTest::TearDown();
    }
    static void Waehlt(CStudent& student, CUnt& kurs, CFa* fach, const std::string& mark)
    {
        CWal* wal = student.AddWahl(-1);
        wal->m_pKurs = &kurs;
        wal->m_pFa = fach;
        wal->m_strText = mark;
        if (kurs.m_pSchueler != nullptr) kurs.m_pSchueler->m_apStudenten.push_back(&student);
    }
    static std::unique_ptr<CKlausurListeBericht> Erstellt(int nummer)
    {
        auto bericht = KlausurBerichtErzeugen(nummer, TheKlausurListe());
        bericht->Erstellen();
        return bericht;
    }

    studentschule::Kurse m_Kurse;
    int m_nMontag = 0;
    CUnt* m_pMa = nullptr;
    CUnt* m_pDe = nullptr;
    CStudent* m_pEva = nullptr;
    CStudent* m_pOtto = nullptr;
    CStudent* m_pUli = nullptr;
    CKlausur* m_pMathe = nullptr;
    CKlausur* m_pLeer = nullptr;
    CKlausur* m_pWeg = nullptr;
};

TEST_F(KlausurDruckListeTest, FactoryMakesTheFiveListsWithTheirTitles)
{
    const std::vector<std::string> titel{"Klausur-Eingaben", "Klausur-Studentenliste", "Konfliktkurs-Liste",
                                         "Konfliktkurs-Studenten-Liste", "Studenten-Klausur-Liste"};
    for (int nummer = 200; nummer <= 204; ++nummer) {
        auto bericht = KlausurBerichtErzeugen(nummer, TheKlausurListe());
        ASSERT_NE(bericht, nullptr) << nummer;
        EXPECT_EQ(bericht->m_strTitel, titel[static_cast<std::size_t>(nummer - 200)]);
        EXPECT_EQ(bericht->GetUntNummer(), 1);
    }
    EXPECT_EQ(KlausurBerichtErzeugen(199, TheKlausurListe()), nullptr);
    EXPECT_EQ(KlausurBerichtErzeugen(205, TheKlausurListe()), nullptr);
    TheKlausurListe().m_bMitUntNummer = false;
    EXPECT_EQ(KlausurBerichtErzeugen(200, TheKlausurListe())->GetUntNummer(), 0);
}

TEST_F(KlausurDruckListeTest, EntryListOneLinePerExamThroughTheFilters)
{
    CKlausurListe& liste = TheKlausurListe();
    auto bericht = Erstellt(200);
    EXPECT_EQ(ListenZeilen(*bericht, 10),
              (std::vector<std::string>{"Mathe|7.10.2024|2|3|MA/10, DE/11|Analysis|2|Hugo, Maier|R101|1a, 1b",
                                        "Leer|8.10.2024|1|1|||0|||"}));
    // Without lesson numbers; the class and grade filters pass an exam
    // without students.
    liste.m_bMitUntNummer = false;
    liste.m_pKlasse = m_Schule.k1b;
    EXPECT_EQ(ListenZeilen(*Erstellt(200), 5),
              (std::vector<std::string>{"Mathe|7.10.2024|2|3|MA, DE", "Leer|8.10.2024|1|1|"}));
    liste.m_pKlasse = m_Schule.k2a;
    EXPECT_EQ(ListenZeilen(*Erstellt(200), 1), std::vector<std::string>{"Leer"});
    liste.m_pKlasse = nullptr;
    liste.m_nJahrgang = 2;
    EXPECT_EQ(ListenZeilen(*Erstellt(200), 1), std::vector<std::string>{"Leer"});
    liste.m_nJahrgang = 0;
    liste.m_ZeitraumVon = CDatum::FromTag(m_nMontag + 1);
    liste.m_ZeitraumBis = CDatum::FromTag(m_nMontag + 5);
    EXPECT_EQ(ListenZeilen(*Erstellt(200), 1), std::vector<std::string>{"Leer"});
}

TEST_F(KlausurDruckListeTest, StudentListBlocksPerExamWithTheStudentsCourses)
{
    m_pMathe->m_strStatistik = "S";
    auto bericht = Erstellt(201);
    // Eva takes both courses but only MA with the mark; the exam without
    // students prints its block with one empty line.
    EXPECT_EQ(ListenZeilen(*bericht, 3), (std::vector<std::string>{"Eva|1a|MA", "Otto|1b|", "||"}));
    EXPECT_EQ(DruckBlockAnfaenge(*bericht), (std::vector<int>{0, 2}));
    EXPECT_EQ(bericht->m_zeilen[2]->nFlags & liste::kZeileTeilKopfVerlangt, liste::kZeileTeilKopfVerlangt);
    EXPECT_EQ(DruckKopfBlockTexte(*bericht),
              (std::vector<std::string>{"Klausur Mathe", "Datum 7.10.2024, 2 - 3 Stunde", "Kurse MA/10, DE/11",
                                        "Klausur Leer", "Datum 8.10.2024, 1 - 1 Stunde", "Kurse"}));
}

// Written as HTML, each exam of list 201 has an index entry named by its
// running number; list 200 records one entry without name.
TEST_F(KlausurDruckListeTest, HtmlIndexNamesAndPages)
{
    HtmlTestDienste dienste;
    dienste.ziel = CHtmlZiel{"", "klausur"};
    dienste.speicher = true;
    auto bericht = KlausurBerichtErzeugen(201, TheKlausurListe());
    ASSERT_EQ(bericht->StartHtml({}), 1);
    bericht->Erstellen();
    ASSERT_NE(bericht->m_pHtml, nullptr);
    EXPECT_EQ(bericht->m_pHtml->indexNamen, (std::vector<std::string>{"K001", "K002"}));
    WriteListeHtml(*bericht);
    ASSERT_TRUE(EndListeHtml(*bericht));
    std::string alles;
    for (const auto& [datei, inhalt] : dienste.seiten) {
        const GeleseneHtmlSeite seite = HtmlLesen(inhalt);
        EXPECT_TRUE(seite.fehler.empty()) << datei;
        alles += seite.text;
    }
    for (const std::string text : {"Mathe", "Eva", "Otto", "1b", "Leer"}) {
        EXPECT_NE(alles.find(text), std::string::npos) << text;
    }

    HtmlTestDienste eingaben;
    eingaben.ziel = CHtmlZiel{"", "eingaben"};
    eingaben.speicher = true;
    auto liste200 = KlausurBerichtErzeugen(200, TheKlausurListe());
    ASSERT_EQ(liste200->StartHtml({}), 1);
    liste200->Erstellen();
    EXPECT_EQ(liste200->m_pHtml->indexNamen.size(), 1U);
    WriteListeHtml(*liste200);
    ASSERT_TRUE(EndListeHtml(*liste200));
    ASSERT_FALSE(eingaben.seiten.empty());
    const GeleseneHtmlSeite seite = HtmlLesen(eingaben.seiten.begin()->second);
    EXPECT_NE(seite.text.find("Analysis"), std::string::npos);
}

TEST_F(KlausurDruckListeTest, ConflictListsWalkTheFilteredExamsWhenNothingIsChosen)
{
    DruckListeStunden stunden;
    SetKlausurDienste(&stunden);
    // Sport has no student list: the writing students are found through
    // its classes, while none is counted as its course student.
    CUnt& sp = m_Kurse.Neu(12, 2, m_Schule.sp, {m_Schule.k1a, m_Schule.k1b}, false);
    m_pMa->m_apLe = {m_Schule.hugo};
    m_pMa->m_aKoppZeilen[0].m_nLeIndex = 1;
    stunden.nTag = m_nMontag;
    stunden.nStunde = 3;
    stunden.eintraege = {TestEintrag(m_pMa, m_Schule.hugo, m_Schule.ma, 0), TestEintrag(&sp, nullptr, m_Schule.sp, 0)};
    CKlausurListe& liste = TheKlausurListe();
    ASSERT_TRUE(liste.m_apAuswahl.empty());

    auto kurse = Erstellt(202);
    EXPECT_EQ(ListenZeilen(*kurse, 7), (std::vector<std::string>{"7.10.2024|3|MA/10|Victor Hugo|2|2|0",
                                                                 "7.10.2024|3|SP/12||0|2|-2"}));
    auto studenten = Erstellt(203);
    EXPECT_EQ(ListenZeilen(*studenten, 2), (std::vector<std::string>{"Eva|1a", "Otto|1b", "Eva|1a", "Otto|1b"}));
    EXPECT_EQ(DruckBlockAnfaenge(*studenten), (std::vector<int>{0, 2}));
    EXPECT_EQ(DruckKopfBlockTexte(*studenten),
              (std::vector<std::string>{"Datum 7.10.2024, 3. Stunde", "Kurs MA (10)", "Lehrer Victor Hugo",
                                        "Datum 7.10.2024, 3. Stunde", "Kurs SP (12)", "Lehrer"}));
    const auto& titel = studenten->TeilAt(0).kopfZeilen;
    ASSERT_FALSE(titel.empty());
    EXPECT_EQ(titel.front()->texte.front().strText, "Studenten, die aufgrund einer Klausur abwesend sind");

    // A chosen exam without conflicts: only headings; without lesson numbers
    // the subject alone.
    liste.m_apAuswahl = {m_pLeer};
    EXPECT_TRUE(Erstellt(202)->m_zeilen.empty());
    liste.m_apAuswahl.clear();
    liste.m_bMitUntNummer = false;
    EXPECT_EQ(ListenZeilen(*Erstellt(202), 3), (std::vector<std::string>{"7.10.2024|3|MA", "7.10.2024|3|SP"}));
    // From the exam matrix (mode 1) an emptied selection has no conflicts.
    liste.SetKonfliktModus(1);
    EXPECT_TRUE(Erstellt(202)->m_zeilen.empty());
    EXPECT_TRUE(Erstellt(203)->m_zeilen.empty());
    liste.SetKonfliktModus(0);
}

TEST_F(KlausurDruckListeTest, StudentExamListCoversTheMarkedClasses)
{
    m_Schule.k2a->m_nKlaFlagsC = 0;  // no course students
    auto bericht = Erstellt(204);
    // Otto's and Eva's blocks; Uli's class is not marked, and a student
    // without exams prints nothing.
    EXPECT_EQ(ListenZeilen(*bericht, 7),
              (std::vector<std::string>{"Mathe|MA, DE|7.10.2024|2|3|R101|Hugo, Maier", "Mathe|MA|7.10.2024|2|3|R101|Hugo, Maier"}));
    EXPECT_EQ(DruckBlockAnfaenge(*bericht), (std::vector<int>{0, 1}));
    std::vector<std::string> koepfe;
    for (const auto& zeile : bericht->TeilAt(1).kopfZeilen) {
        if (zeile->pGruppe != nullptr && zeile->pGruppe->nArt != 8 && !zeile->texte.empty()) {
            koepfe.push_back(zeile->texte[0].strText + "/" + zeile->texte[1].strText);
        }
    }
    EXPECT_EQ(koepfe, (std::vector<std::string>{"Klasse: 1a/Eva", "Klasse: 1b/Otto"}));

    // The grade filter keeps grade 1; the class filter names one class, marked
    // or not.
    CKlausurListe& liste = TheKlausurListe();
    liste.m_nJahrgang = 2;
    EXPECT_TRUE(Erstellt(204)->m_zeilen.empty());
    liste.m_nJahrgang = 0;
    liste.m_pKlasse = m_Schule.k1b;
    EXPECT_EQ(ListenZeilen(*Erstellt(204), 1), std::vector<std::string>{"Mathe"});

    // As HTML a student without exams gets a page that says so.
    liste.m_pKlasse = m_Schule.k2a;
    HtmlTestDienste dienste;
    dienste.ziel = CHtmlZiel{"", "studenten"};
    dienste.speicher = true;
    auto html = KlausurBerichtErzeugen(204, liste);
    ASSERT_EQ(html->StartHtml({}), 1);
    html->Erstellen();
    EXPECT_EQ(html->m_pHtml->indexNamen, std::vector<std::string>{"Uli"});
    EXPECT_EQ(ListenZeilen(*html, 1), std::vector<std::string>{"Keine Klausur"});
    WriteListeHtml(*html);
    EXPECT_TRUE(EndListeHtml(*html));
}

// The print dialog as a test answers it.
class DruckDialogFake final : public IKlausurDruckDialog {
public:
    DruckDialogFake() : m_pVorher(SetKlausurDruckDialog(this)) {}
    ~DruckDialogFake() override { SetKlausurDruckDialog(m_pVorher); }
    DruckDialogFake(const DruckDialogFake&) = delete;
    DruckDialogFake& operator=(const DruckDialogFake&) = delete;
    int Ausfuehren(CKlausurDruckWahl& wahl, CKlausurListe&) override
    {
        gezeigt = wahl;
        ++aufrufe;
        wahl = antwortWahl;
        return antwort;
    }
    int antwort = kKlausurDruckOk;
    CKlausurDruckWahl antwortWahl;
    CKlausurDruckWahl gezeigt;
    int aufrufe = 0;

private:
    IKlausurDruckDialog* m_pVorher;
};

TEST_F(KlausurDruckListeTest, PrintChoiceTakesTheDialogsListAndOptions)
{
    CKlausurListe& liste = TheKlausurListe();
    DruckDialogFake dialog;
    std::unique_ptr<CBericht> bericht;

    // Cancelled: nothing made, nothing taken.
    dialog.antwort = 0;
    dialog.antwortWahl = CKlausurDruckWahl{200, false, {2, 1, 5}};
    EXPECT_EQ(liste.Drucken(202, true, bericht), 0);
    EXPECT_EQ(bericht, nullptr);
    EXPECT_EQ(dialog.gezeigt.nListe, 202);
    EXPECT_TRUE(liste.m_bMitUntNummer);
    EXPECT_EQ(liste.m_nBeschriftung, 0);

    // Started for 202, switched to 200 in the dialog: list 200 with the options.
    dialog.antwort = kKlausurDruckOk;
    EXPECT_EQ(liste.Drucken(202, true, bericht), 1);
    auto* eingaben = dynamic_cast<CKlausurEingabenBericht*>(bericht.get());
    ASSERT_NE(eingaben, nullptr);
    EXPECT_EQ(eingaben->GetUntNummer(), 0);
    EXPECT_FALSE(liste.m_bMitUntNummer);
    EXPECT_EQ(liste.m_nBeschriftung, 2);
    EXPECT_EQ(liste.m_nBeschriftungJedeSeite, 1);
    EXPECT_EQ(liste.m_nDruckWert3, 5);
    EXPECT_EQ(eingaben->m_nHtmlModus, 0);

    // Without the dialog the caller's list; a number outside 200-204 gives none.
    EXPECT_EQ(liste.Drucken(203, false, bericht), 1);
    EXPECT_NE(dynamic_cast<CKonfliktStudentenBericht*>(bericht.get()), nullptr);
    EXPECT_EQ(dialog.aufrufe, 2);
    EXPECT_EQ(liste.Drucken(205, false, bericht), 0);
    EXPECT_EQ(bericht, nullptr);

    // The HTML button starts the list as HTML.
    HtmlTestDienste dienste;
    dienste.ziel = CHtmlZiel{"", "klausur"};
    dienste.speicher = true;
    dialog.antwort = kKlausurDruckHtml;
    dialog.antwortWahl = CKlausurDruckWahl{204, true, {0, 0, 0}};
    EXPECT_EQ(liste.Drucken(200, true, bericht), 1);
    ASSERT_NE(dynamic_cast<CStudentKlausurBericht*>(bericht.get()), nullptr);
    EXPECT_NE(bericht->m_nHtmlModus, 0);
    EXPECT_TRUE(EndListeHtml(*bericht));
    // HTML output that cannot start gives no report.
    dienste.ziel.reset();
    dienste.speicher = false;
    EXPECT_EQ(liste.Drucken(200, true, bericht), 0);
    EXPECT_EQ(bericht, nullptr);
}

}  // namespace
