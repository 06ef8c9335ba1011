#pragma once
// One run of a school's interface library: the interchange record the
// library works on through ImExPluginCallback, made before the library's
// function is called and gone when it returns (which commits the last
// imported kind). The run is a part of the current school while it lasts,
// so the callback, which gets no context of its own, finds it there.

#include <cstdint>
#include <memory>
#include <span>

#include "interfaces/imexplugin.h"

class CImExSatz;

class CImExPluginLauf {
public:
    // `kurseAnlegen`: a course choice whose course is missing makes the
    // course lesson.
    explicit CImExPluginLauf(bool kurseAnlegen);
    ~CImExPluginLauf();
    CImExPluginLauf(const CImExPluginLauf&) = delete;
    CImExPluginLauf& operator=(const CImExPluginLauf&) = delete;

    [[nodiscard]] CImExSatz& Satz() { return *m_pSatz; }
    // An import or delete has run: the document is to be saved.
    [[nodiscard]] bool HatGeaendert() const { return m_bGeaendert; }
    void SetGeaendert() { m_bGeaendert = true; }

    // The run of this thread's current school; null outside a run.
    static CImExPluginLauf* Aktuell();

private:
    std::unique_ptr<CImExSatz> m_pSatz;
    CImExPluginLauf* m_pVorher = nullptr;
    bool m_bGeaendert = false;
};

// One operation of the library on the run's record. `kopf` and `puffer` are
// the header and the buffer as large as they say they are (empty for none).
// Every offset, count and capacity is checked against them: what would
// reach outside answers -2.
std::int32_t PluginOperation(CImExPluginLauf& lauf, std::uint32_t op, std::span<std::uint8_t> kopf,
                             std::span<std::uint8_t> puffer);

extern "C" {
// The callback handed to the library: the operation on the current run;
// -1 outside a run and for unknown operations.
std::int32_t ImExPluginCallback(std::uint32_t op, ImExPluginHeader* header, ImExPluginBuffer* buffer);
}
