#include "interfaces/other/gepordner.h"

#include <gtest/gtest.h>

#include <ctime>

#include "interfaces/dbftabelle.h"
#include "model/daten.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/dateitext.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

// Writes a table of text values: a number given as text stands
// right-aligned; a row beginning with '*' is marked deleted.
class CGepTestTabelle : public CDbfTabelle {
public:
    CGepTestTabelle(const std::vector<SGepFeld>& felder, std::vector<std::vector<std::string>> zeilen)
        : m_aZeilen(std::move(zeilen))
    {
        for (const SGepFeld& f : felder) AddFeld(f.typ, f.name, f.laenge, f.dezimalen);
    }
    int DoFelder(int richtung) override
    {
        for (std::size_t i = 0; i < m_pZeile->size(); ++i) StringFeld(richtung, static_cast<int>(i) + 1, (*m_pZeile)[i]);
        return 0;
    }
    void Schreiben(const fs::path& datei)
    {
        ASSERT_TRUE(Create(datei));
        for (auto& zeile : m_aZeilen) {
            m_pZeile = &zeile;
            AppendRecord();
        }
        ASSERT_TRUE(Close(0));
        // Deleted rows: their first value begins with '*'.
        std::string bytes = DateiText(datei);
        for (std::size_t i = 0; i < m_aZeilen.size(); ++i) {
            if (!m_aZeilen[i].empty() && m_aZeilen[i][0].starts_with('*')) {
                bytes[static_cast<std::size_t>(GetHeaderSize() + static_cast<int>(i) * GetRecordSize())] = '*';
            }
        }
        DateiSchreiben(datei, bytes);
    }

private:
    std::vector<std::vector<std::string>> m_aZeilen;
    std::vector<std::string>* m_pZeile = nullptr;
};

}  // namespace

std::string GepLinks(const std::string& text, std::size_t laenge) { return text + std::string(laenge - text.size(), ' '); }

// A table as the program writes it, dated today: the header, the
// descriptors with their offsets, the records (each after its blank
// deletion flag) and the end byte.
std::string GepTabellenBild(const std::vector<SGepFeld>& felder, const std::vector<std::string>& saetze)
{
    int satzLaenge = 1;
    for (const SGepFeld& f : felder) satzLaenge += f.laenge;
    const int kopfLaenge = 32 * static_cast<int>(felder.size()) + 33;
    std::string kopf(32, '\0');
    kopf[0] = 3;
    const auto datum = DbfKopfDatum(std::time(nullptr));
    for (int i = 0; i < 3; ++i) kopf[static_cast<std::size_t>(i) + 1] = static_cast<char>(datum[static_cast<std::size_t>(i)]);
    kopf[4] = static_cast<char>(saetze.size());
    kopf[8] = static_cast<char>(kopfLaenge & 0xFF);
    kopf[9] = static_cast<char>(kopfLaenge >> 8);
    kopf[10] = static_cast<char>(satzLaenge);
    int offset = 1;
    for (const SGepFeld& f : felder) {
        std::string d(32, '\0');
        d.replace(0, std::char_traits<char>::length(f.name), f.name);
        d[11] = f.typ;
        d[12] = static_cast<char>(offset);
        d[16] = static_cast<char>(f.laenge);
        d[17] = static_cast<char>(f.dezimalen);
        kopf += d;
        offset += f.laenge;
    }
    kopf += '\x0D';
    for (const std::string& satz : saetze) {
        EXPECT_EQ(static_cast<int>(satz.size()) + 1, satzLaenge) << satz;
        kopf += ' ' + satz;
    }
    return kopf + '\x1A';
}

void GepDatei(const fs::path& datei, const std::vector<SGepFeld>& felder, std::vector<std::vector<std::string>> zeilen)
{
    CGepTestTabelle(felder, std::move(zeilen)).Schreiben(datei);
}

// The GEP folder of the import: three teachers (one file name in lower
// case), a room, a subject, classes, a week pattern, class groups with
// their members and four lessons.
void GepOrdnerAnlegen(const fs::path& ordner)
{
    GepDatei(ordner / "x_ind.dbf", {{"NUMIND", 'C', 10, 0}, {"AINOMU", 'C', 20, 0}, {"AIPREN", 'C', 15, 0}, {"AICIVI", 'C', 2, 0}},
             {{"P1", "ABCDEF", "GH", "M"}, {"P2", "ABCDXY", "GK", ""}, {"P3", "ABCDZZ", "GL", ""}});
    GepDatei(ordner / "X_sal.dbf",
             {{"SALCOD", 'C', 5, 0}, {"SALLOC", 'C', 2, 0}, {"SALCAP", 'N', 3, 0}, {"SALCOM", 'C', 20, 0}},
             {{"S1", "A", "30", "Labor"}});
    GepDatei(ordner / "X_tmt.dbf", {{"MATIMN", 'C', 5, 0}, {"MATILC", 'C', 20, 0}, {"MATILL", 'C', 20, 0}},
             {{"MAT", "Mathe", ""}});
    GepDatei(ordner / "X_div.dbf", {{"DIVCOD", 'C', 5, 0}, {"DIVLIB", 'C', 20, 0}, {"DIVEFDC", 'N', 2, 0}},
             {{"5A", "Cinq A", "25"}, {"5B", "", "0"}, {"*6C", "geloescht", "9"}});
    GepDatei(ordner / "X_alt.dbf",
             {{"ALTCOD", 'C', 3, 0}, {"ALTLIC", 'C', 10, 0}, {"ALTLIL", 'C', 40, 0}, {"ALTNUM", 'N', 2, 0}},
             {{"Q1", "sem1", "Semaine 1", "1"}});
    GepDatei(ordner / "X_gro.dbf", {{"GROCOD", 'C', 8, 0}}, {{"GR1"}, {"GRX"}});
    GepDatei(ordner / "X_gpd.dbf", {{"GROCOD", 'C', 8, 0}, {"DIVCOD", 'C', 5, 0}},
             {{"GR1", "5A"}, {"GR1", "5B"}, {"GRX", "5A"}, {"GRZ", "5B"}});
    GepDatei(ordner / "X_men.dbf",
             {{"MENNUM", 'C', 5, 0}, {"MATIMN", 'C', 5, 0}, {"PRGELE", 'C', 1, 0}, {"MOCOCO", 'C', 2, 0},
              {"ELSTCO", 'C', 8, 0}, {"ELSTTY", 'C', 1, 0}, {"MENHEN", 'N', 5, 2}, {"MENHAG", 'N', 5, 2},
              {"MENHPO", 'N', 5, 2}, {"NUMIND", 'C', 10, 0}},
             {{"101", "MAT", "A", "CG", "5A", "D", "3.00", "3.00", "0.00", "P1"},
              {"102", "MAT", "B", "CO", "GR1", "G", "2.00", "2.50", "1.00", "P2"},
              {"103", "MAT", "", "", "GRQ", "G", "1.00", "1.00", "0.00", "P3"},
              {"104", "MAT", "", "", "5A", "X", "1.00", "1.00", "0.00", "P3"}});
}

// The school of the fixture in a school year, so its lessons take place.

void GepSchulTest::SetUp()
{
    SchulTest::SetUp();
    testenv::SetSchuljahr(20240902, 20250630);
}

void GepSchulTest::TearDown()
{
    TheDaten().m_apAliases.clear();
    testenv::SetSchuljahr(0, 0);
    SchulTest::TearDown();
}

CUnt* GepSchulTest::UnterrichtMitText(const std::string& text2)
{
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (!unt->IsGeloescht() && unt->m_strText2 == text2) return unt.get();
    }
    return nullptr;
}
