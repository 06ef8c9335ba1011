// The substitution mask's fields: a substitution's values as texts, and
// storing an edited field into one or every marked substitution.

#include "views/vertretungsfelder.h"

#include <string>
#include <vector>

#include "base/progmodus.h"
#include "base/textrand.h"
#include "base/texttabelle.h"
#include "model/absenzgrund.h"
#include "model/aenderungsliste.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elementetext.h"
#include "model/feld.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/veranstaltung.h"
#include "substitution/vertretung.h"
#include "views/ansichtenverw.h"
#include "views/maske.h"
#include "views/maske_zeitraum.h"

namespace {

using namespace vtrfeld;

constexpr std::uint32_t kVtrRot = 255;  // "???" cells
const char* const kVtrFehlt = "???";
const char* const kVtrStrich = "---";

void VtrTexte(CFeld& feld, std::string text)
{
    feld.m_strAlt = text;
    feld.m_strNeu = std::move(text);
}

std::string VtrName(const CFeld& feld, const CElement* element)
{
    return ElementText(element, (feld.m_nAnzeige & CFeld::kLangname) != 0, 0);
}

std::string VtrCheck(bool an) { return an ? "x" : " "; }

// The reason of the first absence that caused the record: its event's
// reason when it has one, else its own.
std::string VtrGrundText(const CVertretung& vtr)
{
    for (const std::uint16_t nummer : vtr.m_aAbsenzen) {
        const CAbsenz* absenz = TheTavero().GetAbsenz(nummer);
        if (absenz == nullptr) continue;
        const CAbsenzGrund* grund = absenz->m_pGrund;
        if (absenz->m_pVeranstaltung != nullptr && absenz->m_pVeranstaltung->m_pGrund != nullptr) {
            grund = absenz->m_pVeranstaltung->m_pGrund;
        }
        return grund != nullptr ? grund->m_strName : std::string();
    }
    return {};
}

std::string VtrStundeText(const CVertretung& vtr)
{
    const std::string stunde = CMaskeZeitraum::PeriodenName(vtr.m_Tag, vtr.m_nStunde);
    if (vtr.m_pGang == nullptr) return stunde;
    // A break supervision lies between the period before and its period.
    std::string vorher = vtr.m_nStunde > 1 ? CMaskeZeitraum::PeriodenName(vtr.m_Tag, vtr.m_nStunde - 1) : std::string();
    if (vorher.empty()) vorher = "0";
    return vorher + "/" + stunde;
}

// The element of the kind the text names (by long name when the field
// shows long names); `gefunden` false when a text names none.
CElement* VtrElement(const CFeld& feld, std::string_view text, char art, bool& gefunden)
{
    gefunden = true;
    if (text.empty()) return nullptr;
    CElement* element = nullptr;
    if ((feld.m_nAnzeige & CFeld::kLangname) != 0) {
        if (const CElListe* liste = TheDaten().GetListe(art)) {
            for (const auto& el : liste->Elemente()) {
                if (!el->IsGeloescht() && el->m_strLangname == text) element = el.get();
            }
        }
    }
    if (element == nullptr) element = TheDaten().FindElement(text, std::string(1, art), 0);
    gefunden = element != nullptr;
    return element;
}

// The text without its bracketed parts.
std::string VtrOhneKlammern(std::string_view text)
{
    std::string ergebnis;
    int tiefe = 0;
    for (const char c : text) {
        if (c == '(') ++tiefe;
        else if (c == ')' && tiefe > 0) --tiefe;
        else if (tiefe == 0) ergebnis += c;
    }
    return ergebnis;
}

bool VtrHaken(CVertretung& vtr, CVertretung::Bit bit, std::string_view text)
{
    const bool an = !text.empty() && text.front() == 'x';
    if (vtr.Hat(bit) == an) return false;
    vtr.Setze(bit, an);
    return true;
}

// One record takes the field's text; true when it changed.
bool VtrSpeichereEinen(CVertretung& vtr, const CFeld& feld, CMaske* maske)
{
    const std::string text(Getrimmt(feld.m_strNeu));
    bool gefunden = true;
    switch (feld.m_nId) {
        case kLehrer: {
            if (text == "+") {
                const bool war = vtr.Hat(CVertretung::kPlus) && vtr.m_pVertreter == nullptr && !vtr.IstEntfall();
                vtr.Setze(CVertretung::kPlus, true);
                vtr.Setze(CVertretung::kEntfall, false);
                vtr.m_pVertreter = nullptr;
                return !war;
            }
            if (text == "-") {
                const bool war = vtr.IstEntfall() && vtr.m_pVertreter == nullptr;
                vtr.SetEntfall(CVertretung::kEntfallBenutzer);
                return !war;
            }
            if (text.empty() || text == kVtrFehlt) {
                const bool war = !vtr.Hat(CVertretung::kPlus) && !vtr.IstEntfall() && vtr.m_pVertreter == nullptr;
                vtr.Setze(CVertretung::kPlus, false);
                vtr.Setze(CVertretung::kEntfall, false);
                vtr.m_pVertreter = nullptr;
                return !war;
            }
            CElement* lehrer = VtrElement(feld, text, 'L', gefunden);
            if (!gefunden || !vtr.SetVertreter(lehrer)) return false;
            vtr.Setze(CVertretung::kPlus, false);
            vtr.Setze(CVertretung::kEntfall, false);
            if (vtr.Hat(CVertretung::kBetreuung) && maske != nullptr) maske->m_bNeuAufbau = true;
            return true;
        }
        case kFach: {
            CElement* fach = VtrElement(feld, text, 'F', gefunden);
            return gefunden && vtr.SetFach(fach);
        }
        case kRaum: {
            CElement* raum = VtrElement(feld, text, 'R', gefunden);
            return gefunden && vtr.SetRaum(raum, 4);
        }
        case kKlassen: {
            std::vector<CElement*> klassen;
            ParseElementeText('K', klassen, VtrOhneKlammern(text), -1, 0);
            return vtr.SetKlassen(std::move(klassen));
        }
        case kEntfall: return VtrHaken(vtr, CVertretung::kEntfall, text);
        case kBetreuung: return VtrHaken(vtr, CVertretung::kBetreuung, text);
        case kNeu: return VtrHaken(vtr, CVertretung::kNeu, text);
        case kNichtDrucken: return VtrHaken(vtr, CVertretung::kNichtDrucken, text);
        case kNachricht: return VtrHaken(vtr, CVertretung::kNachricht, text);
        case kKopplung: {
            const int nummer = std::atoi(text.c_str());
            if (nummer == vtr.m_nKopplung) return false;
            vtr.m_nKopplung = nummer;
            return true;
        }
        case kStatistik: {
            const char zeichen = text.empty() ? ' ' : text.front();
            if (zeichen == vtr.m_cStatistik) return false;
            vtr.m_cStatistik = zeichen;
            if (vtr.m_pVertreter != nullptr) TheTavero().ResetZaehler(vtr.m_pVertreter);
            return true;
        }
        case kText:
        case kText2: {
            std::string neu = text;
            for (char& c : neu) {
                if (c == ',') c = '.';
            }
            std::string& ziel = feld.m_nId == kText ? vtr.m_strText : vtr.m_strText2;
            if (neu == ziel) return false;
            ziel = std::move(neu);
            return true;
        }
        default: return false;
    }
}

}  // namespace

const CUnt* VtrUnterricht(const CVertretung& vertretung)
{
    return vertretung.m_nUntNr > 0 ? TheUntListe().FindByNr(vertretung.m_nUntNr, 0) : nullptr;
}

CElement* SetAktElementAusVertretung(const CFeld* feld, const CVertretung& vertretung)
{
    const auto erstes = [](const std::vector<CElement*>& liste) { return liste.empty() ? nullptr : liste.front(); };
    CElement* lehrer = vertretung.m_pVertreter != nullptr ? vertretung.m_pVertreter : vertretung.m_pLehrer;
    CElement* element = lehrer;
    switch (feld != nullptr ? feld->m_nId : 0) {
    case kUKlassen: element = erstes(vertretung.m_apKlassen); break;
    case kKlassen: element = erstes(vertretung.m_apVtrKlassen); break;
    case kULehrer: element = vertretung.m_pLehrer; break;
    case kLehrer: element = vertretung.m_pVertreter; break;
    case kURaum: element = vertretung.m_pGang != nullptr ? vertretung.m_pGang : vertretung.m_pRaum; break;
    case kRaum: element = vertretung.m_pVtrRaum; break;
    default: break;
    }
    if (element == nullptr) return nullptr;
    CDaten& daten = TheDaten();
    daten.SetAktElement(element);
    CElement* zweites = lehrer;
    if (element->m_cArt == 'L') {
        zweites = erstes(vertretung.m_apVtrKlassen);
        if (zweites == nullptr) zweites = erstes(vertretung.m_apKlassen);
    }
    if (zweites != nullptr && zweites != element) daten.PutAktElement(zweites);
    return element;
}

void SetVtrFeldText(const CVertretung& vtr, CFeld& feld, char art)
{
    (void)art;
    feld.m_nTextFarbe = CFeld::kSchwarz;
    const bool entfall = vtr.IstEntfall();
    const bool frei = vtr.IstFreisetzung();
    switch (feld.m_nId) {
        case kNummer: VtrTexte(feld, std::to_string(vtr.m_nNummer)); break;
        case kArt: {
            std::string text = vtr.GetArtText();
            VtrTexte(feld, text == "?" ? std::string() : text);
            break;
        }
        case kDatum: {
            std::string text = CMaskeZeitraum::DatumText(vtr.m_Tag);
            if (!vtr.m_Tag.IsEmpty()) text += " " + TheZeitraster().GetWochentagText(vtr.m_Tag.GetWochentag(), 0);
            VtrTexte(feld, text);
            break;
        }
        case kStunde: VtrTexte(feld, VtrStundeText(vtr)); break;
        case kFach: {
            const bool strich = frei || (entfall && !CProgModus::IsLightModus());
            VtrTexte(feld, strich ? kVtrStrich : VtrName(feld, vtr.m_pVtrFach));
            break;
        }
        case kLehrer: {
            std::string text = vtr.m_pVertreter != nullptr ? VtrName(feld, vtr.m_pVertreter) : kVtrFehlt;
            if (frei) text = " ";
            if (entfall) text = kVtrStrich;
            if (vtr.Hat(CVertretung::kPlus)) text = "+";
            if (text == kVtrFehlt) feld.m_nTextFarbe = kVtrRot;
            VtrTexte(feld, text);
            break;
        }
        case kKlassen:
            VtrTexte(feld, frei ? "(" + ElementeText('K', vtr.m_apKlassen, -1, 0) + ")"
                                : ElementeText('K', vtr.m_apVtrKlassen, -1, 0));
            break;
        case kRaum: {
            std::string text;
            if (vtr.m_pGang != nullptr) {
                text = VtrName(feld, vtr.m_pGang);
            } else if (entfall || frei) {
                text = kVtrStrich;
            } else if (vtr.m_pVtrRaum != nullptr) {
                text = VtrName(feld, vtr.m_pVtrRaum);
            } else if (vtr.m_pRaum != nullptr) {
                text = kVtrFehlt;
                feld.m_nTextFarbe = kVtrRot;
            }
            VtrTexte(feld, text);
            break;
        }
        case kText: VtrTexte(feld, vtr.m_strText); break;
        case kText2: VtrTexte(feld, vtr.m_strText2); break;
        case kUFach: VtrTexte(feld, VtrName(feld, vtr.m_pFach)); break;
        case kULehrer: {
            // "*" marks the absent teacher of a lesson with several teachers.
            const CUnt* unt = VtrUnterricht(vtr);
            const std::string name = VtrName(feld, vtr.m_pLehrer);
            VtrTexte(feld, unt != nullptr && unt->m_apLe.size() > 1 && !name.empty() ? "*" + name : name);
            break;
        }
        case kUKlassen: VtrTexte(feld, ElementeText('K', vtr.m_apKlassen, -1, 0)); break;
        case kURaum: VtrTexte(feld, VtrName(feld, vtr.m_pGang != nullptr ? vtr.m_pGang : vtr.m_pRaum)); break;
        case kVon: VtrTexte(feld, vtr.VerlegungsText(false)); break;
        case kNach:
            if (frei) {
                VtrTexte(feld, LinguaText(22136, 1));
            } else if (const std::string tausch = LinguaText(22230, 1); vtr.GetArtText() == tausch) {
                VtrTexte(feld, tausch);
            } else {
                VtrTexte(feld, vtr.VerlegungsText(true));
            }
            break;
        case kUText: {
            const CUnt* unt = VtrUnterricht(vtr);
            VtrTexte(feld, unt != nullptr ? unt->m_strText1 : std::string());
            break;
        }
        case kStatistik: VtrTexte(feld, vtr.m_cStatistik == ' ' ? std::string() : std::string(1, vtr.m_cStatistik)); break;
        case kKopplung: VtrTexte(feld, vtr.m_nKopplung != 0 ? std::to_string(vtr.m_nKopplung) : std::string()); break;
        case kGrund: VtrTexte(feld, VtrGrundText(vtr)); break;
        case kZaehlen: {
            const bool entfallOderFrei = entfall || frei;
            VtrTexte(feld, vtr.IstGezaehlt(entfallOderFrei) ? (entfallOderFrei ? "-" : "+") : " ");
            break;
        }
        case kEntfall: VtrTexte(feld, VtrCheck(entfall)); break;
        case kBetreuung: VtrTexte(feld, VtrCheck(vtr.Hat(CVertretung::kBetreuung))); break;
        case kNeu: VtrTexte(feld, VtrCheck(vtr.Hat(CVertretung::kNeu))); break;
        case kNichtDrucken: VtrTexte(feld, VtrCheck(vtr.Hat(CVertretung::kNichtDrucken))); break;
        case kNachricht: VtrTexte(feld, VtrCheck(vtr.Hat(CVertretung::kNachricht))); break;
        default: VtrTexte(feld, {}); break;
    }
}

int StoreVtrFeld(CVertretung* vertretung, CFeld& feld, CMaske* maske)
{
    if (vertretung == nullptr || CDbTabUser::CheckEdit(vertretung, CVertretung::kDbAktion, 0, 2) == 0) return 0;
    if (feld.m_strNeu == feld.m_strAlt) return 0;
    CTavero& tavero = TheTavero();
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    std::vector<CVertretung*> ziele{vertretung};
    if (maske != nullptr && tavero.m_apMarkiert.size() > 1 && !verw.m_bSerie) {
        ziele = tavero.m_apMarkiert;
        // Every marked record's right first: one refusal stores none.
        std::vector<CElement0*> saetze(ziele.begin(), ziele.end());
        if (CMaskeZeitraum::CheckAlleRechte(saetze, CVertretung::kDbAktion) == 0) {
            feld.m_strNeu = feld.m_strAlt;
            return 0;
        }
    }
    const bool langname = (feld.m_nAnzeige & CFeld::kLangname) != 0;
    feld.SetAnzeige(CFeld::kLangname, false);
    bool geaendert = false;
    for (CVertretung* vtr : ziele) {
        if (!VtrSpeichereEinen(*vtr, feld, maske)) continue;
        geaendert = true;
        vtr->Setze(CVertretung::kGeaendert, true);
        if (!verw.m_bAenderungenAus) TheAenderungsListe().AddVtrAenderung(vtr->m_nNummer, feld);
    }
    feld.SetAnzeige(CFeld::kLangname, langname);
    if (!geaendert) return 0;
    tavero.Geaendert();
    if (maske != nullptr) maske->OnFeldGeaendert(feld);
    return 1;
}

bool StoreVtrFeldNr(int nummer, const CFeld& feld)
{
    CVertretung* vertretung = TheTavero().GetVertretung(nummer);
    if (vertretung == nullptr) return false;
    CFeld kopie(feld.m_nId, feld.m_strAlt, feld.m_strNeu);
    StoreVtrFeld(vertretung, kopie, nullptr);
    return true;
}
