#include "optimiser/fachverteilung.h"

#include <bit>
#include <memory>

#include "model/fa.h"
#include "model/fachtagzaehler.h"
#include "model/unt.h"
#include "model/zeitraster.h"
#include "optimiser/optimierung.h"
#include "optimiser/optkontext.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/totaldiaghaken.h"

namespace {

constexpr int kFvBereich = 5;
constexpr int kFvFrueh = 4;  // periods 1 to 4 count as early
constexpr int kFvDoppelFehler = 400;
constexpr int kFvOhneNachmittag = 1000;
constexpr std::uint8_t kFvDoppelTag = 0x80;

}  // namespace

CFachVerteilung& TheFachVerteilung() { return TheOptKontext().Teil<CFachVerteilung>(); }

CFachVerteilung::CFachVerteilung() = default;

CFachVerteilung::~CFachVerteilung() = default;

int CFachVerteilung::W(int k, int c) const { return m_pBew->Gewicht(2 * k + c - 1); }

void CFachVerteilung::MeldenAnHaken(int grund, int wert, int stunde) const
{
    ITotalDiagHaken* haken = *m_ppHaken;
    if (haken->Aufzeichnen()) haken->RecordPenalty(grund, wert, stunde, 0);
}

int CFachVerteilung::Stunden(int s) const
{
    return s > 0 && static_cast<std::size_t>(s) < m_pZ->m_aSlots.size() ? m_pZ->m_aSlots[static_cast<std::size_t>(s)] : 0;
}

void CFachVerteilung::Rate(CFachTagZaehler& zaehler)
{
    CBewertung& bew = TheBewertung();
    m_pUnt = bew.m_pUnt;
    if (m_pUnt == nullptr || m_pUnt->m_nStunden == 0) return;
    m_pBew = &bew;
    m_pOpt = &TheOptimierung();
    m_pRaster = &TheZeitraster();
    m_ppHaken = &TheOptKontext().DiagHaken();
    zaehler.AllocArrays();
    m_pZ = &zaehler;
    if (zaehler.m_pFa == nullptr && m_pLeeresFach == nullptr) m_pLeeresFach = std::make_unique<const CFa>();
    m_pFa = zaehler.m_pFa != nullptr ? zaehler.m_pFa : m_pLeeresFach.get();
    m_bSetzen = COptimierung::GetPlanung() == COptimierung::kPlanungSetzen;
    Prepare(zaehler);
    const int eigen = bew.m_nStunde;
    const CZeitraster& raster = *m_pRaster;
    // Outside placing the lesson's own hour leaves the counter while the
    // slots are rated.
    // The walk reads a copy then, so that the lesson's counter, which other
    // lessons of the class and subject share, stays as it is.
    const bool heraus = !m_bSetzen && eigen > 0 && Stunden(eigen) > 0;
    if (heraus) {
        m_Kopie.CopyFrom(zaehler);
        m_Kopie.Add(eigen, -1, 0);
        if (m_nDoppelPosition == 1 && eigen < raster.GetStunden()) m_Kopie.Add(eigen + 1, -1, 0);
        if (m_nDoppelPosition == 2 && eigen > 1) m_Kopie.Add(eigen - 1, -1, 0);
        m_pZ = &m_Kopie;
    }
    const CFachTagZaehler& z = *m_pZ;
    m_nBlock = TheBewertungsZustand().m_cModus == 'D' ? 2 : 1;
    const int perioden = static_cast<int>(z.m_aPerioden.size()) - 1;
    const int grenze = m_pOpt->m_nGrenzStunde;
    m_nFrueh = m_nSpaet = m_nBisGrenze = m_nNachGrenze = 0;
    for (int p = 1; p <= perioden; ++p) {
        const int h = z.m_aPerioden[static_cast<std::size_t>(p)];
        (p <= kFvFrueh ? m_nFrueh : m_nSpaet) += h;
        if (grenze > 0) (p <= grenze ? m_nBisGrenze : m_nNachGrenze) += h;
    }
    m_nWoche = z.m_nGeplant;
    m_nGesetzt = m_nFrueh + m_nSpaet;
    int tagBasis = 0;
    int halbBasis = 0;
    const int w11 = W(1, 1);
    CSlotZeile& zeile = bew.Zeile();
    for (int s = 1; s <= raster.GetStunden(); ++s) {
        const CZrStunde& zr = *raster.GetStunde(s);
        if ((zr.m_nFlags & CZrZeiten::kErsteTag) != 0) {
            tagBasis = 0;
            const unsigned tageMaske = z.m_nSlotBits;
            const unsigned nachbarn = tageMaske & zr.m_nNachbarBits;
            if (nachbarn != 0) tagBasis += std::popcount(nachbarn) >= 2 ? 3 * m_nAD1 : m_nAD1;
            if ((tageMaske & zr.m_nNachbar2Bits) != 0) tagBasis += m_nAD2;
            Melden(49, tagBasis, s);
        }
        if ((zr.m_nFlags & CZrZeiten::kErsteHalbtag) != 0) {
            halbBasis = tagBasis;
            const int nachmittag = z.m_nGezaehlt;
            const bool nm = (zr.m_nFlags & CZrZeiten::kNachmittag) != 0;
            if ((!nm && nachmittag < m_pFa->m_nNachmittagMin) || (nm && nachmittag >= m_pFa->m_nNachmittagMax)) {
                halbBasis += 4 * w11;
                if (m_pFa->m_nNachmittagMax == 0) halbBasis += kFvOhneNachmittag;
            }
            Melden(50, halbBasis, s);
        }
        CSlotWert& zelle = zeile[static_cast<std::size_t>(s)];
        bew.SetLaufwert(zelle.m_nWert + halbBasis);
        if (bew.Laufwert() > slotwert::kGesperrt) {
            zelle.m_nWert = slotwert::kUnmoeglich;
            continue;
        }
        SlotRegeln(s);
        zelle.m_nWert = bew.Laufwert() > slotwert::kGesperrt ? slotwert::kUnmoeglich : bew.Laufwert();
    }
}

void CFachVerteilung::Prepare(const CFachTagZaehler& zaehler)
{
    const CBewertung& bew = *m_pBew;
    const COptimierung& opt = *m_pOpt;
    m_nF = !m_bSetzen ? slotwert::kUnmoeglich : opt.m_nSperrKosten;
    const char modus = TheBewertungsZustand().m_cModus;
    m_nDoppelPosition = 0;
    if (modus == 'D' && m_bSetzen) {
        m_nDoppelPosition = 3;
    } else if (bew.m_nStunde > 0) {
        const std::uint8_t flags = bew.Zeile()[static_cast<std::size_t>(bew.m_nStunde)].m_nFlags;
        if ((flags & CSlotWert::kErsteStunde) != 0) {
            m_nDoppelPosition = 1;
        } else if ((flags & CSlotWert::kZweiteStunde) != 0) {
            m_nDoppelPosition = 2;
        }
    }
    const int woche = zaehler.m_nGeplant;
    m_nDE = W(16, 2);
    m_nSD = W(17, 1);
    m_nAD2 = 0;
    if (woche > 2) {
        m_nAD1 = woche == 3 ? W(2, 2) : (W(2, 1) + W(2, 2)) / 8;
    } else {
        m_nDE = 2 * W(16, 2);
        m_nAD1 = W(2, 1);
        m_nAD2 = W(2, 1) / 4;
        if (woche < 2) m_nSD = 2 * W(17, 1);
    }
    const bool strengDoppel = (m_pFa->m_nCodes1 & CFa::kDoppelStreng) != 0;
    const bool mehrmals = (m_pUnt->m_nFlags2 & CUnt::kMehrmalsAmTag) != 0;
    if (strengDoppel || mehrmals) m_nDE = m_nSD = 2;
    const std::size_t saetze = m_pUnt->m_apFachTagZaehler.size();
    if (saetze > 40) {
        m_nDE /= 4;
        m_nSD /= 4;
    } else if (saetze > 20) {
        m_nDE /= 2;
        m_nSD /= 2;
    }
    m_nDEP = m_nDE;
    m_nSDP = m_nSD;
    const bool buchstabeD = (m_pUnt->m_nFlags & CUnt::kDoppelStrikt) != 0;
    const bool stufe33 = bew.GewichtStufe(33) == 5;
    const bool stufe34 = bew.GewichtStufe(34) == 5;
    if (!m_pUnt->m_apKla.empty()) {
        const bool weich = m_bSetzen && !opt.m_bStreng && m_nF != slotwert::kUnmoeglich;
        if (!m_bSetzen) m_nSDP = m_nDE + 2 * m_nSD;
        if (weich && saetze > 20) {
            m_nDEP = m_nDE + 30;
        } else if (!strengDoppel && !mehrmals) {
            m_nDEP = m_nDE + 200;
            if (stufe34 || stufe33 || buchstabeD) m_nDEP = weich ? m_nDE + 600 : slotwert::kUnmoeglich;
        }
    }
    // Without a swap level the blend keeps its full weights: the
    // distribution errors keep their raised points only with level 5 at
    // position 34 or for lessons with letter D.
    if (!buchstabeD && !stufe34) {
        m_nDEP = m_nDE;
        m_nSDP = m_nSD;
    }
}

void CFachVerteilung::SlotRegeln(int s)
{
    CBewertung& bew = *m_pBew;
    const CZrStunde& zr = *m_pRaster->GetStunde(s);
    const int periode = zr.m_nPeriode;
    const int gesamt = m_nFrueh + m_nSpaet;
    int wert = bew.Laufwert();
    if (gesamt > 0 && ((periode > kFvFrueh && m_nFrueh == 0) || (periode <= kFvFrueh && m_nSpaet == 0))) wert += kFvBereich;
    Melden(0, wert, s);
    const int grenze = m_pOpt->m_nGrenzStunde;
    if (grenze > 0 && (m_pFa->m_nCodes1 & CFa::kHauptfach) != 0) {
        if (periode > grenze) {
            wert += m_nBisGrenze * W(14, 1);
        } else if (gesamt > 0 && m_nNachGrenze == 0) {
            wert -= W(14, 2);
        }
        Melden(51, wert, s);
    }
    bew.SetLaufwert(wert);
    const int v = m_pFa->m_Zeitwunsch.Get(s);
    if (v > 3) {
        bew.SetLaufwert(bew.Laufwert() - (v - 3) * W(1, 1));
    } else if (v == 1) {
        bew.AddCost(s, m_nF, CBewertung::kGrundFachGrenze);
    } else if (v == 2 || v == 3) {
        bew.SetLaufwert(bew.Laufwert() + (4 - v) * W(1, 1));
    }
    Melden(52, bew.Laufwert(), s);
    const int eigen = bew.m_nStunde;
    const CZrStunde* eigenZr = m_pRaster->GetStunde(eigen);
    const bool hier = Stunden(s) > 0;
    const int tagStunden = zr.m_nTag < CFachTagZaehler::kTage ? m_pZ->m_aTage[zr.m_nTag].m_nStunden : 0;
    const bool doppelTag = zr.m_nTag < CFachTagZaehler::kTage && (m_pZ->m_aTage[zr.m_nTag].m_nMarke & kFvDoppelTag) != 0;
    if ((m_pUnt->m_nFlags & CUnt::kBloecke) != 0 && (m_nBlock <= 1 || !m_bSetzen)) {
        if (Stunden(zr.m_nVorher) == 0 && Stunden(zr.m_nNachher) == 0) {
            bew.SetLaufwert(bew.Laufwert() + m_nSDP);
        } else if (tagStunden <= 1) {
            bew.SetLaufwert(bew.Laufwert() - m_nSD);
        }
    } else {
        if (hier && !m_bSetzen && s != eigen) {
            int zusatz = m_nSD;
            if (eigenZr != nullptr && eigenZr->m_nHalbtag == zr.m_nHalbtag) zusatz += m_nDE;
            bew.SetLaufwert(bew.Laufwert() + zusatz);
        }
        if (tagStunden == 1) {
            PaarRegel(s);
        } else if (tagStunden == 0) {
            if (m_nBlock > 1) {
                if (!m_bSetzen && m_nDoppelPosition != 0) MaxDoppel(s);
            } else {
                EinzelRegel(s);
            }
        } else if (tagStunden == 2 && !doppelTag) {
            bew.SetLaufwert(bew.Laufwert() + m_nDEP);
        } else if (!(doppelTag && hier)) {
            bew.SetLaufwert(bew.Laufwert() + m_nDEP + m_nSD + m_nDE);
        }
    }
    Melden(8, bew.Laufwert(), s);
    const int w31 = W(3, 1);
    const auto perioden = [this](int p) {
        return p > 0 && static_cast<std::size_t>(p) < m_pZ->m_aPerioden.size() ? m_pZ->m_aPerioden[static_cast<std::size_t>(p)] : 0;
    };
    int spreizung = perioden(periode) * w31;
    if (perioden(zr.m_nVorPeriode) > 0 || perioden(zr.m_nNachPeriode) > 0) spreizung += w31 / 2;
    bew.SetLaufwert(bew.Laufwert() + spreizung);
    Melden(49, bew.Laufwert(), s);
    if (m_nDoppelPosition == 1 || m_nDoppelPosition == 2) {
        const std::uint8_t flags = bew.Zeile()[static_cast<std::size_t>(s)].m_nFlags;
        const bool spannen = (m_pZ->m_nFlags & CFachTagZaehler::kPausenUeber) != 0;
        bool passt = false;
        if (m_nDoppelPosition == 1) {
            passt = (flags & CSlotWert::kZweiteStunde) == 0 && (zr.m_nFlags & CZrZeiten::kLetzteHalbtag) == 0 &&
                    (spannen || (zr.m_nFlags & CZrZeiten::kZuNaechster) != 0);
        } else {
            passt = (flags & CSlotWert::kErsteStunde) == 0 && (zr.m_nFlags & CZrZeiten::kErsteHalbtag) == 0 &&
                    (spannen || (zr.m_nFlags & CZrZeiten::kZuVoriger) != 0);
        }
        if (!passt) {
            if (!m_bSetzen || m_pOpt->m_bStreng) {
                bew.AddCost(s, slotwert::kUnmoeglich, 6);
            } else {
                bew.SetLaufwert(bew.Laufwert() + kFvDoppelFehler);
            }
        }
    }
}

void CFachVerteilung::PaarRegel(int s)
{
    CBewertung& bew = *m_pBew;
    const CZrStunde& zr = *m_pRaster->GetStunde(s);
    const int eigen = bew.m_nStunde;
    const CZrStunde* eigenZr = m_pRaster->GetStunde(eigen);
    const bool hier = Stunden(s) > 0;
    if (m_nDoppelPosition == 0) {
        if (hier) {
            if (eigenZr == nullptr || eigenZr->m_nTag != zr.m_nTag || s == eigen) {
                EinzelRegel(s);
                return;
            }
            if (zr.m_nVorher != 0 && zr.m_nVorher == eigen) {
                VorigesPaar(s);
                return;
            }
            if (zr.m_nNachher != 0 && zr.m_nNachher == eigen) {
                NaechstesPaar(s);
                return;
            }
        } else {
            if (Stunden(zr.m_nVorher) > 0) {
                VorigesPaar(s);
                return;
            }
            if (Stunden(zr.m_nNachher) > 0) {
                NaechstesPaar(s);
                return;
            }
        }
    } else if (hier) {
        return;
    }
    bew.AddCost(s, m_nDEP, 8);
    EinzelRegel(s);
}

void CFachVerteilung::NaechstesPaar(int s)
{
    const CZrStunde& zr = *m_pRaster->GetStunde(s);
    const bool spannen = (m_pZ->m_nFlags & CFachTagZaehler::kPausenUeber) != 0;
    if ((zr.m_nFlags & CZrZeiten::kLetzteHalbtag) == 0 && (spannen || (zr.m_nFlags & CZrZeiten::kZuNaechster) != 0)) {
        MaxDoppel(s);
    } else {
        m_pBew->AddCost(s, m_nDEP, 8);
    }
}

void CFachVerteilung::VorigesPaar(int s)
{
    const CZrStunde& zr = *m_pRaster->GetStunde(s);
    const bool spannen = (m_pZ->m_nFlags & CFachTagZaehler::kPausenUeber) != 0;
    if ((zr.m_nFlags & CZrZeiten::kErsteHalbtag) == 0 && (spannen || (zr.m_nFlags & CZrZeiten::kZuVoriger) != 0)) {
        MaxDoppel(s);
    } else {
        m_pBew->AddCost(s, m_nDEP, 8);
    }
}

void CFachVerteilung::MaxDoppel(int s)
{
    if (m_pZ->m_nDoppelMax < m_pZ->m_nMarkierteTage + 1) m_pBew->AddCost(s, m_nSD + m_nDEP - m_nDE, 5);
}

void CFachVerteilung::EinzelRegel(int s)
{
    const CZrStunde& zr = *m_pRaster->GetStunde(s);
    const bool nachmittag = (zr.m_nFlags & CZrZeiten::kNachmittag) != 0;
    if ((m_pUnt->m_nFlags & CUnt::kNachmittagDoppel) != 0 && nachmittag &&
        ((m_bSetzen && m_nBlock <= 1) || (m_nDoppelPosition == 0 && !m_bSetzen))) {
        return;
    }
    const int eigen = m_pBew->m_nStunde;
    if (m_pZ->m_nMarkierteTage >= m_pZ->m_nDoppelMin) {
        const int tagStunden = zr.m_nTag < CFachTagZaehler::kTage ? m_pZ->m_aTage[zr.m_nTag].m_nStunden : 0;
        if (tagStunden == 1) {
            if (zr.m_nVorher != 0 && zr.m_nVorher == eigen) {
                VorigesPaar(s);
            } else if (zr.m_nNachher != 0 && zr.m_nNachher == eigen) {
                NaechstesPaar(s);
            }
        }
        return;
    }
    if (m_bSetzen && m_pOpt->m_nBlockLaenge > 2) return;
    if (!m_bSetzen && m_pZ->m_nMarkierteTage + (m_nWoche - m_nGesetzt) / 2 >= m_pZ->m_nDoppelMin &&
        m_pOpt->m_bManuell) {
        return;
    }
    m_pBew->AddCost(s, 2 * m_nSD + m_nDEP - m_nDE, 7);
}
