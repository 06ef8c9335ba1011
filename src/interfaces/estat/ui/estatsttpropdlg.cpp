#include "interfaces/estat/ui/estatsttpropdlg.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "input/sttestatdienst.h"

namespace estatsttpropdlg {
namespace {

constexpr int kTexte = 4191;
constexpr int kAbbrechen = 9001;

QString Text(int zeile) { return QtText(LinguaText(kTexte, zeile)); }

QComboBox* Combo(QWidget* parent, int breite)
{
    auto* combo = new QComboBox(parent);
    combo->view()->setMinimumWidth(breite);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(24);
    return combo;
}

// The items in the order of their texts (the combos are sorted), each with
// its id.
void Fuellen(QComboBox& combo, const std::vector<CBwEstatSttProp::CEintrag>& eintraege)
{
    combo.clear();
    for (const auto& eintrag : eintraege) combo.addItem(QtText(eintrag.text), QVariant::fromValue<qlonglong>(eintrag.id));
    combo.model()->sort(0);
    combo.setCurrentIndex(-1);
}

void Waehlen(QComboBox& combo, std::int64_t id)
{
    combo.setCurrentIndex(id != 0 ? combo.findData(QVariant::fromValue<qlonglong>(id)) : -1);
}

std::int64_t Id(const QComboBox& combo) { return combo.currentIndex() >= 0 ? combo.currentData().toLongLong() : 0; }

}  // namespace
}  // namespace estatsttpropdlg

CBwEstatSttPropDlg::CBwEstatSttPropDlg(ISttEStatAnsicht* ansicht, QWidget* parent) : QDialog(parent), m_pAnsicht(ansicht)
{
    using namespace estatsttpropdlg;
    setWindowTitle(Text(1));
    auto* layout = new QVBoxLayout(this);

    auto* kopf = new QGridLayout;
    kopf->addWidget(new QLabel(Text(14), this), 0, 0);
    m_pLehrbereich = Combo(this, 250);
    kopf->addWidget(m_pLehrbereich, 0, 1);
    m_pArt = new QLabel(this);
    kopf->addWidget(m_pArt, 1, 0, 1, 2);
    layout->addLayout(kopf);

    auto* fach = new QGroupBox(Text(10), this);
    auto* fachLayout = new QVBoxLayout(fach);
    m_pBasisFach = Combo(fach, 300);
    fachLayout->addWidget(m_pBasisFach);
    layout->addWidget(fach);

    auto* kategorie = new QGroupBox(Text(11), this);
    auto* kategorieLayout = new QVBoxLayout(kategorie);
    m_pListe = new QListWidget(kategorie);
    m_pListe->setMinimumHeight(90);
    kategorieLayout->addWidget(m_pListe);
    layout->addWidget(kategorie);

    auto* spezifisch = new QGroupBox(Text(12), this);
    auto* spezLayout = new QGridLayout(spezifisch);
    m_pSpezifisch = new QCheckBox(Text(13), spezifisch);
    spezLayout->addWidget(m_pSpezifisch, 0, 0, 1, 2);
    spezLayout->addWidget(new QLabel(Text(15), spezifisch), 1, 0);
    m_pKategorie = Combo(spezifisch, 250);
    spezLayout->addWidget(m_pKategorie, 1, 1);
    spezLayout->addWidget(new QLabel(Text(16), spezifisch), 2, 0);
    m_pForm = Combo(spezifisch, 250);
    spezLayout->addWidget(m_pForm, 2, 1);
    layout->addWidget(spezifisch);

    auto* fuss = new QHBoxLayout;
    m_pAuf = new QToolButton(this);
    m_pAuf->setArrowType(Qt::UpArrow);
    m_pAb = new QToolButton(this);
    m_pAb->setArrowType(Qt::DownArrow);
    fuss->addWidget(m_pAuf);
    fuss->addWidget(m_pAb);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QtText(LinguaText(kAbbrechen, 1)));
    fuss->addWidget(knoepfe);
    layout->addLayout(fuss);
    setMinimumWidth(560);

    connect(knoepfe, &QDialogButtonBox::accepted, this, &CBwEstatSttPropDlg::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pSpezifisch, &QCheckBox::toggled, this, [this](bool an) {
        if (m_bZeigen) return;
        m_Eigenschaften.SetSpezifisch(an);
        ArtZeigen();
    });
    connect(m_pListe, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (m_bZeigen || zeile < 0) return;
        m_Eigenschaften.WaehleBasisKategorie(m_pListe->item(zeile)->data(Qt::UserRole).toLongLong());
        ArtZeigen();
    });
    connect(m_pBasisFach, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_bZeigen || index < 0) return;
        m_Eigenschaften.WaehleBasisFach(m_pBasisFach->itemData(index).toLongLong());
        ArtZeigen();
    });
    connect(m_pAuf, &QToolButton::clicked, this, [this] { Schritt(-1); });
    connect(m_pAb, &QToolButton::clicked, this, [this] { Schritt(1); });
}

void CBwEstatSttPropDlg::Einrichten()
{
    using namespace estatsttpropdlg;
    m_bZeigen = true;
    Fuellen(*m_pLehrbereich, m_Eigenschaften.Lehrbereiche());
    Fuellen(*m_pKategorie, m_Eigenschaften.Kategorien());
    Fuellen(*m_pForm, m_Eigenschaften.Formen());
    m_pListe->clear();
    for (const auto& eintrag : m_Eigenschaften.BasisKategorien()) {
        auto* item = new QListWidgetItem(QtText(eintrag.text), m_pListe);
        item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(eintrag.id));
    }
    Fuellen(*m_pBasisFach, m_Eigenschaften.BasisFaecher());
    m_bZeigen = false;
    ZeigeZeile();
}

void CBwEstatSttPropDlg::ArtZeigen()
{
    m_pArt->setText(QtText(m_Eigenschaften.ArtText()));
    const bool spezifisch = m_pSpezifisch->isChecked();
    m_pKategorie->setEnabled(spezifisch);
    m_pForm->setEnabled(spezifisch);
    m_pListe->setEnabled(!spezifisch);
    m_pBasisFach->setEnabled(!spezifisch);
}

void CBwEstatSttPropDlg::ZeigeZeile()
{
    using namespace estatsttpropdlg;
    m_bZeigen = true;
    const CBwEstatSttProp& e = m_Eigenschaften;
    setWindowTitle(QtText(e.Titel()));
    m_pSpezifisch->setChecked(e.m_cArt == 'S');
    if (e.m_cArt == 'B' || e.m_cArt == 'S') m_pBasisFach->setCurrentIndex(-1);
    if (e.m_cArt == 'F' || e.m_cArt == 'S') m_pListe->setCurrentRow(-1);
    ArtZeigen();
    Waehlen(*m_pLehrbereich, e.m_nLehrbereich);
    const auto [kategorie, form] = e.KategorieForm();
    Waehlen(*m_pKategorie, kategorie);
    Waehlen(*m_pForm, form);
    if (e.m_cArt == 'B') {
        m_pListe->setCurrentRow(-1);
        for (int i = 0; i < m_pListe->count(); ++i) {
            const std::int64_t id = m_pListe->item(i)->data(Qt::UserRole).toLongLong();
            CBwEstatSttProp probe;
            probe.m_cArt = 'B';
            probe.m_nBasisKategorie = id;
            if (probe.KategorieForm() == std::pair{kategorie, form}) {
                m_pListe->setCurrentRow(i);
                break;
            }
        }
    }
    if (e.m_cArt == 'F') Waehlen(*m_pBasisFach, e.m_nBasisFach);
    m_bZeigen = false;
}

int CBwEstatSttPropDlg::Speichern()
{
    using namespace estatsttpropdlg;
    CBwEstatSttProp::CAuswahl auswahl;
    if (m_pLehrbereich->currentIndex() >= 0) auswahl.lehrbereich = static_cast<int>(Id(*m_pLehrbereich));
    auswahl.kategorie = static_cast<int>(Id(*m_pKategorie));
    auswahl.form = static_cast<int>(Id(*m_pForm));
    if (const QListWidgetItem* item = m_pListe->currentItem(); item != nullptr && m_pListe->currentRow() >= 0)
        auswahl.basisKategorie = item->data(Qt::UserRole).toLongLong();
    return m_Eigenschaften.Speichern(auswahl);
}

void CBwEstatSttPropDlg::accept()
{
    if (Speichern() == 0) QDialog::accept();
}

void CBwEstatSttPropDlg::Schritt(int schritt)
{
    Speichern();
    if (m_pAnsicht == nullptr) return;
    m_pAnsicht->SttNeuFuellen();
    CSttFach* zeile = m_pAnsicht->SttZeileBewegen(schritt);
    CKla* kla = m_Eigenschaften.Klasse();
    if (zeile != nullptr && kla != nullptr && m_Eigenschaften.SetZeile(*zeile, *kla) == 0) ZeigeZeile();
}

void EStatSttPropAnmelden()
{
    SetSttEStatOeffner([](ISttEStatAnsicht& ansicht, CSttFach& zeile, CKla& kla) {
        CBwEstatSttPropDlg dialog(&ansicht, dynamic_cast<QWidget*>(&ansicht));
        if (dialog.SetZeile(zeile, kla) != 0) return false;
        dialog.Einrichten();
        return dialog.exec() == QDialog::Accepted;
    });
}
