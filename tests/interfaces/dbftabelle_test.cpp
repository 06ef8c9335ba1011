// dBase III tables: the bytes a created table gets, the reading of deleted
// records, wrong offsets, dates and code-page texts, the worker's import
// into the school, and a written table opened by LibreOffice.

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "base/datum.h"
#include "interfaces/dbftabelle.h"
#include "interfaces/imexdbf.h"
#include "interfaces/imexsatz.h"
#include "model/elliste.h"
#include "support/dateitext.h"
#include "support/fixture.h"
#include "support/prozessausgabe.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

// KLASSE (C, 10), ANZAHL (N, 3, 0) and, with `mitDatum`, AB (D); the rows
// read are kept, a row to write is taken from the record's fields 0 and 9.
class CKlassenTabelle : public CDbfTabelle {
public:
    explicit CKlassenTabelle(bool mitDatum = false) : m_bDatum(mitDatum) { CKlassenTabelle::DefineFelder(); }

    void DefineFelder() override
    {
        CDbfTabelle::DefineFelder();
        AddFeld('C', "klasse", 10, 4);
        AddFeld('N', "anzahl", 3, 0);
        if (m_bDatum) AddFeld('d', "ab", 0, 0);
    }
    int DoFelder(int richtung) override
    {
        StringFeldByName(richtung, "KLASSE", m_strKlasse);
        IntFeldByName(richtung, "ANZAHL", m_nAnzahl);
        m_nDatumErgebnis = DateFeldByName(richtung, "AB", m_Ab);
        if (richtung == kLesen) m_aGelesen.push_back(m_strKlasse);
        return 0;
    }
    int FromRecord(CImExSatz& satz) override
    {
        m_strKlasse = satz.GetFeld(0);
        m_nAnzahl = std::atoi(satz.GetFeld(9).c_str());
        return m_strKlasse.empty() ? 1 : 0;
    }
    int ToRecord(CImExSatz& satz) override
    {
        satz.SetZeile(0, m_strKlasse, 0);
        satz.SetFeld(0, m_strKlasse);
        satz.SetFeld(5, "Anzahl " + std::to_string(m_nAnzahl));
        return 0;
    }

    bool m_bDatum;
    std::string m_strKlasse;
    int m_nAnzahl = 0;
    CDatum m_Ab;
    int m_nDatumErgebnis = 0;
    std::vector<std::string> m_aGelesen;
};

// The bytes of the KLASSE/ANZAHL table with the records given, as the
// program writes it, dated today.
std::string KlassenTabelleBytes(const std::vector<std::string>& saetze)
{
    std::string kopf(32, '\0');
    kopf[0] = 3;
    const auto datum = DbfKopfDatum(std::time(nullptr));
    for (int i = 0; i < 3; ++i) kopf[static_cast<std::size_t>(i) + 1] = static_cast<char>(datum[static_cast<std::size_t>(i)]);
    kopf[4] = static_cast<char>(saetze.size());
    kopf[8] = 97;
    kopf[10] = 14;
    std::string klasse(32, '\0');
    klasse.replace(0, 6, "KLASSE");
    klasse[11] = 'C';
    klasse[12] = 1;
    klasse[16] = 10;
    std::string anzahl(32, '\0');
    anzahl.replace(0, 6, "ANZAHL");
    anzahl[11] = 'N';
    anzahl[12] = 11;
    anzahl[16] = 3;
    std::string datei = kopf + klasse + anzahl + "\x0D";
    for (const std::string& satz : saetze) datei += satz;
    return datei + "\x1A";
}

TEST(DbfTabelle, ACreatedTableHasTheLayoutByteForByte)
{
    const fs::path ordner = testenv::FreshDir("dbf_bytes");
    CKlassenTabelle tabelle;
    EXPECT_EQ(tabelle.Felder()[0].offset, 1);
    EXPECT_EQ(tabelle.Felder()[1].offset, 11);
    EXPECT_EQ(tabelle.Felder()[0].dezimalen, 0);
    ASSERT_TRUE(tabelle.Create(ordner / "klassen.dbf"));
    EXPECT_EQ(tabelle.GetHeaderSize(), 97);
    EXPECT_EQ(tabelle.GetRecordSize(), 14);
    // Nothing is on disk before the table is closed.
    EXPECT_FALSE(fs::exists(ordner / "klassen.dbf"));
    tabelle.m_strKlasse = "1a";
    tabelle.m_nAnzahl = 25;
    EXPECT_EQ(tabelle.AppendRecord(), 0);
    tabelle.m_strKlasse = "Müller-Lüdenscheidt";
    tabelle.m_nAnzahl = 0;
    EXPECT_EQ(tabelle.AppendRecord(), 0);
    ASSERT_TRUE(tabelle.Close(0));
    // The 0 of a number field without decimals is blanks; a text is cut
    // after ten bytes of its code page.
    EXPECT_EQ(DateiText(ordner / "klassen.dbf"),
              KlassenTabelleBytes({" 1a         25", " M\xfcller-L\xfc" "d   "}));

    // A created table without records still gets its header and end byte.
    CKlassenTabelle leer;
    ASSERT_TRUE(leer.Create(ordner / "leer.dbf"));
    ASSERT_TRUE(leer.Close(0));
    EXPECT_EQ(DateiText(ordner / "leer.dbf"), KlassenTabelleBytes({}));
}

TEST(DbfTabelle, TheHeaderDateKeepsTheShortYear)
{
    const auto datum = [](int jahr, int monat, int tag) {
        std::tm zeit{};
        zeit.tm_year = jahr - 1900;
        zeit.tm_mon = monat - 1;
        zeit.tm_mday = tag;
        zeit.tm_hour = 12;
        return DbfKopfDatum(std::mktime(&zeit));
    };
    EXPECT_EQ(datum(2006, 9, 13), (std::array<std::uint8_t, 3>{6, 9, 13}));
    EXPECT_EQ(datum(1999, 12, 31), (std::array<std::uint8_t, 3>{99, 12, 31}));
    EXPECT_EQ(datum(2000, 1, 1), (std::array<std::uint8_t, 3>{0, 1, 1}));
}

TEST(DbfTabelle, FieldsAreReadByLengthWhateverTheStoredOffsetsSay)
{
    const fs::path ordner = testenv::FreshDir("dbf_lesen");
    std::string kopf(32, '\0');
    kopf[0] = 3;
    kopf[1] = 6;
    kopf[2] = 9;
    kopf[3] = 13;
    kopf[4] = 4;
    kopf[8] = static_cast<char>(32 * 3 + 33);
    kopf[10] = 22;
    const auto feld = [](const char* name, char typ, int offset, int laenge) {
        std::string f(32, '\0');
        f.replace(0, std::char_traits<char>::length(name), name);
        f[11] = typ;
        f[12] = static_cast<char>(offset);
        f[16] = static_cast<char>(laenge);
        return f;
    };
    // Every stored offset is wrong.
    const std::string datei = kopf + feld("KLASSE", 'C', 40, 10) + feld("ANZAHL", 'N', 0, 3) +
                              feld("AB", 'D', 7, 8) + "\x0D" + " 1a          720060913" + "*2b          9        " +
                              " R\xe4ume       1 2006913" + " 3c            " + "\x1A";
    DateiSchreiben(ordner / "klassen.dbf", datei);

    CKlassenTabelle tabelle(true);
    ASSERT_TRUE(tabelle.OpenRead(ordner / "klassen.dbf"));
    ASSERT_EQ(tabelle.Felder().size(), 3U);
    EXPECT_EQ(tabelle.Felder()[2].offset, 14);
    EXPECT_EQ(tabelle.ReadNext(), 0);
    EXPECT_EQ(tabelle.m_strKlasse, "1a");
    EXPECT_EQ(tabelle.m_nAnzahl, 7);
    EXPECT_EQ(tabelle.m_nDatumErgebnis, 0);
    EXPECT_EQ(tabelle.m_Ab.GetYmd(), 20060913);
    EXPECT_EQ(tabelle.ReadNext(), 1);  // deleted
    EXPECT_EQ(tabelle.ReadNext(), 0);
    EXPECT_EQ(tabelle.m_strKlasse, "Räume");
    EXPECT_EQ(tabelle.m_nDatumErgebnis, -1);  // seven characters are no date
    // A short record at the end is no record.
    EXPECT_TRUE(tabelle.IsEof());
    EXPECT_EQ(tabelle.ReadNext(), -1);
    EXPECT_EQ(tabelle.m_aGelesen, (std::vector<std::string>{"1a", "Räume"}));
    // Outside a record nothing is read or written.
    std::string text;
    EXPECT_EQ(tabelle.StringFeld(CDbfTabelle::kLesen, 1, text), -1);
    EXPECT_EQ(tabelle.StringFeldByName(CDbfTabelle::kSchreiben, "FEHLT", text), -1);
    EXPECT_EQ(tabelle.FindFeld("klasse"), -1);
    EXPECT_EQ(tabelle.FindFeld("KLASSE"), 1);
    // A table only read keeps its header and gets no end byte.
    EXPECT_TRUE(tabelle.Close(0));
    EXPECT_EQ(DateiText(ordner / "klassen.dbf"), datei);
}

TEST(DbfTabelle, ATableWhoseFieldsPassItsRecordsIsRefused)
{
    const fs::path ordner = testenv::FreshDir("dbf_kaputt");
    std::string kopf(32, '\0');
    kopf[0] = 3;
    kopf[8] = 65;
    kopf[10] = 5;  // too short for the field of 10
    std::string feld(32, '\0');
    feld.replace(0, 1, "A");
    feld[11] = 'C';
    feld[16] = 10;
    DateiSchreiben(ordner / "kurz.dbf", kopf + feld + "\x0D" + " 1234");
    DateiSchreiben(ordner / "stumpf.dbf", kopf.substr(0, 20));
    for (const char* name : {"kurz.dbf", "stumpf.dbf", "fehlt.dbf"}) {
        CDbfTabelle tabelle;
        EXPECT_FALSE(tabelle.OpenRead(ordner / name)) << name;
        EXPECT_EQ(tabelle.ReadNext(), -1) << name;
        EXPECT_TRUE(tabelle.IsEof()) << name;
    }
}

TEST(DbfTabelle, FieldValuesByType)
{
    class CWerte : public CDbfTabelle {
    public:
        CWerte()
        {
            AddFeld('N', "BETRAG", 7, 2);
            AddFeld('L', "AKTIV", 5, 3);
            AddFeld('N', "TEXTZAHL", 4, 0);
            AddFeld('C', "NAME", 4, 0);
        }
        int DoFelder(int richtung) override
        {
            if (richtung == kSchreiben) {
                DoubleFeld(richtung, 1, m_dBetrag);
                if (m_bLogischAlsText) StringFeld(richtung, 2, m_strLogisch);
                else IntFeld(richtung, 2, m_nLogisch);
                StringFeld(richtung, 3, m_strTextZahl);
                IntFeld(richtung, 4, m_nLogisch);  // a number into a text field changes nothing
                return 0;
            }
            DoubleFeld(richtung, 1, m_dBetrag);
            IntFeld(richtung, 2, m_nLogisch);
            IntFeld(richtung, 3, m_nTextZahl);
            return 0;
        }
        double m_dBetrag = 0;
        int m_nLogisch = 0;
        bool m_bLogischAlsText = false;
        std::string m_strLogisch;
        std::string m_strTextZahl;
        int m_nTextZahl = 0;
    };
    const fs::path ordner = testenv::FreshDir("dbf_werte");
    CWerte tabelle;
    EXPECT_EQ(tabelle.Felder()[1].laenge, 1);
    ASSERT_TRUE(tabelle.Create(ordner / "werte.dbf"));
    struct Fall {
        double betrag;
        bool alsText;
        int logisch;
        const char* logischText;
        const char* textZahl;
    };
    const Fall faelle[] = {{12.5, false, 1, "", "42"}, {-3.14159, true, 0, "", ""}, {0, true, 0, "7", "12345"},
                           {1, true, 0, "0", "x"}};
    for (const Fall& f : faelle) {
        tabelle.m_dBetrag = f.betrag;
        tabelle.m_bLogischAlsText = f.alsText;
        tabelle.m_nLogisch = f.logisch;
        tabelle.m_strLogisch = f.logischText;
        tabelle.m_strTextZahl = f.textZahl;
        tabelle.AppendRecord();
    }
    ASSERT_TRUE(tabelle.Close(0));
    const std::string datei = DateiText(ordner / "werte.dbf");
    const std::size_t anfang = 32 * 4 + 33;
    ASSERT_EQ(datei.size(), anfang + 4 * 17 + 1);
    // The text field no value was written to keeps the zero bytes.
    const std::string leer(4, '\0');
    EXPECT_EQ(datei.substr(anfang, 17), "   12.50T  42" + leer);
    EXPECT_EQ(datei.substr(anfang + 17, 17), "   -3.14?   0" + leer);
    EXPECT_EQ(datei.substr(anfang + 34, 17), "    0.00T1234" + leer);
    EXPECT_EQ(datei.substr(anfang + 51, 17), "    1.00F   x" + leer);

    CWerte lesen;
    ASSERT_TRUE(lesen.OpenRead(ordner / "werte.dbf"));
    ASSERT_EQ(lesen.ReadNext(), 0);
    EXPECT_DOUBLE_EQ(lesen.m_dBetrag, 12.5);
    EXPECT_EQ(lesen.m_nLogisch, 1);
    EXPECT_EQ(lesen.m_nTextZahl, 42);
    ASSERT_EQ(lesen.ReadNext(), 0);
    EXPECT_DOUBLE_EQ(lesen.m_dBetrag, -3.14);
    EXPECT_EQ(lesen.m_nLogisch, 0);  // '?'
    EXPECT_EQ(lesen.ReadNext(), 0);
    EXPECT_EQ(lesen.ReadNext(), 0);
    EXPECT_EQ(lesen.m_nTextZahl, 0);  // "x" is no number
    EXPECT_EQ(lesen.ReadNext(), -1);
}

using DbfWorkerTest = SchulTest;

TEST_F(DbfWorkerTest, AnImportTakesTheValidRowsIntoTheSchoolAndAnExportWritesTheClasses)
{
    const fs::path ordner = testenv::FreshDir("dbf_worker");
    {
        CKlassenTabelle tabelle;
        ASSERT_TRUE(tabelle.Create(ordner / "ein.dbf"));
        for (const char* name : {"5a", "5b", "6c"}) {
            tabelle.m_strKlasse = name;
            tabelle.m_nAnzahl = 20;
            tabelle.AppendRecord();
        }
        ASSERT_TRUE(tabelle.Close(0));
    }
    // The second row is marked deleted.
    std::string datei = DateiText(ordner / "ein.dbf");
    datei[97 + 14] = '*';
    DateiSchreiben(ordner / "ein.dbf", datei);

    CKlassenTabelle tabelle;
    CImExDbf import(CImExBase::kImport, ordner / "ein.dbf", &tabelle);
    EXPECT_EQ(import.Run(kImExKlasse, 0, 0), 0);
    CElListe& klassen = Liste('K');
    ASSERT_NE(klassen.FindByName("5a", 0), nullptr);
    EXPECT_EQ(klassen.FindByName("5a", 0)->m_strLangname, "Anzahl 20");
    EXPECT_NE(klassen.FindByName("6c", 0), nullptr);
    EXPECT_EQ(klassen.FindByName("5b", 0), nullptr);

    CKlassenTabelle aus;
    CImExDbf export_(CImExBase::kExport, ordner / "aus.dbf", &aus);
    EXPECT_EQ(export_.Run(kImExKlasse, 1, 0), 0);
    CKlassenTabelle zurueck;
    ASSERT_TRUE(zurueck.OpenRead(ordner / "aus.dbf"));
    while (!zurueck.IsEof()) zurueck.ReadNext();
    EXPECT_EQ(zurueck.m_aGelesen, (std::vector<std::string>{"1a", "1b", "2a", "5a", "6c"}));
    EXPECT_EQ(zurueck.GetRecordCount(), 5U);

    // A file that cannot be read fails the open with the table's cause.
    CImExDbf fehlt(CImExBase::kImport, ordner / "fehlt.dbf", &tabelle);
    EXPECT_EQ(fehlt.Run(kImExKlasse, 0, 0), -1);
    EXPECT_EQ(fehlt.GetFehlerText(), "Der Ordner der Datei ist nicht vorhanden.");
}

TEST(DbfLibreOffice, AWrittenTableOpensInLibreOffice)
{
    if (!fs::exists("/usr/bin/soffice")) GTEST_SKIP() << "LibreOffice is missing";
    // The dBase reader comes with LibreOffice's database drivers.
    const fs::path ordner = testenv::FreshDir("dbf_libreoffice");
    CKlassenTabelle tabelle;
    ASSERT_TRUE(tabelle.Create(ordner / "klassen.dbf"));
    tabelle.m_strKlasse = "1a";
    tabelle.m_nAnzahl = 25;
    tabelle.AppendRecord();
    tabelle.m_strKlasse = "Räume";
    tabelle.m_nAnzahl = 0;
    tabelle.AppendRecord();
    ASSERT_TRUE(tabelle.Close(0));
    const std::string ausgabe = ProzessAusgabe(
        "soffice --headless '-env:UserInstallation=file://" + (ordner / "profil").string() +
        "' --infilter=dBase:ANSI --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76' --outdir '" + ordner.string() +
        "' '" + (ordner / "klassen.dbf").string() + "' 2>&1");
    const std::string csv = DateiText(ordner / "klassen.csv");
    ASSERT_FALSE(csv.empty()) << ausgabe;
    // The text in the Windows code page, as the import dialog's "ANSI".
    EXPECT_EQ(csv, "\"KLASSE,C,10\",\"ANZAHL,N,3,0\"\n1a,25\nRäume,\n");
}

}  // namespace
