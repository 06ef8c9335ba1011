#include "views/ui/vtrwahl.h"

#include <algorithm>
#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "grid/ui/datumfeld.h"
#include "base/texttabelle.h"
#include "base/ui/datumqt.h"
#include "base/ui/qttext.h"
#include "calendar/kalendertag.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "views/maske_vtr.h"
#include "views/maske_zeitraum.h"

namespace {

std::string ArtText(char art)
{
    switch (art) {
        case 'A': return LinguaText(22101, 1);
        case 'K': return LinguaText(6020, 1);
        case 'L': return LinguaText(6021, 1);
        case 'R': return LinguaText(6022, 1);
        case 'l': return LinguaText(6024, 1) + " " + LinguaText(6021, 1);
        case 'r': return LinguaText(6024, 1) + " " + LinguaText(6022, 1);
        default: return {};
    }
}

// The element kind a selection letter lists.
char ElementArt(char auswahl) { return auswahl == 'l' ? 'L' : (auswahl == 'r' ? 'R' : auswahl); }

QDateEdit* DatumFeld(QWidget* eltern, const char* name)
{
    return new CDatumFeld(QDate(), QString::fromLatin1(name), eltern);
}

}  // namespace

CVtrWahl::CVtrWahl(CMaskeZeitraum& maske, QWidget* parent)
    : QWidget(parent), m_pMaske(&maske), m_pLebt(maske.Lebenszeichen()), m_bVtr(dynamic_cast<CMaskeVtr*>(&maske) != nullptr)
{
    setObjectName(QStringLiteral("CVtrWahl"));
    m_bFuellen = true;
    auto* spalten = new QVBoxLayout(this);
    auto* zeile = new QHBoxLayout;
    spalten->addLayout(zeile);
    zeile->addWidget(new QLabel(QtText(LinguaText(1013, 2)), this));
    m_pVon = DatumFeld(this, "Von");
    zeile->addWidget(m_pVon);
    zeile->addWidget(new QLabel(QtText(LinguaText(1014, 2)), this));
    m_pBis = DatumFeld(this, "Bis");
    zeile->addWidget(m_pBis);
    m_pModus = new QComboBox(this);
    m_pModus->setObjectName(QStringLiteral("Modus"));
    for (const int zeile22125 : {1, 2, 3}) m_pModus->addItem(QtText(LinguaText(22125, zeile22125)));
    zeile->addWidget(m_pModus);
    m_pArten = new QComboBox(this);
    m_pArten->setObjectName(QStringLiteral("Arten"));
    zeile->addWidget(m_pArten);
    m_pElemente = new QComboBox(this);
    m_pElemente->setObjectName(QStringLiteral("Elemente"));
    m_pElemente->setMinimumContentsLength(12);
    zeile->addWidget(m_pElemente);
    m_pNurOffene = new QCheckBox(QtText(LinguaText(22135, 3)), this);
    m_pNurOffene->setObjectName(QStringLiteral("NurOffene"));
    zeile->addWidget(m_pNurOffene);
    m_pNurEntfernte = new QCheckBox(QtText(LinguaText(22135, 4)), this);
    m_pNurEntfernte->setObjectName(QStringLiteral("NurEntfernte"));
    zeile->addWidget(m_pNurEntfernte);
    zeile->addStretch();
    m_pInfo = new QLabel(this);
    m_pInfo->setObjectName(QStringLiteral("Info"));
    QFont schrift = m_pInfo->font();
    schrift.setBold(true);
    m_pInfo->setFont(schrift);
    spalten->addWidget(m_pInfo);
    m_pNurOffene->setVisible(m_bVtr);
    m_pNurEntfernte->setVisible(m_bVtr);

    // The mask's own choice to begin with.
    m_pVon->setDate(QDateVonDatum(maske.m_Von));
    m_pBis->setDate(QDateVonDatum(maske.m_Bis));
    m_pModus->setCurrentIndex(maske.GetSpanModus());
    if (auto* vtr = dynamic_cast<CMaskeVtr*>(&maske)) {
        m_pNurOffene->setChecked(vtr->m_bNurOffene);
        m_pNurEntfernte->setChecked(vtr->m_bNurEntfernte);
    }
    ArtenFuellen();
    ElementeFuellen();
    maske.m_pWahl = this;
    // After the mask's settings dialog the span mode is the mask's.
    maske.m_fnWahlAnwenden = [this] {
        if (const CMaskeZeitraum* m = Maske()) {
            m_bFuellen = true;
            m_pModus->setCurrentIndex(m->GetSpanModus());
            m_bFuellen = false;
        }
        Apply();
    };
    m_bFuellen = false;

    connect(m_pVon, &QDateEdit::dateChanged, this, [this] { Geaendert(); });
    connect(m_pBis, &QDateEdit::dateChanged, this, [this] { Geaendert(); });
    connect(m_pModus, &QComboBox::currentIndexChanged, this, [this] { Geaendert(); });
    connect(m_pArten, &QComboBox::currentIndexChanged, this, [this] {
        if (m_bFuellen) return;
        m_bFuellen = true;
        ElementeFuellen();
        m_pElemente->setCurrentIndex(0);
        m_bFuellen = false;
        Apply();
    });
    connect(m_pElemente, &QComboBox::currentIndexChanged, this, [this] { Geaendert(); });
    connect(m_pNurOffene, &QCheckBox::toggled, this, [this] { Geaendert(); });
    connect(m_pNurEntfernte, &QCheckBox::toggled, this, [this] { Geaendert(); });
}

CVtrWahl::~CVtrWahl()
{
    if (CMaskeZeitraum* maske = Maske(); maske != nullptr && maske->m_pWahl == this) {
        maske->m_pWahl = nullptr;
        maske->m_fnWahlAnwenden = nullptr;
    }
}

CMaskeZeitraum* CVtrWahl::Maske() const { return m_pLebt.expired() ? nullptr : m_pMaske; }

void CVtrWahl::ArtenFuellen()
{
    const CMaskeZeitraum* maske = Maske();
    if (maske == nullptr) return;
    m_aArten = m_bVtr ? std::vector<char>{'A', 'K', 'L', 'R', 'l', 'r'} : std::vector<char>{'K', 'L', 'R'};
    m_pArten->clear();
    for (const char art : m_aArten) m_pArten->addItem(QtText(ArtText(art)));
    const char aktuell = m_bVtr ? maske->m_cAuswahl : maske->GetArt();
    const auto it = std::find(m_aArten.begin(), m_aArten.end(), aktuell);
    const auto eigene = std::find(m_aArten.begin(), m_aArten.end(), maske->GetArt());
    const auto wahl = it != m_aArten.end() ? it : (eigene != m_aArten.end() ? eigene : m_aArten.begin());
    m_pArten->setCurrentIndex(static_cast<int>(wahl - m_aArten.begin()));
}

char CVtrWahl::GewaehlteArt() const
{
    const int index = m_pArten->currentIndex();
    return index >= 0 && index < static_cast<int>(m_aArten.size()) ? m_aArten[static_cast<std::size_t>(index)] : 0;
}

void CVtrWahl::ElementeFuellen()
{
    const CMaskeZeitraum* maske = Maske();
    if (maske == nullptr) return;
    const char art = GewaehlteArt();
    const CTavero& tavero = TheTavero();
    // The absence chosen stays chosen while the span still meets it.
    const int bisher = m_pElemente->currentIndex();
    const CAbsenz* gewuenscht = bisher > 0 && bisher <= static_cast<int>(m_apAbsenzen.size())
                                    ? m_apAbsenzen[static_cast<std::size_t>(bisher - 1)]
                                    : tavero.m_pAktAbsenz;
    m_apElemente.clear();
    m_apAbsenzen.clear();
    m_pElemente->clear();
    m_pElemente->addItem(QString());
    int gewaehlt = 0;
    if (art == 'A') {
        const int von = DatumVonQDate(m_pVon->date()).GetTag();
        const int bis = DatumVonQDate(m_pBis->date()).GetTag();
        for (const auto& absenz : tavero.GetAbsenzen()) {
            if (absenz->IsGeloescht() || absenz->m_pElement == nullptr || absenz->m_Von.GetTag() > bis ||
                absenz->m_Bis.GetTag() < von) {
                continue;
            }
            m_apAbsenzen.push_back(absenz.get());
            m_pElemente->addItem(QtText(absenz->GetLangText(0) + " " + absenz->m_pElement->m_strName));
            if (absenz.get() == gewuenscht) gewaehlt = static_cast<int>(m_apAbsenzen.size());
        }
    } else if (const CElListe* liste = TheDaten().GetListe(ElementArt(art))) {
        for (const auto& element : liste->Elemente()) {
            if (element->IsGeloescht()) continue;
            m_apElemente.push_back(element.get());
            m_pElemente->addItem(QtText(element->m_strName));
            if (element.get() == maske->m_pAktElement) gewaehlt = static_cast<int>(m_apElemente.size());
        }
    }
    m_pElemente->setCurrentIndex(gewaehlt);
}

void CVtrWahl::DatenAnpassen()
{
    CDatum von = DatumVonQDate(m_pVon->date());
    CDatum bis = DatumVonQDate(m_pBis->date());
    switch (m_pModus->currentIndex()) {
        case CMaskeZeitraum::kTag: bis = von; break;
        case CMaskeZeitraum::kWoche:
            von.ToWochenAnfang();
            bis = von;
            bis.ToWochenEnde();
            break;
        default:
            if (bis.GetTag() < von.GetTag()) bis = von;
            break;
    }
    m_pVon->setDate(QDateVonDatum(von));
    m_pBis->setDate(QDateVonDatum(bis));
}

void CVtrWahl::Geaendert()
{
    if (m_bFuellen) return;
    m_bFuellen = true;
    DatenAnpassen();
    // The absences listed follow the span.
    if (GewaehlteArt() == 'A') ElementeFuellen();
    m_bFuellen = false;
    Apply();
}

void CVtrWahl::KalenderTagFolgen()
{
    if (Maske() == nullptr || m_bFuellen) return;
    const CDatum tag = GetKalenderTag();
    if (tag.IsEmpty()) return;
    const CDatum von = DatumVonQDate(m_pVon->date());
    const CDatum bis = DatumVonQDate(m_pBis->date());
    CDatum neuVon = tag;
    CDatum neuBis = tag;
    if (m_pModus->currentIndex() == CMaskeZeitraum::kVonBis) {
        if (tag.GetTag() >= von.GetTag() && tag.GetTag() <= bis.GetTag()) return;
        neuBis.AddTage(std::max(0, bis.GetTag() - von.GetTag()));
    }
    m_bFuellen = true;
    m_pVon->setDate(QDateVonDatum(neuVon));
    m_pBis->setDate(QDateVonDatum(neuBis));
    DatenAnpassen();
    const bool bewegt = DatumVonQDate(m_pVon->date()).GetTag() != von.GetTag() || DatumVonQDate(m_pBis->date()).GetTag() != bis.GetTag();
    m_bFuellen = false;
    if (bewegt) Geaendert();
}

void CVtrWahl::Apply()
{
    CMaskeZeitraum* maske = Maske();
    if (maske == nullptr) return;
    const bool fuellen = m_bFuellen;
    m_bFuellen = true;
    DatenAnpassen();
    const char art = GewaehlteArt();
    const int index = m_pElemente->currentIndex();
    CElement* element = nullptr;
    if (art == 'A') {
        TheTavero().m_pAktAbsenz = index > 0 && index <= static_cast<int>(m_apAbsenzen.size())
                                       ? m_apAbsenzen[static_cast<std::size_t>(index - 1)]
                                       : nullptr;
    } else if (index > 0 && index <= static_cast<int>(m_apElemente.size())) {
        element = m_apElemente[static_cast<std::size_t>(index - 1)];
    }
    if (auto* vtr = dynamic_cast<CMaskeVtr*>(maske)) {
        vtr->m_bNurOffene = m_pNurOffene->isChecked();
        vtr->m_bNurEntfernte = m_pNurEntfernte->isChecked();
    }
    if (maske->GetSpanModus() != m_pModus->currentIndex()) maske->SetSpanModus(m_pModus->currentIndex());
    const std::string info =
        maske->ApplyAuswahl(art, element, DatumVonQDate(m_pVon->date()), DatumVonQDate(m_pBis->date()));
    m_pInfo->setText(QtText(info));
    m_bFuellen = fuellen;
}
