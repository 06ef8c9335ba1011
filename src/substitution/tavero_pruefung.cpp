// The consistency check of substitution planning: absences get valid and
// unique numbers, absences whose element vanished or that lie outside the
// school year go, absence ranges without lesson or absence are dissolved,
// and substitutions that no longer fit their lesson, absence or period are
// dissolved or unlinked. Nothing is refused: every inconsistency is
// repaired.

#include <algorithm>
#include <string>
#include <vector>

#include "base/datumformat.h"
#include "base/wartezeiger.h"
#include "base/meldung.h"
#include "base/nachfrage.h"
#include "base/schuljahrbasis.h"
#include "base/taginfo.h"
#include "base/textformat.h"
#include "base/texttabelle.h"
#include "base/flagbits.h"
#include "calendar/absenztag.h"
#include "calendar/kalender.h"
#include "model/daten.h"
#include "model/stpel.h"
#include "model/untdatenbank.h"
#include "model/unthilfen.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "substitution/absenz.h"
#include "substitution/abszeitraum.h"
#include "substitution/tavero.h"
#include "substitution/veranstaltung.h"
#include "substitution/vertretung.h"
#include "substitution/vtrzustand.h"

namespace {

// "Element der Absenz gelöscht ?", "Absenzgrund fehlt."
constexpr int kMeldungElementWeg = 20014;
constexpr int kMeldungOhneGrund = 20004;
// Text lines of the absence label: "AbsNr." and "VA-Nr.".
constexpr int kTextAbsNr = 22120;
constexpr int kTextVANr = 22165;
// Absences of classes need a reason from 1 February 2005 on.
constexpr int kKlassenGrundAb = 38383;
// At most this many missing-reason messages; the rest are counted.
constexpr int kGrundMeldungen = 3;
// Absence numbers beyond this are numbered afresh after a load.
constexpr int kHoechsteNummer = 9999;
// The state-byte-2 marks of a stand-by lesson (letters b and 2) beside which
// an exam substitution may be taken on.
constexpr std::uint8_t kBereitschaftsMarken = CUnt::kZ2Bereitschaft | 0x20;

// The substitutions that carried the old number carry the new one.
void UmnummerierenInVertretungen(const CAbsenz& absenz, int alt, int neu)
{
    for (const auto& tag : absenz.GetTage()) {
        for (CVertretung* vertretung : tag->m_Vertretungen) {
            std::replace(vertretung->m_aAbsenzen.begin(), vertretung->m_aAbsenzen.end(), static_cast<std::uint16_t>(alt),
                         static_cast<std::uint16_t>(neu));
        }
    }
}

void NeueNummer(CTavero& tavero, CAbsenz& absenz)
{
    const int alt = absenz.m_nNummer;
    absenz.m_nNummer = tavero.NeueAbsenzNr();
    UmnummerierenInVertretungen(absenz, alt, absenz.m_nNummer);
}

// The "d.m." of a day number.
std::string TagText(const CDatum& tag) { return CTagInfo(tag.GetTag()).m_strKurz; }

bool IstGeloescht(const CVertretung& vertretung) { return vertretung.IsGeloescht(); }

// A substitution that exists because of an absence: of a teacher's absence
// or a class cancellation. Without absence numbers such a one belongs to
// nothing.
// Records typed into the substitution mask carry no free-standing mark;
// only records that rest on an absence lose themselves with it, so that a
// hand-made record is never removed by the check.
bool BeruhtAufAbsenz(const CVertretung& vertretung)
{
    return vertretung.Hat(CVertretung::kLehrerAbsenz) || vertretung.Hat(CVertretung::kKlassenEntfall);
}

// The same substitution in every key that tells substitutions apart.
bool GleicheVertretung(const CVertretung& a, const CVertretung& b)
{
    return a.m_Tag == b.m_Tag && a.m_nStunde == b.m_nStunde && a.m_pLehrer == b.m_pLehrer &&
           a.m_pVertreter == b.m_pVertreter && a.m_nUntNr == b.m_nUntNr && a.m_pFach == b.m_pFach &&
           a.m_pVtrFach == b.m_pVtrFach && a.m_pRaum == b.m_pRaum && a.m_pVtrRaum == b.m_pVtrRaum &&
           a.m_apKlassen == b.m_apKlassen && a.m_apVtrKlassen == b.m_apVtrKlassen && a.m_nArt == b.m_nArt &&
           a.m_nKlausurNr == b.m_nKlausurNr;
}

}  // namespace

// ---- Absences -------------------------------------------------------------------

bool CTavero::IstNummerDoppelt(const CAbsenz& absenz) const
{
    return std::any_of(m_apAbsenzen.begin(), m_apAbsenzen.end(), [&absenz](const std::unique_ptr<CAbsenz>& andere) {
        return andere.get() != &absenz && !andere->IsGeloescht() && andere->m_nNummer == absenz.m_nNummer;
    });
}

int CTavero::CheckAbsenzen()
{
    if ((m_Flags3 & kResetSperre) != 0) return 0;
    m_nPruefung = 0;
    // Numbers beyond the range are numbered afresh in list order. In database
    // mode the numbers are the database's keys, which other users hold: they
    // stay.
    if (m_nMaxAbsenz > kHoechsteNummer && !IsUntDbModus()) {
        m_nMaxAbsenz = 0;
        for (const auto& absenz : m_apAbsenzen) {
            if (absenz->m_nNummer > 0 && absenz->m_nNummer != CAbsenz::kOhneNummer) NeueNummer(*this, *absenz);
        }
    }
    int fehler = 0;
    for (std::size_t i = 0; i < m_apAbsenzen.size(); ++i) {
        CAbsenz& absenz = *m_apAbsenzen[i];
        if (absenz.m_nNummer <= 0) continue;
        if (absenz.m_nNummer == CAbsenz::kOhneNummer) absenz.m_nNummer = NeueAbsenzNr();
        if (absenz.IsGeloescht()) continue;
        if (absenz.CheckNachLaden() != 0) fehler = 1;
        // Of two absences with one number the later in list order moves on.
        const bool frueherDoppelt = std::any_of(m_apAbsenzen.begin(), m_apAbsenzen.begin() + static_cast<std::ptrdiff_t>(i),
                                                [&absenz](const std::unique_ptr<CAbsenz>& andere) {
                                                    return !andere->IsGeloescht() && andere->m_nNummer == absenz.m_nNummer;
                                                });
        if (!absenz.IsGeloescht() && frueherDoppelt) NeueNummer(*this, absenz);
        if (absenz.m_nVeranstNr > 0) {
            if (CVeranstaltung* va = GetVeranstaltung(absenz.m_nVeranstNr, 0)) {
                if (std::find(va->m_apAbsenzen.begin(), va->m_apAbsenzen.end(), &absenz) == va->m_apAbsenzen.end()) {
                    va->m_apAbsenzen.push_back(&absenz);
                }
            }
        }
    }
    if (m_nPruefung > kGrundMeldungen) ShowMeldungText(std::to_string(m_nPruefung) + " Absenzen ohne Absenzgrund");
    return fehler;
}

int CAbsenz::CheckNachLaden()
{
    if (IsNeu()) return 0;
    CTavero& tavero = TheTavero();
    std::string text = m_nVeranstNr > 0 ? LinguaText(kTextVANr, 2) + " " + std::to_string(m_nVeranstNr)
                                        : LinguaText(kTextAbsNr, 2) + " " + std::to_string(m_nNummer);
    if (m_pVeranstaltung != nullptr && (m_pVeranstaltung->m_Von != m_Von || m_pVeranstaltung->m_Bis != m_Bis)) {
        m_pVeranstaltung = nullptr;
    }
    CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    const int beginn = schuljahr.GetBeginn().GetTag();
    const int ende = schuljahr.GetEnde().GetTag();
    bool fehler = m_pElement == nullptr || m_pElement->m_cArt == 'F' || m_Bis.GetTag() < beginn || m_Von.GetTag() > ende;
    if (m_pElement == nullptr) ShowMeldung(kMeldungElementWeg, text);
    if (TheDaten().GetSchulart() == 1) {
        if (fehler) {
            Loeschen();
            return 1;
        }
        const bool lehrer = m_pElement->m_cArt == 'L';
        const bool klasse = m_pElement->m_cArt == 'K' && m_Von.GetTag() > kKlassenGrundAb;
        if ((lehrer || klasse) && m_pGrund == nullptr && m_nZeitraumNr == 0) {
            text += " / " + TagText(m_Von);
            if (m_Bis.GetTag() > m_Von.GetTag()) text += " - " + TagText(m_Bis);
            if (tavero.m_nPruefung < kGrundMeldungen) ShowMeldung(kMeldungOhneGrund, text);
            ++tavero.m_nPruefung;
        }
    } else if (fehler) {
        Loeschen();
        return 1;
    }
    if (m_Von.GetTag() < beginn) SetVon(schuljahr.GetBeginn());
    if (m_Bis.GetTag() > ende) SetBis(schuljahr.GetEnde());
    // An absence range that is gone, has lost its meaning or was never
    // there: the link to it is dropped (the absence's own range marks stay
    // for the range's owner) and the absence becomes inactive.
    if (m_nZeitraumNr > 0 && m_pZeitraum == nullptr) {
        m_pZeitraum = tavero.GetAbsZeitraum(m_nZeitraumNr, 0);
        if (m_pZeitraum == nullptr) {
            SetFlag(kGeloescht, true);
            fehler = true;
        }
    }
    if (m_pZeitraum != nullptr) {
        CAbsZeitraum& zeitraum = *m_pZeitraum;
        const bool ohneAbsenz = zeitraum.m_nArt2 == 0 && zeitraum.m_pUnt != nullptr && tavero.ZeitraumVtrOhneAbsenz(zeitraum);
        if (ohneAbsenz || (zeitraum.m_nArt1 == 0 && zeitraum.m_nArt2 == 0)) {
            zeitraum.Remove();
            m_pZeitraum = nullptr;
            SetFlag(kGeloescht, true);
            fehler = true;
        }
    }
    return fehler ? 1 : 0;
}

bool CTavero::ZeitraumVtrOhneAbsenz(const CAbsZeitraum& zeitraum) const
{
    // The range's first substitution: that of its lesson at its day and
    // period. A range without substitution is no proof of anything.
    const int untNr = UntNummer(zeitraum.m_pUnt);
    for (const auto& vertretung : m_apVertretungen) {
        if (IstGeloescht(*vertretung) || vertretung->m_nUntNr != untNr || vertretung->m_Tag.GetTag() != zeitraum.m_nTag ||
            vertretung->m_nStunde != zeitraum.m_nStunde) {
            continue;
        }
        return vertretung->m_aAbsenzen.empty();
    }
    return false;
}

// ---- Substitutions --------------------------------------------------------------

void CTavero::VtrEntfernen(CVertretung& vertretung)
{
    vertretung.Setze(CVertretung::kEntfernt, true);
    for (const auto& absenz : m_apAbsenzen) {
        for (const auto& tag : absenz->GetTage()) {
            std::erase(tag->m_Vertretungen, &vertretung);
        }
    }
    // A free-standing record's own day entry goes with it.
    std::erase_if(m_EigeneTage, [&vertretung](const std::unique_ptr<CAbsenzTag>& eintrag) {
        std::erase(eintrag->m_Vertretungen, &vertretung);
        if (!eintrag->m_Vertretungen.empty()) return false;
        if (eintrag->m_pTag != nullptr) eintrag->m_pTag->RemoveAbsenzTag(eintrag.get());
        return true;
    });
    ++m_nAenderung;
}

int CTavero::FindAbsenzTage(CVertretung& vertretung)
{
    CKalTag* tag = TheKalender().HatTag(vertretung.m_Tag.GetTag()) ? TheKalender().GetTag(vertretung.m_Tag.GetTag()) : nullptr;
    if (tag == nullptr) return 0;
    int gefunden = 0;
    for (CAbsenzTag* eintrag : tag->m_AbsenzTage) {
        CAbsenz* absenz = eintrag->m_pAbsenz;
        if (absenz == nullptr || absenz->IsGeloescht() || eintrag->m_pElement == nullptr) continue;
        if (vertretung.m_nStunde < eintrag->m_nErsteStunde || vertretung.m_nStunde > eintrag->m_nLetzteStunde) continue;
        const bool betroffen = eintrag->m_pElement == vertretung.m_pLehrer || eintrag->m_pElement == vertretung.m_pRaum ||
                               std::find(vertretung.m_apKlassen.begin(), vertretung.m_apKlassen.end(), eintrag->m_pElement) !=
                                   vertretung.m_apKlassen.end();
        if (!betroffen) continue;
        if (std::find(eintrag->m_Vertretungen.begin(), eintrag->m_Vertretungen.end(), &vertretung) == eintrag->m_Vertretungen.end()) {
            eintrag->m_Vertretungen.push_back(&vertretung);
        }
        vertretung.AddAbsenz(absenz->m_nNummer);
        ++gefunden;
    }
    return gefunden;
}

CAbsZeitraum* CTavero::FindVtrZeitraum(const CVertretung& vertretung) const
{
    if (vertretung.m_nUntNr <= 0) return nullptr;
    for (const auto& zeitraum : m_Zeitraeume) {
        if (!zeitraum->IsGeloescht() && UntNummer(zeitraum->m_pUnt) == vertretung.m_nUntNr &&
            zeitraum->m_nTag == vertretung.m_Tag.GetTag() && zeitraum->m_nStunde == vertretung.m_nStunde) {
            return zeitraum.get();
        }
    }
    return nullptr;
}

int CTavero::CheckVtr(int vonTag, int bisTag, int periode)
{
    const CWarteZeiger warten;
    const bool gruendlich = (m_Flags3 & kGruendlich) != 0;
    int ergebnis = 0;
    if (periode >= 0 || gruendlich) {
        const int a = CheckVtrLoeschen();
        const int b = CheckZeitraeume();
        const int c = gruendlich ? CheckVtrRaeume() : 0;
        ergebnis = (b != 0 || c != 0) ? 1 : a;
    }
    TheUntListe().UpdateIfChanged(0);
    m_Flags4 |= kOhneVtrCheck;
    CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    const int beginn = schuljahr.GetBeginn().GetTag();
    const int ende = schuljahr.GetEnde().GetTag();
    for (int tag = vonTag; tag <= bisTag; ++tag) {
        // Days outside the school year have nothing to check; a range that
        // begins before it is still checked from its first day on.
        if (tag < beginn) continue;
        if (tag > ende) break;
        if (periode >= 0 && std::max(0, GetPeriodeAmTag(tag)) != periode) continue;
        CKalTag* kalTag = TheKalender().HatTag(tag) ? TheKalender().GetTag(tag) : nullptr;
        const int c = CheckTagVtr(kalTag);
        if (vonTag == bisTag || periode < 0) {
            const int k = CheckTagKlassen(kalTag);
            if (c != 0 || k != 0) ergebnis = 1;
        } else if (c != 0) {
            ergebnis = 1;
        }
    }
    m_Flags4 &= static_cast<std::uint8_t>(~kOhneVtrCheck);
    SetzeBits(m_Flags2, kVtrGeprueftGeaendert, ergebnis != 0);
    return ergebnis;
}

int CTavero::CheckVtrLoeschen()
{
    CNachfrage nachfrage(0, 48);
    int ergebnis = 0;
    const int stunden = CAbsenz::StundenProTag();
    for (std::size_t i = 0; i < m_apVertretungen.size(); ++i) {
        CVertretung& v = *m_apVertretungen[i];
        if (IstGeloescht(v)) continue;
        if (v.m_nStunde > stunden) {
            VtrEntfernen(v);
            ergebnis = 1;
            continue;
        }
        if (v.Hat(CVertretung::kFreistehend) && v.m_nUntNr > 0) {
            std::vector<CUnt*> unterrichte;
            auto* lehrer = dynamic_cast<CStpEl*>(v.m_pLehrer);
            const bool hat = lehrer != nullptr && lehrer->GetUntAmDatum(unterrichte, v.m_Tag, v.m_nStunde, 0) &&
                             std::any_of(unterrichte.begin(), unterrichte.end(),
                                         [&v](const CUnt* unt) { return UntNummer(unt) == v.m_nUntNr; });
            if (!hat) {
                VtrEntfernen(v);
                ergebnis = 1;
                continue;
            }
        }
        CAbsZeitraum* zeitraum = FindVtrZeitraum(v);
        if (v.Hat(CVertretung::kLehrerAbsenz) && !v.Hat(CVertretung::kFreistehend) && zeitraum == nullptr) {
            const std::size_t n = v.m_aAbsenzen.size();
            if (n == 0 && FindAbsenzTage(v) == 0) {
                VtrEntfernen(v);
                ergebnis = 1;
                continue;
            }
            CAbsenz* absenz = n > 0 ? GetAbsenz(v.m_aAbsenzen.front(), 0) : nullptr;
            if (absenz != nullptr) {
                if (n == 1 && (absenz->m_pElement == nullptr || absenz->m_pElement->m_cArt != 'L')) {
                    v.Setze(CVertretung::kLehrerAbsenz, false);
                }
                if ((absenz->m_nStatus & CAbsenz::kZeitraumZweit) != 0) v.Setze(CVertretung::kZeitraumGebunden, true);
            } else if (n > 0) {
                if (FindAbsenzTage(v) == 0) {
                    VtrEntfernen(v);
                    nachfrage.Show(FormatText("CheckVtr löscht Vertretung %d", v.m_nNummer));
                    ergebnis = 1;
                    continue;
                }
                if (!v.Hat(CVertretung::kFest) && !v.Hat(CVertretung::kZeitraumGebunden)) {
                    v.m_aAbsenzen.erase(v.m_aAbsenzen.begin());
                }
            }
        }
        if (!v.Hat(CVertretung::kZeitraumGebunden) || zeitraum != nullptr) {
            if (zeitraum != nullptr) {
                if (zeitraum->m_nArt2 == 0) v.Setze(CVertretung::kFest, true);
            } else if (!v.Hat(CVertretung::kFreistehend) && v.m_aAbsenzen.empty() && BeruhtAufAbsenz(v)) {
                VtrEntfernen(v);
                ergebnis = 1;
            }
        } else {
            VtrEntfernen(v);
            ergebnis = 1;
        }
    }
    return ergebnis;
}

int CTavero::CheckZeitraeume()
{
    int ergebnis = 0;
    for (const auto& zeitraum : m_Zeitraeume) {
        if (zeitraum->IsGeloescht()) continue;
        const bool schlecht = zeitraum->m_nArt2 != 0 && zeitraum->m_nArt2 != zeitraum->m_nArt1 && !HatZeitraumVtr(*zeitraum);
        const bool unterricht = zeitraum->m_pUnt != nullptr &&
                                TheUntListe().FindByNrPer(UntNummer(zeitraum->m_pUnt), zeitraum->m_nTag, 0) != nullptr;
        if (!schlecht && unterricht && GetAbsenz(zeitraum->m_nNummer, kNachZeitraum) != nullptr) continue;
        zeitraum->Remove();
        ergebnis = 1;
    }
    return ergebnis;
}

bool CTavero::HatZeitraumVtr(const CAbsZeitraum& zeitraum) const
{
    const int untNr = UntNummer(zeitraum.m_pUnt);
    return std::any_of(m_apVertretungen.begin(), m_apVertretungen.end(), [&](const std::unique_ptr<CVertretung>& v) {
        return !IstGeloescht(*v) && v->m_nUntNr == untNr && v->m_Tag.GetTag() == zeitraum.m_nTag &&
               v->m_nStunde == zeitraum.m_nStunde;
    });
}

int CTavero::CheckVtrRaeume()
{
    int ergebnis = 0;
    CVtrZustand zustand;
    for (const auto& vertretung : m_apVertretungen) {
        CVertretung& v = *vertretung;
        if (IstGeloescht(v) || v.m_pVtrRaum == nullptr || v.m_pVtrRaum == v.m_pRaum || v.Hat(CVertretung::kRaumDoppelt) ||
            v.m_Tag.IsEmpty()) {
            continue;
        }
        zustand.Get(v.m_pVtrRaum, v.m_Tag.GetTag(), v.m_nStunde, 0);
        // The substitution's own use of the room is no conflict; the room
        // is taken away when others use it and not all of them share it.
        std::erase_if(zustand.m_Belegung, [&v](const CVtrBelegung& b) { return b.m_pVertretung == &v; });
        const bool belegt = std::any_of(zustand.m_Belegung.begin(), zustand.m_Belegung.end(), [](const CVtrBelegung& b) {
            return (b.m_nMarken & CVtrBelegung::kNichtBlockierend) == 0;
        });
        const bool geteilt = std::all_of(zustand.m_Belegung.begin(), zustand.m_Belegung.end(),
                                         [](const CVtrBelegung& b) { return (b.m_nMarken & CVtrBelegung::kDoppelt) != 0; });
        if (belegt && !geteilt) {
            v.SetRaum(nullptr, 0);
            ++m_nAenderung;
            ergebnis = 1;
        }
    }
    return ergebnis;
}

void CTavero::RemoveDoppelteVtr()
{
    // The later duplicate is marked deleted and leaves its day entries; the
    // records stay with the manager, so that every pointer to them (the
    // masks' rows, the current substitution) stays valid.
    for (std::size_t i = 0; i < m_apVertretungen.size(); ++i) {
        CVertretung& p = *m_apVertretungen[i];
        for (std::size_t j = i + 1; j < m_apVertretungen.size(); ++j) {
            if (IstGeloescht(p) || p.m_nVerlegung != 0) break;
            CVertretung& q = *m_apVertretungen[j];
            if (IstGeloescht(q)) continue;
            if (q.m_nNummer == p.m_nNummer || (q.m_nVerlegung == 0 && GleicheVertretung(p, q))) VtrEntfernen(q);
        }
    }
}

int CTavero::CheckTagVtr(CKalTag* tag)
{
    if (tag == nullptr) return 0;
    const bool gruendlich = (m_Flags3 & kGruendlich) != 0;
    if ((tag->m_Flags & CKalTag::kGeprueft) != 0 && !gruendlich) return 0;
    if (gruendlich) RemoveDoppelteVtr();
    tag->m_Flags |= CKalTag::kGeprueft;
    int ergebnis = 0;
    const std::vector<CAbsenzTag*> eintraege = tag->m_AbsenzTage;
    for (CAbsenzTag* eintrag : eintraege) {
        CAbsenz* absenz = eintrag->m_pAbsenz;
        if (absenz == nullptr || absenz->IsGeloescht() || absenz->IstImZeitraum()) continue;
        MarkVertretungen(*eintrag);
        RefreshAbsenzTag(*eintrag);
        if (CheckVertreter(*eintrag) != 0) ergebnis = 1;
    }
    return ergebnis;
}

void CTavero::MarkVertretungen(CAbsenzTag& eintrag)
{
    for (CVertretung* v : eintrag.m_Vertretungen) {
        if (v->m_nStunde < eintrag.m_nErsteStunde || v->m_nStunde > eintrag.m_nLetzteStunde) continue;
        if (v->Hat(CVertretung::kVertreterKonflikt)) v->CheckVertreterKonflikt();
        v->Setze(CVertretung::kUnbestaetigt, true);
    }
}

int CTavero::CheckVertreter(CAbsenzTag& eintrag)
{
    int ergebnis = 0;
    const std::vector<CVertretung*> vertretungen = eintrag.m_Vertretungen;
    for (CVertretung* v : vertretungen) {
        if (IstGeloescht(*v) || v->Hat(CVertretung::kZeitraumGebunden)) continue;
        if (v->Hat(CVertretung::kFreistehend) && v->Hat(CVertretung::kNichtDrucken)) continue;
        // A record that needs no substitute stands beside the lesson's
        // confirmed record of the same period: that one is checked.
        if (v->Hat(CVertretung::kOhneBedarf) &&
            std::any_of(vertretungen.begin(), vertretungen.end(), [v](const CVertretung* andere) {
                return andere != v && !IstGeloescht(*andere) && andere->m_nStunde == v->m_nStunde &&
                       andere->m_nUntNr == v->m_nUntNr && !andere->Hat(CVertretung::kOhneBedarf) &&
                       !andere->Hat(CVertretung::kUnbestaetigt);
            })) {
            continue;
        }
        if (v->Hat(CVertretung::kUnbestaetigt)) {
            v->Setze(CVertretung::kUnbestaetigt, false);
            VtrEntfernen(*v);
            ergebnis = 1;
        } else if (v->m_pVertreter != nullptr && !v->CheckVertreter(v->m_pVertreter)) {
            v->SetVertreter(nullptr);
            ++m_nAenderung;
            ergebnis = 1;
        }
    }
    return ergebnis;
}

int CTavero::CheckTagKlassen(CKalTag* tag)
{
    if (tag == nullptr) return 0;
    int ergebnis = 0;
    const std::vector<CAbsenzTag*> eintraege = tag->m_AbsenzTage;
    for (CAbsenzTag* eintrag : eintraege) {
        if (CheckKlassen(*eintrag) != 0) ergebnis = 1;
    }
    return ergebnis;
}

int CTavero::CheckKlassen(CAbsenzTag& eintrag)
{
    int ergebnis = 0;
    const std::vector<CVertretung*> vertretungen = eintrag.m_Vertretungen;
    for (CVertretung* v : vertretungen) {
        if (IstGeloescht(*v) || !v->Hat(CVertretung::kKlassenEntfall)) continue;
        if (CheckKlassenAbsent(*v) != 0) {
            ergebnis = 1;
        } else if ((m_Flags3 & kGruendlich) != 0) {
            for (CVertretung* andere : vertretungen) {
                if (andere == v || IstGeloescht(*andere) || !andere->Hat(CVertretung::kKlassenEntfall)) continue;
                if (andere->m_Tag == v->m_Tag && andere->m_nStunde == v->m_nStunde && andere->m_pLehrer == v->m_pLehrer &&
                    andere->m_nKlausurNr == v->m_nKlausurNr) {
                    VtrEntfernen(*andere);
                }
            }
        }
    }
    return ergebnis;
}

int CTavero::CheckKlassenAbsent(CVertretung& vertretung)
{
    int absent = 0;
    for (CElement* klasse : vertretung.m_apKlassen) {
        CAbsenz* absenz = GetAbsenzAm(klasse, vertretung.m_Tag.GetTag(), vertretung.m_nStunde);
        if (absenz == nullptr) continue;
        vertretung.AddAbsenz(absenz->m_nNummer);
        ++absent;
    }
    if (absent < static_cast<int>(vertretung.m_apKlassen.size())) {
        vertretung.Setze(CVertretung::kKlassenEntfall, false);
        return 1;
    }
    return 0;
}

void CVertretung::CheckVertreterKonflikt()
{
    if (!Hat(kVertreterKonflikt) || m_nKlausurNr == 0 || m_pVertreter == nullptr || m_pVertreter == m_pLehrer) return;
    auto* vertreter = dynamic_cast<CStpEl*>(m_pVertreter);
    std::vector<CUnt*> unterrichte;
    if (vertreter == nullptr || !vertreter->GetUntAmDatum(unterrichte, m_Tag, m_nStunde, 0) || unterrichte.size() != 1) return;
    // The absence range made for this very slot takes him out of his lesson.
    const CAbsZeitraum* zeitraum = TheTavero().FindVtrZeitraum(*this);
    if (zeitraum != nullptr && (zeitraum->m_nBisTag == 0 || zeitraum->m_nBisTag == zeitraum->m_nTag) &&
        (zeitraum->m_nBisStunde == 0 || zeitraum->m_nBisStunde == zeitraum->m_nStunde)) {
        Setze(kVertreterKonflikt, false);
    }
    const CUnt& unt = *unterrichte.front();
    const auto lehrerZeilen = std::count_if(unt.m_aKoppZeilen.begin(), unt.m_aKoppZeilen.end(),
                                            [](const CKoppZeile& zeile) { return zeile.m_nLeIndex != 0; });
    if (lehrerZeilen == 1 && (unt.m_nZustand2 & kBereitschaftsMarken) == kBereitschaftsMarken) {
        CVtrZustand zustand;
        zustand.Get(m_pVertreter, m_Tag.GetTag(), m_nStunde, 0);
        // Beside the stand-by lesson nothing but this record may keep him.
        const auto andere = std::count_if(zustand.m_Belegung.begin(), zustand.m_Belegung.end(),
                                          [this](const CVtrBelegung& b) { return b.m_pVertretung != this; });
        if (andere < 2) Setze(kVertreterKonflikt, false);
    }
}
