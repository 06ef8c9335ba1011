// Substitution planning on a database, on both engines: the planner of one
// program begins it through the menu, types an absence into the absences
// window and chooses a substitute among the proposals; the other program
// has both after one write/read round, and the terms' change marks the
// planning cleared are cleared for the next login too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include <QApplication>
#include <QMdiArea>

#include "app/dbbefehle.h"
#include "document/befehle.h"
#include "app/ui/mainframe.h"
#include "views/ui/spezialrahmen.h"
#include "base/datum.h"
#include "calendar/kalender.h"
#include "database/dbsitzung.h"
#include "grid/ui/vsflexgrid.h"
#include "grid/ui/vsflexgridex.h"
#include "journey/dbzweiprogramme.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/le.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/schule.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "rundgang/handgriffe.h"
#include "rundgang/menuebefehl.h"
#include "rundgang/programmstart.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/ui/levorschlag_grid.h"
#include "substitution/vertretung.h"
#include "support/testenv.h"
#include "views/maske_vtr.h"
#include "views/ui/grid.h"
#include "substitution/substitutionbefehle.h"

namespace dbvertretung {

using dbrundgang::CDbZweiProgramme;
using dbrundgang::ZelleTippen;

constexpr std::string_view kTag = "18.11.2024";  // a Monday of the demo school's first term
constexpr int kBeginn = befehl::kVtrBeginn;                   // Vertretungsplanung › Beginn

CDatum Tag()
{
    CDatum tag;
    tag.ParseInput(kTag, 1);
    return tag;
}

// The teacher's live absence that covers the day; null when none.
const CAbsenz* AbsenzAm(std::string_view lehrer, const CDatum& tag)
{
    for (const auto& absenz : TheTavero().GetAbsenzen()) {
        if (absenz->IsGeloescht() || absenz->m_pElement == nullptr || absenz->m_pElement->m_strName != lehrer) continue;
        if (absenz->m_Von.GetTag() <= tag.GetTag() && absenz->m_Bis.GetTag() >= tag.GetTag()) return absenz.get();
    }
    return nullptr;
}

// The live substitution of the lesson at the day and period; null when none.
const CVertretung* VertretungVon(int untNr, const CDatum& tag, int stunde)
{
    for (const auto& vtr : TheTavero().GetVertretungen()) {
        if (!vtr->IsGeloescht() && vtr->m_nUntNr == untNr && vtr->m_Tag.GetTag() == tag.GetTag() && vtr->m_nStunde == stunde)
            return vtr.get();
    }
    return nullptr;
}

// The short names of the terms that carry the change mark.
std::string GeaenderteTerme()
{
    std::string namen;
    for (const auto& periode : ThePeriodenVerw().m_apPerioden) {
        if ((periode->m_nFlags & CPeriode::kGeaendert) != 0) namen += periode->m_strName + "|";
    }
    return namen;
}

class DbVertretung : public CDbZweiProgramme {
protected:
    CMainFrame& Frame() { return *m_pStart->Hauptfenster(); }

    // One more weekly period typed into a lesson of the lesson window: the
    // current term takes the change mark.
    void TermAendern()
    {
        CGrid* grid = UnterrichtsFenster();
        ASSERT_NE(grid, nullptr);
        CVSFlexGrid& gitter = grid->Gitter();
        const int nummern = gitter.GetColIndex("12113");
        const int stunden = gitter.GetColIndex("12112");
        ASSERT_GE(nummern, 0);
        ASSERT_GE(stunden, 0);
        for (int zeile = gitter.GetFixedRows(); zeile < gitter.GetRows(); ++zeile) {
            const CUnt* unt = TheUntListe().FindByNr(std::atoi(gitter.GetTextMatrix(zeile, nummern).c_str()), 0);
            if (unt == nullptr) continue;
            testenv::Meldungen().antwort = IDYES;  // the following term too
            ZelleTippen(gitter, zeile, stunden, std::to_string(unt->m_nStunden + 1));
            testenv::Meldungen().Clear();
            Frame().MdiArea()->closeAllSubWindows();
            QApplication::processEvents();
            return;
        }
        FAIL() << "the lesson window lists no lesson";
    }
};

TEST_P(DbVertretung, AnAbsenceAndASubstituteTypedInOneProgramReachTheOther)
{
    BeideAnmelden();
    if (HasFatalFailure()) return;
    if (GeaenderteTerme().empty()) TermAendern();
    if (HasFatalFailure()) return;
    ASSERT_NE(GeaenderteTerme(), "") << "no term took the change mark";
    Abgleichen(false);
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        ASSERT_NE(GeaenderteTerme(), "") << "the other program does not see the change mark";
    }

    // The day typed into the calendar, then Beginn from the menu.
    ASSERT_EQ(TagWaehlen(Frame(), kTag), "");
    ASSERT_TRUE(MenueWaehlen(Frame(), kBeginn));
    QApplication::processEvents();
    CSpezialRahmen* absenzen = CSpezialRahmen::Offen("CChildFrameAbsenz");
    CSpezialRahmen* vertretungen = CSpezialRahmen::Offen("CChildFrameVtr");
    ASSERT_NE(absenzen, nullptr) << "Beginn opened no absences window " << Boxen();
    ASSERT_NE(vertretungen, nullptr) << "Beginn opened no substitutions window " << Boxen();
    EXPECT_EQ(GeaenderteTerme(), "") << "substitution planning keeps the terms' change marks";

    const CDatum tag = Tag();
    const CLe* lehrer = AbsenzEintippen(*absenzen);
    ASSERT_NE(lehrer, nullptr) << "no teacher with lessons to type";
    const std::string abwesend = lehrer->m_strName;
    ASSERT_NE(AbsenzAm(abwesend, tag), nullptr) << abwesend << " typed into the empty row made no absence " << Boxen();

    // The first open substitution of the absent teacher; its proposals
    // through the window's button, the first teacher who can take it
    // chosen by a double click.
    VertretungsvorschlaegeOeffnen(*vertretungen);
    const CVertretung* vtr = TheTavero().m_pAktVertretung;
    ASSERT_NE(vtr, nullptr) << "no open substitution " << Boxen();
    const int untNr = vtr->m_nUntNr;
    const int stunde = vtr->m_nStunde;
    CSpezialRahmen* vorschlaege = CSpezialRahmen::Offen("CChildFrameVtrVorschlag");
    ASSERT_NE(vorschlaege, nullptr) << "the button opened no proposals";
    auto* liste = vorschlaege->findChild<CLeVorschlagGrid*>();
    ASSERT_NE(liste, nullptr);
    std::string vertreter;
    for (int zeile = 1; zeile <= static_cast<int>(liste->Liste().aZeilen.size()) && vertreter.empty(); ++zeile) {
        const CLeVorschlagEintrag& eintrag = liste->Liste().aZeilen[static_cast<std::size_t>(zeile - 1)].eintrag;
        if (eintrag.m_nFarbe2 != 0 || eintrag.m_pLe == nullptr) continue;
        liste->Grid().ZelleWaehlen(zeile, 0);
        Q_EMIT liste->Grid().doppelklick();
        QApplication::processEvents();
        vertreter = eintrag.m_pLe->m_strName;
    }
    ASSERT_NE(vertreter, "") << "no teacher can take the substitution";
    vtr = VertretungVon(untNr, tag, stunde);
    ASSERT_NE(vtr, nullptr);
    ASSERT_NE(vtr->m_pVertreter, nullptr) << Boxen();
    ASSERT_EQ(vtr->m_pVertreter->m_strName, vertreter) << Boxen();
    testenv::Meldungen().Clear();

    Abgleichen(false);
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        EXPECT_NE(AbsenzAm(abwesend, tag), nullptr) << "the other program does not have " << abwesend << "'s absence";
        const CVertretung* b = VertretungVon(untNr, tag, stunde);
        ASSERT_NE(b, nullptr) << "the other program does not have the substitution";
        ASSERT_NE(b->m_pVertreter, nullptr);
        EXPECT_EQ(b->m_pVertreter->m_strName, vertreter);
    }
    EXPECT_EQ(Boxen(), "");
    ZweiteKopieAbmelden();

    // A third planner's login finds the terms as substitution planning
    // left them.
    NeuesProgramm();
    if (HasFatalFailure()) return;
    Waehlen(befehl::kDbLogin);
    ASSERT_TRUE(A().m_DbMode) << Boxen();
    EXPECT_EQ(GeaenderteTerme(), "");
    EXPECT_NE(AbsenzAm(abwesend, tag), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbVertretung, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace dbvertretung
