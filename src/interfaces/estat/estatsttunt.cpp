#include "interfaces/estat/estatsttunt.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>

#include "base/inidatei.h"
#include "interfaces/estat/estatgruppen.h"
#include "model/element.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/detail/untinaktiv.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/sttfach.h"
#include "model/unt.h"
#include "model/untiter.h"
#include "model/untliste.h"

namespace estatsttunt {
namespace {

constexpr std::int64_t kEins = 100000;

// The number with `stellen` decimals, a point whatever the locale.
std::string Fest(double zahl, int stellen)
{
    std::array<char, 48> puffer{};
    const char* ende =
        std::to_chars(puffer.data(), puffer.data() + puffer.size(), zahl, std::chars_format::fixed, stellen).ptr;
    return std::string(static_cast<const char*>(puffer.data()), ende);
}

std::string Stunden(std::int64_t wert, int stellen) { return Fest(static_cast<double>(wert) / kEins, stellen); }

bool HatKlasse(const CUnt& unt, const CKla& kla) { return std::ranges::find(unt.m_apKla, &kla) != unt.m_apKla.end(); }

}  // namespace
}  // namespace estatsttunt

int EStatJahresWochen(const std::filesystem::path& ordner)
{
    const int wochen = CIniDatei(ordner / "estat.ini").GetInt("Schule", "wochen", kEStatJahresWochen);
    return wochen > 0 ? wochen : kEStatJahresWochen;
}

void EStatSttUntSammeln(const CSttFach& zeile, const CKla& kla, CEStatKlassen& gruppen)
{
    using namespace estatsttunt;
    gruppen.DeleteFaecher();
    CUntIter lauf(TheUntListe(), 0);
    while (CUnt* unt = lauf.Next()) {
        if (unt->m_nNummer == 0 || IstUntInaktiv(*unt) || unt->m_strCodes.find('-') != std::string::npos) continue;
        if (!HatKlasse(*unt, kla)) continue;
        for (std::size_t j = 0; j < unt->m_aKoppZeilen.size(); ++j) {
            const CKoppZeile& kopp = unt->m_aKoppZeilen[j];
            CFa* fach = EStatZeilenFach(*unt, kopp);
            if (fach == nullptr || EStatZeilenKlassen(*unt, kopp).empty() || !zeile.PasstFach(*fach)) continue;
            CEStatFaecher& faecher = gruppen.Fach(fach);
            faecher.AddUnt(std::make_unique<CEStatGruppenEintrag>(unt, static_cast<int>(j), 0));
            auto* le = dynamic_cast<CLe*>(kopp.GetElement(*unt, 'L'));
            if (le != nullptr && !HatElementMerkmal(le, "-") && !le->m_strFremdschluessel.empty()) faecher.AddLehrer(le);
        }
    }
}

SEStatSttUntAnzeige EStatSttUntAnzeigen(const CSttFach& zeile, CEStatKlassen& gruppen, int jahresWochen)
{
    using namespace estatsttunt;
    const std::int64_t jahr = jahresWochen > 0 ? jahresWochen : kEStatJahresWochen;
    SEStatSttUntAnzeige anzeige;
    anzeige.fach = zeile.m_strFach;
    double sSoll = 0;
    if ((zeile.m_nFlags & CSttFach::kWochenMinLeer) == 0) {
        sSoll = zeile.m_nWochenMin;
        if (zeile.m_nFlagI != 0) sSoll -= 0.5;
    }
    std::int64_t sSumme = 0;
    std::int64_t lSollSumme = 0;
    std::int64_t lIstSumme = 0;
    for (const auto& faecher : gruppen.m_aFaecher) {
        int wochen = 0;
        int stunden = 0;
        faecher->BerechneStunden(static_cast<int>(jahr), wochen, stunden);
        const std::int64_t g = static_cast<std::int64_t>(wochen) * stunden / jahr;
        SEStatSttUntZeile& kopf = anzeige.zeilen.emplace_back();
        kopf.gruppe = true;
        kopf.spalten[0] = faecher->m_pFach != nullptr ? faecher->m_pFach->m_strName : std::string();
        kopf.spalten[5] = Stunden(stunden, 1);
        kopf.spalten[6] = std::to_string(wochen);
        sSumme += g;
        lSollSumme += g * static_cast<std::int64_t>(faecher->m_aLe.size());
        for (const auto& eintrag : faecher->m_aUnt) {
            const CUnt& unt = *eintrag->m_pUnt;
            const CKoppZeile& kopp = unt.m_aKoppZeilen.at(static_cast<std::size_t>(eintrag->m_nZeile));
            std::vector<CKla*> klassen;
            kopp.GetKlassen(unt, klassen);
            SEStatSttUntZeile& z = anzeige.zeilen.emplace_back();
            z.spalten[1] = std::to_string(unt.m_nNummer) + " / " + std::to_string(eintrag->m_nZeile);
            if (const CElement* le = kopp.GetElement(unt, 'L')) z.spalten[2] = le->m_strName;
            for (const CKla* kla : klassen) {
                if (kla == nullptr) continue;
                if (!z.spalten[3].empty()) z.spalten[3] += ',';
                z.spalten[3] += kla->m_strName;
            }
            z.spalten[4] = std::to_string(unt.m_nStunden);
            z.spalten[5] = Stunden(eintrag->m_nStunden, 1);
            z.spalten[6] = std::to_string(eintrag->m_nWochen);
            const auto anteil = static_cast<std::int64_t>(eintrag->m_nStunden) * wochen / jahr;
            lIstSumme += anteil / std::max<std::int64_t>(1, static_cast<std::int64_t>(klassen.size()));
        }
    }
    const auto anzahl = static_cast<std::int64_t>(gruppen.m_aFaecher.size());
    anzeige.summen = {Fest(sSoll, 2), Stunden(lSollSumme, 2), Stunden(anzahl > 0 ? sSumme / anzahl : 0, 2),
                      Stunden(lIstSumme, 2), std::to_string(anzahl)};
    return anzeige;
}
