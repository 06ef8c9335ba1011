#pragma once
// CUzeitPruefer: the element side of every placement. The lesson's placement
// code runs it for each element of a placement entry when the lesson enters
// or leaves a slot: it keeps the element's slot record, day word and
// counters in step and decides, when another lesson already holds the slot,
// whether that is a real collision. Registered with the model as its
// optimiser services, it replaces the plain cell bookkeeping.

#include <cstdint>

#include "model/optimiererdienste.h"

class CStpEl;
class CUnt;
struct CStpElSlot;
struct CUntRaumZeile;
struct CUntStd;
struct CZrStunde;

class CUzeitPruefer {
public:
    // Caller's flags.
    static constexpr int kGesetzt = 0x01;          // the entry counts as a placed period
    static constexpr int kOhneKollision = 0x08;    // no collision handling
    static constexpr int kFixLoeschen = 0x10;      // clear the record's fixing bits first
    static constexpr int kLehrerIgnorieren = 0x800;
    static constexpr int kRaumIgnorieren = 0x1000;

    // Fills the members; without an entry the lesson's entry at the slot.
    void Init(CStpEl* element, CUnt& unt, int stunde, CUntStd* std, CUntRaumZeile* zeile, int flags);
    // Clears every member; kind ' '.
    void Reset();
    void Enter();
    // Takes the lesson out of the record; true when it held it.
    bool Remove();
    void CheckCollision();

    [[nodiscard]] char GetArt() const { return m_cArt; }
    int m_nReserviert = 0;  // elements whose closed slot the lesson entered

private:
    void Nimmt();
    void Geaendert(bool zaehlen, int delta);

    CStpEl* m_pElement = nullptr;
    char m_cArt = ' ';
    int m_nStunde = 0;
    CUntStd* m_pStd = nullptr;
    CUntRaumZeile* m_pZeile = nullptr;
    int m_nFlags = 0;
    const CZrStunde* m_pZr = nullptr;
    CStpElSlot* m_pSlot = nullptr;
    CUnt* m_pUnt = nullptr;
    std::uint32_t* m_pTag = nullptr;
};

// The placement checker of the current optimiser context (optimiser/optkontext.h).
CUzeitPruefer& TheUzeitPruefer();

// The checker as the model's optimiser services.
class COptimiererDienste final : public IOptimiererDienste {
public:
    void Verfolgen(CStpEl& element, CUnt& unt, int stunde, CUntStd& std, int zeile, int flags) override;
    int Pruefen(CStpEl& element, CUnt& unt, int stunde, CUntStd& std) override;
    void PlanungsZaehler(CUnt& unt, int stunde, int delta) override;
    [[nodiscard]] CUnt* AktuellerUnt() const override;
    // While the room optimisation marks refused chain rooms.
    [[nodiscard]] bool KollisionsMarkierung() const override;
    [[nodiscard]] bool TraegtEin() const override { return true; }
    int RecalcStp(int flags) override;
    void StrukturenVorbereiten() override;
    void StrukturenZuruecksetzen() override;
    void ElementNeuBerechnen(CStpEl& element) override;
    void BewertungZuruecksetzen() override;
};

// Registers the checker with the model; returns the services registered
// before.
IOptimiererDienste* OptimiererAnmelden();
