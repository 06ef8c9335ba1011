#include "interfaces/other/ui/masterlistdlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>

#include <algorithm>

#include "base/programm.h"
#include "base/texttabelle.h"
#include "base/ui/kleinedialoge.h"
#include "base/ui/qttext.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "input/erfregeln.h"
#include "model/aliassuche.h"

namespace {

constexpr int kSpalteCode = 0;
constexpr int kSpalteKurzname = 1;
constexpr int kSpalteName = 2;
constexpr int kSpalteIrisch = 3;
constexpr int kSpalten = 4;
constexpr int kEditierbar = 2;  // keyboard and mouse
constexpr int kRandKnopf = 8;
constexpr int kRandHaken = 40;
constexpr int kRandGrid = 60;

bool Oeffnen()
{
    bool ok = false;
    OpenMasterSubjectsDialog(QApplication::activeWindow(), &ok);
    return ok;
}

// The widget's bottom edge `abstand` pixels above the bottom of the client
// area.
void UntenAusrichten(QWidget& widget, int hoehe, int abstand)
{
    widget.move(widget.x(), hoehe - abstand - widget.height());
}

}  // namespace

CMasterSubjectsDlg::CMasterSubjectsDlg(QWidget* parent) : QDialog(parent)
{
    m_pGrid = new CVSFlexGridEx(this);
    m_pGrid->setObjectName(QStringLiteral("grid"));
    m_pGrid->InitStandardStyle();
    m_pUeberschreiben = new QCheckBox(this);
    m_pUeberschreiben->setObjectName(QStringLiteral("kurznamenueberschreiben"));
    m_pOk = new QPushButton(this);
    m_pOk->setObjectName(QStringLiteral("ok"));
    m_pOk->setDefault(true);
    m_pAbbrechen = new QPushButton(this);
    m_pAbbrechen->setObjectName(QStringLiteral("abbrechen"));
    m_pAbbrechen->setAutoDefault(false);
    connect(m_pOk, &QPushButton::clicked, this, &CMasterSubjectsDlg::accept);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &CMasterSubjectsDlg::reject);
    connect(m_pGrid, &CVSFlexGrid::vorBearbeiten, this,
            [this](int zeile, int spalte, bool& abbrechen) { OnBeforeEdit(zeile, spalte, abbrechen); });
    connect(m_pGrid, &CVSFlexGrid::pruefeBearbeitung, this,
            [this](int zeile, int spalte, bool& abbrechen) { OnValidateEdit(zeile, spalte, abbrechen); });
    resize(600, 400);
}

CMasterSubjectsDlg::~CMasterSubjectsDlg() = default;

void CMasterSubjectsDlg::OnInitDialog()
{
    if (m_bInitialisiert) return;
    m_bInitialisiert = true;
    setWindowTitle(QtText(LinguaText(41520, 1)));
    m_pOk->setText(QtText(LinguaText(9002, 1)));
    m_pAbbrechen->setText(QtText(LinguaText(9001, 1)));
    m_pUeberschreiben->setText(QtText(LinguaText(41520, 3)));
    m_pUeberschreiben->adjustSize();
    m_pOk->adjustSize();
    m_pAbbrechen->adjustSize();

    CVSFlexGridEx& grid = *m_pGrid;
    grid.SetRedraw(0);
    grid.SetEditable(kEditierbar);
    grid.SetCols(kSpalten);
    grid.SetRows(static_cast<int>(m_Liste.Eintraege().size()) + 1);
    grid.SetFixedCols(0);
    grid.SetFixedRows(1);
    grid.SetSelectionMode(grid::kAuswahlListe);
    grid.SetTextMatrix(0, kSpalteCode, LinguaText(40318, 2));
    grid.SetTextMatrix(0, kSpalteKurzname, LinguaText(1001, 1));
    grid.SetTextMatrix(0, kSpalteName, LinguaText(1002, 1));
    grid.SetTextMatrix(0, kSpalteIrisch, LinguaText(41521, 1));
    FillGrid();
    grid.AutoSize(kSpalteCode, kSpalteIrisch);
    grid.SetRedraw(1);
    m_pUeberschreiben->setGeometry(8, 0, m_pUeberschreiben->width(), m_pUeberschreiben->height());
    m_pOk->move(8, 0);
    m_pAbbrechen->move(16 + m_pOk->width(), 0);
    resizeEvent(nullptr);
}

void CMasterSubjectsDlg::FillGrid()
{
    CVSFlexGridEx& grid = *m_pGrid;
    int zeile = 1;
    for (const auto& eintrag : m_Liste.Eintraege()) {
        grid.SetRowDataPtr(zeile, eintrag.get());
        grid.SetTextMatrix(zeile, kSpalteCode, eintrag->m_strCode);
        grid.SetTextMatrix(zeile, kSpalteKurzname, eintrag->m_strKurzname);
        grid.SetTextMatrix(zeile, kSpalteName, eintrag->m_strName);
        grid.SetTextMatrix(zeile, kSpalteIrisch, eintrag->m_strIrischerName);
        grid.SetIsSelected(zeile, FindElementByAliasName('F', eintrag->m_strCode) != nullptr);
        ++zeile;
    }
}

void CMasterSubjectsDlg::showEvent(QShowEvent* ereignis)
{
    OnInitDialog();
    QDialog::showEvent(ereignis);
}

void CMasterSubjectsDlg::resizeEvent(QResizeEvent* ereignis)
{
    if (ereignis != nullptr) QDialog::resizeEvent(ereignis);
    if (!m_bInitialisiert) return;
    const int hoehe = height();
    UntenAusrichten(*m_pOk, hoehe, kRandKnopf);
    UntenAusrichten(*m_pAbbrechen, hoehe, kRandKnopf);
    UntenAusrichten(*m_pUeberschreiben, hoehe, kRandHaken);
    m_pGrid->setGeometry(0, m_pGrid->y(), width(), std::max(hoehe - kRandGrid - m_pGrid->y(), 0));
}

CMasterSubject* CMasterSubjectsDlg::EintragInZeile(int zeile) const
{
    const void* daten = m_pGrid->GetRowDataPtr(zeile);
    for (const auto& eintrag : m_Liste.Eintraege()) {
        if (eintrag.get() == daten) return eintrag.get();
    }
    return nullptr;
}

void CMasterSubjectsDlg::OnBeforeEdit(int /*zeile*/, int spalte, bool& abbrechen) const
{
    if (spalte != kSpalteKurzname) abbrechen = true;
}

void CMasterSubjectsDlg::OnValidateEdit(int zeile, int spalte, bool& abbrechen)
{
    const std::string text = m_pGrid->GetEditText();
    if (text.empty()) {
        abbrechen = true;
        return;
    }
    if (spalte != kSpalteKurzname) return;
    if (CMasterSubject* eintrag = EintragInZeile(zeile); eintrag != nullptr) eintrag->m_strKurzname = text;
}

bool CMasterSubjectsDlg::KurznameFragen(std::string& kurzname, const std::string& name)
{
    CKurznameDlg dialog(this, LinguaText(41020, 1));
    dialog.m_strKurzname = kurzname;
    dialog.m_strLangname = name;
    dialog.m_bLangGesperrt = true;
    if (dialog.exec() != QDialog::Accepted) return false;
    kurzname = dialog.m_strKurzname;
    return true;
}

void CMasterSubjectsDlg::ApplySubject(CMasterSubject& eintrag)
{
    ApplyMasterSubject(eintrag, m_bKurznamenUeberschreiben,
                       [this](std::string& kurz, const std::string& name) { return KurznameFragen(kurz, name); });
}

void CMasterSubjectsDlg::ApplyNonClassContact(CMasterSubject& eintrag)
{
    ApplyMasterNonClassContact(eintrag, m_bKurznamenUeberschreiben,
                               [this](std::string& kurz, const std::string& name) { return KurznameFragen(kurz, name); });
}

void CMasterSubjectsDlg::accept()
{
    m_bKurznamenUeberschreiben = m_pUeberschreiben->isChecked();
    const int anzahl = m_pGrid->GetSelectedRows();
    for (int i = 0; i < anzahl; ++i) {
        CMasterSubject* eintrag = EintragInZeile(m_pGrid->GetSelectedRow(i));
        if (eintrag == nullptr) continue;
        if (eintrag->IsNonClassContact()) {
            ApplyNonClassContact(*eintrag);
        } else {
            ApplySubject(*eintrag);
        }
    }
    QDialog::accept();
}

int OpenMasterSubjectsDialog(QWidget* parent, bool* ok)
{
    CMasterSubjectsDlg dialog(parent);
    if (const int geladen = dialog.Load(); geladen != 0) return geladen;
    const int ergebnis = dialog.exec();
    if (ok != nullptr) *ok = ergebnis == QDialog::Accepted;
    return 0;
}

void IrlMasterListAnmelden() { TheDienste().SetFn<IrlMasterListHaken>(&Oeffnen); }
