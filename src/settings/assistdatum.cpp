#include "settings/assistdatum.h"

#include <string>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/winstil.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"
#include "model/daten.h"
#include "model/schuljahr.h"
#include "model/zeitraster.h"

namespace {

constexpr int kAssistMinTage = 14;
constexpr int kAssistMaxTage = 366;
constexpr int kAssistLandTage = 180;

}  // namespace

void CAssistDatum::Laden()
{
    CSchuljahr& schuljahr = TheSchuljahr();
    m_Beginn = schuljahr.GetBeginn();
    m_Ende = schuljahr.GetEnde();
}

void CAssistDatum::OnStartChange(const CDatum& beginn, const CDatum& ende)
{
    m_Beginn = beginn;
    m_Ende = ende;
    const int wochentag = beginn.GetWochentag();
    m_AngepassterBeginn = beginn;
    if (wochentag > TheZeitraster().m_nTage) {
        m_AngepassterBeginn.AddTage(8 - wochentag);
        m_bFreierTag = true;
    } else {
        m_AngepassterBeginn.AddTage(1 - wochentag);
        m_bFreierTag = false;
    }
}

void CAssistDatum::OnEndeChange(const CDatum& beginn, const CDatum& ende)
{
    m_Beginn = beginn;
    m_Ende = ende;
}

bool CAssistDatum::CommitDates()
{
    if (m_bFreierTag) {
        m_Beginn = m_AngepassterBeginn;
        ShowMeldung(61555);
        m_bFreierTag = false;
    }
    CSchuljahr& schuljahr = TheSchuljahr();
    const CDatum alterBeginn = schuljahr.GetBeginn();
    const CDatum altesEnde = schuljahr.GetEnde();
    if (m_Beginn.GetTag() == alterBeginn.GetTag() && m_Ende.GetTag() == altesEnde.GetTag()) return false;
    if (HDocUmgebung().IsVertretungsModus()) {
        ShowMeldung(-1000504);
        return false;
    }
    CDaten& daten = TheDaten();
    if (daten.GetLandCode() == "AT" && m_Beginn.GetTag() - alterBeginn.GetTag() > kAssistLandTage) {
        const std::string frage =
            LinguaText(40167, 1) + "\n" + LinguaText(40167, 2) + LinguaText(40167, 3);
        if (ShowMeldungText(frage, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return false;
    }
    const int laenge = m_Ende.GetTag() - m_Beginn.GetTag() + 1;
    if (laenge < kAssistMinTage) {
        ShowMeldung(-1501);
        return false;
    }
    if (laenge > kAssistMaxTage) {
        ShowMeldung(-1502);
        return false;
    }
    daten.SetSchuljahr(m_Beginn, m_Ende, 0);
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->SetModifiedFlag(true);
    return true;
}
