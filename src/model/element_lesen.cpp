// Reading an element's main data-file record, its flag letters, and
// resolving the names read into links after the whole file is read.

#include <algorithm>
#include <string>

#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/kennbuchstaben.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/lesezustand.h"

namespace {

// Main record fields.
enum FeldElement : int {
    kFeldName = 1,
    kFeldLangname,
    kFeldRaum,
    kFeldText,
    kFeldBeschreibung,
    kFeldFaktor,
    kFeldVordergrund,
    kFeldHintergrund,
    kFeldFremdschluessel,
    kFeldFremddaten,
    kFeldFlags,
    kFeldMerkmale,
};

// The fields of the current layout count from column 5 (the first comma
// stands at column 6).
constexpr std::size_t kFelderAb = 5;
constexpr std::uint32_t kElementWeiss = 0xFFFFFF;

// The old layout's columns.
constexpr int kElementAltNameSpalte = 2;
constexpr int kElementAltNameBreite = 5;
constexpr int kAltLangnameSpalte = 7;
constexpr int kAltLangnameBreite = 18;
constexpr int kAltRaumSpalte = 25;
constexpr int kAltRaumBreite = 5;

bool UeberLeerzeichen(char c) { return static_cast<unsigned char>(c) > ' '; }

bool HatRaumName(char art) { return art == 'F' || art == 'K' || art == 'L' || art == 'R'; }

// Marks with the letters X, I, N, m, in writing order.
constexpr FlagBuchstabe kFlagBuchstaben[] = {
    {'X', CElement::kFixiert},
    {'I', CElement::kIgnoriert},
    {'N', CElement::kNichtDrucken},
    {'m', CElement::kMarkiert},
};

// The element's room or description, looked up by the name read when the
// link is missing or points to a deleted element.
template <class T>
bool LinkAufloesen(T*& link, const std::string& name, char art)
{
    if (link != nullptr && !link->IsGeloescht()) return false;
    CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr) return false;
    link = dynamic_cast<T*>(liste->FindByName(name, CElListe::kNameMeldung | CElListe::kNameMeldung2));
    return link != nullptr;
}

}  // namespace

void CElement::ReadRecord(std::string_view line)
{
    CLeseZustand& zustand = TheLeseZustand();
    zustand.m_pElement = this;
    if (TheDaten().m_nDatenVersion >= CDaten::kAktuellesFormat) {
        m_cArt = line.size() > 2 ? line[2] : 0;
        m_aMerkmale.clear();
        for (std::size_t spalte = 3; spalte <= 4 && spalte < line.size(); ++spalte) {
            if (UeberLeerzeichen(line[spalte])) m_aMerkmale.push_back(static_cast<std::uint8_t>(line[spalte]));
        }
        const CFeldZeile felder(line.size() > kFelderAb ? line.substr(kFelderAb) : std::string_view());
        m_strName = felder.Feld(kFeldName, kFeldTrenner);
        m_strLangname = felder.Feld(kFeldLangname);
        m_strText = felder.Feld(kFeldText);
        m_strBeschreibungName = felder.Feld(kFeldBeschreibung, kFeldTrenner);
        const std::string faktor = felder.Feld(kFeldFaktor);
        m_szFaktor.fill(' ');
        std::copy_n(faktor.begin(), std::min(faktor.size(), m_szFaktor.size()), m_szFaktor.begin());
        if (!felder.Feld(kFeldVordergrund).empty()) {
            m_nFlags1 |= kEigeneFarben;
            m_nVordergrund = static_cast<std::uint32_t>(felder.IntFeld(kFeldVordergrund));
            m_nHintergrund = static_cast<std::uint32_t>(felder.IntFeld(kFeldHintergrund));
            if (m_nVordergrund == m_nHintergrund) {
                // Text and background of one colour are unreadable: black on white.
                m_nVordergrund = 0;
                m_nHintergrund = kElementWeiss;
            }
        }
        m_strFremdschluessel = felder.Text(kFeldFremdschluessel);
        m_strFremddaten = felder.Text(kFeldFremddaten);
        ReadFlagLetters(felder.Feld(kFeldFlags));
        const std::string merkmale = felder.Feld(kFeldMerkmale);
        if (!merkmale.empty()) SetElementMerkmale(this, merkmale);
        if (HatRaumName(m_cArt)) m_strRaumName = felder.Feld(kFeldRaum, kFeldTrenner);
        return;
    }

    // The old layout: fixed columns (the line padded so every field exists).
    std::string alt(line);
    if (alt.size() < static_cast<std::size_t>(kAltRaumSpalte + kAltRaumBreite)) {
        alt.resize(static_cast<std::size_t>(kAltRaumSpalte + kAltRaumBreite), ' ');
    }
    m_cArt = alt[0];
    m_strName = FixedFieldText(alt.data() + kElementAltNameSpalte, kElementAltNameBreite);
    m_strLangname = FixedFieldText(alt.data() + kAltLangnameSpalte, kAltLangnameBreite);
    if (HatRaumName(m_cArt)) m_strRaumName = FixedFieldText(alt.data() + kAltRaumSpalte, kAltRaumBreite);
    // A description record opens a block: the elements that follow get it.
    const CElListe* liste = zustand.m_pListe;
    if (m_cArt != '=' && liste != nullptr && liste->m_nBeschreibungen > 0 && liste->m_pAktBeschreibung != nullptr) {
        m_pBeschreibung = liste->m_pAktBeschreibung;
    }
}

void CElement::WriteFlagLetters(std::string& text) const
{
    AppendFlagLetters(text, m_nFlags1, kFlagBuchstaben);
}

void CElement::ReadFlagLetters(std::string_view text)
{
    ReadFlagLetterBits(text, m_nFlags1, kFlagBuchstaben);
    // A room is never ignored.
    if (m_cArt == 'R') m_nFlags1 &= static_cast<std::uint8_t>(~kIgnoriert);
}

bool CElement::ResolveRaumLink() { return LinkAufloesen(m_pRaum, m_strRaumName, 'R'); }

void CElement::ResolveBeschreibungLink()
{
    if (TheDaten().m_nDatenVersion >= CDaten::kAktuellesFormat) LinkAufloesen(m_pBeschreibung, m_strBeschreibungName, '=');
}

void CElement::ResolveRefs()
{
    ResolveRaumLink();
    ResolveBeschreibungLink();
}

void CElement::ReadZM(std::string_view line)
{
    if (m_pZeitSpannen == nullptr) m_pZeitSpannen = std::make_unique<CZeitSpannen>();
    m_pZeitSpannen->ReadZM(line);
}
