#include "courses/ui/kursstud_sicht.h"

#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPoint>
#include <QToolButton>

#include "base/helfertexte.h"
#include "base/nachfrage.h"
#include "base/texttabelle.h"
#include "base/ui/ziehbild.h"
#include "base/ziehinfo.h"
#include "base/ui/qttext.h"
#include "courses/kursstud_fenster.h"
#include "courses/kursstud_pflege.h"
#include "courses/kursstud_zuordnung.h"
#include "courses/ui/kursstud_panes.h"
#include "document/hdoc.h"
#include "grid/griderweiterung.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/untdatenbank.h"

namespace {

constexpr short kKsTasteF3 = 114;
constexpr short kKsTasteF10 = 121;
constexpr int kKsBefehlKurseEntfernen = 34035;
constexpr int kKsBefehlParallelKurse = 34061;
constexpr int kKsBefehlClusterOpt = 34107;
constexpr int kKsBefehlAbsage = 34113;
constexpr int kKsRechtParallel = 28;
// The row commands of the popup "Kursstud-Popup" (course list, student list).
struct SZeilenBefehl {
    int befehl;
    int kursText;
    int studentText;
};
constexpr std::array<SZeilenBefehl, 5> kZeilenBefehle{{
    {34007, 49006, 49007},
    {34008, 49009, 49008},
    {34009, 49002, 49002},
    {34010, 49010, 49011},
    {34011, 49012, 49013},
}};

}  // namespace

CKursStudSicht::CKursStudSicht(CFensterKursStud& fenster, CHDoc* doc, CKursSulerPane& kurse, CKursSulerPane& detail,
                               CKursSulerPane& studenten)
    : m_rFenster(fenster),
      m_pDoc(doc),
      m_rKurse(kurse),
      m_rDetail(detail),
      m_rStudenten(studenten),
      m_pKern(std::make_unique<CKursStudKern>(fenster, kurse.Grid(), detail.Grid(), studenten.Grid())),
      m_pZuordnung(std::make_unique<CKursZuordnung>(fenster, *m_pKern)),
      m_pOhneKlasse(std::make_unique<CNachfrage>(0, 48))
{
    m_pKern->SetUmgebung(this);
    for (CKursSulerPane* pane : {&m_rKurse, &m_rDetail, &m_rStudenten}) Verbinden(*pane);
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
}

CKursStudSicht::~CKursStudSicht()
{
    // A drag that started in a pane and did not end goes with the window.
    if (const CDragInfo* drag = GetCurrentDrag();
        drag != nullptr && (drag->GetSource() == &m_rKurse || drag->GetSource() == &m_rDetail || drag->GetSource() == &m_rStudenten)) {
        EndDrag();
    }
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
    m_pKern->BreitenUebernehmen(0);
    m_pKern->BreitenUebernehmen(2);
    m_pKern->SaveDetailWidths();
}

CKursSulerPane& CKursStudSicht::Pane(int liste) const
{
    return liste == 0 ? m_rKurse : liste == 1 ? m_rDetail : m_rStudenten;
}

void CKursStudSicht::Verbinden(CKursSulerPane& pane)
{
    CVSFlexGridEx& g = pane.Grid();
    const int liste = pane.GetListe();
    connect(&g, &CVSFlexGrid::vorBearbeiten, this, [this, liste](int zeile, int spalte, bool& abbrechen) {
        abbrechen = abbrechen || !m_pKern->DarfBearbeiten(liste, spalte) ||
                    (liste == 2 && !m_pKern->DarfStudentAendern(zeile));
    });
    connect(&g, &CVSFlexGrid::pruefeBearbeitung, this, [this, liste, &g](int zeile, int spalte, bool& abbrechen) {
        abbrechen = abbrechen || !m_pKern->PruefeBearbeitung(liste, zeile, spalte, g.GetEditText());
    });
    connect(&g, &CVSFlexGrid::nachBearbeiten, this, [this, liste](int zeile, int spalte) {
        m_pKern->NachBearbeitung(liste, zeile, spalte);
        LabelsGeaendert(liste);
    });
    connect(&g, &CVSFlexGrid::nachSpaltenZug, this,
            [this, liste](int spalte, int& position) { m_pKern->SpalteVerschoben(liste, spalte, position); });
    connect(&g, &CVSFlexGrid::nachZellwechsel, this,
            [this, liste](int, int, int neueZeile, int) { ZellWechsel(liste, neueZeile); });
    connect(&g, &CVSFlexGrid::tasteRunter, this, [this, liste](short& taste, short shift) {
        if (Taste(liste, taste, shift)) taste = 0;
    });
    connect(&g, &CVSFlexGrid::mausRunter, this, [this, liste, &g](short taste, short, float, float) {
        if (taste != grid::kTasteRechts) return;
        const QPoint position = QCursor::pos();
        if (g.GetMouseRow() <= 0 || g.GetMouseRow() >= g.GetRows()) {
            Spaltenmenue(liste, position);
        } else if (liste != 1) {
            Kontextmenue(liste, position);
        }
    });
    connect(&g, &CVSFlexGrid::doppelklick, this, [this, liste] { Doppelklick(liste); });
    // A press on a selected row keeps the selection; the drag starts after a
    // real movement.
    connect(&g, &CVSFlexGrid::vorMausDruck, this, [&g, liste](short taste, short shift, float x, float y, bool& abbrechen) {
        const int zeile = g.GetMouseRow();
        if (zeile < 1 || zeile >= g.GetRows() || !g.GetIsSelected(zeile)) return;
        if (liste == 1 && g.GetRowDataInt(zeile) < 1) return;
        if (g.OnMouseDownDrag(taste, shift, x, y)) abbrechen = true;
    });
    connect(&g, &CVSFlexGrid::mausBewegt, this,
            [this, liste](short taste, short shift, float x, float y) { ZiehenBeginnen(liste, taste, shift, x, y); });
    connect(&g, &CVSFlexGrid::mausHoch, this, [&g](short taste, short shift, float x, float y) { g.OnMouseUpDrag(taste, shift, x, y); });
    connect(&g, &CVSFlexGrid::abgelegt, this, [this, liste](const QMimeData*, int&, short, short, float, float) { Ablegen(liste); });
    connect(&g, &CVSFlexGrid::ziehenUeber, this, [this, liste, &g](int zeile, bool& annehmen) {
        annehmen = DarfAblegen(liste, zeile);
        if (annehmen && liste != 1) g.AutoScrollOnDrag();
        // The picture follows the pointer over the panes.
        if (CDragInfo* drag = GetCurrentDrag()) MoveImage(*drag, QCursor::pos().x(), QCursor::pos().y());
    });
    connect(&pane, &CKursSulerPane::aktiviert, this, &CKursStudSicht::Aktiviert);
    if (QToolButton* bild = pane.Bild()) {
        connect(bild, &QToolButton::clicked, this, [this, liste] { liste == 0 ? PinKurse() : PinStudenten(); });
    }
}

void CKursStudSicht::ErsteAnzeige()
{
    m_pKern->ErsteAnzeige();
    for (const int liste : {0, 1, 2}) LabelsGeaendert(liste);
    PinsZeigen();
}

void CKursStudSicht::Reload() { m_pKern->Reload(); }

int CKursStudSicht::SuchListe() const { return m_rFenster.m_nAktiveListe == 2 ? 2 : 0; }

void CKursStudSicht::ZellWechsel(int liste, int zeile)
{
    const CGridKern& g = Pane(liste).Grid();
    if (zeile < 1 || zeile >= g.GetRows()) return;
    if (liste == 0 && m_pKern->AktKurs() != nullptr && m_rFenster.m_nAktiveListe == 1) m_pKern->SelectKurs(zeile, true);
    if (liste == 2 && m_rFenster.m_nAktiveListe == 2) m_pKern->SelectStudent(zeile, true);
    if (liste == 1 && m_nAktivePane == 1) m_pKern->SelectDetailRow(zeile);
}

bool CKursStudSicht::Taste(int liste, short taste, short shift)
{
    if (taste == kKsTasteF3) {
        if (m_fnSuchen) m_fnSuchen();
        return true;
    }
    if ((shift & grid::kStrg) != 0 && taste == GetLocaleLangLetter()) {
        CKursStudKern::AlleZeilenWaehlen(Pane(liste).Grid());
        return true;
    }
    if (taste == kKsTasteF10 && liste == 0) {
        m_pZuordnung->CopyToParallelKurse();
        m_pKern->Reload();
        return true;
    }
    return false;
}

void CKursStudSicht::Aktiviert(int liste)
{
    if (m_nAktivePane == 1 && liste != 1) m_pKern->SaveDetailWidths();
    m_nAktivePane = liste;
    const CGridKern& g = Pane(liste).Grid();
    const int zeile = g.GetRow();
    const bool datenZeile = zeile >= 1 && zeile < g.GetRows();
    if (liste == 0 && m_rFenster.m_nPin != 2 && m_rFenster.m_nAktiveListe != 1) {
        m_rFenster.SetActiveList(1);
        if (m_pKern->AktKurs() != nullptr && datenZeile) m_pKern->SelectKurs(zeile, true);
    } else if (liste == 2 && m_rFenster.m_nPin != 1 && m_rFenster.m_nAktiveListe != 2) {
        m_rFenster.SetActiveList(2);
        if (datenZeile) m_pKern->SelectStudent(zeile, true);
    } else if (liste == 1 && datenZeile) {
        m_pKern->SelectDetailRow(zeile);
    }
}

void CKursStudSicht::Deaktiviert()
{
    m_pKern->SaveDetailWidths();
    ResetDiagnoseStand();
}

void CKursStudSicht::PinKurse()
{
    if (m_rFenster.m_nPin == 2) m_rFenster.SetActiveList(1);
    m_rFenster.m_nPin = m_rFenster.m_nPin == 1 ? 0 : 1;
    PinsZeigen();
}

void CKursStudSicht::PinStudenten()
{
    if (m_rFenster.m_nPin == 1) m_rFenster.SetActiveList(2);
    m_rFenster.m_nPin = m_rFenster.m_nPin == 2 ? 0 : 2;
    PinsZeigen();
}

void CKursStudSicht::PinsZeigen()
{
    if (QToolButton* b = m_rKurse.Bild()) b->setChecked(m_rFenster.m_nPin == 1);
    if (QToolButton* b = m_rStudenten.Bild()) b->setChecked(m_rFenster.m_nPin == 2);
}

void CKursStudSicht::Spaltenmenue(int liste, const QPoint& position)
{
    m_nMenueListe = liste;
    auto* menue = new QMenu(&Pane(liste));
    menue->setAttribute(Qt::WA_DeleteOnClose);
    const std::vector<std::string> texte = m_pKern->SpaltenMenue(liste);
    for (std::size_t i = 0; i < texte.size(); ++i) {
        QAction* aktion = menue->addAction(QtText(texte[i]));
        aktion->setCheckable(true);
        aktion->setChecked(m_pKern->IsSpalteSichtbar(liste, static_cast<int>(i)));
        const int befehl = kursstud::kSpaltenBefehl + static_cast<int>(i);
        connect(aktion, &QAction::triggered, this, [this, befehl] { SpaltenBefehl(befehl); });
    }
    menue->popup(position);
}

void CKursStudSicht::SpaltenBefehl(int befehl)
{
    const int logisch = befehl - kursstud::kSpaltenBefehl;
    if (logisch < 0 || logisch >= m_pKern->SpaltenZahl(m_nMenueListe)) return;
    m_pKern->SpalteUmschalten(m_nMenueListe, logisch);
}

void CKursStudSicht::Kontextmenue(int liste, const QPoint& position)
{
    if (CDbTabUser::HatRecht(kKsRechtKursplanung, kKsRechtZeilen) == 0) return;
    auto* menue = new QMenu(&Pane(liste));
    menue->setAttribute(Qt::WA_DeleteOnClose);
    m_nAktivePane = liste;
    for (const SZeilenBefehl& b : kZeilenBefehle) {
        QAction* aktion = menue->addAction(QtText(LinguaText(liste == 0 ? b.kursText : b.studentText, 1)));
        aktion->setEnabled(PaneBefehlFrei(b.befehl).value_or(false));
        connect(aktion, &QAction::triggered, this, [this, befehl = b.befehl] { PaneBefehl(befehl); });
    }
    menue->popup(position);
}

void CKursStudSicht::OnUpdate(IHDocAnsicht* /*sender*/, std::uint32_t hint, void* /*objekt*/)
{
    if (hint == 0) {
        for (const int liste : {0, 1, 2}) Pane(liste).Grid().update();
        return;
    }
    if (m_fnLayout) m_fnLayout(hint);
    if ((hint & kSelbstHint) != 0) m_pKern->OnReloadKurse();
    const CDaten& daten = TheDaten();
    if (m_rFenster.m_nFixiert != 0) return;
    if ((hint & 1U) != 0 && daten.m_pAktUnt != nullptr) {
        const auto& kurse = m_pKern->Kurse();
        CVSFlexGridEx& g = m_rKurse.Grid();
        for (int z = 1; z < g.GetRows(); ++z) {
            const int index = g.GetRowDataInt(z);
            if (index < 0 || index >= static_cast<int>(kurse.size()) || kurse[static_cast<std::size_t>(index)]->m_pUnt != daten.m_pAktUnt) continue;
            g.SetRow(z);
            m_pKern->SelectKurs(z, false);
            g.ShowCell(z, 0);
            break;
        }
    }
    const CElement* element = daten.GetAktElemente()[0];
    if ((hint & 4U) != 0 && element != nullptr && element->m_cArt == 'T') {
        CVSFlexGridEx& g = m_rStudenten.Grid();
        const auto& studenten = m_pKern->Studenten();
        for (int z = 1; z < g.GetRows(); ++z) {
            const int index = g.GetRowDataInt(z);
            if (index < 0 || index >= static_cast<int>(studenten.size()) || studenten[static_cast<std::size_t>(index)].pStudent != element) continue;
            g.SetRow(z);
            m_pKern->SelectStudent(z, false);
            g.ShowCell(z, 0);
            break;
        }
    }
}

bool CKursStudSicht::IstAktivesKind() const { return m_fnAktivesKind && m_fnAktivesKind(); }

void CKursStudSicht::Veroeffentlichen(std::uint32_t hint)
{
    if (m_pDoc != nullptr) m_pDoc->UpdateAllViews(this, hint);
}

void CKursStudSicht::OhneKlasseMelden(const std::string& text) { m_pOhneKlasse->Show(text); }

void CKursStudSicht::LabelsGeaendert(int liste)
{
    CKursSulerPane& pane = Pane(liste);
    switch (liste) {
    case 0:
        pane.Label1().setText(QtText(m_pKern->KursLabel1()));
        pane.Label2().setText(QtText(m_pKern->KursLabel2()));
        break;
    case 1:
        pane.Label1().setText(QtText(m_pKern->DetailLabel1()));
        pane.Label2().setText(QtText(m_pKern->DetailLabel2()));
        break;
    default:
        pane.Label1().setText(QtText(m_pKern->StudentLabel1()));
        pane.Label2().setText(QtText(m_pKern->StudentLabel2()));
        break;
    }
}

void CKursStudSicht::Doppelklick(int liste)
{
    if (liste == 1) return;
    CVSFlexGridEx& g = Pane(liste).Grid();
    const int zeile = g.GetMouseRow();
    const int spalte = g.GetMouseCol();
    if (zeile < 0 || spalte < 0) return;
    if (zeile == 0) {
        if (spalte == m_pKern->GridSpalte(liste, kursstud::kMarkiertSpalte)) {
            g.SetColWidth(spalte, kursstud::kMarkiertBreite);
        } else {
            g.AutoSize(spalte, spalte);
        }
        return;
    }
    if (liste == 0) {
        if (spalte == m_pKern->GridSpalte(0, kursstud::kKMin) || spalte == m_pKern->GridSpalte(0, kursstud::kKMax)) {
            g.EditCell();
            return;
        }
        if (m_pZuordnung->KursDoppelklick(zeile) && m_rFenster.m_nPin == 2) m_rStudenten.Grid().setFocus();
    } else if (m_pZuordnung->StudentDoppelklick(zeile) && m_rFenster.m_nPin == 1) {
        m_rKurse.Grid().setFocus();
    }
    for (const int l : {0, 1, 2}) LabelsGeaendert(l);
}

std::optional<bool> CKursStudSicht::PaneBefehlFrei(int befehl) const
{
    const bool kurse = m_nAktivePane == 0;
    const bool studenten = m_nAktivePane == 2;
    const bool zeilen = CDbTabUser::HatRecht(kKsRechtKursplanung, kKsRechtZeilen) != 0;
    switch (befehl) {
    case 34007: return kurse || studenten ? std::optional<bool>(true) : std::nullopt;
    case 34008:
        if (kurse) return m_pKern->MarkierteKurse() > 0;
        if (studenten) return m_pKern->MarkierteStudenten() > 0;
        return std::nullopt;
    case 34009:
        if (!kurse && !studenten) return std::nullopt;
        return m_pKern->MarkierteKurse() > 0 || m_pKern->MarkierteStudenten() > 0;
    case 34010:
    case 34011:
        if (kurse) return m_pKern->MarkierteStudenten() > 0;
        if (studenten) return m_pKern->MarkierteKurse() > 0;
        return std::nullopt;
    case kKsBefehlKurseEntfernen:
    case kKsBefehlParallelKurse:
    case kKsBefehlAbsage: return kurse ? std::optional<bool>(zeilen) : std::nullopt;
    case kKsBefehlClusterOpt: return kurse ? std::optional<bool>(true) : std::nullopt;
    default: return std::nullopt;
    }
}

bool CKursStudSicht::PaneBefehl(int befehl)
{
    const std::optional<bool> frei = PaneBefehlFrei(befehl);
    if (!frei.has_value()) return false;
    if (!*frei) return true;
    using namespace kurszuordnung;
    const bool kurse = m_nAktivePane == 0;
    switch (befehl) {
    case 34007: m_pZuordnung->MarkRows(kurse ? kStudentenDesKurses : kKurseDesStudenten); break;
    case 34008: m_pZuordnung->MarkRows(kurse ? kKursMarkenWeg : kStudentMarkenWeg); break;
    case 34009: m_pZuordnung->MarkRows(kAlleMarkenWeg); break;
    case 34010: m_pZuordnung->AssignMarked(kurse ? kStudentenZuKurs : kStudentZuKursen); break;
    case 34011: m_pZuordnung->AssignMarked(kurse ? kStudentenAusKurs : kStudentAusKursen); break;
    case kKsBefehlKurseEntfernen: m_pZuordnung->RemoveKurse(); break;
    case kKsBefehlAbsage: m_pZuordnung->KursAbsage(); break;
    case kKsBefehlParallelKurse:
        if (CDbTabUser::CheckRecht(kKsRechtParallel, 0) != 0 && m_fnParallelKurse) m_fnParallelKurse();
        break;
    case kKsBefehlClusterOpt:
        if (m_fnClusterOpt) m_fnClusterOpt();
        break;
    default: break;
    }
    for (const int l : {0, 1, 2}) LabelsGeaendert(l);
    return true;
}

void CKursStudSicht::ZiehenBeginnen(int liste, short taste, short shift, float x, float y)
{
    CVSFlexGridEx& g = Pane(liste).Grid();
    if (!g.Erweiterung().IsDragPending()) return;
    // Dragging needs the right to edit the students' choices at all.
    if (liste != 1 && CDbTabUser::CheckEdit(nullptr, CDb::kAktionStudent, CDb::kUnterStudentKurse, 2) == 0) {
        g.ResetDrag();
        return;
    }
    const bool kurse = liste == 0 || (liste == 1 && m_pKern->IsDetailKurse());
    CDragInfo* drag = StartDrag(kurse ? kurszuordnung::kZiehKurse : kurszuordnung::kZiehStudenten, &Pane(liste));
    if (!m_pZuordnung->ZiehenFuellen(liste, *drag)) {
        EndDrag();
        g.ResetDrag();
        return;
    }
    std::vector<std::string> namen;
    for (const auto& [objekt, name] : drag->GetObjects()) namen.push_back(name);
    std::string kopf;
    if (liste == 1) kopf = LinguaText(kurse ? 6082 : 6019, 2);
    if (liste == 2) kopf = LinguaText(6019, 2);
    CreateTextImage(*drag, QtText(kurszuordnung::ZiehText(kopf, namen)));
    BeginImageAtPointer(*drag);
    if (liste == 1) m_pKern->m_bDetailZiehen = true;
    g.OnMouseMoveDrag(taste, shift, x, y);
    // The drag ended (or never began): its operation ends with it.
    if (!g.Erweiterung().IsDragPending() && GetCurrentDrag() == drag) {
        EndDragImage(*drag);
        EndDrag();
        m_pKern->m_bDetailZiehen = false;
    }
}

bool CKursStudSicht::DarfAblegen(int liste, int zeile) const
{
    const CDragInfo* drag = GetCurrentDrag();
    if (drag == nullptr) return false;
    switch (liste) {
    case 0: return drag->GetKind() == kurszuordnung::kZiehStudenten;
    case 2: return drag->GetKind() == kurszuordnung::kZiehKurse;
    default: return drag->GetSource() == &m_rDetail && zeile < 0;
    }
}

void CKursStudSicht::Ablegen(int liste)
{
    const CDragInfo* drag = GetCurrentDrag();
    if (drag == nullptr) return;
    const CGridKern& g = Pane(liste).Grid();
    const int zeile = g.GetMouseRow();
    if (!DarfAblegen(liste, zeile)) return;
    if (liste == 0) {
        m_pKern->m_bDetailZiehen = false;
        m_pZuordnung->DropAufKurs(zeile, *drag);
    } else if (liste == 2) {
        m_pKern->m_bDetailZiehen = false;
        m_pZuordnung->DropAufStudent(zeile, *drag);
    } else {
        m_pZuordnung->DropAufDetail(*drag);
    }
    for (const int l : {0, 1, 2}) LabelsGeaendert(l);
}
