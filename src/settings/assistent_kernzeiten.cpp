#include "settings/assistent_kernzeiten.h"

#include <charconv>

#include "base/linguaformat.h"
#include "base/meldung.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/zeitraster.h"
#include "settings/assistfortschritt.h"

namespace {

constexpr int kMeldungKeinBereich = 61576;
constexpr int kMeldungKeineKlassen = 61577;
constexpr int kFrageEintragen = 61575;
constexpr int kHinweisZeitwuensche = 0x200000;
constexpr int kMindestKernStunden = 10;

// The period of the day of slot i as the range walk takes it.
int KernPeriode(int i, int stundenProTag)
{
    const int periode = i % stundenProTag;
    return periode == 0 ? stundenProTag : periode;
}

int KernLabel(int index, const CZeitraster& raster) { return index + raster.m_nErsteNummer - 1; }

template <class Fn>
void KernSlots(const CZeitraster& raster, int von, int bis, Fn&& fn)
{
    for (int pos = 1; pos <= raster.GetStunden(); ++pos) {
        const int periode = raster.GetStunde(pos)->m_nPeriode;
        if (periode >= von && periode <= bis) fn(pos);
    }
}

int KernZahl(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    int zahl = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), zahl);
    (void)ende;
    return fehler == std::errc() ? zahl : -1;
}

}  // namespace

SKernBereich KernzeitBereich(const CElement& klasse, const CZeitraster& raster)
{
    SKernBereich bereich;
    const int proTag = raster.m_nStundenProTag;
    if (proTag <= 0) return bereich;
    int anzahl = 0;
    int letzte = 0;
    for (int i = 1; i <= raster.GetStunden(); ++i) {
        if (klasse.m_Zeitwunsch.Get(i) == AssistKernwert) {
            ++anzahl;
            letzte = i;
            if (bereich.nVon == -1) bereich.nVon = KernPeriode(i, proTag);
            if (bereich.nBis == -1 && i == proTag) bereich.nBis = proTag;
        } else if (bereich.nVon != -1 && bereich.nBis == -1) {
            bereich.nBis = KernPeriode(i - 1, proTag);
        }
    }
    // Core slots up to the end of the week still end the range.
    if (bereich.nVon != -1 && bereich.nBis == -1) bereich.nBis = KernPeriode(letzte, proTag);
    if (anzahl < kMindestKernStunden) return {};
    return bereich;
}

std::string KernzeitText(const SKernBereich& bereich, const CZeitraster& raster)
{
    if (!bereich.Gesetzt()) return {};
    return FormatText("%d - %d", KernLabel(bereich.nVon, raster), KernLabel(bereich.nBis, raster));
}

SKernBereich ParseKernzeit(std::string_view text, const CZeitraster& raster)
{
    const std::size_t strich = text.find('-');
    if (text.empty() || strich == std::string_view::npos) return {};
    const int von = KernZahl(text.substr(0, strich));
    const int bis = KernZahl(text.substr(strich + 1));
    if (von < 0 || bis < 0) return {};
    const int verschiebung = raster.m_nErsteNummer - 1;
    return {von - verschiebung, bis - verschiebung};
}

void SetKernzeit(CElement& klasse, const CZeitraster& raster, int von, int bis)
{
    KernSlots(raster, von, bis, [&klasse](int pos) { klasse.m_Zeitwunsch.Set(pos, AssistKernwert); });
}

void ClearKernzeit(CElement& klasse, const CZeitraster& raster, int von, int bis)
{
    KernSlots(raster, von, bis, [&klasse](int pos) { klasse.m_Zeitwunsch.Set(pos, 0); });
}

bool CAssistKernzeiten::Eintragen(const std::vector<std::pair<CElement*, std::string>>& klassen, bool ausgewaehlt) const
{
    if (m_nVon == -1 || m_nBis == -1) {
        ShowMeldung(kMeldungKeinBereich);
        return false;
    }
    if (ausgewaehlt && klassen.empty()) {
        ShowMeldung(kMeldungKeineKlassen);
        return false;
    }
    const CZeitraster& raster = TheZeitraster();
    const std::string frage = FormatLinguaText(kFrageEintragen, 1, KernLabel(m_nVon, raster), KernLabel(m_nBis, raster));
    if (ShowMeldungText(frage, MB_YESNO) != IDYES) return false;
    for (const auto& [klasse, gezeigt] : klassen) {
        if (klasse == nullptr) continue;
        const SKernBereich alt = ParseKernzeit(gezeigt, raster);
        if (alt.Gesetzt()) ClearKernzeit(*klasse, raster, alt.nVon, alt.nBis);
        SetKernzeit(*klasse, raster, m_nVon, m_nBis);
    }
    TheDaten().UpdateAllViews(kHinweisZeitwuensche);
    MarkDokumentGeaendert();
    return true;
}

bool CAssistKernzeiten::Entfernen(CElement& klasse, std::string_view gezeigt)
{
    const CZeitraster& raster = TheZeitraster();
    const SKernBereich alt = ParseKernzeit(gezeigt, raster);
    if (!alt.Gesetzt()) return false;
    ClearKernzeit(klasse, raster, alt.nVon, alt.nBis);
    // The cleared requests are a change of the file like any other.
    MarkDokumentGeaendert();
    return true;
}
