#include "model/beschreibung.h"

#include <algorithm>
#include <memory>
#include <string>

#include "base/textrand.h"
#include "model/daten.h"
#include "model/detail/elementdatei.h"

namespace {

// The old-format description record: '=' and '0', the name from column 2
// (5 characters), the text from column 7.
constexpr std::size_t kAltSatzLaenge = 32;
constexpr std::size_t kAltNameSpalte = 2;
constexpr std::size_t kAltNameBreite = 5;
constexpr std::size_t kAltTextSpalte = 7;

std::string AltSatz(std::string_view name, std::string_view text)
{
    std::string satz(kAltSatzLaenge, ' ');
    satz[0] = '=';
    satz[1] = '0';
    satz.replace(kAltNameSpalte, std::min(name.size(), kAltNameBreite), name.substr(0, kAltNameBreite));
    text = Getrimmt(text).substr(0, kAltSatzLaenge - kAltTextSpalte);
    satz.replace(kAltTextSpalte, text.size(), text);
    return satz;
}

}  // namespace

CBeschreibung::CBeschreibung() { ResetBeschreibung(); }

void CBeschreibung::Reset() { ResetBeschreibung(); }

void CBeschreibung::ResetBeschreibung()
{
    m_cArt = '=';
    m_nWert = 0;
    m_nZeiger = 0;
}

void CBeschreibung::CopyFrom(const CElement& source, int flags)
{
    if (&source == this) return;
    CElement::CopyFrom(source, flags);
    if (const auto* beschreibung = dynamic_cast<const CBeschreibung*>(&source)) {
        m_nWert = beschreibung->m_nWert;
        m_nZeiger = beschreibung->m_nZeiger;
    }
}

CBeschreibung* GetBeschreibungAlt(std::string_view name, std::string_view text, CBeschreibung*& aktuelle,
                                  std::int32_t& anzahl)
{
    name = OhneLeerraumAmEnde(name);
    if (name.empty()) {
        aktuelle = nullptr;
        return nullptr;
    }
    CElListe& liste = *TheDaten().GetListe('=');
    auto* beschreibung = dynamic_cast<CBeschreibung*>(liste.FindByName(name, 0));
    if (beschreibung == nullptr) {
        auto neu = std::make_unique<CBeschreibung>();
        ReadBeschreibungRecord(*neu, AltSatz(name, text));
        beschreibung = static_cast<CBeschreibung*>(liste.Add(std::move(neu)));
    }
    aktuelle = beschreibung;
    ++anzahl;
    return beschreibung;
}

std::string BeschreibungText(const CElement* element, int art)
{
    if (element == nullptr || art != 0 || element->m_pBeschreibung == nullptr) return {};
    return element->m_pBeschreibung->m_strLangname;
}
