#include "calendar/ui/perfineinstellungdlg.h"

#include <algorithm>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/okabbrechen.h"
#include "base/ui/qttext.h"
#include "calendar/fensterperfin.h"
#include "model/daten.h"

namespace {

bool PerFinMitStudenten()
{
    const CElListe* studenten = TheDaten().GetListe('T');
    return studenten != nullptr && !studenten->Elemente().empty();
}

}  // namespace

CPerFinEinstellungDlg::CPerFinEinstellungDlg(CFensterPerFin& fenster, QWidget* parent) : QDialog(parent), m_Fenster(fenster)
{
    setObjectName(QString::number(kDialogId));
    setWindowTitle(QtText(LinguaText(72012, 1)));
    auto* layout = new QVBoxLayout(this);
    m_pGruppe = new QGroupBox(QtText(LinguaText(72004, 1) + " - " + LinguaText(72004, 2)), this);
    m_pGruppe->setObjectName(QString::number(kGruppeId));
    auto* gruppe = new QVBoxLayout(m_pGruppe);
    for (int i = 0; i < 3; ++i) {
        m_apModus[i] = new QRadioButton(QtText(LinguaText(72004, 3 + i)), m_pGruppe);
        m_apModus[i]->setObjectName(QString::number(kMarkierenId + i));
        gruppe->addWidget(m_apModus[i]);
    }
    m_apModus[std::clamp(fenster.m_nAnzeigeModus, 0, 2)]->setChecked(true);
    m_pIgnorieren = new QCheckBox(QtText(LinguaText(72001, 2)), this);
    m_pIgnorieren->setObjectName(QString::number(kIgnorierenId));
    m_pBaender = new QCheckBox(QtText(LinguaText(72001, 3)), this);
    m_pBaender->setObjectName(QString::number(kBaenderId));
    const bool studenten = PerFinMitStudenten();
    if (!studenten) fenster.m_nKurswahlenIgnorieren = 1;
    m_pIgnorieren->setChecked(fenster.m_nKurswahlenIgnorieren != 0);
    m_pBaender->setChecked(fenster.m_nBaender != 0);
    for (QCheckBox* box : {m_pIgnorieren, m_pBaender}) {
        box->setEnabled(studenten);
        box->setVisible(studenten || fenster.GetArt() == CFensterPerFin::kJahr);
    }
    auto* knoepfe = OkAbbrechenKnoepfe(*this);
    layout->addWidget(m_pGruppe);
    layout->addWidget(m_pIgnorieren);
    layout->addWidget(m_pBaender);
    layout->addWidget(knoepfe);
}

void CPerFinEinstellungDlg::accept()
{
    for (int i = 0; i < 3; ++i) {
        if (m_apModus[i]->isChecked()) m_Fenster.m_nAnzeigeModus = i;
    }
    m_Fenster.m_nKurswahlenIgnorieren = PerFinMitStudenten() && !m_pIgnorieren->isChecked() ? 0 : 1;
    m_Fenster.m_nBaender = m_pBaender->isChecked() ? 1 : 0;
    QDialog::accept();
}
