// The pages of a substitution mask bound to its export object: the static
// pages of a week (per element with a section per day, or the whole list),
// the monitor pages of a day and the text lines of a range.

#include <algorithm>
#include <cctype>
#include <memory>
#include <ostream>

#include "base/taginfo.h"
#include "model/element.h"
#include "model/infoeinstellungen.h"
#include "model/zeitraster.h"
#include "publishing/htmlvorlage.h"
#include "publishing/infoausgabe.h"
#include "publishing/vtrhtmlliste.h"
#include "report/listehtml.h"
#include "views/mask0.h"
#include "views/maske_vtr.h"

namespace {

// The substitution-output flag of the Info context while pages are written.
class CVorlageVtrAusgabe {
public:
    CVorlageVtrAusgabe() { TheInfoAusgabe().SetVertretungsAusgabe(1); }
    ~CVorlageVtrAusgabe() { TheInfoAusgabe().SetVertretungsAusgabe(0); }
    CVorlageVtrAusgabe(const CVorlageVtrAusgabe&) = delete;
    CVorlageVtrAusgabe& operator=(const CVorlageVtrAusgabe&) = delete;
};

}  // namespace

// Lends the export's runtime mask to the definition for the time a page is
// written (its rows and print fields come from it); the definition's own
// mask, a window's, comes back afterwards.
class CHtmlVorlage::CMaskenLeihe {
public:
    CMaskenLeihe(CMask0& maske, std::unique_ptr<CMaskeVtr>& lauf) : m_Maske(maske), m_Lauf(lauf)
    {
        m_pEigene = m_Maske.TauscheMaske(std::move(m_Lauf));
        m_Maske.UpdateMaske();
    }
    ~CMaskenLeihe()
    {
        std::unique_ptr<CMaske> lauf = m_Maske.TauscheMaske(std::move(m_pEigene));
        m_Lauf.reset(static_cast<CMaskeVtr*>(lauf.release()));
    }
    CMaskenLeihe(const CMaskenLeihe&) = delete;
    CMaskenLeihe& operator=(const CMaskenLeihe&) = delete;

private:
    CMask0& m_Maske;
    std::unique_ptr<CMaskeVtr>& m_Lauf;
    std::unique_ptr<CMaske> m_pEigene;
};

namespace {

char VorlageSeitenArt(char art) { return static_cast<char>(std::toupper(static_cast<unsigned char>(art))); }

}  // namespace

std::unique_ptr<CMaskListe> CHtmlVorlage::NeueListe(int zeilenProSeite, bool html) const
{
    CMask0& maske = *m_pMaske;
    std::unique_ptr<CMaskListe> liste;
    if (zeilenProSeite > 0) liste = std::make_unique<CVtrHtmlListe>(&maske, zeilenProSeite);
    else liste = std::make_unique<CMaskListe>(&maske);
    liste->m_strTitel = maske.m_strName;
    liste->Layout().CopyFrom(maske.m_Layout);
    liste->SetSchrift(&maske.m_DruckSchrift);
    liste->m_bOhneTagesZeilen = true;
    liste->m_cSeitenArt = VorlageSeitenArt(m_cArt);
    if (html && liste->BeginHtml(maske.m_strName, &maske.m_DruckSchrift) == 0) return nullptr;
    return liste;
}

void CHtmlVorlage::Fuellen(CMaskListe& liste, int von, int bis) const
{
    m_pLauf->m_Von = CDatum::FromTag(von);
    m_pLauf->m_Bis = CDatum::FromTag(bis);
    // A new fill keeps the list's HTML output and starts its lines afresh.
    liste.Beginn(1);
    liste.SetSpanne(von, bis);
    liste.Erstellen();
}

bool CHtmlVorlage::ElementSeite(CMaskListe& liste, const CDatum& datum, const CElement* element, bool alle)
{
    m_pLauf->m_pAktElement = const_cast<CElement*>(element);
    m_pLauf->m_bEinElement = element != nullptr;
    if (liste.HtmlSeiteOeffnen(element, alle) != 0) return false;
    const int tage = std::max(TheZeitraster().GetTage(), 1);
    for (int i = 0; i < tage; ++i) {
        CDatum tag = datum;
        tag.AddTage(i);
        Fuellen(liste, tag.GetTag(), tag.GetTag());
        liste.HtmlTag(CTagInfo(tag.GetTag()));
    }
    return liste.HtmlSeiteSchliessen();
}

int CHtmlVorlage::WriteTagesSeiten(const CDatum& datum, const CElement* element)
{
    if (m_pMaske == nullptr) return -1;
    CVorlageVtrAusgabe vtrAusgabe;
    const CMaskenLeihe leihe(*m_pMaske, m_pLaufMaske);
    std::unique_ptr<CMaskListe> liste = NeueListe(0, true);
    if (!liste) return -1;
    int ergebnis = 0;
    if (element != nullptr) {
        if (!ElementSeite(*liste, datum, element, false)) ergebnis = -1;
    } else if ((m_nSortFlags & kSortNachNummer) != 0) {
        if (!ElementSeite(*liste, datum, nullptr, true)) ergebnis = -1;
    } else if (const std::vector<CElement*>* elemente = TheInfoAusgabe().GetVertretungsListe(m_cArt)) {
        // One page per element that has substitutions in the week.
        CDatum bis = datum;
        bis.AddTage(6);
        for (CElement* el : *elemente) {
            m_pLauf->m_pAktElement = el;
            m_pLauf->m_bEinElement = true;
            Fuellen(*liste, datum.GetTag(), bis.GetTag());
            if (liste->DatenZeilen() == 0) continue;
            if (!ElementSeite(*liste, datum, el, false)) ergebnis = -1;
        }
    }
    m_pLauf->m_pAktElement = nullptr;
    m_pLauf->m_bEinElement = false;
    EndListeHtml(*liste);
    return ergebnis;
}

int CHtmlVorlage::WriteMonitorSeiten(const CDatum& datum, bool letzter)
{
    if (m_pMaske == nullptr) return -1;
    CVorlageVtrAusgabe vtrAusgabe;
    const CMaskenLeihe leihe(*m_pMaske, m_pLaufMaske);
    const int zeilen = m_pMonitor != nullptr ? m_pMonitor->m_nZeilen : m_nZeilenProSeite;
    std::unique_ptr<CMaskListe> liste = NeueListe(std::max(zeilen, 1), false);
    if (!liste || liste->BeginHtml("", &m_pMaske->m_DruckSchrift) == 0) return -1;
    Fuellen(*liste, datum.GetTag(), datum.GetTag());
    const int ergebnis = static_cast<CVtrHtmlListe&>(*liste).WriteMonitor(*this, CTagInfo(datum.GetTag()), letzter);
    EndListeHtml(*liste);
    return ergebnis;
}

void CHtmlVorlage::WriteText(std::ostream& aus, const CDatum& von, const CDatum& bis)
{
    if (m_pMaske == nullptr) return;
    const CMaskenLeihe leihe(*m_pMaske, m_pLaufMaske);
    std::unique_ptr<CMaskListe> liste = NeueListe(std::max(m_nZeilenProSeite, 1), false);
    Fuellen(*liste, von.GetTag(), bis.GetTag());
    static_cast<CVtrHtmlListe&>(*liste).WriteText(aus, CTagInfo(von.GetTag()));
}
