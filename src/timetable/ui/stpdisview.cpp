#include "timetable/ui/stpdisview.h"

#include <algorithm>
#include <array>
#include <vector>

#include <QFocusEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include "base/statusleiste.h"
#include "calendar/kalender.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/minuteneinstellungen.h"
#include "model/modellglobale.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/schuljahr.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/vertretungsdienste.h"
#include "base/zeichenmittel.h"
#include "optimiser/optimierung.h"
#include "report/ui/qtzeichenflaeche.h"
#include "timetable/stp.h"
#include "timetable/stpdis.h"
#include "timetable/stpdiszeichnen.h"
#include "timetable/stplayout.h"
#include "timetable/stplayoutsicht.h"
#include "timetable/stpvergleich.h"
#include "timetable/stpziehen.h"
#include "timetable/stpziehpfeile.h"

namespace {

bool g_bStpDisFokusLaeuft = false;

// "Stundenplan - Fenster" in the status bar.
constexpr int kStpDisStatusText = 19021;

// Device pixels in 0.01 inch.
int StpDisViewLogisch(int pixel, int dpi) { return dpi > 0 ? pixel * 100 / dpi : pixel; }

}  // namespace

CStpDisView::CStpDisView(CStp& stp, CHDoc* doc, QWidget* parent)
    : QWidget(parent),
      m_Stp(stp),
      m_pDoc(doc),
      m_pLayout(std::make_unique<CStpLayout>(stp)),
      m_pDis(std::make_unique<CStpDis>(stp, *m_pLayout)),
      m_bMinutenModus(TheMinutenEinstellungen().m_bMinutenModus)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    LayoutSichtAnmelden();
    m_Stp.m_apViews.push_back(m_pDis.get());
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
    m_pDis->m_fnFormatWeg = [this] {
        // A running comparison ends while the format still stands.
        m_pLayout->SetComparison(false);
        m_bFormatWeg = true;
        DokumentAbmelden();
        if (m_fnFensterSchliessen) m_fnFensterSchliessen();
    };
    NavigationAnlegen();
}

CStpDisView::~CStpDisView()
{
    if (StpZiehBildLayout() == m_pLayout.get()) m_pLayout->EndDrag();
    DokumentAbmelden();
    // A header form still holding the comparison leaves it with the layout.
    if (m_pLayout->m_pVergleichsRahmen != nullptr) {
        m_pLayout->m_pVergleichsRahmen = nullptr;
        CStpVergleich::Starten(CStpVergleich::kBeenden, *m_pLayout);
    }
    if (!m_bFormatWeg) std::erase(m_Stp.m_apViews, m_pDis.get());
}

void CStpDisView::DokumentAbmelden()
{
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
    m_pDoc = nullptr;
}

void CStpDisView::OnInitialUpdate()
{
    if (m_bFormatWeg) return;
    m_bInitialisiert = true;
    m_pLayout->Build(m_Stp);
    MeasureScrollBar();
    LayoutAnpassen();
    m_pLayout->Fill();
    m_pLetztesElement = m_pLayout->m_pElement;
    update();
    if (m_fnGroesseBekannt) m_fnGroesseBekannt();
}

void CStpDisView::LayoutAnpassen()
{
    const int breite = StpDisViewLogisch(width(), logicalDpiX());
    const int hoehe = StpDisViewLogisch(height(), logicalDpiY());
    m_pLayout->FitToWindow(0, 0, std::max(breite, 1), -std::max(hoehe, 1), 0);
    FitLayout(kAusResize);
    m_pLayout->FixSelection();
}

bool CStpDisView::FolgeAktElement()
{
    if (m_Stp.m_nFixierung >= 2 || m_pLayout->m_pListe == nullptr) return false;
    auto* akt = dynamic_cast<CStpEl*>(TheDaten().GetAktElement(m_pLayout->m_pListe->m_cArt));
    if (akt == nullptr || akt == m_pLayout->m_pElement) return false;
    m_pLayout->m_pElement = akt;
    m_pLayout->m_pLetztesElement = nullptr;
    return true;
}

void CStpDisView::OnAktElementChanged(CStpEl* vorher, bool& neuZeichnen)
{
    const CStpEl* jetzt = m_pLayout->m_pElement;
    if (vorher != nullptr && jetzt != nullptr && vorher->m_cArt != jetzt->m_cArt) {
        m_pLayout->m_pLetztesElement = nullptr;
    } else if ((FolgeAktElement() || neuZeichnen) && m_fnRahmenFormAktualisieren) {
        m_fnRahmenFormAktualisieren();
    }
    neuZeichnen = true;
}

void CStpDisView::OnUpdate(IHDocAnsicht* /*sender*/, std::uint32_t hint, void* /*objekt*/)
{
    if (!m_bInitialisiert || m_bFormatWeg || (m_pDoc != nullptr && m_pDoc->IsLoading())) return;
    TheDaten().PruefeAktElemente();
    if (hint == 0) {
        update();
        return;
    }
    bool neuZeichnen = false;
    CStpEl* vorher = m_pLayout->m_pElement;
    LektionsStundeSetzen(hint);
    if ((hint & kHintLektion) != 0 && (hint & kHintElement) == 0 && m_Stp.m_nFixierung == 1) {
        StpDisLektionFolgen(hint, neuZeichnen);
    }
    if ((hint & kHintZeitraum) != 0) m_pLayout->ZeitraumAktuellMachen();
    if ((hint & kHintDatum) != 0) AktDatumFolgen(neuZeichnen);
    if ((hint & kHintPlatzierungen) != 0) {
        m_pLayout->m_pLetztesElement = nullptr;
        neuZeichnen = true;
    }
    if ((hint & kHintStunde) != 0) AktStundeFolgen(neuZeichnen);
    if ((hint & kHintElement) != 0) OnAktElementChanged(vorher, neuZeichnen);
    if (neuZeichnen) {
        m_pLayout->Fill();
        m_pLetztesElement = m_pLayout->m_pElement;
        // An overview may have scrolled to the current element.
        UpdateScrollBars(0);
        update();
    }
    if (m_fnRahmenUpdate) m_fnRahmenUpdate(hint);
}

void CStpDisView::AktDatumFolgen(bool& neuZeichnen)
{
    // Gap: no rule says what switches the settings' calendar mode on, so
    // the day is followed in substitution planning only.
    if (!IstVertretungAktiv()) return;
    const CSchuljahr& jahr = TheSchuljahr();
    if (m_Stp.m_nVonTag <= jahr.m_Beginn.GetTag() && m_Stp.m_nBisTag >= jahr.m_Ende.GetTag()) return;
    // The calendar's current day; today while the calendar has none.
    const CDatum& aktTag = TheKalender().m_AktDatum;
    const int heute = aktTag.IsEmpty() ? jahr.m_Heute.GetTag() : aktTag.GetTag();
    if (heute <= 0) return;
    const int erster = m_pLayout->FirstDayForDate(heute);
    if (erster != m_pLayout->m_nVonTag && m_pLayout->GoToDate(erster) != 0) neuZeichnen = true;
}

void CStpDisView::StpDisLektionFolgen(std::uint32_t hint, bool& neuZeichnen)
{
    CDaten& daten = TheDaten();
    const CUnt* unt = daten.m_pAktUnt;
    CStpEl* gezeigt = m_pLayout->m_pElement;
    if (unt == nullptr) return;
    // The lesson's elements of the format's kind; rooms from its placements.
    std::vector<CElement*> elemente;
    switch (m_Stp.m_cArt) {
    case 'K': elemente.assign(unt->m_apKla.begin(), unt->m_apKla.end()); break;
    case 'L': elemente.assign(unt->m_apLe.begin(), unt->m_apLe.end()); break;
    case 'R':
        for (std::size_t n = 0; n < unt->m_nStunden && n < unt->m_aStd.size(); ++n) {
            for (CRaum* raum : unt->m_aStd[n].m_apRaeume) {
                if (raum != nullptr) elemente.push_back(raum);
            }
        }
        break;
    default: break;
    }
    if (elemente.empty() || std::find(elemente.begin(), elemente.end(), gezeigt) != elemente.end()) return;
    CElement* erstes = elemente.front();
    if (erstes->m_cArt == 'R' && (hint & kHintStunde) != 0) return;
    daten.SetAktElement(erstes);
    OnAktElementChanged(gezeigt, neuZeichnen);
}

bool CStpDisView::FokusErhalten()
{
    if (g_bStpDisFokusLaeuft || m_bFormatWeg) return false;
    g_bStpDisFokusLaeuft = true;
    // The drag planning needs the optimiser's structures.
    if (COptimierung::GetPlanung() == 0) TheOptimierung().Vorbereiten();
    m_nFolgen |= kFolgenElement | kFolgenZeichnen;
    CDaten& daten = TheDaten();
    daten.m_nHilfeKontext = m_bMinutenModus ? kHilfeMinuten : kHilfe;
    for (const char art : std::array{'K', 'L', 'R'}) {
        CElListe* liste = daten.GetListe(art);
        if (daten.GetAktElement(art) == nullptr && liste != nullptr && liste->GetSize() > 0) {
            daten.SetAktElement(liste->GetAt(0));
        }
    }
    if (m_pLayout->m_pElement != nullptr) daten.SetAktElement(m_pLayout->m_pElement);
    daten.m_pAktStp = &m_Stp;
    if (CStatusLeiste* leiste = GetModellStatusLeiste()) leiste->SetPaneTextId(kStpDisStatusText, 2, 0);
    g_bStpDisFokusLaeuft = false;
    return true;
}

void CStpDisView::FokusVerloren() { m_nFolgen &= ~(kFolgenElement | kFolgenZeichnen); }

bool CStpDisView::Befehl(int id)
{
    if (m_bFormatWeg) return false;
    if (id == kNormalform) {
        if (BefehlFrei(id) != std::optional<bool>(true)) return true;
        ShowNormalform();
        return true;
    }
    if (PopupBefehl(id)) return true;
    switch (id) {
    case kHtmlKopieren: CopyAsHtml(); return true;
    case kDrucken: FilePrint(); return true;
    case kDirektDrucken: DruckAusfuehren(false, true); return true;
    case kVorschau: FilePrintPreview(); return true;
    default: return false;
    }
}

std::optional<bool> CStpDisView::BefehlFrei(int id) const
{
    if (m_bFormatWeg) return std::nullopt;
    if (id == kNormalform) return m_pLayout->GetLayoutCode() < 11 && !(m_fnMaximiert && m_fnMaximiert());
    if (id == kHtmlKopieren || id == kDrucken || id == kDirektDrucken || id == kVorschau) return true;
    return PopupBefehlFrei(id);
}

QSize CStpDisView::CalcNormalSize()
{
    CStpLayout& layout = *m_pLayout;
    layout.m_nSpaltenProSeite = layout.m_nSpalten;
    layout.m_nZeilenProSeite = layout.m_nZeilen;
    layout.m_nErsteSpalte = layout.m_nErsteZeile = 1;
    layout.m_nFlags &= ~(CStpLayout::kMehrSpalten | CStpLayout::kMehrZeilen);
    const int linie = std::max(CZeichenMittel::Get().W1(), 1);
    const int breite = layout.m_nZellBreite * layout.m_nSpalten + 2 * linie + layout.m_nKopfBreite;
    const int hoehe = layout.m_nZellHoehe * layout.m_nZeilen + layout.m_nKopfHoehe + linie;
    return {breite, hoehe};
}

QSize CStpDisView::NormalGroesse() const
{
    if (!m_bInitialisiert || m_bFormatWeg) return {};
    const CStpLayout& layout = *m_pLayout;
    const int linie = std::max(CZeichenMittel::Get().W1(), 1);
    const int breite = layout.m_nZellBreite * layout.m_nSpalten + 2 * linie + layout.m_nKopfBreite;
    const int hoehe = layout.m_nZellHoehe * layout.m_nZeilen + layout.m_nKopfHoehe + linie;
    // Logical units are hundredths of an inch.
    return {(breite * logicalDpiX() + 99) / 100 + 1, (hoehe * logicalDpiY() + 99) / 100 + 1};
}

void CStpDisView::ShowNormalform()
{
    m_pLayout->Build(m_Stp);
    m_pLayout->m_pLetztesElement = nullptr;
    const QSize noetig = CalcNormalSize();
    ResetScrollBars();
    // The client grows by what the grid lacks (device units, one more).
    const QSize geraet((noetig.width() * logicalDpiX() + 99) / 100 + 1, (noetig.height() * logicalDpiY() + 99) / 100 + 1);
    if (m_fnNormalGroesse) {
        m_fnNormalGroesse(geraet - size());
    } else {
        resize(geraet);
    }
    const int breite = StpDisViewLogisch(width(), logicalDpiX());
    const int hoehe = StpDisViewLogisch(height(), logicalDpiY());
    m_pLayout->FitToWindow(0, 0, breite, -hoehe, CStpLayout::kGewuenschtWird);
    m_pLayout->Fill();
    update();
}

void CStpDisView::paintEvent(QPaintEvent* /*event*/)
{
    if (!m_bInitialisiert || m_bFormatWeg || m_bMinutenModus != TheMinutenEinstellungen().m_bMinutenModus) return;
    m_nFolgen &= ~kFolgenZeichnen;
    QPainter maler(this);
    CQtZeichenflaeche flaeche(maler);
    const int druck = m_pLayout->m_nFlags & CStpLayout::kDrucken;
    m_pLayout->m_nFlags &= ~CStpLayout::kDrucken;
    m_pLayout->Fill();
    const int kopf = m_pLayout->m_nKopfHoehe;
    const int zeile = m_pLayout->m_nZellHoehe;
    StpDisZeichnen(*m_pDis, *m_pLayout, flaeche);
    DrawMoveArrows(*m_pLayout, flaeche);
    m_pLayout->m_nFlags |= druck;
    ZeichnenRundruf();
    // The heading or the rows grew for their fonts: the window fits the
    // layout again.
    if (m_pLayout->m_nKopfHoehe != kopf || m_pLayout->m_nZellHoehe != zeile) {
        LayoutAnpassen();
        update();
    }
}

void CStpDisView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_bInitialisiert && !m_bFormatWeg) ResizeVerarbeiten(event->size());
}

void CStpDisView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    FokusErhalten();
}

void CStpDisView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    FokusVerloren();
}
