// Releasing the course assignments of a class, a grade or all students,
// and choosing the course planning's grade and class.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "courses/kurswahl_loeschen.h"
#include "courses/wahlschule.h"
#include "model/kursplanung.h"
#include "support/datenbankrecorder.h"

namespace {

class KurswahlLoeschenTest : public WahlSchulTest {
protected:
    void SetUp() override
    {
        WahlSchulTest::SetUp();
        m_pDe = &Kurs(10, m_Schule.de, {m_Schule.k1a, m_Schule.k1b, m_Schule.k2a});
        for (auto [name, kla] : {std::pair{"Anna", m_Schule.k1a}, std::pair{"Ben", m_Schule.k1b}, std::pair{"Carl", m_Schule.k2a}}) {
            Waehle(Student(name, kla), {{m_pDe, m_Schule.de}}, m_pDe, m_Schule.de);
        }
    }
    void TearDown() override
    {
        TheKursPlanung().SetJahrgang(0);
        TheKursPlanung().SetKlasseElement(nullptr);
        WahlSchulTest::TearDown();
    }
    CUnt* m_pDe = nullptr;
};

TEST_F(KurswahlLoeschenTest, ReleasesTheClassElseTheGradeElseEveryone)
{
    DatenbankRecorder db;
    TheKursPlanung().SetJahrgang(1);
    SJahrgangKlasse gesehen;
    const auto dialog = [&gesehen](SJahrgangKlasse antwort, bool ok) {
        return [&gesehen, antwort, ok](SJahrgangKlasse& wahl) {
            gesehen = wahl;
            wahl = antwort;
            return ok;
        };
    };
    // Cancel changes nothing but still releases the right.
    KurswahlenLoeschen(dialog({0, nullptr}, false));
    EXPECT_EQ(gesehen.jahrgang, 1);
    EXPECT_EQ(Namen(*m_pDe).size(), 3U);
    EXPECT_TRUE(db.aktionen.empty());

    KurswahlenLoeschen(dialog({1, m_Schule.k1b}, true));
    EXPECT_EQ(Namen(*m_pDe), (std::vector<std::string>{"Anna", "Carl"}));
    EXPECT_EQ(db.aktionen, (std::vector<std::string>{"begin 30/0", "end 30/0"}));
    KurswahlenLoeschen(dialog({1, nullptr}, true));
    EXPECT_EQ(Namen(*m_pDe), (std::vector<std::string>{"Carl"}));
    KurswahlenLoeschen(dialog({0, nullptr}, true));
    EXPECT_TRUE(Namen(*m_pDe).empty());

    // Without the right the dialog does not open.
    db.ohneRecht = kurswahlloeschen::kRecht;
    bool gefragt = false;
    KurswahlenLoeschen([&gefragt](SJahrgangKlasse&) { return gefragt = true; });
    EXPECT_FALSE(gefragt);
}

TEST_F(KurswahlLoeschenTest, SelectionSetsGradeAndClassOnOkOnly)
{
    JahrgangKlasseSelektieren([this](SJahrgangKlasse& wahl) {
        wahl = {2, m_Schule.k2a};
        return false;
    });
    EXPECT_EQ(TheKursPlanung().GetJahrgang(), 0);
    JahrgangKlasseSelektieren([this](SJahrgangKlasse& wahl) {
        wahl = {2, m_Schule.k2a};
        return true;
    });
    EXPECT_EQ(TheKursPlanung().GetJahrgang(), 2);
    EXPECT_EQ(TheKursPlanung().GetKlasseElement(), m_Schule.k2a);
    // Every student keeps the choices.
    EXPECT_EQ(Namen(*m_pDe).size(), 3U);
}

}  // namespace
