// Hostile files through the DIF/ASCII readers into the demo school (two
// terms): each case names its file, line and reason in the message list,
// and the school is the same as before, byte for byte of its data file
// (the periods' changed marks aside), also after saving and opening it
// again.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "interfaces/diffile.h"
#include "interfaces/difschnittstelle.h"
#include "interfaces/imexdif.h"
#include "interfaces/imexsatz.h"
#include "model/imexsatzkern.h"
#include "model/untliste.h"
#include "support/dateitext.h"
#include "support/demoimportschule.h"
#include "support/schulstand.h"

namespace {

using ImportFeindlich = DemoImportTest;
using schulstand::Abweichung;
using schulstand::Stand;

// The lesson lines of the classic DIF/ASCII reader.
constexpr int kKlassischUnterricht = -1;

std::string ErsterName(char art) { return TheDaten().GetListe(art)->GetAt(0)->m_strName; }

// The school's own lesson file (classic layout) cut as a file is cut
// short: after the first quote (and one character) of its line `ab` or the
// first line after it that has one. The file and the line number of the
// cut line.
std::pair<std::string, int> GeschnitteneUnterrichtsDatei(int ab)
{
    const auto datei = testenv::FreshDir("import_feindlich_export") / "lessons.txt";
    {
        CDifFile schreiber(CImExFile::kExport, datei);
        schreiber.SetUntListe(&TheUntListe(), 0);
        EXPECT_EQ(schreiber.Export(), 0);
    }
    const std::string text = DateiText(datei);
    std::size_t anfang = 0;
    int zeile = 1;
    for (; zeile < ab && anfang != std::string::npos; ++zeile) anfang = text.find('\n', anfang) + 1;
    for (;; ++zeile) {
        const std::size_t ende = text.find('\n', anfang);
        const std::size_t quote = text.find('"', anfang);
        if (quote < ende) return {text.substr(0, quote + 2), zeile};
        if (ende == std::string::npos) return {text, 0};
        anfang = ende + 1;
    }
}

// The school's own teacher file cut as a file is cut short: after the
// first number column of its second line, where no quote is left open.
std::string NachZahlGeschnitteneLehrerDatei()
{
    const auto datei = testenv::FreshDir("import_feindlich_export") / "teachers.txt";
    EXPECT_EQ(DifArtAusfuehren(kImExLehrer, CImExDif::kExport, datei, ',', '"').ergebnis, 0);
    const std::string text = DateiText(datei);
    bool zitiert = false;
    for (std::size_t i = text.find('\n') + 1; i > 0 && i + 1 < text.size() && text[i] != '\n'; ++i) {
        if (text[i] == '"') zitiert = !zitiert;
        if (zitiert || text[i] != ',' || std::isdigit(static_cast<unsigned char>(text[i + 1])) == 0) continue;
        std::size_t ende = i + 1;
        while (std::isdigit(static_cast<unsigned char>(text[ende])) != 0) ++ende;
        return text.substr(0, ende);
    }
    ADD_FAILURE() << "no number column in line 2";
    return text;
}

// Line 1 of the school's own teacher file with column `spalte` (from 1)
// replaced by `wert`: every other column as the teacher has it.
std::string LehrerZeileMit(int spalte, const std::string& wert)
{
    const auto datei = testenv::FreshDir("import_feindlich_export") / "teachers.txt";
    EXPECT_EQ(DifArtAusfuehren(kImExLehrer, CImExDif::kExport, datei, ',', '"').ergebnis, 0);
    const std::string text = DateiText(datei);
    const std::string zeile = text.substr(0, text.find("\r\n"));
    std::size_t anfang = 0;
    int nummer = 1;
    bool zitiert = false;
    for (std::size_t i = 0; i <= zeile.size(); ++i) {
        if (i < zeile.size() && zeile[i] == '"') zitiert = !zitiert;
        if (i < zeile.size() && (zitiert || zeile[i] != ',')) continue;
        if (nummer == spalte) return zeile.substr(0, anfang) + wert + zeile.substr(i) + "\r\n";
        anfang = i + 1;
        ++nummer;
    }
    ADD_FAILURE() << "line 1 has no column " << spalte;
    return zeile;
}

// The reader of a kind: the classic lesson reader or the DIF/ASCII
// reader with ',' and '"'.
std::function<void(const std::filesystem::path&, const std::filesystem::path&)> Leser(int art)
{
    return [art](const std::filesystem::path&, const std::filesystem::path& datei) {
        if (art == kKlassischUnterricht) {
            CDifFile worker(CImExFile::kImport, datei);
            worker.SetUntListe(&TheUntListe(), 0);
            worker.Import();
        } else {
            DifArtAusfuehren(art, CImExDif::kImport, datei, ',', '"');
        }
    };
}

TEST_F(ImportFeindlich, AHostileFileSaysWhereAndChangesNothing)
{
    const std::string lehrer = ErsterName('L');
    const std::string klasse = ErsterName('K');
    const std::string fach = ErsterName('F');
    const auto [geschnitten, geschnitteneZeile] = GeschnitteneUnterrichtsDatei(20);
    ASSERT_GT(geschnitteneZeile, 1);
    struct Fall {
        const char* name;
        int art;
        std::string inhalt;
        std::string grund;  // in the message, after "<file>, Zeile <n>: "
        int zeile;
    };
    const std::vector<Fall> faelle = {
        {"empty", kImExLehrer, "", "keine Zeile", 0},
        {"only blank lines", kImExLehrer, "\r\n  \r\n", "keine Zeile", 2},
        {"cut in a text", kImExLehrer, "\"" + lehrer + "\",\"Hoffm", "abgeschnitten", 1},
        // The teacher of line 2 would lose every column after the cut.
        {"cut after a number", kImExLehrer, NachZahlGeschnitteneLehrerDatei(), "ohne Zeilenende nach", 2},
        // The lines before the cut would overwrite their lessons.
        {"lesson file cut in a text", kKlassischUnterricht, geschnitten, "abgeschnitten", geschnitteneZeile},
        {"wrong separator", kImExLehrer, "\"A1\";\"Anna Alt\"\r\n\"B1\";\"Bernd Bau\"\r\n", "statt mit ','", 1},
        {"UTF-16 instead of the code page", kImExLehrer, std::string("\xff\xfe\"\0A\0\"\0", 8), "Steuerzeichen 0", 1},
        {"duplicate key", kImExLehrer, "\"A1\",\"Anna Alt\"\r\n\"A1\",\"Anna Neu\"\r\n", "'A1' stand schon in Zeile 1", 2},
        {"weekly periods out of range", kKlassischUnterricht,
         "1,300,,,\"" + klasse + "\",\"" + lehrer + "\",\"" + fach + "\"\r\n", "'300'", 1},
        {"time request without day", kImExZeitwunschLehrer, "\"L\",\"" + lehrer + "\"\r\n", "Feld 3 fehlt", 1},
        // A time-request line that is no request fails its file: the good
        // line after it is not taken either.
        {"time request day no number before a good one", kImExZeitwunschLehrer,
         "\"L\",\"" + lehrer + "\",x,1,3\r\n\"L\",\"" + lehrer + "\",1,1,3\r\n", "Feld 3: 'x' ist keine Zahl", 1},
        {"time request day that does not fit", kImExZeitwunschLehrer, "\"L\",\"" + lehrer + "\",1e300,1,3\r\n",
         "Feld 3: '1e300' liegt nicht zwischen", 1},
        {"time request outside the grid", kImExZeitwunschLehrer, "\"L\",\"" + lehrer + "\",9,99,3\r\n", "99", 1},
        {"day that does not exist", kImExFerien, "\"Fx\",\"Ferien\",20250231,20250303\r\n", "20250231", 1},
        {"holiday ending before it begins", kImExFerien, "\"Fx\",\"Ferien\",20250303,20250301\r\n", "Von-Wert", 1},
        // A refused record fails its whole file: the good line after it is
        // not taken either.
        {"refused holiday before a good one", kImExFerien,
         "\"Fx\",\"Ferien\",20250231,20250303\r\n\"Fy\",\"Ferien\",20250228,20250303\r\n", "20250231", 1},
    };
    const std::string vorher = Stand();
    std::vector<schulstand::SFeindlicherLeserFall> tabelle;
    for (const Fall& f : faelle) tabelle.push_back({f.name, Leser(f.art), "hostile.txt", f.inhalt, f.zeile, f.grund});
    schulstand::FeindlicheLeserPruefen(vorher, tabelle);
    SpeichernUndOeffnen();
    EXPECT_EQ(Abweichung(vorher), "");
}

// Numbers that do not fit what they go into are refused, never wrapped:
// the teacher keeps the value he had. The teacher's own line is read
// first; each hostile line differs from it in one column.
TEST_F(ImportFeindlich, ANumberThatDoesNotFitIsRefusedAndTheTeacherKeepsHisValue)
{
    const auto datei = testenv::FreshDir("import_feindlich_eigen") / "teacher.txt";
    DateiSchreiben(datei, LehrerZeileMit(1, "\"" + ErsterName('L') + "\""));
    ASSERT_EQ(DifArtAusfuehren(kImExLehrer, CImExDif::kImport, datei, ',', '"').ergebnis, 0);
    const std::string vorher = Stand();
    struct Fall {
        const char* name;
        int spalte;
        const char* wert;
        const char* grund;
    };
    // The periods a day (one byte), the weekly target (in thousandths),
    // a text that is no number.
    const Fall faelle[] = {
        {"periods a day 300", 8, "300", "Feld 8: '300' liegt nicht zwischen 0 und 255"},
        {"periods a day -1", 8, "-1", "Feld 8: '-1' liegt nicht zwischen 0 und 255"},
        {"weekly target 1e300", 15, "1e300", "Feld 15: '1e300' liegt nicht zwischen"},
        {"weekly target no number", 15, "zwanzig", "Feld 15: 'zwanzig' ist keine Zahl"},
    };
    std::vector<schulstand::SFeindlicherLeserFall> tabelle;
    for (const Fall& f : faelle) {
        tabelle.push_back({f.name, Leser(kImExLehrer), "hostile.txt", LehrerZeileMit(f.spalte, f.wert), 1, f.grund});
    }
    // The teacher a line after the refused one gives is not taken either.
    tabelle.push_back({"refused teacher before a new one", Leser(kImExLehrer), "hostile.txt",
                       LehrerZeileMit(8, "300") + "\"NEU9\",\"Neu Neun\"\r\n", 1, "'300' liegt nicht zwischen"});
    schulstand::FeindlicheLeserPruefen(vorher, tabelle);
    SpeichernUndOeffnen();
    EXPECT_EQ(Abweichung(vorher), "");
}

}  // namespace
