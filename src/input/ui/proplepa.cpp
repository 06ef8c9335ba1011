#include "input/ui/proplepa.h"

#include <QGridLayout>
#include <QLabel>

#include "model/le.h"
#include "substitution/paeingabe.h"
#include "substitution/paplan.h"
#include "views/maske.h"
#include "views/ui/feldedit.h"

namespace {

constexpr int kLePAMaximum = 12627;

}  // namespace

CPropLePA::CPropLePA(CMaske* maske, QWidget* parent) : CErfSeite(maske, 'L', QStringLiteral("Pausenaufsicht"), parent)
{
    auto* raster = new QGridLayout(this);
    AddEdits(*raster, {{0, 0, kLePAMaximum, 12629, 23521, 2}});
    m_pWoche = AddLabel(12628, 0, 0);
    m_pMinuten = AddLabel(12630, 0, 0);
    m_pAnzahl = AddLabel(12631, 0, 0);
    raster->addWidget(m_pWoche, 1, 0, 1, 2);
    raster->addWidget(m_pMinuten, 2, 0, 1, 2);
    raster->addWidget(m_pAnzahl, 3, 0, 1, 2);
    raster->setRowStretch(4, 1);
    Laden();
}

void CPropLePA::Laden()
{
    CErfSeite::Laden();
    const CMaske* maske = Maske();
    const auto* le = maske != nullptr ? dynamic_cast<const CLe*>(maske->m_pAktElement) : nullptr;
    // A teacher without a given maximum shows 0; only an edit by the user
    // stores a value.
    for (CFeldEdit* edit : m_aEdits) {
        if (le != nullptr && edit->objectName().toInt() == kLePAMaximum && !edit->hasFocus())
            edit->setText(QString::number(PaMaxMinuten(*le)));
    }
    const int minuten = le != nullptr ? GetPaAnzahl(*le, 1, 0) : 0;
    const int anzahl = le != nullptr ? GetPaAnzahl(*le, 0, 0) : 0;
    m_pWoche->setText(QString::number(minuten) + ' ' + Text(23509, 1));
    m_pMinuten->setText(QString::number(minuten) + ' ' + Text(23508, 1));
    m_pAnzahl->setText(QString::number(anzahl) + ' ' + Text(23500, 2));
}
