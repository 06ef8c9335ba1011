#include "views/ui/grid.h"

#include <QVBoxLayout>

#include "base/meldung.h"
#include "grid/ui/vsflexgrid.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/feld.h"
#include "views/editsperre.h"
#include "views/maske.h"
#include "views/maskspalten.h"

CGrid::CGrid(CMaske& maske, QWidget* parent) : QWidget(parent), m_Maske(maske)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pGitter = new CVSFlexGrid(this);
    layout->addWidget(m_pGitter);
    m_Maske.SetGrid(m_pGitter);
    m_pGitter->SetEditable(2);
    m_Maske.m_bNeuAufbau = true;
    m_Maske.FillZeilen(0);
    if (m_Maske.GetTyp() == CMaske::kStammdaten) m_pGitter->SetFrozenCols(1);
    connect(m_pGitter, &CVSFlexGrid::nachZellwechsel, this,
            [this](int, int, int neueZeile, int) { OnEnterCell(neueZeile); });
    connect(m_pGitter, &CVSFlexGrid::beginnBearbeiten, this,
            [this](int zeile, int spalte, bool& abbrechen) { OnStartEdit(zeile, spalte, abbrechen); });
    connect(m_pGitter, &CVSFlexGrid::nachBearbeiten, this,
            [this](int zeile, int spalte) { OnCellEdited(zeile, spalte); });
    m_bBeschaeftigt = false;
}

CGrid::~CGrid() { m_Maske.SetGrid(nullptr); }

CFeld* CGrid::GetSpaltenFeld(int spalte) const
{
    const CMaskSpalten* spalten = m_Maske.GetSpalten();
    if (spalten == nullptr || spalte < 0 || spalte >= spalten->GetAnzahl()) return nullptr;
    return spalten->GetSpalten()[static_cast<std::size_t>(spalte)];
}

int CGrid::ElementSpalte() const
{
    const CMaskSpalten* spalten = m_Maske.GetSpalten();
    if (spalten == nullptr) return -1;
    for (const CFeld* feld : spalten->GetSpalten()) {
        if (feld->m_nId == 12001) return feld->m_nSpalte - 1;
    }
    return -1;
}

void CGrid::RefillRows(int flags)
{
    m_bBeschaeftigt = true;
    m_Maske.FillZeilen(flags);
    m_bBeschaeftigt = false;
}

void CGrid::OnEnterCell(int zeile)
{
    if (m_bBeschaeftigt) return;
    m_bBeschaeftigt = true;
    m_Maske.OnEnterZeile(zeile);
    m_bBeschaeftigt = false;
}

void CGrid::OnStartEdit(int zeile, int spalte, bool& abbrechen)
{
    // In a master-data mask the element column takes a name only on the
    // new-entry row; a name is changed through the rename dialog.
    const bool neueZeile = m_Maske.ZeilenElement(zeile) == nullptr;
    if (m_Maske.GetTyp() == CMaske::kStammdaten && spalte == ElementSpalte() && !neueZeile) {
        abbrechen = true;
        return;
    }
    if (const CFeld* feld = GetSpaltenFeld(spalte); feld != nullptr && feld->m_bNurLesen) {
        abbrechen = true;
        return;
    }
    m_strEditText = m_pGitter->GetTextMatrix(zeile, spalte);
}

void CGrid::OnCellEdited(int zeile, int spalte)
{
    if (m_bBeschaeftigt) return;
    CMaskSpalten* spalten = m_Maske.GetSpalten();
    if (spalten == nullptr) return;
    m_bBeschaeftigt = true;
    const std::string text = m_pGitter->GetTextMatrix(zeile, spalte);
    if (spalte == ElementSpalte() && m_Maske.ZeilenElement(zeile) == nullptr && m_Maske.GetTyp() == CMaske::kStammdaten) {
        // A name typed into the new-entry row makes a new element.
        CElListe* liste = TheDaten().GetListe(m_Maske.GetArt());
        const bool doppelt = TheDaten().FindElement(text, std::string(1, m_Maske.GetArt()), 0) != nullptr;
        if (!text.empty() && liste != nullptr && !doppelt && CheckEditLock(3, 10005, kSperreVerarbeitung, 0) == 0) {
            if (CElement* neu = liste->GetOrCreate(text, 0, nullptr)) {
                m_Maske.m_pAktElement = neu;
                m_Maske.m_bNeuAufbau = true;
                m_Maske.FillZeilen(2);
            }
        } else if (doppelt) {
            ShowMeldung(7);
            m_pGitter->SetTextMatrix(zeile, spalte, m_strEditText);
        }
        m_bBeschaeftigt = false;
        return;
    }
    // The edited row's element is the one that takes the value.
    if (CElement* element = m_Maske.ZeilenElement(zeile); element != nullptr && element != m_Maske.m_pAktElement) {
        m_Maske.OnEnterZeile(zeile);
    }
    m_bBeschaeftigt = false;
    spalten->OnAfterEdit(zeile, spalte);
}
