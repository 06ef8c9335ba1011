// The element absence calendar's dealings with the absences.

#include "substitution/elementkalender.h"

#include "base/datum.h"
#include "base/datumtext.h"
#include "base/texttabelle.h"
#include "model/element.h"
#include "model/stpel.h"
#include "substitution/absenz.h"
#include "substitution/stpelvtr.h"
#include "substitution/tavero.h"
#include "values/tageszaehler.h"

namespace {

constexpr int kElKalTextLoeschen = 20019;
constexpr int kElKalTextVerkuerzen = 22182;

// The element's absences as the comparison sees them; deleted ones left
// out, so that their days can be marked anew.
std::vector<AbsenzSpanne> ElKalSpannen(CElement& element)
{
    std::vector<AbsenzSpanne> spannen;
    const CStpElVtr* daten = TheTavero().GetStpElVtr(&element);
    if (daten == nullptr) return spannen;
    for (const CAbsenz* absenz : daten->GetAbsenzen()) {
        if (absenz->IsGeloescht()) continue;
        spannen.push_back({absenz->m_Von.GetTag(), absenz->m_Bis.GetTag(), absenz->m_nStundeVon, absenz->m_nStundeBis});
    }
    return spannen;
}

}  // namespace

std::vector<int> ElementAbsenzTage(CElement& element)
{
    return AbsenzTage(ElKalSpannen(element), CAbsenz::StundenProTag());
}

std::vector<AbsenzLauf> ElementAbsenzBereiche(CElement& element, int von, int bis)
{
    std::vector<bool> abwesend(bis >= von ? static_cast<std::size_t>(bis - von + 1) : 0, false);
    for (const int tag : ElementAbsenzTage(element)) {
        if (tag >= von && tag <= bis) abwesend[static_cast<std::size_t>(tag - von)] = true;
    }
    return AbsenzLaeufe(von, bis, [&](int tag) { return abwesend[static_cast<std::size_t>(tag - von)]; });
}

bool ElementOhneUnterricht(const CElement& element, int tag)
{
    const auto* stpEl = dynamic_cast<const CStpEl*>(&element);
    if (stpEl == nullptr) return false;
    CTagesZaehler zaehler;
    zaehler.Rechnen(*stpEl, tag, false);
    return !zaehler.HatUnterricht();
}

void ElementAbsenzKuerzen(CElement& element, int erste, int letzte,
                          const std::function<bool(const std::string& frage)>& frage)
{
    CAbsenz* absenz = TheTavero().GetTagesAbsenz(&element, erste);
    if (absenz == nullptr || absenz->IsGeloescht()) return;
    const int von = absenz->m_Von.GetTag();
    const int bis = absenz->m_Bis.GetTag();
    const AbsenzKuerzung kuerzung = AbsenzKuerzen(von, bis, erste, letzte);
    using Art = AbsenzKuerzung::Art;
    if (kuerzung.m_eArt == Art::Keine) return;
    std::string text = ElementText(&element, false, kTextMitArt) + "\n" + absenz->GetLangText(0) + " ";
    switch (kuerzung.m_eArt) {
    case Art::Loeschen:
        text += LinguaText(kElKalTextLoeschen, 1);
        break;
    case Art::BisSetzen:
        text += LinguaText(kElKalTextVerkuerzen, 1) + ": " +
                DateRangeText(absenz->m_Von, CDatum::FromTag(kuerzung.m_nTag), 0);
        break;
    default:
        text += LinguaText(kElKalTextVerkuerzen, 1) + ": " +
                DateRangeText(CDatum::FromTag(kuerzung.m_nTag), absenz->m_Bis, 0);
        break;
    }
    if (!frage || !frage(text)) return;
    switch (kuerzung.m_eArt) {
    case Art::Loeschen: absenz->Loeschen(); break;
    case Art::BisSetzen: absenz->SetBis(CDatum::FromTag(kuerzung.m_nTag)); break;
    default: absenz->SetVon(CDatum::FromTag(kuerzung.m_nTag)); break;
    }
}

void ElementAbsenzenUebernehmen(CElement& element, const std::vector<AbsenzLauf>& markiert,
                                const CElementKalenderDialoge& dialoge)
{
    const std::vector<int> markierteTage = MarkierteTage(markiert);
    const std::vector<int> absenzTage = ElementAbsenzTage(element);
    for (const auto& [erste, letzte] : LaeufeOhne(absenzTage, markierteTage)) {
        ElementAbsenzKuerzen(element, erste, letzte, dialoge.m_fnFrage);
    }
    if (!dialoge.m_fnNeu) return;
    for (const auto& [erste, letzte] : LaeufeOhne(markierteTage, absenzTage)) dialoge.m_fnNeu(erste, letzte);
}
