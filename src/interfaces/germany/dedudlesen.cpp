// Reading DedUD's files: teachers "STDLEHR.TXT", subjects "STDFACH.TXT",
// classes "STDKLAS.TXT" and lessons "STDPLAN.TXT", one record per line.

#include <cstdlib>
#include <string>

#include "base/linguaformat.h"
#include "interfaces/germany/imexdedud.h"
#include "interfaces/imexsatz.h"
#include "model/daten.h"
#include "model/elliste.h"

namespace {

constexpr int kZeileKurzname = 0;
constexpr int kZeileFremdschluessel = 1;
// The columns a line has at most, and the longest text one takes.
constexpr int kSpalten = 10;
constexpr std::size_t kMaxSpalte = 255;

// The short name of the home room of the element of the list named `name`;
// empty when there is none.
std::string StammraumDedUD(char art, const std::string& name)
{
    CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr || name.empty()) return {};
    const CElement* element = liste->FindByName(name, CElListe::kNameStill);
    if (element == nullptr || element->m_pRaum == nullptr) return {};
    return element->m_pRaum->m_strName;
}

}  // namespace

// A NUL byte is the mark of a damaged file.
std::string CImExDedUD::ZeilenFehler() const
{
    for (const char c : m_strZeile) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && c != '\t') return FormatLinguaText(CImExSatzKern::kTextAblehnung, 11, static_cast<int>(byte));
    }
    for (int n = 1; n <= kSpalten; ++n) {
        if (Spalte(n).size() > kMaxSpalte) {
            return FormatLinguaText(CImExSatzKern::kTextAblehnung, 12, n, static_cast<int>(kMaxSpalte));
        }
    }
    return {};
}

bool CImExDedUD::FremdeSchulnummer(const std::string& spalte) const
{
    return m_nSchulNr > 0 && std::atoi(spalte.c_str()) != m_nSchulNr;
}

std::string CImExDedUD::Spalte(int n) const
{
    std::string text;
    GetQuotedFeld(n, text);
    return text;
}

int CImExDedUD::ReadRecord(CImExSatz& satz)
{
    // A line that is not imported leaves the record without a key.
    satz.ClearFelder();
    satz.SetZeile(kZeileKurzname, {}, CImExSatzKern::kFeldErsetzen);
    CImExFile::ReadRecord(satz);
    std::string fehler = ZeilenFehler();
    // A lesson line's weekly periods are a number.
    if (fehler.empty() && satz.GetSatzArt(0) == kImExUntZeile) {
        fehler = CImExSatzKern::KeineZahl(CUntFeld::Wochenstunden, Spalte(5));
    }
    // A line that cannot be taken fails its file: the school stays as it was.
    if (!fehler.empty()) {
        AblehnungMelden(fehler);
        return -1;
    }
    switch (satz.GetSatzArt(0)) {
    case kImExLehrer: LeseLehrer(satz); break;
    case kImExFach: LeseFach(satz); break;
    case kImExKlasse: LeseKlasse(satz); break;
    case kImExUntZeile: LeseUnterricht(satz); break;
    default: break;
    }
    return 0;
}

void CImExDedUD::LeseLehrer(CImExSatz& satz) const
{
    satz.SetZeile(kZeileKurzname, Spalte(1), CImExSatzKern::kFeldErsetzen);
    satz.SetFeld(CLeFeld::Vorname, Spalte(3), m_nFeldModus);
    satz.SetFeld(CLeFeld::Titel, Spalte(4), m_nFeldModus);
    const std::string titel = Spalte(5);
    satz.SetFeld(CElFeld::Langname, titel.empty() ? Spalte(2) : titel + " " + Spalte(2), m_nFeldModus);
    satz.SetFeld(CLeFeld::Geschlecht, Spalte(6), CImExSatzKern::kFeldErsetzen);
}

void CImExDedUD::LeseFach(CImExSatz& satz) const
{
    const std::string& schulart = TheDaten().m_strSchulart;
    if (!schulart.empty() && Spalte(4) != schulart) return;
    satz.SetZeile(kZeileKurzname, Spalte(1), CImExSatzKern::kFeldErsetzen);
    satz.SetFeld(CElFeld::Langname, Spalte(2), m_nFeldModus);
    satz.SetFeld(CElFeld::Fremdschluessel, Spalte(3), CImExSatzKern::kFeldErsetzen);
}

void CImExDedUD::LeseKlasse(CImExSatz& satz) const
{
    if (FremdeSchulnummer(Spalte(4))) return;
    satz.SetZeile(kZeileKurzname, Spalte(1), CImExSatzKern::kFeldErsetzen);
    satz.SetFeld(CKlaFeld::Klassenlehrer, Spalte(2), m_nFeldModus);
    const std::string text = Spalte(3);
    satz.SetFeld(CElFeld::Text, text.empty() ? std::string() : "(" + text + ")", m_nFeldModus);
    satz.SetFeld(CElFeld::Raum, Spalte(6), CImExSatzKern::kFeldErsetzen);
}

void CImExDedUD::LeseUnterricht(CImExSatz& satz) const
{
    if (FremdeSchulnummer(Spalte(10))) return;
    const std::string kopplung = Spalte(6);
    const std::string klasse = Spalte(2);
    const std::string fach = Spalte(3);
    // Lines of one coupling code, or of one column 1, build one lesson.
    satz.SetZeile(kZeileFremdschluessel, kopplung.empty() ? Spalte(1) : kopplung, CImExSatzKern::kFeldErsetzen);
    satz.SetFeld(CUntFeld::Alias, Spalte(1));
    satz.SetFeld(CUntFeld::Klasse, klasse);
    satz.SetFeld(CUntFeld::Fach, fach);
    satz.SetFeld(CUntFeld::Lehrer, Spalte(4));
    satz.SetFeld(CUntFeld::Wochenstunden, Spalte(5));
    if (!kopplung.empty()) satz.SetFeld(CUntFeld::Text, kopplung);
    const std::string raum = Spalte(7);
    if (!raum.empty()) {
        satz.SetFeld(CUntFeld::WunschRaum, raum);
    } else {
        if (std::string r = StammraumDedUD('K', klasse); !r.empty()) satz.SetFeld(CUntFeld::WunschRaum, r);
        if (std::string r = StammraumDedUD('F', fach); !r.empty()) satz.SetFeld(CUntFeld::Raum, r);
    }
    satz.SetFeld(CUntFeld::Statistik, Spalte(8));
}
