#include "values/ui/adressedlg.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "model/estatlisten.h"

namespace {

constexpr std::uint32_t kStaatsangehoerigkeit = 0x80;  // SVN_SD_STAATSANGEH
constexpr int kMeldungLand = 90276;
constexpr int kAdressTexte = 90277;

QLineEdit* Edit(QWidget* eltern, int id, const std::string& text)
{
    auto* edit = new QLineEdit(QtText(text), eltern);
    edit->setObjectName(QString::number(id));
    return edit;
}

}  // namespace

CAdresseDlg::CAdresseDlg(const CAdressWerte& werte, QWidget* parent) : QDialog(parent), m_Werte(werte)
{
    setObjectName("CAdresseDlg");
    setWindowTitle(QtText(LinguaText(1034, 1)));
    m_pStrasse = Edit(this, 16852, werte.strasse);
    m_pHausnummer = Edit(this, 16853, werte.hausnummer);
    m_pPlz = Edit(this, 16854, werte.plz);
    m_pOrt = Edit(this, 16855, werte.ort);
    m_pLand = new QComboBox(this);
    m_pLand->setObjectName("16857");
    auto* raster = new QGridLayout(this);
    const auto beschriftung = [this](int zeile) { return new QLabel(QtText(LinguaText(kAdressTexte, zeile)), this); };
    raster->addWidget(beschriftung(1), 0, 0);
    raster->addWidget(m_pStrasse, 0, 1);
    raster->addWidget(m_pHausnummer, 0, 2);
    raster->addWidget(beschriftung(2), 1, 0);
    raster->addWidget(m_pPlz, 1, 1);
    raster->addWidget(m_pOrt, 1, 2);
    raster->addWidget(beschriftung(3), 2, 0);
    raster->addWidget(m_pLand, 2, 1, 1, 2);
    raster->setColumnStretch(1, 2);
    raster->setColumnStretch(2, 1);
    auto* knoepfe = new QDialogButtonBox(this);
    QPushButton* ok = knoepfe->addButton(QtText(LinguaText(9002, 1)), QDialogButtonBox::AcceptRole);
    ok->setObjectName("1");
    QPushButton* abbrechen = knoepfe->addButton(QtText(LinguaText(9001, 1)), QDialogButtonBox::RejectRole);
    abbrechen->setObjectName("2");
    raster->addWidget(knoepfe, 3, 0, 1, 3);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &CAdresseDlg::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &CAdresseDlg::reject);

    if (LandWaehlbar()) {
        // Sorted by text; the empty choice (id 0) first.
        std::vector<CEStatEintrag> laender = EStatListe64(kStaatsangehoerigkeit);
        std::stable_sort(laender.begin(), laender.end(),
                         [](const CEStatEintrag& a, const CEStatEintrag& b) { return QtText(a.text).localeAwareCompare(QtText(b.text)) < 0; });
        m_pLand->addItem(QString(), qlonglong{0});
        for (const CEStatEintrag& e : laender) m_pLand->addItem(QtText(e.text), static_cast<qlonglong>(e.id));
        const int index = m_pLand->findData(static_cast<qlonglong>(LandId(werte.land)));
        m_pLand->setCurrentIndex(index >= 0 ? index : 0);
    }
    resize(480, sizeHint().height());
}

void CAdresseDlg::accept()
{
    m_Werte.strasse = m_pStrasse->text().toStdString();
    m_Werte.hausnummer = m_pHausnummer->text().toStdString();
    m_Werte.plz = m_pPlz->text().toStdString();
    m_Werte.ort = m_pOrt->text().toStdString();
    const qlonglong id = m_pLand->currentIndex() >= 0 ? m_pLand->currentData().toLongLong() : 0;
    if (id == 0) {
        ShowMeldung(kMeldungLand);
        return;
    }
    m_Werte.land = std::to_string(id);
    m_bStrgBeiOk = (QApplication::keyboardModifiers() & Qt::ControlModifier) != 0;
    QDialog::accept();
}
