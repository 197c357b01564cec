#include "platform/Secret.h"

#include <array>
#include <cstdlib>

#include <sodium.h>
#include <unistd.h>

#include "platform/FileSystem.h"
#include "platform/Text.h"

namespace platform {
namespace {

constexpr size_t kKeySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;
constexpr const char* kKeyFile = "/secret.key";

using Key = std::array<unsigned char, kKeySize>;

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Empty when the user has none.
std::string KeyFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/') return Utf8ToName(data) + "/TezroGame";
    const char* home = std::getenv("HOME");
    return home && *home == '/' ? Utf8ToName(home) + "/.local/share/TezroGame" : "";
}

// The key appears whole or not at all, and never replaces one that exists.
void CreateKey(const std::string& folder) {
    if (!CreateDirectories(folder) || !MakePrivate(folder)) return;
    const std::string path = NativePath(folder + kKeyFile);
    std::string draft = path + ".XXXXXX";
    const int file = mkstemp(draft.data());
    if (file < 0) return;
    unsigned char key[kKeySize];
    randombytes_buf(key, sizeof key);
    [[maybe_unused]] const bool created =
        write(file, key, sizeof key) == sizeof key && fsync(file) == 0 && link(draft.c_str(), path.c_str()) == 0;
    sodium_memzero(key, sizeof key);
    close(file);
    unlink(draft.c_str());
}

std::optional<Key> LoadKey(bool create) {
    const std::string folder = KeyFolder();
    if (folder.empty() || sodium_init() < 0) return std::nullopt;
    if (create && !GetFileStatus(folder + kKeyFile)) CreateKey(folder);
    File file(folder + kKeyFile, File::Mode::Read);
    Key key;
    char extra;
    if (file.Read(key.data(), key.size()) != key.size() || file.Read(&extra, 1) != 0) return std::nullopt;
    return key;
}

}  // namespace

std::optional<std::string> SealSecret(std::string_view text, std::string_view context) {
    const auto key = LoadKey(true);
    if (!key) return std::nullopt;
    std::string box(kNonceSize + text.size() + kTagSize, '\0');
    randombytes_buf(box.data(), kNonceSize);
    crypto_aead_xchacha20poly1305_ietf_encrypt(Bytes(box) + kNonceSize, nullptr, Bytes(text), text.size(),
                                               Bytes(context), context.size(), nullptr, Bytes(box), key->data());

    std::string sealed(sodium_base64_encoded_len(box.size(), kBase64) - 1, '\0');
    sodium_bin2base64(sealed.data(), sealed.size() + 1, Bytes(box), box.size(), kBase64);
    return sealed;
}

std::optional<std::string> OpenSecret(std::string_view sealed, std::string_view context) {
    const auto key = LoadKey(false);
    std::string box(sealed.size(), '\0');
    size_t size = 0;
    if (!key || sealed.empty()) return std::nullopt;
    if (sodium_base642bin(Bytes(box), box.size(), sealed.data(), sealed.size(), nullptr, &size, nullptr, kBase64) !=
            0 ||
        size < kNonceSize + kTagSize) {
        return std::nullopt;
    }
    std::string text(size - kNonceSize - kTagSize, '\0');
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(Bytes(text), nullptr, nullptr, Bytes(box) + kNonceSize,
                                                   size - kNonceSize, Bytes(context), context.size(), Bytes(box),
                                                   key->data()) != 0) {
        return std::nullopt;
    }
    return text;
}

}  // namespace platform
