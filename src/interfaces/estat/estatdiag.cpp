#include "interfaces/estat/estatdiag.h"

#include <array>
#include <cstdint>

#include "base/fensternachricht.h"
#include "base/programm.h"
#include "base/texttabelle.h"
#include "model/element.h"
#include "model/sttfach.h"

namespace estatdiag {
namespace {

constexpr int kKatalogTexte = 90254;    // line = check number
constexpr int kArtTexte = 90255;        // the three categories
constexpr int kBereichTexte = 90256;    // the three areas
constexpr int kSchluesselPruefung = 55;  // names the student's E-Stat id

// The checks whose message is the raising code's own text, and the
// warnings.
constexpr std::array kEigenerText = {28, 31, 36, 38, 39, 51, 52};
constexpr std::array kWarnungen = {31, 54, 55};
// The check numbers without an entry of the catalogue.
constexpr std::array kOhneText = {10, 44};

// The window message that closes the list windows of a key.
constexpr std::uint32_t kDiagFensterZuNachricht = 0x8011;

struct CEStatDiagHaken {
    using Typ = EStatDiagOeffner;
};

template <std::size_t N>
bool Enthaelt(const std::array<int, N>& liste, int nummer)
{
    for (const int eintrag : liste) {
        if (eintrag == nummer) return true;
    }
    return false;
}

}  // namespace
}  // namespace estatdiag

CEStatKorrekturEintrag::CEStatKorrekturEintrag(int art, int fehlerNummer, std::string tabelle, std::string feld,
                                               CElement* element, std::string bemerkung)
    : CDiagItem(art, fehlerNummer, nullptr, element),
      m_strTabelle(std::move(tabelle)),
      m_strFeld(std::move(feld)),
      m_strBemerkung(std::move(bemerkung))
{
}

std::string CEStatKorrekturEintrag::GetKindText() const
{
    const int kategorie = m_nArt & 0x0F;
    return kategorie >= kKorrektur && kategorie <= kHinweis ? LinguaText(estatdiag::kArtTexte, kategorie)
                                                             : std::string();
}

std::string CEStatKorrekturEintrag::GetValueText() const { return std::to_string(m_nWert); }

CEStatExportEintrag::CEStatExportEintrag(int bereich, int pruefung, CUnt* unt, CElement* element,
                                         CElement* element2, std::string text)
    : CDiagItem(bereich, pruefung, unt, element, element2), m_strText(std::move(text))
{
}

CEStatExportEintrag::CEStatExportEintrag(int bereich, int pruefung, CUnt* unt, CElement* element, CSttFach& sttFach,
                                         std::string text)
    : CDiagItem(bereich, pruefung, unt, element), m_pSttFach(&sttFach), m_strText(std::move(text))
{
}

std::string CEStatExportEintrag::GetKindText() const
{
    return m_nArt >= kStammdaten && m_nArt <= kSchueler ? LinguaText(estatdiag::kBereichTexte, m_nArt)
                                                         : std::string();
}

CEStatMeldung CEStatExportEintrag::GetMeldung() const
{
    using namespace estatdiag;
    const int nummer = m_nWert;
    CEStatMeldung meldung;
    meldung.schwere = Enthaelt(kWarnungen, nummer) ? 0 : kSchwereFehler;
    if (nummer < 1 || nummer > kSchluesselPruefung || Enthaelt(kEigenerText, nummer) || Enthaelt(kOhneText, nummer)) {
        meldung.text = m_strText;
        return meldung;
    }
    meldung.text = LinguaText(kKatalogTexte, nummer);
    if (nummer == kSchluesselPruefung) {
        const std::size_t stelle = meldung.text.find("%s");
        if (stelle != std::string::npos)
            meldung.text.replace(stelle, 2, m_pElement != nullptr ? m_pElement->m_strFremdschluessel : std::string());
    }
    return meldung;
}

std::string CEStatExportEintrag::ZweitName() const
{
    if (m_pSttFach != nullptr) return m_pSttFach->m_strFach;
    return m_pElement2 != nullptr ? m_pElement2->m_strName : std::string();
}

EStatDiagOeffner SetEStatDiagOeffner(EStatDiagOeffner oeffner)
{
    return TheDienste().SetFn<estatdiag::CEStatDiagHaken>(std::move(oeffner));
}

void EStatDiagOeffnen(std::unique_ptr<CDiagItemList>& liste, bool export_)
{
    if (const EStatDiagOeffner& oeffner = TheDienste().Wert<estatdiag::CEStatDiagHaken>()) oeffner(liste, export_);
}

void EStatExportDiagSchliessen() { NachrichtAnAlle(estatdiag::kDiagFensterZuNachricht, 0, kEStatDiagSchluessel); }
