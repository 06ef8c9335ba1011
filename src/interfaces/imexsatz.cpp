// The record's kinds, fields and options.

#include "interfaces/imexsatz.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>

#include "base/datum.h"
#include "base/textrand.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/untliste.h"

namespace {

// The model list a kind walks ('U' the lesson list, 0 none) and the fields
// a pass presets.
struct SSatzArt {
    char liste;
    int felder;
};

constexpr int kArtMaske = 0xFFF;
constexpr int kLetzteArt = 32;
constexpr int kFelderOhneArt = 20;

constexpr std::array<SSatzArt, kLetzteArt + 1> kSatzArten{{
    {0, kFelderOhneArt},
    {'R', 40}, {'F', 40}, {'L', 52}, {'K', 40}, {'U', 48}, {'M', 40}, {'=', 40}, {'H', 40},
    {'G', 40}, {'T', 40}, {'U', 40}, {0, 20}, {0, 40}, {0, 40}, {'L', 40}, {0, 20},
    {0, 20}, {'S', 20}, {0, 20}, {'W', 20}, {0, 20}, {0, 30}, {0, 20}, {'T', 40},
    {'L', 52}, {'K', 40}, {'R', 40}, {'F', 40}, {0, 30}, {0, 20}, {0, 20}, {0, 20},
}};

}  // namespace

CImExSatz::CImExSatz() : CImExSatz(0) {}

CImExSatz::CImExSatz(int art) : CImExSatz(art, 1) {}

CImExSatz::CImExSatz(int art, int autoCommit) : m_bAutoCommit(autoCommit)
{
    m_aFelder.resize(kFelderOhneArt);
    SetSatzArt(art);
}

CImExSatz::~CImExSatz()
{
    if (m_bAutoCommit != 0) CommitKind();
}

void CImExSatz::CopyTo(CImExSatz& ziel) const
{
    ziel.m_nArt = m_nArt;
    ziel.m_nZeilenArt = m_nZeilenArt;
    ziel.m_strZeile = m_strZeile;
    ziel.m_aFelder = m_aFelder;
    ziel.m_aSuchModus = m_aSuchModus;
    ziel.m_nOptionen = m_nOptionen;
    ziel.m_pElListe = m_pElListe;
    ziel.m_pUntListe = m_pUntListe;
    ziel.m_nPos = m_nPos;
    ziel.m_nSub1 = m_nSub1;
    ziel.m_nSub2 = m_nSub2;
    ziel.m_nSchritt = m_nSchritt;
    ziel.m_nSub3 = m_nSub3;
    ziel.m_pUnt = m_pUnt;
    ziel.m_strUntSchluessel = m_strUntSchluessel;
    ziel.m_pAktuell = m_pAktuell;
    ziel.m_apElemente = m_apElemente;
    ziel.m_bGeaendert = 0;
    ziel.m_bElListeGeaendert = false;
    ziel.m_bUntListeGeaendert = false;
    ziel.m_bBandBedGeaendert = false;
    ziel.m_bAutoCommit = 0;
}

int CImExSatz::GetSatzArt(int ganz) const { return ganz != 0 ? m_nArt : m_nArt & kArtMaske; }

int CImExSatz::SetSatzArt(int art)
{
    const int neu = art & kArtMaske;
    const int gueltig = neu >= 1 && neu <= kLetzteArt ? neu : 0;
    if (gueltig != (m_nArt & kArtMaske) && m_bAutoCommit != 0) CommitKind();
    m_nArt = gueltig != 0 ? art : 0;
    const SSatzArt& eintrag = kSatzArten[static_cast<std::size_t>(gueltig)];
    if (eintrag.liste == 'U') {
        m_pUntListe = dynamic_cast<CUntListe*>(TheDaten().GetListe('U'));
    } else {
        m_pElListe = eintrag.liste != 0 ? TheDaten().GetListe(eintrag.liste) : nullptr;
    }
    m_aFelder.resize(static_cast<std::size_t>(eintrag.felder));
    ResetPos();
    return 0;
}

bool CImExSatz::IsValid() const { return (m_nArt & kArtMaske) != 0 && !m_strZeile.empty() && !GetFeld(0).empty(); }

int CImExSatz::GetFeldAnzahl() const { return (m_nArt & kArtMaske) == 0 ? -1 : static_cast<int>(m_aFelder.size()); }

void CImExSatz::Reset()
{
    ClearFelder();
    SetSatzArt(0);
    m_strZeile.clear();
}

void CImExSatz::ClearFelder()
{
    if (m_bFelderBehalten != 0) return;
    for (std::string& feld : m_aFelder) feld.clear();
    m_apElemente.fill(nullptr);
}

bool CImExSatz::IsFlagI() const { return GetFeld(CElFeld::Flags).find('I') != std::string::npos; }

void CImExSatz::ClearPending()
{
    m_bGeaendert = 0;
    m_bElListeGeaendert = false;
    m_bUntListeGeaendert = false;
}

void CImExSatz::ResetPos()
{
    m_nPos = kVorAnfang;
    m_nSub1 = -1;
    m_nSub2 = -1;
    m_nSub3 = -1;
    m_nSchritt = 1;
}

void CImExSatz::SetStartPos(int position, int sub1, int sub3)
{
    // The next step moves to the position.
    m_nPos = position - 1;
    m_nSub1 = static_cast<std::int16_t>(sub1);
    m_nSub3 = static_cast<std::int16_t>(sub3);
}

int CImExSatz::WalkEnde()
{
    m_nPos = kEnde;
    return 1;
}
