#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/happ.h"
#include "base/periodenzahl.h"
#include "base/texttabelle.h"
#include "document/detail/schreibsperre.h"
#include "document/detail/zugriffstest.h"
#include "document/hdoc.h"
#include "document/hdocansicht.h"
#include "document/hdocumgebung.h"
#include "document/linguatabelle.h"
#include "document/maskendatei.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/lesezustand.h"
#include "model/druckkopffuss.h"
#include "model/periodenverw.h"
#include "support/testenv.h"

#include "support/datenschule.h"

namespace fs = std::filesystem;

namespace {

std::string InhaltHdoc(const fs::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

void SchreibeHdoc(const fs::path& pfad, const std::string& bytes) { std::ofstream(pfad, std::ios::binary) << bytes; }

const std::string kGuteDatei = "AA01 kv-Horix    2006\r\nRM1   x\r\n";

// An old-format first line: '0' as second character, the version "14.x" in
// columns 15-18.
std::string AlteKopfzeile() { return "K0 Schule      14.x"; }

// The texts of the messages these tests look at, as the program shows them.
void TexteEintragen()
{
    auto* tabelle = dynamic_cast<CLinguaTabelle*>(GetTextTabelle());
    ASSERT_NE(tabelle, nullptr);
    tabelle->SetText(39, 1, "Diese Datei wird von einem anderen Benutzer bearbeitet.");
    tabelle->SetText(40, 1, "Keine Schreibberechtigung - diese Datei wird nicht gespeichert!");
    tabelle->SetText(802, 1, "Die Datei wurde nicht gefunden.");
    tabelle->SetText(10004, 1, "Datei falsch - keine kv-Horix-Datei");
    tabelle->SetText(10005, 6, "Datei wird nicht geschrieben (nur Lesen-Datei): Feld wird nicht geändert.");
    tabelle->SetText(10005, 7, "Datei wird nicht geschrieben (nur Lesen-Datei): Verarbeitung nicht möglich.");
    tabelle->SetText(10031, 1, "Die Datei wird im neuen Format (.KVN) gespeichert.");
    tabelle->SetText(10031, 2, "Eine Datei dieses Namens gibt es schon. Soll sie überschrieben werden?");
    tabelle->SetText(10034, 1, "Bitte Entfernen Sie aus der Datei im alten Format (.KVU) das Passwort");
    tabelle->SetText(11507, 1, "Periode fixiert. Keine Änderung zulässig");
}

// The program around the document, recording what the document tells it.
class CTestUmgebung : public IHDocUmgebung {
public:
    bool IsInfoModus() const override { return info; }
    bool IsOptimierungAktiv() const override { return optimierung; }
    bool IsVertretungsModus() const override { return vertretung; }
    bool IsPeriodeFixiert() const override { return fixiert; }
    bool IsNurLesenOption() const override { return ro; }
    std::string GetAbteilung() const override { return abteilung; }
    std::string GetDruckKopfText(int nr) const override { return nr == 1 ? "Gymnasium" : "Wien"; }
    int FrageSpeichern(const CHDoc& /*doc*/) override
    {
        ablauf.push_back("frage");
        return frageAntwort;
    }
    void SetTitel(std::string_view text) override { titel = text; }
    std::optional<fs::path> FrageSpeicherPfad(const CHDoc& /*doc*/) override
    {
        ablauf.push_back("pfad");
        return speicherPfad;
    }
    void SetTimer(int id, int ms) override { ablauf.push_back("timer " + std::to_string(id) + " " + std::to_string(ms)); }
    void KillTimer(int id) override { ablauf.push_back("kill " + std::to_string(id)); }
    void PartnerMelden(int meldung) override { ablauf.push_back("partner " + std::to_string(meldung)); }
    void RahmenSchliessen(CHDoc& doc) override
    {
        ablauf.push_back("rahmen");
        geschlossen.push_back(&doc);
    }
    void PeriodeVerlassen() override { ablauf.push_back("periode"); }
    void DatenLeeren() override { ablauf.push_back("leeren"); }
    void DatenGeleert() override { ablauf.push_back("geleert"); }

    bool info = false;
    bool optimierung = false;
    bool vertretung = false;
    bool fixiert = false;
    bool ro = false;
    std::string abteilung;
    int frageAntwort = IDNO;
    std::optional<fs::path> speicherPfad;
    std::string titel;
    std::vector<std::string> ablauf;
    std::vector<CHDoc*> geschlossen;
};

// A document whose writer produces one known line, or fails on request.
class CSchreibDoc : public CHDoc {
public:
    void ProduceLines() override
    {
        if (fehler) throw std::runtime_error("Datentraeger voll");
        if (GetZeilenGespeichert() == 0 && Zeilen().empty()) AddLine("AA01 kv-Horix    2007", 0);
    }
    bool fehler = false;
};

// Runs the access test in a child process: true when the file is in use
// there. A lock of this process must be seen by another one.
bool ImAnderenProzessBelegt(const fs::path& pfad)
{
    const pid_t kind = ::fork();
    if (kind == 0) ::_exit(PruefeZugriff(pfad) == ZugriffsTest::Belegt ? 1 : 0);
    int status = 0;
    ::waitpid(kind, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

// Another program instance holding the file: a child process with the
// file's writer lock, for as long as the object lives.
class CFremderHalter {
public:
    explicit CFremderHalter(const fs::path& pfad)
    {
        int bereit[2];
        int ende[2];
        if (::pipe(bereit) != 0 || ::pipe(ende) != 0) throw std::runtime_error("pipe");
        m_Kind = ::fork();
        if (m_Kind == 0) {
            ::close(bereit[0]);
            ::close(ende[1]);
            CSchreibSperre sperre;
            const char ok = sperre.Nehmen(pfad) == CSchreibSperre::Ergebnis::Gehalten ? '1' : '0';
            (void)!::write(bereit[1], &ok, 1);
            char c = 0;
            while (::read(ende[0], &c, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(bereit[1]);
        ::close(ende[0]);
        m_Ende = ende[1];
        char ok = 0;
        m_bGesperrt = ::read(bereit[0], &ok, 1) == 1 && ok == '1';
        ::close(bereit[0]);
    }
    ~CFremderHalter()
    {
        ::close(m_Ende);
        ::waitpid(m_Kind, nullptr, 0);
    }
    CFremderHalter(const CFremderHalter&) = delete;
    CFremderHalter& operator=(const CFremderHalter&) = delete;
    [[nodiscard]] bool IsGesperrt() const { return m_bGesperrt; }

private:
    pid_t m_Kind = -1;
    int m_Ende = -1;
    bool m_bGesperrt = false;
};

// The views manager as the document sees it: its moments are recorded in
// the same sequence as the program's.
class CTestMaskenDatei final : public IMaskenDatei {
public:
    explicit CTestMaskenDatei(std::vector<std::string>& ablauf) : m_Ablauf(ablauf) {}
    void Leeren() override {}
    void CloseMaskenData() override { m_Ablauf.push_back("masken"); }
    void ReadMaskenRecord(std::string_view /*line*/) override {}
    void ReadAnsichtRecord(std::string_view /*line*/) override {}
    [[nodiscard]] int GetDefinitionen() const override { return 0; }
    void WriteDefinition(int /*index*/, CAsciZeilen& /*zeilen*/) override {}
    [[nodiscard]] const std::vector<CFenster*>& FensterListe(bool /*masken*/) override { return m_Leer; }

private:
    std::vector<std::string>& m_Ablauf;
    std::vector<CFenster*> m_Leer;
};

class HDocTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TexteEintragen();
        m_Ordner = testenv::FreshDir("hdoc");
        CPlattformAngaben plattform;
        plattform.konfigOrdner = m_Ordner / "config";
        fs::create_directories(plattform.konfigOrdner);
        m_pApp = std::make_unique<CHApp>(plattform);
        m_pVorher = SetHDocUmgebung(&m_Umgebung);
        SetMaskenDatei(&m_Masken);
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDOK;
    }
    void TearDown() override
    {
        m_Docs.clear();
        // What a file brought (and the defaults the load added) never
        // reaches the next test.
        datenschule::Leeren();
        CloseAccessFile();
        SetAccessPath({});
        SetHDocUmgebung(m_pVorher);
        SetMaskenDatei(nullptr);
        m_pApp.reset();
        testenv::Meldungen().antwort = IDOK;
        SetPeriodenZahl(1);
    }

    template <class T = CHDoc>
    T& NeuesDoc()
    {
        auto doc = std::make_unique<T>();
        T& ref = *doc;
        m_Docs.push_back(std::move(doc));
        return ref;
    }

    fs::path Datei(const std::string& name, const std::string& inhalt = kGuteDatei)
    {
        const fs::path pfad = m_Ordner / name;
        SchreibeHdoc(pfad, inhalt);
        return pfad;
    }

    void Einstellung(const char* key, int wert) { m_pApp->WriteSettingInt("Settings", key, wert, 1); }

    std::vector<std::string> Texte() const
    {
        std::vector<std::string> texte;
        for (const MeldungBox& box : testenv::Meldungen().boxes) texte.push_back(box.text);
        return texte;
    }

    fs::path m_Ordner;
    std::unique_ptr<CHApp> m_pApp;
    CTestUmgebung m_Umgebung;
    CTestMaskenDatei m_Masken{m_Umgebung.ablauf};
    IHDocUmgebung* m_pVorher = nullptr;
    std::vector<std::unique_ptr<CHDoc>> m_Docs;
};

// ---- Header check ---------------------------------------------------------------

TEST_F(HDocTest, HeaderCheckDecidesFormatAndVersion)
{
    struct Fall {
        std::string zeile;
        int ergebnis;
        int version;
        bool alt;
    };
    const std::vector<Fall> faelle = {
        {"AA01 kv-Horix    2006", 0, 2006, false},
        {"AA01 kv-Horix    12", 0, 99, false},       // clamped up
        {"AA01 kv-Horix    9999", 0, 2100, false},   // clamped down
        {"AA01 kv-Horix", 0, 99, false},             // no year at all
        {AlteKopfzeile(), 0, 14, true},              // "14.x": the '.' ends the number
        {"K0 Schule      1 3 ", 0, 13, true},        // other characters are passed over
    };
    for (const Fall& fall : faelle) {
        CHDoc& doc = NeuesDoc();
        EXPECT_EQ(doc.CheckFileHeader(fall.zeile), fall.ergebnis) << fall.zeile;
        EXPECT_EQ(TheDaten().m_nDatenVersion, fall.version) << fall.zeile;
        EXPECT_EQ(doc.IsAltFormat(), fall.alt) << fall.zeile;
        EXPECT_EQ(doc.IsRohLesen(), fall.alt) << fall.zeile;  // only the old format reads bytes
    }
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(HDocTest, HeaderCheckForgetsTheReaderStateOfTheFileBefore)
{
    CHDoc& doc = NeuesDoc();
    TheLeseZustand().m_strDetail = "from the file before";
    TheLeseZustand().m_cGruppe = 'U';
    doc.CheckFileHeader("AA01 kv-Horix    2006");
    EXPECT_TRUE(TheLeseZustand().m_strDetail.empty());
    EXPECT_EQ(TheLeseZustand().m_cGruppe, 0);
}

TEST_F(HDocTest, OpenGoodFile)
{
    const fs::path pfad = Datei("schule.kvn");
    CHDoc& doc = NeuesDoc();
    doc.SetModifiedFlag(true);
    ASSERT_TRUE(doc.OnOpenDocument(pfad));
    EXPECT_EQ(TheDaten().m_nDatenVersion, 2006);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), pfad);
    EXPECT_EQ(CHDoc::GetLetzteDatei(), pfad);
    EXPECT_TRUE(CHDoc::IsDokumentBereit());
    EXPECT_FALSE(doc.IsNurLesen());
    EXPECT_FALSE(doc.IsOeffnend());
    EXPECT_FALSE(doc.IsRohLesen());
    EXPECT_EQ(m_Umgebung.titel, "schule  -  Gymnasium  -  Wien");
    EXPECT_TRUE(IsAccessFileHeld());
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(HDocTest, OpenBadHeaderStopsAtTheFirstLine)
{
    const fs::path pfad = Datei("brief.txt", "Sehr geehrte Damen und Herren\r\nAA01 kv-Horix    2006\r\n");
    CHDoc& doc = NeuesDoc();
    EXPECT_FALSE(doc.OnOpenDocument(pfad));
    // The reading-error box: no element named, so the text follows two
    // blanks and a line break.
    ASSERT_EQ(Texte().size(), 1U);
    EXPECT_TRUE(Texte()[0].ends_with("  \nDatei falsch - keine kv-Horix-Datei")) << Texte()[0];
    EXPECT_TRUE(doc.IsLeseFehler());
    EXPECT_EQ(doc.GetZeilenGelesen(), 1);
    EXPECT_TRUE(doc.GetPathName().empty());
    EXPECT_FALSE(CHDoc::IsDokumentBereit());
    EXPECT_FALSE(IsAccessFileHeld());
}

TEST_F(HDocTest, ASecondLoadStartsWithoutTheLessonSeriesOfTheFirst)
{
    // The first file ends inside a lesson whose teacher list named a
    // previous teacher; the reader state still holds it.
    const std::string erste =
        "AA01 kv-Horix    2006\r\n00L   ,Hans\r\n00L   ,Otto\r\n0U,1\r\nUl,,Hans,Otto\r\n";
    ASSERT_TRUE(NeuesDoc().OnOpenDocument(Datei("serie.kvn", erste)));
    const CLeseZustand::CUntSerie& serie = TheLeseZustand().m_UntSerie;
    ASSERT_EQ(serie.m_apVorLe.size(), 1U);
    ASSERT_TRUE(NeuesDoc().OnOpenDocument(Datei("schule.kvn")));
    EXPECT_TRUE(serie.m_apVorLe.empty());
    EXPECT_TRUE(serie.m_aRaumZeile.empty());
    EXPECT_FALSE(serie.m_bUrGelesen);
}

TEST_F(HDocTest, FileWithoutALineIsNoDataFile)
{
    for (const std::string inhalt : {"", "\r\n\r\n"}) {
        SCOPED_TRACE(inhalt.size());
        testenv::Meldungen().boxes.clear();
        CHDoc& doc = NeuesDoc();
        EXPECT_FALSE(doc.OnOpenDocument(Datei("leer.kvn", inhalt)));
        ASSERT_EQ(Texte().size(), 1U);
        EXPECT_TRUE(Texte()[0].ends_with("Datei falsch - keine kv-Horix-Datei")) << Texte()[0];
        EXPECT_TRUE(doc.IsLeseFehler());
        EXPECT_TRUE(doc.GetPathName().empty());
        EXPECT_FALSE(CHDoc::IsDokumentBereit());
        EXPECT_FALSE(IsAccessFileHeld());
    }
}

TEST_F(HDocTest, OldFormatPasswordIsReportedOnceAndLeavesTheDocumentNotReady)
{
    const fs::path pfad = Datei("alt.kvu", AlteKopfzeile() + "\r\nK0 5a\r\nB818 geheim\r\nB819 geheim\r\nB828\r\n");
    CHDoc& doc = NeuesDoc();
    EXPECT_TRUE(doc.OnOpenDocument(pfad));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text.rfind("Bitte Entfernen Sie", 0), 0U);
    EXPECT_TRUE(doc.IsAltFormat());
    EXPECT_EQ(TheDaten().m_nDatenVersion, 14);
    EXPECT_FALSE(CHDoc::IsDokumentBereit());
}

TEST_F(HDocTest, MissingFileGives802)
{
    CHDoc& doc = NeuesDoc();
    EXPECT_FALSE(doc.OnOpenDocument(m_Ordner / "fehlt.kvn"));
    EXPECT_EQ(Texte(), std::vector<std::string>{"Die Datei wurde nicht gefunden."});
    EXPECT_TRUE(doc.IsLeseFehler());
}

// ---- Saving -----------------------------------------------------------------------

TEST_F(HDocTest, SaveReplacesTheFileAndHoldsTheNewOne)
{
    const fs::path pfad = Datei("schule.kvn");
    auto& doc = NeuesDoc<CSchreibDoc>();
    ASSERT_TRUE(doc.OnOpenDocument(pfad));
    doc.SetModifiedFlag(true);
    ASSERT_TRUE(doc.OnSaveDocument(pfad));
    EXPECT_EQ(InhaltHdoc(pfad).rfind("AA01 kv-Horix    2007\r\n", 0), 0U);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.IsOeffnend());
    // The replaced file is a new file; another instance finds it in use.
    EXPECT_TRUE(IsAccessFileHeld());
    EXPECT_TRUE(ImAnderenProzessBelegt(pfad));
}

TEST_F(HDocTest, TheSaveAsMarkAsksForANameOnce)
{
    const fs::path alt = Datei("schule.kvn");
    const fs::path neu = m_Ordner / "schule2026.kvn";
    auto& doc = NeuesDoc<CSchreibDoc>();
    ASSERT_TRUE(doc.OnOpenDocument(alt));
    doc.SetSpeichernUnter(true);
    // Cancelled: nothing written, the mark stays.
    EXPECT_FALSE(doc.DoFileSave());
    EXPECT_TRUE(doc.IsSpeichernUnter());
    m_Umgebung.speicherPfad = neu;
    EXPECT_TRUE(doc.DoFileSave());
    EXPECT_EQ(doc.GetPathName(), neu);
    EXPECT_TRUE(fs::exists(neu));
    EXPECT_FALSE(doc.IsSpeichernUnter());
    m_Umgebung.ablauf.clear();
    EXPECT_TRUE(doc.DoFileSave());
    EXPECT_TRUE(std::find(m_Umgebung.ablauf.begin(), m_Umgebung.ablauf.end(), "pfad") == m_Umgebung.ablauf.end());
}

TEST_F(HDocTest, FailedSaveKeepsTheOldFileAndIsReportedAsFailed)
{
    const fs::path pfad = Datei("schule.kvn");
    auto& doc = NeuesDoc<CSchreibDoc>();
    ASSERT_TRUE(doc.OnOpenDocument(pfad));
    doc.SetModifiedFlag(true);
    doc.fehler = true;
    EXPECT_FALSE(doc.OnSaveDocument(pfad));
    EXPECT_EQ(InhaltHdoc(pfad), kGuteDatei);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(ImAnderenProzessBelegt(pfad));  // still held

    // A failed save under another name: the document still stands for its file.
    EXPECT_FALSE(doc.OnSaveDocument(m_Ordner / "neu.kvn"));
    EXPECT_FALSE(fs::exists(m_Ordner / "neu.kvn"));
    EXPECT_EQ(GetAccessPath(), pfad);
    EXPECT_EQ(CHDoc::GetLetzteDatei(), pfad);
    EXPECT_TRUE(ImAnderenProzessBelegt(pfad));
    // Each failure is told, with the file and the cause.
    const auto fehler = [](const fs::path& datei) {
        return "Auf die Datei kann nicht zugegriffen werden\n" + datei.string() + "\nNicht spezifizierter Fehler";
    };
    EXPECT_EQ(Texte(), (std::vector<std::string>{fehler(pfad), fehler(m_Ordner / "neu.kvn")}));
}

TEST_F(HDocTest, SavingWorkFilesLeavesTheLastFile)
{
    const fs::path pfad = Datei("schule.kvn");
    auto& doc = NeuesDoc<CSchreibDoc>();
    ASSERT_TRUE(doc.OnOpenDocument(pfad));
    const fs::path alt = fs::current_path();
    fs::current_path(m_Ordner);
    EXPECT_TRUE(doc.OnSaveDocument("Work0.kvn"));
    EXPECT_EQ(CHDoc::GetLetzteDatei(), pfad);
    EXPECT_TRUE(doc.OnSaveDocument("WORK0.kvn"));  // compared with case
    EXPECT_EQ(CHDoc::GetLetzteDatei(), "WORK0.kvn");
    fs::current_path(alt);
}

TEST_F(HDocTest, OldFormatExportKeepsTheDocumentsFile)
{
    const fs::path pfad = Datei("schule.kvn");
    const fs::path export_ = m_Ordner / "KVSUL.KVU";
    auto& doc = NeuesDoc<CSchreibDoc>();
    ASSERT_TRUE(doc.OnOpenDocument(pfad));
    doc.SetModifiedFlag(true);
    ASSERT_TRUE(doc.ExportAltFormat(export_));
    // Fixed records of 30 characters.
    EXPECT_EQ(InhaltHdoc(export_).substr(0, 32), "AA01 kv-Horix    2007" + std::string(8, ' ') + ";\r\n");
    EXPECT_FALSE(doc.IsFestSatz());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(GetAccessPath(), pfad);
    EXPECT_EQ(CHDoc::GetLetzteDatei(), pfad);
    EXPECT_TRUE(ImAnderenProzessBelegt(pfad));
    EXPECT_FALSE(ImAnderenProzessBelegt(export_));
}

// ---- ".kvu" files ---------------------------------------------------------------------

TEST_F(HDocTest, OldFormatFileIsSavedAsKvnAfterAQuestionWhenThatExists)
{
    const fs::path kvu = Datei("plan.kvu", AlteKopfzeile() + "\r\nK0 5a\r\n");
    const fs::path kvn = Datei("plan.kvn", "the other school\r\n");
    auto& doc = NeuesDoc<CSchreibDoc>();
    ASSERT_TRUE(doc.OnOpenDocument(kvu));
    EXPECT_EQ(doc.GetPathName(), kvn);

    testenv::Meldungen().antwort = IDNO;
    EXPECT_FALSE(doc.DoFileSave());
    EXPECT_EQ(InhaltHdoc(kvn), "the other school\r\n");
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    const MeldungBox& frage = testenv::Meldungen().boxes[0];
    EXPECT_EQ(frage.style & MB_TYPEMASK, MB_YESNO);
    EXPECT_EQ(frage.text, "Die Datei wird im neuen Format (.KVN) gespeichert.\n"
                          "Eine Datei dieses Namens gibt es schon. Soll sie überschrieben werden?\n" +
                              kvn.string());

    testenv::Meldungen().antwort = IDYES;
    EXPECT_TRUE(doc.DoFileSave());
    EXPECT_EQ(InhaltHdoc(kvn).rfind("AA01 kv-Horix", 0), 0U);
    EXPECT_EQ(InhaltHdoc(kvu).rfind(AlteKopfzeile(), 0), 0U);

    // Once written, the file is the document's own: no further question.
    testenv::Meldungen().Clear();
    EXPECT_TRUE(doc.DoFileSave());
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(HDocTest, OldFormatFileWithoutKvnIsSavedWithoutAQuestion)
{
    const fs::path kvu = Datei("PLAN.KVU", AlteKopfzeile() + "\r\nK0 5a\r\n");
    auto& doc = NeuesDoc<CSchreibDoc>();
    ASSERT_TRUE(doc.OnOpenDocument(kvu));
    EXPECT_EQ(doc.GetPathName(), m_Ordner / "PLAN.KVN");
    EXPECT_TRUE(doc.DoFileSave());
    EXPECT_TRUE(fs::exists(m_Ordner / "PLAN.KVN"));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

// ---- Access test ------------------------------------------------------------------------

TEST_F(HDocTest, HeldFileSurvivesOtherDescriptorsOfTheFileBeingClosed)
{
    const fs::path pfad = Datei("schule.kvn");
    CHDoc& doc = NeuesDoc();
    ASSERT_TRUE(doc.OnOpenDocument(pfad));
    // Another descriptor of the file, opened and closed in this process.
    EXPECT_EQ(InhaltHdoc(pfad), kGuteDatei);
    const int fd = ::open(pfad.c_str(), O_RDONLY);
    ::close(fd);
    EXPECT_EQ(PruefeZugriff(pfad), ZugriffsTest::Belegt);
    EXPECT_TRUE(ImAnderenProzessBelegt(pfad));
}

TEST_F(HDocTest, FileInUseOffersReadOnlyUse)
{
    const fs::path pfad = Datei("schule.kvn");
    const CFremderHalter halter(pfad);
    ASSERT_TRUE(halter.IsGesperrt());

    CHDoc& doc = NeuesDoc();
    ASSERT_TRUE(doc.OnOpenDocument(pfad));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    const MeldungBox& box = testenv::Meldungen().boxes[0];
    EXPECT_EQ(box.style & MB_TYPEMASK, MB_OKCANCEL);
    EXPECT_EQ(box.text, MeldungText(39) + "\n" + pfad.string());
    EXPECT_EQ(box.text.rfind("Diese Datei wird von einem anderen Benutzer bearbeitet.\n", 0), 0U);
    EXPECT_TRUE(doc.IsNurLesen());
    EXPECT_TRUE(doc.IsNurLesenGewaehlt());
    EXPECT_FALSE(IsAccessFileHeld());

    // Edits are refused, the own file is not written.
    testenv::Meldungen().Clear();
    EXPECT_FALSE(doc.CanModify(CHDoc::kMitMeldung));
    EXPECT_FALSE(doc.CanModify(CHDoc::kMitMeldung | CHDoc::kVerarbeitung));
    doc.SetModifiedFlag(true);
    EXPECT_TRUE(doc.OnSaveDocument(pfad));
    EXPECT_EQ(InhaltHdoc(pfad), kGuteDatei);
    EXPECT_EQ(Texte(), (std::vector<std::string>{
                           "Datei wird nicht geschrieben (nur Lesen-Datei): Feld wird nicht geändert.",
                           "Datei wird nicht geschrieben (nur Lesen-Datei): Verarbeitung nicht möglich.",
                           "Keine Schreibberechtigung - diese Datei wird nicht gespeichert!"}));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(HDocTest, ReadOnlyDocumentSavedUnderAnotherNameHoldsThatFile)
{
    const fs::path pfad = Datei("schule.kvn");
    const fs::path kopie = m_Ordner / "kopie.kvn";
    auto halter = std::make_unique<CFremderHalter>(pfad);
    auto& doc = NeuesDoc<CSchreibDoc>();
    ASSERT_TRUE(doc.OnOpenDocument(pfad));
    ASSERT_TRUE(doc.IsNurLesen());
    EXPECT_TRUE(doc.OnSaveDocument(kopie));
    EXPECT_TRUE(fs::exists(kopie));
    EXPECT_FALSE(doc.IsNurLesen());
    EXPECT_EQ(GetAccessPath(), kopie);
    halter.reset();
    EXPECT_TRUE(ImAnderenProzessBelegt(kopie));
    EXPECT_FALSE(ImAnderenProzessBelegt(pfad));
}

TEST_F(HDocTest, CancelAtFileInUseStopsTheOpen)
{
    const fs::path pfad = Datei("schule.kvn");
    // Another holder in this process keeps the lock.
    CSchreibSperre andere;
    ASSERT_EQ(andere.Nehmen(pfad), CSchreibSperre::Ergebnis::Gehalten);
    testenv::Meldungen().antwort = IDCANCEL;
    CHDoc& doc = NeuesDoc();
    EXPECT_FALSE(doc.OnOpenDocument(pfad));
    EXPECT_TRUE(doc.IsLeseFehler());
    EXPECT_EQ(doc.GetZeilenGelesen(), 0);
}

TEST_F(HDocTest, FileInUseOpensReadOnlyWithoutMessageWhereNoneMayBeShown)
{
    const fs::path pfad = Datei("schule.kvn");
    const CFremderHalter halter(pfad);
    enum class Wie { TestAccess, Batch, Info };
    for (const Wie wie : {Wie::TestAccess, Wie::Batch, Wie::Info}) {
        Einstellung("TestAccess", wie == Wie::TestAccess ? 1 : 0);
        m_pApp->m_bBatch = wie == Wie::Batch ? 1 : 0;
        m_Umgebung.info = wie == Wie::Info;
        CHDoc& doc = NeuesDoc();
        EXPECT_TRUE(doc.OnOpenDocument(pfad));
        EXPECT_TRUE(doc.IsNurLesen());
        EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    }
}

TEST_F(HDocTest, ReadOnlyUseWithoutAnotherHolder)
{
    enum class Wie { Option, Einstellung, Attribut };
    for (const Wie wie : {Wie::Option, Wie::Einstellung, Wie::Attribut}) {
        const fs::path pfad = Datei("schule.kvn");
        m_Umgebung.ro = wie == Wie::Option;
        Einstellung("ReadOnly", wie == Wie::Einstellung ? 1 : 0);
        if (wie == Wie::Attribut) fs::permissions(pfad, fs::perms::owner_read | fs::perms::group_read);
        CHDoc& doc = NeuesDoc();
        ASSERT_TRUE(doc.OnOpenDocument(pfad));
        EXPECT_TRUE(doc.IsNurLesen());
        EXPECT_FALSE(doc.IsNurLesenGewaehlt());
        EXPECT_FALSE(IsAccessFileHeld());
        EXPECT_FALSE(ImAnderenProzessBelegt(pfad));
        EXPECT_TRUE(testenv::Meldungen().boxes.empty());
        fs::permissions(pfad, fs::perms::owner_all);
    }
}

TEST_F(HDocTest, TestAccessOneHoldsNoFile)
{
    Einstellung("TestAccess", 1);
    const fs::path pfad = Datei("schule.kvn");
    CHDoc& doc = NeuesDoc();
    ASSERT_TRUE(doc.OnOpenDocument(pfad));
    EXPECT_FALSE(doc.IsNurLesen());
    EXPECT_FALSE(IsAccessFileHeld());
    EXPECT_FALSE(ImAnderenProzessBelegt(pfad));
}

// ---- Second document and close --------------------------------------------------------------

TEST_F(HDocTest, NewDocumentClosesTheSecondAndTakesItsFile)
{
    const fs::path pfad = Datei("schule.kvn");
    CHDoc& erstes = NeuesDoc();
    ASSERT_TRUE(erstes.OnOpenDocument(pfad));
    CHDoc& zweites = NeuesDoc();
    EXPECT_EQ(CHDoc::GetZweit(), &erstes);
    EXPECT_EQ(CHDoc::GetAktuell(), &zweites);
    ASSERT_TRUE(zweites.OnOpenDocument(pfad));
    EXPECT_EQ(m_Umgebung.geschlossen, std::vector<CHDoc*>{&erstes});
    EXPECT_EQ(CHDoc::GetZweit(), nullptr);
    EXPECT_EQ(CHDoc::GetAktuell(), &zweites);
    EXPECT_FALSE(zweites.IsNurLesen());  // no message 39 against itself
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_TRUE(IsAccessFileHeld());
}

TEST_F(HDocTest, TheNextFileStartsWithoutTheCurrentElementsOfTheFormer)
{
    const std::string mitKlasse = "AA01 kv-Horix    2006\r\n00K   ,1a\r\nRM1   x\r\n";
    CHDoc& erstes = NeuesDoc();
    ASSERT_TRUE(erstes.OnOpenDocument(Datei("a.kvn", mitKlasse)));
    ASSERT_NE(TheDaten().GetAktElement('K'), nullptr);

    // Closing empties the lists: no current element may point into them
    // when the next file is read.
    erstes.OnCloseDocument();
    EXPECT_EQ(TheDaten().GetAktElement('K'), nullptr);

    CHDoc& zweites = NeuesDoc();
    ASSERT_TRUE(zweites.OnOpenDocument(Datei("b.kvn", kGuteDatei)));
    EXPECT_EQ(TheDaten().GetAktElement('K'), TheDaten().GetListe('K')->GetAt(0));
}

TEST_F(HDocTest, CancelOnTheSecondDocumentKeepsIt)
{
    const fs::path pfad = Datei("schule.kvn");
    CHDoc& erstes = NeuesDoc();
    ASSERT_TRUE(erstes.OnOpenDocument(pfad));
    erstes.SetModifiedFlag(true);
    m_Umgebung.frageAntwort = IDCANCEL;
    CHDoc& zweites = NeuesDoc();
    EXPECT_FALSE(zweites.OnOpenDocument(Datei("andere.kvn")));
    EXPECT_EQ(CHDoc::GetAktuell(), &erstes);
    EXPECT_TRUE(m_Umgebung.geschlossen.empty());
    EXPECT_TRUE(IsAccessFileHeld());
}

TEST_F(HDocTest, CloseRunsItsStepsInOrderAndLetsTheFileGo)
{
    const fs::path pfad = Datei("schule.kvn");
    CHDoc& doc = NeuesDoc();
    ASSERT_TRUE(doc.OnOpenDocument(pfad));
    doc.SetAutoSaveTimer();
    m_Umgebung.ablauf.clear();
    doc.OnCloseDocument();
    EXPECT_EQ(m_Umgebung.ablauf, (std::vector<std::string>{"partner 2", "rahmen", "kill 1", "masken", "periode",
                                                            "leeren", "geleert"}));
    EXPECT_EQ(CHDoc::GetAktuell(), nullptr);
    EXPECT_FALSE(CHDoc::IsDokumentBereit());
    EXPECT_FALSE(IsAccessFileHeld());
    EXPECT_FALSE(ImAnderenProzessBelegt(pfad));
}

TEST_F(HDocTest, SaveModifiedAsksAndSaves)
{
    const fs::path pfad = Datei("schule.kvn");
    auto& doc = NeuesDoc<CSchreibDoc>();
    ASSERT_TRUE(doc.OnOpenDocument(pfad));
    EXPECT_TRUE(doc.SaveModified());  // not modified: nothing asked
    doc.SetModifiedFlag(true);
    m_Umgebung.frageAntwort = IDCANCEL;
    EXPECT_FALSE(doc.SaveAndClose());
    EXPECT_TRUE(m_Umgebung.geschlossen.empty());
    m_Umgebung.frageAntwort = IDYES;
    EXPECT_TRUE(doc.SaveAndClose());
    EXPECT_EQ(InhaltHdoc(pfad).rfind("AA01 kv-Horix    2007", 0), 0U);
    EXPECT_EQ(m_Umgebung.geschlossen, std::vector<CHDoc*>{&doc});
}

// ---- Guard, modified flag, views, title, timer ----------------------------------------------------

TEST_F(HDocTest, CanModifyChoosesTheLastMatchingRule)
{
    struct Fall {
        bool optimierung, vertretung, nurLesen, fixiert;
        int flags;
        std::string text;  // empty: allowed
    };
    const std::string nurLesenFeld = "Datei wird nicht geschrieben (nur Lesen-Datei): Feld wird nicht geändert.";
    const std::vector<Fall> faelle = {
        {false, false, false, false, CHDoc::kMitMeldung, ""},
        {true, false, true, false, CHDoc::kMitMeldung, nurLesenFeld},
        {false, true, false, false, CHDoc::kMitMeldung, ""},  // substitution planning only with flag 8
        {false, false, true, true, CHDoc::kMitMeldung, "Periode fixiert. Keine Änderung zulässig"},
        {false, false, true, false, 0, "-"},  // refused without a message
    };
    SetPeriodenZahl(2);
    for (const Fall& fall : faelle) {
        m_Umgebung.optimierung = fall.optimierung;
        m_Umgebung.vertretung = fall.vertretung;
        m_Umgebung.fixiert = fall.fixiert;
        CHDoc& doc = NeuesDoc();
        doc.SetNurLesen(fall.nurLesen);
        testenv::Meldungen().Clear();
        EXPECT_EQ(doc.CanModify(fall.flags), fall.text.empty());
        const std::vector<std::string> erwartet =
            fall.text.empty() || fall.text == "-" ? std::vector<std::string>{} : std::vector<std::string>{fall.text};
        EXPECT_EQ(Texte(), erwartet);
    }
}

TEST(HDocUmgebungTest, TheActivePeriodsFixedMarkIsReported)
{
    const IHDocUmgebung standard;
    CPeriodenVerw& verw = ThePeriodenVerw();
    verw.DeleteAll();
    EXPECT_FALSE(standard.IsPeriodeFixiert());
    for (int i = 0; i < 2; ++i) verw.m_apPerioden.push_back(std::make_unique<CPeriode>());
    verw.m_apPerioden[1]->m_nFlags = CPeriode::kFixiert;
    verw.m_pAktivePeriode = verw.m_apPerioden[0].get();
    EXPECT_FALSE(standard.IsPeriodeFixiert());
    verw.m_pAktivePeriode = verw.m_apPerioden[1].get();
    EXPECT_TRUE(standard.IsPeriodeFixiert());
    verw.DeleteAll();
}

TEST_F(HDocTest, ModelMarksTheCurrentDocumentModified)
{
    CHDoc& doc = NeuesDoc();
    MarkDokumentGeaendert();
    EXPECT_TRUE(doc.IsModified());
}

class CZaehlAnsicht : public IHDocAnsicht {
public:
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* /*objekt*/) override
    {
        hints.push_back(hint);
        if (entfernen != nullptr) doc->RemoveView(entfernen);
        (void)sender;
    }
    std::vector<std::uint32_t> hints;
    CHDoc* doc = nullptr;
    IHDocAnsicht* entfernen = nullptr;
};

TEST_F(HDocTest, UpdateAllViewsPassesTheSenderOver)
{
    CHDoc& doc = NeuesDoc();
    CZaehlAnsicht a;
    CZaehlAnsicht b;
    CZaehlAnsicht c;
    for (CZaehlAnsicht* v : {&a, &b, &c}) {
        v->doc = &doc;
        doc.AddView(v);
    }
    doc.UpdateAllViews(&a, 0x2000);
    EXPECT_TRUE(a.hints.empty());
    EXPECT_EQ(b.hints, std::vector<std::uint32_t>{0x2000});
    // A view that closes another while it updates: the closed one hears nothing.
    b.entfernen = &c;
    doc.UpdateAllViews(nullptr, 0x80000002U);
    EXPECT_EQ(a.hints, std::vector<std::uint32_t>{0x80000002U});
    EXPECT_EQ(c.hints, std::vector<std::uint32_t>{0x2000});
}

TEST_F(HDocTest, TitleWithDepartment)
{
    m_Umgebung.abteilung = "Oberstufe";
    CHDoc& doc = NeuesDoc();
    ASSERT_TRUE(doc.OnOpenDocument(Datei("schule.2007.kvn")));
    EXPECT_EQ(m_Umgebung.titel, "schule  -  Gymnasium  -  Wien - Abteilung: Oberstufe");
    // Built once per file title.
    m_Umgebung.titel.clear();
    doc.UpdateTitel();
    EXPECT_TRUE(m_Umgebung.titel.empty());
}

TEST_F(HDocTest, AutoSaveTimerFollowsGenerationsAndInterval)
{
    CHDoc& doc = NeuesDoc();
    doc.SetAutoSaveTimer();
    doc.SetAutoSaveTimer();  // the same values: nothing changes
    doc.SetSicherung(4, 10);
    doc.SetAutoSaveTimer();
    doc.SetSicherung(0, 10);
    doc.SetAutoSaveTimer();
    EXPECT_EQ(m_Umgebung.ablauf, (std::vector<std::string>{"timer 1 1800000", "timer 1 600000", "kill 1"}));
    EXPECT_EQ(doc.GetSicherungsTimer(), 0);
    m_Umgebung.ablauf.clear();
    doc.SetNurLesen(true);
    doc.SetSicherung(4, 30);
    doc.SetAutoSaveTimer();
    EXPECT_TRUE(m_Umgebung.ablauf.empty());
}

}  // namespace

TEST_F(HDocTest, PrintTextsStartFromDefaultsUntilTheFileNamesThem)
{
    // Whatever the school before had is gone before the next file is read.
    TheDruckKopfFuss().m_strSchule = "Alte Schule";
    TheDruckKopfFuss().m_strSchule2 = "Altstadt";
    ASSERT_TRUE(NeuesDoc().OnOpenDocument(Datei("ohne.kvn")));
    const CDruckKopfFuss& kopf = TheDruckKopfFuss();
    EXPECT_EQ(kopf.m_strSchule, "");
    EXPECT_EQ(kopf.m_strSchule2, "");
    EXPECT_EQ(kopf.m_strTitel, "Stundenplan 2007/2008");
    EXPECT_EQ(kopf.m_strGueltig, "Für Demo und Test");
    EXPECT_FALSE(kopf.GetFusszeile().empty());

    const std::string mitTexten = "AA01 kv-Horix    2006\r\nAA04Gymnasium S\xFC" "d\r\nAA05Musterstadt\r\n"
                                  "AA06Plan 2024/25\r\nAA07g\xFC" "ltig ab 2.9.\r\nRM1   x\r\n";
    ASSERT_TRUE(NeuesDoc().OnOpenDocument(Datei("mit.kvn", mitTexten)));
    const CDruckKopfFuss& gelesen = TheDruckKopfFuss();
    EXPECT_EQ(gelesen.m_strSchule, "Gymnasium Süd");
    EXPECT_EQ(gelesen.m_strSchule2, "Musterstadt");
    EXPECT_EQ(gelesen.m_strTitel, "Plan 2024/25");
    EXPECT_EQ(gelesen.m_strGueltig, "gültig ab 2.9.");
}
