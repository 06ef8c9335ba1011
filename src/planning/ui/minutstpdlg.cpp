#include "planning/ui/minutstpdlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/meldung.h"
#include "grid/ui/vsflexgrid.h"
#include "model/zeitraster.h"
#include "planning/minutstp.h"
#include "planning/minutstpdialoge.h"
#include "planning/ui/plandlgtexte.h"

namespace {

class CMinutStpDialogeQt final : public IMinutStpDialoge {
public:
    bool MinutenStundenplan(bool& minutenModus) override
    {
        CMinutStpDlg dialog(minutenModus, QApplication::activeWindow());
        if (dialog.exec() != QDialog::Accepted) return false;
        minutenModus = dialog.IsMinutenModus();
        return true;
    }
};

// The edits of the six values: id, the value, the id and text of its label.
struct SMinutZeitrasterEdit {
    int id;
    CMinutZeitraster::Wert wert;
    int labelId;
    int text;
    int zeile;
};
constexpr SMinutZeitrasterEdit kMinutZeitrasterEdits[] = {
    {10409, CMinutZeitraster::kStdLaenge, 10410, 16218, 1}, {10412, CMinutZeitraster::kKlaPause, 10413, 6030, 1},
    {10414, CMinutZeitraster::kLePause, 10415, 6031, 1},     {10416, CMinutZeitraster::kRaumPause, 10417, 6032, 1},
    {10418, CMinutZeitraster::kKlaPauseMax, 10419, 16218, 2}, {10420, CMinutZeitraster::kWegezeit, 10421, 16218, 3},
};

}  // namespace

// ---- switch -------------------------------------------------------------------

CMinutStpDlg::CMinutStpDlg(bool minutenModus, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QtLinguaText(16131, 3));
    auto* layout = new QVBoxLayout(this);
    m_pMinuten = PlanId(new QCheckBox(QtLinguaText(16131, 3), this), 10401);
    m_pMinuten->setChecked(minutenModus);
    auto* zeitraster = PlanId(new QPushButton(QtLinguaText(16210, 3), this), 10422);
    auto* umstellung = PlanId(new QPushButton(QtLinguaText(16216, 1), this), 10402);
    layout->addWidget(m_pMinuten);
    layout->addWidget(zeitraster);
    layout->addWidget(umstellung);
    layout->addWidget(PlanDlgKnoepfe(*this, QtLinguaText(9002)));
    connect(zeitraster, &QPushButton::clicked, this, &CMinutStpDlg::OnZeitraster);
    connect(umstellung, &QPushButton::clicked, this, &CMinutStpDlg::OnUmstellung);
}

bool CMinutStpDlg::IsMinutenModus() const { return m_pMinuten->isChecked(); }

void CMinutStpDlg::OnZeitraster()
{
    CMinutZeitrasterDlg dialog(this);
    dialog.exec();
    m_pMinuten->setChecked(true);
}

void CMinutStpDlg::OnUmstellung()
{
    CUmstellungDlg dialog(this);
    if (dialog.exec() == QDialog::Accepted) TheMinutStp().Convert();
    // a cancelled conversion leaves nothing converting
    TheMinutStp().m_bUmstellen = false;
    m_pMinuten->setChecked(CMinutStp::IstMinutenModus());
}

// ---- kind of conversion ---------------------------------------------------

CUmstellungDlg::CUmstellungDlg(QWidget* parent) : QDialog(parent)
{
    TheMinutStp().m_nUmstellArt = 0;
    setWindowTitle(QtLinguaText(16216, 1));
    auto* layout = new QVBoxLayout(this);
    auto* gruppe = PlanId(new QGroupBox(QtLinguaText(16216, 2), this), 10404);
    auto* gruppenLayout = new QVBoxLayout(gruppe);
    m_pArtA = PlanId(new QRadioButton(QtLinguaText(16216, 3), gruppe), 10405);
    m_pArtB = PlanId(new QRadioButton(QtLinguaText(16216, 4), gruppe), 10402);
    gruppenLayout->addWidget(m_pArtA);
    gruppenLayout->addWidget(m_pArtB);
    m_pDoppel = PlanId(new QCheckBox(QtLinguaText(10509, 1), this), 10033);
    m_pDoppel->setChecked(TheMinutStp().m_bDoppelEinzeln);
    layout->addWidget(gruppe);
    layout->addWidget(m_pDoppel);
    layout->addWidget(PlanDlgKnoepfe(*this, QtLinguaText(9002)));
    connect(m_pArtA, &QRadioButton::clicked, this, [] { TheMinutStp().m_nUmstellArt = 1; });
    connect(m_pArtB, &QRadioButton::clicked, this, [] { TheMinutStp().m_nUmstellArt = 2; });
}

void CUmstellungDlg::accept()
{
    if (TheMinutStp().m_nUmstellArt == 0) {
        ShowMeldung(10029);
        return;
    }
    TheMinutStp().m_bDoppelEinzeln = m_pDoppel->isChecked();
    QDialog::accept();
}

// ---- time grid -------------------------------------------------------------

CMinutZeitrasterDlg::CMinutZeitrasterDlg(QWidget* parent) : QDialog(parent)
{
    m_Werte.Laden();
    setWindowTitle(QtLinguaText(16210, 3));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PlanId(new QLabel(QtLinguaText(16212, 1), this), 10407));
    const int tage = std::min(TheZeitraster().GetTage(), CMinutZeitraster::kTage - 1);
    m_pGrid = PlanId(new CVSFlexGrid(this), 10408);
    m_pGrid->SetCols(5);
    m_pGrid->SetRows(tage + 1);
    m_pGrid->SetFixedRows(1);
    m_pGrid->SetFixedCols(1);
    m_pGrid->SetEditable(1);
    for (int s = 1; s <= 4; ++s) m_pGrid->SetTextMatrix(0, s, QtLinguaText(16212, s + 1).toStdString());
    for (int t = 1; t <= tage; ++t) m_pGrid->SetTextMatrix(t, 0, TheZeitraster().GetWochentagText(t, 2));
    layout->addWidget(m_pGrid);
    connect(m_pGrid, &CVSFlexGrid::nachBearbeiten, this, &CMinutZeitrasterDlg::ZelleBearbeitet);

    auto* edits = new QGridLayout;
    int zeile = 0;
    for (const SMinutZeitrasterEdit& e : kMinutZeitrasterEdits) {
        if (e.id == 10412) edits->addWidget(PlanId(new QLabel(QtLinguaText(16218, 4), this), 10411), zeile++, 0, 1, 2);
        edits->addWidget(PlanId(new QLabel(QtLinguaText(e.text, e.zeile), this), e.labelId), zeile, 0);
        QLineEdit*& edit = m_apEdit[e.wert];
        edit = PlanId(new QLineEdit(this), e.id);
        edits->addWidget(edit, zeile++, 1);
        const CMinutZeitraster::Wert wert = e.wert;
        connect(edit, &QLineEdit::editingFinished, this, [this, wert] {
            m_Werte.WertEingabe(wert, m_apEdit[wert]->text().toStdString());
            WerteZeigen();
        });
    }
    layout->addLayout(edits);
    layout->addWidget(PlanDlgKnoepfe(*this, QtLinguaText(9002)));
    WerteZeigen();
    m_pGrid->AutoSize(0, 4);
}

void CMinutZeitrasterDlg::WerteZeigen()
{
    for (std::size_t i = 0; i < CMinutZeitraster::kWerte; ++i) {
        const auto wert = static_cast<CMinutZeitraster::Wert>(i);
        m_apEdit[i]->setText(QtText(m_Werte.WertText(wert)));
    }
    for (int t = 1; t < m_pGrid->GetRows(); ++t) {
        for (int s = 1; s <= 4; ++s) m_pGrid->SetTextMatrix(t, s, m_Werte.ZellText(t, s - 1));
    }
}

void CMinutZeitrasterDlg::ZelleBearbeitet(int zeile, int spalte)
{
    if (zeile < 1 || spalte < 1 || spalte > 4) return;
    if (!m_Werte.ZellEingabe(zeile, spalte - 1, m_pGrid->GetTextMatrix(zeile, spalte))) {
        m_pGrid->SetTextMatrix(zeile, spalte, m_Werte.ZellText(zeile, spalte - 1));
    }
}

void CMinutZeitrasterDlg::accept()
{
    // a value still in its edit counts
    for (std::size_t i = 0; i < CMinutZeitraster::kWerte; ++i) {
        m_Werte.WertEingabe(static_cast<CMinutZeitraster::Wert>(i), m_apEdit[i]->text().toStdString());
    }
    m_Werte.Uebernehmen();
    QDialog::accept();
}

void MinutStpDialogeAnmelden()
{
    static CMinutStpDialogeQt dialoge;
    SetMinutStpDialoge(&dialoge);
}
