#pragma once
// CRahmenSicht: how a frame whose panes are no document views of their own
// hears the document's update hints. Registered with the document while it
// lives (or until Abmelden, when the document closes first); every hint goes
// to the frame's function.

#include <cstdint>
#include <functional>

#include "document/hdocansicht.h"

class CHDoc;

class CRahmenSicht final : public IHDocAnsicht {
public:
    CRahmenSicht(CHDoc& doc, std::function<void(std::uint32_t hint)> weiter);
    ~CRahmenSicht() override;
    CRahmenSicht(const CRahmenSicht&) = delete;
    CRahmenSicht& operator=(const CRahmenSicht&) = delete;

    void Abmelden();
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;

private:
    CHDoc& m_Doc;
    std::function<void(std::uint32_t)> m_fnWeiter;
    bool m_bAngemeldet = true;
};
