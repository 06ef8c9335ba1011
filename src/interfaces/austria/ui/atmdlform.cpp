#include "interfaces/austria/ui/atmdlform.h"

#include <filesystem>
#include <system_error>

#include <QResizeEvent>
#include <QTabWidget>

#include "base/texttabelle.h"
#include "document/hdoc.h"
#include "interfaces/austria/atfenster.h"
#include "interfaces/austria/atmonatsbericht.h"
#include "interfaces/austria/ui/atmdlseiten.h"
#include "interfaces/austria/ui/atsheet.h"
#include "model/element.h"
#include "report/bericht.h"

namespace {

constexpr int kHilfeBasis = 0x20000;
constexpr int kMdlMonatDialog = 4044;
constexpr int kMdlEinstDialog = 4072;
constexpr int kBesoldungMonatDialog = 4128;

}  // namespace

// ---- Both views ---------------------------------------------------------------------------

CATMonatsForm::CATMonatsForm(QWidget* parent) : CReportView(parent) {}

CATMonatsForm::~CATMonatsForm() = default;

void CATMonatsForm::OnInitialUpdate()
{
    if (m_pSheet != nullptr) return;
    m_pSheet = new CATSheet(this);
    SeitenAnlegen(*m_pSheet);
    m_pSheet->m_fnSchliessen = [this] {
        SeitenSpeichern();
        if (m_fnSchliessen) m_fnSchliessen();
    };
    m_pSheet->m_fnHilfeKontext = [this] { return HilfeKontext(); };
    m_pSheet->show();
    LayoutSheet(*m_pSheet);
}

QSize CATMonatsForm::sizeHint() const { return m_pSheet != nullptr ? m_pSheet->sizeHint() : CReportView::sizeHint(); }

QSize CATMonatsForm::minimumSizeHint() const
{
    return m_pSheet != nullptr ? m_pSheet->minimumSizeHint() : CReportView::minimumSizeHint();
}

void CATMonatsForm::resizeEvent(QResizeEvent* event)
{
    CReportView::resizeEvent(event);
    if (m_pSheet != nullptr) LayoutSheet(*m_pSheet);
}

// ---- The extra-duty view ------------------------------------------------------------------

CATMDLForm::CATMDLForm(QWidget* parent) : CATMonatsForm(parent), m_Schrift(ATBerichtSchrift("AT-MDL")) {}

CATMDLForm::~CATMDLForm() = default;

void CATMDLForm::SeitenAnlegen(CATSheet& sheet)
{
    m_pMonat = new CATMDLMonatSeite(&sheet.Reiter(), m_fnLauf ? m_fnLauf() : nullptr);
    m_pEinst = new CATMDLEinstSeite(m_Schrift, &sheet.Reiter());
    m_pEinst->m_fnDateiDialog = m_fnDateiDialog;
    sheet.AddPage(m_pMonat, LinguaText(kMdlMonatDialog, 1));
    sheet.AddPage(m_pEinst, LinguaText(kMdlEinstDialog, 1));
    m_pMonat->m_fnVorschau = [this] { FilePrintPreview(); };
    m_pMonat->m_fnDrucken = [this] { FilePrint(); };
    m_pMonat->m_fnPdf = [this] { PdfDrucken(); };
}

void CATMDLForm::SeitenSpeichern()
{
    if (m_pMonat != nullptr) m_pMonat->Speichern();
    if (m_pEinst != nullptr) m_pEinst->Speichern();
}

int CATMDLForm::HilfeKontext() const
{
    const bool einst = Sheet() != nullptr && Sheet()->Reiter().currentWidget() == m_pEinst;
    return kHilfeBasis + (einst ? kMdlEinstDialog : kMdlMonatDialog);
}

bool CATMDLForm::BerichtUebergeben()
{
    if (m_pMonat == nullptr || !m_pMonat->Speichern()) return false;
    std::unique_ptr<CATMDLBericht> bericht = m_pMonat->Lauf().ErstelleBericht(&m_Schrift);
    if (bericht == nullptr) return false;
    SetBericht(std::move(bericht));
    return true;
}

void CATMDLForm::FilePrintPreview()
{
    if (BerichtUebergeben()) CReportView::FilePrintPreview();
}

void CATMDLForm::FilePrint()
{
    if (IsDruckAusVorschau() == 0 && !BerichtUebergeben()) return;
    CReportView::FilePrint();
}

int CATMDLForm::PdfDrucken()
{
    if (m_pMonat == nullptr || !m_pMonat->Speichern()) return 0;
    const std::filesystem::path ordner = PdfOrdner();
    std::error_code fehler;
    std::filesystem::create_directories(ordner, fehler);
    CHDoc* doc = m_pDoc != nullptr ? m_pDoc : CHDoc::GetAktuell();
    const std::string titel = doc != nullptr ? doc->GetTitle() : std::string();
    CElementPtrListe& auswahl = m_pMonat->Auswahl();
    const std::vector<CElement*> kopie = auswahl.m_apElemente;
    int dateien = 0;
    for (CElement* lehrer : kopie) {
        if (doc != nullptr) doc->SetTitle(lehrer->m_strName);
        auswahl.m_apElemente = {lehrer};
        m_pMonat->Lauf().m_apAuswahl = AuswahlLehrer(auswahl);
        m_pMonat->Lauf().m_bNeuRechnen = true;
        std::unique_ptr<CATMDLBericht> bericht = m_pMonat->Lauf().ErstelleBericht(&m_Schrift);
        if (bericht == nullptr) break;
        bericht->SetDirekt(1);
        SetBericht(std::move(bericht));
        const std::filesystem::path datei = ordner / PdfDateiName(lehrer->m_strName);
        if (PdfAusgeben(QString::fromStdString(datei.string()))) ++dateien;
    }
    auswahl.m_apElemente = kopie;
    m_pMonat->Lauf().m_apAuswahl = AuswahlLehrer(auswahl);
    m_pMonat->Lauf().m_bNeuRechnen = true;
    if (doc != nullptr) doc->SetTitle(titel);
    return dateien;
}

// ---- The salary view ----------------------------------------------------------------------

CATBesoldungForm::CATBesoldungForm(CFensterBesoldung& fenster, QWidget* parent) : CATMonatsForm(parent), m_Fenster(fenster) {}

CATBesoldungForm::~CATBesoldungForm() = default;

void CATBesoldungForm::SeitenAnlegen(CATSheet& sheet)
{
    m_pMonat = new CATBesoldungMonatSeite(m_Fenster.GetSchulart(), &sheet.Reiter());
    m_pEinst = new CATBesoldungEinstSeite(m_Fenster.GetSchulart(), m_Fenster.m_Schrift, &sheet.Reiter());
    m_pEinst->m_fnDateiDialog = m_fnDateiDialog;
    sheet.AddPage(m_pMonat, LinguaText(kBesoldungMonatDialog, 1));
    sheet.AddPage(m_pEinst, LinguaText(kMdlEinstDialog, 1));
    m_pMonat->m_fnVorschau = [this] { FilePrintPreview(); };
    m_pMonat->m_fnDrucken = [this] { FilePrint(); };
}

void CATBesoldungForm::SeitenSpeichern()
{
    if (m_pMonat != nullptr) m_pMonat->Speichern();
    if (m_pEinst != nullptr) m_pEinst->Speichern();
}

int CATBesoldungForm::HilfeKontext() const
{
    if (Sheet() == nullptr) return 0;
    const QWidget* aktiv = Sheet()->Reiter().currentWidget();
    if (aktiv == m_pMonat) return kHilfeBasis + kBesoldungMonatDialog;
    if (aktiv == m_pEinst) return kHilfeBasis + kMdlEinstDialog;
    return 0;
}

bool CATBesoldungForm::BerichtUebergeben()
{
    if (m_pMonat == nullptr || !m_pMonat->Speichern()) return false;
    std::unique_ptr<CBericht> bericht = m_pMonat->Lauf().ErstelleBericht(&m_Fenster.m_Schrift);
    if (bericht == nullptr) return false;
    SetBericht(std::move(bericht));
    return true;
}

void CATBesoldungForm::FilePrintPreview()
{
    if (BerichtUebergeben()) CReportView::FilePrintPreview();
}

void CATBesoldungForm::FilePrint()
{
    if (IsDruckAusVorschau() == 0 && !BerichtUebergeben()) return;
    CReportView::FilePrint();
}
