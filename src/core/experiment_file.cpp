#include "core/experiment_file.h"

#include <fcntl.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/sha2.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

#include "core/text.h"

namespace vt {
namespace {

constexpr std::uint8_t kFileMagic[8] = {'V', 'L', 'T', 'R', 'N', 0, 1, 0};
constexpr std::uint8_t kTextMagic[8] = {'V', 'L', 'T', 'R', 'N', 'T', 'X', 'T'};
constexpr std::size_t kHeaderSize = sizeof kFileMagic;
constexpr std::size_t kIvSize = DES_BLOCK_SIZE;
constexpr std::size_t kPlainPrefix = sizeof kTextMagic + SHA256_DIGEST_SIZE;

bool make_key(std::string_view key, des_ctx& ctx) {
    if (!cipher_key_is_valid(key)) return false;
    return des_set_key(&ctx, reinterpret_cast<const std::uint8_t*>(key.data())) == 1;
}

void digest(const std::uint8_t* data, std::size_t size, std::uint8_t* out) {
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, size, data);
    sha256_digest(&ctx, SHA256_DIGEST_SIZE, out);
}

void set_error(DecipherError* error, DecipherError value) {
    if (error) *error = value;
}

std::string errno_text(const char* what, int err) {
    return std::string(what) + ": " + std::strerror(err);
}

void set_text(std::string* out, std::string text) {
    if (out) *out = std::move(text);
}

}  // namespace

bool cipher_key_is_valid(std::string_view key) {
    if (key.size() != DES_KEY_SIZE) return false;
    for (char c : key)
        if (c < 0x20 || c > 0x7E) return false;
    des_ctx ctx;
    return des_set_key(&ctx, reinterpret_cast<const std::uint8_t*>(key.data())) == 1;
}

std::optional<Bytes> encipher_experiment(std::string_view text_utf8, std::string_view key) {
    des_ctx ctx;
    if (!make_key(key, ctx)) return std::nullopt;
    auto gbk = utf8_to_gbk(text_utf8);
    if (!gbk) return std::nullopt;

    // Plaintext: marker, checksum, text, PKCS#5 padding (1..8 bytes, always present).
    Bytes plain(kPlainPrefix + gbk->size());
    std::copy(std::begin(kTextMagic), std::end(kTextMagic), plain.begin());
    const auto* text = reinterpret_cast<const std::uint8_t*>(gbk->data());
    digest(text, gbk->size(), plain.data() + sizeof kTextMagic);
    std::copy(text, text + gbk->size(), plain.begin() + kPlainPrefix);
    const std::size_t pad = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    plain.insert(plain.end(), pad, static_cast<std::uint8_t>(pad));

    Bytes out(kHeaderSize + kIvSize + plain.size());
    std::copy(std::begin(kFileMagic), std::end(kFileMagic), out.begin());
    std::uint8_t iv[kIvSize];
    std::random_device rd;
    for (std::size_t i = 0; i < kIvSize; i += 4) {
        unsigned v = rd();
        for (std::size_t k = 0; k < 4; ++k) iv[i + k] = static_cast<std::uint8_t>(v >> (8 * k));
    }
    std::copy(iv, iv + kIvSize, out.begin() + kHeaderSize);
    cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, iv,
                plain.size(), out.data() + kHeaderSize + kIvSize, plain.data());
    return out;
}

std::optional<std::string> decipher_experiment(const Bytes& bytes, std::string_view key,
                                               DecipherError* error) {
    set_error(error, DecipherError::None);
    des_ctx ctx;
    if (!make_key(key, ctx)) {
        set_error(error, DecipherError::BadKey);
        return std::nullopt;
    }
    if (bytes.size() < kHeaderSize) {
        // A short file that starts like ours is a truncated one.
        bool prefix = std::equal(bytes.begin(), bytes.end(), std::begin(kFileMagic));
        set_error(error, prefix && !bytes.empty() ? DecipherError::Truncated
                                                  : DecipherError::NotExperimentFile);
        return std::nullopt;
    }
    if (!std::equal(std::begin(kFileMagic), std::end(kFileMagic), bytes.begin())) {
        set_error(error, DecipherError::NotExperimentFile);
        return std::nullopt;
    }
    // The smallest plaintext is the prefix plus one byte of padding.
    const std::size_t smallest = (kPlainPrefix / DES_BLOCK_SIZE + 1) * DES_BLOCK_SIZE;
    if (bytes.size() < kHeaderSize + kIvSize + smallest ||
        (bytes.size() - kHeaderSize - kIvSize) % DES_BLOCK_SIZE != 0) {
        set_error(error, DecipherError::Truncated);
        return std::nullopt;
    }
    const std::size_t cipher_size = bytes.size() - kHeaderSize - kIvSize;

    std::uint8_t iv[kIvSize];
    std::copy(bytes.begin() + kHeaderSize, bytes.begin() + kHeaderSize + kIvSize, iv);
    Bytes plain(cipher_size);
    cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, iv,
                cipher_size, plain.data(), bytes.data() + kHeaderSize + kIvSize);

    const std::uint8_t pad = plain.back();
    bool ok = pad >= 1 && pad <= DES_BLOCK_SIZE;
    if (ok)
        for (std::size_t i = plain.size() - pad; i < plain.size(); ++i) ok = ok && plain[i] == pad;
    ok = ok && std::equal(std::begin(kTextMagic), std::end(kTextMagic), plain.begin());
    if (!ok) {
        set_error(error, DecipherError::WrongKeyOrDamaged);
        return std::nullopt;
    }
    const std::size_t text_size = plain.size() - pad - kPlainPrefix;
    const std::uint8_t* text = plain.data() + kPlainPrefix;
    std::uint8_t check[SHA256_DIGEST_SIZE];
    digest(text, text_size, check);
    if (!std::equal(check, check + SHA256_DIGEST_SIZE, plain.begin() + sizeof kTextMagic)) {
        set_error(error, DecipherError::WrongKeyOrDamaged);
        return std::nullopt;
    }
    auto utf8 = gbk_to_utf8(std::string_view(reinterpret_cast<const char*>(text), text_size));
    if (!utf8) {
        set_error(error, DecipherError::NotText);
        return std::nullopt;
    }
    return utf8;
}

bool save_file_atomically(const std::string& path, const Bytes& bytes, std::string* error) {
    // Save through a symbolic link to the file it names, not over the link.
    std::string target = path;
    struct stat link_info;
    if (lstat(path.c_str(), &link_info) == 0 && S_ISLNK(link_info.st_mode)) {
        char* resolved = realpath(path.c_str(), nullptr);
        if (resolved) {
            target = resolved;
            std::free(resolved);
        }
    }

    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string temp = (slash == std::string::npos ? std::string() : folder) + "." + base + ".XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0) {
        set_text(error, errno_text("cannot create a temporary file", errno));
        return false;
    }
    temp = name.data();
    auto fail = [&](const char* what, int err) {
        close(fd);
        unlink(temp.c_str());
        set_text(error, errno_text(what, err));
        return false;
    };

    // The new file keeps the old one's permissions; a new file gets the usual ones.
    struct stat old_info;
    mode_t mode;
    if (stat(target.c_str(), &old_info) == 0) {
        mode = old_info.st_mode & 07777;
    } else {
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    if (fchmod(fd, mode) != 0) return fail("cannot set permissions", errno);

    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("cannot write", errno);
        }
        written += static_cast<std::size_t>(n);
    }
    if (fsync(fd) != 0) return fail("cannot flush to disk", errno);
    if (close(fd) != 0) {
        int err = errno;
        unlink(temp.c_str());
        set_text(error, errno_text("cannot close", err));
        return false;
    }
    if (rename(temp.c_str(), target.c_str()) != 0) {
        int err = errno;
        unlink(temp.c_str());
        set_text(error, errno_text("cannot replace the file", err));
        return false;
    }
    // Make the rename itself durable.
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

std::optional<Bytes> read_file(const std::string& path, std::string* error) {
    int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) {
        set_text(error, errno_text("cannot open", errno));
        return std::nullopt;
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        set_text(error, "not a regular file");
        return std::nullopt;
    }
    Bytes out;
    std::uint8_t buffer[65536];
    while (true) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            close(fd);
            set_text(error, errno_text("cannot read", err));
            return std::nullopt;
        }
        if (n == 0) break;
        if (out.size() + static_cast<std::size_t>(n) > MAX_READ_FILE_SIZE) {
            close(fd);
            set_text(error, "the file is too large");
            return std::nullopt;
        }
        out.insert(out.end(), buffer, buffer + n);
    }
    close(fd);
    return out;
}

}  // namespace vt
