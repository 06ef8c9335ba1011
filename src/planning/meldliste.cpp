#include "planning/meldliste.h"

#include <utility>

#include "base/happ.h"
#include "base/programm.h"
#include "base/texttabelle.h"
#include "base/zeichenmittel.h"
#include "model/element.h"
#include "planning/meldungen.h"

namespace {

constexpr int kMeldFehlerPalette = 15;  // red 255, green 128, blue 128

struct CMeldFensterOeffnerHaken {
    using Typ = MeldFensterOeffner;
};

MeldFensterOeffner& MeldOeffner()
{
    return TheDienste().Wert<CMeldFensterOeffnerHaken>();
}

}  // namespace

std::uint32_t MeldFehlerFarbe() { return CZeichenMittel::Farbe(kMeldFehlerPalette); }

void AppendElementText(std::string& text, const CElement* element)
{
    if (element == nullptr) return;
    if (!text.empty()) text += ", ";
    text += ElementText(element, false, 1);
}

CMeldListe MeldListeAus(const CMeldungen& meldungen)
{
    CMeldListe liste;
    liste.nrKopf = LinguaText(11557, 2);
    liste.textKopf = LinguaText(11557, 3);
    const auto& eintraege = meldungen.GetEintraege();
    const auto& flags = meldungen.GetFlags();
    int nummer = 0;
    liste.zeilen.reserve(eintraege.size());
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        CMeldZeile zeile;
        const int f = i < flags.size() ? flags[i] : 0;
        if ((f & CMeldungen::kGezaehlt) != 0) {
            zeile.nummer = std::to_string(++nummer);
            zeile.fehler = (f & CMeldungen::kHinweis) == 0;
        }
        zeile.text = eintraege[i].m_strText;
        for (const CElement* element : eintraege[i].m_apElemente) AppendElementText(zeile.text, element);
        zeile.text += "    ";
        liste.zeilen.push_back(std::move(zeile));
    }
    liste.fehlerZeile = LinguaText(6072, 3) + ": " + std::to_string(meldungen.GetFehler());
    liste.hinweisZeile = LinguaText(6072, 2) + ": " + std::to_string(meldungen.GetWarnungen());
    liste.kastenText = LinguaText(50232, 1);
    // Shown by a check or a load the box says what the setting holds now:
    // Ok without a change leaves the analysis after opening a file as it was.
    const CHApp* app = CHApp::Get();
    liste.kastenAn = meldungen.m_bBoxAktiv == 0 ||
                     (app != nullptr && app->GetSettingInt("Settings", "ShowAutoDiagnose", 0, 1) != 1);
    liste.titel = LinguaText(meldungen.GetUeberschrift(), 1);
    return liste;
}

void MeldListeOk(const CMeldungen& meldungen, bool angehakt)
{
    if (meldungen.m_bBoxAktiv != 1) return;
    if (const CHApp* app = CHApp::Get()) app->WriteSettingInt("Settings", "ShowAutoDiagnose", angehakt ? 0 : 1, 1);
}

MeldFensterOeffner SetMeldFensterOeffner(MeldFensterOeffner oeffner)
{
    return std::exchange(MeldOeffner(), std::move(oeffner));
}

const MeldFensterOeffner& GetMeldFensterOeffner() { return MeldOeffner(); }

// ---- The collection's message window ---------------------------------------------

void CMeldungen::OpenWindow()
{
    // An open window clears the collection and goes first.
    if (m_pFenster != nullptr) FensterSchliessen();
    const MeldFensterOeffner& oeffner = GetMeldFensterOeffner();
    m_pFenster = oeffner ? oeffner() : nullptr;
}

void CMeldungen::FensterSchliessen()
{
    Clear(m_nUeberschrift);
    if (IMeldFenster* fenster = std::exchange(m_pFenster, nullptr)) fenster->Zerstoeren();
}

void CMeldungen::FensterFuellen()
{
    if (m_pFenster != nullptr) m_pFenster->Fuellen();
}
