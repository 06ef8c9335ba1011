#include "planning/ui/lokaleoptdlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ui/zahlaustausch.h"
#include "grid/ui/kurzedits.h"
#include "planning/pdlg.h"
#include "planning/planbefehle.h"
#include "planning/raumlehrerfenster.h"
#include "planning/ui/plandlgtexte.h"
#include "planning/ui/tauschbefehle.h"

namespace {

CKurznameEdit* LokalFeld(QWidget* eltern, int id, const char* art, CElement* element)
{
    auto* feld = PlanId(new CKurznameEdit(eltern), id);
    feld->SetArten(art);
    feld->SetId(id);
    feld->SetElement(element);
    feld->ShowElement();
    return feld;
}

}  // namespace

CLokaleOptDlg::CLokaleOptDlg(CLokaleOptWerte& werte, QWidget* parent) : QDialog(parent), m_Werte(werte)
{
    setObjectName(QStringLiteral("1051"));
    setWindowTitle(QtLinguaText(16115, 1));
    auto* layout = new QVBoxLayout(this);
    auto* setz = PlanId(new QGroupBox(QtLinguaText(16013, 1), this), 10335);
    auto* s = new QGridLayout(setz);
    s->addWidget(PlanId(new QLabel(QtLinguaText(16123, 1), setz), 10337), 0, 0, 1, 2);
    m_pStunden = PlanId(new QLineEdit(QString::number(werte.nStunden), setz), 10336);
    s->addWidget(m_pStunden, 0, 2);
    s->addWidget(PlanId(new QLabel(QtLinguaText(16012, 3), setz), 10339), 1, 0, 1, 2);
    m_pSchritte = PlanId(new QLineEdit(QString::number(werte.nSchritte), setz), 10338);
    s->addWidget(m_pSchritte, 1, 2);
    s->addWidget(PlanId(new QLabel(QtLinguaText(16123, 2), setz), 10340), 2, 0);
    s->addWidget(PlanId(new QLabel(QtLinguaText(6085, 1), setz), 10341), 2, 1);
    s->addWidget(PlanId(new QLabel(QtLinguaText(6085, 2), setz), 10342), 2, 2);
    s->addWidget(PlanId(new QLabel(QtLinguaText(6030, 1) + ":", setz), 10345), 3, 0);
    s->addWidget(LokalFeld(setz, 10343, "K", werte.pKlaVon), 3, 1);
    s->addWidget(LokalFeld(setz, 10344, "K", werte.pKlaBis), 3, 2);
    s->addWidget(PlanId(new QLabel(QtLinguaText(6033, 1) + ":", setz), 10348), 4, 0);
    s->addWidget(LokalFeld(setz, 10346, "F", werte.pFaVon), 4, 1);
    s->addWidget(LokalFeld(setz, 10347, "F", werte.pFaBis), 4, 2);
    layout->addWidget(setz);
    auto* tausch = PlanId(new QGroupBox(QtLinguaText(16013, 2), this), 10349);
    auto* t = new QGridLayout(tausch);
    t->addWidget(PlanId(new QLabel(QtLinguaText(16123, 2), tausch), 10351), 0, 0);
    t->addWidget(PlanId(new QLabel(QtLinguaText(6085, 1), tausch), 10353), 0, 1);
    t->addWidget(PlanId(new QLabel(QtLinguaText(6085, 2), tausch), 10354), 0, 2);
    t->addWidget(PlanId(new QLabel(QtLinguaText(6030, 1) + ":", tausch), 10352), 1, 0);
    t->addWidget(LokalFeld(tausch, 10355, "K", werte.pTauschVon), 1, 1);
    t->addWidget(LokalFeld(tausch, 10356, "K", werte.pTauschBis), 1, 2);
    m_pTage = PlanId(new QCheckBox(QtLinguaText(16123, 3), tausch), 10368);
    m_pTage->setChecked(werte.bTageswuensche);
    m_pKlassen = PlanId(new QCheckBox(QtLinguaText(16123, 4), tausch), 10369);
    m_pKlassen->setChecked(werte.bKlassenTausch);
    t->addWidget(m_pTage, 2, 0, 1, 3);
    t->addWidget(m_pKlassen, 3, 0, 1, 3);
    layout->addWidget(tausch);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QtLinguaText(9002, 1));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QtLinguaText(9001, 1));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &CLokaleOptDlg::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &CLokaleOptDlg::reject);
    layout->addWidget(knoepfe);
}

CKurznameEdit* CLokaleOptDlg::Feld(int id) const { return PlanControl<CKurznameEdit>(*this, id); }

void CLokaleOptDlg::accept()
{
    for (int id : {10343, 10344, 10346, 10347, 10355, 10356}) Feld(id)->CheckName();
    const std::optional<int> stunden = ZahlAusEdit(*m_pStunden, 0, CLokaleOptWerte::kMaxStunden);
    if (!stunden) return;
    const std::optional<int> schritte = ZahlAusEdit(*m_pSchritte);
    if (!schritte) return;
    m_Werte.nStunden = *stunden;
    m_Werte.nSchritte = *schritte;
    m_Werte.bTageswuensche = m_pTage->isChecked();
    m_Werte.bKlassenTausch = m_pKlassen->isChecked();
    m_Werte.pKlaVon = Feld(10343)->GetElement();
    m_Werte.pKlaBis = Feld(10344)->GetElement();
    m_Werte.pFaVon = Feld(10346)->GetElement();
    m_Werte.pFaBis = Feld(10347)->GetElement();
    m_Werte.pTauschVon = Feld(10355)->GetElement();
    m_Werte.pTauschBis = Feld(10356)->GetElement();
    QDialog::accept();
}

bool LokaleOptimierungAusfuehren(CPDlg& grid, QWidget* parent)
{
    CLokaleOptWerte werte;
    werte.Vorbelegen();
    CLokaleOptDlg dialog(werte, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The optimiser places the hours anew: the room and teacher windows
    // would keep placements that are gone.
    if (RaumFensterAmGrid(&grid)) grid.CloseRoomWindows(1);
    CPDlgBefehle* befehle = grid.GetBefehle();
    bool teil = befehle != nullptr && befehle->m_bTeilVerplanung;
    LokaleOptimierung(werte, befehle != nullptr ? befehle->m_nNvpSumme : 0, GetLokalerLauf(), teil);
    if (befehle != nullptr) {
        befehle->m_bTeilVerplanung = teil;
        befehle->BuildNvpListe();
    }
    grid.Refresh();
    return true;
}
