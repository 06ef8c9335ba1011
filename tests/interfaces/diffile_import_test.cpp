// The classic DIF/ASCII import: what an element line changes and keeps,
// the elements it creates, the end of the file, a file that cannot be read,
// and the written files read back into a fresh school.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interfaces/diffile.h"
#include "interfaces/difuntfelder.h"
#include "interfaces/difschule.h"
#include "model/abt.h"
#include "model/alias.h"
#include "model/refreshklaunt.h"
#include "model/untliste.h"
#include "support/dateitext.h"
#include "support/testenv.h"

namespace {

// The fields of a line as written (quotes kept), without the line end.
std::vector<std::string> Spalten(const std::string& zeile)
{
    std::vector<std::string> felder(1);
    bool inText = false;
    for (const char c : zeile) {
        if (c == '"') inText = !inText;
        if (c == ',' && !inText) {
            felder.emplace_back();
        } else if (c != '\r') {
            felder.back() += c;
        }
    }
    return felder;
}

class DifImport : public DifSchulTest {
protected:
    // Reads the text as the file of the kind's list (U: the lesson list).
    int LesenText(char art, const std::string& text)
    {
        const std::filesystem::path pfad = Ordner() / "import.txt";
        DateiSchreiben(pfad, text);
        return Lesen(art, pfad);
    }
    int Lesen(char art, const std::filesystem::path& pfad)
    {
        CDifFile datei(CImExFile::kImport, pfad);
        if (art == 'U') {
            datei.SetUntListe(&TheUntListe(), 0);
        } else {
            datei.SetElListe(&Liste(art));
        }
        return datei.Import();
    }
    std::string Schreiben(char art, const std::filesystem::path& pfad)
    {
        CDifFile datei(CImExFile::kExport, pfad);
        if (art == 'U') {
            datei.SetUntListe(&TheUntListe(), 0);
        } else {
            datei.SetElListe(&Liste(art));
        }
        EXPECT_EQ(datei.Export(), 0);
        return DateiText(pfad);
    }
};

TEST_F(DifImport, AClassLineChangesWhatItGivesAndKeepsWhatItLeavesEmpty)
{
    CKla& k = *m_Schule.k1a;
    k.m_nStdProTagMin = 6;
    k.m_strText = "alt";
    k.m_nGrenzFlags |= CKlaLe::kStdMinLeer;
    ASSERT_EQ(k.m_pRaum, m_Schule.r101);

    // Column 7 empty, column 4 empty, column 22 empty, column 20 before the year.
    ASSERT_EQ(LesenText('K', "\"1a\",,,,,,,,,,,,,,,,,,,\"20240101\",\"20260101\",,,,,,,,,\r\n"), 0);
    EXPECT_EQ(k.m_nStdProTagMin, 6);
    EXPECT_NE(k.m_nGrenzFlags & CKlaLe::kStdMinLeer, 0);
    EXPECT_EQ(k.m_pRaum, nullptr);
    EXPECT_EQ(k.m_strText, "alt");
    EXPECT_EQ(k.m_strLangname, "Klasse 1a");
    EXPECT_EQ(k.m_DatumVon.GetYmd(), 20240902);
    EXPECT_NE(k.m_nKlaFlagsA & CKla::kVonLeer, 0);
    EXPECT_EQ(k.m_DatumBis.GetYmd(), 20250630);
    EXPECT_NE(k.m_nKlaFlagsA & CKla::kBisLeer, 0);

    // Given columns are taken and marked given; the department is created.
    ASSERT_EQ(LesenText('K', "\"1a\",\"Erste\",\"x\",\"R102\",,,3,,,,,,,,\"Neu\",,,,,\"20241001\",\"20250630\",\"neu\","
                         ",1,2,\"y\",,,\"Eins\",\r\n"),
              0);
    EXPECT_EQ(k.m_strLangname, "Erste");
    EXPECT_EQ(k.m_nStdProTagMin, 3);
    EXPECT_EQ(k.m_nGrenzFlags & CKlaLe::kStdMinLeer, 0);
    EXPECT_EQ(k.m_pRaum, m_Schule.r102);
    EXPECT_EQ(k.m_aMerkmale, (std::vector<std::uint8_t>{'x', 'y'}));
    ASSERT_NE(k.m_pAbt, nullptr);
    EXPECT_EQ(k.m_pAbt->m_strName, "Neu");
    EXPECT_EQ(k.m_DatumVon.GetYmd(), 20241001);
    EXPECT_EQ(k.m_nKlaFlagsA & CKla::kVonLeer, 0);
    EXPECT_NE(k.m_nKlaFlagsA & CKla::kBisLeer, 0);  // the last day is "not given" again
    EXPECT_EQ(k.m_strText, "neu");
    EXPECT_NE(k.m_nFlags1 & CElement::kEigeneFarben, 0);
    EXPECT_EQ(k.m_nVordergrund, 1U);
    EXPECT_EQ(k.m_nHintergrund, 2U);
    EXPECT_EQ(GetAliasName(&k, CAliasIter::kAktuellePeriode, 0), "Eins");
}

TEST_F(DifImport, UnknownNamesCreateElementsAndAnEmptyLineEndsTheFile)
{
    m_Schule.ma->SetGeloescht(true);
    ASSERT_EQ(LesenText('F', "\"DE\",,,\"R999\",\r\n\"NEU\",\"Neues Fach\",\r\n,\"ohne Namen\",\r\n\r\n\"SPAET\",\r\n"), 0);
    const CElement* raum = Liste('R').FindByName("R999", CElListe::kNameStill);
    ASSERT_NE(raum, nullptr);
    EXPECT_EQ(m_Schule.de->m_pRaum, raum);
    ASSERT_NE(Liste('F').FindByName("NEU", CElListe::kNameStill), nullptr);
    EXPECT_EQ(Liste('F').FindByName("NEU", CElListe::kNameStill)->m_strLangname, "Neues Fach");
    EXPECT_EQ(Liste('F').FindByName("SPAET", CElListe::kNameStill), nullptr);
    // A deleted subject named by a line comes back.
    ASSERT_EQ(LesenText('F', "\"MA\",\"Mathe\",\r\n"), 0);
    EXPECT_FALSE(m_Schule.ma->IsGeloescht());
    EXPECT_EQ(m_Schule.ma->m_strLangname, "Mathe");
    EXPECT_EQ(Liste('F').GetSize(), 4);
}

TEST_F(DifImport, AFileThatCannotBeReadGivesMessage42AndChangesNothing)
{
    testenv::Meldungen().Clear();
    EXPECT_EQ(Lesen('M', Ordner() / "fehlt.txt"), -1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Auf die Datei kann nicht zugegriffen werden");
    EXPECT_EQ(Liste('M').GetSize(), 0);
}

// What the export writes, read into the school built afresh, is written
// again byte for byte: every column the import reads came back.
TEST_F(DifImport, TheWrittenFilesReadBackIntoAFreshSchool)
{
    const difschule::Zusatz zusatz = difschule::Fuellen(m_Schule);
    // A quote character inside a text is written as it is and cannot come
    // back; the lessons are brought up to date as after an import.
    zusatz.unt1->m_strText1 = "Gruppe rot";
    RefreshKlaUnt();
    const std::filesystem::path ordner = Ordner();
    struct Fall {
        char art;
        const char* datei;
    };
    const Fall faelle[] = {{'M', "KVU007.TXT"}, {'R', "KVU005.TXT"}, {'F', "KVU006.TXT"},
                           {'K', "KVU003.TXT"}, {'U', "KVU002.TXT"}};
    std::vector<std::string> geschrieben;
    for (const Fall& f : faelle) geschrieben.push_back(Schreiben(f.art, ordner / f.datei));

    TheDaten().m_apAliases.clear();
    fixture::Leeren();
    m_Schule = fixture::BaueSchule();
    for (const Fall& f : faelle) ASSERT_EQ(Lesen(f.art, ordner / f.datei), 0) << f.datei;
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE(faelle[i].datei);
        const std::string wieder = Schreiben(faelle[i].art, ordner / "wieder.txt");
        if (faelle[i].art != 'U') {
            EXPECT_EQ(wieder, geschrieben[i]);
            continue;
        }
        // The lessons' value columns 11 and 17 are computed, not read; a line
        // without student counts takes column 10 as its first count.
        const auto ohneWerte = [](const std::string& text) {
            std::vector<std::vector<std::string>> zeilen;
            std::size_t anfang = 0;
            for (std::size_t ende = text.find('\n'); ende != std::string::npos; ende = text.find('\n', anfang)) {
                zeilen.push_back(Spalten(text.substr(anfang, ende - anfang)));
                anfang = ende + 1;
            }
            for (auto& zeile : zeilen) {
                for (const int spalte : {difunt::kWert, difunt::kJahresWert, difunt::kSchueler1}) {
                    zeile.at(static_cast<std::size_t>(spalte - 1)).clear();
                }
            }
            return zeilen;
        };
        EXPECT_EQ(ohneWerte(wieder), ohneWerte(geschrieben[i]));
        EXPECT_EQ(Spalten(wieder.substr(0, wieder.find('\n'))).at(difunt::kSchueler - 1), "44");
    }
}

}  // namespace
