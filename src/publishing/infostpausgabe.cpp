#include "publishing/infostpausgabe.h"

#include <filesystem>

#include "base/pfade.h"
#include "base/periodenzahl.h"
#include "calendar/kalendertag.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fensterdienste.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/stpel.h"
#include "model/vtreinstellungen.h"
#include "timetable/stp.h"
#include "timetable/stpdis.h"
#include "timetable/stplayout.h"

void InfoNachrichtenPumpen()
{
    if (IFensterDienste* dienste = GetFensterDienste()) dienste->PumpMessages();
}

CInfoStpAusgabe::CInfoStpAusgabe() : m_pKopie(std::make_unique<CStp>()) {}

CInfoStpAusgabe::~CInfoStpAusgabe()
{
    // A run that ends on an error still leaves the format and the mode as
    // they were.
    if (m_pStp != nullptr) EndFormat();
    if (m_bBegonnen) End();
}

void CInfoStpAusgabe::Begin(int flags)
{
    CVtrEinstellungen& vtr = TheVtrEinstellungen();
    m_bVertretungsModus = vtr.m_bVertretungsModus;
    m_Planungstag = GetKalenderTag();
    if (!vtr.m_bVertretungsModus && GetPeriodenZahl() > 1) {
        const CPeriodenVerw& verw = ThePeriodenVerw();
        if (const CPeriode* periode = verw.GetPeriode(verw.m_nAktivIndex); periode != nullptr)
            m_Planungstag = periode->m_Von;
    }
    if (TheDaten().GetModusZeichen() != 'M' && !vtr.m_bVertretungsModus && (flags & kOhneVertretungen) == 0)
        vtr.m_bVertretungsModus = true;
    m_bBegonnen = true;
    InfoNachrichtenPumpen();
}

void CInfoStpAusgabe::SetFormat(CStp& format, const std::string& ordner, const CDatum& von, int periode, int flags)
{
    if (m_pStp != nullptr) EndFormat();
    m_strOrdner = ordner;
    m_pKopie->CopyFrom(format, CStp::kViewsBehalten | CStp::kFelderBehalten);
    m_pStp = &format;
    m_Von = von;
    m_Bis = von;
    m_Bis.AddTage(6);
    if ((flags & kPeriode) != 0) {
        if (const CPeriode* p = ThePeriodenVerw().GetPeriode(periode - 1); p != nullptr) m_Bis = p->m_Bis;
    }
    SetKalenderTag(von);
    format.ZeitrasterBereichAuffrischen();
    m_pLayout = std::make_unique<CStpLayout>(format);
    m_pLayout->Build(format);
    m_pLayout->m_nFlags |= CStpLayout::kDrucken;
    format.m_nVonTag = m_Von.GetTag();
    format.m_nBisTag = m_Bis.GetTag();
    m_pLayout->SetZeitbereich(m_Von.GetTag(), m_Bis.GetTag());
    m_pDis = std::make_unique<CStpDis>(format, *m_pLayout);
    m_pDis->m_bOhneDruckDialog = true;
}

int CInfoStpAusgabe::WriteElement(CStpEl& element, const std::string& datei)
{
    if (m_pLayout == nullptr || m_pDis == nullptr) return 1;
    m_strDatei = datei;
    m_pLayout->m_pListe = TheDaten().GetListe(element.m_cArt);
    m_pLayout->m_pElement = &element;
    m_pLayout->m_pLetztesElement = nullptr;
    m_pLayout->Fill();
    // Only the pages of this element count: an old page of the same name
    // must not pass for a new one.
    const std::filesystem::path seite = GespeicherterPfad(m_strOrdner + "\\" + datei, KonfigOrdner());
    std::error_code fehler;
    std::filesystem::remove(seite, fehler);
    // Under an Info target the job takes the shown element alone, asks
    // nothing and writes its pages instead of printing.
    if (m_pDis->PreparePrintJob()) m_pDis->EndPrintJob();
    return std::filesystem::exists(seite, fehler) ? 0 : 1;
}

int CInfoStpAusgabe::GetSeitenNummer() const { return m_pDis != nullptr ? m_pDis->m_nJobNummer : 0; }

void CInfoStpAusgabe::EndFormat()
{
    m_pDis.reset();
    m_pLayout.reset();
    if (m_pStp != nullptr) m_pStp->CopyFrom(*m_pKopie, CStp::kViewsBehalten | CStp::kFelderBehalten);
    m_pStp = nullptr;
}

void CInfoStpAusgabe::End()
{
    SetKalenderTag(m_Planungstag);
    TheVtrEinstellungen().m_bVertretungsModus = m_bVertretungsModus;
    m_bBegonnen = false;
    InfoNachrichtenPumpen();
}
