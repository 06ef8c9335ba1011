#include "app/untvergleich.h"

#include <chrono>
#include <optional>
#include <thread>

#include "app/vergleich.h"
#include "base/logdatei.h"

CUntVergleich::CUntVergleich(CInstanzLink& link, CVergleich& modus) : m_Link(link), m_Modus(modus) {}

CUntVergleich::~CUntVergleich()
{
    // At the end of the program the matrices may be gone already.
    m_pMatrix = nullptr;
    m_pAntwortMatrix = nullptr;
    Beenden();
}

// ---- Initiator ----------------------------------------------------------------

int CUntVergleich::Starten(int modus, IUntVglMatrix& matrix)
{
    if (modus != kStarten) {
        Beenden();
        return 0;
    }
    if (m_Modus.SetModus(CVergleich::kUnterricht, 1) != 0) return -1;
    m_pMatrix = &matrix;
    const int ergebnis = Start();
    if (ergebnis != 0) {
        // A comparison that did not start leaves nothing running.
        m_pMatrix = nullptr;
        Beenden();
        if (m_Modus.Modus() == CVergleich::kUnterricht) m_Modus.SetModus(CVergleich::kKeiner, 0);
    }
    return ergebnis;
}

int CUntVergleich::Start()
{
    FreeVglBlock(m_Link.Bloecke(), 1);
    if (CreateVglSharedMemory(m_Link.Bloecke(), 1, kBlockGroesse) == nullptr) return -2;
    m_bOffen = true;
    if (m_Link.FindPartner() == 0) {
        if (!fnPartnerStarten || !fnPartnerStarten()) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        for (int i = 0; i < 20 && m_Link.FindPartner(2000) == 0; ++i) {
        }
        if (fnHauptfensterNachVorn) fnHauptfensterNachVorn();
    }
    if (Austauschen() != 0) return -1;
    if (fnHauptfensterNachVorn) fnHauptfensterNachVorn();
    m_bAktiv = true;
    return 0;
}

int CUntVergleich::Austauschen()
{
    CVglHauptblock block = Block();
    if (!m_bOffen || m_pMatrix == nullptr || !block.Da()) return -2;
    block.SetInt(kAntwort, -1);
    if (!CVglBlock::PutText(block, 2, m_pMatrix->GetOptionenText())) return -1;
    m_Link.Senden(kAustausch, 0);
    FreeVglBlock(m_Link.Bloecke(), 2);
    block = Block();
    if (block.Int(kAntwort) == -1) {
        m_Link.Post();
        return -1;
    }
    const std::optional<std::string> koepfe = CVglBlock::GetText(block, 3);
    FreeVglBlock(m_Link.Bloecke(), 3);
    m_Link.Senden(CInstanzLink::kFertig, 0);
    if (!koepfe || m_pMatrix == nullptr || !m_pMatrix->MergeKoepfeText(*koepfe)) {
        // A partner that answers with something else is no lesson matrix
        // of this program: the link ends.
        WriteLogLine("CUntVergleich: header text of the partner refused");
        m_Link.Post();
        return -1;
    }
    return 0;
}

std::string CUntVergleich::HoleZelle(int zeile, int spalte)
{
    CVglHauptblock block = Block();
    if (!m_bOffen || m_bLink || !block.Da()) return {};
    block.SetInt(kAntwort, -1);
    block.SetInt(kSchluessel1, zeile);
    block.SetInt(kSchluessel2, spalte);
    m_Link.Senden(kZelle, 0);
    block = Block();
    if (block.Int(kAntwort) == -1) return {};
    const std::optional<std::string> text = CVglBlock::GetText(block, 3);
    FreeVglBlock(m_Link.Bloecke(), 3);
    m_Link.Senden(CInstanzLink::kFertig, 0);
    // The matrix reads the text whole and leaves the cell empty when it
    // does not hold one.
    return text.value_or(std::string());
}

void CUntVergleich::Beenden()
{
    if (m_bAktiv || m_bLink) m_Link.Post();
    Schliessen(false);
}

void CUntVergleich::MatrixWeg(const IUntVglMatrix& matrix)
{
    if (m_pPartnerMatrix == &matrix) m_pPartnerMatrix = nullptr;
    if (m_pMatrix != &matrix && m_pAntwortMatrix != &matrix) return;
    // The window went without ending the comparison: the link ends, the
    // matrix is not touched any more.
    if (m_pMatrix == &matrix) m_pMatrix = nullptr;
    if (m_pAntwortMatrix == &matrix) m_pAntwortMatrix = nullptr;
    Beenden();
}

void CUntVergleich::Schliessen(bool matrixBenachrichtigen)
{
    IUntVglMatrix* matrix = m_bLink ? m_pAntwortMatrix : m_pMatrix;
    const bool warOffen = m_bOffen;
    m_bAktiv = false;
    m_bLink = false;
    m_bOffen = false;
    m_pMatrix = nullptr;
    m_pAntwortMatrix = nullptr;
    if (warOffen) {
        FreeVglBlock(m_Link.Bloecke(), 1);
        FreeVglBlock(m_Link.Bloecke(), 2);
        FreeVglBlock(m_Link.Bloecke(), 3);
        if (m_Modus.Modus() == CVergleich::kUnterricht) m_Modus.SetModus(CVergleich::kKeiner, 0);
    }
    // Last: the matrix may end its side through Beenden, which finds
    // nothing left to do.
    if (matrixBenachrichtigen && matrix != nullptr) matrix->EndVergleich();
}

// ---- Answering copy -----------------------------------------------------------

int CUntVergleich::Oeffnen()
{
    IUntVglMatrix* matrix = m_pPartnerMatrix;
    if (matrix == nullptr && fnMatrixOeffnen) matrix = fnMatrixOeffnen();
    if (m_bOffen || (matrix != nullptr && matrix->IsVergleich())) return -3;
    if (matrix == nullptr) {
        WriteLogLine("CUntVergleich: no lesson matrix to answer the partner");
        return -3;
    }
    // Another comparison running in this copy would answer requests of
    // both kinds over one block: the side stays closed and its block is
    // not touched.
    if (m_Modus.SetModus(CVergleich::kUnterricht, 1) != 0) return -3;
    // The initiator's request brought its block 1 along; this side takes
    // it as its own.
    if (CreateVglSharedMemory(m_Link.Bloecke(), 1, kBlockGroesse) == nullptr) {
        m_Modus.SetModus(CVergleich::kKeiner, 0);
        return -2;
    }
    m_pAntwortMatrix = matrix;
    m_bOffen = true;
    m_bAktiv = true;
    m_bLink = true;
    return 0;
}

int CUntVergleich::OnMessage(int code, std::int64_t /*wert*/)
{
    switch (code) {
    case CInstanzLink::kEnde:
        if (!m_bOffen) return 0;
        Schliessen(true);
        return 1;
    case kAustausch:
        if (!m_bLink && Oeffnen() != 0) return 1;
        OnAustausch();
        return 1;
    case kZelle:
        if (m_bLink) OnZelle();
        return 1;
    default: return 0;
    }
}

void CUntVergleich::OnAustausch()
{
    CVglHauptblock block = Block();
    block.SetInt(kAntwort, 0);
    const std::optional<std::string> optionen = CVglBlock::GetText(block, 2);
    FreeVglBlock(m_Link.Bloecke(), 2);
    if (!optionen || m_pAntwortMatrix == nullptr || !m_pAntwortMatrix->SetOptionenText(*optionen)) {
        // Unanswered: the initiator ends the link.
        WriteLogLine("CUntVergleich: options text of the partner refused");
        block.SetInt(kAntwort, -1);
        return;
    }
    FreeVglBlock(m_Link.Bloecke(), 3);
    if (!CVglBlock::PutText(block, 3, m_pAntwortMatrix->GetKoepfeText())) block.SetInt(kAntwort, -1);
}

void CUntVergleich::OnZelle()
{
    CVglHauptblock block = Block();
    block.SetInt(kAntwort, 0);
    const std::string text =
        m_pAntwortMatrix != nullptr ? m_pAntwortMatrix->GetZellText(block.Int(kSchluessel1), block.Int(kSchluessel2)) : std::string();
    FreeVglBlock(m_Link.Bloecke(), 3);
    if (!CVglBlock::PutText(block, 3, text)) block.SetInt(kAntwort, -1);
}
