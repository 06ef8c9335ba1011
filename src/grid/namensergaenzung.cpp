#include "grid/namensergaenzung.h"

#include <algorithm>

namespace {

constexpr std::uint16_t kRuecktaste = 8;
constexpr std::uint16_t kF2 = 113;
constexpr std::uint16_t kLetzteOhneErgaenzung = 47;  // codes up to here never complete

}  // namespace

std::optional<CErgaenzung> CNamensErgaenzung::Taste(bool an, std::uint16_t taste, std::string_view text, int caret,
                                                    const NamensSuche& suche)
{
    if (!an)
        return std::nullopt;
    if (m_nLetzteTaste == kRuecktaste) {
        m_nLetzteTaste = taste;  // the key after a backspace never completes
        return std::nullopt;
    }
    m_nLetzteTaste = taste;
    if (taste <= kLetzteOhneErgaenzung || taste == kF2)
        return std::nullopt;
    if (caret != static_cast<int>(text.size()) || !suche)
        return std::nullopt;
    const auto komma = text.rfind(',');
    const std::string_view kopf = komma == std::string_view::npos ? std::string_view() : text.substr(0, komma + 1);
    const std::string_view name = text.substr(kopf.size());
    const auto gefunden = suche(name);
    if (!gefunden)
        return std::nullopt;
    CErgaenzung ergebnis;
    ergebnis.strText = std::string(kopf) + *gefunden;
    ergebnis.nSelStart = static_cast<int>(text.size());
    ergebnis.nSelLaenge = std::max(0, static_cast<int>(ergebnis.strText.size()) - ergebnis.nSelStart);
    return ergebnis;
}

CNamensErgaenzung& NamensErgaenzung()
{
    static CNamensErgaenzung ergaenzung;
    return ergaenzung;
}
