#include "publishing/webexport_lauf.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "base/landcodepage.h"
#include "interfaces/imexsatz.h"
#include "model/daten.h"
#include "model/druckkopffuss.h"
#include "model/elliste.h"
#include "model/ferien.h"
#include "model/raum.h"
#include "model/schuljahr.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "model/zrtagdef.h"
#include "publishing/webexport.h"
#include "publishing/webserver_abfrage.h"
#include "publishing/webserver_einstellungen.h"
#include "substitution/tavero.h"
#include "substitution/verlegung.h"
#include "substitution/vertretung.h"

namespace {

void WebSchritt(IWebFortschritt* fortschritt, std::string_view text)
{
    if (fortschritt != nullptr) fortschritt->Text(text);
}

std::string WebUhrzeit(int stunde, int minute)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d%02d", stunde, minute);
    return text;
}

// Every element of the kind not deleted, through `schreiben`.
void WebListeSchreiben(char art, const std::function<void(const CElement&)>& schreiben)
{
    const CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr) return;
    for (const auto& element : liste->Elemente()) {
        if (element && !element->IsGeloescht() && !element->m_strName.empty()) schreiben(*element);
    }
}

void WebElementeSchreiben(CWebExport& w, char art)
{
    WebListeSchreiben(art, [&w](const CElement& e) {
        if (e.m_cArt == 'R' && !WebRaumSenden(static_cast<const CRaum&>(e))) return;
        CImExSatz satz;
        if (WebElementSatz(e, satz)) w.WriteRecord(satz);
    });
}

void WebZeitrasterSchreiben(CWebExport& w)
{
    const CZeitraster& raster = TheZeitraster();
    int hoechste = 0;
    for (int tag = 1; tag <= raster.GetTage(); ++tag) {
        if (const CZrTagDef* def = raster.GetTagDef(tag)) hoechste = std::max(hoechste, static_cast<int>(def->m_nStunden));
    }
    w.WriteZeitrasterGroesse(raster.GetTage(), hoechste);
    int tag = 0;
    int vorher = -1;
    bool nachmittag = false;
    for (int n = 1; n <= raster.GetStunden(); ++n) {
        const CZrStunde* s = raster.GetStunde(n);
        if (s == nullptr) continue;
        if (s->m_nTag != tag) {
            tag = s->m_nTag;
            vorher = -1;
            nachmittag = false;
        }
        int von = s->m_nVonStunde;
        int bis = s->m_nBisStunde;
        // Grids kept in 12-hour times: once a period starts earlier than
        // the one before, its hours below 12 are afternoon hours.
        if (vorher >= 0 && von < vorher) nachmittag = true;
        vorher = s->m_nVonStunde;
        if (nachmittag) {
            if (von < 12) von += 12;
            if (bis < 12) bis += 12;
        }
        if (bis < von) bis += 12;
        CImExSatz satz(kImExZeitraster);
        satz.SetFeldInt(CZeitrasterFeld::Tag, s->m_nTag);
        satz.SetFeldInt(CZeitrasterFeld::Stunde, s->m_nPeriode);
        satz.SetFeld(CZeitrasterFeld::Beginn, WebUhrzeit(von, s->m_nVonMinute));
        satz.SetFeld(CZeitrasterFeld::Ende, WebUhrzeit(bis, s->m_nBisMinute));
        satz.SetFeld(CZeitrasterFeld::Bezeichnung, s->m_strLabel);
        w.WriteRecord(satz);
    }
}

std::string WebName(const CElement* e) { return e != nullptr ? e->m_strName : std::string(); }

std::vector<std::string> WebNamen(const std::vector<CElement*>& elemente)
{
    std::vector<std::string> namen;
    for (const CElement* e : elemente) {
        if (e != nullptr) namen.push_back(e->m_strName);
    }
    return namen;
}

// The position of the teacher in the lesson's teacher list (from 0); -1
// when not in it, -2 when there is no teacher.
int WebLehrerPosition(const CUnt& unt, const CElement* lehrer)
{
    if (lehrer == nullptr) return -2;
    const auto it = std::find(unt.m_apLe.begin(), unt.m_apLe.end(), lehrer);
    return it == unt.m_apLe.end() ? -1 : static_cast<int>(it - unt.m_apLe.begin());
}

// The lesson's own teacher and room stand in for a missing
// substitute and substitution room only while at least one class of the
// lesson is not absent, and only while the substitution does not keep them
// out: a substitution caused by the teacher's absence (or a teacher absent
// at that slot) keeps the teacher out, a room substitution (or a room absent
// at that slot) the room.
bool WebKlasseDa(const CVertretung& v)
{
    const int tag = v.m_Tag.GetTag();
    return std::any_of(v.m_apKlassen.begin(), v.m_apKlassen.end(), [&](const CElement* k) {
        return k != nullptr && TheTavero().GetAbsenzAm(k, tag, v.m_nStunde, CTavero::kMitZeitraum) == nullptr;
    });
}

const CElement* WebVertreterFeld(const CVertretung& v, bool klasseDa)
{
    if (v.m_pVertreter != nullptr) return v.m_pVertreter;
    if (!klasseDa || v.Hat(CVertretung::kLehrerAbsenz) || v.m_pLehrer == nullptr) return nullptr;
    if (TheTavero().GetAbsenzAm(v.m_pLehrer, v.m_Tag.GetTag(), v.m_nStunde, CTavero::kMitZeitraum) != nullptr)
        return nullptr;
    return v.m_pLehrer;
}

const CElement* WebVtrRaumFeld(const CVertretung& v, bool klasseDa)
{
    if (v.m_pVtrRaum != nullptr) return v.m_pVtrRaum;
    if (!klasseDa || v.Hat(CVertretung::kRaumVtr) || v.m_pRaum == nullptr) return nullptr;
    if (TheTavero().GetAbsenzAm(v.m_pRaum, v.m_Tag.GetTag(), v.m_nStunde, CTavero::kMitZeitraum) != nullptr)
        return nullptr;
    return v.m_pRaum;
}

// The substitution at the other end of the record's move: where the lesson
// went or where it came from; null without a move.
const CVertretung* WebVerlegungsPartner(const CVertretung& v)
{
    if (v.m_nVerlegung != CVertretung::kVerlegt && v.m_nVerlegung != CVertretung::kVerlegtVon) return nullptr;
    const bool nach = v.m_nVerlegung == CVertretung::kVerlegtVon;
    const int tag = v.m_Tag.GetTag();
    int partnerTag = 0;
    int partnerStunde = 0;
    for (const auto& verlegung : TheTavero().GetVerlegungen()) {
        const CVerlegung& m = *verlegung;
        if (m.IsGeloescht() || (v.m_nUntNr > 0 && m.m_nUntNr != v.m_nUntNr)) continue;
        if (nach && m.m_nVonTag == tag && m.m_nVonStunde == v.m_nStunde) {
            partnerTag = m.m_nNachTag;
            partnerStunde = m.m_nNachStunde;
            break;
        }
        if (!nach && m.m_nNachTag == tag && m.m_nNachStunde == v.m_nStunde) {
            partnerTag = m.m_nVonTag;
            partnerStunde = m.m_nVonStunde;
            break;
        }
    }
    if (partnerTag == 0) return nullptr;
    for (const auto& p : TheTavero().GetVertretungen()) {
        if (p && p.get() != &v && !p->IsGeloescht() && p->m_Tag.GetTag() == partnerTag && p->m_nStunde == partnerStunde &&
            p->m_nUntNr == v.m_nUntNr)
            return p.get();
    }
    return nullptr;
}

CWebUploadErgebnis WebHochladen(const CWebServerSettings& profil, std::string_view befehl,
                                IWebFortschritt* fortschritt, const std::function<void(CWebExport&)>& schreiben,
                                std::string* kopie = nullptr)
{
    WebSchritt(fortschritt, "Connecting to " + profil.m_Server + "...");
    CWebExport w(profil.m_Server, profil.m_nPort, LandCodepage(), fortschritt);
    const std::string url = "/" + profil.m_AppName + std::string(kWebPfadUpload) +
                            profil.BuildQuery(WebSchuleAktuell()) + std::string(befehl);
    CWebUploadErgebnis ergebnis;
    ergebnis.code = w.Http().OpenRequest(url, kWebVerbPost);
    if (ergebnis.code == kWebOk) {
        schreiben(w);
        if (kopie != nullptr) *kopie = w.Buffer();
        WebSchritt(fortschritt, "Posting...");
        ergebnis.code = w.Http().Post();
        w.Http().CloseRequest();
    }
    ergebnis.text = w.Http().GetErrorText(ergebnis.code);
    return ergebnis;
}

}  // namespace

CWebSchule WebSchuleAktuell()
{
    const CZeitbereich& jahr = TheSchuljahr().m_Bereich;
    return CWebSchule{jahr.m_Von.GetYmd(), jahr.m_Bis.GetYmd(), TheDruckKopfFuss().m_strSchule};
}

void WebStammdatenSchreiben(CWebExport& w, IWebFortschritt* fortschritt)
{
    const CZeitbereich& jahr = TheSchuljahr().m_Bereich;
    w.WriteSchuljahr(jahr.m_Von, jahr.m_Bis);
    CImExSatz schule(kImExSchule);
    // Fields 2-4 hold the pages' school lines and school-type number, not CSchulFeld's header lines and type.
    schule.SetFeld(2, TheDruckKopfFuss().m_strSchule);
    schule.SetFeld(3, TheDruckKopfFuss().m_strSchule2);
    schule.SetFeldInt(4, TheDaten().GetSchulart());
    w.WriteRecord(schule);
    WebZeitrasterSchreiben(w);
    WebListeSchreiben('I', [&w](const CElement& e) {
        const auto& ferien = static_cast<const CFerien&>(e);
        CImExSatz satz(kImExFerien);
        satz.SetFeld(CFerienFeld::Name, ferien.m_strName);
        satz.SetFeld(CFerienFeld::Langname, ferien.m_strLangname);
        if (!ferien.m_Von.IsEmpty()) satz.SetFeld(CFerienFeld::Von, ferien.m_Von.YmdText());
        if (!ferien.m_Bis.IsEmpty()) satz.SetFeld(CFerienFeld::Bis, ferien.m_Bis.YmdText());
        w.WriteRecord(satz);
    });
    const std::pair<char, const char*> schritte[] = {{'M', "Abteilungen..."}, {'R', "Räume..."},
                                                     {'F', "Fächer..."},      {'L', "Lehrer..."},
                                                     {'K', "Klassen..."},     {'T', "Studenten..."}};
    for (const auto& [art, text] : schritte) {
        WebSchritt(fortschritt, text);
        WebElementeSchreiben(w, art);
    }
}

void WebUnterrichtSchreiben(CWebExport& w, IWebFortschritt* fortschritt)
{
    WebSchritt(fortschritt, "Unterricht...");
    const CZeitbereich& jahr = TheSchuljahr().m_Bereich;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (!unt || !WebUntSenden(*unt)) continue;
        for (const CWebUntZeile& zeile : WebUntZeilen(*unt, jahr.m_Von, jahr.m_Bis)) w.WriteLessonLine(zeile);
    }
}

void WebVertretungenSchreiben(CWebExport& w, IWebFortschritt* fortschritt)
{
    WebSchritt(fortschritt, "Vertretungen...");
    for (const auto& v : TheTavero().GetVertretungen()) {
        if (!v || v->IsGeloescht() || v->m_Tag.IsEmpty()) continue;
        CImExSatz satz(kImExVertretung);
        satz.SetFeld(CVertretungFeld::Datum, v->m_Tag.YmdText());
        satz.SetFeldInt(CVertretungFeld::Stunde, v->m_nStunde);
        satz.SetFeldInt(CVertretungFeld::Flags, v->m_nFlags);
        satz.SetFeldInt(CVertretungFeld::Unterricht, v->m_nUntNr);
        satz.SetFeld(CVertretungFeld::Lehrer, WebName(v->m_pLehrer));
        const bool klasseDa = WebKlasseDa(*v);
        satz.SetFeld(CVertretungFeld::VtrLehrer, WebName(WebVertreterFeld(*v, klasseDa)));
        satz.SetFeld(CVertretungFeld::Fach, WebName(v->m_pFach));
        satz.SetFeld(CVertretungFeld::VtrFach, WebName(v->m_pVtrFach));
        satz.SetFeld(CVertretungFeld::Raum, WebName(v->m_pRaum));
        satz.SetFeld(CVertretungFeld::VtrRaum, WebName(WebVtrRaumFeld(*v, klasseDa)));
        satz.SetFeldInt(CVertretungFeld::Nummer, v->m_nNummer);
        CWebVertretungsZeilen zeilen;
        const std::string nummer = std::to_string(v->m_nUntNr);
        const CUnt* unt = v->m_nUntNr != 0 ? TheUntListe().FindByNrPer(v->m_nUntNr, v->m_Tag.GetTag(), 0) : nullptr;
        zeilen.refA = WebUntReferenzA(nummer, unt != nullptr, unt != nullptr ? WebLehrerPosition(*unt, v->m_pLehrer) : 0);
        if (const CVertretung* partner = WebVerlegungsPartner(*v)) {
            satz.SetFeld(CVertretungFeld::PartnerDatum, partner->m_Tag.YmdText());
            satz.SetFeldInt(CVertretungFeld::PartnerStunde, partner->m_nStunde);
            const CUnt* b = partner->m_nUntNr != 0
                                ? TheUntListe().FindByNrPer(partner->m_nUntNr, partner->m_Tag.GetTag(), 0)
                                : nullptr;
            zeilen.refB = WebUntReferenzB(std::to_string(partner->m_nUntNr), b != nullptr,
                                          b != nullptr ? WebLehrerPosition(*b, partner->m_pLehrer) : 0);
        }
        zeilen.klassenUnt = WebNamen(v->m_apKlassen);
        zeilen.klassenVtr = WebNamen(v->m_apVtrKlassen);
        w.WriteVertretung(satz, zeilen);
    }
}

CWebUploadErgebnis WebStammdatenHochladen(const CWebServerSettings& profil, IWebFortschritt* fortschritt)
{
    return WebHochladen(profil, "&cmd=impbasic", fortschritt,
                        [fortschritt](CWebExport& w) { WebStammdatenSchreiben(w, fortschritt); });
}

CWebUploadErgebnis WebUnterrichtHochladen(const CWebServerSettings& profil, IWebFortschritt* fortschritt,
                                          std::string* kopie)
{
    return WebHochladen(
        profil, "&cmd=implesson", fortschritt, [fortschritt](CWebExport& w) { WebUnterrichtSchreiben(w, fortschritt); },
        kopie);
}

CWebUploadErgebnis WebVertretungenHochladen(const CWebServerSettings& profil, const CDatum& start,
                                            IWebFortschritt* fortschritt)
{
    const int von = start.GetYmd();
    const int bis = TheSchuljahr().m_Bereich.m_Bis.GetYmd();
    char befehl[64];
    std::snprintf(befehl, sizeof befehl, "&cmd=impsubst&d1=%08d&d2=%08d", von, bis);
    return WebHochladen(profil, befehl, fortschritt, [&](CWebExport& w) {
        w.SetDatumsBereich(von, bis);
        WebVertretungenSchreiben(w, fortschritt);
    });
}
