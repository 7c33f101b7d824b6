#include <gtest/gtest.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <fcntl.h>
#include <nettle/sha2.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <random>

#include "core/experiment_file.h"
#include "core/lab_text.h"
#include "core/workbench_generator.h"

namespace vt {
namespace {

Bytes hex(const char* s) {
    Bytes out;
    for (; s[0] && s[1]; s += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(s, 2), nullptr, 16)));
    return out;
}

// Known-answer tests of the DES used for the files (FIPS 46-3 / NBS vectors).
TEST(DesTest, KnownAnswers) {
    struct Case {
        const char* key;
        const char* plain;
        const char* cipher;
    } cases[] = {
        {"0123456789ABCDEF", "4E6F772069732074", "3FA40E8A984D4815"},  // "Now is t"
        {"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
        {"0101010101010101", "95F8A5E5DD31D900", "8000000000000000"},  // variable plaintext
    };
    for (const auto& c : cases) {
        des_ctx ctx;
        Bytes key = hex(c.key), plain = hex(c.plain), cipher = hex(c.cipher), out(8);
        des_set_key(&ctx, key.data());
        des_encrypt(&ctx, 8, out.data(), plain.data());
        EXPECT_EQ(out, cipher) << c.key;
        des_decrypt(&ctx, 8, out.data(), cipher.data());
        EXPECT_EQ(out, plain) << c.key;
    }
}

TEST(ExperimentFileTest, LayoutIsDesCbcBehindTheHeader) {
    const std::string text = "VLT|1|1‖\n元件|0‖\n";
    auto file = encipher_experiment(text, "qorvanti");
    ASSERT_TRUE(file);
    ASSERT_GE(file->size(), 24u);
    EXPECT_EQ(Bytes(file->begin(), file->begin() + 8), (Bytes{'V', 'L', 'T', 'R', 'N', 0, 1, 0}));
    EXPECT_EQ((file->size() - 16) % 8, 0u);
    // Decipher by hand with the IV stored in the file.
    des_ctx ctx;
    des_set_key(&ctx, reinterpret_cast<const std::uint8_t*>("qorvanti"));
    std::uint8_t iv[8];
    std::copy(file->begin() + 8, file->begin() + 16, iv);
    Bytes plain(file->size() - 16);
    cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), 8, iv, plain.size(),
                plain.data(), file->data() + 16);
    EXPECT_EQ(std::string(plain.begin(), plain.begin() + 8), "VLTRNTXT");
    const std::uint8_t pad = plain.back();
    ASSERT_TRUE(pad >= 1 && pad <= 8);
    std::string gbk(plain.begin() + 40, plain.end() - pad);
    EXPECT_EQ(gbk, "VLT|1|1\xA1\xAC\n\xD4\xAA\xBC\xFE|0\xA1\xAC\n");
}

TEST(ExperimentFileTest, EveryFileHasItsOwnIv) {
    auto a = encipher_experiment("same text", DEFAULT_CIPHER_KEY);
    auto b = encipher_experiment("same text", DEFAULT_CIPHER_KEY);
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    EXPECT_EQ(*decipher_experiment(*a, DEFAULT_CIPHER_KEY), "same text");
    EXPECT_EQ(*decipher_experiment(*b, DEFAULT_CIPHER_KEY), "same text");
    // Texts of any length, block boundaries included.
    for (std::size_t n = 0; n < 20; ++n) {
        std::string t(n, 'x');
        EXPECT_EQ(*decipher_experiment(*encipher_experiment(t, DEFAULT_CIPHER_KEY), DEFAULT_CIPHER_KEY), t);
    }
}

TEST(ExperimentFileTest, RefusesWhatIsNotAWholeFileOfThisKey) {
    testing::WorkbenchGenerator gen(11);
    const std::string text = write_lab_text(gen.apparatus());
    auto file = encipher_experiment(text, DEFAULT_CIPHER_KEY);
    ASSERT_TRUE(file);
    DecipherError err;

    EXPECT_FALSE(decipher_experiment(*file, "otherkey", &err));
    EXPECT_EQ(err, DecipherError::WrongKeyOrDamaged);

    for (std::size_t n : {std::size_t{0}, std::size_t{3}, std::size_t{8}, std::size_t{16},
                          std::size_t{23}, std::size_t{63}, file->size() - 8, file->size() - 1}) {
        Bytes cut(file->begin(), file->begin() + static_cast<long>(n));
        EXPECT_FALSE(decipher_experiment(cut, DEFAULT_CIPHER_KEY, &err)) << n;
        EXPECT_NE(err, DecipherError::None);
    }
    Bytes cut(file->begin(), file->begin() + static_cast<long>(file->size() - 8));
    decipher_experiment(cut, DEFAULT_CIPHER_KEY, &err);
    EXPECT_EQ(err, DecipherError::WrongKeyOrDamaged);  // whole blocks, bad padding or checksum
    cut.pop_back();
    decipher_experiment(cut, DEFAULT_CIPHER_KEY, &err);
    EXPECT_EQ(err, DecipherError::Truncated);

    // One flipped bit anywhere in the ciphertext.
    for (std::size_t at = 16; at < file->size(); at += 7) {
        Bytes damaged = *file;
        damaged[at] ^= 0x10;
        EXPECT_FALSE(decipher_experiment(damaged, DEFAULT_CIPHER_KEY)) << at;
    }

    std::mt19937 rng(5);
    for (int i = 0; i < 200; ++i) {
        Bytes noise(static_cast<std::size_t>(rng() % 300));
        for (auto& b : noise) b = static_cast<std::uint8_t>(rng());
        EXPECT_FALSE(decipher_experiment(noise, DEFAULT_CIPHER_KEY, &err));
        EXPECT_EQ(err, DecipherError::NotExperimentFile);
        // Random bytes behind a valid header: too short, or refused by padding,
        // marker or checksum.
        noise.insert(noise.begin(), file->begin(), file->begin() + 8);
        EXPECT_FALSE(decipher_experiment(noise, DEFAULT_CIPHER_KEY, &err));
        EXPECT_TRUE(err == DecipherError::Truncated || err == DecipherError::WrongKeyOrDamaged)
            << static_cast<int>(err);
    }
    const std::string plain_text = "VLT|1|1‖";
    EXPECT_FALSE(decipher_experiment(Bytes(plain_text.begin(), plain_text.end()), DEFAULT_CIPHER_KEY, &err));
    EXPECT_EQ(err, DecipherError::NotExperimentFile);
}

// A file with bytes added after its end is told from one cut short.
TEST(ExperimentFileTest, ExtraBytesAreNotTakenForATruncation) {
    testing::WorkbenchGenerator gen(12);
    const auto file = encipher_experiment(write_lab_text(gen.apparatus()), DEFAULT_CIPHER_KEY);
    ASSERT_TRUE(file);
    struct Case {
        int change;  // bytes added (positive) or cut off (negative)
        DecipherError error;
    };
    for (const Case c : {Case{1, DecipherError::TrailingBytes}, Case{7, DecipherError::TrailingBytes},
                         Case{8, DecipherError::TrailingBytes}, Case{20, DecipherError::TrailingBytes},
                         Case{64, DecipherError::TrailingBytes}, Case{-1, DecipherError::Truncated},
                         Case{-7, DecipherError::Truncated}, Case{-9, DecipherError::Truncated}}) {
        Bytes changed = *file;
        if (c.change > 0)
            changed.insert(changed.end(), static_cast<std::size_t>(c.change), std::uint8_t{0x41});
        else
            changed.resize(changed.size() - static_cast<std::size_t>(-c.change));
        DecipherError err = DecipherError::None;
        EXPECT_FALSE(decipher_experiment(changed, DEFAULT_CIPHER_KEY, &err)) << c.change;
        EXPECT_EQ(err, c.error) << c.change;
    }
}

TEST(ExperimentFileTest, DecipheredBytesMustBeGbk) {
    // A file made with the right key whose text is not GBK ("\xFF" is never a lead byte).
    const std::string gbk = "VLT\xFF";
    Bytes plain{'V', 'L', 'T', 'R', 'N', 'T', 'X', 'T'};
    std::uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_ctx sha;
    sha256_init(&sha);
    sha256_update(&sha, gbk.size(), reinterpret_cast<const std::uint8_t*>(gbk.data()));
    sha256_digest(&sha, SHA256_DIGEST_SIZE, digest);
    plain.insert(plain.end(), digest, digest + SHA256_DIGEST_SIZE);
    plain.insert(plain.end(), gbk.begin(), gbk.end());
    const std::size_t pad = 8 - plain.size() % 8;
    plain.insert(plain.end(), pad, static_cast<std::uint8_t>(pad));
    Bytes file{'V', 'L', 'T', 'R', 'N', 0, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::uint8_t iv[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    des_ctx ctx;
    des_set_key(&ctx, reinterpret_cast<const std::uint8_t*>(DEFAULT_CIPHER_KEY.data()));
    file.resize(16 + plain.size());
    cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), 8, iv, plain.size(),
                file.data() + 16, plain.data());
    DecipherError err;
    EXPECT_FALSE(decipher_experiment(file, DEFAULT_CIPHER_KEY, &err));
    EXPECT_EQ(err, DecipherError::NotText);
}

TEST(ExperimentFileTest, KeysAndUnencodableTexts) {
    EXPECT_TRUE(cipher_key_is_valid("qorvanti"));
    EXPECT_TRUE(cipher_key_is_valid("12345678"));
    EXPECT_FALSE(cipher_key_is_valid("short"));
    EXPECT_FALSE(cipher_key_is_valid("ninechars"));
    EXPECT_FALSE(cipher_key_is_valid("电源电源"));  // eight bytes, not ASCII
    EXPECT_FALSE(cipher_key_is_valid(std::string("\x01\x01\x01\x01\x01\x01\x01\x01")));
    EXPECT_FALSE(encipher_experiment("text", "bad"));
    EXPECT_FALSE(encipher_experiment("😀", DEFAULT_CIPHER_KEY));
    DecipherError err;
    EXPECT_FALSE(decipher_experiment(*encipher_experiment("t", DEFAULT_CIPHER_KEY), "bad", &err));
    EXPECT_EQ(err, DecipherError::BadKey);
}

// The largest file an opening reads holds 16 MiB less the header, the initial
// vector, the marker, the checksum and at least one byte of padding: a text of
// 16,777,159 GBK bytes. A Chinese text is measured in GBK, not in UTF-8.
TEST(ExperimentFileTest, TextsThatFitTheLargestFileOpened) {
    constexpr std::size_t largest = MAX_EXPERIMENT_FILE_SIZE - 16 - 40 - 1;
    EXPECT_TRUE(fits_experiment_file(std::string(largest, 'a')));
    EXPECT_FALSE(fits_experiment_file(std::string(largest + 1, 'a')));
    std::string chinese;
    for (std::size_t i = 0; i < largest / 2; ++i) chinese += "电";  // 3 bytes in UTF-8, 2 in GBK
    EXPECT_TRUE(fits_experiment_file(chinese));
    EXPECT_FALSE(fits_experiment_file(chinese + "电"));
    const std::optional<Bytes> file = encipher_experiment(std::string(largest, 'a'), DEFAULT_CIPHER_KEY);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->size(), MAX_EXPERIMENT_FILE_SIZE);
}

class FileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("veltrane_core_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path dir_;
};

TEST_F(FileTest, SaveReplacesAndReadsBack) {
    const std::string path = (dir_ / "实验.aie").string();
    ASSERT_TRUE(save_file_atomically(path, Bytes{1, 2, 3}));
    ASSERT_TRUE(save_file_atomically(path, Bytes{4, 5}));
    EXPECT_EQ(*read_file(path), (Bytes{4, 5}));
    ASSERT_TRUE(save_file_atomically(path, Bytes{}));
    EXPECT_EQ(*read_file(path), Bytes{});
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
    // The permissions of the old file are kept.
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(save_file_atomically(path, Bytes{9}));
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(FileTest, SaveThroughALinkWritesItsTarget) {
    const auto target = dir_ / "target.aip";
    const auto link = dir_ / "link.aip";
    ASSERT_TRUE(save_file_atomically(target.string(), Bytes{1}));
    std::filesystem::create_symlink(target, link);
    ASSERT_TRUE(save_file_atomically(link.string(), Bytes{2}));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(*read_file(target.string()), Bytes{2});
}

TEST_F(FileTest, FailedRenameLeavesNoTemporaryFile) {
    // Saving over a folder fails at the rename, after the data were written.
    const auto folder = dir_ / "folder.aij";
    std::filesystem::create_directory(folder);
    std::ofstream(folder / "inside") << "kept";
    SaveError error = SaveError::None;
    EXPECT_FALSE(save_file_atomically(folder.string(), Bytes{1}, &error));
    EXPECT_NE(error, SaveError::None);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(std::filesystem::exists(folder / "inside"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

TEST_F(FileTest, FailedSaveKeepsTheOldFile) {
    const std::string path = (dir_ / "old.aij").string();
    ASSERT_TRUE(save_file_atomically(path, Bytes{7, 7, 7}));
    // A file-size limit makes the write of the new contents fail half-way, as a
    // full disk would; unlike folder permissions it also binds root.
    struct rlimit old_limit {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    const auto old_handler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old_limit;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    SaveError error = SaveError::None;
    const bool saved = save_file_atomically(path, Bytes(100000, 1), &error);
    setrlimit(RLIMIT_FSIZE, &old_limit);
    signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(saved);
    EXPECT_EQ(error, SaveError::NoSpace);
    EXPECT_EQ(*read_file(path), (Bytes{7, 7, 7}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);  // no temp file left
}

TEST_F(FileTest, SaveIntoAMissingFolderFails) {
    SaveError error = SaveError::None;
    EXPECT_FALSE(save_file_atomically((dir_ / "missing" / "x.aie").string(), Bytes{1}, &error));
    EXPECT_EQ(error, SaveError::FolderMissing);
    ReadError read_error = ReadError::None;
    EXPECT_FALSE(read_file((dir_ / "missing.aie").string(), &read_error));
    EXPECT_EQ(read_error, ReadError::Missing);
    EXPECT_FALSE(read_file(dir_.string(), &read_error));  // a folder is not a file
    EXPECT_EQ(read_error, ReadError::NotRegularFile);
}

// A file name as long as the system allows (83 Chinese characters and the
// ending: 253 bytes) saves: the temporary file's name does not grow with it.
TEST_F(FileTest, TheLongestLegalNameSaves) {
    std::string name;
    for (int i = 0; i < 83; ++i) name += "电";
    name += ".aie";
    ASSERT_EQ(name.size(), 253u);
    const std::string path = (dir_ / name).string();
    SaveError error = SaveError::None;
    ASSERT_TRUE(save_file_atomically(path, Bytes{1, 2}, &error)) << static_cast<int>(error);
    ASSERT_TRUE(save_file_atomically(path, Bytes{3}, &error)) << static_cast<int>(error);
    EXPECT_EQ(*read_file(path), Bytes{3});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

// A write-protected file is not replaced, even where the folder would allow
// it (and even for the administrator, whom the system lets write anything).
TEST_F(FileTest, AWriteProtectedFileIsNotReplaced) {
    const std::string path = (dir_ / "protected.aie").string();
    ASSERT_TRUE(save_file_atomically(path, Bytes{1, 2, 3}));
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    SaveError error = SaveError::None;
    EXPECT_FALSE(save_file_atomically(path, Bytes{9}, &error));
    EXPECT_EQ(error, SaveError::ReadOnlyFile);
    EXPECT_EQ(*read_file(path), (Bytes{1, 2, 3}));
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);  // no temp file left
    EXPECT_FALSE(save_error_text(error).empty());
}

// Saving through links: a link to a file saves the file (the link stays); a
// dangling link creates the file it names (the link stays); a loop of links
// is refused and changes nothing. A file with several hard links is replaced
// under the name saved to: the other names keep the previous content.
TEST_F(FileTest, LinksAreFollowedLoopsRefusedHardLinksKeepTheOldFile) {
    const auto folder = dir_ / "sub";
    std::filesystem::create_directory(folder);
    const auto dangling = dir_ / "dangling.aie";
    std::filesystem::create_symlink("sub/new.aie", dangling);
    ASSERT_TRUE(save_file_atomically(dangling.string(), Bytes{5}));
    EXPECT_TRUE(std::filesystem::is_symlink(dangling));
    EXPECT_EQ(*read_file((folder / "new.aie").string()), Bytes{5});
    // A chain of relative links ends at the same file.
    const auto chain = folder / "chain.aie";
    std::filesystem::create_symlink("../dangling.aie", chain);
    ASSERT_TRUE(save_file_atomically(chain.string(), Bytes{6}));
    EXPECT_TRUE(std::filesystem::is_symlink(chain));
    EXPECT_EQ(*read_file((folder / "new.aie").string()), Bytes{6});

    const auto a = dir_ / "a.aie", b = dir_ / "b.aie";
    std::filesystem::create_symlink("b.aie", a);
    std::filesystem::create_symlink("a.aie", b);
    SaveError error = SaveError::None;
    EXPECT_FALSE(save_file_atomically(a.string(), Bytes{1}, &error));
    EXPECT_EQ(error, SaveError::LinkLoop);
    EXPECT_TRUE(std::filesystem::is_symlink(a));
    EXPECT_TRUE(std::filesystem::is_symlink(b));

    const auto first = dir_ / "first.aie", second = dir_ / "second.aie";
    ASSERT_TRUE(save_file_atomically(first.string(), Bytes{1}));
    std::filesystem::create_hard_link(first, second);
    ASSERT_TRUE(save_file_atomically(first.string(), Bytes{2}));
    EXPECT_EQ(*read_file(first.string()), Bytes{2});
    EXPECT_EQ(*read_file(second.string()), Bytes{1});
}

// Temporary files that a save cut off (the program killed, the power lost)
// left behind go at the next save into the folder; a running save's file,
// recent files of older versions and every other file stay.
TEST_F(FileTest, StaleTemporaryFilesGoAtTheNextSave) {
    auto touch = [&](const std::string& name, int age_seconds) {
        const auto p = dir_ / name;
        std::ofstream(p) << "left";
        const auto when = std::filesystem::file_time_type::clock::now() - std::chrono::seconds(age_seconds);
        std::filesystem::last_write_time(p, when);
        return p;
    };
    const auto stale = touch(std::string(SAVE_TEMPORARY_PREFIX) + "Ab12Cd", 0);
    const auto old_style = touch(".实验.aie.Xy34Zw", 600);
    const auto old_style_recent = touch(".实验.aip.Qq11Rr", 0);
    const auto running = touch(std::string(SAVE_TEMPORARY_PREFIX) + "Run123", 0);
    const int lock = open(running.c_str(), O_RDONLY);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    const std::vector<std::filesystem::path> kept = {
        touch("notes.txt", 600), touch(std::string(SAVE_TEMPORARY_PREFIX) + "toolong7", 600),
        touch(".profile.Ab12Cd", 600), touch(".实验.txt.Ab12Cd", 600)};

    ASSERT_TRUE(save_file_atomically((dir_ / "实验.aie").string(), Bytes{1}));
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_FALSE(std::filesystem::exists(old_style));
    EXPECT_TRUE(std::filesystem::exists(old_style_recent));
    EXPECT_TRUE(std::filesystem::exists(running));
    for (const auto& p : kept) EXPECT_TRUE(std::filesystem::exists(p)) << p;
    close(lock);
    ASSERT_TRUE(save_file_atomically((dir_ / "实验.aie").string(), Bytes{2}));
    EXPECT_FALSE(std::filesystem::exists(running));
}

// Only regular files are read: a named pipe, a device and a link to one are
// refused at once (opening a pipe would wait for a writer for ever), and so
// is a file larger than the limit, without reading it.
TEST_F(FileTest, OnlyRegularFilesWithinTheLimitAreRead) {
    const auto fifo = dir_ / "pipe.aie";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto zero_link = dir_ / "zero.aie";
    std::filesystem::create_symlink("/dev/zero", zero_link);
    const auto huge = dir_ / "huge.aie";
    {
        std::ofstream(huge) << "";
        std::filesystem::resize_file(huge, MAX_EXPERIMENT_FILE_SIZE + 1);  // sparse: nothing is written
    }
    const auto at_limit = dir_ / "limit.aie";
    {
        std::ofstream(at_limit) << "";
        std::filesystem::resize_file(at_limit, 1000);
    }
    struct Case {
        std::filesystem::path path;
        std::size_t limit;
        ReadError error;
    };
    const Case cases[] = {
        {fifo, MAX_EXPERIMENT_FILE_SIZE, ReadError::NotRegularFile},
        {zero_link, MAX_EXPERIMENT_FILE_SIZE, ReadError::NotRegularFile},
        {"/dev/null", MAX_EXPERIMENT_FILE_SIZE, ReadError::NotRegularFile},
        {huge, MAX_EXPERIMENT_FILE_SIZE, ReadError::TooLarge},
        {at_limit, 999, ReadError::TooLarge},
        {at_limit, 1000, ReadError::None},
    };
    for (const Case& c : cases) {
        // Should the read wait on the pipe after all, a writer opened later
        // lets it go, and the test fails instead of hanging.
        auto reading = std::async(std::launch::async, [&] {
            ReadError error = ReadError::Failed;
            const bool read = read_file(c.path.string(), c.limit, &error).has_value();
            return std::make_pair(read, error);
        });
        if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            ADD_FAILURE() << c.path << " blocked";
            const int unblock = open(fifo.c_str(), O_WRONLY);
            close(unblock);
        }
        const auto [read, error] = reading.get();
        EXPECT_EQ(read, c.error == ReadError::None) << c.path;
        EXPECT_EQ(error, c.error) << c.path;
    }
    SaveError save_error = SaveError::None;
    EXPECT_FALSE(save_file_atomically(fifo.string(), Bytes{1}, &save_error));
    EXPECT_EQ(save_error, SaveError::NotRegularFile);
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// Every reason has its words for the user, in Chinese.
TEST(FileErrorTextTest, EveryReasonIsSaidInChinese) {
    auto chinese = [](std::string_view s) {
        if (s.empty()) return false;
        for (unsigned char c : s)
            if (c < 0x80 && std::isalpha(c)) return false;
        return true;
    };
    for (ReadError e : {ReadError::Missing, ReadError::NoPermission, ReadError::NotRegularFile, ReadError::TooLarge,
                        ReadError::Failed})
        EXPECT_TRUE(chinese(read_error_text(e))) << static_cast<int>(e);
    for (SaveError e : {SaveError::FolderMissing, SaveError::NoPermission, SaveError::ReadOnlyFile,
                        SaveError::NotRegularFile, SaveError::LinkLoop, SaveError::NameTooLong, SaveError::NoSpace,
                        SaveError::Failed})
        EXPECT_TRUE(chinese(save_error_text(e))) << static_cast<int>(e);
}

}  // namespace
}  // namespace vt
