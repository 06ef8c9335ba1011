#include "document/linguatabelle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "base/land.h"
#include "base/linguaformat.h"
#include "document/detail/eingebautetexte.h"
#include "support/testenv.h"

namespace {

// A language file with the given bytes.
std::filesystem::path SprachDatei(const std::string& name, const std::string& inhalt)
{
    const std::filesystem::path pfad = testenv::FreshDir(name) / "LINGUA.KV";
    std::ofstream(pfad, std::ios::binary) << inhalt;
    return pfad;
}

// Registers a table for one test and restores the one before.
class RegistrierteTabelle {
public:
    explicit RegistrierteTabelle(ITextTabelle* tabelle) : m_pVorher(GetTextTabelle()) { SetTextTabelle(tabelle); }
    ~RegistrierteTabelle() { SetTextTabelle(m_pVorher); }
    RegistrierteTabelle(const RegistrierteTabelle&) = delete;
    RegistrierteTabelle& operator=(const RegistrierteTabelle&) = delete;

private:
    ITextTabelle* m_pVorher;
};

const std::filesystem::path kKeineDatei = "/nonexistent/LINGUA.KV";

TEST(LinguaTabelle, BuiltInTextsByNumberAndLine)
{
    CLinguaTabelle tabelle(kKeineDatei);
    struct Fall {
        int nr;
        int zeile;
        const char* text;
    };
    const Fall faelle[] = {
        {10004, 1, "Datei falsch - keine kv-Horix-Datei"},
        {10004, 0, "Datei falsch - keine kv-Horix-Datei"},   // a line below 1 counts as 1
        {10004, -3, "Datei falsch - keine kv-Horix-Datei"},
        {-1000501, 7, "Optimierung läuft; Feld wird nicht geändert."},  // the number carries the line
        {-1000502, 1, "Optimierung läuft; Verarbeitung nicht möglich."},
        {3, 1, "Datumfehler: Jahr"},
        {16, 1, "Vor Schulbeginn"},
        {40093, 1, "Die Datei %s wird geladen..."},
        {40081, 1, "Bei %1!d! Studenten wurden die Schülerwahlen um die Kurse %2 erweitert."},
        {9002, 1, "Ok"},
        {9001, 1, "Abbrechen"},
        {10031, 2, "Eine Datei dieses Namens gibt es schon. Soll sie überschrieben werden?"},
        // Lines past 9 are texts of their own, apart from the next number's.
        {22190, 11, "(Raum)"},
        {22190, 27, "Paraphe"},
        {22191, 1, "verlegt"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(tabelle.GetText(f.nr, f.zeile), f.text) << f.nr << "." << f.zeile;
        EXPECT_TRUE(tabelle.IsGefunden()) << f.nr << "." << f.zeile;
    }
}

TEST(LinguaTabelle, MissingKeyGivesTheNumberAndClearsTheFoundFlag)
{
    CLinguaTabelle tabelle(kKeineDatei);
    tabelle.GetText(3);
    EXPECT_EQ(tabelle.GetText(9999), "9999");
    EXPECT_FALSE(tabelle.IsGefunden());
    EXPECT_EQ(tabelle.GetText(10004, 9), "10004");
    EXPECT_FALSE(tabelle.IsGefunden());
    EXPECT_EQ(tabelle.GetText(-999901), "9999");
    EXPECT_EQ(tabelle.GetText(0), "0");
    EXPECT_EQ(tabelle.GetText(220001, 2), "220001");
    EXPECT_FALSE(tabelle.IsGefunden());
}

TEST(LinguaTabelle, KeyTableAscendsAndEveryKeyIsFound)
{
    CLinguaTabelle tabelle(kKeineDatei);
    const auto texte = detail::EingebauteTexte();
    ASSERT_GT(texte.size(), 3000U);
    const int letzter = static_cast<int>(texte.size());  // the end entry
    EXPECT_EQ(tabelle.FindKey(CLinguaTabelle::kEndeSchluessel, 0, letzter), letzter);
    std::set<int> nummern;
    int vorher = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const int key = texte[i].nr * 100 + texte[i].zeile;
        ASSERT_GT(key, vorher) << texte[i].nr << "." << texte[i].zeile;
        vorher = key;
        ASSERT_EQ(tabelle.FindKey(key, 0, letzter), static_cast<int>(i));
        EXPECT_FALSE(texte[i].text.empty()) << key;
        nummern.insert(texte[i].nr);
    }
    EXPECT_EQ(tabelle.FindKey(1000409, 0, letzter), -1);
    EXPECT_EQ(tabelle.FindKey(1, 0, letzter), -1);  // below the first key
    EXPECT_GT(nummern.size(), 1800U);
    // The texts above number 99999 are found as well.
    EXPECT_GT(texte.back().nr, 200000);
    EXPECT_EQ(tabelle.GetText(texte.back().nr, texte.back().zeile), texte.back().text);
}

TEST(LinguaTabelle, DotAndBlankTextsAreReturnedButNotFound)
{
    CLinguaTabelle tabelle(kKeineDatei);
    tabelle.SetText(3, 1, ".");
    tabelle.SetText(4, 1, " ");
    EXPECT_EQ(tabelle.GetText(3), ".");
    EXPECT_FALSE(tabelle.IsGefunden());
    EXPECT_EQ(tabelle.GetText(4), " ");
    EXPECT_FALSE(tabelle.IsGefunden());
    EXPECT_EQ(tabelle.GetText(5), "Datumfehler: Tag");
    EXPECT_TRUE(tabelle.IsGefunden());
}

TEST(LinguaTabelle, NumberDisplayPutsTheNumberInFront)
{
    CLinguaTabelle tabelle(kKeineDatei);
    EXPECT_FALSE(tabelle.IsNummernAnzeige());
    tabelle.SetNummernAnzeige(true);
    EXPECT_EQ(tabelle.GetText(16), "16 Vor Schulbeginn");
    EXPECT_EQ(tabelle.GetText(-1000502), "10005 Optimierung läuft; Verarbeitung nicht möglich.");
    EXPECT_EQ(tabelle.GetText(9999), "9999");  // a missing text stays the bare number
    tabelle.SetNummernAnzeige(false);
    EXPECT_EQ(tabelle.GetText(16), "Vor Schulbeginn");
}

TEST(LinguaTabelle, WithoutATableTextsAreEmpty)
{
    RegistrierteTabelle keine(nullptr);
    bool gefunden = true;
    EXPECT_EQ(LinguaText(16, 1, &gefunden), "");
    EXPECT_FALSE(gefunden);
    EXPECT_EQ(LinguaFormat(40093), "");
}

TEST(LinguaTabelle, LanguageFileReplacesLinesOfApplyingSections)
{
    const std::string datei =
        "TA alle Programme\r\n"
        "N00016 Before school\r\n"
        "N10005 Optimisation running; field not changed.\r\n"
        "N10005 Optimisation running; not possible.\r\n"
        "N09999 not a text of the program\r\n"
        "TX another program\r\n"
        "N00017 ignored\r\n"
        "TH this program\r\n"
        "N   3  Date error: year\r\n"
        "N00004\r\n"                 // too short for a text: line 1 of text 4 stays
        "N00004 Date error: month, line 2\r\n"
        "X00005 not an N line\r\n";
    CLinguaTabelle tabelle(SprachDatei("lingua_abschnitte", datei));
    EXPECT_EQ(tabelle.GetText(16), "Before school");
    EXPECT_EQ(tabelle.GetText(10005, 1), "Optimisation running; field not changed.");
    EXPECT_EQ(tabelle.GetText(10005, 2), "Optimisation running; not possible.");
    EXPECT_EQ(tabelle.GetText(10005, 3), "Im Modus Vertretungsplanung kann dieses Feld nicht geändert werden.");
    EXPECT_EQ(tabelle.GetText(9999), "9999");
    EXPECT_FALSE(tabelle.IsGefunden());
    EXPECT_EQ(tabelle.GetText(17), "Nach Schulende");
    EXPECT_EQ(tabelle.GetText(3), "Date error: year");
    EXPECT_EQ(tabelle.GetText(4), "Datumfehler: Monat");
    EXPECT_EQ(tabelle.GetText(5), "Datumfehler: Tag");
    // The built-in text stays reachable for the format check.
    EXPECT_EQ(tabelle.GetEingebautenText(16), "Vor Schulbeginn");
    EXPECT_EQ(tabelle.GetEingebautenText(-1000502), "Optimierung läuft; Verarbeitung nicht möglich.");
}

TEST(LinguaTabelle, EmptyOrMissingLanguageFileKeepsTheBuiltInTexts)
{
    CLinguaTabelle leer(SprachDatei("lingua_leer", ""));
    EXPECT_EQ(leer.GetText(16), "Vor Schulbeginn");
    CLinguaTabelle fehlt(kKeineDatei);
    EXPECT_FALSE(fehlt.LoadFile(kKeineDatei));
    EXPECT_EQ(fehlt.GetText(16), "Vor Schulbeginn");
    // Only the letter 'A' and the program's letter make a section apply.
    CLinguaTabelle fremd(SprachDatei("lingua_fremd", "TB\r\nN00016 Before school\r\n"));
    EXPECT_EQ(fremd.GetText(16), "Vor Schulbeginn");
}

TEST(LinguaTabelle, LanguageFileIsDecodedByTheSchoolsCodePage)
{
    const std::string vorher = GetLandKz();
    const auto pfad = SprachDatei("lingua_codepage", "TA\r\nN00016 Vor Schul\xe8" "beginn \xe4\r\n");
    SetLandKz("DE");
    EXPECT_EQ(CLinguaTabelle(pfad).GetText(16), "Vor Schulèbeginn ä");
    SetLandKz("CZ");
    EXPECT_EQ(CLinguaTabelle(pfad).GetText(16), "Vor Schulčbeginn ä");
    // The table is made at start-up, before the school that tells the code
    // page is read; its texts follow the school.
    SetLandKz("DE");
    CLinguaTabelle tabelle(pfad);
    SetLandKz("CZ");
    EXPECT_EQ(tabelle.GetText(16), "Vor Schulčbeginn ä");
    SetLandKz(vorher);
}

TEST(LinguaTabelle, FormatsCheckTheReplacedTextAgainstTheBuiltInOne)
{
    const std::string datei =
        "TA\r\n"
        "N40093 Loading file %s ...\r\n"
        "N40018 Lesson %s has invalid data %n\r\n";
    CLinguaTabelle tabelle(SprachDatei("lingua_format", datei));
    RegistrierteTabelle registriert(&tabelle);
    EXPECT_EQ(FormatLinguaText(40093, 1, "a.kvn"), "Loading file a.kvn ...");
    // Another conversion than the built-in "%d": the built-in text is used.
    EXPECT_EQ(FormatLinguaText(40018, 1, 7), "Der Unterricht 7 enthält ungültige AT-Daten !");
}

}  // namespace
