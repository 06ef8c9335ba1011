#include "database/passwort.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace {

// The hashed input: the name's length, the name and the password, so that
// no two pairs of name and password give the same input.
std::string Eingabe(std::string_view passwort, std::string_view name)
{
    std::string eingabe = std::to_string(name.size());
    eingabe += ':';
    eingabe += name;
    eingabe += passwort;
    return eingabe;
}

void SodiumBereit()
{
    if (sodium_init() < 0) throw std::runtime_error("libsodium");
}

}  // namespace

std::string PasswordHash(std::string_view passwort, std::string_view name)
{
    if (passwort.empty()) return {};
    SodiumBereit();
    std::string eingabe = Eingabe(passwort, name);
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    const int ergebnis = crypto_pwhash_str(hash.data(), eingabe.data(), eingabe.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                           crypto_pwhash_MEMLIMIT_INTERACTIVE);
    sodium_memzero(eingabe.data(), eingabe.size());
    if (ergebnis != 0) throw std::runtime_error("crypto_pwhash_str");
    return hash.data();
}

bool PasswordPasst(std::string_view hash, std::string_view passwort, std::string_view name)
{
    if (hash.empty()) return passwort.empty();
    if (hash.size() >= crypto_pwhash_STRBYTES) return false;
    SodiumBereit();
    std::array<char, crypto_pwhash_STRBYTES> text{};
    hash.copy(text.data(), hash.size());
    std::string eingabe = Eingabe(passwort, name);
    const bool passt = crypto_pwhash_str_verify(text.data(), eingabe.data(), eingabe.size()) == 0;
    sodium_memzero(eingabe.data(), eingabe.size());
    return passt;
}
