#include "views/ui/entkoppelndlg.h"

#include <algorithm>
#include <array>
#include <string>

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "model/unt.h"
#include "model/untpuffer.h"

namespace {

constexpr int kSpalten = 4;
constexpr int kNummerSpalte = 3;  // hidden: the line's number in the buffer

using Zeile = std::array<std::string, kSpalten>;

Zeile LiesZeile(const CVSFlexGridEx& gitter, int zeile)
{
    Zeile z;
    for (int s = 0; s < kSpalten; ++s) z[static_cast<std::size_t>(s)] = gitter.GetTextMatrix(zeile, s);
    return z;
}

void SchreibeZeilen(CVSFlexGridEx& gitter, const std::vector<Zeile>& zeilen)
{
    gitter.SetRows(1 + static_cast<int>(zeilen.size()));
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        for (int s = 0; s < kSpalten; ++s) gitter.SetTextMatrix(static_cast<int>(i) + 1, s, zeilen[i][static_cast<std::size_t>(s)]);
    }
}

void Einrichten(CVSFlexGridEx& gitter)
{
    gitter.InitStandardStyle();
    gitter.SetRows(1);
    gitter.SetCols(kSpalten);
    gitter.SetFixedRows(1);
    gitter.SetFixedCols(0);
    gitter.SetSelectionMode(grid::kAuswahlListe);
    const std::array<std::pair<int, int>, 3> koepfe{{{6021, 1}, {6023, 1}, {6020, 1}}};
    for (int s = 0; s < kSpalten; ++s) gitter.SetColAlignment(s, grid::kLinks);
    for (std::size_t s = 0; s < koepfe.size(); ++s) {
        gitter.SetTextMatrix(0, static_cast<int>(s), LinguaText(koepfe[s].first, koepfe[s].second));
    }
    gitter.SetColWidth(kNummerSpalte, 0);
}

std::vector<int> Ausgewaehlt(const CVSFlexGridEx& gitter)
{
    std::vector<int> zeilen;
    for (int i = 0; i < gitter.GetSelectedRows(); ++i) {
        const int zeile = gitter.GetSelectedRow(i);
        if (zeile >= gitter.GetFixedRows()) zeilen.push_back(zeile);
    }
    return zeilen;
}

void AuswahlLoeschen(CVSFlexGridEx& gitter)
{
    for (int zeile = gitter.GetFixedRows(); zeile < gitter.GetRows(); ++zeile) gitter.SetIsSelected(zeile, false);
}

}  // namespace

CEntkoppelnDlg::CEntkoppelnDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("5015");
    setWindowTitle(QtText(LinguaText(6605, 1)));
    auto* haupt = new QVBoxLayout(this);
    m_pUeberschrift = new QLabel(this);
    m_pUeberschrift->setObjectName("18016");
    haupt->addWidget(m_pUeberschrift);
    m_pAlt = new CVSFlexGridEx(this);
    m_pAlt->setObjectName("18002");
    Einrichten(*m_pAlt);
    haupt->addWidget(m_pAlt, 1);
    auto* mitte = new QHBoxLayout;
    auto* neuKopf = new QLabel(QtText(LinguaText(61200, 2)), this);
    neuKopf->setObjectName("18074");
    m_pUmsetzen = new QPushButton(QString::fromUtf8("\u21C5"), this);
    m_pUmsetzen->setObjectName("18178");
    mitte->addWidget(neuKopf);
    mitte->addStretch(1);
    mitte->addWidget(m_pUmsetzen);
    haupt->addLayout(mitte);
    m_pNeu = new CVSFlexGridEx(this);
    m_pNeu->setObjectName("18003");
    Einrichten(*m_pNeu);
    haupt->addWidget(m_pNeu, 1);
    auto* knoepfe = new QHBoxLayout;
    m_pAlle = new QPushButton(QtText(LinguaText(61202, 1)), this);
    m_pAlle->setObjectName("18166");
    m_pOk = new QPushButton(QtText(LinguaText(9002, 1)), this);
    m_pOk->setObjectName("18098");
    auto* abbrechen = new QPushButton(QtText(LinguaText(9001, 1)), this);
    abbrechen->setObjectName("18099");
    for (QPushButton* knopf : {m_pAlle, m_pOk, abbrechen}) {
        knopf->setAutoDefault(false);
        knoepfe->addWidget(knopf);
    }
    haupt->addLayout(knoepfe);

    connect(m_pUmsetzen, &QPushButton::clicked, this, &CEntkoppelnDlg::OnUmsetzen);
    connect(m_pAlle, &QPushButton::clicked, this, &CEntkoppelnDlg::OnAlleEntkoppeln);
    connect(m_pOk, &QPushButton::clicked, this, &CEntkoppelnDlg::OnOK);
    connect(abbrechen, &QPushButton::clicked, this, [this] {
        Leeren();
        m_bFertig = true;
        done(QDialog::Rejected);
    });
    connect(m_pAlt, &CVSFlexGrid::doppelklick, this, &CEntkoppelnDlg::OnDblClickAlt);
    connect(m_pNeu, &CVSFlexGrid::doppelklick, this, &CEntkoppelnDlg::OnDblClickNeu);
    // A selection lives in one grid at a time.
    connect(m_pAlt, &CVSFlexGrid::klick, this, [this] {
        if (m_bEreignisse) AuswahlLoeschen(*m_pNeu);
    });
    connect(m_pNeu, &CVSFlexGrid::klick, this, [this] {
        if (m_bEreignisse) AuswahlLoeschen(*m_pAlt);
    });
    resize(460, 420);
}

CEntkoppelnDlg::~CEntkoppelnDlg() = default;

void CEntkoppelnDlg::SetUnt(CUnt* unt)
{
    m_pUnt = unt;
    m_pPuffer = std::make_unique<CUntPuffer>();
    if (unt != nullptr) m_pPuffer->Load(unt, 0);
    const std::string kopf = LinguaText(61200, 1) + "   " + LinguaText(19054, 2) + ": " +
                             std::to_string(unt != nullptr ? unt->m_nNummer : 0) + ", " + LinguaText(1000, 2) + ": " +
                             std::to_string(unt != nullptr ? unt->m_nStunden : 0);
    m_pUeberschrift->setText(QtText(kopf));
    FillAltGrid();
    m_pNeu->SetRows(1);
}

void CEntkoppelnDlg::FillAltGrid()
{
    std::vector<Zeile> zeilen;
    for (int i = 0; i < m_pPuffer->GetZeilenZahl(); ++i) {
        const CUntZeileText& text = *m_pPuffer->GetZeile(i);
        zeilen.push_back({text.m_strLehrer, text.m_strFach, text.m_strKlassen, std::to_string(i)});
    }
    SchreibeZeilen(*m_pAlt, zeilen);
}

void CEntkoppelnDlg::Verschieben(CVSFlexGridEx& von, CVSFlexGridEx& nach, const std::vector<int>& zeilen)
{
    std::vector<Zeile> bleiben;
    std::vector<Zeile> ziel;
    for (int z = nach.GetFixedRows(); z < nach.GetRows(); ++z) ziel.push_back(LiesZeile(nach, z));
    for (const int z : zeilen) {
        if (z >= von.GetFixedRows() && z < von.GetRows()) ziel.push_back(LiesZeile(von, z));
    }
    for (int z = von.GetFixedRows(); z < von.GetRows(); ++z) {
        if (std::ranges::find(zeilen, z) == zeilen.end()) bleiben.push_back(LiesZeile(von, z));
    }
    SchreibeZeilen(von, bleiben);
    SchreibeZeilen(nach, ziel);
}

void CEntkoppelnDlg::OnDblClickAlt()
{
    AuswahlLoeschen(*m_pAlt);
    AuswahlLoeschen(*m_pNeu);
    const int zeile = m_pAlt->GetMouseRow();
    if (zeile < m_pAlt->GetFixedRows()) return;
    Verschieben(*m_pAlt, *m_pNeu, {zeile});
}

void CEntkoppelnDlg::OnDblClickNeu()
{
    AuswahlLoeschen(*m_pAlt);
    AuswahlLoeschen(*m_pNeu);
    const int zeile = m_pNeu->GetMouseRow();
    if (zeile < m_pNeu->GetFixedRows()) return;
    Verschieben(*m_pNeu, *m_pAlt, {zeile});
}

void CEntkoppelnDlg::OnUmsetzen()
{
    const std::vector<int> alt = Ausgewaehlt(*m_pAlt);
    const std::vector<int> neu = Ausgewaehlt(*m_pNeu);
    m_bEreignisse = false;
    // The new grid's rows go back first, before the old grid's rows join it.
    if (!neu.empty()) Verschieben(*m_pNeu, *m_pAlt, neu);
    if (!alt.empty()) {
        // The rows that just came back stand after the old grid's own.
        Verschieben(*m_pAlt, *m_pNeu, alt);
    }
    AuswahlLoeschen(*m_pAlt);
    AuswahlLoeschen(*m_pNeu);
    m_bEreignisse = true;
}

std::vector<int> CEntkoppelnDlg::Nummern(const CVSFlexGridEx& gitter)
{
    std::vector<int> nummern;
    for (int z = gitter.GetFixedRows(); z < gitter.GetRows(); ++z) {
        const std::string text = gitter.GetTextMatrix(z, kNummerSpalte);
        if (!text.empty()) nummern.push_back(std::stoi(text));
    }
    return nummern;
}

void CEntkoppelnDlg::Leeren()
{
    m_aBleiben.clear();
    m_aNeu.clear();
}

void CEntkoppelnDlg::OnAlleEntkoppeln()
{
    Leeren();
    m_bFertig = true;
    done(kAlleEntkoppeln);
}

void CEntkoppelnDlg::OnOK()
{
    m_aBleiben = Nummern(*m_pAlt);
    m_aNeu = Nummern(*m_pNeu);
    m_bFertig = true;
    done(QDialog::Accepted);
}

void CEntkoppelnDlg::closeEvent(QCloseEvent* event)
{
    if (!m_bFertig) {
        OnOK();
        event->accept();
        return;
    }
    QDialog::closeEvent(event);
}
