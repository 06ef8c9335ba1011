#include "base/schuljahrbasis.h"

namespace {
CSchuljahrBasis& LeeresSchuljahr()
{
    static CSchuljahrBasis leer;
    return leer;
}
SchuljahrQuelle g_pQuelle = nullptr;
}  // namespace

CZeitbereichListe::CZeitbereichListe(const CZeitbereichListe& other) : std::vector<std::unique_ptr<CZeitbereich>>()
{
    reserve(other.size());
    for (const auto& bereich : other) {
        push_back(bereich != nullptr ? std::make_unique<CZeitbereich>(*bereich) : nullptr);
    }
}

CZeitbereichListe& CZeitbereichListe::operator=(const CZeitbereichListe& other)
{
    if (this != &other) {
        CZeitbereichListe kopie(other);
        swap(kopie);
    }
    return *this;
}

CSchuljahrBasis::~CSchuljahrBasis()
{
    m_pAktuellerBereich = nullptr;
    m_apZeitbereiche.clear();
}

CDatum CSchuljahrBasis::GetEnde()
{
    if (m_Ende.GetTag() <= m_Beginn.GetTag()) {
        m_Ende = m_Beginn;
        m_Ende.AddTage(300);
    }
    return m_Ende;
}

const CSjTag* CSchuljahrBasis::GetTagRecord(int n) const
{
    const int beginn = m_Beginn.GetTag();
    if (n < beginn || n > m_Ende.GetTag()) return nullptr;
    const auto index = static_cast<std::size_t>(n - beginn);
    return index < m_aKalender.size() ? &m_aKalender[index] : nullptr;
}

void CSchuljahrBasis::VergleicheMitAktuellem(CZeitbereich& bereich) const
{
    constexpr std::uint16_t kVergleich = CZeitbereich::kSelbst | CZeitbereich::kGemeinsam | CZeitbereich::kMehr;
    constexpr std::uint16_t kAktVergleich =
        CZeitbereich::kAktSelbst | CZeitbereich::kAktGemeinsam | CZeitbereich::kAktMehr;
    if (m_pAktuellerBereich == nullptr) {
        // No current range: every range is in force.
        bereich.m_wFlags |= CZeitbereich::kImAktuellen | CZeitbereich::kAktGemeinsam;
        return;
    }
    bereich.CompareDays(m_pAktuellerBereich);
    std::uint16_t flags = bereich.m_wFlags;
    flags = static_cast<std::uint16_t>((flags & ~kAktVergleich) | ((flags & kVergleich) << 3));
    if ((flags & CZeitbereich::kGemeinsam) != 0) {
        flags |= CZeitbereich::kImAktuellen;
    } else {
        flags &= static_cast<std::uint16_t>(~CZeitbereich::kImAktuellen);
    }
    bereich.m_wFlags = flags;
}

int CSchuljahrBasis::UpdateZeitraeume()
{
    for (const auto& bereich : m_apZeitbereiche) {
        const bool vorher = (bereich->m_wFlags & CZeitbereich::kImAktuellen) != 0;
        bereich->m_wFlags &= static_cast<std::uint16_t>(~(CZeitbereich::kVerlassen | CZeitbereich::kBetreten));
        VergleicheMitAktuellem(*bereich);
        const bool jetzt = (bereich->m_wFlags & CZeitbereich::kImAktuellen) != 0;
        if (jetzt && !vorher) bereich->m_wFlags |= CZeitbereich::kBetreten;
        if (!jetzt && vorher) bereich->m_wFlags |= CZeitbereich::kVerlassen;
    }
    return static_cast<int>(m_apZeitbereiche.size());
}

void CSchuljahrBasis::CompareZeitraeume(const CZeitbereich* bereich)
{
    for (const auto& eintrag : m_apZeitbereiche) eintrag->CompareDays(bereich);
}

void CSchuljahrBasis::DeleteZeitraeume()
{
    for (auto& bereich : m_apZeitbereiche) {
        bereich->ClearTeilbereiche();
        bereich.reset();
    }
    m_apZeitbereiche.clear();
}

CSchuljahrBasis& AktuellesSchuljahr()
{
    CSchuljahrBasis* schuljahr = RegistriertesSchuljahr();
    return schuljahr != nullptr ? *schuljahr : LeeresSchuljahr();
}

CSchuljahrBasis* RegistriertesSchuljahr() { return g_pQuelle != nullptr ? g_pQuelle() : nullptr; }

void SetSchuljahrQuelle(SchuljahrQuelle quelle) { g_pQuelle = quelle; }
