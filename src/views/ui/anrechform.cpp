#include "views/ui/anrechform.h"

#include <QComboBox>
#include <QHBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "model/anrechnungsgrund.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/le.h"
#include "views/maske_anr.h"

CAnrechForm::CAnrechForm(CMaskeAnr& maske, QWidget* parent)
    : QWidget(parent), m_pMaske(&maske), m_pLebt(maske.Lebenszeichen())
{
    setObjectName(QStringLiteral("CAnrechForm"));
    auto* zeile = new QHBoxLayout(this);
    m_pModus = new QComboBox(this);
    m_pModus->setObjectName(QStringLiteral("Modus"));
    m_pModus->addItem(QtText(LinguaText(6021, 1)));
    m_pModus->addItem(QtText(LinguaText(23401, 1)));
    zeile->addWidget(m_pModus);
    m_pElemente = new QComboBox(this);
    m_pElemente->setObjectName(QStringLiteral("Elemente"));
    m_pElemente->setMinimumContentsLength(12);
    zeile->addWidget(m_pElemente);
    zeile->addStretch();
    Aktualisieren();
    maske.m_fnFormAktualisieren = [this] { Aktualisieren(); };

    connect(m_pModus, &QComboBox::currentIndexChanged, this, [this] {
        CMaskeAnr* m = Maske();
        if (m_bFuellen || m == nullptr) return;
        m->SetListenModus(GewaehlterModus());
        Aktualisieren();
    });
    connect(m_pElemente, &QComboBox::currentIndexChanged, this, [this](int index) {
        CMaskeAnr* m = Maske();
        if (m_bFuellen || m == nullptr) return;
        const bool element = index > 0 && index <= static_cast<int>(m_apElemente.size());
        m->WaehleElement(element ? m_apElemente[static_cast<std::size_t>(index - 1)] : nullptr);
    });
}

CAnrechForm::~CAnrechForm()
{
    if (CMaskeAnr* maske = Maske()) maske->m_fnFormAktualisieren = nullptr;
}

CMaskeAnr* CAnrechForm::Maske() const { return m_pLebt.expired() ? nullptr : m_pMaske; }

char CAnrechForm::GewaehlterModus() const { return m_pModus->currentIndex() == 1 ? 'E' : 'L'; }

void CAnrechForm::Aktualisieren()
{
    const CMaskeAnr* maske = Maske();
    if (maske == nullptr) return;
    const bool fuellen = m_bFuellen;
    m_bFuellen = true;
    m_pModus->setCurrentIndex(maske->m_cAuswahl == 'E' ? 1 : 0);
    ElementeFuellen();
    m_bFuellen = fuellen;
}

void CAnrechForm::ElementeFuellen()
{
    const CMaskeAnr* maske = Maske();
    if (maske == nullptr) return;
    const char art = GewaehlterModus();
    const CElement* filter = art == 'E' ? static_cast<const CElement*>(maske->m_pGrund)
                                        : static_cast<const CElement*>(maske->m_pLehrer);
    m_apElemente.clear();
    m_pElemente->clear();
    m_pElemente->addItem(QString());
    int gewaehlt = 0;
    if (const CElListe* liste = TheDaten().GetListe(art)) {
        for (const auto& element : liste->Elemente()) {
            if (element->IsGeloescht()) continue;
            m_apElemente.push_back(element.get());
            m_pElemente->addItem(QtText(element->m_strName));
            if (element.get() == filter) gewaehlt = static_cast<int>(m_apElemente.size());
        }
    }
    m_pElemente->setCurrentIndex(gewaehlt);
}
