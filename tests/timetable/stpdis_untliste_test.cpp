// The lesson list of a printed single timetable: the lesson view the
// format names writes the element's lessons into the view's list.

#include <gtest/gtest.h>

#include <string>

#include "report/liste.h"
#include "model/feld.h"
#include "support/koppschule.h"
#include "support/untmaskenzustand.h"
#include "timetable/stp.h"
#include "timetable/stpdis.h"
#include "timetable/stplayout.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"

namespace {

using koppschule::NeuerUnt;

class StpDisUntListe : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        UntMaskenZustandLeeren();
        NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}}, 4);
        CMask0& def = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('K', masktyp::kUn));
        def.m_strName = "Klassenliste";
        // Printed columns: number, subject, teacher.
        std::int16_t spalte = 1;
        for (const int id : {12113, 12114, 12118}) {
            CFeld* feld = def.FindFeldById(id);
            ASSERT_NE(feld, nullptr);
            feld->SetAnzeige(CFeld::kGezeigt, true);
            feld->m_nSpalte = spalte++;
        }
        m_Stp.m_strUntAnsicht = "Klassenliste";
        m_Stp.m_nUntListenLage = CStp::kLageEigeneSeite;
    }
    void TearDown() override
    {
        UntMaskenZustandLeeren();
        SchulTest::TearDown();
    }

    static bool Enthaelt(const CListe& liste, const std::string& text)
    {
        for (const auto& zeile : liste.m_zeilen) {
            for (const CListeZellText& t : zeile->texte) {
                if (t.strText == text) return true;
            }
        }
        return false;
    }

    CStp m_Stp{'K', 1};
    CStpLayout m_Layout{m_Stp};
    CStpDis m_Dis{m_Stp, m_Layout};
};

TEST_F(StpDisUntListe, TheNamedLessonViewWritesTheElementsLessons)
{
    m_Dis.PrepareUntListe();
    ASSERT_TRUE(m_Dis.m_UntListe);
    CListe liste;
    liste.Beginn();
    EXPECT_TRUE(m_Dis.m_UntListe(*m_Schule.k1a, liste));
    EXPECT_TRUE(Enthaelt(liste, "DE"));
    EXPECT_TRUE(Enthaelt(liste, "Hugo"));
    EXPECT_EQ(m_Stp.m_nUntListenLage, CStp::kLageEigeneSeite);
}

TEST_F(StpDisUntListe, AMissingViewOrNoPositionTakesTheListOff)
{
    struct Fall {
        const char* name;
        std::string ansicht;
        int format;
        std::uint8_t lage;
        std::uint8_t lageDanach;
    };
    const Fall faelle[] = {
        {"unknown view", "Fehlt", 1, CStp::kLageEigeneSeite, CStp::kLageKeine},
        {"no position", "Klassenliste", 1, CStp::kLageKeine, CStp::kLageKeine},
        {"an overview prints no lesson list", "Klassenliste", 20, CStp::kLageEigeneSeite, CStp::kLageEigeneSeite},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        m_Stp.m_strUntAnsicht = f.ansicht;
        m_Stp.m_nFormat = f.format;
        m_Stp.m_nUntListenLage = f.lage;
        m_Dis.m_UntListe = [](CStpEl&, CListe&) { return true; };
        m_Dis.PrepareUntListe();
        EXPECT_FALSE(m_Dis.m_UntListe);
        EXPECT_EQ(m_Stp.m_nUntListenLage, f.lageDanach);
    }
}

}  // namespace
