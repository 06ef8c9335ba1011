// The statistics texts of the state statistics pages: header, fields,
// defaults, the derived parallel class number and the checked store.

#include <gtest/gtest.h>

#include <string>

#include "input/statistiktext.h"
#include "model/dokumentaenderung.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"

namespace {

int g_nStatGeaendert = 0;

class StatistikTextTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        g_nStatGeaendert = 0;
        m_pVorher = SetDokumentGeaendertFn([] { ++g_nStatGeaendert; });
    }
    void TearDown() override
    {
        SetDokumentGeaendertFn(m_pVorher);
        SchulTest::TearDown();
    }
    DokumentGeaendertFn m_pVorher = nullptr;
};

TEST_F(StatistikTextTest, HeaderAndParallelClassNumber)
{
    EXPECT_EQ(StatistikKopf("DE", "BAWU"), "DEBAWU  {");
    EXPECT_EQ(StatistikKopf("DE", "BRAN"), "DEBRAN  {");
    EXPECT_EQ(StatistikKopf("AT", ""), "    AT  {");
    EXPECT_EQ(ParallelKlassenNr("7b"), 2);
    EXPECT_EQ(ParallelKlassenNr("10"), 10);
    EXPECT_EQ(ParallelKlassenNr("K"), 11);
    EXPECT_EQ(ParallelKlassenNr("7z"), 26);
    EXPECT_EQ(ParallelKlassenNr("7-"), 1);
    EXPECT_EQ(ParallelKlassenNr(""), 1);
}

TEST_F(StatistikTextTest, ClassFieldsRoundTrip)
{
    // An empty text derives the parallel class number from the short name.
    CEStatKlasse w = EStatKlasseLesen("", "7b");
    EXPECT_EQ(w.parallelNr, 2);
    w.klassenart = 3;
    w.bildungsgang = 120;
    w.integrativ = true;
    w.planBezeichnung = "P{1,2";
    w.merkmale = {4, 17};
    w.ort = "Ulm";
    const std::string text = EStatKlasseText(w, StatistikKopf("DE", "BAWU"));
    EXPECT_EQ(text, "DEBAWU  {3{0{120{0{1{0{P;1;2{4~17{0{Ulm{0{2{");
    const CEStatKlasse zurueck = EStatKlasseLesen(text, "9a");
    EXPECT_EQ(zurueck.klassenart, 3);
    EXPECT_EQ(zurueck.bildungsgang, 120);
    EXPECT_TRUE(zurueck.integrativ);
    EXPECT_FALSE(zurueck.planKlasse);
    EXPECT_EQ(zurueck.planBezeichnung, "P;1;2");
    EXPECT_EQ(zurueck.merkmale, (std::vector<int>{4, 17}));
    EXPECT_EQ(zurueck.ort, "Ulm");
    EXPECT_EQ(zurueck.parallelNr, 2);  // the stored number wins
}

TEST_F(StatistikTextTest, TeacherDefaultsAndKeptFields)
{
    const CEStatLehrer leer = EStatLehrerLesen("");
    EXPECT_EQ(leer.staatsangehoerigkeit, 118);
    EXPECT_TRUE(leer.erstesBV);
    EXPECT_EQ(leer.historie, 1);
    // Fields 10 and 11 come back unchanged, field 11 with its commas.
    const std::string text = "DEBAWU  {1{2{3{4{0{5{2{Bonn{7{9{M,3,D,4{1261{";
    const CEStatLehrer w = EStatLehrerLesen(text);
    EXPECT_EQ(w.staatsangehoerigkeit, 3);
    EXPECT_FALSE(w.erstesBV);
    EXPECT_EQ(w.historie, 5);
    EXPECT_EQ(w.geburtsort, "Bonn");
    EXPECT_EQ(w.feld11, "M,3,D,4");
    EXPECT_EQ(w.schultyp, 1261);
    EXPECT_EQ(EStatLehrerText(w, "DEBAWU  {"), text);
}

TEST_F(StatistikTextTest, SubjectAndTwoFieldPages)
{
    EXPECT_EQ(EStatFachLesen(""), 0);
    EXPECT_EQ(EStatFachText(46, "DEBAWU  {"), "DEBAWU  {46{");
    EXPECT_EQ(EStatFachLesen("DEBAWU  {46{"), 46);
    EXPECT_EQ(ZweiFelderText("BG", "VZ", "DEBRAN  {"), "DEBRAN  {BG{VZ{");
    EXPECT_EQ(ZweiFelderText("2", "9", "DEMEVO  {"), "DEMEVO  {2{9{");
}

TEST_F(StatistikTextTest, StoreGoesThroughTheEditCheckAndQueuesNothingByHand)
{
    CKla& kla = *m_Schule.k1a;
    DatenbankRecorder db;
    db.darf = 0;
    EXPECT_FALSE(StatistikSpeichern(kla, "DEBRAN  {BG{VZ{"));
    EXPECT_TRUE(kla.m_strFremddaten.empty());
    EXPECT_TRUE(db.auftraege.empty());
    db.darf = 1;
    EXPECT_TRUE(StatistikSpeichern(kla, "DEBRAN  {BG{VZ{"));
    EXPECT_EQ(kla.m_strFremddaten, "DEBRAN  {BG{VZ{");
    // The session's comparison finds the changed row.
    EXPECT_TRUE(db.auftraege.empty());
    EXPECT_EQ(g_nStatGeaendert, 1);
    // An unchanged text stores nothing.
    EXPECT_TRUE(StatistikSpeichern(kla, "DEBRAN  {BG{VZ{"));
    EXPECT_EQ(g_nStatGeaendert, 1);
}

}  // namespace
