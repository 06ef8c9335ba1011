#pragma once
// The edit guard every editing path of the masks asks first, and what it
// needs of the shell: the main frame's command guard. The shell registers
// it; without it every command is allowed.

class IEditSperreDienste {
public:
    virtual ~IEditSperreDienste() = default;
    // The main frame's command guard (flags 3 for a field edit, 1 for a
    // processing step); false when it refused (after its own message).
    [[nodiscard]] virtual bool BefehlErlaubt(int flags) { return (void)flags, true; }
};

IEditSperreDienste& EditSperreDienste();
// Registers the shell's services (null: the defaults); returns the ones before.
IEditSperreDienste* SetEditSperreDienste(IEditSperreDienste* dienste);

// CheckEditLock flags.
inline constexpr int kSperreBefehle = 0x01;     // the command and optimisation checks
inline constexpr int kSperreVertretung = 0x02;  // the substitution-mode check
inline constexpr int kSperreOhnePeriode = 0x04; // skip the fixed-period check
// What is asked for.
inline constexpr int kSperreFeld = 1;
inline constexpr int kSperreVerarbeitung = 2;

// 0 when the edit (`was` 1) or processing step (`was` 2) is allowed, 1 when
// it is refused; every refusal shows exactly one message. The second
// argument is not read. The long name, "marked" flags 12018, 12164 and
// 12165 pass every check but that of a read-only document.
int CheckEditLock(int flags, int nichtGelesen, int was, int feldId);
