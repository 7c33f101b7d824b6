// Experiment files ("*.aie", "*.aip", "*.aij"): a workbench's lab text as GBK
// bytes, enciphered with DES (FIPS 46-3) in CBC mode.
//
// Layout of a file:
//   bytes 0..7    magic "VLTRN", 0, format version (1), 0
//   bytes 8..15   the initial vector, random for every save
//   bytes 16..    DES-CBC ciphertext of the plaintext, PKCS#5 padded
// Plaintext:
//   bytes 0..7    "VLTRNTXT", so a wrong key is told from a damaged file
//   bytes 8..39   SHA-256 of the text bytes that follow
//   bytes 40..    the lab text in GBK
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

using Bytes = std::vector<std::uint8_t>;

// Name of the setting that holds the cipher key, and its built-in value. The
// key is exactly eight bytes of printable ASCII.
inline constexpr std::string_view CIPHER_KEY_SETTING = "MYWJMY";
inline constexpr std::string_view DEFAULT_CIPHER_KEY = "qorvanti";

// True when the text can serve as a cipher key: eight printable ASCII
// characters that are not a weak DES key.
bool cipher_key_is_valid(std::string_view key);

// Enciphers a lab text (UTF-8). Fails (nullopt) when the key is not valid or
// the text holds a character GBK cannot represent (texts written by
// write_lab_text never do).
std::optional<Bytes> encipher_experiment(std::string_view text_utf8, std::string_view key);

enum class DecipherError {
    None,
    NotExperimentFile,  // the magic header is missing
    Truncated,          // too short, or cut off inside a block
    TrailingBytes,      // a whole file followed by bytes that belong to none of its blocks
    WrongKeyOrDamaged,  // bad padding, plaintext marker or checksum
    NotText,            // deciphered, but the bytes are not GBK text
    BadKey,             // the key given is not a valid cipher key
};

// Deciphers an experiment file's bytes to the lab text (UTF-8). Refuses, with
// the reason in `error` when given, anything that is not a whole file
// enciphered with this key.
std::optional<std::string> decipher_experiment(const Bytes& bytes, std::string_view key,
                                               DecipherError* error = nullptr);

// ---- Reading and writing files ------------------------------------------------

// Largest experiment file read: a lab the program writes takes a few
// kilobytes, a crowded one a few hundred.
inline constexpr std::size_t MAX_EXPERIMENT_FILE_SIZE = 16u * 1024u * 1024u;

// True when the lab text (UTF-8), saved, makes a file no larger than
// MAX_EXPERIMENT_FILE_SIZE, so that it can be opened again.
bool fits_experiment_file(std::string_view text_utf8);

enum class ReadError {
    None,
    Missing,         // no such file, or a folder on its way is missing
    NoPermission,    // the file may not be read
    NotRegularFile,  // a folder, a device, a pipe or a socket
    TooLarge,        // larger than the limit given
    Failed,          // another error of the system
};

// Reads a whole regular file of at most `max_size` bytes. Anything else (a
// folder, a device, a named pipe) is refused without being read, and without
// waiting for a writer, so no path can block or exhaust the program.
std::optional<Bytes> read_file(const std::string& path, std::size_t max_size, ReadError* error = nullptr);
inline std::optional<Bytes> read_file(const std::string& path, ReadError* error = nullptr) {
    return read_file(path, MAX_EXPERIMENT_FILE_SIZE, error);
}

enum class SaveError {
    None,
    FolderMissing,   // the folder to save in does not exist
    NoPermission,    // the folder may not be written (or the disk is read-only)
    ReadOnlyFile,    // the file saved over is write-protected
    NotRegularFile,  // the name is a folder, a device or a pipe
    LinkLoop,        // the name is a symbolic link that leads back to itself
    NameTooLong,     // the file name or the path is longer than the system allows
    NoSpace,         // the disk (or the user's quota) is full
    Failed,          // another error of the system
};

// Writes the bytes to a temporary file in the same folder, flushes it to disk
// and renames it over the file the path names, so a failed save never
// destroys the old file. How links, write-protected files and leftover
// temporary files are treated is described in docs/lab-text.md.
bool save_file_atomically(const std::string& path, const Bytes& bytes, SaveError* error = nullptr);

// The same save for a file too large to be held in memory at once: `write`
// hands the file's bytes, in order, to the sink it is given, which answers
// false once a write has failed. When `write` answers false (the sink failed,
// or its own work did), nothing is saved and the old file stays; a failure of
// its own is reported as SaveError::Failed, and the caller says why.
using ByteSink = std::function<bool(const std::uint8_t* data, std::size_t size)>;
bool save_file_atomically(const std::string& path, const std::function<bool(const ByteSink& sink)>& write,
                          SaveError* error = nullptr);

// What went wrong, in words for the user.
std::string_view read_error_text(ReadError error);
std::string_view save_error_text(SaveError error);

// The name every temporary file of a save starts with. It is short and
// fixed, so that a file name as long as the system allows can still be saved,
// and it tells a temporary file left by a save that was cut off (the program
// killed, the power lost) from every other file of the folder.
inline constexpr std::string_view SAVE_TEMPORARY_PREFIX = ".vtsave-";

}  // namespace vt
