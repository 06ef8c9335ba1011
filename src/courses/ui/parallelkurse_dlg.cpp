#include "courses/ui/parallelkurse_dlg.h"

#include <cstdio>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QResizeEvent>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/nachfrage.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "courses/kursstud_fenster.h"
#include "courses/kursstud_kern.h"
#include "courses/parallelkurse.h"
#include "grid/griderweiterung.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "model/dbaktionsklammer.h"
#include "model/kurs.h"
#include "model/untdatenbank.h"

namespace {

constexpr int kPkAnsichten = 3;
constexpr int kPkAktion = 28;
constexpr int kPkKeineAuswahl = 40263;
constexpr int kPkRandUnten = 8;
constexpr int kPkRandHaken = 40;
constexpr int kPkRandGrid = 70;

}  // namespace

CParallelKurseDlg::CParallelKurseDlg(const std::vector<CKurs*>& kurse, QWidget* parent)
    : QDialog(parent),
      m_pKern(std::make_unique<CParallelkurse>(kurse)),
      m_pNachfrage(std::make_unique<CNachfrage>(0, 48)),
      m_pGrid(new CVSFlexGridEx(this)),
      m_pWahlen(new QCheckBox(this))
{
    m_pKern->SetNachfrage(m_pNachfrage.get());
    setWindowTitle(QtText(LinguaText(40214, 1)));
    m_pWahlen->setText(QtText(LinguaText(40214, 2)));
    m_pWahlen->setObjectName(QString::number(kWahlenId));
    m_pGrid->setObjectName(QString::number(kGridId));
    const CHApp* app = CHApp::Get();
    m_pWahlen->setChecked(app != nullptr &&
                          app->GetSettingInt(CParallelkurse::kSektion, CParallelkurse::kSchluesselWahlen, 0, kPkAnsichten) != 0);
    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(QtText(LinguaText(9002, 1)), QDialogButtonBox::AcceptRole);
    knoepfe->addButton(QtText(LinguaText(9001, 1)), QDialogButtonBox::RejectRole);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_pKnoepfe = knoepfe;

    CVSFlexGridEx& g = *m_pGrid;
    g.SetAllowUserResizing(1);
    g.SetExplorerBar(grid::kKopfSortieren | grid::kKopfSortMarke);
    g.SetEditable(1);
    g.SetCols(6);
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetColAlignment(0, grid::kLinks);
    g.SetColAlignment(5, grid::kLinks);
    const std::vector<std::string> koepfe{LinguaText(6023, 1), LinguaText(6521, 3), LinguaText(6055, 4),
                                          LinguaText(40215, 1), LinguaText(40215, 2), std::string()};
    for (int s = 0; s < 6; ++s) g.SetTextMatrix(0, s, koepfe[static_cast<std::size_t>(s)]);
    connect(&g, &CVSFlexGrid::vorBearbeiten, this,
            [](int, int spalte, bool& abbrechen) { abbrechen = abbrechen || spalte != kSpalteNeu; });
    connect(&g, &CVSFlexGrid::pruefeBearbeitung, this, [this](int, int, bool& abbrechen) {
        if (!kursstud::PruefeSchuelerzahl(m_pGrid->GetEditText()).has_value()) {
            ShowMeldungKurz(CParallelkurse::kMeldungAnzahl);
            abbrechen = true;
        }
    });
    connect(&g, &CVSFlexGrid::nachBearbeiten, this, [this](int zeile, int spalte) {
        auto* gruppe = static_cast<CParallelkursGruppe*>(const_cast<void*>(CGridErweiterung::GetRowDataPtr(*m_pGrid, zeile)));
        if (gruppe == nullptr || spalte != kSpalteNeu) return;
        gruppe->m_nNeu = kursstud::PruefeSchuelerzahl(m_pGrid->GetTextMatrix(zeile, spalte)).value_or(0);
        m_pGrid->SetTextMatrix(zeile, spalte, std::to_string(gruppe->m_nNeu));
    });

    int l = 200;
    int o = 200;
    int r = 600;
    int u = 600;
    if (app != nullptr && !QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier)) {
        const std::string lage = app->GetSettingString(CParallelkurse::kSektion, CParallelkurse::kSchluesselGroesse, "", kPkAnsichten);
        if (std::sscanf(lage.c_str(), "%d,%d,%d,%d", &l, &o, &r, &u) != 4) {
            l = 200;
            o = 200;
            r = 600;
            u = 600;
        }
    }
    setGeometry(l, o, std::max(r - l, 200), std::max(u - o, 150));
}

CParallelKurseDlg::~CParallelKurseDlg()
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return;
    app->WriteSettingInt(CParallelkurse::kSektion, CParallelkurse::kSchluesselWahlen, m_pWahlen->isChecked() ? 1 : 0,
                         kPkAnsichten);
    const QRect lage = geometry();
    const std::string text = std::to_string(lage.left()) + "," + std::to_string(lage.top()) + "," +
                             std::to_string(lage.right()) + "," + std::to_string(lage.bottom());
    app->WriteSettingString(CParallelkurse::kSektion, CParallelkurse::kSchluesselGroesse, text, kPkAnsichten);
}

void CParallelKurseDlg::AddGruppe(CKurs& kurs) { m_pKern->AddGruppe(kurs); }

bool CParallelKurseDlg::HatGruppen() const { return !m_pKern->Gruppen().empty(); }

void CParallelKurseDlg::Fuellen()
{
    CVSFlexGridEx& g = *m_pGrid;
    const auto& gruppen = m_pKern->Gruppen();
    g.SetRows(static_cast<int>(gruppen.size()) + 1);
    for (std::size_t i = 0; i < gruppen.size(); ++i) {
        const int zeile = static_cast<int>(i) + 1;
        const std::vector<std::string> zellen = CParallelkurse::Zeile(*gruppen[i]);
        for (int s = 0; s < 6; ++s) g.SetTextMatrix(zeile, s, zellen[static_cast<std::size_t>(s)]);
        CGridErweiterung::SetRowDataPtr(g, zeile, gruppen[i].get());
    }
    g.AutoSize(0, 5);
}

bool CParallelKurseDlg::Apply(const CKla* klasse, int jahrgang, CUndoStapel& undo)
{
    return m_pKern->Ausfuehren(m_pWahlen->isChecked(), klasse, jahrgang, undo);
}

void CParallelKurseDlg::resizeEvent(QResizeEvent* ereignis)
{
    QDialog::resizeEvent(ereignis);
    const int breite = width();
    const int hoehe = height();
    const QSize knopf = m_pKnoepfe->sizeHint();
    m_pKnoepfe->setGeometry(breite - knopf.width() - kPkRandUnten, hoehe - kPkRandUnten - knopf.height(), knopf.width(),
                            knopf.height());
    const QSize haken = m_pWahlen->sizeHint();
    m_pWahlen->setGeometry(kPkRandUnten, hoehe - kPkRandHaken - haken.height(), breite - 2 * kPkRandUnten, haken.height());
    m_pGrid->setGeometry(0, 0, breite, std::max(hoehe - kPkRandGrid, 0));
}

void ParallelKurseAusfuehren(QWidget* parent, const std::vector<CKurs*>& kurse, const CGridKern& kursGrid,
                             CFensterKursStud& fenster, const std::function<void()>& neuLaden)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CParallelKurseDlg dlg(kurse, parent);
    for (int i = 0; i < kursGrid.GetSelectedRows(); ++i) {
        const int index = CGridErweiterung::GetRowDataInt(kursGrid, kursGrid.GetSelectedRow(i));
        if (index < 0 || index >= static_cast<int>(kurse.size())) continue;
        CKurs* kurs = kurse[static_cast<std::size_t>(index)];
        if (kurs->m_nMarke != 1) dlg.AddGruppe(*kurs);
    }
    QApplication::restoreOverrideCursor();
    if (!dlg.HatGruppen()) {
        ShowMeldungKurz(kPkKeineAuswahl);
        return;
    }
    dlg.Fuellen();
    if (dlg.exec() != QDialog::Accepted) return;
    const CDbAktionsKlammer aktion(kPkAktion);
    if (dlg.Apply(fenster.m_pKlasse, fenster.m_nJahrgang, fenster.m_Undo)) neuLaden();
}
