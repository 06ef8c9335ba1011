#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch.h"
#include "app/batchumgebung.h"
#include "base/winstil.h"
#include "document/hdoc.h"
#include "interfaces/estat/estatdaten.h"
#include "model/periodenverw.h"
#include "planning/planbefund.h"
#include "publishing/infoausgabe.h"
#include "settings/assistent_zeilen.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

std::string InhaltBatch(const fs::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// Records every call and answers with the results set up for it.
class CAufzeichnendeAktionen final : public IBatchAktionen {
public:
    CBatchErgebnis Export(int nummer, const std::string& pfad) override
    {
        return Aufzeichnen("exp " + std::to_string(nummer) + " " + pfad, nummer);
    }
    CBatchErgebnis Import(int nummer, const std::string& pfad, char trenner) override
    {
        // A successful import changes the school.
        if (CHDoc* doc = CHDoc::GetAktuell()) doc->SetModifiedFlag();
        return Aufzeichnen("imp " + std::to_string(nummer) + " " + pfad + " " + trenner, nummer);
    }
    CBatchErgebnis Html(const std::string& ordner, int profil) override
    {
        return Aufzeichnen("html " + ordner + " " + std::to_string(profil), profil);
    }
    CBatchErgebnis Xml(const std::string& pfad) override { return Aufzeichnen("xml " + pfad, 0); }

    std::vector<std::string> aufrufe;
    // The answer for one number; every other one is done.
    int nummer = -99;
    CBatchErgebnis::Status status = CBatchErgebnis::kErledigt;
    // The answer of every number but `nummer`.
    CBatchErgebnis::Status sonst = CBatchErgebnis::kErledigt;

private:
    CBatchErgebnis Aufzeichnen(std::string aufruf, int n)
    {
        aufrufe.push_back(std::move(aufruf));
        return {n == nummer ? status : sonst, "it went wrong"};
    }
};

class Batch : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Ordner = testenv::FreshDir("batch");
        m_Datei = m_Ordner / "schule.kvn";
        std::ofstream(m_Datei, std::ios::binary) << "AA01 kv-Horix    2006\r\nRM1   x\r\n";
        m_Vorher = InhaltBatch(m_Datei);
        m_Import = m_Ordner / "KVU003.TXT";
        std::ofstream(m_Import) << "1;2;3\n";
    }

    // Opens the school as start-up does, then runs the options.
    std::optional<int> Lauf(const std::vector<std::string>& argumente, bool oeffnen = true)
    {
        const CKommandozeile k = ParseKommandozeile(argumente);
        CBatchUmgebung umgebung(k.optionen.m_bNurLesen != 0);
        const CUmgebungInstallation installation(umgebung);
        m_pDoc.reset();
        if (oeffnen) {
            m_pDoc = std::make_unique<CHDoc>();
            EXPECT_TRUE(m_pDoc->OnOpenDocument(m_Datei));
            m_pDoc->SetPathName(m_Datei);
        }
        m_Fehler.str({});
        return RunBatchAction(k.optionen, m_Aktionen, m_Fehler);
    }

    [[nodiscard]] bool Gespeichert() const { return InhaltBatch(m_Datei) != m_Vorher; }

    fs::path m_Ordner;
    fs::path m_Datei;
    fs::path m_Import;
    std::string m_Vorher;
    std::unique_ptr<CHDoc> m_pDoc;
    CAufzeichnendeAktionen m_Aktionen;
    std::ostringstream m_Fehler;
};

using Aufrufe = std::vector<std::string>;

TEST_F(Batch, NoActionLeavesTheDocumentOpen)
{
    EXPECT_FALSE(Lauf({"--ro", "--date=20061024"}).has_value());
    EXPECT_EQ(CHDoc::GetAktuell(), m_pDoc.get());
    EXPECT_TRUE(m_Aktionen.aufrufe.empty());
}

TEST_F(Batch, ExportOfOneOrEveryInterface)
{
    EXPECT_EQ(Lauf({"--exp3=/out/kvu.txt"}), kBatchErledigt);
    EXPECT_EQ(m_Aktionen.aufrufe, Aufrufe{"exp 3 /out/kvu.txt"});
    // The document is closed after the action.
    EXPECT_EQ(CHDoc::GetAktuell(), nullptr);

    for (const char* option : {"--exp*=/out", "--exp*=/out/"}) {
        m_Aktionen.aufrufe.clear();
        EXPECT_EQ(Lauf({option}), kBatchErledigt);
        ASSERT_EQ(m_Aktionen.aufrufe.size(), 19U);
        EXPECT_EQ(m_Aktionen.aufrufe.front(), "exp 1 /out/");
        EXPECT_EQ(m_Aktionen.aufrufe.back(), "exp 19 /out/");
    }
    // No folder: each export takes its default folder, never the root.
    for (const char* option : {"--exp*", "--exp*="}) {
        m_Aktionen.aufrufe.clear();
        EXPECT_EQ(Lauf({option}), kBatchErledigt);
        ASSERT_EQ(m_Aktionen.aufrufe.size(), 19U) << option;
        EXPECT_EQ(m_Aktionen.aufrufe.front(), "exp 1 ") << option;
    }
    EXPECT_FALSE(Gespeichert());
}

TEST_F(Batch, ExportFailuresAndMissingNumber)
{
    // One failing interface of "*": the others still run, the run fails.
    m_Aktionen.nummer = 5;
    m_Aktionen.status = CBatchErgebnis::kFehler;
    EXPECT_EQ(Lauf({"--exp*=/out"}), kBatchFehler);
    EXPECT_EQ(m_Aktionen.aufrufe.size(), 19U);
    EXPECT_NE(m_Fehler.str().find("it went wrong"), std::string::npos);

    // Without a number nothing is exported, and the run says so.
    m_Aktionen.aufrufe.clear();
    EXPECT_EQ(Lauf({"--exp=/out"}), kBatchNichtsZuTun);
    EXPECT_TRUE(m_Aktionen.aufrufe.empty());
    EXPECT_FALSE(m_Fehler.str().empty());
}

TEST_F(Batch, HtmlProfileOutsideOneToEightIsTheFirst)
{
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"--html=/www,2", "html /www 2"}, {"--html=/www,8", "html /www 8"}, {"--html=/www", "html /www 1"},
        {"--html=/www,9", "html /www 1"}, {"--html=/www,-3", "html /www 1"}, {"--html", "html  1"},
    };
    for (const auto& [option, aufruf] : faelle) {
        m_Aktionen.aufrufe.clear();
        EXPECT_EQ(Lauf({option}, false), kBatchErledigt);
        EXPECT_EQ(m_Aktionen.aufrufe, Aufrufe{aufruf});
    }
    m_Aktionen.aufrufe.clear();
    EXPECT_EQ(Lauf({"--xml=/tmp/t.xml,4"}, false), kBatchErledigt);
    EXPECT_EQ(m_Aktionen.aufrufe, Aufrufe{"xml /tmp/t.xml"});
}

TEST_F(Batch, UnbuiltSubsystemFailsLoudlyOnce)
{
    m_Aktionen.sonst = CBatchErgebnis::kNichtVorhanden;
    for (const char* option : {"--exp*=/out", "--imp*", "--html=/www", "--xml=/x"}) {
        SCOPED_TRACE(option);
        m_Aktionen.aufrufe.clear();
        EXPECT_EQ(Lauf({option}), kBatchNichtVorhanden);
        EXPECT_EQ(m_Aktionen.aufrufe.size(), 1U);
        EXPECT_EQ(m_Fehler.str(), "horix: it went wrong\n");
        EXPECT_FALSE(Gespeichert());
    }
    // The actions of this build: an XML file that cannot be written fails
    // the run; the HTML output needs a defined static profile.
    std::ostringstream fehler;
    EXPECT_EQ(RunBatchAction(ParseKommandozeile({"--xml=/fehlt/x.xml"}).optionen, StandardBatchAktionen(), fehler),
              kBatchFehler);
    EXPECT_EQ(fehler.str(), "horix: Nicht spezifizierter Fehler: /fehlt/x.xml\n");
    std::ostringstream html;
    EXPECT_NE(RunBatchAction(ParseKommandozeile({"--html=/www"}).optionen, StandardBatchAktionen(), html),
              kBatchErledigt);
    EXPECT_EQ(html.str(), "horix: kein statisches Info-Profil ist festgelegt; nichts geschrieben\n");
}

TEST_F(Batch, ImportSavesTheDataFile)
{
    const std::string option = "--imp3=" + m_Import.string();
    EXPECT_EQ(Lauf({option}), kBatchErledigt);
    EXPECT_EQ(m_Aktionen.aufrufe, Aufrufe{"imp 3 " + m_Import.string() + " ,"});
    EXPECT_TRUE(Gespeichert());
    EXPECT_TRUE(m_Fehler.str().empty());
}

TEST_F(Batch, ImportOfEveryInterfaceSkipsMissingDefaultFiles)
{
    m_Aktionen.nummer = 7;
    m_Aktionen.status = CBatchErgebnis::kErledigt;
    m_Aktionen.sonst = CBatchErgebnis::kKeineDatei;
    EXPECT_EQ(Lauf({"--imp*"}), kBatchErledigt);
    ASSERT_EQ(m_Aktionen.aufrufe.size(), 19U);
    // The master data first (departments, rooms and subjects before the
    // classes and teachers that name them), then the lessons and the
    // timetable that places them, then what refers to lessons.
    EXPECT_EQ(m_Aktionen.aufrufe.front(), "imp 7  ,");
    EXPECT_EQ(m_Aktionen.aufrufe[3], "imp 3  ,");
    EXPECT_EQ(m_Aktionen.aufrufe[12], "imp 2  ,");
    EXPECT_EQ(m_Aktionen.aufrufe[13], "imp 1  ,");
    EXPECT_EQ(m_Aktionen.aufrufe.back(), "imp 19  ,");
    EXPECT_TRUE(Gespeichert());
}

// A file that is there but cannot be read, a missing one, a failing import
// or a read-only data file: an error line, a failed run, and the data file
// as it was, with no question asked on the way.
TEST_F(Batch, FailedImportNeitherSavesNorSucceeds)
{
    const fs::path ordnerAlsDatei = m_Ordner / "ordner";
    fs::create_directory(ordnerAlsDatei);
    const fs::path leer = m_Ordner / "leer.txt";
    std::ofstream(leer, std::ios::binary).flush();
    struct Fall {
        std::vector<std::string> argumente;
        int nummer;  // the interface that fails
        std::size_t aufrufe;  // "*" stops at the failing interface
        const char* meldung;
    };
    const Fall faelle[] = {
        {{"--imp3=" + ordnerAlsDatei.string()}, 0, 0, "lässt sich nicht lesen; nichts importiert"},
        {{"--imp3=" + (m_Ordner / "fehlt.txt").string()}, 0, 0, "gibt es nicht; nichts importiert"},
        {{"--imp3=" + leer.string()}, 0, 0, "ist leer; nichts importiert"},
        {{"--imp3=" + m_Import.string()}, 3, 1, "it went wrong"},
        {{"--imp*"}, 4, 5, "it went wrong"},
        {{"--ro", "--imp3=" + m_Import.string()}, 0, 0, "schreibgeschützt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.back());
        m_Aktionen.aufrufe.clear();
        m_Aktionen.nummer = f.nummer;
        m_Aktionen.status = CBatchErgebnis::kFehler;
        testenv::Meldungen().Clear();
        EXPECT_EQ(Lauf(f.argumente), kBatchFehler);
        EXPECT_EQ(m_Aktionen.aufrufe.size(), f.aufrufe);
        EXPECT_NE(m_Fehler.str().find(f.meldung), std::string::npos) << m_Fehler.str();
        EXPECT_EQ(InhaltBatch(m_Datei), m_Vorher);
        EXPECT_TRUE(testenv::Meldungen().boxes.empty());
        EXPECT_EQ(CHDoc::GetAktuell(), nullptr);
    }
}

TEST_F(Batch, ImportNeedsANumberAndADataFile)
{
    EXPECT_EQ(Lauf({"--imp=" + m_Import.string()}), kBatchNichtsZuTun);
    EXPECT_EQ(Lauf({"--imp3=" + m_Import.string()}, false), kBatchNichtsZuTun);
    EXPECT_TRUE(m_Aktionen.aufrufe.empty());
    EXPECT_FALSE(Gespeichert());
}

TEST(BatchUmgebung, AnswersTheSaveQuestionNo)
{
    CBatchUmgebung umgebung(true);
    const CHDoc doc;
    EXPECT_EQ(umgebung.FrageSpeichern(doc), IDNO);
    EXPECT_FALSE(umgebung.FrageSpeicherPfad(doc).has_value());
    EXPECT_TRUE(umgebung.IsNurLesenOption());
}

}  // namespace

namespace {

// The date option makes the period that holds the day the active one before
// the action runs; a day outside the school year counts as its nearest end.
TEST(BatchDatum, PeriodOfTheDayBecomesActive)
{
    testenv::SetSchuljahr(20240902, 20250630);
    CPeriodenVerw& verw = ThePeriodenVerw();
    verw.DeleteAll();
    auto periode = [&verw](const char* name, int von, int bis, CPeriode* mutter) {
        auto p = std::make_unique<CPeriode>();
        p->m_strName = name;
        p->m_Von = testenv::Datum(von);
        p->m_Bis = testenv::Datum(bis);
        p->m_pMutter = mutter;
        verw.m_apPerioden.push_back(std::move(p));
        verw.Uebernehmen(0);
    };
    CAufzeichnendeAktionen aktionen;
    std::ostringstream fehler;
    const auto aktivBei = [&](const std::string& datum) {
        verw.SetAktivePeriode(0);
        RunBatchAction(ParseKommandozeile({"--date=" + datum, "--xml=/x"}).optionen, aktionen, fehler);
        return verw.m_nAktivIndex;
    };

    periode("S1", 20240902, 20250131, nullptr);
    EXPECT_EQ(aktivBei("20250315"), 0);  // one period: nothing changes
    periode("S2", 20250201, 20250630, verw.GetPeriode(0));
    EXPECT_EQ(aktivBei("20250315"), 1);
    EXPECT_EQ(aktivBei("20241015"), 0);
    EXPECT_EQ(aktivBei("20260101"), 1);
    EXPECT_EQ(aktionen.aufrufe.size(), 4U);

    verw.DeleteAll();
    testenv::SetSchuljahr(0, 0);
}

// The check prints the counts of the timetable of the file it opened,
// the same as counting the opened school; without a file it has nothing
// to check.
TEST_F(Batch, CheckPrintsTheCountsOfTheTimetable)
{
    std::string erwartet;
    {
        CHDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(testenv::DemoKopie()));
        erwartet = PlanBefundText(PlanBefundZaehlen());
        doc.OnCloseDocument();
    }
    ASSERT_EQ(erwartet.rfind("Klassenkollisionen: ", 0), 0U) << erwartet;
    const CKommandozeile k = ParseKommandozeile({"--check"});
    CBatchUmgebung umgebung(true);
    const CUmgebungInstallation installation(umgebung);
    auto doc = std::make_unique<CHDoc>();
    ASSERT_TRUE(doc->OnOpenDocument(testenv::DemoKopie()));
    std::ostringstream aus;
    EXPECT_EQ(RunBatchAction(k.optionen, m_Aktionen, m_Fehler, aus), kBatchErledigt);
    EXPECT_EQ(aus.str(), erwartet);
    EXPECT_TRUE(m_Aktionen.aufrufe.empty());
    doc.reset();

    aus.str({});
    m_Fehler.str({});
    EXPECT_EQ(RunBatchAction(k.optionen, m_Aktionen, m_Fehler, aus), kBatchNichtsZuTun);
    EXPECT_EQ(aus.str(), "");
    EXPECT_EQ(m_Fehler.str(), "horix: eine Prüfung braucht eine Datendatei; nichts geprüft\n");
}

TEST(BatchUmgebungInfo, ClosingTheDocumentResetsTheInfoOutput)
{
    CBatchUmgebung umgebung(true);
    const CUmgebungInstallation installation(umgebung);
    auto doc = std::make_unique<CHDoc>();
    ASSERT_TRUE(doc->OnOpenDocument(testenv::DemoKopie()));
    CInfoAusgabe& info = TheInfoAusgabe();
    info.m_nMailMethode = 4;
    info.SetSpeicherAusgabe(1);
    info.AutoInfoMonitor()[CInfoAusgabe::kImIntervall] = 1;
    info.Statisch(2).m_nZustand = 2;
    info.Monitor(5).m_nZustand = 1;
    doc->OnCloseDocument();
    EXPECT_EQ(info.m_nMailMethode, 0);
    EXPECT_EQ(info.IsSpeicherAusgabe(), 0);
    EXPECT_EQ(info.AutoInfoMonitor()[CInfoAusgabe::kImIntervall], 0);
    EXPECT_EQ(info.Statisch(2).m_nZustand, 0);
    EXPECT_EQ(info.Monitor(5).m_nZustand, 0);
}

TEST(BatchUmgebungInfo, ClosingTheDocumentForgetsTheWizardsLessons)
{
    CBatchUmgebung umgebung(true);
    const CUmgebungInstallation installation(umgebung);
    auto doc = std::make_unique<CHDoc>();
    ASSERT_TRUE(doc->OnOpenDocument(testenv::DemoKopie()));
    TheAssistUnterrichte().Add(1);
    doc->OnCloseDocument();
    EXPECT_FALSE(TheAssistUnterrichte().Enthaelt(1));
    EXPECT_TRUE(TheAssistUnterrichte().Text().empty());
}

TEST(BatchUmgebungInfo, ClosingTheDocumentEmptiesTheEStatData)
{
    CBatchUmgebung umgebung(true);
    const CUmgebungInstallation installation(umgebung);
    auto doc = std::make_unique<CHDoc>();
    ASSERT_TRUE(doc->OnOpenDocument(testenv::DemoKopie()));
    CEStatDaten& daten = GetEStatDaten();
    daten.TabelleVonFlag(0x8000)->push_back(std::make_unique<CEStatWert>());
    daten.m_nGeladen = 0x8000;
    daten.m_bStudentenGelesen = 1;
    daten.m_strDienststelle = "04123";
    doc->OnCloseDocument();
    EXPECT_TRUE(daten.TabelleVonFlag(0x8000)->empty());
    EXPECT_EQ(daten.m_nGeladen, 0);
    EXPECT_EQ(daten.m_bStudentenGelesen, 0);
    EXPECT_EQ(daten.m_strDienststelle, "04123");
}

}  // namespace
