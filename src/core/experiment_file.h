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
    Truncated,          // too short, or the ciphertext is not whole blocks
    WrongKeyOrDamaged,  // bad padding, plaintext marker or checksum
    NotText,            // deciphered, but the bytes are not GBK text
    BadKey,             // the key given is not a valid cipher key
};

// Deciphers an experiment file's bytes to the lab text (UTF-8). Refuses, with
// the reason in `error` when given, anything that is not a whole file
// enciphered with this key.
std::optional<std::string> decipher_experiment(const Bytes& bytes, std::string_view key,
                                               DecipherError* error = nullptr);

// Writes the bytes to a temporary file in the same folder, flushes it to disk
// and renames it over `path`, so a failed save never destroys the old file.
// On failure returns false with a description in `error` when given.
bool save_file_atomically(const std::string& path, const Bytes& bytes,
                          std::string* error = nullptr);

// Largest file read_file accepts; experiment files are far smaller.
inline constexpr std::size_t MAX_READ_FILE_SIZE = 64u * 1024u * 1024u;

// Reads a whole file; nullopt when it cannot be read or is larger than
// MAX_READ_FILE_SIZE.
std::optional<Bytes> read_file(const std::string& path, std::string* error = nullptr);

}  // namespace vt
