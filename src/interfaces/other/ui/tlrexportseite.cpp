#include "interfaces/other/ui/tlrexportseite.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

#include "base/checkland.h"
#include "base/happ.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "interfaces/imexseite.h"
#include "interfaces/other/berichttl.h"
#include "interfaces/other/imextlr.h"
#include "interfaces/other/tlrlauf.h"
#include "interfaces/other/ui/tlrdiagview.h"
#include "interfaces/other/ui/tlrimportseite.h"
#include "model/landregeln_hinweis.h"
#include "report/ui/reportview.h"

namespace {

constexpr int kTlrSeitenTexte = 40110;
constexpr int kTlrExportTitel = 1640;
constexpr int kTlrImportTitel = 1639;
constexpr int kTlrSheetTitel = 1638;
constexpr int kTlrKeineFehler = 40026;

QPushButton* TlrKnopf(QWidget* seite, int zeile, int id)
{
    auto* knopf = new QPushButton(QtText(LinguaText(kTlrSeitenTexte, zeile)), seite);
    knopf->setObjectName(QString::number(id));
    return knopf;
}

// What the export run shows, on the page.
class CTlrSeitenUmgebung final : public ITlrLaufUmgebung {
public:
    explicit CTlrSeitenUmgebung(CExportTLRPropertyPage& seite) : m_Seite(seite) {}

    void Fortschritt(int position, int bis) override
    {
        m_Seite.Fortschritt().setRange(0, bis);
        m_Seite.Fortschritt().setValue(position);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    void Text(const std::string& text) override
    {
        m_Seite.FortschrittText().setText(QtText(text));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    void DiagnoseZeigen(std::unique_ptr<CRegelHinweisListe> liste) override { OpenTLRDiagWnd(std::move(liste)); }
    void FormDrucken(int form, CImExTLR& worker) override { ShowTLForm(form, 2, &worker, m_Seite.window()); }

private:
    CExportTLRPropertyPage& m_Seite;
};

}  // namespace

CExportTLRPropertyPage::CExportTLRPropertyPage(QWidget* parent)
    : CExportPropertyPage(parent), m_nLauf(tlr::LaufNummer())
{
    SetPfad(tlr::ExportOrdner());
    InitPage(kTlrExportTitel, {}, {}, imexseite::kOrdner);
    m_pLauf = new QLabel(this);
    m_pLauf->setObjectName(QString::number(kLaufText));
    Inhalt().addWidget(m_pLauf);
    const int zeilen[4] = {2, 3, 4, 5};
    const int ids[4] = {kAlles, kNurDateien, kNurTL1, kNurTL3};
    for (int i = 0; i < 4; ++i) {
        m_apAusgabe[i] = new QRadioButton(QtText(LinguaText(kTlrSeitenTexte, zeilen[i])), this);
        m_apAusgabe[i]->setObjectName(QString::number(ids[i]));
        Inhalt().addWidget(m_apAusgabe[i]);
    }
    m_apAusgabe[0]->setChecked(true);
    auto* knoepfe = new QHBoxLayout;
    QPushButton* tl1 = TlrKnopf(this, 7, kVorschauTL1);
    QPushButton* tl3 = TlrKnopf(this, 8, kVorschauTL3);
    QPushButton* pruefen = TlrKnopf(this, 9, kPruefen);
    for (QPushButton* knopf : {tl1, tl3, pruefen}) knoepfe->addWidget(knopf);
    Inhalt().addLayout(knoepfe);
    Inhalt().addStretch(1);
    connect(tl1, &QPushButton::clicked, this, [this] { Vorschau(tlr::kFormTL1); });
    connect(tl3, &QPushButton::clicked, this, [this] { Vorschau(tlr::kFormTL3); });
    connect(pruefen, &QPushButton::clicked, this, &CExportTLRPropertyPage::OnPruefen);
    FortschrittText().clear();
    LaufZeigen();
}

void CExportTLRPropertyPage::LaufZeigen()
{
    m_pLauf->setText(QtText(LinguaText(kTlrSeitenTexte, 1) + ": " + std::to_string(m_nLauf)));
}

int CExportTLRPropertyPage::Transfer()
{
    tlr::Ausgabe ausgabe = tlr::Ausgabe::kAlles;
    if (m_apAusgabe[1]->isChecked()) ausgabe = tlr::Ausgabe::kNurDateien;
    if (m_apAusgabe[2]->isChecked()) ausgabe = tlr::Ausgabe::kNurTL1;
    if (m_apAusgabe[3]->isChecked()) ausgabe = tlr::Ausgabe::kNurTL3;
    CTlrSeitenUmgebung umgebung(*this);
    const int ergebnis = TlrExportLauf(GetPfad(), ausgabe, m_nLauf, umgebung);
    LaufZeigen();
    return ergebnis;
}

void CExportTLRPropertyPage::OnPruefen()
{
    std::unique_ptr<CRegelHinweisListe> liste = TlrPruefen();
    if (liste->size() == 0) {
        ShowMeldung(kTlrKeineFehler);
        return;
    }
    SheetSchliessen(0);
    OpenTLRDiagWnd(std::move(liste));
}

void CExportTLRPropertyPage::Vorschau(int form)
{
    m_nVorschau = form;
    SheetSchliessen(0);
}

void ShowTLForm(int form, int modus, CImExTLR* worker, QWidget* hauptfenster)
{
    CReportChildFrame* rahmen = nullptr;
    if (modus == 1) {
        rahmen = OpenBerichtFenster(hauptfenster);
        if (rahmen == nullptr) return;
    }
    std::unique_ptr<CImExTLR> eigener;
    if (worker == nullptr) {
        eigener = std::make_unique<CImExTLR>(CImExBase::kExport, std::filesystem::path());
        eigener->m_nLauf = tlr::LaufNummer();
        if (form == tlr::kFormTL3) eigener->CollectEintraege(nullptr);
        worker = eigener.get();
    }
    std::unique_ptr<CBericht> bericht;
    if (form == tlr::kFormTL1) {
        bericht = std::make_unique<CBerichtTL1>(*worker);
    } else {
        bericht = std::make_unique<CBerichtTL3>(*worker);
    }
    if (rahmen == nullptr) {
        CReportView::BerichtAusgeben(hauptfenster, std::move(bericht), false);
        return;
    }
    CReportView& sicht = *rahmen->GetReportView();
    sicht.SetBericht(std::move(bericht));
    sicht.SetAutoClose(1);
    sicht.Drucken(1);
    // The form reads the worker, which ends here.
    sicht.SetBericht(nullptr);
}

void TlrSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CImportTLRPropertyPage(&sheet), LinguaText(kTlrImportTitel));
    sheet.AddPage(new CExportTLRPropertyPage(&sheet), LinguaText(kTlrExportTitel));
    sheet.Starten();
}

void OnTimetablingReturns(QWidget* owner)
{
    if (!CheckLand("IE", 1)) return;
    const CHApp* app = CHApp::Get();
    const int start = app != nullptr ? app->GetSettingInt("PropSheet", "TLR", 1, 1) : 1;
    CImExPropertySheet sheet(kTlrSheetTitel, owner, start, "TLR");
    TlrSheetFuellen(sheet);
    sheet.exec();
    const auto* seite = sheet.findChild<CExportTLRPropertyPage*>();
    const int form = seite != nullptr ? seite->GetVorschau() : 0;
    if (form != 0) ShowTLForm(form, 1, nullptr, owner);
}
