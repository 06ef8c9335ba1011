#include "planning/ui/meldungendlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/helferqt.h"
#include "base/ui/qttext.h"
#include "grid/spaltenlayout.h"
#include "grid/ui/griddruck.h"
#include "grid/ui/vsflexgridex.h"
#include "planning/meldliste.h"
#include "planning/meldungen.h"

namespace {

QPushButton* MeldKnopf(QWidget& form, int id)
{
    auto* knopf = new QPushButton(&form);
    knopf->setObjectName(QString::number(id));
    return knopf;
}

QLabel* MeldZeile(QWidget& form, int id)
{
    auto* zeile = new QLabel(&form);
    zeile->setObjectName(QString::number(id));
    return zeile;
}

}  // namespace

CMeldControls::CMeldControls(QWidget& form, bool knoepfe)
{
    grid = new CVSFlexGridEx(&form);
    grid->setObjectName(QString::number(kGrid));
    fehler = MeldZeile(form, kFehler);
    hinweise = MeldZeile(form, kHinweise);
    kasten = new QCheckBox(&form);
    kasten->setObjectName(QString::number(kKasten));
    druck = MeldKnopf(form, kDruck);
    auto* zaehler = new QVBoxLayout;
    zaehler->addWidget(fehler);
    zaehler->addWidget(hinweise);
    auto* unten = new QHBoxLayout;
    unten->addLayout(zaehler);
    unten->addWidget(kasten, 1);
    unten->addWidget(druck);
    if (knoepfe) {
        ok = MeldKnopf(form, kOk);
        abbrechen = MeldKnopf(form, kAbbrechen);
        unten->addWidget(ok);
        unten->addWidget(abbrechen);
    }
    // The grid takes the client area above the controls.
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(grid, 1);
    layout->addLayout(unten);
}

void CMeldControls::FillGrid(const CMeldungen& meldungen)
{
    const CMeldListe liste = MeldListeAus(meldungen);
    CVSFlexGridEx& g = *grid;
    g.InitStandardStyle();
    g.SetRows(static_cast<int>(liste.zeilen.size()) + 1);
    g.SetFixedCols(1);
    g.SetFixedRows(1);
    g.SetCols(2);
    g.SetProp88(true);
    g.SetColAlignment(-1, 1);
    g.SetTextMatrix(0, 0, liste.nrKopf);
    g.SetTextMatrix(0, 1, liste.textKopf);
    const std::uint32_t farbe = MeldFehlerFarbe();
    for (std::size_t i = 0; i < liste.zeilen.size(); ++i) {
        const CMeldZeile& zeile = liste.zeilen[i];
        const int z = static_cast<int>(i) + 1;
        g.SetTextMatrix(z, 0, zeile.nummer);
        if (zeile.fehler) g.SetCell(grid::Zelle::Hintergrund, z, 0, z, 0, CGridWert(static_cast<std::int32_t>(farbe)));
        g.SetTextMatrix(z, 1, zeile.text);
    }
    g.AutoSize(0, 1);
    fehler->setText(QtText(liste.fehlerZeile));
    hinweise->setText(QtText(liste.hinweisZeile));
    kasten->setText(QtText(liste.kastenText));
    if (liste.kastenAn) kasten->setChecked(true);
}

void CMeldControls::InitControls(const CMeldungen& meldungen)
{
    if (ok != nullptr) ok->setText(QtText(LinguaText(9002, 1)));
    druck->setText(QtText(LinguaText(8087, 1)));
    FillGrid(meldungen);
    grid->SetEditable(0);
}

void CMeldControls::Drucken(std::string_view dokument, bool strg)
{
    if (strg) {
        CopyToClipboard(GridCopyText(*grid, '\t', false), 0);
        return;
    }
    GridPrint(*grid, dokument);
}

CMeldungenDlg::CMeldungenDlg(CMeldungen& meldungen, int modus, QWidget* parent)
    : QDialog(parent), m_Meldungen(meldungen), m_Controls(*this, true)
{
    resize(560, 360);
    m_Controls.InitControls(meldungen);
    if ((modus & 1) != 0) {
        m_Controls.abbrechen->setText(QtText(LinguaText(9001, 1)));
        m_Controls.ok->setEnabled(meldungen.GetFehler() == 0);
    } else {
        // OK alone, where "Abbrechen" was
        m_Controls.abbrechen->hide();
    }
    setWindowTitle(QtText(LinguaText(meldungen.GetUeberschrift(), 1)));
    // Enter confirms the list; the print button is pressed only when chosen.
    m_Controls.ok->setDefault(true);
    m_Controls.druck->setAutoDefault(false);
    m_Controls.grid->setFocus();
    connect(m_Controls.ok, &QPushButton::clicked, this, &CMeldungenDlg::OnOk);
    connect(m_Controls.abbrechen, &QPushButton::clicked, this, [this] { done(2); });
    connect(m_Controls.druck, &QPushButton::clicked, this, [this] {
        m_Controls.Drucken(LinguaText(11557, 1), (QApplication::keyboardModifiers() & Qt::ControlModifier) != 0);
    });
}

void CMeldungenDlg::OnOk()
{
    MeldListeOk(m_Meldungen, m_Controls.kasten->isChecked());
    done(1);
}

int CMeldungenDlg::Zeigen(CMeldungen& meldungen, int modus)
{
    CMeldungenDlg dlg(meldungen, modus, QApplication::activeWindow());
    const int ergebnis = dlg.exec();
    // Closing the window otherwise counts as "Abbrechen".
    return ergebnis == 1 ? 1 : 2;
}

CMeldDlg::CMeldDlg(QWidget* parent) : QWidget(parent), m_Controls(*this, false)
{
    connect(m_Controls.druck, &QPushButton::clicked, this, [this] {
        m_Controls.Drucken(LinguaText(11577, 1), (QApplication::keyboardModifiers() & Qt::ControlModifier) != 0);
    });
}

void CMeldDlg::OnInitialUpdate()
{
    const CMeldungen& meldungen = TheMeldungen();
    m_Controls.InitControls(meldungen);
    if (QWidget* rahmen = parentWidget()) rahmen->setWindowTitle(QtText(LinguaText(meldungen.GetUeberschrift(), 1)));
}

void CMeldDlg::Fuellen() { m_Controls.FillGrid(TheMeldungen()); }

void MeldDialogAnmelden() { SetMeldungenDialog(&CMeldungenDlg::Zeigen); }

void MeldDialogAbmelden() { SetMeldungenDialog(nullptr); }
