#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "settings/ui/ppvtr_hilfe.h"
#include "settings/ui/ppvtr_seiten.h"

using vtrsettings::CGewichtungWerte;

namespace {

// A factor's edit, its label's caption, and its place in the model's
// order.
struct CVtrGewichtFeld {
    int id;
    int text;
    std::size_t index;
};
// In the page's order.
constexpr std::array<CVtrGewichtFeld, 7> kVtrGewichtFelder{{
    {12762, 22223, 0},
    {12760, 22222, 1},
    {12764, 22220, 2},
    {12765, 22221, 3},
    {12768, 22224, 5},
    {12770, 22225, 4},
    {12779, 22226, 6},
}};

}  // namespace

CPropVVGewichtung::CPropVVGewichtung(QWidget* parent) : CDlgPropertyPage(parent)
{
    const CGewichtungWerte werte = CGewichtungWerte::Laden();
    auto* layout = new QVBoxLayout(this);
    auto* raster = new QGridLayout();
    int zeile = 0;
    for (const CVtrGewichtFeld& f : kVtrGewichtFelder) {
        QLineEdit* edit = ppvtr::ZahlEdit(this, f.id, QString::number(werte.aGewichte[f.index]));
        edit->setMaxLength(5);
        raster->addWidget(ppvtr::Label(this, 0, QtLinguaText(f.text, 1), edit), zeile, 0);
        raster->addWidget(edit, zeile++, 1);
        m_apGewichte[f.index] = edit;
    }
    layout->addLayout(raster);
    auto* gruppe = new QGroupBox(QtLinguaText(1010, 1), this);
    gruppe->setObjectName(QStringLiteral("12778"));
    auto* gruppeLayout = new QVBoxLayout(gruppe);
    m_pStatKz = ppvtr::Edit(gruppe, 12776, QtText(werte.strStatKz));
    gruppeLayout->addWidget(m_pStatKz);
    const QString hinweis = QtLinguaText(22227, 1) + '\n' + QtLinguaText(22227, 2) + '\n' + QtLinguaText(22227, 3);
    gruppeLayout->addWidget(ppvtr::Label(gruppe, 12774, hinweis, m_pStatKz));
    layout->addWidget(gruppe);
    layout->addStretch();
}

void CPropVVGewichtung::Speichern()
{
    CGewichtungWerte werte;
    for (std::size_t i = 0; i < m_apGewichte.size(); ++i) werte.aGewichte[i] = ppvtr::Zahl(*m_apGewichte[i]);
    werte.strStatKz = m_pStatKz->text().toStdString();
    werte.Speichern();
    const CGewichtungWerte gespeichert = CGewichtungWerte::Laden();
    for (std::size_t i = 0; i < m_apGewichte.size(); ++i) {
        m_apGewichte[i]->setText(QString::number(gespeichert.aGewichte[i]));
    }
}

