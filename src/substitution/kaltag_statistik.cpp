// The substitution planning's figures of a calendar day: the sums of its
// absence days, the group alignment of coupled substitutions and the day
// statistics computed from every teacher's substitution state.

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "base/schuljahrbasis.h"
#include "calendar/absenztag.h"
#include "calendar/kalender.h"
#include "model/absenzgrund.h"
#include "model/bundesland.h"
#include "model/elementiter.h"
#include "model/le.h"
#include "model/zeitraster.h"
#include "substitution/absenz.h"
#include "substitution/abszeitraum.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"
#include "substitution/vtrzustand.h"
#include "values/levtrkonto.h"

namespace {

// The absence day's element kind, blank without element.
char AbsenzTagArt(const CAbsenzTag& eintrag)
{
    const char art = eintrag.GetArt();
    return art == 0 ? ' ' : art;
}

// The statistics categories of the day's counter table.
constexpr char kKatUebernommenR = 1;
constexpr char kKatUebernommenViel = 2;
constexpr char kKatUebernommen = 3;
constexpr char kKatFreigesetzt = 4;
constexpr char kKatEntfall = 5;
constexpr char kKatVertreten = 6;
constexpr char kKatSondereinsatz = 7;
constexpr char kKatOffen = 8;
constexpr char kKatNebenbei = 9;

// The teachers the statistics walk: those of the day's period, without '?'
// names and without the attribute letter '-'.
template <typename F>
void FuerStatistikLehrer(int tag, F&& f)
{
    const CSjTag* satz = AktuellesSchuljahr().GetTagRecord(tag);
    CElementIter iter('L', satz != nullptr ? satz->m_nPeriode : 0, 0);
    for (CElement* element = iter.ErstesEl(); element != nullptr; element = iter.NaeEl()) {
        if (element->m_strName.starts_with('?') || HatElementMerkmal(element, "-")) continue;
        f(*element);
    }
}

// The letter an absence counts under: the first attribute letter of its
// reason; without one (or '?') '+' for an event's absence, else '?'.
char AbsenzBuchstabe(const CAbsenz& absenz)
{
    const CAbsenzGrund* grund = absenz.m_pGrund;
    if (grund != nullptr && !grund->m_aMerkmale.empty() && grund->m_aMerkmale.front() != '?') {
        return static_cast<char>(grund->m_aMerkmale.front());
    }
    return absenz.m_pVeranstaltung != nullptr || absenz.m_nVeranstNr > 0 ? '+' : '?';
}

// The first substitution the teacher gives is made for an absence range
// whose element has an absence of its own (not of a range) at the slot.
bool UebernimmtFuerZeitraum(const CVtrZustand& zustand)
{
    if (zustand.m_Vertretungen2.empty()) return false;
    const CVertretung& v = *zustand.m_Vertretungen2.front();
    if (!v.Hat(CVertretung::kZeitraumGebunden)) return false;
    const CTavero& tavero = TheTavero();
    const CAbsZeitraum* zeitraum = tavero.GetZeitraum(v.m_pLehrer, zustand.m_nTag, zustand.m_nStunde);
    if (zeitraum == nullptr) return false;
    const CAbsenz* absenz =
        tavero.GetAbsenzAm(zeitraum->m_pElement, zustand.m_nTag, zustand.m_nStunde, CTavero::kMitZeitraum);
    return absenz != nullptr && (absenz->m_nStatus & (CAbsenz::kZeitraumZweit | CAbsenz::kZeitraum)) == 0;
}

}  // namespace

// ---- Absence days ----------------------------------------------------------

void CAbsenzTag::ZaehleVertretungen(char modus, int& anzahl, int& offen) const
{
    anzahl = 0;
    offen = 0;
    for (const CVertretung* v : m_Vertretungen) {
        if (v->IsGeloescht()) continue;
        ++anzahl;
        const bool weg = v->IstEntfall() || v->Hat(CVertretung::kKlassenEntfall) || v->IstFreisetzung();
        bool istOffen = false;
        switch (modus) {
            case 'L': istOffen = v->IstLehrerOffen(); break;
            case 'R': istOffen = !weg && v->IstRaumVertretung() && v->m_pVtrRaum == nullptr; break;
            default: istOffen = !weg; break;
        }
        if (istOffen) ++offen;
    }
}

int CAbsenzTag::ZaehleFreigesetzte() const
{
    return static_cast<int>(std::count_if(m_Vertretungen.begin(), m_Vertretungen.end(), [](const CVertretung* v) {
        return !v->IsGeloescht() && (v->IstFreisetzung() || v->Hat(CVertretung::kKlassenEntfall));
    }));
}

// ---- The day -----------------------------------------------------------------

CKalTag::VtrSummen CKalTag::SummeAbsenzen(char art) const
{
    VtrSummen summen;
    for (const CAbsenzTag* eintrag : m_AbsenzTage) {
        if (AbsenzTagArt(*eintrag) != art) continue;
        int anzahl = 0;
        int offen = 0;
        eintrag->ZaehleVertretungen(art == 'L' || art == 'R' ? art : 'K', anzahl, offen);
        summen.anzahl += anzahl;
        summen.offen += offen;
    }
    return summen;
}

int CKalTag::SummeKlassen() const
{
    int summe = 0;
    for (const CAbsenzTag* eintrag : m_AbsenzTage) {
        if (AbsenzTagArt(*eintrag) == 'K') summe += eintrag->ZaehleFreigesetzte();
    }
    return summe;
}

int CKalTag::GruppeAngleichen(CElement* lehrer, CElement* fach, CElement* raum, const CVertretung* vertretung)
{
    if (vertretung == nullptr || vertretung->m_nKopplung == 0) return 0;
    int ergebnis = 0;
    bool erster = true;
    // A setter may take an absence day off the day: the walk ends at the
    // list's end as it is then.
    for (std::size_t i = 0; i < m_AbsenzTage.size(); ++i) {
        CAbsenzTag& eintrag = *m_AbsenzTage[i];
        const char art = AbsenzTagArt(eintrag);
        if (art != 'L' && art != 'R' && art != ' ') continue;
        const std::vector<CVertretung*> vertretungen = eintrag.m_Vertretungen;
        for (CVertretung* q : vertretungen) {
            if (q->m_nKopplung != vertretung->m_nKopplung || q->m_nStunde != vertretung->m_nStunde) continue;
            if (q->Hat(CVertretung::kKlassenEntfall) || q->Hat(CVertretung::kEntfernt)) continue;
            if (art == 'L') {
                ergebnis += q->SetFach(fach) ? 1 : 0;
                q->Setze(CVertretung::kErsterDerGruppe, erster);
                ergebnis += q->SetVertreter(lehrer) ? 1 : 0;
                erster = false;
            }
            q->Setze(CVertretung::kRaumBehalten, vertretung->Hat(CVertretung::kRaumBehalten));
            ergebnis += q->SetRaum(raum, 0) ? 1 : 0;
        }
    }
    return ergebnis != 0 ? 1 : 0;
}

void CKalTag::BerechneStatistik()
{
    m_nLehrer = m_nAbsD = m_nAbsB = m_nAbsK = m_nAbsF = m_nAbsS = 0;
    m_nStunden = m_nSummeAbs = m_nSummeAusfall = m_nKat5 = m_nKat4 = 0;
    const int tag = m_Datum.GetTag();
    if (!TheKalender().HatTag(tag) || IstUnterrichtsfrei()) return;
    const int stundenProTag = TheZeitraster().m_nStundenProTag;
    m_AbsStunden.Reset(stundenProTag);
    m_AusfallZaehler.Reset(stundenProTag);
    const bool bremen = GetBundeslandKz() == "BREM";
    const CTavero& tavero = TheTavero();

    // The teachers' absences of the day by the letter of their reason.
    for (const auto& absenz : tavero.GetAbsenzen()) {
        if (absenz->IsGeloescht() || absenz->m_pElement == nullptr || absenz->m_pElement->m_cArt != 'L') continue;
        if (tag < absenz->m_Von.GetTag() || tag > absenz->m_Bis.GetTag()) continue;
        const CAbsenzGrund* grund = absenz->m_pGrund;
        if (grund == nullptr || grund->m_aMerkmale.empty()) continue;
        switch (std::tolower(grund->m_aMerkmale.front())) {
            case 'd': ++m_nAbsD; break;
            case 'b': ++m_nAbsB; break;
            case 'k': ++m_nAbsK; break;
            case 'f': ++m_nAbsF; break;
            case 's': ++m_nAbsS; break;
            default: break;
        }
    }

    CVtrZustand zustand;
    FuerStatistikLehrer(tag, [&](CElement& lehrer) {
        ++m_nLehrer;
        for (int p = 1; p <= stundenProTag; ++p) {
            if (IstFreieStunde(p)) continue;
            zustand.Get(&lehrer, tag, p, CVtrZustand::kNeu | CVtrZustand::kAuchFreieTage);
            const std::uint8_t s0 = zustand.m_nS0;
            const std::uint8_t s1 = zustand.m_nS1;
            const std::uint8_t s2 = zustand.m_nS2;
            if ((s0 & CVtrZustand::kAusserhalb) != 0) continue;
            const int h = zustand.m_nStundenWert;
            bool frei = (s0 & CVtrZustand::kFrei) != 0;
            bool extra = false;
            if ((s0 & CVtrZustand::kGeplant) != 0) {
                if ((s1 & CVtrZustand::kVerlegtWeg) == 0) m_nStunden += h;
                if ((s0 & CVtrZustand::kBelegt) == 0) {
                    if (zustand.GetMitElementZahl() < 1) frei = true;
                    extra = (s2 & CVtrZustand::kFreigesetzt) != 0;
                }
            }
            if (const CAbsenz* absenz = zustand.m_pAbsenz) {
                if (frei || (absenz->m_nStatus & CAbsenz::kZeitraumZweit) != 0) continue;
                m_AbsStunden.Add(h, AbsenzBuchstabe(*absenz), p);
            }
            if ((zustand.m_nS3 & CVtrZustand::kHatVertretungen) != 0) {
                for (const CVertretung* v : zustand.m_Vertretungen) {
                    if (v->Hat(CVertretung::kNebenbei)) {
                        m_AusfallZaehler.Add(1, kKatNebenbei, p);
                    } else if (!v->Hat(CVertretung::kOhneBedarf) && !v->Hat(CVertretung::kFest) &&
                               v->m_pVertreter == nullptr) {
                        m_AusfallZaehler.Add(1, kKatOffen, p);
                    }
                }
            }
            bool uebernommen = false;
            if ((s0 & CVtrZustand::kVertritt) != 0) {
                const auto& w = zustand.m_Vertretungen2;
                if ((s1 & CVtrZustand::kVertreten) == 0) {
                    uebernommen = ((s2 & CVtrZustand::kKlassenEntfall) == 0 || (s1 & CVtrZustand::kEntfall) == 0) &&
                                  std::any_of(w.begin(), w.end(),
                                              [](const CVertretung* v) { return !v->Hat(CVertretung::kOhneBedarf); });
                } else {
                    uebernommen = (s2 & (CVtrZustand::kFreigesetzt | CVtrZustand::kKlassenEntfall)) == 0 &&
                                  UebernimmtFuerZeitraum(zustand);
                }
            }
            const bool entfall = (s1 & CVtrZustand::kEntfall) != 0 && (s2 & CVtrZustand::kKlassenEntfall) == 0;
            if (extra) m_AusfallZaehler.Add(1, kKatFreigesetzt, p);
            const int liste = uebernommen ? CVtrZustand::kGegebene
                                          : (extra ? CVtrZustand::kErhaltene : CVtrZustand::kGegebene);
            if (!zustand.Zaehlt(liste)) continue;
            if (entfall) {
                m_AusfallZaehler.Add(1, kKatEntfall, p);
                ++m_nKat5;
                if (bremen) ++m_nSummeAbs;
            } else if (uebernommen) {
                char kategorie = kKatUebernommen;
                if (HatElementMerkmal(&lehrer, "R")) {
                    kategorie = kKatUebernommenR;
                } else if (const auto* le = dynamic_cast<const CLe*>(&lehrer);
                           le != nullptr && CLeVtrKonto::Wert(*le, CLeVtrKonto::kVertretungen, kKontoMonat, tag) > 3) {
                    kategorie = kKatUebernommenViel;
                }
                m_AusfallZaehler.Add(1, kategorie, p);
                if (bremen) {
                    ++m_nSummeAusfall;
                    ++m_nSummeAbs;
                }
            } else if ((s2 & CVtrZustand::kSondereinsatz) != 0) {
                m_AusfallZaehler.Add(1, kKatSondereinsatz, p);
            } else if ((s1 & CVtrZustand::kVertreten) != 0) {
                m_AusfallZaehler.Add(1, kKatVertreten, p);
            }
            if (extra) {
                ++m_nKat4;
                if (bremen) ++m_nSummeAbs;
            }
        }
    });

    if (!bremen) {
        m_nSummeAusfall = m_AusfallZaehler.Total();
        m_nSummeAbs = m_AbsStunden.Total();
    }
}

int CKalTag::ZaehleAusfall()
{
    m_nSummeAusfall = 0;
    const int tag = m_Datum.GetTag();
    if (!TheKalender().HatTag(tag) || IstUnterrichtsfrei()) return 0;
    const int stundenProTag = TheZeitraster().m_nStundenProTag;
    CVtrZustand zustand;
    int anzahl = 0;
    FuerStatistikLehrer(tag, [&](CElement& lehrer) {
        for (int p = 1; p <= stundenProTag; ++p) {
            if (IstFreieStunde(p)) continue;
            zustand.Get(&lehrer, tag, p, 0);
            if ((zustand.m_nS0 & (CVtrZustand::kVertritt | CVtrZustand::kBelegt)) != 0 &&
                (zustand.m_nS2 & CVtrZustand::kGeaendert) != 0) {
                ++anzahl;
            }
        }
    });
    m_nSummeAusfall = anzahl;
    return anzahl;
}
