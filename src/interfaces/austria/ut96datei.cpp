#include "interfaces/austria/ut96datei.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "base/datum.h"
#include "base/kalender.h"
#include "base/lokalzeit.h"
#include "base/schuljahrbasis.h"
#include "model/le.h"
#include "values/mitverwendung.h"

namespace {

constexpr std::int64_t kUt96Hoechstbetrag = 9999999;

// "%02d%02d%02d" of the day's two-digit year, month and day.
std::string Ut96Datum(int jahr, int monat, int tag)
{
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%02d%02d%02d", jahr % 100, monat, tag);
    return text.data();
}

}  // namespace

bool IstKBR(const CLe& lehrer)
{
    const std::string& code = lehrer.m_strStatus;
    if (code.size() != 3) return false;
    return (code[0] == 'K' || code[0] == 'k') && (code[1] == 'B' || code[1] == 'b') && (code[2] == 'R' || code[2] == 'r');
}

std::string UT96Wert(std::int64_t wert)
{
    const std::int64_t betrag = (std::llabs(wert) + 5) / 10;
    if (betrag > kUt96Hoechstbetrag) return {};
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%07lld       %c      ", static_cast<long long>(betrag), wert < 0 ? '6' : '5');
    return text.data();
}

std::string UT96Schluss(const std::tm& uhr)
{
    std::array<char, 48> text{};
    std::snprintf(text.data(), text.size(), "                 UT         96%d%03d", (uhr.tm_year + 1900) % 10,
                  uhr.tm_yday + 1);
    return text.data();
}

CUT96Datei::CUT96Datei(std::filesystem::path pfad) : CImExFile(kExport, std::move(pfad)) {}

int CUT96Datei::Schreiben()
{
    m_aAbgelehnt.clear();
    m_nSaetze = 0;
    const std::tm uhr = m_Uhr.value_or(LokaleZeitteile(std::time(nullptr)).value_or(std::tm{}));
    const std::string schluss = UT96Schluss(uhr);
    if (m_pKonten != nullptr) {
        for (const auto& konto : *m_pKonten) {
            if (konto != nullptr) SchreibeKonto(*konto, schluss);
            StepProgress();
        }
    }
    return static_cast<int>(m_aAbgelehnt.size());
}

void CUT96Datei::SchreibeKonto(const CMonatsKonto& konto, const std::string& schluss)
{
    if (konto.GetLehrer() == nullptr) return;
    const int monat = konto.GetMonat();
    const CLe& lehrer = ElementFuerMonat(*konto.GetLehrer(), monat);

    // A month before the school year's start month lies in the next
    // calendar year.
    const int beginn = AktuellesSchuljahr().m_Beginn.GetYmd();
    const int jahr = beginn / 10000 + (monat < beginn / 100 % 100 ? 1 : 0);
    const std::string daten = Ut96Datum(jahr, monat, 1) + Ut96Datum(jahr, monat, MonatsLaenge(monat, jahr));

    if (lehrer.m_strStatus.starts_with('2')) return;

    std::string kopf = "16" + lehrer.m_strPersonalNr.substr(0, 7);
    kopf.insert(2, 9 - kopf.size(), '0');

    const bool kbr = IstKBR(lehrer);
    std::int64_t ist = 0;
    std::int64_t erzN = 0;
    std::int64_t erzZ = 0;
    std::int64_t vertretungen = 0;
    std::int64_t mdl = 0;
    for (int i = 0; i < konto.GetWochenAnzahl(); ++i) {
        const CLeVtrKonto& woche = konto.GetWoche(i);
        if (kbr) ist += woche.m_nIst;
        erzN += woche.m_nErzN;
        erzZ += woche.m_nErzZ;
        vertretungen += woche.m_nVtrBezahlt;
        if (!kbr) {
            std::int32_t reduktion = 0;
            const std::int32_t wochenMdl = woche.GetMDL(lehrer, reduktion);
            mdl += wochenMdl - reduktion;  // not clamped: more reduction lowers the sum
        }
    }

    const struct {
        const char* code;
        std::int64_t summe;
        bool faellig;
    } saetze[] = {
        {"1009", ist, kbr}, {"5702", erzN, true}, {"5703", erzZ, true}, {"5710", vertretungen, !kbr}, {"5701", mdl, !kbr},
    };
    for (const auto& satz : saetze) {
        if (!satz.faellig || satz.summe <= 0) continue;
        const std::string wert = UT96Wert(satz.summe);
        if (wert.empty()) {
            m_aAbgelehnt.push_back({lehrer.m_strName, satz.code, satz.summe});
            continue;
        }
        WriteLine(kopf + satz.code + wert + daten + schluss);
        ++m_nSaetze;
    }
}
