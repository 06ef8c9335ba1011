// Lesson groups from the week patterns of the school-data transfer format.

#include <algorithm>
#include <memory>

#include "base/schuljahrbasis.h"
#include "interfaces/germany/imexstptransfer.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/gru.h"
#include "model/zeitraster.h"

namespace {

constexpr char kMitUnterricht = 'X';
constexpr std::string_view kGruppenPraefix = "UG";

CDatum TageNach(const CDatum& datum, int tage)
{
    CDatum ergebnis = datum;
    ergebnis.AddTage(tage);
    return ergebnis;
}

// The next free name "UG<n>": the highest number after "UG" plus one.
std::string NeuerGruppenName(const CElListe& gruppen)
{
    int hoechste = 0;
    for (const auto& element : gruppen.Elemente()) {
        const std::string& name = element->m_strName;
        if (name.starts_with(kGruppenPraefix)) hoechste = std::max(hoechste, AtoiText(name.substr(2)));
    }
    return std::string(kGruppenPraefix) + std::to_string(hoechste + 1);
}

}  // namespace

CGru* CImExStpTransfer::GruppeAusWochen(std::string_view muster)
{
    const std::size_t erste = muster.find(kMitUnterricht);
    if (erste == std::string_view::npos) return nullptr;
    const std::size_t letzte = muster.rfind(kMitUnterricht);
    CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    CDatum w0 = schuljahr.GetBeginn();
    w0.ToWochenAnfang();
    const int tage = TheZeitraster().GetTage();
    const auto woche = [&](std::size_t index) { return TageNach(w0, static_cast<int>(7 * index)); };

    auto neu = std::make_unique<CGru>();
    const CDatum von = woche(erste);
    const CDatum bis = TageNach(woche(letzte), tage);
    if (!(von == schuljahr.GetBeginn())) {
        neu->m_Von = von;
        neu->m_nDatumFlags &= static_cast<std::uint8_t>(~CGru::kVonLeer);
    }
    if (!(bis == schuljahr.GetEnde())) {
        neu->m_Bis = bis;
        neu->m_nDatumFlags &= static_cast<std::uint8_t>(~CGru::kBisLeer);
    }
    bool unterbrochen = false;
    CDatum unterbrechungVon;
    for (std::size_t i = erste + 1; i <= letzte; ++i) {
        const bool mit = muster[i] == kMitUnterricht;
        if (!mit && !unterbrochen) {
            unterbrochen = true;
            unterbrechungVon = woche(i);
        } else if (mit && unterbrochen) {
            unterbrochen = false;
            neu->m_aUnterbrechungen.push_back(CTeilbereich{unterbrechungVon, TageNach(woche(i - 1), tage)});
        }
    }

    CElListe& gruppen = *TheDaten().GetListe('G');
    for (const auto& element : gruppen.Elemente()) {
        auto* gru = dynamic_cast<CGru*>(element.get());
        if (gru != nullptr && !gru->IsGeloescht() && gru->IsSameZeitraum(*neu)) return gru;
    }
    // A group name another group holds already (or none at all) gives the
    // next "UG" name; groups named so do not count.
    const bool vergeben = m_strGruppenName.empty() ||
                          std::ranges::any_of(gruppen.Elemente(), [&](const auto& element) {
                              return !element->m_strName.starts_with(kGruppenPraefix) &&
                                     element->m_strName == m_strGruppenName;
                          });
    neu->m_strName = vergeben ? NeuerGruppenName(gruppen) : m_strGruppenName;
    neu->m_strLangname = m_strGruppenName;
    return static_cast<CGru*>(gruppen.Add(std::move(neu)));
}
