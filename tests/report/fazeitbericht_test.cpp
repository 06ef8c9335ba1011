// The subject-time list: one block per chosen subject, its placements in
// time order over all lessons, one line per coupling line of the subject.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/elementptrliste.h"
#include "model/minuteneinstellungen.h"
#include "model/untstdliste.h"
#include "model/zeitraster.h"
#include "report/fazeitbericht.h"
#include "support/datenschule.h"
#include "support/koppschule.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Platziere;

std::vector<std::string> FaZeitZeilen(const CListe& liste)
{
    std::vector<std::string> zeilen;
    for (const auto& zeile : liste.m_zeilen) {
        std::string text;
        for (int i = 0; i < CFaZeitBericht::kSpalten; ++i) {
            const CListeZellText* t = zeile->Text(i);
            text += (i > 0 ? "|" : "") + (t != nullptr ? t->strText : std::string());
        }
        zeilen.push_back(text);
    }
    return zeilen;
}

class FaZeitBerichtTest : public DatenDateiTest {
protected:
    void SetUp() override
    {
        DatenDateiTest::SetUp();
        for (int p = 1; p <= 6; ++p) TheZeitraster().m_aStundenDefs[static_cast<std::size_t>(p)].NormalizeZeit(7 + p, 0, 7 + p, 45);
    }
    void TearDown() override
    {
        TheMinutenEinstellungen().m_bMinutenModus = false;
        DatenDateiTest::TearDown();
    }
};

TEST_F(FaZeitBerichtTest, LinesInTimeOrderPerCouplingLineWithRoomsAndTeachers)
{
    auto* de = static_cast<CFa*>(datenschule::Neu('F', "DE", "Deutsch"));
    auto* ma = static_cast<CFa*>(datenschule::Neu('F', "MA"));
    auto* sp = static_cast<CFa*>(datenschule::Neu('F', "SP"));
    auto* k1 = static_cast<CKla*>(datenschule::Neu('K', "1a"));
    auto* k2 = static_cast<CKla*>(datenschule::Neu('K', "1b"));
    auto* abt = static_cast<CLe*>(datenschule::Neu('L', "Abt", "Abtmann"));
    auto* bau = static_cast<CLe*>(datenschule::Neu('L', "Bau"));
    auto* r1 = static_cast<CRaum*>(datenschule::Neu('R', "R1"));
    // Two lines of DE in one lesson, placed Tuesday 2nd and Monday 1st.
    CUnt& gekoppelt = NeuerUnt(1, {{de, {k1, k2}, abt, r1}, {de, {k2}, bau}}, 2);
    gekoppelt.m_strText1 = "Gruppe";
    Platziere(gekoppelt, 0, 8);
    Platziere(gekoppelt, 1, 1);
    // Another DE lesson at Monday 1st too: after the first at the same time.
    CUnt& zweiter = NeuerUnt(2, {{de, {k1}, bau}});
    Platziere(zweiter, 0, 1);
    CUnt& ignoriert = NeuerUnt(3, {{ma, {k1}, abt}});
    ignoriert.m_nFlags |= CUnt::kIgnoriert;
    Platziere(ignoriert, 0, 2);

    CElementPtrListe faecher('F');
    faecher.m_apElemente = {de, ma, sp};
    CFaZeitBericht bericht(&faecher, nullptr, nullptr);
    bericht.m_nLangnamen = 1;
    bericht.Erstellen();
    EXPECT_EQ(FaZeitZeilen(bericht),
              (std::vector<std::string>{"Montag| 8:00- 8:45|1a, 1b|R1|Abtmann|Gruppe",
                                        "Montag| 8:00- 8:45|1b||Bau|Gruppe",
                                        "Montag| 8:00- 8:45|1a||Bau|",
                                        "Dienstag| 9:00- 9:45|1a, 1b|R1|Abtmann|Gruppe",
                                        "Dienstag| 9:00- 9:45|1b||Bau|Gruppe"}));
    EXPECT_EQ(bericht.m_strTitel, "Fach-Zeit-Liste");
}

TEST_F(FaZeitBerichtTest, MinuteModeShowsStartAndEndOfEachMinutePlacement)
{
    auto* de = static_cast<CFa*>(datenschule::Neu('F', "DE"));
    auto* k1 = static_cast<CKla*>(datenschule::Neu('K', "1a"));
    CUnt& unt = NeuerUnt(1, {{de, {k1}, nullptr}});
    unt.m_pMinStd = std::make_unique<CUntStdListe>();
    CUntStd spaet;
    spaet.m_nTag = 2;
    spaet.m_nBeginn = 96;
    spaet.m_nLaenge = 9;
    unt.m_pMinStd->Add(spaet);
    CUntStd frueh = spaet;
    frueh.m_nTag = 1;
    unt.m_pMinStd->Add(frueh);
    TheMinutenEinstellungen().m_bMinutenModus = true;
    CElementPtrListe faecher('F');
    faecher.m_apElemente = {de};
    CFaZeitBericht bericht(&faecher, nullptr, nullptr);
    bericht.Erstellen();
    EXPECT_EQ(FaZeitZeilen(bericht),
              (std::vector<std::string>{"Montag|11:00-11:45|1a|||", "Dienstag|11:00-11:45|1a|||"}));
}

}  // namespace
