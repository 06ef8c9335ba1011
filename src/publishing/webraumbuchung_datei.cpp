#include "publishing/webraumbuchung_datei.h"

#include <cstdlib>

#include "base/datum.h"
#include "base/happ.h"
#include "base/linguaformat.h"
#include "base/meldung.h"
#include "base/pfade.h"
#include "base/schuljahrbasis.h"
#include "base/winstil.h"
#include "calendar/kalender.h"
#include "interfaces/imexdatei.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/zeitraster.h"
#include "model/zrtagdef.h"
#include "planning/meldungen.h"
#include "publishing/webserver_buchungen.h"

namespace {

constexpr int kRaumDateiFehlt = 40037;
constexpr int kRaumDateiUeberschrift = 1601;  // "Importdatei"

// The element of the kind with the short name; null when none.
CElement* WebElementZuName(char art, std::string_view name)
{
    if (name.empty()) return nullptr;
    CElListe* liste = TheDaten().GetListe(art);
    return liste != nullptr ? liste->FindByName(name, 0) : nullptr;
}

}  // namespace

std::vector<CTavero::CBuchung> WebBuchungenFuerUebernahme(const std::vector<CRaumBuchung>& buchungen)
{
    std::vector<CTavero::CBuchung> ergebnis;
    for (const CRaumBuchung& b : buchungen) {
        if (b.m_nFehler != kBuchungOk) continue;
        CTavero::CBuchung t;
        t.m_nTag = b.m_Datum.GetTag();
        t.m_nStundeVon = b.m_nVonStunde;
        t.m_nStundeBis = b.m_nBisStunde;
        t.m_pLehrer = WebElementZuName('L', b.m_Lehrer);
        t.m_pRaum = WebElementZuName('R', b.m_Raum);
        t.m_pFach = WebElementZuName('F', b.m_Fach);
        t.m_strText = b.m_Text;
        ergebnis.push_back(std::move(t));
    }
    return ergebnis;
}

void WebBuchungenUebernehmen(const std::vector<CRaumBuchung>& buchungen)
{
    for (const CTavero::CBuchung& b : WebBuchungenFuerUebernahme(buchungen))
        TheTavero().PruefeBuchung(b, CTavero::kBuchungAnlegen);
}

std::string WebRaumDateiName(std::string_view ordner)
{
    std::string name(ordner);
    if (name.empty() || name.back() != '\\') name += '\\';
    return name + "bkrooms.txt";
}

bool WebRaumDateiLesen(const std::filesystem::path& datei, std::vector<CWebRaumDateiZeile>& zeilen)
{
    CImExFile file(CImExFile::kImport, datei);
    file.SetTrennzeichen('\t', '\0');
    if (file.Open() != 0) return false;
    int nummer = 0;
    while (file.ReadNextLine()) {
        ++nummer;
        if (file.m_strZeile.find_first_not_of(" \t\r") == std::string::npos) continue;
        CWebRaumDateiZeile z;
        z.zeile = nummer;
        z.lehrer = WebElementZuName('L', file.GetField(1));
        z.klasse = WebElementZuName('K', file.GetField(2));
        z.fach = WebElementZuName('F', file.GetField(3));
        z.raum = WebElementZuName('R', file.GetField(4));
        const int versatz = std::atoi(file.GetField(5).c_str());
        z.stunde = std::atoi(file.GetField(6).c_str());
        const std::string datum = file.GetField(7);
        CDatum tag;
        tag.FromDigits(datum.c_str(), static_cast<int>(datum.size()), false);
        z.tag = tag.IsEmpty() ? 0 : tag.GetTag() + versatz - 1;
        zeilen.push_back(z);
    }
    return true;
}

std::string WebRaumDateiFehler(const CWebRaumDateiZeile& z)
{
    if (z.tag <= 0) return "ohne gültiges Datum";
    const CDatum tag = CDatum::FromTag(z.tag);
    const int ymd = tag.GetYmd();
    const std::string datum =
        std::to_string(ymd % 100) + "." + std::to_string(ymd / 100 % 100) + "." + std::to_string(ymd / 10000);
    if (CSchuljahrBasis* sj = RegistriertesSchuljahr()) {
        if (z.tag < sj->GetBeginn().GetTag() || z.tag > sj->GetEnde().GetTag())
            return "der " + datum + " liegt nicht im Schuljahr";
    }
    if (!TheKalender().HatTag(z.tag)) return "der " + datum + " liegt nicht im Schuljahr";
    const CZeitraster& raster = TheZeitraster();
    const int wochentag = tag.GetWochentag();
    const CZrTagDef* def = wochentag >= 1 && wochentag <= raster.GetTage() ? raster.GetTagDef(wochentag) : nullptr;
    if (def == nullptr || def->m_nStunden == 0) return "der " + datum + " ist kein Tag des Zeitrasters";
    if (z.stunde < 1 || z.stunde > def->m_nStunden)
        return "die Stunde " + std::to_string(z.stunde) + " am " + datum + " liegt nicht im Zeitraster (1 bis " +
               std::to_string(def->m_nStunden) + ")";
    return {};
}

bool WebRaumDateiImport(std::string_view ordner)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString("InfoRooms", "Importpath", ordner, 1);
    const std::string name = WebRaumDateiName(ordner);
    std::vector<CWebRaumDateiZeile> zeilen;
    if (!WebRaumDateiLesen(GespeicherterPfad(name, KonfigOrdner()), zeilen)) {
        ShowMeldungText(FormatLinguaText(kRaumDateiFehlt, 1, name.c_str()), MB_OK | MB_ICONINFORMATION);
        return false;
    }
    CMeldungen& meldungen = TheMeldungen();
    bool abgelehnt = false;
    for (const CWebRaumDateiZeile& z : zeilen) {
        const std::string fehler = WebRaumDateiFehler(z);
        if (fehler.empty()) {
            TheTavero().NeuerSondereinsatz(z.stunde, z.lehrer, z.raum, z.fach, z.klasse, z.tag);
            continue;
        }
        if (!abgelehnt) meldungen.Clear(kRaumDateiUeberschrift);
        abgelehnt = true;
        meldungen.Add("bkrooms.txt, Zeile " + std::to_string(z.zeile) + ": " + fehler +
                          "; die Buchung wurde nicht übernommen.",
                      CMeldungen::kGezaehlt | CMeldungen::kHinweis);
    }
    if (abgelehnt) meldungen.Show(0);
    return true;
}
