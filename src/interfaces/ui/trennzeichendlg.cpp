#include "interfaces/ui/trennzeichendlg.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "base/minzeichen.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"

namespace {

constexpr char kTrennFeste[] = {',', ';', '\t', ' '};

// The first character of the edit as one byte of the file's code page.
char TrennErstesZeichen(const QLineEdit* edit)
{
    const QByteArray bytes = edit->text().left(1).toLatin1();
    return bytes.isEmpty() ? '\0' : bytes.at(0);
}

}  // namespace

CTrennzeichenDlg::CTrennzeichenDlg(char trennzeichen, char begrenzung, QWidget* parent)
    : QDialog(parent), m_cTrennzeichen(trennzeichen), m_cBegrenzung(begrenzung)
{
    setObjectName("4092");
    setWindowTitle("Export/Import");
    auto* raster = new QGridLayout(this);
    auto* felder = new QGroupBox(QtText(LinguaText(41106, 2)), this);
    auto* felderRaster = new QGridLayout(felder);
    m_pGruppe = new QButtonGroup(this);
    for (int i = kKomma; i <= kAnderes; ++i) {
        auto* knopf = new QRadioButton(QtText(LinguaText(41105, i + 1)), felder);
        m_pGruppe->addButton(knopf, i);
        felderRaster->addWidget(knopf, i, 0);
    }
    m_pAnderes = new QLineEdit(felder);
    m_pAnderes->setMaxLength(1);
    felderRaster->addWidget(m_pAnderes, kAnderes, 1);
    auto* begrenzungText = new QLabel(QtText(LinguaText(41106, 1)), this);
    m_pBegrenzung = new QLineEdit(this);
    m_pBegrenzung->setMaxLength(1);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QtText(LinguaText(9002, 1)));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QtText(LinguaText(9001, 1)));
    raster->addWidget(felder, 0, 0, 1, 2);
    raster->addWidget(begrenzungText, 1, 0);
    raster->addWidget(m_pBegrenzung, 1, 1);
    raster->addWidget(knoepfe, 2, 0, 1, 2);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &CTrennzeichenDlg::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &CTrennzeichenDlg::reject);

    int gewaehlt = kAnderes;
    for (int i = kKomma; i < kAnderes; ++i) {
        if (kTrennFeste[i] == trennzeichen) gewaehlt = i;
    }
    m_pGruppe->button(gewaehlt)->setChecked(true);
    if (gewaehlt == kAnderes && trennzeichen != '\0') m_pAnderes->setText(QString(QChar::fromLatin1(trennzeichen)));
    if (begrenzung != '\0') m_pBegrenzung->setText(QString(QChar::fromLatin1(begrenzung)));
}

QRadioButton* CTrennzeichenDlg::Knopf(int index) const { return qobject_cast<QRadioButton*>(m_pGruppe->button(index)); }

void CTrennzeichenDlg::accept()
{
    const int gewaehlt = m_pGruppe->checkedId();
    if (gewaehlt == kAnderes && !DDV_MinChars(true, m_pAnderes->text().toStdString(), 1)) return;
    if (!DDV_MinChars(true, m_pBegrenzung->text().toStdString(), 1)) return;
    m_cTrennzeichen = gewaehlt >= kKomma && gewaehlt < kAnderes ? kTrennFeste[gewaehlt] : TrennErstesZeichen(m_pAnderes);
    m_cBegrenzung = TrennErstesZeichen(m_pBegrenzung);
    QDialog::accept();
}

void CTrennzeichenDlg::GetTrennzeichen(char& trennzeichen, char& begrenzung) const
{
    trennzeichen = m_cTrennzeichen;
    begrenzung = m_cBegrenzung;
}
