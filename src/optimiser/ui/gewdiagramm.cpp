#include "optimiser/ui/gewdiagramm.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "grid/ui/vsflexgrid.h"
#include "model/opteinstellungen.h"
#include "optimiser/gewichtung.h"

namespace {

constexpr int kDiagOben = 50;
constexpr int kDiagUnten = 40;
constexpr int kAnalyseNrBreite = 250;    // twips
constexpr int kAnalyseTextBreite = 5000;  // twips

QRect DiagKasten(int links, int oben, int rechts, int unten) { return {links, oben, rechts - links, unten - oben}; }

}  // namespace

// ---- Analysis dialog -------------------------------------------------------------

CGewAnalyse::CGewAnalyse(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QtText(LinguaText(12844, 1)));
    setModal(false);
    m_pKopf = new QLabel(this);
    m_pGrid = new CVSFlexGrid(this);
    m_pOk = new QPushButton(QtText(LinguaText(9002, 1)), this);
    connect(m_pOk, &QPushButton::clicked, this, &QDialog::reject);
    resize(520, 320);
}

void CGewAnalyse::Analysieren(const CGewStufen& stufen)
{
    m_aStufen = stufen;
    m_nHinweise = GewAnalyse(m_aStufen, TheOptEinstellungen().m_strGewichte);
}

void CGewAnalyse::Fuellen()
{
    const std::vector<CGewHinweisZeile> zeilen = GewHinweisZeilen(m_nHinweise, m_aStufen);
    CVSFlexGrid& grid = *m_pGrid;
    grid.SetCols(2);
    grid.SetRows(static_cast<int>(zeilen.size()) + 1);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    grid.SetTextMatrix(0, 0, LinguaText(11557, 2));
    grid.SetTextMatrix(0, 1, LinguaText(11557, 3));
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        grid.SetTextMatrix(static_cast<int>(i) + 1, 0, zeilen[i].m_strNr);
        grid.SetTextMatrix(static_cast<int>(i) + 1, 1, zeilen[i].m_strText);
    }
    if (zeilen.empty()) {
        grid.SetColWidth(0, kAnalyseNrBreite);
        grid.SetColWidth(1, kAnalyseTextBreite);
    } else {
        grid.AutoSize(0, 1);
    }
    m_pKopf->setText(QtText(LinguaText(12846, 1) + " " + LinguaText(12846, 2)));
    m_pOk->setText(QtText(LinguaText(9002, 1)));
    grid.Refresh();
}

void CGewAnalyse::Anordnen()
{
    const QSize groesse = m_pOk->sizeHint();
    m_pOk->setGeometry(width() - 10 - groesse.width(), height() - 10 - groesse.height(), groesse.width(), groesse.height());
    m_pKopf->setGeometry(10, 10, width() - 20, 30);
    m_pGrid->setGeometry(10, 50, std::max(width() - 20, 0), std::max(height() - 90, 0));
}

bool CGewAnalyse::event(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::WindowActivate) {
        Analysieren(m_aStufen);
        Fuellen();
        Anordnen();
    }
    return QDialog::event(ereignis);
}

void CGewAnalyse::resizeEvent(QResizeEvent* ereignis)
{
    QDialog::resizeEvent(ereignis);
    Anordnen();
    Fuellen();
}

// ---- Chart page ------------------------------------------------------------------

CGewDiagramm::CGewDiagramm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QtText(gewichtung::kDiagrammSeite));
    setWindowTitle(QStringLiteral("Analyse"));
    m_pDetails = new QPushButton(QtText(LinguaText(9067, 1)), this);
    connect(m_pDetails, &QPushButton::clicked, this, &CGewDiagramm::OnDetails);
    m_aStufen = GewStufenZaehlen(TheOptEinstellungen().m_strGewichte);
}

CGewDiagramm::~CGewDiagramm() = default;

void CGewDiagramm::OnDetails()
{
    if (m_pAnalyse == nullptr) m_pAnalyse = new CGewAnalyse(this);
    m_pAnalyse->Analysieren(m_aStufen);
    m_pAnalyse->Fuellen();
    m_pAnalyse->show();
    m_pAnalyse->raise();
}

void CGewDiagramm::paintEvent(QPaintEvent* /*ereignis*/)
{
    m_pDetails->setText(QtText(LinguaText(9067, 1)));
    m_aStufen = GewStufenZaehlen(TheOptEinstellungen().m_strGewichte);

    QPainter maler(this);
    const QRect innen = rect().adjusted(1, 1, -1, -1);
    maler.fillRect(innen, Qt::white);
    maler.setPen(Qt::black);
    maler.drawRect(innen.adjusted(0, 0, -1, -1));
    maler.translate(innen.topLeft());
    const int w = innen.width();
    const int h = innen.height();
    const int l = w / 7;
    const int g = w / 14;
    const int grund = h - kDiagUnten;
    const int ch = h - 90;
    const QSize knopf = m_pDetails->sizeHint();
    m_pDetails->setGeometry(innen.left() + w - 10 - knopf.width(), innen.top() + 10, knopf.width(), knopf.height());
    if (ch <= 0 || l <= 0) return;

    const int skala = GewSkala(m_aStufen);
    const int k = skala / 5;
    maler.setFont(QFont(QStringLiteral("Arial"), 10));
    maler.setPen(QColor(200, 200, 200));
    for (int j = 0; j < k; ++j) {
        const int y = kDiagOben + 1 + j * (ch / k);
        maler.drawLine(g, y, g + 6 * l, y);
    }
    for (int i = 0; i < gewanalyse::kStufen; ++i) {
        const int hoehe = GewBalkenHoehe(m_aStufen[static_cast<std::size_t>(i)], ch, skala);
        const int rechts = l + 10 + i * l;
        maler.fillRect(DiagKasten(rechts - 20, grund - hoehe, rechts, grund), QColor(100, 100, 255));
        maler.setPen(Qt::black);
        maler.drawText(DiagKasten(rechts - 20, grund + 20, rechts, grund + 38), Qt::AlignCenter, QString::number(i));
        maler.drawText(DiagKasten(rechts - 20, grund - hoehe - 17, rechts, grund - hoehe - 2), Qt::AlignCenter,
                       QString::number(m_aStufen[static_cast<std::size_t>(i)]));
    }
    maler.setPen(Qt::black);
    maler.drawLine(g, grund, g, kDiagOben);
    maler.drawText(DiagKasten(0, kDiagOben / 3, l, kDiagOben), Qt::AlignCenter, QtText(LinguaText(12845, 1)));
    for (int j = 0; j < k; ++j) {
        const int y = kDiagOben + j * (ch / k);
        maler.drawLine(g - 2, y + 1, g + 3, y + 1);
        maler.drawText(DiagKasten(0, y - 10, g, y + 10), Qt::AlignCenter, QString::number(skala - 5 * j));
    }
    maler.drawLine(g - 2, grund, g + 6 * l, grund);
    maler.drawText(DiagKasten(0, grund - 10, g, grund + 10), Qt::AlignCenter, QStringLiteral("0"));
    maler.drawText(DiagKasten(0, grund + 3, 2 * l, grund + 20), Qt::AlignCenter, QtText(LinguaText(2900, 2)));
    maler.drawText(DiagKasten(5 * l, grund + 3, 7 * l, grund + 20), Qt::AlignCenter, QtText(LinguaText(2900, 3)));
}
