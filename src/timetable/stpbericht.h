#pragma once
// CStpListenBericht: the base of the timetable formats printed as lists
// (91 occupancy statistics, 92 free periods, 94 subject hours). The report
// reads the chosen elements, the date range and the cells of the timetable
// from a layout engine it does not own; a report made by the catalogue
// holds its format and layout itself (Uebernehmen).

#include <functional>
#include <memory>
#include <string>

#include "report/bericht.h"

class CSchrift;
class CSeitenLayout;
class CStp;
class CStpEl;
class CStpLayout;
class CStpZelle;

class CStpListenBericht : public CBericht {
public:
    // The title is the format's text with " / " and the kind's name when
    // the first chosen element is a class, a teacher or a room.
    CStpListenBericht(CStpLayout& layout, int titelText, int titelZeile, const CSeitenLayout* seite,
                      const CSchrift* schrift);
    ~CStpListenBericht() override;

    // The report keeps the format and the layout alive (catalogue use).
    void Uebernehmen(std::unique_ptr<CStp> stp, std::unique_ptr<CStpLayout> layout);

    [[nodiscard]] CStpLayout& GetLayout() const { return *m_pLayout; }

protected:
    // The first day of the layout's range (the first school week's start
    // when the range starts on the school year's first day) and its last day.
    void BerichtsTageBestimmen();
    // Sets the layout's range to two day numbers, then ElementAufbauen.
    void SetZeitraum(int vonTag, int bisTag);
    // Forgets the layout's last built element and builds and fills the grid
    // of its element anew.
    void ElementAufbauen();
    // Makes each chosen element the layout's current element in turn and
    // hands it on, under the status bar's progress ("Tabellen aufbauen").
    void JedesElement(const std::function<void(CStpEl&)>& fn);
    // Whether the element's time requests make the cell unavailable to it.
    [[nodiscard]] static bool ZelleGesperrt(const CStpZelle& zelle, const CStpEl& element);

    CStpLayout* m_pLayout;
    int m_nErsterTag = 0;
    int m_nLetzterTag = 0;

private:
    std::unique_ptr<CStp> m_pEigenesStp;
    std::unique_ptr<CStpLayout> m_pEigenesLayout;
};

// The report of a list format (91, 92, 94) on the layout; null for other codes.
[[nodiscard]] std::unique_ptr<CStpListenBericht> ErstelleStpListenBericht(CStpLayout& layout,
                                                                        const CSeitenLayout* seite,
                                                                        const CSchrift* schrift);
