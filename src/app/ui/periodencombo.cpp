#include "app/ui/periodencombo.h"

#include "app/leistencombos.h"
#include "app/ui/comboinhalt.h"
#include "document/hdoc.h"
#include "model/periodenverw.h"

CPeriodenCombo::CPeriodenCombo(bool umschalten, QWidget* parent) : QComboBox(parent), m_bUmschalten(umschalten)
{
    connect(this, &QComboBox::activated, this, &CPeriodenCombo::OnSelChange);
}

void CPeriodenCombo::Fill(const std::vector<std::unique_ptr<CPeriode>>* liste, int index)
{
    const bool echteTage = PeriodenEchteTage();
    const CPeriodenVerw& verw = ThePeriodenVerw();
    const SComboInhalt inhalt = liste != nullptr ? PeriodenComboInhalt(*liste, index, echteTage)
                                                 : PeriodenComboInhalt(verw, echteTage);
    ComboFuellen(*this, inhalt);
    m_nAuswahl = inhalt.auswahl;
}

void CPeriodenCombo::OnSelChange(int zeile)
{
    if (CHDoc::GetAktuell() == nullptr || zeile < 0) return;
    const int neu = itemData(zeile).toInt();
    // A refused period leaves the former selection in the box.
    const auto zurueck = [this] { setCurrentIndex(findData(m_nAuswahl)); };
    if (!m_bUmschalten) {
        if (PeriodeErlaubt(neu)) {
            m_nAuswahl = neu;
        } else {
            zurueck();
        }
        return;
    }
    if (PeriodeWaehlen(neu, 0) != 0) {
        m_nAuswahl = neu;
        emit PeriodeGewechselt();
    } else {
        zurueck();
    }
}
