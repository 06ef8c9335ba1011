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

CGrid::CGrid(CMaske& maske, QWidget* parent)
    : QWidget(parent), m_pMaske(&maske), m_pLebt(maske.Lebenszeichen())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pGitter = new CVSFlexGrid(this);
    layout->addWidget(m_pGitter);
    maske.SetGrid(m_pGitter);
    m_pGitter->SetEditable(2);
    maske.m_bNeuAufbau = true;
    maske.FillZeilen(0);
    if (maske.GetTyp() == CMaske::kStammdaten) m_pGitter->SetFrozenCols(1);
    connect(m_pGitter, &CVSFlexGrid::nachZellwechsel, this,
            [this](int, int, int neueZeile, int) { OnEnterCell(neueZeile); });
    connect(m_pGitter, &CVSFlexGrid::beginnBearbeiten, this,
            [this](int zeile, int spalte, bool& abbrechen) { OnStartEdit(zeile, spalte, abbrechen); });
    connect(m_pGitter, &CVSFlexGrid::nachBearbeiten, this,
            [this](int zeile, int spalte) { OnCellEdited(zeile, spalte); });
    m_bBeschaeftigt = false;
}

CGrid::~CGrid()
{
    if (CMaske* maske = GetMaske()) maske->SetGrid(nullptr);
}

CFeld* CGrid::GetSpaltenFeld(int spalte) const
{
    const CMaske* maske = GetMaske();
    const CMaskSpalten* spalten = maske != nullptr ? maske->GetSpalten() : nullptr;
    if (spalten == nullptr || spalte < 0 || spalte >= spalten->GetAnzahl()) return nullptr;
    return spalten->GetSpalten()[static_cast<std::size_t>(spalte)];
}

int CGrid::ElementSpalte() const
{
    const CMaske* maske = GetMaske();
    const CMaskSpalten* spalten = maske != nullptr ? maske->GetSpalten() : nullptr;
    if (spalten == nullptr) return -1;
    for (const CFeld* feld : spalten->GetSpalten()) {
        if (feld->m_nId == 12001) return feld->m_nSpalte - 1;
    }
    return -1;
}

void CGrid::RefillRows(int flags)
{
    CMaske* maske = GetMaske();
    if (maske == nullptr) return;
    m_bBeschaeftigt = true;
    maske->FillZeilen(flags);
    m_bBeschaeftigt = false;
}

void CGrid::OnEnterCell(int zeile)
{
    CMaske* maske = GetMaske();
    if (m_bBeschaeftigt || maske == nullptr) return;
    m_bBeschaeftigt = true;
    maske->OnEnterZeile(zeile);
    m_bBeschaeftigt = false;
}

void CGrid::OnStartEdit(int zeile, int spalte, bool& abbrechen)
{
    const CMaske* maske = GetMaske();
    if (maske == nullptr) {
        abbrechen = true;
        return;
    }
    // In a master-data mask the element column takes a name only on the
    // new-entry row; a name is changed through the rename dialog.
    const bool neueZeile = maske->ZeilenElement(zeile) == nullptr;
    if (maske->GetTyp() == CMaske::kStammdaten && spalte == ElementSpalte() && !neueZeile) {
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
    CMaske* maske = GetMaske();
    if (m_bBeschaeftigt || maske == nullptr) return;
    CMaskSpalten* spalten = maske->GetSpalten();
    if (spalten == nullptr) return;
    m_bBeschaeftigt = true;
    const std::string text = m_pGitter->GetTextMatrix(zeile, spalte);
    if (spalte == ElementSpalte() && maske->ZeilenElement(zeile) == nullptr && maske->GetTyp() == CMaske::kStammdaten) {
        // A name typed into the new-entry row makes a new element.
        CElListe* liste = TheDaten().GetListe(maske->GetArt());
        const bool doppelt = TheDaten().FindElement(text, std::string(1, maske->GetArt()), 0) != nullptr;
        if (!text.empty() && liste != nullptr && !doppelt && CheckEditLock(3, 10005, kSperreVerarbeitung, 0) == 0) {
            if (CElement* neu = liste->GetOrCreate(text, 0, nullptr)) {
                maske->m_pAktElement = neu;
                maske->m_bNeuAufbau = true;
                maske->FillZeilen(2);
            }
        } else if (doppelt) {
            ShowMeldung(7);
            m_pGitter->SetTextMatrix(zeile, spalte, m_strEditText);
        }
        m_bBeschaeftigt = false;
        return;
    }
    // The edited row's element is the one that takes the value.
    if (CElement* element = maske->ZeilenElement(zeile); element != nullptr && element != maske->m_pAktElement) {
        maske->OnEnterZeile(zeile);
    }
    m_bBeschaeftigt = false;
    spalten->OnAfterEdit(zeile, spalte);
}
