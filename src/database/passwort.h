#pragma once
// Passwords of the database users. The User table keeps a salted slow hash
// (Argon2id, as its own text with salt and cost) of the user's name and
// password, never the password nor a fast digest of it; the column
// Password only tells whether one is set. Name and password both enter the
// hash, so a renamed user's old password no longer matches.

#include <string>
#include <string_view>

// The hash text of the password for the user name; empty for an empty
// password (no password). Two calls give different texts (new salt).
[[nodiscard]] std::string PasswordHash(std::string_view passwort, std::string_view name);
// The password matches the stored hash text for the user name: an empty
// hash admits only the empty password; a hash that is no valid text admits
// none.
[[nodiscard]] bool PasswordPasst(std::string_view hash, std::string_view passwort, std::string_view name);
