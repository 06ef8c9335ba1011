#pragma once
// Writer locks that go with the program when it is ended by SIGTERM or
// SIGINT: a held lock's companion is registered here, and the handler of
// those signals removes every registered companion before the program ends
// by the signal as it would without the handler. (A kill -9 still leaves the
// companion; the next taker recognises it as left by an ended program.)
// The handler is installed at the first registration, and only for a signal
// whose disposition is still the default one, so that a signal ignored or
// handled otherwise stays so.

#include <filesystem>

// Registers the companion; the slot to hand to SperrDateiAbmelden, -1 when
// every slot is taken or the path is too long (the companion then stays
// behind on those signals, as it did before).
int SperrDateiAnmelden(const std::filesystem::path& sperre);
void SperrDateiAbmelden(int slot);
