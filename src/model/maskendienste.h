#pragma once
// What the model asks of the views manager: after the time grid changed,
// the time-request masks save their state and close. The views manager
// registers itself; without one there are no masks to close.

class IMaskenDienste {
public:
    virtual ~IMaskenDienste() = default;
    virtual void CloseZwMasks() {}
};

// The registered views manager, or null.
IMaskenDienste* GetMaskenDienste();
void SetMaskenDienste(IMaskenDienste* dienste);
