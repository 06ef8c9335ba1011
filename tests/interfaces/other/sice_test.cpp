// The SICE exchange: the columns of the nine import files read into a small
// school (elements, lessons, weekly periods, the time grid of the sessions),
// the files that cannot be read, and the timetable file byte for byte.

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "interfaces/other/imexsice.h"
#include "interfaces/other/schuljahrschultest.h"
#include "model/alias.h"
#include "model/aliassuche.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/raum.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "support/dateitext.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Platziere;

// A text padded with blanks to its width.
std::string P(const std::string& text, std::size_t breite) { return text + std::string(breite - text.size(), ' '); }

// A session line: type, label (columns 5-8), weekday letter, "hhmmhhmm".
std::string Sitzung(char typ, const std::string& label, char tag, const std::string& zeiten)
{
    return std::string("1") + typ + "  " + label + tag + zeiten + "\r\n";
}

// The sessions of a week of three periods: Wednesday without an afternoon;
// Friday's lines come last, so their times win.
std::string Sitzungen()
{
    return " 1   1L08000855\r\n"               // begins with a blank
           "0SESIONES\r\n" +                    // a header line
           Sitzung('1', "   1", 'S', "07000755") +  // Saturday: day 0
           Sitzung('1', "   1", 'L', "08000855") + Sitzung('1', "   2", 'L', "09000955") +
           Sitzung('2', "   3", 'L', "03000355") +  // after two sessions: 15:00
           Sitzung('3', "   4", 'L', "10001055") +  // no session type
           Sitzung('1', "   1", 'M', "08000855") + Sitzung('1', "   2", 'M', "09000955") +
           Sitzung('2', "   3", 'M', "03000355") + Sitzung('1', "   1", 'X', "08000855") +
           Sitzung('1', "   2", 'X', "09000955") + Sitzung('1', "   1", 'J', "08000855") +
           Sitzung('1', "   2", 'J', "09000955") + Sitzung('2', "   3", 'J', "03000355") +
           Sitzung('1', "   1", 'V', "08050900") +
           Sitzung('1', "  P2", 'V', "11300115") +  // a morning ending after noon
           Sitzung('2', "   3", 'V', "02000255");   // after a session ending at 13
}

class SiceTest : public SchuljahrSchulTest {
protected:
    // The nine files of a folder; `ohne` leaves one out.
    std::filesystem::path Ordner(const std::string& name, const std::string& ohne = {})
    {
        const auto ordner = testenv::FreshDir(name);
        const std::vector<std::pair<std::string, std::string>> dateien{
            {"SICE_SESIONES.TXT", Sitzungen()},
            {"SICE_ASIGNAT.TXT", "1MAT " + P("Matematicas", 20) + "Algebra\r\n"
                                 "1LEN Lengua\r\n"
                                 "0XXX Kopf\r\n"},
            {"SICE_ACTIVIDADES.TXT", "1GUA " + P("Guardia", 60) + "N\r\n"},
            {"SICE_CURSO.TXT", "1ESOEnsenanza secundaria\r\n"},
            {"SICE_GRUPO.TXT", "1" + P("1ESOA", 10) + "G1A " + "ESO 1 A  " + P("C01", 10) + "\r\n"
                               "1" + P("1a", 10) + "1a  " + "ESO 2\r\n"},
            {"SICE_PROF.TXT", "1GAR Garcia Lopez\r\n"},
            {"SICE_AULAS.TXT", "1" + P("A101", 10) + "R01 " + "Aula grande\r\n"},
            {"SICE_ASIGNATCURSO.TXT", "1ESO 1 A  " + P("C01", 10) + "   MAT      4\r\n"
                                      "1ESO 1 A  " + P("C01", 10) + "   XXX      6\r\n"
                                      "1ESO 1 A  " + P("C01", 10) + "   MAT      9\r\n"},
            {"SICE_ASIGNATGRUPO.TXT", "1" + P("1ESOA", 10) + "G1A MAT    3\r\n"
                                      "1" + P("1ESOA", 10) + "G1A LEN    5\r\n"
                                      "1" + P("2a", 10) + "2a  LEN    2\r\n"
                                      " " + P("2a", 10) + "2a  LEN    2\r\n"},
        };
        for (const auto& [datei, inhalt] : dateien) {
            if (datei != ohne) DateiSchreiben(ordner / datei, inhalt);
        }
        return ordner;
    }

    static std::vector<CUnt*> Neue() { return koppschule::Lebende(); }
};

TEST(SiceHelfer, NumbersWeekdaysAndPadding)
{
    EXPECT_EQ(SICEZahl(" 3"), 3);
    EXPECT_EQ(SICEZahl("P3"), 3);
    EXPECT_EQ(SICEZahl("P12x"), 12);
    EXPECT_EQ(SICEZahl("PP"), 0);
    EXPECT_EQ(SICEZahl(""), 0);
    const std::pair<const char*, const char*> tage[] = {{"1", "L"}, {"2", "M"}, {"3", "X"}, {"4", "J"},
                                                        {"5", "V"}, {"6", "S"}, {"7", "7"}, {"0", "0"}};
    for (const auto& [zahl, buchstabe] : tage) EXPECT_EQ(SICEWochentag(zahl), buchstabe) << zahl;
    EXPECT_EQ(CImExSICE::PadText("ab", 4, true), "ab  ");
    EXPECT_EQ(CImExSICE::PadText("ab", 4, false), "  ab");
    EXPECT_EQ(CImExSICE::PadText("abcdef", 4, false), "abcd");
    // Widths count the bytes of the file's code page: one per umlaut.
    EXPECT_EQ(CImExSICE::PadText("äöüßx", 4, true), "äöüß");
    EXPECT_EQ(CImExSICE::PadText("Ñ", 2, true), "Ñ ");
    EXPECT_EQ(sice::DateiImOrdner("/daten/sice\\", "A.TXT"), "/daten/sice\\A.TXT");
    EXPECT_EQ(sice::DateiImOrdner("/daten/sice/", "A.TXT"), "/daten/sice\\A.TXT");
    EXPECT_EQ(sice::DateiImOrdner("/daten/sice", "A.TXT"), "/daten/sice\\A.TXT");
}

TEST_F(SiceTest, ImportReadsTheColumnsOfEveryFile)
{
    m_Schule.schmidt->m_nLeFlagsA |= CLe::kPlatzhalter;
    // A group code that is also a class's short name: the lesson wishes
    // that class's room.
    m_Schule.k2a->m_strFremdschluessel = "2a";
    m_Schule.k2a->m_pRaum = m_Schule.r102;
    const auto ordner = Ordner("sice_import");
    EXPECT_EQ(SiceImport(ordner.string() + "\\"), 0);
    // Only the unknown subject of the course curriculum is reported.
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Kurzname nicht definiert"), std::string::npos);

    const CElement* mat = Liste('F').FindByName("MAT", 0);
    ASSERT_NE(mat, nullptr);
    // Texts are taken as their columns hold them.
    EXPECT_EQ(mat->m_strLangname, P("Matematicas", 20));
    EXPECT_EQ(mat->m_strText, "Algebra");
    const CElement* len = Liste('F').FindByName("LEN", 0);
    ASSERT_NE(len, nullptr);
    EXPECT_EQ(len->m_strLangname, "Lengua");
    EXPECT_EQ(Liste('F').FindByName("XXX", 0), nullptr);
    const CElement* gua = Liste('=').FindByName("GUA", 0);
    ASSERT_NE(gua, nullptr);
    EXPECT_EQ(gua->m_strLangname, P("Guardia", 60));
    EXPECT_TRUE(HatElementMerkmal(gua, "N"));
    EXPECT_NE(Liste('M').FindByName("ESO", 0), nullptr);
    const CElement* gar = Liste('L').FindByName("GAR", 0);
    ASSERT_NE(gar, nullptr);
    EXPECT_EQ(gar->m_strLangname, "Garcia Lopez");
    const CElement* aula = Liste('R').FindByName("A101", 0);
    ASSERT_NE(aula, nullptr);
    EXPECT_EQ(aula->m_strFremdschluessel, "R01");
    EXPECT_EQ(aula->m_strText, "Aula grande");
    EXPECT_EQ(aula->m_strLangname, P("A101", 10));

    const auto* eso = dynamic_cast<CKla*>(Liste('K').FindByName("1ESOA", 0));
    ASSERT_NE(eso, nullptr);
    EXPECT_EQ(eso->m_strFremdschluessel, "G1A");
    // The course key keeps every part's blanks.
    EXPECT_EQ(eso->m_strText, "ESO: 1 :A  :C01       ");
    // A short line gives what is there.
    EXPECT_EQ(m_Schule.k1a->m_strFremdschluessel, "1a");
    EXPECT_EQ(m_Schule.k1a->m_strText, "ESO: 2::");

    // Every group line a lesson of its own with the placeholder teacher;
    // the first course entry of its subject and course sets the periods.
    const std::vector<CUnt*> neue = Neue();
    ASSERT_EQ(neue.size(), 3U);
    const struct {
        const CKla* kla;
        const char* fach;
        int stunden;
        const CRaum* wunsch;
    } erwartet[] = {{eso, "MAT", 4, nullptr}, {eso, "LEN", 5, nullptr}, {m_Schule.k2a, "LEN", 2, m_Schule.r102}};
    for (std::size_t i = 0; i < neue.size(); ++i) {
        const CUnt& unt = *neue[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(unt.m_apKla, (std::vector<CKla*>{const_cast<CKla*>(erwartet[i].kla)}));
        ASSERT_EQ(unt.m_apFa.size(), 1U);
        EXPECT_EQ(unt.m_apFa[0]->m_strName, erwartet[i].fach);
        EXPECT_EQ(unt.m_apLe, (std::vector<CLe*>{m_Schule.schmidt}));
        EXPECT_EQ(unt.m_nStunden, erwartet[i].stunden);
        const CRaum* wunsch = unt.m_aRaumZeilen.empty() ? nullptr : unt.m_aRaumZeilen[0].m_pWunschRaum;
        EXPECT_EQ(wunsch, erwartet[i].wunsch);
    }

    // The time grid of the sessions.
    const CZeitraster& raster = TheZeitraster();
    EXPECT_EQ(raster.GetTage(), 5);
    EXPECT_EQ(raster.m_nStundenProTag, 3);
    for (int tag = 1; tag <= 5; ++tag) {
        SCOPED_TRACE(tag);
        const CZrTagDef* def = raster.GetTagDef(tag);
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->m_nVmErste, 1);
        EXPECT_EQ(def->m_nVmLetzte, 2);
        EXPECT_EQ(def->m_nNmErste, tag == 3 ? 0 : 3);
        EXPECT_EQ(raster.GetStundenNr(tag, 3) != 0, tag != 3);
    }
    const struct {
        int periode;
        int von;
        int bis;
    } zeiten[] = {{1, 8 * 60 + 5, 9 * 60}, {2, 11 * 60 + 30, 13 * 60 + 15}, {3, 14 * 60, 14 * 60 + 55}};
    for (const auto& z : zeiten) {
        SCOPED_TRACE(z.periode);
        const CZrStundenDef* def = raster.GetStundenDef(z.periode);
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->m_nVon, z.von);
        EXPECT_EQ(def->m_nBis, z.bis);
        EXPECT_EQ(def->m_nMinuten, z.bis - z.von);
        // No slot keeps a time of the old grid.
        const CZrStunde* slot = raster.FindStunde(1, z.periode);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->m_nVon, z.von);
    }

    // A second import adds the lessons again and finds the elements.
    const std::size_t klassen = Liste('K').Elemente().size();
    testenv::Meldungen().Clear();
    EXPECT_EQ(SiceImport(ordner.string()), 0);
    EXPECT_EQ(Neue().size(), 6U);
    EXPECT_EQ(Liste('K').Elemente().size(), klassen);
}

TEST_F(SiceTest, WithoutAPlaceholderTheLessonsHaveNoTeacher)
{
    EXPECT_EQ(SiceImport(Ordner("sice_ohne_platzhalter").string()), 0);
    for (const CUnt* unt : Neue()) EXPECT_TRUE(unt->m_apLe.empty());
}

TEST_F(SiceTest, AFileThatCannotBeReadIsShownAndTheNextFollows)
{
    const auto ordner = Ordner("sice_fehlt", "SICE_PROF.TXT");
    std::filesystem::remove(ordner / "SICE_ASIGNATGRUPO.TXT");
    // The last file's result.
    EXPECT_LT(SiceImport(ordner.string()), 0);
    const auto& boxen = testenv::Meldungen().boxes;
    ASSERT_EQ(boxen.size(), 3U);
    EXPECT_NE(boxen[0].text.find("SICE_PROF.TXT"), std::string::npos);
    EXPECT_NE(boxen[2].text.find("SICE_ASIGNATGRUPO.TXT"), std::string::npos);
    EXPECT_NE(Liste('R').FindByName("A101", 0), nullptr);
    EXPECT_TRUE(Neue().empty());
    EXPECT_EQ(TheZeitraster().m_nStundenProTag, 3);
}

TEST_F(SiceTest, SessionsOutsideTheLimitsLeaveTheGridAlone)
{
    const int perioden = TheZeitraster().m_nStundenProTag;
    const struct {
        const char* fall;
        std::string sitzungen;
        int perioden;
    } faelle[] = {
        {"period 51", Sitzung('1', "  51", 'L', "08000855"), perioden},
        {"period 0", Sitzung('1', "  PP", 'L', "08000855"), perioden},
        {"Saturday only", Sitzung('1', "   2", 'S', "08000855"), perioden},
        {"period 50", Sitzung('1', "  50", 'L', "08000855"), 50},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        const auto ordner = testenv::FreshDir("sice_grenzen");
        DateiSchreiben(ordner / "SICE_SESIONES.TXT", fall.sitzungen);
        SiceImport(ordner.string());
        EXPECT_EQ(TheZeitraster().m_nStundenProTag, fall.perioden);
    }
}

TEST_F(SiceTest, AnAfternoonAfterASingleSessionKeepsItsHours)
{
    const auto ordner = testenv::FreshDir("sice_nachmittag");
    DateiSchreiben(ordner / "SICE_SESIONES.TXT",
                   Sitzung('1', "   1", 'L', "08000855") + Sitzung('2', "   2", 'L', "03000355"));
    SiceImport(ordner.string());
    const CZrStundenDef* def = TheZeitraster().GetStundenDef(2);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->m_nVonStunde, 3);
    EXPECT_EQ(TheZeitraster().GetTage(), 1);
}

class SiceExportTest : public SiceTest {
protected:
    static std::time_t Zeitpunkt()
    {
        std::tm zeit{};
        zeit.tm_year = 2026 - 1900;
        zeit.tm_mon = 11;
        zeit.tm_mday = 16;
        zeit.tm_hour = 14;
        zeit.tm_min = 5;
        zeit.tm_isdst = -1;
        return std::mktime(&zeit);
    }
    static std::string Titel() { return P("SICE_HORARTIO.TXT", 50); }
    std::string Export(const std::string& name)
    {
        const auto ordner = testenv::FreshDir(name);
        EXPECT_EQ(SiceExport(ordner.string() + "\\", {}, Zeitpunkt()), 0);
        return DateiText(ordner / "SICE_HORARIO.TXT");
    }
};

TEST_F(SiceExportTest, OneLinePerPlacedPeriodLineAndClassBetweenHeaderAndTrailer)
{
    TheDaten().m_strSchulNummer = "4711";
    m_Schule.r101->m_strFremdschluessel = "A1";
    CAlias* alias = FindAliasByName('K', "1A-B", m_Schule.k1a->m_strName, kAliasSucheAnlegen);
    ASSERT_NE(alias, nullptr);
    alias->m_nFlags |= CAlias::kBehoerde;
    CUnt& de = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}}, 3);
    Platziere(de, 0, 2);       // Monday, period 2
    Platziere(de, 1, 2 * 6 + 6);  // Wednesday, period 6
    CUnt& ma = NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1a, m_Schule.k1b}, m_Schule.maier, m_Schule.r102}}, 1);
    ma.m_pBeschreibung = m_Schule.text1;
    Platziere(ma, 0, 4 * 6 + 1, {nullptr});  // Friday, period 1, no room
    m_Schule.maier->m_strName = "Maierhofer";

    const std::string datum = "161220261405";
    EXPECT_EQ(Export("sice_export"), "0" + Titel() + "    4711" + datum + "\r\n"
                                     "12   LHugo1A-B    DE  A1  \r\n"
                                     "16   XHugo1A-B    DE  A1  \r\n"
                                     "11   VMaie1A-BTextMA      \r\n"
                                     "11   VMaie1b  TextMA      \r\n"
                                     "9" + Titel() + "    4711" + datum + "00004\r\n");
}

TEST_F(SiceExportTest, AnEmptyTimetableAndALongSchoolNumber)
{
    TheDaten().m_strSchulNummer = "123456789";
    NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);  // not placed
    EXPECT_EQ(Export("sice_leer"), "0" + Titel() + "12345678161220261405\r\n"
                                   "9" + Titel() + "12345678161220261405" + "00000\r\n");
}

TEST_F(SiceExportTest, AFolderThatIsMissingIsShown)
{
    const auto ordner = testenv::FreshDir("sice_export_fehlt") / "fehlt";
    EXPECT_LT(SiceExport(ordner.string()), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("fehlt"), std::string::npos);
}

}  // namespace
