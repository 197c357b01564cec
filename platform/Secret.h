// Seals small texts with a key that belongs to this user on this machine. The key lies in the user's data folder,
// outside the game's, so a copy of the game folder does not give the texts away. Programs of the same user can read it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Base64 of a random nonce, the ciphertext and its tag (XChaCha20-Poly1305). It opens only with the same `context`.
// The key is made on first use; without a usable one the result is empty.
std::optional<std::string> SealSecret(std::string_view text, std::string_view context);
std::optional<std::string> OpenSecret(std::string_view sealed, std::string_view context);

}  // namespace platform
