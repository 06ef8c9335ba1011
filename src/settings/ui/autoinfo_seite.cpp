#include "settings/ui/autoinfo_seite.h"

#include <string>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QVBoxLayout>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "publishing/autoinfo_regeln.h"
#include "publishing/infoausgabe.h"

namespace {

// The control ids of the static and the monitor group.
struct SAutoInfoIds {
    int gruppe;
    std::array<int, CPPAutoInfo::kKnoepfe> knoepfe;
    int zeit;
    int minuten;
};
constexpr std::array<SAutoInfoIds, 2> kAutoInfoIds{{
    {17024, {17026, 17027, 17029, 17030, 17025}, 17028, 17031},
    {17048, {17049, 17050, 17052, 17053, 17051}, 17054, 17055},
}};

QString AutoInfoId(int id) { return QString::number(id); }

}  // namespace

CPPAutoInfo::CPPAutoInfo(QWidget* parent, CInfoAusgabe& info) : CDlgPropertyPage(parent), m_Info(info)
{
    setWindowTitle(QStringLiteral("AutoInfo"));
    m_Werte.Lesen();
    auto* spalte = new QVBoxLayout(this);
    for (std::size_t i = 0; i < m_aGruppen.size(); ++i) {
        const SAutoInfoIds& ids = kAutoInfoIds[i];
        const CAutoInfoSatz& satz = m_Werte.saetze[i];
        SGruppe& gruppe = m_aGruppen[i];
        auto* box = new QGroupBox(QtText(LinguaText(42301, static_cast<int>(i) + 1)), this);
        box->setObjectName(AutoInfoId(ids.gruppe));
        auto* raster = new QGridLayout(box);
        const std::array<int, kKnoepfe> werte{satz.beimSpeichern, satz.beimSchliessen, satz.zurZeit, satz.imIntervall,
                                              satz.bestaetigen};
        for (int k = 0; k < kKnoepfe; ++k) {
            const std::string text = k == kBestaetigen ? LinguaText(42301, 3) : LinguaText(42302, k + 1);
            auto* knopf = new QCheckBox(QtText(text), box);
            knopf->setObjectName(AutoInfoId(ids.knoepfe[static_cast<std::size_t>(k)]));
            knopf->setChecked(werte[static_cast<std::size_t>(k)] != 0);
            gruppe.knoepfe[static_cast<std::size_t>(k)] = knopf;
            if (k == kUhrzeit || k == kIntervall) {
                connect(knopf, &QCheckBox::clicked, this, [this] { Freigeben(); });
            }
        }
        gruppe.zeit = new QLineEdit(QtText(AutoInfoZeitText(satz.zeit)), box);
        gruppe.zeit->setObjectName(AutoInfoId(ids.zeit));
        gruppe.zeit->setMaxLength(5);
        gruppe.minuten = new QLineEdit(QString::number(satz.intervall), box);
        gruppe.minuten->setObjectName(AutoInfoId(ids.minuten));
        gruppe.minuten->setValidator(new QIntValidator(gruppe.minuten));
        raster->addWidget(gruppe.knoepfe[kSpeichern], 0, 0, 1, 2);
        raster->addWidget(gruppe.knoepfe[kSchliessen], 1, 0, 1, 2);
        raster->addWidget(gruppe.knoepfe[kUhrzeit], 2, 0);
        raster->addWidget(gruppe.zeit, 2, 1);
        raster->addWidget(gruppe.knoepfe[kIntervall], 3, 0);
        raster->addWidget(gruppe.minuten, 3, 1);
        raster->addWidget(gruppe.knoepfe[kBestaetigen], 4, 0, 1, 2);
        spalte->addWidget(box);
    }
    spalte->addStretch(1);
    Freigeben();
}

QCheckBox& CPPAutoInfo::Knopf(int satz, EKnopf knopf) const
{
    return *m_aGruppen.at(static_cast<std::size_t>(satz)).knoepfe.at(static_cast<std::size_t>(knopf));
}

QLineEdit& CPPAutoInfo::Zeit(int satz) const { return *m_aGruppen.at(static_cast<std::size_t>(satz)).zeit; }

QLineEdit& CPPAutoInfo::Minuten(int satz) const { return *m_aGruppen.at(static_cast<std::size_t>(satz)).minuten; }

void CPPAutoInfo::Freigeben()
{
    for (const SGruppe& gruppe : m_aGruppen) {
        gruppe.zeit->setEnabled(gruppe.knoepfe[kUhrzeit]->isChecked());
        gruppe.minuten->setEnabled(gruppe.knoepfe[kIntervall]->isChecked());
    }
}

bool CPPAutoInfo::Anwenden()
{
    for (std::size_t i = 0; i < m_aGruppen.size(); ++i) {
        const SGruppe& gruppe = m_aGruppen[i];
        const std::optional<int> zeit = AutoInfoZeitLesen(gruppe.zeit->text().trimmed().toStdString());
        if (!zeit) {
            ShowMeldung(42015, {}, 0, {}, 0, MB_ICONWARNING);
            gruppe.zeit->setFocus();
            return false;
        }
        m_Werte.saetze[i].zeit = *zeit;
    }
    Speichern();
    return true;
}

void CPPAutoInfo::Speichern()
{
    for (std::size_t i = 0; i < m_aGruppen.size(); ++i) {
        const SGruppe& gruppe = m_aGruppen[i];
        CAutoInfoSatz& satz = m_Werte.saetze[i];
        satz.beimSpeichern = gruppe.knoepfe[kSpeichern]->isChecked() ? 1 : 0;
        satz.beimSchliessen = gruppe.knoepfe[kSchliessen]->isChecked() ? 1 : 0;
        satz.zurZeit = gruppe.knoepfe[kUhrzeit]->isChecked() ? 1 : 0;
        satz.imIntervall = gruppe.knoepfe[kIntervall]->isChecked() ? 1 : 0;
        satz.intervall = gruppe.minuten->text().toInt();
        satz.bestaetigen = gruppe.knoepfe[kBestaetigen]->isChecked() ? 1 : 0;
    }
    m_Werte.Anwenden(m_Info);
    // Show what was stored (a rule stored off is unchecked).
    for (std::size_t i = 0; i < m_aGruppen.size(); ++i) {
        m_aGruppen[i].knoepfe[kUhrzeit]->setChecked(m_Werte.saetze[i].zurZeit != 0);
        m_aGruppen[i].knoepfe[kIntervall]->setChecked(m_Werte.saetze[i].imIntervall != 0);
    }
    Freigeben();
}
