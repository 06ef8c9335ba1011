#include "report/berichtablauf.h"

#include "report/bericht.h"

CBerichtAblauf::CBerichtAblauf() = default;
CBerichtAblauf::~CBerichtAblauf() = default;

CBericht* CBerichtAblauf::SetBericht(std::unique_ptr<CBericht> bericht)
{
    m_pBericht.reset();
    m_pBericht = std::move(bericht);
    return m_pBericht.get();
}

std::unique_ptr<CBericht> CBerichtAblauf::BerichtAbgeben() { return std::move(m_pBericht); }

bool CBerichtAblauf::Ausfuehren(IBerichtGeraet& geraet, bool vorschau)
{
    if (!m_pBericht) return false;
    CBericht& bericht = *m_pBericht;
    // The end of every print empties the list: each job builds it again.
    bericht.Erstellen();
    if (bericht.m_nHtmlModus != 0) {
        geraet.HtmlSchreiben(bericht);
        bericht.m_bKeinDruck = true;
    }
    geraet.Vorbereiten(bericht);
    bool gestartet = bericht.m_nHtmlModus == 0 && !bericht.m_bKeinDruck;
    if (gestartet && !vorschau) gestartet = geraet.Dialog(bericht, bericht.GetDirekt() != 0);
    bericht.SetAbgebrochen(gestartet ? 0 : 1);
    if (gestartet) {
        geraet.Beginnen(bericht);
        const int seiten = geraet.SeitenZahl(bericht);
        for (int seite = 1; seite <= seiten; ++seite) geraet.Seite(bericht, seite);
    }
    geraet.Beenden(bericht);
    return gestartet;
}

void CBerichtAblauf::PreviewBeendet()
{
    if (m_bAutoClose == 0) return;
    if (m_bDruckAusVorschau != 0) {
        m_bSchliessenAusstehend = true;
        return;
    }
    if (m_Schliessen) m_Schliessen();
}

void CBerichtAblauf::DruckBeendet()
{
    m_bDruckAusVorschau = 0;
    if (!m_bSchliessenAusstehend) return;
    m_bSchliessenAusstehend = false;
    if (m_Schliessen) m_Schliessen();
}
