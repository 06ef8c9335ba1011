#include "courses/ui/kursdruck_wahldlg.h"

#include <algorithm>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "courses/kursliste_auswahl.h"
#include "courses/ui/kursdruck_dlg.h"
#include "grid/ui/ueberschriftdlg.h"
#include "report/ueberschriftfelder.h"
#include "report/ui/kursdruck_detaildlg.h"

namespace {

}  // namespace

CKurswahlDruckDlg::CKurswahlDruckDlg(bool kursVariante, QWidget* parent) : QDialog(parent), m_bKurse(kursVariante)
{
    setWindowTitle(m_bKurse ? QtLinguaText(49560, 1) : QtLinguaText(11514, 1));
    auto* haupt = new QVBoxLayout(this);
    m_pGruppe = new QGroupBox(this);
    auto* gruppe = new QHBoxLayout(m_pGruppe);
    auto* auswahl = new QPushButton(QtLinguaText(40193, 1), m_pGruppe);
    gruppe->addStretch(1);
    gruppe->addWidget(auswahl);
    haupt->addWidget(m_pGruppe);
    auto* knoepfe = new QGridLayout;
    m_pDetails = new QPushButton(QtLinguaText(9067, 1), this);
    auto* ueberschrift = new QPushButton(QtLinguaText(1021, 2), this);
    auto* layout = new QPushButton(QtLinguaText(61770, 1), this);
    auto* seite = new QPushButton(QtLinguaText(9087, 1), this);
    auto* ok = new QPushButton(QtLinguaText(9002, 1), this);
    m_pHtml = new QPushButton(QtLinguaText(9072, 9), this);
    auto* abbrechen = new QPushButton(QtLinguaText(9001, 1), this);
    m_pHtml->hide();
    ok->setDefault(true);
    knoepfe->addWidget(m_pDetails, 0, 0);
    knoepfe->addWidget(ueberschrift, 0, 1);
    knoepfe->addWidget(layout, 0, 2);
    knoepfe->addWidget(seite, 0, 3);
    knoepfe->addWidget(ok, 1, 2);
    knoepfe->addWidget(abbrechen, 1, 3);
    haupt->addLayout(knoepfe);
    connect(auswahl, &QPushButton::clicked, this, &CKurswahlDruckDlg::OnAuswahl);
    connect(m_pDetails, &QPushButton::clicked, this, &CKurswahlDruckDlg::OnDetails);
    connect(ueberschrift, &QPushButton::clicked, this, &CKurswahlDruckDlg::OnUeberschrift);
    connect(layout, &QPushButton::clicked, this, &CKurswahlDruckDlg::OnLayout);
    connect(seite, &QPushButton::clicked, this, &CKurswahlDruckDlg::OnSeite);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pHtml, &QPushButton::clicked, this, [this] { done(kIdHtml); });
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    Zusammenfassung();
}

void CKurswahlDruckDlg::SetSeite(CSeitenLayout* layout, CSchrift* schrift)
{
    m_pLayout = layout;
    m_pSchrift = schrift;
}

void CKurswahlDruckDlg::SetUeberschrift(CObjListe* felder, CKurswahlDruckWerte* werte)
{
    m_pFelder = felder;
    m_pWerte = werte;
    // An empty list starts with the defaults of its variant.
    if (m_pFelder != nullptr) m_pFelder->SetTyp(m_bKurse ? CObjListe::kTypKursListe : CObjListe::kTypStudentListe);
}

void CKurswahlDruckDlg::SetAuswahl(std::vector<std::string> namen, std::vector<bool> gewaehlt)
{
    m_aNamen = std::move(namen);
    gewaehlt.resize(m_aNamen.size(), false);
    m_aGewaehlt = std::move(gewaehlt);
    Zusammenfassung();
}

void CKurswahlDruckDlg::Zusammenfassung()
{
    const auto anzahl = static_cast<std::size_t>(std::count(m_aGewaehlt.begin(), m_aGewaehlt.end(), true));
    m_pGruppe->setTitle(QtText(KursDruckAuswahlText(m_bKurse ? 'c' : 'T', anzahl, m_aNamen.size())));
}

void CKurswahlDruckDlg::OnAuswahl()
{
    std::vector<bool> gewaehlt = m_aGewaehlt;
    if (!KursDruckWaehlen(m_pGruppe->title(), m_aNamen, gewaehlt, this)) return;
    m_aGewaehlt = gewaehlt;
    Zusammenfassung();
}

void CKurswahlDruckDlg::OnDetails()
{
    CListenDetailDlg dialog(m_bKurse ? 201 : 200, this);
    CKurswahlDruckWerte ohne;
    CKurswahlDruckWerte& werte = m_pWerte != nullptr ? *m_pWerte : ohne;
    dialog.m_nProSeite = werte.nProSeite;
    dialog.m_aOptionen = {werte.bMitUntNummer, werte.bMitPrioritaeten, werte.bMitReserve, false};
    if (dialog.exec() != QDialog::Accepted) return;
    werte.nProSeite = dialog.m_nProSeite;
    // The course variant shows no options and keeps them as they are.
    if (m_bKurse) return;
    werte.bMitUntNummer = dialog.m_aOptionen[0];
    werte.bMitPrioritaeten = dialog.m_aOptionen[1];
    werte.bMitReserve = dialog.m_aOptionen[2];
}

void CKurswahlDruckDlg::OnUeberschrift()
{
    if (m_pFelder == nullptr) return;
    CUeberschriftDlg dialog(LinguaText(11514, 1), m_pFelder, this);
    static constexpr int kKursFelder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    static constexpr int kStudentFelder[] = {10, 11, 12, 13, 14, 15};
    if (m_bKurse)
        dialog.SetFelder(9, kKursFelder);
    else
        dialog.SetFelder(6, kStudentFelder);
    dialog.exec();
}

void CKurswahlDruckDlg::OnLayout() { KursDruckLayout(m_aLayout[0], m_aLayout[1], this); }

void CKurswahlDruckDlg::OnSeite()
{
    if (m_pLayout != nullptr) KursDruckSeite(*m_pLayout, m_pSchrift, &m_nSeitenbreite, this);
}
