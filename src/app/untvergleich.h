#pragma once
// CUntVergleich: the lesson comparison with a second running copy of the
// program. The copy whose lesson matrix starts it (the initiator) sends its
// matrix's options and gets the partner's headers back (request 57), then
// asks for the partner's cells one by one (request 58); the partner copy
// opens its side on the first request 57 and answers with its matrix. The
// texts travel through the main block's slot or blocks 2 (initiator) and 3
// (partner, kept until request 4). The matrix checks every text it
// receives; a refused one ends the exchange. Registered as the matrices' comparison
// (document/untvglmatrix.h); the timetable comparison hands it requests
// 57 and 58 and, while a lesson comparison runs, request 3.

#include <cstdint>
#include <functional>
#include <string>

#include "app/instanzlink.h"
#include "app/vglblock.h"
#include "document/untvglmatrix.h"

class CVergleich;

class CUntVergleich final : public IUntVergleich, public IVergleichsEmpfaenger {
public:
    // Main block of the lesson comparison (168 bytes).
    static constexpr std::size_t kBlockGroesse = 168;
    static constexpr std::size_t kAntwort = 8;
    static constexpr std::size_t kSchluessel1 = 160;
    static constexpr std::size_t kSchluessel2 = 164;
    // Requests of the comparison.
    static constexpr int kAustausch = 57;
    static constexpr int kZelle = 58;

    CUntVergleich(CInstanzLink& link, CVergleich& modus);
    ~CUntVergleich() override;
    CUntVergleich(const CUntVergleich&) = delete;
    CUntVergleich& operator=(const CUntVergleich&) = delete;

    // ---- The matrix's calls -------------------------------------------------
    int Starten(int modus, IUntVglMatrix& matrix) override;
    int Austauschen() override;
    std::string HoleZelle(int zeile, int spalte) override;
    void Beenden() override;
    void MatrixWeg(const IUntVglMatrix& matrix) override;
    void SetPartnerMatrix(IUntVglMatrix* matrix) override { m_pPartnerMatrix = matrix; }

    // ---- Partner side ---------------------------------------------------------
    // Opens the answering side: 0 done, -2 no block, -3 refused (the matrix
    // compares already, the block is open, no matrix answers, or another
    // comparison runs in this copy).
    int Oeffnen();
    int OeffnenAlsPartner() { return Oeffnen(); }
    // Requests 57 and 58, and 3 while a lesson comparison runs.
    int OnMessage(int code, std::int64_t wert) override;

    // ---- What the interface provides --------------------------------------------
    // The start dialog: true when a second copy was started.
    std::function<bool()> fnPartnerStarten;
    // The own main window comes to the front.
    std::function<void()> fnHauptfensterNachVorn;
    // Partner side without a registered matrix: the lesson matrix of this
    // copy (its window opened); null when there is none.
    std::function<IUntVglMatrix*()> fnMatrixOeffnen;

    [[nodiscard]] bool IsAktiv() const { return m_bAktiv; }
    [[nodiscard]] bool IsLink() const { return m_bLink; }
    [[nodiscard]] bool IsOffen() const { return m_bOffen; }

private:
    CVglHauptblock Block() { return {m_Link.Bloecke(), 1}; }
    int Start();
    void OnAustausch();
    void OnZelle();
    // The link ended or failed: the matrix leaves comparison mode.
    void Schliessen(bool matrixBenachrichtigen);

    CInstanzLink& m_Link;
    CVergleich& m_Modus;
    IUntVglMatrix* m_pMatrix = nullptr;         // the initiator's matrix
    IUntVglMatrix* m_pPartnerMatrix = nullptr;  // the matrix registered to answer
    IUntVglMatrix* m_pAntwortMatrix = nullptr;  // the matrix answering now
    bool m_bAktiv = false;
    bool m_bLink = false;   // this copy answers as partner
    bool m_bOffen = false;  // block 1 is this comparison's
};
