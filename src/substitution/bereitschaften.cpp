#include "substitution/bereitschaften.h"

#include <algorithm>
#include <string>

#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/dbaktionsklammer.h"
#include "model/dokumentaenderung.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/le.h"
#include "model/schule.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "values/lehrertag.h"

namespace {

constexpr int kBerRecht = 243;
constexpr int kTextAlleLoeschen = -(26157 * 100 + 1);
constexpr int kTextGeaendert = -(26160 * 100 + 1);

bool IstBereitschaftsFach(const CFa* fach) { return fach != nullptr && (fach->m_nCodes2 & CFa::kBereitschaft) != 0; }

// The characters for which a row is out of the assignment at a slot.
bool BerAusgeschlossen(char c) { return c == 'X' || c == 'B' || c == '9' || c == '-'; }

}  // namespace

CBereitschaften& TheBereitschaften() { return TheSchule().Teil<CBereitschaften>(); }

bool HatDeputatsFach()
{
    const CElListe* liste = TheDaten().GetListe('F');
    if (liste == nullptr) return false;
    return std::any_of(liste->Elemente().begin(), liste->Elemente().end(), [](const auto& element) {
        return !element->IsGeloescht() && (static_cast<const CFa&>(*element).m_nCodes2 & CFa::kBereitschaftWert) != 0;
    });
}

CBereitschaften::~CBereitschaften() = default;

int CBereitschaften::SlotVon(const CBerEintrag& eintrag) const
{
    return TheZeitraster().GetStundenNr(eintrag.m_nTag, eintrag.m_nStunde);
}

void CBereitschaften::NeuZeichnen()
{
    if (m_fnNeuZeichnen) m_fnNeuZeichnen(0);
}

void CBereitschaften::BuildZeilen()
{
    m_apZeilen.clear();
    const int slots = TheZeitraster().GetStunden();
    const CElListe* liste = TheDaten().GetListe('L');
    if (liste == nullptr) return;
    for (const auto& element : liste->Elemente()) {
        if (element->IsGeloescht()) continue;
        auto zeile = std::make_unique<CBerLehrerZeile>();
        zeile->m_pLehrer = static_cast<CLe*>(element.get());
        zeile->m_strZeichen.assign(static_cast<std::size_t>(slots + 1), ' ');
        for (int slot = 1; slot <= slots; ++slot) {
            const int wunsch = zeile->m_pLehrer->GetZeitwunsch(slot);
            if (wunsch == 1 || wunsch == 2) zeile->m_strZeichen[static_cast<std::size_t>(slot)] = '-';
        }
        m_apZeilen.push_back(std::move(zeile));
    }
    // The placed lessons of every teacher.
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt == nullptr || unt->IsGeloescht() || (unt->m_nZustand2 & CUnt::kZ2Inaktiv) != 0) continue;
        for (CLe* lehrer : unt->m_apLe) {
            CBerLehrerZeile* zeile = FindZeile(lehrer);
            if (zeile == nullptr) continue;
            const std::size_t anzahl = std::min<std::size_t>(unt->m_nStunden, unt->m_aStd.size());
            for (std::size_t k = 0; k < anzahl; ++k) {
                const int slot = unt->m_aStd[k].m_nStunde;
                if (slot > 0 && slot <= slots) zeile->m_strZeichen[static_cast<std::size_t>(slot)] = 'X';
            }
        }
    }
}

void CBereitschaften::FillTagesZeichen()
{
    const CZeitraster& raster = TheZeitraster();
    std::string tag;
    for (const auto& zeile : m_apZeilen) {
        for (int d = 1; d <= raster.GetTage(); ++d) {
            LehrerTagesZeichen(*zeile->m_pLehrer, d, tag, kTagesZeichenArten);
            for (std::size_t i = 0; i < tag.size(); ++i) {
                const int slot = raster.GetStundenNr(d, static_cast<int>(i) + 1);
                if (slot <= 0 || slot >= static_cast<int>(zeile->m_strZeichen.size())) continue;
                char& c = zeile->m_strZeichen[static_cast<std::size_t>(slot)];
                if (c == ' ') c = tag[i];
            }
        }
    }
}

void CBereitschaften::SetBMarken()
{
    for (const auto& eintrag : m_apEintraege) {
        if (eintrag->IsGeloescht() || eintrag->m_pLehrer == nullptr) continue;
        CBerLehrerZeile* zeile = FindZeile(eintrag->m_pLehrer);
        const int slot = SlotVon(*eintrag);
        if (zeile != nullptr && slot > 0 && slot < static_cast<int>(zeile->m_strZeichen.size()))
            zeile->m_strZeichen[static_cast<std::size_t>(slot)] = 'B';
    }
}

void CBereitschaften::RefreshZeilen()
{
    for (const auto& zeile : m_apZeilen) {
        std::replace(zeile->m_strZeichen.begin(), zeile->m_strZeichen.end(), 'B', ' ');
        zeile->m_nAnzahl = 0;
    }
    FillTagesZeichen();
    SetBMarken();
}

void CBereitschaften::Build()
{
    m_apEintraege.clear();
    m_pAktEintrag = nullptr;
    BuildZeilen();
    m_pFach = nullptr;
    if (const CElListe* faecher = TheDaten().GetListe('F'); faecher != nullptr) {
        for (const auto& element : faecher->Elemente()) {
            auto* fach = static_cast<CFa*>(element.get());
            if (!fach->IsGeloescht() && IstBereitschaftsFach(fach)) {
                m_pFach = fach;
                break;
            }
        }
    }
    LoadFromUnterricht();
    FillTagesZeichen();
    SetBMarken();
    m_bAnzahlModus = false;
    m_bQuer = false;
}

void CBereitschaften::LoadFromUnterricht()
{
    m_apEintraege.clear();
    m_pAktEintrag = nullptr;
    if (m_pFach == nullptr) return;
    const bool mitB = IstBereitschaftsFach(m_pFach);
    const bool perioden = GetPeriodenZahl() > 1;
    const CZeitraster& raster = TheZeitraster();
    for (const auto& zeiger : TheUntListe().Unterrichte()) {
        CUnt* unt = zeiger.get();
        if (unt == nullptr || unt->IsGeloescht()) continue;
        if (std::find(unt->m_apFa.begin(), unt->m_apFa.end(), m_pFach) == unt->m_apFa.end()) continue;
        if (perioden && unt->m_nPeriode != AktuellePeriode()) continue;
        for (CLe* lehrer : unt->m_apLe) {
            if (unt->GetFirstElementOf(lehrer) != m_pFach) continue;
            const std::size_t anzahl = std::min<std::size_t>(unt->m_nStunden, unt->m_aStd.size());
            for (std::size_t k = 0; k < anzahl; ++k) {
                const CZrStunde* slot = raster.GetStunde(unt->m_aStd[k].m_nStunde);
                if (slot == nullptr) continue;
                auto eintrag = std::make_unique<CBerEintrag>();
                eintrag->m_nTag = slot->m_nTag;
                eintrag->m_nStunde = slot->m_nPeriode;
                eintrag->m_pLehrer = lehrer;
                if (!mitB || k == 0) {
                    eintrag->m_pUnt = unt;
                } else {
                    eintrag->m_nFlags |= CBerEintrag::kGeaendert;
                }
                m_apEintraege.push_back(std::move(eintrag));
            }
        }
        // A duty of several weekly periods becomes one-period lessons at the
        // next transfer; the lesson itself is cut only then, so that a
        // refused transfer loses no periods.
        if (mitB && unt->m_nStunden > 1) {
            m_bGeaendert = true;
            m_bUebernahmeErzwungen = true;
        }
    }
}

void CBereitschaften::Reload()
{
    LoadFromUnterricht();
    NeuZeichnen();
}

void CBereitschaften::SetFach(CFa* fach)
{
    if (fach == m_pFach) return;
    Uebernehmen();
    m_pFach = fach;
    LoadFromUnterricht();
    FillTagesZeichen();
    SetBMarken();
    NeuZeichnen();
}

CBerEintrag& CBereitschaften::AddEintrag(int tag, int stunde, CLe* lehrer)
{
    auto eintrag = std::make_unique<CBerEintrag>();
    eintrag->m_nTag = tag;
    eintrag->m_nStunde = stunde;
    eintrag->m_pLehrer = lehrer;
    m_apEintraege.push_back(std::move(eintrag));
    m_pAktEintrag = m_apEintraege.back().get();
    return *m_pAktEintrag;
}

void CBereitschaften::ChangeAnzahl(int delta)
{
    for (; delta > 0; --delta) AddEintrag(m_nAktTag, m_nAktStunde, nullptr);
    for (auto it = m_apEintraege.rbegin(); delta < 0 && it != m_apEintraege.rend(); ++it) {
        CBerEintrag& eintrag = **it;
        if (eintrag.IsGeloescht() || eintrag.m_nTag != m_nAktTag || eintrag.m_nStunde != m_nAktStunde) continue;
        eintrag.m_nFlags |= CBerEintrag::kGeloescht;
        if (m_pAktEintrag == &eintrag) m_pAktEintrag = nullptr;
        ++delta;
    }
}

int CBereitschaften::CountEintraege(int tag, int stunde) const
{
    return static_cast<int>(std::count_if(m_apEintraege.begin(), m_apEintraege.end(), [&](const auto& e) {
        return !e->IsGeloescht() && e->m_nTag == tag && e->m_nStunde == stunde;
    }));
}

CBerEintrag* CBereitschaften::GetEintrag(int tag, int stunde, int n)
{
    n = std::max(n, 0);
    for (const auto& e : m_apEintraege) {
        if (e->IsGeloescht() || e->m_nTag != tag || e->m_nStunde != stunde) continue;
        if (n-- == 0) return e.get();
    }
    return nullptr;
}

CBerEintrag* CBereitschaften::FindEintrag(const CLe* lehrer, int tag, int stunde)
{
    for (const auto& e : m_apEintraege)
        if (!e->IsGeloescht() && e->m_nTag == tag && e->m_nStunde == stunde && e->m_pLehrer == lehrer) return e.get();
    return nullptr;
}

int CBereitschaften::CountLehrerEintraege(const CLe* lehrer, int tag) const
{
    return static_cast<int>(std::count_if(m_apEintraege.begin(), m_apEintraege.end(), [&](const auto& e) {
        return !e->IsGeloescht() && e->m_pLehrer == lehrer && (tag <= 0 || e->m_nTag == tag);
    }));
}

CBerLehrerZeile* CBereitschaften::FindZeile(const CLe* lehrer)
{
    for (const auto& zeile : m_apZeilen)
        if (zeile->m_pLehrer == lehrer) return zeile.get();
    return nullptr;
}

int CBereitschaften::GetMaxAnzahl() const
{
    int groesste = 0;
    for (const auto& e : m_apEintraege)
        if (!e->IsGeloescht()) groesste = std::max(groesste, CountEintraege(e->m_nTag, e->m_nStunde));
    return groesste;
}

void CBereitschaften::ClearAllLehrer(const FrageFn& frage)
{
    if (!frage || !frage(kTextAlleLoeschen)) return;
    for (const auto& e : m_apEintraege) {
        if (e->IsGeloescht()) continue;
        e->m_pLehrer = nullptr;
        e->m_nFlags |= CBerEintrag::kGeaendert;
    }
    m_bGeaendert = true;
}

void CBereitschaften::BerechneBeste()
{
    std::fill(m_aBeste.begin(), m_aBeste.end(), '9');
    for (const auto& zeile : m_apZeilen) {
        for (std::size_t i = 1; i < m_aBeste.size(); ++i) {
            const char c = zeile->Zeichen(static_cast<int>(i));
            if (c >= '0' && c <= '8' && c < m_aBeste[i]) m_aBeste[i] = c;
        }
    }
}

bool CBereitschaften::IstKandidat(int slot, char c) const
{
    const char beste = m_aBeste[static_cast<std::size_t>(slot)];
    return beste <= c && c <= beste + 1;
}

void CBereitschaften::SlotsVorbereiten(bool platzhalterEntfernen)
{
    RefreshZeilen();
    const int slots = TheZeitraster().GetStunden();
    const auto groesse = static_cast<std::size_t>(slots + 1);
    m_aBeste.assign(groesse, '9');
    m_aOffen.assign(groesse, 0);
    m_aKandidaten.assign(groesse, 0);
    BerechneBeste();
    // A duty of a placeholder teacher ("?...") counts as open.
    for (const auto& e : m_apEintraege) {
        if (e->IsGeloescht()) continue;
        const bool platzhalter = e->m_pLehrer != nullptr && e->m_pLehrer->m_strName.starts_with('?');
        if (platzhalter && platzhalterEntfernen) e->m_pLehrer = nullptr;
        const int slot = SlotVon(*e);
        if ((e->m_pLehrer == nullptr || platzhalter) && slot > 0 && slot <= slots) ++m_aOffen[static_cast<std::size_t>(slot)];
    }
}

int CBereitschaften::SchrittWert(CBerLehrerZeile& zeile, int a, int k) const
{
    const int m = zeile.m_pLehrer->m_nBereitschaftMax;
    zeile.m_nWert = (k + 1) * 1000 / (2 * m + 2) + (k >= m ? 500 : 0);
    zeile.m_nAnzahl2 = 0;
    const char c = zeile.Zeichen(a);
    if (BerAusgeschlossen(c)) return zeile.m_nWert = kBerUnmoeglich;
    const char beste = m_aBeste[static_cast<std::size_t>(a)];
    if (c != beste) zeile.m_nWert += (c > beste && c <= beste + 1) ? 100 : 200;
    // A teacher who is a good candidate for other open duties loses a little.
    for (std::size_t j = 1; j < m_aOffen.size(); ++j) {
        if (m_aOffen[j] == 0 || !IstKandidat(static_cast<int>(j), zeile.Zeichen(static_cast<int>(j)))) continue;
        ++zeile.m_nWert;
        ++zeile.m_nAnzahl2;
    }
    return zeile.m_nWert;
}

std::vector<int> CBereitschaften::Bewertungen(int tag, int stunde)
{
    SlotsVorbereiten(false);
    const int a = TheZeitraster().GetStundenNr(tag, stunde);
    std::vector<int> werte;
    werte.reserve(m_apZeilen.size());
    for (const auto& zeile : m_apZeilen) {
        const int k = CountLehrerEintraege(zeile->m_pLehrer, 0);
        werte.push_back(a > 0 && a < static_cast<int>(m_aBeste.size()) ? SchrittWert(*zeile, a, k) : kBerUnmoeglich);
    }
    return werte;
}

void CBereitschaften::Optimieren()
{
    SlotsVorbereiten(true);
    const int slots = TheZeitraster().GetStunden();
    for (int i = 1; i <= slots; ++i)
        for (const auto& zeile : m_apZeilen)
            if (IstKandidat(i, zeile->Zeichen(i))) ++m_aKandidaten[static_cast<std::size_t>(i)];

    for (;;) {
        int a = 0;
        int knappste = 999;
        for (int i = 1; i <= slots; ++i) {
            const auto ui = static_cast<std::size_t>(i);
            if (m_aOffen[ui] != 0 && m_aKandidaten[ui] - m_aOffen[ui] < knappste) {
                knappste = m_aKandidaten[ui] - m_aOffen[ui];
                a = i;
            }
        }
        if (a == 0) break;
        CBerEintrag* eintrag = nullptr;
        for (const auto& e : m_apEintraege) {
            if (!e->IsGeloescht() && e->m_pLehrer == nullptr && SlotVon(*e) == a) {
                eintrag = e.get();
                break;
            }
        }
        if (eintrag == nullptr) break;
        m_pAktEintrag = eintrag;

        CBerLehrerZeile* sieger = nullptr;
        for (const auto& zeile : m_apZeilen) {
            const int wert = SchrittWert(*zeile, a, zeile->m_nAnzahl);
            if (wert < kBerUnmoeglich && (sieger == nullptr || wert < sieger->m_nWert)) sieger = zeile.get();
        }
        if (sieger != nullptr) {
            eintrag->m_pLehrer = sieger->m_pLehrer;
            --m_aKandidaten[static_cast<std::size_t>(a)];
            sieger->m_strZeichen[static_cast<std::size_t>(a)] = 'B';
            ++sieger->m_nAnzahl;
            BerechneBeste();
        } else {
            eintrag->m_nFlags |= CBerEintrag::kKeinLehrer;
        }
        eintrag->m_nFlags |= CBerEintrag::kGeaendert;
        m_bGeaendert = true;
        --m_aOffen[static_cast<std::size_t>(a)];
    }
    NeuZeichnen();
}

int CBereitschaften::Uebernehmen()
{
    if (!m_bGeaendert && !m_bUebernahmeErzwungen) return -1;
    // Without a stand-by subject there is no lesson to write into.
    if (m_pFach == nullptr) return -1;
    if (CDbTabUser::HatRecht(kBerRecht, 0, 2) == 0 || CDbTabUser::CheckRecht(kBerRecht, 0) == 0) return -1;
    const CDbAktionsKlammer aktion(kBerRecht);
    if (!aktion.Erlaubt()) return -1;

    CElListe* lehrerListe = TheDaten().GetListe('L');
    CLe* platzhalter = lehrerListe != nullptr ? static_cast<CLe*>(lehrerListe->FindByName("?", 0)) : nullptr;
    // Duties loaded from a lesson of several weekly periods: the lesson
    // keeps the first; the others were loaded as entries of their own.
    for (const auto& e : m_apEintraege) {
        CUnt* unt = e->m_pUnt;
        if (unt == nullptr || unt->m_nStunden <= 1 || !IstBereitschaftsFach(m_pFach)) continue;
        unt->m_nStunden = 1;
        unt->ResetStd();
        unt->RecountOffen();
    }
    int anzahl = 0;
    for (const auto& e : m_apEintraege) {
        if (e->IsGeloescht()) {
            if (e->m_pUnt != nullptr) {
                e->m_pUnt->m_nFlags2 |= CUnt::kGeloescht;
                ++anzahl;
            }
            continue;
        }
        if (e->m_pLehrer == nullptr) e->m_pLehrer = platzhalter;
        if (e->m_pUnt != nullptr) {
            CUnt& unt = *e->m_pUnt;
            if (!unt.m_apLe.empty()) {
                if (unt.m_apLe.front() != e->m_pLehrer && e->m_pLehrer != nullptr)
                    unt.ReplaceElement(unt.m_apLe.front(), e->m_pLehrer, 0);
            } else if (e->m_pLehrer != nullptr) {
                unt.SetErstesElement(e->m_pLehrer);
            }
        } else {
            auto neu = std::make_unique<CUnt>();
            neu->m_nStunden = 1;
            neu->m_nOffen = 1;
            neu->ResetStd();
            e->m_pUnt = CUnt::InsertNew(std::move(neu), -1, e->m_pLehrer, m_pFach, nullptr);
        }
        e->m_nFlags &= static_cast<std::uint8_t>(~CBerEintrag::kGeaendert);
        if (e->m_pUnt != nullptr) {
            e->m_pUnt->SetStunden(e->m_nTag, e->m_nStunde, 1);
            e->m_pUnt->RecountOffen();
        }
        ++anzahl;
    }
    if (lehrerListe != nullptr) {
        lehrerListe->m_nFlags |= CElListe::kAenderungVerarbeitet;
        lehrerListe->UpdateIfChanged();
    }
    TheUntListe().m_nFlags |= CElListe::kAenderungVerarbeitet;
    TheUntListe().UpdateIfChanged(0);
    MarkDokumentGeaendert();
    m_bGeaendert = false;
    m_bUebernahmeErzwungen = false;
    if (anzahl > 0) ShowMeldung(kTextGeaendert, std::to_string(anzahl));
    return anzahl;
}

void CBereitschaften::Reset()
{
    m_apEintraege.clear();
    m_apZeilen.clear();
    m_pAktEintrag = nullptr;
    m_nN = 1;
    m_fnNeuZeichnen = nullptr;
}
