#pragma once
// CStpBericht: the report of a print job of a timetable window. It knows
// the layout it prints; its pages are drawn by the window's print class
// (CStpDis), so it builds no lines of its own; a list format (numbers
// above 1000) builds its fixed list. Its build step names the report after
// the format.

#include <memory>

#include "report/bericht.h"

class CStpLayout;

class CStpBericht final : public CBericht {
public:
    // Over the format's page layout with the legend font (format numbers
    // below 90) or the base font; the title font is the format's title
    // font, the title its short name (empty in the Light mode).
    explicit CStpBericht(CStpLayout& layout);

    [[nodiscard]] CStpLayout& GetLayout() const { return m_Layout; }

    void Aufbauen() override;
    void Abschliessen() override {}

private:
    CStpLayout& m_Layout;
};
