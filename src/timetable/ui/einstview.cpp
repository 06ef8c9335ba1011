// The field editor's pane: drawing the fields enlarged and at actual size,
// selecting, moving and resizing them with the mouse.

#include "timetable/ui/einstview.h"
#include "base/programm.h"

#include <array>

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include "base/schrift.h"
#include "base/texttabelle.h"
#include "base/ui/schriftqt.h"
#include "timetable/ui/einstviewsicht.h"
#include "base/zeichenmittel.h"
#include "model/daten.h"

namespace {

// The size of a tracker handle in device pixels.
constexpr int kEinstHandlePixel = 6;
// Text flags of the drawing: frames, the short-name heading's frame without
// the name flag, and the fields' offset added to their alignment word.
constexpr int kEinstRahmenText = 158;
constexpr int kEinstNamenRahmenText = 30;
constexpr int kEinstFeldText = 10;
constexpr int kEinstTitelText = 0x400A;

// The help topic of each editor kind.
constexpr std::array<std::pair<int, int>, 7> kEinstHilfe{{
    {CEinstEditor::kWochentag, 0x20014},
    {CEinstEditor::kPeriode, 0x20015},
    {CEinstEditor::kWochenStunde, 0x20016},
    {CEinstEditor::kWoche, 0x20017},
    {CEinstEditor::kKurzname, 0x20019},
    {CEinstEditor::kStunde, 0x2275F},
    {CEinstEditor::kTitel, 0x22799},
}};

struct CEinstFormMacherHaken {
    using Typ = EinstFormFabrik;
};

EinstFormFabrik& EinstFormMacher() { return TheDienste().Wert<CEinstFormMacherHaken>(); }

bool EinstEnthaelt(const CRect& r, CPoint p)
{
    return p.x >= r.left && p.x <= r.right && p.y <= r.top && p.y >= r.bottom;
}

}  // namespace

CEinstView::CEinstView(IEinstSheet& sheet, QWidget* parent)
    : QWidget(parent), CEinstEditor(sheet), m_pSicht(std::make_unique<CEinstViewSicht>(*this))
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    m_fnNeuZeichnen = [this] { update(); };
}

CEinstView::~CEinstView() = default;

IEinstSicht& CEinstView::GetSicht() const { return *m_pSicht; }

int CEinstView::LogischeBreite() const
{
    return width() * 100 / std::max(1, logicalDpiX());
}

int CEinstView::LogischeHoehe() const
{
    return height() * 100 / std::max(1, logicalDpiY());
}

CPoint CEinstView::ZuLogisch(QPoint punkt) const
{
    return {punkt.x() * 100 / std::max(1, logicalDpiX()), -(punkt.y() * 100 / std::max(1, logicalDpiY()))};
}

int CEinstView::GetHilfeThema() const
{
    for (const auto& [art, thema] : kEinstHilfe) {
        if (art == m_nArt) return thema;
    }
    return 0;
}

void CEinstView::OnInitialUpdate()
{
    CQtSchriftKontext kontext(*this);
    MeasureFieldFonts(kontext);
    if (m_pLinie != nullptr) {
        CSchrift linie = m_pLinie->m_Schrift;
        linie.Select(kontext, 0);
        m_nZeilenHoehe = std::max(m_nZeilenHoehe, linie.m_nZeilenHoehe);
        m_pLinie->m_nHoehe = m_nZeilenHoehe;
        m_pLinie->m_nY = m_nZeilenHoehe;
    }
    if (m_nArt == kTitel) ReloadFields();
    m_pStp->m_aSchriften[CStp::kBasisSchrift].Select(kontext, 0);
    SyncSampleField();
    m_nClientHoehe = LogischeHoehe();
    FitScale(LogischeBreite(), LogischeHoehe());
    LayoutFields();
    if (m_fnFormAktualisieren) m_fnFormAktualisieren();
    if (m_fnTitel) m_fnTitel(GetTitel());
    update();
}

int CEinstView::GetHandleMask() const
{
    const CEinstFeld* feld = Feld(m_nSel);
    if (feld == nullptr) return 0;
    if (feld == m_pRahmen) {
        if (m_nArt == kStunde) return 0xFF;
        if ((m_nZiel & kZielSpalte) != 0) return (1 << 4) | (1 << 6);
    }
    return (1 << 5) | (1 << 7);
}

CRect CEinstView::HandleRect(const CRect& r, int handle) const
{
    const int g = kEinstHandlePixel * 100 / std::max(1, logicalDpiX());
    const int mx = (r.left + r.right) / 2;
    const int my = (r.top + r.bottom) / 2;
    CPoint p;
    switch (handle) {
    case 0: p = {r.left, r.top}; break;
    case 1: p = {r.right, r.top}; break;
    case 2: p = {r.right, r.bottom}; break;
    case 3: p = {r.left, r.bottom}; break;
    case 4: p = {mx, r.top}; break;
    case 5: p = {r.right, my}; break;
    case 6: p = {mx, r.bottom}; break;
    default: p = {r.left, my}; break;
    }
    // Handles lie outside the rectangle.
    const int dx = p.x == r.left ? -g : p.x == r.right ? 0 : -g / 2;
    const int dy = p.y == r.top ? g : p.y == r.bottom ? 0 : g / 2;
    return {p.x + dx, p.y + dy, p.x + dx + g, p.y + dy - g};
}

int CEinstView::TrackerHit(CPoint punkt) const
{
    const CEinstFeld* feld = Feld(m_nSel);
    if (feld == nullptr) return kAussen;
    const int maske = GetHandleMask();
    for (int handle = 0; handle < 8; ++handle) {
        if ((maske & (1 << handle)) != 0 && EinstEnthaelt(HandleRect(feld->m_Logisch, handle), punkt)) return handle;
    }
    return EinstEnthaelt(feld->m_Logisch, punkt) ? kInnen : kAussen;
}

void CEinstView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const CPoint punkt = ZuLogisch(event->position().toPoint());
    const int treffer = HitTest(punkt);
    const int handle = TrackerHit(punkt);
    if (treffer < 0 && (handle == kAussen || handle == kInnen)) return;
    if (treffer >= 0 && treffer != m_nSel && (handle == kAussen || handle == kInnen)) {
        m_nSel = treffer;
        m_nZiehCode = kAussen;
        Nachklick();
        return;
    }
    m_nZiehCode = handle == kAussen ? kInnen : handle;
    m_ZiehStart = punkt;
    m_ZiehRechteck = Feld(m_nSel)->m_Logisch;
    m_bGezogen = false;
}

void CEinstView::mouseMoveEvent(QMouseEvent* event)
{
    const CPoint punkt = ZuLogisch(event->position().toPoint());
    if (m_nZiehCode == kAussen) {
        // The pointer shows what a press would do.
        static constexpr std::array<Qt::CursorShape, 8> kEinstZeiger{
            Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor, Qt::SizeBDiagCursor,
            Qt::SizeVerCursor,   Qt::SizeHorCursor,   Qt::SizeVerCursor,   Qt::SizeHorCursor};
        const int code = TrackerHit(punkt);
        setCursor(code >= 0 && code < 8 ? kEinstZeiger[static_cast<std::size_t>(code)]
                  : code == kInnen       ? Qt::SizeAllCursor
                                         : Qt::ArrowCursor);
        return;
    }
    if (Feld(m_nSel) == nullptr) return;
    const int dx = punkt.x - m_ZiehStart.x;
    const int dy = punkt.y - m_ZiehStart.y;
    CRect r = Feld(m_nSel)->m_Logisch;
    switch (m_nZiehCode) {
    case kInnen: r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; break;
    case 0: r.left += dx; r.top += dy; break;
    case 1: r.right += dx; r.top += dy; break;
    case 2: r.right += dx; r.bottom += dy; break;
    case 3: r.left += dx; r.bottom += dy; break;
    case 4: r.top += dy; break;
    case 5: r.right += dx; break;
    case 6: r.bottom += dy; break;
    default: r.left += dx; break;
    }
    if (r.right - r.left < m_nMassstab || r.top - r.bottom < m_nMassstab) return;
    m_ZiehRechteck = r;
    m_bGezogen = m_ZiehRechteck != Feld(m_nSel)->m_Logisch;
    update();
}

void CEinstView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_nZiehCode == kAussen) return;
    m_nZiehCode = kAussen;
    if (m_bGezogen) ApplyTrackedRect(m_ZiehRechteck);
    m_bGezogen = false;
    Nachklick();
}

void CEinstView::Nachklick()
{
    UpdateSizeText();
    update();
    if (m_fnFormAktualisieren) m_fnFormAktualisieren();
}

void CEinstView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_nClientHoehe = LogischeHoehe();
    if (IstTitel()) LayoutFields();
    if (m_fnFormAktualisieren) m_fnFormAktualisieren();
    update();
}

void CEinstView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    TheDaten().m_nHilfeKontext = GetHilfeThema();
}

void CEinstView::DrawField(CQtSchriftKontext& kontext, CEinstFeld& feld, bool gewaehlt)
{
    if (!feld.IstGezeigt()) return;
    QPainter& maler = *kontext.Maler();
    CRect r = gewaehlt && m_bGezogen ? m_ZiehRechteck : feld.m_Logisch;
    const QRectF geraet = kontext.ZuGeraet(r);
    maler.fillRect(geraet, gewaehlt ? palette().color(QPalette::Highlight).lighter(170) : QColor(Qt::white));
    maler.setPen(QPen(Qt::black, 1));
    maler.drawRect(geraet);
    feld.m_Anzeige = feld.m_Schrift;
    feld.m_Anzeige.CopyScaled(feld.m_Schrift, 100 * m_nMassstab);
    std::string text = feld.m_strMuster;
    if (feld.m_nStellen >= 1 && static_cast<int>(text.size()) > feld.m_nStellen) text.resize(static_cast<std::size_t>(feld.m_nStellen));
    int flags = feld.m_nAusrichtung + kEinstFeldText;
    if (feld.IstRahmen() && !IstTitel()) {
        flags = m_nArt == kKurzname && m_nNamenFlag == 0 ? kEinstNamenRahmenText : kEinstRahmenText;
    } else if (IstTitel()) {
        flags = feld.m_nAusrichtung + kEinstTitelText;
    }
    if (m_nArt == kWochentag && &feld == m_pRahmen) text = GetDayText();
    if (m_nArt == kWoche && &feld == m_pLinie) {
        text = m_bDatum ? LinguaText(6056, 1) : m_bKalenderWoche ? LinguaText(6048, 3) : LinguaText(6048, 2);
    }
    feld.m_Anzeige.DrawText(kontext, r, text, flags);
    if (!gewaehlt) return;
    // The tracker: a solid line with its handles outside.
    const int maske = GetHandleMask();
    for (int handle = 0; handle < 8; ++handle) {
        if ((maske & (1 << handle)) != 0) maler.fillRect(kontext.ZuGeraet(HandleRect(r, handle)), Qt::black);
    }
}

void CEinstView::DrawSample(CQtSchriftKontext& kontext)
{
    if (m_pRahmen == nullptr) return;
    QPainter& maler = *kontext.Maler();
    const int breite = m_pRahmen->m_nBreite;
    const int hoehe = m_pRahmen->m_nHoehe;
    const int faktor = m_nArt == kWochenStunde || m_nArt == kWoche ? 3 : 1;
    const int rechts = LogischeBreite() - 5 - (faktor - 1) * breite;
    const CRect box{rechts - breite, -5, rechts, -5 - hoehe};
    maler.fillRect(kontext.ZuGeraet(box), palette().color(QPalette::Button));
    maler.setPen(QPen(palette().color(QPalette::Dark), 1));
    maler.drawRect(kontext.ZuGeraet(box));
    for (int i = 1; i < m_nEditierbar && i < static_cast<int>(m_apFelder.size()); ++i) {
        CEinstFeld& feld = *m_apFelder[static_cast<std::size_t>(i)];
        if (!feld.IstGezeigt() || &feld == m_pLinie) continue;
        const CRect r{box.left + feld.m_nX, box.top + feld.m_nY, box.left + feld.m_nX + feld.m_nBreite,
                      box.top + feld.m_nY - feld.m_nHoehe};
        feld.m_Schrift.DrawText(kontext, r, feld.m_strMuster, feld.m_nAusrichtung + kEinstFeldText);
    }
}

void CEinstView::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.fillRect(rect(), palette().color(QPalette::Base));
    CQtSchriftKontext kontext(*this, &maler);
    // A new font or percentage gives a field its new height.
    if (MeasureFieldFonts(kontext)) LayoutFields();
    const int felder = std::min(static_cast<int>(m_apFelder.size()), std::max(1, m_nEditierbar));
    for (int i = 0; i < felder; ++i) {
        if (i != m_nSel) DrawField(kontext, *m_apFelder[static_cast<std::size_t>(i)], false);
    }
    if (m_nSel < felder) DrawField(kontext, *m_apFelder[static_cast<std::size_t>(m_nSel)], true);
    if (IstTitel()) {
        // Margin, page bottom and baseline.
        maler.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        const int grundlinie = -(2 * m_nClientHoehe / 3 + 10);
        maler.drawLine(kontext.ZuGeraet(CPoint{kRahmenLinks, 0}), kontext.ZuGeraet(CPoint{kRahmenLinks, -m_nClientHoehe}));
        maler.drawLine(kontext.ZuGeraet(CPoint{0, grundlinie}), kontext.ZuGeraet(CPoint{LogischeBreite(), grundlinie}));
        maler.drawLine(kontext.ZuGeraet(CPoint{0, -(m_nClientHoehe - 15)}),
                       kontext.ZuGeraet(CPoint{LogischeBreite(), -(m_nClientHoehe - 15)}));
    } else if ((m_nArt == kWochenStunde || m_nArt == kWoche) && m_pRahmen != nullptr) {
        // Three further columns beside the frame.
        maler.setPen(QPen(Qt::gray, 1, Qt::DashLine));
        CRect r = m_pRahmen->m_Logisch;
        const int w = r.right - r.left;
        for (int spalte = 1; spalte <= 3; ++spalte) {
            maler.drawRect(kontext.ZuGeraet(CRect{r.left + spalte * w, r.top, r.right + spalte * w, r.bottom}));
        }
    }
    DrawSample(kontext);
}

void SetEinstFormFabrik(EinstFormFabrik fabrik) { EinstFormMacher() = std::move(fabrik); }

std::unique_ptr<QWidget> MakeEinstForm(int editorArt, CEinstView& sicht)
{
    std::unique_ptr<QWidget> form;
    if (EinstFormMacher()) form = EinstFormMacher()(editorArt, sicht);
    // Without a maker, or for a kind without a form, the pane stays empty.
    if (!form) form = std::make_unique<QWidget>();
    return form;
}
