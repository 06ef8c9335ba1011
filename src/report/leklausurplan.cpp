#include "report/leklausurplan.h"

#include <algorithm>

#include "base/texttabelle.h"
#include "exams/klausur.h"
#include "model/elementptrliste.h"
#include "model/le.h"
#include "model/zrstundendef.h"
#include "report/listentext.h"

namespace {

constexpr int kKlausurTitel = 71101;
constexpr std::uint32_t kKlausurRegel = 0x40000;
constexpr std::uint32_t kKlausurDoppelVor = 0x8000;
constexpr std::uint32_t kKlausurRechts = 0x1000;
constexpr std::uint32_t kKlausurDoppel = 0x20000;
constexpr std::uint32_t kKlausurKopfZeile = 0xFE000010;
constexpr std::uint32_t kKlausurZeile = 0xFE000041;


}  // namespace

CLeKlausurplanBericht::CLeKlausurplanBericht(const CElementPtrListe* lehrer, const CSeitenLayout* layout,
                                             const CSchrift* schrift)
    : CBericht(layout, schrift), m_pLehrer(lehrer)
{
    Beginn(1);
    SetSeitenText("Seite %3d");
    m_strTitel = LinguaText(kKlausurTitel, 1);
}

void CLeKlausurplanBericht::Aufbauen()
{
    const int titelGruppe = Teil(0, 4);
    SetTeilFormat(titelGruppe, 0, 0, 0xF7000003);
    const int titel = NeueZelle(titelGruppe);
    SetZellFormat(titel, 30, 0x008);
    SetText(titel, LinguaText(kKlausurTitel, 1));
    const int lehrerGruppe = Teil(1, 4);
    SetTeilFormat(lehrerGruppe, 1, 1, 0xF7000013);
    m_nLehrerZelle = NeueZelle(lehrerGruppe);
    m_aKopfGruppen[0] = Teil(1, 8);
    m_aKopfGruppen[1] = Teil(1, 8);
    m_nKoerper = Teil(1, 1);

    struct SKlausurSpalte {
        int nText1, nZeile1;
        std::uint32_t nTextFlags1;
        int nText2, nZeile2;
        std::uint32_t nTextFlags2;
        std::uint32_t nKopf1, nKopf2, nDaten;
    };
    // clang-format off
    constexpr std::array<SKlausurSpalte, kSpalten> kKlausurSpalten = {{
        {0, 0, 0, 9031, 2, 0xFB000002, kKlausurRegel, kKlausurRegel, kKlausurRegel | kKlausurDoppelVor},
        {71103, 4, 0, 9035, 2, 0, kKlausurRegel, kKlausurRegel, kKlausurRechts | kKlausurRegel},
        {0, 0, 0, 6022, 1, 0, 0x60000, 0x60000, kKlausurRegel},
        {71103, 5, 0, 40220, 1, 0, 0x41000, 0x41000, kKlausurRechts | kKlausurRegel},
        {71103, 3, 0xFB000001, 71103, 1, 0, 0, kKlausurRegel, kKlausurRechts | kKlausurRegel},
        {0, 0, 0, 71103, 2, 0, kKlausurRegel, kKlausurRegel, kKlausurRegel | kKlausurDoppel},
    }};
    // clang-format on
    for (std::size_t i = 0; i < kKlausurSpalten.size(); ++i) {
        const SKlausurSpalte& spalte = kKlausurSpalten[i];
        const int kopf1 = NeueZelle(m_aKopfGruppen[0]);
        if (spalte.nText1 != 0) SetText(kopf1, LinguaText(spalte.nText1, spalte.nZeile1), spalte.nTextFlags1);
        SetZellFormat(kopf1, 0, spalte.nKopf1);
        const int kopf2 = NeueZelle(m_aKopfGruppen[1]);
        SetText(kopf2, LinguaText(spalte.nText2, spalte.nZeile2), spalte.nTextFlags2);
        SetZellFormat(kopf2, 0, spalte.nKopf2);
        m_aZellen[i] = NeueZelle(m_nKoerper);
        SetZellFormat(m_aZellen[i], 0, spalte.nDaten);
    }
}

void CLeKlausurplanBericht::AufsichtenSammeln()
{
    m_aAufsichten.clear();
    if (m_pLehrer == nullptr) return;
    const std::vector<CElement*>& gewaehlt = m_pLehrer->m_apElemente;
    const auto& klausuren = TheKlausurListe().m_apKlausuren;
    std::vector<CLeKlausurAufsicht> gefunden;
    for (std::size_t k = 0; k < klausuren.size(); ++k) {
        const auto& aufsichten = klausuren[k]->m_aAufsichten;
        for (std::size_t s = 0; s < aufsichten.size(); ++s) {
            for (const CLe* lehrer : aufsichten[s].apLehrer) {
                // A teacher chosen twice gets each supervision twice.
                const auto mal = std::count(gewaehlt.begin(), gewaehlt.end(), lehrer);
                for (std::ptrdiff_t m = 0; m < mal; ++m) {
                    gefunden.push_back({lehrer, static_cast<int>(k), static_cast<int>(s)});
                }
            }
        }
    }
    // Grouped by teacher, stably.
    std::vector<const CLe*> reihenfolge;
    for (const CLeKlausurAufsicht& aufsicht : gefunden) {
        if (std::find(reihenfolge.begin(), reihenfolge.end(), aufsicht.pLehrer) == reihenfolge.end()) {
            reihenfolge.push_back(aufsicht.pLehrer);
        }
    }
    for (const CLe* lehrer : reihenfolge) {
        std::copy_if(gefunden.begin(), gefunden.end(), std::back_inserter(m_aAufsichten),
                     [lehrer](const CLeKlausurAufsicht& a) { return a.pLehrer == lehrer; });
    }
}

void CLeKlausurplanBericht::Abschliessen()
{
    // The report is rebuilt at every print and preview preparation.
    AufsichtenSammeln();
    const auto& klausuren = TheKlausurListe().m_apKlausuren;
    std::uint32_t flags = kKlausurKopfZeile;
    const CLe* gruppe = nullptr;
    for (const CLeKlausurAufsicht& aufsicht : m_aAufsichten) {
        if (aufsicht.pLehrer != gruppe) {
            gruppe = aufsicht.pLehrer;
            flags = kKlausurKopfZeile;
            SetText(m_nLehrerZelle, gruppe->GetText(1));
        }
        const CKlausur& klausur = *klausuren[static_cast<std::size_t>(aufsicht.nKlausur)];
        SetText(m_aZellen[0], listentext::DatumText(klausur.GetTag()));
        SetZeit(m_aZellen[1], GetStundenNr(klausur.m_nErsteStunde) + aufsicht.nSlot);
        SetText(m_aZellen[2], klausur.GetRaumText(aufsicht.nSlot));
        SetText(m_aZellen[3], klausur.m_strName);
        SetZeit(m_aZellen[4], GetStundenNr(klausur.m_nErsteStunde));
        SetZeit(m_aZellen[5], GetStundenNr(klausur.m_nLetzteStunde));
        NeueZeile(m_nKoerper, flags | kKlausurZeile, 0, {}, 0);
        flags = 0;
    }
}
