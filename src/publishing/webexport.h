#pragma once
// CWebExport: the upload worker of the web timetable server. It owns the
// HTTP request (export mode) and writes the tab-separated record lines of
// master data, lessons and substitutions into its post buffer, one line per
// record. Lines made from interchange records end with a tab after every
// field; lines made from formats (SY, TG0, LS, LE, CC, TT, TE) do not. A tab,
// line feed or carriage return inside a text of any line is sent as "^", so
// no text can start a record of its own.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/codepage.h"
#include "interfaces/webserver_http.h"

class CDatum;
class CElement;
class CImExSatz;
class CRaum;
class CUnt;

// One time slot of a lesson line: day yyyymmdd, start and end as
// hour * 100 + minute, state (0 normal, 2 free by the calendar), the
// coupling line's mark (1 with its flag 8) and the slot's text.
struct CWebUntSlot {
    int tag = 0;
    int start = 0;
    int ende = 0;
    int zustand = 0;
    int marke = 0;
    std::string text;
};

// One coupling line of a lesson over one date range.
struct CWebUntZeile {
    int nummer = 0;     // lesson number * 100 + coupling-line index
    int von = 0;        // yyyymmdd
    int bis = 0;
    int minuten = 0;    // 60 per weekly period, 30 less for a half last period
    std::string vordergrund;  // colours, empty without a pair of its own
    std::string hintergrund;
    std::string lehrer;
    std::string fach;
    std::vector<std::string> klassen;
    std::vector<std::string> studenten;
    std::vector<CWebUntSlot> slots;
};

// A substitution with what its SN lines need besides the record.
struct CWebVertretungsZeilen {
    std::string refA;
    std::string refB;
    std::vector<std::string> klassenUnt;  // classes of the replaced lesson's coupling line
    std::vector<std::string> klassenVtr;  // classes taking part in the substitution
};

class CWebExport {
public:
    // With `warten` the exchanges run off the calling thread (CImExHttp).
    CWebExport(std::string server, int port, Codepage cp, IWebWarten* warten = nullptr);

    [[nodiscard]] CImExHttp& Http() { return m_Http; }
    [[nodiscard]] const std::string& Buffer() const { return m_Http.Buffer(); }

    // The day range of substitution records (yyyymmdd, both ends included).
    void SetDatumsBereich(int von, int bis)
    {
        m_nVon = von;
        m_nBis = bis;
    }

    // The line of a master-data record; false for a kind without a line.
    bool WriteRecord(const CImExSatz& satz);
    // SN0 and its SN1/SN2 lines; false when the day lies outside the range.
    bool WriteVertretung(const CImExSatz& satz, const CWebVertretungsZeilen& zeilen);

    void WriteSchuljahr(const CDatum& von, const CDatum& bis);
    void WriteZeitrasterGroesse(int tage, int stunden);
    // LS, LE, CC, TT and TE lines of one coupling line over one range; slots
    // outside the range are left out.
    void WriteLessonLine(const CWebUntZeile& zeile);

private:
    void Append(std::string zeile) { m_Http.AppendLine(zeile); }

    CImExHttp m_Http;
    int m_nVon = 0;
    int m_nBis = 21001231;
};

// The school-year text: "%04d" within one calendar year, else "%04d/%02d".
std::string WebSchuljahrText(int startJahr, int endJahr);
// A colour as the server takes it: red * 65536 + green * 256 + blue.
std::string WebFarbe(std::uint32_t rgb);
// Lesson reference A of a substitution: "0" stays; a lesson found gives its
// number and the two-digit position of the replaced teacher (00 when the
// substitution names none or the teacher is not in the lesson); "-1" when
// the lesson is missing. `position` is from 0, -1 when not in the list.
std::string WebUntReferenzA(std::string_view nummer, bool gefunden, int position);
// Reference B of the linked substitution: "0" stays and a missing lesson
// gives "0"; a teacher not in the lesson's list appends "-1" to the number.
// `position` -2 stands for no teacher named.
std::string WebUntReferenzB(std::string_view nummer, bool gefunden, int position);

// ---- from the model (webexport_elemente.cpp) ----

// The interchange record of a room, subject, teacher, class, student or
// department; false for other kinds.
bool WebElementSatz(const CElement& element, CImExSatz& satz);
// A room is sent unless its time requests are -3 in every period.
[[nodiscard]] bool WebRaumSenden(const CRaum& raum);
// A lesson is sent unless it is inactive.
[[nodiscard]] bool WebUntSenden(const CUnt& unt);
// The coupling lines of a lesson over its validity within the range, empty
// positions skipped, each with the lesson's time slots on the school days.
std::vector<CWebUntZeile> WebUntZeilen(const CUnt& unt, const CDatum& von, const CDatum& bis);
