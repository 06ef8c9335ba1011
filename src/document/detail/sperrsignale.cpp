#include "document/detail/sperrsignale.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <climits>
#include <cstring>
#include <string>

namespace {

// A registered companion. The handler reads only slots whose state says
// registered; a slot is filled before it says so and says free before it is
// used again. This table is the whole state the handler needs: a signal
// handler can reach nothing but program-wide objects.
struct SperrSlot {
    std::atomic<int> zustand{0};  // 0 free, 1 being written, 2 registered
    std::array<char, PATH_MAX> pfad{};
};
static_assert(std::atomic<int>::is_always_lock_free);

constexpr std::size_t kSperrSlots = 4;  // the locks a program holds at once: the file's and a save target's

// Constant-initialised, so that the handler never meets it unmade.
constinit std::array<SperrSlot, kSperrSlots> sperrSlots{};

extern "C" void SperrenEntfernen(int signal)
{
    for (SperrSlot& slot : sperrSlots) {
        if (slot.zustand.load() == 2) ::unlink(slot.pfad.data());
    }
    // End by the signal as without this handler.
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    ::sigemptyset(&standard.sa_mask);
    ::sigaction(signal, &standard, nullptr);
    ::raise(signal);
}

void HandlerInstallieren()
{
    static const bool installiert = [] {
        for (const int signal : {SIGTERM, SIGINT}) {
            struct sigaction bisher {};
            if (::sigaction(signal, nullptr, &bisher) != 0 || bisher.sa_handler != SIG_DFL ||
                (bisher.sa_flags & SA_SIGINFO) != 0) {
                continue;
            }
            struct sigaction neu {};
            neu.sa_handler = SperrenEntfernen;
            ::sigemptyset(&neu.sa_mask);
            ::sigaddset(&neu.sa_mask, SIGTERM);
            ::sigaddset(&neu.sa_mask, SIGINT);
            neu.sa_flags = SA_RESETHAND;
            ::sigaction(signal, &neu, nullptr);
        }
        return true;
    }();
    (void)installiert;
}

}  // namespace

int SperrDateiAnmelden(const std::filesystem::path& sperre)
{
    const std::string& text = sperre.native();
    if (text.size() >= PATH_MAX) return -1;
    HandlerInstallieren();
    auto& slots = sperrSlots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        int frei = 0;
        if (!slots[i].zustand.compare_exchange_strong(frei, 1)) continue;
        std::memcpy(slots[i].pfad.data(), text.c_str(), text.size() + 1);
        slots[i].zustand.store(2);
        return static_cast<int>(i);
    }
    return -1;
}

void SperrDateiAbmelden(int slot)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= kSperrSlots) return;
    sperrSlots[static_cast<std::size_t>(slot)].zustand.store(0);
}
