#pragma once
// The class a class was in the previous school year: the class named by its
// previous-year name.

class CKla;

// The class of the class's previous-year name (exact short name); null
// when the name is empty or names no class.
[[nodiscard]] CKla* VorjahresKlasse(const CKla& kla);
