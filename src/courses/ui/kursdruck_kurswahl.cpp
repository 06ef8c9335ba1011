// The print of the course-student choice window: the course variant of the
// course-choice print dialog, then the course-student list with the
// window's headings, its lists per page, the choice statistic, and the
// alternatives as the window's check box says.

#include <QCheckBox>

#include "courses/kursliste_auswahl.h"
#include "courses/kursliste_berichte.h"
#include "courses/kursstudwahl_kern.h"
#include "courses/ui/kursdruck_wahldlg.h"
#include "courses/ui/kursstudwahl_form.h"
#include "document/kursstudwahl_fenster.h"
#include "model/kurs.h"
#include "model/unt.h"
#include "report/ueberschriftfelder.h"
#include "report/ui/reportview.h"

void CKSWForm::Drucken(bool vorschau)
{
    CFensterKursStudWahl& f = m_rFenster;
    const std::vector<CKurs*> angeboten = KursDruckKurse(f.m_pKlasse, f.m_nJahrgang, false);
    const CKurs* aktuell = m_pKern->AktKurs();
    const std::vector<std::string> namen = KursDruckNamen(angeboten);
    std::vector<bool> gewaehlt;
    for (const CKurs* k : angeboten) {
        gewaehlt.push_back(aktuell != nullptr && k->m_pUnt == aktuell->m_pUnt && k->m_pFa == aktuell->m_pFa);
    }
    CObjListe felder;
    for (const auto& [art, groesse] : f.m_aUeberschrift) felder.Add(art, groesse);
    CKurswahlDruckWerte werte;
    werte.nProSeite = f.m_nListenProSeite;
    CKurswahlDruckDlg dialog(true, this);
    dialog.SetSeite(&f.m_Layout, &f.m_Schrift);
    dialog.SetUeberschrift(&felder, &werte);
    dialog.SetAuswahl(namen, gewaehlt);
    const int antwort = dialog.exec();
    if (antwort != QDialog::Accepted) return;
    f.m_nListenProSeite = werte.nProSeite;
    f.m_aUeberschrift.clear();
    for (int i = 0; i < felder.GetSize(); ++i) f.m_aUeberschrift.emplace_back(felder[i].m_nArt, felder[i].m_nGroesse);

    CKursListenWerte liste;
    liste.felder = KursDruckFelder(felder);
    liste.nListenProSeite = werte.nProSeite;
    liste.bWahlStatistik = true;
    liste.bAlternativen = m_pMitWahlen->isChecked();
    liste.bStudentAuswahl = false;
    for (std::size_t i = 0; i < angeboten.size(); ++i) {
        if (dialog.Gewaehlt()[i]) liste.kurse.push_back(angeboten[i]);
    }
    if (m_pDruck == nullptr) {
        m_pDruck = new CReportView(this);
        m_pDruck->hide();
    }
    m_pDruck->SetBericht(std::make_unique<CKursStudentenListe>(liste, &f.m_Layout, &f.m_Schrift));
    vorschau ? m_pDruck->FilePrintPreview() : m_pDruck->FilePrint();
}
