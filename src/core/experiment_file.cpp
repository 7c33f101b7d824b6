#include "core/experiment_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/sha2.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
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

// True when the plaintext's first `end` bytes are a whole plaintext: valid
// padding at `end` and a checksum that matches the text before it.
bool whole_plaintext(const Bytes& plain, std::size_t end) {
    const std::uint8_t pad = plain[end - 1];
    if (pad < 1 || pad > DES_BLOCK_SIZE || end < kPlainPrefix + pad) return false;
    for (std::size_t i = end - pad; i < end; ++i)
        if (plain[i] != pad) return false;
    std::uint8_t check[SHA256_DIGEST_SIZE];
    digest(plain.data() + kPlainPrefix, end - pad - kPlainPrefix, check);
    return std::equal(check, check + SHA256_DIGEST_SIZE, plain.begin() + sizeof kTextMagic);
}

// A file copied or downloaded wrongly may carry bytes beyond its end; up to
// this many whole blocks of them are recognised as such.
constexpr std::size_t kTrailingBlocksLooked = 8;

}  // namespace

bool cipher_key_is_valid(std::string_view key) {
    if (key.size() != DES_KEY_SIZE) return false;
    for (char c : key)
        if (c < 0x20 || c > 0x7E) return false;
    des_ctx ctx;
    return des_set_key(&ctx, reinterpret_cast<const std::uint8_t*>(key.data())) == 1;
}

namespace {

// The PKCS#5 padding after a plaintext of `plain_bytes` (1..8 bytes, always present).
std::size_t padding_after(std::size_t plain_bytes) { return DES_BLOCK_SIZE - plain_bytes % DES_BLOCK_SIZE; }

// The size of the file that holds a text of `text_bytes` GBK bytes.
std::size_t experiment_file_size(std::size_t text_bytes) {
    const std::size_t plain = kPlainPrefix + text_bytes;
    return kHeaderSize + kIvSize + plain + padding_after(plain);
}

}  // namespace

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
    const std::size_t pad = padding_after(plain.size());
    plain.insert(plain.end(), pad, static_cast<std::uint8_t>(pad));

    Bytes out(experiment_file_size(gbk->size()));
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

bool fits_experiment_file(std::string_view text_utf8) {
    // GBK never takes more bytes for a character than UTF-8: only a text near
    // the limit is converted to be measured.
    if (experiment_file_size(text_utf8.size()) <= MAX_EXPERIMENT_FILE_SIZE) return true;
    const auto gbk = utf8_to_gbk(text_utf8);
    return gbk && experiment_file_size(gbk->size()) <= MAX_EXPERIMENT_FILE_SIZE;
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
    const std::size_t after_iv = bytes.size() < kHeaderSize + kIvSize ? 0 : bytes.size() - kHeaderSize - kIvSize;
    const std::size_t cipher_size = after_iv / DES_BLOCK_SIZE * DES_BLOCK_SIZE;
    const bool partial_block = after_iv != cipher_size;
    if (cipher_size < smallest) {
        set_error(error, DecipherError::Truncated);
        return std::nullopt;
    }

    // CBC deciphers each block from its own and the previous ciphertext, so
    // the plaintext of any whole-block prefix is a prefix of this one.
    std::uint8_t iv[kIvSize];
    std::copy(bytes.begin() + kHeaderSize, bytes.begin() + kHeaderSize + kIvSize, iv);
    Bytes plain(cipher_size);
    cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, iv,
                cipher_size, plain.data(), bytes.data() + kHeaderSize + kIvSize);
    if (!std::equal(std::begin(kTextMagic), std::end(kTextMagic), plain.begin())) {
        set_error(error, DecipherError::WrongKeyOrDamaged);
        return std::nullopt;
    }
    if (!whole_plaintext(plain, cipher_size)) {
        // A whole file may end before the last bytes: then they were added to
        // it. Otherwise a file cut inside a block is truncated; one of whole
        // blocks is damaged (or cut at a block's end, which cannot be told apart).
        for (std::size_t k = 1; k <= kTrailingBlocksLooked && cipher_size - k * DES_BLOCK_SIZE >= smallest; ++k) {
            if (whole_plaintext(plain, cipher_size - k * DES_BLOCK_SIZE)) {
                set_error(error, DecipherError::TrailingBytes);
                return std::nullopt;
            }
        }
        set_error(error, partial_block ? DecipherError::Truncated : DecipherError::WrongKeyOrDamaged);
        return std::nullopt;
    }
    if (partial_block) {
        set_error(error, DecipherError::TrailingBytes);
        return std::nullopt;
    }
    const std::size_t text_size = cipher_size - plain.back() - kPlainPrefix;
    const std::uint8_t* text = plain.data() + kPlainPrefix;
    auto utf8 = gbk_to_utf8(std::string_view(reinterpret_cast<const char*>(text), text_size));
    if (!utf8) {
        set_error(error, DecipherError::NotText);
        return std::nullopt;
    }
    return utf8;
}

// ---- Reading ----------------------------------------------------------------

namespace {

ReadError read_error_of(int err) {
    switch (err) {
        case ENOENT:
        case ENOTDIR: return ReadError::Missing;
        case EACCES:
        case EPERM: return ReadError::NoPermission;
        default: return ReadError::Failed;
    }
}

void set_read_error(ReadError* out, ReadError e) {
    if (out) *out = e;
}

}  // namespace

std::optional<Bytes> read_file(const std::string& path, std::size_t max_size, ReadError* error) {
    set_read_error(error, ReadError::None);
    // A named pipe or a device is never opened for reading: opening a pipe
    // waits for a writer, and a device may never end.
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        set_read_error(error, read_error_of(errno));
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        set_read_error(error, ReadError::NotRegularFile);
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > max_size) {
        set_read_error(error, ReadError::TooLarge);
        return std::nullopt;
    }
    // Not blocking, in case the name was given to a pipe since.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        set_read_error(error, read_error_of(errno));
        return std::nullopt;
    }
    auto fail = [&](ReadError e) -> std::optional<Bytes> {
        close(fd);
        set_read_error(error, e);
        return std::nullopt;
    };
    if (fstat(fd, &info) != 0) return fail(ReadError::Failed);
    if (!S_ISREG(info.st_mode)) return fail(ReadError::NotRegularFile);
    Bytes out;
    out.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(static_cast<std::uintmax_t>(info.st_size), max_size)));
    std::uint8_t buffer[65536];
    while (true) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(ReadError::Failed);
        }
        if (n == 0) break;
        // The file may have grown since it was measured.
        if (out.size() + static_cast<std::size_t>(n) > max_size) return fail(ReadError::TooLarge);
        out.insert(out.end(), buffer, buffer + n);
    }
    close(fd);
    return out;
}

// ---- Saving -----------------------------------------------------------------

namespace {

SaveError save_error_of(int err) {
    switch (err) {
        case ENOENT:
        case ENOTDIR: return SaveError::FolderMissing;
        case EACCES:
        case EPERM:
        case EROFS: return SaveError::NoPermission;
        case ELOOP: return SaveError::LinkLoop;
        case ENAMETOOLONG: return SaveError::NameTooLong;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return SaveError::NoSpace;
        case EISDIR: return SaveError::NotRegularFile;
        default: return SaveError::Failed;
    }
}

void set_save_error(SaveError* out, SaveError e) {
    if (out) *out = e;
}

std::string folder_part(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Most links followed before a chain counts as a loop (the system's own limit).
constexpr int kMaxLinks = 40;

// The file a save to `path` writes: the path itself, or, when it is a
// symbolic link, the file the chain of links ends at, which need not exist
// yet (a dangling link: the file it names is created and the link kept).
std::optional<std::string> save_target(const std::string& path, SaveError& error) {
    std::string target = path;
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        struct stat info;
        if (lstat(target.c_str(), &info) != 0) {
            if (errno == ENOENT) return target;  // a new file (its folder is checked on creation)
            error = save_error_of(errno);
            return std::nullopt;
        }
        if (!S_ISLNK(info.st_mode)) return target;
        std::vector<char> buffer(PATH_MAX + 1);
        const ssize_t n = readlink(target.c_str(), buffer.data(), buffer.size() - 1);
        if (n < 0) {
            error = save_error_of(errno);
            return std::nullopt;
        }
        std::string next(buffer.data(), static_cast<std::size_t>(n));
        target = !next.empty() && next.front() == '/' ? next : folder_part(target) + "/" + next;
    }
    error = SaveError::LinkLoop;
    return std::nullopt;
}

// True for the name of one of our temporary files: the prefix and six
// characters of mkstemp's alphabet; or, as older versions named them, the
// name of an experiment file behind a dot with such six characters after it.
bool is_temporary_name(std::string_view name, bool& old_style) {
    auto random_part = [](std::string_view s) {
        if (s.size() != 6) return false;
        for (char c : s)
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
        return true;
    };
    old_style = false;
    if (name.starts_with(SAVE_TEMPORARY_PREFIX)) return random_part(name.substr(SAVE_TEMPORARY_PREFIX.size()));
    if (name.size() < 1 + 4 + 1 + 6 || name.front() != '.' || name[name.size() - 7] != '.') return false;
    const std::string_view base = name.substr(1, name.size() - 8);
    old_style = base.ends_with(".aie") || base.ends_with(".aip") || base.ends_with(".aij");
    return old_style && random_part(name.substr(name.size() - 6));
}

// Removes the temporary files that saves into this folder left behind when
// they were cut off. A save holds a lock on its temporary file until it has
// been renamed, so a file that can be locked belongs to no running save.
// Older versions did not lock theirs: those are removed once they are a
// minute old. Only files of the user's own are touched; failures are ignored.
void remove_stale_temporaries(const std::string& folder) {
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    DIR* listing = fdopendir(dir);
    if (!listing) {
        close(dir);
        return;
    }
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = readdir(listing)) {
        bool old_style = false;
        if (!is_temporary_name(entry->d_name, old_style)) continue;
        const int fd = openat(dir, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info, named;
        const bool ours = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
                          (!old_style || now - info.st_mtime > 60);
        // The name must still be this file when it is removed.
        if (ours && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            fstatat(dir, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_ino == info.st_ino &&
            named.st_dev == info.st_dev)
            unlinkat(dir, entry->d_name, 0);
        close(fd);
    }
    closedir(listing);
}

}  // namespace

bool save_file_atomically(const std::string& path, const Bytes& bytes, SaveError* error) {
    return save_file_atomically(
        path, [&bytes](const ByteSink& sink) { return sink(bytes.data(), bytes.size()); }, error);
}

bool save_file_atomically(const std::string& path, const std::function<bool(const ByteSink& sink)>& write_bytes,
                          SaveError* error) {
    set_save_error(error, SaveError::None);
    SaveError why = SaveError::None;
    const std::optional<std::string> resolved = save_target(path, why);
    if (!resolved) {
        set_save_error(error, why);
        return false;
    }
    const std::string& target = *resolved;

    // The file saved over: a regular file the user may write. Its write
    // permission is respected even where the folder would allow replacing it
    // (and by the administrator, whom the system would let write anyway).
    struct stat old_info;
    const bool exists = stat(target.c_str(), &old_info) == 0;
    if (exists) {
        if (!S_ISREG(old_info.st_mode)) {
            set_save_error(error, SaveError::NotRegularFile);
            return false;
        }
        if ((old_info.st_mode & 0222) == 0 ||
            (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM))) {
            set_save_error(error, SaveError::ReadOnlyFile);
            return false;
        }
    } else if (errno != ENOENT) {
        set_save_error(error, save_error_of(errno));
        return false;
    }

    const std::string folder = folder_part(target);
    remove_stale_temporaries(folder);
    std::string temp = folder + "/" + std::string(SAVE_TEMPORARY_PREFIX) + "XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        set_save_error(error, save_error_of(errno));
        return false;
    }
    temp = name.data();
    // Held until the rename: a running save's file is never taken for a stale one.
    flock(fd, LOCK_EX);
    auto fail = [&](int err) {
        unlink(temp.c_str());
        close(fd);
        set_save_error(error, save_error_of(err));
        return false;
    };

    // The new file keeps the old one's permissions; a new file gets the usual ones.
    mode_t mode;
    if (exists) {
        mode = old_info.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    if (fchmod(fd, mode) != 0) return fail(errno);

    int write_error = 0;
    const ByteSink sink = [&](const std::uint8_t* data, std::size_t size) {
        std::size_t written = 0;
        while (write_error == 0 && written < size) {
            const ssize_t n = write(fd, data + written, size - written);
            if (n < 0) {
                if (errno != EINTR) write_error = errno;
                continue;
            }
            written += static_cast<std::size_t>(n);
        }
        return write_error == 0;
    };
    if (!write_bytes(sink)) return fail(write_error != 0 ? write_error : EIO);
    if (fsync(fd) != 0) return fail(errno);
    if (rename(temp.c_str(), target.c_str()) != 0) return fail(errno);
    close(fd);  // the data are on disk: nothing is left that closing could lose
    // Make the rename itself durable.
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

std::string_view read_error_text(ReadError error) {
    switch (error) {
        case ReadError::Missing: return "找不到这个文件。";
        case ReadError::NoPermission: return "没有读取这个文件的权限。";
        case ReadError::NotRegularFile: return "这不是一个普通文件（可能是文件夹、设备或管道）。";
        case ReadError::TooLarge: return "文件太大，不是本程序保存的实验文件。";
        case ReadError::Failed: return "读取文件时出错。";
        case ReadError::None: break;
    }
    return "";
}

std::string_view save_error_text(SaveError error) {
    switch (error) {
        case SaveError::FolderMissing: return "要保存到的文件夹不存在。";
        case SaveError::NoPermission: return "没有在这个文件夹中写文件的权限，或者磁盘是只读的。";
        case SaveError::ReadOnlyFile: return "原来的文件是只读的，不能覆盖。";
        case SaveError::NotRegularFile: return "这个名字不是一个普通文件（可能是文件夹、设备或管道）。";
        case SaveError::LinkLoop: return "这个名字是一个循环的符号链接。";
        case SaveError::NameTooLong: return "文件名或路径太长。";
        case SaveError::NoSpace: return "磁盘空间不足。";
        case SaveError::Failed: return "写文件时出错。";
        case SaveError::None: break;
    }
    return "";
}

}  // namespace vt
