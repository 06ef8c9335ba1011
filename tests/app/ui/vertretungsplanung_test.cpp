// Substitution planning on the demo school through its menu and windows:
// begun from Vertretungsplanung > Beginn, an absence entered in the
// absences window, the teacher's lessons of that day as open
// substitutions in the substitutions window chosen through its selection
// pane, the proposals for the current one, a substitute chosen there and a
// cancellation, and both kept by the data file.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "app/ui/hauptmenue.h"
#include "app/ui/mainframe.h"
#include "views/ui/spezialrahmen.h"
#include "base/schuljahrbasis.h"
#include "base/ui/datumqt.h"
#include "calendar/kalender.h"
#include "document/hdoc.h"
#include "document/vorlagen.h"
#include "grid/gridkern.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/feld.h"
#include "model/aenderungsliste.h"
#include "model/le.h"
#include "model/stpel.h"
#include "model/zeitraster.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/ui/levorschlag_grid.h"
#include "substitution/vertretung.h"
#include "support/testenv.h"
#include "support/ui/demoprogramm.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske_abs.h"
#include "views/maske_vtr.h"
#include "views/periodenfelder.h"
#include "views/vertretungsfelder.h"
#include "views/ui/grid.h"
#include "views/ui/vtrwahl.h"
#include "substitution/substitutionbefehle.h"

namespace fs = std::filesystem;

namespace {

constexpr int kVtrBeginn = befehl::kVtrBeginn;       // Vertretungsplanung > Beginn
constexpr int kVtrBeenden = befehl::kVtrBeenden;      // > Beenden
constexpr int kVtrAbsenzen = befehl::kAbsenzen;     // > Absenzen
constexpr int kVtrVertretungen = befehl::kVertretungen; // > Vertretungen
constexpr int kVtrUebersicht = befehl::kVtrAnsichten;   // > Vertretungsansichten
constexpr int kVtrVorschlag = 32051;
constexpr int kVtrEntfall = 32053;

class VertretungsplanungTest : public DemoProgrammTest {
protected:
    VertretungsplanungTest() : DemoProgrammTest("vertretungsplanung") {}

    // A teacher with at least two lessons on a school day of the first
    // weeks, and that day.
    static bool LehrerMitUnterricht(CLe*& lehrer, CDatum& tag)
    {
        const int beginn = AktuellesSchuljahr().GetBeginn().GetTag();
        const CKalender& kalender = TheKalender();
        for (int t = beginn; t < beginn + 21; ++t) {
            const CDatum datum = CDatum::FromTag(t);
            if (datum.GetWochentag() > TheZeitraster().GetTage() || !kalender.HatTag(t) ||
                kalender.IstUnterrichtsfrei(t, 1, 0)) {
                continue;
            }
            for (const auto& element : TheDaten().GetListe('L')->Elemente()) {
                auto* le = dynamic_cast<CLe*>(element.get());
                if (le == nullptr || le->IsGeloescht() || le->m_strName.starts_with('?')) continue;
                int stunden = 0;
                for (int stunde = 1; stunde <= TheZeitraster().m_nStundenProTag; ++stunde) {
                    std::vector<CUnt*> unt;
                    if (le->GetUntAmDatum(unt, datum, stunde, 0)) ++stunden;
                }
                if (stunden >= 2) {
                    lehrer = le;
                    tag = datum;
                    return true;
                }
            }
        }
        return false;
    }

    // The selection pane of the window on the day, in the day mode.
    static CVtrWahl& WahlAmTag(CSpezialRahmen& rahmen, const CDatum& tag)
    {
        auto* wahl = rahmen.findChild<CVtrWahl*>();
        EXPECT_NE(wahl, nullptr);
        wahl->Modus().setCurrentIndex(CMaskeZeitraum::kTag);
        wahl->Von().setDate(QDateVonDatum(tag));
        return *wahl;
    }

    // Chooses the menu item as a planner does; false when it is missing or
    // grey.
    bool Waehlen(int befehl) const
    {
        QAction* punkt = frame->Menue().Aktion(befehl);
        if (punkt == nullptr) return false;
        for (QObject* w : punkt->associatedObjects()) {
            if (auto* popup = qobject_cast<QMenu*>(w)) frame->Menue().PopupAktualisieren(*popup);
        }
        if (!punkt->isEnabled()) return false;
        punkt->trigger();
        QApplication::processEvents();
        return true;
    }

    static int Spalte(const CGrid& grid, int feldId)
    {
        for (int spalte = 0; spalte < grid.Gitter().GetCols(); ++spalte) {
            if (const CFeld* feld = grid.GetSpaltenFeld(spalte); feld != nullptr && feld->m_nId == feldId) return spalte;
        }
        return -1;
    }

};

TEST_F(VertretungsplanungTest, AnAbsenceGivesOpenSubstitutionsThatArePlannedAndKeptByTheFile)
{
    CLe* lehrer = nullptr;
    CDatum tag;
    ASSERT_TRUE(LehrerMitUnterricht(lehrer, tag));
    const std::string name = lehrer->m_strName;
    TheKalender().SetAktTag(tag.GetTag(), nullptr, false);

    // Vertretungsplanung > Beginn, then > Absenzen: the pane chooses the
    // teachers of the day; the teacher typed into the input row is absent
    // the whole day.
    ASSERT_TRUE(Waehlen(kVtrBeginn));
    ASSERT_TRUE(TheTavero().m_bVtrModus);
    ASSERT_TRUE(Waehlen(kVtrAbsenzen));
    CSpezialRahmen* absenzen = CSpezialRahmen::Offen("CChildFrameAbsenz");
    ASSERT_NE(absenzen, nullptr);
    EXPECT_EQ(frame->MdiArea()->activeSubWindow(), absenzen);
    CVtrWahl& absWahl = WahlAmTag(*absenzen, tag);
    absWahl.Arten().setCurrentIndex(1);  // teachers
    auto* absMaske = dynamic_cast<CMaskeAbs*>(TheAnsichtenVerw().GetAktMaske()->GetMaske());
    ASSERT_NE(absMaske, nullptr);
    EXPECT_EQ(absMaske->GetArt(), 'L');
    EXPECT_EQ(absMaske->m_Von, tag);
    EXPECT_EQ(absMaske->m_Bis, tag);
    // The settings dialog's week comes back through the pane, then the day.
    for (const int modus : {CMaskeZeitraum::kWoche, CMaskeZeitraum::kTag}) {
        absMaske->SetSpanModus(modus);
        absMaske->ApplyEinstellungen(nullptr, false);
        EXPECT_EQ(absWahl.Modus().currentIndex(), modus);
        EXPECT_EQ(absMaske->m_Bis.GetTag() - absMaske->m_Von.GetTag(), modus == CMaskeZeitraum::kWoche ? 6 : 0);
    }
    absWahl.Von().setDate(QDateVonDatum(tag));
    EXPECT_EQ(absMaske->m_Von, tag);
    auto* absGrid = absenzen->findChild<CGrid*>();
    ASSERT_NE(absGrid, nullptr);
    const int elementSpalte = Spalte(*absGrid, periodenfeld::kAbElement);
    ASSERT_GT(elementSpalte, 0);
    const int eingabe = absGrid->Gitter().GetRows() - 1;
    absGrid->Gitter().SetTextMatrix(eingabe, elementSpalte, name);
    absMaske->OnLeaveCell(eingabe, elementSpalte);
    absMaske->OnViewDeactivate();
    ASSERT_EQ(absMaske->GetZeilen().size(), 1U);
    const CAbsenz& absenz = *absMaske->GetZeilen().front();
    EXPECT_EQ(absenz.m_pElement, lehrer);
    EXPECT_FALSE(absenz.IsNeu());

    // The substitutions window, only the open ones of the day: the
    // teacher's lessons.
    ASSERT_TRUE(Waehlen(kVtrVertretungen));
    CSpezialRahmen* vertretungen = CSpezialRahmen::Offen("CChildFrameVtr");
    ASSERT_NE(vertretungen, nullptr);
    EXPECT_EQ(frame->MdiArea()->activeSubWindow(), vertretungen);
    CVtrWahl& wahl = WahlAmTag(*vertretungen, tag);
    wahl.NurOffene().setChecked(true);
    auto* maske = dynamic_cast<CMaskeVtr*>(TheAnsichtenVerw().GetAktMaske()->GetMaske());
    ASSERT_NE(maske, nullptr);
    EXPECT_TRUE(maske->m_bNurOffene);
    // Per absence: the day's absence is offered and chosen.
    wahl.Arten().setCurrentIndex(0);
    EXPECT_EQ(maske->m_cAuswahl, 'A');
    EXPECT_EQ(wahl.Info().text(), QStringLiteral("Vertretungen zu Absenz"));
    ASSERT_EQ(wahl.Elemente().count(), 2);
    wahl.Elemente().setCurrentIndex(1);
    EXPECT_EQ(TheTavero().m_pAktAbsenz, &absenz);
    const std::vector<CVertretung*> offen = maske->GetZeilen();
    ASSERT_GE(offen.size(), 2U);
    for (const CVertretung* v : offen) {
        EXPECT_EQ(v->m_pLehrer, lehrer);
        EXPECT_EQ(v->m_Tag, tag);
        EXPECT_EQ(v->m_pVertreter, nullptr);
    }

    // The proposals for the current substitution; the first teacher is
    // free and becomes its substitute with a double click.
    maske->GetGrid()->SetRow(1);
    maske->OnEnterZeile(1);
    CVertretung* erste = maske->GetAktVertretung();
    ASSERT_EQ(erste, offen.front());
    EXPECT_EQ(vertretungen->BefehlFrei(kVtrVorschlag), std::optional<bool>(true));
    ASSERT_TRUE(vertretungen->BefehlAusfuehren(kVtrVorschlag));
    CSpezialRahmen* vorschlag = CSpezialRahmen::Offen("CChildFrameVtrVorschlag");
    ASSERT_NE(vorschlag, nullptr);
    auto* vorschlagGrid = vorschlag->findChild<CLeVorschlagGrid*>();
    ASSERT_NE(vorschlagGrid, nullptr);
    ASSERT_FALSE(vorschlagGrid->Liste().aZeilen.empty());
    const CLeVorschlagZeile& bester = vorschlagGrid->Liste().aZeilen.front();
    ASSERT_EQ(bester.eintrag.m_nFarbe2, 0);
    CLe* vertreter = bester.eintrag.m_pLe;
    EXPECT_EQ(vorschlagGrid->Grid().GetTextMatrix(1, 0), vertreter->m_strName);
    // The absent teacher cannot take it and stands among the last.
    const auto& zeilen = vorschlagGrid->Liste().aZeilen;
    const auto abwesend = std::find_if(zeilen.begin(), zeilen.end(), [lehrer](const auto& z) { return z.eintrag.m_pLe == lehrer; });
    ASSERT_NE(abwesend, zeilen.end());
    EXPECT_EQ(abwesend->eintrag.m_nFarbe2, 1);
    const std::string titel = vorschlagGrid->Liste().strTitel;
    vorschlagGrid->ZeileWaehlen(1);
    EXPECT_EQ(erste->m_pVertreter, vertreter);
    EXPECT_TRUE(erste->Hat(CVertretung::kGeaendert));
    // The choice is recorded as the substitute column's change and taken
    // back from there; chosen again, it stays.
    const auto& aenderungen = TheAenderungsListe().GetEintraege();
    ASSERT_FALSE(aenderungen.empty());
    EXPECT_EQ(aenderungen.back()->m_cArt, 'v');
    EXPECT_EQ(aenderungen.back()->m_nKey, erste->m_nNummer);
    EXPECT_EQ(aenderungen.back()->m_nFeldId, vtrfeld::kLehrer);
    EXPECT_EQ(aenderungen.back()->m_strNeu, vertreter->m_strName);
    ASSERT_TRUE(TheAenderungsListe().Undo(1));
    EXPECT_EQ(erste->m_pVertreter, nullptr);
    wahl.Apply();
    ASSERT_EQ(maske->GetZeilen().size(), offen.size());
    const int ersteZeile = maske->FindGridZeile(erste->m_nNummer);
    maske->GetGrid()->SetRow(ersteZeile);
    maske->OnEnterZeile(ersteZeile);
    ASSERT_EQ(maske->GetAktVertretung(), erste);
    ASSERT_EQ(vorschlagGrid->Liste().strTitel, titel);
    vorschlagGrid->ZeileWaehlen(1);
    EXPECT_EQ(erste->m_pVertreter, vertreter);
    // No longer open, it leaves the list; the next one is current and the
    // proposals follow it.
    ASSERT_EQ(maske->GetZeilen().size(), offen.size() - 1);
    CVertretung* zweite = maske->GetAktVertretung();
    ASSERT_NE(zweite, nullptr);
    EXPECT_NE(zweite, erste);
    EXPECT_NE(vorschlagGrid->Liste().strTitel, titel);

    // The cancellation of the second.
    const int zeile = maske->FindGridZeile(zweite->m_nNummer);
    ASSERT_GT(zeile, 0);
    maske->GetGrid()->SetRow(zeile);
    maske->GetGrid()->SetRowSel(zeile);
    ASSERT_TRUE(vertretungen->BefehlAusfuehren(kVtrEntfall));
    EXPECT_TRUE(zweite->IstEntfall());
    ASSERT_EQ(maske->GetZeilen().size(), offen.size() - 2);

    // The day's list without the open toggle shows both: the substitute in
    // the substitute column, the cancellation as such.
    wahl.NurOffene().setChecked(false);
    const std::vector<CVertretung*> tagesliste = maske->GetZeilen();
    EXPECT_NE(std::find(tagesliste.begin(), tagesliste.end(), erste), tagesliste.end());
    EXPECT_NE(std::find(tagesliste.begin(), tagesliste.end(), zweite), tagesliste.end());
    auto* vtrGrid = vertretungen->findChild<CGrid*>();
    ASSERT_NE(vtrGrid, nullptr);
    const int vertreterSpalte = Spalte(*vtrGrid, vtrfeld::kLehrer);
    ASSERT_GE(vertreterSpalte, 0);
    EXPECT_EQ(vtrGrid->Gitter().GetTextMatrix(maske->FindGridZeile(erste->m_nNummer), vertreterSpalte),
              vertreter->m_strName);
    // The overview of the substitution views opens beside them.
    ASSERT_TRUE(Waehlen(kVtrUebersicht));
    EXPECT_EQ(frame->MdiArea()->activeSubWindow()->windowTitle(), QStringLiteral("Vertretung"));

    // Substitution planning ends from its menu; saved and read again, both
    // stay (the school's elements are read anew, so names are compared).
    ASSERT_TRUE(Waehlen(kVtrBeenden));
    EXPECT_FALSE(TheTavero().m_bVtrModus);
    const int ersteNr = erste->m_nNummer;
    const std::string vertreterName = vertreter->m_strName;
    const int zweiteNr = zweite->m_nNummer;
    const fs::path datei = ordner / "schule" / "vertretungen.kvn";
    ASSERT_TRUE(CHDoc::GetAktuell()->OnSaveDocument(datei));
    frame->MdiArea()->closeAllSubWindows();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CHorixDocManager::Get()->CloseAllDocuments();
    ASSERT_TRUE(TheTavero().GetVertretungen().empty());
    ASSERT_NE(CHorixDocManager::Get()->OpenDocumentFile(datei), nullptr);
    const CVertretung* gelesen1 = TheTavero().GetVertretung(ersteNr);
    const CVertretung* gelesen2 = TheTavero().GetVertretung(zweiteNr);
    ASSERT_NE(gelesen1, nullptr);
    ASSERT_NE(gelesen2, nullptr);
    ASSERT_NE(gelesen1->m_pVertreter, nullptr);
    EXPECT_EQ(gelesen1->m_pVertreter->m_strName, vertreterName);
    EXPECT_FALSE(gelesen1->IsGeloescht());
    EXPECT_TRUE(gelesen2->IstEntfall());
    EXPECT_FALSE(gelesen2->IsGeloescht());
    // The absence's other lessons are still open.
    int nochOffen = 0;
    for (const auto& v : TheTavero().GetVertretungen()) {
        if (!v->IsGeloescht() && v->m_Tag == tag && v->m_pLehrer != nullptr && v->m_pLehrer->m_strName == name &&
            v->IstLehrerOffen()) {
            ++nochOffen;
        }
    }
    EXPECT_EQ(nochOffen, static_cast<int>(offen.size()) - 2);
}

TEST_F(VertretungsplanungTest, TheSelectionPaneSetsSpanKindElementAndTogglesOfTheMask)
{
    CLe* lehrer = nullptr;
    CDatum tag;
    ASSERT_TRUE(LehrerMitUnterricht(lehrer, tag));
    CAbsenz& absenz = TheTavero().CAbsenzNeu();
    absenz.SetElement(lehrer);
    absenz.m_Von = absenz.m_Bis = tag;
    absenz.Commit();
    CSpezialRahmen* rahmen = VertretungFensterOeffnen();
    ASSERT_NE(rahmen, nullptr);
    auto* wahl = rahmen->findChild<CVtrWahl*>();
    ASSERT_NE(wahl, nullptr);
    auto* maske = dynamic_cast<CMaskeVtr*>(TheAnsichtenVerw().GetAktMaske()->GetMaske());
    ASSERT_NE(maske, nullptr);
    EXPECT_EQ(maske->m_pWahl, wahl);
    EXPECT_FALSE(wahl->NurOffene().isHidden());

    // The span modes adjust the dates, which the mask and its definition
    // take.
    CDatum danach = tag;
    danach.AddTage(2);
    CDatum montag = danach;
    montag.ToWochenAnfang();
    CDatum sonntag = montag;
    sonntag.AddTage(6);
    struct Fall {
        const char* was;
        int modus;
        CDatum von, bis;          // typed
        CDatum erwartetVon, erwartetBis;
    };
    const std::vector<Fall> faelle{
        {"a week from its first day", CMaskeZeitraum::kWoche, danach, danach, montag, sonntag},
        {"from-to keeps its days", CMaskeZeitraum::kVonBis, tag, danach, tag, danach},
        {"from-to ends no earlier than it begins", CMaskeZeitraum::kVonBis, danach, tag, danach, danach},
        {"a day", CMaskeZeitraum::kTag, tag, danach, tag, tag},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        wahl->Modus().setCurrentIndex(fall.modus);
        wahl->Bis().setDate(QDateVonDatum(fall.bis));
        wahl->Von().setDate(QDateVonDatum(fall.von));
        wahl->Bis().setDate(QDateVonDatum(fall.bis));
        EXPECT_EQ(maske->GetSpanModus(), fall.modus);
        EXPECT_EQ(maske->m_Von, fall.erwartetVon);
        EXPECT_EQ(maske->m_Bis, fall.erwartetBis);
        EXPECT_EQ(maske->GetMask0()->m_DatumVon, fall.erwartetVon);
        EXPECT_EQ(maske->GetMask0()->m_DatumBis, fall.erwartetBis);
    }
    EXPECT_TRUE(maske->GetMask0()->HatOption(CMaskeVtr::kOptTag));

    // The teacher's substitutions as the lessons of the teacher.
    const std::size_t alle = maske->GetZeilen().size();
    ASSERT_GE(alle, 2U);
    wahl->Arten().setCurrentIndex(4);  // lessons of a teacher
    EXPECT_EQ(maske->m_cAuswahl, 'l');
    const int index = wahl->Elemente().findText(QString::fromStdString(lehrer->m_strName));
    ASSERT_GT(index, 0);
    wahl->Elemente().setCurrentIndex(index);
    EXPECT_EQ(maske->m_pAktElement, lehrer);
    EXPECT_EQ(wahl->Info().text().toStdString(), "Vertretungen zu Unterricht mit " + lehrer->m_strName);
    EXPECT_EQ(maske->GetZeilen().size(), alle);

    // The removal toggle lists only the removed records.
    CVertretung* weg = maske->GetZeilen().front();
    TheTavero().VtrEntfernen(*weg);
    wahl->NurEntfernte().setChecked(true);
    EXPECT_EQ(maske->GetZeilen(), std::vector<CVertretung*>{weg});
    wahl->NurEntfernte().setChecked(false);
    EXPECT_EQ(maske->GetZeilen().size(), alle - 1);
}

}  // namespace
