#include "interfaces/germany/ui/mvstatdiagview.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>

#include <vector>

#include "base/texttabelle.h"
#include "base/ui/broadcast.h"
#include "grid/ui/vsflexgrid.h"
#include "interfaces/germany/imexmvstat.h"
#include "interfaces/germany/mvstattexte.h"

namespace {

constexpr int kMvDiagSpalten = 5;

// Every list window of the key closes.
void MvDiagFensterSchliessen()
{
    std::vector<QPointer<QMdiSubWindow>> fenster;
    for (QWidget* oben : QApplication::topLevelWidgets()) {
        for (QMdiSubWindow* kind : oben->findChildren<QMdiSubWindow*>()) fenster.emplace_back(kind);
    }
    for (const QPointer<QMdiSubWindow>& f : fenster) {
        if (!f.isNull()) NachrichtSenden(*f, kDiagFensterZu, 0, mvstat::kDiagSchluessel);
    }
}

}  // namespace

CMVStatDiagView::CMVStatDiagView(std::unique_ptr<CDiagItemList> liste, QWidget* parent) : CDiagView(std::move(liste), parent)
{
    m_nSpalten = kMvDiagSpalten;
    m_strTitel = LinguaText(mvstat::kDiagTexte, 1);
}

void CMVStatDiagView::FillGrid()
{
    const CDiagItemList* liste = GetListe();
    const std::size_t anzahl = liste != nullptr ? liste->size() : 0;
    CVSFlexGrid& g = Grid();
    g.SetRedraw(0);
    g.SetRows(static_cast<int>(anzahl) + 1);
    const std::vector<std::string> ueberschriften = MVStatProblemUeberschriften();
    for (std::size_t s = 0; s < ueberschriften.size(); ++s) SetCell(0, static_cast<int>(s), ueberschriften[s]);
    BeforeFill();
    for (std::size_t i = 0; i < anzahl; ++i) {
        auto* problem = dynamic_cast<CMVStatProblem*>(liste->At(i));
        if (problem == nullptr) continue;
        const int zeile = static_cast<int>(i) + 1;
        const std::vector<std::string> texte = MVStatProblemZeile(*problem, zeile);
        for (std::size_t s = 0; s < texte.size(); ++s) SetCell(zeile, static_cast<int>(s), texte[s]);
        FillRow(zeile, *problem);
    }
    g.AutoSize(0, g.GetCols() - 1);
    g.SetRedraw(1);
}

void MVStatDiagZeigen(std::unique_ptr<CDiagItemList>& liste)
{
    if (!liste || liste->empty()) {
        liste.reset();
        MvDiagFensterSchliessen();
        return;
    }
    OpenDiagWnd([](QWidget* rahmen) { return new CMVStatDiagView(nullptr, rahmen); }, liste, mvstat::kDiagSchluessel);
}
