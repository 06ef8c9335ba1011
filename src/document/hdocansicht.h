#pragma once
// IHDocAnsicht: a view of the document. The shell's views implement it and
// register with the document (CHDoc::AddView); the document's update of all
// views hands every view but the sender a hint bit mask and an optional
// object (0x2000 lessons changed, 0x8000 before all windows close, ...).

#include <cstdint>

class IHDocAnsicht {
public:
    // The views whose hints others tell apart.
    enum class AnsichtsArt { Andere, AlleStammdaten, LehrerVorschlag };

    virtual ~IHDocAnsicht() = default;
    virtual void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) = 0;
    [[nodiscard]] virtual AnsichtsArt GetAnsichtsArt() const { return AnsichtsArt::Andere; }
};
