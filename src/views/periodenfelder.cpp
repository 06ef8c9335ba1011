// Storing the fields of the absence, event and reduction masks into their
// records, and the records' values as the fields show them.

#include "views/periodenfelder.h"

#include <algorithm>
#include <string>

#include "base/meldung.h"
#include "base/textrand.h"
#include "base/werttext.h"
#include "model/absenzgrund.h"
#include "model/aenderungsliste.h"
#include "model/anrechnung.h"
#include "model/anrechnungsgrund.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/elementetext.h"
#include "model/elliste.h"
#include "model/feld.h"
#include "model/le.h"
#include "model/untdatenbank.h"
#include "model/zeitraster.h"
#include "model/zrtagdef.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/veranstaltung.h"
#include "views/ansichtenverw.h"
#include "views/maske.h"
#include "views/maske_zeitraum.h"

namespace {

using namespace periodenfeld;

// The element of the kind named by the text: by long name first when the
// field shows long names (nothing found there: `gefunden` false), else by
// short name.
CElement* PeriodenElement(const CFeld& feld, std::string_view text, char art, bool& gefunden)
{
    gefunden = true;
    if (text.empty()) return nullptr;
    if ((feld.m_nAnzeige & CFeld::kLangname) != 0) {
        if (const CElListe* liste = TheDaten().GetListe(art)) {
            for (const auto& element : liste->Elemente()) {
                if (!element->IsGeloescht() && element->m_strLangname == text) return element.get();
            }
        }
        gefunden = false;
        return nullptr;
    }
    return TheDaten().FindElement(text, std::string(1, art), 0);
}

// The time grid's day of the date's weekday; null outside its days.
const CZrTagDef* PeriodenTagDef(const CDatum& datum)
{
    const CZeitraster& raster = TheZeitraster();
    const int wochentag = datum.IsEmpty() ? 0 : datum.GetWochentag();
    return wochentag >= 1 && wochentag <= raster.GetTage() ? raster.GetTagDef(wochentag) : nullptr;
}

std::string PeriodenElementText(const CFeld& feld, const CElement* element)
{
    return ElementText(element, (feld.m_nAnzeige & CFeld::kLangname) != 0, 0);
}

void PeriodenTexte(CFeld& feld, std::string text)
{
    feld.m_strAlt = text;
    feld.m_strNeu = std::move(text);
}

// A reason looked up by its kind; "_" (or a long name not found) keeps the
// current one. False when the current one stays.
template <class T>
bool PeriodenGrund(const CFeld& feld, std::string_view text, char art, T*& grund)
{
    bool gefunden = true;
    CElement* element = PeriodenElement(feld, text, art, gefunden);
    if (!gefunden && text == "_") return false;
    if (!gefunden) return false;
    auto* neu = dynamic_cast<T*>(element);
    if (neu == grund) return false;
    grund = neu;
    return true;
}

}  // namespace

// ---- Absences ------------------------------------------------------------------

void SetAbsenzFeldText(const CAbsenz& absenz, CFeld& feld)
{
    switch (feld.m_nId) {
        case kAbNummer: PeriodenTexte(feld, std::to_string(absenz.m_nNummer)); break;
        case kAbElement: PeriodenTexte(feld, PeriodenElementText(feld, absenz.m_pElement)); break;
        case kAbVon: PeriodenTexte(feld, CMaskeZeitraum::DatumText(absenz.m_Von)); break;
        case kAbBis: PeriodenTexte(feld, CMaskeZeitraum::DatumText(absenz.m_Bis)); break;
        case kAbStundeVon: {
            // A from period before the weekday's first shows that one.
            const CZrTagDef* tag = PeriodenTagDef(absenz.m_Von);
            const int erste = tag != nullptr ? tag->m_nErste : 0;
            PeriodenTexte(feld, CMaskeZeitraum::PeriodenName(absenz.m_Von, std::max(absenz.m_nStundeVon, erste)));
            break;
        }
        case kAbStundeBis: {
            // A to period of 0 or beyond the weekday's last shows the last.
            const CZrTagDef* tag = PeriodenTagDef(absenz.m_Bis);
            int stunde = absenz.m_nStundeBis;
            if (tag != nullptr && tag->m_nLetzte > 0 && (stunde == 0 || stunde > tag->m_nLetzte)) stunde = tag->m_nLetzte;
            PeriodenTexte(feld, CMaskeZeitraum::PeriodenName(absenz.m_Bis, stunde));
            break;
        }
        case kAbGrund: PeriodenTexte(feld, PeriodenElementText(feld, absenz.m_pGrund)); break;
        case kAbText:
            // An absence of an event shows the event's text.
            PeriodenTexte(feld, absenz.m_pVeranstaltung != nullptr ? absenz.m_pVeranstaltung->m_strText : absenz.m_strText);
            break;
        default: PeriodenTexte(feld, {}); break;
    }
}

int StoreAbsenzFeld(CAbsenz& absenz, CFeld& feld, char art, CMaske* maske)
{
    if (absenz.m_pVeranstaltung != nullptr) {
        ShowMeldung(20010);
        return 0;
    }
    const std::string text(Getrimmt(feld.m_strNeu));
    bool geaendert = false;
    bool zustand = true;  // the change touches the substitution state
    switch (feld.m_nId) {
        case kAbElement: {
            bool gefunden = true;
            CElement* element = PeriodenElement(feld, text, art, gefunden);
            if (!gefunden) break;
            if (element != absenz.m_pElement) {
                geaendert = absenz.SetElement(element);
                if (!geaendert) feld.m_strNeu = feld.m_strAlt;
            }
            break;
        }
        case kAbVon: geaendert = absenz.SetVon(CMaskeZeitraum::ParseDatum(text, absenz.m_Von, false)); break;
        case kAbBis: geaendert = absenz.SetBis(CMaskeZeitraum::ParseDatum(text, absenz.m_Bis, true)); break;
        case kAbStundeVon: geaendert = absenz.SetStundeVon(CMaskeZeitraum::ParsePeriode(text, false)); break;
        case kAbStundeBis: geaendert = absenz.SetStundeBis(CMaskeZeitraum::ParsePeriode(text, true)); break;
        case kAbText:
            zustand = false;
            if (text != absenz.m_strText) {
                absenz.m_strText = text;
                geaendert = true;
            }
            break;
        case kAbGrund:
            zustand = false;
            geaendert = PeriodenGrund(feld, text, 'W', absenz.m_pGrund);
            break;
        default: break;
    }
    if (geaendert) {
        absenz.SetFlag(CAbsenz::kGeaendert, true);
        if (zustand) {
            if (maske != nullptr) maske->OnFeldGeaendert(feld);
        } else {
            if (!TheAnsichtenVerw().m_bAenderungenAus) TheAenderungsListe().AddAbsenzFeld(absenz.m_nNummer, art, feld);
            MarkDokumentGeaendert();
        }
    }
    return geaendert ? 1 : 0;
}

// ---- Events ---------------------------------------------------------------------

void SetVeranstaltungFeldText(CVeranstaltung& va, CFeld& feld, bool gruppiert)
{
    const int klassen = gruppiert ? kElTextGruppiert : 0;
    switch (feld.m_nId) {
        case kVaNummer: PeriodenTexte(feld, std::to_string(va.m_nNummer)); break;
        case kVaKlassen: PeriodenTexte(feld, ElementeText('K', va.m_apKlassen, -1, klassen)); break;
        case kVaKlTeile: PeriodenTexte(feld, ElementeText('K', va.m_apKlTeile, -1, klassen)); break;
        case kVaLehrer: PeriodenTexte(feld, ElementeText('L', va.m_apLehrer, -1, 0)); break;
        case kVaRaeume: PeriodenTexte(feld, ElementeText('R', va.m_apRaeume, -1, 0)); break;
        case kVaVon: PeriodenTexte(feld, CMaskeZeitraum::DatumText(va.m_Von)); break;
        case kVaBis: PeriodenTexte(feld, CMaskeZeitraum::DatumText(va.m_Bis)); break;
        case kVaStundeVon: PeriodenTexte(feld, CMaskeZeitraum::PeriodenName(va.m_Von, va.m_nStundeVon)); break;
        case kVaStundeBis: {
            // A to period beyond the last period of its weekday is lowered
            // to it, and the event keeps the lowered value.
            const CZrTagDef* tag = PeriodenTagDef(va.m_Bis);
            if (tag != nullptr && tag->m_nLetzte > 0 && tag->m_nLetzte < va.m_nStundeBis) va.m_nStundeBis = tag->m_nLetzte;
            PeriodenTexte(feld, CMaskeZeitraum::PeriodenName(va.m_Bis, va.m_nStundeBis));
            break;
        }
        case kVaGrund: PeriodenTexte(feld, PeriodenElementText(feld, va.m_pGrund)); break;
        case kVaText: PeriodenTexte(feld, va.m_strText); break;
        case kVaZaehlen: PeriodenTexte(feld, (va.m_nFlags & CVeranstaltung::kZaehlen) != 0 ? "x" : " "); break;
        default: PeriodenTexte(feld, {}); break;
    }
}

int StoreVeranstaltungFeld(CVeranstaltung& va, CFeld& feld, CMaske* maske)
{
    if (feld.m_nId == kVaKlassen || feld.m_nId == kVaKlTeile) {
        // Classes, class descriptions and new classes; the text takes the
        // resolved names.
        if (feld.CheckKlassenListe() == 0) return 0;
    }
    const std::string text(Getrimmt(feld.m_strNeu));
    bool geaendert = false;
    switch (feld.m_nId) {
        case kVaLehrer: geaendert = va.SetElementeText('L', text); break;
        case kVaRaeume: geaendert = va.SetElementeText('R', text); break;
        case kVaKlassen: geaendert = va.SetElementeText('K', text); break;
        case kVaKlTeile: geaendert = va.SetElementeText('T', text); break;
        case kVaNummer: {
            const int nummer = std::atoi(text.c_str());
            if (nummer != va.m_nNummer) {
                va.m_nNummer = nummer;
                geaendert = true;
            }
            break;
        }
        case kVaVon: geaendert = va.SetVon(CMaskeZeitraum::ParseDatum(text, va.m_Von, false)); break;
        case kVaBis: geaendert = va.SetBis(CMaskeZeitraum::ParseDatum(text, va.m_Bis, true)); break;
        case kVaStundeVon: geaendert = va.SetStundeVon(CMaskeZeitraum::ParsePeriode(text, false)); break;
        case kVaStundeBis: geaendert = va.SetStundeBis(CMaskeZeitraum::ParsePeriode(text, true)); break;
        case kVaText:
            if (text != va.m_strText) {
                va.m_strText = text;
                geaendert = true;
            }
            break;
        case kVaGrund: {
            auto* grund = dynamic_cast<CAbsenzGrund*>(TheDaten().FindElement(text, "W", 0));
            if (text.empty()) grund = nullptr;
            if (grund != va.m_pGrund) {
                va.m_pGrund = grund;
                geaendert = true;
            }
            break;
        }
        case kVaZaehlen: {
            const bool an = text == "x";
            if (an != ((va.m_nFlags & CVeranstaltung::kZaehlen) != 0)) {
                va.SetFlag(CVeranstaltung::kZaehlen, an);
                geaendert = true;
            }
            break;
        }
        default: break;
    }
    if (!geaendert) return 0;
    va.SetFlag(CVeranstaltung::kGeaendert, true);
    if (maske != nullptr) {
        maske->OnFeldGeaendert(feld);
    } else {
        MarkDokumentGeaendert();
    }
    return 1;
}

// ---- Reductions ---------------------------------------------------------------

void SetAnrechnungFeldText(const CAnrechnung& anrechnung, CFeld& feld)
{
    switch (feld.m_nId) {
        case kAnNummer: PeriodenTexte(feld, std::to_string(anrechnung.m_nNummer)); break;
        case kAnLehrer: PeriodenTexte(feld, PeriodenElementText(feld, anrechnung.m_pLe)); break;
        case kAnGrund: PeriodenTexte(feld, PeriodenElementText(feld, anrechnung.m_pGrund)); break;
        case kAnWert: PeriodenTexte(feld, FormatFixed5Text(anrechnung.m_nWert, 3)); break;
        case kAnVon: PeriodenTexte(feld, CMaskeZeitraum::DatumText(anrechnung.m_Von)); break;
        case kAnBis: PeriodenTexte(feld, CMaskeZeitraum::DatumText(anrechnung.m_Bis)); break;
        case kAnText: PeriodenTexte(feld, anrechnung.m_strText); break;
        case kAnStatistik: PeriodenTexte(feld, GetMerkmaleText(anrechnung.m_aMerkmale)); break;
        case kAnUntNr: PeriodenTexte(feld, anrechnung.m_nUntNr != 0 ? std::to_string(anrechnung.m_nUntNr) : std::string()); break;
        default: PeriodenTexte(feld, {}); break;
    }
}

int StoreAnrechnungFeld(CAnrechnung& anrechnung, CFeld& feld)
{
    if (TheDaten().GetSchulart() == 1) {
        ShowMeldung(-(10005 * 100 + 8));
        return 0;
    }
    if (anrechnung.IsAusUnterricht()) {
        ShowMeldungKurz(20033);
        feld.m_strNeu = feld.m_strAlt;
        return 0;
    }
    const std::string text(Getrimmt(feld.m_strNeu));
    bool geaendert = false;
    switch (feld.m_nId) {
        case kAnNummer: {
            const int nummer = std::atoi(text.c_str());
            if (nummer != anrechnung.m_nNummer) {
                anrechnung.m_nNummer = nummer;
                geaendert = true;
            }
            break;
        }
        case kAnLehrer: {
            bool gefunden = true;
            CElement* element = PeriodenElement(feld, text, 'L', gefunden);
            auto* lehrer = dynamic_cast<CLe*>(element);
            if (gefunden && lehrer != anrechnung.m_pLe) {
                anrechnung.m_pLe = lehrer;
                geaendert = true;
            }
            break;
        }
        case kAnGrund: geaendert = PeriodenGrund(feld, text, 'E', anrechnung.m_pGrund); break;
        case kAnVon: {
            const CDatum neu = CMaskeZeitraum::ParseDatum(text, anrechnung.m_Von, false);
            geaendert = !(neu == anrechnung.m_Von);
            anrechnung.m_Von = neu;
            break;
        }
        case kAnBis: {
            const CDatum neu = CMaskeZeitraum::ParseDatum(text, anrechnung.m_Bis, true);
            geaendert = !(neu == anrechnung.m_Bis);
            anrechnung.m_Bis = neu;
            break;
        }
        case kAnText:
            if (text != anrechnung.m_strText) {
                anrechnung.m_strText = text;
                geaendert = true;
            }
            break;
        case kAnStatistik:
            if (text != GetMerkmaleText(anrechnung.m_aMerkmale)) {
                SetElementMerkmale(&anrechnung, text);
                geaendert = true;
            }
            break;
        case kAnWert: {
            const int wert = ParseFixed5(text);
            if (wert != anrechnung.m_nWert) {
                anrechnung.m_nWert = wert;
                geaendert = true;
            }
            break;
        }
        default: break;
    }
    if (geaendert && !TheAnsichtenVerw().m_bAenderungenAus) TheAenderungsListe().AddElementFeld(anrechnung, feld);
    return geaendert ? 1 : 0;
}

// ---- Taking back recorded changes ------------------------------------------------

bool StoreAbsenzFeldNr(int nummer, char art, const CFeld& feld)
{
    CAbsenz* absenz = TheTavero().GetAbsenz(nummer);
    if (absenz == nullptr) return false;
    CFeld kopie(feld.m_nId, feld.m_strAlt, feld.m_strNeu);
    StoreAbsenzFeld(*absenz, kopie, art, nullptr);
    return true;
}

bool StoreVeranstaltungFeldNr(int nummer, const CFeld& feld)
{
    CVeranstaltung* va = TheTavero().GetVeranstaltung(nummer);
    if (va == nullptr) return false;
    CFeld kopie(feld.m_nId, feld.m_strAlt, feld.m_strNeu);
    StoreVeranstaltungFeld(*va, kopie, nullptr);
    return true;
}

bool StoreAnrechnungFeldIn(CElement& element, const CFeld& feld)
{
    auto* anrechnung = dynamic_cast<CAnrechnung*>(&element);
    if (anrechnung == nullptr) return false;
    CFeld kopie(feld.m_nId, feld.m_strAlt, feld.m_strNeu);
    StoreAnrechnungFeld(*anrechnung, kopie);
    return true;
}
