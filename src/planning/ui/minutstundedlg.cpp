#include "planning/ui/minutstundedlg.h"

#include <functional>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "planning/ui/plandlgtexte.h"

namespace {

// An up-down control: two arrow buttons that step by +1 and -1.
QWidget* MinutStundeAufAb(QWidget* eltern, int id, const std::function<void(int)>& schritt)
{
    auto* box = PlanId(new QWidget(eltern), id);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const int delta : {1, -1}) {
        auto* knopf = new QToolButton(box);
        knopf->setArrowType(delta > 0 ? Qt::UpArrow : Qt::DownArrow);
        knopf->setObjectName(delta > 0 ? QStringLiteral("auf") : QStringLiteral("ab"));
        QObject::connect(knopf, &QToolButton::clicked, box, [schritt, delta] { schritt(delta); });
        layout->addWidget(knopf);
    }
    return box;
}

}  // namespace

CMinutStundeDlg::CMinutStundeDlg(CMinutStundeWerte& werte, QWidget* parent) : QDialog(parent), m_Werte(werte)
{
    setWindowTitle(QtLinguaText(16230, 1));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PlanId(new QLabel(QtText(m_Werte.m_strTag), this), 10459));

    auto* zeit = PlanId(new QGroupBox(QtLinguaText(6058, 6), this), 10797);
    auto* raster = new QGridLayout(zeit);
    raster->addWidget(PlanId(new QLabel(QtLinguaText(16135, 5), zeit), 10460), 0, 1);
    raster->addWidget(PlanId(new QLabel(QtLinguaText(16135, 6), zeit), 10446), 0, 3);
    raster->addWidget(PlanId(new QLabel(QtLinguaText(16135, 7), zeit), 10447), 0, 5);
    m_pStart = PlanId(new QLineEdit(zeit), 10456);
    m_pLaenge = PlanId(new QLineEdit(zeit), 10457);
    m_pEnde = PlanId(new QLabel(zeit), 10458);
    raster->addWidget(m_pStart, 1, 1);
    raster->addWidget(MinutStundeAufAb(zeit, 10442, [this](int delta) { StartSchritt(delta); }), 1, 2);
    raster->addWidget(m_pLaenge, 1, 3);
    raster->addWidget(MinutStundeAufAb(zeit, 10443, [this](int delta) { LaengeSchritt(delta); }), 1, 4);
    raster->addWidget(m_pEnde, 1, 5);
    raster->addWidget(PlanId(new QLabel(QtLinguaText(16280, 1), zeit), 10448), 2, 0);
    const int ids[2][3] = {{10449, 10450, 10451}, {10453, 10454, 10455}};
    for (int n = 0; n < 2; ++n) {
        for (int f = 0; f < 3; ++f) {
            raster->addWidget(PlanId(new QLabel(QtText(m_Werte.FreiText(n, f)), zeit), ids[n][f]), 2 + n, 1 + 2 * f);
        }
    }
    layout->addWidget(zeit);

    auto* kollisionen = PlanId(new QGroupBox(QtLinguaText(16075, 4), this), 10802);
    auto* kLayout = new QVBoxLayout(kollisionen);
    const int kIds[3] = {10506, 10483, 10484};
    const bool an[3] = {m_Werte.m_bKlassenKollision, m_Werte.m_bLehrerKollision, m_Werte.m_bRaumKollision};
    for (int i = 0; i < 3; ++i) {
        m_apKollision[i] = PlanId(new QCheckBox(QtLinguaText(13025, 4 + i), kollisionen), kIds[i]);
        m_apKollision[i]->setChecked(an[i]);
        kLayout->addWidget(m_apKollision[i]);
    }
    layout->addWidget(kollisionen);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    PlanId(knoepfe->button(QDialogButtonBox::Ok), 1)->setText(QtLinguaText(9002));
    PlanId(knoepfe->button(QDialogButtonBox::Cancel), 2)->setText(QtLinguaText(9001));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(knoepfe);

    // Leaving an edit takes the typed time when it fits the day.
    connect(m_pStart, &QLineEdit::editingFinished, this, [this] {
        m_Werte.StartEingabe(m_pStart->text().toStdString());
        Auffrischen();
    });
    connect(m_pLaenge, &QLineEdit::editingFinished, this, [this] {
        m_Werte.LaengeEingabe(m_pLaenge->text().toStdString());
        Auffrischen();
    });
    Auffrischen();
}

void CMinutStundeDlg::Uebernehmen()
{
    m_Werte.StartEingabe(m_pStart->text().toStdString());
    m_Werte.LaengeEingabe(m_pLaenge->text().toStdString());
}

void CMinutStundeDlg::Auffrischen()
{
    m_pStart->setText(QtText(m_Werte.StartText()));
    m_pLaenge->setText(QtText(m_Werte.LaengeText()));
    m_pEnde->setText(QtText(m_Werte.EndeText()));
}

void CMinutStundeDlg::StartSchritt(int delta)
{
    Uebernehmen();
    m_Werte.StartSchritt(delta);
    Auffrischen();
}

void CMinutStundeDlg::LaengeSchritt(int delta)
{
    Uebernehmen();
    m_Werte.LaengeSchritt(delta);
    Auffrischen();
}

void CMinutStundeDlg::accept()
{
    Uebernehmen();
    m_Werte.m_bKlassenKollision = m_apKollision[0]->isChecked();
    m_Werte.m_bLehrerKollision = m_apKollision[1]->isChecked();
    m_Werte.m_bRaumKollision = m_apKollision[2]->isChecked();
    QDialog::accept();
}

void MinutStundeDlgAnmelden()
{
    SetMinutStundeDialog([](CMinutStundeWerte& werte) {
        CMinutStundeDlg dialog(werte);
        return dialog.exec() == QDialog::Accepted;
    });
}
