#include "timetable/ui/einstwahlbereich.h"

#include <QKeyEvent>
#include <QRadioButton>

#include "timetable/ui/stpdlgtexte.h"

CEinstWahlBereich::CEinstWahlBereich(CStp* stp, QWidget* parent) : CEinstWahl(stp, parent) {}

void CEinstWahlBereich::OnInitDialog()
{
    CEinstWahl::OnInitDialog();
    if (m_Lage.bVertretung) {
        for (const int schnell : {CEinstWahlWerte::kWoche, CEinstWahlWerte::kSchuljahr, CEinstWahlWerte::kPeriode,
                                  CEinstWahlWerte::kEinTag}) {
            Schnell(schnell).hide();
        }
    }
    setWindowTitle(QtLinguaText(6052, 1));
    Refresh();
}

void CEinstWahlBereich::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->key() == Qt::Key_F1) OnHilfe();
    CEinstWahl::keyPressEvent(ereignis);
}
