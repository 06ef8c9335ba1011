#include "substitution/ui/berform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

#include "base/meldung.h"
#include "base/ui/qttext.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/untdatenbank.h"
#include "substitution/bereitschaften.h"
#include "substitution/ui/bergrid.h"

namespace {

constexpr int kBerFormRecht = 243;

QString BerText(int nr, int zeile) { return QtText(MeldungText(-(nr * 100 + zeile))); }

}  // namespace

CBerForm::CBerForm(QWidget* parent) : QWidget(parent), m_Daten(TheBereitschaften())
{
    setObjectName(QStringLiteral("CBerForm"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new QLabel(BerText(26159, 1), this));
    m_pFach = new QComboBox(this);
    m_pFach->setObjectName(QStringLiteral("Fach"));
    layout->addWidget(m_pFach);
    m_pAnzahl = new QCheckBox(BerText(26155, 2), this);
    m_pAnzahl->setObjectName(QStringLiteral("Anzahl"));
    layout->addWidget(m_pAnzahl);
    layout->addWidget(new QLabel(BerText(22223, 1), this));
    m_pN = new QSpinBox(this);
    m_pN->setObjectName(QStringLiteral("N"));
    m_pN->setRange(1, 99);
    layout->addWidget(m_pN);
    m_pUebernehmen = new QPushButton(BerText(26151, 1), this);
    m_pUebernehmen->setObjectName(QStringLiteral("Uebernehmen"));
    layout->addWidget(m_pUebernehmen);
    m_pQuer = new QPushButton(this);
    m_pQuer->setObjectName(QStringLiteral("Quer"));
    layout->addWidget(m_pQuer);
    layout->addStretch();
    QuerText();

    connect(m_pAnzahl, &QCheckBox::toggled, this, [this](bool an) {
        m_Daten.m_bAnzahlModus = an;
        NeuZeichnen();
    });
    connect(m_pN, &QSpinBox::valueChanged, this, [this](int wert) {
        // The spin keeps n within the largest cell.
        const int n = std::clamp(wert, 1, std::max(m_Daten.GetMaxAnzahl(), 1));
        if (n != wert) {
            m_pN->setValue(n);
            return;
        }
        m_Daten.m_nN = n;
        NeuZeichnen();
    });
    connect(m_pUebernehmen, &QPushButton::clicked, this, [this] {
        m_Daten.Uebernehmen();
        NeuZeichnen();
    });
    connect(m_pQuer, &QPushButton::clicked, this, [this] {
        m_Daten.m_bQuer = !m_Daten.m_bQuer;
        QuerText();
        NeuZeichnen();
    });
    connect(m_pFach, &QComboBox::activated, this, [this](int index) {
        auto* fach = static_cast<CFa*>(m_pFach->itemData(index).value<void*>());
        m_Daten.SetFach(fach);
        NeuZeichnen();
    });
}

void CBerForm::QuerText() { m_pQuer->setText(m_Daten.m_bQuer ? BerText(23505, 1) : BerText(23505, 2)); }

void CBerForm::NeuZeichnen()
{
    if (m_pGrid != nullptr) m_pGrid->Redraw();
}

void CBerForm::Start()
{
    m_pFach->clear();
    if (const CElListe* faecher = TheDaten().GetListe('F'); faecher != nullptr) {
        for (const auto& element : faecher->Elemente()) {
            if (element->IsGeloescht()) continue;
            m_pFach->addItem(QtText(element->m_strName), QVariant::fromValue<void*>(element.get()));
            if (element.get() == static_cast<const void*>(m_Daten.GetFach())) m_pFach->setCurrentIndex(m_pFach->count() - 1);
        }
    }
    // Without a stand-by subject the combo shows none.
    if (m_Daten.GetFach() == nullptr) m_pFach->setCurrentIndex(-1);
    m_pUebernehmen->setEnabled(CDbTabUser::HatRecht(kBerFormRecht, 0, 130) != 0);
    m_pAnzahl->setChecked(m_Daten.m_bAnzahlModus);
    if (m_Daten.GetFach() == nullptr) ShowMeldung(-(26158 * 100 + 1));
    NeuZeichnen();
}
