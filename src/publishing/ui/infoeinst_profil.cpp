#include "publishing/ui/infoeinst_profil.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "interfaces/kvfdatei.h"
#include "interfaces/ui/kvflistendlg.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/infoeinstellungen.h"
#include "model/vtreinstellungen.h"
#include "publishing/infoeinst_lauf.h"
#include "publishing/ui/infoeinst_seiten.h"
#include "timetable/stp.h"
#include "views/mask0.h"

namespace {

constexpr int kNameLaenge = 30;
constexpr int kMeldungOrdnerFehlt = 40019;

// Sets the target and marks the document changed when the value differs.
template <class T>
void InfoSetze(T& ziel, const T& wert)
{
    if (ziel == wert) return;
    ziel = wert;
    MarkDokumentGeaendert();
}

int InfoAn(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

QCheckBox* InfoBox(QWidget* seite, const QString& text, const char* name, int an)
{
    auto* box = new QCheckBox(text, seite);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(an != 0);
    return box;
}

QSpinBox* InfoSpin(QWidget* seite, const char* name, int von, int bis, int wert)
{
    auto* spin = new QSpinBox(seite);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(von, bis);
    spin->setValue(wert);
    return spin;
}

// The folder edit with its browse button.
QLineEdit* InfoOrdnerZeile(QWidget* seite, QFormLayout& form, const std::string& ordner)
{
    auto* zeile = new QHBoxLayout;
    auto* feld = new QLineEdit(QtText(ordner), seite);
    feld->setObjectName(QStringLiteral("ordner"));
    auto* suchen = new QPushButton(QtLinguaText(9072, 2), seite);
    zeile->addWidget(feld, 1);
    zeile->addWidget(suchen);
    form.addRow(QtLinguaText(1601, 4), zeile);
    QObject::connect(suchen, &QPushButton::clicked, seite, [seite, feld] {
        const QString gewaehlt = QFileDialog::getExistingDirectory(seite, {}, feld->text());
        if (!gewaehlt.isEmpty()) feld->setText(gewaehlt);
    });
    return feld;
}

// An empty folder is refused with 40019; the field gets the focus.
bool InfoOrdnerPruefen(QLineEdit* feld)
{
    if (!feld->text().trimmed().isEmpty()) return true;
    ShowMeldung(kMeldungOrdnerFehlt, {}, 0, {}, 0, MB_OK | MB_ICONWARNING);
    feld->setFocus();
    return false;
}

QString InfoFormatText(const CElement0* format)
{
    return format != nullptr ? QtText(format->m_strName) : QtLinguaText(40193, 1);
}

// ---- Static profile pages ----------------------------------------------------------

class CInfoStatAllgSeite final : public CInfoProfilSeite {
public:
    CInfoStatAllgSeite(CInfoStatischSettings& p, QWidget* parent) : CInfoProfilSeite(parent), m_P(p)
    {
        setObjectName(QStringLiteral("allgemein"));
        auto* form = new QFormLayout(this);
        m_pName = new QLineEdit(QtText(p.m_strName), this);
        m_pName->setObjectName(QStringLiteral("name"));
        m_pName->setMaxLength(kNameLaenge);
        form->addRow(QtLinguaText(1001, 2), m_pName);
        m_pOrdner = InfoOrdnerZeile(this, *form, p.m_strExportPfad);
        m_pWochen = InfoSpin(this, "wochen", 1, 53, p.m_nWochen);
        form->addRow(QtLinguaText(40343, 3), m_pWochen);
        m_pOben = InfoBox(this, QtLinguaText(40366, 2), "wochenOben", p.m_bWochenOben);
        form->addRow(m_pOben);
        m_pPerioden = InfoBox(this, QtLinguaText(40366, 4), "perioden", p.m_bPerioden);
        m_pPerioden->setEnabled(GetPeriodenZahl() > 1);
        form->addRow(m_pPerioden);
        const auto sperren = [this] { m_pWochen->setEnabled(!(m_pPerioden->isEnabled() && m_pPerioden->isChecked())); };
        connect(m_pPerioden, &QCheckBox::toggled, this, sperren);
        sperren();
    }
    bool Uebernehmen() override
    {
        if (!InfoOrdnerPruefen(m_pOrdner)) return false;
        InfoSetze(m_P.m_strName, m_pName->text().toStdString());
        m_P.m_strExportPfad = m_pOrdner->text().toStdString();
        InfoSetze(m_P.m_nWochen, m_pWochen->value());
        InfoSetze(m_P.m_bWochenOben, InfoAn(m_pOben));
        if (GetPeriodenZahl() > 1) InfoSetze(m_P.m_bPerioden, InfoAn(m_pPerioden));
        return true;
    }
    void Aktivieren() override { m_pOben->setChecked(m_P.m_bWochenOben != 0); }

private:
    CInfoStatischSettings& m_P;
    QLineEdit* m_pName;
    QLineEdit* m_pOrdner;
    QSpinBox* m_pWochen;
    QCheckBox* m_pOben;
    QCheckBox* m_pPerioden;
};

// The timetable kinds with their formats.
class CInfoStatStplSeite final : public CInfoProfilSeite {
public:
    CInfoStatStplSeite(CInfoStatischSettings& p, QWidget* parent) : CInfoProfilSeite(parent), m_P(p)
    {
        setObjectName(QStringLiteral("stundenplan"));
        auto* layout = new QVBoxLayout(this);
        auto* gruppe = new QGroupBox(QtLinguaText(1613, 1), this);
        auto* raster = new QFormLayout(gruppe);
        static constexpr std::array<std::pair<int, int>, 5> kTexte{{{6030, 1}, {6031, 1}, {6032, 1}, {6033, 1}, {6019, 3}}};
        static constexpr std::array<char, 5> kFormatArten{'K', 'L', 'R', 'F', 'T'};
        for (std::size_t a = 0; a < kTexte.size(); ++a) {
            m_aArten[a] = InfoBox(this, QtLinguaText(kTexte[a].first, kTexte[a].second), "art", p.m_abArten[a]);
            m_aArten[a]->setObjectName(QStringLiteral("art%1").arg(a));
            auto* knopf = new QPushButton(InfoFormatText(p.m_apFormate[a]), this);
            knopf->setObjectName(QStringLiteral("format%1").arg(a));
            raster->addRow(m_aArten[a], knopf);
            connect(knopf, &QPushButton::clicked, this, [this, a, knopf] {
                Uebernehmen();
                CFormatAuswahlDlg dlg(kFormatArten[a], CKvfFile::kFormate, m_P.m_apFormate[a], this);
                if (dlg.exec() != QDialog::Accepted || dlg.GetFormat() == nullptr) return;
                m_P.m_apFormate[a] = dlg.GetFormat();
                m_P.m_aFormatNamen[a] = dlg.GetFormat()->m_strName;
                m_P.m_abArten[a] = 1;
                m_aArten[a]->setChecked(true);
                knopf->setText(InfoFormatText(m_P.m_apFormate[a]));
                MarkDokumentGeaendert();
            });
        }
        layout->addWidget(gruppe);
        auto* pausen = new QGroupBox(QtLinguaText(23500, 1), this);
        auto* pausenLayout = new QVBoxLayout(pausen);
        m_pGaenge = InfoBox(this, QtLinguaText(6025, 2), "gaenge", p.m_abArten[static_cast<std::size_t>(EInfoArt::Gaenge)]);
        pausenLayout->addWidget(m_pGaenge);
        layout->addWidget(pausen);
        m_pVertretungen = InfoBox(this, QtLinguaText(40343, 7), "mitVertretungen", p.m_bMitVertretungen);
        if (InfoOhneVertretungsDaten()) {
            m_pVertretungen->setEnabled(false);
            m_pVertretungen->setChecked(false);
        } else if (TheDaten().GetModusZeichen() == 'V') {
            m_pVertretungen->setEnabled(false);
            m_pVertretungen->setChecked(true);
        }
        layout->addWidget(m_pVertretungen);
        layout->addStretch(1);
    }
    bool Uebernehmen() override
    {
        for (std::size_t a = 0; a < m_aArten.size(); ++a) InfoSetze(m_P.m_abArten[a], InfoAn(m_aArten[a]));
        InfoSetze(m_P.m_abArten[static_cast<std::size_t>(EInfoArt::Gaenge)], InfoAn(m_pGaenge));
        if (m_pVertretungen->isEnabled()) InfoSetze(m_P.m_bMitVertretungen, InfoAn(m_pVertretungen));
        return true;
    }

private:
    CInfoStatischSettings& m_P;
    std::array<QCheckBox*, 5> m_aArten{};
    QCheckBox* m_pGaenge;
    QCheckBox* m_pVertretungen;
};

// Class and teacher substitution pages with their formats and the all/single
// choice.
class CInfoStatVertSeite final : public CInfoProfilSeite {
public:
    CInfoStatVertSeite(CInfoStatischSettings& p, QWidget* parent) : CInfoProfilSeite(parent), m_P(p)
    {
        setObjectName(QStringLiteral("vertretungen"));
        auto* layout = new QVBoxLayout(this);
        Gruppe(*layout, 0, p.m_bVtrKlassen, p.m_bVtrAlleKlassen, p.m_bVtrJeKlasse);
        Gruppe(*layout, 1, p.m_bVtrLehrer, p.m_bVtrAlleLehrer, p.m_bVtrJeLehrer);
        m_pTagesansicht = InfoBox(this, QtLinguaText(40366, 1), "tagesansicht", p.m_bVtrTagesansicht);
        layout->addWidget(m_pTagesansicht);
        layout->addStretch(1);
    }
    bool Uebernehmen() override
    {
        InfoSetze(m_P.m_bVtrKlassen, InfoAn(m_aAn[0]));
        InfoSetze(m_P.m_bVtrLehrer, InfoAn(m_aAn[1]));
        const auto paar = [this](std::size_t g, int& alle, int& einzeln) {
            const int wahl = m_aWahl[g]->checkedId();
            InfoSetze(alle, wahl != 1 ? 1 : 0);
            InfoSetze(einzeln, wahl != 0 ? 1 : 0);
        };
        paar(0, m_P.m_bVtrAlleKlassen, m_P.m_bVtrJeKlasse);
        paar(1, m_P.m_bVtrAlleLehrer, m_P.m_bVtrJeLehrer);
        InfoSetze(m_P.m_bVtrTagesansicht, InfoAn(m_pTagesansicht));
        return true;
    }

private:
    void Gruppe(QVBoxLayout& layout, std::size_t g, int an, int alle, int einzeln)
    {
        const char art = g == 0 ? 'K' : 'L';
        const auto format = static_cast<std::size_t>(g == 0 ? EInfoFormat::VtrKlasse : EInfoFormat::VtrLehrer);
        auto* gruppe = new QGroupBox(QtLinguaText(g == 0 ? 6030 : 6031, 1), this);
        auto* inhalt = new QVBoxLayout(gruppe);
        auto* zeile = new QHBoxLayout;
        m_aAn[g] = InfoBox(this, QtLinguaText(g == 0 ? 6030 : 6031, 1), "vtr", an);
        m_aAn[g]->setObjectName(g == 0 ? QStringLiteral("vtrKlassen") : QStringLiteral("vtrLehrer"));
        auto* knopf = new QPushButton(InfoFormatText(m_P.m_apFormate[format]), this);
        knopf->setObjectName(g == 0 ? QStringLiteral("vtrFormatK") : QStringLiteral("vtrFormatL"));
        zeile->addWidget(m_aAn[g]);
        zeile->addWidget(knopf);
        inhalt->addLayout(zeile);
        m_aWahl[g] = new QButtonGroup(this);
        auto* radios = new QHBoxLayout;
        const int gewaehlt = alle != 0 && einzeln != 0 ? 2 : (einzeln != 0 ? 1 : 0);
        for (int r = 0; r < 3; ++r) {
            auto* radio = new QRadioButton(QtLinguaText(40365, r + 1), this);
            radio->setObjectName(QStringLiteral("wahl%1_%2").arg(g).arg(r));
            radio->setChecked(r == gewaehlt);
            m_aWahl[g]->addButton(radio, r);
            radios->addWidget(radio);
        }
        inhalt->addLayout(radios);
        layout.addWidget(gruppe);
        connect(knopf, &QPushButton::clicked, this, [this, g, art, format, knopf] {
            Uebernehmen();
            CFormatAuswahlDlg dlg(art, masktyp::kVt, m_P.m_apFormate[format], this);
            if (dlg.exec() != QDialog::Accepted || dlg.GetFormat() == nullptr) return;
            m_P.m_apFormate[format] = dlg.GetFormat();
            m_P.m_aFormatNamen[format] = dlg.GetFormat()->m_strName;
            (g == 0 ? m_P.m_bVtrKlassen : m_P.m_bVtrLehrer) = 1;
            m_aAn[g]->setChecked(true);
            knopf->setText(InfoFormatText(dlg.GetFormat()));
            MarkDokumentGeaendert();
        });
    }

    CInfoStatischSettings& m_P;
    std::array<QCheckBox*, 2> m_aAn{};
    std::array<QButtonGroup*, 2> m_aWahl{};
    QCheckBox* m_pTagesansicht = nullptr;
};

class CInfoStatNavSeite final : public CInfoProfilSeite {
public:
    CInfoStatNavSeite(CInfoStatischSettings& p, QWidget* parent) : CInfoProfilSeite(parent), m_P(p)
    {
        setObjectName(QStringLiteral("navigation"));
        auto* layout = new QVBoxLayout(this);
        const QString gruppenText = QtLinguaText(40343, 1);
        auto* gruppe = new QGroupBox(gruppenText, this);
        auto* inhalt = new QVBoxLayout(gruppe);
        static constexpr std::array<std::pair<int, int>, 5> kTexte{{{6030, 1}, {6031, 1}, {6032, 1}, {6033, 1}, {6019, 3}}};
        for (std::size_t a = 0; a < kTexte.size(); ++a) {
            QString text = gruppenText;
            text.remove(QLatin1Char('&'));
            m_aLang[a] = InfoBox(this, text + QLatin1Char(' ') + QtLinguaText(kTexte[a].first, kTexte[a].second), "lang",
                                 p.m_abLangnamen[a]);
            m_aLang[a]->setObjectName(QStringLiteral("lang%1").arg(a));
            inhalt->addWidget(m_aLang[a]);
        }
        layout->addWidget(gruppe);
        m_pKlassenweise = InfoBox(this, QtLinguaText(40343, 6), "klassenweise", p.m_bSchuelerNachKlasse);
        layout->addWidget(m_pKlassenweise);
        auto* form = new QFormLayout;
        m_pBreite = InfoSpin(this, "breite", CInfoStatischSettings::kBreiteMin, 1000,
                             p.m_nNaviBreite < CInfoStatischSettings::kBreiteMin ? CInfoStatischSettings::kBreiteStandard
                                                                                 : p.m_nNaviBreite);
        form->addRow(QtLinguaText(40343, 9), m_pBreite);
        layout->addLayout(form);
        m_pOben = InfoBox(this, QtLinguaText(40366, 2), "wochenOben", p.m_bWochenOben);
        layout->addWidget(m_pOben);
        layout->addStretch(1);
    }
    bool Uebernehmen() override
    {
        for (std::size_t a = 0; a < m_aLang.size(); ++a) InfoSetze(m_P.m_abLangnamen[a], InfoAn(m_aLang[a]));
        InfoSetze(m_P.m_bSchuelerNachKlasse, InfoAn(m_pKlassenweise));
        InfoSetze(m_P.m_nNaviBreite, m_pBreite->value());
        InfoSetze(m_P.m_bWochenOben, InfoAn(m_pOben));
        return true;
    }
    void Aktivieren() override { m_pOben->setChecked(m_P.m_bWochenOben != 0); }

private:
    CInfoStatischSettings& m_P;
    std::array<QCheckBox*, 5> m_aLang{};
    QCheckBox* m_pKlassenweise;
    QSpinBox* m_pBreite;
    QCheckBox* m_pOben;
};

class CInfoStatFilterSeite final : public CInfoProfilSeite {
public:
    CInfoStatFilterSeite(CInfoStatischSettings& p, QWidget* parent) : CInfoProfilSeite(parent), m_P(p)
    {
        setObjectName(QStringLiteral("filter"));
        auto* layout = new QVBoxLayout(this);
        auto* ein = new QGroupBox(QtLinguaText(42311, 1), this);
        auto* einForm = new QFormLayout(ein);
        m_pAbteilung = new QComboBox(this);
        m_pAbteilung->setObjectName(QStringLiteral("abteilung"));
        m_pAbteilung->addItem(QString());
        m_apAbteilungen.push_back(nullptr);
        if (const CElListe* liste = TheDaten().GetListe('M')) {
            for (const auto& element : liste->Elemente()) {
                if (element == nullptr || element->IsGeloescht()) continue;
                m_pAbteilung->addItem(QtText(element->m_strName));
                m_apAbteilungen.push_back(element.get());
                if (element.get() == p.m_pAbteilung) m_pAbteilung->setCurrentIndex(m_pAbteilung->count() - 1);
            }
        }
        einForm->addRow(QtLinguaText(1201, 1), m_pAbteilung);
        layout->addWidget(ein);
        auto* aus = new QGroupBox(QtLinguaText(42312, 1), this);
        auto* ausForm = new QFormLayout(aus);
        m_pOhneN = InfoBox(this, QtLinguaText(42312, 2), "ohneN", p.m_bOhneN);
        ausForm->addRow(m_pOhneN);
        m_pStatistik = new QLineEdit(QtText(p.m_strStatistikFilter), this);
        m_pStatistik->setObjectName(QStringLiteral("statistik"));
        ausForm->addRow(QtLinguaText(42312, 3), m_pStatistik);
        layout->addWidget(aus);
        layout->addStretch(1);
    }
    bool Uebernehmen() override
    {
        const CElement* abteilung = m_apAbteilungen[static_cast<std::size_t>(std::max(m_pAbteilung->currentIndex(), 0))];
        if (abteilung != m_P.m_pAbteilung) {
            m_P.m_pAbteilung = abteilung;
            m_P.m_strAbteilung = abteilung != nullptr ? abteilung->m_strName : std::string();
            MarkDokumentGeaendert();
        }
        InfoSetze(m_P.m_bOhneN, InfoAn(m_pOhneN));
        InfoSetze(m_P.m_strStatistikFilter, m_pStatistik->text().toStdString());
        return true;
    }

private:
    CInfoStatischSettings& m_P;
    QComboBox* m_pAbteilung;
    std::vector<const CElement*> m_apAbteilungen;
    QCheckBox* m_pOhneN;
    QLineEdit* m_pStatistik;
};

// ---- The monitor profile's page ----------------------------------------------------

class CInfoStatischSettingsMonitor final : public CInfoProfilSeite {
public:
    CInfoStatischSettingsMonitor(CInfoMonitorSettings& p, QWidget* parent) : CInfoProfilSeite(parent), m_P(p)
    {
        setObjectName(QStringLiteral("monitorProfil"));
        auto* form = new QFormLayout(this);
        m_pName = new QLineEdit(QtText(p.m_strName), this);
        m_pName->setObjectName(QStringLiteral("name"));
        m_pName->setMaxLength(kNameLaenge);
        form->addRow(QtLinguaText(1001, 2), m_pName);
        auto* format = new QPushButton(InfoFormatText(p.m_pFormat), this);
        format->setObjectName(QStringLiteral("format"));
        form->addRow(QtLinguaText(40372, 4), format);
        connect(format, &QPushButton::clicked, this, [this, format] {
            CFormatAuswahlDlg dlg(m_P.m_cArt, masktyp::kVt, m_P.m_pFormat, this);
            if (dlg.exec() != QDialog::Accepted || dlg.GetFormat() == nullptr) return;
            m_P.m_pFormat = dlg.GetFormat();
            m_P.m_strFormatName = dlg.GetFormat()->m_strName;
            if (const auto* maske = dynamic_cast<const CMask0*>(dlg.GetFormat())) m_P.m_cArt = maske->m_cArt;
            format->setText(InfoFormatText(m_P.m_pFormat));
            MarkDokumentGeaendert();
        });
        m_pTage = InfoSpin(this, "tage", 1, 7, p.m_nTage);
        form->addRow(QtLinguaText(40372, 5), m_pTage);
        m_pZeilen = InfoSpin(this, "zeilen", 8, 9999, p.m_nZeilen);
        form->addRow(QtLinguaText(40372, 1), m_pZeilen);
        m_pRefresh = InfoSpin(this, "refresh", 1, 999, p.m_nRefresh);
        form->addRow(QtLinguaText(40372, 2), m_pRefresh);
        m_pTagesTexte = InfoBox(this, QtLinguaText(40372, 7), "tagesTexte", p.m_bTagesTexte);
        form->addRow(m_pTagesTexte);
        m_pOrdner = InfoOrdnerZeile(this, *form, p.m_strExportPfad);
    }
    bool Uebernehmen() override
    {
        if (!InfoOrdnerPruefen(m_pOrdner)) return false;
        InfoSetze(m_P.m_strName, m_pName->text().toStdString());
        InfoSetze(m_P.m_nTage, m_pTage->value());
        InfoSetze(m_P.m_nZeilen, m_pZeilen->value());
        InfoSetze(m_P.m_nRefresh, m_pRefresh->value());
        InfoSetze(m_P.m_bTagesTexte, InfoAn(m_pTagesTexte));
        m_P.m_strExportPfad = m_pOrdner->text().toStdString();
        return true;
    }

private:
    CInfoMonitorSettings& m_P;
    QLineEdit* m_pName;
    QSpinBox* m_pTage;
    QSpinBox* m_pZeilen;
    QSpinBox* m_pRefresh;
    QCheckBox* m_pTagesTexte;
    QLineEdit* m_pOrdner;
};

std::string InfoProfilTitel(const std::string& name) { return name.empty() ? LinguaText(40372, 6) : name; }

std::string InfoGespeicherterOrdner(std::string_view sektion, int nummer, const std::string& vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(sektion, ExportPfadSchluessel(nummer), vorgabe, 1) : vorgabe;
}

void InfoOrdnerSpeichern(std::string_view sektion, int nummer, const std::string& ordner)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(sektion, ExportPfadSchluessel(nummer), ordner, 1);
}

}  // namespace

// ---- CInfoProfilSheet ---------------------------------------------------------------

CInfoProfilSheet::CInfoProfilSheet(const std::string& titel, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QtText(titel));
    setMinimumWidth(520);  // every tab in view
    auto* layout = new QVBoxLayout(this);
    m_pReiter = new QTabWidget(this);
    layout->addWidget(m_pReiter, 1);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QtLinguaText(9002, 1));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QtLinguaText(9001, 1));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &CInfoProfilSheet::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &CInfoProfilSheet::reject);
    layout->addWidget(knoepfe);
    connect(m_pReiter, &QTabWidget::currentChanged, this, [this](int neu) {
        auto* alt = qobject_cast<CInfoProfilSeite*>(m_pReiter->widget(m_nAktuell));
        if (neu == m_nAktuell) return;
        if (alt != nullptr && !alt->Uebernehmen()) {
            const QSignalBlocker sperre(m_pReiter);
            m_pReiter->setCurrentIndex(m_nAktuell);
            return;
        }
        m_nAktuell = neu;
        if (auto* seite = qobject_cast<CInfoProfilSeite*>(m_pReiter->widget(neu))) seite->Aktivieren();
    });
}

void CInfoProfilSheet::AddPage(CInfoProfilSeite* seite, const std::string& titel)
{
    m_pReiter->addTab(seite, QtText(titel));
}

void CInfoProfilSheet::accept()
{
    auto* seite = qobject_cast<CInfoProfilSeite*>(m_pReiter->currentWidget());
    if (seite != nullptr && !seite->Uebernehmen()) return;
    OkSchritte();
    QDialog::accept();
}

CInfoStatischSheet::CInfoStatischSheet(CInfoStatischSettings& profil, int nummer, QWidget* parent)
    : CInfoProfilSheet(InfoProfilTitel(profil.m_strName), parent), m_Profil(profil), m_nNummer(nummer)
{
    profil.m_strExportPfad = InfoGespeicherterOrdner(kInfoHtmlSektion, nummer, profil.m_strExportPfad);
    AddPage(new CInfoStatAllgSeite(profil, this), "Allgemein");
    AddPage(new CInfoStatStplSeite(profil, this), "Stundenplan");
    if (!InfoOhneVertretungsDaten()) AddPage(new CInfoStatVertSeite(profil, this), "Vertretungen");
    AddPage(new CInfoStatNavSeite(profil, this), "Navigation");
    AddPage(new CInfoStatFilterSeite(profil, this), "Elementselektion");
    const CHApp* app = CHApp::Get();
    const int start = app != nullptr ? app->GetSettingInt("PropSheet", "IsSettingsStpl", 0, 1) : 0;
    if (start > 0 && start < Reiter().count()) Reiter().setCurrentIndex(start);
}

void CInfoStatischSheet::OkSchritte()
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingInt("PropSheet", "IsSettingsStpl", Reiter().currentIndex(), 1);
    InfoOrdnerSpeichern(kInfoHtmlSektion, m_nNummer, m_Profil.m_strExportPfad);
    if (m_Profil.m_nZustand == 0 || m_Profil.m_strName.empty()) MarkDokumentGeaendert();
    StatischProfilOk(m_Profil, m_nNummer);
}

CInfoMonitorSheet::CInfoMonitorSheet(CInfoMonitorSettings& profil, int nummer, QWidget* parent)
    : CInfoProfilSheet(LinguaText(40370, 1), parent), m_Profil(profil), m_nNummer(nummer)
{
    profil.m_strExportPfad = InfoGespeicherterOrdner(kInfoMonitorSektion, nummer, profil.m_strExportPfad);
    AddPage(new CInfoStatischSettingsMonitor(profil, this), InfoProfilTitel(profil.m_strName));
}

void CInfoMonitorSheet::OkSchritte()
{
    InfoOrdnerSpeichern(kInfoMonitorSektion, m_nNummer, m_Profil.m_strExportPfad);
    if (m_Profil.m_nZustand == 0 || m_Profil.m_strName.empty()) MarkDokumentGeaendert();
    MonitorProfilOk(m_Profil);
}
