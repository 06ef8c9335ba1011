#include "input/ui/prople.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScopedValueRollback>

#include "base/ui/qttext.h"
#include "model/feld.h"
#include "model/landregeln_ie.h"
#include "views/maske.h"
#include "views/ui/feldedit.h"

namespace {

// The page's template and its controls with a help topic of their own.
constexpr int kLeVorlage = 2014;
constexpr int kLeHilfeControls[] = {12042, 12102, 12041, 12043, 12265, 12810, 12987, 12814, 13210, 13212, 13214};

}  // namespace

CPropLe::CPropLe(CMaske* maske, const CErfUmfeld& umfeld, QWidget* parent)
    : CErfSeite(maske, 'L', QStringLiteral("Lehrer"), parent)
{
    SetHilfe(kLeVorlage, kLeHilfeControls);
    const bool ie = umfeld.land == "IE";
    auto* raster = new QGridLayout(this);
    AddEdits(*raster, {{0, 0, 12042, 12064, ie ? 40310 : 11304, ie ? 2 : 3},
                       {0, 2, 12043, 12065, ie ? 40311 : 11305, ie ? 2 : 3},
                       {1, 0, 12102, 12812, ie ? 40314 : 1405, ie ? 2 : 1},
                       {1, 2, 12041, 12811, 1404, 1},
                       {2, 0, 12265, 12266, ie ? 40313 : 1501, ie ? 2 : 3},
                       {3, 0, 12492, 12493, 11316, 3},
                       {3, 2, 12494, 12495, ie ? 40316 : 11317, ie ? 2 : 3},
                       {5, 0, 12810, 12809, 1201, 4},
                       {5, 2, 12987, 12985, 61325, 2},
                       {6, 0, 12814, 12986, 61330, 2},
                       {6, 2, 13214, 13215, 11325, 2},
                       {7, 0, 13210, 13211, 11323, 2},
                       {7, 2, 13212, 13213, 11324, 2}});
    auto* geschlecht = new QHBoxLayout;
    geschlecht->addWidget(AddCheck(12496, 21113, 2));
    geschlecht->addWidget(AddCheck(12548, 21114, 2));
    geschlecht->addStretch(1);
    raster->addLayout(geschlecht, 2, 3);
    // Entry and exit dates only where the interfaces of the country ask.
    if (LeDatenSichtbar(umfeld.land, umfeld.bundesland)) {
        AddEdits(*raster, {{4, 0, 12585, 12587, 11318, 3}, {4, 2, 12586, 12588, 11319, 3}});
    }
    raster->setRowStretch(8, 1);
    if (ie) {
        // The post is chosen from the list; the field keeps its code.
        findChild<CFeldEdit*>(QStringLiteral("12102"))->hide();
        m_pPosten = new QComboBox(this);
        m_pPosten->setObjectName(QStringLiteral("12914"));
        m_pPosten->view()->setMinimumWidth(200);
        const auto posten = PostenIE();
        for (const int zeile : LePostenSortiert()) {
            m_pPosten->addItem(QtText(posten[static_cast<std::size_t>(zeile)].text), zeile);
        }
        const CFeld* feld = Feld(12102);
        const int erste = feld != nullptr ? LePostExakt(feld->m_strNeu) : -1;
        m_pPosten->setCurrentIndex(m_pPosten->findData(erste));
        raster->addWidget(m_pPosten, 1, 1);
        connect(m_pPosten, &QComboBox::activated, this, &CPropLe::OnSelchangeTitel);
    }
    Laden();
}

void CPropLe::Laden()
{
    const QScopedValueRollback<bool> laedt(m_bLaedt, true);
    CErfSeite::Laden();
    const CFeld* feld = Feld(12102);
    if (m_pPosten == nullptr || feld == nullptr) return;
    if (const int zeile = FindPostIE(feld->m_strNeu); zeile >= 0) m_pPosten->setCurrentIndex(m_pPosten->findData(zeile));
}

void CPropLe::OnSelchangeTitel(int index)
{
    CMaske* maske = Maske();
    CFeld* feld = Feld(12102);
    if (m_bLaedt || maske == nullptr || feld == nullptr || index < 0) return;
    const auto zeile = static_cast<std::size_t>(m_pPosten->itemData(index).toInt());
    maske->StoreFormFeld(*feld, std::string(PostenIE()[zeile].code));
    NeuLaden();
}
