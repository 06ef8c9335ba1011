#include "interfaces/austria/ui/filetransferdlg.h"

#include <optional>
#include <utility>

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/okabbrechen.h"
#include "base/ui/qttext.h"
#include "base/ui/zahlaustausch.h"

namespace {

constexpr int kTexte = 9073;

QString Text(int zeile) { return QtText(LinguaText(kTexte, zeile)); }

QRadioButton* Knopf(QWidget& eltern, int zeile, const char* id)
{
    auto* knopf = new QRadioButton(Text(zeile), &eltern);
    knopf->setObjectName(QString::fromLatin1(id));
    return knopf;
}

}  // namespace

CFiletransferDlg::CFiletransferDlg(std::string sektion, QWidget* parent)
    : QDialog(parent), m_strSektion(std::move(sektion)), m_bMitArt(m_strSektion == upisrap::kSektionLfv)
{
    setObjectName(QStringLiteral("4007"));
    setWindowTitle(Text(1));
    m_Angaben.m_nNummer = upisrap::VorschlagNummer(m_strSektion);

    auto* variante = new QGroupBox(Text(2), this);
    variante->setObjectName(QStringLiteral("16109"));
    m_pProvisorisch = Knopf(*variante, 4, "16104");
    m_pDefinitiv = Knopf(*variante, 5, "16106");
    auto* varianteLayout = new QVBoxLayout(variante);
    varianteLayout->addWidget(m_pProvisorisch);
    varianteLayout->addWidget(m_pDefinitiv);
    m_pProvisorisch->setChecked(true);

    auto* label = new QLabel(Text(3), this);
    label->setObjectName(QStringLiteral("16108"));
    m_pNummer = new QLineEdit(QString::number(m_Angaben.m_nNummer), this);
    m_pNummer->setObjectName(QStringLiteral("16107"));
    label->setBuddy(m_pNummer);
    auto* nummer = new QHBoxLayout;
    nummer->addWidget(label);
    nummer->addWidget(m_pNummer);

    m_pArtGruppe = new QGroupBox(Text(6), this);
    m_pArtGruppe->setObjectName(QStringLiteral("16110"));
    m_pErsterfassung = Knopf(*m_pArtGruppe, 7, "16111");
    m_pAenderung = Knopf(*m_pArtGruppe, 8, "16112");
    auto* artLayout = new QVBoxLayout(m_pArtGruppe);
    artLayout->addWidget(m_pErsterfassung);
    artLayout->addWidget(m_pAenderung);
    m_pErsterfassung->setChecked(true);

    QDialogButtonBox* knoepfe = OkAbbrechenKnoepfe(*this);
    knoepfe->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
    knoepfe->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("2"));

    auto* raster = new QGridLayout(this);
    raster->addWidget(variante, 0, 0);
    raster->addLayout(nummer, 1, 0);
    raster->addWidget(m_pArtGruppe, 0, 1, 2, 1);
    raster->addWidget(knoepfe, 2, 0, 1, 2);
    m_pArtGruppe->setVisible(m_bMitArt);
    ArtFreigeben(false);

    connect(m_pProvisorisch, &QRadioButton::clicked, this, [this] {
        m_pErsterfassung->setChecked(true);
        ArtFreigeben(false);
    });
    connect(m_pDefinitiv, &QRadioButton::clicked, this, [this] { ArtFreigeben(true); });
    adjustSize();
}

void CFiletransferDlg::ArtFreigeben(bool an)
{
    m_pArtGruppe->setEnabled(an);
    m_pErsterfassung->setEnabled(an);
    m_pAenderung->setEnabled(an);
}

void CFiletransferDlg::accept()
{
    const std::optional<int> nummer = ZahlAusEdit(*m_pNummer, 1, upisrap::kMaxNummer);
    if (!nummer) return;
    m_Angaben.m_nNummer = *nummer;
    m_Angaben.m_cVariante = m_pProvisorisch->isChecked() ? 'P' : 'D';
    if (m_bMitArt) m_Angaben.m_cArt = m_Angaben.m_cVariante == 'P' || m_pErsterfassung->isChecked() ? 'E' : 'A';
    upisrap::NummerSpeichern(m_strSektion, m_Angaben.m_nNummer);
    QDialog::accept();
}
