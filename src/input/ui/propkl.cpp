#include "input/ui/propkl.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScopedValueRollback>

#include "base/ui/qttext.h"
#include "model/element.h"
#include "model/feld.h"
#include "model/kla.h"
#include "views/maske.h"
#include "views/ui/feldedit.h"

namespace {

// The page's template and its controls with a help topic of their own.
constexpr int kKlVorlage = 2013;
constexpr int kKlHilfeControls[] = {12038, 12036, 12037, 12808, 12806, 12807, 12101, 12040, 12039};

}  // namespace

CPropKl::CPropKl(CMaske* maske, const CErfUmfeld& umfeld, QWidget* parent)
    : CErfSeite(maske, 'K', QStringLiteral("Klasse"), parent), m_Umfeld(umfeld)
{
    SetHilfe(kKlVorlage, kKlHilfeControls);
    auto* raster = new QGridLayout(this);
    auto* studenten = new QGroupBox(Text(11206, 2), this);
    studenten->setObjectName(QStringLiteral("12813"));
    auto* studRaster = new QGridLayout(studenten);
    AddEdits(*studRaster, {{0, 0, 12040, 12059, 11206, 6}, {1, 0, 12101, 12058, 11206, 4}});
    m_pSumme = AddLabel(12696, 0, 0);
    studRaster->addWidget(m_pSumme, 2, 0, 1, 2);
    m_pWochen = AddLabel(32126, 0, 0);
    m_pWochen->hide();
    studRaster->addWidget(m_pWochen, 3, 0, 1, 2);
    auto* bereich = new QGroupBox(Text(6058, 5), this);
    bereich->setObjectName(QStringLiteral("12988"));
    auto* bereichRaster = new QGridLayout(bereich);
    AddEdits(*bereichRaster, {{0, 0, 12806, 12804, 11211, 2}, {1, 0, 12807, 12805, 11212, 2}});
    raster->addWidget(studenten, 0, 0, 1, 2);
    raster->addWidget(bereich, 0, 2, 1, 2);
    const bool ie = umfeld.land == "IE";
    AddEdits(*raster, {{1, 0, 12490, 12491, 11215, 3},
                       {1, 2, 12038, 12062, 1501, 3},
                       {2, 0, 12037, 12061, ie ? 40319 : 11208, 3},
                       {2, 2, 12039, 12063, 11209, 3},
                       {3, 0, 12808, 12809, 1201, 2},
                       {3, 2, 12036, 12060, 11207, 3},
                       {4, 0, 12994, 12995, 11317, 2}});
    raster->setRowStretch(5, 1);
    // Brandenburg chooses the grade from the descriptions with attribute 1.
    if (umfeld.land == "DE" && umfeld.bundesland == "BRAN") {
        findChild<CFeldEdit*>(QStringLiteral("12036"))->hide();
        m_pStufen = new QComboBox(this);
        m_pStufen->setObjectName(QStringLiteral("13101"));
        m_pStufen->view()->setMinimumWidth(200);
        m_aStufen = KlStufenListe();
        for (const CStufenEintrag& eintrag : m_aStufen) m_pStufen->addItem(QtText(eintrag.text));
        m_pStufen->setCurrentIndex(-1);
        raster->addWidget(m_pStufen, 3, 3);
        connect(m_pStufen, &QComboBox::activated, this, &CPropKl::OnSelchangeStufe);
    }
    Laden();
}

void CPropKl::Laden()
{
    const QScopedValueRollback<bool> laedt(m_bLaedt, true);
    CErfSeite::Laden();
    const CFeld* summe = Feld(12696);
    m_pSumme->setText(summe != nullptr ? QtText(summe->m_strNeu) + ' ' + Text(11206, 2) : QString());
    if (m_pStufen != nullptr) {
        const CFeld* stufe = Feld(12036);
        m_pStufen->setCurrentIndex(stufe != nullptr ? KlStufeFinden(m_aStufen, stufe->m_strNeu) : -1);
    }
    const CMaske* maske = Maske();
    const CElement* kla = maske != nullptr ? maske->m_pAktElement : nullptr;
    if (m_Umfeld.land == "DE" && m_Umfeld.bundesland == "BAWU" && kla != nullptr && kla->m_cArt == 'K') {
        m_pWochen->setText(QtText(KlWochenText(static_cast<const CKla&>(*kla))));
        m_pWochen->show();
    }
}

void CPropKl::OnSelchangeStufe(int index)
{
    CMaske* maske = Maske();
    CFeld* feld = Feld(12036);
    if (m_bLaedt || maske == nullptr || feld == nullptr || index < 0 || index >= static_cast<int>(m_aStufen.size())) {
        return;
    }
    maske->StoreFormFeld(*feld, m_aStufen[static_cast<std::size_t>(index)].beschreibung->m_strName);
    NeuLaden();
}
