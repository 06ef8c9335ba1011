#pragma once
// The events a grid reports while the user works in it, with the in/out
// parameters (cancel flags, sort order, new positions, key codes) the
// handlers may change. Every function does nothing unless overridden; the
// widget turns them into signals, tests record them.

class IGridEreignisse {
public:
    virtual ~IGridEreignisse() = default;

    virtual void VorMausDruck(short /*taste*/, short /*shift*/, float /*x*/, float /*y*/, bool& /*abbrechen*/) {}
    virtual void VorZellwechsel(int /*alteZeile*/, int /*alteSpalte*/, int /*neueZeile*/, int /*neueSpalte*/,
                                bool& /*abbrechen*/) {}
    virtual void NachZellwechsel(int /*alteZeile*/, int /*alteSpalte*/, int /*neueZeile*/, int /*neueSpalte*/) {}
    virtual void VorSortieren(int /*spalte*/, short& /*ordnung*/) {}
    virtual void NachSortieren(int /*spalte*/, short& /*ordnung*/) {}
    virtual void VorSpaltenZug(int /*spalte*/, int& /*position*/) {}
    virtual void NachSpaltenZug(int /*spalte*/, int& /*position*/) {}
    virtual void NachGroesse(int /*zeile*/, int /*spalte*/) {}
    virtual void VorBearbeiten(int /*zeile*/, int /*spalte*/, bool& /*abbrechen*/) {}
    virtual void BeginnBearbeiten(int /*zeile*/, int /*spalte*/, bool& /*abbrechen*/) {}
    virtual void PruefeBearbeitung(int /*zeile*/, int /*spalte*/, bool& /*abbrechen*/) {}
    virtual void NachBearbeiten(int /*zeile*/, int /*spalte*/) {}
    virtual void TasteBearbeiten(int /*zeile*/, int /*spalte*/, short& /*taste*/, short /*shift*/) {}
    // The editor's text changed while the user types (or picks from its list).
    virtual void BearbeitungGeaendert(int /*zeile*/, int /*spalte*/) {}
    virtual void VorZeilenZug(int /*zeile*/, int& /*position*/) {}
    virtual void NachZeilenZug(int /*zeile*/, int& /*position*/) {}
    virtual void Klick() {}
    virtual void Doppelklick() {}
    virtual void TasteRunter(short& /*taste*/, short /*shift*/) {}
    virtual void TasteHoch(short& /*taste*/, short /*shift*/) {}
    virtual void MausRunter(short /*taste*/, short /*shift*/, float /*x*/, float /*y*/) {}
    virtual void MausHoch(short /*taste*/, short /*shift*/, float /*x*/, float /*y*/) {}
    virtual void ZiehenFertig(int& /*wirkung*/) {}
};
