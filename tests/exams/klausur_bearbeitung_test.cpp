// Leaving an edited exam (the question whether to store it), the class and
// grade filters, and the access right of exam planning with its database
// action.

#include <gtest/gtest.h>

#include "base/winstil.h"
#include "exams/klausur.h"
#include "model/kla.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

class BearbeitungFake final : public IKlausurBearbeitung {
public:
    bool Speichern() override
    {
        ++gespeichert;
        return gelingt;
    }
    void Verwerfen() override { ++verworfen; }

    bool gelingt = true;
    int gespeichert = 0;
    int verworfen = 0;
};

class KlausurBearbeitungTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pAktuell = TheKlausurListe().NeueKlausur("Mathe", 10, 1, 2);
        m_Kopie.Copy(m_pAktuell);
        TheKlausurListe().m_pAktuell = m_pAktuell;
        TheKlausurListe().m_pKopie = &m_Kopie;
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        testenv::Meldungen().antwort = IDOK;
        testenv::Meldungen().Clear();
        TheKlausurListe().SetBearbeitung(nullptr);
        TheKlausurListe().DeleteAll();
        SchulTest::TearDown();
    }

    CKlausur* m_pAktuell = nullptr;
    CKlausur m_Kopie;
};

TEST_F(KlausurBearbeitungTest, AnUnchangedCopyLeavesWithoutAQuestion)
{
    EXPECT_EQ(TheKlausurListe().FrageSpeichern(), IDNO);
    TheKlausurListe().m_pKopie = nullptr;
    EXPECT_EQ(TheKlausurListe().FrageSpeichern(), IDNO);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(KlausurBearbeitungTest, TheAnswersStoreResetOrStopThroughThePlanningView)
{
    struct SFall {
        int antwort;
        bool gelingt;
        int ergebnis;
        int gespeichert;
        int verworfen;
    };
    const SFall faelle[] = {
        {IDYES, true, IDYES, 1, 0},
        {IDYES, false, IDCANCEL, 1, 0},  // the view could not store the copy
        {IDNO, true, IDNO, 0, 1},
        {IDCANCEL, true, IDCANCEL, 0, 0},
        {0, true, IDCANCEL, 0, 0},  // no box could be shown: nothing is thrown away
    };
    m_Kopie.m_strName = "Mathe neu";
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.antwort);
        BearbeitungFake ansicht;
        ansicht.gelingt = fall.gelingt;
        TheKlausurListe().SetBearbeitung(&ansicht);
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = fall.antwort;
        EXPECT_EQ(TheKlausurListe().FrageSpeichern(), fall.ergebnis);
        ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
        EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Wollen Sie die Änderungen speichern ?");
        EXPECT_EQ(testenv::Meldungen().boxes[0].style & 0xF, MB_YESNOCANCEL);
        EXPECT_EQ(ansicht.gespeichert, fall.gespeichert);
        EXPECT_EQ(ansicht.verworfen, fall.verworfen);
    }
    EXPECT_EQ(m_pAktuell->m_strName, "Mathe");
}

TEST_F(KlausurBearbeitungTest, WithoutAPlanningViewTheCopyIsTakenOverOrReset)
{
    m_Kopie.m_strName = "Mathe neu";
    testenv::Meldungen().antwort = IDNO;
    EXPECT_EQ(TheKlausurListe().FrageSpeichern(), IDNO);
    EXPECT_EQ(m_Kopie.m_strName, "Mathe");

    m_Kopie.m_strName = "Mathe neu";
    testenv::Meldungen().antwort = IDYES;
    EXPECT_EQ(TheKlausurListe().FrageSpeichern(), IDYES);
    EXPECT_EQ(m_pAktuell->m_strName, "Mathe neu");

    // A filled copy without a current exam cannot be stored here.
    TheKlausurListe().m_pAktuell = nullptr;
    EXPECT_EQ(TheKlausurListe().FrageSpeichern(), IDCANCEL);
}

TEST_F(KlausurBearbeitungTest, FiltersKeepTheGradesLowByteAndAreForgottenWithTheData)
{
    CKlausurListe& liste = TheKlausurListe();
    EXPECT_EQ(liste.GetKlasse(), nullptr);
    EXPECT_EQ(liste.GetJahrgang(), 0);
    liste.SetKlasse(m_Schule.k1a);
    liste.SetJahrgang(0x10B);
    EXPECT_EQ(liste.GetKlasse(), m_Schule.k1a);
    EXPECT_EQ(liste.GetJahrgang(), 0x0B);
    liste.DeleteAll();
    EXPECT_EQ(liste.GetKlasse(), nullptr);
    EXPECT_EQ(liste.GetJahrgang(), 0);
}

TEST_F(KlausurBearbeitungTest, TheRightIsCheckedAndTheChangeRunsInsideADatabaseAction)
{
    EXPECT_TRUE(KlausurRechtVorhanden());  // outside database mode
    {
        const CKlausurAktion aktion;
        EXPECT_TRUE(aktion.Erlaubt());
    }
    DatenbankRecorder db;
    {
        const CKlausurAktion aktion;
        EXPECT_TRUE(aktion.Erlaubt());
        EXPECT_EQ(db.aktionen, (std::vector<std::string>{"begin 252/0"}));
    }
    EXPECT_EQ(db.aktionen, (std::vector<std::string>{"begin 252/0", "end 252/0"}));
    db.aktionen.clear();
    db.ohneRecht = kKlausurRecht;
    EXPECT_FALSE(KlausurRechtVorhanden());
    {
        const CKlausurAktion aktion;
        EXPECT_FALSE(aktion.Erlaubt());
    }
    EXPECT_TRUE(db.aktionen.empty());
}

}  // namespace
