#pragma once
// The AutoInfo rules without thread or clock: which output an event makes
// due, the next due time of an interval rule, the minute of the day, and the
// time text of the AutoInfo settings page.

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "publishing/infoausgabe.h"

class CHApp;

// The main window's message that runs an automatic output; its wParam.
inline constexpr int kAutoInfoNachricht = 0x8014;
inline constexpr int kAutoInfoStatisch = 1;
inline constexpr int kAutoInfoMonitor = 2;

// The events of `CInfoAusgabe::AutoInfoCheck`.
enum EAutoInfoEreignis : int { kAutoInfoGespeichert = 1, kAutoInfoSchliessen = 2, kAutoInfoUhr = 4 };

// Minutes in a day.
inline constexpr int kAutoInfoTagMinuten = 1440;

// Local hour x 60 + minute of the time; -1 when it cannot be converted.
[[nodiscard]] int AutoInfoMinute(std::time_t zeit);

// The next due minute of an interval rule that fires at `minute`: an
// interval below a day wraps at midnight, a longer one is added as it is.
[[nodiscard]] int AutoInfoNaechsteFaelligkeit(int minute, int intervall);

// Whether the block's time rule or interval rule is on (the thread is
// needed).
[[nodiscard]] bool AutoInfoBrauchtUhr(const CInfoAusgabe::CAutoInfoBlock& block);

// A start at `minute`: an interval rule that is on with an interval above 0
// and a next due time before the minute is due next at minute + interval.
void AutoInfoFaelligkeitSetzen(CInfoAusgabe::CAutoInfoBlock& block, int minute);

// Whether the block's output is due for the event (saving, close request or
// the clock at `minute`). The clock updates last fired and next due, so each
// rule fires once per matching minute however often the minute is checked.
[[nodiscard]] bool AutoInfoBlockFaellig(CInfoAusgabe::CAutoInfoBlock& block, int ereignis, int minute);

// A signed number of the program settings (store 1): the profile's number
// reader gives 0 for a negative value, which would turn a stored "no time"
// (-1) into midnight. The default when the key is missing or no number.
[[nodiscard]] int AutoInfoZahlLesen(const CHApp& app, std::string_view abschnitt, std::string_view schluessel,
                                    int vorgabe);

// The question before an automatic output of the kind (1 static, else
// monitor).
[[nodiscard]] std::string_view AutoInfoFrage(int art);

// The time field: "%d:%02d" of the minutes, empty for -1 (and any other
// negative value).
[[nodiscard]] std::string AutoInfoZeitText(int minuten);
// Reads the time field: empty is -1; otherwise hours and minutes of digits
// only, separated by ':', hours below 24 and minutes below 60. Nothing for
// any other text.
[[nodiscard]] std::optional<int> AutoInfoZeitLesen(std::string_view text);

// Where a due automatic output goes: the main window queues it onto the
// interface thread, asks the question there when `fragen` is set and then
// runs its handler of message 0x8014 with the kind as wParam. Called from
// the interface thread and from the AutoInfo thread; it must return at once
// and never wait for the interface thread.
class IAutoInfoMelder {
public:
    virtual ~IAutoInfoMelder() = default;
    virtual void AutoInfoMelden(int art, bool fragen) = 0;
};
