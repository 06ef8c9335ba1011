// CStpFeld::GetUeberschriftText and the drawing of the title above a single
// timetable: element names, description, department, class teacher, the
// shown dates and period, free and fixed texts.

#include "timetable/stptitel.h"

#include <algorithm>

#include "base/datum.h"
#include "base/datumformat.h"
#include "base/periodenzahl.h"
#include "base/schrift.h"
#include "base/schriftkontext.h"
#include "base/zeitbereich.h"
#include "model/abt.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/stpel.h"
#include "model/student.h"
#include "timetable/stp.h"
#include "timetable/stpfeld.h"
#include "timetable/stplayout.h"

namespace {

// DrawText options of every title field: black, on the base line.
constexpr int kTitelTextFlags = CSchrift::kDtGrundlinie | CSchrift::kDtSchwarz;

// The class teacher of a class by its class-teacher text: the teacher of
// that short name, else of the text up to its first blank; null when none.
const CElement* TitelKlassenlehrer(const std::string& text)
{
    CElListe* lehrer = TheDaten().GetListe('L');
    if (lehrer == nullptr || text.empty()) return nullptr;
    if (const CElement* le = lehrer->FindByName(text, CElListe::kNameStill)) return le;
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos) return nullptr;
    return lehrer->FindByName(text.substr(0, blank), CElListe::kNameStill);
}

// The shown range of the layout as a date range.
CZeitbereich TitelBereich(const CStpLayout& layout)
{
    CZeitbereich bereich;
    bereich.m_Von = CDatum::FromTag(layout.m_nVonTag);
    bereich.m_Bis = CDatum::FromTag(layout.m_nBisTag);
    return bereich;
}

CSchrift TitelSchrift(const CStp& stp, const CStpFeld& feld)
{
    CSchrift schrift;
    schrift.CopyScaled(stp.m_aSchriften[CStp::kBasisSchrift], feld.m_nProzent);
    return schrift;
}

}  // namespace

std::string CommonPrefix(std::string_view erster, std::string_view zweiter)
{
    const auto [ende, unused] = std::mismatch(erster.begin(), erster.end(), zweiter.begin(), zweiter.end());
    return std::string(erster.begin(), ende);
}

std::string CStpFeld::GetUeberschriftText(const CStpLayout& layout) const
{
    const CStpEl* e = layout.m_pElement;
    const bool lang = (m_nOptionen & kLangname) != 0;
    std::string text;
    const CElement* r = nullptr;
    switch (m_cArt) {
    case '=':
        if (e != nullptr) r = e->m_pBeschreibung;
        break;
    case 'M':
        if (e != nullptr && (e->m_cArt == 'K' || e->m_cArt == 'R' || e->m_cArt == 'L')) r = e->GetSPAbteilung();
        break;
    case 'P': {
        if (GetPeriodenZahl() < 2) return {};
        const CPeriode* periode = ThePeriodenVerw().GetPeriode(GetPeriodeAmTag(layout.m_nVonTag));
        if (periode == nullptr) return {};
        return lang ? periode->m_strLangName : periode->m_strName;
    }
    case 'X':
        if (e != nullptr) text = e->m_strText;
        break;
    case 't': r = e; break;
    case 'x': text = m_strText; break;
    case 'z': {
        const CZeitbereich bereich = TitelBereich(layout);
        return lang ? bereich.VonTextLang() + " - " + bereich.BisTextLang() : bereich.VonText() + " - " + bereich.BisText();
    }
    default: break;
    }

    if (e != nullptr && e->m_cArt == 'K' && (m_cArt == 'N' || m_cArt == 'n')) {
        const std::string& klassenlehrer = static_cast<const CKla*>(e)->m_strKlassenlehrer;
        if (!klassenlehrer.empty()) {
            r = TitelKlassenlehrer(klassenlehrer);
            if (r == nullptr) text = klassenlehrer;
        }
    }
    if (e != nullptr && e->m_cArt == 'T' && m_cArt == 'K') r = static_cast<const CStudent*>(e)->m_pKlasse;
    if (r == nullptr) return text;

    std::string kurz = r->m_strName;
    std::string langForm = r->m_strLangname;
    // A class leading a class group stands for the group ("5a+5b"): its
    // long form is what the long names of the group's first two classes
    // share.
    if (r == e && r->m_cArt == 'K' && !layout.m_bGruppenTextAus && !layout.m_strGruppenText.empty()) {
        const std::string& gruppe = layout.m_strGruppenText;
        const std::size_t plus = gruppe.find('+');
        CElListe* klassen = TheDaten().GetListe('K');
        if (plus != std::string::npos && klassen != nullptr) {
            const std::size_t plus2 = gruppe.find('+', plus + 1);
            const CElement* erste = klassen->FindByName(gruppe.substr(0, plus), CElListe::kNameStill);
            const CElement* zweite = klassen->FindByName(
                gruppe.substr(plus + 1, plus2 == std::string::npos ? std::string::npos : plus2 - plus - 1),
                CElListe::kNameStill);
            if (erste != nullptr && zweite != nullptr) {
                kurz = gruppe;
                langForm = CommonPrefix(erste->m_strLangname, zweite->m_strLangname);
            }
        }
    }

    const bool person = r->m_cArt == 'T' || r->m_cArt == 'L';
    if (lang) {
        text = langForm;
        const std::string* vorname = r->m_cArt == 'T'   ? &static_cast<const CStudent*>(r)->m_strVorname
                                     : r->m_cArt == 'L' ? &static_cast<const CLe*>(r)->m_strVorname
                                                        : nullptr;
        if (vorname != nullptr && !vorname->empty()) text += " " + *vorname;
        if (text.empty()) text = kurz;
    } else {
        text = person ? static_cast<const CStpEl*>(r)->GetText(0) : kurz;
    }
    return text;
}

int CStp::GetUeberschriftHoehe(CSchriftKontext& kontext, int flags) const
{
    if (GetLayoutCode() >= 20) return 0;
    int hoehe = 0;
    for (const auto& feld : m_aTitelFelder) {
        CSchrift schrift = TitelSchrift(*this, *feld);
        schrift.Select(kontext, flags);
        hoehe = std::max(hoehe, schrift.m_nZeilenHoehe);
    }
    return hoehe;
}

void CStp::DrawUeberschrift(CSchriftKontext& kontext, const CStpLayout& layout) const
{
    for (const auto& feld : m_aTitelFelder) {
        CSchrift schrift = TitelSchrift(*this, *feld);
        schrift.Select(kontext, 0);
        const CRect rechteck{feld->m_nX, schrift.m_nZeilenHoehe, feld->m_nX + feld->m_nBreite, 0};
        schrift.DrawText(kontext, rechteck, feld->GetUeberschriftText(layout), feld->m_nZeichenFlags | kTitelTextFlags);
    }
}
