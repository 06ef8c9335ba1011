#include "settings/zrpruefung.h"

#include <memory>
#include <string>
#include <tuple>

#include "base/programm.h"
#include "base/happ.h"
#include "base/nachfrage.h"
#include "base/texttabelle.h"
#include "base/winstil.h"
#include "model/daten.h"
#include "interfaces/other/zeitrasterpruefung.h"
#include "model/landregeln_hinweis.h"
#include "model/zeitraster.h"

namespace {

constexpr int kTextUeberlappung = 42012;
constexpr int kTextEndeVorBeginn = 42013;
constexpr int kMittag = 12;

// Hours and minutes as one comparable number.
constexpr int Zeit(int stunde, int minute) { return stunde * 60 + minute; }

std::string ProblemText(int textNr, int periode)
{
    std::string text = LinguaText(textNr, 1);
    if (const auto pos = text.find("%d"); pos != std::string::npos) text.replace(pos, 2, std::to_string(periode));
    return text;
}

}  // namespace

const CZrStunde* ZrTabellenStunde(const CZeitraster& raster, int tag, int periode)
{
    if (tag < 1 || tag > CZeitraster::kMaxTage || periode < 1 || periode > CZeitraster::kMaxPerioden) return nullptr;
    return raster.GetStunde(raster.m_aTabelle[static_cast<std::size_t>(tag)][static_cast<std::size_t>(periode)]);
}

CZrStunde* ZrTabellenStunde(CZeitraster& raster, int tag, int periode)
{
    return const_cast<CZrStunde*>(ZrTabellenStunde(static_cast<const CZeitraster&>(raster), tag, periode));
}

int PruefeZeitraster(int tag, const CZeitraster& raster, CRegelHinweisListe* hinweise)
{
    const bool irland = TheDaten().GetLandCode() == "IE";
    int vorigeStunde = -1;
    int vorigeMinute = -1;
    bool verschoben = false;
    int ergebnis = 0;
    // The switchable messages of this one run.
    CNachfrageObj nachfrage(0, MB_ICONSTOP);

    const int defs = static_cast<int>(raster.m_aStundenDefs.size());
    if (defs <= 1) return 0;
    const CZrTagDef* tagDef = tag > 0 ? raster.GetTagDef(tag) : nullptr;
    const int tagesStunden = tagDef != nullptr ? tagDef->m_nVmAnzahl + tagDef->m_nNmAnzahl : 0;
    for (int i = 1; i <= raster.m_nStundenProTag && i < defs; ++i) {
        const CZrZeiten* zeiten = nullptr;
        if (tag == 0) {
            zeiten = raster.GetStundenDef(i);
        } else {
            const CZrStunde* stunde = ZrTabellenStunde(raster, tag, i);
            if (stunde == nullptr) continue;
            if (i > tagesStunden) break;
            zeiten = stunde;
        }
        if (zeiten == nullptr) continue;
        int vonStunde = zeiten->m_nVonStunde;
        const int vonMinute = zeiten->m_nVonMinute;
        int bisStunde = zeiten->m_nBisStunde;
        const int bisMinute = zeiten->m_nBisMinute;
        if (verschoben) {
            if (vonStunde < kMittag) vonStunde += kMittag;
            if (bisStunde < kMittag) bisStunde += kMittag;
        }
        bool problem1 = false;
        bool problem2 = false;
        if (Zeit(vonStunde, vonMinute) < Zeit(vorigeStunde, vorigeMinute)) {
            // An afternoon time written in 12-hour form.
            if (!irland && vorigeStunde > 11 && vonStunde < 13 && vonStunde != vorigeStunde) {
                vonStunde += kMittag;
                if (bisStunde < kMittag) bisStunde += kMittag;
                verschoben = true;
            }
            problem1 = Zeit(vonStunde, vonMinute) < Zeit(vorigeStunde, vorigeMinute);
        }
        if (Zeit(bisStunde, bisMinute) <= Zeit(vonStunde, vonMinute)) {
            if (!irland && vonStunde > 11 && bisStunde < kMittag) {
                bisStunde += kMittag;
                verschoben = true;
            }
            problem2 = Zeit(bisStunde, bisMinute) <= Zeit(vonStunde, vonMinute);
        }
        for (const auto& [problem, code, textNr] : {std::tuple{problem1, zrpruefung::kCodeUeberlappung, kTextUeberlappung},
                                                    std::tuple{problem2, zrpruefung::kCodeEndeVorBeginn, kTextEndeVorBeginn}}) {
            if (!problem) continue;
            ergebnis = -1;
            if (hinweise != nullptr) {
                auto hinweis = std::make_unique<CRegelHinweis>(zrpruefung::kKategorie, code, nullptr, nullptr,
                                                               CRegelHinweis::Wert{i});
                hinweis->m_nTag = tag;
                hinweise->Add(std::move(hinweis));
            } else {
                nachfrage.AskFor(NachfrageSchluessel(code == zrpruefung::kCodeUeberlappung ? 1 : 2), ProblemText(textNr, i));
            }
        }
        vorigeStunde = bisStunde;
        vorigeMinute = bisMinute;
    }
    if (ergebnis != 0 && !irland) {
        const CHApp* app = CHApp::Get();
        if (app != nullptr && app->GetSettingInt("Settings", "IgnoreTimeGridError", 0, 1) != 0) ergebnis = 0;
    }
    return ergebnis;
}

void ZeitrasterPruefungAnmelden() { TheDienste().SetFn<CZeitrasterPruefungHaken>(&PruefeZeitraster); }
