// The Ibis interface: the binary timetable and substitution files and the
// course files. Teacher Hugo teaches lesson 7 (DE, classes 1a and 1b, room
// R101) on Monday in period 1; the school year runs from 2 to 13 September
// 2024.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calendar/kalender.h"
#include "courses/kursbestand.h"
#include "deutschschule.h"
#include "interfaces/germany/ibistransfer.h"
#include "interfaces/germany/imexibis.h"
#include "interfaces/germany/imexibiskurs.h"
#include "interfaces/imexsatz.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/wal.h"
#include "model/zeitraster.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"
#include "support/dateitext.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/nachfragefake.h"
#include "support/testenv.h"

namespace {

// A name field of the binary files: the text and zero bytes up to `breite`.
std::string IbisFeld(const std::string& text, std::size_t breite = 11)
{
    std::string feld = text;
    feld.resize(breite, '\0');
    return feld;
}

std::string IbisBytes(std::initializer_list<int> werte)
{
    std::string bytes;
    for (const int wert : werte) bytes += static_cast<char>(wert);
    return bytes;
}

void IbisSchreibe(const std::filesystem::path& datei, const std::string& text)
{
    std::ofstream aus(datei, std::ios::binary);
    aus << text;
}

class IbisTest : public DeutschSchulTest {
protected:
    void SetUp() override
    {
        DeutschSchulTest::SetUp();
        TheKalender().Build();
        testenv::Meldungen().Clear();
        const auto& s = m_Schule;
        m_pUnt = &koppschule::NeuerUnt(7, {{s.de, {s.k1a, s.k1b}, s.hugo, s.r101}});
        koppschule::Platziere(*m_pUnt, 0, 1);
        m_Ordner = testenv::FreshDir("ibis");
    }
    void TearDown() override
    {
        TheTavero().DeleteAll();
        TheKalender().DeleteTage();
        testenv::Meldungen().Clear();
        DeutschSchulTest::TearDown();
    }

    std::string Stunden(int vonYmd, int bisYmd)
    {
        const auto datei = m_Ordner / "ibisunt.dat";
        CImExIbis worker(CImExBase::kExport, datei);
        EXPECT_EQ(worker.Open(0), 0);
        EXPECT_EQ(worker.WriteStunden(testenv::Datum(vonYmd), testenv::Datum(bisYmd), {m_Schule.hugo}), 0);
        EXPECT_EQ(worker.Close(), 0);
        return Lesen(datei);
    }

    CUnt* m_pUnt = nullptr;
    std::filesystem::path m_Ordner;
};

TEST_F(IbisTest, ALessonOfTwoClassesGivesTwoRecordsThatDifferOnlyInTheClass)
{
    const std::string kopf = IbisBytes({7, 0, 0, 0, 0xE8, 0x07, 9, 2, 1}) + IbisFeld("Hugo") + IbisFeld("DE");
    EXPECT_EQ(Stunden(20240902, 20240903),
              kopf + IbisFeld("1a") + IbisFeld("R101") + kopf + IbisFeld("1b") + IbisFeld("R101"));

    // Byte 8 is the number the time grid gives the period, not its place in
    // the day; a lesson without class gives one record with a zero class.
    for (auto& def : TheZeitraster().m_aStundenDefs) def.m_nLabelNr = static_cast<std::uint8_t>(def.m_nLabelNr + 4);
    m_pUnt->m_apKla.clear();
    m_pUnt->m_aKoppZeilen[0].m_aKlaIndex.clear();
    EXPECT_EQ(Stunden(20240902, 20240902), IbisBytes({7, 0, 0, 0, 0xE8, 0x07, 9, 2, 5}) + IbisFeld("Hugo") + IbisFeld("DE") +
                                               IbisFeld("") + IbisFeld("R101"));
}

TEST_F(IbisTest, TextsAreCutToTenCodePageBytesAndAChangedLessonIsLeftOut)
{
    m_Schule.hugo->m_strName = "Müllerschmidt";
    const std::string satz = Stunden(20240902, 20240902).substr(0, ibis::kStundenSatzLaenge);
    EXPECT_EQ(satz.substr(9, 11), "M\xFCllerschm" + std::string(1, '\0'));

    auto v = std::make_unique<CVertretung>();
    v->m_nNummer = 1;
    v->m_Tag = testenv::Datum(20240902);
    v->m_nStunde = 1;
    v->m_nUntNr = 7;
    v->m_pLehrer = m_Schule.hugo;
    v->m_pFach = m_Schule.de;
    v->m_apKlassen = {m_Schule.k1a, m_Schule.k1b};
    v->Setze(CVertretung::kEntfall, true);
    TheTavero().AddVertretung(std::move(v));
    EXPECT_EQ(Stunden(20240902, 20240902), "");
}

TEST_F(IbisTest, SubstitutionRecordOfThe13thOfSeptember2006InPeriod3)
{
    CImExSatz satz(kImExVertretung, 0);
    satz.SetFeldInt(0, 258);
    satz.SetFeld(8, "20060913");
    satz.SetFeldInt(9, 3);
    satz.SetFeld(10, "Maier");
    satz.SetFeld(11, "Schmidt");
    satz.SetFeld(12, "MA");
    satz.SetFeld(14, "PH");
    satz.SetFeld(16, "R101");
    satz.SetFeld(17, "R102");
    satz.SetFeld(2, "V");
    satz.SetFeld(18, "5a~5b");
    satz.SetFeld(22, std::string(120, 'x'));
    satz.SetFeld(20, "statt Maier");
    satz.SetFeldInt(21, 0x10021);
    const std::string erwartet = IbisBytes({2, 1, 0, 0, 0xD6, 0x07, 0x09, 0x0D, 0x03}) + IbisFeld("Maier") + IbisFeld("Schmidt") +
                                 IbisFeld("MA") + IbisFeld("PH") + IbisFeld("R101") + IbisFeld("R102") + IbisFeld("V") +
                                 IbisFeld("5a~5b", 101) + IbisFeld(std::string(100, 'x'), 101) + IbisFeld("statt Maier", 101) +
                                 IbisBytes({0x21, 0, 1, 0});
    EXPECT_EQ(ibis::VertretungSatz(satz), erwartet);
    EXPECT_EQ(erwartet.size(), ibis::kVertretungSatzLaenge);
}

TEST_F(IbisTest, TheExportWritesAllTeachersOverTheSchoolYearAndThenTheSubstitutions)
{
    auto v = std::make_unique<CVertretung>();
    v->m_nNummer = 4;
    v->m_Tag = testenv::Datum(20240904);
    v->m_nStunde = 2;
    v->m_pLehrer = m_Schule.maier;
    v->m_pVertreter = m_Schule.schmidt;
    TheTavero().AddVertretung(std::move(v));

    std::vector<int> bereiche;
    int schritte = 0;
    // A folder stored with a final backslash names the same folder.
    ASSERT_EQ(IbisExport(m_Ordner.string() + "\\", [&](int, int, int bis) {
                  bereiche.push_back(bis);
                  ++schritte;
              }),
              0);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(ibis::ExportOrdner(), m_Ordner.string() + "\\");
    // Two school weeks: Hugo's lesson on both Mondays, two classes each,
    // then what Schmidt gives in Maier's place.
    const std::string stunden = Lesen(m_Ordner / "ibisunt.dat");
    ASSERT_EQ(stunden.size(), 5 * ibis::kStundenSatzLaenge);
    EXPECT_EQ(stunden.substr(4 + 3 * ibis::kStundenSatzLaenge, 4), IbisBytes({0xE8, 0x07, 9, 9}));
    EXPECT_EQ(stunden.substr(4 * ibis::kStundenSatzLaenge, 20),
              IbisBytes({0, 0, 0, 0, 0xE8, 0x07, 9, 4, 2}) + IbisFeld("Schmidt"));
    const std::string vertretungen = Lesen(m_Ordner / "ibisvtr.dat");
    ASSERT_EQ(vertretungen.size(), ibis::kVertretungSatzLaenge);
    EXPECT_EQ(vertretungen.substr(0, 9), IbisBytes({4, 0, 0, 0, 0xE8, 0x07, 9, 4, 2}));
    EXPECT_EQ(vertretungen.substr(20, 11), IbisFeld("Schmidt"));
    // Four teachers times eleven days, one step per teacher and day.
    const int tage = 12;
    const int lehrer = 4;
    ASSERT_GE(bereiche.size(), 1U + tage * lehrer);
    EXPECT_EQ(bereiche.front(), (tage - 1) * lehrer);
    EXPECT_EQ(std::count(bereiche.begin(), bereiche.end(), (tage - 1) * lehrer), 1 + tage * lehrer);
}

TEST_F(IbisTest, ATimetableFileThatCannotBeWrittenIsReportedAndTheSubstitutionsAreStillWritten)
{
    std::filesystem::create_directory(m_Ordner / "ibisunt.dat");
    EXPECT_EQ(IbisExport(m_Ordner.string()), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes.front().text.find(m_Ordner.string()), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_regular_file(m_Ordner / "ibisvtr.dat"));

    testenv::Meldungen().Clear();
    EXPECT_LT(IbisExport((m_Ordner / "fehlt").string()), 0);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 2U);
}

// Course planning: subjects D1, D2 and D3 of three course lessons of the
// classes 1a (grade 1) and 2a (grade 2); students Anna (1a), Bert (2a) and
// Cora without class.
class IbisKursTest : public IbisTest {
protected:
    void SetUp() override
    {
        IbisTest::SetUp();
        fixture::KursKlassen(m_Schule);
        KursPlanungAnmelden();
        const auto& s = m_Schule;
        m_pD2 = static_cast<CFa*>(fixture::NeuesElement('F', "D2"));
        m_pD1 = static_cast<CFa*>(fixture::NeuesElement('F', "D1"));
        m_pD3 = static_cast<CFa*>(fixture::NeuesElement('F', "D3"));
        for (CFa* fach : {m_pD2, m_pD1, m_pD3}) {
            CUnt& kurs = koppschule::NeuerUnt(20 + static_cast<int>(m_apKurse.size()),
                                              {{fach, {m_apKurse.empty() ? s.k2a : s.k1a}, s.maier}}, 3);
            kurs.SetSchuelerListe(1);
            m_apKurse.push_back(&kurs);
        }
        m_pAnna = Student("Anna", s.k1a);
        m_pAnna->m_strLangname = "Arndt; Anna";
        m_pAnna->m_strVorname = "Anna";
        m_pAnna->m_Geburtsdatum = testenv::Datum(20070305);
        m_pAnna->m_nStudentFlags &= static_cast<std::uint8_t>(~CStudent::kGeburtLeer);
        m_pBert = Student("Bert", s.k2a);
        m_pCora = Student("Cora", nullptr);
        kursplanung::Aktualisieren();
    }
    void TearDown() override
    {
        SetKursPlanungDienste(nullptr);
        IbisTest::TearDown();
    }

    static CStudent* Student(const std::string& name, CKla* klasse)
    {
        auto* student = static_cast<CStudent*>(fixture::NeuesElement('T', name));
        student->m_pKlasse = klasse;
        return student;
    }

    // The record the worker reads from the line, as "21=...|25=...".
    std::string Gelesen(const std::string& zeile, bool alternativen, bool ersterParallel)
    {
        const auto datei = m_Ordner / "ibiskurs.dat";
        IbisSchreibe(datei, zeile + "\r\n");
        CImExIbisKurs leser(CImExBase::kImport, datei);
        leser.SetAlternativen(alternativen, ersterParallel);
        EXPECT_EQ(leser.Open(0), 0);
        CImExSatz satz(0, 0);
        const int ergebnis = leser.ReadRecord(satz);
        return std::to_string(ergebnis) + "|" + satz.GetFeld(21) + "|" + satz.GetFeld(25);
    }

    std::vector<std::string> Exportiert(int jahrgang, CKla* klasse)
    {
        EXPECT_EQ(IbisKursExport(m_Ordner.string(), jahrgang, klasse), 0);
        return CrLfZeilen(Lesen(m_Ordner / "kursibis.dat"));
    }

    CFa* m_pD1 = nullptr;
    CFa* m_pD2 = nullptr;
    CFa* m_pD3 = nullptr;
    std::vector<CUnt*> m_apKurse;
    CStudent* m_pAnna = nullptr;
    CStudent* m_pBert = nullptr;
    CStudent* m_pCora = nullptr;
};

TEST_F(IbisKursTest, TheCourseExportWritesStudentsCoursesAndChoicesOfTheGradeAndClass)
{
    m_pAnna->AddKursWahl(m_apKurse[1], m_pD1, 0);
    const std::vector<std::string> alle = Exportiert(0, nullptr);
    for (const std::string& zeile : alle) EXPECT_EQ(zeile.back(), ';') << zeile;
    EXPECT_EQ(alle, (std::vector<std::string>{
                        "ST;Anna;Arndt, Anna;Anna;20070305;1;1a;0;",
                        "ST;Bert;;;;2;2a;0;",
                        "ST;Cora;;;;;;0;",
                        "KU;D2;3;Maier;2a;",
                        "KU;D1;3;Maier;1a;",
                        "KU;D3;3;Maier;1a;",
                        "KW;Anna;Arndt, Anna;Anna;20070305;;D1;D1;;;;;;;;",
                    }));

    // Grade 1: Bert and the course of 2a go, Cora without class stays.
    const std::vector<std::string> stufe1 = Exportiert(1, nullptr);
    EXPECT_EQ(std::count_if(stufe1.begin(), stufe1.end(), [](const std::string& z) { return z.starts_with("ST;"); }), 2);
    EXPECT_EQ(std::find(stufe1.begin(), stufe1.end(), "KU;D2;3;Maier;2a;"), stufe1.end());
    EXPECT_NE(std::find(stufe1.begin(), stufe1.end(), "ST;Cora;;;;;;0;"), stufe1.end());
    // Class 2a: only Bert, Cora and the course of 2a.
    const std::vector<std::string> klasse2a = Exportiert(2, m_Schule.k2a);
    EXPECT_EQ(klasse2a, (std::vector<std::string>{"ST;Bert;;;;2;2a;0;", "ST;Cora;;;;;;0;", "KU;D2;3;Maier;2a;"}));
}

TEST_F(IbisKursTest, ChoicesResolveWildcardsAndParallelCourses)
{
    CNachfrageFake fake;
    struct Fall {
        const char* zeile;
        bool alternativen;
        bool ersterParallel;
        const char* gelesen;
    };
    const Fall faelle[] = {
        {"KW;Anna;;;;;D3;D*", false, false, "0|D3|D2~D1~D3~"},
        {"KW;Anna;;;;;D3;D1;;E*", false, false, "0|D3|D1~"},
        {"KW;Anna;;;;;D3;E*", false, false, "0|D3|"},
        {"KW;Anna;;;;;D3", true, false, "0|D3|D2~D1~D3~"},
        {"KW;Anna;;;;;D3;D2", true, false, "0|D3|D2~"},
        {"KW;Anna;;;;;D3", false, true, "0|D1|"},
        {"KW;Anna;;;;;D*;D1", false, false, "1|D*|"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Gelesen(f.zeile, f.alternativen, f.ersterParallel), f.gelesen) << f.zeile;
    ASSERT_EQ(fake.fragen.size(), 2U);
    EXPECT_EQ(fake.fragen[0].text, "Fehler: Für die Kurswahl E* von Student Anna wurden keine passenden Kurse gefunden");
    EXPECT_EQ(fake.fragen[1].text, "Fehler: Student Anna hat ein Wildcard (? oder *) im gewählten Kurs D*.");

    // Within one import each text is shown once.
    fake.fragen.clear();
    IbisSchreibe(m_Ordner / "ibiskurs.dat", "KW;Anna;;;;;D*\r\nKW;Bert;;;;;D?\r\nXX;1\r\n");
    EXPECT_EQ(IbisKursImport(m_Ordner.string(), {}), 0);
    EXPECT_EQ(fake.fragen.size(), 1U);
}

TEST_F(IbisKursTest, TheImportMakesNewCoursesAndAssignsTheChoices)
{
    CNachfrageFake fake;
    m_pBert->AddKursWahl(m_apKurse[0], m_pD2, 0);
    IbisSchreibe(m_Ordner / "ibiskurs.dat",
             "ST;Dora;Dietz;Dora;20070101;1;1a;1;\r\n"
             "KU;D4;2;Hugo;1a;\r\n"
             "KW;Anna;;;;;D3;\r\n");
    const std::size_t vorher = TheUntListe().Unterrichte().size();
    EXPECT_EQ(IbisKursImport(m_Ordner.string(), {.bWahlenLoeschen = true}), 0);
    EXPECT_EQ(ibis::KursImportOrdner(), m_Ordner.string());
    ASSERT_EQ(TheUntListe().Unterrichte().size(), vorher + 1);
    const CUnt& neu = *TheUntListe().Unterrichte().back();
    EXPECT_GT(neu.m_nNummer, 0);
    EXPECT_EQ(neu.m_nStunden, 2);
    EXPECT_TRUE(neu.HasSchueler());
    const auto* dora = dynamic_cast<const CStudent*>(Liste('T').FindByName("Dora", CElListe::kNameStill));
    ASSERT_NE(dora, nullptr);
    EXPECT_EQ(dora->m_pKlasse, m_Schule.k1a);
    EXPECT_TRUE(m_pBert->m_apWahlen.empty());
    ASSERT_EQ(m_pAnna->m_apWahlen.size(), 1U);
    EXPECT_EQ(m_pAnna->m_apWahlen.front()->m_pKurs, m_apKurse[2]);

    // A folder without the file: its error and the folder.
    testenv::Meldungen().Clear();
    EXPECT_LT(IbisKursImport((m_Ordner / "fehlt").string(), {}), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes.front().text.find("fehlt"), std::string::npos);
}

}  // namespace
