#include "model/datenfehlermeldung.h"

#include <string>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/lesezustand.h"
#include "model/unt.h"
#include "model/detail/textnummern.h"

namespace {

constexpr int kMaxBoxen = 20;
constexpr int kTextSchuldaten = 8096;

// The lists a reading error can name: the kind letters of the records that
// open an element.
bool NenntListe(char art)
{
    switch (art) {
    case 'F':
    case 'G':
    case 'H':
    case 'K':
    case 'L':
    case 'M':
    case 'R':
    case 'S':
        return true;
    default:
        return false;
    }
}

}  // namespace

void DatenFehlerMeldung(int textNr, int flags)
{
    static int boxen = 0;  // boxes built in this run; never reset

    const CLeseZustand& zustand = TheLeseZustand();
    std::string kontext;
    const CElListe* liste = nullptr;
    bool schuldaten = false;
    if ((flags & kDatenFehlerElement) != 0) {
        if (NenntListe(zustand.m_cArt)) {
            liste = TheDaten().GetListe(zustand.m_cArt);
        } else if (zustand.m_cArt == 's') {
            schuldaten = true;
        }
    }
    std::string meldung = LinguaText(textNr, 1);
    if (liste != nullptr) kontext = LinguaText(liste->m_nTextNr, 1) + "  " + ElementName(zustand.m_pElement);
    if (++boxen > kMaxBoxen) return;
    if (schuldaten) kontext = LinguaText(kTextSchuldaten, 1);
    if ((flags & kDatenFehlerDetail) != 0) kontext += "\n" + zustand.m_strDetail;
    meldung = kontext + "  \n" + meldung;
    if (zustand.m_pUnt != nullptr) {
        meldung += "\n" + LinguaText(kTextUnterricht, 1) + ": " + std::to_string(zustand.m_pUnt->m_nNummer);
    }
    ShowMeldungText(meldung);
}
