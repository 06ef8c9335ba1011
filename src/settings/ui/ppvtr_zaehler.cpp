#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "model/bundesland.h"
#include "settings/ui/ppvtr_hilfe.h"
#include "settings/ui/ppvtr_seiten.h"

using vtrsettings::CZaehlerWerte;

namespace {

// A switch of "Was zählen": its control, its caption and its value.
struct CVtrZaehlSchalter {
    int id;
    int text;
    int zeile;
    bool CZaehlerWerte::*wert;
};
constexpr std::array<CVtrZaehlSchalter, 7> kVtrZaehlSchalter{{
    {12517, 22103, 2, &CZaehlerWerte::bVertretungen},
    {12549, 22108, 2, &CZaehlerWerte::bSondereinsaetze},
    {12551, 22104, 4, &CZaehlerWerte::bEntfaelle},
    {12520, 22136, 2, &CZaehlerWerte::bFreisetzungen},
    {13017, 22106, 5, &CZaehlerWerte::bBetreuungenHalb},
    {13100, 23500, 2, &CZaehlerWerte::bPausenaufsichten},
    {12918, 22171, 4, &CZaehlerWerte::bBezahlte},
}};

}  // namespace

CPropVtrZaehler::CPropVtrZaehler(QWidget* parent) : CDlgPropertyPage(parent), m_Werte(CZaehlerWerte::Laden())
{
    auto* raster = new QGridLayout(this);
    auto* was = new QGroupBox(QtLinguaText(22112, 4), this);
    was->setObjectName(QStringLiteral("12550"));
    auto* wasLayout = new QVBoxLayout(was);
    for (std::size_t i = 0; i < kVtrZaehlSchalter.size(); ++i) {
        const CVtrZaehlSchalter& s = kVtrZaehlSchalter[i];
        m_apWas[i] = ppvtr::Haken(was, s.id, s.text, s.zeile, m_Werte.*s.wert);
        wasLayout->addWidget(m_apWas[i]);
    }
    raster->addWidget(was, 0, 0, 2, 1);

    auto* wie = new QGroupBox(QtLinguaText(22112, 5), this);
    wie->setObjectName(QStringLiteral("12552"));
    auto* wieLayout = new QVBoxLayout(wie);
    constexpr std::array<std::array<int, 3>, 3> kWie{{{12528, 6511, 2}, {12529, 11001, 1}, {12530, 9043, 3}}};
    for (std::size_t i = 0; i < kWie.size(); ++i) {
        m_apWie[i] = ppvtr::Knopf(wie, kWie[i][0], kWie[i][1], kWie[i][2], m_Werte.nWie == static_cast<int>(i));
        wieLayout->addWidget(m_apWie[i]);
    }
    raster->addWidget(wie, 0, 1);

    auto* zeitraum = new QGroupBox(QtLinguaText(22125, 6), this);
    zeitraum->setObjectName(QStringLiteral("12521"));
    auto* zeitraumLayout = new QVBoxLayout(zeitraum);
    for (std::size_t i = 0; i < m_apZeitraum.size(); ++i) {
        const int n = static_cast<int>(i);
        m_apZeitraum[i] = ppvtr::Knopf(zeitraum, 12522 + n, 22125, 2 + n, m_Werte.nZeitraum == n);
        zeitraumLayout->addWidget(m_apZeitraum[i]);
    }
    raster->addWidget(zeitraum, 1, 1);

    auto* form = new QFormLayout();
    form->addRow(ppvtr::Label(this, 12702, QtLinguaText(22112, 6)));
    m_pMarken = ppvtr::Edit(this, 12703, QtText(vtrsettings::ZaehlMarkenText(m_Werte.strMarken)));
    form->addRow(ppvtr::Label(this, 12704, QtLinguaText(1010, 3), m_pMarken), m_pMarken);
    m_pMaxZaehler = ppvtr::ZahlEdit(this, 13122, QString::number(m_Werte.nMaxZaehler));
    form->addRow(ppvtr::Label(this, 13123, QtLinguaText(22181, 1), m_pMaxZaehler), m_pMaxZaehler);
    raster->addLayout(form, 2, 0, 1, 2);
    m_pNurMitGrund = ppvtr::Haken(this, 13034, 22112, 7, m_Werte.bEntfallNurMitGrund);
    raster->addWidget(m_pNurMitGrund, 3, 0, 1, 2);

    if (GetBundeslandKz() == "HAMB") {
        auto* hamb = new QGroupBox(QtLinguaText(11001, 1), this);
        hamb->setObjectName(QStringLiteral("12527"));
        auto* hambLayout = new QFormLayout(hamb);
        m_pHamb1 = ppvtr::ZahlEdit(hamb, 13061, QtText(vtrsettings::HambWertText(m_Werte.nHambWert1)));
        hambLayout->addRow(ppvtr::Label(hamb, 13062, QtLinguaText(22103, 4), m_pHamb1), m_pHamb1);
        m_pHamb2 = ppvtr::ZahlEdit(hamb, 13068, QtText(vtrsettings::HambWertText(m_Werte.nHambWert2)));
        hambLayout->addRow(ppvtr::Label(hamb, 13064, QtLinguaText(22106, 2), m_pHamb2), m_pHamb2);
        raster->addWidget(hamb, 4, 0, 1, 2);
    }
    raster->setRowStretch(5, 1);
}

void CPropVtrZaehler::Speichern()
{
    CZaehlerWerte werte = m_Werte;
    for (std::size_t i = 0; i < kVtrZaehlSchalter.size(); ++i) werte.*kVtrZaehlSchalter[i].wert = m_apWas[i]->isChecked();
    for (std::size_t i = 0; i < m_apWie.size(); ++i) {
        if (m_apWie[i]->isChecked()) werte.nWie = static_cast<int>(i);
    }
    for (std::size_t i = 0; i < m_apZeitraum.size(); ++i) {
        if (m_apZeitraum[i]->isChecked()) werte.nZeitraum = static_cast<int>(i);
    }
    werte.bEntfallNurMitGrund = m_pNurMitGrund->isChecked();
    werte.strMarken = vtrsettings::ZaehlMarkenAusText(m_pMarken->text().toStdString());
    werte.nMaxZaehler = vtrsettings::MaxZaehlerAusText(m_pMaxZaehler->text().toStdString());
    // Outside "HAMB" the two values keep what is stored.
    if (m_pHamb1 != nullptr) {
        werte.nHambWert1 = vtrsettings::HambWertAusText(m_pHamb1->text().toStdString());
        werte.nHambWert2 = vtrsettings::HambWertAusText(m_pHamb2->text().toStdString());
    }
    werte.Speichern();
    m_Werte = CZaehlerWerte::Laden();
    m_pMarken->setText(QtText(vtrsettings::ZaehlMarkenText(m_Werte.strMarken)));
    m_pMaxZaehler->setText(QString::number(m_Werte.nMaxZaehler));
    if (m_pHamb1 != nullptr) {
        m_pHamb1->setText(QtText(vtrsettings::HambWertText(m_Werte.nHambWert1)));
        m_pHamb2->setText(QtText(vtrsettings::HambWertText(m_Werte.nHambWert2)));
    }
}
