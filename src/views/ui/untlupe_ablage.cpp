// The coupling-line pane's drops of elements, its height in the window's
// splitter and the checks when it loses the focus.

#include <string>
#include <vector>

#include <QSplitter>

#include "base/ziehinfo.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/unt.h"
#include "views/ansichtenverw.h"
#include "views/maskeunt.h"
#include "views/ui/untlupe.h"
#include "views/ui/untlupefragen.h"

namespace {

// The kinds a dragged element may have to go into a cell of the pane.
bool IstLupenArt(int art) { return art == 'L' || art == 'F' || art == 'K' || art == 'R'; }

// The answer of the period question, held by the views manager while the
// drop stores (1 also the following periods, 2 only this one).
class CDropPeriodenAntwort {
public:
    explicit CDropPeriodenAntwort(int antwort) { TheAnsichtenVerw().m_nAntwortAlle = antwort; }
    ~CDropPeriodenAntwort() { TheAnsichtenVerw().m_nAntwortAlle = 0; }
    CDropPeriodenAntwort(const CDropPeriodenAntwort&) = delete;
    CDropPeriodenAntwort& operator=(const CDropPeriodenAntwort&) = delete;
};

}  // namespace

std::vector<CLupeZeile> CUntLupe::Zeilen() const
{
    std::vector<CLupeZeile> zeilen;
    for (int zeile = 1; zeile < m_pGitter->GetRows(); ++zeile) {
        CLupeZeile texte = LiesZeile(zeile);
        if (!IstLeereLupeZeile(texte)) zeilen.push_back(std::move(texte));
    }
    return zeilen;
}

bool CUntLupe::SetElementInZelle(const CElement* element, int zeile, int spalte, bool jedeSpalte,
                                 std::string_view klassenText)
{
    if (element == nullptr || m_pUnt == nullptr || zeile < 1 || zeile >= m_pGitter->GetRows()) return false;
    if (LupeSpaltenArt(spalte) != element->m_cArt) {
        if (!jedeSpalte) return false;
        spalte = LupeArtSpalte(element->m_cArt);
        if (spalte < 0) return false;
    }
    // The callers store the cell as an edit, which writes the lines back.
    m_pGitter->SetTextMatrix(zeile, GS(spalte),
                             spalte == kLupeKlassen && !klassenText.empty() ? std::string(klassenText) : element->m_strName);
    return true;
}

void CUntLupe::ZeilenFuellen(int zeile, int spalte, const std::vector<const CElement*>& elemente)
{
    // Each element of the column's kind goes into a row of its own,
    // downward from the row; every one is an edit that appends a new empty
    // row.
    m_bDroppt = true;
    int ziel = zeile;
    for (const CElement* element : elemente) {
        if (element == nullptr || LupeSpaltenArt(spalte) != element->m_cArt) continue;
        if (ziel >= m_pGitter->GetRows()) break;
        m_strAlt = m_pGitter->GetTextMatrix(ziel, GS(spalte));
        m_pGitter->SetRow(ziel);
        m_pGitter->SetCol(GS(spalte));
        SetElementInZelle(element, ziel, spalte, false, {});
        OnAfterEdit(ziel, spalte);
        ++ziel;
    }
    m_bDroppt = false;
}

void CUntLupe::OnDrop(int zeile, int spalte)
{
    CMaskeUnt* m = Maske();
    const CDragInfo* drag = GetCurrentDrag();
    if (m == nullptr || m->IsVergleich() || zeile < 1 || zeile >= m_pGitter->GetRows() || spalte < 1 || spalte >= kLupeSpalten) {
        return;
    }
    if (drag == nullptr) {
        // An element cell dragged from a mask grid: its element goes into
        // a cell of its kind of the lesson shown.
        const CElement* element = TheAnsichtenVerw().m_pDragElement;
        if (element == nullptr || m_pUnt == nullptr || LupeSpaltenArt(spalte) != element->m_cArt || !DarfAendern()) return;
        m_strAlt = m_pGitter->GetTextMatrix(zeile, GS(spalte));
        SetElementInZelle(element, zeile, spalte, false, {});
        OnAfterEdit(zeile, spalte);
        return;
    }
    if (!IstLupenArt(drag->GetKind()) || drag->GetObjects().empty()) return;
    std::vector<const CElement*> elemente;
    for (const auto& [objekt, name] : drag->GetObjects()) elemente.push_back(static_cast<const CElement*>(objekt));
    const CElement* erstes = elemente.front();
    // The guard and the lesson's right come before any question.
    if (!DarfAendern()) return;
    const int feld = LupeSpaltenFeld(spalte);
    m->m_pPaneFeld = feld != 0 ? m->UntFeld(feld) : nullptr;
    if (m_pUnt == nullptr) {
        // No lesson: the first element (no room, no class) starts a new
        // lesson of the window.
        if (erstes == nullptr || erstes->m_cArt != LupeSpaltenArt(spalte) || erstes->m_cArt == 'R' || erstes->m_cArt == 'K') {
            return;
        }
        const bool folge = UntAuchInFolgeperioden();
        CDropPeriodenAntwort antwort(folge ? 1 : 2);
        CUnt* unt = m->NeuerUnterricht(-1, m->m_pAktElement);
        if (unt == nullptr) return;
        if (CFeld* stunden = m->UntFeld(12112); stunden != nullptr && unt->m_nStunden == 0) m->StoreFormFeld(*stunden, "1");
        SetUnt(unt, 1);
        m->m_nPaneZeile = 1;
        ZeilenFuellen(1, spalte, elemente);
        return;
    }
    const bool folge = UntAuchInFolgeperioden();
    CDropPeriodenAntwort antwort(folge ? 1 : 2);
    m->m_nPaneZeile = zeile;
    if (zeile < m_pGitter->GetRows() - 1) {
        // A line: the classes column takes every dragged name, another
        // column the first element of its kind.
        m_strAlt = m_pGitter->GetTextMatrix(zeile, GS(spalte));
        m_pGitter->SetRow(zeile);
        m_pGitter->SetCol(GS(spalte));
        if (spalte == kLupeKlassen) {
            std::string namen;
            for (const auto& [objekt, name] : drag->GetObjects()) namen += name + ",";
            if (!SetElementInZelle(erstes, zeile, spalte, false, namen)) return;
        } else if (!SetElementInZelle(erstes, zeile, spalte, false, {})) {
            return;
        }
        OnAfterEdit(zeile, spalte);
        return;
    }
    ZeilenFuellen(zeile, spalte, elemente);
}

bool CUntLupe::LehrerVorschlag()
{
    CMaskeUnt* m = Maske();
    const int zeile = m_pGitter->GetRow();
    if (m == nullptr || m->IsVergleich() || m_pUnt == nullptr || !DarfAendern()) return false;
    m->m_nLehrerPos = 0;
    const std::string name = zeile >= 1 ? LupeAuswahlName(m_pGitter->GetTextMatrix(zeile, GS(kLupeLehrer))) : std::string();
    if (CElement* le = name.empty() ? nullptr : TheDaten().FindElement(name, "L", 0)) {
        m->m_nLehrerPos = m_pUnt->FindElementPos(le, 'L', 0);
    }
    m->m_nPaneZeile = zeile;
    return m->OnLehrerVorschlag();
}

void CUntLupe::AdjustPaneHeight()
{
    if (TheDaten().m_bDynamicLoupe == 0) return;
    auto* teiler = qobject_cast<QSplitter*>(parentWidget());
    const int index = teiler != nullptr ? teiler->indexOf(this) : -1;
    if (index < 1) return;
    QList<int> groessen = teiler->sizes();
    const int noetig = ZeilenHoehe() + 4;  // the rows and the grid's frame
    const int jetzt = groessen[index];
    const int oben = groessen[index - 1];
    if (noetig < jetzt && jetzt - noetig < jetzt / 3) return;
    CMaskeUnt* m = Maske();
    const CGridKern* grid = m != nullptr ? m->GetGrid() : nullptr;
    const int minimum = grid != nullptr && grid->GetFixedRows() == 1 ? 40 : 55;
    if (noetig - jetzt < oben - minimum) {
        groessen[index - 1] = oben + jetzt - noetig;
        groessen[index] = noetig;
    } else if (oben + jetzt - minimum > 0) {
        groessen[index - 1] = minimum;
        groessen[index] = oben + jetzt - minimum;
    } else {
        return;
    }
    teiler->setSizes(groessen);
}

void CUntLupe::OnDeaktiviert()
{
    m_bAktiv = false;
    if (m_bGeaendert) {
        WriteBack(0);
        m_bGeaendert = false;
    }
    if (Maske() == nullptr || m_pUnt == nullptr) return;
    for (const int warnung : LupeZeilenWarnungen(Zeilen())) m_pFragen->Warnung(warnung).Ask(warnung);
}
