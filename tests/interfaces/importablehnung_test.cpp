// Lines an import cannot take: the value is not wrapped or half taken, the
// element keeps what it had, and the message list names file, line and
// reason.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "interfaces/diffile.h"
#include "interfaces/difschnittstelle.h"
#include "interfaces/imexdif.h"
#include "interfaces/imexwalkschule.h"
#include "interfaces/kvudateien.h"
#include "model/elliste.h"
#include "model/ferien.h"
#include "model/imexsatzkern.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstundengrenze.h"
#include "model/zeitraster.h"
#include "support/automeldungenrecorder.h"

namespace {

class ImportAblehnung : public ImExWalkTest {
protected:
    std::filesystem::path Datei(const std::string& zeilen)
    {
        const std::filesystem::path datei = Ordner() / "hostile.txt";
        std::ofstream(datei, std::ios::binary) << zeilen;
        return datei;
    }
    // The refusals in the message list (the import adds messages of its own).
    std::vector<AutoMeldungenRecorder::Eintrag> Ablehnungen() const
    {
        std::vector<AutoMeldungenRecorder::Eintrag> liste;
        for (const auto& eintrag : m_Meldungen.eintraege) {
            if (eintrag.nr == CImExSatzKern::kTextAblehnung) liste.push_back(eintrag);
        }
        return liste;
    }
    // The one refusal the list holds names the file and line 1.
    void GenauEineAblehnung(const std::filesystem::path& datei, const std::string& grund)
    {
        const auto liste = Ablehnungen();
        ASSERT_EQ(liste.size(), 1U);
        const auto& eintrag = liste.front();
        EXPECT_NE(eintrag.text.find(datei.string() + ", Zeile 1: "), std::string::npos) << eintrag.text;
        EXPECT_NE(eintrag.text.find(grund), std::string::npos) << eintrag.text;
    }

    AutoMeldungenRecorder m_Meldungen;
};

TEST_F(ImportAblehnung, WeeklyPeriodsOutsideTheDataFileAreRefusedNotWrapped)
{
    const int hoechste = MaxUntStunden();
    struct Fall {
        std::string wert;
        int stunden;  // -1: refused, the lesson keeps its periods
    };
    const Fall faelle[] = {{std::to_string(hoechste), hoechste}, {std::to_string(hoechste + 1), -1},
                           {"300", -1}, {"-1", -1}, {"1e300", -1}, {"2.5", 3}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert);
        m_Meldungen.eintraege.clear();
        const int vorher = m_Zusatz.unt1->m_nStunden;
        const auto datei = Datei("1," + f.wert + ",,,\"1a\",\"Hugo\",\"DE\"\r\n");
        CDifFile worker(CImExFile::kImport, datei);
        worker.SetUntListe(&TheUntListe(), 0);
        // A refused lesson line fails the file.
        ASSERT_EQ(worker.Import(), f.stunden >= 0 ? 0 : -1);
        if (f.stunden >= 0) {
            EXPECT_EQ(m_Zusatz.unt1->m_nStunden, f.stunden);
            EXPECT_TRUE(Ablehnungen().empty());
        } else {
            EXPECT_EQ(m_Zusatz.unt1->m_nStunden, vorher);
            GenauEineAblehnung(datei, "'" + f.wert + "'");
        }
    }
}

// A time-request line the reader cannot take (day or period missing, a
// number that is none or does not fit) fails its file: the good line after
// it is not taken either. A slot this grid does not have is named and
// passed over, the file's other lines are taken.
TEST_F(ImportAblehnung, ATimeRequestLineThatIsNoRequestFailsItsFile)
{
    const int slot = TheZeitraster().GetStundenNr(1, 2);
    const int gut = TheZeitraster().GetStundenNr(1, 1);
    ASSERT_GT(slot, 0);
    ASSERT_GT(gut, 0);
    m_Schule.hugo->m_Zeitwunsch.Set(slot, 2);
    struct Fall {
        const char* zeile;
        int ergebnis;
        const char* grund;
    };
    const Fall faelle[] = {
        {"\"L\",\"Hugo\"\r\n", -1, "Feld 3 fehlt"},
        {"\"L\",\"Hugo\",1\r\n", -1, "Feld 4 fehlt"},
        {"\"L\",\"Hugo\",x,2,3\r\n", -1, "Feld 3: 'x' ist keine Zahl"},
        {"\"L\",\"Hugo\",1e300,2,3\r\n", -1, "Feld 3: '1e300' liegt nicht zwischen"},
        {"\"L\",\"Hugo\",1,2,99999999999\r\n", -1, "Feld 5: '99999999999' liegt nicht zwischen"},
        {"\"L\",\"Hugo\",9,99,3\r\n", 0, "99"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        m_Meldungen.eintraege.clear();
        const auto datei = Datei(std::string(f.zeile) + "\"L\",\"Hugo\",1,1,3\r\n");
        const SDifErgebnis ergebnis = DifArtAusfuehren(25, CImExDif::kImport, datei, ',', '"');
        EXPECT_EQ(ergebnis.ergebnis, f.ergebnis) << ergebnis.fehler;
        EXPECT_EQ(m_Schule.hugo->m_Zeitwunsch.Get(slot), 2);
        EXPECT_EQ(m_Schule.hugo->m_Zeitwunsch.Get(gut) != 0, f.ergebnis == 0);
        GenauEineAblehnung(datei, f.grund);
        if (f.ergebnis < 0) EXPECT_EQ(ergebnis.fehler.rfind(datei.string() + ", Zeile 1: ", 0), 0U) << ergebnis.fehler;
        m_Schule.hugo->m_Zeitwunsch.Set(gut, 0);
    }
    // Day 0 and period 0 written out still clear the requests.
    m_Meldungen.eintraege.clear();
    ASSERT_EQ(DifArtAusfuehren(25, CImExDif::kImport, Datei("\"L\",\"Hugo\",0,0,0\r\n"), ',', '"').ergebnis, 0);
    EXPECT_EQ(m_Schule.hugo->m_Zeitwunsch.Get(slot), 0);
    EXPECT_TRUE(Ablehnungen().empty());
}

TEST_F(ImportAblehnung, AHolidayWithADayThatDoesNotExistOrEndingBeforeItBeginsIsNotTaken)
{
    struct Fall {
        const char* zeile;
        const char* grund;  // empty: taken
    };
    const Fall faelle[] = {
        {"\"Fx\",\"Ferien\",20250231,20250303\r\n", "20250231"},
        {"\"Fx\",\"Ferien\",20250303,20250301\r\n", "Von-Wert"},
        {"\"Fx\",\"Ferien\",20250228,20250303\r\n", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        m_Meldungen.eintraege.clear();
        const auto datei = Datei(f.zeile);
        // A refused holiday fails its file.
        ASSERT_EQ(DifArtAusfuehren(16, CImExDif::kImport, datei, ',', '"').ergebnis, *f.grund == '\0' ? 0 : -1);
        const bool da = TheFerienListe().FindByName("Fx", CElListe::kNameStill) != nullptr;
        if (*f.grund == '\0') {
            EXPECT_TRUE(da);
            EXPECT_TRUE(Ablehnungen().empty());
        } else {
            EXPECT_FALSE(da);
            GenauEineAblehnung(datei, f.grund);
        }
    }
}

// A file that fails over a refused line gives that line as its error, on
// the generic road of the menu command and on both roads of the batch run;
// "no error" is never the reason of a failure.
TEST_F(ImportAblehnung, AFileThatFailsOverARefusedLineGivesThatLineAsItsError)
{
    const auto doppelt = Datei("\"Hugo\",\"Hugo Eins\"\r\n\"Hugo\",\"Hugo Zwei\"\r\n");
    const std::string wiederholt = "der Schl\u00fcssel 'Hugo' stand schon in Zeile 1";
    const SDifErgebnis menue = DifArtAusfuehren(kImExLehrer, CImExDif::kImport, doppelt, ',', '"');
    const SKvuErgebnis stapel = ImportKvuDatei(4, doppelt.string(), ',');
    const auto abgeschnitten = Ordner() / "klassen.txt";
    std::ofstream(abgeschnitten, std::ios::binary) << "\"1a\",\"Klasse 1";
    const SKvuErgebnis klassisch = ImportKvuDatei(3, abgeschnitten.string(), ',');
    struct Fall {
        const char* weg;
        int ergebnis;
        std::string fehler;
        std::string grund;
    };
    const Fall faelle[] = {
        {"menu", menue.ergebnis, menue.fehler, doppelt.string() + ", Zeile 2: " + wiederholt},
        {"batch", stapel.ergebnis, stapel.fehler, doppelt.string() + ", Zeile 2: " + wiederholt},
        {"classic", klassisch.ergebnis, klassisch.fehler, abgeschnitten.string() + ", Zeile 1: "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.weg);
        EXPECT_EQ(f.ergebnis, -1);
        EXPECT_EQ(f.fehler.find("Kein Fehler"), std::string::npos) << f.fehler;
        EXPECT_EQ(f.fehler.rfind(f.grund, 0), 0U) << f.fehler;
    }
}

}  // namespace
