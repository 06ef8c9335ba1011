// The external-student files of the E-Stat folder and the groups' archive
// form: byte-exact files we wrote ourselves, round trips and the cases of
// reading them.

#include <gtest/gtest.h>

#include <filesystem>

#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/estatstudenten.h"
#include "model/elliste.h"
#include "model/student.h"
#include "support/dateitext.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

CStudent& Student(const std::string& name, const std::string& schluessel, bool extern_ = true)
{
    auto& student = dynamic_cast<CStudent&>(*fixture::NeuesElement('T', name));
    student.m_strFremdschluessel = schluessel;
    if (extern_) student.m_nStudentFlags |= CStudent::kExtern;
    return student;
}

std::vector<CStudent*> Studenten()
{
    std::vector<CStudent*> liste;
    for (const auto& element : TheDaten().GetListe('T')->Elemente()) {
        liste.push_back(dynamic_cast<CStudent*>(element.get()));
    }
    return liste;
}

}  // namespace

class EStatStudentenTest : public SchulTest {
protected:
    fs::path m_Ordner = testenv::FreshDir("estatstudenten");
};

TEST_F(EStatStudentenTest, StudentenDatIsWrittenByteForByteAndReadBack)
{
    CStudent& a = Student("Müller", "5000000001");
    a.m_strLangname = "Müller Anna";
    a.m_strVorname = "Anna";
    a.m_Geburtsdatum.Set(19900305, 1);
    a.m_nStudentFlags &= static_cast<std::uint8_t>(~CStudent::kGeburtLeer);
    a.m_nStudentFlags |= CStudent::kWeiblich;
    a.m_pKlasse = m_Schule.k1a;
    CStudent& b = Student("Bert", "");
    b.m_nStudentFlags |= CStudent::kMaennlich;
    b.m_strVorname = "Be\tr\r\nt";  // no text splits a field or a line
    Student("Intern", "7", false);
    Student("Weg", "8").m_nFlags2 |= CElement::kGeloescht;

    ASSERT_EQ(WriteStudentenDat(m_Ordner), 0);
    EXPECT_EQ(DateiText(m_Ordner / "Studenten.dat"),
              "M\xFCller\tM\xFCller Anna\tAnna\t19900305\t5000000001\t1a\tw\r\n"
              "Bert\t\tBe r  t\t\t\t\tm\r\n");

    // Read into a school with one of them already there: it keeps its data.
    fixture::Leeren();
    m_Schule = fixture::BaueSchule();
    Student("Vorhanden", "5000000001", false);
    ASSERT_EQ(ReadStudentenDat(m_Ordner), 0);
    EXPECT_EQ(GetEStatDaten().m_bStudentenGelesen, 1);
    const std::vector<CStudent*> liste = Studenten();
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0]->m_strName, "Vorhanden");
    const CStudent& bert = *liste[1];
    EXPECT_EQ(bert.m_strName, "Bert");
    EXPECT_NE(bert.m_nStudentFlags & CStudent::kExtern, 0);
    EXPECT_NE(bert.m_nStudentFlags & CStudent::kMaennlich, 0);
    EXPECT_NE(bert.m_nStudentFlags & CStudent::kGeburtLeer, 0);
    EXPECT_EQ(bert.m_pKlasse, nullptr);
}

TEST_F(EStatStudentenTest, StudentenDatFieldsAsTheyAreRead)
{
    DateiSchreiben(m_Ordner / "Studenten.dat",
                   "Sieben\tL\tV\t1990305\t1\t1b\tM\n"
                   "Punkte\t\t\t05.03.1990\t2\t\tweiblich\r\n"
                   "\r\n"
                   "J\xF6rg\t\t\t20010101\t3\t9z\tw\r\n");
    ASSERT_EQ(ReadStudentenDat(m_Ordner), 0);
    const std::vector<CStudent*> liste = Studenten();
    ASSERT_EQ(liste.size(), 4u);  // the empty line makes a student too
    EXPECT_EQ(liste[0]->m_pKlasse, m_Schule.k1b);
    EXPECT_EQ(liste[0]->m_nStudentFlags & CStudent::kGeburtLeer, 0);  // seven digits are a date
    EXPECT_EQ(liste[0]->m_nStudentFlags & (CStudent::kMaennlich | CStudent::kWeiblich), 0);
    EXPECT_NE(liste[1]->m_nStudentFlags & CStudent::kGeburtLeer, 0);  // a date with dots is none
    EXPECT_EQ(liste[1]->m_nStudentFlags & (CStudent::kMaennlich | CStudent::kWeiblich), 0);
    EXPECT_EQ(liste[2]->m_strName, "");
    EXPECT_EQ(liste[3]->m_strName, "Jörg");
    EXPECT_EQ(liste[3]->m_pKlasse, nullptr);  // an unknown class
    EXPECT_NE(liste[3]->m_nStudentFlags & CStudent::kWeiblich, 0);

    EXPECT_EQ(ReadStudentenDat(m_Ordner / "fehlt"), -1);
}

TEST_F(EStatStudentenTest, UntStudentenDatRoundTripThroughTmpAndBak)
{
    CStudent& s1 = Student("S1", "101");
    CStudent& s2 = Student("S2", "102");
    CStudent& ohne = Student("S3", "");
    CStudent& weg = Student("S4", "104");
    weg.m_nFlags2 |= CElement::kGeloescht;
    CEStatDaten& daten = GetEStatDaten();
    CEStatKlassen& gruppe = daten.m_Gruppen.Add({m_Schule.k1a, m_Schule.k1b});
    gruppe.Fach(m_Schule.ma).m_apStudenten = {&s1, &ohne, &weg};
    gruppe.Fach(m_Schule.de).m_apStudenten = {&s2};
    daten.m_Gruppen.Add({m_Schule.k1a, m_Schule.k1b}).Fach(m_Schule.sp).m_apStudenten = {&s1};
    DateiSchreiben(m_Ordner / "UntStudenten.dat", "alt");

    ASSERT_EQ(WriteUntStudentenDat(m_Ordner), 0);
    const std::string erwartet =
        "KL\t2\t1a\t1b\t\r\nFA\tMA\r\n101\r\nFA\tDE\r\n102\r\n"
        "KL\t2\t1a\t1b\t\r\nFA\tSP\r\n101\r\n";
    EXPECT_EQ(DateiText(m_Ordner / "UntStudenten.dat"), erwartet);
    EXPECT_EQ(DateiText(m_Ordner / "UntStudenten.bak"), "alt");
    EXPECT_FALSE(fs::exists(m_Ordner / "UntStudenten.tmp"));

    // The same class set twice gives two groups.
    daten.Reset();
    ASSERT_EQ(ReadUntStudentenDat(m_Ordner), 0);
    EXPECT_EQ(daten.m_bUntStudentenGelesen, 1);
    ASSERT_EQ(daten.m_Gruppen.GetSize(), 2);
    const CEStatKlassen& erste = daten.m_Gruppen.GetAt(0);
    EXPECT_EQ(erste.m_apKlassen, (std::vector<CKla*>{m_Schule.k1a, m_Schule.k1b}));
    ASSERT_EQ(erste.m_aFaecher.size(), 2u);
    EXPECT_EQ(erste.m_aFaecher[0]->m_pFach, m_Schule.ma);
    EXPECT_EQ(erste.m_aFaecher[0]->m_apStudenten, (std::vector<CStudent*>{&s1}));
    EXPECT_EQ(daten.m_Gruppen.GetAt(1).m_aFaecher[0]->m_apStudenten, (std::vector<CStudent*>{&s1}));
    ASSERT_EQ(WriteUntStudentenDat(m_Ordner), 0);
    EXPECT_EQ(DateiText(m_Ordner / "UntStudenten.dat"), erwartet);
}

TEST_F(EStatStudentenTest, UntStudentenDatWithoutStudentsReplacedOnlyAfterItWasRead)
{
    CStudent& s1 = Student("S1", "101");
    CEStatDaten& daten = GetEStatDaten();
    daten.m_Gruppen.Add({m_Schule.k2a}).Fach(m_Schule.ma).m_apStudenten = {&s1};
    ASSERT_EQ(WriteUntStudentenDat(m_Ordner), 0);
    const std::string mitStudent = DateiText(m_Ordner / "UntStudenten.dat");

    // Groups never read from the file leave it as it is.
    daten.m_Gruppen.GetAt(0).m_aFaecher[0]->m_apStudenten.clear();
    ASSERT_EQ(WriteUntStudentenDat(m_Ordner), 0);
    EXPECT_EQ(DateiText(m_Ordner / "UntStudenten.dat"), mitStudent);
    EXPECT_EQ(DateiText(m_Ordner / "UntStudenten.tmp"), "KL\t1\t2a\t\r\nFA\tMA\r\n");

    // Read from it, removing the last student lasts.
    daten.Reset();
    ASSERT_EQ(ReadUntStudentenDat(m_Ordner), 0);
    daten.m_Gruppen.GetAt(0).m_aFaecher[0]->m_apStudenten.clear();
    ASSERT_EQ(WriteUntStudentenDat(m_Ordner), 0);
    EXPECT_EQ(DateiText(m_Ordner / "UntStudenten.dat"), "KL\t1\t2a\t\r\nFA\tMA\r\n");
    EXPECT_EQ(DateiText(m_Ordner / "UntStudenten.bak"), mitStudent);

    EXPECT_EQ(ReadUntStudentenDat(m_Ordner / "fehlt"), -1);
    EXPECT_EQ(WriteUntStudentenDat(m_Ordner / "fehlt"), -1);
}

TEST_F(EStatStudentenTest, BsstDatRoundTripAndLinesByPrefix)
{
    CEStatDaten& daten = GetEStatDaten();
    auto wert = [](std::int64_t id, const char* text, std::int64_t bezug, std::int64_t zusatz) {
        auto w = std::make_unique<CEStatWert>();
        w->Id = id;
        w->Text = text;
        w->Bezug = bezug;
        w->Zusatz = zusatz;
        return w;
    };
    daten.TabelleVonFlag(kEStatUkategorie)->push_back(wert(40, "1,2", 30, 0));
    daten.TabelleVonFlag(kEStatUfach)->push_back(wert(-5000000000LL, "00002/00004", 7, 40));
    ASSERT_EQ(WriteBsstDat(m_Ordner), 0);
    EXPECT_EQ(DateiText(m_Ordner / "bsst.dat"), "UFA\t-5000000000\t00002/00004\t7\t40\t\r\nUKA\t40\t1,2\t30\t0\t\r\n");

    DateiSchreiben(m_Ordner / "bsst.dat", "UKA\t41\tx\t31\t\t\r\nXYZ\t1\r\nUFA\t50\t00001/00003\t8\t41\tC\r\n\r\n");
    ASSERT_EQ(ReadBsstDat(m_Ordner), 0);
    const CEStatWerte& kategorien = *daten.TabelleVonFlag(kEStatUkategorie);
    const CEStatWerte& faecher = *daten.TabelleVonFlag(kEStatUfach);
    ASSERT_EQ(kategorien.size(), 1u);
    ASSERT_EQ(faecher.size(), 1u);
    EXPECT_EQ(kategorien[0]->Id, 41);
    EXPECT_EQ(kategorien[0]->Zusatz, 0);
    EXPECT_EQ(faecher[0]->Code, "C");
    EXPECT_EQ(faecher[0]->Bezug, 8);
    EXPECT_EQ(ReadBsstDat(m_Ordner / "fehlt"), -1);
    EXPECT_EQ(faecher.size(), 1u);
}

TEST_F(EStatStudentenTest, ArchiveRoundTripsAndMergesARepeatedClassSet)
{
    m_Schule.hugo->m_strFremdschluessel = "900";
    CUnt& unt = koppschule::NeuerUnt(17, {{m_Schule.ma, {m_Schule.k1a, m_Schule.k1b}, m_Schule.hugo},
                                          {m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}});
    CEStatKlassenArray gruppen;
    CEStatFaecher& fach = gruppen.Add({m_Schule.k1a, m_Schule.k1b}).Fach(m_Schule.ma);
    fach.m_nWert = 5000000000LL;
    EXPECT_EQ(fach.AddUnt(std::make_unique<CEStatGruppenEintrag>(&unt, 0, 0)), 0);
    EXPECT_EQ(fach.AddUnt(std::make_unique<CEStatGruppenEintrag>(&unt, 1, 0)), 0);  // the lesson has one
    EXPECT_EQ(fach.AddLehrer(m_Schule.hugo), 0);
    EXPECT_EQ(fach.AddLehrer(m_Schule.hugo), 0);
    fach.m_aLe[0]->m_nWert = -7;
    fach.m_aKlassenIds = {-1, -2};
    gruppen.Add({m_Schule.k2a});
    const std::string archiv = gruppen.ArchivText();
    EXPECT_EQ(archiv,
              "KL\t2\t1a\t1b\t\r\nFA\tMA\t5000000000\t1\t1\r\nUN\t17\t0\tHugo\r\nLI\tHugo\t-7\t\r\nKI\t-1\t-2\t\r\n"
              "/KL\r\nKL\t1\t2a\t\r\n/KL\r\n");

    CEStatKlassenArray gelesen;
    gelesen.ReadArchiv(archiv);
    EXPECT_EQ(gelesen.ArchivText(), archiv);

    // A class set already there takes the read one; its subjects are read into it.
    CEStatKlassenArray vorhanden;
    vorhanden.Add({m_Schule.k1b, m_Schule.k1a}).Fach(m_Schule.de);
    vorhanden.ReadArchiv(archiv);
    ASSERT_EQ(vorhanden.GetSize(), 2);
    EXPECT_EQ(vorhanden.GetAt(0).m_apKlassen, (std::vector<CKla*>{m_Schule.k1a, m_Schule.k1b}));
    ASSERT_EQ(vorhanden.GetAt(0).m_aFaecher.size(), 2u);
    const CEStatFaecher& ma = *vorhanden.GetAt(0).m_aFaecher[1];
    EXPECT_EQ(ma.m_nWert, 5000000000LL);
    ASSERT_EQ(ma.m_aUnt.size(), 1u);
    EXPECT_EQ(ma.m_aUnt[0]->m_pUnt, &unt);
    ASSERT_EQ(ma.m_aLe.size(), 1u);
    EXPECT_EQ(ma.m_aLe[0]->m_pLe, m_Schule.hugo);
    EXPECT_EQ(ma.m_aLe[0]->m_nWert, -7);
    EXPECT_EQ(ma.m_aKlassenIds, (std::vector<std::int64_t>{-1, -2}));
}
