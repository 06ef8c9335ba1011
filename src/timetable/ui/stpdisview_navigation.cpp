// Navigating a timetable window: fitting the grid into the client area with
// its scroll bars, scrolling, resizing (with the base font scaled by a
// Shift-resize), moving the selected cell by keys and mouse, and making the
// selected cell's lesson and elements the program's current ones.

#include <algorithm>
#include <utility>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include "base/texttabelle.h"
#include "document/hdoc.h"
#include "document/linguatabelle.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "model/vertretungsdienste.h"
#include "model/zrstunde.h"
#include "timetable/stp.h"
#include "timetable/stpdis.h"
#include "timetable/stplayout.h"
#include "timetable/stpziehen.h"
#include "timetable/stpzelle.h"
#include "timetable/ui/stpdisview.h"
#include "timetable/vtreintrag.h"

namespace {

// F7 toggles the fixed marks of the selected cell's placements.
constexpr int kNavFixierenBefehl = 31100;

int NavLogisch(int pixel, int dpi) { return dpi > 0 ? pixel * 100 / dpi : pixel; }
int NavGeraet(int logisch, int dpi) { return dpi > 0 ? (logisch * dpi + 50) / 100 : logisch; }

EStpScroll NavScrollAktion(int aktion)
{
    switch (aktion) {
    case QAbstractSlider::SliderSingleStepSub: return EStpScroll::ZeileZurueck;
    case QAbstractSlider::SliderSingleStepAdd: return EStpScroll::ZeileVor;
    case QAbstractSlider::SliderPageStepSub: return EStpScroll::SeiteZurueck;
    case QAbstractSlider::SliderPageStepAdd: return EStpScroll::SeiteVor;
    case QAbstractSlider::SliderToMinimum: return EStpScroll::Anfang;
    case QAbstractSlider::SliderToMaximum: return EStpScroll::Ende;
    case QAbstractSlider::SliderMove: return EStpScroll::Position;
    default: return EStpScroll::Sonstige;
    }
}

// The layout's minute scroll code of a scroll bar action; -1 for none.
int NavMinutenCode(int aktion)
{
    switch (NavScrollAktion(aktion)) {
    case EStpScroll::ZeileZurueck: return CStpLayout::kScrollZeileAuf;
    case EStpScroll::ZeileVor: return CStpLayout::kScrollZeileAb;
    case EStpScroll::SeiteZurueck: return CStpLayout::kScrollSeiteAuf;
    case EStpScroll::SeiteVor: return CStpLayout::kScrollSeiteAb;
    case EStpScroll::Anfang: return CStpLayout::kScrollAnfang;
    case EStpScroll::Ende: return CStpLayout::kScrollEnde;
    case EStpScroll::Position: return CStpLayout::kScrollZiehen;
    default: return -1;
    }
}

// Whether the bar runs along the minute axis of the layout.
bool NavMinutenAchse(const CStpLayout& layout, Qt::Orientation richtung)
{
    const bool quer = (layout.m_nFlags & CStpLayout::kZeitQuer) != 0;
    return quer == (richtung == Qt::Horizontal);
}

}  // namespace

void CStpDisView::NavigationAnlegen()
{
    setAcceptDrops(true);
    m_pHBar = new QScrollBar(Qt::Horizontal, this);
    m_pVBar = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {m_pHBar, m_pVBar}) {
        bar->hide();
        bar->setRange(1, 1);
        const Qt::Orientation richtung = bar->orientation();
        connect(bar, &QAbstractSlider::actionTriggered, this, [this, richtung](int aktion) { ScrollAktion(richtung, aktion); });
    }
    m_pZiehTimer = new QTimer(this);
    m_pZiehTimer->setSingleShot(true);
    connect(m_pZiehTimer, &QTimer::timeout, this, [this] {
        if (m_bZiehBereit && (QGuiApplication::mouseButtons() & Qt::LeftButton) != 0) StarteZiehen();
    });
}

QScrollBar* CStpDisView::GetScrollBar(Qt::Orientation richtung) const
{
    return richtung == Qt::Horizontal ? m_pHBar : m_pVBar;
}

void CStpDisView::MeasureScrollBar()
{
    if (m_nScrollHoehe == 0) {
        m_nScrollHoehe = std::max(1, NavLogisch(style()->pixelMetric(QStyle::PM_ScrollBarExtent), logicalDpiY()));
    }
    FitLayout(0);
}

void CStpDisView::NoteScrollBars(bool& horizontal, bool& vertikal, int& unten, int& rechts) const
{
    const CStpLayout& layout = *m_pLayout;
    if (m_bMinutenModus) {
        // Only the bar along the time axis, while the window shows part of it.
        if (!layout.IsMinutenFensterTeil()) return;
        const bool quer = (layout.m_nFlags & CStpLayout::kZeitQuer) != 0;
        if (quer && !horizontal) {
            horizontal = true;
            unten += m_nScrollHoehe;
        } else if (!quer && !vertikal) {
            vertikal = true;
            rechts += m_nScrollHoehe;
        }
        return;
    }
    if (!horizontal && (layout.m_nSpaltenProSeite != layout.m_nSpalten || (layout.m_nFlags & CStpLayout::kMehrSpalten) != 0)) {
        horizontal = true;
        unten += m_nScrollHoehe;
    }
    if (!vertikal && (layout.m_nZeilenProSeite != layout.m_nZeilen || (layout.m_nFlags & CStpLayout::kMehrZeilen) != 0)) {
        vertikal = true;
        rechts += m_nScrollHoehe;
    }
}

void CStpDisView::FitLayout(int /*flags*/)
{
    if (m_nScrollHoehe == 0 || !m_bInitialisiert || m_bFormatWeg) return;
    const int breite = NavLogisch(width(), logicalDpiX());
    const int hoehe = NavLogisch(height(), logicalDpiY());
    if (breite <= 0 || hoehe <= 0) return;
    CStpLayout& layout = *m_pLayout;
    const int ersteZeile = layout.m_nErsteZeile;
    const int ersteSpalte = layout.m_nErsteSpalte;
    const int selZeile = layout.m_nSelZeile;
    const int selSpalte = layout.m_nSelSpalte;
    bool horizontal = false;
    bool vertikal = false;
    int unten = 0;
    int rechts = 0;
    layout.FitToWindow(0, 0, breite, -hoehe, 0);
    NoteScrollBars(horizontal, vertikal, unten, rechts);
    layout.m_nErsteZeile = ersteZeile;
    layout.m_nErsteSpalte = ersteSpalte;
    layout.m_nSelZeile = selZeile;
    layout.m_nSelSpalte = selSpalte;
    layout.FitToWindow(0, 0, std::max(1, breite - rechts), -std::max(1, hoehe - unten), 0);
    NoteScrollBars(horizontal, vertikal, unten, rechts);
    layout.FitToWindow(0, 0, std::max(1, breite - rechts), -std::max(1, hoehe - unten), 0);
    m_pHBar->setVisible(horizontal);
    m_pVBar->setVisible(vertikal);
    UpdateScrollBars(0);
}

void CStpDisView::UpdateScrollBars(int flags)
{
    const CStpLayout& layout = *m_pLayout;
    const auto setze = [flags](QScrollBar* bar, int gesamt, int seite, int erste) {
        const QSignalBlocker sperre(bar);
        if ((flags & kNurPosition) == 0) {
            bar->setRange(1, std::max(1, gesamt - seite + 1));
            bar->setPageStep(std::max(1, seite));
            bar->setSingleStep(1);
        }
        bar->setValue(erste);
        // A bar is shown, never hidden, here.
        if (seite + 1 < gesamt || erste > 1) bar->show();
    };
    if (m_bMinutenModus) {
        // The bar along the time axis counts hours of the minute window.
        const CStpLayout::SMinutenLeiste leiste = layout.GetMinutenLeiste();
        QScrollBar* achse = (layout.m_nFlags & CStpLayout::kZeitQuer) != 0 ? m_pHBar : m_pVBar;
        const QSignalBlocker sperre(achse);
        if ((flags & kNurPosition) == 0) {
            achse->setRange(1, leiste.gesamt);
            achse->setPageStep(leiste.seite);
            achse->setSingleStep(1);
        }
        achse->setValue(leiste.position);
        if (layout.IsMinutenFensterTeil()) achse->show();
    } else {
        setze(m_pHBar, layout.m_nSpalten, layout.m_nSpaltenPassend, layout.m_nErsteSpalte);
        setze(m_pVBar, layout.m_nZeilen, layout.m_nZeilenPassend, layout.m_nErsteZeile);
    }
    const int ausdehnung = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int hb = m_pHBar->isVisible() ? ausdehnung : 0;
    const int vb = m_pVBar->isVisible() ? ausdehnung : 0;
    m_pHBar->setGeometry(0, height() - hb, width() - vb, hb);
    m_pVBar->setGeometry(width() - vb, 0, vb, height() - hb);
}

void CStpDisView::ResetScrollBars()
{
    // A collapsed bar has nothing to scroll and is not shown.
    for (QScrollBar* bar : {m_pHBar, m_pVBar}) {
        if (bar->pageStep() > 1) {
            const QSignalBlocker sperre(bar);
            bar->setRange(1, 1);
            bar->setPageStep(1);
        }
        bar->hide();
    }
}

void CStpDisView::ScrollAktion(Qt::Orientation richtung, int aktion)
{
    if (!m_bInitialisiert || m_bFormatWeg) return;
    CStpLayout& layout = *m_pLayout;
    const bool vertikal = richtung == Qt::Vertical;
    QScrollBar* bar = GetScrollBar(richtung);
    if (m_bMinutenModus) {
        // The bar along the time axis scrolls the minute window.
        if (const int code = NavMinutenCode(aktion); code >= 0 && NavMinutenAchse(layout, richtung)) {
            OnMinuteScroll(code, bar->sliderPosition());
        }
        UpdateScrollBars(0);
        return;
    }
    const int delta = vertikal ? StpScrollDelta(NavScrollAktion(aktion), layout.m_nErsteZeile, layout.m_nZeilenPassend,
                                                layout.m_nZeilen, bar->sliderPosition())
                               : StpScrollDelta(NavScrollAktion(aktion), layout.m_nErsteSpalte,
                                                layout.m_nSpaltenPassend, layout.m_nSpalten, bar->sliderPosition());
    if (delta != 0) {
        if (vertikal) layout.ScrollBy(delta, 0);
        else layout.ScrollBy(0, delta);
        update();
    }
    bar->setSliderPosition(vertikal ? layout.m_nErsteZeile : layout.m_nErsteSpalte);
}

void CStpDisView::SchriftSkalieren(int hoehe)
{
    CSchrift& basis = m_Stp.m_aSchriften[CStp::kBasisSchrift];
    const int alt = basis.m_nGroesse;
    const int neu = StpSchriftSkaliert(alt, m_VorigeGroesse.height(), hoehe);
    if (neu == alt || alt <= 0) return;
    basis.m_nGroesse = static_cast<std::int16_t>(neu);
    // The stored sizes follow the character cell, which grows with the font.
    for (int* wert : {&m_Stp.m_nZeilenKopfBreite, &m_Stp.m_nZeilenHoehe, &m_Stp.m_nSpaltenBreite, &m_Stp.m_nKopfHoehe}) {
        *wert = (*wert * neu + alt / 2) / alt;
    }
    m_Stp.DeriveFonts();
    m_pLayout->Build(m_Stp);
    m_pLayout->m_pLetztesElement = nullptr;
}

void CStpDisView::ResizeVerarbeiten(QSize neu)
{
    if (neu.height() == 0) return;
    const QSize logisch(NavLogisch(neu.width(), logicalDpiX()), NavLogisch(neu.height(), logicalDpiY()));
    if (m_bResizeLaeuft) {
        m_VorigeGroesse = logisch;
        return;
    }
    if (!m_ResizeWaechter.Weiter(logisch.width(), logisch.height())) return;
    m_bResizeLaeuft = true;
    const CStpLayout& layout = *m_pLayout;
    const bool ganzesGitter = layout.m_nErsteZeile == 1 && layout.m_nErsteSpalte == 1 &&
                              layout.m_nZeilenProSeite == layout.m_nZeilen && layout.m_nSpaltenProSeite == layout.m_nSpalten;
    const QWidget* fenster = window();
    const bool skalieren = (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) != 0 && ganzesGitter &&
                           !fenster->isMinimized() && !fenster->isMaximized() && m_VorigeGroesse.isValid() &&
                           m_VorigeGroesse.height() > 0 && m_VorigeGroesse.height() != logisch.height() &&
                           !m_bSkalierung && m_bRuhig;
    if (skalieren) {
        SchriftSkalieren(logisch.height());
        m_bSkalierung = true;
        m_bRuhig = false;
        m_nHoehenAenderung = logisch.height() - m_VorigeGroesse.height();
    } else {
        if (m_nScrollHoehe == 0) MeasureScrollBar();
        LayoutAnpassen();
        m_bSkalierung = false;
    }
    m_VorigeGroesse = logisch;
    update();
    m_bResizeLaeuft = false;
    if (skalieren) {
        ShowNormalform();
        m_VorigeGroesse = QSize(NavLogisch(width(), logicalDpiX()), NavLogisch(height(), logicalDpiY()));
        m_bRuhig = true;
    }
}

CStpDisView::STreffer CStpDisView::HitTest(QPoint punkt) const
{
    const CStpLayout& layout = *m_pLayout;
    STreffer treffer;
    const int x = NavLogisch(punkt.x(), logicalDpiX());
    const int y = -NavLogisch(punkt.y(), logicalDpiY());
    const int zellHoehe = std::max(1, layout.m_nZellHoehe);
    const int zellBreite = std::max(1, layout.m_nZellBreite);
    const int dy = -y - layout.m_nKopfHoehe;
    const int dx = x - layout.m_nKopfBreite;
    treffer.zeile = std::clamp(dy / zellHoehe + 1, 1, std::max(1, layout.m_nZeilenProSeite));
    treffer.spalte = std::clamp(dx / zellBreite + 1, 1, std::max(1, layout.m_nSpaltenProSeite));
    if (m_bMinutenModus && layout.GetMinutenSkala() != nullptr) {
        // Along the time axis the cell whose bar holds the minute is hit.
        const bool quer = (layout.m_nFlags & CStpLayout::kZeitQuer) != 0;
        const int versatz = quer ? dx : dy;
        int zeile = layout.m_nErsteZeile + treffer.zeile - 1;
        int spalte = layout.m_nErsteSpalte + treffer.spalte - 1;
        treffer.achse = std::max(0, versatz * 50 / std::max(1, layout.MinutenSkala()));
        if (layout.HitMinute(treffer.achse, zeile, spalte)) {
            treffer.zeile = zeile - layout.m_nErsteZeile + 1;
            treffer.spalte = spalte - layout.m_nErsteSpalte + 1;
        }
    }
    if ((layout.m_nFlags & CStpLayout::kZeitLaengs) != 0) {
        treffer.haelfte = dy - (treffer.zeile - 1) * zellHoehe < zellHoehe / 2 ? 1 : 2;
    } else {
        treffer.haelfte = dx - (treffer.spalte - 1) * zellBreite < zellBreite / 2 ? 1 : 2;
    }
    treffer.logisch = QPoint(x, y);
    return treffer;
}

void CStpDisView::MoveSelection(int zeilenDelta, int spaltenDelta, const STreffer* klick, int flags)
{
    CStpLayout& layout = *m_pLayout;
    // In the minute timetable a key step lands on a lesson block; a click
    // has found its block through the layout's minute hit test already.
    if (m_bMinutenModus && klick == nullptr && (flags & kMausKlick) == 0 && layout.GetMinutenSkala() != nullptr) {
        CStpDis::MinutenAuswahl(layout, &zeilenDelta, &spaltenDelta, nullptr, 0);
    }
    int zeile = layout.m_nErsteZeile + layout.m_nSelZeile - 1 + zeilenDelta;
    int spalte = layout.m_nErsteSpalte + layout.m_nSelSpalte - 1 + spaltenDelta;
    const auto ziehe = [](int& ziel, int& delta, int letzte) {
        if (ziel > letzte) {
            delta -= ziel - letzte;
            ziel = letzte;
        }
        if (ziel <= 0) {
            delta += 1 - ziel;
            ziel = 1;
        }
    };
    ziehe(zeile, zeilenDelta, layout.m_nZeilen);
    ziehe(spalte, spaltenDelta, layout.m_nSpalten);
    if (zeilenDelta == 0 && spaltenDelta == 0) {
        CStpZelle* sel = layout.m_pSelZelle;
        const int halbe = sel != nullptr ? sel->ClassifyHalves() : 0;
        if ((halbe & (CStpZelle::kHalbErste | CStpZelle::kHalbZweite)) == 0) return;
    }
    const bool ausKlick = klick != nullptr || (flags & kMausKlick) != 0;
    while (zeile >= 1 && zeile <= layout.m_nZeilen && spalte >= 1 && spalte <= layout.m_nSpalten) {
        CStpZelle* zelle = layout.GetCell(zeile, spalte);
        bool gedeckt = zelle != nullptr && zelle->IsGedeckt();
        if (zelle != nullptr && layout.m_nHaelfte == 2 && (zelle->ClassifyHalves() & CStpZelle::kHalbZweite) != 0) {
            zelle->HalvesToFront(CStpZelle::kNurZweite);
            gedeckt = false;
        }
        if (zelle != nullptr && !gedeckt) {
            layout.m_bAuswahlBewegt = true;
            const int relZeile = zeile - layout.m_nErsteZeile + 1;
            const int relSpalte = spalte - layout.m_nErsteSpalte + 1;
            if (std::abs(zeilenDelta) >= layout.m_nZeilenPassend && zeilenDelta != 0) layout.ScrollBy(zeilenDelta, 0);
            else if (relZeile < 1) layout.ScrollBy(relZeile - 1, 0);
            else if (relZeile > layout.m_nZeilenPassend) layout.ScrollBy(relZeile - layout.m_nZeilenPassend, 0);
            if (std::abs(spaltenDelta) >= layout.m_nSpaltenPassend && spaltenDelta != 0) layout.ScrollBy(0, spaltenDelta);
            else if (relSpalte < 1) layout.ScrollBy(0, relSpalte - 1);
            else if (relSpalte > layout.m_nSpaltenPassend) layout.ScrollBy(0, relSpalte - layout.m_nSpaltenPassend);
            const int neueZeile = zeile - layout.m_nErsteZeile + 1;
            const int neueSpalte = std::clamp(spalte - layout.m_nErsteSpalte + 1, 1, std::max(1, layout.m_nSpaltenPassend));
            layout.SetSelection(neueZeile, neueSpalte);
            const auto& eintraege = layout.Eintraege();
            const auto eintrag = static_cast<std::size_t>(
                (layout.GetLayoutCode() == 20 ? layout.m_nErsteZeile + layout.m_nSelZeile
                                              : layout.m_nErsteSpalte + layout.m_nSelSpalte) - 2);
            if ((layout.GetLayoutCode() == 20 || layout.GetLayoutCode() == 30) && eintrag < eintraege.size()) {
                layout.m_pElement = eintraege[eintrag].pElement;
            }
            if ((m_nFolgen & kFolgenElement) != 0 && layout.m_pElement != nullptr) TheDaten().SetAktElement(layout.m_pElement);
            if ((flags & kOhneAuswahl) == 0) SelectCell(layout.m_nSelZeile, layout.m_nSelSpalte);
            layout.RoomWindowFollowCell();
            UpdateScrollBars(kNurPosition);
            return;
        }
        if (zelle != nullptr) {
            layout.m_nHaelfte = 2;
            if ((zelle->m_nVerbund & CStpZelle::kGedeckt1) != 0) zeile += ausKlick || zeilenDelta <= 0 ? -1 : 1;
            else spalte += ausKlick || spaltenDelta <= 0 ? -1 : 1;
            continue;
        }
        if (zeilenDelta != 0) zeile += zeilenDelta > 0 ? 1 : -1;
        else if (spaltenDelta != 0) spalte += spaltenDelta > 0 ? 1 : -1;
        else return;
    }
}

void CStpDisView::SelectCell(int zeile, int spalte)
{
    CStpLayout& layout = *m_pLayout;
    CStpZelle* zelle = layout.GetVisibleCell(zeile, spalte);
    if (zelle == nullptr) return;
    CDaten& daten = TheDaten();
    daten.m_nAktStunde = zelle->m_nStunde;
    if (m_bMinutenModus) daten.m_nAktMinute = zelle->m_nMinuteVon;
    layout.m_nRundrufHints |= kHintStunde;
    CUnt* unt = zelle->HatUnterrichte() ? zelle->m_apUnt.front() : nullptr;
    if (SetAktFromUnt(unt, zelle->m_nStunde, 1)) layout.m_nRundrufHints |= kHintLektion | kHintElement;
    update();
}

bool CStpDisView::SetAktFromUnt(CUnt* unt, int stunde, int option)
{
    bool geaendert = false;
    if (unt != nullptr) {
        const std::vector<CElement*> klassen(unt->m_apKla.begin(), unt->m_apKla.end());
        const std::vector<CElement*> lehrer(unt->m_apLe.begin(), unt->m_apLe.end());
        std::vector<CElement*> raeume;
        if (const CUntStd* std = unt->GetStd(stunde); std != nullptr && stunde > 0) {
            for (CRaum* raum : std->m_apRaeume) {
                if (raum != nullptr) raeume.push_back(raum);
            }
        }
        CDaten& daten = TheDaten();
        if (daten.m_pAktUnt != unt) {
            daten.m_pAktUnt = unt;
            geaendert = true;
        }
        geaendert = PickAktElement(klassen, option) || geaendert;
        geaendert = PickAktElement(lehrer, 0) || geaendert;
        geaendert = PickAktElement(raeume, 0) || geaendert;
    }
    // In substitution planning the selected cell's substitute and
    // substitute room become current (not over the shown element's own
    // kind), and the classes of the substitution.
    const CStpZelle* zelle = m_pLayout->m_pSelZelle;
    const CVertretung* v = IstVertretungAktiv() && zelle != nullptr ? ZellVertretung(zelle->m_pVtrZustand.get()) : nullptr;
    if (v != nullptr) {
        const char gezeigt = m_pLayout->m_pElement != nullptr ? m_pLayout->m_pElement->m_cArt : ' ';
        CDaten& daten = TheDaten();
        for (const auto& [art, element] : {std::pair{'L', v->m_pVertreter}, std::pair{'R', v->m_pVtrRaum}}) {
            if (art == gezeigt || element == nullptr || daten.GetAktElement(art) == element) continue;
            daten.SetAktElement(element);
            geaendert = true;
        }
        geaendert = PickAktElement(VtrEintragKlassen(*v), 0) || geaendert;
    }
    return geaendert;
}

bool CStpDisView::PickAktElement(const std::vector<CElement*>& liste, int option)
{
    if (liste.empty() || liste.front() == nullptr) return false;
    CDaten& daten = TheDaten();
    CElement* akt = daten.GetAktElement(liste.front()->m_cArt);
    if ((option & 1) != 0 && std::find(liste.begin(), liste.end(), akt) != liste.end()) return false;
    const int index = m_pLayout->m_nElementOffset;
    CElement* neu = index >= 0 && static_cast<std::size_t>(index) < liste.size() ? liste[static_cast<std::size_t>(index)]
                                                                                 : liste.front();
    if (neu == nullptr || neu == akt) return false;
    daten.SetAktElement(neu);
    return true;
}

void CStpDisView::ZeichnenRundruf()
{
    CStpLayout& layout = *m_pLayout;
    const bool aktiv = m_fnRahmenAktiv ? m_fnRahmenAktiv() : TheDaten().m_pAktStp == &m_Stp;
    const std::uint32_t bits = layout.m_nRundrufHints;
    const bool senden = aktiv && bits != 0 && !layout.m_bKeinRundruf && m_pDoc != nullptr;
    layout.m_nRundrufHints = 0;
    layout.m_bKeinRundruf = false;
    if (senden) m_pDoc->UpdateAllViews(this, bits);
}

void CStpDisView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F7 && m_bInitialisiert) Befehl(kNavFixierenBefehl);
    switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: event->accept(); return;
    default: QWidget::keyPressEvent(event);
    }
}

void CStpDisView::keyReleaseEvent(QKeyEvent* event)
{
    if (!m_bInitialisiert || m_bFormatWeg || event->isAutoRepeat()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    const CStpLayout& layout = *m_pLayout;
    const bool strg = (event->modifiers() & Qt::ControlModifier) != 0;
    const int zeile = layout.m_nErsteZeile + layout.m_nSelZeile - 1;
    const int spalte = layout.m_nErsteSpalte + layout.m_nSelSpalte - 1;
    switch (event->key()) {
    case Qt::Key_PageUp: MoveSelection(strg ? 1 - zeile : -layout.m_nZeilenPassend, 0, nullptr, 0); break;
    case Qt::Key_PageDown: MoveSelection(strg ? layout.m_nZeilen - zeile : layout.m_nZeilenPassend, 0, nullptr, 0); break;
    case Qt::Key_End:
        MoveSelection(0, strg ? layout.m_nSpalten - spalte : layout.m_nErsteSpalte + layout.m_nSpaltenPassend - 1 - spalte,
                      nullptr, 0);
        break;
    case Qt::Key_Home: MoveSelection(0, strg ? 1 - spalte : layout.m_nErsteSpalte - spalte, nullptr, 0); break;
    case Qt::Key_Left: MoveSelection(0, -1, nullptr, 0); break;
    case Qt::Key_Right: MoveSelection(0, 1, nullptr, 0); break;
    case Qt::Key_Up: MoveSelection(-1, 0, nullptr, 0); break;
    case Qt::Key_Down: MoveSelection(1, 0, nullptr, 0); break;
    case Qt::Key_Y:
        // The text numbers in front of every interface text, on or off.
        if (auto* tabelle = dynamic_cast<CLinguaTabelle*>(GetTextTabelle())) {
            tabelle->SetNummernAnzeige(!tabelle->IsNummernAnzeige());
        }
        break;
    default: break;
    }
    QWidget::keyReleaseEvent(event);
}

void CStpDisView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_bInitialisiert || m_bFormatWeg) {
        QWidget::mousePressEvent(event);
        return;
    }
    CStpLayout& layout = *m_pLayout;
    layout.m_bMausGedrueckt = true;
    const STreffer treffer = HitTest(event->position().toPoint());
    layout.m_nHaelfte = treffer.haelfte;
    MoveSelection(treffer.zeile - layout.m_nSelZeile, treffer.spalte - layout.m_nSelSpalte, &treffer, kMausKlick);
    QWidget::mousePressEvent(event);
    // The drag of the cell's lesson is offered.
    if (!layout.BeginDrag((event->modifiers() & Qt::ShiftModifier) != 0, StpZiehUhr())) return;
    const int links = layout.m_nKopfBreite + layout.m_nZellBreite * (layout.m_nSelSpalte - 1);
    const int oben = layout.m_nZellHoehe * (layout.m_nSelZeile - 1) + layout.m_nKopfHoehe;
    m_QuellRechteck = QRect(NavGeraet(links, logicalDpiX()), NavGeraet(oben, logicalDpiY()),
                            NavGeraet(layout.m_nZellBreite, logicalDpiX()), NavGeraet(layout.m_nZellHoehe, logicalDpiY()));
    if (const CStpZelle* zelle = layout.m_pSelZelle; m_bMinutenModus && zelle != nullptr && zelle->m_nMinuteLaenge > 0) {
        // The minute timetable: the placement's bar as it was drawn.
        const CRect& bar = zelle->m_Rechteck;
        if (bar.right > bar.left && bar.top > bar.bottom) {
            m_QuellRechteck = QRect(NavGeraet(bar.left, logicalDpiX()), NavGeraet(-bar.top, logicalDpiY()),
                                    NavGeraet(bar.right - bar.left, logicalDpiX()), NavGeraet(bar.top - bar.bottom, logicalDpiY()));
        }
    }
    CStpZiehZustand& zustand = layout.Ziehen();
    const QPoint maus = event->position().toPoint();
    zustand.nOffsetX = m_QuellRechteck.left() - maus.x();
    zustand.nOffsetY = m_QuellRechteck.top() - maus.y();
    zustand.nOffsetLogX = NavLogisch(zustand.nOffsetX, logicalDpiX());
    zustand.nOffsetLogY = -NavLogisch(zustand.nOffsetY, logicalDpiY());
    m_bZiehBereit = true;
    m_pZiehTimer->start(CStpZiehZustand::kZiehVerzoegerung);
}

void CStpDisView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bZiehBereit && (event->buttons() & Qt::LeftButton) != 0 && !m_QuellRechteck.contains(event->position().toPoint())) {
        StarteZiehen();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void CStpDisView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pLayout->m_bMausGedrueckt = false;
        if (m_bZiehBereit) {
            // The button came up inside the cell before the delay: no drag.
            m_bZiehBereit = false;
            m_pZiehTimer->stop();
            m_pLayout->EndDrag();
        }
    }
    QWidget::mouseReleaseEvent(event);
}

void CStpDisView::LektionsStundeSetzen(std::uint32_t& hint) const
{
    if ((hint & kHintLektion) == 0 || (hint & kHintStunde) != 0 || m_bMinutenModus || m_Stp.m_nFixierung >= 2) return;
    CDaten& daten = TheDaten();
    CUnt* unt = daten.m_pAktUnt;
    if (unt == nullptr || (daten.m_nAktStunde > 0 && unt->GetStd(daten.m_nAktStunde) != nullptr)) return;
    unt->SortStd();
    if (unt->m_aStd.empty() || !unt->m_aStd.front().IstPlatziert()) return;
    daten.m_nAktStunde = unt->m_aStd.front().m_nStunde;
    hint |= kHintStunde;
}

void CStpDisView::AktStundeFolgen(bool& neuZeichnen)
{
    CStpLayout& layout = *m_pLayout;
    const bool gewechselt = FolgeAktElement();
    if (gewechselt) {
        if (m_fnRahmenFormAktualisieren) m_fnRahmenFormAktualisieren();
        layout.Fill();
        if (m_bMinutenModus) neuZeichnen = true;
    }
    int zeile = 0;
    int spalte = 0;
    int zeilenDelta = 0;
    int spaltenDelta = 0;
    // A slot the layout does not show leaves the selection where it is; the
    // minute timetable finds the cell by the slot's day and the current minute.
    const CDaten& daten = TheDaten();
    const CZrStunde* slot = TheZeitraster().GetStunde(daten.m_nAktStunde);
    const bool gefunden = m_bMinutenModus ? slot != nullptr && layout.MinuteToCell(slot->m_nTag, daten.m_nAktMinute, zeile, spalte)
                                          : layout.SlotToCell(daten.m_nAktStunde, zeile, spalte);
    if (gefunden) {
        zeilenDelta = zeile - (layout.m_nErsteZeile + layout.m_nSelZeile - 1);
        spaltenDelta = spalte - (layout.m_nErsteSpalte + layout.m_nSelSpalte - 1);
    }
    if (layout.GetLayoutCode() == 20) zeilenDelta = 0;
    if (layout.GetLayoutCode() == 30) spaltenDelta = 0;
    if (!gewechselt && zeilenDelta == 0 && spaltenDelta == 0) return;
    layout.Fill();
    MoveSelection(zeilenDelta, spaltenDelta, nullptr, kOhneAuswahl);
    layout.UpdateLupe();
    neuZeichnen = true;
}
