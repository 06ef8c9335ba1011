#include "grid/ui/groessendialog.h"

#include <algorithm>

#include <QCloseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QShowEvent>

#include "base/texttabelle.h"
#include "grid/ansichtseinstellungen_datei.h"
#include "grid/ui/vsflexgrid.h"

namespace {

constexpr int kTextDialog = 8089;

CRect AlsRect(const QRect& r)
{
    return CRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace

CDialogEx::CDialogEx(QWidget* parent) : QDialog(parent) {}

void CDialogEx::SetSection(std::string_view abschnitt, CVSFlexGrid* grid)
{
    m_strAbschnitt = abschnitt;
    m_pGrid = grid;
}

void CDialogEx::LoadPlacement(CRect& normal)
{
    m_Normal = normal;
    FensterKantenLaden(m_strAbschnitt, {}, m_Normal);
    normal = m_Normal;
}

void CDialogEx::SavePlacement() const
{
    FensterKantenSpeichern(m_strAbschnitt, {}, m_Normal);
}

void CDialogEx::LoadColumns()
{
    if (m_pGrid == nullptr) return;
    CSpaltenLayout layout(m_strAbschnitt);
    layout.Load(m_pGrid->GetCols(), m_aReihenfolge, m_aBreiten, kStandardBreite);
    m_nAnzahl = layout.GetAnzahl();
}

void CDialogEx::SaveColumns()
{
    if (m_pGrid == nullptr) return;
    CSpaltenLayout(m_strAbschnitt).Save(m_nAnzahl, m_aReihenfolge, m_aBreiten);
}

void CDialogEx::OnColumnMoved(int spalte, int position)
{
    SpalteVerschoben(m_aReihenfolge, m_nAnzahl, spalte, position);
}

void CDialogEx::OnColumnResized(int /*zeile*/, int spalte)
{
    if (m_pGrid == nullptr) return;
    const auto ende = m_aReihenfolge.begin() + m_nAnzahl;
    const auto position = std::find(m_aReihenfolge.begin(), ende, spalte);
    if (position == ende) return;
    m_aBreiten[static_cast<std::size_t>(position - m_aReihenfolge.begin())] = m_pGrid->GetColWidth(spalte);
    SaveColumns();
}

void CDialogEx::AlignRight(QWidget& control, int x)
{
    control.move(x - control.width(), control.y());
}

void CDialogEx::OnInitDialog()
{
    setWindowTitle(QString::fromStdString(LinguaText(kTextDialog)));
    CRect normal = AlsRect(geometry());
    LoadPlacement(normal);
    LoadColumns();
    setGeometry(m_Normal.left, m_Normal.top, m_Normal.right - m_Normal.left, m_Normal.bottom - m_Normal.top);
    if (m_pGrid != nullptr) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(m_nAnzahl); ++i) {
            m_pGrid->SetColWidth(m_aReihenfolge[i], m_aBreiten[i]);
        }
    }
}

void CDialogEx::showEvent(QShowEvent* ereignis)
{
    if (!m_bInitialisiert) {
        m_bInitialisiert = true;
        OnInitDialog();
    }
    QDialog::showEvent(ereignis);
}

void CDialogEx::NormalMerken()
{
    if (!m_bInitialisiert) return;
    const QRect g = geometry();
    if (g.height() >= kMinHoehe) {
        m_Normal = AlsRect(g);
        return;
    }
    // Too low: only the position is taken, the last kept size stays.
    const int breite = m_Normal.right - m_Normal.left;
    const int hoehe = m_Normal.bottom - m_Normal.top;
    m_Normal = CRect{g.left(), g.top(), g.left() + breite, g.top() + hoehe};
}

void CDialogEx::moveEvent(QMoveEvent* ereignis)
{
    NormalMerken();
    QDialog::moveEvent(ereignis);
}

void CDialogEx::resizeEvent(QResizeEvent* ereignis)
{
    if (ereignis->size().height() >= kMinHoehe) NormalMerken();  // lower sizes are not kept
    QDialog::resizeEvent(ereignis);
}

void CDialogEx::Speichern()
{
    SavePlacement();
    SaveColumns();
}

void CDialogEx::accept()
{
    Speichern();
    QDialog::accept();
}

void CDialogEx::closeEvent(QCloseEvent* ereignis)
{
    Speichern();
    QDialog::closeEvent(ereignis);  // ends the dialog with the cancel result
}
