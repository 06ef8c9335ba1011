// The main frame's user toolbars: making, renaming and deleting them while
// the program runs (the start-up makes the stored ones in LeistenAnlegen).

#include "app/ui/mainframe.h"

#include <algorithm>

#include "app/benutzerleisten.h"
#include "document/hauptleisten.h"
#include "document/toolbarbase.h"
#include "document/toolbarressourcen.h"
#include "document/ui/toolbarex.h"
#include "base/inidatei.h"
#include "base/progmodus.h"
#include "document/hdocumgebung.h"

bool CMainFrame::LeisteAngeboten(const CToolBarEx& leiste) const
{
    const CToolbarModi modi{CProgModus::IsLightModus(), HDocUmgebung().IsVertretungsModus(), InfoModus()};
    return leiste.Basis().IsAllowed(modi);
}

CToolBarEx* CMainFrame::BenutzerleisteNeu(const std::string& name)
{
    const int n = static_cast<int>(m_Benutzerleisten.size());
    if (n >= leiste::kMaxBenutzer) return nullptr;
    const std::string key = BenutzerleisteKey(n);
    CToolBarEx* bar = LeisteAnlegen(BenutzerleisteId(n), key, name, toolbarressource::kBenutzer);
    if (bar == nullptr) return nullptr;
    const CIniDatei datei = ToolbarDatei();
    SetBenutzerleisteName(datei, n, name);
    // A new toolbar shows the first button of its layout only; the others
    // wait in the customisation.
    bar->Basis().MakeEmpty(datei);
    bar->Aufbauen();
    // It docks beside the main toolbar.
    if (m_Leisten[0] != nullptr) insertToolBar(m_Leisten[0], bar);
    bar->show();
    m_Benutzerleisten.push_back(bar);
    SetBenutzerleistenZahl(datei, n + 1);
    return bar;
}

void CMainFrame::BenutzerleisteUmbenennen(CToolBarEx& leiste, const std::string& name)
{
    const auto stelle = std::ranges::find(m_Benutzerleisten, &leiste);
    if (stelle == m_Benutzerleisten.end()) return;
    const int n = static_cast<int>(stelle - m_Benutzerleisten.begin());
    leiste.SetIdentity(leiste.Basis().GetBarId(), leiste.Basis().GetStateKey(), name);
    SetBenutzerleisteName(ToolbarDatei(), n, name);
}

void CMainFrame::BenutzerleisteLoeschen(CToolBarEx& leiste)
{
    const auto stelle = std::ranges::find(m_Benutzerleisten, &leiste);
    if (stelle == m_Benutzerleisten.end()) return;
    const int n = static_cast<int>(stelle - m_Benutzerleisten.begin());
    BenutzerleisteEntfernen(ToolbarDatei(), n, static_cast<int>(m_Benutzerleisten.size()));
    m_Benutzerleisten.erase(stelle);
    removeToolBar(&leiste);
    delete &leiste;  // owned by the window until now
    // The later toolbars take the numbers their records moved to.
    for (std::size_t k = static_cast<std::size_t>(n); k < m_Benutzerleisten.size(); ++k) {
        CToolBarEx* bar = m_Benutzerleisten[k];
        const int nummer = static_cast<int>(k);
        bar->SetIdentity(BenutzerleisteId(nummer), BenutzerleisteKey(nummer), bar->Basis().GetDisplayName());
    }
}
