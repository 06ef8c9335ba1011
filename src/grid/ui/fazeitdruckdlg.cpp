#include "base/ui/qttext.h"
#include "grid/ui/fazeitdruckdlg.h"

#include <QPushButton>

#include <utility>

#include "base/texttabelle.h"

CFaZeitDetailsDlg::CFaZeitDetailsDlg(QWidget* parent)
    : CAnzahlDetailsDlg(parent, {{41135, 1}, &m_nListenProSeite, 0, SFaZeitOptionen::kMaxListen},
                        {{{41135, 2}, &m_nLangnamen}})
{
}

CFaZeitDruckDlg::CFaZeitDruckDlg(std::string caption, QWidget* parent)
    : CDruckAuswahlDlg(std::move(caption), parent, 0), m_Optionen(SFaZeitOptionen::Lesen())
{
    // The subject-time choice has no HTML button.
    HtmlKnopf().hide();
}

void CFaZeitDruckDlg::OnInitDialog()
{
    CDruckAuswahlDlg::OnInitDialog();
    DetailsKnopf().setText(QtLinguaText(9067, 1));
    DetailsKnopf().show();
}

void CFaZeitDruckDlg::OnDetails()
{
    CFaZeitDetailsDlg details(this);
    details.m_nListenProSeite = m_Optionen.nListenProSeite;
    details.m_nLangnamen = m_Optionen.nLangnamen;
    if (details.exec() != QDialog::Accepted) return;
    m_Optionen.nListenProSeite = details.m_nListenProSeite;
    m_Optionen.nLangnamen = details.m_nLangnamen;
    m_Optionen.Schreiben();
}
