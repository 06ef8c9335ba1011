#pragma once
// A view of the current document that records the hints reaching it.

#include <cstdint>
#include <vector>

#include "document/hdoc.h"
#include "document/hdocansicht.h"

class CHinweisSicht final : public IHDocAnsicht {
public:
    CHinweisSicht() { CHDoc::GetAktuell()->AddView(this); }
    ~CHinweisSicht() override { CHDoc::GetAktuell()->RemoveView(this); }
    CHinweisSicht(const CHinweisSicht&) = delete;
    CHinweisSicht& operator=(const CHinweisSicht&) = delete;
    void OnUpdate(IHDocAnsicht*, std::uint32_t hint, void*) override { hints.push_back(hint); }
    std::vector<std::uint32_t> hints;
};
