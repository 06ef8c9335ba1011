#include "input/ui/zeitwminutdialoge.h"

#include <array>

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/minutentext.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"

namespace {

constexpr std::array<std::pair<int, int>, 5> kSchritte{{{5, 18415}, {10, 18416}, {15, 18417}, {20, 18418}, {30, 18419}}};
constexpr std::array<std::pair<int, int>, 3> kBreiten{{{100, 18421}, {200, 18422}, {400, 18423}}};

// Up and down buttons of a spin.
QWidget* Spin(QWidget* parent, int id, auto schritt)
{
    auto* box = new QWidget(parent);
    box->setObjectName(QString::number(id));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const int richtung : {1, -1}) {
        auto* knopf = new QToolButton(box);
        knopf->setArrowType(richtung > 0 ? Qt::UpArrow : Qt::DownArrow);
        knopf->setObjectName(richtung > 0 ? "auf" : "ab");
        QObject::connect(knopf, &QToolButton::clicked, box, [schritt, richtung] { schritt(richtung); });
        layout->addWidget(knopf);
    }
    return box;
}

}  // namespace

CSperrAendernDlg::CSperrAendernDlg(int beginn, int ende, int tagBeginn, int tagEnde, QWidget* parent)
    : QDialog(parent), m_Werte(beginn, ende, tagBeginn, tagEnde)
{
    setWindowTitle(QtText(LinguaText(16230, 1)));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QtText(LinguaText(16135, 5)), this), 0, 0);
    layout->addWidget(new QLabel(QtText(LinguaText(16135, 6)), this), 1, 0);
    layout->addWidget(new QLabel(QtText(LinguaText(16135, 7)), this), 2, 0);
    layout->addWidget(new QLabel(QtText(MinutesToText16(static_cast<std::int16_t>(beginn))), this), 0, 1);
    layout->addWidget(new QLabel(QtText(MinutesToText(ende - beginn)), this), 1, 1);
    layout->addWidget(new QLabel(QtText(MinutesToText16(static_cast<std::int16_t>(ende))), this), 2, 1);
    m_pBeginn = new QLineEdit(this);
    m_pBeginn->setObjectName("18430");
    m_pDauer = new QLineEdit(this);
    m_pDauer->setObjectName("18431");
    m_pEnde = new QLabel(this);
    m_pEnde->setObjectName("18434");
    layout->addWidget(m_pBeginn, 0, 2);
    layout->addWidget(Spin(this, 18432, [this](int r) { SpinBeginn(r); }), 0, 3);
    layout->addWidget(m_pDauer, 1, 2);
    layout->addWidget(Spin(this, 18433, [this](int r) { SpinDauer(r); }), 1, 3);
    layout->addWidget(m_pEnde, 2, 2);
    connect(m_pBeginn, &QLineEdit::editingFinished, this, [this] { TexteUebernehmen(); });
    connect(m_pDauer, &QLineEdit::editingFinished, this, [this] { TexteUebernehmen(); });
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, [this] {
        TexteUebernehmen();
        accept();
    });
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(knoepfe, 3, 0, 1, 4);
    Zeigen();
}

void CSperrAendernDlg::TexteUebernehmen()
{
    m_Werte.SetBeginn(TimeTextToMinutes16(m_pBeginn->text().toStdString()));
    m_Werte.SetDauer(TimeTextToMinutes(m_pDauer->text().toStdString()));
    Zeigen();
}

void CSperrAendernDlg::SpinBeginn(int schritt)
{
    m_Werte.SpinBeginn(schritt);
    Zeigen();
}

void CSperrAendernDlg::SpinDauer(int schritt)
{
    TexteUebernehmen();
    m_Werte.SpinDauer(schritt);
    Zeigen();
}

void CSperrAendernDlg::Zeigen()
{
    m_pBeginn->setText(QtText(MinutesToText16(static_cast<std::int16_t>(m_Werte.Beginn()))));
    m_pDauer->setText(QtText(MinutesToText(m_Werte.Dauer())));
    m_pEnde->setText(QtText(MinutesToText16(static_cast<std::int16_t>(m_Werte.Ende()))));
}

CZeitwMinutEinstellungen::CZeitwMinutEinstellungen(int schritt, int zellBreite, QWidget* parent)
    : QDialog(parent), m_nSchritt(schritt), m_nZellBreite(zellBreite)
{
    setWindowTitle(QtText(LinguaText(16117, 1)));
    auto* layout = new QVBoxLayout(this);
    auto* schritte = new QGroupBox(QtText(LinguaText(61714, 1)), this);
    auto* s = new QVBoxLayout(schritte);
    for (std::size_t i = 0; i < kSchritte.size(); ++i) {
        auto* radio = new QRadioButton(QtText(LinguaText(61715, static_cast<int>(i) + 1)), schritte);
        radio->setObjectName(QString::number(kSchritte[i].second));
        radio->setChecked(kSchritte[i].first == schritt || (i == 2 && schritt == 0));
        s->addWidget(radio);
    }
    auto* breiten = new QGroupBox(QtText(LinguaText(61710, 1)), this);
    auto* b = new QVBoxLayout(breiten);
    for (std::size_t i = 0; i < kBreiten.size(); ++i) {
        auto* radio = new QRadioButton(QtText(LinguaText(61711 + static_cast<int>(i), 1)), breiten);
        radio->setObjectName(QString::number(kBreiten[i].second));
        radio->setChecked(kBreiten[i].first == zellBreite);
        b->addWidget(radio);
    }
    layout->addWidget(schritte);
    layout->addWidget(breiten);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(knoepfe);
}

QRadioButton* CZeitwMinutEinstellungen::Radio(int id) const { return findChild<QRadioButton*>(QString::number(id)); }

int CZeitwMinutEinstellungen::Schritt() const
{
    for (const auto& [wert, id] : kSchritte) {
        if (Radio(id) != nullptr && Radio(id)->isChecked()) return wert;
    }
    return m_nSchritt;
}

int CZeitwMinutEinstellungen::ZellBreite() const
{
    for (const auto& [wert, id] : kBreiten) {
        if (Radio(id) != nullptr && Radio(id)->isChecked()) return wert;
    }
    return m_nZellBreite;
}
