#include "input/ui/prople.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "base/ui/qttext.h"
#include "model/feld.h"
#include "model/landregeln_ie.h"
#include "views/maske.h"
#include "views/ui/feldedit.h"

CPropLe::CPropLe(CMaske* maske, const CErfUmfeld& umfeld, QWidget* parent)
    : CErfSeite(maske, 'L', QStringLiteral("Lehrer"), parent)
{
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

CPropLeStp::CPropLeStp(CMaske* maske, const CErfUmfeld& umfeld, QWidget* parent)
    : CErfSeite(maske, 'L', QStringLiteral("Stundenplan"), parent)
{
    auto* raster = new QGridLayout(this);
    AddEdits(*raster, {{0, 0, 12098, 12049, 1055, 1}});
    // In minute mode the limits are on the minute page.
    if (!umfeld.minuten) {
        AddEdits(*raster, {{1, 0, 12091, 12093, 11201, 3},
                           {2, 0, 12092, 12055, 11202, 3},
                           {3, 0, 12094, 12095, 11301, 8},
                           {4, 0, 12096, 12097, 11302, 3},
                           {5, 0, 12030, 12875, 11303, 3},
                           {6, 0, 13220, 13222, 11067, 3}});
        raster->addWidget(AddCheck(12871, 11311, 3), 0, 2);
        raster->addWidget(AddCheck(12872, 11312, 3), 1, 2);
        raster->addWidget(AddCheck(12870, 11310, 3), 2, 2);
        auto* wichtig = new QGroupBox(Text(2900, 1), this);
        wichtig->setObjectName(QStringLiteral("12873"));
        auto* spalte = new QVBoxLayout(wichtig);
        for (const auto& [id, text] : {std::pair{12866, 12831}, std::pair{12867, 12833}, std::pair{12868, 12832},
                                       std::pair{12869, 12835}}) {
            QCheckBox* box = AddCheck(id, text, 3);
            box->setParent(wichtig);
            spalte->addWidget(box);
        }
        raster->addWidget(wichtig, 3, 2, 4, 1);
    }
    raster->setRowStretch(7, 1);
    Laden();
}
